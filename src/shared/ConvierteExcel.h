#pragma once
#include <QString>
#include <QTemporaryDir>
#include <QVector>
#include <functional>
#include <memory>

// Workbook to text: the importers accept a detail list as a "|"-separated
// text file or as a workbook (.xls) of the same name. A fixed range of the
// workbook's first worksheet, chosen by a template ("1" to "12", the
// importer's kind), becomes lines in the layout of that kind's text file:
// one line a row, every field trimmed and followed by "|", written in
// Windows-1252 with CR LF. Rows whose line is too short (empty rows) are
// passed over, and so is a fixed-asset class row ("6", "7") whose cells are
// all empty: the class keeps what the annex holds.
//
// A cell gives what the sheet shows (LibroXls.h): a DNI shown through
// "00000000" with its zeros, a percentage as its figure. Whatever else a
// number column holds (a text, an amount shown as a date or a time, a
// formula's error) goes to the kind's checks as the sheet shows it, trimmed,
// as the same text in a text file would: the thousands rule and the
// refusals are the checks'. Only an empty cell gives an empty field. What
// a line of the text file cannot hold inside a field (a line break, a "|",
// a C1 control character) is written as a control character, which the
// checks refuse: SUB, or for a "|" Importacion::kBarraDeCelda, whose report
// line names the "|". That line is refused with its report line and the
// others import.
//
// Templates: "1" partners, "2" (no caller), "3" representation expenses,
// "4" counterpart balances of a financial-statement casilla, "5" exports,
// "6" and "7" fixed-asset classes, "8" monthly payments (casilla 128),
// "9" and "10" payments of casillas 131 and 126, "11" rentals,
// "12" collaboration contracts.
//
// Writes the text into `salida`. A template outside "1" to "12" reads
// nothing and leaves the output empty. False, with a message for the user in
// *error, when the workbook cannot be read (not found, not a workbook of the
// .xls format, damaged, protected).
// With `filas`, the sheet's row of each line written (line n in element n-1).
bool ConvierteExcel(const QString& libro, const QString& plantilla, const QString& salida, QString* error,
                    QVector<int>* filas = nullptr);

// The same lines handed one by one to `linea` (without their line end), each
// with the sheet's row it comes from (from 1, as the sheet numbers its rows),
// for a reader whose file has another layout.
bool LineasLibro(const QString& libro, const QString& plantilla,
                 const std::function<void(const QString&, int)>& linea, QString* error);

// The sheet's column each field of the template's lines comes from, field k
// in position k-1 ("8" gives " BCDEF"); a blank for a field the conversion
// works out (casilla 128's month, an asset class), "" for an unknown
// template. A refusal of a workbook's line names its field by this column.
QString ColumnasLibro(const QString& plantilla);

// The conversion into a private temporary file (never beside the user's
// workbook), removed with this object.
class LibroComoTexto {
public:
    bool Convierte(const QString& libro, const QString& plantilla);
    QString Archivo() const { return archivo_; }
    QString Error() const { return error_; }
    // The sheet's row of each line of Archivo() (line n in element n-1), so
    // that a report names the row the user sees.
    const QVector<int>& Filas() const { return filas_; }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString archivo_;
    QVector<int> filas_;
    QString error_;
};
