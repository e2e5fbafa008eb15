#pragma once
#include <QString>

#include "Base.h"

// Read-only readers of a stored return and the row numbers of new detail rows.
// None writes. A database error (or a refused table or column name) is given
// back in *error, with the result of "no rows".

// Adds the step to the counter and returns the new value as text.
QString IncrementaCorrel(short& contador, short paso);

// Next row number of the work list of a kind: "1" collaboration contracts,
// "2" research projects, "3" rented properties, "4" international income.
// 1 for an empty list; 0 for an unknown kind.
long ObtieneCorrel(const QString& tipo, ErrorSQL* error = nullptr);
// Next credit number within one casilla of the credits work table.
long CorrelCreditos(const QString& casilla, ErrorSQL* error = nullptr);

// i_valor of a casilla of the stored return (DET) or, when historico, of sent
// copy correl (HDET). "0" when there is no row; a Null i_valor gives a null
// QString. The RUC is used as given (not trimmed).
QString ValorCasilla(const QString& casilla, const QString& ruc, const QString& periodo,
                     const QString& formulario, bool historico = false, const QString& correl = QString(),
                     ErrorSQL* error = nullptr);

// i_valor of a casilla of DET as text; "" when there is no row (or it is Null).
// The week is a condition only when conSemana is true.
QString ValorCasillaSemana(const QString& casilla, const QString& tipoDoc, const QString& ruc,
                           const QString& periodo, const QString& formulario, const QString& semana,
                           bool conSemana, ErrorSQL* error = nullptr);

// Total of the monthly rows of one assistant kind: saluti only for kind "8",
// the six amounts otherwise. The RUC is trimmed; the week is not used.
double LeeActa(const QString& tipoDoc, const QString& ruc, const QString& periodo, const QString& formulario,
               const QString& semana, bool conSemana, const QString& tipoAsist, ErrorSQL* error = nullptr);
// Number of those rows.
long CuentaActa(const QString& tipoDoc, const QString& ruc, const QString& periodo, const QString& formulario,
                const QString& semana, bool conSemana, const QString& tipoAsist, ErrorSQL* error = nullptr);

// Total of a detail column for a casilla of a return, leaving out empty and
// Null values. The casilla filter depends on the table (exact name):
// FQVURTAFTEEXT by number, FQVLADICDEDUC by anexo, FQVXDONAC none, any other
// by casilla. Table and column must be known names.
double SumaDetalle(const QString& tipoDoc, const QString& ruc, const QString& periodo,
                   const QString& formulario, const QString& semana, bool conSemana, const QString& tabla,
                   const QString& columna, const QString& casilla, ErrorSQL* error = nullptr);
