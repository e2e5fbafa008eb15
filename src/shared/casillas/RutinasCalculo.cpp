// The calculation routines of the declaration that read boxes only.
#include <functional>

#include "CalculoDeclaracion.h"
#include "DetCasillas.h"
#include "Vb.h"

using namespace Casillas;

namespace {
Decimal D(const char* texto) {
    Decimal d;
    Decimal::Lee(QString::fromLatin1(texto), &d);
    return d;
}
QList<int> Rango(int a, int b) {
    QList<int> l;
    for (int i = a; i <= b; ++i) l.append(i);
    return l;
}
QList<int> Une(std::initializer_list<QList<int>> partes) {
    QList<int> l;
    for (const auto& p : partes) l += p;
    return l;
}
const char* kCoeficiente = "###,###,###,##0.###0;(###,###,###,##0.###0)";
}  // namespace

static bool TodasVacias(const ModeloCasillas& m, const QList<int>& casillas) {
    for (int c : casillas)
        if (!m.Texto(c).isEmpty()) return false;
    return true;
}

void CalculoDeclaracion::Calcular106y107() {
    if (TodasVacias(m, {100, 101, 103, 105})) {
        m.FijaTexto(106, QString());
        m.FijaTexto(107, QString());
        Estado120();
        return;
    }
    const Decimal r = m.Valor(100) + m.Valor(103) - m.Abs(101) - m.Abs(105);
    if (r >= Decimal(0)) {
        m.FijaTexto(106, Formato(r, kConSigno));
        m.FijaTexto(107, QStringLiteral("(0)"));
    } else {
        m.FijaTexto(106, QStringLiteral("0"));
        m.FijaTexto(107, Formato(r.Abs(), kParentesis));
    }
    Estado120();
}

// The exonerated income takes a loss only: closed (and empty) while the
// income statement's figures give none, open with no figures at all, as in
// a new return. Its state is the figures', whatever they held before.
void CalculoDeclaracion::Estado120() {
    const bool abierta = TodasVacias(m, {100, 101, 103, 105}) ||
                         m.Valor(100) + m.Valor(103) - m.Abs(101) - m.Abs(105) < Decimal(0);
    if (abierta) m.Habcasilla(120);
    else m.Descasilla(120);
}

void CalculoDeclaracion::Calcular110y111() {
    if (bCargando) return;
    if (TodasVacias(m, {106, 108})) {
        m.FijaTexto(110, QString());
    } else {
        const Decimal r = m.Valor(106) - m.Abs(108);
        m.FijaTexto(110, r < Decimal(0) ? QStringLiteral("0") : Formato(r, kMonto));
    }
    // Losses still to carry: what was pending less what this year used, plus
    // this year's own loss.
    Decimal saldo = Lee(TxtTotalSaldo).Abs() - m.Abs(108);
    if (saldo < Decimal(0)) saldo = Decimal(0);
    m.FijaTexto(111, Formato(saldo + m.Abs(107), kParentesis));
    Calcular113();
}

// The income-tax rate of 2019 by the answers of the identification tab: the
// first row that applies gives it.
CalculoDeclaracion::Tasa CalculoDeclaracion::TasaRenta() const {
    struct Regla {
        std::function<bool(const CalculoDeclaracion&)> aplica;
        const char* porcentaje;
        const char* nombre;
        bool mype;
    };
    static const QList<Regla> kReglas = {
        {[](const CalculoDeclaracion& c) { return c.Exonerado(); }, "0", "exonerado", false},
        {[](const CalculoDeclaracion& c) { return c.Inafecto(); }, "0", "inafecto", false},
        {[](const CalculoDeclaracion& c) {
             return c.id.paginaAmazonia && c.id.OptLeyAmazonia == 1 && c.id.OptDomFiscal == 1 && c.id.OptZona == 1;
         },
         "5", "Amazonia zona 2", false},
        {[](const CalculoDeclaracion& c) {
             return c.id.paginaAmazonia && c.id.OptLeyAmazonia == 1 && c.id.OptDomFiscal == 1;
         },
         "10", "Amazonia zona 1", false},
        {[](const CalculoDeclaracion& c) { return c.id.paginaAmazonia && c.id.OptUbicAmazonia == 1; }, "10",
         "comercio en la Amazonia", false},
        {[](const CalculoDeclaracion& c) {
             return c.id.sBeneficio == QLatin1String("1") || c.id.sBeneficio == QLatin1String("2");
         },
         "15", "sector agrario", false},
        {[](const CalculoDeclaracion& c) { return c.id.OpRegRenta == 2; }, "29.5", "regimen MYPE", true},
        {[](const CalculoDeclaracion&) { return true; }, "29.5", "general", false},
    };
    for (const Regla& r : kReglas)
        if (r.aplica(*this)) return {D(r.porcentaje), QString::fromLatin1(r.nombre), r.mype};
    return {};
}

