// The rectification answer and its two concepts decide which pages and
// questions of the window the user can reach.
#include <QCheckBox>
#include <QSignalBlocker>
#include <QTabWidget>

#include "FrmQVH.h"
#include "IdentificacionFQVH.h"
#include "Mensajes.h"
#include "ParOpciones.h"
#include "ResguardoFQVH.h"

// Pages 2 and 3 of the main tabs follow the mining and hydrocarbon answers.
void IdentificacionFQVH::ReglaMineria(QTabWidget* t, bool mineria, bool hidrocarburos) {
    if (!t) return;
    PonHabilitada(t, 2, !(mineria || hidrocarburos));
    PonHabilitada(t, 3, !mineria);
}

void IdentificacionFQVH::OptRectifica_Click(int i) {
    sRectifica.clear();
    if (i == 1) {
        sRectifica = QStringLiteral("1");
        if (!Restaura())
            Mensajes::Muestra(QStringLiteral("Recuerde que debe consignar información en todas las casillas, inclusive "
                                             "aquellas que no está rectificando.") +
                                  QStringLiteral("\n") +
                                  QStringLiteral("En caso se determine un mayor porcentaje o coeficiente para los pagos "
                                                 "a cuenta mensuales, de ser el caso deberá regularizar el pago."),
                              Msg::Aceptar | Msg::Exclamacion, w_->windowTitle());
        HabCtl(w_->ChkRenta, true);
        HabCtl(w_->ChkITF, true);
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
        HabCtl(c, false);
        c->setChecked(false);
    }
    Hab("Frame27", true);
    Etiqueta(27, true);
    HabPar("OptITF", true);
    Habilita(w_->SSTab1, 1, true);
    ReglaMineria(w_->SSTab1, Sel("OptMineria", 1), Sel("OptHidrocarburos", 1));
    Habilita(w_->SSTab1, 5, true);
    for (int p : {2, 4, 5}) Habilita(w_->SSTab2, p, true);
    HabilitaPagoRenta(true);
    if (Sel("OptITF", 1)) {
        HabilitaPagoITF(true);
        Habilita(w_->SSTab1, 6, true);
    }
    Cambio();
    Etiqueta(25, true);
    HabPar("OptActEco", true);
    Hab("Frame4", true);
}

int IdentificacionFQVH::Marca(const QCheckBox* c) {
    if (!c) return 0;
    switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::Unchecked: return 0;
    default: return 2;
    }
}

// The income-tax payment boxes; closing them leaves "0" in 180.
void IdentificacionFQVH::HabilitaPagoRenta(bool si) {
    if (!si) {
        for (int n : {137, 138, 139}) Cierra(n);
        Vacia(505);
        Pon(180, QStringLiteral("0"));
    }
    for (int n : {144, 180, 141, 145}) si ? Abre(n) : Cierra(n);
}

// The ITF payment boxes; closing them leaves "0" in 181.
void IdentificacionFQVH::HabilitaPagoITF(bool si) {
    if (!si) {
        Cierra(161);
        Cierra(565);
        Vacia(565);
        Pon(181, QStringLiteral("0"));
    }
    for (int n : {163, 181, 143, 164}) si ? Abre(n) : Cierra(n);
}

// The ITF answer given is applied again; none given, nothing runs.
void IdentificacionFQVH::ReaplicaITF() {
    if (Sel("OptITF", 1)) OptITF_Click(1);
    else if (Sel("OptITF", 0)) OptITF_Click(0);
}

// Made a rectification of the ITF alone by the user's tick: what such a
// return does not store goes, once the user agrees; otherwise both concepts
// are rectified (the income tax ticked), and nothing is lost whichever
// concept the user ticks first. False: the handler has nothing more to do.
bool IdentificacionFQVH::AceptaSoloITF(QCheckBox* marcada) {
    if (Restaura() || !marcada || !Sel("OptRectifica", 1)) return true;
    if (Marca(w_->ChkRenta) != 0 || Marca(w_->ChkITF) != 1) return true;
    if (w_->DejaSoloITF()) return true;
    const QSignalBlocker sinClic(w_->ChkRenta);
    w_->ChkRenta->setChecked(true);
    Cambio();
    return false;
}

