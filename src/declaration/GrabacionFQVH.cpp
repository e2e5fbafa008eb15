// The window's buttons "Grabar", "Validar" and "Salir" and its close box: the
// save works on what the window shows, gathered here just before it runs.
#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include "Ejecucion.h"
#include "FormaDePagoZOV.h"
#include "FrmQVH.h"
#include "ResguardoFQVH.h"
#include "Globales.h"
#include "casillas/FilasCasilla.h"
#include "grabacion/Grabacion.h"
#include "grabacion/UltimoGuardado.h"
#include "identificacion/IdentificacionFQVH.h"

namespace {
QString Codigo(const QComboBox* c) { return c->currentText().right(10).trimmed(); }
}  // namespace

VentanaGrabacion FrmQVH::DatosGrabacion() {
    LeeRespuestas();
    VentanaGrabacion v;
    v.iAccion = iAccion;
    v.bHistorico = bHistorico;
    v.sRuc = sRuc;
    v.sCorrel = sCorrel;
    v.sNumControl = sNumControl;
    v.sDeclaracionNueva = sDeclaracionNueva;
    v.titulo = windowTitle();
    v.CmbRuc = CmbRuc->currentText();
    v.CmbEjercicio = CmbEjercicio->currentText();
    v.TxtNumRuc = TxtNumRuc->text();
    v.TxtRazon = TxtRazon->text();
    v.txtmail = txtmail->text();
    for (int i = 0; i < 2; ++i) {
        v.txtcorreo[i] = txtcorreo[i]->text();
        v.txtTelCon[i] = txtTelCon[i]->text();
        v.TxtNumOrdenE[i] = TxtNumOrdenE[i]->text();
    }
    v.cboTipDocRepLegal = cboTipDocRepLegal->currentText();
    v.TxtNombreA = TxtNombreA->text();
    v.TxtNombreN = TxtNombreN->text();
    v.txtApellidoRL = txtApellidoRL->text();
    v.txtNombreRL = txtNombreRL->text();
    v.TxtUbigeo = TxtUbigeo->text();
    v.TxtOfReg = TxtOfReg->text();
    v.TxtFicha = TxtFicha->text();
    v.TxtFolio = TxtFolio->text();
    v.TxtAsiento = TxtAsiento->text();
    v.TxtActFijAmazonia = TxtActFijAmazonia->text();
    // As the masked box shows it: "__/__/____" untouched, which the save skips.
    v.mkeFechaReorganiza = mkeFechaReorganiza->displayText();
    v.cboBeneficiosTrib = Codigo(cboBeneficiosTrib);
    v.cboBaseLegalExonera = Codigo(cboBaseLegalExonera);
    v.cboBaseLegalInafecta = Codigo(cboBaseLegalInafecta);
    v.cboTipoReorganizacion = Codigo(cboTipoReorganizacion);
    for (auto it = opciones_.cbegin(); it != opciones_.cend(); ++it) v.opciones.insert(it.key(), it.value()->Seleccion());
    v.ChkRenta = ChkRenta->isChecked();
    v.ChkITF = ChkITF->isChecked();
    for (int i = 0; i < 2; ++i)
        if (auto* c = findChild<QAbstractButton*>(QStringLiteral("chkItanPagos(%1)").arg(i))) v.chkItanPagos[i] = c->isChecked();
    // The "Si" button's own flag, whatever its frame shows.
    const QAbstractButton* hidrocarburos = opciones_.value(QStringLiteral("OptHidrocarburos"))->Boton(1);
    v.optHidrocarburosHabilitado = hidrocarburos && !hidrocarburos->testAttribute(Qt::WA_ForceDisabled);
    const QAbstractButton* itf = opciones_.value(QStringLiteral("OptITF"))->Boton(1);
    v.optITFHabilitado = itf && itf->isEnabledTo(this);
    v.tabRentaHabilitada = SSTab1->isTabEnabled(2);
    v.tabCreditosHabilitada = SSTab1->isTabEnabled(3);
    v.tabAmazoniaVisible = SSTab2->isTabVisible(4);
    v.tabBalanceVisible = SSTab3->isTabVisible(3);
    v.frameArrastre2005Visible = !FrameArrastre2005->isHidden();
    v.caja227Habilitada = modelo_.Habilitada(227);
    v.pago = calc_.pago;
    v.modelo = &modelo_;
    v.AlgunCambio = AlgunCambio();
    v.hoy = hoy.isValid() ? hoy : QDate::currentDate();
    v.ValidaDeclaracion = [this](const QString& modo) { return ValidaDeclaracion(modo); };
    v.CalculaSaldos = [this] { return CalculaSaldos(); };
    v.CopiaTabla = [this](const QString& tabla, const QString& ruc) {
        try {
            CopiaTabla(tabla, 2, ruc);
        } catch (const FalloSQL& f) {
            throw Grabacion::Fallo{f.error};  // the save's own failure, which undoes it whole
        }
    };
    v.ObtengoCasillas103y105 = [this] {
        const QString ruc = RucDeclaracion();
        Casillas::ObtengoCas103(ruc);
        Casillas::ObtengoCas105(ruc);
        Casillas::ObtengoCas127(ruc);
    };
    v.Cierra = [this] { done(QDialog::Accepted); };
    v.MuestraConsistencias = [this] { MuestraConsistencias(); };
    v.MuestraPestana = [this](const QString& tira, int i) {
        if (auto* t = findChild<QTabWidget*>(tira)) t->setCurrentIndex(i);
    };
    v.Foco = [this](const QString& control) {
        if (auto* c = findChild<QWidget*>(control)) c->setFocus();
    };
    v.MuestraControl = [this](const QString& control) {
        if (auto* c = findChild<QWidget*>(control)) c->setVisible(true);
    };
    v.ReponeGuardadas = [this] {
        for (const auto& g : std::as_const(guardadas_))
            if (g->Guardada()) {
                g->Repone();
                repuesta_ = true;
            }
    };
    v.BorrarArray = [this] {
        for (QLineEdit* t : txtTelCon) t->clear();
        aCorreoContador.clear();
    };
    return v;
}

