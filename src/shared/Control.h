#pragma once
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The row control number: a six-digit checksum over the values of a row that
// the host reads back to detect rows changed outside the module.
namespace Control {

// How a column's value turns into the text the checksum reads.
enum class Clase { Numero, Fecha, Texto, Otro };

struct ValorFila {
    QVariant valor;
    Clase clase = Clase::Otro;
};

// The kind a value has by its type: numbers, QDate/QDateTime, strings; Null,
// bool and the rest count as "other".
Clase ClaseDe(const QVariant& v);
// The text of one column: numbers in general decimal form (".5", "1500.5",
// "-3", up to 15 significant digits), dates "yyyymmdd", texts trimmed, "" for
// anything else.
QString TextoColumna(const ValorFila& v);
// General decimal form of a number, as the checksum has always written it.
QString FormaGeneral(double v, int digitos = 15);
// What one column adds to the checksum's first sum (its number, when its text
// is one) and to its second sum (position times Windows-1252 code).
double AporteNumero(const QString& texto);
double SumaCaracteres(const QString& texto);
// The six digits from the two sums.
QString Resultado(double primera, double segunda);

}  // namespace Control

// Columns 0..N-1 are summed as numbers, columns N..last-but-one character by
// character (position times Windows-1252 code); the last column, cNumero
// itself, is never read. Result: last three digits of each sum. An N larger
// than the number of columns gives "".
QString CalculaControl(const QList<Control::ValorFila>& fila, int N);
// The same over plain values, each classed by its type.
QString CalculaControl(const QVariantList& valores, int N);
// A row read from or about to be written to a table: a column whose schema
// type is Date (ISO text in the database) counts as a date. The table is taken
// from the record's fields unless given.
QString CalculaControl(const QSqlRecord& fila, int N, const QString& tabla = QString());
