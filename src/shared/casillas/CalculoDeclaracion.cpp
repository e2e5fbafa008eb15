#include "CalculoDeclaracion.h"

#include <QVector>

#include "Mensajes.h"
#include "Vb.h"

using namespace Casillas;

namespace {

enum class Guardia { Ninguna, PlanRevisado, PCGE };
using Pasos = void (*)(CalculoDeclaracion&, int);

struct Fila {
    QVector<QPair<int, int>> rangos;
    Guardia guardia;
    Pasos pasos;
};

// 124, 127 and 129 and the rows that continue as they do.
void Como124(CalculoDeclaracion& c, int) {
    c.Calcular506();
    if (!c.bCargando) {
        c.Calcular505_138y139();
        c.Calcular146();
    }
}

void Como140(CalculoDeclaracion& c, int) {
    c.ReglaSaldos();
    if (!c.bCargando) {
        c.Calcular505_138y139();
        c.Calcular146();
    }
}

// The dispatch table of the change handler: which recalculations follow a
// change of each casilla, in their order.
const QVector<Fila>& Tabla() {
    static const QVector<Fila> k = {
        {{{100, 101}, {103, 103}, {105, 105}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) {
             c.Calcular103105(QStringLiteral("103"));
             c.Calcular103105(QStringLiteral("105"));
             c.Calcular106y107();
             c.Calcular108(QStringLiteral("108"));
             c.Calcular110y111();
         }},
        {{{106, 108}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) {
             c.Calcular108(QStringLiteral("108"));
             c.Calcular110y111();
             c.Calcular108(QStringLiteral("108"));
             c.ReglaMarco();
         }},
        {{{110, 110}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.Calcular113(); }},
        {{{113, 113}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) {
             if (c.bCargando) return;
             c.Calcular504();
             c.Calcular506();
             c.Calcular505_138y139();
             c.Calcular146();
         }},
        {{{120, 120}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.Calcular110y111(); }},
        {{{123, 123}, {125, 125}, {134, 134}, {136, 136}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) {
             c.Calcular504();
             c.Calcular506();
         }},
        {{{126, 126}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) {
             c.Calcular126(126);
             c.Calcular504();
             c.Calcular506();
         }},
        {{{124, 124}, {127, 127}, {129, 129}}, Guardia::Ninguna, Como124},
        {{{128, 128}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int n) {
             c.Calcular128(128);
             Como124(c, n);
         }},
        {{{130, 130}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int n) {
             c.Calcular130(130);
             Como124(c, n);
         }},
        {{{131, 131}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) {
             if (!c.bCargando) {
                 c.Calcular131(131);
                 c.ReglaItan(131);
             }
             c.ReglaSaldos();
             c.Cambio(137);
             if (!c.bCargando) {
                 c.Calcular505_138y139();
                 c.Calcular146();
             }
         }},
        {{{140, 142}, {144, 145}}, Guardia::Ninguna, Como140},
        {{{504, 504}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int n) {
             c.Calcular506();
             Como140(c, n);
         }},
        {{{137, 137}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.ReglaCasilla137(); }},
        {{{138, 139}, {505, 505}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) {
             c.Calcular146();
             c.ReglaSaldos();
         }},
        {{{143, 143}, {161, 161}, {163, 164}, {565, 565}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) { c.Calcular165(); }},
        {{{155, 155}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) {
             c.Calcular157();
             c.Calcular158();
         }},
        {{{156, 156}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.Calcular157(); }},
        {{{157, 158}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.Calcular159(); }},
        {{{159, 159}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.Calcular160(); }},
        {{{160, 160}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.Calcular161(); }},
        {{{180, 181}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.ReglaPago(); }},
        {{{208, 208}, {226, 226}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int n) {
             if (!c.bCargando) c.ReglaRuc(n);
         }},
        {{{300, 308}, {310, 311}, {313, 317}, {325, 329}}, Guardia::PlanRevisado,
         [](CalculoDeclaracion& c, int n) {
             c.Calcular330();
             c.Calcular317417(QStringLiteral("317"));
             c.Calcular328428(QStringLiteral("328"));
             if (n == 303) c.ReglaParentesis(n);
         }},
        {{{331, 333}, {335, 341}}, Guardia::PlanRevisado,
         [](CalculoDeclaracion& c, int) {
             c.Calcular342();
             c.Calcular356();
             c.Calcular358();
         }},
        {{{344, 350}}, Guardia::PlanRevisado,
         [](CalculoDeclaracion& c, int) {
             c.Calcular356();
             c.Calcular358();
         }},
        {{{352, 355}}, Guardia::PlanRevisado,
         [](CalculoDeclaracion& c, int n) {
             c.pTemCasillas(n, (n % 2 == 0) ? n + 1 : n - 1);
             c.Calcular356();
             c.Calcular358();
         }},
        {{{359, 389}}, Guardia::PCGE,
         [](CalculoDeclaracion& c, int n) {
             c.Calcular390();
             c.Calcular317417(QStringLiteral("380"));
             c.Calcular317417(QStringLiteral("381"));
             c.Calcular317417(QStringLiteral("382"));
             c.Calcular328428(QStringLiteral("383"));
             if (n == 367) c.ReglaParentesis(n);
         }},
        {{{401, 411}}, Guardia::PCGE,
         [](CalculoDeclaracion& c, int) {
             c.Calcular412();
             c.Calcular425();
             c.Calcular426();
         }},
        {{{414, 415}, {418, 420}}, Guardia::PCGE,
         [](CalculoDeclaracion& c, int) {
             c.Calcular425();
             c.Calcular426();
         }},
        {{{416, 417}, {421, 424}}, Guardia::PCGE,
         [](CalculoDeclaracion& c, int n) {
             static const QHash<int, int> pareja = {{416, 417}, {417, 416}, {421, 422},
                                                    {422, 421}, {423, 424}, {424, 423}};
             c.pTemCasillas(n, pareja.value(n));
             c.Calcular425();
             c.Calcular426();
         }},
        {{{461, 462}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.Calcular463(); }},
        {{{463, 464}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) {
             c.Calcular466y467();
             c.PestanaBalanceVisible = c.id.OptActEco == 1;
         }},
        {{{466, 469}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.Calcular470y471(); }},
        {{{470, 473}, {475, 478}, {480, 480}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int n) {
             c.Calcular484y485();
             if (n == 473 || n == 475) c.PestanaBalanceVisible = c.id.OptActEco == 1;
         }},
        {{{481, 481}, {483, 483}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int n) {
             c.pTemCasillas(n, n == 481 ? 483 : 481);
             c.Calcular484y485();
             c.ReglaCasilla142();
             c.Calcular128(128);
             c.Calcular126(126);
         }},
        {{{484, 486}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.Calcular487y489(); }},
        {{{487, 487}, {489, 490}}, Guardia::Ninguna, [](CalculoDeclaracion& c, int) { c.Calcular492y493(); }},
        {{{506, 506}}, Guardia::Ninguna,
         [](CalculoDeclaracion& c, int) {
             if (!c.bCargando) c.ReglaItan(506);
         }},
    };
    return k;
}

const Fila* BuscaFila(int n) {
    for (const Fila& f : Tabla())
        for (const auto& r : f.rangos)
            if (n >= r.first && n <= r.second) return &f;
    return nullptr;
}

}  // namespace

