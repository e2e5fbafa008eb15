#include "Impresion.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "Archivos.h"
#include "Mensajes.h"

namespace Impresion {

namespace {
QString g_pdf;
std::function<QPrinterInfo()> g_fuente;
std::function<QString(const QString&)> g_selector;
}  // namespace

std::unique_ptr<QPrinter> CreaPdf(const QString& archivo) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(archivo);
    p->setPageSize(QPageSize(QPageSize::A4));
    return p;
}

namespace {
std::unique_ptr<QPrinter> Crea(Resultado* r, const QString& pdf) {
    if (!pdf.isEmpty()) return CreaPdf(pdf);
    const QPrinterInfo info = g_fuente ? g_fuente() : QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        r->estado = Estado::SinImpresora;
        return nullptr;
    }
    auto p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!p->isValid()) {
        r->estado = Estado::SinImpresora;
        return nullptr;
    }
    return p;
}

// The printer of a job, named so that a queue tells the jobs apart.
std::unique_ptr<QPrinter> Crea(Resultado* r, const QString& pdf, const QString& nombre) {
    std::unique_ptr<QPrinter> p = Crea(r, pdf);
    if (p) p->setDocName(nombre);
    return p;
}
}  // namespace

QString NombreDocumento(const QString& formulario, const QString& ejercicio, const QString& ruc) {
    QStringList partes;
    for (const QString& p : {formulario, ejercicio, ruc})
        if (!p.trimmed().isEmpty()) partes << p.trimmed();
    return partes.join(u' ');
}

namespace {

// Follows the file line by line and keeps each page's lines until the page
// ends: a sheet is scaled by what it draws, known only once it is whole. The
// painter begins with the first page.
class Trazador {
public:
    Trazador(QPrinter* p, const RangoPaginas& rango) : impresora_(p), rango_(rango) {}

    void Linea(const LineaMarcado& l) {
        if (!ok_) return;
        switch (l.tipo) {
        case LineaMarcado::Orientacion: {
            const QString v = l.texto.trimmed();
            if (v == QLatin1String("H")) orientacion_ = QPageLayout::Landscape;
            if (v == QLatin1String("V")) orientacion_ = QPageLayout::Portrait;
            break;
        }
        case LineaMarcado::NuevaHoja:
            if (!rango_.Fuera(ultimaHoja_)) pendiente_ = true;
            break;
        case LineaMarcado::Texto:
        case LineaMarcado::Cuadro:
        case LineaMarcado::Vertical:
            ultimaHoja_ = l.hoja;
            if (rango_.Fuera(l.hoja)) break;
            if (!empezada_ || pendiente_) {
                if (!Vuelca()) return;
                // A page takes the orientation in force when its first line comes.
                orientacionPagina_ = orientacion_;
                empezada_ = true;
                pendiente_ = false;
            }
            lineas_.push_back(l);
            break;
        default:
            break;
        }
    }

    bool Termina(Resultado* r) {
        if (ok_) Vuelca();
        if (pintor_.isActive() && !pintor_.end()) ok_ = false;
        r->paginas = paginas_;
        return ok_;
    }
    bool Empezo() const { return paginas_ > 0; }

private:
    // Draws the page kept so far, if any, on a page of its own.
    bool Vuelca() {
        if (lineas_.empty()) return true;
        impresora_->setPageOrientation(orientacionPagina_);
        if (paginas_ == 0) {
            if (!pintor_.begin(impresora_)) {
                ok_ = false;
                return false;
            }
        } else if (!impresora_->newPage()) {
            ok_ = false;
            return false;
        }
        ++paginas_;
        pintor_.resetTransform();
        Paginas::AjustaPagina(pintor_, Paginas::Tinta(lineas_));
        for (const LineaMarcado& l : lineas_) Paginas::Dibuja(pintor_, l);
        lineas_.clear();
        return true;
    }

    QPrinter* impresora_;
    RangoPaginas rango_;
    QPainter pintor_;
    QPageLayout::Orientation orientacion_ = QPageLayout::Portrait;
    QPageLayout::Orientation orientacionPagina_ = QPageLayout::Portrait;
    std::vector<LineaMarcado> lineas_;
    int ultimaHoja_ = 0;
    int paginas_ = 0;
    bool empezada_ = false;
    bool pendiente_ = false;
    bool ok_ = true;
};

}  // namespace

std::unique_ptr<QPrinter> CreaImpresora(Resultado* r, const QString& nombre) { return Crea(r, g_pdf, nombre); }

void FijaArchivoPdf(const QString& ruta) { g_pdf = ruta; }
QString ArchivoPdf() { return g_pdf; }

void FijaFuenteImpresora(std::function<QPrinterInfo()> f) { g_fuente = std::move(f); }
void FijaSelectorPdf(std::function<QString(const QString&)> f) { g_selector = std::move(f); }

