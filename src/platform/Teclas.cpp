#include "Teclas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace Teclas {

int Codigo(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (m == Qt::ControlModifier && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;  // control characters, Ctrl+V gives 22
    const QString t = e->text();
    if (t.size() != 1) return 0;
    const int c = t[0].unicode();
    return c >= 32 && c != 127 ? c : (c > 0 && c < 32 ? c : 0);
}

QString TextoDe(int codigo) {
    if (codigo < 32 || codigo == 127 || codigo > 0xFFFF) return QString();
    return QString(QChar(codigo));
}

void EnviaTab(QWidget* ventana) {
    QWidget* destino = nullptr;
    if (ventana) {
        QWidget* w = ventana->window();
        destino = w->focusWidget() ? w->focusWidget() : ventana;
    } else {
        destino = QApplication::focusWidget();
        if (!destino && QApplication::activeWindow()) destino = QApplication::activeWindow()->focusWidget();
    }
    if (!destino) return;
    QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

}  // namespace Teclas
