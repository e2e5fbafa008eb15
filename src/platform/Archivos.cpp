#include "Archivos.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

QString FalloArchivo::Mensaje() const {
    // A failure Qt told no cause of is the system's access error.
    const FalloArchivo f = Hay() ? *this : Archivos::Causa(0);
    return QStringLiteral("Error Número %1 - ").arg(f.numero) + f.texto;
}

namespace Archivos {

namespace {

// The system's run-time numbers for file failures and their texts.
struct Texto {
    int numero;
    const char* texto;
};
const Texto kTextos[] = {
    {52, "Nombre o número de archivo incorrecto"},
    {53, "No se encontró el archivo"},
    {57, "Error de E/S de dispositivo"},
    {58, "El archivo ya existe"},
    {61, "Disco lleno"},
    {67, "Demasiados archivos"},
    {68, "Dispositivo no disponible"},
    {70, "Permiso denegado"},
    {75, "Error de acceso a la ruta o el archivo"},
    {76, "No se encontró la ruta de acceso"},
};
constexpr int kAcceso = 75;  // any other cause

// The operating system's causes and the numbers they are told by. A missing
// file is 53 or 76 as its folder is there or not.
struct Codigo {
    int codigo;
    int numero;
};
const Codigo kCodigos[] = {
    {ENOSPC, 61},  {EDQUOT, 61}, {EROFS, 70},  {EACCES, 70},       {EPERM, 70},  {ETXTBSY, 70},
    {EBUSY, 70},   {ENOENT, 53}, {ENOTDIR, 76}, {ENAMETOOLONG, 52}, {EMFILE, 67}, {ENFILE, 67},
    {EIO, 57},     {ENXIO, 68},  {ENODEV, 68},  {EEXIST, 58},
};

FalloArchivo PorNumero(int numero) {
    for (const Texto& t : kTextos)
        if (t.numero == numero) return {numero, QString::fromUtf8(t.texto)};
    return PorNumero(kAcceso);
}

const Codigo* PorCodigo(int codigo) {
    for (const Codigo& c : kCodigos)
        if (c.codigo == codigo) return &c;
    return nullptr;
}

struct FalloPrueba {
    QString carpeta;
    int apertura = 0;
    int escritura = 0;
    qint64 caben = 0;  // bytes the folder still takes before its writes fail
};
FalloPrueba g_prueba;

// The code the test file system fails this step of this file with; 0 for none.
int CodigoPrueba(const QString& ruta, bool escritura) {
    if (g_prueba.carpeta.isEmpty()) return 0;
    const QString r = QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
    if (!r.startsWith(g_prueba.carpeta + u'/')) return 0;
    return escritura ? g_prueba.escritura : g_prueba.apertura;
}

// How many of n bytes written to this file the test file system takes: all
// of them, or what room its folder has left (the write then fails).
qint64 CabenPrueba(const QString& ruta, qint64 n) {
    if (!CodigoPrueba(ruta, true)) return n;
    const qint64 caben = std::min(n, g_prueba.caben);
    g_prueba.caben -= caben;
    return caben;
}

bool Falla(FalloArchivo* fallo, const FalloArchivo& causa) {
    if (fallo && !fallo->Hay()) *fallo = causa;
    return false;
}

}  // namespace

FalloArchivo Causa(int codigo, const QString& ruta) {
    const Codigo* c = PorCodigo(codigo);
    if (!c) return PorNumero(kAcceso);
    if (c->numero == 53 && !ruta.isEmpty() && !QFileInfo(ruta).absoluteDir().exists()) return PorNumero(76);
    return PorNumero(c->numero);
}

FalloArchivo CausaDe(const QFileDevice& f, int codigo) {
    const QString texto = f.errorString();
    for (const Codigo& c : kCodigos)
        if (texto.endsWith(qt_error_string(c.codigo))) return Causa(c.codigo, f.fileName());
    if (PorCodigo(codigo)) return Causa(codigo, f.fileName());
    // Qt's kind for a write the disk had no room for.
    return PorNumero(f.error() == QFileDevice::ResourceError ? 61 : kAcceso);
}

bool AbreEscritura(QFile& f, QIODevice::OpenMode modo, FalloArchivo* fallo) {
    if (const int c = CodigoPrueba(f.fileName(), false)) return Falla(fallo, Causa(c, f.fileName()));
    errno = 0;
    if (f.open(modo)) return true;
    return Falla(fallo, CausaDe(f));
}

bool Escribe(QFile& f, const QByteArray& datos, FalloArchivo* fallo) {
    if (const qint64 caben = CabenPrueba(f.fileName(), datos.size()); caben < datos.size()) {
        if (caben > 0) f.write(datos.constData(), caben);
        return Falla(fallo, Causa(g_prueba.escritura, f.fileName()));
    }
    errno = 0;
    if (f.write(datos) == datos.size()) return true;
    return Falla(fallo, CausaDe(f));
}

bool Asienta(QFileDevice& f, FalloArchivo* fallo) {
    errno = 0;
    if (!f.flush() || f.error() != QFileDevice::NoError) return Falla(fallo, CausaDe(f));
    // A device (a terminal, /dev/full) has no length to hold the writes against.
    struct stat st;
    if (f.handle() < 0 || ::fstat(f.handle(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    // Shorter than what was written: the system refused part of it and
    // nothing told why.
    if (st.st_size < f.pos()) return Falla(fallo, Causa(EIO, f.fileName()));
    return true;
}

bool Cierra(QFile& f, FalloArchivo* fallo) {
    if (!f.isOpen()) return true;
    const bool ok = Asienta(f, fallo);
    errno = 0;
    f.close();
    // The close may still refuse what the flush took (a network file system).
    if (ok && f.error() != QFileDevice::NoError) return Falla(fallo, CausaDe(f));
    return ok;
}

namespace {

// Puts a save file in the place of the file it replaces once all of it is on
// disk. Qt 6.4's commit does not check the flush it makes: on a full disk it
// would put an empty file there and say it did well. A save file that is not
// committed is discarded when it goes.
bool Confirma(QSaveFile& salida, FalloArchivo* fallo) {
    if (!Asienta(salida, fallo)) return false;
    errno = 0;
    if (!salida.commit()) return Falla(fallo, CausaDe(salida));
    return true;
}

}  // namespace

bool Copia(const QString& origen, const QString& destino, FalloArchivo* fallo) {
    QFile entrada(origen);
    errno = 0;
    if (!entrada.open(QIODevice::ReadOnly)) return Falla(fallo, CausaDe(entrada));
    if (const int c = CodigoPrueba(destino, false)) return Falla(fallo, Causa(c, destino));
    QSaveFile salida(destino);
    errno = 0;
    if (!salida.open(QIODevice::WriteOnly)) return Falla(fallo, CausaDe(salida));
    QByteArray bloque(64 * 1024, Qt::Uninitialized);
    for (;;) {
        errno = 0;
        const qint64 n = entrada.read(bloque.data(), bloque.size());
        if (n < 0) return Falla(fallo, CausaDe(entrada));
        if (n == 0) break;
        if (CabenPrueba(destino, n) < n) {
            salida.cancelWriting();
            return Falla(fallo, Causa(g_prueba.escritura, destino));
        }
        errno = 0;
        if (salida.write(bloque.constData(), n) != n) return Falla(fallo, CausaDe(salida));
    }
    return Confirma(salida, fallo);
}

bool Reemplaza(const QString& ruta, const QByteArray& datos, FalloArchivo* fallo) {
    if (const int c = CodigoPrueba(ruta, false)) return Falla(fallo, Causa(c, ruta));
    QSaveFile salida(ruta);
    errno = 0;
    if (!salida.open(QIODevice::WriteOnly)) return Falla(fallo, CausaDe(salida));
    if (CabenPrueba(ruta, datos.size()) < datos.size()) {
        salida.cancelWriting();
        return Falla(fallo, Causa(g_prueba.escritura, ruta));
    }
    errno = 0;
    if (salida.write(datos) != datos.size()) return Falla(fallo, CausaDe(salida));
    return Confirma(salida, fallo);
}

bool Borra(const QString& ruta, FalloArchivo* fallo) {
    QFile f(ruta);
    if (!f.exists()) return true;
    if (const int c = CodigoPrueba(ruta, false)) return Falla(fallo, Causa(c, ruta));
    errno = 0;
    if (f.remove()) return true;
    return Falla(fallo, CausaDe(f));
}

void FijaFalloPrueba(const QString& carpeta, int codigoApertura, int codigoEscritura, qint64 caben) {
    g_prueba = {carpeta.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath()),
                codigoApertura, codigoEscritura, caben};
}

}  // namespace Archivos