void CalculoDeclaracion::Calcular113() {
    const Tasa t = TasaRenta();
    sTasaRenta = t.porcentaje.Texto();
    Estado113();
    if (bCargando) {
        // A load sets the answers one by one: before the last of them a rate
        // would overwrite a stored tax it does not apply to. The load runs
        // this again once the return is whole.
    } else if (t.porcentaje.EsCero()) {
        m.FijaTexto(113, QStringLiteral("0"));
    } else if (NoDomiciliado() || ConvenioEstab()) {
        // No rate of the return applies: the tax is the taxpayer's own, as
        // typed or as the answer that brought this case left it.
    } else if (m.Vacia(110)) {
        m.FijaTexto(113, QString());
    } else {
        const Decimal base = m.Valor(110) < Decimal(0) ? Decimal(0) : m.Valor(110);
        Decimal impuesto = base * t.porcentaje / Decimal(100);
        if (t.mype) {
            // The first 15 UIT of the MYPE regime pay 10 %.
            Decimal tramo = Decimal(15) * Lee(sUITEjercicio);
            if (tramo > base) tramo = base;
            impuesto = tramo * Decimal(10) / Decimal(100) + (base - tramo) * t.porcentaje / Decimal(100);
        }
        m.FijaTexto(113, Formato(impuesto, kMonto));
    }
    CalcularCoef686();
    CalcularCoef();
}

void CalculoDeclaracion::CalcularCoef686() {
    if (id.OptTipoCont == 1) return m.FijaTexto(686, QStringLiteral("0"));
    if (TodasVacias(m, {113, 463, 473, 475, 477, 481})) return m.FijaTexto(686, QString());
    const Decimal d = m.Abs(463) + m.Abs(473) + m.Abs(475) + Lee(aDetCasillas(477, 432)).Abs() + m.Abs(481);
    m.FijaTexto(686, d > Decimal(0) ? Formato(m.Abs(113) / d, kCoeficiente) : QStringLiteral("0"));
}

// Payments on account: the fixed percentage of the taxpayer's rate where no
// coefficient applies.
Decimal CalculoDeclaracion::LimiteCoeficiente() const {
    const Decimal tasa = TasaRenta().porcentaje;
    if (tasa == Decimal(5)) return D("0.003");
    if (tasa == Decimal(10)) return D("0.005");
    if (tasa == Decimal(15)) return D("0.008");
    return D("0.015");
}

void CalculoDeclaracion::CalcularCoef() {
    if (Exonerado() || Inafecto()) return m.FijaTexto(610, QStringLiteral("0"));
    const QString t686 = m.Texto(686).trimmed();
    if (t686.isEmpty()) return m.FijaTexto(610, QString());
    const Decimal c = Vb::ANumero(t686);
    m.FijaTexto(610, Formato(c > Decimal(0) ? c : LimiteCoeficiente(), kCoeficiente));
}

void CalculoDeclaracion::TotalBalance(int destino, const QList<int>& suma, const QList<int>& resta,
                                      const QList<int>* vacio, const char* patron) {
    if (vacio && TodasVacias(m, *vacio)) return m.FijaTexto(destino, QString());
    Decimal r;
    for (int c : suma) r += m.Valor(c);
    for (int c : resta) r -= m.Abs(c);
    m.FijaTexto(destino, Formato(r, patron));
}

void CalculoDeclaracion::Calcular330() {
    static const QList<int> entradas = Une({Rango(300, 308), {310, 311}, Rango(313, 317), Rango(325, 329)});
    static const QList<int> suma = Une({{300, 301, 302}, Rango(304, 308), {310, 311}, Rango(313, 317), {325, 327, 329}});
    TotalBalance(330, suma, {303, 326, 328}, &entradas, kConSigno);
}

void CalculoDeclaracion::Calcular342() {
    static const QList<int> suma = Une({Rango(331, 333), Rango(335, 341)});
    TotalBalance(342, suma, {}, &suma, kMonto);
}

void CalculoDeclaracion::Calcular356() {
    TotalBalance(356, Une({Rango(344, 350), {352, 354}}), {353, 355}, nullptr, kConSigno);
}

