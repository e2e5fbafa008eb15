#include "FrmQVH.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "Anticipadas.h"
#include "Base.h"
#include "FormaDePagoZOV.h"
#include "PestanaBalanceFQVH.h"
#include "ResguardoFQVH.h"
#include "Globales.h"
#include "Utilitarios.h"
#include "Mensajes.h"
#include "Vb.h"
#include "detalle/SeccionesFQVH.h"
#include "detalle/frmNoDomic.h"
#include "casillas/EntradaCasillas.h"

using namespace Casillas;

namespace {
bool EsAnexoActivo(int n) { return n == 317 || n == 328 || (n >= 380 && n <= 383); }
}  // namespace

FrmQVH::FrmQVH(QWidget* parent) : Ventana(parent), calc_(modelo_), resguardo_(std::make_unique<ResguardoFQVH>(*this)) {
    Construye();
    ConectaCasillas();
    secciones_ = SeccionesFQVH::Construye(this);
    ConectaComandos();
    // Every answer the user gives runs under the guard of what the user entered.
    for (ParOpciones* p : std::as_const(opciones_))
        p->guardia = [this, p](const std::function<void()>& f) { resguardo_->Corre(p, f); };
    FormaDePagoZOV1->guardia = [this](const std::function<void()>& f) { resguardo_->Corre(FormaDePagoZOV1, f); };
    // The form of payment the user chooses is the calculation's from then
    // on: a refresh of the window shows it, never an older one in its place.
    // A bank chosen or a cheque number typed is the user's work like a
    // figure: leaving asks whether to keep it.
    connect(FormaDePagoZOV1, &FormaDePagoZOV::Cambio, this, [this] {
        if (calc_.bCargando || pagoDesdeCalculo_) return;
        const PagoZOV antes = calc_.pago;
        calc_.pago.formapago = FormaDePagoZOV1->formapago();
        calc_.pago.banco = FormaDePagoZOV1->banco();
        calc_.pago.numcheque = FormaDePagoZOV1->numcheque();
        if (calc_.pago.formapago != antes.formapago || calc_.pago.banco != antes.banco ||
            calc_.pago.numcheque != antes.numcheque)
            calc_.AlgunCambio = true;
    });
}

bool FrmQVH::AlgunCambio() const { return calc_.AlgunCambio || dbBase.CambiosTrabajo() != baseTrabajo_; }

void FrmQVH::FijaAlgunCambio(bool si) {
    calc_.AlgunCambio = si;
    baseTrabajo_ = dbBase.CambiosTrabajo();
}

FrmQVH::~FrmQVH() {
    modelo_.FijaManejador({});
    // A box that loses the focus as the window goes away must not reach the
    // model, which is gone before the boxes are.
    for (QLineEdit* e : std::as_const(cajas_)) e->disconnect(this);
}

