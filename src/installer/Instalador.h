#pragma once
#include <QString>

class BaseDatos;

// Selvant's work on an open database: module tables, field properties and
// reference data, in the installer's fixed order. Safe to run again.
namespace Instalador {

// Runs every step on the database; true when it ran to its end.
bool Instala(BaseDatos& base);

}  // namespace Instalador
