#include "BarraPrincipal.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>

namespace BarraPrincipal {

QIcon Icono(const QWidget* w, QStyle::StandardPixmap sp, int lado) {
    QStyle* estilo = w->style();
    bool densidadNormal = true;
    for (const QScreen* s : QGuiApplication::screens()) densidadNormal &= s->devicePixelRatio() <= 1.0;
    if (densidadNormal) {
        const QPixmap chico = estilo->standardPixmap(sp, nullptr, w);
        if (chico.size() == QSize(lado, lado) && chico.devicePixelRatio() == 1.0) return QIcon(chico);
    }
    return estilo->standardIcon(sp, nullptr, w);
}

void DibujaEnFranjas(QToolBar* barra) {
    const QString nombre = barra->style()->name();
    if (!QStyleFactory::keys().contains(nombre, Qt::CaseInsensitive)) return;
    auto* estilo = new EstiloBarra(nombre);
    estilo->setParent(barra);
    barra->setStyle(estilo);
}

EstiloBarra::EstiloBarra(const QString& estilo) : QProxyStyle(estilo) {}

void EstiloBarra::drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* p,
                              const QWidget* w) const {
    if (elemento != CE_ToolBar || !p) {
        QProxyStyle::drawControl(elemento, opcion, p, w);
        return;
    }
    // Across the bar's length: a bar docked at a side has its lines upright.
    const QRect r = opcion->rect;
    const bool ancha = r.width() >= r.height();
    const int largo = ancha ? r.width() : r.height();
    for (int d = 0; d < largo; d += kFranja) {
        const int n = qMin(kFranja, largo - d);
        p->save();
        p->setClipRect(ancha ? QRect(r.left() + d, r.top(), n, r.height()) : QRect(r.left(), r.top() + d, r.width(), n),
                       Qt::IntersectClip);
        QProxyStyle::drawControl(elemento, opcion, p, w);
        p->restore();
    }
}

}  // namespace BarraPrincipal
