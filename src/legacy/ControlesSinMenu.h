#pragma once
#include <QString>

class CajaImporte;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Small pieces the windows that no menu opens build their controls with:
// places given in twips, as their forms give them, and the typing limits of
// boxes whose limit changes while the user works in them.
namespace SinMenu {

// Places a control at a place and size in twips (relative to its parent).
void Ubica(QWidget* w, int x, int y, int ancho, int alto);
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho = 0, int alto = 0);
// A box built on the amount box: its filter and formats are set by the window.
CajaImporte* Caja(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto);

// Whether one more typed character fits a box that may hold `limite`
// characters (typing over a selection replaces it). A text set by the window
// itself is never cut: the limit binds only what the user types.
bool CabeTecla(const QLineEdit* caja, int limite);

// Selects the item of a stored code, as UbicaComboNumero does (its first n
// characters). A code the list does not offer is added as an item of its
// own (the code, then its parameter name when the parameter has one) and
// selected, so a stored row shows its own code, never the list's last item.
void UbicaOMuestra(QComboBox* combo, const QString& codigo, int n, const QString& numeroParam, int largo);

}  // namespace SinMenu
