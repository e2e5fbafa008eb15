#pragma once
#include <QString>
#include <functional>
#include <initializer_list>

class CajaImporte;
class ComboCodigo;
class QComboBox;
class QHBoxLayout;
class QPushButton;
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

// Controls by name, for windows laid out with layouts: a coded list; a
// box that shows the name of the chosen code (greyed, no focus); a text box
// on the amount box without its formats (its filter is the window's), of
// `largo` characters at most when largo > 0.
ComboCodigo* Combo(QWidget* padre, const QString& nombre);
QLineEdit* Descripcion(QWidget* padre, const QString& nombre);
CajaImporte* CajaTexto(QWidget* padre, const QString& nombre, int largo);
// A description shown from its beginning.
void MuestraTexto(QLineEdit* caja, const QString& texto);

// The button array cmdAccion(0), cmdAccion(1), ... with these captions,
// none of them the default button; and the buttons in a row, to the right
// or centred.
void CreaBotones(QWidget* padre, QPushButton** botones, std::initializer_list<const char*> textos);
QHBoxLayout* FilaBotones(QPushButton* const* botones, int n, bool centrada);

// Selects the item of a stored code, as UbicaComboNumero does (its first n
// characters). A code the list does not offer is added as an item of its
// own (the code, then its parameter name when the parameter has one) and
// selected, so a stored row shows its own code, never the list's last item.
void UbicaOMuestra(QComboBox* combo, const QString& codigo, int n, const QString& numeroParam, int largo);
// The same where the list's items have a layout of their own: `item` builds
// the item of the code.
void UbicaOMuestra(QComboBox* combo, const QString& codigo, int n, const std::function<QString(const QString&)>& item);
// The item of a document type laid out as the document-type lists lay theirs
// (code, "  -  ", long name in 60, length, data type, length type).
QString ItemTipoDoc(const QString& codigo);

}  // namespace SinMenu
