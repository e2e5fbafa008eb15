#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

#include "Archivos.h"
#include "Base.h"

// Registers a report file in the host's SPOOL table and gives it its name:
// eight digits (one sequence over the whole table, shared by every program
// that registers this way) and ".PRN". Secuencia counts per report code.
// Reading the maxima and adding the row is one unit of work, which holds the
// database's write lock from its start, so two programs never get the same
// name. On failure returns "" with the error in *error; nothing is
// stored.
QString RegistraSpool(const QString& codRep, int tipDoc, const QString& ruc, ErrorSQL* error = nullptr,
                      const QDateTime& ahora = QDateTime::currentDateTime());

// A report file and the SPOOL row that registers it go together. The row is
// added inside a unit of work that is committed only once the file is whole;
// a report that fails leaves neither: what was written of its file is
// removed and its row undone (a rollback, which a full disk cannot refuse,
// where a later DELETE could fail and leave the row of a file that is gone).
// While it lives the unit holds the database's write lock, as the numbering
// does. The caller writes and closes the file itself.
class ReporteSpool {
public:
    ReporteSpool() = default;
    // A report neither kept nor discarded is discarded.
    ~ReporteSpool();
    ReporteSpool(const ReporteSpool&) = delete;
    ReporteSpool& operator=(const ReporteSpool&) = delete;

    // Starts the unit and registers the report, whose file is named in
    // `carpeta`. False with Error() when the unit cannot start or the row
    // cannot be added: nothing is then registered.
    bool Registra(const QString& codRep, int tipDoc, const QString& ruc, const QString& carpeta,
                  const QDateTime& ahora = QDateTime::currentDateTime());
    bool Registrado() const { return unidad_.has_value(); }
    QString Archivo() const { return archivo_; }  // "00000012.PRN"
    QString Ruta() const { return ruta_; }        // carpeta + "/" + Archivo()
    const ErrorSQL& Error() const { return error_; }

    // The file is whole and closed: the row is kept. False with Error() when
    // the row cannot be committed; the file is then removed as well.
    bool Confirma();
    // Removes the file and undoes the row.
    void Descarta();

private:
    std::optional<Transaccion> unidad_;
    QString archivo_;
    QString ruta_;
    ErrorSQL error_;
};
