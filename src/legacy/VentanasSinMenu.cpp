#include "VentanasSinMenu.h"

#include "Ventanas.h"
#include "frmAsistGastosSujRet.h"
#include "frmFideicomiso.h"
#include "frmGastosNoDomDet.h"
#include "frmInverExtranjero.h"
#include "frmPerdidaEjercAnt.h"
#include "ImportaPagos.h"

void RegistraVentanasSinMenu() {
    Ventanas::Registra(QStringLiteral("frmGastosNoDomDet"), [] { return new frmGastosNoDomDet(); });
    Ventanas::Registra(QStringLiteral("frmAsistGastosSujRet"), [] { return new frmAsistGastosSujRet(); });
    Ventanas::Registra(QStringLiteral("frmInverExtranjero"), [] { return new frmInverExtranjero(); });
    Ventanas::Registra(QStringLiteral("frmFideicomiso"), [] { return new frmFideicomiso(); });
    Ventanas::Registra(QStringLiteral("FrmImportar"), [] { return new FrmImportar(); });
    Ventanas::Registra(QStringLiteral("frmImportAnticipo"), [] { return new frmImportAnticipo(); });
    Ventanas::Registra(QStringLiteral("frmPerdidaEjercAnt"), [] { return new frmPerdidaEjercAnt(); });
}
