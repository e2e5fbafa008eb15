#include "BalanceVentanas.h"

#include "Ventanas.h"
#include "frmDetalleBalance.h"
#include "frmTransferencia.h"

void RegistraBalanceVentanas() {
    Ventanas::Registra(QStringLiteral("frmTransferencia"), [] { return new frmTransferencia; });
    Ventanas::Registra(QStringLiteral("frmDetalleBalance"), [] { return new frmDetalleBalance; });
}
