#pragma once
#include <QString>
#include <functional>

// One print job of the declaration report: the report file is written whole
// before it is shown or printed.
void ImprimeDeclaracion();
void AbreDocumento();

namespace Trabajo {

// The spool registration names the report file (eight digits + ".PRN").
using RegistroSpool = std::function<QString(const QString& codRep, int tipDoc, const QString& ruc)>;
void FijaRegistroSpool(RegistroSpool f);
QString Registra(const QString& codRep, int tipDoc, const QString& ruc);

// The user kind of the current user ("0" sees every taxpayer).
void FijaTipoUsuario(std::function<QString()> f);
QString TipoUsuarioActual();

// Full path of a report file kept inside the report folder; "" for a name
// that would leave it (a folder part, "..").
QString RutaReporte(const QString& nombre);

}  // namespace Trabajo
