// The other identification questions (collaboration contracts, donations,
// mining, hydrocarbons, reorganisation, ITAN, ITF) and the rectification.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "Base.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "Grilla.h"
#include "IdentificacionFQVH.h"
#include "Mensajes.h"
#include "ListaDetalle.h"
#include "ParOpciones.h"
#include "ResguardoFQVH.h"
#include "detalle/SeccionesFQVH.h"

namespace {
const QString kCondColab = QStringLiteral(" WHERE TIP_DOC_D=6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
}

void IdentificacionFQVH::OptColab_Click(int i) {
    if (!repitiendo_) Eventos::DejaPasar();
    auto* grilla = w_->findChild<Grilla*>(QStringLiteral("grdColabEmpresarial"));
    const QStringList botones = {QStringLiteral("cmdColabEmp(0)"), QStringLiteral("cmdColabEmp(1)"),
                                 QStringLiteral("cmdColabEmp(2)"), QStringLiteral("cmdColabEmp(3)")};
    auto habilita = [&](bool si) {
        for (const QString& b : botones) HabCtl(Ctl(b), si);
        HabCtl(grilla, si);
    };
    if (i == 1) {
        habilita(true);
        Cambio();
        return;
    }
    if (!grilla) Ctl(QStringLiteral("grdColabEmpresarial"));
    // A stored "No" closes the contracts; their rows are the user's to delete.
    if (!Restaura() && !BorraContratos(grilla)) return;
    habilita(false);
    Cambio();
}

// The contracts of the return and their participants, after the user agrees;
// false when the user keeps them ("Si" is chosen again) or nothing could be
// deleted.
bool IdentificacionFQVH::BorraContratos(Grilla* grilla) {
    // The grid is listed once the load is over; before that there is nothing to ask about.
    if (SeccionesFQVH* s = w_->Secciones(); s && !s->Seccion(QStringLiteral("dtaColabEmpresarial"))->Enlazada()) return false;
    const QVariantList clave = {w_->sRuc, sEjercicio, sCodFormulario};
    const bool hay = dbBase.HayFila(QStringLiteral("SELECT 1 FROM TMPFQVUCOLCAB") + kCondColab, clave);
    if (hay) {
        const QString aviso = QStringLiteral("Usted tiene registrado contratos de colaboración. Si selecciona NO "
                                             "se eliminarán los registros.");
        const QString cierre = QStringLiteral(" ¿Desea continuar?");
        const QString pregunta = aviso + cierre;
        // The user's answer: asked once the contracts are deleted, naming
        // what goes; "No" takes the answer back with them.
        if (!w_->Resguardo().PreguntaPropia(aviso, cierre, Msg::SiNo | Msg::Pregunta, true)) {
            if (Mensajes::Muestra(pregunta, Msg::SiNo | Msg::Pregunta, w_->windowTitle()) != Msg::RSi) {
                // "No" keeps the contracts: the answer goes back to "Si", as it was.
                if (!w_->Resguardo().Revierte()) Selecciona("OptColab", 1);
                return false;
            }
            w_->Resguardo().Consiente({QStringLiteral("TMPFQVUCOLCAB"), QStringLiteral("TMPFQVUCOLDET")});
        }
        // Contracts and their participants go together or not at all.
        Transaccion t;
        if (EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVUCOLCAB") + kCondColab, clave).numero != 0) return false;
        if (EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVUCOLDET") + kCondColab, clave).numero != 0) return false;
        t.Confirma();
        if (grilla) grilla->Refresca();
    }
    return true;
}

void IdentificacionFQVH::OptDonaciones_Click(int i) {
    if (i == 1) {
        AbreCian(227);
        Etiqueta(37, true);
        return;
    }
    Cierra(227);
    Vacia(227);
    Etiqueta(37, false);
    Borra(QStringLiteral("DELETE FROM TMPFQVXDONAC"));
}

void IdentificacionFQVH::OptHidrocarburos_Click(int i) {
    if (i == 0) {
        for (int n : {275, 276, 277}) Cierra(n);
        for (int n : {275, 276, 277}) Vacia(n);
        Etiqueta(42, false);
        HabPar("OptMineria", true);
        Etiqueta(44, true);
        Muestra(w_->SSTab3, 5, false);
        Habilita(w_->SSTab1, 2, true);
        return;
    }
    for (int n : {275, 276, 277}) Abre(n);
    Etiqueta(42, true);
    OptMineria_Click(0);
    Etiqueta(44, false);
    HabPar("OptMineria", false);
    Limpia("OptMineria");
    Muestra(w_->SSTab3, 4, false);
    Muestra(w_->SSTab3, 5, true);
    BloqueaBeneficios();
    Habilita(w_->SSTab1, 2, false);
    // The answer empties 142 unless a block's adjustment holds it; whether it
    // stays open is its rule's, applied with the rest of the state.
    if (!w_->Calculo().bCasilla142Habilitada) Vacia(142);
}

void IdentificacionFQVH::OptMineria_Click(int i) {
    if (i == 0) {
        for (int n : {228, 238}) {
            Cierra(n);
            Vacia(n);
        }
        Etiqueta(43, false);
        Etiqueta(41, true);
        HabPar("OptHidrocarburos", true);
        Muestra(w_->SSTab3, 4, false);
        Habilita(w_->SSTab1, 2, true);
        Habilita(w_->SSTab1, 3, true);
        return;
    }
    Abre(228);
    Etiqueta(43, true);
    Abre(238);
    OptHidrocarburos_Click(0);
    Etiqueta(41, false);
    HabPar("OptHidrocarburos", false);
    Limpia("OptHidrocarburos");
    Muestra(w_->SSTab3, 4, true);
    Muestra(w_->SSTab3, 5, false);
    BloqueaBeneficios();
    Habilita(w_->SSTab1, 2, false);
    // The answer empties 142 unless a block's adjustment holds it; whether it
    // stays open is its rule's, applied with the rest of the state.
    if (!w_->Calculo().bCasilla142Habilitada) Vacia(142);
}

void IdentificacionFQVH::OptReorganizacion_Click(int i) {
    const bool si = i == 1;
    if (si) {
        AbreCian(278);
    } else {
        Cierra(278);
        Vacia(278);
        Borra(QStringLiteral("DELETE FROM TMPFQVGDETVAR WHERE casilla = ?"), {QStringLiteral("278")});
    }
    if (w_->mkeFechaReorganiza) {
        HabCtl(w_->mkeFechaReorganiza, si);
        if (!si) VaciaTexto(w_->mkeFechaReorganiza);  // the mask shows "__/__/____"
    }
    if (si) Hab("cboTipoReorganizacion", true);
    else ComboSinSeleccion("cboTipoReorganizacion", false);
    for (int n : {63, 64, 65}) Etiqueta(n, si);
    Cambio();
}

void IdentificacionFQVH::OptItan_Click(int i) {
    if (i == 1) {
        Etiqueta(68, true);
        HabPar("OptItanAnexo", true);
        AbreCian(126);
        AbreCian(131);
        return;
    }
    Etiqueta(68, false);
    HabPar("OptItanAnexo", false);
    Limpia("OptItanAnexo");
    for (int k = 0; k < 2; ++k) Hab(k == 0 ? "chkItanPagos(0)" : "chkItanPagos(1)", false);
    for (int k = 0; k < 2; ++k)
        if (auto* c = qobject_cast<QCheckBox*>(Ctl(QStringLiteral("chkItanPagos(%1)").arg(k)))) c->setChecked(false);
    Vacia(279);
    Cierra(279);
    Borra(QStringLiteral("DELETE FROM TMPACTA WHERE TIPO_ASIST = ? OR TIPO_ASIST = ?"),
          {QStringLiteral("7"), QStringLiteral("9")});
    for (int n : {126, 131}) {
        Vacia(n);
        Cierra(n);
    }
}

void IdentificacionFQVH::OptItanAnexo_Click(int i) {
    auto cajas = [this](bool si, bool destilda) {
        for (int k = 0; k < 2; ++k) {
            auto* c = qobject_cast<QCheckBox*>(Ctl(QStringLiteral("chkItanPagos(%1)").arg(k)));
            if (!c) continue;
            HabCtl(c, si);
            if (destilda) c->setChecked(false);
        }
    };
    if (i == 1) {
        Cierra(279);
        Vacia(279);
        Etiqueta(67, true);
        cajas(true, false);
        Borra(QStringLiteral("DELETE FROM TMPACTA WHERE TIPO_ASIST = ?"), {QStringLiteral("9")});
        Vacia(131);
        Cierra(131);
        return;
    }
    Abre(279);
    Etiqueta(67, false);
    cajas(false, true);
    Borra(QStringLiteral("DELETE FROM TMPACTA WHERE TIPO_ASIST = ?"), {QStringLiteral("7")});
    Vacia(126);
    Cierra(126);
    AbreCian(131);
}

// Casilla 126 is open exactly while "Crédito" is ticked, whichever box moved.
void IdentificacionFQVH::chkItanPagos_Click(int) {
    auto* credito = qobject_cast<QCheckBox*>(Ctl(QStringLiteral("chkItanPagos(1)")));
    if (credito && credito->isChecked()) return AbreCian(126);
    Borra(QStringLiteral("DELETE FROM TMPACTA WHERE TIPO_ASIST = ?"), {QStringLiteral("7")});
    Vacia(126);
    Cierra(126);
}

void IdentificacionFQVH::OptITF_Click(int i) {
    if (i == 0) {
        for (int n : {155, 156, 157, 158, 159, 160, 163, 164, 143}) {
            Vacia(n);
            Cierra(n);
        }
        for (int n : {161, 565, 165}) Vacia(n);
        Vacia(181);
        Cierra(181);
        Habilita(w_->SSTab1, 6, false);
        return;
    }
    const bool itf = w_->ChkITF && w_->ChkITF->isChecked();
    if (!(Sel("OptRectifica", 0) || (itf && Sel("OptRectifica", 1)))) return;
    Habilita(w_->SSTab1, 6, true);
    for (int n : {155, 156, 163, 164, 143, 181}) Abre(n);
}
