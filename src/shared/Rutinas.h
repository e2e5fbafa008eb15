#pragma once
#include <QString>
#include <QVariantList>

#include "Base.h"

class QComboBox;
class QWidget;
class Grilla;

// Small routines the windows share: placing a window, binding a grid to its
// rows, the status bar of the current return, drop-down widths, Enter as Tab.
// Positions and sizes given in twips are turned into pixels at 15 twips each.

int PixelesDeTwips(int twips);

// The main window, over which windows centre themselves (set by the main window).
void FijaVentanaPrincipal(QWidget* principal);
QWidget* VentanaPrincipal();

// Left = half of (main width - window width), rounded down, and the same for
// the top, counted from the main window's corner.
void CentraEnMDI(QWidget* principal, QWidget* ventana);
void CentraForm(QWidget* ventana);
// Normal state, then place and size (twips, in this order).
void UbicaForm(QWidget* ventana, int left, int top, int height, int width);

// Binds the grid to a record source on the shared database: a table name
// (checked against the schema lists) or a SELECT text written in code, with
// its bound values. The grid then shows every row, the first one current.
// Errors come back to the caller, numbered as the engine's.
ErrorSQL RefrescaData(Grilla* grilla, const QString& fuente, const QVariantList& valores = {});

// Shows the current return in the main window's status bar: esruc 1, then
// numdoc, razonsocial, periodo_ejercicio and formulario, in this order.
void ActualizaBarra(const QString& sRuc, const QString& sRazon, const QString& sPeriodo,
                    const QString& sFormulario);

// Average width, in pixels, of a character of the window's font (the 52
// letters A-Z a-z measured, divided by 52, remainder dropped).
int AnchoCaracter(QWidget* ventana);
// Drop-down width for the longest item, and for n characters: the average
// width times (characters - 2). Below 3 characters the formula gives nothing
// useful, so the list keeps the combo's own width.
void AjustaAnchoCombo(QWidget* ventana, QComboBox* combo);
void AnchoCombo(QWidget* ventana, QComboBox* combo, int n);
// The drop-down width a combo was given (0 when none).
int AnchoLista(QComboBox* combo);

// The background of an input box: white, or the button face of a box that
// only shows what the window writes.
void FondoCaja(QWidget* control, bool blanco);

// When the text is exactly "TAB", queues one Tab keystroke for the active
// window, so the focus moves to its next control once pending events run.
void PasaTab(const QString& texto);

// "yyyymmdd" to "dd/mm/yyyy"; "" stays ""; a text that is not a date gives "".
QString FormatoFecha(const QString& texto);
