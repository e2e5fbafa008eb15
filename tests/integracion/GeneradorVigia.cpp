// The property every step of a generated road keeps: what the user entered
// (a figure, a text, a list's choice, an answer that holds something, a
// tick, a row of the work tables or of the annexes' casilla rows) leaves the
// window or changes only through a question the user answered "Sí" that
// named it, or through the user's own edit of it; a figure replaced by
// another is gone as one emptied is. A question "¿Desea continuar?"
// answered "No" finds the window and its rows exactly as they were. The
// stored returns change only through a save, or through the window of a
// step that keeps its rows there itself.
#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Generador.h"
#include "Salidas.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"

namespace {

// A masked box's separators and blanks are its empty text.
QString Tecleado(const QLineEdit* e) {
    QString t = e->text().trimmed();
    if (!e->inputMask().isEmpty()) {
        bool algo = false;
        for (QChar c : t) algo = algo || c.isLetterOrNumber();
        if (!algo) return QString();
    }
    return t;
}

// A figure as the property compares it: its amount as the box shows it
// without the focus, whichever picture it is in now (the typing picture
// of a box whose figure shows between parentheses takes no sign).
QString Cifra(FrmQVH& w, int n, const QString& t) {
    static const QRegularExpression cifra(QStringLiteral("^[-(]?[0-9,]+(\\.[0-9]*)?\\)?$"));
    if (!cifra.match(t).hasMatch()) return t;
    const QString visto =
        Casillas::AlSalir(n, t, w.Modelo().Habilitada(n), w.cboTipDocRepLegal->currentText()).texto.trimmed();
    return Casillas::Lee(cifra.match(visto).hasMatch() ? visto : t).Texto();
}

// The box layout, inside `l`, that holds `x` itself.
QBoxLayout* LineaDe(QLayout* l, const QWidget* x) {
    if (!l) return nullptr;
    if (l->indexOf(const_cast<QWidget*>(x)) >= 0) return qobject_cast<QBoxLayout*>(l);
    for (int i = 0; i < l->count(); ++i)
        if (QBoxLayout* r = LineaDe(l->itemAt(i)->layout(), x)) return r;
    return nullptr;
}

// The caption a user reads beside a control: its row's label, the label
// before it on its line or above it, or its frame's title.
QString Leyenda(const QWidget* c) {
    // A control may name its caption itself.
    if (const QVariant r = c->property("rotulo"); r.isValid()) return r.toString();
    for (const QWidget* x = c; x && !x->isWindow(); x = x->parentWidget()) {
        const QWidget* padre = x->parentWidget();
        if (!padre) break;
        if (QBoxLayout* b = LineaDe(padre->layout(), x))
            for (int i = b->indexOf(const_cast<QWidget*>(x)) - 1; i >= 0; --i)
                if (auto* l = qobject_cast<QLabel*>(b->itemAt(i)->widget()); l && !l->text().trimmed().isEmpty())
                    return l->text();
        if (auto* f = qobject_cast<QFormLayout*>(padre->layout()))
            if (auto* l = qobject_cast<QLabel*>(f->labelForField(const_cast<QWidget*>(x)))) return l->text();
        if (auto* g = qobject_cast<QGridLayout*>(padre->layout()); g && g->indexOf(const_cast<QWidget*>(x)) >= 0) {
            int fila = 0, col = 0, filas = 0, cols = 0;
            g->getItemPosition(g->indexOf(const_cast<QWidget*>(x)), &fila, &col, &filas, &cols);
            for (const auto& [f, k] : {std::pair{fila, 0}, std::pair{fila - 1, col}})
                if (f >= 0 && !(f == fila && k == col))
                    if (QLayoutItem* it = g->itemAtPosition(f, k))
                        if (auto* l = qobject_cast<QLabel*>(it->widget()); l && !l->text().trimmed().isEmpty())
                            return l->text();
        }
        if (auto* m = qobject_cast<const QGroupBox*>(padre); m && !m->title().trimmed().isEmpty()) return m->title();
    }
    return c->objectName();
}

QString Simple(QString s) { return s.remove(u'&').remove(u'…').simplified(); }

}  // namespace

