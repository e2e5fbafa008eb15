// The complementary sheets of the declaration report: every block goes on
// from the sheet and row the one before it left.
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Rejilla.h"
#include "ReporteDeclaracion.h"

namespace Reporte {
void ImprimeMineriaReorgItan(Rejilla& r);
void ImprimeInformacionComplementaria(Rejilla& r);
void ImprimeRegistros(Rejilla& r);
}

void ImprimeComplementaria() {
    bHistoricoReporte = bHistoricoImpresion;
    Rejilla r;
    // The sheet after the identification's last one (the donations may take more than one).
    r.NuevaHoja(iHojaReporte + 1);
    Reporte::ImprimeMineriaReorgItan(r);
    Reporte::ImprimeInformacionComplementaria(r);
    Reporte::ImprimeRegistros(r);
    iHojaReporte = static_cast<short>(r.hoja);
}
