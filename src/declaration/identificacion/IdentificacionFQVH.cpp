#include "IdentificacionFQVH.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "Base.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "ParOpciones.h"
#include "ResguardoFQVH.h"
#include "TeclasIdent.h"

IdentificacionFQVH::IdentificacionFQVH(FrmQVH* w) : QObject(w), w_(w) {}

IdentificacionFQVH* IdentificacionFQVH::Conecta(FrmQVH* w) {
    // The window attaches its handlers itself; a second set would answer twice.
    if (auto* ya = w->findChild<IdentificacionFQVH*>(QStringLiteral("IdentificacionFQVH"), Qt::FindDirectChildrenOnly))
        return ya;
    auto* h = new IdentificacionFQVH(w);
    h->setObjectName(QStringLiteral("IdentificacionFQVH"));
    h->ConectaOpciones();
    h->ConectaOtros();
    h->ConectaPestanas();
    TeclasIdent::Instala(w);
    h->Sondea();
    return h;
}

// Notes every control the handlers reach that the window lacks, so the
// gap shows at once rather than when an answer is first given.
void IdentificacionFQVH::Sondea() {
    const char* pares[] = {"OptDomiciliado", "OptTipoCont",     "OptInafectacion", "OptConvEstab", "OptBeneficiosTrib",
                           "OptContMonExt",  "OptDecPagMonExt", "OptLeyAmazonia",  "OptUbicAmazonia", "OptDomFiscal",
                           "OptZona",        "OpRegRenta",      "OptColab",        "OptDonaciones", "OptMineria",
                           "OptHidrocarburos", "OptReorganizacion", "OptItan",     "OptItanAnexo", "OptITF",
                           "OptRectifica",   "OptActEco"};
    for (const char* p : pares) P(p);
    const char* otros[] = {"Frame4",  "Frame12", "Frame14", "Frame15", "Frame16", "Frame19", "Frame20",
                           "Frame21", "Frame22", "Frame23", "Frame27", "Frame28", "Frame32", "Frame40",
                           "CmdZona1", "chkItanPagos(0)", "chkItanPagos(1)", "grdColabEmpresarial",
                           "cmdColabEmp(0)", "cmdColabEmp(1)", "cmdColabEmp(2)", "cmdColabEmp(3)"};
    for (const char* o : otros) Ctl(QString::fromLatin1(o));
    const int etiquetas[] = {4,  6,  7,  9,  12, 13, 14, 15, 17, 18, 19, 20, 22, 23, 24, 25, 27, 28, 30, 31, 33,
                             34, 36, 37, 39, 41, 42, 43, 44, 46, 47, 48, 49, 50, 63, 64, 65, 67, 68};
    for (int n : etiquetas) Ctl(QStringLiteral("Label1(%1)").arg(n));
}

// The window may already follow a pair for its own state; that runs first.
void IdentificacionFQVH::ConectaOpciones() {
    using Manejador = void (IdentificacionFQVH::*)(int);
    const struct {
        const char* par;
        Manejador f;
    } tabla[] = {
        {"OptDomiciliado", &IdentificacionFQVH::OptDomiciliado_Click},
        {"OptTipoCont", &IdentificacionFQVH::OptTipoCont_Click},
        {"OptInafectacion", &IdentificacionFQVH::OptInafectacion_Click},
        {"OptConvEstab", &IdentificacionFQVH::OptConvEstab_Click},
        {"OptBeneficiosTrib", &IdentificacionFQVH::OptBeneficiosTrib_Click},
        {"OptContMonExt", &IdentificacionFQVH::OptContMonExt_Click},
        {"OptLeyAmazonia", &IdentificacionFQVH::OptLeyAmazonia_Click},
        {"OptUbicAmazonia", &IdentificacionFQVH::OptUbicAmazonia_Click},
        {"OptDomFiscal", &IdentificacionFQVH::OptDomFiscal_Click},
        {"OptZona", &IdentificacionFQVH::OptZona_Click},
        {"OpRegRenta", &IdentificacionFQVH::OpRegRenta_Click},
        {"OptColab", &IdentificacionFQVH::OptColab_Click},
        {"OptDonaciones", &IdentificacionFQVH::OptDonaciones_Click},
        {"OptMineria", &IdentificacionFQVH::OptMineria_Click},
        {"OptHidrocarburos", &IdentificacionFQVH::OptHidrocarburos_Click},
        {"OptReorganizacion", &IdentificacionFQVH::OptReorganizacion_Click},
        {"OptItan", &IdentificacionFQVH::OptItan_Click},
        {"OptItanAnexo", &IdentificacionFQVH::OptItanAnexo_Click},
        {"OptITF", &IdentificacionFQVH::OptITF_Click},
        {"OptRectifica", &IdentificacionFQVH::OptRectifica_Click},
    };
    for (const auto& t : tabla) {
        ParOpciones* p = P(t.par);
        if (!p) continue;
        auto previo = p->alClic;
        const Manejador f = t.f;
        manejadores_.insert(QString::fromLatin1(t.par), f);
        // While the state is worked out again only this module's handler
        // runs: the window's own follows the answers once they are held.
        p->alClic = [this, previo, f](int i) {
            Responde([&] {
                if (previo && !repitiendo_) previo(i);
                (this->*f)(i);
            });
        };
    }
}