// What the questions answered "Sí" named: the casillas by number, and what
// they quote.
Generador::Nombrado::Nombrado(const QStringList& preguntas) {
    static const QRegularExpression lista(QStringLiteral("casillas? ((?:\\d+(?:, | y )?)+)"));
    static const QRegularExpression numero(QStringLiteral("\\d+"));
    static const QRegularExpression cita(QStringLiteral("«([^»]*)»"));
    for (const QString& p : preguntas) {
        texto += p + u'\n';
        for (auto m = lista.globalMatch(p); m.hasNext();)
            for (auto n = numero.globalMatch(m.next().captured(1)); n.hasNext();)
                casillas.insert(n.next().captured(0).toInt());
        for (auto m = cita.globalMatch(p); m.hasNext();) citas << Simple(m.next().captured(1));
    }
}

bool Generador::Nombrado::Cita(const QString& s) const {
    const QString t = Simple(s).remove(QRegularExpression(QStringLiteral("\\s*:$")));
    for (const QString& c : citas)
        if (!c.isEmpty() && !t.isEmpty() && (t.startsWith(c) || c.startsWith(t.left(60)))) return true;
    return false;
}

// Whether what the user entered under `clave` (a casilla, a control, a row)
// is among what the questions named.
bool Generador::EsNombrado(FrmQVH& w, const Nombrado& n, const QString& clave, const QString& valor) const {
    if (clave.startsWith(QLatin1String("casilla "))) return n.casillas.contains(clave.mid(8).toInt());
    if (clave.startsWith(QLatin1String("row "))) {
        const QString fila = clave.mid(4);
        const QString tabla = fila.section(u' ', 0, 0).toUpper();
        const QStringList valores = fila.section(u' ', 1).split(u'|');
        if (tabla == QLatin1String("TMPACTA")) {
            const int tipo = dbBase.Columnas(QStringLiteral("TMPACTA")).indexOf(QStringLiteral("tipo_asist"));
            static const QHash<QString, int> kCasilla = {{"4", 128}, {"8", 130}, {"7", 126}, {"9", 131}};
            return n.casillas.contains(kCasilla.value(valores.value(tipo).trimmed()));
        }
        // A casilla's detail: the row names its casilla.
        int c = tabla == QLatin1String("DET") ? 0 : -1;
        if (c < 0) {
            const QStringList columnas = dbBase.Columnas(fila.section(u' ', 0, 0));
            for (int i = 0; i < columnas.size() && c < 0; ++i)
                if (columnas[i].compare(QLatin1String("casilla"), Qt::CaseInsensitive) == 0) c = i;
        }
        if (c >= 0 && n.casillas.contains(valores.value(c).trimmed().toInt())) return true;
        for (const char* k : {"detalle", "registros", "contratos", "Balance de Comprobación", "anexos"})
            if (n.texto.contains(QString::fromUtf8(k))) return true;
        return false;
    }
    if (ParOpciones* p = w.Opcion(clave)) {
        const QWidget* b = p->Boton(p->Boton(0) ? 0 : 1);
        return b && n.texto.contains(QStringLiteral("«%1» a «").arg(Simple(valor))) && n.Cita(Leyenda(p));
    }
    QWidget* c = w.findChild<QWidget*>(clave);
    if (!c) return false;
    if (auto* k = qobject_cast<QCheckBox*>(c)) return n.Cita(k->text());
    if (qobject_cast<QComboBox*>(c)) return n.Cita(valor);
    return n.Cita(Leyenda(c));
}

