#include "Contexto.h"

#include <QShortcut>
#include <QWidget>

#include "InicioMorvel.h"
#include "Rutinas.h"

void PreparaVentana(QWidget* ventana, int idAyuda, bool centra) {
    ventana->setProperty("HelpContextID", idAyuda);
    if (!ventana->property("atajoAyuda").toBool()) {
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), ventana);
        QObject::connect(f1, &QShortcut::activated, [] { InicioMorvel::MostrarHelp(); });
        ventana->setProperty("atajoAyuda", true);
    }
    if (centra) CentraForm(ventana);
}
