// Domicile, exoneration, inafectation, tax benefits and stability agreement:
// the answers that decide the income-tax regime and gate one another.
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>

#include "FrmQVH.h"
#include "IdentificacionFQVH.h"

void IdentificacionFQVH::OptDomiciliado_Click(int i) {
    w_->FijaCas(807, QString::number(i));
    if (i == 0) {
        sDomiciliado = QStringLiteral("0");
        OptInafectacion_Click(0);
        Muestra(w_->SSTab2, 4, false);
        for (const char* m : {"Frame12", "Frame14", "Frame15"}) Hab(m, false);
        Selecciona("OptTipoCont", 0);
        Selecciona("OptConvEstab", 0);
        Selecciona("OptBeneficiosTrib", 0);
        for (const char* p : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib"}) HabPar(p, false);
        Limpia("OptContMonExt");
        for (int n : {4, 6, 7, 47, 48, 49, 50}) Etiqueta(n, false);
        for (const char* p : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib"}) Limpia(p);
        VaciaImpuesto();
        Hab("Frame40", false);
        OptReorganizacion_Click(0);
        HabPar("OptReorganizacion", false);
        Limpia("OptReorganizacion");
        HabPar("OptInafectacion", false);
        // The question is closed to a taxpayer not domiciled: an answer it
        // kept would still count as inafecto (its pages closed, its save
        // deleting the credits the open pages took), so it goes with the
        // others the domicile closes.
        if (!Cargando()) Limpia("OptInafectacion");
        Pagina4(false);
    } else {
        sDomiciliado = QStringLiteral("1");
        for (const char* m : {"Frame12", "Frame14", "Frame15"}) Hab(m, true);
        for (int n : {4, 6, 7, 47, 48, 49, 50}) Etiqueta(n, true);
        for (const char* p : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib", "OptInafectacion"}) HabPar(p, true);
        if (OtrosRegimenes("OptDomiciliado")) Pagina4(true);
        Hab("Frame40", true);
        HabPar("OptReorganizacion", true);
        if (Sel("OptReorganizacion", 0)) OptReorganizacion_Click(0);
        else if (Sel("OptReorganizacion", 1)) OptReorganizacion_Click(1);
    }
    Calcular113();
}

// Answering No to exoneration or inafectation gives back the donations,
// the stability agreement (its answer cleared) and the tax benefits.
void IdentificacionFQVH::ReabreDonacionesConvenioYBeneficios() {
    HabPar("OptDonaciones", true);
    Etiqueta(39, true);
    HabPar("OptConvEstab", true);
    Limpia("OptConvEstab");
    Hab("Frame14", true);
    HabPar("OptBeneficiosTrib", true);
    Hab("Frame15", true);
}

void IdentificacionFQVH::OptTipoCont_Click(int i) {
    // Run directly by another answer as well as by a click: the window's
    // copy of the answer follows, or the rate would still read the old one.
    w_->FijaCas(803, QString::number(i));
    if (i == 0) {
        sExonerado = QStringLiteral("0");
        Etiqueta(28, false);
        ComboSinSeleccion("cboBaseLegalExonera", false);
        Etiqueta(15, false);
        if (sConvenio == QLatin1String("1") || Sel("OptConvEstab", 1)) VaciaImpuesto();
        if (OtrosRegimenes("OptTipoCont")) Pagina4(true);
        HabPar("OptInafectacion", true);
        ReabreDonacionesConvenioYBeneficios();
        LeeRespuestas();
        // The "Si" hid the loss-carry frame; taking it back shows the frame
        // again by the figures' rule, as a reopen of the return shows it.
        if (!Restaura()) w_->Calculo().ReglaMarco();
    } else {
        sExonerado = QStringLiteral("1");
        Etiqueta(28, true);
        Hab("cboBaseLegalExonera", true);
        Muestra(w_->SSTab2, 4, false);
        Selecciona("OptInafectacion", 0);
        Limpia("OptInafectacion");
        HabPar("OptInafectacion", false);
        OptDonaciones_Click(0);
        Limpia("OptDonaciones");
        HabPar("OptDonaciones", false);
        Etiqueta(39, false);
        if (!Cargando()) OptConvEstab_Click(0);
        Limpia("OptConvEstab");
        HabPar("OptConvEstab", false);
        Hab("Frame14", false);
        OptBeneficiosTrib_Click(0);
        Limpia("OptBeneficiosTrib");
        HabPar("OptBeneficiosTrib", false);
        Hab("Frame15", false);
        Pagina4(false);
        Pon(610, QStringLiteral("0"));
    }
    Calcular113();
    Cambio();
}

void IdentificacionFQVH::OptInafectacion_Click(int i) {
    if (i == 1) {
        Etiqueta(33, true);
        Hab("cboBaseLegalInafecta", true);
        Vacia(144);
        Cierra(144);
        sInafecto = QStringLiteral("1");
        OptReorganizacion_Click(0);
        Selecciona("OptReorganizacion", 0);
        OptItan_Click(0);
        Habilita(w_->SSTab2, 5, false);
        Habilita(w_->SSTab2, 4, false);
        OptTipoCont_Click(0);
        Limpia("OptTipoCont");
        HabPar("OptTipoCont", false);
        Hab("Frame12", false);
        OptDonaciones_Click(0);
        Limpia("OptDonaciones");
        HabPar("OptDonaciones", false);
        Etiqueta(39, false);
        OptConvEstab_Click(0);
        Limpia("OptConvEstab");
        HabPar("OptConvEstab", false);
        Hab("Frame14", false);
        OptBeneficiosTrib_Click(0);
        Limpia("OptBeneficiosTrib");
        HabPar("OptBeneficiosTrib", false);
        Hab("Frame15", false);
        OptITF_Click(0);
        Selecciona("OptITF", 0);
        HabPar("OptITF", false);
        Habilita(w_->SSTab1, 2, false);
        Habilita(w_->SSTab1, 3, false);
        for (int n : {137, 138, 139, 505, 146, 180}) Vacia(n);
        Habilita(w_->SSTab1, 4, false);
        for (int p : {1, 2, 3, 4, 7, 8, 9}) Habilita(w_->SSTab4, p, false);
        Pagina4(false);
    } else {
        sInafecto = QStringLiteral("0");
        Etiqueta(33, false);
        ComboSinSeleccion("cboBaseLegalInafecta", false);
        Etiqueta(34, false);
        Vacia(222);
        Cierra(222);
        if (sConvenio == QLatin1String("1") || Sel("OptConvEstab", 1)) VaciaImpuesto();
        if (OtrosRegimenes("OptInafectacion")) Pagina4(true);
        Abre(144);
        HabPar("OptTipoCont", true);
        Hab("Frame12", true);
        ReabreDonacionesConvenioYBeneficios();
        Habilita(w_->SSTab2, 5, true);
        HabPar("OptITF", true);
        for (int p : {2, 3, 4}) Habilita(w_->SSTab1, p, true);
        for (int p : {1, 2, 3, 4, 7, 8, 9}) Habilita(w_->SSTab4, p, true);
    }
    Calcular113();
    Cambio();
}

void IdentificacionFQVH::OptConvEstab_Click(int i) {
    w_->FijaCas(804, QString::number(i));
    sConvenio.clear();
    if (i == 0) {
        sConvenio = QStringLiteral("0");
        Cierra(224);
        Vacia(224);
        for (int n : {46, 30, 31}) Etiqueta(n, false);
        Hab("Frame16", false);
        Hab("Frame32", false);
        HabPar("OptContMonExt", false);
        Limpia("OptContMonExt");
        HabPar("OptDecPagMonExt", false);
        Limpia("OptDecPagMonExt");
        if (OtrosRegimenes("OptConvEstab")) Pagina4(true);
        if (!Restaura()) w_->Calculo().Calcular505_138y139();
        OptHidrocarburos_Click(0);
        Etiqueta(41, false);
        HabPar("OptHidrocarburos", false);
        Limpia("OptHidrocarburos");
        Muestra(w_->SSTab3, 5, false);
        OptMineria_Click(0);
        Etiqueta(44, false);
        HabPar("OptMineria", false);
        Limpia("OptMineria");
        Muestra(w_->SSTab3, 4, false);
        Habilita(w_->SSTab2, 3, false);
        Muestra(w_->SSTab2, 3, false);
        Pagina4(true);
        Cambio();
        Etiqueta(6, true);
        OptBeneficiosTrib_Click(0);
        Limpia("OptBeneficiosTrib");
        HabPar("OptBeneficiosTrib", false);
        Etiqueta(9, true);
        if (Sel("OptDomiciliado", 1)) {
            HabPar("OptBeneficiosTrib", true);
            Hab("cboBeneficiosTrib", true);
            Etiqueta(36, true);
            Abre(201);
        }
    } else {
        sConvenio = QStringLiteral("1");
        Abre(224);
        for (int n : {46, 30, 31}) Etiqueta(n, true);
        Hab("Frame16", true);
        Hab("Frame32", true);
        HabPar("OptContMonExt", true);
        Muestra(w_->SSTab2, 4, false);
        if (!Restaura()) w_->Calculo().Calcular505_138y139();
        if (sExonerado != QLatin1String("1") && !Sel("OptTipoCont", 1)) VaciaImpuesto();
        HabPar("OptHidrocarburos", true);
        Limpia("OptHidrocarburos");
        Muestra(w_->SSTab3, 5, false);
        Etiqueta(44, false);
        HabPar("OptMineria", false);
        Limpia("OptMineria");
        Muestra(w_->SSTab3, 4, false);
        Muestra(w_->SSTab2, 3, true);
        Habilita(w_->SSTab2, 3, true);
        Pagina4(false);
        OptBeneficiosTrib_Click(0);
        Limpia("OptBeneficiosTrib");
        HabPar("OptBeneficiosTrib", false);
        Cambio();
        Pon(610, QStringLiteral("0"));
    }
    Calcular113();
}

void IdentificacionFQVH::OptBeneficiosTrib_Click(int i) {
    if (i == 0) {
        Etiqueta(9, false);
        Cambio();
        ComboSinSeleccion("cboBeneficiosTrib", false);
        Vacia(201);
        Cierra(201);
        if (OtrosRegimenes("OptBeneficiosTrib")) Pagina4(true);
    } else {
        Etiqueta(9, true);
        Hab("cboBeneficiosTrib", true);
        Cambio();
        Pagina4(Codigo("cboBeneficiosTrib") != QLatin1String("1"));
    }
    Calcular113();
    if (!Cargando()) RefrescarPor();
}

void IdentificacionFQVH::OptContMonExt_Click(int i) {
    if (i == 0) Limpia("OptDecPagMonExt");
    HabPar("OptDecPagMonExt", i == 1);
}

void IdentificacionFQVH::cboBeneficiosTrib_Click() {
    const QString c = Codigo("cboBeneficiosTrib");
    if (c == QLatin1String("9")) {
        Etiqueta(36, true);
        Abre(201);
    } else {
        Etiqueta(36, false);
        Vacia(201);
        Cierra(201);
    }
    if (c == QLatin1String("1") || c == QLatin1String("2")) Pagina4(false);
    else if (OtrosRegimenes("OptBeneficiosTrib")) Pagina4(true);
    Calcular113();
    if (c == QLatin1String("3")) {
        ParOpciones* z = P("OptZona");
        if (Sel("OptLeyAmazonia", 1) && Sel("OptDomFiscal", 1)) {
            if (z && z->Seleccion() == 1) z->Limpia();
            if (z) HabCtl(z->Boton(1), false);
        } else if (z) {
            HabCtl(z->Boton(1), true);
        }
    }
    if (!Cargando()) RefrescarPor();
    Cambio();
}

void IdentificacionFQVH::cboBaseLegalExonera_Click() {
    const bool otros = Codigo("cboBaseLegalExonera") == QLatin1String("5");
    Etiqueta(15, otros);
    if (otros) return Abre(216);
    Vacia(216);
    Cierra(216);
}

void IdentificacionFQVH::cboBaseLegalInafecta_Click() {
    const bool otros = Codigo("cboBaseLegalInafecta") == QLatin1String("6");
    Etiqueta(34, otros);
    if (otros) return Abre(222);
    Vacia(222);
    Cierra(222);
}
