// Layout of the declaration window: its tabs and the builders of its boxes,
// option pairs and combos; the pages themselves are laid out beside it.
#include <QHBoxLayout>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "FrmQVH.h"
#include "Grilla.h"
#include "casillas/EntradaCasillas.h"

namespace {

QWidget* Desplazable(QWidget* contenido) {
    auto* s = new QScrollArea;
    s->setWidget(contenido);
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    return s;
}

// The window's main row of tabs holds its seven captions whole on a screen
// 1024 pixels wide: a point smaller, and closer to their tabs' edges, than
// the pages' own rows of tabs.
class PestanasJuntas : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int v = QProxyStyle::pixelMetric(m, o, w);
        return m == PM_TabBarTabHSpace ? v * 2 / 3 : v;
    }
};

void JuntaPestanas(QTabBar* barra) {
    auto* estilo = new PestanasJuntas(QStyleFactory::create(barra->style()->name()));
    estilo->setParent(barra);
    barra->setStyle(estilo);
    QFont f = barra->font();
    if (f.pointSizeF() > 1) f.setPointSizeF(f.pointSizeF() - 1);
    barra->setFont(f);
}

// The casillas that hold a code, a document number or a name.
bool EsCasillaTexto(int n) {
    static const QSet<int> k = {201, 207, 208, 211, 216, 222, 224, 225, 226, 687};
    return k.contains(n);
}

QLabel* Pregunta(const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setWordWrap(true);
    return l;
}

}  // namespace

CajaImporte* FrmQVH::Caja(int n, QWidget* padre) {
    auto* e = new CajaImporte(padre);
    e->setObjectName(QStringLiteral("txtValor(%1)").arg(n));
    e->setAlignment(Qt::AlignRight);
    e->setMaxLength(12);
    // The casilla rules below replace the box's own formats and filter.
    e->FijaFormatos(QString(), QString());
    // A casilla box is as wide as the widest amount a casilla stores, however
    // its focus handlers limit the typing; codes and names keep the page's width.
    if (EsCasillaTexto(n)) e->FijaComoTexto();
    e->FijaEnterComoTab(false);
    e->FijaFiltro([this, n](int tecla) { return Casillas::FiltraTecla(n, tecla, TipoDocRepLegal()); });
    connect(e, &CajaImporte::KeyPress, this, [this, n](int* tecla) { CasillaTecla(n, tecla); });
    connect(e, &CajaImporte::GotFocus, this, [this, n] { CasillaFoco(n, true); });
    connect(e, &CajaImporte::LostFocus, this, [this, n] { CasillaFoco(n, false); });
    // A double-click on an assistant casilla is its Enter key, with all a keystroke does.
    connect(e, &CajaImporte::DblClick, this, [this, n] {
        if (!Casillas::EsAsistente(n)) return;
        int tecla = Casillas::kEnter;
        CasillaTecla(n, &tecla);
    });
    e->installEventFilter(this);
    e->setMouseTracking(true);
    cajas_.insert(n, e);
    modelo_.Agrega(n);
    return e;
}

QLineEdit* FrmQVH::Texto(const QString& nombre, QWidget* padre, int largo) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(nombre);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    if (largo > 0) e->setMaxLength(largo);
    return e;
}

ParOpciones* FrmQVH::Par(const QString& nombre, int primero, const QString& t0, const QString& t1, QWidget* padre) {
    auto* p = new ParOpciones(nombre, primero, t0, t1, padre);
    opciones_.insert(nombre, p);
    return p;
}

QComboBox* FrmQVH::Combo(const QString& nombre, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    return c;
}

