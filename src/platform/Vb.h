#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

#include "Decimal.h"

// The value conversions and pictures the system relies on, with the classic
// semantics its stored data and reports were written with.
namespace Vb {

// Leading number of a text: blanks, tabs and line feeds are skipped anywhere,
// "&H"/"&O" prefixes are read, reading stops at the first character that cannot
// continue the number (digits are 0 to 9 only); no number gives 0. A number
// past the range of the result (a double; ValDec's Decimal) raises the
// overflow error. Both read every text alike; ValDec rounds at its tenth decimal.
double Val(const QString& texto);
Decimal ValDec(const QString& texto);

// The numeric test: optional sign, digits with thousands separators, one point,
// an exponent, surrounding blanks; empty or blank text is not numeric.
bool EsNumero(const QString& texto);
// The number a numeric text holds (thousands separators dropped); 0 when it is not numeric.
Decimal ANumero(const QString& texto);

// Number pictures: "###,###,###,##0", "(###,###,###,##0)", "##0.#0", "00000000",
// sections separated by ";" (positive;negative;zero). Rounds half away from zero.
QString Formato(const Decimal& valor, const QString& picture);
QString Formato(double valor, const QString& picture);
// A text: formatted when numeric, returned unchanged otherwise ("" stays "").
QString Formato(const QString& valor, const QString& picture);

// Integer conversions round half to even.
long long CLng(const Decimal& v);
Decimal Round(const Decimal& v, int decimales = 0);
// Whole part toward minus infinity (Int) and toward zero (Fix).
Decimal Int(const Decimal& v);
Decimal Fix(const Decimal& v);

// Dates: "dd/mm/yyyy" in boxes and files, ISO "yyyy-mm-dd" in the database.
QString FechaDMA(const QDate& d);
QDate LeeFechaDMA(const QString& texto);   // invalid date when the text is not a real date
QString DmaAIso(const QString& dma);       // "" when not a real date
QString IsoADma(const QString& iso);       // "" when empty or not a date

// Text helpers with the classic 1-based positions.
QString Mid(const QString& s, int inicio, int largo = -1);
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Space(int n);
// Pads with blanks on the right (or cuts) to exactly n characters.
QString Rellena(const QString& s, int n);

// Turns a variant as a recordset gives it into text ("" for Null).
QString Texto(const QVariant& v);

}  // namespace Vb
