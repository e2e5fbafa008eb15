#include <QCoreApplication>

#include "Base.h"
#include "Programa.h"
#include "Quirrin.h"

int main(int argc, char** argv) {
    const auto app = Programa::CreaAplicacion(argc, argv, QStringLiteral("quirrin"));
    const int salida = EjecutaQuirrin(QCoreApplication::arguments().mid(1));
    // The connection goes before the driver's own statics do.
    dbBase.Cierra();
    return salida;
}
