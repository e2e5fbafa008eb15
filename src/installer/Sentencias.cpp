#include "Sentencias.h"

#include <QSqlQuery>
#include <map>

#include "Mensajes.h"

namespace Instalador {

bool EsErrorOmitido(int numero) {
    // 3010 table exists, 3281 index in use, 3283 key exists, 3372 no such
    // index, 3375 index name exists, 3377 no such relation, 3378 relation exists.
    static const int kOmitidos[] = {3010, 3281, 3283, 3372, 3375, 3377, 3378};
    for (int n : kOmitidos)
        if (n == numero) return true;
    return false;
}

void ReportaError(const ErrorSQL& e) {
    Mensajes::Muestra(QStringLiteral("Error Número : %1\n%2").arg(e.numero).arg(e.texto), Msg::Critico,
                      QStringLiteral("Error al Ejecutar Sentencia SQL"));
}

ErrorSQL EjecutaSentencia(BaseDatos& base, const QString& sql, const QVariantList& valores) {
    const ErrorSQL e = base.Ejecuta(sql, valores);
    if (e.Hay() && !EsErrorOmitido(e.numero)) ReportaError(e);
    return e;
}

bool ExisteTabla(BaseDatos& base, const QString& nombre) {
    return base.HayFila(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND upper(name) = upper(?)"),
        {nombre});
}

QStringList ColumnasDe(BaseDatos& base, const QString& tabla) {
    QStringList r;
    QSqlQuery q =
        base.Consulta(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {tabla});
    while (q.next()) r << q.value(0).toString();
    return r;
}

QStringList ClaveDe(BaseDatos& base, const QString& tabla) {
    std::map<int, QString> orden;
    QSqlQuery q =
        base.Consulta(QStringLiteral("SELECT name, pk FROM pragma_table_info(?) WHERE pk > 0"), {tabla});
    while (q.next()) orden[q.value(1).toInt()] = q.value(0).toString();
    QStringList r;
    for (const auto& [k, v] : orden) r << v;
    return r;
}

}  // namespace Instalador
