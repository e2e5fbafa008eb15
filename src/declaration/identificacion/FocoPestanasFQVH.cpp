// A tab control of the declaration window receives the focus: the opening
// recalculation of the tax debt, the frames of the plan of accounts, the
// box that takes the focus on each page, the tax-debt rules and two notices.
#include <QFocusEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "Base.h"
#include "CursorOcupado.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "Grilla.h"
#include "IdentificacionFQVH.h"
#include "Mensajes.h"
#include "ParOpciones.h"
#include "Rutinas.h"

namespace {
// Page 14 keeps the id it had (-1).
const int kAyudaTab4[] = {1073, 1052, 1076, 1060, 1062, 1072, 1050, 1074, 1075, 1077, 3000, 3001, 3004, 3003, -1};
const int kAyudaTab3[] = {-1, -1, 1056, 1055, 1039, 1039};

bool VuelveALaVentana(Qt::FocusReason r) { return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason; }
}  // namespace

// A tab control takes the focus through its tab bar, a click on a tab included.
void IdentificacionFQVH::VigilaFoco(QTabWidget* t, void (IdentificacionFQVH::*f)()) {
    if (!t) return;
    QTabBar* barra = t->tabBar();
    barra->setFocusPolicy(Qt::StrongFocus);
    barra->installEventFilter(this);
    focos_.insert(barra, f);
}

bool IdentificacionFQVH::eventFilter(QObject* obj, QEvent* ev) {
    // The focus that passes by while the state is worked out is no one's.
    if (repitiendo_) return false;
    if (ev->type() == QEvent::FocusOut) {
        if (obj == dueno_ && !VuelveALaVentana(static_cast<QFocusEvent*>(ev)->reason())) dueno_ = nullptr;
        return false;
    }
    if (ev->type() != QEvent::FocusIn || !focos_.contains(obj)) return false;
    const Qt::FocusReason razon = static_cast<QFocusEvent*>(ev)->reason();
    // The window coming back to the front gives no new focus to the control that had it.
    if (VuelveALaVentana(razon) && dueno_ == obj) return false;
    dueno_ = obj;
    const auto f = focos_.value(obj);
    if (razon == Qt::MouseFocusReason)
        // A click gives the focus before its tab is chosen: the handler sees the chosen page.
        QMetaObject::invokeMethod(this, [this, f] { (this->*f)(); }, Qt::QueuedConnection);
    else
        (this->*f)();
    return false;
}

QPushButton* IdentificacionFQVH::NoDomicNuevo() {
    return w_->findChild<QPushButton*>(QStringLiteral("cmdNoDomic(0)"));
}

bool IdentificacionFQVH::RentaMarcada(int valor) const {
    if (!w_->ChkRenta) return false;
    return w_->ChkRenta->checkState() == (valor == 1 ? Qt::Checked : Qt::Unchecked);
}

// A box that cannot take the focus keeps the handler going.
void IdentificacionFQVH::Enfoca(QWidget* c) {
    if (c) c->setFocus(Qt::OtherFocusReason);
}

void IdentificacionFQVH::EnfocaCasilla(int n) { Enfoca(w_->txtValor(n)); }

void IdentificacionFQVH::Visible(const char* marco, bool si) {
    if (auto* m = w_->findChild<QWidget*>(QString::fromLatin1(marco))) m->setVisible(si);
}

bool IdentificacionFQVH::EsVisible(const char* marco) {
    auto* m = w_->findChild<QWidget*>(QString::fromLatin1(marco));
    return m && !m->isHidden();
}

void IdentificacionFQVH::SSTab1_GotFocus() {
    const CursorOcupado ocupado;
    if (QPushButton* b = NoDomicNuevo()) b->setDefault(false);
    if (!w_->bRecienCargado) {
        w_->Calculo().Calcular126(126);
        LeeRespuestas();
        w_->Calculo().Calcular505_138y139();
    }
    w_->bRecienCargado = false;
    Eventos::DejaPasar();
    const auto pagina = [this] { return w_->SSTab1->currentIndex(); };
    if (pagina() == 0) {
        EstadoPagina(0);
        FijaAyuda(1063);
        return;
    }
    BloqueaPlan();
    // A rectification of the ITF alone is not held to the identification checks here.
    const bool conRenta = Sel("OptRectifica", 0) || (Sel("OptRectifica", 1) && RentaMarcada(1));
    if (conRenta && !ValidaIdentificacion()) return;
    if (pagina() == 1) PaginaEstados();
    if (pagina() == 2) {
        EstadoPagina(2);
        EnfocaCasilla(103);
        FijaAyuda(1069);
    }
    if (pagina() == 3) {
        if (EsVisible("frame1(3)") && w_->Modelo().Habilitada(123)) EnfocaCasilla(123);
        FijaAyuda(1051);
    }
    if (pagina() == 4) PaginaDeuda();
    if (pagina() == 5) {
        Eventos::DejaPasar();
        FijaAyuda(1071);
        Eventos::DejaPasar();
        Enfoca(w_->SSTab4);
        if (w_->TxtNombreA && w_->TxtNombreA->isEnabled()) Enfoca(w_->TxtNombreA);
    }
}

