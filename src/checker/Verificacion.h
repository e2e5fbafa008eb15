#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "Archivos.h"
#include "Comparaciones.h"

// The pre-send checks of one stored return and the inconsistency summary.
namespace Verificacion {

struct Resultado {
    bool limpio = true;          // no inconsistency line was written
    QStringList fallos;          // checks that could not be run, and why
    bool archivoEscrito = true;  // the summary file was created and written
    FalloArchivo falloArchivo;   // why it was not
    QStringList hallazgos;       // the numbered lines, in order
};

// Runs every check in order and writes the summary file. A check that
// cannot read what it compares is a failure of the run, never a pass and
// never a repeated line.
Resultado VerificaEnvio(const ClaveDeclaracion& k, const QString& rutaResumen, const QDateTime& ahora);

// The four header lines of the summary file.
QStringList LineasCabecera(const QString& formulario, const QDateTime& ahora);

// Names of the checks, in the order they run (for the table's tests).
QStringList NombresPasos();

}  // namespace Verificacion
