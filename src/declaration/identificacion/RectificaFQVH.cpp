// The rectification answer and its two concepts decide which pages and
// questions of the window the user can reach.
#include <QCheckBox>
#include <QTabWidget>

#include "FrmQVH.h"
#include "IdentificacionFQVH.h"
#include "Mensajes.h"
#include "ParOpciones.h"

namespace {
// Pages 2 and 3 of the main tabs follow the mining and hydrocarbon answers.
void ReglaMineria(QTabWidget* t, bool mineria, bool hidrocarburos) {
    if (!t) return;
    t->setTabEnabled(2, !(mineria || hidrocarburos));
    t->setTabEnabled(3, !mineria);
}
}  // namespace

void IdentificacionFQVH::OptRectifica_Click(int i) {
    sRectifica.clear();
    if (i == 1) {
        sRectifica = QStringLiteral("1");
        if (!Cargando())
            Mensajes::Muestra(QStringLiteral("Recuerde que debe consignar información en todas las casillas, inclusive "
                                             "aquellas que no está rectificando.") +
                                  QStringLiteral("\n") +
                                  QStringLiteral("En caso se determine un mayor porcentaje o coeficiente para los pagos "
                                                 "a cuenta mensuales, de ser el caso deberá regularizar el pago."),
                              Msg::Aceptar | Msg::Exclamacion, w_->windowTitle());
        if (w_->ChkRenta) w_->ChkRenta->setEnabled(true);
        if (w_->ChkITF) w_->ChkITF->setEnabled(true);
        Hab("Frame27", false);
        Etiqueta(27, false);
        HabPar("OptITF", false);
        Cambio();
        Habilita(w_->SSTab1, 6, false);
        Etiqueta(25, false);
        HabPar("OptActEco", false);
        Hab("Frame4", false);
        return;
    }
    sRectifica = QStringLiteral("0");
    for (QCheckBox* c : {w_->ChkRenta, w_->ChkITF}) {
        if (!c) continue;
        c->setEnabled(false);
        c->setChecked(false);
    }
    Hab("Frame27", true);
    Etiqueta(27, true);
    HabPar("OptITF", true);
    Habilita(w_->SSTab1, 1, true);
    ReglaMineria(w_->SSTab1, Sel("OptMineria", 1), Sel("OptHidrocarburos", 1));
    Habilita(w_->SSTab1, 5, true);
    for (int p : {2, 4, 5}) Habilita(w_->SSTab2, p, true);
    if (Sel("OptITF", 1)) Habilita(w_->SSTab1, 6, true);
    Cambio();
    Etiqueta(25, true);
    HabPar("OptActEco", true);
    Hab("Frame4", true);
}

void IdentificacionFQVH::ChkRenta_Click() {
    if (!Sel("OptRectifica", 1) || !w_->ChkRenta) return;
    const bool renta = w_->ChkRenta->isChecked();
    Habilita(w_->SSTab1, 1, renta);
    if (renta) {
        ReglaMineria(w_->SSTab1, Sel("OptMineria", 1), Sel("OptHidrocarburos", 1));
        Habilita(w_->SSTab1, 6, true);
    } else {
        Habilita(w_->SSTab1, 2, false);
        Habilita(w_->SSTab1, 3, false);
    }
    for (int p : {2, 3, 4, 5}) Habilita(w_->SSTab2, p, renta);
    if (!renta) Habilita(w_->SSTab1, 5, false);
    // The ITF answer is applied again.
    if (Sel("OptITF", 1)) OptITF_Click(1);
    else if (Sel("OptITF", 0)) OptITF_Click(0);
    if (renta && w_->ChkITF && !w_->ChkITF->isChecked()) Habilita(w_->SSTab1, 6, false);
    if (Sel("OptInafectacion", 1)) OptInafectacion_Click(1);
    HabPar("OptActEco", renta);
    Etiqueta(25, renta);
    Hab("Frame4", renta);
    if (renta) Habilita(w_->SSTab1, 5, true);
    else
        for (int n : {137, 138, 139, 142, 505, 146, 141, 144, 145, 180}) Vacia(n);
}

void IdentificacionFQVH::ChkITF_Click() {
    if (!Sel("OptRectifica", 1) || !w_->ChkITF) return;
    if (Sel("OptITF", 1)) OptITF_Click(1);
    else if (Sel("OptITF", 0)) OptITF_Click(0);
    const bool itf = w_->ChkITF->isChecked();
    Hab("Frame27", itf);
    Etiqueta(27, itf);
    HabPar("OptITF", itf);
    if (!itf) Habilita(w_->SSTab1, 6, false);
    // The income-tax pages follow the other concept, without the mining rule.
    const bool renta = w_->ChkRenta && w_->ChkRenta->isChecked();
    for (int p : {1, 2, 3, 5}) Habilita(w_->SSTab1, p, renta);
    for (int p : {2, 3, 4, 5}) Habilita(w_->SSTab2, p, renta);
    HabPar("OptActEco", renta);
    Etiqueta(25, renta);
    Hab("Frame4", renta);
    if (!itf && !renta)
        for (int p : {1, 2, 3, 5}) Habilita(w_->SSTab1, p, false);
}

void IdentificacionFQVH::TxtNumOrdenE_Change(int) { Cambio(); }
