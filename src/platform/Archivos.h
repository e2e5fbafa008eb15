#pragma once
#include <QIODevice>
#include <QString>
#include <cerrno>

class QFile;
class QFileDevice;

// A file that could not be opened, written, copied or deleted, told as the
// system tells its run-time failures: a number and its Spanish text, found
// from the cause the operating system gave (61 "Disco lleno" for a full disk,
// 70 "Permiso denegado" for a file or a file system that may not be written,
// 76 "No se encontró la ruta de acceso" for a missing folder, ...).
struct FalloArchivo {
    int numero = 0;
    QString texto;
    bool Hay() const { return numero != 0; }
    // "Error Número " n " - " text, as the system's general messages say it
    // (the access error 75 for a failure without a known cause).
    QString Mensaje() const;
};

namespace Archivos {

// The failure for an operating-system error code (errno). The path, when
// given, tells a missing file (53) from a missing folder (76).
FalloArchivo Causa(int codigo, const QString& ruta = QString());
// The failure of the operation that has just failed on f. Qt keeps only the
// system's text of the cause: the code is found again from that text, else
// taken from errno as the failed call left it, else from Qt's kind of error.
FalloArchivo CausaDe(const QFileDevice& f, int codigo = errno);

// Writing a file through these gives every failure its cause (the first one
// is kept in *fallo). Cierra flushes and closes: true when all was written
// reached the file (Asienta) and the file closed.
bool AbreEscritura(QFile& f, QIODevice::OpenMode modo, FalloArchivo* fallo);
bool Escribe(QFile& f, const QByteArray& datos, FalloArchivo* fallo);
bool Cierra(QFile& f, FalloArchivo* fallo);
// Flushes what was written to f and checks that it reached the file: the
// flush's own result, and the file on disk at least as long as what was
// written. Qt does not always tell a flush that failed (a save file's commit
// has taken a file the disk had no room for as whole), so every writer ends
// here before it closes or commits.
bool Asienta(QFileDevice& f, FalloArchivo* fallo);
// Copies origen onto destino, which it replaces only once the copy is whole:
// a copy cut short leaves destino as it was.
bool Copia(const QString& origen, const QString& destino, FalloArchivo* fallo);
// Writes datos as the whole of the file at ruta, which it replaces only once
// they have all reached the disk: a write that fails leaves the file as it was.
bool Reemplaza(const QString& ruta, const QByteArray& datos, FalloArchivo* fallo);
// Deletes a file; a file that is not there is no failure.
bool Borra(const QString& ruta, FalloArchivo* fallo);

// For tests, which cannot fill a disk or mount a file system read-only (and
// may run as root, whom permissions do not stop): files under carpeta fail
// as such a file system makes them fail, opening one for writing with
// codigoApertura (EROFS, EACCES) and writing one with codigoEscritura
// (ENOSPC). A code of 0 lets that step run; an empty folder ends it. A
// nearly full one first takes `caben` bytes of its files' writes, the part
// of a write that fits, before it fails the rest.
void FijaFalloPrueba(const QString& carpeta, int codigoApertura, int codigoEscritura, qint64 caben = 0);

}  // namespace Archivos
