#pragma once
#include <QString>
#include <QStringList>

// What the monthly payment rows of TMPACTA take, whichever road brings them:
// the detail importer's kinds "8" (casilla 128, rows of tipo_asist "4"), "9"
// (casilla 131, "9") and "10" (casilla 126, "7"), and the payment archive
// windows ("Importar Pagos a Cuenta" writes casilla 128's rows, "Importar
// Pagos del ITAN" casilla 131's). The assistants read an amount as the whole
// number it spells, so a line is taken only when each amount is one, and it
// is stored in one form.
namespace Importacion::PagosMensuales {

// The kind ("8", "9" or "10") whose rows carry tipo_asist `tipoAsist`; 0 for
// a tipo_asist no import writes.
int TipoDeAsistente(const QString& tipoAsist);

// Whether the period (as written, trimmed) is one of the months the kind's
// assistant shows: the year (its first four characters) and the month (its
// last two, two digits). Casilla 128's are January of the exercise to April
// of the next year; casilla 131's April of the exercise to April of the next
// year; casilla 126's importer takes April to December of the exercise.
bool PeriodoValido(int tipo, const QString& periodo);

// Whether the assistants read an amount field (its thousands separators
// already taken out) as it is written: a blank (an empty month's), or a whole
// number, an optional sign and digits. Any other figure they would read as
// another number ("1E3" as 1, "12,34" as 12, "1.5" as 2).
bool ImporteLeido(const QString& importe);

// Whether an amount field is one the kind takes: one the assistants read;
// kind "9" needs it not blank.
bool ImporteValido(int tipo, const QString& importe);

// The caption of a TMPACTA column as the kind's assistant heads it (UTF-8),
// for the messages that name a field ("Compensación SFMB"); "" for another.
const char* Titulo(int tipo, const char* columna);

// Whether a month's line holds no payment: every amount field (each after
// the period, the first) blank. Such a month is no row, as the assistants
// write no row for a month without amounts: its line takes the month's row
// away and brings none, on both roads of casilla 128.
bool SinImportes(const QStringList& campos);

// The text an accepted amount is stored as: its digits without leading
// zeros, with a minus when negative ("+05" is "5", "-0" is "0"); a blank
// amount gives `blanco`.
QString ImporteGuardado(const QString& importe, const QString& blanco);

// The casilla whose months the rows of tipo_asist `tipoAsist` hold: 128
// ("4"), 126 ("7"), 130 ("8") and 131 ("9"); 0 for another.
int CasillaDeTipo(const QString& tipoAsist);
// The other way: the tipo_asist of casilla `casilla`'s months, "" for another.
QString TipoDeCasilla(int casilla);

// The figure the monthly rows of TMPACTA give their casilla (126, 128, 130
// or 131), as the declaration window works it out when the return opens:
// every amount of the months its assistant shows, added up, a negative total
// as 0, in parentheses ("(1,200)"); "" when the casilla has no such row. A
// failure of the read throws FalloSQL.
QString FiguraCasilla(int casilla);

// "" when the figure of the casilla's months fits what the casilla stores (a
// negative amount in fifteen characters); otherwise what the assistants'
// "&Aceptar" says of it: "El total de la casilla 128 (1,000,000,000,000,700)
// supera el máximo permitido: ...". A failure of the read throws FalloSQL.
QString TotalExcedido(int casilla);

// The same with the month `periodo` (yyyymm) holding the amounts `importes`
// (as they are stored) in place of its row: what a month brought by an
// import would leave. A failure of the read throws FalloSQL.
QString TotalExcedidoCon(int casilla, const QString& periodo, const QStringList& importes);

}  // namespace Importacion::PagosMensuales
