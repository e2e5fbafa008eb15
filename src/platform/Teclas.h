#pragma once
#include <QString>

class QKeyEvent;
class QWidget;

// Keystrokes as the windows' key handlers see them: one character code per
// key press (13 Enter, 8 backspace, 22 the control character of Ctrl+V,
// Latin-1 codes for accented letters), 0 for keys that type nothing.
namespace Teclas {

int Codigo(const QKeyEvent* e);
// The text a kept code inserts ("" for control codes).
QString TextoDe(int codigo);

// Queues one Tab keystroke for the focused widget of `ventana`'s window (or
// of the active window when ventana is null); it is handled with the next
// pending events, so the focus moves to the next control of that window.
// Never a system-wide key injection.
void EnviaTab(QWidget* ventana = nullptr);

}  // namespace Teclas
