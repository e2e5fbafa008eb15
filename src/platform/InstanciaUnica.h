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