// What each page of SSTab1 shows of its own rules, as its first visit shows
// it, whichever page the user clicks first: a click on a tab gives the tab
// control no new focus when it holds the focus already, as it does once a
// return is loaded, so these do not wait for the focus. Their data steps
// (a box emptied) are the user's visit's, not the load's.
void IdentificacionFQVH::EstadoPaginas() {
    if (!w_->SSTab1) return;
    const bool antes = restaurando_;
    restaurando_ = true;
    for (int p = 0; p < w_->SSTab1->count(); ++p) EstadoPagina(p);
    restaurando_ = antes;
}

// The frames a page shows and which of its boxes are open.
void IdentificacionFQVH::EstadoPagina(int pagina) {
    const bool revisado = Sel("OptPlan", 1);
    if (pagina == 0) {
        Visible("frame1(1)", revisado);
        Visible("frame1(9)", !revisado);
        Visible("frame1(2)", true);
        Visible("frame1(4)", true);
    } else if (pagina == 1) {
        // The financial statements show the frames of the chosen plan.
        const char* muestra[] = {revisado ? "frame1(1)" : "frame1(9)", revisado ? "frame1(6)" : "frame1(5)"};
        const char* oculta[] = {revisado ? "frame1(5)" : "frame1(1)", revisado ? "frame1(9)" : "frame1(6)"};
        for (const char* m : muestra) {
            Visible(m, false);
            Visible(m, true);
        }
        for (const char* o : oculta) Visible(o, false);
        Visible("frame1(7)", false);
        Visible("frame1(7)", true);
    } else if (pagina == 2) {
        Visible("frame1(2)", true);
    } else if (pagina == 4) {
        EstadoDeuda();
    }
}

void IdentificacionFQVH::PaginaEstados() {
    EstadoPagina(1);
    const bool revisado = Sel("OptPlan", 1);
    EnfocaCasilla(revisado ? 300 : 359);
    Eventos::DejaPasar();
    FijaAyuda(1052);
    Eventos::DejaPasar();
    Enfoca(w_->SSTab3);
    Eventos::DejaPasar();
    EnlazaBalance();
}

// The trial-balance grid shows the work table of the open return.
void IdentificacionFQVH::EnlazaBalance() {
    sSql = QStringLiteral("SELECT * FROM TMPFQVUBALANCE ORDER BY codigo");
    auto* grilla = w_->findChild<Grilla*>(QStringLiteral("grdBalanceAPP"));
    if (!grilla) return;
    const ErrorSQL e = RefrescaData(grilla, sSql);
    if (e.Hay())
        Mensajes::Muestra(QStringLiteral("Error Número : %1").arg(e.numero) + u'\n' + e.texto, Msg::Critico,
                          w_->windowTitle());
}

// Entering the debt page works its balances out again; which of its boxes
// the user may fill follows them, the mining and hydrocarbon answers and the
// rectified concepts, by the one rule a change and the load apply too.
void IdentificacionFQVH::PaginaDeuda() {
    LeeRespuestas();
    w_->Calculo().Calcular505_138y139();
    EstadoDeuda();
    ModeloCasillas& m = w_->Modelo();
    for (int n : {137, 141, 144, 145})
        if (m.Habilitada(n)) {
            EnfocaCasilla(n);
            break;
        }
    FijaAyuda(1053);
}

