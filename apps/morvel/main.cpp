// Morvel, the interactive module: it starts beside the host's window only.
#include "Aplicacion.h"
#include "ArranqueMorvel.h"
#include "Mensajes.h"
#include "VentanasMorvel.h"

int main(int argc, char** argv) {
    Aplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("morvel"));
    Mensajes::FijaTituloPrograma(QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
    RegistraVentanasMorvel();
    Arranque::InstalaEscritorio();
    if (!Arranque::Main()) return 1;
    return app.exec();
}
