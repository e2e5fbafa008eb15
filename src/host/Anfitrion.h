#pragma once
#include <QString>

#include "Base.h"

// The host stand-in: what the host program owns (folders, the database with
// its tables and seed rows, KV000.INI) and does (sending a return, starting
// the summary and checker programs).
namespace Anfitrion {

// Creates or completes an installation under carpeta: SysPath with RPT/ and
// TMP/, the database with the host tables and their seed rows, and KV000.INI
// (in the configuration folder) pointing at them. Running it again changes
// nothing. False with a reason in *error.
bool CreaInstalacion(const QString& carpeta, const QString& usuario, QString* error = nullptr);

// Name of the database file inside the installation folder.
QString NombreBase();

// A database the host cannot open, told with the engine's number and text:
// "No se pudo abrir la base de datos " ruta LF "Error Número : " n LF text.
QString TextoSinBase(const QString& ruta, const ErrorSQL& e);

}  // namespace Anfitrion
