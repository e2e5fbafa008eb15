#include "AnexosVentanas.h"

#include "AnexoHidrocarburos.h"
#include "AnexoMineria.h"
#include "AsistenteAdicDeducMH.h"
#include "CasillasIngresosVeh.h"
#include "DialogoVehiculo.h"
#include "IngresosNetosVeh.h"
#include "ListaVehiculos.h"
#include "Ventanas.h"

namespace {
template <class T>
void Registra(const char* clase) {
    Ventanas::Registra(QString::fromLatin1(clase), [] { return new T; });
}
}  // namespace

void RegistraAnexosVentanas() {
    Registra<frmVehiculos>("frmVehiculos");
    Registra<frmDetVehiculos>("frmDetVehiculos");
    Registra<frmDetVehiculosSus>("frmDetVehiculosSus");
    Registra<frmVehIngresosNetos>("frmVehIngresosNetos");
    Registra<frmvehcas705>("frmvehcas705");
    Registra<frmvehcas706>("frmvehcas706");
    Registra<frmDetalleMineras>("frmDetalleMineras");
    Registra<frmDetalleHidrocarburos>("frmDetalleHidrocarburos");
    Registra<DetAdicionesMH>("DetAdicionesMH");
    Registra<DetDeduccionesMH>("DetDeduccionesMH");
}
