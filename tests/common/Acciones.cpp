#include "Acciones.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

void Pulsa(QWidget* ventana, const QString& nombre) {
    auto* b = ventana->findChild<QAbstractButton*>(nombre);
    if (!b) {
        ADD_FAILURE() << "no control " << nombre.toStdString();
        return;
    }
    // An option or check box takes the click on its indicator, at its left.
    const bool opcion = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, opcion ? QPoint(6, b->height() / 2) : QPoint());
}

void Teclea(QWidget* ventana, const QString& nombre, const QString& texto) {
    auto* c = ventana->findChild<QLineEdit*>(nombre);
    if (!c) {
        ADD_FAILURE() << "no box " << nombre.toStdString();
        return;
    }
    c->setFocus();
    QTest::keyClicks(c, texto);
}

void Elige(QWidget* ventana, const QString& nombre, const QString& inicio) {
    auto* c = ventana->findChild<QComboBox*>(nombre);
    if (!c) {
        ADD_FAILURE() << "no list " << nombre.toStdString();
        return;
    }
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).trimmed().startsWith(inicio)) {
            c->setCurrentIndex(i);
            return;
        }
    ADD_FAILURE() << "no item " << inicio.toStdString() << " in " << nombre.toStdString();
}

QString FocoActual() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}
