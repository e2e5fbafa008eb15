#include "Generador.h"

#include "PestanaBalanceFQVH.h"
#include "Utilitarios.h"
#include "casillas/EntradaCasillas.h"

namespace {

QString SinAmpersand(QString s) { return s.remove(u'&').simplified(); }

// A tab page is hidden while another page of its tabs is in front; the user
// brings it forward. Any other hidden widget is out of the user's reach.
bool EsPaginaDeTab(const QWidget* p) {
    return p->parentWidget() && qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()) &&
           static_cast<QTabWidget*>(p->parentWidget()->parentWidget())->indexOf(const_cast<QWidget*>(p)) >= 0;
}

// The casilla of a box of the declaration window, 0 for another control.
int NumeroCasilla(const QWidget* c) {
    const QString n = c->objectName();
    if (!n.startsWith(QLatin1String("txtValor(")) || !qobject_cast<const CajaImporte*>(c)) return 0;
    return n.mid(9, n.size() - 10).toInt();
}

// The pair an option button answers: its name without the button's number.
QString NombrePar(const QWidget* b) { return b->objectName().section(u'(', 0, 0); }

// A RUC with its check digit, from ten digits.
QString Ruc(const QString& diez) { return oUtilidad.DigitoVerificador(diez); }

}  // namespace

// ---- Where a control is ----

QList<QPair<QTabWidget*, int>> Generador::Pestanas(const QWidget* c) {
    QList<QPair<QTabWidget*, int>> r;
    for (const QWidget* p = c; p && !p->isWindow(); p = p->parentWidget())
        if (EsPaginaDeTab(p)) {
            auto* t = static_cast<QTabWidget*>(p->parentWidget()->parentWidget());
            r.prepend({t, t->indexOf(const_cast<QWidget*>(p))});
        }
    return r;
}

QString Generador::Donde(const QWidget* c) {
    QStringList r;
    for (const auto& [t, i] : Pestanas(c)) r << SinAmpersand(t->tabText(i));
    return r.join(QStringLiteral(" > "));
}

QString Generador::Pagina(const QWidget* c) {
    QStringList r;
    for (const auto& [t, i] : Pestanas(c)) r << QStringLiteral("%1[%2]").arg(t->objectName()).arg(i);
    return r.join(u'/');
}

bool Generador::Abierto(const QWidget* c) {
    if (!c->isEnabled() || PaginaCerrada(const_cast<QWidget*>(c))) return false;
    for (const QWidget* p = c; p && !p->isWindow(); p = p->parentWidget())
        if (p->isHidden() && !EsPaginaDeTab(p)) return false;
    if (auto* e = qobject_cast<const QLineEdit*>(c))
        return !e->isReadOnly() && e->focusPolicy() != Qt::NoFocus;
    return true;
}

void Generador::Enfoca(QWidget* c) {
    // The user clicks into the box, in the window in front.
    QApplication::setActiveWindow(c->window());
    c->setFocus();
    if (!c->hasFocus()) ADD_FAILURE() << c->objectName().toStdString() << " takes no focus";
}

void Generador::VeA(QWidget* c) {
    for (const auto& [t, i] : Pestanas(c))
        if (t->currentIndex() != i) ClicEnPestana(t, i);
}

// ---- The written road ----

const char* Generador::Guarda(const QString& s) {
    textos_.push_back(s.toUtf8());
    return textos_.back().constData();
}

void Generador::Anota(const QString& s) {
    pasos_ << QStringLiteral("%1. %2").arg(pasos_.size() + 1).arg(s);
    if (qEnvironmentVariableIsSet("DEPURA")) fprintf(stderr, "PASO %s\n", qPrintable(pasos_.last()));
}

void Generador::Detalle(const QString& s) {
    if (pasos_.isEmpty()) pasos_ << QString();
    pasos_.last() += QStringLiteral("\n      ") + QString(2 * qMax(0, profundidad_ - 1), u' ') + s;
}

QString Generador::Fecha() {
    return QStringLiteral("%1/%2/2019")
        .arg(1 + azar_->Hasta(28), 2, 10, QLatin1Char('0'))
        .arg(1 + azar_->Hasta(12), 2, 10, QLatin1Char('0'));
}

void Generador::PreparaPreguntas() {
    mensajes_->Limpia();
    mensajes_->respuestas.clear();
    // On the keyboard's road some questions are closed with Escape.
    for (int i = 0; i < 4; ++i)
        mensajes_->Responde(caminos_.teclado && azar_->Uno(4) ? GrabadorMensajes::kEscape
                            : azar_->Uno(2)                   ? Msg::RSi
                                                              : Msg::RNo);
}

void Generador::AnotaMensaje(const MensajeGrabado& m) {
    const QString texto = QString(m.texto).replace(u'\n', u' ');
    if (m.Botones() != Msg::Aceptar) preguntas_ << m;
    if (m.Botones() == Msg::Aceptar)
        Detalle(QStringLiteral("told «%1»").arg(texto));
    else
        Detalle(QStringLiteral("asked «%1», answered %2")
                    .arg(texto, m.respuesta == Msg::RSi   ? QStringLiteral("Si")
                                : m.respuesta == Msg::RNo ? QStringLiteral("No")
                                                          : QString::number(m.respuesta)));
}

void Generador::AnotaMensajes() {
    mensajes_->Limpia();
    mensajes_->respuestas.clear();
}

// ---- The road ----

QString Generador::Rumbo() const {
    QStringList r;
    if (caminos_.tabulador) r << QStringLiteral("boxes left with Tab");
    if (caminos_.recalculo) r << QStringLiteral("figures changed, blanked and typed again");
    if (caminos_.filas) r << QStringLiteral("rows modified, deleted and imported");
    if (caminos_.retira) r << QStringLiteral("lists, ticks and answers taken back");
    if (caminos_.reabre) r << QStringLiteral("reopened, edited and saved again");
    if (caminos_.envia) r << QStringLiteral("sent, the sent copy opened");
    if (caminos_.cierra && !enOrden_) r << QStringLiteral("pages holding figures closed, asked both ways");
    if (caminos_.idaYVuelta && !enOrden_) r << QStringLiteral("answers given and taken back, the window compared");
    if (caminos_.teclado) r << QStringLiteral("lists by keyboard, figures typed as read, questions closed with Escape");
    return r.isEmpty() ? QStringLiteral("the pages filled and saved, nothing more")
                       : r.join(QStringLiteral(", "));
}

void Generador::Genera(FrmQVH& w) {
    PorDefecto([this](QDialog* d) { Atiende(d); });
    mensajes_->alMostrar = [this](const MensajeGrabado& m) { AnotaMensaje(m); };
    if (caminos_.filas) EscribeImportables();
    Anota(QStringLiteral("\"Nueva declaración\", the taxpayer %1 chosen (roads: %2)").arg(kRuc, Rumbo()));
    Identificacion(w);
    if (!HasFatalFailure()) Paginas(w);
    if (!HasFatalFailure() && caminos_.recalculo) Refigura(w);
    if (!HasFatalFailure() && caminos_.filas) TrabajaFilas(w);
    if (!HasFatalFailure() && caminos_.retira) Retira(w);
    if (!HasFatalFailure() && caminos_.cierra && !enOrden_) CierraPaginas(w);
    if (!HasFatalFailure() && caminos_.idaYVuelta && !enOrden_) IdaYVuelta(w);
    if (!HasFatalFailure() && !enOrden_) CambiaYVuelve(w);
    if (!HasFatalFailure()) SaleDeIdentificacion(w);
    if (!HasFatalFailure()) Concepto(w);
    PorDefecto({});
    mensajes_->respuestas.clear();
}

// A rectification names what it rectifies: the user ticks a concept when none is.
void Generador::Concepto(FrmQVH& w) {
    if (w.Opcion(QStringLiteral("OptRectifica"))->Seleccion() != 1 || w.ChkRenta->isChecked() ||
        w.ChkITF->isChecked())
        return;
    QList<QWidget*> c;
    for (QCheckBox* k : {w.ChkRenta, w.ChkITF})
        if (Abierto(k)) c << k;
    const int limite = std::exchange(limite_, 0);
    // The user who keeps the return as it was when asked about leaving the
    // income tax out ticks the other concept.
    azar_->Baraja(c);
    for (QWidget* k : c) {
        Trabaja(w, k);
        if (static_cast<QCheckBox*>(k)->isChecked()) break;
    }
    limite_ = limite;
}

