#pragma once
#include <QString>
#include <memory>

#include "importacion/Importacion.h"

// The lines of a counterpart-balance file of a financial-statement casilla:
// eight fields, each followed by "|": document type (a number of parameter
// 044 offered for these casillas, "A" for 101 and "F" for 102), document
// number, "1" for personal names or "0" for a company name, father's
// surname, mother's surname, given names, company name, balance. Every
// check that fails writes its report line; a line that passes adds or
// updates the casilla's row of TMPFQVGCASEF. The consolidated row (type
// 99) has the number "000000000000" and may hold any balance but 0; every
// other row's balance must exceed 3 UIT.
namespace SaldosEF {

inline constexpr int kCampos = 8;

std::unique_ptr<Importacion::TipoLinea> CreaLineas(const QString& sRuc, const QString& sCasilla, const QString& sUIT);

}  // namespace SaldosEF