// The debt page as the rule shows it. A rectification of the ITF alone
// declares no income-tax debt: the page shows its boxes empty, and as a save
// stores none of them, the load shows them so too.
void IdentificacionFQVH::EstadoDeuda() {
    LeeRespuestas();
    w_->Calculo().EstadoDeuda();
    // Only once the ITF alone is ticked: a rectification whose concepts are
    // not yet chosen keeps the figures the user may still declare.
    if (Sel("OptRectifica", 1) && RentaMarcada(0) && w_->ChkITF && w_->ChkITF->checkState() == Qt::Checked)
        for (int n : {137, 138, 139, 142, 505, 146, 141, 144, 145, 180}) w_->Modelo().FijaTexto(n, QString());
}

void IdentificacionFQVH::SSTab2_GotFocus() {
    FijaAyuda(1065);
    if (w_->SSTab2->currentIndex() != 0) BloqueaPlan();
}

void IdentificacionFQVH::SSTab3_GotFocus() {
    const bool revisado = Sel("OptPlan", 1);
    const int pagina = w_->SSTab3->currentIndex();
    if (pagina == 0) {
        const struct {
            const char* marco;
            int casilla;
        } activos[] = {{"frame1(1)", 300}, {"frame1(9)", 359}};
        for (const auto& a : activos) {
            if (!EsVisible(a.marco)) continue;
            if (w_->Modelo().Habilitada(a.casilla)) EnfocaCasilla(a.casilla);
            FijaAyuda(revisado ? 1035 : 1001);
        }
    } else if (pagina == 1) {
        const struct {
            const char* marco;
            int casilla, ayuda;
        } pasivos[] = {{"frame1(6)", 331, 1056}, {"frame1(5)", 401, 1047}};
        for (const auto& p : pasivos) {
            if (!EsVisible(p.marco)) continue;
            EnfocaCasilla(p.casilla);
            FijaAyuda(revisado ? 1040 : p.ayuda);
        }
    } else {
        if (pagina == 2) EnfocaCasilla(461);
        FijaAyuda(Ayuda(kAyudaTab3, 6, pagina));
    }
    if (!w_->bHistorico && Sel("OptConvEstab", 1) && Sel("OptContMonExt", 0))
        Mensajes::Muestra(QStringLiteral("Debe ingresar la información ajustada por inflación"),
                          Msg::Aceptar | Msg::Exclamacion, w_->windowTitle());
}

void IdentificacionFQVH::SSTab4_GotFocus() {
    QPushButton* nuevo = NoDomicNuevo();
    if (nuevo) nuevo->setDefault(false);
    const int pagina = w_->SSTab4->currentIndex();
    if (pagina == 0 && w_->TxtNombreA && w_->TxtNombreA->isEnabled()) Enfoca(w_->TxtNombreA);
    if (pagina == 3) {
        // Enter on the non-domiciled page adds a row.
        if (nuevo) nuevo->setDefault(true);
        Eventos::DejaPasar();
    }
    FijaAyuda(Ayuda(kAyudaTab4, 15, pagina));
}

// A sent copy lists the rows of its own history copy, each with its country's name.
void IdentificacionFQVH::CargaTabNoDomiciliados() {
    if (w_->SSTab4->currentIndex() == 0) {
        if (w_->TxtNombreA && w_->TxtNombreA->isEnabled()) Enfoca(w_->TxtNombreA);
        FijaAyuda(1038);
    }
    if (w_->SSTab4->currentIndex() != 3) return;
    sSql = QStringLiteral(
        "SELECT  *, substr(B.FUNCION,1,30) AS PAIS FROM HFQVUNODOMIC AS A, PARAM AS B "
        " WHERE A.DOC_ID_D = ? AND A.TIP_DOC_D = 6 AND A.PERIODO = ? AND A.FORMULARIO = ? AND A.SEMANA = 0"
        " AND A.CORREL = ? AND B.NUMERO = '976' AND B.ARGUMENTO = A.cod_pais ");
    if (auto* grilla = w_->findChild<Grilla*>(QStringLiteral("grdGastos"))) {
        const QString ruc = w_->TxtNumRuc ? w_->TxtNumRuc->text().trimmed() : QString();
        const ErrorSQL e = RefrescaData(grilla, sSql, {ruc, sEjercicio, sCodFormulario, w_->sCorrel});
        if (e.Hay())
            Mensajes::Muestra(QStringLiteral("Error Número : %1").arg(e.numero) + u'\n' + e.texto, Msg::Critico,
                              w_->windowTitle());
    }
    if (QPushButton* b = NoDomicNuevo()) b->setDefault(true);
    FijaAyuda(1055);
}
