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
    ruta_ = canonica + u'.' + NombreSeguro(programa) + QStringLiteral(".lock");
    modo_ = st.st_mode & 0666;
}

InstanciaPorBase::~InstanciaPorBase() {
    if (fd_ >= 0) ::close(fd_);
}

InstanciaPorBase::Estado InstanciaPorBase::Adquiere() {
    if (fd_ >= 0) return Estado::Tomada;
    if (ruta_.isEmpty()) return Estado::SinCandado;
    const QByteArray r = QFile::encodeName(ruta_);
    // Opened for reading only, which is all a lock needs: a file another
    // user made serves as well. Never through a link, nor waiting on a
    // special file that stands in its place.
    const int banderas = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(r.constData(), banderas | O_CREAT | O_EXCL, modo_);
    if (fd >= 0) {
        // The database's own permissions, whatever this user's mask, as the
        // engine gives its log files: every user of the database can take
        // the lock in turn.
        (void)::fchmod(fd, modo_);
    } else if (errno == EEXIST) {
        fd = ::open(r.constData(), banderas);
    }
    if (fd < 0) return Estado::SinCandado;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int causa = errno;
        ::close(fd);
        return causa == EWOULDBLOCK ? Estado::OtraCopia : Estado::SinCandado;
    }
    // The file stays when the copy ends: removing it could leave a next
    // copy holding the lock on a file that no longer has its name.
    fd_ = fd;
    return Estado::Tomada;
}