void FrmQVH::ConectaCasillas() {
    modelo_.FijaManejador([this](int n) {
        LeeRespuestas();
        calc_.Cambio(n);
    });
    connect(&modelo_, &ModeloCasillas::textoCambiado, this, [this](int n, const QString& t) {
        QLineEdit* e = cajas_.value(n);
        if (!e || e->text() == t) return;
        reflejando_ = true;
        e->setText(t);
        reflejando_ = false;
    });
    connect(&modelo_, &ModeloCasillas::estadoCambiado, this, [this](int n) {
        QLineEdit* e = cajas_.value(n);
        if (!e) return;
        e->setEnabled(modelo_.Habilitada(n));
        e->setReadOnly(modelo_.Bloqueada(n) || bHistorico);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, modelo_.FondoBlanco(n) ? Qt::white : palette().color(QPalette::Button));
        e->setPalette(p);
    });
    // The results of the income statement and of the income-tax base are
    // always written from other boxes; an amount typed over one would be
    // overwritten by the next recalculation, at the latest when the return is
    // opened again. They are shown, not typed.
    static const int kResultados[] = {100, 101, 106, 107, 110, 111, 463, 466, 467, 470, 471, 484, 485, 487, 489, 492, 493};
    for (int n : kResultados) modelo_.FijaBloqueada(n, true);
    // The vehicle limits are worked out from the vehicles' register and
    // stored from there: a figure typed over one would show and never be stored.
    for (int n = 701; n <= 704; ++n) modelo_.FijaBloqueada(n, true);
    // The coefficients, the tax after credits and the debt are worked out
    // again from their boxes at every change and every opening: a figure
    // typed over one would be changed by the next.
    for (int n : CalculoDeclaracion::CasillasCalculadas()) modelo_.FijaBloqueada(n, true);
    for (auto it = cajas_.begin(); it != cajas_.end(); ++it) {
        const int n = it.key();
        // What is typed goes to the model without its leading blanks.
        connect(it.value(), &QLineEdit::textChanged, this, [this, n] {
            if (reflejando_) return;
            // A key let in half-way through a cascade reaches the model once
            // the cascade is done, or the cascade would go on with figures
            // the key has changed. By then the box may hold more keys: the
            // model takes what it shows.
            modelo_.TrasCascada([this, n] {
                QLineEdit* caja = cajas_.value(n);
                const QString t = caja->text();
                QString s = t;
                while (s.startsWith(QLatin1Char(' '))) s.remove(0, 1);
                QLineEdit* antes = tecleando_;
                if (caja->hasFocus()) tecleando_ = caja;
                modelo_.FijaTexto(n, s);
                tecleando_ = antes;
                if (s != t) caja->setText(s);
                // Keys that reach a box the focus has left (typed ahead while
                // a question moved it) leave their figure in the box's display
                // picture, as leaving the box gives it and a reopen shows it,
                // once the keys typed with them are in.
                if (caja != caja->window()->focusWidget())
                    QMetaObject::invokeMethod(
                        this,
                        [this, n] {
                            modelo_.TrasCascada([this, n] {
                                QLineEdit* c = cajas_.value(n);
                                if (c && c != c->window()->focusWidget()) CambiaFoco(n, false);
                            });
                        },
                        Qt::QueuedConnection);
            });
        });
    }
    calc_.sCaption = windowTitle();
    calc_.vista.Foco = [this](int n) {
        if (QLineEdit* e = cajas_.value(n)) e->setFocus();
    };
    calc_.vista.Pestana = [this](const QString& tira, int t) {
        if (auto* tab = findChild<QTabWidget*>(tira)) tab->setCurrentIndex(t);
    };
    calc_.vista.Refresca = [this] { RefrescaVista(); };
    calc_.vista.Cerradas = [this] { return CajasCerradas(); };
    calc_.vista.Consiente = [this](int n) { resguardo_->ConsienteCasilla(n); };
    calc_.vista.ValidaRuc = [](const QString& ruc) { return oUtilidad.ValidaRuc(ruc); };
    calc_.vista.TipoDocRepLegal = [this] { return TipoDocRepLegal(); };
    // A notice raised by what the user is typing would take the next keys:
    // it waits until the box is left (a box left already holds nothing back).
    calc_.vista.Aviso = [this](const QString& texto) {
        avisos_ << texto;
        if (!tecleando_ || !tecleando_->hasFocus()) MuestraAvisos();
    };

    // Handlers of the option pairs that the calculations follow.
    auto fija = [this](const char* par, std::function<void(int)> f) { opciones_.value(QString::fromLatin1(par))->alClic = std::move(f); };
    fija("OptArrastre2005", [this](int i) {
        if (!reflejando_) calc_.SeleccionaArrastre(i);
    });
    fija("optArrastreMin", [this](int i) { sCas_[444] = QString::number(i); });
    fija("optArrastreHid", [this](int i) { sCas_[444] = QString::number(i); });
    fija("OptTipoCont", [this](int i) {
        sCas_[803] = QString::number(i);
        LeeRespuestas();
        calc_.Calcular113();
        // The exoneration takes the loss-carry frame away, and its choice.
        calc_.EstadoMarcoArrastre();
    });
    fija("OptConvEstab", [this](int i) { sCas_[804] = QString::number(i); });
    fija("OptDomiciliado", [this](int i) { sCas_[807] = QString::number(i); });
    fija("OptRectifica", [this](int i) {
        ChkRenta->setEnabled(i == 1);
        ChkITF->setEnabled(i == 1);
    });
    fija("OptPlan", [this](int i) {
        sPlan = QString::number(i);
        marcos_.value(QStringLiteral("frame1(1)"))->setVisible(i == 1);
        marcos_.value(QStringLiteral("frame1(6)"))->setVisible(i == 1);
        marcos_.value(QStringLiteral("frame1(9)"))->setVisible(i != 1);
        marcos_.value(QStringLiteral("frame1(5)"))->setVisible(i != 1);
    });
    fija("OptActEco", [this](int i) {
        SSTab3->setTabVisible(3, i == 1);
        // A return that declares no trial balance stores none of its amounts:
        // the hidden page holds none either, as it shows once reopened.
        // Its results 240-243 go blank, as a return without one stores them.
        if (calc_.bCargando) return;
        // Taken back to "Si", the results are those the balance gives again.
        if (i == 1) {
            if (balance_ && !reflejando_) balance_->Resuma(true);
            return;
        }
        VaciaMontosBalance();
        for (int n = 240; n <= 243; ++n) modelo_.FijaTexto(n, QString());
    });
    for (const char* m : {"frame1(1)", "frame1(6)"}) marcos_.value(QString::fromLatin1(m))->hide();
    connect(cboContador, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { resguardo_->Corre(cboContador, [this] { cboContador_Click(); }); });
    // Another taxpayer in a new return is a choice like any other: what the
    // user entered for the one before is not emptied unasked.
    connect(CmbRuc, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { resguardo_->Corre(CmbRuc, [this] { CmbRuc_Click(); }); });
    connect(TxtRazon, &QLineEdit::textChanged, this, [this] { TxtRazon_Change(); });
}

