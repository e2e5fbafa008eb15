#pragma once
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "Decimal.h"
#include "Escritor.h"

// What the annex printers share: the query of the return being printed, the
// sheet break, the text fitting and the reading of stored amounts.
namespace Anexo {

// "SELECT * FROM" the stored table, or its history copy for a sent copy,
// filtered on the return being printed (the RUC trimmed), then `resto` (more
// conditions and the order) with its own bound values.
QSqlQuery Lee(const QString& tabla, const QString& resto = QString(), const QVariantList& valores = {});

// Starts a sheet: the bare "pNuevaHoja" line.
void NuevaHoja(int hoja);

QString Der(const QString& texto, int ancho);
QString Izq(const QString& texto, int ancho);
QString Fmt(const QString& valor, const char* picture);
QString Campo(const QSqlQuery& q, const char* columna);  // "" for a Null

// A stored amount as a whole number (rounded as the system formats it); a
// text that is no number counts 0.
Decimal Entero(const QString& texto);

// The lines of one sheet: texts (size 8, not bold unless said) and boxes.
struct Lamina {
    int n;
    void T(int x, int y, const QString& texto, bool negrita = false, int tam = 8) const {
        AgregaPos(x, y, texto, negrita, tam, n);
    }
    void C(int x1, int y1, int x2, int y2) const { AgregaCuadro(x1, y1, x2, y2, n); }
    // An amount of a row (its box from y - 50 to y + 220) in its cell, from
    // `izquierda` to `derecha`: at x as written when it shows whole inside
    // the cell; otherwise against the cell's right edge, smaller, and when
    // even 5 points are too wide, on two lines of the cell.
    void M(int x, int y, const QString& monto, int izquierda, int derecha, bool negrita = false) const;
};

// A fixed piece of a layout: a text ("%A" stands for the exercise year; none
// for boxes alone) and the boxes drawn right after it.
struct Caja {
    int x1, y1, x2, y2;
};
struct Trazo {
    const char* texto;
    int x, y;
    std::vector<Caja> cajas = {};
    bool negrita = false;
    int tam = 8;
};
// Draws the pieces in their order, `dy` lower on the sheet.
void Dibuja(const Lamina& h, const std::vector<Trazo>& trazos, int dy = 0);

// The two running positions of a writer: the text line and the top of its
// boxes, 50 twips above it.
struct Pos {
    short y = 350;
    short t = 300;
    void Avanza(int k = 270) {
        y = static_cast<short>(y + k);
        t = static_cast<short>(t + k);
    }
    void Reinicia(int yTexto = 350) {
        y = static_cast<short>(yTexto);
        t = static_cast<short>(yTexto - 50);
    }
};

// One amount row of as many lines as it has texts, from the current
// position: its texts, its box to `derecha`, the amount and its box.
void FilaMonto(const Lamina& h, const Pos& p, const QStringList& lineas, const QString& monto, int xMonto,
               int xCaja, int derecha);

// The lines of an addition text: its description, cut at fixed character
// positions when it is long (after character 100; a description of 200 or
// more in three pieces of 90 when `enTresTramos`), then its legal basis,
// "Base" onwards; a text without a basis has an empty second line.
QStringList LineasAdicion(const QString& texto, bool enTresTramos);

// The deduction lines, as the assistant of 105 and the deductions per
// concession print them: the position of their amount in the assistant and
// the amount column of a concession (0: a line the concessions lack).
struct LineaDeduccion {
    std::vector<const char*> lineas;
    int posicion;
    int columna;
};
const std::vector<LineaDeduccion>& LineasDeduccion();
QStringList Lineas(const std::vector<const char*>& lineas);

// The asset blocks of the casilla-assistant printer; `dy` is 0 for casillas
// 317 and 328 and -270 for 380 to 383, which start one line higher.
void ImprimeMovimientoActivos(const QString& casilla, int dy);
void ImprimeDepreciacion(const QString& casilla, int dy);
void ImprimeSaldosFinales417();

}  // namespace Anexo
