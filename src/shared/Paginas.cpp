#include "Paginas.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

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

namespace {

QFont Fuente(const LineaMarcado& l) {
    QFont f(FamiliaReporte());
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(l.tamano * 20);  // points to twips
    f.setBold(l.negrita);
    return f;
}

}  // namespace

void Dibuja(QPainter& p, const LineaMarcado& l) {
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
