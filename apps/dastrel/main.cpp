#include <QCoreApplication>

#include "Base.h"
#include "Mensajes.h"
#include "Dastrel.h"
#include "Programa.h"

int main(int argc, char** argv) {
    const auto app = Programa::CreaAplicacion(argc, argv, QStringLiteral("dastrel"));
    int salida = 4;  // a step failed and was reported
    try {
        salida = EjecutaDastrel(QCoreApplication::arguments().mid(1));
    } catch (const ErrorEjecucion& e) {
        Mensajes::ErrorEjecucion(e);
    }
    // The connection goes before the driver's own statics do.
    dbBase.Cierra();
    return salida;
}
