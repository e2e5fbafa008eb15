#pragma once
#include <QString>
#include <QVariantList>
#include <initializer_list>

#include "Base.h"
#include "ColumnasGrilla.h"

class Grilla;

// Helpers of the module's list windows over the grid component.
// Text of a column of the grid's current row by position; "" without rows.
QString TextoColumna(const Grilla* grilla, int columna);
// The column's values "0", "1" and "9" show as the pictures of a return's state.
void MuestraEstados(Grilla* grilla, int columna);

// Shows the current taxpayer, year and form code in the main window's bar
// without touching its RUC flag (the list of sent returns does so).
void MuestraSinMarca(const QString& sRuc, const QString& sNombre);
