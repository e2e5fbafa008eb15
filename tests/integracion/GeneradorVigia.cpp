// The property every step of a generated road keeps: what the user entered
// (a figure, a text, a list's choice, an answer that holds something, a
// tick, a row of the work tables or of the annexes' casilla rows) leaves the
// window only through a question the user answered "Sí", or through the
// user's own edit of it; a question "¿Desea continuar?" answered "No" finds
// the window and its rows exactly as they were.
#include <QRegularExpression>
#include <QCheckBox>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Generador.h"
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

}  // namespace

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
        static const QRegularExpression cifra(QStringLiteral("^[-(]?[0-9,]+(\\.[0-9]*)?\\)?$"));
        e.cosas.insert(QStringLiteral("casilla %1").arg(n), cifra.match(t).hasMatch() ? Casillas::Lee(t).Texto() : t);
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

void Generador::Vigila(FrmQVH& w, const QStringList& propios, bool filasPropias, const std::function<void()>& paso) {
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
    paso();
    if (HasFatalFailure()) return;
    bool si = false, noSigue = false;
    for (size_t i = desde; i < mensajes_->mensajes.size(); ++i) {
        const MensajeGrabado& m = mensajes_->mensajes[i];
        if (m.Botones() != Msg::SiNo) continue;
        si = si || m.respuesta == Msg::RSi;
        noSigue = noSigue || (m.respuesta == Msg::RNo && m.texto.trimmed().endsWith(QStringLiteral("¿Desea continuar?")));
    }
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
    if (noSigue) {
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
        if (!asistente)
            EXPECT_EQ(w.AlgunCambio(), cambio)
                << "[property] a question answered No changed the change flag, at step\n"
                << paso_.toStdString();
    }
    // What the user entered before this step: a figure emptied, a text, a
    // choice or an answer changed, a row gone. A figure the window works
    // out again in its box stays the user's figure.
    QStringList perdido;
    if (!si) {
        for (auto it = entrado_.cbegin(); it != entrado_.cend(); ++it) {
            if (propios_.contains(it.key())) continue;
            const QString ahora = despues.cosas.value(it.key());
            // A figure emptied or turned to nothing; a text, a choice or an answer changed.
            const bool casilla = it.key().startsWith(QLatin1String("casilla "));
            const bool perdida = casilla ? ahora.isEmpty() : ahora != it.value();
            if (perdida) perdido << QStringLiteral("%1 '%2' → '%3'").arg(it.key(), it.value(), ahora);
        }
        if (!filasPropias) {
            QStringList quedan = despues.filas;
            for (const QString& f : antes.filas)
                if (!quedan.removeOne(f)) perdido << QStringLiteral("row ") + f;
        }
    }
    EXPECT_TRUE(perdido.isEmpty()) << "[property] what the user entered went without a question, at step\n"
                                   << paso_.toStdString() << "\n" << perdido.join(u'\n').toStdString();
    // What the user holds from now on: the step's own edits, and what a
    // question answered "Sí" let go.
    // A figure another box's change worked out again is the window's, also
    // where the calculation came to the figure the user had typed.
    for (auto it = entrado_.begin(); it != entrado_.end();) {
        const QString ahora = despues.cosas.value(it.key());
        const bool casilla = it.key().startsWith(QLatin1String("casilla "));
        const bool calculada = casilla && !propios_.contains(it.key()) &&
                               (ahora != it.value() || w.Modelo().Calculada(it.key().mid(8).toInt()));
        if (ahora.isEmpty() || calculada || (si && ahora != it.value())) {
            it = entrado_.erase(it);
            continue;
        }
        ++it;
    }
    for (const QString& k : std::as_const(propios_))
        if (despues.cosas.contains(k)) entrado_.insert(k, despues.cosas.value(k));
}
