#include "InstanciaUnica.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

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
