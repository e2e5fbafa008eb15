#include "Nombres.h"

#include "Esquema.h"

namespace Nombres {

namespace {
bool EnCatalogo(const QString& tabla, BaseDatos& base) {
    return base.HayFila(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                        {tabla});
}
}  // namespace

bool EsTablaConocida(const QString& tabla, BaseDatos& base) {
    if (!EsIdentificador(tabla)) return false;
    return Esquema::EsTabla(tabla) || EnCatalogo(tabla, base);
}

bool EsColumnaConocida(const QString& tabla, const QString& columna, BaseDatos& base) {
    if (!EsIdentificador(tabla) || !EsIdentificador(columna)) return false;
    if (Esquema::EsTabla(tabla)) return Esquema::EsColumna(tabla, columna);
    if (!EnCatalogo(tabla, base)) return false;
    // The name was checked as an identifier, so it may stand in the pragma.
    QSqlQuery q = base.Consulta(QStringLiteral("PRAGMA table_info(%1)").arg(tabla));
    while (q.next())
        if (q.value(1).toString().compare(columna, Qt::CaseInsensitive) == 0) return true;
    return false;
}

ErrorSQL ErrorTabla(const QString& tabla) {
    return {3078, QStringLiteral("El motor de base de datos no encuentra la tabla o consulta de entrada '%1'.").arg(tabla)};
}

ErrorSQL ErrorColumna(const QString& columna) {
    return {3265, QStringLiteral("No se encontró el elemento '%1' en esta colección.").arg(columna)};
}

}  // namespace Nombres
