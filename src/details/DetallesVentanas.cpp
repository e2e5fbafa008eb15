#include "DetallesVentanas.h"

#include "Ventanas.h"
#include "detalles/frmColabEmpresarial.h"
#include "detalles/frmDetEmpresasReorg.h"
#include "detalles/frmDetInverAmazoniaIng.h"
#include "detalles/frmDetalleCredReinversIng.h"
#include "detalles/frmDetalleDesuso.h"
#include "detalles/frmDetalleDirecto.h"
#include "detalles/frmDetalleDonaciones.h"
#include "detalles/frmDetalleExportaciones.h"
#include "detalles/frmDetalleFuenteExt.h"
#include "detalles/frmDetalleGastoPresentacion.h"
#include "detalles/frmListDetDonaciones.h"
#include "detalles/frmListDetInverAmazonia.h"
#include "detalles/frmListaDetEmpReorg.h"
#include "detalles/frmLstDetFuenteExt.h"
#include "detalles/frmLstDetalleCredReinvers.h"
#include "detalles/frmRentaInternacional.h"
#include "detalles/frmcabEmpresarial.h"

namespace {
template <class T>
void Registra(const char* clase) {
    Ventanas::Registra(QString::fromLatin1(clase), [] { return new T; });
}
}  // namespace

void RegistraDetallesVentanas() {
    Registra<frmLstDetalleCredReinvers>("frmLstDetalleCredReinvers");
    Registra<frmDetalleCredReinversIng>("frmDetalleCredReinversIng");
    Registra<frmListDetDonaciones>("frmListDetDonaciones");
    Registra<frmDetalleDonaciones>("frmDetalleDonaciones");
    Registra<frmLstDetFuenteExt>("frmLstDetFuenteExt");
    Registra<frmDetalleFuenteExt>("frmDetalleFuenteExt");
    Registra<frmListaDetEmpReorg>("frmListaDetEmpReorg");
    Registra<frmDetEmpresasReorg>("frmDetEmpresasReorg");
    Registra<frmDetInverAmazoniaIng>("frmDetInverAmazoniaIng");
    Registra<frmListDetInverAmazonia>("frmListDetInverAmazonia");  // complete, though no key opens it
    Registra<frmDetalleExportaciones>("frmDetalleExportaciones");
    Registra<frmDetalleGastoPresentacion>("frmDetalleGastoPresentacion");
    Registra<frmDetalleDesuso>("frmDetalleDesuso");
    Registra<frmDetalleDirecto>("frmDetalleDirecto");
    Registra<frmRentaInternacional>("frmRentaInternacional");
    Registra<frmcabEmpresarial>("frmcabEmpresarial");
    Registra<frmColabEmpresarial>("frmColabEmpresarial");
}
