#include "Montos.h"

#include "Utilitarios.h"
#include "Vb.h"

QString MontoCelda(const QString& valor) {
    const QString f = Vb::Formato(valor, QStringLiteral("###,###,###,##0;(###,###,###,##0)"));
    return oUtilidad.AlineaDerecha(f, Vb::Val(valor) < 0 ? 17 : 16);
}
