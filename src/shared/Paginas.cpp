#include "Paginas.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "TextoWin.h"

namespace Paginas {

bool Recorre(const QString& ruta, const std::function<void(const LineaMarcado&)>& visita) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    while (!f.atEnd()) {
        QByteArray b = f.readLine();
        while (b.endsWith('\n') || b.endsWith('\r')) b.chop(1);
        visita(Marcado::LeeLinea(TextoWin::DecodificaCp1252(b)));
    }
    return true;
}

void Coloca(DocumentoPantalla* doc, const LineaMarcado& l, const RangoPaginas& rango) {
    if (l.tipo == LineaMarcado::Color) {
        doc->fondo = Marcado::LeeColor(l.texto);
        return;
    }
    if (!l.EsDibujo() || rango.Fuera(l.hoja)) return;
    // The first sheet of a range takes the first surface.
    const int desplazamiento = rango.activo ? qMax(0, rango.desde - 1) : 0;
    const int indice = l.hoja - desplazamiento;
    if (indice < 0) return;
    if (static_cast<int>(doc->hojas.size()) <= indice) doc->hojas.resize(indice + 1);
    doc->hojas[indice].lineas.push_back(l);
}

bool CargaPantalla(const QString& ruta, const RangoPaginas& rango, DocumentoPantalla* doc) {
    *doc = DocumentoPantalla();
    return Recorre(ruta, [&](const LineaMarcado& l) { Coloca(doc, l, rango); });
}

QString FamiliaReporte() {
    static const QString familia = [] {
        const QStringList familias = QFontDatabase::families();
        if (familias.contains(QStringLiteral("Courier New"))) return QStringLiteral("Courier New");
        return QStringLiteral("Liberation Mono");
    }();
    return familia;
}

void EscalaTwips(QPainter& p) {
    QPaintDevice* d = p.device();
    p.scale(d->logicalDpiX() / 1440.0, d->logicalDpiY() / 1440.0);
}

QSizeF HojaReporte(bool apaisada) {
    // Portrait: the annexes' boxes reach 11,800 across and the heading of
    // an import's error report 11,910; the assistant of casilla 105 reaches
    // 16,230 down. Landscape: the research-expense and vehicle sheets' boxes
    // reach 16,700 across and a full sheet of rentals or assets in disuse (38 rows)
    // 11,061 down.
    return apaisada ? QSizeF(16800, 11100) : QSizeF(12000, 16300);
}

namespace {
// The paper and the printable area of a page in the device's coordinates
// (a printer's start at its printable area's corner).
struct Papel {
    QRectF papel, imprimible;
};
Papel PapelDe(const QPaintDevice* d) {
    const QRectF imprimible(0, 0, d->width(), d->height());
    if (const auto* impresora = dynamic_cast<const QPrinter*>(d)) {
        const QRectF pagina = impresora->pageRect(QPrinter::DevicePixel);
        return {impresora->paperRect(QPrinter::DevicePixel).translated(-pagina.topLeft()), imprimible};
    }
    return {imprimible, imprimible};
}
}  // namespace

void AjustaPagina(QPainter& p, const QRectF& tinta) {
    QPaintDevice* d = p.device();
    const double kx = d->logicalDpiX() / 1440.0, ky = d->logicalDpiY() / 1440.0;
    const Papel hoja = PapelDe(d);
    // A rule is a device pixel wide around its line: one more pixel of white.
    const double mx = kBlancoMm / 25.4 * d->logicalDpiX() + 1, my = kBlancoMm / 25.4 * d->logicalDpiY() + 1;
    const QRectF area = hoja.papel.adjusted(mx, my, -mx, -my).intersected(hoja.imprimible);
    const QRectF t =
        tinta.isNull() ? QRectF(QPointF(0, 0), HojaReporte(area.width() > area.height())) : tinta;
    double f = 1.0;
    if (t.width() > 0) f = std::min(f, area.width() / (t.width() * kx));
    if (t.height() > 0) f = std::min(f, area.height() / (t.height() * ky));
    // From the paper's corner, moved inside the white edges where it would cross them.
    auto sitio = [f](double desde, double k, double t0, double t1, double a0, double a1) {
        double o = desde;
        if (o + t1 * k * f > a1) o = a1 - t1 * k * f;
        if (o + t0 * k * f < a0) o = a0 - t0 * k * f;
        return o;
    };
    p.translate(sitio(hoja.papel.left(), kx, t.left(), t.right(), area.left(), area.right()),
                sitio(hoja.papel.top(), ky, t.top(), t.bottom(), area.top(), area.bottom()));
    p.scale(kx * f, ky * f);
}

