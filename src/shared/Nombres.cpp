#include "Nombres.h"

#include "Esquema.h"

namespace Nombres {

bool EsTablaConocida(const QString& tabla) { return EsIdentificador(tabla) && Esquema::EsTabla(tabla); }

bool EsColumnaConocida(const QString& tabla, const QString& columna) {
    return EsTablaConocida(tabla) && EsIdentificador(columna) && Esquema::EsColumna(tabla, columna);
}

ErrorSQL ErrorTabla(const QString& tabla) {
    return {3078,
            QStringLiteral("El motor de base de datos no encuentra la tabla o consulta de entrada '%1'.").arg(tabla)};
}

ErrorSQL ErrorColumna(const QString& columna) {
    return {3265, QStringLiteral("No se encontró el elemento '%1' en esta colección.").arg(columna)};
}

}  // namespace Nombres
