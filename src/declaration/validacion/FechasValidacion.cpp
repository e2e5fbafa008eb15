#include "Validacion.h"
#include "Vb.h"

namespace {
// The common steps: no prompt left, a key yyyymmdd above 0 within the bounds
// (compared as texts), a month 1 to 12. The day is not judged on its own.
bool ValidaClave(const QString& texto, const QString& desde, const QString& hasta) {
    if (texto.contains(QLatin1Char('_'))) return false;
    const QString clave = Vb::Right(texto, 4) + Vb::Mid(texto, 4, 2) + Vb::Mid(texto, 1, 2);
    if (Vb::ValDec(clave) <= Decimal(0)) return false;
    if (clave < desde || clave > hasta) return false;
    const Decimal mes = Vb::ValDec(Vb::Mid(texto, 4, 2).trimmed());
    return mes >= Decimal(1) && mes <= Decimal(12);
}
}  // namespace

namespace Validacion {

bool ValidaPer_Ann(const QString& texto, const QString& anio) {
    return ValidaClave(texto, anio + QStringLiteral("0101"), anio + QStringLiteral("1231"));
}

bool ValidaPer(const QString& texto, const QDate& hoy) {
    return ValidaClave(texto, QStringLiteral("18500101"), hoy.toString(QStringLiteral("yyyyMMdd")));
}

}  // namespace Validacion
