#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "importacion/Importacion.h"

// What the importers' kinds share beyond the core: the keyed-row writer of
// a work table, report columns and the letter-coded document types.
namespace Importacion {

// Left-aligned to a width, as report columns are. A value as wide as its
// column, or wider, is shown whole and followed by one blank, so that it
// never runs into the column after it (the message, mostly).
QString Izq(const QString& texto, int ancho);
// A document type written as a letter: "A" is type 101, "F" type 102.
void CodigoDeLetra(QString& tipo);

// The rows of a work table found by their key: look-up, and a line's save
// that updates the row of its key or adds it. `fijas` are the key columns
// with the same value on every row ("tip_doc_d=6", "semana=0"); `clave` the
// key columns bound per line; `valores` the columns a save writes. Every
// saved row gets cnumero "000000" (the save of the return computes it).
class FilaPorClave {
public:
    FilaPorClave(const QString& tabla, const QStringList& fijas, const QStringList& clave, const QStringList& valores);
    bool Existe(const QVariantList& clave);
    void Graba(const QVariantList& clave, const QVariantList& valores);

private:
    Sentencia existe_;
    Sentencia agrega_;
    Sentencia actualiza_;
};

}  // namespace Importacion
