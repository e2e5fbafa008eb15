#include "Direcciones.h"

#include "Parametros.h"

namespace {
QString Abreviatura(const char* lista, const QString& codigo) {
    return DescParam(QString::fromLatin1(lista), codigo, 3, 1).trimmed();
}
}  // namespace

QString ComponeDireccion(const std::function<QString(const char*)>& campo) {
    QString d;
    auto Lleno = [&](const char* columna) { return !campo(columna).trimmed().isEmpty(); };
    if (Lleno("tip_via")) d += Abreviatura("058", campo("tip_via")) + u' ' + campo("des_via") + u' ';
    if (Lleno("tip_zona")) d += Abreviatura("059", campo("tip_zona")) + u' ' + campo("des_zona") + u' ';
    for (const char* c : {"numero", "kilometro", "manzana", "interior", "departamento", "lote"}) {
        if (!Lleno(c)) continue;
        d += QString::fromLatin1(c).left(3).toUpper() + QStringLiteral(". ") + campo(c) + u' ';
    }
    return d;
}
