#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// Table definitions as data: every host and module table once, with its
// columns in stored order (control numbers and positional copies depend on
// it), from which the DDL is generated.
enum class TipoJet { Byte, Integer, Long, Single, Double, Currency, Date, Text, Memo, Boolean };

struct Columna {
    QString nombre;
    TipoJet tipo = TipoJet::Text;
    int tam = 0;               // Text(n)
    bool requerido = false;    // NOT NULL (key columns always are)
    bool permiteVacio = true;  // false: an empty text is refused (error 3315)
};

struct Tabla {
    QString nombre;
    std::vector<Columna> columnas;
    QStringList clave;  // primary-key columns, in order; constraint "PK_" + nombre

    int Indice(const QString& columna) const;  // -1 when absent (case-insensitive)
    bool TieneColumna(const QString& columna) const { return Indice(columna) >= 0; }
    QStringList Nombres() const;
};

namespace Esquema {

// The host tables (created by the host stand-in) and the module tables
// (created by the installer). Each list is filled by its owner's definitions.
const std::vector<Tabla>& TablasHost();
const std::vector<Tabla>& TablasModulo();

// A table of either list, by name (case-insensitive); nullptr when unknown.
const Tabla* Busca(const QString& nombre);
bool EsTabla(const QString& nombre);
bool EsColumna(const QString& tabla, const QString& columna);

// SQL type text of a column ("INTEGER", "TEXT COLLATE NOCASE", ...) without constraints.
QString TipoSql(const Columna& c);
// Column definition with its constraints (NOT NULL, length and empty-text checks).
QString DefinicionColumna(const Columna& c, bool esClave);
// CREATE TABLE statement.
QString CreaTabla(const Tabla& t);

}  // namespace Esquema
