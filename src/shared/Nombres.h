#pragma once
#include <QString>

#include "Base.h"

// Table and column names that reach SQL text from a caller are checked here
// first: only plain identifiers of a known table (and a column of it) pass.
namespace Nombres {

// A table of the schema lists; a table those lists do not define yet passes
// when the open database holds it under that exact name.
bool EsTablaConocida(const QString& tabla, BaseDatos& base = dbBase);
bool EsColumnaConocida(const QString& tabla, const QString& columna, BaseDatos& base = dbBase);

// The error a refused name gives (3078 unknown table, 3265 unknown column).
ErrorSQL ErrorTabla(const QString& tabla);
ErrorSQL ErrorColumna(const QString& columna);

}  // namespace Nombres
