#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class BaseDatos;

// The rows a fresh host installation carries: users, taxpayers, message texts
// and the parameter lists the host owns. Written once; a second run adds only
// what is missing and never changes a row that is there.
namespace Semillas {

struct Fila {
    QString tabla;
    QStringList columnas;
    QStringList valores;
};

// Every seed row, in the order they are written.
const std::vector<Fila>& Filas();

// Inserts the seed rows that are missing, in one transaction. False with the
// engine's text in *error when a row cannot be written (nothing is kept then).
bool Siembra(BaseDatos& base, QString* error = nullptr);

// A fixed-position record of the given length: each text placed at its
// 1-based position, blanks elsewhere.
QString Registro(int largo, const std::vector<std::pair<int, QString>>& campos);

}  // namespace Semillas
