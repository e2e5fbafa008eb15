#include "Listas.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

#include "BarradeEstadoZOV.h"
#include "Base.h"
#include "Globales.h"
#include "Grilla.h"
#include "Rutinas.h"

namespace {

// Pictures of a return's state: saved and consistent, saved, inconsistent.
class DelegadoEstado : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& op, const QModelIndex& i) const override {
        // The cell's background and selection without its text: the picture stands for the value.
        QStyleOptionViewItem o = op;
        initStyleOption(&o, i);
        o.text.clear();
        o.features &= ~QStyleOptionViewItem::HasDisplay;
        const QWidget* w = o.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        const QString v = i.data(Qt::EditRole).toString().trimmed();
        const QPoint c = op.rect.center();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        if (v == QLatin1String("0")) {
            p->setPen(QPen(QColor(0, 150, 0), 3));
            p->drawPolyline(QPolygon({c + QPoint(-7, 0), c + QPoint(-2, 6), c + QPoint(8, -6)}));
        } else if (v == QLatin1String("1")) {
            const QRect r(c - QPoint(7, 7), QSize(14, 14));
            p->fillRect(r, QColor(40, 40, 120));
            p->fillRect(r.adjusted(3, 1, -3, -8), Qt::white);
        } else if (v == QLatin1String("9")) {
            p->setPen(QPen(QColor(200, 0, 0), 3));
            p->drawLine(c + QPoint(-6, -6), c + QPoint(6, 6));
            p->drawLine(c + QPoint(6, -6), c + QPoint(-6, 6));
        }
        p->restore();
    }
};

}  // namespace

QString TextoColumna(const Grilla* g, int columna) {
    const int f = g->FilaActual();
    if (f < 0) return QString();
    return g->Modelo()->data(g->Modelo()->index(f, columna), Qt::EditRole).toString();
}

void MuestraEstados(Grilla* g, int columna) { g->setItemDelegateForColumn(columna, new DelegadoEstado(g)); }

void MuestraSinMarca(const QString& sRuc, const QString& sNombre) {
    BarradeEstadoZOV* b = BarradeEstadoZOV::Principal();
    if (!b) return;
    b->setNumdoc(sRuc);
    b->setRazonsocial(sNombre);
    b->setPeriodo_ejercicio(sEjercicio);
    b->setFormulario(sCodFormulario);
}
