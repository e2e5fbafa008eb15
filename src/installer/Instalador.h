#pragma once
#include <QString>

class BaseDatos;

// Selvant's work on an open database: module tables, field properties and
// reference data, in the installer's fixed order. Safe to run again.
namespace Instalador {

// Runs every step on the database; the list of tables of a return is read
// from `rutaListaEnvio` (the copy shipped with the program when empty).
// True when it ran to its end.
bool Instala(BaseDatos& base, const QString& rutaListaEnvio = QString());

// Selvant's start: reads KV000.INI, opens SysPath + DBName, runs every step
// and closes the database. Returns the program's exit status (0 on success).
int EjecutaSelvant();

// The shipped list of tables of a return, for an installation to copy into its "tmp" folder.
QByteArray ListaEnvioIncluida();

}  // namespace Instalador
