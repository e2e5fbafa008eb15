#pragma once
#include <QWidget>

#include "ListaDetalle.h"

// What the casilla lists share: the refusals under the title "Error", the
// deletion question, the total's picture, and the row that was modified
// current again after the refresh.
DefListaDetalle DefListaCasilla();