// The identification answers as the calculations read them.
void FrmQVH::LeeRespuestas() {
    RespuestasIdent& r = calc_.id;
    auto sel = [this](const char* par) { return opciones_.value(QString::fromLatin1(par))->Seleccion(); };
    r.OptTipoCont = sel("OptTipoCont");
    r.OptInafectacion = sel("OptInafectacion");
    r.OptConvEstab = sel("OptConvEstab");
    r.OptDomiciliado = sel("OptDomiciliado");
    r.OptMineria = sel("OptMineria");
    r.OptHidrocarburos = sel("OptHidrocarburos");
    r.OptRectifica = sel("OptRectifica");
    r.OptPlan = sel("OptPlan");
    r.OptActEco = sel("OptActEco");
    r.OptLeyAmazonia = sel("OptLeyAmazonia");
    r.OptUbicAmazonia = sel("OptUbicAmazonia");
    r.OptDomFiscal = sel("OptDomFiscal");
    r.OptZona = sel("OptZona");
    r.OpRegRenta = sel("OpRegRenta");
    r.paginaAmazonia = SSTab2->isTabVisible(4);
    r.ChkRenta = ChkRenta->checkState() == Qt::Checked;
    r.ChkITF = ChkITF->checkState() == Qt::Checked;
    r.sBeneficio = cboBeneficiosTrib->currentText().right(10).trimmed();
    r.sCas803 = sCas_.value(803);
    r.sCas804 = sCas_.value(804);
    r.sCas807 = sCas_.value(807);
    r.sCas217 = sCas_.value(217);
    calc_.pago.formapago = FormaDePagoZOV1->formapago();
    calc_.pago.banco = FormaDePagoZOV1->banco();
    calc_.pago.numcheque = FormaDePagoZOV1->numcheque();
    calc_.txtSaldoFavorContrib = txtSaldoFavorContrib->text();
    calc_.txtTotalSaldoItanNoAplicado = txtTotalSaldoItanNoAplicado->text();
    calc_.txtTotalImpuestoRenta = txtTotalImpuestoRenta->text();
    calc_.txtTotalHidrocar = txtTotalHidrocar->text();
    calc_.OptArrastre2005Visible = !opciones_.value(QStringLiteral("OptArrastre2005"))->Boton(0)->isHidden();
}

