#pragma once
#include <QString>
#include <vector>

#include "Base.h"

// Compares the stored casillas 128, 103 and 105 of a return with the totals
// of their stored details; shows one error box per mismatch (in that order)
// and answers whether all agree. A check that cannot be read (a database
// error) fails too and is reported as a statement error.
bool ValidaAsistentes(const QString& ruc);

// The same check in two steps, for a caller that must write its outcome in
// the unit of work it checks and show the messages once that is committed.
struct RevisionAsistentes {
    struct Aviso {
        QString texto;   // a mismatch, shown as an error box
        ErrorSQL error;  // or a check that could not be read
    };
    bool acuerdan = true;
    std::vector<Aviso> avisos;  // in the order ValidaAsistentes shows them
};
RevisionAsistentes RevisaAsistentes(const QString& ruc);
void MuestraAsistentes(const RevisionAsistentes& r);

// "" when the stored casilla agrees with the total of its details (plus the
// credits of casilla 546 for 103, 554 for 105), else the mismatch message.
// A casilla text that is not a number, or a database error, gives "" with the
// error in *error.
QString ComparaCasillaDetalle(const QString& casilla, const QString& tipoDoc, const QString& ruc,
                              const QString& periodo, const QString& formulario, const QString& semana,
                              bool conSemana, const QString& tabla, const QString& columna,
                              const QString& sinUso = QString(), ErrorSQL* error = nullptr);