Generador::Entrado Generador::LoEntrado(FrmQVH& w) const {
    Entrado e;
    for (int n : Casillas::ListaCasillas()) {
        CajaImporte* c = w.txtValor(n);
        // A box the user typed keeps being theirs while an answer locks it
        // (the tax a non-domiciled taxpayer types, once domiciled).
        if (!c || OcultoDelTodo(c) ||
            (c->isReadOnly() && !entrado_.contains(QStringLiteral("casilla %1").arg(n))))
            continue;
        const QString t = w.Modelo().Texto(n).trimmed();
        if (t.isEmpty()) continue;
        // The "0" a closed payment leaves is the window's.
        if ((n == 180 || n == 181) && Casillas::Lee(t).EsCero()) continue;
        // The same figure in another picture ("1000", "1,000") is the same.
        e.cosas.insert(QStringLiteral("casilla %1").arg(n), Cifra(w, n, t));
    }
    for (QLineEdit* c : w.findChildren<QLineEdit*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || n.startsWith(QLatin1String("txtValor(")) ||
            n.startsWith(QLatin1String("TxtAyuda")) || c->isReadOnly() || OcultoDelTodo(c) ||
            qobject_cast<QComboBox*>(c->parentWidget()) || c == w.TxtNumRuc || c == w.TxtRazon)
            continue;
        if (const QString t = Tecleado(c); !t.isEmpty()) e.cosas.insert(n, t);
    }
    for (QComboBox* c : w.findChildren<QComboBox*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || c == w.CmbRuc || c == w.CmbEjercicio) continue;
        if (const QString t = c->currentText().trimmed(); !t.isEmpty()) e.cosas.insert(n, t);
    }
    // The concepts of a rectification are its answer's, not a choice of their own.
    for (QCheckBox* c : w.findChildren<QCheckBox*>())
        if (!c->objectName().isEmpty() && c->isChecked() && c != w.ChkRenta && c != w.ChkITF)
            e.cosas.insert(c->objectName(), QStringLiteral("marcada"));
    for (QRadioButton* b : w.findChildren<QRadioButton*>()) {
        const QString par = b->objectName().section(u'(', 0, 0);
        ParOpciones* p = w.Opcion(par);
        if (!p || !b->isChecked()) continue;
        const int s = p->Seleccion();
        // A "No" holds nothing; a new window's answer is nobody's work.
        if (b->text().remove(u'&').simplified() == QLatin1String("No") || w.respuestasNuevas_.value(par, -1) == s) continue;
        e.cosas.insert(par, b->text());
    }
    e.filas = FilasDeTrabajo();
    e.guardadas = FilasGuardadas();
    return e;
}

// The engine counts every row the connection writes and every change of its
// tables; another connection's commit changes the data version. While none
// of them moves, the rows are those read last.
QString Generador::MarcaDeFilas() {
    const QVariant h = dbBase.Conexion().driver()->handle();
    const void* nativa = h.isValid() ? *static_cast<void* const*>(h.data()) : nullptr;
    return QStringLiteral("%1 %2 %3 %4")
        .arg(quintptr(nativa))
        .arg(dbBase.Valor(QStringLiteral("SELECT total_changes()")).toString(),
             dbBase.Valor(QStringLiteral("PRAGMA schema_version")).toString(),
             dbBase.Valor(QStringLiteral("PRAGMA data_version")).toString());
}

QStringList Generador::FilasGuardadas() const {
    const QString marca = MarcaDeFilas();
    if (marca == marcaGuardadas_) return guardadas_;
    QStringList r;
    for (const QString& ruc : QStringList{kRuc} + otrosRuc_)
        for (const QString& f : Salidas::Guardado(ruc)) r << ruc + u' ' + f;
    guardadas_ = r;
    marcaGuardadas_ = marca;
    return r;
}