// "Grabar"; what the save tells the user to mend is mended, and "Grabar" again.
void Generador::GrabaGenerada(FrmQVH& w, const std::function<void()>& antes) {
    // Each round mends one thing the save names; a return may need several,
    // and a mend whose question the user answered "No" takes another round.
    for (int i = 0; i < 16; ++i) {
        if (antes) antes();
        PreparaPreguntas();
        Anota(QStringLiteral("\"Grabar\""));
        w.hoy = hoy_;
        // The save is the program's step: it stores the return and empties
        // nothing the user entered unasked.
        Vigila(w, {}, false, [&] { Pulsa(&w, QStringLiteral("CmdGrabar")); }, true);
        const QString t = mensajes_->Textos();
        AnotaMensajes();
        if (t.contains(QLatin1String("fue grabada"))) {
            Guardo();
            return;
        }
        // The message names a box; the user types into it on its page, which
        // the save brought to the front, or finds it out of reach.
        const auto enmienda = [&](int n, const QString& texto) {
            CajaImporte* c = w.txtValor(n);
            if (!c || !Abierto(c)) {
                ADD_FAILURE() << "the save asks for casilla " << n << ", which the user cannot reach";
                return false;
            }
            Anota(
                QStringLiteral("%1: casilla %2 ← '%3', as the message asks").arg(Donde(c)).arg(n).arg(texto));
            // The user means the mend: what it asks is answered "Sí".
            mensajes_->respuestas.clear();
            for (int k = 0; k < 4; ++k) mensajes_->Responde(Msg::RSi);
            QApplication::setActiveWindow(&w);
            Vigila(w, {QStringLiteral("casilla %1").arg(n)}, false, [&] {
                VeA(c);
                Enfoca(c);
                c->selectAll();
                Teclea(c, texto);
                c->clearFocus();
            });
            AnotaMensajes();
            return true;
        };
        bool sigue = false;
        if (t.contains(QLatin1String("El RUC del contador no es"))) {
            sigue = enmienda(208, Ruc(QStringLiteral("20") + azar_->Digitos(8)));
        } else if (t.contains(QLatin1String("El RUC no es"))) {
            sigue = enmienda(226, Ruc(QStringLiteral("20") + azar_->Digitos(8)));
        } else if (t.contains(QLatin1String("El DNI o LE debe ser"))) {
            sigue = enmienda(226, azar_->Digitos(8));
        } else if (t.contains(QLatin1String("La casilla 610 ("))) {
            // The coefficient is the tax over the income: the user lowers a
            // tax of their own, or raises an income not raised yet.
            if (CajaImporte* c = w.txtValor(113);
                c && Abierto(c) && !c->isReadOnly() && Casillas::Lee(c->text()) > Decimal(1)) {
                sigue = enmienda(113, QStringLiteral("1"));
            } else {
                for (int n : {481, 473, 475}) {
                    CajaImporte* c = w.txtValor(n);
                    if (!c || !Abierto(c) || c->isReadOnly() ||
                        Casillas::Lee(c->text()) == Casillas::Lee(QStringLiteral("999999999999")))
                        continue;
                    sigue = enmienda(n, QStringLiteral("999999999999"));
                    break;
                }
            }
        } else if (static const QRegularExpression grande(
                       QStringLiteral("La casilla (\\d+) \\([^)]*\\) supera el máximo permitido"));
                   grande.match(t).hasMatch()) {
            // A figure typed past fifteen digits (a box that takes no cents
            // keeps "10.50" as 1050): the user types it again, smaller.
            const int n = grande.match(t).captured(1).toInt();
            CajaImporte* c = w.txtValor(n);
            if (c && Abierto(c) && !c->isReadOnly()) sigue = enmienda(n, QStringLiteral("1"));
        } else if (t.contains(QLatin1String("concepto que está rectificando"))) {
            Concepto(w);
            sigue = true;
        } else {
            // A question a later answer opened and nobody answered yet: the
            // user answers it where it stands.
            QList<QWidget*> faltan;
            for (const QString& nombre : LoQueFalta(t)) {
                ParOpciones* p = w.Opcion(nombre);
                QWidget* c = p ? p->Boton(p->Boton(0) ? 0 : 1) : w.findChild<QWidget*>(nombre);
                if (c && Abierto(c)) faltan << c;
            }
            for (QWidget* c : std::as_const(faltan)) Trabaja(w, c);
            sigue = !faltan.isEmpty();
        }
        if (!sigue) break;
    }
    ADD_FAILURE() << "the generated return is not saved: " << pasos_.last().toStdString();
}

// The controls the user can work now: of the identification page, or of every other page.
QList<QWidget*> Generador::Controles(FrmQVH& w, bool identificacion) const {
    QList<QWidget*> r;
    QSet<QString> pares;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_"))) continue;
        const auto pestanas = Pestanas(c);
        if (pestanas.isEmpty() || pestanas.front().first != w.SSTab1) continue;
        if ((pestanas.front().second == 0) != identificacion) continue;
        // The taxpayer is chosen once, the exercise is the edition's, and the
        // phone is asked but kept nowhere: the box shows what the session typed.
        if (c == w.CmbRuc || c == w.CmbEjercicio || c == w.txtTelefono || c == w.TxtNumRuc) continue;
        if (!Abierto(c)) continue;
        if (auto* b = qobject_cast<QRadioButton*>(c)) {
            // One entry a pair: the step chooses its button.
            if (!pares.contains(NombrePar(b))) {
                pares.insert(NombrePar(b));
                r << c;
            }
        } else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QComboBox*>(c) ||
                   qobject_cast<QLineEdit*>(c)) {
            if (qobject_cast<QComboBox*>(c->parentWidget())) continue;
            r << c;
        } else if (auto* p = qobject_cast<QPushButton*>(c)) {
            const QString t = SinAmpersand(p->text());
            if (t == QLatin1String("Nuevo") || n == QLatin1String("CmdZona1") ||
                n == QLatin1String("cmdDetalleBalance"))
                r << c;
        }
    }
    return r;
}

void Generador::Trabaja(FrmQVH& w, QWidget* c) {
    if (Basta() || !Abierto(c)) return;
    hechos_.insert(c);
    PreparaPreguntas();
    // The user clicks the tabs over it, in the window in front; leaving the
    // first page, its check may send the user back.
    QApplication::setActiveWindow(&w);
    VeA(c);
    if (!c->isVisible() || !Abierto(c)) return AnotaMensajes();
    if (auto* b = qobject_cast<QRadioButton*>(c)) return Par(w, b), AnotaMensajes();
    // What the step edits itself: its control, the casilla it types, and the
    // rows of a window it opens.
    QStringList propios = {c->objectName()};
    bool filas = qobject_cast<QPushButton*>(c) != nullptr;
    if (const int n = NumeroCasilla(c)) {
        propios = {QStringLiteral("casilla %1").arg(n)};
        filas = Casillas::EsAsistente(n);
    }
    if (c->objectName() == QLatin1String("CmdZona1")) propios << QStringLiteral("TxtUbigeo");
    const int asistente = Casillas::EsAsistente(NumeroCasilla(c)) ? NumeroCasilla(c) : 0;
    Vigila(w, propios, filas, [&] {
        if (auto* k = qobject_cast<QCheckBox*>(c)) {
            Anota(QStringLiteral("%1: %2 clicked (%3)")
                      .arg(Donde(k), k->objectName(),
                           k->isChecked() ? QStringLiteral("unticked") : QStringLiteral("ticked")));
            QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
        } else if (auto* l = qobject_cast<QComboBox*>(c)) {
            Combo(l);
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            Caja(w, e);
        } else if (auto* p = qobject_cast<QPushButton*>(c)) {
            Boton(w, p);
        }
    });
    if (asistente) detalles_[asistente] << filasNuevas_;
    SigueTab(w);
    AnotaMensajes();
}

