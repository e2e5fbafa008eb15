#pragma once
#include <sqlite3.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstdio>

// The database engine on a full disk, for the files of one folder: every
// write it makes there (the database, its log, the shared-memory index it
// builds when it opens a database) fails as a full disk fails it, with
// ENOSPC. The engine's own way to the file system is narrowed while the
// object lives; a test cannot fill a disk, and the engine follows no link to
// /dev/full.
class MotorDiscoLleno {
public:
    explicit MotorDiscoLleno(const QString& carpeta) {
        carpeta_ = QFile::encodeName(carpeta);
        sqlite3_vfs* v = sqlite3_vfs_find(nullptr);
        v->xSetSystemCall(v, "write", reinterpret_cast<sqlite3_syscall_ptr>(&Escribe));
        v->xSetSystemCall(v, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&EscribeEn));
        v->xSetSystemCall(v, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&EscribeEn));
    }
    ~MotorDiscoLleno() {
        sqlite3_vfs* v = sqlite3_vfs_find(nullptr);
        for (const char* llamada : {"write", "pwrite", "pwrite64"}) v->xSetSystemCall(v, llamada, nullptr);
    }
    MotorDiscoLleno(const MotorDiscoLleno&) = delete;
    MotorDiscoLleno& operator=(const MotorDiscoLleno&) = delete;

private:
    static bool EnCarpeta(int fd) {
        char enlace[64];
        std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
        char ruta[4096];
        const ssize_t n = ::readlink(enlace, ruta, sizeof ruta - 1);
        return n > 0 && QByteArray(ruta, static_cast<int>(n)).startsWith(carpeta_);
    }
    static ssize_t Escribe(int fd, const void* datos, size_t n) {
        if (!EnCarpeta(fd)) return ::write(fd, datos, n);
        errno = ENOSPC;
        return -1;
    }
    static ssize_t EscribeEn(int fd, const void* datos, size_t n, off_t donde) {
        if (!EnCarpeta(fd)) return ::pwrite(fd, datos, n, donde);
        errno = ENOSPC;
        return -1;
    }
    static inline QByteArray carpeta_;
};