QStringList Generador::FilasDeTrabajo() const {
    const QString marca = MarcaDeFilas();
    if (marca == marcaFilas_) return filas_;
    QSqlQuery t = dbBase.Consulta(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'TMP%' ORDER BY name"));
    QStringList tablas;
    while (t.next()) tablas << t.value(0).toString();
    QStringList filas;
    // Each row as its table's name and its columns joined by "|".
    const auto lee = [&filas](const QString& tabla, const QString& sql, const QVariantList& valores) {
        QSqlQuery q = dbBase.Consulta(sql, valores);
        const int columnas = q.record().count();
        while (q.next()) {
            QString f = tabla;
            for (int i = 0; i < columnas; ++i) f += (i ? u'|' : u' ') + Vb::Texto(q.value(i));
            filas << f;
        }
    };
    for (const QString& tabla : std::as_const(tablas)) lee(tabla, QStringLiteral("SELECT * FROM ") + tabla, {});
    lee(QStringLiteral("DET"), QStringLiteral("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ?"), {kRuc});
    filas.sort();
    filas_ = filas;
    marcaFilas_ = marca;
    return filas;
}

void Generador::Vigila(FrmQVH& w, const QStringList& propios, bool filasPropias, const std::function<void()>& paso,
                       bool graba) {
    filasNuevas_.clear();
    if (!vigia_) return paso();
    const Entrado antes = LoEntrado(w);
    QStringList vista = Estado(w);
    const QStringList cerradas = Cerradas(w);
    const bool cambio = w.AlgunCambio();
    // The figures of the boxes whose assistants wrote rows.
    QMap<int, QString> figuras;
    for (auto it = detalles_.cbegin(); it != detalles_.cend(); ++it)
        figuras.insert(it.key(), w.Modelo().Texto(it.key()).trimmed());
    const size_t desde = mensajes_->mensajes.size();
    propios_ = propios;
    // A document type's box and its list are one choice: the step that
    // edits one edits the other.
    for (const auto& [caja, lista] : {std::pair{"casilla 687", "cboContador"}, std::pair{"casilla 225", "cboTipDocRepLegal"}}) {
        if (propios.contains(QLatin1String(caja))) propios_ << QLatin1String(lista);
        if (propios.contains(QLatin1String(lista))) propios_ << QLatin1String(caja);
    }
    variosCambios_ = false;
    paso();
    if (HasFatalFailure()) return;
    bool si = false, noSigue = false;
    QStringList consentidas;
    for (size_t i = desde; i < mensajes_->mensajes.size(); ++i) {
        const MensajeGrabado& m = mensajes_->mensajes[i];
        if (m.Botones() != Msg::SiNo) continue;
        si = si || m.respuesta == Msg::RSi;
        if (m.respuesta == Msg::RSi) consentidas << m.texto;
        noSigue = noSigue || (m.respuesta == Msg::RNo && m.texto.trimmed().endsWith(QStringLiteral("¿Desea continuar?")));
    }
    const Nombrado nombrado(consentidas);
    const Entrado despues = LoEntrado(w);
    const QString paso_ = pasos_.isEmpty() ? QString() : pasos_.last();
    filasNuevas_ = despues.filas;
    for (const QString& f : antes.filas) filasNuevas_.removeOne(f);
    // What a question answered "Sí" let go goes whole: a box an assistant
    // filled is not emptied while the rows the assistant wrote stay.
    if (si)
        for (auto it = figuras.cbegin(); it != figuras.cend(); ++it) {
            // 877 holds no figure of its own: its window's register stays
            // whatever its box shows.
            if (it.key() == 877 || it.value().isEmpty() || !w.Modelo().Texto(it.key()).trimmed().isEmpty()) continue;
            QStringList quedan;
            for (const QString& f : detalles_.value(it.key())) {
                // The loss-carry system 108's assistant stores (781) is a
                // choice of the return, kept as the frame keeps its own.
                if (it.key() == 108 && f.startsWith(QLatin1String("TMPFQVWDET ")) && f.contains(QLatin1String("|781|")))
                    continue;
                if (antes.filas.contains(f) && despues.filas.contains(f)) quedan << f;
            }
            EXPECT_TRUE(quedan.isEmpty()) << "[property] a question answered Sí emptied casilla " << it.key()
                                          << " and left its detail rows, at step\n"
                                          << paso_.toStdString() << "\n" << quedan.join(u'\n').toStdString();
        }
    // Nor, whatever was answered, do a list's rows go while its figure stays.
    for (int n : {227}) {
        const QString t = w.Modelo().Texto(n).trimmed();
        if (t.isEmpty() || Casillas::Lee(t).EsCero()) continue;
        const auto deLaLista = [](const QStringList& l) {
            return std::count_if(l.cbegin(), l.cend(), [](const QString& f) {
                return f.startsWith(QLatin1String("TMPFQVXDONAC "));
            });
        };
        EXPECT_FALSE(deLaLista(antes.filas) > 0 && deLaLista(despues.filas) == 0)
            << "[property] casilla " << n << " keeps its figure while its rows went, at step\n"
            << paso_.toStdString();
    }
    // A step of several changes (a list walked with the arrow keys) whose
    // questions were answered both ways: each "No" kept its own change out.
    if (noSigue && !si && !variosCambios_) {
        QStringList v = Estado(w);
        const QStringList c = Cerradas(w);
        // A box shows its typing picture while it has the focus and its
        // display picture once left: the same figure, wherever the step's
        // clicks leave the focus. The pictures write a sign apart
        // (parentheses shown, a minus typed, in some boxes neither): the
        // digits are compared.
        const auto cifras = [](QStringList l) {
            static const QRegularExpression caja(QStringLiteral("^(txtValor\\(\\d+\\) )'([^']*)'(.*)$"));
            for (QString& x : l)
                if (const auto m = caja.match(x); m.hasMatch()) {
                    QString d = m.captured(2);
                    d.remove(QRegularExpression(QStringLiteral("[^0-9.]")));
                    x = m.captured(1) + u'\'' + d + u'\'' + m.captured(3);
                }
            return l;
        };
        vista = cifras(vista);
        v = cifras(v);
        EXPECT_TRUE(v == vista) << "[property] a question answered No changed what the window shows, at step\n"
                                << paso_.toStdString() << "\n" << Diferencias(vista, v);
        EXPECT_TRUE(c == cerradas) << "[property] a question answered No changed what the closed pages hold, at step\n"
                                   << paso_.toStdString() << "\n" << Diferencias(cerradas, c);
        EXPECT_TRUE(despues.filas == antes.filas) << "[property] a question answered No changed the rows, at step\n"
                                                  << paso_.toStdString() << "\n" << Diferencias(antes.filas, despues.filas);
        // The key that opens an assistant marks the return changed, as any
        // key typed in a box does, whatever is answered afterwards.
        bool asistente = false;
        for (const QString& p : std::as_const(propios_))
            asistente = asistente ||
                        (p.startsWith(QLatin1String("casilla ")) && Casillas::EsAsistente(p.mid(8).toInt()));
        if (!asistente) {
            EXPECT_EQ(w.AlgunCambio(), cambio)
                << "[property] a question answered No changed the change flag, at step\n"
                << paso_.toStdString();
        }
    }
    // What the user entered before this step: a figure emptied, replaced or
    // turned to nothing, a text, a choice or an answer changed, a row gone
    // or changed. What a question answered "Sí" named may go.
    QStringList perdido, sinNombrar;
    const auto pierde = [&](const QString& clave, const QString& valor, const QString& ahora) {
        const QString linea = QStringLiteral("%1 '%2' → '%3'").arg(clave, valor, ahora);
        if (!si) perdido << linea;
        else if (!EsNombrado(w, nombrado, clave, valor)) sinNombrar << linea;
    };
    // A stored figure the window works out again in a box it leaves open is
    // the window's own total.
    const auto deLaVentana = [&](const QString& clave) {
        if (!cargadas_.contains(clave)) return false;
        const int n = clave.mid(8).toInt();
        return w.Modelo().Calculada(n) && w.Modelo().Habilitada(n) && !w.Modelo().Bloqueada(n);
    };
    for (auto it = entrado_.cbegin(); it != entrado_.cend(); ++it) {
        if (propios_.contains(it.key())) continue;
        const QString ahora = despues.cosas.value(it.key());
        if (ahora != it.value() && !deLaVentana(it.key())) pierde(it.key(), it.value(), ahora);
    }
    if (!filasPropias) {
        QStringList quedan = despues.filas;
        // A save writes the casilla rows of the stored return anew.
        for (const QString& f : antes.filas)
            if (!quedan.removeOne(f) && !(graba && f.startsWith(QLatin1String("DET "))))
                pierde(QStringLiteral("row ") + f, QString(), QString());
    }
    EXPECT_TRUE(perdido.isEmpty()) << "[property] what the user entered went without a question, at step\n"
                                   << paso_.toStdString() << "\n" << perdido.join(u'\n').toStdString();
    EXPECT_TRUE(sinNombrar.isEmpty()) << "[property] a question answered Sí let go what it did not name, at step\n"
                                      << paso_.toStdString() << "\n" << sinNombrar.join(u'\n').toStdString()
                                      << "\nasked: " << nombrado.texto.toStdString();
    // The stored returns: only a save, or a window that keeps its rows
    // there (the header it makes, its casilla rows, the asset annexes and
    // the additions and deductions), and those of the return open only.
    if (!graba) {
        // A figure a "Sí" let go takes its assistant's casilla rows, which
        // some assistants keep in the stored DET.
        const auto ajenas = [&](const QStringList& l) {
            if (!filasPropias && !si) return l;
            static const QStringList kPropias = {"CAB:", "DET:", "FQVGMOV_IME:", "FQVGMOVDA_IME:", "FQVLADICDEDUC:"};
            QStringList r;
            for (const QString& f : l) {
                bool propia = false;
                for (const QString& t : kPropias)
                    propia = propia || (f.startsWith(kRuc + u' ' + t) && (filasPropias || t == QLatin1String("DET:")));
                if (!propia) r << f;
            }
            return r;
        };
        const QStringList a = ajenas(antes.guardadas), d = ajenas(despues.guardadas);
        EXPECT_TRUE(a == d) << "[property] a step that saves nothing changed a stored return, at step\n"
                            << paso_.toStdString() << "\n" << Diferencias(a, d);
    }
    // What the user holds from now on: the step's own edits. A figure gone
    // or replaced is no longer the user's; one the calculation came to, the
    // window's from then on.
    for (auto it = entrado_.begin(); it != entrado_.end();) {
        const QString ahora = despues.cosas.value(it.key());
        const bool casilla = it.key().startsWith(QLatin1String("casilla "));
        const bool calculada = casilla && !propios_.contains(it.key()) && w.Modelo().Calculada(it.key().mid(8).toInt());
        if (ahora.isEmpty() || ahora != it.value() || calculada) {
            it = entrado_.erase(it);
            continue;
        }
        ++it;
    }
    for (const QString& k : std::as_const(propios_)) {
        // A box whose edit a "No" took back holds again what it held: the
        // window's figure, or the stored one, as before the step.
        const int n = k.startsWith(QLatin1String("casilla ")) ? k.mid(8).toInt() : 0;
        if (noSigue && antes.cosas.value(k) == despues.cosas.value(k)) continue;
        if (n && w.Modelo().Calculada(n)) {
            entrado_.remove(k);
            cargadas_.remove(k);
            continue;
        }
        if (despues.cosas.contains(k)) entrado_.insert(k, despues.cosas.value(k));
        if (!n || !w.Modelo().Cargada(n)) cargadas_.remove(k);
    }
    for (auto it = cargadas_.begin(); it != cargadas_.end();)
        it = entrado_.contains(*it) ? std::next(it) : cargadas_.erase(it);
}