void IdentificacionFQVH::ConectaOtros() {
    const struct {
        const char* combo;
        void (IdentificacionFQVH::*f)();
    } combos[] = {{"cboBeneficiosTrib", &IdentificacionFQVH::cboBeneficiosTrib_Click},
                  {"cboBaseLegalExonera", &IdentificacionFQVH::cboBaseLegalExonera_Click},
                  {"cboBaseLegalInafecta", &IdentificacionFQVH::cboBaseLegalInafecta_Click}};
    for (const auto& c : combos)
        if (auto* cb = qobject_cast<QComboBox*>(Ctl(QString::fromLatin1(c.combo))))
            connect(cb, &QComboBox::currentIndexChanged, this, [this, cb, f = c.f] {
                w_->Resguardo().Corre(cb, [&] { Responde([&] { (this->*f)(); }); });
            });
    for (int i = 0; i < 2; ++i)
        if (auto* ch = qobject_cast<QAbstractButton*>(Ctl(QStringLiteral("chkItanPagos(%1)").arg(i))))
            connect(ch, &QAbstractButton::toggled, this, [this, ch, i] {
                w_->Resguardo().Corre(ch, [&] { Responde([&] { chkItanPagos_Click(i); }); });
            });
    // Every change of value raises the click, a grayed one included.
    if (w_->ChkRenta)
        connect(w_->ChkRenta, &QCheckBox::stateChanged, this, [this] {
            w_->Resguardo().Corre(w_->ChkRenta, [this] { Responde([this] { ChkRenta_Click(); }); });
        });
    if (w_->ChkITF)
        connect(w_->ChkITF, &QCheckBox::stateChanged, this, [this] {
            w_->Resguardo().Corre(w_->ChkITF, [this] { Responde([this] { ChkITF_Click(); }); });
        });
    if (w_->TxtUbigeo) connect(w_->TxtUbigeo, &QLineEdit::textChanged, this, &IdentificacionFQVH::TxtUbigeo_Change);
    for (int i = 0; i < 2; ++i)
        if (w_->TxtNumOrdenE[i]) connect(w_->TxtNumOrdenE[i], &QLineEdit::textChanged, this, [this, i] { TxtNumOrdenE_Change(i); });
    if (auto* b = qobject_cast<QAbstractButton*>(Ctl(QStringLiteral("CmdZona1"))))
        connect(b, &QAbstractButton::clicked, this, &IdentificacionFQVH::CmdZona1_Click);
}

ParOpciones* IdentificacionFQVH::P(const char* par) {
    ParOpciones* p = w_->Opcion(QString::fromLatin1(par));
    if (!p && !faltan_.contains(QString::fromLatin1(par))) faltan_ << QString::fromLatin1(par);
    return p;
}

QWidget* IdentificacionFQVH::Ctl(const QString& nombre) {
    auto* c = w_->findChild<QWidget*>(nombre);
    if (!c && !faltan_.contains(nombre)) faltan_ << nombre;
    return c;
}

bool IdentificacionFQVH::Sel(const char* par, int i) {
    ParOpciones* p = P(par);
    return p && p->Seleccion() == i;
}

