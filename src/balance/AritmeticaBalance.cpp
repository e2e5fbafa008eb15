#include "AritmeticaBalance.h"

#include "Vb.h"

namespace Balance {

namespace {
constexpr int kDecimales = 4;
bool EsTipo(const QString& tipo) { return tipo == QLatin1String("1") || tipo == QLatin1String("2"); }
}  // namespace

Decimal LeeMonto(const QString& texto) { return Vb::ValDec(texto).RedondeaPar(kDecimales); }

QString TextoMonto(const Decimal& v) { return v.RedondeaPar(kDecimales).Texto(); }

Par CalcularSumaMayor(const QString& tipo, const QString& saldoIniD, const QString& saldoIniH, const QString& movD,
                      const QString& movH) {
    if (tipo == QLatin1String("1"))
        return {(LeeMonto(saldoIniD) + LeeMonto(movD)).RedondeaPar(kDecimales),
                (LeeMonto(saldoIniH) + LeeMonto(movH)).RedondeaPar(kDecimales)};
    if (tipo == QLatin1String("2")) return {LeeMonto(movD), LeeMonto(movH)};
    return {};
}

SaldoCuenta CalcularSaldoCuenta(const QString& tipo, const Decimal& sumaD, const Decimal& sumaH, const QString& tranD,
                                const QString& tranH, const QString& niifD, const QString& niifH) {
    SaldoCuenta s;
    if (!EsTipo(tipo)) return s;
    s.calculado = true;
    if (sumaH >= sumaD)
        s.acreedor = (sumaH - sumaD).RedondeaPar(kDecimales);
    else
        s.deudor = (sumaD - sumaH).RedondeaPar(kDecimales);
    Decimal x = (s.deudor - s.acreedor).RedondeaPar(kDecimales);
    x = (x + LeeMonto(tranD)).RedondeaPar(kDecimales);
    x = (x - LeeMonto(tranH)).RedondeaPar(kDecimales);
    x = (x + LeeMonto(niifD)).RedondeaPar(kDecimales);
    x = (x - LeeMonto(niifH)).RedondeaPar(kDecimales);
    if (x > Decimal(0))
        s.debe = x;
    else if (x < Decimal(0))
        s.haber = -x;
    return s;
}

}  // namespace Balance
