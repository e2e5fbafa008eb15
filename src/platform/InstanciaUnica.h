#pragma once
#include <QString>
#include <memory>

class QLockFile;

// One running copy per program: a lock file "<programa>.lock" in the user's
// runtime folder (or the folder given). A copy that ended without releasing
// its lock leaves a stale file that the next start takes over.
class InstanciaUnica {
public:
    explicit InstanciaUnica(const QString& programa, const QString& carpeta = QString());
    ~InstanciaUnica();
    // True when this is the only running copy (the lock is now ours).
    bool Adquiere();
    bool Tomada() const { return tomada_; }
    QString Ruta() const { return ruta_; }

private:
    QString ruta_;
    std::unique_ptr<QLockFile> lock_;
    bool tomada_ = false;
};

// One running copy per database, whichever user runs it: users of one
// installation each have a runtime folder of their own, and the database
// they share is what two copies must not edit at once. The lock is the
// operating system's lock on the file "<database file>.<programa>.lock"
// beside the database (its canonical path: a link to the database names the
// same lock). The system holds it for the copy until the copy ends, however
// it ends: a crash leaves the file behind, but no lock on it.
class InstanciaPorBase {
public:
    enum class Estado {
        Tomada,      // the lock is now this copy's
        OtraCopia,   // another running copy holds it
        SinCandado,  // the folder holds no lock at all, nor can one be made
                     // there: no database file, or a read-only folder
        Impedida     // a file stands where the lock is, and cannot serve as
                     // one (a link, a file this user may not open...): no
                     // copy can tell whether another one runs (Motivo says why)
    };
    InstanciaPorBase(const QString& programa, const QString& rutaBase);
    ~InstanciaPorBase();
    InstanciaPorBase(const InstanciaPorBase&) = delete;
    InstanciaPorBase& operator=(const InstanciaPorBase&) = delete;

    Estado Adquiere();
    QString Ruta() const { return ruta_; }  // empty when there is no database file
    // Why the lock file could not serve, in the system's words (Impedida).
    QString Motivo() const { return motivo_; }

private:
    Estado Impide(const QString& motivo);

    QString ruta_;
    QString motivo_;
    unsigned modo_ = 0;  // the database file's permissions
    unsigned grupo_ = 0;  // and its group
    int fd_ = -1;
};
