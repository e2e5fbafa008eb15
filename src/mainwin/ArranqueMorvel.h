#pragma once
#include <QString>
#include <functional>

class MDIFrm;

// Morvel's start-up: it runs only beside the host's window, once per user
// and once per database.
namespace Arranque {

// What the single-instance check found: the only running copy (the lock is
// taken), another copy running, or a file that keeps the check from being
// made, which the message names (no copy can then start).
struct Comprobacion {
    Comprobacion(bool unica) : unica(unica) {}  // NOLINT(google-explicit-constructor): a plain answer
    static Comprobacion Impedida(const QString& mensaje);
    bool unica = false;
    QString impedimento;
};

// The single-instance check (takes the lock). Tests install their own; the
// host window is looked for with cWindows, whose window list tests inject.
using Candado = std::function<Comprobacion()>;
void FijaCandado(Candado c);

// The program's own locks: a lock file in the user's runtime folder, and a
// lock beside the database that KV000.INI names (its location is all that
// is read before the main window's load). A file that stands where the
// database's lock goes, and cannot serve as one, refuses the start.
void InstalaEscritorio();

// The start routine: host-window check, single-instance check, then the main
// window with its load. nullptr when the start was refused (the refusal has
// been shown and nothing was written or opened).
MDIFrm* Main();

}  // namespace Arranque

// Adds the windows of this module to the window registry.
void RegistraMainwinVentanas();
