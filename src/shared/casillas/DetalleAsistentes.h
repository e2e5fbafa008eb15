#pragma once
#include <QString>

#include "EscritorCasillas.h"

// Where the assistant of a casilla keeps the detail its figure comes from:
// the monthly rows, the lists of the work tables, the casilla rows of its
// annex. A figure and its detail go together: the figure emptied, its
// detail goes too, or the assistant would bring the figure back.
namespace Casillas {

// Deletes the detail of the assistant casilla's figure for the return of
// `ruc`; a casilla without an assistant deletes nothing.
void BorraDetalleAsistente(const QString& ruc, int casilla);

// The casilla rows (DET for the stored return, TMPFQVWDET for the open one)
// that keep the detail of casilla n's assistant; none for an assistant
// that keeps it elsewhere.
RangosCasilla RangosDetalle(int casilla, TablaCasillas* tabla = nullptr);

}  // namespace Casillas
