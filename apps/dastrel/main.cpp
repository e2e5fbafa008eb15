#include <QCoreApplication>

#include "Base.h"
#include "Dastrel.h"
#include "Programa.h"

int main(int argc, char** argv) {
    const auto app = Programa::CreaAplicacion(argc, argv, QStringLiteral("dastrel"));
    const int salida = EjecutaDastrel(QCoreApplication::arguments().mid(1));
    // The connection goes before the driver's own statics do.
    dbBase.Cierra();
    return salida;
}
