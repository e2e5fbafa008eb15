#pragma once
#include <QString>
#include <QStringList>

class BaseDatos;

// The host starts the summary and checker programs for one return, handing
// them the return's key as one fixed-width command-line record.
namespace Anfitrion {

// The 36-character record: document type "06" (1-2), the RUC left-aligned in
// 15 (3-17), form code (18-21), period as year and month "00" for an annual
// return (22-27), the flag "1" (28) and the order number, eight digits
// zero-filled, "00000000" when none is registered (29-36).
QString LineaDeclaracion(const QString& ruc, const QString& numeroOrden);

// Builds the record for the stored return of ruc, or for its sent copy correl
// (whose registered order number it carries). False with the reason when the
// return or the copy does not exist.
bool LineaDeDeclaracion(BaseDatos& base, const QString& ruc, const QString& correl, QString* linea,
                        QString* error);

// Full path of a sibling program of this one (same folder); "" when the file
// is missing or not executable.
QString RutaPrograma(const QString& carpeta, const QString& nombre);

// Runs a program with the given arguments (each one argument, no shell),
// waits for it and returns its exit status; -1 when it could not start or
// crashed, with the reason in *error.
int EjecutaYEspera(const QString& programa, const QStringList& argumentos, QString* error = nullptr);

// Starts a program and lets it run on its own; false with the reason.
bool Lanza(const QString& programa, const QStringList& argumentos, QString* error = nullptr);

// DBPath + DBName of KV000.INI.
QString RutaBaseIni();

}  // namespace Anfitrion