void CalculoDeclaracion::Calcular358() { TotalBalance(358, {342, 356}, {}, nullptr, kConSigno); }

void CalculoDeclaracion::Calcular390() {
    static const QList<int> todas = Rango(359, 389);
    static const QList<int> suma =
        Une({Rango(359, 366), Rango(368, 375), Rango(377, 382), {384, 385, 388, 389}});
    TotalBalance(390, suma, {367, 376, 383, 386, 387}, &todas, kConSigno);
}

void CalculoDeclaracion::Calcular412() {
    static const QList<int> suma = Rango(401, 411);
    TotalBalance(412, suma, {}, &suma, kMonto);
}

void CalculoDeclaracion::TotalesEstadoFinanciero() {
    if (EsPlanRevisado()) {
        Calcular330();
        Calcular317417(QStringLiteral("317"));
        Calcular328428(QStringLiteral("328"));
        Calcular342();
        Calcular356();
        Calcular358();
    } else if (EsPCGE()) {
        Calcular390();
        for (const char* a : {"380", "381", "382"}) Calcular317417(QString::fromLatin1(a));
        Calcular328428(QStringLiteral("383"));
        Calcular412();
        Calcular425();
        Calcular426();
    }
}

void CalculoDeclaracion::Calcular425() {
    TotalBalance(425, {414, 415, 416, 418, 419, 420, 421, 423}, {417, 422, 424}, nullptr, kConSigno);
}

void CalculoDeclaracion::Calcular426() { TotalBalance(426, {412, 425}, {}, nullptr, kConSigno); }

void CalculoDeclaracion::Calcular463() {
    const Decimal r = m.Abs(461) - m.Abs(462);
    m.FijaTexto(463, r >= Decimal(0) ? Formato(r, kMonto) : QStringLiteral("0"));
}

// A result that goes to the first box when positive and, as a loss, to the
// second one in parentheses.
void CalculoDeclaracion::ParOPerdida(int positivo, int negativo, const Decimal& r, bool ceroPositivo) {
    if (r > Decimal(0) || (ceroPositivo && r.EsCero())) {
        m.FijaTexto(positivo, Formato(r, kMonto));
        m.FijaTexto(negativo, QStringLiteral("(0)"));
    } else {
        m.FijaTexto(positivo, QStringLiteral("0"));
        m.FijaTexto(negativo, Formato(r.Abs(), kParentesis));
    }
}

void CalculoDeclaracion::Calcular466y467() { ParOPerdida(466, 467, m.Abs(463) - m.Abs(464), true); }

void CalculoDeclaracion::Calcular470y471() {
    ParOPerdida(470, 471, m.Abs(466) - m.Abs(467) - m.Abs(468) - m.Abs(469), true);
}

void CalculoDeclaracion::Calcular484y485() {
    const Decimal r = m.Abs(470) - m.Abs(471) - m.Abs(472) + m.Abs(473) + m.Abs(475) + m.Abs(476) + m.Abs(477) -
                      m.Abs(478) - m.Abs(480) + m.Abs(481) - m.Abs(483);
    ParOPerdida(484, 485, r, false);
}

void CalculoDeclaracion::Calcular487y489() {
    ParOPerdida(487, 489, m.Abs(484) - m.Abs(485) - m.Abs(486), false);
    m.FijaTexto(100, m.Texto(487));
    m.FijaTexto(101, m.Texto(489));
}

void CalculoDeclaracion::Calcular492y493() { ParOPerdida(492, 493, m.Abs(487) - m.Abs(489) - m.Abs(490), false); }

void CalculoDeclaracion::Calcular504() {
    QString base;
    bool vacia = false;
    if (id.OptMineria == 1) {
        base = txtTotalImpuestoRenta;
        vacia = base.isEmpty();
    } else if (id.OptHidrocarburos == 1) {
        base = txtTotalHidrocar;
    } else {
        base = m.Texto(113);
    }
    if (id.OptMineria != 1) vacia = base.isEmpty() && TodasVacias(m, {123, 125, 126, 134, 136});
    if (vacia) return m.FijaTexto(504, QString());
    const Decimal r = Lee(base).Abs() - m.Abs(123) - m.Abs(125) - m.Abs(126) - m.Abs(134) - m.Abs(136);
    m.FijaTexto(504, r >= Decimal(0) ? Formato(r, kMonto) : QStringLiteral("0"));
}

