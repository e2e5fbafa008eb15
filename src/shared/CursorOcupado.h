#pragma once
#include <QApplication>

// The busy pointer for as long as a handler runs; it goes back to the
// normal pointer however the handler ends.
class CursorOcupado {
public:
    CursorOcupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorOcupado() { QApplication::restoreOverrideCursor(); }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;
};

// The normal pointer, however many busy pointers are pending. A window shows
// it once loaded: the command that opened it set the busy pointer for the
// load, not for the window's whole life (the screen's pointer is one setting,
// as the system's always was, and a guard still pending goes back to it).
inline void PunteroNormal() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
