#pragma once
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Test rows for the module's tables: inserted by column name; required
// columns a test does not care about get a filler value that keeps keys
// distinct.
namespace Filas {

// Inserts one row; fails the test on an engine error.
void Inserta(const QString& tabla, const QVariantMap& valores);
// Removes every row of a parameter list (the installation seeds some).
void VaciaLista(const QString& numero);
// Inserts a PARAM row.
void Param(const QString& numero, const QString& argumento, const QString& funcion);
// A row of the declaration key for the test RUC, plus the given columns.
QVariantMap Clave(const QString& ruc, const QVariantMap& resto = {});

// A Funcion of parameter 044 (document types) with its fixed positions;
// usos holds the usage flags of positions 59-103 ("1" at every position given).
QString Funcion044(const QString& largo, const QString& corto, int longitud, int orden, char tipoDato,
                   char tipoLongitud, const QList<int>& usos = {82, 88, 89, 97});
// The document types as installed, with 101 and 102 as the main window adds them.
void TiposDoc();

inline const QString kRuc = QStringLiteral("20100070970");

}  // namespace Filas
