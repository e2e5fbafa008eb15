#pragma once
#include <QString>

#include "importacion/Importacion.h"

// The import of a trial-balance file into the work table TMPFQVUBALANCE, as
// the import window runs it, with the system's messages. The file is named
// form code + RUC + year + ".TXT" (any case on disk) in the folder the user
// chose. The whole file is read before the work table is touched: a missing
// file or a file of the wrong shape leaves the trial balance as it was;
// otherwise the balance is replaced, in one transaction, by every account of
// the plan with the amounts of the accepted lines. Refused lines are listed
// in the error list, an ".Err" text file in the RPT folder, which is removed
// again when no line was refused. A failure or a cancel keeps nothing.
namespace Balance {

struct ProcesoBalance {
    QString titulo;   // the window's caption: title of its messages
    QString carpeta;  // the folder chosen, "" when none
    QString ruc;      // the open return's taxpayer
    QString razon;    // and name, for the error list
    QString plan;     // the chart plan of the return
};

enum class FinalBalance {
    Detenido,           // nothing read: no taxpayer, folder or file, or the line-end check
    CamposIncorrectos,  // a line without exactly nine separators: nothing read
    Satisfactorio,      // every line accepted: the trial balance replaced
    ConErrores,         // a line was refused: listed; the accepted lines replace the balance
    Cancelado,          // the user stopped it: nothing replaced
    Error,              // a file or database failure: nothing replaced
};

struct FinBalance {
    FinalBalance final = FinalBalance::Detenido;
    Importacion::Conteos conteos;  // lines accepted (adicionados) and refused
    QString archivo;               // the import file's path
    QString archivoErrores;        // the error list's path (sArcErr)
};

// Stem of the file names for a RUC: form code + RUC + year.
QString RaizArchivos(const QString& ruc);

FinBalance ImportaBalance(const ProcesoBalance& p, Importacion::Avance* avance = nullptr);

}  // namespace Balance
