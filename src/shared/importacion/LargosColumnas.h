#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "Base.h"
#include "importacion/Importacion.h"

// The widths of what a kind writes. Every text column has its size in the
// schema (Text(n), kept by the engine with a length rule): a field that a
// saver writes into such a column may be no longer than that, or the save
// would fail and the whole import with it. A kind names, for each field it
// writes, the column it goes into; the size is read from the schema, so
// there is no second list of widths to keep in step with the tables.
namespace Importacion {

struct Destino {
    int campo;            // the field of the line, from 1
    const char* tabla;    // the table it is written into
    const char* columna;  // and its column
    // The field's caption, as the window that shows the column heads it and
    // docs/importacion.md names it: the report names the field by it.
    const char* titulo;
    // The text the saver writes, from the line's fields (after the kind's
    // checks rewrote them); empty: the field as it stands. A text that is
    // not to be written (the line is refused for it anyway) gives "".
    std::function<QString(const Campos&)> escrito = {};
    // Characters the saver puts around that text (the sign of an amount
    // kept negative): the report counts what the user wrote, and the field
    // takes the column's size less these.
    int reservados = 0;
};

class LargosColumnas {
public:
    explicit LargosColumnas(std::vector<Destino> destinos);
    // One report line for each field whose written text is longer than its
    // column: "Línea n: el campo k (caption) tiene m caracteres; admite
    // hasta s.", the line named by `donde` (TipoLinea::Donde). True when
    // every field fits.
    bool Revisa(const Campos& aCampos, const QString& donde, Informe& informe) const;

private:
    struct Medido {
        Destino destino;
        int tamano;  // 0: the column has no size
    };
    std::vector<Medido> destinos_;
};

// The destinations named so far whose column the schema does not know, or
// knows without a size ("TABLA.columna"), or that have no caption
// ("TABLA.columna sin título"): a misspelt name would leave its field
// unchecked. A test builds every kind and expects none.
QStringList DestinosSinTamano();

// The size of a text column of the schema; 0 when it has none (or is unknown).
int TamanoColumna(const QString& tabla, const QString& columna);
// Characters as the engine counts them (a character outside the basic plane is one).
int Caracteres(const QString& texto);

// An engine failure during an import, told in the system's words: a broken
// length, empty-text, required or key rule keeps its number and takes the
// system's text for it, the column the engine named and, when the line is
// known, the line; any other failure keeps its text.
ErrorSQL ErrorDelSistema(const ErrorSQL& error, qint64 linea = 0);
// The same with the line named as the report names it ("Fila 5").
ErrorSQL ErrorDelSistema(const ErrorSQL& error, const QString& donde);

}  // namespace Importacion
