// The one state of the identification pages: what every pair, frame, page
// and box the answers open and close shows is worked out from the answers
// the window holds, never from the order they were given in. The window as
// built is kept; each time, the state starts again from it and gives every
// answer once, in the order of the pages, running only what its handler
// opens, closes, shows and hides (no box emptied, no row deleted, nothing
// asked). The live window does this after every answer the user gives, the
// load once; so a reopened return shows what the user left.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <memory>
#include <optional>
#include <vector>

#include "FrmQVH.h"
#include "Globales.h"
#include "IdentificacionFQVH.h"
#include "ParOpciones.h"

namespace {

enum class Clase { Par, Lista, Marca, Rectificacion };

struct Pregunta {
    const char* control;
    Clase clase = Clase::Par;
};

// The questions in the order a user meets them, page by page and down each
// page; a list or a tick follows the answer that opens it.
const Pregunta kOrden[] = {
    {"OptRectifica", Clase::Rectificacion},
    {"OptDomiciliado"},
    {"OpRegRenta"},
    {"OptActEco"},
    {"OptITF"},
    {"OptPlan"},
    {"OptColab"},
    {"OptTipoCont"},
    {"cboBaseLegalExonera", Clase::Lista},
    {"OptInafectacion"},
    {"cboBaseLegalInafecta", Clase::Lista},
    {"OptConvEstab"},
    {"OptContMonExt"},
    {"OptDecPagMonExt"},
    {"OptBeneficiosTrib"},
    {"cboBeneficiosTrib", Clase::Lista},
    {"OptDonaciones"},
    {"OptHidrocarburos"},
    {"OptMineria"},
    {"OptLeyAmazonia"},
    {"OptUbicAmazonia"},
    {"OptDomFiscal"},
    {"OptZona"},
    {"OptReorganizacion"},
    {"cboTipoReorganizacion", Clase::Lista},
    {"OptItan"},
    {"OptItanAnexo"},
    {"chkItanPagos(0)", Clase::Marca},
    {"chkItanPagos(1)", Clase::Marca},
};

// The tab controls whose pages the answers show, hide, open and close.
QList<QTabWidget*> Pestanas(FrmQVH* w) {
    QList<QTabWidget*> r;
    for (const char* n : {"SSTab1", "SSTab2", "SSTab3", "SSTab4"})
        if (auto* t = w->findChild<QTabWidget*>(QString::fromLatin1(n))) r << t;
    return r;
}

// The tab page a widget stands on, and whether the user can bring it forward.
bool EnPaginaAbierta(const QWidget* c) {
    for (const QWidget* p = c; p && !p->isWindow(); p = p->parentWidget()) {
        const QWidget* pila = p->parentWidget();
        auto* t = pila ? qobject_cast<const QTabWidget*>(pila->parentWidget()) : nullptr;
        if (!t) continue;
        const int i = t->indexOf(const_cast<QWidget*>(p));
        if (i >= 0 && (!t->isTabEnabled(i) || !t->isTabVisible(i))) return false;
    }
    return true;
}

// While the state is worked out the pages pass through other states: a page
// closed on the way and open at the end is no change of page. Meanwhile the
// tab bars say nothing, so no page is brought forward or hidden under the
// user (nor the focus moved off it); at the end the user is on the page
// where the answer was given, unless the answers closed it: then the page
// its bar chose comes forward as any change of page does.
class PaginasQuietas {
public:
    explicit PaginasQuietas(const QList<QTabWidget*>& pestanas) {
        for (QTabWidget* t : pestanas)
            quietas_.push_back({t, t->currentIndex(), std::make_unique<QSignalBlocker>(t->tabBar())});
    }
    ~PaginasQuietas() {
        for (Quieta& q : quietas_) {
            QTabBar* barra = q.t->tabBar();
            const int elegida = barra->currentIndex();
            barra->setCurrentIndex(q.pagina);
            q.silencio.reset();
            // Each page takes the state its tab was left in.
            for (int i = 0; i < q.t->count(); ++i)
                if (QWidget* p = q.t->widget(i);
                    p && p->testAttribute(Qt::WA_ForceDisabled) == q.t->isTabEnabled(i))
                    p->setEnabled(q.t->isTabEnabled(i));
            const bool abierta = q.t->isTabVisible(q.pagina) && q.t->isTabEnabled(q.pagina);
            if (!abierta && elegida >= 0 && elegida != q.pagina) q.t->setCurrentIndex(elegida);
        }
    }
    PaginasQuietas(const PaginasQuietas&) = delete;
    PaginasQuietas& operator=(const PaginasQuietas&) = delete;

private:
    struct Quieta {
        QTabWidget* t;
        int pagina;
        std::unique_ptr<QSignalBlocker> silencio;
    };
    std::vector<Quieta> quietas_;
};

}  // namespace

