#pragma once

// Registers the casilla assistants and their row dialogs under their class
// names, so that the window-opening protocol opens them by key.
void RegistraAsistentesVentanas();
