#include "Aplicacion.h"

#include "Mensajes.h"

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
    return Protegido([&] { return QApplication::notify(receptor, evento); });
}

bool Aplicacion::Protegido(const std::function<bool()>& f) {
    try {
        return f();
    } catch (const ErrorEjecucion& e) {
        Mensajes::ErrorEjecucion(e);
        return false;
    }
}
