#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>

#include "importacion/Importacion.h"

// The lines of the trial-balance import file: nine fields, each followed by
// "|" (account code; initial balances, movements, transfers and NIIF
// adjustments, each a debit and a credit amount). Each field is upper-cased
// and trimmed, then checked left to right; the first failure refuses the
// line with one code, which the error list shows with its message:
//   "0876" the account is not in the chart of the plan;
//   "0881" an account of results by nature (type "2") brings initial balances;
//   "0981" fields 4 to 9 are all empty (checked when field 3 is taken);
//   amounts (fields 2 to 9), by precedence: "0980" a decimal point, "0984"
//   more than 13 characters, "0983" a negative number, "0885" a character
//   that is not a digit.
// An accepted line fills its account's row with the entered amounts and the
// derived pairs of the row arithmetic; the last line of an account wins.
namespace Balance {

inline constexpr int kCamposBalance = 9;

// The message of a refusal code ("" for an unknown code).
QString MensajeCodigo(const QString& codigo);
// The amount rule: "" when the field passes, otherwise its code.
QString ReglaMonto(const QString& campo);

// The checks and saver of the import's lines for a plan. The accepted rows
// are kept until Escribe, which rebuilds the work table with every account
// of the plan's chart (the result account included) and writes them.
class LineasBalance : public Importacion::TipoLinea {
public:
    explicit LineasBalance(const QString& plan);

    bool ValidaLinea(Importacion::Campos& c, bool& bNuevo, int& iModificados, Importacion::Informe& informe) override;
    void GrabaLinea(const Importacion::Campos& c) override;
    void Descarta() override { filas_.clear(); }

    // Rebuilds the work table and writes the accepted rows (raises FalloSQL;
    // the caller holds the transaction).
    void Escribe();
    // The code of the last refused line.
    QString CodigoError() const { return codigo_; }

private:
    QString Falla(const Importacion::Campos& c) const;

    QString plan_;
    QHash<QString, QString> tipos_;  // account code -> type
    QString codigo_;
    // The sixteen amount columns of each accepted account; an invalid value stays without value.
    QHash<QString, std::array<QVariant, 16>> filas_;
};

}  // namespace Balance
