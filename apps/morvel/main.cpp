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
#if __has_include("PreviaAnterior.h")
#include "PreviaAnterior.h"
#define ORV_CON_PREVIA 1
#endif
#if __has_include("RegistraImportadores.h")
#include "RegistraImportadores.h"
#define ORV_CON_IMPORTADORES 1
#endif
#if __has_include("AsistentesVentanas.h")
#include "AsistentesVentanas.h"
#define ORV_CON_ASISTENTES 1
#endif
#if __has_include("AnexosVentanas.h")
#include "AnexosVentanas.h"
#define ORV_CON_ANEXOS 1
#endif
#if __has_include("DetallesVentanas.h")
#include "DetallesVentanas.h"
#define ORV_CON_DETALLES 1
#endif
#if __has_include("RegistrosEntrada.h")
#include "RegistrosEntrada.h"
#define ORV_CON_REGISTROS 1
#endif
#if __has_include("VentanasSinMenu.h")
#include "VentanasSinMenu.h"
#define ORV_CON_SIN_MENU 1
#endif
#if __has_include("ActivosVentanas.h")
#include "ActivosVentanas.h"
#define ORV_CON_ACTIVOS 1
#endif
#if __has_include("BalanceVentanas.h")
#include "BalanceVentanas.h"
#define ORV_CON_BALANCE 1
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
#ifdef ORV_CON_ANEXOS
    RegistraAnexosVentanas();
#endif
#ifdef ORV_CON_DETALLES
    RegistraDetallesVentanas();
#endif
#ifdef ORV_CON_REGISTROS
    RegistraRegistrosVentanas();
#endif
#ifdef ORV_CON_REPORTES
    RegistraReportesVentanas();
#endif
#ifdef ORV_CON_PREVIA
    RegistraPreviaVentanas();
#endif
#ifdef ORV_CON_IMPORTADORES
    RegistraImportadoresVentanas();
#endif
#ifdef ORV_CON_ASISTENTES
    RegistraAsistentesVentanas();
#endif
#ifdef ORV_CON_SIN_MENU
    RegistraVentanasSinMenu();
#endif
#ifdef ORV_CON_ACTIVOS
    RegistraActivosVentanas();
#endif
#ifdef ORV_CON_BALANCE
    RegistraBalanceVentanas();
#endif
    Arranque::InstalaEscritorio();
    if (!Arranque::Main()) return 1;
    return app.exec();
}
