#pragma once
#include <QStringList>

// Quirrin's run: the summary of the generated return that the declaration
// command line names, its plain-text rendering and the copy in TMP.
// Answers the program's exit status (Programa::Salida).
int EjecutaQuirrin(const QStringList& argumentos);
