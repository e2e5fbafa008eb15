// The print markup: the line reader, the viewer's page model and drawing,
// and Quirrin's flow-text renderer, over any report file.
//
// Input: one piece of page-range bytes, then the report file's bytes.
#include <QFile>
#include <QImage>
#include <QPainter>

#include "Decimal.h"
#include "EntradaFuzz.h"
#include "LineaRep.h"
#include "Marcado.h"
#include "Mensajes.h"
#include "Paginas.h"
#include "Programa.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Aplicacion();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    Fuzz::Aplicacion();
    EntradaFuzz e(datos, largo);
    const QByteArray rangoBytes = e.Pieza();
    const QByteArray archivo = e.Resto();

    for (const QByteArray& b : archivo.split('\n')) {
        const LineaMarcado l = Marcado::LeeLinea(QString::fromLatin1(b));
        if (l.tipo == LineaMarcado::Texto || l.tipo == LineaMarcado::Vertical || l.tipo == LineaMarcado::Cuadro) FUZZ_CUMPLE(l.hoja >= 0);
        if (l.tipo == LineaMarcado::Color) (void)Marcado::LeeColor(l.texto);
    }

    const QString carpeta = Fuzz::Carpeta();
    const QString nombre = QStringLiteral("00000001.PRN");
    {
        QFile f(carpeta + nombre);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(archivo);
    }

    RangoPaginas rango;
    if (rangoBytes.size() >= 3) {
        rango.activo = true;
        rango.desde = static_cast<signed char>(rangoBytes[1]);
        rango.hasta = static_cast<signed char>(rangoBytes[2]);
    }
    DocumentoPantalla doc;
    FUZZ_CUMPLE(Paginas::CargaPantalla(carpeta + nombre, rango, &doc));
    FUZZ_CUMPLE(!doc.hojas.empty() && doc.hojas.size() <= 32768);
    // The viewer draws one sheet at a time on a surface scaled to twips.
    QImage lienzo(120, 160, QImage::Format_RGB32);
    lienzo.fill(doc.fondo);
    {
        QPainter p(&lienzo);
        Paginas::EscalaTwips(p);
        int dibujadas = 0;
        for (const LineaMarcado& l : doc.hojas.front().lineas) {
            if (++dibujadas > 64) break;
            Paginas::Dibuja(p, l);
        }
    }

    GrabadorMensajes mensajes;
    sRutaReportes = carpeta;
    try {
        (void)LineaRep::ProcesaReporte(nombre);
    } catch (const ErrorEjecucion&) {
        // A number past the range (a font size of eleven digits) is the
        // run-time error 6 that quirrin reports and ends on, not a crash.
    }
    return 0;
}
