#pragma once
// A stored return built row by row for the checker's tests.
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "ImprimeQString.h"
#include "Base.h"

inline const QString kRucPrueba = QStringLiteral("20100100101");

using Valores = std::vector<std::pair<const char*, QVariant>>;

// Adds a row of the return to a table: the declaration key, the given values,
// and a distinct value for every other key or required column.
ErrorSQL InsertaFila(const QString& tabla, const Valores& valores);
// A DET row of casilla c.
ErrorSQL InsertaCasilla(const QString& casilla, const QString& valor);
// A monthly row of an assistant kind.
ErrorSQL InsertaActa(const QString& mes, const QString& tipo, const Valores& montos);
