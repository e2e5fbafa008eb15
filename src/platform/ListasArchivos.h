#pragma once
#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

// The drive, folder and file lists with which the import windows pick a
// file. Each tells of a change by its Cambio signal, whether the user or the
// code made it.

// The drives: the roots of the mounted volumes ("/" first).
class ListaUnidades : public QComboBox {
    Q_OBJECT
public:
    explicit ListaUnidades(QWidget* parent = nullptr);
    QString Unidad() const;
    // Chooses the drive that holds a path; false (nothing changes) when it
    // cannot be read.
    bool FijaUnidad(const QString& ruta);
    // The root of the volume that holds a path.
    static QString RaizDe(const QString& ruta);
    // Why a drive's (or a folder's) list cannot be read: the system's error
    // code (errno), 0 when it can.
    static int Causa(const QString& unidad);
    // Tests answer for causes they cannot make (a full or failing device);
    // an empty function restores the folder's own answer.
    static void FijaSonda(std::function<int(const QString&)> sonda);

signals:
    void Cambio(const QString& unidad);
    // The user picked a drive that cannot be read (its cause, an errno): the
    // list is back on the drive it showed before.
    void Fallo(const QString& unidad, int causa);

private:
    void Llena();
    QString actual_;
};

// The folders: the chosen folder's ancestors, one inside the other, and
// below it its subfolders. A double-click or Enter on a folder chooses it;
// typing a folder's first letters goes to it.
class ListaCarpetas : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListaCarpetas(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    // False (nothing changes) when the folder cannot be read.
    bool FijaPath(const QString& carpeta);

signals:
    void Cambio(const QString& carpeta);

private:
    void Elige(QTreeWidgetItem* item);
    QString path_;
};

// The files of a folder whose names match a pattern ("A.TXT;B.xls", "*"
// and "?" allowed), compared without regard to case. One file can be
// selected.
class ListaArchivos : public QListWidget {
    Q_OBJECT
public:
    explicit ListaArchivos(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    void FijaPath(const QString& carpeta);
    QString Pattern() const { return patron_; }
    void FijaPattern(const QString& patron);
    void Refresca();
    // The selected file's name, "" when none is selected.
    QString FileName() const;
    // Selects the file of that name (any case); false when it is not listed.
    bool Selecciona(const QString& nombre);

private:
    QString path_;
    QString patron_;
};

// The file of a folder named `nombre`, compared without regard to case (the
// exact name first): its full path, or "" when the folder holds none.
QString BuscaArchivo(const QString& carpeta, const QString& nombre);