void CalculoDeclaracion::Calcular506() {
    // The tax after credits of nothing, or of an income tax not declared, is
    // no figure: a return that stores none of them reopens it empty.
    if (!DeclaraRenta() || TodasVacias(m, {504, 127, 128, 129, 130, 124})) return m.FijaTexto(506, QString());
    const Decimal r = m.Valor(504) - m.Abs(127) - m.Abs(128) - m.Abs(129) - m.Abs(130) - m.Abs(124);
    m.FijaTexto(506, Formato(r, kConSigno));
}

// The balances 138 (in favour) and 139 (to pay) from the tax after credits
// (506) less the ITAN (131).
void CalculoDeclaracion::Calcular505_138y139() {
    if (bCargando) return;
    if (Inafecto() || !DeclaraRenta()) {
        // No balance of an income tax that is not declared: a rectification
        // of the ITF alone stores none, and shows none.
        for (int c : {138, 139, 141, 144, 145}) m.FijaTexto(c, QString());
    } else {
        if (id.OptMineria == 1 || id.OptHidrocarburos == 1) {
            Calcular504();
            Calcular506();
        }
        const Decimal r = m.Valor(506) - m.Abs(131);
        if (r > Decimal(0)) {
            m.FijaTexto(139, Formato(r, kMonto));
            m.FijaTexto(138, QStringLiteral("(0)"));
        } else {
            m.FijaTexto(139, QStringLiteral("0"));
            m.FijaTexto(138, Formato(r.Abs(), kParentesis));
        }
    }
    m.FijaTexto(505, DeclaraRenta() ? Formato(m.Valor(139) + m.Valor(142), kConSigno) : QString());
    // Which of the page's boxes the balances and the answers open.
    ReglaSaldos();
}

void CalculoDeclaracion::Calcular146() {
    if (bCargando) return;
    if (TodasVacias(m, {505, 141, 144, 145})) return m.FijaTexto(146, QString());
    Decimal r = m.Valor(505) - m.Abs(141) - m.Abs(144) + m.Abs(145);
    if (r < Decimal(0)) r = Decimal(0);
    m.FijaTexto(146, Formato(r, kConSigno));
}

void CalculoDeclaracion::Calcular165() {
    if (TodasVacias(m, {565, 163, 164, 143})) return m.FijaTexto(165, QString());
    Decimal r = m.Valor(565) - m.Abs(143) - m.Abs(163) + m.Abs(164);
    if (r < Decimal(0)) r = Decimal(0);
    m.FijaTexto(165, Formato(r, kConSigno));
}

void CalculoDeclaracion::Calcular157() {
    if (bCargando) return;  // typed over or not, the load keeps what was stored
    if (TodasVacias(m, {155, 156})) return m.FijaTexto(157, QString());
    const Decimal r = m.Valor(155) - m.Valor(156);
    m.FijaTexto(157, r >= Decimal(0) ? Formato(r, kMonto) : QStringLiteral("0"));
}

void CalculoDeclaracion::Calcular158() {
    if (bCargando) return;  // typed over or not, the load keeps what was stored
    m.FijaTexto(158, m.Texto(155).isEmpty() ? QString() : Formato(m.Valor(155) * D("0.15"), kMonto));
}

void CalculoDeclaracion::Calcular159() {
    if (bCargando) return;  // typed over or not, the load keeps what was stored
    if (TodasVacias(m, {157, 158})) return m.FijaTexto(159, QString());
    const Decimal r = m.Valor(157) - m.Valor(158);
    m.FijaTexto(159, r >= Decimal(0) ? Formato(r, kMonto) : QStringLiteral("0"));
}

void CalculoDeclaracion::Calcular160() {
    if (bCargando) return;  // typed over or not, the load keeps what was stored
    if (!m.Texto(159).isEmpty() && m.Valor(159) >= Decimal(0))
        m.FijaTexto(160, Formato(m.Valor(159) * D("0.005") / Decimal(100) * Decimal(2), kMonto));
    else
        m.FijaTexto(160, QString());
}

void CalculoDeclaracion::Calcular161() {
    // The amount to pay is the user's to change: a load keeps what was stored.
    if (bCargando) return;
    if (m.Texto(160).isEmpty()) return m.FijaTexto(161, QString());
    m.FijaTexto(161, m.Valor(160) >= Decimal(0) ? Formato(m.Valor(160), kMonto) : QString());
    m.FijaTexto(565, m.Texto(161));
}

QString CalculoDeclaracion::SaldoDeudaTrib() const {
    if (TodasVacias(m, {180, 181})) return QString();
    return Formato(m.Valor(180) + m.Valor(181), kMonto);
}
