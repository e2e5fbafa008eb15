#pragma once
#include <QString>

#include "EstadoImpresion.h"

// One print job of the declaration report: the report file is written whole
// before it is shown or printed. False when the job failed (the file is not
// whole, or was never opened), with its failure in *fallo, for the caller to
// tell once it has undone what the job left (Trabajo::MuestraFallo).
bool ImprimeDeclaracion(FalloReporte* fallo);
void AbreDocumento();

namespace Trabajo {

// Full path of a report file kept inside the report folder; "" for a name
// that would leave it (a folder part, "..").
QString RutaReporte(const QString& nombre);

// A failed job told as the print job tells its failures (title "Impresión",
// error icon): "Error Técnico : ( n) " and the description, or the printer's
// and the empty report's own messages.
void MuestraFallo(int numero, const QString& descripcion);

}  // namespace Trabajo
