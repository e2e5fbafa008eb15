#pragma once
#include <QString>
#include <functional>

class MDIFrm;

// Morvel's start-up: it runs only beside the host's window, once per user
// and once per database.
namespace Arranque {

// Whether this is the only running copy of the program (takes the lock).
// Tests install their own; the host window is looked for with cWindows,
// whose window list tests inject.
using Candado = std::function<bool()>;
void FijaCandado(Candado c);

// The program's own locks: a lock file in the user's runtime folder, and a
// lock beside the database that KV000.INI names (its location is all that
// is read before the main window's load).
void InstalaEscritorio();

// The start routine: host-window check, single-instance check, then the main
// window with its load. nullptr when the start was refused (the refusal has
// been shown and nothing was written).
MDIFrm* Main();

}  // namespace Arranque

// Adds the windows of this module to the window registry.
void RegistraMainwinVentanas();
