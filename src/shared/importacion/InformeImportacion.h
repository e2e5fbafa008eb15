#pragma once
#include <QString>

#include "Base.h"
#include "importacion/Importacion.h"

// The error report of an import: a report file in the print markup,
// registered in SPOOL under the importer's report code before the first line
// is read, 50 lines a sheet, each sheet opening with its own header. The
// report keeps its own line and sheet counters (iLineaRep, iHojaRep); the
// lines go through the shared writer (AgregaPos, AgregaLinea).
//
// Use: Abre (registers and writes the first header), the kind's checks call
// InsertaLineaRep, Cierra; then AbrePreview(Archivo(), "Vprevia") shows it.
// The registration is a row of the caller's transaction when it holds one:
// an import that keeps nothing rolls it back and removes the file
// (Descarta), so that a failure leaves no report behind.
namespace Importacion {

struct CabeceraInforme {
    QString titulo;     // "ERRORES AL IMPORTAR ..."
    QString columnas;   // the column heading
    QString subrayado;  // its underline of dashes
    int sangria = 30;   // blanks before the title
};

class InformeImportacion : public Informe {
public:
    InformeImportacion() = default;
    ~InformeImportacion() override;
    InformeImportacion(const InformeImportacion&) = delete;
    InformeImportacion& operator=(const InformeImportacion&) = delete;

    // Registers the report for (codigo, 6, ruc) and opens its file in
    // sRutaRpt; writes the first sheet's header. False with the error when
    // the registration or the file fails (nothing is then written).
    bool Abre(const QString& codigoReporte, const QString& ruc, const CabeceraInforme& cabecera,
              ErrorSQL* error = nullptr);
    // Closes the file; false when some of it could not be written (a full disk).
    bool Cierra();
    // Closes and removes the file (its registration goes with the caller's rollback).
    void Descarta();

    // One body line: five blanks and the text at the next line of the sheet;
    // after line 50 a sheet break and the next sheet's header. A text longer
    // than the sheet's width takes the lines it needs.
    void InsertaLineaRep(const QString& texto) override;
    // The header of the current sheet (lines 1 to 7).
    void CabeceraRep();

    QString Archivo() const { return archivo_; }  // "00000012.PRN"
    QString Ruta() const { return ruta_; }        // sRutaRpt + "/" + Archivo()
    int LineasCuerpo() const { return cuerpo_; }

    short iLineaRep = 1;
    short iHojaRep = 0;

private:
    void Renglon(const QString& texto);
    QString ruc_;
    CabeceraInforme cabecera_;
    QString archivo_;
    QString ruta_;
    int cuerpo_ = 0;
    bool abierto_ = false;
};

// Underline of a heading: runs of dashes separated by runs of blanks.
QString Subrayado(std::initializer_list<int> guiones, std::initializer_list<int> blancos);

}  // namespace Importacion
