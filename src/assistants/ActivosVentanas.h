#pragma once

// Registers the fixed-asset annexes (FrmAnexo317A, FrmAnexo328B) and the
// financial-statement casilla assistant with its entry dialog and importer
// (frmAsisCasillasEF, frmAsisCasillasEFIng, frmImportarCasEF).
void RegistraActivosVentanas();
