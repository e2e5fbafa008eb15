#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "Archivos.h"

// The writer core of the print markup: every line of a report file goes
// through these routines (the printed return and every module's reports,
// the importers' error reports included). The state is module-wide, one
// report at a time, as the section writers and the importers rely on it.
extern short iLineaReporte;   // lines AgregaLinea wrote on the current sheet
extern short iPaginaReporte;  // page of AgregaLinea's line flow, 1 for the first
extern short iHojaReporte;    // sheet index (0-based) of the report being written
extern short iPosY;           // y of the last line AgregaLinea placed
extern short iAnchoReporte;   // report width in characters: picks the lines per sheet
extern QString sDestino;      // always "ARCHIVO": reports go to a file first
extern QString sMargenReporte;  // margin of the page-header lines

// The taxpayer of the last print job, shown by the page header (its RUC,
// sRucActual, is kept with the shared state in Globales.h).
extern QString sRucActual;
extern QString sRazonActual;

namespace Escritor {

// Opens (emptying) a report file for writing. The line, page, sheet and
// position counters start afresh for every file, so a report never inherits
// the counts of the one written before it.
bool AbreReporte(const QString& ruta);
// False when something of the report could not be written.
bool CierraReporte();
bool ReporteAbierto();
// Why the last report that failed could not be opened or written.
FalloArchivo CausaFallo();

// The clock of the page header; tests inject a fixed one.
void FijaReloj(std::function<QDateTime()> reloj);
// Now, by that clock.
QDateTime Ahora();

// Lines per sheet of the line flow for a report width.
int LineasPorHoja(int ancho);

// A "|" would shift every later field of its line: it is written as "¦".
QString TextoSeguro(const QString& texto);

// While it lives, the writer's lines are kept here instead of going to the
// report file (a window that draws report sheets on pages of its own). A
// report that is open meanwhile gets none of them, and its line, page, sheet
// and position counters are as they were when the capture ends.
class CapturaReporte {
public:
    CapturaReporte();
    ~CapturaReporte();
    CapturaReporte(const CapturaReporte&) = delete;
    CapturaReporte& operator=(const CapturaReporte&) = delete;
    const QStringList& Lineas() const { return lineas_; }
    void Agrega(const QString& linea) { lineas_ << linea; }

private:
    QStringList lineas_;
    CapturaReporte* anterior_;
    short linea_, pagina_, hoja_, posY_, ancho_;
};

}  // namespace Escritor

void AgregaLinea(const QString& texto);
void AgregaPos(int x, int y, const QString& texto, bool bNegrita, int iTamano, int iHoja);
void AgregaCuadro(int x1, int y1, int x2, int y2, int iHoja);
// A typed text at (x, y) kept whole inside its box, which ends at `derecha`
// and spans `arriba` to `abajo`: smaller or in lines when it does not fit
// (AjusteColumna::EnCaja).
void AgregaEnCaja(int x, int y, const QString& texto, bool bNegrita, int iTamano, int iHoja, int derecha, int arriba,
                  int abajo);
// A value written at (x, y) kept whole inside its cell, from the rule at
// `izquierda` to the one at `derecha` (its row from `arriba` to `abajo`): as
// written when it shows inside the cell; a text that starts after the left
// rule, moved towards it in the largest size at which it then fits; otherwise
// without its blanks, in
// the largest size down to 5 points at which it fits one line (a figure
// that was right-aligned against the cell's right edge, any other text from
// its x); and when even 5 points are too wide, on the next lines of the
// cell (AgregaEnCaja). Never cut, never over a rule.
void AgregaEnCelda(int x, int y, const QString& texto, bool bNegrita, int iTamano, int iHoja, int izquierda,
                   int derecha, int arriba, int abajo);
// A heading written at (x, y) inside its cell, from the rule at `izquierda`
// to the one at `derecha`: as written when it ends before the right rule;
// otherwise its words centred in the cell at their size while the cell (less
// an eighth of a character at either rule) holds them, and smaller only when
// it does not.
void AgregaEncabezado(int x, int y, const QString& texto, bool bNegrita, int iTamano, int iHoja,
                      int izquierda, int derecha);
QString RellenaIzquierda(const QString& texto, int ancho);
QString RellenaDerecha(const QString& texto, int ancho);
void CabeceraErrores();