// Frames, payment control and hidden totals follow the calculation state.
void FrmQVH::RefrescaVista() {
    FrameArrastre2005->setVisible(calc_.FrameArrastre2005Visible);
    auto* par = opciones_.value(QStringLiteral("OptArrastre2005"));
    if (calc_.OptArrastre2005 >= 0 && par->Seleccion() != calc_.OptArrastre2005) {
        // The calculation already ran the choice's click: showing it must not run it again.
        reflejando_ = true;
        par->Boton(calc_.OptArrastre2005)->setChecked(true);
        reflejando_ = false;
    } else if (calc_.OptArrastre2005 < 0 && par->Seleccion() >= 0) {
        par->Limpia();  // the hidden frame's choice is let go
    }
    // The trial balance's page is the answer's, whatever showed it before:
    // the answer as the pair holds it, not as the last calculation read it
    // (a refresh with no figure changed since would bring back an old one).
    SSTab3->setTabVisible(3, opciones_.value(QStringLiteral("OptActEco"))->Seleccion() == 1);
    pagoDesdeCalculo_ = true;
    if (!calc_.pago.formapago.isEmpty()) FormaDePagoZOV1->setFormapago(calc_.pago.formapago);
    // Cash keeps no bank or cheque number (leaving the cheque emptied them).
    if (FormaDePagoZOV1->formapago() != QLatin1String("E")) {
        if (!calc_.pago.banco.isEmpty()) FormaDePagoZOV1->setBanco(calc_.pago.banco);
        FormaDePagoZOV1->setNumcheque(calc_.pago.numcheque);
    }
    FormaDePagoZOV1->setImporte(calc_.pago.importe);
    pagoDesdeCalculo_ = false;
    TxtCasilla884->setText(calc_.TxtCasilla884);
    TxtTotalSaldo->setText(calc_.TxtTotalSaldo);
}

QString FrmQVH::TipoDocRepLegal() const { return cboTipDocRepLegal->currentText(); }

QString FrmQVH::RucDeclaracion() const {
    return iAccion == 0 ? CmbRuc->currentText().left(11).trimmed() : TxtNumRuc->text();
}

void FrmQVH::MuestraAyuda(int n) {
    DatosAyuda d;
    d.sEjercicio = sEjercicio;
    d.sTasaRenta = calc_.sTasaRenta;
    d.exonerado = sCas_.value(803) == QLatin1String("1") || calc_.id.OptTipoCont == 1;
    d.convenio = sCas_.value(804) == QLatin1String("1") || calc_.id.OptConvEstab == 1;
    d.noDomiciliado = sCas_.value(807) == QLatin1String("0") || calc_.id.OptDomiciliado == 0;
    d.pestanaComplementaria = SSTab1->currentIndex() == 5;
    const Ayuda a = n > 0 ? AyudaCasilla(n, d) : AyudaGeneral(d.pestanaComplementaria);
    if (a.cambiaColor) {
        const QColor c = a.azul ? QColor(0, 0, 192) : QColor(Qt::black);
        for (auto* t : {TxtAyuda, TxtAyuda1}) {
            QPalette p = t->palette();
            p.setColor(QPalette::Text, c);
            t->setPalette(p);
        }
    }
    if (a.cambia1) TxtAyuda->setText(a.linea1);
    if (a.cambia2) TxtAyuda1->setText(a.linea2);
}

void FrmQVH::mouseMoveEvent(QMouseEvent* ev) {
    MuestraAyuda(0);
    Ventana::mouseMoveEvent(ev);
}

bool FrmQVH::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::MouseMove)
        if (auto* caja = qobject_cast<CajaImporte*>(obj)) MuestraAyuda(cajas_.key(caja, 0));
    return Ventana::eventFilter(obj, ev);
}

