#include "ComboCodigo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

// Blanks enough to hide what follows them: the name of a document type is
// padded to 60 (at most 30 of them its own), a detail-first text to 170, a
// code-last text sits 300 blanks before its code. The blanks between the
// code and the text of a code-first item are never this many.
constexpr int kBlancosOcultan = 30;
// The box of a combo whose window asked for no width of its own, in
// characters: long descriptions still leave room for the rest of the dialog.
constexpr int kCaracteresCaja = 50;
// Pixels between an item's text and the sides of the list.
constexpr int kMargenTexto = 6;
const char* const kAnchoPedido = "anchoListaPedido";
const char* const kSuspendido = "ajusteSuspendido";
const char* const kVista = "vistaCodigo";
const char* const kColumnas = "columnasVisibles";

QString Visible(const QComboBox* combo, const QString& item) {
    return ComboCodigo::TextoVisible(item, combo ? combo->property(kColumnas).toInt() : 0);
}

// Items drawn as the user sees them, with the room of a menu's items.
class DelegadoCodigo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QStyleOptionViewItem o = opcion;
        initStyleOption(&o, indice);
        const QString texto = o.text;
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* estilo = w ? w->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        const QRect r = o.rect.adjusted(kMargenTexto, 0, -kMargenTexto, 0);
        const bool elegido = o.state & QStyle::State_Selected;
        estilo->drawItemText(p, r, Qt::AlignLeft | Qt::AlignVCenter, o.palette, o.state & QStyle::State_Enabled,
                             o.fontMetrics.elidedText(texto, Qt::ElideRight, r.width()),
                             elegido ? QPalette::HighlightedText : QPalette::Text);
    }
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QSize s = QStyledItemDelegate::sizeHint(opcion, indice);
        s.setHeight(qMax(s.height(), opcion.fontMetrics.height() + 8));
        return s;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        opcion->text = Visible(qobject_cast<const QComboBox*>(parent()), opcion->text);
    }
};

// Keeps a combo showing what its items show: the box drawn with the shown
// text, its size and its list's width following the items.
class VistaCodigo : public QObject {
public:
    explicit VistaCodigo(QComboBox* combo) : QObject(combo), combo_(combo) {
        combo->setProperty(kVista, QVariant::fromValue(static_cast<QObject*>(this)));
        combo->setItemDelegate(new DelegadoCodigo(combo));
        // A window that sized the box itself keeps its choice.
        propio_ = combo->sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow;
        combo->installEventFilter(this);
        QAbstractItemModel* m = combo->model();
        for (auto senal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(m, senal, this, [this] { Ajusta(); });
        connect(m, &QAbstractItemModel::modelReset, this, [this] { Ajusta(); });
        connect(m, &QAbstractItemModel::dataChanged, this, [this] { Ajusta(); });
        Ajusta();
    }

    void Ajusta() {
        if (!combo_ || combo_->property(kSuspendido).toBool()) return;
        const QFontMetrics fm = combo_->fontMetrics();
        int texto = 0;
        for (int i = 0; i < combo_->count(); ++i)
            texto = qMax(texto, fm.horizontalAdvance(Visible(combo_, combo_->itemText(i))));
        if (!propio_) {
            const int x = qMax(1, fm.horizontalAdvance(QLatin1Char('X')));
            combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo_->setMinimumContentsLength(qBound(1, (texto + x - 1) / x, kCaracteresCaja));
        }
        QStyle* s = combo_->style();
        // The item's margins, the list's frame and, for a long list, its scroll bar.
        int necesario =
            texto + 2 * kMargenTexto + 4 + 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, combo_);
        if (combo_->count() > combo_->maxVisibleItems())
            necesario += s->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo_);
        const int pedido = ComboCodigo::AnchoListaPedido(combo_);
        const int lista = qMax(combo_->width(), pedido > 0 ? qMin(pedido, necesario) : necesario);
        QAbstractItemView* v = combo_->view();
        v->setMinimumWidth(qMin(pedido, lista));
        // The list, as wide as its longest item would make it, is held to what its texts need.
        if (QWidget* marco = v->parentWidget()) marco->setMaximumWidth(lista);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (objeto != combo_) return false;
        if (e->type() == QEvent::Resize) Ajusta();
        if (e->type() != QEvent::Paint || combo_->isEditable()) return false;
        QStylePainter p(combo_);
        QStyleOptionComboBox o;
        o.initFrom(combo_);
        o.editable = false;
        o.frame = combo_->hasFrame();
        o.subControls = QStyle::SC_All;
        if (combo_->hasFocus()) o.state |= QStyle::State_Selected;
        if (combo_->view()->isVisible()) o.state |= QStyle::State_On;
        o.currentText = ComboCodigo::TextoMostrado(combo_, combo_->currentIndex());
        o.currentIcon = combo_->itemIcon(combo_->currentIndex());
        o.iconSize = combo_->iconSize();
        p.drawComplexControl(QStyle::CC_ComboBox, o);
        p.drawControl(QStyle::CE_ComboBoxLabel, o);
        return true;
    }

