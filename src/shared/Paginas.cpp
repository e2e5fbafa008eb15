#include "Paginas.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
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
    // 16,230 down. Landscape: the research-expense sheet's boxes reach 16,700
    // across and a full sheet of rentals or assets in disuse (38 rows)
    // 11,061 down.
    return apaisada ? QSizeF(16800, 11100) : QSizeF(12000, 16300);
}

void AjustaPagina(QPainter& p, const QSizeF& contenido) {
    QPaintDevice* d = p.device();
    const double dpiX = d->logicalDpiX(), dpiY = d->logicalDpiY();
    // A printer's coordinates start at the printable area's corner and span it.
    const QSizeF imprimible(d->width() * 1440.0 / dpiX, d->height() * 1440.0 / dpiY);
    const QSizeF hoja = contenido.isEmpty() ? HojaReporte(imprimible.width() > imprimible.height()) : contenido;
    const double f = std::min({1.0, imprimible.width() / hoja.width(), imprimible.height() / hoja.height()});
    p.scale(dpiX / 1440.0 * f, dpiY / 1440.0 * f);
}

QSizeF Contenido(const std::vector<LineaMarcado>& lineas) {
    double derecha = 0, abajo = 0;
    for (const LineaMarcado& l : lineas) {
        const QRectF r = Extension(l);
        if (r.isNull()) continue;
        derecha = std::max(derecha, r.right());
        abajo = std::max(abajo, r.bottom());
    }
    return QSizeF(derecha, abajo);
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
    const double escala = p.deviceTransform().m22() * 1440.0 / p.device()->logicalDpiY();
    g_testigo(l, p.deviceTransform().mapRect(cubre), QRectF(0, 0, p.device()->width(), p.device()->height()), escala);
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