namespace {

// Draws the report file on a printer made for the job.
Resultado Traza(const QString& ruta, const RangoPaginas& rango, QPrinter* impresora) {
    Resultado r;
    Trazador t(impresora, rango);
    if (!Paginas::Recorre(ruta, [&](const LineaMarcado& l) { t.Linea(l); })) {
        r.detalle = QStringLiteral("Archivo Físico del Reporte no Existe.");
        return r;
    }
    const bool ok = t.Termina(&r);
    impresora->setPageOrientation(QPageLayout::Portrait);
    if (!t.Empezo()) {
        r.estado = Estado::SinInformacion;
    } else if (!ok || impresora->printerState() == QPrinter::Error) {
        r.estado = Estado::Fallo;
        r.detalle = QStringLiteral("La impresora no aceptó el documento.");
    } else if (impresora->printerState() == QPrinter::Aborted) {
        r.estado = Estado::Cancelado;
    } else {
        r.estado = Estado::Impreso;
    }
    return r;
}

Resultado Imprime(const QString& ruta, const RangoPaginas& rango, const QString& pdf, const QString& nombre) {
    const QString documento = nombre.isEmpty() ? QFileInfo(ruta).fileName() : nombre;
    if (!pdf.isEmpty())
        return EscribePdf(pdf, [&](QPrinter& p) {
            p.setDocName(documento);
            return Traza(ruta, rango, &p);
        });
    Resultado r;
    std::unique_ptr<QPrinter> impresora = Crea(&r, QString(), documento);
    if (!impresora) return r;
    return Traza(ruta, rango, impresora.get());
}

// Whether a PDF file the printer wrote is whole: the engine does not tell a
// write that failed, but a file cut short lacks its closing marker.
bool PdfCompleto(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 6) return false;
    f.seek(qMax<qint64>(0, f.size() - 32));
    return f.readAll().trimmed().endsWith("%%EOF");
}

}  // namespace

Resultado EscribePdf(const QString& destino, const std::function<Resultado(QPrinter&)>& dibuja) {
    Resultado r;
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) {
        r.detalle = QStringLiteral("La impresora no aceptó el documento.");
        return r;
    }
    const QString temporal = carpeta.filePath(QStringLiteral("paginas.pdf"));
    {
        std::unique_ptr<QPrinter> pdf = CreaPdf(temporal);
        r = dibuja(*pdf);
    }
    if (!r.Ok()) return r;
    if (!PdfCompleto(temporal)) {
        r.estado = Estado::Fallo;
        r.detalle = QStringLiteral("La impresora no aceptó el documento.");
        return r;
    }
    // The file the user named is written only once its pages are whole, and
    // a copy cut short (a full disk) leaves none: the cause and the file are
    // told as the summary program tells the files it cannot write.
    FalloArchivo fallo;
    if (Archivos::Copia(temporal, destino, &fallo)) return r;
    r.estado = Estado::Fallo;
    r.numero = fallo.numero;
    r.detalle = fallo.texto + QStringLiteral("\nNo se pudo escribir ") + destino;
    return r;
}

Resultado ImprimeArchivo(const QString& ruta, const RangoPaginas& rango, const QString& nombre) {
    return Imprime(ruta, rango, g_pdf, nombre);
}

QString EligePdf(const QString& ruta) {
    const QFileInfo reporte(ruta);
    const QString sugerido = reporte.absoluteDir().filePath(reporte.completeBaseName() + QStringLiteral(".pdf"));
    if (!Mensajes::PreguntaSiNo(QStringLiteral("No hay una impresora instalada en este equipo. ¿Desea guardar las páginas "
                                               "del reporte en un archivo PDF?"),
                                QStringLiteral("Impresión")))
        return QString();
    return g_selector ? g_selector(sugerido)
                      : QFileDialog::getSaveFileName(nullptr, QStringLiteral("Guardar las páginas como PDF"), sugerido,
                                                     QStringLiteral("Documentos PDF (*.pdf)"));
}

Resultado OfrecePdf(const QString& ruta, const RangoPaginas& rango, const QString& nombre) {
    const QString titulo = QStringLiteral("Impresión");
    Resultado r;
    r.estado = Estado::Cancelado;
    const QString destino = EligePdf(ruta);
    if (destino.isEmpty()) return r;
    r = Imprime(ruta, rango, destino, nombre);
    if (r.Ok())
        Mensajes::Informacion(QStringLiteral("Las páginas del reporte se guardaron en el archivo ") + destino + u'.', titulo);
    return r;
}

void ReportaFallo(const Resultado& r) {
    const QString titulo = QStringLiteral("Impresión");
    switch (r.estado) {
    case Estado::Impreso: return;
    case Estado::SinImpresora: Mensajes::Error(QStringLiteral("No existe una impresora seleccionada.Verifique."), titulo); return;
    case Estado::Cancelado: Mensajes::Error(QStringLiteral("La Impresión ha sido Cancelada."), titulo); return;
    case Estado::SinInformacion: Mensajes::Error(QStringLiteral("No Existe Información a Imprimir.Verifique."), titulo); return;
    case Estado::Fallo:
        Mensajes::Error(QStringLiteral("Error Técnico : ( %1) ").arg(r.numero) + r.detalle, titulo);
        return;
    }
}

}  // namespace Impresion