void Generador::Par(FrmQVH& w, QRadioButton* b) {
    QWidget* padre = b->parentWidget();
    QList<QRadioButton*> botones;
    for (QRadioButton* o : padre->findChildren<QRadioButton*>())
        if (NombrePar(o) == NombrePar(b) && Abierto(o)) botones << o;
    if (botones.isEmpty()) return;
    QRadioButton* elegido = azar_->De(botones);
    if (!Abierto(elegido)) return;
    const auto clic = [&](QRadioButton* o) {
        Vigila(w, {NombrePar(o)}, false, [o] { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2)); });
    };
    Anota(
        QStringLiteral("%1: %2 «%3»").arg(Donde(elegido), NombrePar(elegido), SinAmpersand(elegido->text())));
    clic(elegido);
    // Changed and changed back.
    if (botones.size() == 2 && !enOrden_ && azar_->Uno(4)) {
        QRadioButton* otro = botones[0] == elegido ? botones[1] : botones[0];
        if (Abierto(otro) && Abierto(elegido)) {
            AnotaMensajes();
            Detalle(QStringLiteral("then «%1» and back to «%2»")
                        .arg(SinAmpersand(otro->text()), SinAmpersand(elegido->text())));
            VeA(otro);
            clic(otro);
            AnotaMensajes();
            if (Abierto(elegido)) {
                VeA(elegido);
                clic(elegido);
            }
        }
    }
}

void Generador::Combo(QComboBox* c) {
    if (c->count() < 2) return;
    const int i = 1 + azar_->Hasta(static_cast<int>(c->count() - 1));
    // The list takes the focus as the user opens it.
    QApplication::setActiveWindow(c->window());
    c->setFocus();
    if (caminos_.teclado && azar_->Uno(2)) {
        // With the arrow keys on the closed list: each item passed is chosen
        // on the way, as the keys choose it.
        Anota(QStringLiteral("%1: %2 «%3», with the arrow keys")
                  .arg(Donde(c), c->objectName(), c->itemText(i).simplified()));
        variosCambios_ = true;
        for (int k = 0; k < c->count() + 1 && c->currentIndex() != i && c->hasFocus(); ++k)
            QTest::keyClick(c, c->currentIndex() < i ? Qt::Key_Down : Qt::Key_Up);
        if (c->currentIndex() != i) Detalle(QStringLiteral("the list stayed on «%1»").arg(c->currentText().simplified()));
        return;
    }
    Anota(QStringLiteral("%1: %2 «%3»").arg(Donde(c), c->objectName(), c->itemText(i).simplified()));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

QString Generador::TextoPara(const QString& n) {
    const QString l = n.toLower();
    if (l.contains(QLatin1String("mail")) || l.contains(QLatin1String("correo")))
        return QStringLiteral("u%1@correo.com.pe").arg(azar_->Digitos(4));
    if (l.contains(QLatin1String("tel")) || l.contains(QLatin1String("cheque")) ||
        l.contains(QLatin1String("ficha")) || l.contains(QLatin1String("folio")))
        return azar_->Digitos(6 + azar_->Hasta(4));
    if (l.contains(QLatin1String("actfij"))) return azar_->Cifra();
    static const QStringList palabras = {QStringLiteral("NORTE"),     QStringLiteral("QUISPE"),
                                         QStringLiteral("ANA MARIA"), QStringLiteral("LEY 27"),
                                         QStringLiteral("IQUITOS"),   QStringLiteral("A1")};
    return azar_->De(palabras);
}

// Keys go where the focus is, as a user's do: a question that moves the
// focus away from the box (the other box of an exclusive pair, say) ends
// the typing there.
void Generador::Teclea(QLineEdit* c, const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!c->hasFocus()) {
            Detalle(QStringLiteral("the focus left %1: '%2' not typed").arg(c->objectName(), t.mid(i)));
            return;
        }
        QTest::keyClicks(c, t.mid(i, 1));
    }
}

// What a box holds replaced by what the user types, or blanked.
void Generador::Reescribe(QLineEdit* c, const QString& t) {
    c->selectAll();
    if (t.isEmpty())
        QTest::keyClick(c, Qt::Key_Backspace);
    else
        Teclea(c, t);
}

void Generador::Caja(FrmQVH& w, QLineEdit* c) {
    if (const int n = NumeroCasilla(c)) return Casilla(w, n);
    QString t;
    if (c->objectName().startsWith(QLatin1String("mke")) && !qobject_cast<CajaFecha*>(c)) {
        // A masked date box takes the digits and steps over its separators.
        t = Fecha();
        Anota(QStringLiteral("%1: %2 ← '%3'").arg(Donde(c), c->objectName(), t));
        Enfoca(c);
        c->selectAll();
        QTest::keyClicks(c, t);
        c->clearFocus();
        return;
    }
    if (auto* f = qobject_cast<CajaFecha*>(c)) {
        t = Fecha();
        Anota(QStringLiteral("%1: %2 ← '%3'").arg(Donde(c), c->objectName(), t));
        Enfoca(f);
        f->FijaTexto(t);
        f->clearFocus();
        return;
    }
    t = TextoPara(c->objectName());
    Anota(QStringLiteral("%1: %2 ← '%3'").arg(Donde(c), c->objectName(), t));
    Enfoca(c);
    c->selectAll();
    Teclea(c, t);
    Deja(w, c);
}

void Generador::Casilla(FrmQVH& w, int n) {
    CajaImporte* c = w.txtValor(n);
    if (Casillas::EsAsistente(n)) {
        // The assistant opens by Enter or by the first digit typed.
        const bool enter = azar_->Uno(2);
        Anota(QStringLiteral("%1: casilla %2, %3")
                  .arg(Donde(c))
                  .arg(n)
                  .arg(enter ? QStringLiteral("Enter") : QStringLiteral("a '5' typed")));
        Enfoca(c);
        QTest::keyClick(c, enter ? Qt::Key_Return : Qt::Key_5);
        c->clearFocus();
        return;
    }
    const QString t = TextoCasilla(n);
    Anota(QStringLiteral("%1: casilla %2 ← '%3'").arg(Donde(c)).arg(n).arg(t));
    Enfoca(c);
    c->selectAll();
    Teclea(c, t);
    Deja(w, c);
}

QString Generador::TextoCasilla(int n) {
    switch (n) {
        case 201:
        case 216:
        case 222:
        case 211:
            return TextoPara(QString());
        case 225:
        case 687: {
            // A document type's code, typed apart from its list: codes the
            // list holds, in its picture and without the leading zero, and
            // codes it does not.
            static const QStringList codigos = {QStringLiteral("01"), QStringLiteral("1"),  QStringLiteral("06"),
                                                QStringLiteral("6"),  QStringLiteral("4"),  QStringLiteral("7"),
                                                QStringLiteral("99"), QStringLiteral("A")};
            return azar_->De(codigos);
        }
        case 207:
        case 224:
            return azar_->Digitos(8);
        case 208:
            return Ruc(QStringLiteral("20") + azar_->Digitos(8));
        case 226:
            return azar_->Digitos(8 + 3 * azar_->Hasta(2));
        default: {
            const QString t = azar_->Cifra();
            if (!caminos_.teclado || !azar_->Uno(3)) return t;
            // As the user reads it off a paper: grouped, a negative between
            // parentheses, or with cents; the box keeps what it takes.
            QString d = t;
            const bool negativa = d.startsWith(u'-');
            if (negativa) d.remove(0, 1);
            for (qsizetype k = d.size() - 3; k > 0; k -= 3) d.insert(k, u',');
            if (azar_->Uno(3)) d += QStringLiteral(".50");
            return negativa ? (azar_->Uno(2) ? QStringLiteral("(%1)").arg(d) : u'-' + d) : d;
        }
    }
}

void Generador::Deja(FrmQVH& w, QLineEdit* c) {
    if (!caminos_.tabulador || !azar_->Uno(3)) return c->clearFocus();
    QTest::keyClick(c, Qt::Key_Tab);
    QWidget* f = QApplication::focusWidget();
    auto* e = qobject_cast<QLineEdit*>(f);
    // The box Tab reaches, when the user can type into it there.
    const bool tecleable = e && e != c && e->window() == &w && e->isVisible() &&
                           !qobject_cast<QComboBox*>(e->parentWidget()) &&
                           !(enOrden_ && Pestanas(e).value(0).second == 0) &&
                           Controles(w, Pestanas(e).value(0).second == 0).contains(e);
    if (!tecleable) {
        Detalle(QStringLiteral("Tab, to %1")
                    .arg(f ? (f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className())
                                                        : f->objectName())
                           : QStringLiteral("nothing")));
        if (QWidget* g = QApplication::focusWidget()) g->clearFocus();
        return;
    }
    hechos_.insert(e);
    // The box Tab reaches is typed as a step of its own: what leaving the
    // first box asked has been answered.
    tabulada_ = e;
}