QRectF Tinta(const std::vector<LineaMarcado>& lineas) {
    QRectF r;
    for (const LineaMarcado& l : lineas) {
        const QRectF e = Extension(l);
        if (e.isNull()) continue;
        // A rule has no width or no height: united by its corners.
        r = r.isNull() ? e
                       : QRectF(QPointF(std::min(r.left(), e.left()), std::min(r.top(), e.top())),
                                QPointF(std::max(r.right(), e.right()), std::max(r.bottom(), e.bottom())));
    }
    return r;
}

namespace {

Testigo g_testigo;

QFont Fuente(const LineaMarcado& l) {
    QFont f(FamiliaReporte());
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(l.tamano * 20);  // points to twips
    f.setBold(l.negrita);
    return f;
}

// The blanks that pad a text out print nothing.
QString SinBlancosFinales(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ') --n;
    return t.left(n);
}

void Atestigua(const QPainter& p, const LineaMarcado& l) {
    if (!g_testigo || p.device()->devType() != QInternal::Printer) return;
    const QRectF cubre = Extension(l);
    if (cubre.isNull()) return;
    const Papel hoja = PapelDe(p.device());
    PaginaImpresa pagina{hoja.imprimible, hoja.papel, p.device()->logicalDpiX() / 25.4,
                         p.deviceTransform().m22() * 1440.0 / p.device()->logicalDpiY()};
    g_testigo(l, p.deviceTransform().mapRect(cubre), pagina);
}

}  // namespace

void FijaTestigo(Testigo f) {
    g_testigo = std::move(f);
}

QRectF Extension(const LineaMarcado& l) {
    if (l.tipo == LineaMarcado::Cuadro) return QRectF(QPointF(l.x, l.y), QPointF(l.x2, l.y2)).normalized();
    if (l.tipo != LineaMarcado::Texto && l.tipo != LineaMarcado::Vertical) return {};
    if (l.texto.isEmpty() || l.tamano <= 0 || l.tamano > 400) return {};
    const QFontMetricsF m(Fuente(l));
    const qreal alto = m.ascent() + m.descent();
    if (l.tipo == LineaMarcado::Vertical)
        return QRectF(l.x, l.y, m.maxWidth(), (l.texto.size() - 1) * 190 + alto);
    const QString texto = SinBlancosFinales(l.texto);
    if (texto.isEmpty()) return {};
    return QRectF(l.x, l.y, m.horizontalAdvance(texto), alto);
}

void Dibuja(QPainter& p, const LineaMarcado& l) {
    Atestigua(p, l);
    if (l.tipo == LineaMarcado::Cuadro) {
        p.setPen(QPen(Qt::black, 0));
        p.drawLine(l.x, l.y, l.x, l.y2);
        p.drawLine(l.x2, l.y, l.x2, l.y2);
        p.drawLine(l.x, l.y, l.x2, l.y);
        p.drawLine(l.x, l.y2, l.x2, l.y2);
        return;
    }
    if (l.tipo != LineaMarcado::Texto && l.tipo != LineaMarcado::Vertical) return;
    if (l.texto.isEmpty() || l.tamano <= 0 || l.tamano > 400) return;  // nothing drawable
    const QFont f = Fuente(l);
    p.setFont(f);
    p.setPen(Qt::black);
    const qreal ascenso = QFontMetricsF(f).ascent();
    if (l.tipo == LineaMarcado::Texto) {
        p.drawText(QPointF(l.x, l.y + ascenso), l.texto);
        return;
    }
    for (int i = 0; i < l.texto.size(); ++i) p.drawText(QPointF(l.x, l.y + i * 190 + ascenso), QString(l.texto[i]));
}

}  // namespace Paginas
