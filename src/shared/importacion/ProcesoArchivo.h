#pragma once
#include <QString>

#include "importacion/Importacion.h"
#include "importacion/InformeImportacion.h"

// The whole import of one detail file as the import windows run it, with the
// system's messages: the workbook converted (into a private temporary
// file), the shape of every line checked, the error report registered and
// written, the lines imported (the accepted ones kept, the refused ones
// reported) in one transaction with the report's registration, and at the
// end either the report in the viewer (a line was refused or updated an
// existing row) or the success message. A failure or a cancel keeps nothing,
// neither rows nor report, and says so.
namespace Importacion {

struct Proceso {
    QString titulo;        // the window's caption: title of its messages
    QString seleccionado;  // the name selected in the file list
    QString carpeta;       // the folder of the folder list
    QString archivoTexto;  // the text file's name (any case on disk)
    QString libro;         // the workbook's name (any case on disk)
    QString plantilla;     // the conversion's template
    Forma forma;
    int tamanoCampos = 21;  // elements of aCampos
    QString codigoReporte;
    QString ruc;
    CabeceraInforme cabecera;
    QString mensajeExito = QStringLiteral("Carga satisfactoria");
    int iconoExito = 64;  // Msg::Informacion
    // The partners importer has no message of its own for an empty file:
    // it shows the general error of a read past the end of the file.
    bool vacioComoError = false;
};

enum class Final {
    Detenido,       // no file chosen, a shape check, an empty file: nothing read
    Satisfactorio,  // every line added: the success message was shown
    ConReporte,     // a line was refused or updated: the accepted lines kept, the report shown
    Cancelado,      // the user stopped it: nothing written, and told
    Error,          // the error path: nothing written, no report left
};

struct FinProceso {
    Final final = Final::Detenido;
    Conteos conteos;  // what was written (only the refused ones when nothing was)
    Conteos leidos;   // what the lines gave, kept or not
    QString archivoReporte;  // "" when no report was kept
};

FinProceso ProcesaArchivo(const Proceso& p, TipoLinea& tipo, Avance* avance = nullptr);

// Text of the error path: "Error Número " n " - " description.
QString TextoErrorNumero(int numero, const QString& descripcion);

}  // namespace Importacion