void Generador::SigueTab(FrmQVH& w) {
    QPointer<QLineEdit> e = std::exchange(tabulada_, nullptr);
    if (!e || HasFatalFailure()) return;
    const int n = NumeroCasilla(e);
    const QString propio = n ? QStringLiteral("casilla %1").arg(n) : e->objectName();
    Vigila(w, {propio}, n && Casillas::EsAsistente(n), [&] {
        if (!e || !e->hasFocus()) {
            Detalle(QStringLiteral("Tab, to %1, which no longer has the focus").arg(propio));
            return;
        }
        if (n && Casillas::EsAsistente(n)) {
            Detalle(QStringLiteral("Tab, to casilla %1, a '5' typed").arg(n));
            QTest::keyClick(e, Qt::Key_5);
        } else if (e->objectName().startsWith(QLatin1String("mke")) || qobject_cast<CajaFecha*>(e.data())) {
            Detalle(QStringLiteral("Tab, to %1, left as it is").arg(e->objectName()));
        } else {
            const QString t = n ? TextoCasilla(n) : TextoPara(e->objectName());
            Detalle(QStringLiteral("Tab, to %1, '%2' typed").arg(propio, t));
            e->selectAll();
            Teclea(e, t);
        }
        if (QWidget* g = QApplication::focusWidget()) g->clearFocus();
    });
    if (n && Casillas::EsAsistente(n)) detalles_[n] << filasNuevas_;
}

void Generador::Boton(FrmQVH& w, QPushButton* b) {
    if (b->objectName() == QLatin1String("cmdDetalleBalance")) {
        // An account of the trial balance chosen, then its detail.
        auto* g = w.PestanaBalance()->grdBalanceAPP;
        if (g->Filas() == 0) return;
        const int fila = azar_->Hasta(g->Filas());
        const QModelIndex celda = g->Modelo()->index(fila, 0);
        g->scrollTo(celda);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celda).center());
        Anota(
            QStringLiteral("%1: account %2 clicked, \"%3\"")
                .arg(Donde(b), g->Texto(fila, QStringLiteral("codigo")).trimmed(), SinAmpersand(b->text())));
    } else {
        Anota(QStringLiteral("%1: \"%2\" (%3)").arg(Donde(b), SinAmpersand(b->text()), b->objectName()));
    }
    QTest::mouseClick(b, Qt::LeftButton);
}

// Every identification question, in a random order (some changed and
// changed back) or in the pages' order; then each pair an answer opened and
// still unanswered.
void Generador::Identificacion(FrmQVH& w) {
    QList<QWidget*> c = Controles(w, true);
    if (!enOrden_) {
        azar_->Baraja(c);
    } else {
        // Page by page, and down each page as the user reads it.
        const auto clave = [](QWidget* x) {
            QList<int> k;
            for (const auto& [t, i] : Pestanas(x)) k << i;
            const QPoint p = x->mapTo(x->window(), QPoint(0, 0));
            return k << p.y() << p.x();
        };
        std::stable_sort(c.begin(), c.end(), [&](QWidget* a, QWidget* b) { return clave(a) < clave(b); });
    }
    for (QWidget* x : c) {
        Trabaja(w, x);
        if (HasFatalFailure()) return;
    }
    for (QWidget* x : Controles(w, true))
        if (auto* b = qobject_cast<QRadioButton*>(x)) {
            ParOpciones* p = w.Opcion(NombrePar(b));
            if (p && p->Seleccion() < 0) Trabaja(w, x);
        }
    SaleDeIdentificacion(w);
}

// What the check on leaving the first page names, by the start of its message.
QStringList Generador::LoQueFalta(const QString& dicho) {
    static const std::pair<const char*, const char*> k[] = {
        {"Debe contestar si ha efectuado el pago", "OptITF"},
        {"Debe indicar si tiene saldo por regularizar del ITF", "OptITF"},
        {"Debe elegir el régimen", "OpRegRenta"},
        {"Seleccione el Plan Contable", "OptPlan"},
        {"Indique si la presente declaración rectifica", "OptRectifica"},
        {"Indique si ha obtenido ingresos", "OptActEco"},
        {"Indique la condición de domicilio", "OptDomiciliado"},
        {"Indique si está exonerado", "OptTipoCont"},
        {"Seleccione la base legal", "cboBaseLegalExonera cboBaseLegalInafecta"},
        {"Especifique Otros tipos de base legal", "txtValor(216) txtValor(222)"},
        {"Está Inafecto", "OptInafectacion"},
        {"Debe seleccionar si está deduciendo gastos por concepto de donaciones", "OptDonaciones"},
        {"Registre información de detalle de Donaciones", "txtValor(227)"},
        {"Indique si tiene o no convenio", "OptConvEstab"},
        {"Registre correctamente el número de orden", "txtValor(224)"},
        {"Indique si está autorizado a llevar", "OptContMonExt"},
        {"Indique si está autorizado a presentar", "OptDecPagMonExt"},
        {"Indique si esta acogido", "OptBeneficiosTrib"},
        {"Selecciones el rubro", "cboBeneficiosTrib"},
        {"Especifique Otros rubros", "txtValor(201)"},
        {"Indique si tiene concesiones", "OptHidrocarburos OptMineria"},
        {"Registre información en las casillas 275", "txtValor(275) txtValor(276) txtValor(277)"},
        {"Registre información en la casillas 228", "txtValor(228)"},
        {"Indicar si ha participado en un proceso de reorganización", "OptReorganizacion"},
        {"Debe seleccionar el tipo de Reorganización", "cboTipoReorganizacion"},
        {"Registre la fecha de reorganización", "mkeFechaReorganiza"},
        {"Registre las empresas participantes", "txtValor(278)"},
        {"Indicar si presentado el Formulario", "OptItan"},
        {"Indicar si presentó Anexo", "OptItanAnexo"},
        {"Registre como son utilizados", "chkItanPagos(0) chkItanPagos(1)"},
        {"Señale si tiene acogimiento", "OptLeyAmazonia"},
        {"Señale si esta ubicado", "OptUbicAmazonia"},
        {"Indique si su domicilio fiscal", "OptDomFiscal"},
        {"Señale la zona", "OptZona"},
        {"Señale el ubigeo", "CmdZona1"},
        {"Ingrese la oficina registral", "TxtOfReg"},
        {"Ingrese el tomo o ficha", "TxtFicha"},
        {"Ingrese el folio", "TxtFolio"},
        {"Ingrese el asiento", "TxtAsiento"},
        {"Monto de activos fijos", "TxtActFijAmazonia"},
    };
    for (const auto& [mensaje, controles] : k)
        if (dicho.startsWith(QString::fromUtf8(mensaje))) return QString::fromLatin1(controles).split(u' ');
    return {};
}

// The user goes to the next page; the check on leaving the first one tells
// what is missing and brings the user back to its page, which the user
// completes: every open question unanswered, list without a choice and box
// left empty there.
void Generador::SaleDeIdentificacion(FrmQVH& w) {
    const int limite = std::exchange(limite_, 0);
    for (int intento = 0; intento < 12 && !HasFatalFailure(); ++intento) {
        int destino = 1;
        while (destino < w.SSTab1->count() && !w.SSTab1->isTabEnabled(destino)) ++destino;
        if (destino == w.SSTab1->count()) break;
        PreparaPreguntas();
        QApplication::setActiveWindow(&w);
        ClicEnPestana(w.SSTab1, destino);
        const bool paso = w.SSTab1->currentIndex() == destino;
        const QString dicho = mensajes_->mensajes.empty() ? QString() : mensajes_->mensajes.back().texto;
        AnotaMensajes();
        ClicEnPestana(w.SSTab1, 0);
        if (paso) break;
        Anota(QStringLiteral("to page %1: sent back, told «%2»").arg(destino).arg(dicho));
        QList<QWidget*> faltan;
        for (const QString& nombre : LoQueFalta(dicho)) {
            ParOpciones* p = w.Opcion(nombre);
            QWidget* c = p ? p->Boton(p->Boton(0) ? 0 : 1) : w.findChild<QWidget*>(nombre);
            if (c && Abierto(c)) faltan << c;
        }
        azar_->Baraja(faltan);
        for (QWidget* c : faltan) Trabaja(w, c);
    }
    limite_ = limite;
    if (w.SSTab1->currentIndex() != 0) ClicEnPestana(w.SSTab1, 0);
}

