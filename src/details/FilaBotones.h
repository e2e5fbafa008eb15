#pragma once
#include <QList>
#include <initializer_list>
#include <utility>

class QHBoxLayout;
class QPushButton;
class QWidget;

// A row of command buttons under a window's controls: each button named as
// the system names it, none of them a default button (Enter moves the focus
// in these windows, it never presses a button).
struct BotonFila {
    const char* nombre;  // objectName, e.g. "cmdAccion(0)"
    const char* texto;   // UTF-8 caption, e.g. "&Aceptar"
};
enum class Alineacion { Derecha, Centro, Izquierda };
QHBoxLayout* FilaBotones(QWidget* padre, std::initializer_list<BotonFila> botones, QList<QPushButton*>& creados,
                         Alineacion alineacion = Alineacion::Derecha);