// The consistency list over the message file; the page in front stays in front.
void FrmQVH::MuestraConsistencias() {
    const int pagina = SSTab1->currentIndex();
    {
        Ventanas::Abierta lista(QStringLiteral("FrmConsist"));
        if (lista.ventana()) Ventanas::MuestraModal(lista.ventana());
    }
    if (pagina == 5) SSTab1->setCurrentIndex(5);
}

// What the save changed in its copy of the window goes back to the window.
void FrmQVH::DevuelveGrabacion(const VentanaGrabacion& v) {
    // The Amazonía answers and boxes a save cleared while their tab was hidden.
    // The page is left as a reopen shows it, with a new window's answers
    // (outside the Amazonía, the rest unanswered), so that an answer showing
    // it again finds the same page.
    const char* amazonia[] = {"OptLeyAmazonia", "OptUbicAmazonia", "OptDomFiscal", "OptZona"};
    if (!v.tabAmazoniaVisible) {
        for (const char* o : {"OptLeyAmazonia", "OptUbicAmazonia"}) opciones_.value(QLatin1String(o))->Restaura(0);
        for (const char* o : {"OptDomFiscal", "OptZona"})
            if (ParOpciones* p = opciones_.value(QLatin1String(o)); p->Seleccion() >= 0) p->Limpia();
    } else {
        for (const char* o : amazonia)
            if (ParOpciones* p = opciones_.value(QLatin1String(o)); p && v.Opcion(QLatin1String(o)) < 0 && p->Seleccion() >= 0)
                p->Limpia();
    }
    const std::pair<QLineEdit*, const QString*> cajas[] = {{TxtUbigeo, &v.TxtUbigeo}, {TxtOfReg, &v.TxtOfReg},   {TxtFicha, &v.TxtFicha},
                                                           {TxtFolio, &v.TxtFolio},   {TxtAsiento, &v.TxtAsiento}, {TxtActFijAmazonia, &v.TxtActFijAmazonia}};
    for (const auto& [caja, texto] : cajas)
        if (caja && texto->isEmpty() && !caja->text().isEmpty()) caja->clear();
    FijaAlgunCambio(v.AlgunCambio);
    sDeclaracionNueva = v.sDeclaracionNueva;
}

void FrmQVH::CmdGrabar_Click() {
    const ResguardoFQVH::DelPrograma programa(*resguardo_);
    VentanaGrabacion v = DatosGrabacion();
    const bool grabada = Grabacion::Grabar(v);
    DevuelveGrabacion(v);
    resguardo_->Asienta();
    if (grabada && !bHistorico) {
        // What the window holds is the stored return now, as a reopen gives it.
        modelo_.FijaCargadas();
        TomaGuardada(RucDeclaracion(), true);
    }
}

void FrmQVH::TomaGuardada(const QString& ruc, bool deNuevo) {
    const QString r = ruc.trimmed();
    if (r.isEmpty() || (!deNuevo && guardadas_.contains(r))) return;
    try {
        guardadas_.insert(r, std::make_shared<const Grabacion::UltimoGuardado>(Grabacion::UltimoGuardado::Lee(r)));
    } catch (const Grabacion::Fallo&) {
        // Unread, nothing is put back for it: leaving keeps what is stored.
        guardadas_.remove(r);
    }
}

void FrmQVH::CmdValidar_Click() {
    const ResguardoFQVH::DelPrograma programa(*resguardo_);
    VentanaGrabacion v = DatosGrabacion();
    Grabacion::Validar(v);
    DevuelveGrabacion(v);
}

// "Salir", the close box and Escape: the window closes only when leaving says so.
void FrmQVH::reject() {
    const ResguardoFQVH::DelPrograma programa(*resguardo_);
    VentanaGrabacion v = DatosGrabacion();
    // A sent copy's save closes the window itself: it is not closed again.
    bool cerrada = false;
    v.Cierra = [this, &cerrada] {
        cerrada = true;
        done(QDialog::Accepted);
    };
    const bool sale = Grabacion::Salir(v);
    DevuelveGrabacion(v);
    if (sale && !cerrada) done(QDialog::Rejected);
}

void FrmQVH::ConectaComandos() {
    connect(findChild<QPushButton*>(QStringLiteral("CmdGrabar")), &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(findChild<QPushButton*>(QStringLiteral("CmdValidar")), &QPushButton::clicked, this, [this] { CmdValidar_Click(); });
    // The identification handlers follow the load's answers from the start; the
    // first page's checks read this window as the whole-return checks do.
    identificacion_ = IdentificacionFQVH::Conecta(this);
    identificacion_->validaContForm1 = [this] { return ValidaContForm1(); };
}