// Made a rectification of the income tax alone by the user's tick: the
// ITF's figures, which such a return does not store, go once the user
// agrees; otherwise both concepts are rectified (the ITF ticked). The "0"
// that a closed ITF payment leaves in 181 is no figure of the user's.
bool IdentificacionFQVH::AceptaSoloRenta(QCheckBox* marcada) {
    if (Restaura() || !marcada || !Sel("OptRectifica", 1)) return true;
    if (Marca(w_->ChkRenta) != 1 || Marca(w_->ChkITF) != 0) return true;
    ModeloCasillas& m = w_->Modelo();
    QList<int> cifras;
    for (int n : CalculoDeclaracion::CasillasITF())
        if (!m.Vacia(n) && !m.Bloqueada(n) && !(n == 181 && m.Valor(n).EsCero())) cifras << n;
    if (cifras.isEmpty()) return true;
    const QString aviso = QStringLiteral("Una declaración que rectifica solo el Impuesto a la Renta no graba las "
                                         "casillas del ITF: los importes del ITF que ha ingresado no se grabarán y "
                                         "se borrarán.");
    const QString cierre = QStringLiteral("\n¿Desea rectificar solo el Impuesto a la Renta? Si responde No, se "
                                          "rectificarán el Impuesto a la Renta y el ITF.");
    // The user's tick: asked once the figures are emptied, naming them;
    // "No" keeps the return as it was and rectifies both concepts.
    if (w_->Resguardo().PreguntaPropia(aviso, cierre, Msg::SiNo | Msg::Pregunta | Msg::Defecto2, false,
                                       [this] { RectificaAmbos(); })) {
        for (int n : CalculoDeclaracion::CasillasITF()) Vacia(n);
        return true;
    }
    if (Mensajes::Muestra(aviso + cierre, Msg::SiNo | Msg::Pregunta | Msg::Defecto2, w_->windowTitle()) == Msg::RSi) {
        w_->Resguardo().Consiente();
        for (int n : CalculoDeclaracion::CasillasITF()) Vacia(n);
        return true;
    }
    const QSignalBlocker sinClic(w_->ChkITF);
    w_->ChkITF->setChecked(true);
    Cambio();
    return false;
}

// Both concepts ticked, as the user who keeps what the return holds asks:
// the pages of a rectification of both.
void IdentificacionFQVH::RectificaAmbos() {
    Responde([this] {
        for (QCheckBox* c : {w_->ChkRenta, w_->ChkITF}) {
            const QSignalBlocker sinClic(c);
            c->setChecked(true);
        }
        Cambio();
    });
}

// The income-tax pages and questions of a rectification, without the mining
// rule. The domicile is one of the income tax's answers, which a
// rectification of the ITF alone does not store: it is not asked then.
void IdentificacionFQVH::EstadoRenta(bool si) {
    HabPar("OptDomiciliado", si);
    for (int p : {1, 2, 3, 5}) Habilita(w_->SSTab1, p, si);
    // The collaboration contracts too: such a save keeps none of them.
    for (int p : {1, 2, 3, 4, 5}) Habilita(w_->SSTab2, p, si);
    HabilitaPagoRenta(si);
    HabPar("OptActEco", si);
    Etiqueta(25, si);
    Hab("Frame4", si);
}

// With no concept ticked a rectification still declares both taxes: its
// pages are those the answer "Si" leaves, worked out with the rest of the
// state, and nothing is emptied.
bool IdentificacionFQVH::SinConceptos() const {
    return !repitiendo_ && Marca(w_->ChkRenta) != 1 && Marca(w_->ChkITF) != 1;
}

void IdentificacionFQVH::ChkRenta_Click() {
    if (!Sel("OptRectifica", 1) || !w_->ChkRenta) return;
    const int renta = Marca(w_->ChkRenta);
    if (renta == 2 || SinConceptos()) return;  // grayed: neither concept state
    if (!AceptaSoloITF(w_->ChkRenta) || !AceptaSoloRenta(w_->ChkRenta)) return;
    if (renta == 1) {
        Habilita(w_->SSTab1, 1, true);
        ReglaMineria(w_->SSTab1, Sel("OptMineria", 1), Sel("OptHidrocarburos", 1));
        Habilita(w_->SSTab1, 6, true);
        for (int p : {1, 2, 3, 4, 5}) Habilita(w_->SSTab2, p, true);
        HabilitaPagoRenta(true);
        ReaplicaITF();
        if (Marca(w_->ChkITF) == 0) Habilita(w_->SSTab1, 6, false);
    } else {
        for (int p : {1, 2, 3, 5}) Habilita(w_->SSTab1, p, false);
        for (int p : {1, 2, 3, 4, 5}) Habilita(w_->SSTab2, p, false);
        HabilitaPagoRenta(false);
        ReaplicaITF();
    }
    if (Sel("OptInafectacion", 1)) OptInafectacion_Click(1);
    HabPar("OptActEco", renta == 1);
    Etiqueta(25, renta == 1);
    Hab("Frame4", renta == 1);
    if (renta == 1) Habilita(w_->SSTab1, 5, true);
    else
        for (int n : {137, 138, 139, 142, 505, 146, 141, 144, 145, 180}) Vacia(n);
}

void IdentificacionFQVH::ChkITF_Click() {
    if (!Sel("OptRectifica", 1) || !w_->ChkITF) return;
    const int itf = Marca(w_->ChkITF);
    if (itf == 2 || SinConceptos()) return;
    if (!AceptaSoloITF(w_->ChkITF) || !AceptaSoloRenta(w_->ChkITF)) return;
    if (itf == 1) {
        ReaplicaITF();
        Hab("Frame27", true);
        Etiqueta(27, true);
        HabPar("OptITF", true);
        if (Sel("OptITF", 1)) HabilitaPagoITF(true);
    } else {
        Hab("Frame27", false);
        Etiqueta(27, false);
        HabPar("OptITF", false);
        HabilitaPagoITF(false);
        ReaplicaITF();
        Habilita(w_->SSTab1, 6, false);
    }
    // The income-tax pages follow the other concept; grayed leaves them.
    const int renta = Marca(w_->ChkRenta);
    if (renta != 2) EstadoRenta(renta == 1);
}

void IdentificacionFQVH::TxtNumOrdenE_Change(int) { Cambio(); }
