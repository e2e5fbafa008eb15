#include "CajaImporte.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include "Teclas.h"
#include "Utilitarios.h"
#include "Vb.h"

void VaciaPortapapeles() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString(), QClipboard::Clipboard);
}

CajaImporte::CajaImporte(QWidget* parent)
    : QLineEdit(parent),
      enFoco_(QStringLiteral("###########0")),
      sinFoco_(QStringLiteral("###,###,###,##0")),
      filtro_([](int k) { return oUtilidad.TeclaNumerica(k, false, 0, 0); }) {
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void CajaImporte::FijaFormatos(const QString& enFoco, const QString& sinFoco) {
    enFoco_ = enFoco;
    sinFoco_ = sinFoco;
    CambiaMedida();
}

void CajaImporte::FijaImporte(const QString& texto) {
    setText(texto);
    AplicaFormato(hasFocus() ? enFoco_ : sinFoco_);
}

void CajaImporte::FijaLargos(int enFoco, int sinFoco) {
    largoEnFoco_ = enFoco;
    largoSinFoco_ = sinFoco;
    // In force at once, not from the next focus change.
    if (const int ahora = hasFocus() ? enFoco : sinFoco; ahora >= 0) setMaxLength(ahora);
}

void CajaImporte::setMaxLength(int largo) { largo_ = largo > 0 ? largo : kSinLimite; }

void CajaImporte::FijaCifras(int cifras) {
    cifras_ = cifras;
    CambiaMedida();
}

void CajaImporte::FijaComoTexto() {
    texto_ = true;
    FijaFormatos(QString(), QString());
}

namespace {
// The system's amounts have fifteen digits at most.
constexpr int kDigitosMaximos = 15;
const QString kPictureMontos = QStringLiteral("###,###,###,##0");
const QString kPictureNegativos = QStringLiteral("(###,###,###,##0)");

bool Dispone(QLayout* l, const QWidget* w) {
    if (!l) return false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w || Dispone(item->layout(), w)) return true;
    }
    return false;
}
}  // namespace

int CajaImporte::Cifras() const { return cifras_ > 0 ? qMin(cifras_, kDigitosMaximos) : kDigitosMaximos; }

QString CajaImporte::TextoMasAncho() const {
    if (texto_) return QString();
    const QString nueves(Cifras(), u'9');
    const QString negativo = QStringLiteral("-") + nueves;
    // What the box may show, a negative amount included: while typing, and
    // once left in its display picture, or as the window shows an amount when
    // it keeps the pictures (with a minus or in parentheses). The typing limit
    // plays no part: a total, a loaded value or a computed one may be longer
    // than what the user types.
    QStringList textos{nueves, negativo};
    for (const QString& picture : {enFoco_, sinFoco_})
        if (!picture.isEmpty()) textos << Vb::Formato(nueves, picture) << Vb::Formato(negativo, picture);
    if (sinFoco_.isEmpty())
        textos << Vb::Formato(negativo, kPictureMontos) << Vb::Formato(nueves, kPictureNegativos);
    const QFontMetrics fm = fontMetrics();
    QString ancho;
    for (const QString& t : textos)
        if (fm.horizontalAdvance(t) > fm.horizontalAdvance(ancho)) ancho = t;
    return ancho;
}

int CajaImporte::AnchoNecesario() const {
    if (texto_) return 0;
    // As the line edit lays out its text: two pixels each side, the text
    // margins, the cursor, and the frame the style puts around the contents.
    const int cursor = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    const QMargins tm = textMargins();
    const QMargins cm = contentsMargins();
    const int w = fontMetrics().horizontalAdvance(TextoMasAncho()) + 1 + cursor + 2 * 2 + tm.left() +
                  tm.right() + cm.left() + cm.right();
    QStyleOptionFrame op;
    initStyleOption(&op);
    const QSize contenido(w, fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &op, contenido, this).width();
}

QSize CajaImporte::sizeHint() const {
    QSize s = QLineEdit::sizeHint();
    s.setWidth(qMax(s.width(), AnchoNecesario()));
    return s;
}

QSize CajaImporte::minimumSizeHint() const {
    QSize s = QLineEdit::minimumSizeHint();
    s.setWidth(qMax(s.width(), AnchoNecesario()));
    return s;
}

