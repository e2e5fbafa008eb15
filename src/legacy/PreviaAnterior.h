#pragma once

// Registers the earlier edition's page preview, frmVPrevia, which no menu
// opens: its key "frmVPrevia" opens it through AbreDetalle.
void RegistraPreviaVentanas();
