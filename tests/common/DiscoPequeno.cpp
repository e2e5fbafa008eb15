#include "DiscoPequeno.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <cerrno>
#include <cstring>

namespace {
QString TextoErrno(int codigo) { return QString::fromLocal8Bit(std::strerror(codigo)); }
}  // namespace

DiscoPequeno::DiscoPequeno(const QString& carpeta, int kb) : ruta_(QFile::encodeName(carpeta)) {
    QDir().mkpath(carpeta);
    // The files the folder holds are still there once it is mounted over.
    QList<QPair<QString, QByteArray>> habia;
    for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::Files)) {
        QFile a(f.filePath());
        if (a.open(QIODevice::ReadOnly)) habia.append({f.fileName(), a.readAll()});
    }
    const QByteArray opciones = "size=" + QByteArray::number(kb) + "k,mode=0755";
    if (::mount("tmpfs", ruta_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, opciones.constData()) == 0) {
        montado_ = true;
        for (const auto& [nombre, datos] : habia) {
            QFile a(QDir(carpeta).filePath(nombre));
            if (!a.open(QIODevice::WriteOnly) || a.write(datos) != datos.size() || !a.flush())
                motivo_ = QStringLiteral("cannot copy %1 onto the small file system").arg(nombre);
        }
        return;
    }
    const int e = errno;
    motivo_ = QStringLiteral(
                  "cannot mount a %1 KB tmpfs on %2 (%3): this case needs the right to mount a "
                  "file system (root)")
                  .arg(kb)
                  .arg(carpeta, TextoErrno(e));
}

DiscoPequeno::~DiscoPequeno() {
    // A lazy unmount: a file a failed run left open does not keep it there.
    if (montado_) ::umount2(ruta_.constData(), MNT_DETACH);
}

qint64 DiscoPequeno::Libre() const {
    struct statvfs s;
    if (::statvfs(ruta_.constData(), &s) != 0) return -1;
    return static_cast<qint64>(s.f_bavail) * static_cast<qint64>(s.f_frsize);
}

bool DiscoPequeno::Llena(const QString& nombre) {
    if (!montado_ || !motivo_.isEmpty()) return false;
    const QByteArray ruta = ruta_ + '/' + QFile::encodeName(nombre);
    const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        motivo_ = QStringLiteral("cannot create the filler: ") + TextoErrno(errno);
        return false;
    }
    // Written, not a hole: a file system of this kind gives a hole no room.
    qint64 falta = Libre() - 16;
    const QByteArray bloque(4096, 'x');
    while (falta > 0) {
        const ssize_t n =
            ::write(fd, bloque.constData(), static_cast<size_t>(qMin<qint64>(falta, bloque.size())));
        if (n <= 0) break;
        falta -= n;
    }
    ::close(fd);
    if (Libre() == 0) return true;
    motivo_ = QStringLiteral("the filler left %1 bytes free").arg(Libre());
    return false;
}
