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
// The white a printed sheet keeps at every edge of the paper, in
// millimetres: a printer that cannot print its outer 4 to 5 mm loses no
// rule or digit.
constexpr double kBlancoMm = 5.0;
// Scales and places a painter on a page of a printer (or its PDF file) so
// that what a sheet draws (`tinta`, in twips: from its leftmost and
// highest point to its farthest right and lowest) lies inside the page's
// printable area and at least kBlancoMm from every edge of the paper,
// never enlarging. The sheet stands where its twips put it from the
// paper's corner as far as that allows, and is scaled no more than its
// own content needs, so one tall sheet does not shrink the others. Without
// a content, the widest and longest sheet of the orientation is assumed.
void AjustaPagina(QPainter& p, const QRectF& tinta = QRectF());
// What the lines draw: from their leftmost and highest point to their
// farthest right and lowest, in twips.
QRectF Tinta(const std::vector<LineaMarcado>& lineas);

// What a line covers on its sheet, in twips: a box's rectangle; a text from
// its x to the end of its last character that is not a blank, from its top
// to its descent. Empty for a line that draws nothing.
QRectF Extension(const LineaMarcado& l);

// For tests: hears every line drawn on a printer's page, with what it covers
// in the page's coordinates, and the page: its printable area and its paper
// there, the device's pixels to a millimetre and the scale the sheet prints
// at (a text of n points prints at n times it).
struct PaginaImpresa {
    QRectF imprimible;
    QRectF papel;
    double pixelesPorMm = 0;
    double escala = 1;
};
using Testigo = std::function<void(const LineaMarcado& l, const QRectF& cubre, const PaginaImpresa& pagina)>;
void FijaTestigo(Testigo f);
// The family drawn for "Courier New" (a metric-compatible monospace font).
QString FamiliaReporte();

}  // namespace Paginas
