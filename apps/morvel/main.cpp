// Morvel, the interactive module: it starts beside the host's window only.
#include "Aplicacion.h"

#include "ArranqueMorvel.h"
#include "Mensajes.h"

// Feature modules register their windows; a module not in this build is
// simply not registered, and its menus say that its window is not available.
#if __has_include("Reportes.h")
#include "Reportes.h"
#define ORV_CON_REPORTES 1
#endif
#if __has_include("FrmQVH.h")
#include "FrmQVH.h"
#define ORV_CON_DECLARACION 1
#endif

int main(int argc, char** argv) {
    Aplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("morvel"));
    Mensajes::FijaTituloPrograma(QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
    RegistraMainwinVentanas();
#ifdef ORV_CON_DECLARACION
    RegistraDeclaracionVentanas();
#endif
#ifdef ORV_CON_REPORTES
    RegistraReportesVentanas();
#endif
    Arranque::InstalaEscritorio();
    if (!Arranque::Main()) return 1;
    return app.exec();
}