void IdentificacionFQVH::Selecciona(const char* par, int i) {
    if (ParOpciones* p = P(par)) p->Selecciona(i);
}

void IdentificacionFQVH::Limpia(const char* par) {
    if (ParOpciones* p = P(par)) p->Limpia();
}

void IdentificacionFQVH::HabPar(const char* par, bool si) {
    ParOpciones* p = P(par);
    if (!p) return;
    for (int k = 0; k < 3; ++k)
        if (QAbstractButton* b = p->Boton(k)) HabCtl(b, si);
}

void IdentificacionFQVH::Etiqueta(int n, bool si) {
    HabCtl(Ctl(QStringLiteral("Label1(%1)").arg(n)), si);
}

void IdentificacionFQVH::Hab(const char* nombre, bool si) {
    HabCtl(Ctl(QString::fromLatin1(nombre)), si);
}

// The code sits at the far right of a parameter combo's item.
QString IdentificacionFQVH::Codigo(const char* combo) {
    auto* c = qobject_cast<QComboBox*>(Ctl(QString::fromLatin1(combo)));
    return c ? c->currentText().right(10).trimmed() : QString();
}

// No selection runs the combo's own Click, as a code write does.
void IdentificacionFQVH::ComboSinSeleccion(const char* combo, bool habilitado) {
    auto* c = qobject_cast<QComboBox*>(Ctl(QString::fromLatin1(combo)));
    if (!c) return;
    HabCtl(c, habilitado);
    c->setCurrentIndex(-1);
}

void IdentificacionFQVH::Abre(int n) {
    TocaCasilla(n);
    w_->Modelo().FijaHabilitada(n, true);
    w_->Modelo().FijaFondoBlanco(n, true);
}

// The box of a casilla fed by an assistant shows cyan while it is open;
// closing it gives it the button face again.
void IdentificacionFQVH::AbreCian(int n) {
    Abre(n);
    QLineEdit* caja = w_->txtValor(n);
    if (!caja) return;
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, Qt::cyan);
    caja->setPalette(p);
}

void IdentificacionFQVH::Cierra(int n) {
    TocaCasilla(n);
    w_->Modelo().FijaHabilitada(n, false);
    w_->Modelo().FijaFondoBlanco(n, false);
}

bool IdentificacionFQVH::Restaura() const { return Cargando() || restaurando_; }

void IdentificacionFQVH::Vacia(int n) {
    if (!Restaura()) w_->Modelo().FijaTexto(n, QString());
}

void IdentificacionFQVH::VaciaImpuesto() {
    if (!w_->Modelo().Tecleada(113)) Vacia(113);
}

// A figure a user's answer leaves in a box (the "0" of a closed payment).
void IdentificacionFQVH::Pon(int n, const QString& texto) {
    // Working out the state writes nothing: what a user's answer wrote was
    // stored with the return, and comes back from there.
    if (Restaura()) return;
    w_->Modelo().FijaTexto(n, texto);
}

void IdentificacionFQVH::VaciaTexto(QLineEdit* c) {
    if (c && !Restaura()) c->clear();
}

// While the state is worked out a page passes through states the user never
// sees: only its tab follows them, and the page itself (what it shows, the
// control the user is in) is left alone until the state stands.
void IdentificacionFQVH::Muestra(QTabWidget* t, int pagina, bool si) {
    if (!t) return;
    pestanasTocadas_.insert({t, pagina});
    if (repitiendo_)
        t->tabBar()->setTabVisible(pagina, si);
    else
        t->setTabVisible(pagina, si);
}

void IdentificacionFQVH::Habilita(QTabWidget* t, int pagina, bool si) {
    if (!t) return;
    pestanasTocadas_.insert({t, pagina});
    PonHabilitada(t, pagina, si);
}

void IdentificacionFQVH::PonHabilitada(QTabWidget* t, int pagina, bool si) {
    if (!repitiendo_) return t->setTabEnabled(pagina, si);
    // Its controls follow it, as the answers read them; the page shown stays.
    t->tabBar()->setTabEnabled(pagina, si);
    if (QWidget* p = t->widget(pagina)) p->setEnabled(si);
}

void IdentificacionFQVH::Pagina4(bool si) {
    Muestra(w_->SSTab2, 4, si);
    Habilita(w_->SSTab2, 4, si);
}

