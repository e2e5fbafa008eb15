#pragma once
#include <QString>

#include "Base.h"

// Table and column names that reach SQL text from a caller are checked here
// first: only plain identifiers of a table of the schema lists (and a column
// of it) pass.
namespace Nombres {

bool EsTablaConocida(const QString& tabla);
bool EsColumnaConocida(const QString& tabla, const QString& columna);

// The error a refused name gives (3078 unknown table, 3265 unknown column).
ErrorSQL ErrorTabla(const QString& tabla);
ErrorSQL ErrorColumna(const QString& columna);

}  // namespace Nombres
