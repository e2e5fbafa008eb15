#pragma once
#include <QString>

class BaseDatos;

// The schema steps of the installer, in the driver's order.
namespace Instalador {

void CreaTablasDonaciones(BaseDatos& base);
void CreaTablasCreditos(BaseDatos& base);
void CreaTablasBalance(BaseDatos& base);
void CreaTablasActivos(BaseDatos& base);
// Field properties: the named fields and the position ranges that must take
// the empty text (text fields) or no value (date and byte fields).
void AjustaPropiedades(BaseDatos& base);

// Brings the earlier donation codes of the form's rows to the current coding,
// in one transaction, after checking that no converted row repeats a key.
// False (reported, nothing changed) on a collision.
bool ConvierteTipoDonacion(BaseDatos& base, const QString& tabla);

// Creates the table from its definition when it is missing.
void CreaSiFalta(BaseDatos& base, const QString& tabla);

}  // namespace Instalador
