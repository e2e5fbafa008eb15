#pragma once

// Registers every window of the interactive module under its class name, so
// that the menus and the window keys can open them.
void RegistraVentanasMorvel();
