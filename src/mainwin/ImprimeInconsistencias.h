#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

// Printing the consistency list: a numbered list of the validation messages
// under a dated header, with a frame and a count line. Positions in twips
// from the top-left corner of the printable area, Courier new 8.
namespace Inconsistencias {

struct Trazo {
    enum Tipo { Texto, Linea } tipo = Texto;
    int x = 0, y = 0;    // Texto: position; Linea: start
    int x2 = 0, y2 = 0;  // Linea: end
    QString texto;
    bool negrita = false;
};
using Pagina = std::vector<Trazo>;

// Lines of a page before the list goes on on a new one.
inline constexpr int kLineasPorPagina = 40;

// The pages of the list for these message lines at this moment.
std::vector<Pagina> Diseno(const QStringList& lineas, const QDateTime& ahora);

// Draws one page on a painter whose device is in its own resolution.
void DibujaPagina(QPainter& p, const Pagina& pagina, int resolucion);

// Prints the message file sArchivoSalida on the default printer, or into a
// PDF file when archivoPdf is given; without a printer the user may name a
// PDF file for it. Failures are shown under "Impresión". False when nothing
// was printed.
bool ImprimeInconsistencias(const QString& archivoPdf = QString(),
                            const QDateTime& ahora = QDateTime::currentDateTime());

}  // namespace Inconsistencias