private:
    QPointer<QComboBox> combo_;
    bool propio_ = false;
};

VistaCodigo* Vista(const QComboBox* combo) {
    return combo ? static_cast<VistaCodigo*>(combo->property(kVista).value<QObject*>()) : nullptr;
}

}  // namespace

ComboCodigo::ComboCodigo(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) emit Click();
    });
}

QString ComboCodigo::CodigoFinal(const QString& item) { return item.right(10).trimmed(); }

QString ComboCodigo::CodigoInicial(const QString& item, int n) { return item.left(qMax(n, 0)).trimmed(); }

QString ComboCodigo::CodigoFinal() const {
    return currentIndex() < 0 ? QString() : CodigoFinal(currentText());
}

QString ComboCodigo::CodigoInicial(int n) const {
    return currentIndex() < 0 ? QString() : CodigoInicial(currentText(), n);
}

void ComboCodigo::Selecciona(int indice) {
    if (indice < 0 || indice >= count()) return;
    if (indice == currentIndex())
        emit Click();
    else
        setCurrentIndex(indice);
}

QString ComboCodigo::TextoVisible(const QString& item, int columnas) {
    int fin = columnas > 0 ? qMin(columnas, static_cast<int>(item.size())) : static_cast<int>(item.size());
    int blancos = 0;
    for (int i = 0; columnas <= 0 && i < item.size(); ++i) {
        blancos = item[i] == u' ' ? blancos + 1 : 0;
        if (blancos == kBlancosOcultan) {
            fin = i + 1;
            break;
        }
    }
    while (fin > 0 && item[fin - 1] == u' ') --fin;
    return item.left(fin);
}

void ComboCodigo::OcultaColumnas(QComboBox* combo, int columnas) {
    if (!combo) return;
    combo->setProperty(kColumnas, columnas);
    if (VistaCodigo* v = Vista(combo))
        v->Ajusta();
    else
        new VistaCodigo(combo);
}

QString ComboCodigo::TextoMostrado(const QComboBox* combo, int indice) {
    if (!combo || indice < 0 || indice >= combo->count()) return QString();
    const QString t = combo->itemText(indice);
    return Vista(combo) ? Visible(combo, t) : t;
}

void ComboCodigo::SuspendeAjuste(QComboBox* combo, bool suspendido) {
    if (combo) combo->setProperty(kSuspendido, suspendido);
}

void ComboCodigo::FijaAnchoLista(QComboBox* combo, int ancho) {
    if (!combo) return;
    combo->setProperty(kAnchoPedido, qMax(ancho, 0));
    if (VistaCodigo* v = Vista(combo))
        v->Ajusta();
    else
        combo->view()->setMinimumWidth(qMax(ancho, 0));
}

int ComboCodigo::AnchoListaPedido(const QComboBox* combo) {
    return combo ? combo->property(kAnchoPedido).toInt() : 0;
}