bool IdentificacionFQVH::Gobierna(const QString& control) {
    for (const Pregunta& q : kOrden)
        if (control == QLatin1String(q.control)) return true;
    return false;
}

// The window as built, before any answer runs a handler.
void IdentificacionFQVH::TomaBase() {
    base_.clear();
    for (QWidget* c : w_->findChildren<QWidget*>()) base_.insert(c, {c->testAttribute(Qt::WA_ForceDisabled), false});
    basePestanas_.clear();
    for (QTabWidget* t : Pestanas(w_))
        for (int i = 0; i < t->count(); ++i) basePestanas_.insert({t, i}, {t->isTabEnabled(i), t->isTabVisible(i)});
    baseCasillas_.clear();
    ModeloCasillas& m = w_->Modelo();
    for (int n : Casillas::ListaCasillas())
        if (m.Existe(n)) baseCasillas_.insert(n, {m.Habilitada(n), m.FondoBlanco(n), m.Bloqueada(n)});
}

void IdentificacionFQVH::HabCtl(QWidget* c, bool si) {
    if (!c) return;
    tocados_.insert(c);
    c->setEnabled(si);
}

// Casilla 142 opens by its own figures and stays open once opened (the
// calculation's rule); the answers only close it.
void IdentificacionFQVH::TocaCasilla(int n) {
    if (n != 142) casillasTocadas_.insert(n);
}

// Every control an answer has switched goes back to the window as built.
void IdentificacionFQVH::RestauraBase() {
    for (QWidget* c : std::as_const(tocados_))
        if (const auto b = base_.constFind(c); b != base_.cend()) c->setEnabled(!b->deshabilitado);
    for (const auto& [t, i] : std::as_const(pestanasTocadas_))
        if (const auto b = basePestanas_.constFind({t, i}); b != basePestanas_.cend()) {
            t->tabBar()->setTabVisible(i, b->visible);
            PonHabilitada(t, i, b->habilitada);
        }
    ModeloCasillas& m = w_->Modelo();
    for (int n : std::as_const(casillasTocadas_)) {
        const auto b = baseCasillas_.constFind(n);
        if (b == baseCasillas_.cend()) continue;
        m.FijaHabilitada(n, b->habilitada);
        m.FijaFondoBlanco(n, b->blanco);
        // An assistant's cyan is the answer's to give again.
        if (QLineEdit* caja = w_->txtValor(n)) {
            QPalette p = caja->palette();
            p.setColor(QPalette::Base, b->blanco ? QColor(Qt::white) : w_->palette().color(QPalette::Button));
            caja->setPalette(p);
        }
    }
}

void IdentificacionFQVH::RestauraPaginasRenta() {
    if (base_.isEmpty() || !w_->SSTab1) return;
    QList<QWidget*> paginas;
    for (int p : {1, 2, 3, 5}) paginas << w_->SSTab1->widget(p);
    const auto enPaginas = [&](const QWidget* c) {
        for (const QWidget* p = c; p; p = p->parentWidget())
            if (paginas.contains(const_cast<QWidget*>(p))) return p != c;
        return false;
    };
    for (auto it = base_.cbegin(); it != base_.cend(); ++it)
        if (enPaginas(it.key())) it.key()->setEnabled(!it->deshabilitado);
    ModeloCasillas& m = w_->Modelo();
    for (auto it = baseCasillas_.cbegin(); it != baseCasillas_.cend(); ++it) {
        QLineEdit* caja = w_->txtValor(it.key());
        if (!caja || !enPaginas(caja)) continue;
        m.FijaHabilitada(it.key(), it->habilitada);
        m.FijaFondoBlanco(it.key(), it->blanco);
        m.FijaBloqueada(it.key(), it->bloqueada);
        QPalette p = caja->palette();
        p.setColor(QPalette::Base, it->blanco ? QColor(Qt::white) : w_->palette().color(QPalette::Button));
        caja->setPalette(p);
    }
    for (const char* c : {"cboContador", "cboTipDocRepLegal"})
        if (auto* cb = w_->findChild<QComboBox*>(QString::fromLatin1(c))) {
            const QSignalBlocker b(cb);
            cb->setCurrentIndex(-1);
        }
    // With no accountant's document chosen, the accountant's fields are open.
    w_->habilitacontador();
}

