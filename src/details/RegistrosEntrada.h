#pragma once

// The register entry dialogs opened from the declaration window's grids:
// shrinkage, impairment, royalties, financial operations, extraordinary
// losses, rentals and principal partners.
void RegistraRegistrosVentanas();
