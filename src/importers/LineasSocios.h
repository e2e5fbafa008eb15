#pragma once
#include <QString>
#include <memory>

#include "importacion/Importacion.h"
#include "importacion/InformeImportacion.h"

// The partners file: eight fields a line, a partner a line, into
// TMPFQVGSOCIOS; at most 101 partners registered in all (sRegActuales
// counts them across the imports of one opening of the window).
namespace Importadores {

constexpr int kCamposSocios = 8;

QString NombreTextoSocios(const QString& sRuc);
QString NombreLibroSocios(const QString& sRuc);
// The file list's pattern: the text file and the workbook.
QString PatronSocios(const QString& sRuc);
Importacion::CabeceraInforme CabeceraSocios();

// `sRegActuales` is the window's count; the kind raises it for every new
// partner and puts it back when the import is not kept. `titulo` is the
// caption of the partner-limit warning.
std::unique_ptr<Importacion::TipoLinea> CreaSocios(const QString& sRuc, QString& sRegActuales,
                                                   const QString& titulo);

}  // namespace Importadores
