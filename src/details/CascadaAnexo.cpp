#include "CascadaAnexo.h"

#include "Vb.h"
#include "casillas/EntradaCasillas.h"
#include "casillas/ModeloCasillas.h"

namespace Anexo {

namespace {
const QString kMonto = QStringLiteral("###,###,###,##0");
const QString kConSigno = QStringLiteral("###,###,###,##0;(###,###,###,##0)");

Decimal Suma(const ModeloCasillas& m, const std::vector<Termino>& terminos) {
    Decimal s;
    for (const Termino& t : terminos) s += Decimal(t.signo) * Monto(m, t.caja).Abs();
    return s;
}
}  // namespace

const Resultado& ResultadoAntesDeImpuesto() {
    static const Resultado r{{{8, 1}, {9, -1}, {10, 1}, {11, 1}, {12, -1}, {13, -1}, {14, -1}},
                             15,
                             16,
                             "###,###,###,##0",
                             "(#########0)",
                             "(###,###,###,##0)"};
    return r;
}

Decimal Monto(const ModeloCasillas& m, int caja) { return Casillas::Lee(m.Texto(caja)); }

Decimal Tasa(const ModeloCasillas& m, int caja) {
    const QString t = m.Texto(caja).trimmed();
    if (t.isEmpty()) return Decimal(0);
    return Vb::ValDec(Casillas::FormatoTexto(t, QStringLiteral("###########0.00"))).Abs();
}

Cascada::Cascada(const DefCascada& def, ModeloCasillas& m) : def_(def), m_(m) {
    for (const auto& [cajas, pasos] : def_.pasos)
        for (int c : cajas) porCaja_.insert(c, pasos);
}

void Cascada::Cambio(int n) {
    const auto it = porCaja_.constFind(n);
    if (it == porCaja_.constEnd()) return;
    const std::vector<Paso> pasos = *it;  // a copy: a step may re-enter the cascade
    for (const Paso& p : pasos) Ejecuta(p);
}

void Cascada::Ejecuta(const Paso& p) {
    switch (p.tipo) {
        case TipoPaso::Resultado:
            AplicaResultado(def_.resultados.at(p.indice));
            break;
        case TipoPaso::Neta:
            AplicaNeta(def_.netas.at(p.indice));
            break;
        case TipoPaso::Impuesto:
            AplicaImpuesto(def_.impuestos.at(p.indice));
            break;
        case TipoPaso::Regla:
            AplicaRegla(def_.reglas.at(p.indice));
            break;
        case TipoPaso::Rei:
            if (!(cargando && cargando()) && confirmaExcluyentes)
                confirmaExcluyentes(p.indice, p.indice == def_.rei[0] ? def_.rei[1] : def_.rei[0]);
            break;
        case TipoPaso::SubTotal:
            CalcularSub_Total();
            break;
        case TipoPaso::SaldoItan:
            CalcularSaldo_ITAN();
            break;
        case TipoPaso::SaldoFavor:
            CalcularSaldo_a_Favor();
            break;
        case TipoPaso::Sistema:
            if (sistemaPerdida) sistemaPerdida();
            break;
    }
}

void Cascada::AplicaResultado(const Resultado& r) {
    const Decimal v = Suma(m_, r.terminos);
    if (v >= Decimal(0)) {
        m_.FijaTexto(r.utilidad, Vb::Formato(v, QString::fromLatin1(r.formatoUtilidad)));
        m_.FijaTexto(r.perdida, Vb::Formato(Decimal(0), QString::fromLatin1(r.formatoCero)));
    } else {
        m_.FijaTexto(r.utilidad, QStringLiteral("0"));
        m_.FijaTexto(r.perdida, Vb::Formato(v.Abs(), QString::fromLatin1(r.formatoPerdida)));
    }
}

void Cascada::AplicaNeta(const Neta& n) {
    const Decimal v = Suma(m_, n.terminos);
    m_.FijaTexto(n.destino, v >= Decimal(0) ? Vb::Formato(v, kMonto) : QStringLiteral("0"));
}

void Cascada::AplicaImpuesto(const Impuesto& i) {
    Decimal x = Monto(m_, i.base).Abs() * Tasa(m_, i.tasa) / Decimal(100);
    const Decimal minimo = Monto(m_, i.minimo);
    if (minimo > x) x = minimo;
    m_.FijaTexto(i.destino, Vb::Formato(x, kMonto));
}

void Cascada::Cierra(int caja) {
    m_.FijaTexto(caja, QString());
    m_.FijaHabilitada(caja, false);
    m_.FijaFondoBlanco(caja, false);
}

void Cascada::Abre(int caja) {
    m_.FijaHabilitada(caja, true);
    m_.FijaFondoBlanco(caja, true);
}

void Cascada::AplicaRegla(const ReglaCaja& r) {
    bool abre = true;
    for (const Condicion& c : r.abre) {
        const Decimal v = Monto(m_, c.caja);
        switch (c.op) {
            case Condicion::Cero:
                abre = abre && v.EsCero();
                break;
            case Condicion::NoNegativo:
                abre = abre && v >= Decimal(0);
                break;
            case Condicion::Positivo:
                abre = abre && v > Decimal(0);
                break;
        }
    }
    if (!abre)
        Cierra(r.caja);
    else if (!r.conBandera || bActivaPerdOtrCont)
        Abre(r.caja);
}

// The credits group of the mining annex: never shown nor stored, but the
// record's checks read what it holds.
void Cascada::CalcularSub_Total() {
    Decimal s = Monto(m_, 26).Abs() - Monto(m_, 270).Abs();
    if (s < Decimal(0)) s = Decimal(0);
    s = s - Monto(m_, 28).Abs() - Monto(m_, 29).Abs() - Monto(m_, 30).Abs();
    m_.FijaTexto(31, Vb::Formato(s, kConSigno));
}

void Cascada::CalcularSaldo_ITAN() {
    const Decimal a31 = Monto(m_, 31), a32 = Monto(m_, 32);
    Decimal r;
    if (a31 <= Decimal(0))
        r = a32;
    else if (a31 - a32 > Decimal(0))
        r = Decimal(0);
    else
        r = a32 - a31;
    m_.FijaTexto(33, Vb::Formato(r, kMonto));
}

void Cascada::CalcularSaldo_a_Favor() {
    const Decimal a31 = Monto(m_, 31), a32 = Monto(m_, 32), a33 = Monto(m_, 33);
    const Decimal d = a31 - a32;
    if (a31.Abs() > Decimal(0) && d > Decimal(0)) {
        m_.FijaTexto(34, Vb::Formato(d, kMonto));
        m_.FijaTexto(35, Vb::Formato(Decimal(0), QStringLiteral("(#########0)")));
    } else {
        m_.FijaTexto(34, QStringLiteral("0"));
        m_.FijaTexto(35, Vb::Formato(a31 > Decimal(0) ? -a33 : a31 - a33, kConSigno));
    }
}

}  // namespace Anexo
