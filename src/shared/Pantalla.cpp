#include "Pantalla.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace Pantalla {

namespace {

std::function<QRect()> g_area;

QMargins Margenes(const QWidget* v) {
    const QRect f = v->frameGeometry();
    const QRect g = v->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

// The window manager's frame around a window: known once the window is
// shown; before, that of a window already on screen (they share the window
// manager), else a title bar.
QMargins Marco(const QWidget* v) {
    if (v->isVisible()) return Margenes(v);
    QList<const QWidget*> otras;
    if (v->parentWidget()) otras << v->parentWidget()->window();
    otras << QApplication::activeWindow();
    for (const QWidget* t : QApplication::topLevelWidgets()) otras << t;
    for (const QWidget* o : otras)
        if (o && o != v && o->isVisible()) return Margenes(o);
    const int borde = 4;
    return QMargins(borde, borde + v->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, v), borde,
                    borde);
}

// A row of command buttons: buttons only (a check box may stand among
// them), at least one of them a push button; in a layout, or in a plain
// widget of its own.
bool Botonera(QLayoutItem* item);
bool SoloBotones(QLayout* l) {
    bool pulsador = false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* sub = l->itemAt(i);
        if (sub->spacerItem()) continue;
        QWidget* w = sub->widget();
        if (w && qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w)) continue;
        if (!Botonera(sub)) return false;
        pulsador = true;
    }
    return pulsador;
}
bool Botonera(QLayoutItem* item) {
    if (QLayout* l = item->layout()) return SoloBotones(l);
    QWidget* w = item->widget();
    if (!w) return false;
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QDialogButtonBox*>(w)) return true;
    return QLatin1String(w->metaObject()->className()) == QLatin1String("QWidget") && w->layout() &&
           SoloBotones(w->layout());
}

QScrollArea* NuevoDesplazamiento(QWidget* v, QWidget* contenido, bool ajustable) {
    auto* area = new QScrollArea(v);
    area->setObjectName(QString::fromLatin1(kDesplazamiento));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(ajustable);
    area->setWidget(contenido);
    return area;
}

// Moves an item of the window's layout into another box layout, keeping its
// stretch and alignment.
void Pasa(QLayoutItem* item, int estiramiento, QBoxLayout* a) {
    if (QWidget* w = item->widget()) {
        a->addWidget(w, estiramiento, item->alignment());
        delete item;
    } else if (QLayout* l = item->layout()) {
        a->addLayout(l, estiramiento);  // a layout is its own item
    } else {
        a->addItem(item);
        a->setStretch(a->count() - 1, estiramiento);
    }
}

// A window laid out in a box: its content goes into a scroll area that takes
// the place of the first item of the content; the rows of command buttons
// stay where they are.
void EnvuelveCaja(QWidget* v, QBoxLayout* caja) {
    QList<QPair<QLayoutItem*, int>> items;
    while (caja->count() > 0) {
        const int estiramiento = caja->stretch(0);
        items.append({caja->takeAt(0), estiramiento});
    }
    auto* contenido = new QWidget;
    auto* interior = new QBoxLayout(caja->direction(), contenido);
    interior->setContentsMargins(0, 0, 0, 0);
    interior->setSpacing(caja->spacing());
    QScrollArea* area = nullptr;
    for (const auto& [item, estiramiento] : items) {
        if (Botonera(item)) {
            Pasa(item, estiramiento, caja);
            continue;
        }
        if (!area) {
            area = NuevoDesplazamiento(v, contenido, true);
            caja->addWidget(area, 1);
        }
        Pasa(item, estiramiento, interior);
    }
    if (!area) delete contenido;
}

// A window placed by coordinates, or laid out otherwise: all it holds goes
// into the scroll area at its designed size.
void EnvuelveTodo(QWidget* v) {
    auto* contenido = new QWidget;
    if (QLayout* l = v->layout()) {
        contenido->setLayout(l);  // takes the layout and the controls it places
    } else {
        contenido->setFixedSize(v->size());
        for (QObject* o : v->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow()) continue;
            const QRect g = w->geometry();
            w->setParent(contenido);
            w->setGeometry(g);
        }
    }
    const bool dispuesto = contenido->layout() != nullptr;
    auto* marco = new QVBoxLayout(v);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(NuevoDesplazamiento(v, contenido, dispuesto));
}

// The window's content scrolls from now on, its command buttons apart.
void Envuelve(QWidget* v) {
    if (v->findChild<QScrollArea*>(QString::fromLatin1(kDesplazamiento), Qt::FindDirectChildrenOnly)) return;
    // A window of fixed size was fixed for its content, which now scrolls.
    v->setMinimumSize(0, 0);
    v->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (auto* caja = qobject_cast<QBoxLayout*>(v->layout())) {
        caja->setSizeConstraint(QLayout::SetDefaultConstraint);
        EnvuelveCaja(v, caja);
    } else {
        EnvuelveTodo(v);
    }
    v->layout()->activate();
}

void Ubica(QWidget* v, const QRect& area, const QMargins& m) {
    const QSize exterior = v->size().grownBy(m);
    QPoint p = v->pos();
    if (!v->testAttribute(Qt::WA_Moved)) {
        // Centred over the window it opens from, as a dialog is.
        const QWidget* sobre = v->parentWidget() ? v->parentWidget()->window() : QApplication::activeWindow();
        const QRect base = sobre && sobre != v && sobre->isVisible() ? sobre->frameGeometry() : area;
        p = base.center() - QPoint(exterior.width() / 2, exterior.height() / 2);
    }
    p.setX(qMax(area.left(), qMin(p.x(), area.right() + 1 - exterior.width())));
    p.setY(qMax(area.top(), qMin(p.y(), area.bottom() + 1 - exterior.height())));
    // Moved, the point is the frame's (placed by its geometry, the window's
    // frame would stand above it).
    v->move(p);
}

}  // namespace

void FijaArea(std::function<QRect()> area) { g_area = std::move(area); }

void Dispone(QWidget* v) {
    if (QLayout* l = v->layout()) {
        l->invalidate();
        l->activate();
    }
    for (QObject* o : v->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) Dispone(w);
}

QRect AreaDisponible(const QWidget* v) {
    if (g_area) return g_area();
    const QWidget* desde = v->parentWidget() ? v->parentWidget()->window() : v;
    QScreen* s = desde->screen();
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void Ajusta(QWidget* v) {
    const QRect area = AreaDisponible(v);
    if (area.isEmpty()) return;
    // Its controls at the size they take when shown.
    v->ensurePolished();
    if (QLayout* l = v->layout()) {
        l->invalidate();
        l->activate();  // its minimum size
    }
    if (!v->testAttribute(Qt::WA_Resized)) v->adjustSize();
    const QMargins m = Marco(v);
    const QSize libre = area.size().shrunkBy(m);
    const QSize tam = v->size();
    if (tam.width() > libre.width() || tam.height() > libre.height()) {
        const QSize cabe = tam.boundedTo(libre);
        const QSize minimo = v->minimumSize();
        // The main window's own parts (menu, toolbar, status bar) stay; its
        // centre gives way.
        if ((minimo.width() > cabe.width() || minimo.height() > cabe.height()) &&
            !qobject_cast<QMainWindow*>(v))
            Envuelve(v);
        v->resize(cabe.expandedTo(v->minimumSize()));
    }
    Ubica(v, area, m);
}

}  // namespace Pantalla
