// The pages of the detail sections: each register's question, grid and
// button array where the window's tabs leave room for them.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "FrmQVH.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "ParOpciones.h"
#include "SeccionesFQVH.h"

namespace {
// Pixels between a button's caption and each side of its frame.
constexpr int kHolguraBoton = 12;
}  // namespace

QWidget* SeccionesFQVH::Pagina(QTabWidget* tira, int i) {
    QWidget* p = tira->widget(i);
    if (!p->layout()) new QVBoxLayout(p);
    return p;
}

ParOpciones* SeccionesFQVH::Pregunta(QWidget* pagina, const QString& par, const QString& texto) {
    auto* h = new QHBoxLayout;
    auto* l = new QLabel(texto, pagina);
    l->setWordWrap(true);
    h->addWidget(l, 1);
    ParOpciones* p = w_->Par(par, 0, QStringLiteral("No"), QStringLiteral("Si"), pagina);
    h->addWidget(p);
    static_cast<QVBoxLayout*>(pagina->layout())->addLayout(h);
    return p;
}

ListaDetalle* SeccionesFQVH::Nueva(const QString& dta, DefListaDetalle def, QWidget* pagina, const QString& grilla,
                                   const QString& botones, const QStringList& textos) {
    auto* v = static_cast<QVBoxLayout*>(pagina->layout());
    auto* g = pagina->findChild<Grilla*>(grilla);
    QList<QAbstractButton*> lista;
    if (!g) {
        g = new Grilla(pagina);
        g->setObjectName(grilla);
        v->addWidget(g, 1);
        auto* h = new QHBoxLayout;
        h->addStretch();
        for (int i = 0; i < textos.size(); ++i) {
            auto* b = new QPushButton(textos[i], pagina);
            b->setObjectName(QStringLiteral("%1(%2)").arg(botones).arg(i));
            b->setAutoDefault(false);
            // A long caption keeps some room inside its frame, as the short ones do.
            b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(textos[i]).remove(u'&')) +
                               2 * kHolguraBoton);
            h->addWidget(b);
        }
        v->addLayout(h);
    }
    for (int i = 0; i < textos.size(); ++i)
        lista << pagina->findChild<QAbstractButton*>(QStringLiteral("%1(%2)").arg(botones).arg(i));
    auto* l = new ListaDetalle(std::move(def), w_, g, lista);
    l->setObjectName(dta);
    l->ruc = [this] { return Ruc(); };
    secciones_.insert(dta, l);
    return l;
}

void SeccionesFQVH::ConstruyePaginas() {
    QTabWidget* t4 = w_->SSTab4;
    auto* t6 = t4->findChild<QTabWidget*>(QStringLiteral("SSTab6"));
    auto* t7 = t4->findChild<QTabWidget*>(QStringLiteral("SSTab7"));
    const struct {
        QWidget* pagina;
        const char* par;  // nullptr: a register without a question
        const char* pregunta;
    } preguntas[] = {
        {Pagina(t4, 1), "optDesuso", "¿Ha efectuado deducciones por desuso u obsolescencia de activos?"},
        {Pagina(t4, 2), "OptPerdidaExtraord",
         "¿Ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en perjuicio de la empresa?"},
        {Pagina(t4, 6), "OptAlquileres", "¿Ha pagado alquileres de bienes muebles o inmuebles durante el ejercicio?"},
        {Pagina(t6, 0), "OptMermas", "¿Está deduciendo gastos por mermas?"},
        {Pagina(t6, 1), "OptDesmedros", "¿Está deduciendo gastos por desmedros?"},
        {Pagina(t7, 0), "OptOperFinAdmin", "¿Terceros le han administrado operaciones financieras?"},
        {Pagina(t7, 1), "OptOperAdminFin", "¿Ha administrado operaciones financieras de terceros?"},
        {Pagina(t4, 9), "OptRegalias", "¿Ha devengado regalías a favor de beneficiarios domiciliados?"},
        {Pagina(t4, 13), "Opttecno",
         "¿Ha efectuado gastos en proyectos de investigación científica, desarrollo tecnológico o innovación tecnológica?"},
    };
    for (const auto& p : preguntas) Pregunta(p.pagina, QString::fromLatin1(p.par), QString::fromUtf8(p.pregunta));
    // The two research tabs share their page.
    QWidget* inv = t4->widget(13);
    sTabInvestigacion = new QTabWidget(inv);
    sTabInvestigacion->setObjectName(QStringLiteral("sTabInvestigacion"));
    sTabInvestigacion->addTab(new QWidget, QStringLiteral("Sin beneficio - Inciso a3) Art. 37° de la LIR"));
    sTabInvestigacion->addTab(new QWidget, QStringLiteral("Con beneficio - Ley N° 30309"));
    static_cast<QVBoxLayout*>(inv->layout())->addWidget(sTabInvestigacion, 1);
    ConstruyeInstrumentos();
    ConstruyeMetodo();
}