void FrmQVH::Construye() {
    setObjectName(QStringLiteral("FrmQVH"));
    setWindowTitle(QStringLiteral("Declaración Pago Anual Impuesto a la Renta - Tercera Categoría ") + QStringLiteral("2019"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMouseTracking(true);
    resize(1180, 860);
    auto* v = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(PaginaIdentificacion(), QStringLiteral("&Identificación"));
    SSTab1->addTab(PaginaEstadosFinancieros(), QStringLiteral("  Estados  &Financieros"));
    SSTab1->addTab(Desplazable(PaginaRenta()), QStringLiteral(" Impuest&o a  la  Renta"));
    SSTab1->addTab(Desplazable(PaginaCreditos()), QStringLiteral("Créd. contra Imp. &Renta"));
    SSTab1->addTab(Desplazable(PaginaDeuda()), QStringLiteral("Determinac. de la De&uda"));
    SSTab1->addTab(PaginaComplementaria(), QStringLiteral("Información C&omplement."));
    SSTab1->addTab(Desplazable(PaginaITF()), QStringLiteral("Imp. Transac. Financieras"));
    JuntaPestanas(SSTab1->tabBar());
    v->addWidget(SSTab1, 1);
    TxtAyuda = Texto(QStringLiteral("TxtAyuda"), this);
    TxtAyuda1 = Texto(QStringLiteral("TxtAyuda1"), this);
    for (auto* a : {TxtAyuda, TxtAyuda1}) {
        a->setReadOnly(true);
        a->setFocusPolicy(Qt::NoFocus);
        v->addWidget(a);
    }
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const std::pair<const char*, const char*> cmds[] = {
        {"CmdValidar", "&Validar"}, {"CmdGrabar", "&Grabar"}, {"CmdCancelar", "&Salir"}};
    for (const auto& [nombre, texto] : cmds) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        botones->addWidget(b);
        if (QLatin1String(nombre) == QLatin1String("CmdCancelar")) connect(b, &QPushButton::clicked, this, &QDialog::reject);
    }
    v->addLayout(botones);
    // The answers a new window starts with; choosing them runs no handler.
    for (const char* par : {"OptRectifica", "OptInafectacion", "OptTipoCont", "OptConvEstab", "OptActEco"})
        opciones_.value(QString::fromLatin1(par))->Selecciona(0);
    opciones_.value(QStringLiteral("OptPlan"))->Selecciona(2);
    // Boxes the window keeps without a place on its pages.
    for (int n : Casillas::ListaCasillas())
        if (!cajas_.contains(n)) Caja(n, this)->hide();
}

QWidget* FrmQVH::PaginaIdentificacion() {
    SSTab2 = new QTabWidget;
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->addTab(Desplazable(PaginaDatosGenerales()), QStringLiteral("&Datos generales"));
    auto* colab = new QWidget;
    colab->setObjectName(QStringLiteral("fraColabEmpresarial"));
    {
        auto* v = new QVBoxLayout(colab);
        auto* h = new QHBoxLayout;
        QLabel* pregunta = Pregunta(QStringLiteral("¿Forma Parte de un contrato de colaboración empresarial sin "
                                                   "contabilidad independiente?"),
                                    colab);
        pregunta->setObjectName(QStringLiteral("Label14"));
        h->addWidget(pregunta, 1);
        h->addWidget(Par(QStringLiteral("OptColab"), 0, QStringLiteral("No"), QStringLiteral("Si"), colab));
        v->addLayout(h);
        auto* grilla = new Grilla(colab);
        grilla->setObjectName(QStringLiteral("grdColabEmpresarial"));
        v->addWidget(grilla, 1);
        auto* b = new QHBoxLayout;
        b->addStretch();
        const char* textos[] = {"&Nuevo", "&Modificar", "&Eliminar", "&Importar"};
        for (int i = 0; i < 4; ++i) {
            auto* c = new QPushButton(QString::fromUtf8(textos[i]), colab);
            c->setObjectName(QStringLiteral("cmdColabEmp(%1)").arg(i));
            c->setAutoDefault(false);
            b->addWidget(c);
        }
        v->addLayout(b);
    }
    SSTab2->addTab(colab, QStringLiteral("Cont.Colab. Empresarial"));
    SSTab2->addTab(Desplazable(PaginaExoneracion()), QStringLiteral("Exonerac.y otros benef"));
    SSTab2->addTab(Desplazable(PaginaMineria()), QStringLiteral("Minería e Hidrocarb."));
    SSTab2->addTab(Desplazable(PaginaAmazonia()), QStringLiteral("Amazonía y Frontera"));
    SSTab2->addTab(Desplazable(PaginaReorganizacion()), QStringLiteral("Reorg.Socie. - ITAN"));
    SSTab2->addTab(new QWidget, QStringLiteral("Precios de Transferencia"));
    return SSTab2;
}