// The other pages, in a random order, each control of a page in a random
// order; a second pass takes what the first one opened.
void Generador::Paginas(FrmQVH& w) {
    for (int pasada = 0; pasada < 2 && !HasFatalFailure(); ++pasada) {
        QMap<QString, QList<QWidget*>> porPagina;
        for (QWidget* c : Controles(w, false))
            if (!hechos_.contains(c)) porPagina[Pagina(c)] << c;
        QStringList orden = porPagina.keys();
        azar_->Baraja(orden);
        for (const QString& p : orden) {
            QList<QWidget*> c = porPagina.value(p);
            azar_->Baraja(c);
            for (QWidget* x : c) {
                // A few boxes stay as the window leaves them.
                if (azar_->Uno(8)) continue;
                Trabaja(w, x);
                if (HasFatalFailure()) return;
            }
        }
    }
}

// An identification answer changed and changed back once the pages hold figures.
void Generador::CambiaYVuelve(FrmQVH& w) {
    QList<QRadioButton*> pares;
    for (QWidget* x : Controles(w, true))
        if (auto* b = qobject_cast<QRadioButton*>(x))
            if (ParOpciones* p = w.Opcion(NombrePar(b)); p && p->Seleccion() >= 0) pares << b;
    for (int i = 0; i < 2 && !pares.isEmpty() && !Basta(); ++i) {
        QRadioButton* b = pares.takeAt(azar_->Hasta(static_cast<int>(pares.size())));
        ParOpciones* p = w.Opcion(NombrePar(b));
        const int antes = p->Seleccion();
        if (antes < 0) continue;  // an earlier change cleared it
        const int primero = p->Boton(0) ? 0 : 1;
        const int cambio = antes == primero ? primero + 1 : primero;
        QRadioButton* a = p->Boton(cambio);
        QRadioButton* v = p->Boton(antes);
        if (!a || !v || !Abierto(a)) continue;
        PreparaPreguntas();
        VeA(a);
        Anota(QStringLiteral("%1: %2 changed to «%3»").arg(Donde(a), NombrePar(a), SinAmpersand(a->text())));
        Vigila(w, {NombrePar(a)}, false, [a] { QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(6, a->height() / 2)); });
        AnotaMensajes();
        if (!Abierto(v)) continue;
        PreparaPreguntas();
        VeA(v);
        Anota(QStringLiteral("%1: %2 back to «%3»").arg(Donde(v), NombrePar(v), SinAmpersand(v->text())));
        Vigila(w, {NombrePar(v)}, false, [v] { QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(6, v->height() / 2)); });
        AnotaMensajes();
    }
    ClicEnPestana(w.SSTab1, 0);
}

// ---- The roads after the pages are filled ----

namespace {

// A figure as the user types it again from what its box shows: without the
// thousands' separators, a bracketed amount with its sign.
QString Tecleado(QString s) {
    s = s.trimmed().remove(u',');
    if (s.startsWith(u'(') && s.endsWith(u')')) s = u'-' + s.mid(1, s.size() - 2);
    return s;
}

// The identification page (or a page inside it) holds the control.
bool EnIdentificacion(const QList<QPair<QTabWidget*, int>>& p) {
    return !p.isEmpty() && p.front().second == 0;
}

}  // namespace

// Figures already worked into the totals: some changed, some blanked, some
// typed again as they show.
void Generador::Refigura(FrmQVH& w) {
    QList<QLineEdit*> cajas;
    for (QWidget* c : Controles(w, false))
        if (const int n = NumeroCasilla(c); n && !Casillas::EsAsistente(n))
            if (auto* e = qobject_cast<QLineEdit*>(c); !e->text().trimmed().isEmpty()) cajas << e;
    azar_->Baraja(cajas);
    for (QLineEdit* c : cajas.mid(0, 2 + azar_->Hasta(3))) {
        if (Basta() || !Abierto(c)) continue;
        const int n = NumeroCasilla(c);
        PreparaPreguntas();
        QApplication::setActiveWindow(&w);
        VeA(c);
        if (!c->isVisible() || !Abierto(c)) {
            AnotaMensajes();
            continue;
        }
        const QString antes = c->text();
        const int r = azar_->Hasta(3);
        const QString t = r == 0 ? TextoCasilla(n) : r == 1 ? QString() : Tecleado(antes);
        Anota(QStringLiteral("%1: casilla %2, showing '%3', %4")
                  .arg(Donde(c))
                  .arg(n)
                  .arg(antes, r == 0   ? QStringLiteral("changed to '%1'").arg(t)
                              : r == 1 ? QStringLiteral("blanked")
                                       : QStringLiteral("typed again as '%1'").arg(t)));
        Vigila(w, {QStringLiteral("casilla %1").arg(n)}, false, [&] {
            Enfoca(c);
            Reescribe(c, t);
            Deja(w, c);
        });
        SigueTab(w);
        AnotaMensajes();
    }
}

void Generador::EscribeImportables() {
    const QString prefijo = QStringLiteral("0QVZ2019") + kRuc;
    const auto monto = [this] { return azar_->Digitos(3 + azar_->Hasta(4)); };
    const auto ruc = [this] { return Ruc(QStringLiteral("20") + azar_->Digitos(8)); };
    EscribeDatos(
        prefijo + QStringLiteral("SOCIOS.TXT"),
        QStringLiteral(
            "1|1|%1|SOCIO UNO|01/01/1980||60|01/01/2000|\r\n1|1|%2|SOCIO DOS|01/01/1981||40|01/01/2000|\r\n")
            .arg(azar_->Digitos(8), azar_->Digitos(8))
            .toUtf8());
    EscribeDatos(prefijo + QStringLiteral("ALQUILERES.TXT"),
                 QStringLiteral("6|%1|%2|1|1|ABC123|\r\n1|%3|%4|2|||\r\n")
                     .arg(ruc(), monto(), azar_->Digitos(8), monto())
                     .toUtf8());
    EscribeDatos(prefijo + QStringLiteral("GASTOSREP.TXT"),
                 QStringLiteral("%1|EMPRESA UNO|%2|\r\n%3|JUAN PEREZ|%4|\r\n")
                     .arg(ruc(), monto(), ruc(), monto())
                     .toUtf8());
}

// The rows of the registers: a row clicked, then "Modificar" (its dialog
// filled again), "Eliminar" (the question answered at random), or
// "Importar" (a file picked in the importer's list).
void Generador::TrabajaFilas(FrmQVH& w) {
    struct Registro {
        Grilla* g;
        QPushButton* boton;
    };
    QList<Registro> r;
    for (Grilla* g : w.findChildren<Grilla*>()) {
        if (!Abierto(g) || !g->parentWidget()) continue;
        for (QPushButton* b :
             g->parentWidget()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString t = SinAmpersand(b->text());
            if (!Abierto(b)) continue;
            if (((t == QLatin1String("Modificar") || t == QLatin1String("Eliminar")) && g->Filas() > 0) ||
                t == QLatin1String("Importar"))
                r.push_back({g, b});
        }
    }
    azar_->Baraja(r);
    for (const Registro& x : r.mid(0, 1 + azar_->Hasta(3))) {
        if (Basta() || !Abierto(x.boton) || !Abierto(x.g)) continue;
        PreparaPreguntas();
        QApplication::setActiveWindow(&w);
        VeA(x.g);
        if (!x.g->isVisible()) {
            AnotaMensajes();
            continue;
        }
        const QString accion = SinAmpersand(x.boton->text());
        QString fila;
        if (x.g->Filas() > 0 && accion != QLatin1String("Importar")) {
            const int i = azar_->Hasta(x.g->Filas());
            const QModelIndex celda = x.g->Modelo()->index(i, 0);
            x.g->scrollTo(celda);
            QTest::mouseClick(x.g->viewport(), Qt::LeftButton, {}, x.g->visualRect(celda).center());
            fila = QStringLiteral("row %1 of %2 clicked, ").arg(i + 1).arg(x.g->Filas());
        }
        Anota(QStringLiteral("%1: %2 %3\"%4\" (%5)")
                  .arg(Donde(x.g), x.g->objectName(), fila, accion, x.boton->objectName()));
        if (Abierto(x.boton)) Vigila(w, {}, true, [&] { QTest::mouseClick(x.boton, Qt::LeftButton); });
        AnotaMensajes();
        if (HasFatalFailure()) return;
    }
}

