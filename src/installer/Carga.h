#pragma once
#include <QString>
#include <QStringList>

class BaseDatos;

// The reference-data loaders: chart of accounts, parameter rows, report
// names and the list of tables of a return. Every row is an upsert on its key
// with bound values, so a second run rewrites the same rows.
namespace Instalador {

// Lines of an embedded data file (":/installer/data/<nombre>").
QStringList LineasDatos(const QString& nombre);

void CargaPlanCuentas(BaseDatos& base);
void CargaPlanCuentas2(BaseDatos& base);
void CargaParametrosPaises(BaseDatos& base);
// The remaining parameter rows and the report names.
void CargaParametros(BaseDatos& base);
// The list of tables of a return, read from `ruta` (the embedded copy when
// empty). A line that cannot be read stops the load: it is reported, the rows
// written before it stay, and the result is false.
bool CargaListaEnvio(BaseDatos& base, const QString& ruta);

// Name of the list file of the form: "env" + form code without its first character + ".txt".
QString NombreListaEnvio();

}  // namespace Instalador