IdentificacionFQVH::Foto IdentificacionFQVH::Toma() const {
    return {{sDomiciliado, sExonerado, sInafecto, sConvenio, sLeyAmazonia, sUbicAmazonia, sDomFiscal, sZona, sRectifica},
            tocados_,
            pestanasTocadas_,
            casillasTocadas_};
}

void IdentificacionFQVH::Vuelve(const Foto& f) {
    QString* codigos[] = {&sDomiciliado,  &sExonerado, &sInafecto, &sConvenio, &sLeyAmazonia,
                          &sUbicAmazonia, &sDomFiscal, &sZona,     &sRectifica};
    for (int i = 0; i < f.codigos.size() && i < 9; ++i) *codigos[i] = f.codigos[i];
    tocados_ = f.tocados;
    pestanasTocadas_ = f.pestanas;
    casillasTocadas_ = f.casillas;
}

void IdentificacionFQVH::Responde(const std::function<void()>& manejador) {
    CalculoDeclaracion& c = w_->Calculo();
    // The pages an answer closes are emptied once the state is worked out,
    // not at a step of its handler or of the replay, where a page may stand
    // closed that the state leaves open.
    ++profundidad_;
    ++c.respondiendo;
    manejador();
    --profundidad_;
    if (profundidad_ == 0 && !repitiendo_ && !c.bCargando) EstadoIdentificacion();
    --c.respondiendo;
    if (profundidad_ == 0 && !repitiendo_ && !c.bCargando) c.VaciaSinRenta();
}

