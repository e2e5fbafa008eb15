#pragma once
#include <QString>
#include <QStringList>

#include "Archivos.h"

// Dastrel's run: checks the stored return that the declaration command line
// names and leaves the inconsistency summary (".ERR") and the error marker
// (".TXT") in the TMP folder. Answers the exit status (Programa::Salida).
int EjecutaDastrel(const QStringList& argumentos);

// Writes the marker file: one line, the form code and " ERROR". False when
// it could not be written, and *fallo tells why.
bool MarcaError(const QString& formulario, const QString& ruta, FalloArchivo* fallo = nullptr);

// Dastrel's opener: records the workgroup file in KV000.INI, as the host
// expects of this program, then opens the database; false after the
// connection message.
bool AbreBaseVerificador();
