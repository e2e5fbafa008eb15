#pragma once
#include <QString>
#include <memory>

#include "Parametros.h"
#include "importacion/Importacion.h"
#include "importacion/InformeImportacion.h"

// The nine kinds of detail file of the generic importer: their files,
// report and caption, and the checks and saver of their lines. Headless: the
// window, the tests and the fuzz harnesses use the same kinds.
namespace Importadores {

struct DefinicionTipo {
    const char* sTipo;
    int campos;  // fields (and separators) of a line
    const char* codigoReporte;
    const char* caption;  // "" keeps the window's own caption; "K" the casilla caption
    const char* texto;    // ending of the text file's name ("GASTOSREP.TXT"; "" = casilla + ".TXT")
    const char* libro;    // ending of the workbook's name
    bool cierra;          // the window closes after one import (and its grid is refreshed)
    const char* grilla;   // the declaration window's grid to refresh
};

// The kind's row of the table, nullptr for an unknown kind.
const DefinicionTipo* BuscaTipo(const QString& sTipo);

// File names: form code, year, RUC and the kind's ending (or the casilla).
QString NombreTexto(const DefinicionTipo& d, const QString& sRuc, const QString& sCasilla);
QString NombreLibro(const DefinicionTipo& d, const QString& sRuc, const QString& sCasilla);
// The window's caption for the kind; "" keeps the design caption.
QString CaptionTipo(const DefinicionTipo& d, const QString& sCasilla);
// The report's title and column heading for the kind.
Importacion::CabeceraInforme CabeceraTipo(const QString& sTipo, const QString& sCasilla);

// The checks and saver of one kind's lines for the return of sRuc.
std::unique_ptr<Importacion::TipoLinea> CreaTipoDetalle(const QString& sTipo, const QString& sRuc,
                                                        const QString& sCasilla);

// ---- shared by the kinds ----

// Left-aligned to a width (cut when longer), as report columns are.
QString Izq(const QString& texto, int ancho);

// Per-kind builders (one file each).
std::unique_ptr<Importacion::TipoLinea> CreaGastos(const QString& sRuc);
std::unique_ptr<Importacion::TipoLinea> CreaExportaciones(const QString& sRuc);
std::unique_ptr<Importacion::TipoLinea> CreaActivos(const QString& sTipo);
std::unique_ptr<Importacion::TipoLinea> CreaPagos(const QString& sTipo);
std::unique_ptr<Importacion::TipoLinea> CreaAlquileres(const QString& sRuc);
std::unique_ptr<Importacion::TipoLinea> CreaColabora(const QString& sRuc);

}  // namespace Importadores
