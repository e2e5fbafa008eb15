#pragma once
#include <QString>

// One print job of the declaration report: the report file is written whole
// before it is shown or printed.
void ImprimeDeclaracion();
void AbreDocumento();

namespace Trabajo {

// Full path of a report file kept inside the report folder; "" for a name
// that would leave it (a folder part, "..").
QString RutaReporte(const QString& nombre);

}  // namespace Trabajo
