#include "CajaImporte.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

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
}

void CajaImporte::FijaLargos(int enFoco, int sinFoco) {
    largoEnFoco_ = enFoco;
    largoSinFoco_ = sinFoco;
}

void CajaImporte::setMaxLength(int largo) { largo_ = largo > 0 ? largo : kSinLimite; }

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
