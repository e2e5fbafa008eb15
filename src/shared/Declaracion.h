#pragma once
#include <QString>

// Small routines on the host tables around a declaration.

// idcasilla of a DET row: "05" for casillas 180 and 181, "01" for every other.
QString IdCasilla(const QString& casilla);

// tipo of the current user's CLAVES row: "0" sees every taxpayer; a user
// without a row counts as "1" (only the taxpayers registered under that name).
QString TipoUsuario();

// DescError of the ERROR row whose CodError is the code in four digits
// (8 reads "0008"); "" when there is no such row.
QString MensajeError(short codigo);

// Deletes the rows of a return from a table: a work table (name beginning
// with "TMP", any case) loses every row; any other table only the rows of
// that RUC, year and form code with TIP_DOC_D 6 (every sent copy of a history
// table). An engine error, or a table name the schema does not know, is
// reported as a statement error and the caller goes on.
void BorraTablaDeclaracion(const QString& tabla, const QString& ruc, const QString& periodo,
                           const QString& formulario);
