#include "ImprimeInconsistencias.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QFileInfo>

#include "Globales.h"
#include "Impresion.h"
#include "Mensajes.h"
#include "TextoWin.h"
#include "Vb.h"

namespace Inconsistencias {

namespace {

void Linea(Pagina& p, int x1, int y1, int x2, int y2) {
    Trazo t;
    t.tipo = Trazo::Linea;
    t.x = x1, t.y = y1, t.x2 = x2, t.y2 = y2;
    p.push_back(t);
}

void Texto(Pagina& p, int x, int y, const QString& s, bool negrita) {
    Trazo t;
    t.x = x, t.y = y, t.texto = s, t.negrita = negrita;
    p.push_back(t);
}

void Marco(Pagina& p, int izq, int arriba, int der, int abajo) {
    Linea(p, izq, arriba, izq, abajo);
    Linea(p, der, arriba, der, abajo);
    Linea(p, izq, arriba, der, arriba);
    Linea(p, izq, abajo, der, abajo);
}

void Error(const QString& texto) { Mensajes::Muestra(texto, Msg::Critico, QStringLiteral("Impresión")); }

}  // namespace

std::vector<Pagina> Diseno(const QStringList& lineas, const QDateTime& ahora) {
    std::vector<Pagina> paginas(1);
    Pagina& primera = paginas.front();
    Texto(primera, 400, 300, Vb::FechaDMA(ahora.date()), true);
    Texto(primera, 4500, 300, QStringLiteral("INCONSISTENCIAS DETECTADAS "), true);
    Texto(primera, 400, 570, ahora.time().toString(QStringLiteral("HH:mm:ss")), true);
    Texto(primera, 3500, 570, QStringLiteral("DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2006"),
          true);

    // A long list goes on on a new page from the top of the list area, so
    // that no line is printed off the page.
    int enPagina = 0;
    for (int n = 1; n <= lineas.size(); ++n) {
        if (enPagina == kLineasPorPagina) {
            paginas.emplace_back();
            enPagina = 0;
        }
        Texto(paginas.back(), 400, 1000 + 270 * enPagina,
              QString::number(n) + QStringLiteral(". ") + lineas[n - 1], false);
        ++enPagina;
    }
    Pagina& ultima = paginas.back();
    Texto(ultima, 500, 1000 + 270 * enPagina,
          QStringLiteral(" Inconsistencias Detectadas : ") + QString::number(lineas.size()), false);
    Marco(ultima, 300, 720, 10000, 1270 + 270 * enPagina);
    return paginas;
}

void DibujaPagina(QPainter& p, const Pagina& pagina, int resolucion) {
    auto px = [resolucion](int twips) { return twips * resolucion / 1440.0; };
    QFont fuente(QStringLiteral("Courier new"));
    fuente.setPointSizeF(8);
    p.setPen(QPen(Qt::black, 1));
    for (const Trazo& t : pagina) {
        if (t.tipo == Trazo::Linea) {
            p.drawLine(QPointF(px(t.x), px(t.y)), QPointF(px(t.x2), px(t.y2)));
            continue;
        }
        fuente.setBold(t.negrita);
        p.setFont(fuente);
        // The position is the top of the text line, as the printer's current position was.
        p.drawText(QPointF(px(t.x), px(t.y) + QFontMetricsF(fuente, p.device()).ascent()), t.texto);
    }
}

namespace {
// The list on a printer's pages; false when the printer would not start.
bool Dibuja(QPrinter& impresora, const QStringList& lineas, const QDateTime& ahora) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QPainter p;
    const bool abierta = p.begin(&impresora);
    if (abierta) {
        const auto paginas = Diseno(lineas, ahora);
        for (size_t i = 0; i < paginas.size(); ++i) {
            if (i > 0) impresora.newPage();
            DibujaPagina(p, paginas[i], impresora.resolution());
        }
        p.end();
    }
    QGuiApplication::restoreOverrideCursor();
    Eventos::DejaPasar();
    return abierta;
}

// A desktop without a printer: after the system's message, the list may go
// to a PDF file, as the declaration's print offers it.
bool OfrecePdf(const QStringList& lineas, const QDateTime& ahora) {
    Error(QStringLiteral("No existe una impresora seleccionada.Verifique."));
    const QString destino = Impresion::EligePdf(sArchivoSalida);
    if (destino.isEmpty()) return false;
    // Written whole or not at all, as the declaration's pages are.
    const Impresion::Resultado r = Impresion::EscribePdf(destino, [&](QPrinter& pdf) {
        Impresion::Resultado dibujado;
        if (Dibuja(pdf, lineas, ahora)) dibujado.estado = Impresion::Estado::Impreso;
        dibujado.detalle = QStringLiteral("La impresora no aceptó el documento.");
        return dibujado;
    });
    if (!r.Ok()) {
        Impresion::ReportaFallo(r);
        return false;
    }
    Mensajes::Informacion(QStringLiteral("Las páginas del reporte se guardaron en el archivo ") + destino + u'.',
                          QStringLiteral("Impresión"));
    return true;
}
}  // namespace

bool ImprimeInconsistencias(const QString& archivoPdf, const QDateTime& ahora) {
    QFile f(sArchivoSalida);
    if (sArchivoSalida.isEmpty() || !f.exists()) {
        Error(QStringLiteral("Error Técnico : (53) No se encontró el archivo ") + sArchivoSalida);
        return false;
    }
    QStringList lineas;
    if (!TextoWin::LeeLineas(sArchivoSalida, &lineas)) {
        Error(QStringLiteral("Error Técnico : (75) No se pudo leer el archivo ") + sArchivoSalida);
        return false;
    }
    std::unique_ptr<QPrinter> impresora;
    if (!archivoPdf.isEmpty()) {
        impresora = Impresion::CreaPdf(archivoPdf);
    } else {
        Impresion::Resultado r;
        impresora = Impresion::CreaImpresora(&r, QFileInfo(sArchivoSalida).fileName());
        if (!impresora) return OfrecePdf(lineas, ahora);
    }
    const bool abierta = Dibuja(*impresora, lineas, ahora);
    if (!abierta) Error(QStringLiteral("No existe una impresora seleccionada.Verifique."));
    return abierta;
}

}  // namespace Inconsistencias
