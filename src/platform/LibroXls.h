#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

// Workbooks of the .xls format (97-2003, and the 95 format before it): the
// cells of the first worksheet as the sheet shows them, the result that a
// formula showed when the workbook was saved included. The file is an OLE2
// container, opened with libgsf; its "Workbook" stream ("Book" in older
// files) holds the records, decoded here. Every length and position read
// from the file is checked against what the file holds: a damaged or
// crafted file is refused, never read past its end. A string that runs past
// its record and the CONTINUE records after it, or a cell that names a
// shared string the workbook does not hold, is damage too: the workbook is
// refused rather than read with an empty cell.
namespace Xls {

enum class Estado {
    Leido,
    NoSeAbre,   // the file is missing or cannot be read
    NoEsLibro,  // not a workbook of this format, or a damaged one
    Protegido,  // encrypted: it needs its password to be read
    Grande,     // larger than any workbook the importers take
};

enum class Tipo : uint8_t {
    Vacia,
    Numero,     // a number shown in any number format
    Fecha,      // a number shown as a date
    FechaHora,  // shown as a date with its time
    Hora,       // shown as a time of day
    Texto,
    Logico,
    Error,      // "#DIV/0!", "#N/A"...
};

struct Celda {
    Tipo tipo = Tipo::Vacia;
    double numero = 0;  // Numero, Fecha, FechaHora, Hora; Logico as 0 or 1
    QString texto;      // what the sheet shows (below)
    QDate fecha;        // Fecha and FechaHora, when the day is a real one
};

// A number in the general form: up to 15 significant digits, an exponent
// ("1.5E+20") only when needed.
QString TextoGeneral(double v);

// The first worksheet of a workbook. A cell's text is: a number in the
// general form, or the figure its format shows where that is not the number
// itself (a whole number in an integer format of zeros padded with them,
// "00000000" giving 01234567; a percentage as a hundred times the number
// rounded to the format's decimals, without its sign, "0%" giving 20 for
// 0.2 and "0.00%" 12.5 for 0.125); a date as "dd/mm/yyyy" (with " hh:mm:ss"
// when its format shows the time), a time as "hh:mm:ss" ("hh:mm" when its
// format shows no seconds, here and with a date), a logical value as
// "VERDADERO" or "FALSO", an error as its code, a text as it is; an empty
// cell gives "".
class Hoja {
public:
    // Row and column counted from 0; outside what the sheet holds, an empty cell.
    Celda Lee(unsigned fila, unsigned col) const;
    // Rows up to the last one that holds a value (0 for an empty sheet).
    unsigned Filas() const { return static_cast<unsigned>(filas_.size()); }
    QString Nombre() const { return nombre_; }
    // The cells that hold a value.
    size_t Celdas() const { return celdas_; }

private:
    friend class Lector;
    static constexpr uint32_t kNinguna = UINT32_MAX;
    // How a number's format shows it: as the number, padded with zeros to
    // `cifras` digits, or as a percentage of `cifras` decimals; for a time,
    // `cifras` 1 when its format shows no seconds.
    enum class Forma : uint8_t { Numero, Ceros, Porcentaje };
    struct Guardada {
        Tipo tipo = Tipo::Vacia;
        Forma forma = Forma::Numero;
        uint8_t cifras = 0;
        uint32_t compartida = kNinguna;  // its number among the shared strings, or kNinguna
        double numero = 0;
        QString texto;
    };
    static QString Cifra(const Guardada& g);
    QString Compartida(uint32_t i) const;
    // Row by row, each as long as its last column kept.
    std::vector<std::vector<Guardada>> filas_;
    size_t celdas_ = 0;
    // The workbook's shared strings, one after another, and where each begins.
    QString compartidas_;
    std::vector<uint32_t> inicioCompartida_;
    bool base1904_ = false;
    QString nombre_;
};

// Columns past this one are not kept (the conversion reads none of them),
// which bounds the memory a workbook takes.
constexpr unsigned kColumnasGuardadas = 26;
// Files and streams larger than this are refused (Estado::Grande).
constexpr qint64 kTamanoMaximo = 64LL * 1024 * 1024;

// The workbook file at `ruta`.
Estado AbreLibro(const QString& ruta, Hoja* hoja);
// A whole file already in memory.
Estado LeeContenedor(const QByteArray& archivo, Hoja* hoja);
// The records of a workbook stream.
Estado LeeFlujo(const QByteArray& flujo, Hoja* hoja);

}  // namespace Xls
