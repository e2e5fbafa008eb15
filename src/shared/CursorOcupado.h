#pragma once
#include <QApplication>

// Whether there is a pointer to set: a program run without a display (or a
// tool on QCoreApplication) has none, and Qt may not be asked to change it.
inline bool HayPuntero() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// The busy pointer for as long as a handler runs; it goes back to the
// normal pointer however the handler ends.
class CursorOcupado {
public:
    CursorOcupado() : puesto_(HayPuntero()) {
        if (puesto_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CursorOcupado() {
        if (puesto_) QApplication::restoreOverrideCursor();
    }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;

private:
    bool puesto_;
};

// The normal pointer, however many busy pointers are pending. A window shows
// it once loaded: the command that opened it set the busy pointer for the
// load, not for the window's whole life (the screen's pointer is one setting,
// as the system's always was, and a guard still pending goes back to it).
inline void PunteroNormal() {
    if (!HayPuntero()) return;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
