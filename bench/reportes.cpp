// Figures of the report markup: a report of 1,000 sheets is written, read
// into the page model and one sheet drawn; the read is compared with a plain
// line read of the same file in the same run.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "Escritor.h"
#include "Impresion.h"
#include "Paginas.h"
#include "TextoWin.h"

namespace {

long MemoriaKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:")) return l.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void Escribe(const QString& ruta, int hojas) {
    Escritor::AbreReporte(ruta);
    iPaginaReporte = 1;
    AgregaLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    for (int h = 0; h < hojas; ++h) {
        if (h > 0) AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, h);
        for (int r = 0; r < 50; ++r) {
            const int y = 300 + r * 270;
            AgregaPos(300, y, QStringLiteral("Concepto de la fila %1").arg(r), false, 8, h);
            AgregaCuadro(150, y - 50, 6000, y + 220, h);
            AgregaPos(6500, y, QStringLiteral("       1,234,567"), false, 8, h);
        }
    }
    AgregaLinea(QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(hojas));
    Escritor::CierraReporte();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("00000001.PRN"));
    const int hojas = 1000;
    QElapsedTimer t;

    t.start();
    Escribe(ruta, hojas);
    const qint64 escritura = t.elapsed();

    // Each read runs three times; the best time counts, as the machine is shared.
    long lineas = 0;
    qint64 plano = 1 << 30, lectura = 1 << 30;
    DocumentoPantalla doc;
    long memModelo = 0;
    for (int vez = 0; vez < 3; ++vez) {
        t.restart();
        lineas = 0;
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        while (!f.atEnd()) {
            const QString l = TextoWin::DecodificaCp1252(f.readLine());
            lineas += l.isEmpty() ? 0 : 1;
        }
        plano = qMin(plano, qMax<qint64>(1, t.elapsed()));

        doc = DocumentoPantalla();
        const long memAntes = MemoriaKb();
        t.restart();
        Paginas::CargaPantalla(ruta, RangoPaginas{}, &doc);
        lectura = qMin(lectura, t.elapsed());
        if (vez == 0) memModelo = MemoriaKb() - memAntes;
    }

    // Drawing one sheet only needs that sheet: read it alone through a range.
    t.restart();
    DocumentoPantalla una;
    Paginas::CargaPantalla(ruta, RangoPaginas{true, 500, 500}, &una);
    const qint64 lecturaUna = t.elapsed();
    QImage imagen(1200, 1000, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    t.restart();
    {
        QPainter p(&imagen);
        Paginas::EscalaTwips(p);
        for (const LineaMarcado& l : doc.hojas[499].lineas) Paginas::Dibuja(p, l);
    }
    const qint64 dibujo = t.elapsed();

    // Printing streams the file: only the sheet being drawn is held.
    doc = DocumentoPantalla();
    Impresion::FijaArchivoPdf(dir.filePath(QStringLiteral("salida.pdf")));
    const long memImpresion = MemoriaKb();
    t.restart();
    const Impresion::Resultado r = Impresion::ImprimeArchivo(ruta, RangoPaginas{});
    const qint64 impresion = t.elapsed();
    const long memImpresionKb = MemoriaKb() - memImpresion;

    std::printf("sheets %d, lines %ld\n", hojas, lineas);
    std::printf("write            %6lld ms\n", static_cast<long long>(escritura));
    std::printf("plain line read  %6lld ms\n", static_cast<long long>(plano));
    std::printf("parse to model   %6lld ms  (%.2fx the plain read; target <= 3x)\n", static_cast<long long>(lectura),
                double(lectura) / double(plano));
    std::printf("one sheet read   %6lld ms  (range of one sheet: %zu lines kept)\n",
                static_cast<long long>(lecturaUna), una.hojas[0].lineas.size());
    std::printf("one sheet drawn  %6lld ms  (target < 50 ms)\n", static_cast<long long>(dibujo));
    std::printf("model memory     %6ld kB for all sheets (%.1f kB a sheet)\n", memModelo, double(memModelo) / hojas);
    std::printf("print to PDF     %6lld ms  (%d pages, memory growth %ld kB while streaming)\n",
                static_cast<long long>(impresion), r.paginas, memImpresionKb);
    return 0;
}