void CajaImporte::AseguraAncho() {
    const int ancho = AnchoNecesario();
    if (maximumWidth() < ancho) setMaximumWidth(ancho);
    // A minimum the window set (a fixed width) rules over the hint: it is raised.
    if (minimumWidth() > 0 && minimumWidth() < ancho) setMinimumWidth(ancho);
    // A box the window places itself keeps its place: it grows towards the
    // side its text stands on.
    if (width() < ancho && !(parentWidget() && Dispone(parentWidget()->layout(), this))) {
        const int izquierda = alignment() & Qt::AlignRight ? geometry().right() + 1 - ancho : x();
        setGeometry(izquierda, y(), ancho, height());
    }
}

void CajaImporte::CambiaMedida() {
    updateGeometry();
    if (testAttribute(Qt::WA_WState_Polished)) AseguraAncho();
}

bool CajaImporte::event(QEvent* e) {
    const bool r = QLineEdit::event(e);
    switch (e->type()) {
        case QEvent::Polish:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            AseguraAncho();
            break;
        default:
            break;
    }
    return r;
}

void CajaImporte::FijaFiltro(Filtro filtro) {
    filtro_ = filtro ? std::move(filtro) : Filtro([](int k) { return k; });
}

QString CajaImporte::Importe() const {
    const QString t = text().trimmed();
    if (t.isEmpty()) return QStringLiteral("0");
    return Vb::Formato(t, QStringLiteral("###########0"));
}

void CajaImporte::AplicaFormato(const QString& picture) {
    if (picture.isEmpty() || text().trimmed().isEmpty()) return;
    const QString nuevo = Vb::Formato(text().trimmed(), picture);
    if (nuevo != text()) setText(nuevo);
}

void CajaImporte::keyPressEvent(QKeyEvent* e) {
    const bool shiftInsert = e->key() == Qt::Key_Insert && e->modifiers() == Qt::ShiftModifier;
    if ((shiftInsert && (vaciado_ & VaciaShiftInsert)) || (e->key() == Qt::Key_Menu && (vaciado_ & VaciaTeclaMenu)))
        VaciaPortapapeles();
    int codigo = Teclas::Codigo(e);
    if (e->matches(QKeySequence::Paste) || shiftInsert || e->key() == Qt::Key_Menu) {
        if (codigo != 0) emit KeyPress(&codigo);  // Ctrl+V is a keystroke like any other
        e->accept();
        return;
    }
    if (codigo == 0) {
        const QString texto = e->text();
        if (texto.size() > 1 && texto[0].isPrint()) {
            // A key that types several characters at once: each one is filtered as typed.
            for (QChar c : texto) Teclea(Teclas::TextoDe(filtro_(c.unicode())));
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);  // movement and editing keys type nothing: no filter
        return;
    }
    emit KeyPress(&codigo);
    if (codigo == 13 && enterComoTab_) Teclas::EnviaTab(this);
    e->accept();
    if (codigo > 0 && codigo < 32 && codigo != 8 && codigo != 13) {
        QLineEdit::keyPressEvent(e);  // copy, cut, select all, undo
        return;
    }
    if (codigo != 0) codigo = filtro_(codigo);
    if (codigo == 0) return;
    if (codigo == 8) {
        if (!isReadOnly()) backspace();
        return;
    }
    Teclea(Teclas::TextoDe(codigo));
}

void CajaImporte::Teclea(const QString& t) {
    if (t.isEmpty() || isReadOnly()) return;
    // The typed text replaces the selection, if any.
    if (text().size() - selectedText().size() + t.size() > maxLength()) return;
    insert(t);
}

void CajaImporte::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton && (vaciado_ & VaciaClicDerecho)) VaciaPortapapeles();
    if (e->button() == Qt::MiddleButton) {  // the X11 selection would be pasted
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void CajaImporte::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void CajaImporte::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit DblClick();
}

void CajaImporte::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (largoEnFoco_ >= 0) setMaxLength(largoEnFoco_);
    AplicaFormato(enFoco_);
    emit GotFocus();
}

void CajaImporte::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (largoSinFoco_ >= 0) setMaxLength(largoSinFoco_);
    AplicaFormato(sinFoco_);
    emit LostFocus();
}

void CajaImporte::inputMethodEvent(QInputMethodEvent* e) {
    // Composed text goes through the same filter as typed keys.
    const QString compuesto = e->commitString();
    QInputMethodEvent vacio;
    QLineEdit::inputMethodEvent(&vacio);
    for (QChar c : compuesto) Teclea(Teclas::TextoDe(filtro_(c.unicode())));
    e->accept();
}
