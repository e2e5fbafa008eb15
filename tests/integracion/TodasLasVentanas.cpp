#include "TodasLasVentanas.h"

#include "AnexosVentanas.h"
#include "ArranqueMorvel.h"
#include "AsistentesVentanas.h"
#include "DetallesVentanas.h"
#include "FrmQVH.h"
#include "PreviaAnterior.h"
#include "RegistraImportadores.h"
#include "RegistrosEntrada.h"
#include "Reportes.h"
#include "VentanasSinMenu.h"

void RegistraTodasLasVentanas() {
    RegistraMainwinVentanas();
    RegistraDeclaracionVentanas();
    RegistraAnexosVentanas();
    RegistraDetallesVentanas();
    RegistraRegistrosVentanas();
    RegistraReportesVentanas();
    RegistraPreviaVentanas();
    RegistraImportadoresVentanas();
    RegistraAsistentesVentanas();
    RegistraVentanasSinMenu();
}
