#include "VentanasMorvel.h"

#include "ActivosVentanas.h"
#include "AnexosVentanas.h"
#include "ArranqueMorvel.h"
#include "AsistentesVentanas.h"
#include "BalanceVentanas.h"
#include "DetallesVentanas.h"
#include "FrmQVH.h"
#include "PreviaAnterior.h"
#include "RegistraImportadores.h"
#include "RegistrosEntrada.h"
#include "Reportes.h"
#include "VentanasSinMenu.h"

void RegistraVentanasMorvel() {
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
    RegistraActivosVentanas();
    RegistraBalanceVentanas();
}
