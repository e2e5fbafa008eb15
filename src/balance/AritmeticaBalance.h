#pragma once
#include <QString>

#include "Decimal.h"

// The arithmetic of one trial-balance row: of its eight debit/credit pairs
// four are entered (initial balances, movements, transfers and
// cancellations, NIIF adjustments) and four follow from them by the
// account's type ("1" balance sheet, "2" results by nature; any other type,
// or none, computes nothing). The import and the account-row editor both
// use it, so an imported row and a typed one agree.
//
// Amounts are read as their leading number (empty or non-numeric text: 0)
// with four decimals, halves to even; a sum or a difference is rounded to
// four decimals once.
namespace Balance {

// An amount text read as the arithmetic reads it.
Decimal LeeMonto(const QString& texto);
// The plain text of a result: digits, a leading minus sign, decimals only
// when there are any; zero is "0".
QString TextoMonto(const Decimal& v);

struct Par {
    Decimal debe, haber;
};

// Ledger sums: type "1" initial balance plus movements side by side, type
// "2" the movements alone, any other type 0 and 0.
Par CalcularSumaMayor(const QString& tipo, const QString& saldoIniD, const QString& saldoIniH,
                      const QString& movD, const QString& movH);

struct SaldoCuenta {
    bool calculado = false;  // false for an account without type: nothing is written
    Decimal deudor, acreedor;  // closing balance: at most one of the two is not 0
    Decimal debe, haber;       // the net position split: Activo/Pasivo (type 1), Pérdidas/Ganancias (type 2)
};

// Closing balance from the ledger sums (a tie gives 0 and 0), then the net
// position x = (deudor - acreedor) + transfers + NIIF adjustments, put on
// the debit side when positive and on the credit side, as -x, when negative.
SaldoCuenta CalcularSaldoCuenta(const QString& tipo, const Decimal& sumaD, const Decimal& sumaH,
                                const QString& tranD, const QString& tranH, const QString& niifD,
                                const QString& niifH);

}  // namespace Balance