// A keystroke in a casilla box, before the box's filter sees it.
void FrmQVH::CasillaTecla(int n, int* tecla) {
    if (*tecla == kEnter && !EsAsistente(n) && n != 113) {
        // The key is this box's: marked before the focus moves on.
        Tecleada();
        focusNextChild();
        return;
    }
    if (TeclaAbreAsistente(n, *tecla, bHistorico)) {
        // The keystroke opens the assistant and is not typed here, where it
        // would change the amount the assistant gave: a digit goes to the
        // assistant, with whatever is typed while it opens. The assistant
        // opens once the cascade under way is done.
        const bool digito = *tecla >= '0' && *tecla <= '9';
        const QString primera = digito ? QString(QChar(*tecla)) : QString();
        *tecla = 0;
        if (EsAnexoActivo(n)) {
            AbreAnexoActivo(n, primera);
            return;
        }
        // Marked first: with no cascade under way the assistant opens, and
        // the focus moves on from the box, before this returns.
        Tecleada();
        modelo_.TrasCascada([this, n, primera] {
            Ventanas::TeclasAnticipadas anticipadas(this, primera);
            AbreAsistente(n);
        });
        return;
    }
    Tecleada();
}

void FrmQVH::Tecleada() {
    foco_.tecla = true;
    calc_.AlgunCambio = true;
}

// An asset annex keeps its rows itself, in the stored tables: left with
// "Cancelar", writing nothing, and with every figure of the return as it
// was, it leaves the save nothing to store, and the change flag goes back to
// what it was before the box was entered. One accepted wrote its rows: the
// return has changed, and leaving asks whether to keep them. Its key marks
// the return like any other until then.
void FrmQVH::AbreAnexoActivo(int n, const QString& primera) {
    const bool cambio = foco_.caja == n && !foco_.tecla ? foco_.cambio : calc_.AlgunCambio;
    const QHash<int, QString> figuras = Figuras();
    foco_.tecla = true;
    calc_.AlgunCambio = true;
    modelo_.TrasCascada([this, n, primera, cambio, figuras] {
        Ventanas::TeclasAnticipadas anticipadas(this, primera);
        const QVariant escritas = dbBase.Valor(QStringLiteral("SELECT total_changes()"));
        if (!AbreAsistente(n)) return;
        if (dbBase.Valor(QStringLiteral("SELECT total_changes()")) != escritas) return;
        // Once the focus has moved on from the box.
        modelo_.TrasCascada([this, cambio, figuras] {
            if (Figuras() != figuras) return;
            calc_.AlgunCambio = foco_.cambio = cambio;
            foco_.tecla = false;
        });
    });
}

// Every box's figure as it shows without the focus, whichever has it.
QHash<int, QString> FrmQVH::Figuras() const {
    QHash<int, QString> r;
    for (auto it = cajas_.cbegin(); it != cajas_.cend(); ++it)
        r.insert(it.key(),
                 AlSalir(it.key(), modelo_.Texto(it.key()), modelo_.Habilitada(it.key()), TipoDocRepLegal())
                     .texto);
    return r;
}

void FrmQVH::MuestraAvisos() {
    while (!avisos_.isEmpty()) Mensajes::Muestra(avisos_.takeFirst(), Msg::Informacion, windowTitle());
}

// A focus that moved while a cascade let pending input run: the box's
// picture and its notices follow once the cascade, and what came before, is done.
void FrmQVH::CasillaFoco(int n, bool entra) {
    modelo_.TrasCascada([this, n, entra] { CambiaFoco(n, entra); });
}