void IdentificacionFQVH::EstadoIdentificacion() {
    if (repitiendo_ || base_.isEmpty()) return;
    // The answers the window holds now: what the state is worked out from,
    // and what the window holds again at the end.
    struct Respuesta {
        const Pregunta* q;
        int valor;  // option, list index or tick; -1 none
    };
    QList<Respuesta> finales;
    auto* renta = w_->ChkRenta;
    auto* itf = w_->ChkITF;
    for (const Pregunta& q : kOrden) {
        const QString nombre = QString::fromLatin1(q.control);
        int v = -1;
        if (q.clase == Clase::Par || q.clase == Clase::Rectificacion) {
            if (ParOpciones* p = w_->Opcion(nombre)) v = p->Seleccion();
        } else if (q.clase == Clase::Lista) {
            if (auto* c = w_->findChild<QComboBox*>(nombre)) v = c->currentIndex();
        } else if (auto* c = w_->findChild<QCheckBox*>(nombre)) {
            v = c->isChecked() ? 1 : 0;
        }
        finales << Respuesta{&q, v};
    }
    // A concept box may also stand greyed (neither ticked nor not).
    const Qt::CheckState rentaFinal = renta ? renta->checkState() : Qt::Unchecked;
    const Qt::CheckState itfFinal = itf ? itf->checkState() : Qt::Unchecked;
    const auto pon = [this](const Pregunta& q, int v) {
        const QString nombre = QString::fromLatin1(q.control);
        if (q.clase == Clase::Par || q.clase == Clase::Rectificacion) {
            ParOpciones* p = w_->Opcion(nombre);
            if (!p) return;
            if (v < 0) p->Limpia();
            else p->Restaura(v);
        } else if (q.clase == Clase::Lista) {
            if (auto* c = w_->findChild<QComboBox*>(nombre)) {
                const QSignalBlocker b(c);
                c->setCurrentIndex(v);
            }
        } else if (auto* c = w_->findChild<QCheckBox*>(nombre)) {
            const QSignalBlocker b(c);
            c->setChecked(v == 1);
        }
    };
    const auto ponConceptos = [&](Qt::CheckState r, Qt::CheckState i) {
        for (auto [c, v] : {std::pair{renta, r}, std::pair{itf, i}})
            if (c) {
                const QSignalBlocker b(c);
                c->setCheckState(v);
            }
    };

    // Working the state out passes through other states: the box or option
    // the user is in keeps the focus where it stays open.
    QPointer<QWidget> foco = QApplication::focusWidget();
    std::optional<PaginasQuietas> quietas(std::in_place, Pestanas(w_));
    repitiendo_ = true;
    const bool antes = restaurando_;
    restaurando_ = true;
    RestauraBase();
    // A new window's answers, which the handlers of the earlier questions read.
    for (const Respuesta& r : std::as_const(finales)) pon(*r.q, -1);
    for (const char* par : {"OptRectifica", "OptInafectacion", "OptTipoCont", "OptConvEstab", "OptLeyAmazonia",
                            "OptUbicAmazonia"})
        if (ParOpciones* p = w_->Opcion(QString::fromLatin1(par))) p->Restaura(0);
    ponConceptos(Qt::Unchecked, Qt::Unchecked);

    for (const Respuesta& r : std::as_const(finales)) {
        const QString nombre = QString::fromLatin1(r.q->control);
        if (r.q->clase == Clase::Rectificacion) {
            pon(*r.q, r.valor);
            if (r.valor < 0) continue;
            OptRectifica_Click(r.valor);
            if (r.valor != 1) continue;
            // Once a concept is ticked each concept, ticked or not, sets the
            // pages and payment boxes of its tax, in the frame's order: a
            // rectification that leaves a tax out closes what belongs to it.
            // With none ticked the pages are as the answer "Si" leaves them;
            // a greyed box counts as not ticked.
            const auto marca = [](Qt::CheckState e) { return e == Qt::Checked ? Qt::Checked : Qt::Unchecked; };
            if (rentaFinal != Qt::Checked && itfFinal != Qt::Checked) continue;
            ponConceptos(marca(rentaFinal), Qt::Unchecked);
            ChkRenta_Click();
            ponConceptos(marca(rentaFinal), marca(itfFinal));
            ChkITF_Click();
            continue;
        }
        if (r.q->clase == Clase::Lista) {
            auto* c = w_->findChild<QComboBox*>(nombre);
            pon(*r.q, r.valor);
            // The list's blank item is no choice, as the list a stored
            // return with no code comes back with: neither runs the list's
            // handler.
            if (!c || r.valor < 0 || c->itemText(r.valor).trimmed().isEmpty() || !c->isEnabled() ||
                !EnPaginaAbierta(c))
                continue;
            if (nombre == QLatin1String("cboBeneficiosTrib")) cboBeneficiosTrib_Click();
            else if (nombre == QLatin1String("cboBaseLegalExonera")) cboBaseLegalExonera_Click();
            else if (nombre == QLatin1String("cboBaseLegalInafecta")) cboBaseLegalInafecta_Click();
            continue;
        }
        if (r.q->clase == Clase::Marca) {
            auto* c = w_->findChild<QCheckBox*>(nombre);
            pon(*r.q, r.valor);
            // Once the annex answer "Si" lets the uses be ticked, casilla 126
            // follows the "Crédito" box, ticked or not.
            if (c && Sel("OptItanAnexo", 1) && c->isEnabled() && EnPaginaAbierta(c)) chkItanPagos_Click(nombre.endsWith(QLatin1String("(1)")) ? 1 : 0);
            continue;
        }
        ParOpciones* p = w_->Opcion(nombre);
        if (!p) continue;
        pon(*r.q, r.valor);
        QRadioButton* b = r.valor >= 0 ? p->Boton(r.valor) : nullptr;
        // Under a stability agreement mining is reached through the
        // hydrocarbons "No", which its "Si" then clears: an answer held
        // there was given after that "No".
        if (b && !b->isEnabled() && nombre == QLatin1String("OptMineria") && Sel("OptHidrocarburos", -1)) {
            ParOpciones* h = P("OptHidrocarburos");
            if (h && h->Boton(0) && h->Boton(0)->isEnabled() && EnPaginaAbierta(h->Boton(0))) OptHidrocarburos_Click(0);
        }
        // An answer the user could not have given where it stands is kept,
        // greyed, and opens nothing.
        if (!b || !b->isEnabled() || !EnPaginaAbierta(b)) continue;
        if (const auto manejador = manejadores_.value(nombre)) (this->*manejador)(r.valor);
    }

    // The window holds the answers it held, whatever the handlers chose.
    for (const Respuesta& r : std::as_const(finales)) pon(*r.q, r.valor);
    ponConceptos(rentaFinal, itfFinal);
    // A closed Amazonía page stores none of its answers: the user's answer
    // that closes it leaves those a new window holds, and so does the load
    // where the return stored none (what it stored comes back, greyed).
    if (w_->SSTab2 && !w_->SSTab2->isTabVisible(4)) {
        const bool cargando = w_->Calculo().bCargando;
        for (const char* par : {"OptLeyAmazonia", "OptUbicAmazonia"})
            if (ParOpciones* p = P(par); p && (!cargando || p->Seleccion() < 0)) p->Restaura(0);
        if (!cargando) {
            for (const char* par : {"OptDomFiscal", "OptZona"})
                if (ParOpciones* p = P(par); p && p->Seleccion() >= 0) p->Limpia();
            // Nor its registry data and zone.
            for (QLineEdit* t : {w_->TxtOfReg, w_->TxtFicha, w_->TxtFolio, w_->TxtAsiento, w_->TxtActFijAmazonia,
                                 w_->TxtUbigeo})
                if (t && !t->text().isEmpty()) t->clear();
            sUbigeoZona.clear();
        }
    }
    restaurando_ = antes;
    repitiendo_ = false;
    quietas.reset();
    if (foco && foco != QApplication::focusWidget() && foco->isEnabled() && foco->isVisible() &&
        foco->window() == w_)
        foco->setFocus();

    // The answer codes the rate and the save read follow the answers held.
    const auto codigo = [this](const char* par) {
        ParOpciones* p = w_->Opcion(QString::fromLatin1(par));
        const int i = p ? p->Seleccion() : -1;
        return i < 0 ? QString() : QString::number(i);
    };
    sDomiciliado = codigo("OptDomiciliado");
    sExonerado = codigo("OptTipoCont");
    sInafecto = codigo("OptInafectacion");
    sConvenio = codigo("OptConvEstab");
    sLeyAmazonia = codigo("OptLeyAmazonia");
    sUbicAmazonia = codigo("OptUbicAmazonia");
    sDomFiscal = codigo("OptDomFiscal");
    sZona = codigo("OptZona");
    sRectifica = codigo("OptRectifica");
    w_->FijaCas(803, sExonerado);
    w_->FijaCas(804, sConvenio);
    w_->FijaCas(807, sDomiciliado);
    w_->FijaCas(217, sInafecto);
    if (w_->ChkRenta) w_->ChkRenta->setEnabled(Sel("OptRectifica", 1));
    if (w_->ChkITF) w_->ChkITF->setEnabled(Sel("OptRectifica", 1));
    LeeRespuestas();
    w_->Calculo().Estado142();
    if (!w_->Calculo().bCargando) {
        w_->Calculo().EstadoMarcoArrastre();
        // From every answer the window holds, as "Validar" works it out
        // again: the window already shows what its checks would give. What
        // it writes is the calculation's figure, even where it comes to the
        // one the user had typed.
        {
            ModeloCasillas::Cascada cascada(w_->Modelo());
            w_->Calcular113();
        }
        // The debt's boxes open and close with the answer itself, not with
        // a later visit of their page: what they close goes with the
        // answer's question.
        w_->Calculo().ReglaSaldos();
        EstadoPaginas();
        w_->Calculo().VaciaSinRenta();
        w_->Calculo().Estado120();
    }
}
