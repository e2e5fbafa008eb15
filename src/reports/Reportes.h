#pragma once

// Registers the print dialog, the page-range dialog and the viewer.
void RegistraReportesVentanas();
