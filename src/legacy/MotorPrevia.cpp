#include "MotorPrevia.h"

#include <QDir>
#include <QPrinter>

#include "Globales.h"
#include "Impresion.h"
#include "Paginas.h"
#include "Spool.h"
#include "Vb.h"

namespace {

struct TextoError {
    int numero;
    const char* texto;
};
// The run-time errors the commands can raise, as the run time words them.
const TextoError kErrores[] = {
    {6, "Desbordamiento"},
    {9, "El subíndice está fuera del intervalo"},
    {13, "No coinciden los tipos"},
    {52, "Nombre o número de archivo incorrecto"},
    {75, "Error de acceso a la ruta o el archivo"},
    {340, "El elemento de la matriz de controles no existe"},
    {482, "Error de impresora"},
    {484,
     "Problema al obtener información de la impresora del sistema. Asegúrese de que la impresora esté "
     "configurada correctamente"},
};

const QVariant& Elemento(const QVariantList& c, int i) {
    if (i >= c.size()) LanzaErrorPrevia(9);
    return c[i];
}

// An element used as a 16-bit integer: a number (a half rounds to the even
// neighbour) or a text that reads as one.
int Entero16(const QVariant& v) {
    Decimal d;
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            d = Decimal(v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            d = Decimal::DesdeDouble(v.toDouble());
            break;
        case QMetaType::Bool:
            d = Decimal(v.toBool() ? -1 : 0);
            break;
        default:
            if (!Vb::EsNumero(Vb::Texto(v))) LanzaErrorPrevia(13);
            d = Vb::ANumero(Vb::Texto(v));
    }
    const Decimal r = d.RedondeaPar(0);
    if (r < Decimal(-32768) || r > Decimal(32767)) LanzaErrorPrevia(6);
    return static_cast<int>(r.AEntero());
}

bool Bandera(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString t = Vb::Texto(v).trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (!Vb::EsNumero(t)) LanzaErrorPrevia(13);
    return !Vb::ANumero(t).EsCero();
}

// A field of a spool line: the element as its own text. A "|" would shift
// every later field of the line, so it is written as "¦".
QString Campo(const QVariant& v) { return Vb::Texto(v).replace(QLatin1Char('|'), QChar(0xA6)); }

}  // namespace

void LanzaErrorPrevia(int numero) {
    for (const TextoError& e : kErrores)
        if (e.numero == numero) throw ErrorPrevia{numero, QString::fromUtf8(e.texto)};
    throw ErrorPrevia{numero, QStringLiteral("Error %1").arg(numero)};
}

ErrorPrevia ErrorDeBase(const ErrorSQL& e) { return {e.numero, QStringLiteral("Error Número %1 - ").arg(e.numero) + e.texto}; }

MotorPrevia::MotorPrevia() : picPrevia_(1) {}

MotorPrevia::~MotorPrevia() { CierraTrabajo(); }

void MotorPrevia::pImpritext(const QVariantList& sComando) {
    const QString nombre = Vb::Texto(Elemento(sComando, 0));
    recibidos_ << nombre;
    if (nombre == QLatin1String("Cabecera")) {
        if (Imprimiendo()) Cabecera(sComando);
    } else if (nombre == QLatin1String("pPos")) {
        ppos(Entero16(Elemento(sComando, 1)), Entero16(Elemento(sComando, 2)),
             Vb::Texto(Elemento(sComando, 3)), Bandera(Elemento(sComando, 4)),
             Entero16(Elemento(sComando, 5)), Entero16(Elemento(sComando, 6)));
        if (Imprimiendo())
            EscribeSpool(QStringLiteral("pPos|") + Campo(sComando[1]) + u'|' + Campo(sComando[2]) + u'|' +
                         Campo(sComando[3]) + u'|' +
                         (Bandera(sComando[4]) ? QStringLiteral("TRUE") : QStringLiteral("False")) + u'|' +
                         Campo(sComando[5]) + u'|' + Campo(sComando[6]) + u'|');
    } else if (nombre == QLatin1String("pCuadro")) {
        pCuadro(Entero16(Elemento(sComando, 1)), Entero16(Elemento(sComando, 2)),
                Entero16(Elemento(sComando, 3)), Entero16(Elemento(sComando, 4)),
                Entero16(Elemento(sComando, 5)));
        if (Imprimiendo())
            EscribeSpool(QStringLiteral("pCuadro|") + Campo(sComando[1]) + u'|' + Campo(sComando[2]) + u'|' +
                         Campo(sComando[3]) + u'|' + Campo(sComando[4]) + u'|' + Campo(sComando[5]) + u'|');
    } else if (nombre == QLatin1String("pNuevaHoja")) {
        pNuevaHoja();
        if (Imprimiendo()) EscribeSpool(QStringLiteral("pNuevaHoja"));
    } else if (nombre == QLatin1String("Fin")) {
        if (Imprimiendo()) TerminaSpool();
    }
}

void MotorPrevia::Cabecera(const QVariantList& c) {
    // A spool file left open by an earlier run goes with its row.
    CierraSpool();
    if (!reporte_.Registra(sCodReporte, 6, sRuc, sRutaRpt)) throw ErrorDeBase(reporte_.Error());
    archivoSpool_ = reporte_.Ruta();
    if (!spool_.Abre(archivoSpool_)) FallaSpool();
    EscribeSpool(QStringLiteral("<!nHojas!>") + Vb::Texto(Elemento(c, 1)) + QStringLiteral("<!/nHojas!>"));
    EscribeSpool(QStringLiteral("<!Color!> &H00FFFFC0&<!/Color!>"));
    EscribeSpool(QStringLiteral("<!Orientacion!> V<!/Orientacion!>"));
}

