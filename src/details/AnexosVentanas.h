#pragma once

// Registers the windows of the vehicles annex and of the mining and
// hydrocarbon annexes in the window-opening registry.
void RegistraAnexosVentanas();
