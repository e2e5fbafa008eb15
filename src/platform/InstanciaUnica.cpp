#include "InstanciaUnica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>

#include "Archivos.h"

namespace {
QString CarpetaDeEjecucion() {
    QString c = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (c.isEmpty()) c = QDir::tempPath();
    QDir().mkpath(c);
    return c;
}

// Only the program's plain name makes the file name, never a path.
QString NombreSeguro(const QString& programa) {
    QString n;
    for (QChar ch : programa)
        if (ch.isLetterOrNumber() || ch == u'_' || ch == u'-') n += ch;
    return n.isEmpty() ? QStringLiteral("programa") : n;
}
}  // namespace

InstanciaUnica::InstanciaUnica(const QString& programa, const QString& carpeta)
    : ruta_(QDir(carpeta.isEmpty() ? CarpetaDeEjecucion() : carpeta)
                .filePath(NombreSeguro(programa) + QStringLiteral(".lock"))),
      lock_(std::make_unique<QLockFile>(ruta_)) {
    // Never stale by age: only a lock whose process is gone is taken over.
    lock_->setStaleLockTime(0);
}

InstanciaUnica::~InstanciaUnica() = default;

bool InstanciaUnica::Adquiere() {
    if (!tomada_) tomada_ = lock_->tryLock(0);
    return tomada_;
}

InstanciaPorBase::InstanciaPorBase(const QString& programa, const QString& rutaBase) {
    const QString canonica = rutaBase.isEmpty() ? QString() : QFileInfo(rutaBase).canonicalFilePath();
    struct stat st {};
    if (canonica.isEmpty() || ::stat(QFile::encodeName(canonica).constData(), &st) != 0 ||
        !S_ISREG(st.st_mode))
        return;
    base_ = canonica;
    ruta_ = canonica + u'.' + NombreSeguro(programa) + QStringLiteral(".lock");
    modo_ = st.st_mode & 0666;
    grupo_ = st.st_gid;
}

InstanciaPorBase::~InstanciaPorBase() {
    if (fd_ >= 0) ::close(fd_);
    if (fdBase_ >= 0) ::close(fdBase_);
}

InstanciaPorBase::Estado InstanciaPorBase::Impide(const QString& motivo) {
    motivo_ = motivo;
    return Estado::Impedida;
}

InstanciaPorBase::Estado InstanciaPorBase::Adquiere() {
    if (tomada_) return Estado::Tomada;
    if (ruta_.isEmpty()) return Estado::SinCandado;
    motivo_.clear();
    // The lock file first, where it is there or can be made: a file standing
    // in its place refuses the copy whoever else runs.
    const Estado archivo = BloqueaArchivo();
    if (archivo == Estado::OtraCopia || archivo == Estado::Impedida) return archivo;
    const Estado base = BloqueaBase();
    if (base == Estado::OtraCopia) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return base;
    }
    tomada_ = archivo == Estado::Tomada || base == Estado::Tomada;
    return tomada_ ? Estado::Tomada : Estado::SinCandado;
}

// The database file's own lock, which needs nothing from its folder: every
// user who may write the file takes it, as the engine writes it wherever the
// log files it needs are there or can be made. One who may only read it (or
// a read-only file system) keeps the check the folder gives him.
InstanciaPorBase::Estado InstanciaPorBase::BloqueaBase() {
    if (fdBase_ < 0) {
        const int fd =
            ::open(QFile::encodeName(base_).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) return Estado::SinCandado;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return Estado::SinCandado;
        }
        fdBase_ = fd;
    }
    if (::flock(fdBase_, LOCK_EX | LOCK_NB) == 0) return Estado::Tomada;
    return errno == EWOULDBLOCK ? Estado::OtraCopia : Estado::SinCandado;
}

InstanciaPorBase::Estado InstanciaPorBase::BloqueaArchivo() {
    const QByteArray r = QFile::encodeName(ruta_);
    // Opened for reading only, which is all a lock needs: a file another
    // user made serves as well. Never through a link, nor waiting on a
    // special file that stands in its place.
    const int banderas = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = -1;
    // A copy that makes the file gives it its group and permissions just
    // after: one that opens it meanwhile, or after the file was removed,
    // tries again a few times before it takes the file for an obstacle.
    for (int intento = 0;; ++intento) {
        fd = ::open(r.constData(), banderas | O_CREAT | O_EXCL, modo_);
        if (fd >= 0) {
            // The database's group and permissions, whatever this user's
            // group and mask, as the engine gives its log files: every user
            // who may write the database can take the lock in turn (a group
            // this user is not in stays the user's own).
            (void)::fchown(fd, static_cast<uid_t>(-1), grupo_);
            (void)::fchmod(fd, modo_);
            break;
        }
        struct stat st {};
        // Nothing there, and nothing can be made (a read-only folder, a full
        // disk): the folder holds no lock that another copy could hold.
        if (errno != EEXIST && ::lstat(r.constData(), &st) != 0) return Estado::SinCandado;
        fd = ::open(r.constData(), banderas);
        if (fd >= 0) break;
        const int causa = errno;
        if ((causa == ENOENT || causa == EACCES) && intento < 5) {
            ::usleep(20000);
            continue;
        }
        if (causa == ELOOP) return Impide(QStringLiteral("es un enlace simbólico, no un archivo"));
        return Impide(Archivos::Causa(causa, ruta_).Mensaje());
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Impide(QStringLiteral("no es un archivo"));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int causa = errno;
        ::close(fd);
        if (causa == EWOULDBLOCK) return Estado::OtraCopia;
        return Impide(Archivos::Causa(causa, ruta_).Mensaje());
    }
    // The file stays when the copy ends: removing it could leave a next
    // copy holding the lock on a file that no longer has its name.
    fd_ = fd;
    return Estado::Tomada;
}