// Choices taken back once rows hang on them: a ticked box unticked, a list
// back to its first item, an answer "Si" of the pages after the first one
// turned to "No".
void Generador::Retira(FrmQVH& w) {
    QList<QWidget*> c;
    QSet<QString> pares;
    for (QWidget* x : w.findChildren<QWidget*>()) {
        const auto p = Pestanas(x);
        if (p.isEmpty() || p.front().first != w.SSTab1 || x->objectName().isEmpty() || !Abierto(x)) continue;
        // The road in the pages' order answers the identification once.
        if (enOrden_ && EnIdentificacion(p)) continue;
        if (x == w.CmbRuc || x == w.CmbEjercicio) continue;
        if (auto* k = qobject_cast<QCheckBox*>(x); k && k->isChecked()) c << x;
        if (auto* l = qobject_cast<QComboBox*>(x); l && l->currentIndex() > 0 && l->count() > 1) c << x;
        if (auto* b = qobject_cast<QRadioButton*>(x);
            b && !EnIdentificacion(p) && !pares.contains(NombrePar(b)))
            if (ParOpciones* o = w.Opcion(NombrePar(b));
                o && o->Seleccion() == 1 && o->Boton(0) && Abierto(o->Boton(0))) {
                pares.insert(NombrePar(b));
                c << o->Boton(0);
            }
    }
    azar_->Baraja(c);
    for (QWidget* x : c.mid(0, 1 + azar_->Hasta(3))) {
        if (Basta() || !Abierto(x)) continue;
        PreparaPreguntas();
        QApplication::setActiveWindow(&w);
        VeA(x);
        if (!x->isVisible() || !Abierto(x)) {
            AnotaMensajes();
            continue;
        }
        if (auto* k = qobject_cast<QCheckBox*>(x); k && !k->isChecked()) continue;
        auto* radio = qobject_cast<QRadioButton*>(x);
        Vigila(w, {radio ? NombrePar(radio) : x->objectName()}, false, [&] {
            if (auto* k = qobject_cast<QCheckBox*>(x)) {
                Anota(QStringLiteral("%1: %2 unticked, taken back").arg(Donde(k), k->objectName()));
                QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
            } else if (auto* l = qobject_cast<QComboBox*>(x)) {
                Anota(QStringLiteral("%1: %2 taken back from «%3» to «%4»")
                          .arg(Donde(l), l->objectName(), l->currentText().simplified(),
                               l->itemText(0).simplified()));
                QApplication::setActiveWindow(l->window());
                l->setFocus();
                l->setCurrentIndex(0);
                emit l->activated(0);
            } else if (auto* b = radio) {
                Anota(QStringLiteral("%1: %2 taken back to «%3»")
                          .arg(Donde(b), NombrePar(b), SinAmpersand(b->text())));
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            }
        });
        AnotaMensajes();
    }
}

// What the reopened return holds of what the user entered: what the save
// does not store (a hidden frame's choice) is not the reopened window's.
void Generador::Reabierta(FrmQVH& w) {
    const Entrado ahora = LoEntrado(w);
    for (auto it = entrado_.begin(); it != entrado_.end();)
        it = ahora.cosas.contains(it.key()) ? std::next(it) : entrado_.erase(it);
    Guardo();
}

void Generador::Guardo() {
    entradoGuardado_ = entrado_;
    cargadas_.clear();
    for (auto it = entrado_.cbegin(); it != entrado_.cend(); ++it)
        if (it.key().startsWith(QLatin1String("casilla "))) cargadas_.insert(it.key());
}

// The reopened return: a page clicked first (for some seeds), new figures in
// a few open boxes, then the seed's roads again; the identification, when
// an answer there changed, left as the user leaves it.
void Generador::Edita(FrmQVH& w) {
    PorDefecto([this](QDialog* d) { Atiende(d); });
    mensajes_->alMostrar = [this](const MensajeGrabado& m) { AnotaMensaje(m); };
    hechos_.clear();
    Reabierta(w);
    Anota(QStringLiteral("\"Modificar\", the return reopened to be edited"));
    if (azar_->Uno(2)) {
        QList<int> paginas;
        for (int i = 1; i < w.SSTab1->count(); ++i)
            if (w.SSTab1->isTabEnabled(i) && w.SSTab1->isTabVisible(i)) paginas << i;
        if (!paginas.isEmpty()) {
            const int i = azar_->De(paginas);
            PreparaPreguntas();
            Anota(QStringLiteral("page %1 clicked first").arg(SinAmpersand(w.SSTab1->tabText(i))));
            QApplication::setActiveWindow(&w);
            ClicEnPestana(w.SSTab1, i);
            AnotaMensajes();
        }
    }
    bool identificacion = false;
    if (!enOrden_ && azar_->Uno(3)) {
        QList<QWidget*> c = Controles(w, true);
        if (!c.isEmpty()) {
            identificacion = true;
            Trabaja(w, azar_->De(c));
        }
    }
    QList<QWidget*> c = Controles(w, false);
    azar_->Baraja(c);
    for (QWidget* x : c.mid(0, 2 + azar_->Hasta(5))) {
        Trabaja(w, x);
        if (HasFatalFailure()) break;
    }
    if (!HasFatalFailure() && caminos_.recalculo) Refigura(w);
    if (!HasFatalFailure() && caminos_.filas) TrabajaFilas(w);
    if (!HasFatalFailure() && caminos_.retira) Retira(w);
    if (!HasFatalFailure() && identificacion) SaleDeIdentificacion(w);
    if (!HasFatalFailure()) Concepto(w);
    PorDefecto({});
    mensajes_->respuestas.clear();
}

// ---- Answers that close pages holding the user's work ----

namespace {

// An answer, a list's item or a tick that closes pages: the pair's button
// captioned `eleccion`, the list's item of that code, or the box clicked.
struct Cierre {
    const char* control;
    const char* eleccion;
};
const Cierre kCierres[] = {
    {"OptInafectacion", "Si"}, {"OptActEco", "No"},        {"OptDomiciliado", "No"},
    {"OptTipoCont", "Si"},     {"OptLeyAmazonia", "No"},   {"OptUbicAmazonia", "No"},
    {"cboBeneficiosTrib", "1"}, {"ChkRenta", nullptr},     {"ChkITF", nullptr},
};

}  // namespace

// The control the user works to give `c`, when it is open and not given already.
QWidget* Generador::ControlDeCierre(FrmQVH& w, const char* control, const char* eleccion) const {
    const QString nombre = QString::fromLatin1(control);
    if (ParOpciones* p = w.Opcion(nombre)) {
        for (int i = 0; i < 3; ++i)
            if (QRadioButton* b = p->Boton(i); b && SinAmpersand(b->text()).startsWith(QString::fromLatin1(eleccion)))
                return Abierto(b) && !b->isChecked() ? b : nullptr;
        return nullptr;
    }
    QWidget* c = w.findChild<QWidget*>(nombre);
    if (!c || !Abierto(c)) return nullptr;
    if (auto* l = qobject_cast<QComboBox*>(c)) {
        for (int i = 0; i < l->count(); ++i)
            if (l->itemText(i).right(10).trimmed() == QLatin1String(eleccion)) return l->currentIndex() == i ? nullptr : c;
        return nullptr;
    }
    return qobject_cast<QCheckBox*>(c);
}