CalculoDeclaracion::CalculoDeclaracion(ModeloCasillas& modelo) : m(modelo) {
    for (int c : PerdidasAnteriores()) bPerdidaAnterior.insert(c, false);
}

void CalculoDeclaracion::Vuelve(const Foto& f) {
    const bool cargando = bCargando;
    const int respondiendo = this->respondiendo;
    static_cast<DatosCalculo&>(*this) = f.datos;
    bCargando = cargando;
    this->respondiendo = respondiendo;
    cerradas_ = f.cerradas;
}

const QList<int>& CalculoDeclaracion::PerdidasAnteriores() {
    static const QList<int> k = {881, 882, 883, 884, 889, 891, 893, 896, 898,
                                 861, 863, 865, 867, 833, 835, 837, 841};
    return k;
}

void CalculoDeclaracion::Cambio(int n) {
    // Emptying the closed pages works nothing out from what it empties.
    if (vaciando_) {
        if (!bCargando) AlgunCambio = true;
        return;
    }
    ++cambiando_;
    if (const Fila* f = BuscaFila(n)) {
        const bool pasa = f->guardia == Guardia::Ninguna || (f->guardia == Guardia::PlanRevisado && EsPlanRevisado()) ||
                          (f->guardia == Guardia::PCGE && EsPCGE());
        if (pasa) f->pasos(*this, n);
        Refresca();
    }
    --cambiando_;
    if (!bCargando) AlgunCambio = true;
    // Emptied in the middle of a cascade, a box would be worked out again by
    // the steps still to run, and emptied again.
    if (cambiando_ == 0) VaciaSinRenta();
}

const QList<int>& CalculoDeclaracion::CasillasSinRenta() {
    // The debt's boxes in the order the inafectation's answer empties them.
    static const QList<int> k = {100, 101, 103, 105, 106, 107, 108, 110, 111, 113, 123, 124, 125, 127, 128, 129, 130,
                                 131, 134, 136, 504, 506, 610, 686, 137, 138, 139, 505, 146, 180, 141, 144, 145};
    return k;
}

