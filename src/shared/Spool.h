#pragma once
#include <QDateTime>
#include <QString>

#include "Base.h"

// Registers a report file in the host's SPOOL table and gives it its name:
// eight digits (one sequence over the whole table, shared by every program
// that registers this way) and ".PRN". Secuencia counts per report code.
// Reading the maxima and adding the row is one unit of work, which holds the
// database's write lock from its start, so two programs never get the same
// name. On failure returns "" with the error in *error; nothing is
// stored.
QString RegistraSpool(const QString& codRep, int tipDoc, const QString& ruc, ErrorSQL* error = nullptr,
                      const QDateTime& ahora = QDateTime::currentDateTime());
