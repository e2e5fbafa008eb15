#pragma once
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

// The casilla rows that assistants and annex windows keep, in the host table
// DET (stored return) or in the work table TMPFQVWDET (open return), both in
// DET's column layout. Unlike the declaration window's own writer, these
// raise FalloSQL (Ejecucion.h) on a database error, so that a window's
// "Aceptar" runs them inside one Transaccion and rolls everything back.
namespace Casillas {

enum class TablaCasillas { DET, TMPFQVWDET };

// Closed ranges of casilla numbers, e.g. {{202, 204}} or {{520, 546}, {590, 590}}.
using RangosCasilla = QList<QPair<int, int>>;

// Null, blank after trimming, a lone tab, line feed or carriage return, or
// "________" (an empty masked box): such a value writes no row.
bool ValorCasillaVacio(const QVariant& valor);

// Writes one casilla row of the return (RUC and period trimmed, the form
// code of the program): adds it, or edits the existing one. i_valor is the
// value put through the picture (an amount without separators, a negative
// one with a leading minus, "(1,000)" included); an empty picture stores the
// value as it stands. idcasilla "01"; in TMPFQVWDET estado is set to 0, in DET
// semana and estado keep what the row has (the table's defaults on a new
// row); cnumero is computed last over the whole row, split 6.
// Returns false, writing nothing, for an empty value.
bool EscribeCasilla(TablaCasillas tabla, const QString& casilla, const QVariant& valor, const QString& ruc,
                    const QString& periodo, const QString& picture = QStringLiteral("###########0"));

// The characters a stored amount takes: i_valor and the amount columns of
// the annexes and of the monthly rows hold 15, a minus included.
constexpr int kLargoImporte = 15;

// Whether an amount, put through the picture as EscribeCasilla puts it, fits
// an amount column. An empty value fits (it writes nothing), and so does a
// text that is no amount.
bool ImporteCabe(const QVariant& valor, const QString& picture = QStringLiteral("###########0"));

// What the user is told, before anything is written, of an amount that
// would not fit: `que` names it ("El total de la casilla 317"), `valor` is
// the amount as the window shows it (a negative one in parentheses is
// quoted with those alone: "La casilla 128 (999,999,999,999,999) supera ...").
QString MensajeImporteExcede(const QString& que, const QString& valor);

// Deletes the return's rows whose casilla, read as a number, lies in a range.
void BorraCasillas(TablaCasillas tabla, const QString& ruc, const QString& periodo, const RangosCasilla& rangos);

// The return's rows whose casilla lies in a range: casilla number -> i_valor
// as stored. A sent copy (correl not empty) reads the history table HDET
// (TMPFQVWDET holds the copy's rows already, so correl is ignored there).
QMap<int, QString> LeeCasillas(TablaCasillas tabla, const QString& ruc, const QString& periodo,
                               const RangosCasilla& rangos, const QString& correl = QString());

}  // namespace Casillas
