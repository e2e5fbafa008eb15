#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "Base.h"

struct Tabla;

// The installer's statement runner and its look-ups on the open database.
namespace Instalador {

// Engine errors of the "already there / not there" kind, which a step that
// runs again on a prepared database meets and passes over in silence.
bool EsErrorOmitido(int numero);

// Runs one statement. An error outside the passed-over list is shown as
// "Error Número : " n LF text under "Error al Ejecutar Sentencia SQL"; either
// way the caller goes on. Returns the error.
ErrorSQL EjecutaSentencia(BaseDatos& base, const QString& sql, const QVariantList& valores = {});

// Whether the database holds the table, whatever the letter case of its name.
bool ExisteTabla(BaseDatos& base, const QString& nombre);
// The stored columns of a table, in order; empty when it does not exist.
QStringList ColumnasDe(BaseDatos& base, const QString& tabla);
// The stored primary-key columns of a table, in key order.
QStringList ClaveDe(BaseDatos& base, const QString& tabla);

// Shows one engine error the way the runner does.
void ReportaError(const ErrorSQL& e);

}  // namespace Instalador