const QList<int>& CalculoDeclaracion::CasillasITF() {
    static const QList<int> k = {155, 156, 157, 158, 159, 160, 163, 164, 161, 565, 165, 181, 143};
    return k;
}

void CalculoDeclaracion::VaciaSinRenta() {
    if (bCargando || vaciando_ || respondiendo > 0) return;
    QList<int> cajas = vista.Cerradas ? vista.Cerradas() : QList<int>();
    if (Inafecto()) cajas += CasillasSinRenta();
    if (SoloRenta()) cajas += CasillasITF();
    // Boxes open again show what their sources, still held, work out, as
    // the load works it out from them.
    const QSet<int> ahora(cajas.cbegin(), cajas.cend());
    const QSet<int> abiertas = QSet<int>(cerradas_).subtract(ahora);
    const bool reabiertas = !abiertas.isEmpty();
    cerradas_ = ahora;
    if (reabiertas) {
        ++cambiando_;
        if (!ahora.contains(100) && !ahora.contains(101) && (!m.Vacia(487) || !m.Vacia(489))) {
            m.FijaTexto(100, m.Texto(487));
            m.FijaTexto(101, m.Texto(489));
        }
        if (!ahora.contains(128)) CalcularMensual(128);
        if (!ahora.contains(131)) CalcularMensual(131);
        if (!ahora.contains(113)) Calcular113();
        // The income tax's locked balances, closed with its concept, show
        // again what its figures work out.
        if ((abiertas.contains(138) || abiertas.contains(139)) && DeclaraRenta() && !Inafecto()) {
            Calcular505_138y139();
            Calcular146();
        }
        --cambiando_;
    }
    bool alguna = false;
    for (int n : std::as_const(cajas)) alguna = alguna || !m.Vacia(n);
    if (!alguna) return;
    vaciando_ = true;
    for (int n : std::as_const(cajas))
        if (!m.Vacia(n)) m.FijaTexto(n, QString());
    vaciando_ = false;
    // What the emptied figures decided goes with them.
    Estado120();
    EstadoMarcoArrastre();
    Refresca();
}

void CalculoDeclaracion::DejaPasar() { Eventos::DejaPasar(); }

void CalculoDeclaracion::Refresca() {
    if (vista.Refresca) vista.Refresca();
}

bool CalculoDeclaracion::Exonerado() const { return id.OptTipoCont == 1 || id.sCas803 == QLatin1String("1"); }
bool CalculoDeclaracion::Inafecto() const { return id.OptInafectacion == 1 || id.sCas217 == QLatin1String("1"); }
bool CalculoDeclaracion::ConvenioEstab() const { return id.OptConvEstab == 1 || id.sCas804 == QLatin1String("1"); }
bool CalculoDeclaracion::NoDomiciliado() const { return id.OptDomiciliado == 0 || id.sCas807 == QLatin1String("0"); }

const QList<int>& CalculoDeclaracion::CasillasCalculadas() {
    static const QList<int> k = {138, 139, 146, 165, 504, 505, 506, 610, 686};
    return k;
}

// A rectification whose concepts are not chosen yet keeps its income tax.
bool CalculoDeclaracion::DeclaraRenta() const {
    return id.OptRectifica == 0 || (id.OptRectifica == 1 && (id.ChkRenta || !id.ChkITF));
}

// The debt page's one rule, the same on a change, on the page's visit and
// at the load: 137 takes the choice for a balance in favour, 141 and 145
// the payments that lower or raise what is owed, 144 what was paid before.
void CalculoDeclaracion::EstadoDeuda() {
    const bool renta = DeclaraRenta();
    bool a137 = false, a141 = false, a145 = false;
    if (id.OptMineria == 1) {
        a137 = !m.Valor(138).EsCero();
        a141 = true;
    } else if (m.Valor(139) > Decimal(0)) {
        a141 = a145 = renta;
    } else {
        a137 = !(m.Texto(138) == QLatin1String("0") && m.Texto(139) == QLatin1String("0"));
        a141 = id.OptHidrocarburos == 1;
    }
    const auto fija = [this](int n, bool abierta) {
        m.FijaHabilitada(n, abierta);
        m.FijaFondoBlanco(n, abierta);
    };
    // A rectification that leaves the income tax out declares no debt of it:
    // its boxes take nothing, as its save stores none of them.
    fija(137, a137 && renta);
    fija(138, renta);
    fija(139, renta);
    fija(141, a141 && renta);
    fija(144, renta && !Inafecto());
    fija(145, a145);
    Estado142();
}

