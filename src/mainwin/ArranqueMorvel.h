#pragma once
#include <QString>
#include <functional>

class MDIFrm;

// Morvel's start-up: it runs only beside the host's window and only once.
namespace Arranque {

// Whether a visible top-level window has exactly this title.
using Sonda = std::function<bool(const QString& titulo)>;
// Whether this is the only running copy of the program (takes the lock).
using Candado = std::function<bool()>;

// Tests and the program install how the desktop is looked at.
void FijaSonda(Sonda s);
void FijaCandado(Candado c);

// The program's own desktop: the X11 walk over the top-level windows and
// the lock file of the running copy.
void InstalaEscritorio();

// The start routine: host-window check, single-instance check, then the main
// window with its load. nullptr when the start was refused (the refusal has
// been shown and nothing was read or written).
MDIFrm* Main();

}  // namespace Arranque

// Adds the windows of this module to the window registry.
void RegistraMainwinVentanas();
