#pragma once
#include <QString>
#include <QWidget>

// What the user does to a window's controls, found by their names.
// A click as the mouse gives it.
void Pulsa(QWidget* ventana, const QString& nombre);
// Types a text into a box after giving it the focus.
void Teclea(QWidget* ventana, const QString& nombre, const QString& texto);
// Chooses the first item of a list whose text starts (trimmed) with `inicio`.
void Elige(QWidget* ventana, const QString& nombre, const QString& inicio);
template <class T>
T* Hijo(QWidget* ventana, const QString& nombre) {
    return ventana->findChild<T*>(nombre);
}
// The name of the control that has the focus ("" when none).
QString FocoActual();
