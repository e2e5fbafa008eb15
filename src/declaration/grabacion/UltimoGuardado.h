#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

// A stored return as the last save left it, or as the window found it in
// the store: its header, casilla rows, monthly rows and every stored detail
// table. Windows that keep their rows in the stored tables themselves (the
// asset annexes, the assistants' casilla rows) write there before any save;
// leaving the return without saving puts those tables back as they were,
// so that "No" to saving keeps the last save whole.
namespace Grabacion {

class UltimoGuardado {
public:
    // The stored rows of the return of `ruc` (the exercise and form code of the module).
    static UltimoGuardado Lee(const QString& ruc);
    const QString& Ruc() const { return ruc_; }
    // A header that a completed save numbered: the return is a stored one.
    bool Guardada() const { return guardada_; }
    // Puts back every table whose rows of the return differ from those read,
    // in one transaction. Raises Fallo.
    void Repone() const;
    // The tables a stored return keeps its rows in.
    static const QStringList& Tablas();

private:
    struct Filas {
        QString tabla;
        QStringList columnas;
        QList<QPair<qint64, QVariantList>> filas;  // rowid and values, in rowid order
        bool operator==(const Filas&) const = default;
    };
    static Filas LeeTabla(const QString& tabla, const QString& ruc);
    QString ruc_;
    bool guardada_ = false;
    std::vector<Filas> tablas_;
};

}  // namespace Grabacion
