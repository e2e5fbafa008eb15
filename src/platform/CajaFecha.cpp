#include "CajaFecha.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "Teclas.h"
#include "Vb.h"

CajaFecha::CajaFecha(QWidget* parent) : QLineEdit(parent) { setInputMask(QStringLiteral("00/00/0000;_")); }

void CajaFecha::FijaTexto(const QString& texto) {
    if (texto.trimmed().isEmpty() || texto == TextoVacio())
        clear();
    else
        setText(texto);
}

QDate CajaFecha::Fecha() const {
    const QString t = Texto();
    if (t.contains(u'_')) return {};
    return Vb::LeeFechaDMA(t);
}

void CajaFecha::FijaFecha(const QDate& fecha) {
    if (fecha.isValid())
        setText(Vb::FechaDMA(fecha));
    else
        clear();
}

void CajaFecha::keyPressEvent(QKeyEvent* e) {
    int codigo = Teclas::Codigo(e);
    if (codigo != 0) {
        emit KeyPress(&codigo);
        if (codigo == 0) {
            e->accept();
            return;
        }
        if (codigo == 13) {
            if (enterComoTab_) Teclas::EnviaTab(this);
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void CajaFecha::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    const int blanco = Texto().indexOf(u'_');
    if (e->button() == Qt::LeftButton && !hasSelectedText() && blanco >= 0 && cursorPosition() > blanco)
        setCursorPosition(blanco);
}
