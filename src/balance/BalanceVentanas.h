#pragma once

// Registers the trial-balance windows: the file import (frmTransferencia)
// and the account-row editor (frmDetalleBalance).
void RegistraBalanceVentanas();
