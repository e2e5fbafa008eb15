#include <QApplication>
#include <QCoreApplication>
#include <memory>

#include "Aplicacion.h"
#include "Instalador.h"
#include "Mensajes.h"

// Selvant: creates and completes the module's tables and writes its reference
// data in the shared database. Takes no arguments; silent on success. Its
// messages are boxes when there is a display, standard error otherwise.
int main(int argc, char** argv) {
    const bool pantalla = qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
                          qEnvironmentVariableIsSet("DISPLAY") ||
                          qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    std::unique_ptr<QCoreApplication> app;
    if (pantalla) {
        app = std::make_unique<QApplication>(argc, argv);
        Aplicacion::CargaTraducciones(app.get());
    } else
        app = std::make_unique<QCoreApplication>(argc, argv);
    Mensajes::FijaTituloPrograma(QStringLiteral("Selvant"));
    return Instalador::EjecutaSelvant();
}
