#pragma once
#include <QString>
#include <QVariantList>
#include <initializer_list>

#include "Base.h"

class Grilla;

// Helpers of the module's list windows over the grid component.
struct ColumnaLista {
    const char* titulo;
    int anchoTwips;
};

// Runs a list's query into the grid and gives the columns their captions and
// widths; the engine's error when it failed (the grid is then empty).
ErrorSQL CargaLista(Grilla* grilla, const QString& sql, const QVariantList& valores,
                    std::initializer_list<ColumnaLista> columnas);
// Text of a column of the grid's current row by position; "" without rows.
QString TextoColumna(const Grilla* grilla, int columna);
// The column's values "0", "1" and "9" show as the pictures of a return's state.
void MuestraEstados(Grilla* grilla, int columna);

// Shows the current taxpayer, year and form code in the main window's bar
// without touching its RUC flag (the list of sent returns does so).
void MuestraSinMarca(const QString& sRuc, const QString& sNombre);