// A debt box closed by a change the user made is emptied: it holds nothing
// the page does not take. A load keeps what the return stored.
void CalculoDeclaracion::VaciaDeudaCerrada() {
    if (bCargando) return;
    for (int n : {137, 141, 142, 144, 145})
        if (!m.Habilitada(n)) m.FijaTexto(n, QString());
}

void CalculoDeclaracion::Estado142() {
    const bool sector = id.OptMineria == 1 || id.OptHidrocarburos == 1;
    const bool abierta =
        DeclaraRenta() && (bCasilla142Habilitada || !m.Vacia(142) ||
                           (!sector && (m.Valor(481) > Decimal(0) || m.Abs(483) > Decimal(0))));
    m.FijaBloqueada(142, false);
    m.FijaHabilitada(142, abierta);
    m.FijaFondoBlanco(142, abierta);
}

void CalculoDeclaracion::Estado113() {
    const bool propio = !TasaRenta().porcentaje.EsCero() && (NoDomiciliado() || ConvenioEstab());
    m.FijaBloqueada(113, !propio);
}

// ---- Rules of the change handler ----

// Hiding the loss-carry frame lets pending window events run before and after.
void CalculoDeclaracion::OcultaMarcoArrastre() {
    DejaPasar();
    FrameArrastre2005Visible = false;
    Refresca();
    DejaPasar();
}

bool CalculoDeclaracion::MarcoArrastreAplica() const {
    // An exonerated or an inafecto taxpayer carries no loss: the save of
    // such a return stores none of the figures that make one.
    if (id.OptTipoCont == 1 || Inafecto()) return false;
    const QString t107 = m.Texto(107).trimmed();
    if (t107.isEmpty() || Lee(Vb::Formato(t107, QStringLiteral("###########0"))).Abs().EsCero()) return false;
    for (int c : PerdidasAnteriores())
        if (c != 881 && bPerdidaAnterior.value(c)) return false;
    return true;
}

// A hidden frame keeps the user's choice, which its save does not store:
// shown again, it shows that choice, never another one in its place.
void CalculoDeclaracion::EstadoMarcoArrastre() {
    if (!MarcoArrastreAplica()) {
        if (FrameArrastre2005Visible)
            OcultaMarcoArrastre();
        else
            Refresca();
        return;
    }
    FrameArrastre2005Visible = true;
    Refresca();
    // A load passes through the figures as its rows come: the choice (and its
    // notice) is the load's own, made once the return is whole.
    if (OptArrastre2005 < 0 && !bCargando && !arrastreTrasCarga) SeleccionaArrastre(0);
}

void CalculoDeclaracion::ReglaMarco() { EstadoMarcoArrastre(); }

void CalculoDeclaracion::SeleccionaArrastre(int i) {
    OptArrastre2005 = i;
    sCas880 = i == 1 ? QStringLiteral("1") : QStringLiteral("0");
    Refresca();
    if (OptArrastre2005Visible)
        Aviso(QStringLiteral("Usted está optando por el sistema de arrastre ") + (i == 0 ? QStringLiteral("A") : QStringLiteral("B")));
}

// A box shown half-way through the cascade would take the user's input into
// it: the notice comes once the cascade is done.
void CalculoDeclaracion::Aviso(const QString& texto) {
    m.TrasCascada([this, texto] {
        if (vista.Aviso) vista.Aviso(texto);
        else Mensajes::Muestra(texto, Msg::Informacion, sCaption);
    });
}

// The opening shows the frame by the rule the figures' changes follow.
void CalculoDeclaracion::verificaarrastre() { EstadoMarcoArrastre(); }

// The choice for a balance in favour writes the balance it leaves.
void CalculoDeclaracion::ReglaCasilla137() {
    ReglaSaldos();
    const QString t137 = m.Texto(137);
    if (!m.Habilitada(137) || (t137 != QLatin1String("1") && t137 != QLatin1String("2"))) return;
    const QString patron138 = QStringLiteral("#############;(####,###,###,##0)");
    if (id.OptMineria == 1) {
        if (t137 == QLatin1String("1")) {
            m.FijaTexto(138, Vb::Formato(txtSaldoFavorContrib, patron138));
        } else {
            m.FijaTexto(138,
                        Vb::Formato(Lee(txtSaldoFavorContrib) + Lee(txtTotalSaldoItanNoAplicado), patron138));
        }
        return;
    }
    const Decimal s = Lee(m.Texto(506));
    const Decimal a131 = m.Abs(131), a506 = m.Abs(506);
    if (t137 == QLatin1String("1")) {
        m.FijaTexto(138, Formato(s >= Decimal(0) ? a131 - a506 : a131 + a506, kParentesis));
    } else {
        m.FijaTexto(138, s >= Decimal(0) ? QStringLiteral("(0)") : m.Texto(506));
    }
}

