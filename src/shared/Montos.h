#pragma once
#include <QString>

// An amount of a casilla as the printed sheets show it: grouped by threes,
// a negative amount in parentheses without its sign, right-aligned to 16
// characters (17 when negative, so the digits of both stand in one column).
// An empty value gives 16 blanks; a text that is not a number is kept.
QString MontoCelda(const QString& valor);
