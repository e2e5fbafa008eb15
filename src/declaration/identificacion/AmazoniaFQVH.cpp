// Amazonía questions, the zone with its ubigeo picker and the income regime.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "Decimal.h"
#include "Vb.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "IdentificacionFQVH.h"
#include "Mensajes.h"
#include "ParOpciones.h"
#include "Parametros.h"
#include "casillas/DetCasillas.h"
#include "frmUbigeo.h"

namespace {
// Registry and fixed-asset boxes of the Amazonía regime.
QList<QLineEdit*> CajasRegimen(FrmQVH* w) {
    return {w->TxtOfReg, w->TxtFicha, w->TxtFolio, w->TxtAsiento};
}
}  // namespace

// The regime block: frames 22/23, labels, registry and asset boxes. Closing
// also empties the boxes; the zone is always left unchosen with the picker
// off, its options open only where the fiscal domicile is answered.
void IdentificacionFQVH::BloqueRegimen(bool si, bool conDomFiscal) {
    if (conDomFiscal) {
        Hab("Frame20", si);
        Hab("Frame28", si);
    }
    Hab("Frame22", si);
    Hab("Frame23", si);
    Etiqueta(13, si);
    Limpia("OptZona");
    Hab("CmdZona1", false);
    for (int n : {14, 20, 18, 19, 22}) Etiqueta(n, si);
    for (QLineEdit* c : CajasRegimen(w_)) {
        if (!c) continue;
        HabCtl(c, si);
        if (!si) VaciaTexto(c);
    }
    Etiqueta(24, si);
    Etiqueta(23, si);
    if (w_->TxtActFijAmazonia) {
        HabCtl(w_->TxtActFijAmazonia, si);
        if (!si) VaciaTexto(w_->TxtActFijAmazonia);
    }
}

void IdentificacionFQVH::OptLeyAmazonia_Click(int i) {
    sLeyAmazonia.clear();
    if (i == 0) {
        sLeyAmazonia = QStringLiteral("0");
        Hab("Frame21", true);
        Etiqueta(17, true);
        HabPar("OptUbicAmazonia", true);
        if (!Restaura()) sUbigeoZona.clear();
        VaciaTexto(w_->TxtUbigeo);
        Limpia("OptDomFiscal");
        HabPar("OptDomFiscal", false);
        BloqueRegimen(false, true);
        HabPar("OptZona", false);
        Cambio();
        if (Codigo("cboBeneficiosTrib") == QLatin1String("3")) {
            Selecciona("OptUbicAmazonia", 0);
            if (ParOpciones* p = P("OptUbicAmazonia"); p && p->Seleccion() == 1) p->Limpia();
            HabPar("OptUbicAmazonia", false);
        }
    } else {
        sLeyAmazonia = QStringLiteral("1");
        Hab("Frame21", false);
        Etiqueta(17, false);
        Limpia("OptUbicAmazonia");
        HabPar("OptUbicAmazonia", false);
        Limpia("OptDomFiscal");
        HabPar("OptDomFiscal", true);
        BloqueRegimen(true, true);
        HabPar("OptZona", false);
        VaciaTexto(w_->TxtUbigeo);
        Cambio();
    }
    Calcular113();
}

void IdentificacionFQVH::OptUbicAmazonia_Click(int i) {
    sUbicAmazonia.clear();
    if (i == 1) {
        sUbicAmazonia = QStringLiteral("1");
        Limpia("OptLeyAmazonia");
        HabPar("OptLeyAmazonia", false);
        Etiqueta(12, false);
        Hab("Frame19", false);
        Limpia("OptDomFiscal");
        HabPar("OptDomFiscal", true);
        BloqueRegimen(true, true);
        HabPar("OptZona", false);
        VaciaTexto(w_->TxtUbigeo);
    } else {
        sUbicAmazonia = QStringLiteral("0");
        HabPar("OptLeyAmazonia", true);
        Etiqueta(12, true);
        Hab("Frame19", true);
    }
    Cambio();
    Calcular113();
}

void IdentificacionFQVH::OptDomFiscal_Click(int i) {
    sDomFiscal.clear();
    if (i == 0) {
        sDomFiscal = QStringLiteral("0");
        if (!Restaura()) sUbigeoZona.clear();
        VaciaTexto(w_->TxtUbigeo);
        BloqueRegimen(false, false);
        HabPar("OptZona", false);
        Cambio();
    } else {
        sDomFiscal = QStringLiteral("1");
        BloqueRegimen(true, false);
        HabPar("OptZona", true);
        Cambio();
        // A frontier industry under the Amazonía law keeps to zone 1.
        ParOpciones* z = P("OptZona");
        const bool soloZona1 = Codigo("cboBeneficiosTrib") == QLatin1String("3") && Sel("OptDomFiscal", 1) &&
                               Sel("OptLeyAmazonia", 1);
        if (z && z->Boton(1)) {
            if (soloZona1 && z->Seleccion() == 1) z->Limpia();
            HabCtl(z->Boton(1), !soloZona1);
        }
    }
    Calcular113();
}

void IdentificacionFQVH::OptZona_Click(int i) {
    const QString nueva = i == 0 ? QStringLiteral("0") : QStringLiteral("1");
    const QString otra = i == 0 ? QStringLiteral("1") : QStringLiteral("0");
    // The ubigeo chosen for the other zone does not belong to this one.
    if (sZona == otra && !Restaura()) sUbigeoZona.clear();
    sZona = nueva;
    if (w_->TxtUbigeo) w_->TxtUbigeo->setText(sUbigeoZona);
    Hab("CmdZona1", true);
    Calcular113();
    if (!Cargando()) RefrescarPor();
}

void IdentificacionFQVH::CmdZona1_Click() {
    bUbigeoDetalle = false;
    sZonaUbigeo = Sel("OptZona", 0) ? QStringLiteral("1") : Sel("OptZona", 1) ? QStringLiteral("2") : QString();
    MuestraUbigeo(QStringLiteral("Ubigeo Zona ") + sZonaUbigeo, w_);
    // What the window shows when it becomes active again.
    if (w_->TxtUbigeo) w_->TxtUbigeo->setText(sUbigeoZona);
}

void IdentificacionFQVH::TxtUbigeo_Change() {
    if (w_->TxtUbigeo) sUbigeoZona = w_->TxtUbigeo->text().trimmed();
}

void IdentificacionFQVH::OpRegRenta_Click(int) {
    if (Restaura()) return;
    const QString uit = ObtieneUIT(sEjercicio);
    Calcular113();
    if (!Sel("OpRegRenta", 2)) return;
    if (uit.trimmed().isEmpty() || !Vb::EsNumero(uit)) {
        Mensajes::Error(QStringLiteral("No se encontró el valor de la UIT del ejercicio ") + sEjercicio +
                        QStringLiteral("; no se puede verificar el límite de ingresos del Régimen MYPE."));
        return;
    }
    const Decimal limite = Decimal(1700) * Casillas::Lee(uit);
    ModeloCasillas& m = w_->Modelo();
    const Decimal suma =
        m.Abs(463) + m.Abs(473) + m.Abs(475) + Casillas::Lee(aDetCasillas(477, 432)).Abs() + m.Abs(481);
    if (suma > limite)
        Mensajes::Muestra(QStringLiteral("Sus ingresos superan las 1700 UIT, usted debe declarar en el Régimen General."),
                          Msg::Aceptar | Msg::Critico);
}