void CalculoDeclaracion::ReglaSaldos() {
    EstadoDeuda();
    VaciaDeudaCerrada();
}

// The balance shows as box 279 shows every figure, in parentheses, whichever
// way it came: worked out here, typed, or loaded from the stored return.
void CalculoDeclaracion::ReglaItan(int n) {
    const Decimal a131 = m.Abs(131), a506 = m.Abs(506);
    if (n == 131) {
        if (a506 < a131) m.FijaTexto(279, a506 > Decimal(0) ? Formato(a131 - a506, kParentesis) : m.Texto(131));
        return;
    }
    if (m.Valor(506) > Decimal(0)) m.FijaTexto(279, Formato(a131 > a506 ? a131 - a506 : Decimal(0), kParentesis));
    else m.FijaTexto(279, m.Texto(131));
}

void CalculoDeclaracion::ReglaCasilla142() { Estado142(); }

void CalculoDeclaracion::ReglaParentesis(int n) {
    QString s = Vb::Formato(m.Texto(n), QString::fromLatin1(kMonto));
    if (s.isEmpty()) s = QStringLiteral("0");
    if (s != QLatin1String("0")) m.FijaTexto(n, Formato(Lee(s).Abs(), kParentesis));
}

void CalculoDeclaracion::ReglaPago() {
    const QString s = SaldoDeudaTrib();
    // Nothing to pay puts the payment back to cash when what is paid becomes
    // 0. A load keeps the stored form of payment, its bank and cheque, and
    // so does a box emptied or zeroed with the amount to pay still 0 (the
    // debt page clears 180 of a rectification of the ITF alone whenever it
    // is shown): the cheque the user chose after it stays.
    const bool eraCero = !pago.importe.isEmpty() && Lee(pago.importe).EsCero();
    if (!s.isEmpty() && Lee(s).EsCero() && !eraCero && !bCargando) pago.formapago = QStringLiteral("E");
    pago.importe = s;
    Refresca();
}

void CalculoDeclaracion::ReglaRuc(int n) {
    const QString t = m.Texto(n);
    if (t.size() != 11) return;
    if (n == 226 && !(vista.TipoDocRepLegal && vista.TipoDocRepLegal().left(2) == QLatin1String("06"))) return;
    if (!vista.ValidaRuc || vista.ValidaRuc(t.trimmed())) return;
    m.TrasCascada([this, n, t] {
        if (m.Texto(n) != t) return;  // changed meanwhile: its own cascade checks it
        Mensajes::Muestra(n == 208 ? QStringLiteral("El RUC no es Válido.") : QStringLiteral("El RUC no es válido."),
                          Msg::Critico, sCaption);
        if (vista.Pestana) {
            vista.Pestana(QStringLiteral("SSTab1"), 5);
            if (n == 226) vista.Pestana(QStringLiteral("SSTab4"), 0);
        }
        if (vista.Foco) vista.Foco(n);
    });
}

void CalculoDeclaracion::pTemCasillas(int n, int pareja) {
    const auto ambas = [this, n, pareja] {
        return (n == 211 || n == 212) ? (!m.Texto(n).isEmpty() && !m.Texto(pareja).isEmpty())
                                      : (m.Abs(n) > Decimal(0) && m.Abs(pareja) > Decimal(0));
    };
    // Asked once the cascade is done, when the pair may no longer clash.
    if (ambas()) m.TrasCascada([this, n, pareja, ambas] {
        if (ambas()) PreguntaExcluyentes(n, pareja);
    });
}

void CalculoDeclaracion::PreguntaExcluyentes(int n, int pareja) {
    const QString a = QString::number(n), b = QString::number(pareja);
    const int r = Mensajes::Muestra(QStringLiteral("Las casillas ") + a + QStringLiteral(" y ") + b +
                                        QStringLiteral(" son excluyentes.") + QLatin1Char('\n') +
                                        QStringLiteral("¿Desea registrar información en la casilla ") + a +
                                        QStringLiteral("?."),
                                    Msg::SiNo | Msg::Pregunta, sCaption);
    const int vaciar = r == Msg::RSi ? pareja : n;
    const int foco = r == Msg::RSi ? n : pareja;
    if (r == Msg::RSi && vista.Consiente) vista.Consiente(pareja);
    m.FijaTexto(vaciar, QString());
    if (vista.Foco) vista.Foco(foco);
}
