// The window's side of the whole-return validation: the view the checks read
// and the vehicle notice they ask of the window.
#include "Base.h"
#include "FormaDePagoZOV.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "Mensajes.h"
#include "validacion/Validacion.h"
#include "validacion/VistaVentana.h"

namespace {
const QString kAvisoVehiculos = QStringLiteral(
    "Sr. Contribuyente, Ud. ha ingresado información en el asistente de la Casilla 103 correspondiente a  Gastos "
    "incurridos en vehículos de las categorías A2, A3, y A4 para determinar la renta imponible. Por favor verificar "
    "esta información para evitar inconsistencias.  ");
}  // namespace

void FrmQVH::PreparaVista(VistaVentana& v) {
    v.calcular113 = [this] { Calcular113(); };
    // The payment control is named FormaDePagoZOV1 on this window.
    v.formaPago = [this] { return FormaDePagoZOV1->formapago(); };
    v.mensajeVehiculos = [this](const QString& modo) { return Mensaje_Vehiculos2(modo); };
}

void FrmQVH::Calcular113() {
    LeeRespuestas();
    calc_.Calcular113();
}

bool FrmQVH::ValidaDeclaracion(const QString& modo) {
    VistaVentana v(this, &modelo_);
    PreparaVista(v);
    return ValidacionDeclaracion(v).ValidaDeclaracion(modo);
}

bool FrmQVH::ValidaContForm1() {
    VistaVentana v(this, &modelo_);
    PreparaVista(v);
    return ValidacionDeclaracion(v).ValidaContForm1();
}

QString FrmQVH::CalculaSaldos() {
    VistaVentana v(this, &modelo_);
    PreparaVista(v);
    return ValidacionDeclaracion(v).CalculaSaldos();
}

// Vehicle expenses typed in the casilla 103 assistant while the return says it
// deducts none.
QString FrmQVH::Mensaje_Vehiculos2(const QString& modo) {
    auto sel = [this](const char* par) { return opciones_.value(QString::fromLatin1(par))->Seleccion(); };
    const int rect = sel("OptRectifica");
    const bool completa = rect == 0 || (rect == 1 && ChkRenta->isChecked() && ChkITF->isChecked());
    if (!completa || sel("optAutos") != 0) return QString();
    const bool hay736 = dbBase.HayFila(
        QStringLiteral("SELECT 1 FROM DET WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ? "
                       "AND casilla = '736'"),
        {sRuc.trimmed(), sEjercicio, sCodFormulario});
    if (!hay736) return QString();
    if (modo.trimmed() == QLatin1String("2")) Mensajes::Muestra(kAvisoVehiculos, Msg::Informacion, QString());
    return QStringLiteral("Impuesto a la Renta : ") + kAvisoVehiculos;
}
