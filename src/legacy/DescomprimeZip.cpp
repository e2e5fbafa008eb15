#include "DescomprimeZip.h"

#include <zip.h>

#include <QDir>
#include <QFile>

namespace Zip {

namespace {

// The archive, closed without writing whatever path leaves.
struct Archivo {
    zip_t* z = nullptr;
    ~Archivo() {
        if (z) zip_discard(z);
    }
};
struct Miembro {
    zip_file_t* f = nullptr;
    ~Miembro() {
        if (f) zip_fclose(f);
    }
};

}  // namespace

Resultado ExtraeMiembro(const QString& archivo, const QString& miembro, const QString& carpeta, QString* ruta,
                        FalloArchivo* fallo) {
    // The name asked for is a plain file name: the written file stays in the folder.
    if (miembro.isEmpty() || miembro.contains(u'/') || miembro.contains(u'\\') || miembro == QLatin1String("..") ||
        miembro == QLatin1String("."))
        return Resultado::SinMiembro;
    int error = 0;
    Archivo a;
    a.z = zip_open(QFile::encodeName(archivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!a.z) return Resultado::ArchivoIlegible;
    const zip_int64_t n = zip_get_num_entries(a.z, 0);
    zip_int64_t indice = -1;
    for (zip_int64_t i = 0; i < n && indice < 0; ++i) {
        const char* nombre = zip_get_name(a.z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (nombre && QString::fromUtf8(nombre).compare(miembro, Qt::CaseInsensitive) == 0) indice = i;
    }
    if (indice < 0) return Resultado::SinMiembro;
    // The size the entry declares, before anything is written.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(a.z, static_cast<zip_uint64_t>(indice), 0, &st) != 0) return Resultado::MiembroDanado;
    if ((st.valid & ZIP_STAT_SIZE) && st.size > static_cast<zip_uint64_t>(kMaximoMiembro))
        return Resultado::MiembroGrande;
    Miembro m;
    m.f = zip_fopen_index(a.z, static_cast<zip_uint64_t>(indice), 0);
    if (!m.f) return Resultado::MiembroDanado;
    const QString destino = QDir(carpeta).filePath(miembro);
    QFile salida(destino);
    if (!Archivos::AbreEscritura(salida, QIODevice::WriteOnly | QIODevice::Truncate, fallo)) return Resultado::Escritura;
    char buffer[16384];
    qint64 total = 0;
    for (;;) {
        const zip_int64_t leidos = zip_fread(m.f, buffer, sizeof buffer);
        if (leidos == 0) break;
        // The data may hold more than its entry says: it is cut off here.
        if (leidos > 0 && (total += leidos) > kMaximoMiembro) {
            salida.remove();
            return Resultado::MiembroGrande;
        }
        // A read error, also the member's check failing at its end, leaves no file behind.
        if (leidos < 0 || !Archivos::Escribe(salida, QByteArray::fromRawData(buffer, leidos), fallo)) {
            const bool escritura = leidos > 0;
            salida.remove();
            return escritura ? Resultado::Escritura : Resultado::MiembroDanado;
        }
    }
    if (!Archivos::Cierra(salida, fallo)) {
        salida.remove();
        return Resultado::Escritura;
    }
    if (ruta) *ruta = destino;
    return Resultado::Extraido;
}

}  // namespace Zip