// While the state is worked out again the handlers run as for a user's
// answer: what they skip during a load (a step the load would otherwise take
// twice) is state here, not data.
bool IdentificacionFQVH::Cargando() const { return !repitiendo_ && w_->Calculo().bCargando; }
void IdentificacionFQVH::Cambio() {
    if (!repitiendo_) w_->FijaAlgunCambio(true);
}

// The rate reads the options and, where a question is unanswered, the codes.
void IdentificacionFQVH::LeeRespuestas() {
    RespuestasIdent& r = w_->Calculo().id;
    const struct {
        const char* par;
        int* campo;
    } pares[] = {{"OptTipoCont", &r.OptTipoCont},       {"OptInafectacion", &r.OptInafectacion},
                 {"OptConvEstab", &r.OptConvEstab},     {"OptDomiciliado", &r.OptDomiciliado},
                 {"OptMineria", &r.OptMineria},         {"OptHidrocarburos", &r.OptHidrocarburos},
                 {"OptRectifica", &r.OptRectifica},     {"OptLeyAmazonia", &r.OptLeyAmazonia},
                 {"OptUbicAmazonia", &r.OptUbicAmazonia}, {"OptDomFiscal", &r.OptDomFiscal},
                 {"OptZona", &r.OptZona},               {"OpRegRenta", &r.OpRegRenta}};
    for (const auto& p : pares)
        if (ParOpciones* o = w_->Opcion(QString::fromLatin1(p.par))) *p.campo = o->Seleccion();
    if (w_->ChkRenta) r.ChkRenta = w_->ChkRenta->checkState() == Qt::Checked;  // a greyed concept is not ticked
    if (w_->ChkITF) r.ChkITF = w_->ChkITF->checkState() == Qt::Checked;
    r.sBeneficio = Codigo("cboBeneficiosTrib");
    r.paginaAmazonia = w_->SSTab2->isTabVisible(4);
    r.sCas803 = sExonerado;
    r.sCas804 = sConvenio;
    r.sCas807 = sDomiciliado;
    r.sCas217 = sInafecto;
}

void IdentificacionFQVH::Calcular113() {
    // Worked out once the state stands, from the answers the window holds.
    if (repitiendo_) return;
    LeeRespuestas();
    w_->Calculo().Calcular113();
}

// With no income declared in 100, 101, 103 and 105 the totals 106 and 107 go blank.
void IdentificacionFQVH::RefrescarPor() {
    ModeloCasillas& m = w_->Modelo();
    for (int n : {100, 101, 103, 105})
        if (!m.Vacia(n)) return;
    Vacia(106);
    Vacia(107);
}

// Page 4 opens only when every regime answer but the asking one is "No".
bool IdentificacionFQVH::OtrosRegimenes(const char* excluido) {
    auto no = [this](const char* par) {
        ParOpciones* p = w_->Opcion(QString::fromLatin1(par));
        return p && p->Seleccion() == 0;
    };
    const QString ex = QString::fromLatin1(excluido);
    if (ex != QLatin1String("OptDomiciliado")) {
        ParOpciones* d = w_->Opcion(QStringLiteral("OptDomiciliado"));
        if (!d || d->Seleccion() != 1) return false;
    }
    const char* preguntas[] = {"OptInafectacion", "OptTipoCont", "OptConvEstab", "OptBeneficiosTrib"};
    for (const char* q : preguntas) {
        if (ex == QLatin1String(q)) continue;
        // The domicile branch does not look at the stability agreement.
        if (ex == QLatin1String("OptDomiciliado") && QLatin1String(q) == QLatin1String("OptConvEstab")) continue;
        if (!no(q)) return false;
    }
    return true;
}

// Mining or hydrocarbons "Si" take the tax-benefit question away.
void IdentificacionFQVH::BloqueaBeneficios() {
    Etiqueta(6, false);
    Limpia("OptBeneficiosTrib");
    HabPar("OptBeneficiosTrib", false);
    Etiqueta(9, false);
    ComboSinSeleccion("cboBeneficiosTrib", false);
    Etiqueta(36, false);
    Vacia(201);
    Cierra(201);
}

void IdentificacionFQVH::Borra(const QString& sql, const QVariantList& valores) {
    if (!Restaura()) EjecutaSQL(sql, valores);
}