void FrmQVH::CambiaFoco(int n, bool entra) {

    if (!entra) MuestraAvisos();
    if (modelo_.Bloqueada(n)) {
        if (!entra) resguardo_->SaleCaja(n);
        return;
    }
    if (entra) {
        foco_ = {n, modelo_.Texto(n), calc_.AlgunCambio, false, false, QString()};
        resguardo_->EntraCaja(n);
    }
    CajaImporte* caja = cajas_.value(n);
    const TextoFoco f = entra ? AlEntrar(n, modelo_.Texto(n), TipoDocRepLegal())
                              : AlSalir(n, modelo_.Texto(n), caja->isEnabled(), TipoDocRepLegal());
    // The limit is for typing: it never cuts what the box already holds (a
    // number typed under another document type, or stored so).
    if (f.largo >= 0) caja->setMaxLength(f.largo > 0 ? std::max<int>(f.largo, f.texto.size()) : f.largo);  // 0: no limit
    // A box entered shows the figure it holds in its typing picture ("6"
    // for its "(6)"); left with its text as it was entered (nothing typed,
    // or the same typed back; nothing written there meanwhile), it holds
    // again what it held. A visit works nothing out: a figure typed over
    // what its sources give stays.
    const auto dejada = [&](const QString& t) { return AlSalir(n, t, caja->isEnabled(), TipoDocRepLegal()).texto; };
    const bool visita = entra ? dejada(f.texto) == dejada(modelo_.Texto(n))
                              : foco_.caja == n && foco_.mostrada && modelo_.Texto(n) == foco_.mostrado;
    if (visita) modelo_.Muestra(n, entra ? f.texto : foco_.texto);
    else modelo_.Reformatea(n, f.texto, ParentesisSinSigno(n));
    if (entra) {
        foco_.mostrada = visita;
        foco_.mostrado = modelo_.Texto(n);
    }
    if (!entra && n == 113) {
        // The coefficients follow the tax when the focus leaves it.
        ModeloCasillas::Cascada cascada(modelo_);
        if (modelo_.Valor(113) > Decimal(0)) {
            calc_.CalcularCoef686();
            calc_.CalcularCoef();
        }
        if (!(modelo_.Valor(113) > Decimal(0))) {
            modelo_.FijaTexto(686, QStringLiteral("0"));
            calc_.CalcularCoef686();
            calc_.CalcularCoef();
        }
    }
    // With no key typed the return has not changed for it. (The flag only
    // goes back down: a program step that held the focus there, "Validar"
    // for one, may have set its own flag back meanwhile.)
    if (!entra && visita && !foco_.tecla) calc_.AlgunCambio = calc_.AlgunCambio && foco_.cambio;
    // A figure typed, even the one the box showed, is the user's.
    if (!entra && foco_.caja == n && foco_.tecla && !EsAsistente(n) && !modelo_.Vacia(n)) modelo_.MarcaTecleada(n);
    if (!entra && (n == 225 || n == 687) && !calc_.bCargando) {
        resguardo_->SaliendoDeCaja(true);
        ListaDelCodigo(n);
        resguardo_->SaliendoDeCaja(false);
        resguardo_->SaleCaja(n);
        // The box the focus went to meanwhile starts its own change now.
        const int otra = cajas_.key(qobject_cast<CajaImporte*>(QApplication::focusWidget()), 0);
        if (otra && otra != n) resguardo_->EntraCaja(otra);
        return;
    }
    if (!entra) resguardo_->SaleCaja(n);
}

// A document type's box and its list are one choice: a code typed in the box
// chooses the list's item as the load chooses it from the stored code, and a
// code of no item leaves the list without a choice.
void FrmQVH::ListaDelCodigo(int n) {
    QComboBox* lista = n == 687 ? cboContador : cboTipDocRepLegal;
    const auto codigoDe = [n](QString t) { return n == 687 ? t.left(2).trimmed() : t.left(3).remove(QLatin1Char(' ')); };
    const QString codigo = modelo_.Texto(n).trimmed();
    const QString buscado = n == 687 ? codigo : QString(codigo).remove(QLatin1Char(' '));
    int i = -1;
    for (int k = 0; k < lista->count() && !codigo.isEmpty() && i < 0; ++k)
        if (codigoDe(lista->itemText(k)) == buscado) i = k;
    if (i == lista->currentIndex()) return;
    resguardo_->Corre(cajas_.value(n), [&] {
        lista->setCurrentIndex(i);
        if (n == 687) cboContador_Click();
        // A code of no item stays in its box as typed, as the load keeps it.
        modelo_.FijaTexto(n, codigo);
    });
}

void RegistraDeclaracionVentanas() {
    Ventanas::Registra(QStringLiteral("FrmQVH"), [] { return new FrmQVH; });
    Ventanas::Registra(QStringLiteral("frmNoDomic"), [] { return new frmNoDomic; });
}
