// Layout of the declaration window: its tabs, frames and casilla boxes, laid
// out from tables of rows (label, casilla).
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QCheckBox>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "FrmQVH.h"
#include "casillas/EntradaCasillas.h"

namespace {

QWidget* Desplazable(QWidget* contenido) {
    auto* s = new QScrollArea;
    s->setWidget(contenido);
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    return s;
}

QLabel* Pregunta(const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setWordWrap(true);
    return l;
}

}  // namespace

QLineEdit* FrmQVH::Caja(int n, QWidget* padre) {
    auto* e = new CajaImporte(padre);
    e->setObjectName(QStringLiteral("txtValor(%1)").arg(n));
    e->setAlignment(Qt::AlignRight);
    e->setMaxLength(12);
    // The casilla rules below replace the box's own formats and filter.
    e->FijaFormatos(QString(), QString());
    e->FijaEnterComoTab(false);
    e->FijaFiltro([this, n](int tecla) { return Casillas::FiltraTecla(n, tecla, TipoDocRepLegal()); });
    connect(e, &CajaImporte::KeyPress, this, [this, n](int* tecla) { CasillaTecla(n, tecla); });
    connect(e, &CajaImporte::GotFocus, this, [this, n] { CasillaFoco(n, true); });
    connect(e, &CajaImporte::LostFocus, this, [this, n] { CasillaFoco(n, false); });
    connect(e, &CajaImporte::DblClick, this, [this, n] {
        if (Casillas::TeclaAbreAsistente(n, Casillas::kEnter, bHistorico)) AbreAsistente(n);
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
        {"CmdValidar", "&Validar"}, {"CmdGrabar", "&Grabar"}, {"CmdSalir", "&Salir"}};
    for (const auto& [nombre, texto] : cmds) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        botones->addWidget(b);
        if (QLatin1String(nombre) == QLatin1String("CmdSalir")) connect(b, &QPushButton::clicked, this, &QDialog::reject);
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
        h->addWidget(Pregunta(QStringLiteral("¿Forma Parte de un contrato de colaboración empresarial sin contabilidad "
                                             "independiente?"),
                              colab),
                     1);
        h->addWidget(Par(QStringLiteral("OptColab"), 0, QStringLiteral("No"), QStringLiteral("Si"), colab));
        v->addLayout(h);
        auto* grilla = new QTableView(colab);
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

QWidget* FrmQVH::PaginaDatosGenerales() {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* contrib = new QGroupBox(QStringLiteral("Contribuyente"), w);
    auto* f = new QFormLayout(contrib);
    CmbRuc = Combo(QStringLiteral("CmbRuc"), contrib);
    CmbRuc->setMinimumWidth(480);
    f->addRow(QStringLiteral("RUC :"), CmbRuc);
    TxtNumRuc = Texto(QStringLiteral("TxtNumRuc"), contrib, 11);
    f->addRow(QStringLiteral("Número de RUC :"), TxtNumRuc);
    TxtRazon = Texto(QStringLiteral("TxtRazon"), contrib);
    f->addRow(QStringLiteral("Razón Social :"), TxtRazon);
    CmbEjercicio = Combo(QStringLiteral("CmbEjercicio"), contrib);
    CmbEjercicio->setMaximumWidth(120);
    f->addRow(QStringLiteral("Ejercicio :"), CmbEjercicio);
    txtmail = Texto(QStringLiteral("txtmail"), contrib, 45);
    f->addRow(QStringLiteral("Correo electrónico :"), txtmail);
    v->addWidget(contrib);
    auto* preg = new QGroupBox(QStringLiteral("Datos de la declaración"), w);
    auto* g = new QGridLayout(preg);
    int r = 0;
    auto fila = [&](const QString& texto, QWidget* control) {
        g->addWidget(Pregunta(texto, preg), r, 0);
        g->addWidget(control, r++, 1);
    };
    fila(QStringLiteral("Condición de domicilio"),
         Par(QStringLiteral("OptDomiciliado"), 0, QStringLiteral("No Domiciliado"), QStringLiteral("Domiciliado"), preg));
    fila(QStringLiteral("¿La presente declaración rectifica o sustituye a otra?"),
         Par(QStringLiteral("OptRectifica"), 0, QStringLiteral("No"), QStringLiteral("Si"), preg));
    auto* conceptos = new QWidget(preg);
    auto* hc = new QHBoxLayout(conceptos);
    hc->setContentsMargins(0, 0, 0, 0);
    ChkRenta = new QCheckBox(QStringLiteral("Renta 3ra. categoría"), conceptos);
    ChkRenta->setObjectName(QStringLiteral("ChkRenta"));
    ChkITF = new QCheckBox(QStringLiteral("ITF"), conceptos);
    ChkITF->setObjectName(QStringLiteral("ChkITF"));
    for (auto* c : {ChkRenta, ChkITF}) {
        c->setEnabled(false);
        hc->addWidget(c);
    }
    hc->addStretch();
    fila(QStringLiteral("Conceptos que rectifica"), conceptos);
    fila(QStringLiteral("Régimen de renta"),
         Par(QStringLiteral("OpRegRenta"), 1, QStringLiteral("Régimen General"), QStringLiteral("Régimen MYPE Tributario"), preg));
    fila(QStringLiteral("¿Está obligado a presentar el Balance de Comprobación?"),
         Par(QStringLiteral("OptActEco"), 0, QStringLiteral("No"), QStringLiteral("Si"), preg));
    fila(QStringLiteral("¿Desea declarar el Impuesto a las Transacciones Financieras?"),
         Par(QStringLiteral("OptITF"), 0, QStringLiteral("No"), QStringLiteral("Si"), preg));
    g->setColumnStretch(0, 1);
    v->addWidget(preg);
    FraPlan = new QGroupBox(QStringLiteral("Seleccione el Plan Contable utilizado"), w);
    FraPlan->setObjectName(QStringLiteral("FraPlan"));
    auto* hp = new QVBoxLayout(FraPlan);
    hp->addWidget(Par(QStringLiteral("OptPlan"), 1,
                      QStringLiteral("Plan Contable General Revisado, Plan Contable, Manual de Contabilidad o facultado por ley"),
                      QStringLiteral("Plan Contable General Empresarial  (PCGE)"), FraPlan));
    v->addWidget(FraPlan);
    fraNOrden = new QGroupBox(QStringLiteral("Número de orden"), w);
    fraNOrden->setObjectName(QStringLiteral("fraNOrden"));
    auto* ho = new QHBoxLayout(fraNOrden);
    for (int i = 0; i < 2; ++i) {
        TxtNumOrdenE[i] = Texto(QStringLiteral("TxtNumOrdenE(%1)").arg(i), fraNOrden, 10);
        ho->addWidget(TxtNumOrdenE[i]);
    }
    ho->addStretch();
    fraNOrden->hide();
    v->addWidget(fraNOrden);
    v->addStretch();
    return w;
}

QWidget* FrmQVH::PaginaExoneracion() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    int r = 0;
    auto fila = [&](const QString& texto, QWidget* control) {
        g->addWidget(Pregunta(texto, w), r, 0);
        g->addWidget(control, r++, 1);
    };
    fila(QStringLiteral("¿Está exonerado totalmente del Impuesto a la Renta por alguna norma legal?"),
         Par(QStringLiteral("OptTipoCont"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    cboBaseLegalExonera = Combo(QStringLiteral("cboBaseLegalExonera"), w);
    fila(QStringLiteral("Base Legal :"), cboBaseLegalExonera);
    fila(QStringLiteral("Otros - Especifique :"), Caja(216, w));
    fila(QStringLiteral("¿Está Inafecto al Impuesto a la Renta por alguna norma legal?"),
         Par(QStringLiteral("OptInafectacion"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    cboBaseLegalInafecta = Combo(QStringLiteral("cboBaseLegalInafecta"), w);
    fila(QStringLiteral("Base Legal :"), cboBaseLegalInafecta);
    fila(QStringLiteral("Otros - Especifique :"), Caja(222, w));
    fila(QStringLiteral("¿Goza de algún beneficio tributario?"),
         Par(QStringLiteral("OptBeneficiosTrib"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    cboBeneficiosTrib = Combo(QStringLiteral("cboBeneficiosTrib"), w);
    fila(QStringLiteral("Beneficio :"), cboBeneficiosTrib);
    fila(QStringLiteral("¿Tiene suscrito Convenio de Estabilidad Tributaria?"),
         Par(QStringLiteral("OptConvEstab"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    fila(QStringLiteral("¿ Está autorizado a llevar Contabilidad en Moneda Extranjera ?"),
         Par(QStringLiteral("OptContMonExt"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    fila(QStringLiteral("La Presente Declaración está expresada en :"),
         Par(QStringLiteral("OptDecPagMonExt"), 1, QStringLiteral("Moneda Nacional"), QStringLiteral("Moneda Extranjera"), w));
    fila(QStringLiteral("¿Ha efectuado donaciones?"),
         Par(QStringLiteral("OptDonaciones"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    fila(QStringLiteral("Donaciones (casilla 227) :"), Caja(227, w));
    g->setColumnStretch(0, 1);
    g->setRowStretch(r, 1);
    return w;
}

QWidget* FrmQVH::PaginaMineria() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    int r = 0;
    auto fila = [&](const QString& texto, QWidget* control) {
        g->addWidget(Pregunta(texto, w), r, 0);
        g->addWidget(control, r++, 1);
    };
    fila(QStringLiteral("¿Cuenta con Concesiones mineras de labor general , de transporte minero, de beneficio u otras "
                        "actividades mineras? "),
         Par(QStringLiteral("OptMineria"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    fila(QStringLiteral("Número de concesiones sin convenio (casilla 228) :"), Caja(228, w));
    fila(QStringLiteral("Número de concesiones con convenio (casilla 238) :"), Caja(238, w));
    fila(QStringLiteral("¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u "
                        "otras actividades de Hidrocarburos? "),
         Par(QStringLiteral("OptHidrocarburos"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    txtTotalImpuestoRenta = Texto(QStringLiteral("txtTotalImpuestoRenta"), w);
    fila(QStringLiteral("Total Impuesto a la Renta de las concesiones mineras :"), txtTotalImpuestoRenta);
    txtTotalHidrocar = Texto(QStringLiteral("txtTotalHidrocar"), w);
    fila(QStringLiteral("Total Impuesto a la Renta de hidrocarburos :"), txtTotalHidrocar);
    for (auto* t : {txtTotalImpuestoRenta, txtTotalHidrocar}) t->setReadOnly(true);
    auto marcoSector = [&](const QString& nombre, const QString& etiqueta, const QString& par) {
        auto* m = new QGroupBox(w);
        m->setObjectName(nombre);
        auto* l = new QVBoxLayout(m);
        auto* et = new QLabel(QStringLiteral(" Seleccionar sistema de arrastre de pérdidas del ejercicio 2013"), m);
        et->setObjectName(etiqueta);
        l->addWidget(et);
        l->addWidget(Par(par, 0, QStringLiteral("A"), QStringLiteral("B"), m));
        m->hide();
        g->addWidget(m, r++, 0, 1, 2);
        return m;
    };
    FraArrastreMineria = marcoSector(QStringLiteral("FraArrastreMineria"), QStringLiteral("LblMin"), QStringLiteral("optArrastreMin"));
    fraArrastreHidrocarburos =
        marcoSector(QStringLiteral("fraArrastreHidrocarburos"), QStringLiteral("lblHid"), QStringLiteral("optArrastreHid"));
    g->setColumnStretch(0, 1);
    g->setRowStretch(r, 1);
    return w;
}

QWidget* FrmQVH::PaginaAmazonia() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    int r = 0;
    auto fila = [&](const QString& texto, QWidget* control) {
        g->addWidget(Pregunta(texto, w), r, 0);
        g->addWidget(control, r++, 1);
    };
    fila(QStringLiteral("¿Realiza principalmente las actividades agropecuaria, acuicultura, pesca, turismo, o actividades "
                        "manufactureras vinculadas al procesamiento, transformación y comercialización de productos "
                        "primarios provenientes de estas actividades, o a la transformación o extracción forestal?"),
         Par(QStringLiteral("OptLeyAmazonia"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    fila(QStringLiteral("¿Se dedica a la actividad de comercio y ha reinvertido no menos del 30% de su renta neta en obras "
                        "de infraestructura y/o adquisición de bienes de capital orientadas a incrementar el nivel de "
                        "producción?"),
         Par(QStringLiteral("OptUbicAmazonia"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    fila(QStringLiteral("¿Su domicilio fiscal se encuentra ubicado en la Amazonía y coincide con el lugar donde tiene su "
                        "administración y contabilidad?"),
         Par(QStringLiteral("OptDomFiscal"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    fila(QStringLiteral("Zona :"), Par(QStringLiteral("OptZona"), 0, QStringLiteral("Zona 1"), QStringLiteral("Zona 2"), w));
    TxtUbigeo = Texto(QStringLiteral("TxtUbigeo"), w, 6);
    auto* ubigeo = new QWidget(w);
    auto* hu = new QHBoxLayout(ubigeo);
    hu->setContentsMargins(0, 0, 0, 0);
    TxtUbigeo->setParent(ubigeo);
    hu->addWidget(TxtUbigeo);
    auto* zona = new QPushButton(QStringLiteral("Ubigeo"), ubigeo);
    zona->setObjectName(QStringLiteral("CmdZona1"));
    zona->setAutoDefault(false);
    hu->addWidget(zona);
    fila(QStringLiteral("Ubigeo :"), ubigeo);
    const std::pair<QLineEdit**, const char*> registro[] = {{&TxtOfReg, "TxtOfReg"},
                                                            {&TxtFicha, "TxtFicha"},
                                                            {&TxtFolio, "TxtFolio"},
                                                            {&TxtAsiento, "TxtAsiento"}};
    const char* etiquetas[] = {"Oficina Registral :", "Ficha :", "Folio :", "Asiento :"};
    for (int i = 0; i < 4; ++i) {
        *registro[i].first = Texto(QString::fromLatin1(registro[i].second), w, 15);
        fila(QString::fromUtf8(etiquetas[i]), *registro[i].first);
    }
    TxtActFijAmazonia = Texto(QStringLiteral("TxtActFijAmazonia"), w, 12);
    fila(QStringLiteral("Monto de activos fijos al 31/12/2014 ubicados en la Amazonía :"), TxtActFijAmazonia);
    g->setColumnStretch(0, 1);
    g->setRowStretch(r, 1);
    return w;
}

QWidget* FrmQVH::PaginaReorganizacion() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    int r = 0;
    auto fila = [&](const QString& texto, QWidget* control) {
        g->addWidget(Pregunta(texto, w), r, 0);
        g->addWidget(control, r++, 1);
    };
    fila(QStringLiteral("¿Ha participado en una reorganización de sociedades o empresas?"),
         Par(QStringLiteral("OptReorganizacion"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    cboTipoReorganizacion = Combo(QStringLiteral("cboTipoReorganizacion"), w);
    fila(QStringLiteral("Tipo de reorganización :"), cboTipoReorganizacion);
    mkeFechaReorganiza = Texto(QStringLiteral("mkeFechaReorganiza"), w);
    mkeFechaReorganiza->setInputMask(QStringLiteral("99/99/9999;_"));
    fila(QStringLiteral("Fecha de entrada en vigencia :"), mkeFechaReorganiza);
    fila(QStringLiteral("Empresas participantes (casilla 278) :"), Caja(278, w));
    fila(QStringLiteral("¿ Ha presentado el Formulario Virtual - ZOV QVD del Impuesto Temporal a los Activos Netos - ITAN ?"),
         Par(QStringLiteral("OptItan"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    fila(QStringLiteral("¿Presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° "
                        "025-2005 EF)?"),
         Par(QStringLiteral("OptItanAnexo"), 0, QStringLiteral("No"), QStringLiteral("Si"), w));
    auto* pagos = new QWidget(w);
    auto* hp = new QHBoxLayout(pagos);
    hp->setContentsMargins(0, 0, 0, 0);
    const char* usos[] = {"Gasto", "Crédito"};
    for (int i = 0; i < 2; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(usos[i]), pagos);
        c->setObjectName(QStringLiteral("chkItanPagos(%1)").arg(i));
        hp->addWidget(c);
    }
    fila(QStringLiteral(" Los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN son utilizados como :"), pagos);
    g->setColumnStretch(0, 1);
    g->setRowStretch(r, 1);
    return w;
}
