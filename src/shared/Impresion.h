#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "Paginas.h"

class QPrinter;
class QPrinterInfo;

// Sending a report file to the printer: the default printer through CUPS, or
// a PDF file when one is set. The same painter draws the screen and the paper.
namespace Impresion {

enum class Estado { Impreso, SinImpresora, Cancelado, SinInformacion, Fallo };
struct Resultado {
    Estado estado = Estado::Fallo;
    int paginas = 0;
    int numero = 482;  // of a failure: the printer's, or the cause a file was not written
    QString detalle;
    bool Ok() const { return estado == Estado::Impreso; }
};

// Empty: the default printer. Otherwise every job goes to this PDF file.
void FijaArchivoPdf(const QString& ruta);
QString ArchivoPdf();

// The name a print job carries in the printer's queue (and a PDF its title):
// the return's form, year and RUC, "0QVZ 2019 20102345674".
QString NombreDocumento(const QString& formulario, const QString& ejercicio, const QString& ruc);

// The printer of a job: the PDF file when one is set, else the default
// printer; nullptr (with the state SinImpresora) when there is none. The
// document takes the name given.
std::unique_ptr<QPrinter> CreaImpresora(Resultado* r, const QString& nombre = QString());

// Draws the lines in file order, a new page at each "pNuevaHoja", the
// orientation tags acting on the pages that follow; the range keeps only its
// sheets. A page is started only when something is drawn on it. The job is
// named `nombre`, or after the report file when no name is given.
Resultado ImprimeArchivo(const QString& ruta, const RangoPaginas& rango, const QString& nombre = QString());

// Reports a failed job the way the print job reports its failures (title
// "Impresión", error icon). Nothing is shown for a job that printed.
void ReportaFallo(const Resultado& r);

// A desktop without a printer: after the system's message, the user may write
// the pages to a PDF file instead. Asks, lets the user name the file (the
// report's name with ".pdf" in the report folder is offered) and writes it;
// says where it went. Impreso only when the file was written.
Resultado OfrecePdf(const QString& ruta, const RangoPaginas& rango, const QString& nombre = QString());
// Its question and its file chooser, for a print that draws its own pages
// (ruta: the file printed, whose name with ".pdf" is offered): the file the
// user names, "" when the user wants none.
QString EligePdf(const QString& ruta);
// The A4 PDF printer that writes a print's pages into a file.
std::unique_ptr<QPrinter> CreaPdf(const QString& archivo);
// A PDF file written whole or not at all: `dibuja` draws the pages on an A4
// PDF printer whose file is private and temporary, which is copied onto
// `destino` once complete. A copy that fails (a full disk) leaves no file at
// destino, or the one that was there as it was, and gives Fallo with the
// cause's number and text and the file ("Disco lleno\nNo se pudo escribir
// ..."), as ReportaFallo tells it.
Resultado EscribePdf(const QString& destino, const std::function<Resultado(QPrinter&)>& dibuja);

// Seams for tests: the default printer (QPrinterInfo::defaultPrinter) and
// the file chooser (a save dialog). Empty functions restore them.
void FijaFuenteImpresora(std::function<QPrinterInfo()> f);
void FijaSelectorPdf(std::function<QString(const QString& sugerido)> f);

}  // namespace Impresion
