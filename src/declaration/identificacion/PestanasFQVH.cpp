// Page changes of the declaration window: help topics, the identification
// gate of a new return and the lock of the plan of accounts.
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "FrmQVH.h"
#include "IdentificacionFQVH.h"
#include "ResguardoFQVH.h"
#include "Mensajes.h"
#include "ParOpciones.h"
#include "validacion/Validacion.h"
#include "validacion/VistaVentana.h"

namespace {
const int kAyudaTab1[] = {1065, 1054, 1069, 1051, 1053, 1071, 1070};
const int kAyudaTab2[] = {1065, 3002, 1066, 1067, 1064, 1068, 1071};
}  // namespace

int IdentificacionFQVH::Ayuda(const int* tabla, int n, int pagina) { return pagina >= 0 && pagina < n ? tabla[pagina] : -1; }

void IdentificacionFQVH::ConectaPestanas() {
    if (w_->SSTab1) connect(w_->SSTab1, &QTabWidget::currentChanged, this, &IdentificacionFQVH::SSTab1_Click);
    if (w_->SSTab2) connect(w_->SSTab2, &QTabWidget::currentChanged, this, &IdentificacionFQVH::SSTab2_Click);
    if (w_->SSTab3) connect(w_->SSTab3, &QTabWidget::currentChanged, this, &IdentificacionFQVH::SSTab3_Click);
    if (w_->SSTab4) connect(w_->SSTab4, &QTabWidget::currentChanged, this, &IdentificacionFQVH::SSTab4_Click);
    VigilaFoco(w_->SSTab1, &IdentificacionFQVH::SSTab1_GotFocus);
    VigilaFoco(w_->SSTab2, &IdentificacionFQVH::SSTab2_GotFocus);
    VigilaFoco(w_->SSTab3, &IdentificacionFQVH::SSTab3_GotFocus);
    VigilaFoco(w_->SSTab4, &IdentificacionFQVH::SSTab4_GotFocus);
    SubPestanas();
}

// The tab controls inside pages 7 and 8 of the complementary tabs.
void IdentificacionFQVH::SubPestanas() {
    const struct {
        const char* nombre;
        void (IdentificacionFQVH::*f)(int);
    } tabla[] = {{"SSTab6", &IdentificacionFQVH::SSTab6_Click}, {"SSTab7", &IdentificacionFQVH::SSTab7_Click}};
    for (const auto& t : tabla)
        if (auto* tab = w_->findChild<QTabWidget*>(QString::fromLatin1(t.nombre))) connect(tab, &QTabWidget::currentChanged, this, t.f);
}

void IdentificacionFQVH::FijaAyuda(int id) {
    if (id < 0) return;
    HelpContextID = id;
    w_->setProperty("HelpContextID", id);
}

// The first page's checks, on the live window unless a caller gave its own.
bool IdentificacionFQVH::ValidaIdentificacion() {
    if (validaContForm1) return validaContForm1();
    VistaVentana vista(w_, &w_->Modelo());
    vista.calcular113 = [this] { Calcular113(); };
    return ValidacionDeclaracion(vista).ValidaContForm1();
}

// Once a new return leaves its first page with a plan chosen, the plan stays.
void IdentificacionFQVH::BloqueaPlan() {
    if (w_->iAccion != 0) return;
    ParOpciones* plan = P("OptPlan");
    if (!plan || plan->Seleccion() < 1) return;
    if (w_->FraPlan) w_->FraPlan->setEnabled(false);
    HabPar("OptPlan", false);
}

void IdentificacionFQVH::SSTab1_Click(int) {
    const ResguardoFQVH::DelPrograma programa(w_->Resguardo());
    // Pending events may move the page meanwhile: each step reads it again.
    const auto pagina = [this] { return w_->SSTab1->currentIndex(); };
    for (int i = 0; i < 3; ++i) Eventos::DejaPasar();
    if (pagina() == 0) {
        FijaAyuda(1065);
        Eventos::DejaPasar();
    }
    if (pagina() == 1) {
        FijaAyuda(1054);
        Mensajes::Muestra(QStringLiteral("La información del Resumen de los EEFF deben ser formulados de acuerdo a las "
                                         "Normas y Principios contables los ajustes para determinar la base tributaria "
                                         "deben ser consignados en las Casilla de Adiciones y Deducciones"),
                          Msg::Aceptar | Msg::Exclamacion, w_->windowTitle());
        Eventos::DejaPasar();
    }
    if (pagina() == 2) {
        FijaAyuda(1069);
        Eventos::DejaPasar();
    }
    if (pagina() >= 3) FijaAyuda(Ayuda(kAyudaTab1, 7, pagina()));
    if (pagina() == 0) return;
    BloqueaPlan();
    if (!ValidaIdentificacion()) {
        // The check has said why; the user stays on the identification page.
        if (w_->SSTab1->currentIndex() != 0) w_->SSTab1->setCurrentIndex(0);
        return;
    }
    Eventos::DejaPasar();
    Eventos::DejaPasar();
}

void IdentificacionFQVH::SSTab2_Click(int pagina) {
    if (pagina != 0 && w_->iAccion == 0) {
        const struct {
            const char* control;
            const char* mensaje;
        } faltas[] = {{"CmbRuc", "Debe seleccionar un Contribuyente."}, {"CmbEjercicio", "Debe seleccionar el ejercicio."}};
        for (const auto& f : faltas) {
            auto* c = w_->findChild<QComboBox*>(QString::fromLatin1(f.control));
            if (!c || !c->currentText().left(11).trimmed().isEmpty()) continue;
            w_->SSTab1->setCurrentIndex(0);
            w_->SSTab2->setCurrentIndex(0);
            Mensajes::Muestra(QString::fromUtf8(f.mensaje), Msg::Aceptar | Msg::Critico, w_->windowTitle());
            if (c->isEnabled()) c->setFocus();
            return;
        }
    }
    if (pagina != 0) BloqueaPlan();
    FijaAyuda(Ayuda(kAyudaTab2, 7, pagina));
}

void IdentificacionFQVH::SSTab3_Click(int pagina) {
    const bool revisado = Sel("OptPlan", 1);
    const int ids[] = {revisado ? 1035 : 1001, revisado ? 1040 : 1047, 1056, 1055, 1039, 1067};
    FijaAyuda(Ayuda(ids, 6, pagina));
}

// The page's own steps are those of the focus; a sent copy also lists its
// non-domiciled expenses.
void IdentificacionFQVH::SSTab4_Click(int) {
    for (int i = 0; i < 5; ++i) Eventos::DejaPasar();
    SSTab4_GotFocus();
    if (w_->bHistorico) CargaTabNoDomiciliados();
}

void IdentificacionFQVH::SSTab6_Click(int) { FijaAyuda(1074); }
void IdentificacionFQVH::SSTab7_Click(int) { FijaAyuda(1075); }
