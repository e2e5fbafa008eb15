#pragma once
class QWidget;

// What every window of this module does at load: it takes its help topic
// (F1 opens the help file) and centres itself over the main window.
void PreparaVentana(QWidget* ventana, int idAyuda, bool centra = true);