// Once the pages hold figures, assistant rows and register rows, some
// answers that close pages holding them are taken: each first with its
// question answered "No" (the window as it was), then for some "Sí" (a
// figure and its detail rows go together).
void Generador::CierraPaginas(FrmQVH& w) {
    QList<Cierre> c;
    for (const Cierre& x : kCierres)
        if (ControlDeCierre(w, x.control, x.eleccion)) c << x;
    azar_->Baraja(c);
    for (const Cierre& x : c.mid(0, 1 + azar_->Hasta(2))) {
        for (const int respuesta : {Msg::RNo, Msg::RSi}) {
            QWidget* k = ControlDeCierre(w, x.control, x.eleccion);
            if (Basta() || HasFatalFailure() || !k) break;
            if (respuesta == Msg::RSi && azar_->Uno(2)) break;
            mensajes_->Limpia();
            mensajes_->respuestas.assign(4, respuesta);
            QApplication::setActiveWindow(&w);
            VeA(k);
            if (!k->isVisible() || !Abierto(k)) {
                AnotaMensajes();
                break;
            }
            auto* l = qobject_cast<QComboBox*>(k);
            auto* r = qobject_cast<QRadioButton*>(k);
            const QString propio = r ? NombrePar(r) : k->objectName();
            const QString que = l ? QStringLiteral("item «%1»").arg(QString::fromLatin1(x.eleccion))
                                : r ? QStringLiteral("«%1»").arg(SinAmpersand(r->text()))
                                    : qobject_cast<QCheckBox*>(k)->isChecked() ? QStringLiteral("unticked")
                                                                              : QStringLiteral("ticked");
            Anota(QStringLiteral("%1: %2 %3, to close pages (questions answered %4)")
                      .arg(Donde(k), propio, que, respuesta == Msg::RSi ? QStringLiteral("Si") : QStringLiteral("No")));
            Vigila(w, {propio}, false, [&] {
                if (l) {
                    int i = 0;
                    while (i < l->count() && l->itemText(i).right(10).trimmed() != QLatin1String(x.eleccion)) ++i;
                    QApplication::setActiveWindow(l->window());
                    l->setFocus();
                    l->setCurrentIndex(i);
                    emit l->activated(i);
                } else {
                    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
                }
            });
            AnotaMensajes();
        }
    }
    ClicEnPestana(w.SSTab1, 0);
}

// ---- More work after a save ----

namespace {

// A window accepted as it stands: its accepting button, or its leaving one
// where it has none (a list hands back what it holds).
// What it refuses to accept as it stands (a date it asks for) is left by its
// leaving button, or Escape.
void AceptaTalCual(QDialog* d) {
    const auto pulsa = [d](std::initializer_list<const char*> textos) {
        for (const char* t : textos)
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (d->isVisible() && b->isVisible() && b->isEnabled() && SinAmpersand(b->text()) == QLatin1String(t)) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
    };
    pulsa({"Aceptar", "Grabar"});
    for (int i = 0; i < 2 && d->isVisible(); ++i) pulsa({"Salir", "Cancelar", "Cerrar", "Retornar"});
    if (d->isVisible()) QTest::keyClick(d, Qt::Key_Escape);
}

}  // namespace

void Generador::MasTrabajo(FrmQVH& w) {
    PorDefecto([this](QDialog* d) { Atiende(d); });
    mensajes_->alMostrar = [this](const MensajeGrabado& m) { AnotaMensaje(m); };
    hechos_.clear();
    // Assistants and annexes holding a figure, accepted as they stand.
    QList<CajaImporte*> asistentes;
    for (int n : Casillas::ListaCasillas())
        if (CajaImporte* c = w.txtValor(n); c && Casillas::EsAsistente(n) && Abierto(c) && !c->text().trimmed().isEmpty())
            asistentes << c;
    azar_->Baraja(asistentes);
    for (CajaImporte* c : asistentes.mid(0, 1 + azar_->Hasta(2))) {
        if (Basta() || !Abierto(c)) continue;
        const int n = NumeroCasilla(c);
        PreparaPreguntas();
        QApplication::setActiveWindow(&w);
        VeA(c);
        Anota(QStringLiteral("%1: casilla %2, Enter, its window accepted as it stands").arg(Donde(c)).arg(n));
        PorDefecto([this](QDialog* d) {
            Detalle(QStringLiteral("window %1 «%2», accepted as it stands")
                        .arg(QString::fromLatin1(d->metaObject()->className()), d->windowTitle()));
            AceptaTalCual(d);
        });
        Vigila(w, {QStringLiteral("casilla %1").arg(n)}, true, [&] {
            Enfoca(c);
            QTest::keyClick(c, Qt::Key_Return);
            c->clearFocus();
        });
        PorDefecto([this](QDialog* d) { Atiende(d); });
        AnotaMensajes();
        if (HasFatalFailure()) return;
    }
    // Figures typed, assistants and annexes changed, rows added.
    QList<QWidget*> c = Controles(w, false);
    azar_->Baraja(c);
    for (QWidget* x : c.mid(0, 2 + azar_->Hasta(4))) {
        Trabaja(w, x);
        if (HasFatalFailure()) return;
    }
    // Rows modified, deleted and imported.
    TrabajaFilas(w);
    PorDefecto({});
    mensajes_->respuestas.clear();
    ClicEnPestana(w.SSTab1, 0);
}

// ---- Answers given and taken back ----

