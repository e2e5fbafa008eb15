#pragma once

// Registers the detail importer and the partners importer.
void RegistraImportadoresVentanas();
