#include "RegistrosEntrada.h"

#include "Ventanas.h"
#include "registros/frmDetalleAlquileres.h"
#include "registros/frmDetalleDesmedros.h"
#include "registros/frmDetalleMermas.h"
#include "registros/frmDetalleRegalias.h"
#include "registros/frmDetalleSocios.h"
#include "registros/frmOperacFinancieras.h"
#include "registros/frmPerdidasExtraord.h"

namespace {
template <class T>
void Registra(const char* clase) {
    Ventanas::Registra(QString::fromLatin1(clase), [] { return new T; });
}
}  // namespace

void RegistraRegistrosVentanas() {
    Registra<frmDetalleMermas>("frmDetalleMermas");
    Registra<frmDetalleDesmedros>("frmDetalleDesmedros");
    Registra<frmDetalleRegalias>("frmDetalleRegalias");
    Registra<frmOperacFinancieras>("frmOperacFinancieras");
    Registra<frmPerdidasExtraord>("frmPerdidasExtraord");
    Registra<frmDetalleAlquileres>("frmDetalleAlquileres");
    Registra<frmDetalleSocios>("frmDetalleSocios");
}
