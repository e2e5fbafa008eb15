#pragma once
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

#include "Marcado.h"

class QPainter;

// Which sheets a rendering keeps: while a range is active, only the sheets
// from desde to hasta (1-based, both included).
struct RangoPaginas {
    bool activo = false;
    int desde = 0;
    int hasta = 0;
    bool Fuera(int hoja) const { return activo && (hoja + 1 < desde || hoja + 1 > hasta); }
};

// The page model of a report on the screen: one surface per sheet kept.
struct HojaPantalla {
    std::vector<LineaMarcado> lineas;
};
struct DocumentoPantalla {
    QColor fondo = QColor(0xC0, 0xFF, 0xFF);  // "&H00FFFFC0&"
    std::vector<HojaPantalla> hojas{1};
};

namespace Paginas {

// Reads a report file line by line (Windows-1252, CR LF) and hands each
// parsed line on; false when the file cannot be opened.
bool Recorre(const QString& ruta, const std::function<void(const LineaMarcado&)>& visita);

// The screen model: lines placed by their sheet field, "pNuevaHoja" ignored.
// A sheet number with a gap gets empty surfaces for the sheets it skipped.
void Coloca(DocumentoPantalla* doc, const LineaMarcado& l, const RangoPaginas& rango);
bool CargaPantalla(const QString& ruta, const RangoPaginas& rango, DocumentoPantalla* doc);

// Draws one line on a painter whose coordinates are twips.
void Dibuja(QPainter& p, const LineaMarcado& l);
// Scales a painter so that its coordinates are twips of the device (the
// screen surfaces, which are larger than any sheet).
void EscalaTwips(QPainter& p);

// The sheet the reports draw on, in twips: as wide and as long as the widest
// and the longest sheet of that orientation that any report draws with any
// data (its boxes, and its texts, which are fitted inside their boxes).
QSizeF HojaReporte(bool apaisada);
// Scales a painter on a page of a printer (or its PDF file) so that a
// report's sheet fits the page's printable area, from the printable area's
// corner, never enlarging. A sheet whose content is known (`contenido`, the
// farthest right and the lowest point it draws, in twips) is scaled no more
// than that content needs, so one tall sheet does not shrink the others;
// without it, the widest and longest sheet of the orientation is assumed.
void AjustaPagina(QPainter& p, const QSizeF& contenido = QSizeF());
// The farthest right and the lowest point the lines draw, in twips.
QSizeF Contenido(const std::vector<LineaMarcado>& lineas);

// What a line covers on its sheet, in twips: a box's rectangle; a text from
// its x to the end of its last character that is not a blank, from its top
// to its descent. Empty for a line that draws nothing.
QRectF Extension(const LineaMarcado& l);

// For tests: hears every line drawn on a printer's page, with what it covers
// in the page's coordinates, the page's printable area there and the scale
// the sheet prints at (a text of n points prints at n times it).
using Testigo =
    std::function<void(const LineaMarcado& l, const QRectF& cubre, const QRectF& imprimible, double escala)>;
void FijaTestigo(Testigo f);
// The family drawn for "Courier New" (a metric-compatible monospace font).
QString FamiliaReporte();

}  // namespace Paginas
