#pragma once
#include <QRect>
#include <functional>

class QWidget;

// Windows and the screen they open on. Every window opens inside the
// screen's available area (the screen less its panels and docks), its
// window-manager frame included. Where the area has room a window keeps its
// designed size; where it has not, the window takes the area and its content
// scrolls, while its rows of command buttons stay in view outside the
// scrolled part.
namespace Pantalla {

// The available area of the screen a window opens on (that of the window it
// opens from, else its own).
QRect AreaDisponible(const QWidget* ventana);
// Seam for tests: the available area of every screen. An empty function
// gives the screens' own back.
void FijaArea(std::function<QRect()> area);

// Fits a window about to be shown into the available area and places it:
// centred over the window it opens from unless it was placed already, and
// moved inside the area wherever it would stick out.
void Ajusta(QWidget* ventana);

// Lays a window out at its size now, as it will be shown: each layout within
// it takes the room its parent gives it (the layouts of a hidden window do
// not follow its resizes).
void Dispone(QWidget* ventana);

// The name of the scroll area that takes a window's content when the window
// does not fit.
inline constexpr const char* kDesplazamiento = "desplazamientoVentana";

}  // namespace Pantalla
