#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

#include "Decimal.h"

namespace TextoWin {
class ArchivoTexto;
}

// The trial balance of the open return, held in the work table
// TMPFQVUBALANCE: one row per account of the chart of accounts (FQVLBALCUEN),
// sixteen amounts as text in eight debit/credit pairs. What the declaration
// window's tab and the trial-balance windows share: the chart of a plan, the
// rebuilt rows, the sixteen totals, the result of the exercise and the
// fixed-width text file.
namespace Balance {

// The sixteen amount columns, S1 to S16, in table order.
const QStringList& Montos();
// The entered columns (the other eight are worked out from them).
const QStringList& Entrados();

// The account that carries the result of the exercise: "891" for the
// revised plan ("1"), "89" for the general business plan.
QString CuentaResultado(const QString& plan);

// The plan whose accounts the chart holds for a plan. The installed chart
// has accounts of the general business plan only, so a return kept under
// the revised plan reads those.
QString PlanCatalogo(const QString& plan);

// Empties the work table and adds one row per account of the plan's chart
// in code order: codigo and descrip (without outer blanks, at most 80
// characters), every amount without a value. With conResultado false the
// result accounts are left out. Raises FalloSQL.
void LlenaCuentas(const QString& plan, bool conResultado);

// The account types of the plan's chart ("1" balance sheet, "2" results by
// nature, "9" the result account), by code.
QHash<QString, QString> TiposCuenta(const QString& plan);
// One account's type; "" when the chart lacks it.
QString TipoCuenta(const QString& codigo, const QString& plan);

// The sixteen column totals of the work table: each text read as its
// leading number with four decimals (halves to even), summed exactly.
using Totales = std::array<Decimal, 16>;
Totales TotalesBalance();
// Whether any entered column of any row holds a text (blanks and "0" count).
bool ExisteBalance();

// The result of the exercise in casillas 240 to 243, from totals S11 to S14:
// the difference goes to the side that balances each pair.
struct Resultado {
    QString c240, c241, c242, c243;
};
Resultado ResultadoEjercicio(const Totales& t);

// The trial balance as text: the six header lines (ArchivoCabQVG) and one
// line per account holding an amount (ArchivoDetQVG), in account order.
// Raises FalloSQL when the table cannot be read.
void ArchivoCabQVG(TextoWin::ArchivoTexto& archivo, const QString& ruc);
void ArchivoDetQVG(TextoWin::ArchivoTexto& archivo);
// The name of that file for a RUC: "ZOV" + form code + "_" + RUC + ".txt".
QString NombreArchivo(const QString& ruc);

}  // namespace Balance
