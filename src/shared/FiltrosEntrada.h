#pragma once
#include <QString>

#include "CajaImporte.h"

class QWidget;

// Key filters of the entry dialogs' boxes. Codes as Teclas::Codigo gives them
// (8 backspace, 13 Enter, 209 "Ñ"); 0 drops the key.
namespace FiltrosEntrada {

// Names: upper case; A-Z, digits, Ñ, blank and backspace (Enter is dropped).
int Nombre(int tecla);
// Document numbers: upper case; digits and backspace, and letters unless the
// type takes digits only.
int Documento(int tecla, bool soloDigitos);
// Amounts in whole soles: digits and backspace.
int Importe(int tecla);
// A number with decimals: digits, backspace and one point (a second is dropped).
int ConPunto(int tecla, const QString& texto);
// Address and description texts: upper case, the name-and-address characters.
int Letras(int tecla);

}  // namespace FiltrosEntrada

// A text box of an entry dialog on the shared amount box: its filter, at most
// `largo` characters, Enter as Tab, nothing pasted; with `importe` false it
// keeps its text as typed (no amount formats on focus).
CajaImporte* CajaEntrada(QWidget* padre, const QString& nombre, int largo, CajaImporte::Filtro filtro,
                         bool importe = false);
