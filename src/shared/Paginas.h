#pragma once
#include <QColor>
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
// Scales a painter so that its coordinates are twips of the device.
void EscalaTwips(QPainter& p);
// The family drawn for "Courier New" (a metric-compatible monospace font).
QString FamiliaReporte();

}  // namespace Paginas
