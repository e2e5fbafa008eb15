#pragma once
#include <QString>

#include "Decimal.h"

// The return a check reads: document type (the command line's two
// characters), document number without blanks at its ends, year, form code.
struct ClaveDeclaracion {
    QString tipo;
    QString numero;
    QString anio;
    QString formulario;
};

// Detail queries and casilla comparisons of the checker. A read that fails
// (a query that cannot run, a casilla text that is not a number) sets
// *fallo to what failed; the answer is then meaningless and the caller must
// not take it for a pass.
namespace Comparacion {

// Sum of the numeric values of a column over the return's non-empty rows.
Decimal SumaColumna(const ClaveDeclaracion& k, const QString& tabla, const QString& columna, QString* fallo);
// Rows of the table for the return.
long long CuentaFilas(const ClaveDeclaracion& k, const QString& tabla, QString* fallo);

// A casilla's stored text ("" when the return has none) and its number:
// the absolute value of the text's leading number.
QString ValorCasilla(const ClaveDeclaracion& k, const QString& casilla, QString* fallo);
Decimal NumeroCasilla(const QString& valor);

// The numbered finding line: the counter in "000" form, then the text.
QString LineaHallazgo(int contador, const QString& texto);

// Each answers "" or, on a disagreement, raises *contador and answers the
// numbered line. On a failure the counter is left alone and "" answered.
QString ComparaCasillaExacta(const QString& casilla, const ClaveDeclaracion& k, const QString& tabla,
                             const QString& columna, int* contador, QString* fallo);
// As above, the detail sum rounded to two decimals and then to a whole number.
QString ComparaCasilla(const QString& casilla, const ClaveDeclaracion& k, const QString& tabla,
                       const QString& columna, int* contador, QString* fallo);
// As the exact one, with the credits of casilla 546 (for 103) or 554 (for 105) added.
QString ComparaCasillaCreditos(const QString& casilla, const ClaveDeclaracion& k, const QString& tabla,
                               const QString& columna, int* contador, QString* fallo);
// The first casilla against the sum of the other two (by absolute leading numbers).
QString ComparaCasillaSuma(const QString& primera, const QString& segunda, const QString& tercera,
                           const ClaveDeclaracion& k, int* contador, QString* fallo);

}  // namespace Comparacion

namespace Comparacion {
// The monthly rows of one assistant kind: their total and their count.
Decimal TotalActa(const ClaveDeclaracion& k, const QString& tipoAsistente, QString* fallo);
long long FilasActa(const ClaveDeclaracion& k, const QString& tipoAsistente, QString* fallo);
}  // namespace Comparacion