// Derivative instruments: the question and, for "Si", the loss-carry system.
void SeccionesFQVH::ConstruyeInstrumentos() {
    QWidget* general = w_->SSTab4->widget(0);
    auto* marco = new QGroupBox(QStringLiteral("Instrumentos financieros derivados"), general);
    marco->setObjectName(QStringLiteral("FraInstrumentos"));
    auto* v = new QVBoxLayout(marco);
    auto* h = new QHBoxLayout;
    auto* l = new QLabel(QStringLiteral("¿Tiene pérdida del ejercicio por instrumentos financieros derivados con fines distintos a "
                                        "los de cobertura?"),
                         marco);
    l->setWordWrap(true);
    h->addWidget(l, 1);
    h->addWidget(w_->Par(QStringLiteral("optIns"), 0, QStringLiteral("No"), QStringLiteral("Si"), marco));
    v->addLayout(h);
    auto* arrastre = new QGroupBox(marco);
    arrastre->setObjectName(QStringLiteral("fraArrPer"));
    auto* ha = new QHBoxLayout(arrastre);
    ha->addWidget(new QLabel(QStringLiteral("Sistema de arrastre de pérdidas :"), arrastre), 1);
    ha->addWidget(w_->Par(QStringLiteral("optSistema"), 0, QStringLiteral("A"), QStringLiteral("B"), arrastre));
    arrastre->setEnabled(false);
    v->addWidget(arrastre);
    if (auto* g = qobject_cast<QGridLayout*>(general->layout())) {
        g->addWidget(marco, 2, 0, 1, 2);
        g->setRowStretch(2, 0);
        g->setRowStretch(3, 1);
    }
}

// The construction company's method of determining its gross income.
void SeccionesFQVH::ConstruyeMetodo() {
    QWidget* p = Pagina(w_->SSTab4, 11);
    auto* marco = new QGroupBox(QStringLiteral("Empresa Constructora con Opciones - Art. 63 del Impuesto a la Renta"), p);
    marco->setObjectName(QStringLiteral("FraMetodo"));
    auto* v = new QVBoxLayout(marco);
    v->addWidget(w_->Par(QStringLiteral("Optmetodo"), 0, QStringLiteral("Método a)"), QStringLiteral("Método b)"), marco));
    lblmetodoA = new QLabel(marco);
    lblmetodoA->setObjectName(QStringLiteral("lblmetodoA"));
    lblmetodob = new QLabel(marco);
    lblmetodob->setObjectName(QStringLiteral("lblmetodob"));
    for (QLabel* l : {lblmetodoA, lblmetodob}) {
        l->setWordWrap(true);
        v->addWidget(l);
    }
    auto* pv = static_cast<QVBoxLayout*>(p->layout());
    pv->addWidget(marco);
    pv->addStretch();
}

// Every section: its page, grid, buttons and definition.
void SeccionesFQVH::DefineSecciones() {
    DefineRegistros();
    DefineCorrelativos();
    DefineSectores();
    QTabWidget* t4 = w_->SSTab4;
    // The non-domiciled expenses add their total under the buttons.
    QWidget* nd = t4->widget(3);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(new QLabel(QStringLiteral("Total :"), nd));
    auto* total = new CajaImporte(nd);  // the grid's total, shown as written
    total->FijaFormatos(QString(), QString());
    txtTotalNoSujeto = total;
    txtTotalNoSujeto->setObjectName(QStringLiteral("txtTotalNoSujeto"));
    txtTotalNoSujeto->setReadOnly(true);
    txtTotalNoSujeto->setFocusPolicy(Qt::NoFocus);
    txtTotalNoSujeto->setAlignment(Qt::AlignRight);
    txtTotalNoSujeto->setMaximumWidth(180);
    h->addWidget(txtTotalNoSujeto);
    static_cast<QVBoxLayout*>(nd->layout())->addLayout(h);
    Seccion(QStringLiteral("dtaNoDomiciliados"))->FijaCajaTotal(txtTotalNoSujeto);
}
