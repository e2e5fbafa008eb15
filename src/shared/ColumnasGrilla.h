#pragma once
#include <QString>
#include <QVariantList>
#include <initializer_list>
#include <vector>

#include "Base.h"

class Grilla;
class QWidget;

// The grid caption loader: what a list shows of its query, column by column.

// By position: the query's first columns get these captions and widths.
struct ColumnaLista {
    const char* titulo;  // UTF-8
    int anchoTwips;
};
// Runs a list's query into the grid and gives the columns their captions and
// widths; the engine's error when it failed (the grid is then empty).
ErrorSQL CargaLista(Grilla* grilla, const QString& sql, const QVariantList& valores,
                    std::initializer_list<ColumnaLista> columnas);

// Widens a window so that its grid shows every visible column whole, with no
// scrolling sideways; a window wide enough already keeps its width.
void AnchoParaColumnas(QWidget* ventana, Grilla* grilla);

// By name: the columns a grid shows, in this order; the query's other columns
// stay hidden and readable by name (keys, declaration key).
struct ColumnaGrilla {
    const char* campo;
    const char* titulo;              // UTF-8; nullptr shows the field name
    const char* formato = nullptr;   // number picture, "dd/mm/yyyy" for a date, nullptr as stored
    int anchoTwips = 1500;
};
// Captions, formats, order and widths; kept by the grid across refreshes, so
// it may be called before the grid is first bound.
void FijaColumnas(Grilla* grilla, const std::vector<ColumnaGrilla>& columnas);
