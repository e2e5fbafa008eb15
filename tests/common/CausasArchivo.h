#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <ostream>

#include "Archivos.h"

// A file system that refuses the files of one folder while the object lives:
// a read-only one fails their opening for writing, a full one their writes
// (a test cannot fill a disk, nor mount one read-only, and may run as root).
// A nearly full one takes `caben` bytes of writes first.
class SistemaArchivosFalla {
public:
    SistemaArchivosFalla(const QString& carpeta, int codigoApertura, int codigoEscritura, qint64 caben = 0) {
        Archivos::FijaFalloPrueba(carpeta, codigoApertura, codigoEscritura, caben);
    }
    ~SistemaArchivosFalla() { Archivos::FijaFalloPrueba(QString(), 0, 0); }
    SistemaArchivosFalla(const SistemaArchivosFalla&) = delete;
    SistemaArchivosFalla& operator=(const SistemaArchivosFalla&) = delete;
};

// The two causes a user meets, and how the system names them.
struct CausaArchivo {
    const char* nombre;
    int apertura;  // errno of an opening for writing
    int escritura;  // errno of a write
    int numero;
    const char* texto;
    QString Mensaje() const { return QStringLiteral("Error Número %1 - ").arg(numero) + QString::fromUtf8(texto); }
};
inline void PrintTo(const CausaArchivo& c, std::ostream* os) { *os << c.nombre; }

inline const CausaArchivo kCausasArchivo[] = {
    {"DiscoLleno", 0, ENOSPC, 61, "Disco lleno"},
    {"SoloLectura", EROFS, 0, 70, "Permiso denegado"},
};

// A file whose every write fails as on a full disk, for real: a link to
// /dev/full, which takes no byte.
inline bool EnlazaDiscoLleno(const QString& ruta) {
    QFile::remove(ruta);
    return QFile::exists(QStringLiteral("/dev/full")) && QFile::link(QStringLiteral("/dev/full"), ruta);
}
