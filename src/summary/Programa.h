#pragma once
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "Archivos.h"
#include "InstanciaUnica.h"

struct LineaDeclaracion;

// Start-up services that Quirrin and Dastrel share: the single-instance test,
// the configuration reader with the program's own database opener, the file
// check, the report folder and the clock of the run.

// The report folder, sSysPath + "RPT", ending in a separator.
extern QString sRutaReportes;

namespace Programa {

// Exit statuses of both programs.
enum Salida : int {
    kNormal = 0,
    kErrorInicio = 1,     // configuration or database could not be opened
    kLineaInvalida = 2,   // malformed command line: nothing read or written
    kYaEnEjecucion = 3,   // another run of the same program is going
    kErrorEjecucion = 4,  // a step of the run failed (reported)
};

// Holds the per-program lock for the life of the run; null when another
// instance holds it (the message has then been shown).
std::unique_ptr<InstanciaUnica> BloqueaInstancia(const QString& programa);

// Reads KV000.INI (SysPath, DBPath, DBName, SysUser), makes SysPath the
// current folder and opens the database with the program's own opener.
// False (after its message) when the configuration is missing or the
// database cannot be opened.
bool LeeIni(const std::function<bool()>& abreBase);

// The start both programs share, in order: the single-instance lock, the
// command line (validated before any use), then KV000.INI and the database.
// kNormal when the run can go on, with *lock held and *linea filled; otherwise
// the exit status, after its message.
int Arranca(const QString& programa, const QStringList& argumentos, const std::function<bool()>& abreBase,
            std::unique_ptr<InstanciaUnica>* lock, LineaDeclaracion* linea);

// Quirrin's opener: opens sRutaBase into dbBase and writes nothing into
// KV000.INI; on failure shows the connection message and answers false.
bool AbreBaseResumen();

// Whether the file named by the full path exists (a folder is not a file).
bool ExisteArchivo(const QString& ruta);

// A file the run could not write, delete or copy, as the list of what
// failed names it: "No se pudo " que " " ruta ": " and its cause.
QString NoSePudo(const QString& que, const QString& ruta, const FalloArchivo& f);

// The clock of the run: the real one, unless a test fixed it.
QDateTime Ahora();
void FijaAhora(const QDateTime& momento);
// Fixes the clock from the environment variable ORV_AHORA ("yyyy-MM-ddTHH:mm:ss")
// when it holds a valid moment; tests use it to compare dated lines.
void FijaAhoraDesdeEntorno();

// The application object: with widgets when there is a display (or a Qt
// platform is named), so that messages show as boxes; else a core one, and
// messages go to standard error.
std::unique_ptr<QCoreApplication> CreaAplicacion(int& argc, char** argv, const QString& nombre);
}  // namespace Programa
