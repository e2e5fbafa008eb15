#pragma once
#include <QString>

#include "Archivos.h"

// Takes one expected member out of a zip archive into a folder of the
// caller's (a private temporary one), under the member's own plain name.
// Only a member whose whole stored name is that plain name (any case) is
// taken: a member in a folder or named with "../" is never written, nor
// anything outside the folder; nor a member larger than kMaximoMiembro,
// whether its entry says so or its data turns out so.
namespace Zip {

enum class Resultado {
    Extraido,
    ArchivoIlegible,  // not a zip archive, or a damaged one
    SinMiembro,       // the archive holds no member of that name
    MiembroDanado,    // the member cannot be read whole (its check fails)
    MiembroGrande,    // the member is larger than any payment file
    Escritura,        // the member cannot be written into the folder
};

// The most a member may hold: a payment file is a few lines a month, so no
// real one comes near it, while an archive of a few bytes may claim (or
// unpack into) gigabytes.
inline constexpr qint64 kMaximoMiembro = qint64(1) << 20;

// `ruta` receives the path of the file written; `fallo`, when the member
// cannot be written, the cause the file system gave.
Resultado ExtraeMiembro(const QString& archivo, const QString& miembro, const QString& carpeta, QString* ruta,
                        FalloArchivo* fallo = nullptr);

}  // namespace Zip
