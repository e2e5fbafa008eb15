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
// they share is what two copies must not edit at once. The locks are the
// operating system's: on the database file itself, taken by every copy that
// may write it (whatever it may do in the folder, where the engine writes
// the database as soon as the log files it needs are there), and on the file
// "<database file>.<programa>.lock" beside it, where one is there or can be
// made (canonical paths: a link to the database names the same locks). The
// system holds them for the copy until the copy ends, however it ends: a
// crash leaves the file behind, but no lock on it. The engine's own locks on
// the database are of another kind and never meet these; the descriptor that
// holds the database's lock stays open while the object lives, since
// closing one would drop the engine's locks of this process on the file.
class InstanciaPorBase {
public:
    enum class Estado {
        Tomada,      // the lock is now this copy's
        OtraCopia,   // another running copy holds it
        SinCandado,  // no lock at all: no database file, or one this user
                     // may not write, in a folder that holds no lock file
                     // nor can have one made
        Impedida     // a file stands where the lock file goes, and cannot
                     // serve as one (a link, a file this user may not
                     // open...): no copy can tell whether another one runs
                     // (Motivo says why)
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
    Estado BloqueaBase();
    Estado BloqueaArchivo();
    Estado Impide(const QString& motivo);

    QString base_;
    QString ruta_;
    QString motivo_;
    unsigned modo_ = 0;   // the database file's permissions
    unsigned grupo_ = 0;  // and its group
    int fdBase_ = -1;
    int fd_ = -1;
    bool tomada_ = false;
};