// An answer that changes a rate or the pages, given and taken back once the
// pages hold figures: the window, what its closed pages hold and every row
// are as they were, but for what a question answered "Sí" named on the way.
void Generador::IdaYVuelta(FrmQVH& w) {
    static const char* const kRespuestas[] = {"OptDomiciliado", "OpRegRenta",      "OptTipoCont",     "OptInafectacion",
                                              "OptConvEstab",   "OptLeyAmazonia",  "OptUbicAmazonia", "OptActEco",
                                              "ChkRenta",       "ChkITF"};
    QList<QWidget*> c;
    for (const char* r : kRespuestas) {
        const QString nombre = QString::fromLatin1(r);
        if (ParOpciones* p = w.Opcion(nombre)) {
            const int s = p->Seleccion();
            if (s < 0) continue;
            for (int i = 0; i < 3; ++i)
                if (QRadioButton* b = p->Boton(i); b && i != s && Abierto(b)) c << b;
        } else if (auto* k = w.findChild<QCheckBox*>(nombre); k && Abierto(k)) {
            c << k;
        }
    }
    azar_->Baraja(c);
    for (QWidget* x : c.mid(0, 1 + azar_->Hasta(3))) {
        if (Basta() || HasFatalFailure() || !Abierto(x)) continue;
        auto* radio = qobject_cast<QRadioButton*>(x);
        ParOpciones* par = radio ? w.Opcion(NombrePar(radio)) : nullptr;
        QWidget* vuelta = par ? static_cast<QWidget*>(par->Boton(par->Seleccion())) : x;
        const QString propio = radio ? NombrePar(radio) : x->objectName();
        QApplication::setActiveWindow(&w);
        // The answers as they stand: the way back leads to them.
        const auto respuestas = [&w] {
            QStringList r;
            for (const char* n : kRespuestas) {
                const QString nombre = QString::fromLatin1(n);
                if (ParOpciones* p = w.Opcion(nombre)) r << QString::number(p->Seleccion());
                else if (auto* k = w.findChild<QCheckBox*>(nombre)) r << QString::number(k->checkState());
            }
            return r;
        };
        const QStringList dadas = respuestas();
        // Every pair's answer, those the round trip does not give included.
        const auto todas = [&w] {
            QMap<const ParOpciones*, int> r;
            for (const ParOpciones* p : w.findChildren<ParOpciones*>()) r.insert(p, p->Seleccion());
            return r;
        };
        const QMap<const ParOpciones*, int> todasAntes = todas();
        const QStringList vista = Visto(w), cerradas = Cerradas(w);
        const Entrado antes = LoEntrado(w);
        const ModeloCasillas::Foto modeloAntes = w.Modelo().Toma();
        QList<MensajeGrabado> preguntas;
        const auto clic = [&](QWidget* b, const QString& que) {
            if (!b || !Abierto(b)) return false;
            PreparaPreguntas();
            preguntas_.clear();
            QApplication::setActiveWindow(&w);
            VeA(b);
            Anota(QStringLiteral("%1: %2 %3").arg(Donde(b), propio, que));
            Vigila(w, {propio}, false, [&] { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); });
            preguntas += preguntas_;
            AnotaMensajes();
            return true;
        };
        const QString ida = radio ? QStringLiteral("«%1», to be taken back").arg(SinAmpersand(radio->text()))
                                  : QStringLiteral("clicked, to be clicked back");
        if (!clic(x, ida)) continue;
        const QString atras = par && vuelta ? QStringLiteral("back to «%1»").arg(SinAmpersand(static_cast<QAbstractButton*>(vuelta)->text()))
                                            : QStringLiteral("clicked back");
        if (!clic(vuelta, atras)) continue;
        // A question answered "No" on the way back, or a "No" of its own
        // (both concepts of a rectification kept): the answers stand
        // elsewhere, and there is no way back to compare.
        if (respuestas() != dadas) {
            Detalle(QStringLiteral("the answers stand elsewhere: no way back to compare"));
            continue;
        }
        // A "No" the way closed holds nothing, and its question, open again,
        // asks anew: the user answers it as before, and then the window is
        // what it was.
        static const QRegularExpression elegido(QStringLiteral("^(\\w+)\\((\\d)\\) elegido$"));
        for (const QString& l : vista) {
            const auto m = elegido.match(l);
            if (!m.hasMatch()) continue;
            ParOpciones* p = w.Opcion(m.captured(1));
            QRadioButton* b = p ? p->Boton(m.captured(2).toInt()) : nullptr;
            if (!b || p->Seleccion() >= 0 || SinAmpersand(b->text()) != QLatin1String("No") || !Abierto(b)) continue;
            PreparaPreguntas();
            QApplication::setActiveWindow(&w);
            VeA(b);
            Anota(QStringLiteral("%1: %2 «No» again, asked anew").arg(Donde(b), m.captured(1)));
            Vigila(w, {m.captured(1)}, false, [&] { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); });
            AnotaMensajes();
        }
        // An answer a "Sí" let go on the way (one the answer given closes)
        // leaves the pages it opened to the answers held now.
        if (todas() != todasAntes) {
            Detalle(QStringLiteral("an answer a \"Sí\" let go on the way: the pages are the answers' held now"));
            continue;
        }
        QStringList si;
        for (const MensajeGrabado& m : std::as_const(preguntas))
            if (m.respuesta == Msg::RSi) si << m.texto;
        const Nombrado nombrado(si);
        // What a "Sí" let go may differ, and what follows from it: the
        // figures worked out from it (before the way or after it: one
        // worked out from a figure let go may now be empty), and which boxes
        // stand open. A "No" holds nothing (a question closed and opened
        // again is asked anew).
        static const QRegularExpression caja(QStringLiteral("^txtValor\\((\\d+)\\)( gris)? '([^']*)'"));
        static const QRegularExpression respuesta(QStringLiteral("^(\\w+)\\((\\d)\\) elegido$"));
        const auto libre = [&](const QString& linea, const QStringList& otras) {
            if (const auto m = respuesta.match(linea); m.hasMatch())
                if (ParOpciones* p = w.Opcion(m.captured(1)))
                    if (QRadioButton* b = p->Boton(m.captured(2).toInt()); b && SinAmpersand(b->text()) == QLatin1String("No"))
                        return true;
            // With nothing to pay the form of payment is cash, whichever
            // way the amount came to nothing: no choice of the user's.
            const QString saldo = w.Calculo().SaldoDeudaTrib();
            const bool sinDeuda = saldo.isEmpty() || Casillas::Lee(saldo).EsCero();
            if (sinDeuda && (linea.startsWith(QLatin1String("optFormaPago(")) || linea.startsWith(QLatin1String("FormaDePago"))))
                return true;
            // The bank and the cheque number close with the cash: the same
            // entry, only greyed or opened.
            if (sinDeuda && (linea.startsWith(QLatin1String("cboBanco ")) || linea.startsWith(QLatin1String("txtNumCheque ")))) {
                const QString sinGris = QString(linea).replace(QLatin1String(" gris "), QLatin1String(" "));
                for (const QString& o : otras)
                    if (QString(o).replace(QLatin1String(" gris "), QLatin1String(" ")) == sinGris) return true;
            }
            if (si.isEmpty()) return false;
            if (const auto m = caja.match(linea); m.hasMatch()) {
                const int n = m.captured(1).toInt();
                if (nombrado.casillas.contains(n) || w.Modelo().Calculada(n) || modeloAntes.value(n).calculada ||
                    w.Modelo().Bloqueada(n) || !w.Modelo().Habilitada(n))
                    return true;
                // The same figure, the box only opened or closed.
                for (const QString& o : otras)
                    if (const auto k = caja.match(o); k.hasMatch() && k.captured(1) == m.captured(1) &&
                                                      k.captured(3) == m.captured(3))
                        return true;
                return false;
            }
            // A grid's row goes as the rows of its table go.
            static const QRegularExpression rejilla(QStringLiteral("^(\\w+) #\\d+ \\{"));
            if (const auto m = rejilla.match(linea); m.hasMatch())
                return EsNombrado(w, nombrado, QStringLiteral("row ") + m.captured(1), QString());
            // A list named by the choice it held, open or greyed.
            static const QRegularExpression lista(QStringLiteral("^(\\w+)( gris)? \\[(.*)\\] de \\d+$"));
            if (const auto m = lista.match(linea); m.hasMatch()) {
                if (EsNombrado(w, nombrado, m.captured(1), m.captured(3).simplified().left(60))) return true;
                // The list left without the choice a "Sí" let go.
                for (const QString& o : otras)
                    if (const auto k = lista.match(o); k.hasMatch() && k.captured(1) == m.captured(1) &&
                                                       EsNombrado(w, nombrado, k.captured(1), k.captured(3).simplified().left(60)))
                        return true;
                if (m.captured(2).isEmpty()) return false;
                // A greyed list left unnamed so is judged by its name alone.
            }
            return EsNombrado(w, nombrado, linea.section(u' ', 0, 0), QString());
        };
        const auto distintas = [&](const QStringList& a, const QStringList& b) {
            QStringList d;
            for (const QString& l : a)
                if (!b.contains(l) && !libre(l, b)) d << QStringLiteral("- ") + l;
            for (const QString& l : b)
                if (!a.contains(l) && !libre(l, a)) d << QStringLiteral("+ ") + l;
            return d;
        };
        // The "0" a closed payment leaves in 180 and 181 is the window's,
        // not a figure: it stands for an empty box.
        const auto sinCeroDePago = [](QStringList l) {
            static const QRegularExpression pago(QStringLiteral("^(txtValor\\(18[01]\\)( gris)? )'0'"));
            for (QString& x : l) x.replace(pago, QStringLiteral("\\1''"));
            return l;
        };
        const QStringList dv = distintas(sinCeroDePago(vista), sinCeroDePago(Visto(w)));
        const QStringList dc = distintas(cerradas, Cerradas(w));
        const Entrado despues = LoEntrado(w);
        QStringList filas;
        for (const QString& f : antes.filas)
            if (!despues.filas.contains(f) && (si.isEmpty() || !EsNombrado(w, nombrado, QStringLiteral("row ") + f, QString())))
                filas << QStringLiteral("- ") + f;
        for (const QString& f : despues.filas)
            if (!antes.filas.contains(f) && si.isEmpty()) filas << QStringLiteral("+ ") + f;
        EXPECT_TRUE(dv.isEmpty()) << "[round trip] " << propio.toStdString()
                                  << " given and taken back changed what the window shows:\n"
                                  << dv.join(u'\n').toStdString();
        EXPECT_TRUE(dc.isEmpty()) << "[round trip] " << propio.toStdString()
                                  << " given and taken back changed what the closed pages hold:\n"
                                  << dc.join(u'\n').toStdString();
        EXPECT_TRUE(filas.isEmpty()) << "[round trip] " << propio.toStdString()
                                     << " given and taken back changed the rows:\n"
                                     << filas.join(u'\n').toStdString();
        EXPECT_TRUE(antes.guardadas == despues.guardadas)
            << "[round trip] " << propio.toStdString() << " given and taken back changed a stored return";
    }
    ClicEnPestana(w.SSTab1, 0);
}
