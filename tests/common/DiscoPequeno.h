#pragma once
#include <QByteArray>
#include <QString>

// A real small file system (tmpfs) mounted on a folder while the object
// lives, holding the files the folder held: a run meets a full disk as the
// kernel gives it, with the library's own buffering and commits in the way.
// Mounting needs the right to (root in CI): without it Montado() is false and
// Motivo() says why, for the test to skip with that reason.
class DiscoPequeno {
public:
    DiscoPequeno(const QString& carpeta, int kb = 64);
    ~DiscoPequeno();
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool Montado() const { return montado_; }
    // Why it could not be mounted, filled or given the folder's files.
    QString Motivo() const { return motivo_; }
    // A file named `nombre` takes all the room but a few bytes, less than a
    // block of the file system: the next write that needs a block fails.
    // False, with Motivo(), when it could not be filled or given the files.
    bool Llena(const QString& nombre = QStringLiteral("relleno"));
    // The room left, in bytes.
    qint64 Libre() const;

private:
    QByteArray ruta_;
    bool montado_ = false;
    QString motivo_;
};
