// The window's load, its identification set-up and the opening of the
// casilla assistants.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSignalBlocker>
#include <QRadioButton>
#include <QTableView>

#include "CursorOcupado.h"
#include "Bancos.h"
#include "Base.h"
#include "ComboCodigo.h"
#include "FormaDePagoZOV.h"
#include "FrmQVH.h"
#include "ResguardoFQVH.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "Vb.h"
#include "Llenado.h"
#include "detalle/SeccionesFQVH.h"
#include "ListaDetalle.h"
#include "Asistentes.h"
#include "grabacion/Grabacion.h"
#include "PestanaBalanceFQVH.h"
#include "balance/BalanceComprobacion.h"
#include "casillas/DetCasillas.h"
#include "casillas/FilasCasilla.h"
#include "casillas/EntradaCasillas.h"
#include "identificacion/IdentificacionFQVH.h"

using namespace Casillas;

void FrmQVH::Form_Load() {
    if (sEjercicio.isEmpty()) sEjercicio = QString::fromLatin1(kEjercicio);
    if (sCodFormulario.isEmpty()) sCodFormulario = QString::fromLatin1(kCodFormulario);
    SSTab1->setCurrentIndex(0);
    Eventos::DejaPasar();
    calc_.bCargando = true;
    bRecienCargado = true;
    calc_.sTasaRenta.clear();
    sRespuesta.clear();
    // The loss-carry system is the return's own: a new one starts with none,
    // a stored one takes its own from its rows (another return's system,
    // left by its assistant, would otherwise be saved with this one).
    sCasilla781.clear();
    iEstadoGrabacion = 0;
    calc_.bCasilla142Habilitada = false;
    calc_.sRuc = sRuc;
    calc_.sCorrel = sCorrel;
    calc_.bHistorico = bHistorico;
    for (int t : {3, 4, 5}) SSTab3->setTabVisible(t, false);
    LlenaCombos();
    AplicaRespuestasIniciales();
    // What the answers open and close starts again, each time, from the
    // window as its designed answers leave it, with the mining and Amazonía
    // pages closed: only the answers that show them open them.
    for (int t : {3, 4}) {
        SSTab2->setTabVisible(t, false);
        SSTab2->setTabEnabled(t, false);
    }
    if (identificacion_) identificacion_->TomaBase();
    GuardaRespuestasNuevas();
    BorrarArray();
    if (auto* f = qobject_cast<QFormLayout*>(CmbRuc->parentWidget()->layout())) {
        f->setRowVisible(CmbRuc, iAccion == 0);
        f->setRowVisible(TxtNumRuc, iAccion != 0);
    }
    CmbRuc->setEnabled(iAccion == 0);
    TxtNumRuc->setEnabled(false);
    if (iAccion == 0) CargaContribuyentes();
    else TxtNumRuc->setText(sRuc);
    // A return whose work tables cannot be filled is not opened: the window
    // would show, and a save would store, part of it.
    if (!CargaTablasTrabajo(RucDeclaracion())) {
        PunteroNormal();
        NoAbrir();
        return;
    }
    // Casilla 142 opens when a hydrocarbon block holds a reinvestment amount.
    if (dbBase.HayFila(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'TMPFQVJHIDROCAR'")) &&
        dbBase.HayFila(QStringLiteral("SELECT 1 FROM TMPFQVJHIDROCAR WHERE ifnull(mto_rei_positi,'') <> '' OR "
                                      "ifnull(mto_rei_negati,'') <> ''"))) {
        calc_.bCasilla142Habilitada = true;
        modelo_.Habcasilla(142);
    } else {
        modelo_.FijaTexto(142, QString());
        modelo_.FijaBloqueada(142, false);
        modelo_.FijaHabilitada(142, false);
        modelo_.FijaFondoBlanco(142, false);
    }
    fraNOrden->setVisible(bHistorico);
    if (bHistorico) {
        // The order number stands in column 4 of the chosen row of the sent-returns list.
        if (QDialog* lista = Ventanas::Actual(QStringLiteral("FrmContAbrirEnv")))
            if (auto* grd = lista->findChild<QTableView*>(QStringLiteral("grdContrib")); grd && grd->model()) {
                const QString orden = Vb::Texto(grd->model()->index(grd->currentIndex().row(), 4).data()).trimmed();
                TxtNumOrdenE[0]->setText(orden == QLatin1String("0") ? QString() : orden);
            }
    }
    MuestraAyuda(0);
    TxtRazon->setText(sRazon);
    if (sRazon.isEmpty()) TxtRazon_Change();
    CargaUIT2();
    txtcorreo[0]->setText([this] {
        QString s;
        for (int i = 252; i <= 257; ++i) s += aCorreoContador.value(i);
        return s;
    }());
    txtcorreo[1]->setText([this] {
        QString s;
        for (int i = 258; i <= 263; ++i) s += aCorreoContador.value(i);
        return s;
    }());
    pCargaIdent();
    // Casilla 142 by its rule, from the answers and figures now loaded: a
    // stored figure comes back in an open box.
    LeeRespuestas();
    calc_.Estado142();
    ConstruyeBalance(RucDeclaracion());
    calc_.bCargando = false;
    calc_.arrastreTrasCarga = true;
    // The sections are bound once their answers are set, and before the
    // recalculation reads the annexes' totals.
    secciones_->Enlaza();
    DespuesDeCargar();
    // Each page shows its own rules' state from the start, whichever page
    // the user clicks first.
    if (identificacion_) identificacion_->EstadoPaginas();
    // What the recalculations worked out on the pages an inafectation closes
    // goes, as the return stored none of it.
    calc_.VaciaSinRenta();
    calc_.Estado120();
    // The loss-carry frame as the whole return decides it: a frame that only
    // showed while the figures passed leaves no choice behind in its place.
    calc_.arrastreTrasCarga = false;
    calc_.EstadoMarcoArrastre();
    RefrescaVista();
    if (bHistorico) {
        SoloLectura();
        secciones_->SoloLectura();
    }
    // A return just opened has not changed, whatever the recalculations wrote.
    calc_.AlgunCambio = false;
    ObtengoCas103(RucDeclaracion());
    ObtengoCas105(RucDeclaracion());
    ObtengoCas127(RucDeclaracion());
    // The work tables now hold the return as stored: what is written in them
    // from here on is the user's change.
    baseTrabajo_ = dbBase.CambiosTrabajo();
    resguardo_->Asienta();
    modelo_.FijaCargadas();
    if (!bHistorico) TomaGuardada(RucDeclaracion(), true);
    PunteroNormal();
}

void FrmQVH::Unload() {
    if (descargada_ || iAccion != 1) return;
    descargada_ = true;
    if (QDialog* lista = Ventanas::Actual(QStringLiteral("FrmContAbrir"))) lista->setEnabled(true);
    if (opciones_.value(QStringLiteral("OptHidrocarburos"))->Seleccion() == 1 ||
        opciones_.value(QStringLiteral("OptMineria"))->Seleccion() == 1 || TxtNumRuc->text().isEmpty() || bHistorico)
        return;
    // Leaving without saving put every stored row back already, these among them.
    if (!repuesta_) CuadroCasilla103105(TxtNumRuc->text());
    ValidaAsistentes(TxtNumRuc->text());
}

void FrmQVH::done(int r) {
    Unload();
    Ventana::done(r);
}

void FrmQVH::DespuesDeCargar() {
    LeeRespuestas();
    {
        // What the load works out is the calculation's, as a change's cascade is.
        ModeloCasillas::Cascada cascada(modelo_);
        if (!sRuc.trimmed().isEmpty()) {
            calc_.Calcular108(QStringLiteral("108"));
            calc_.verificaarrastre();
        }
        calc_.Calcular128(128);
        calc_.Calcular131(131);
        calc_.AlgunCambio = false;
        calc_.Calcular113();
    }
    // Put back as the box shows a figure typed into it, grouped.
    if (!sCas_.value(120).isEmpty()) modelo_.FijaTexto(120, FormatoTexto(sCas_.value(120), QString::fromLatin1(kMonto)));
    if (auto* plan = opciones_.value(QStringLiteral("OptPlan")); iAccion == 0 && plan->alClic) {
        // A new return locks the plan on the PCGE and builds its trial balance again.
        plan->alClic(2);
        FraPlan->setEnabled(false);
        ConstruyeBalance(RucDeclaracion());
    }
    RefrescaVista();
}

// A sent copy is shown read-only.
void FrmQVH::SoloLectura() {
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->setReadOnly(true);
    for (ParOpciones* p : opciones_) p->setEnabled(false);
    for (QComboBox* c : findChildren<QComboBox*>()) c->setEnabled(false);
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setEnabled(false);
    FormaDePagoZOV1->setEnabled(false);
    for (auto* t : {TxtNumOrdenE[0], TxtNumOrdenE[1]}) t->setReadOnly(false);
}

void FrmQVH::BorrarArray() {
    sCas_.clear();
    aCorreoContador.clear();
    aDetCasillas.Limpia();
    aDetCasillas2.Limpia();
    modelo_.LimpiaSinEventos();
}

void FrmQVH::LlenaCombos() {
    // One edition prepares one exercise: the year is offered already chosen.
    CmbEjercicio->clear();
    CmbEjercicio->addItem(sEjercicio);
    CmbEjercicio->setCurrentIndex(0);
    // A cheque names one of the banks of the parameters.
    FormaDePagoZOV1->FijaBancos(ListaBancos());
    cboContador->clear();
    const char* contador[][2] = {{"06  -  RUC", "11 5 1"}, {"01  -  DNI", "08 5 1"}, {"99  -  SIN DATOS", "08 5 1"}};
    for (const auto& c : contador)
        cboContador->addItem(Vb::Rellena(QString::fromLatin1(c[0]), 67) + QString::fromLatin1(c[1]));
    cboContador->setCurrentIndex(-1);
    // The user sees code and name; the length and types stay out of sight.
    ComboCodigo::OcultaColumnas(cboContador, 67);
    // Document types offered for the legal representative (usage flag 82);
    // the stored type is chosen later, by pCargaIdent.
    {
        const QSignalBlocker sinClic(cboTipDocRepLegal);
        CargaComboTipoDoc(cboTipDocRepLegal, 82, true);
        cboTipDocRepLegal->setCurrentIndex(-1);
    }
    // Lists whose code is the trimmed last ten characters of the item.
    const std::pair<QComboBox*, const char*> listas[] = {{cboBaseLegalExonera, "861"},
                                                         {cboBaseLegalInafecta, "832"},
                                                         {cboBeneficiosTrib, "847"},
                                                         {cboTipoReorganizacion, "835"}};
    for (const auto& [cb, numero] : listas) {
        cb->clear();
        cb->addItem(QString());
        QSqlQuery p = dbBase.Consulta(QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = ? ORDER BY Argumento"),
                                      {QString::fromLatin1(numero)});
        while (p.next()) {
            const QString arg = Vb::Texto(p.value(0)).trimmed();
            if (cb == cboBeneficiosTrib && QStringList{"2", "5", "6", "7"}.contains(arg)) continue;
            cb->addItem(Vb::Rellena(Vb::Texto(p.value(1)).trimmed().left(130), 130) + Vb::Rellena(QString(), 10 - arg.size()) + arg);
        }
        ComboCodigo::OcultaColumnas(cb, 130);
    }
}

// The taxpayers the current user may see.
void FrmQVH::CargaContribuyentes() {
    CmbRuc->clear();
    const QVariant tipo = dbBase.Valor(QStringLiteral("SELECT tipo FROM CLAVES WHERE Usuario = ?"), {sSysUser});
    const bool todos = Vb::Texto(tipo) == QLatin1String("0");
    QSqlQuery q = todos ? dbBase.Consulta(QStringLiteral("SELECT DOC_ID_D, NOMBRE FROM CONT ORDER BY NOMBRE"))
                        : dbBase.Consulta(QStringLiteral("SELECT DOC_ID_D, NOMBRE FROM CONT WHERE USUARIO = ? ORDER BY NOMBRE"),
                                          {sSysUser});
    while (q.next())
        CmbRuc->addItem(Vb::Texto(q.value(0)).left(11).trimmed() + QString(7, QLatin1Char(' ')) + Vb::Texto(q.value(1)));
    CmbRuc->setCurrentIndex(-1);
}

void FrmQVH::CmbRuc_Click() {
    // The list drops down wide enough for the whole name.
    AnchoCombo(this, CmbRuc, 65);
    if (iAccion != 0) return;
    const QString ruc = CmbRuc->currentText().left(11).trimmed();
    if (dbBase.HayFila(QStringLiteral("SELECT 1 FROM CAB") + QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?"),
                       {ruc, sEjercicio, sCodFormulario})) {
        SSTab1->setCurrentIndex(0);
        // The stored return is not this window's, but the assistants write
        // under its taxpayer: leaving puts it back as it was.
        TomaGuardada(ruc, false);
        sDeclaracionNueva = QStringLiteral("N");
        Mensajes::Muestra(QStringLiteral("La declaración que desea registrar ya existe, elija la opción modificar "
                                         "declaración o elija otro contribuyente."),
                          Msg::Critico, windowTitle());
        CmbRuc->setFocus();
        sRuc.clear();
        calc_.sRuc.clear();
        // The window shows the return a save would take: no taxpayer, and
        // nothing of the one chosen before (the name box's own change blanks
        // the boxes, as for a taxpayer without a stored return).
        {
            const QSignalBlocker sinCambio(TxtRazon);
            TxtRazon->clear();
        }
        TxtRazon_Change();
        return;
    }
    sDeclaracionNueva = QStringLiteral("S");
    TomaGuardada(ruc, false);
    sRuc = ruc;
    calc_.sRuc = ruc;
    // The name follows the RUC and its seven blanks in the item.
    TxtRazon->setText(CmbRuc->currentText().mid(ruc.size() + 7));
    ActualizaBarra(ruc, TxtRazon->text().trimmed(), sEjercicio, sCodFormulario);
    FijaAlgunCambio(true);
}

void FrmQVH::TxtRazon_Change() {
    if (CargaDeclaracion()) return;
    // A return without stored casillas starts blank, each box through its
    // own change; the boxes of 359 to 390 keep what they hold.
    for (int n : Casillas::ListaCasillas())
        if (n < 359 || n > 390) modelo_.FijaTexto(n, QString());
}

void FrmQVH::CargaUIT2() { calc_.CargaUIT2(); }

// The answers a window is designed with (inafectation, exoneration and the
// stability agreement "No", outside the Amazonía) are given as the window
// opens; the controls they govern start as those handlers leave them, so a
// "No" the user leaves alone and a "No" the user clicks give the same window.
void FrmQVH::AplicaRespuestasIniciales() {
    for (const char* par : {"OptInafectacion", "OptTipoCont", "OptConvEstab"}) opciones_.value(QString::fromLatin1(par))->Aplica(0);
    for (const char* par : {"OptLeyAmazonia", "OptUbicAmazonia"}) opciones_.value(QString::fromLatin1(par))->Selecciona(0);
}

namespace {
// One answer of the identification pages and where the return stores it.
enum class Clase { Par, Lista, Marca };
struct Respuesta {
    int casilla;
    const char* control;
    Clase clase = Clase::Par;
};
// In the order of the pages, as the user gives them; a list's item and the
// ITAN check boxes follow the answer that opens them.
const Respuesta kRespuestas[] = {
    {807, "OptDomiciliado"},   {213, "OpRegRenta"},       {821, "OptActEco"},
    {878, "OptITF"},           {870, "OptPlan"},          {292, "OptColab"},
    {803, "OptTipoCont"},      {210, "cboBaseLegalExonera", Clase::Lista},
    {217, "OptInafectacion"},  {221, "cboBaseLegalInafecta", Clase::Lista},
    {804, "OptConvEstab"},     {813, "OptContMonExt"},    {816, "OptDecPagMonExt"},
    {802, "OptBeneficiosTrib"}, {199, "cboBeneficiosTrib", Clase::Lista},
    {819, "OptDonaciones"},    {820, "OptHidrocarburos"}, {822, "OptMineria"},
    {810, "OptLeyAmazonia"},   {809, "OptUbicAmazonia"},  {860, "OptDomFiscal"},
    {811, "OptZona"},          {823, "OptReorganizacion"}, {233, "cboTipoReorganizacion", Clase::Lista},
    {824, "OptItan"},          {825, "OptItanAnexo"},     {826, "chkItanPagos(0)", Clase::Marca},
    {828, "chkItanPagos(1)", Clase::Marca},
    {895, "optAutos"},         {840, "optRentasInternacionales"},
    {874, "OptMermas"},        {873, "OptDesmedros"},     {875, "OptRegalias"},
    {218, "OptOperFinAdmin"},  {219, "OptOperAdminFin"},  {827, "OptPerdidaExtraord"},
    {830, "optDesuso"},        {829, "OptAlquileres"},    {780, "Opttecno"},
    {661, "optIns"}};

// The answers a save stores only when the return declares the income tax;
// 213, 292, 870 and 878 it always stores.
bool SoloConRenta(int casilla) { return casilla != 213 && casilla != 292 && casilla != 870 && casilla != 878; }
}  // namespace

void FrmQVH::pCargaIdent() {
    if (iAccion == 1) {
        // A rectification of the ITF alone stores none of the income-tax
        // answers: they stay as a new window starts them.
        const bool renta = opciones_.value(QStringLiteral("OptRectifica"))->Seleccion() != 1 || ChkRenta->isChecked();
        const QHash<int, QString> respuestas = sCas_;
        // The stored answers are put back as they were given, no handler
        // run: what they open and close is worked out from all of them at once.
        for (const Respuesta& r : kRespuestas) {
            if (!renta && SoloConRenta(r.casilla)) continue;
            const QString nombre = QString::fromLatin1(r.control);
            const QString v = respuestas.value(r.casilla);
            if (r.clase == Clase::Lista) {
                auto* cb = findChild<QComboBox*>(nombre);
                if (!cb) continue;
                const QSignalBlocker sinClic(cb);
                // The lists' codes are one character long.
                if (!v.trimmed().isEmpty()) UbicaComboCodigo(cb, v, 1);
                continue;
            }
            if (r.clase == Clase::Marca) {
                if (auto* c = findChild<QCheckBox*>(nombre)) {
                    const QSignalBlocker sinClic(c);
                    c->setChecked(v == QLatin1String("1"));
                }
                continue;
            }
            ParOpciones* p = opciones_.value(nombre);
            if (!p) continue;
            const bool valida = p->Boton(v.toInt()) && !v.isEmpty();
            if (!valida) {
                if (r.casilla != 870 && r.casilla != 213) p->Limpia();
                continue;
            }
            // The answers of the detail sections open and close their own
            // lists: each is given again, its handler restoring (see
            // SeccionesFQVH); the identification's are worked out together.
            if (IdentificacionFQVH::Gobierna(nombre) && nombre != QLatin1String("OptPlan") &&
                nombre != QLatin1String("OptActEco"))
                p->Restaura(v.toInt());
            else p->Aplica(v.toInt());
        }
    }
    if (identificacion_) identificacion_->EstadoIdentificacion();
    // Answers stored as "A" (element 0) or "B" (element 1).
    const std::pair<int, const char*> letras[] = {{293, "Optmetodo"}, {662, "optSistema"}};
    for (const auto& [cas, nombre] : letras) {
        const int i = QStringList{QStringLiteral("A"), QStringLiteral("B")}.indexOf(sCas_.value(cas));
        if (i >= 0) opciones_.value(QString::fromLatin1(nombre))->Selecciona(i);
        else opciones_.value(QString::fromLatin1(nombre))->Limpia();
    }
    FraPlan->setEnabled(false);
    if (sCas_.value(880) == QLatin1String("0") || sCas_.value(880) == QLatin1String("1")) {
        calc_.FrameArrastre2005Visible = true;
        opciones_.value(QStringLiteral("OptArrastre2005"))->Selecciona(sCas_.value(880).toInt());
    }
    const QString s444 = sCas_.value(444);
    if (s444 == QLatin1String("0") || s444 == QLatin1String("1")) {
        if (opciones_.value(QStringLiteral("OptMineria"))->Seleccion() == 1) {
            FraArrastreMineria->show();
            opciones_.value(QStringLiteral("optArrastreMin"))->Selecciona(s444.toInt());
        }
        if (opciones_.value(QStringLiteral("OptHidrocarburos"))->Seleccion() == 1) {
            fraArrastreHidrocarburos->show();
            opciones_.value(QStringLiteral("optArrastreHid"))->Selecciona(s444.toInt());
        }
    }
    for (int i = 0; i < cboTipDocRepLegal->count(); ++i)
        if (QString(cboTipDocRepLegal->itemText(i).left(3)).remove(' ') == QString(modelo_.Texto(225)).remove(' ') &&
            !modelo_.Texto(225).trimmed().isEmpty()) {
            cboTipDocRepLegal->setCurrentIndex(i);
            break;
        }
    for (int i = 0; i < cboContador->count(); ++i)
        if (cboContador->itemText(i).left(2) == modelo_.Texto(687).trimmed()) {
            cboContador->setCurrentIndex(i);
            cboContador_Click();
            break;
        }
    RefrescaVista();
}

// Lists start with their empty item; the Amazonía questions start "No".
void FrmQVH::GuardaRespuestasNuevas() {
    respuestasNuevas_.clear();
    for (const Respuesta& r : kRespuestas) {
        const QString nombre = QString::fromLatin1(r.control);
        if (r.clase == Clase::Lista) {
            if (auto* cb = findChild<QComboBox*>(nombre)) respuestasNuevas_.insert(nombre, cb->currentIndex());
        } else if (r.clase == Clase::Marca) {
            if (auto* c = findChild<QCheckBox*>(nombre)) respuestasNuevas_.insert(nombre, c->isChecked() ? 1 : 0);
        } else if (ParOpciones* p = opciones_.value(nombre)) {
            respuestasNuevas_.insert(nombre, p->Seleccion());
        }
    }
    for (const char* par : {"OptLeyAmazonia", "OptUbicAmazonia"}) respuestasNuevas_.insert(QString::fromLatin1(par), 0);
}

namespace {
// The ITF's boxes: what a rectification of the ITF alone stores of them.
bool CajaITF(int n) { return (n >= 155 && n <= 165) || CalculoDeclaracion::CasillasITF().contains(n); }
}  // namespace

QList<int> FrmQVH::CajasFueraDelITF() const {
    QList<int> r;
    for (auto it = cajas_.cbegin(); it != cajas_.cend(); ++it) {
        const int n = it.key();
        if (CajaITF(n) || n == 137 || n == 207 || (n >= 250 && n <= 264)) continue;
        if (it.value()->isHidden() || it.value()->parentWidget() == this) continue;  // kept without a page
        r << n;
    }
    return r;
}

QList<int> FrmQVH::CajasCerradas() const {
    QList<int> r;
    if (!calc_.DeclaraRenta()) r += CajasFueraDelITF();
    if (SSTab1)
        r += Grabacion::CajasVaciadas(SSTab1->isTabEnabled(2), SSTab1->isTabEnabled(3), calc_.id.OptInafectacion == 1,
                                      calc_.id.OptMineria == 1, calc_.id.OptHidrocarburos == 1);
    return r;
}

bool FrmQVH::DejaSoloITF() {
    // What a save of such a return would leave out, as the user left it.
    QList<int> cajas, calculadas;
    for (int n : CajasFueraDelITF())
        // The figures worked out from the others go with them, unasked.
        if (!modelo_.Vacia(n)) (modelo_.Bloqueada(n) ? calculadas : cajas) << n;
    const QList<QLineEdit*> textos = {TxtOfReg,   TxtFicha,   TxtFolio,      TxtAsiento, TxtActFijAmazonia,
                                      TxtNombreA, TxtNombreN, txtApellidoRL, txtNombreRL, TxtUbigeo};
    bool hay = !cajas.isEmpty();
    for (QLineEdit* t : textos) hay = hay || (t && !t->text().trimmed().isEmpty());
    // The registers, all of the income tax: such a save keeps none of them,
    // those of its annexes deleted, the others left out with their answers.
    QList<ListaDetalle*> registros;
    if (secciones_)
        for (const QString& dta : secciones_->Nombres()) {
            ListaDetalle* l = secciones_->Seccion(dta);
            if (!l || !l->Definicion().tabla.startsWith(QLatin1String("TMP"))) continue;
            registros << l;
            hay = hay || l->Filas() > 0;
        }
    QList<const Respuesta*> respuestas;
    for (const Respuesta& r : kRespuestas) {
        if (!SoloConRenta(r.casilla)) continue;
        const QString nombre = QString::fromLatin1(r.control);
        int actual = -1;
        if (r.clase == Clase::Lista) {
            if (auto* cb = findChild<QComboBox*>(nombre)) actual = cb->currentIndex();
        } else if (r.clase == Clase::Marca) {
            if (auto* c = findChild<QCheckBox*>(nombre)) actual = c->isChecked() ? 1 : 0;
        } else if (ParOpciones* p = opciones_.value(nombre)) {
            actual = p->Seleccion();
        }
        if (actual != respuestasNuevas_.value(nombre, -1)) respuestas << &r;
    }
    hay = hay || !respuestas.isEmpty();
    if (!hay) return true;
    const QString aviso = QStringLiteral("Una declaración que rectifica solo el ITF graba únicamente las casillas del "
                                         "ITF: las respuestas y los importes del Impuesto a la Renta que ha ingresado "
                                         "no se grabarán y se borrarán.");
    const QString cierre = QStringLiteral("\n¿Desea rectificar solo el ITF? Si responde No, se rectificarán el "
                                          "Impuesto a la Renta y el ITF.");
    // The user's tick: asked once all of it is emptied, naming what goes;
    // "No" keeps the return as it was and rectifies both concepts.
    if (!resguardo_->PreguntaPropia(aviso, cierre, Msg::SiNo | Msg::Pregunta | Msg::Defecto2, false,
                                    [this] { identificacion_->RectificaAmbos(); })) {
        if (Mensajes::Muestra(aviso + cierre, Msg::SiNo | Msg::Pregunta | Msg::Defecto2, windowTitle()) != Msg::RSi)
            return false;
        resguardo_->Consiente();
    }
    for (const Respuesta* r : std::as_const(respuestas)) {
        const QString nombre = QString::fromLatin1(r->control);
        const int nueva = respuestasNuevas_.value(nombre, -1);
        if (r->clase == Clase::Lista) {
            if (auto* cb = findChild<QComboBox*>(nombre)) {
                const QSignalBlocker sinClic(cb);
                cb->setCurrentIndex(nueva);
            }
        } else if (r->clase == Clase::Marca) {
            if (auto* c = findChild<QCheckBox*>(nombre)) {
                const QSignalBlocker sinClic(c);
                c->setChecked(nueva == 1);
            }
        } else if (ParOpciones* p = opciones_.value(nombre)) {
            nueva < 0 ? p->Limpia() : p->Restaura(nueva);
        }
    }
    for (int n : std::as_const(cajas)) modelo_.FijaTexto(n, QString());
    for (QLineEdit* t : textos)
        if (t) t->clear();
    {
        // The registers and the monthly assistants' rows, which such a save
        // deletes with the rest, go together or not at all.
        Transaccion t;
        for (ListaDetalle* l : std::as_const(registros)) EjecutaSQL(QStringLiteral("DELETE FROM ") + l->Definicion().tabla, {});
        EjecutaSQL(QStringLiteral("DELETE FROM TMPACTA"), {});
        // The trial balance's amounts too: its accounts stay, as a new one's.
        VaciaMontosBalance(false);
        t.Confirma();
    }
    for (ListaDetalle* l : std::as_const(registros)) l->Refresca();
    if (balance_) {
        balance_->Enlaza();
        balance_->Resuma(false);
    }
    for (int n : std::as_const(calculadas)) modelo_.FijaTexto(n, QString());
    // The reorganisation's date goes with its answer.
    if (mkeFechaReorganiza) mkeFechaReorganiza->clear();
    sUbigeoZona.clear();
    // The choices kept with the income tax's answers.
    for (const char* par : {"optSistema", "OptArrastre2005", "optArrastreMin", "optArrastreHid"})
        if (ParOpciones* p = opciones_.value(QString::fromLatin1(par))) p->Limpia();
    calc_.OptArrastre2005 = -1;
    calc_.sCas880.clear();
    // Their pages show what a reopened return of the ITF alone shows.
    if (identificacion_) identificacion_->RestauraPaginasRenta();
    LeeRespuestas();
    RefrescaVista();
    FijaAlgunCambio(true);
    return true;
}

namespace {
// The nine accountant fields, in their order.
QList<QWidget*> CamposContador(FrmQVH& w) {
    return {w.TxtNombreA, w.TxtNombreN, w.txtValor(207), w.txtValor(208), w.txtValor(211),
            w.txtcorreo[0], w.txtcorreo[1], w.txtTelCon[0], w.txtTelCon[1]};
}
void Fondo(QWidget* c, const QColor& color) {
    QPalette p = c->palette();
    p.setColor(QPalette::Base, color);
    c->setPalette(p);
}
}  // namespace

void FrmQVH::deshabilitacontador() {
    const QList<QWidget*> campos = CamposContador(*this);
    // A stored return keeps what its accountant's fields hold; the user's choice empties them.
    for (QWidget* c : calc_.bCargando ? QList<QWidget*>() : campos) {
        const int n = cajas_.key(qobject_cast<CajaImporte*>(c), 0);
        if (n) modelo_.FijaTexto(n, QString());
        else static_cast<QLineEdit*>(c)->clear();
    }
    AbreContador(false);
}

void FrmQVH::habilitacontador() { AbreContador(true); }

// The accountant's boxes take their state from the model, as every box does:
// set on the widget alone, the model would keep the old one and skip the next
// change to it as no change (a box locked again would stay white and open).
void FrmQVH::AbreContador(bool abierto) {
    for (QWidget* c : CamposContador(*this)) {
        if (const int n = cajas_.key(qobject_cast<CajaImporte*>(c), 0)) {
            modelo_.FijaHabilitada(n, abierto);
            modelo_.FijaFondoBlanco(n, abierto);
            continue;
        }
        c->setEnabled(abierto);
        Fondo(c, abierto ? QColor(Qt::white) : palette().color(QPalette::Button));
    }
}

void FrmQVH::cboContador_Click() {
    habilitacontador();
    const QString item = cboContador->currentText();
    const QString codigo = item.left(2);
    const int largo = static_cast<int>(Vb::Val(Vb::Mid(item, 68, 2)));
    if (codigo == QLatin1String("06")) {
        modelo_.Descasilla(207);
        modelo_.Habcasilla(208);
        cajas_.value(208)->setMaxLength(largo);
    } else if (codigo == QLatin1String("01")) {
        modelo_.Descasilla(208);
        modelo_.Habcasilla(207);
        cajas_.value(207)->setMaxLength(largo);
    } else if (codigo == QLatin1String("99")) {
        const QString aviso = QStringLiteral("Sr. Contribuyente NO ha registrado Datos del Contador.");
        const QString cierre = QStringLiteral(" ¿Desea continuar? ");
        const QString pregunta = aviso + cierre;
        // The user's choice: the question is asked once the accountant's
        // fields are emptied, naming what the user had entered there; "No"
        // takes the choice back with the data.
        if (!calc_.bCargando && !resguardo_->PreguntaPropia(aviso, cierre, Msg::SiNo | Msg::Informacion, true)) {
            if (Mensajes::Muestra(pregunta, Msg::SiNo | Msg::Informacion, windowTitle()) == Msg::RNo) {
                // "No" leaves the accountant's data as it was, with its choice.
                if (resguardo_->Revierte()) return;
                // The cleared choice is a choice without a code.
                cboContador->setCurrentIndex(-1);
                cboContador_Click();
                return;
            }
            resguardo_->Consiente();
        }
        deshabilitacontador();
        cajas_.value(207)->setMaxLength(largo);
    } else {
        // No document chosen: both numbers open, as in a new return.
        modelo_.Habcasilla(207);
        modelo_.Habcasilla(208);
    }
    modelo_.FijaTexto(687, codigo);
}

// The trial balance's amounts emptied; its accounts stay, as a new return's.
void FrmQVH::VaciaMontosBalance(bool muestra) {
    if (!balance_) return;
    QStringList montos;
    for (const QString& c : Balance::Montos()) montos << c + QStringLiteral(" = NULL");
    EjecutaSQL(QStringLiteral("UPDATE TMPFQVUBALANCE SET ") + montos.join(QStringLiteral(", ")), {});
    if (!muestra) return;
    balance_->Enlaza();
    balance_->Resuma(false);
}
