#include "RegistraImportadores.h"

#include "Ventanas.h"
#include "frmImportarGastoPresent.h"
#include "frmImportarSocios.h"

void RegistraImportadoresVentanas() {
    Ventanas::Registra(QStringLiteral("frmImportarGastoPresent"), [] { return new frmImportarGastoPresent; });
    Ventanas::Registra(QStringLiteral("frmImportarSocios"), [] { return new frmImportarSocios; });
}