void MotorPrevia::TerminaSpool() {
    if (!spool_.EstaAbierto()) return;
    if (!spool_.Cierra()) FallaSpool();
    if (!reporte_.Confirma()) throw ErrorDeBase(reporte_.Error());
}

void MotorPrevia::CierraSpool() {
    spool_.Cierra();
    reporte_.Descarta();
}

// The spool file could not be opened or written: the cause the file system
// gave (a full disk, a read-only folder) with its number, else the access
// error.
void MotorPrevia::FallaSpool() {
    const FalloArchivo& f = spool_.Fallo();
    if (f.Hay()) throw ErrorPrevia{f.numero, f.Mensaje()};
    LanzaErrorPrevia(75);
}

void MotorPrevia::EscribeSpool(const QString& linea) {
    if (!spool_.EstaAbierto()) LanzaErrorPrevia(52);
    spool_.EscribeLinea(linea);
}

// The preview draws a page while it goes, before the page is whole: every
// page is placed as its whole sheet, which prints at its size on A4.
QRectF MotorPrevia::Hoja() { return QRectF(0, 0, kAnchoHoja, kAltoHoja); }

QPainter* MotorPrevia::Pintor(bool exigido) {
    if (!impresora_ && !sinImpresora_) {
        Impresion::Resultado r;
        impresora_ = Impresion::CreaImpresora(&r);
        sinImpresora_ = !impresora_;
    }
    if (sinImpresora_) {
        if (exigido) LanzaErrorPrevia(484);
        return nullptr;
    }
    if (!pintor_.isActive()) {
        // A printer that refused the document is not asked again in this run.
        if (!rechazada_) {
            impresora_->setPageOrientation(QPageLayout::Portrait);
            rechazada_ = !pintor_.begin(impresora_.get());
        }
        if (rechazada_) {
            if (exigido) LanzaErrorPrevia(482);
            return nullptr;
        }
        Paginas::AjustaPagina(pintor_, Hoja());
        paginaPendiente_ = false;
    } else if (paginaPendiente_) {
        if (!impresora_->newPage()) {
            if (exigido) LanzaErrorPrevia(482);
            return nullptr;
        }
        pintor_.resetTransform();
        Paginas::AjustaPagina(pintor_, Hoja());
        paginaPendiente_ = false;
    }
    return &pintor_;
}

void MotorPrevia::ppos(int X, int Y, const QString& stexto, bool bColo, int iTama, int iHoja) {
    const LineaMarcado l{.tipo = LineaMarcado::Texto,
                         .x = X,
                         .y = Y,
                         .texto = stexto,
                         .negrita = bColo,
                         .tamano = iTama,
                         .hoja = iHoja};
    if (!EnPantalla()) {
        // Each step passes over its own failure: without a printer the text is lost.
        if (QPainter* p = Pintor(false)) Paginas::Dibuja(*p, l);
        return;
    }
    const int mayor = static_cast<int>(picPrevia_.size()) - 1;
    if (iHoja >= mayor) picPrevia_.emplace_back();
    if (iHoja < 0 || iHoja >= static_cast<int>(picPrevia_.size())) return;
    picPrevia_[iHoja].lineas.push_back(l);
}

void MotorPrevia::pCuadro(int x1, int y1, int x2, int y2, int iHoja) {
    const LineaMarcado l{.tipo = LineaMarcado::Cuadro,
                         .x = x1,
                         .y = y1,
                         .x2 = x2,
                         .y2 = y2,
                         .texto = {},
                         .negrita = false,
                         .tamano = 0,
                         .hoja = iHoja};
    if (!EnPantalla()) {
        Paginas::Dibuja(*Pintor(true), l);
        return;
    }
    if (iHoja < 0 || iHoja >= static_cast<int>(picPrevia_.size())) LanzaErrorPrevia(340);
    picPrevia_[iHoja].lineas.push_back(l);
}

void MotorPrevia::pNuevaHoja() {
    if (!Imprimiendo()) return;
    Pintor(true);
    // The next page begins with the next thing drawn, so a page break at
    // the very end leaves no blank sheet.
    paginaPendiente_ = true;
}

void MotorPrevia::TerminaDocumento() {
    paginaPendiente_ = false;
    sinImpresora_ = false;
    rechazada_ = false;
    if (!pintor_.isActive()) return;
    const bool ok = pintor_.end();
    const bool error = !ok || impresora_->printerState() == QPrinter::Error;
    impresora_.reset();
    if (error) LanzaErrorPrevia(482);
}

void MotorPrevia::CierraTrabajo() {
    CierraSpool();
    paginaPendiente_ = false;
    if (pintor_.isActive()) pintor_.end();
    impresora_.reset();
    sinImpresora_ = false;
    rechazada_ = false;
}

void MotorPrevia::DibujaHoja(QPainter& p, const HojaPrevia& hoja) {
    for (const LineaMarcado& l : hoja.lineas) Paginas::Dibuja(p, l);
}

QImage MotorPrevia::Imagen(int hoja) const {
    QImage img(kAnchoHoja / kTwipsPorPixel, kAltoHoja / kTwipsPorPixel, QImage::Format_RGB32);
    img.fill(ColorHoja());
    if (hoja < 0 || hoja >= static_cast<int>(picPrevia_.size())) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(1.0 / kTwipsPorPixel, 1.0 / kTwipsPorPixel);
    DibujaHoja(p, picPrevia_[hoja]);
    return img;
}
