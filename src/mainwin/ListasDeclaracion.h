#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "Base.h"

// The returns a user may see (TipoUsuario "0" sees every taxpayer, any
// other kind only the taxpayers of CONT.USUARIO) and what the lists do to them, without windows:
// the list queries, the delete of a working return or of a sent copy, and
// the recovery of a sent copy into the working tables.
namespace ListasDeclaracion {

// A list's statement with its bound values.
struct Consulta {
    QString sql;
    QVariantList valores;
};
// Working returns of the edition (CAB joined with CONT), by RUC:
// RUC, name, year, form code, state.
Consulta ConsultaTrabajo();
// Sent copies of the edition (HCAB joined with CONT), by RUC, latest first:
// RUC, name, year, form code, order number, send date (dd/mm/yyyy), control, correl.
Consulta ConsultaEnviadas();

// Stored tables that hold a working return's rows (those the declaration
// window writes and those envio_t lists for the form), in the order they are
// emptied; the history tables are these with an "H" before.
QStringList TablasDeclaracion();

// Deletes a working return from every stored table of the return in one
// transaction. On an error nothing is deleted and the error is returned.
ErrorSQL EliminaDeclaracion(const QString& sRuc);
// Deletes one sent copy (its correl) from every history table, in one transaction.
ErrorSQL EliminaCopiaEnviada(const QString& sRuc, const QString& sCorrel);

// Outcome of a recovery.
enum class Recuperacion { Hecha, Rehusada, Fallida };

// Brings a sent copy back as the working return of its taxpayer for the tables
// that envio_t lists for the form; the header comes back with estado 9. Asks
// before overwriting an existing working return. One transaction: on an error
// nothing changes and *error says why.
Recuperacion RecuperaDeclaracion(const QString& sFormulario, const QString& sRuc, const QString& sPeriodo,
                                 const QString& sCorrel, ErrorSQL* error = nullptr);

}  // namespace ListasDeclaracion
