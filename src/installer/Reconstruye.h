#pragma once
#include <QStringList>

class BaseDatos;
struct Tabla;

// SQLite cannot add or drop a key or a column constraint on a table: the
// table is rebuilt on its definition instead, in one savepoint.
namespace Instalador {

// Rebuilds the stored table on `def` (columns, key, constraints), copying its
// rows by column name; stored columns the definition lacks are kept at the
// end. Rows that would repeat or leave empty the new key stop it before any
// change: the error is reported and the old table stays as it was.
bool RehaceTabla(BaseDatos& base, const Tabla& def);

// Gives the table the key of its definition; nothing when it already has it.
// False when the table is missing or could not be re-keyed.
bool AjustaClave(BaseDatos& base, const Tabla& def);

// Lets the named columns of the table hold the empty text and no value
// (rebuilding it only when one of them still refuses them; key columns keep
// refusing no value).
bool RelajaColumnas(BaseDatos& base, const Tabla& def, const QStringList& columnas);

}  // namespace Instalador
