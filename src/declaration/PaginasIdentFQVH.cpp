// The identification pages of the declaration window: each question in its
// frame, with the numbered captions its answers grey.
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "CajaImporte.h"
#include "FrmQVH.h"

namespace {

QLabel* Pregunta(const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setWordWrap(true);
    return l;
}

// A numbered caption: the handlers grey it with the question it names.
QLabel* Rotulo(int n, const QString& texto, QWidget* padre) {
    QLabel* l = Pregunta(texto, padre);
    l->setObjectName(QStringLiteral("Label1(%1)").arg(n));
    return l;
}

// A frame of the identification pages; disabling it greys what it holds.
QGroupBox* Grupo(const QString& titulo, const char* nombre, QWidget* padre) {
    auto* g = new QGroupBox(titulo, padre);
    if (nombre) g->setObjectName(QString::fromLatin1(nombre));
    return g;
}

// Rows of a frame: the caption on the left, its control on the right.
class Filas {
public:
    explicit Filas(QWidget* marco) : g_(new QGridLayout(marco)) {
        g_->setColumnStretch(0, 1);
        g_->setVerticalSpacing(4);
    }
    void Agrega(QWidget* rotulo, QWidget* control) {
        if (rotulo) g_->addWidget(rotulo, r_, 0);
        if (control) g_->addWidget(control, r_, 1);
        ++r_;
    }
    void Todo(QWidget* w) { g_->addWidget(w, r_++, 0, 1, 2); }

private:
    QGridLayout* g_;
    int r_ = 0;
};

// A row caption without a number of its own greys with its box.
class SigueCaja : public QObject {
public:
    SigueCaja(QWidget* caja, QWidget* rotulo) : QObject(rotulo), rotulo_(rotulo) {
        caja->installEventFilter(this);
        rotulo->setEnabled(caja->isEnabled());
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::EnabledChange) rotulo_->setEnabled(static_cast<QWidget*>(o)->isEnabled());
        return false;
    }

private:
    QWidget* rotulo_;
};

// Parameter combos carry the code far to the right of each item; the box
// keeps a readable width whatever the item's length.
QComboBox* ComboLista(QComboBox* c) {
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(24);
    return c;
}

}  // namespace

QWidget* FrmQVH::PaginaDatosGenerales() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    auto* contrib = Grupo(QStringLiteral("Datos básicos del contribuyente"), nullptr, w);
    // A form layout: the load shows the RUC combo or the RUC box by row.
    auto* f = new QFormLayout(contrib);
    CmbRuc = Combo(QStringLiteral("CmbRuc"), contrib);
    CmbRuc->setMinimumWidth(480);
    f->addRow(QStringLiteral("RUC :"), CmbRuc);
    TxtNumRuc = Texto(QStringLiteral("TxtNumRuc"), contrib, 11);
    f->addRow(QStringLiteral("Número de RUC :"), TxtNumRuc);
    // Written by the taxpayer's choice or the load, never typed: its change loads the return.
    TxtRazon = Texto(QStringLiteral("TxtRazon"), contrib);
    TxtRazon->setEnabled(false);
    f->addRow(QStringLiteral("Razón Social :"), TxtRazon);
    CmbEjercicio = Combo(QStringLiteral("CmbEjercicio"), contrib);
    CmbEjercicio->setMaximumWidth(120);
    f->addRow(QStringLiteral("Ejercicio :"), CmbEjercicio);
    // A phone or reference number the first page asks for; the return stores no casilla of it.
    txtTelefono = Texto(QStringLiteral("txtTelefono"), contrib);
    f->addRow(QStringLiteral("Teléfono :"), txtTelefono);
    txtmail = Texto(QStringLiteral("txtmail"), contrib, 45);
    f->addRow(QStringLiteral("Correo Electrónico :"), txtmail);
    g->addWidget(contrib, 0, 0, 1, 2);

    auto* rect = Grupo(QStringLiteral("Rectificatoria"), nullptr, w);
    Filas fr(rect);
    fr.Agrega(Pregunta(QStringLiteral("¿La presente declaración rectifica o sustituye a otra?"), rect),
              Par(QStringLiteral("OptRectifica"), 0, QStringLiteral("No"), QStringLiteral("Si"), rect));
    auto* conceptos = new QWidget(rect);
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
    fr.Agrega(Pregunta(QStringLiteral("Ingrese el concepto que rectifica:"), rect), conceptos);
    g->addWidget(rect, 1, 0, 2, 1);

    auto* dom = Grupo(QStringLiteral("Condición de domicilio"), nullptr, w);
    Filas(dom).Todo(Par(QStringLiteral("OptDomiciliado"), 0, QStringLiteral("No Domiciliado"), QStringLiteral("Domiciliado"), dom));
    g->addWidget(dom, 1, 1);
    auto* regimen = Grupo(QStringLiteral("Régimen de renta "), "fraRegRenta", w);
    Filas(regimen).Todo(
        Par(QStringLiteral("OpRegRenta"), 1, QStringLiteral("Régimen General"), QStringLiteral("Régimen MYPE"), regimen));
    g->addWidget(regimen, 2, 1);

    auto* balance = Grupo(QStringLiteral("Balance de Comprobación"), "Frame4", w);
    Filas(balance).Agrega(
        Rotulo(25, QStringLiteral("¿Ha obtenido ingresos al 31 de diciembre del 2014 iguales o superiores a S/ 1,900,000 "
                                  "(500 UIT) y se encuentra obligado a declarar el Balance de Comprobación según la "
                                  "Resolución de Superintendencia que aprueba el presente formulario?"),
               balance),
        Par(QStringLiteral("OptActEco"), 0, QStringLiteral("No"), QStringLiteral("Si"), balance));
    g->addWidget(balance, 3, 0, 1, 2);
    auto* itf = Grupo(QStringLiteral("ITF por regularizar -  Inc. g) Articulo 9 Ley Nro. 28194"), "Frame27", w);
    Filas(itf).Agrega(Rotulo(27,
                             QStringLiteral("¿ Ha efectuado el pago de más del 15% de sus obligaciones sin utilizar "
                                            "dinero en efectivo o Medios de Pago ?"),
                             itf),
                      Par(QStringLiteral("OptITF"), 0, QStringLiteral("No"), QStringLiteral("Si"), itf));
    g->addWidget(itf, 4, 0, 1, 2);

    FraPlan = Grupo(QStringLiteral("Seleccione el Plan Contable utilizado"), "FraPlan", w);
    Filas(FraPlan).Todo(Par(QStringLiteral("OptPlan"), 1,
                            QStringLiteral("Plan Contable General Revisado, Plan Contable, Manual de Contabilidad o "
                                           "facultado por ley"),
                            QStringLiteral("Plan Contable General Empresarial  (PCGE)"), FraPlan));
    g->addWidget(FraPlan, 5, 0, 1, 2);
    fraNOrden = Grupo(QStringLiteral("Número de orden"), "fraNOrden", w);
    auto* ho = new QHBoxLayout(fraNOrden);
    for (int i = 0; i < 2; ++i) {
        TxtNumOrdenE[i] = Texto(QStringLiteral("TxtNumOrdenE(%1)").arg(i), fraNOrden, i == 0 ? 10 : 2);
        ho->addWidget(TxtNumOrdenE[i]);
    }
    ho->addStretch();
    fraNOrden->hide();
    g->addWidget(fraNOrden, 6, 0, 1, 2);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
    g->setRowStretch(7, 1);
    return w;
}

QWidget* FrmQVH::PaginaExoneracion() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    const auto no = QStringLiteral("No"), si = QStringLiteral("Si");

    // Exoneration, inafectation and benefits ask the same way: the question,
    // a list of legal bases or items, and "Otros" with its casilla.
    const struct {
        const char* titulo;
        const char* marco;
        int rotuloPregunta;  // 0: a caption the handlers never grey
        const char* pregunta;
        const char* par;
        const char* combo;
        QComboBox* FrmQVH::*miembro;
        int rotuloCombo;
        const char* textoCombo;
        int rotuloOtros, casillaOtros;
    } regimenes[] = {
        {"Exoneración", "Frame12", 7, "¿Está exonerado totalmente del Impuesto a la Renta por alguna norma legal?",
         "OptTipoCont", "cboBaseLegalExonera", &FrmQVH::cboBaseLegalExonera, 28, "Base Legal :", 15, 216},
        {"Inafectación", nullptr, 0, "¿Está Inafecto al Impuesto a la Renta por alguna norma legal?", "OptInafectacion",
         "cboBaseLegalInafecta", &FrmQVH::cboBaseLegalInafecta, 33, "Base Legal :", 34, 222},
        {"Beneficios Tributarios", "Frame15", 6, "¿Está acogido a Beneficios Tributarios?", "OptBeneficiosTrib",
         "cboBeneficiosTrib", &FrmQVH::cboBeneficiosTrib, 9, "Rubro del Beneficio :", 36, 201},
    };
    int fila = 0;
    for (const auto& r : regimenes) {
        auto* grupo = Grupo(QString::fromUtf8(r.titulo), r.marco, w);
        Filas f(grupo);
        const QString pregunta = QString::fromUtf8(r.pregunta);
        f.Agrega(r.rotuloPregunta ? Rotulo(r.rotuloPregunta, pregunta, grupo) : Pregunta(pregunta, grupo),
                 Par(QString::fromLatin1(r.par), 0, no, si, grupo));
        QComboBox* combo = ComboLista(Combo(QString::fromLatin1(r.combo), grupo));
        this->*r.miembro = combo;
        f.Agrega(Rotulo(r.rotuloCombo, QString::fromUtf8(r.textoCombo), grupo), combo);
        f.Agrega(Rotulo(r.rotuloOtros, QStringLiteral("Otros - Especifique :"), grupo), Caja(r.casillaOtros, grupo));
        g->addWidget(grupo, fila++, 0);
    }

    auto* don = Grupo(QStringLiteral("Donaciones"), nullptr, w);
    Filas fd(don);
    fd.Agrega(Rotulo(39, QStringLiteral("¿Está deduciendo gastos por concepto de donaciones según las normas vigentes?"), don),
              Par(QStringLiteral("OptDonaciones"), 0, no, si, don));
    fd.Agrega(Rotulo(37, QStringLiteral("Información  -  Donaciones :"), don), Caja(227, don));
    g->addWidget(don, 3, 0);

    // The two currency questions sit inside the agreement's frame.
    auto* conv = Grupo(QStringLiteral("Convenio de Estabilidad"), "Frame14", w);
    Filas fc(conv);
    fc.Agrega(Rotulo(4, QStringLiteral("¿Tiene suscrito uno o más de los siguientes convenios?"), conv),
              Par(QStringLiteral("OptConvEstab"), 0, no, si, conv));
    const std::pair<int, const char*> clases[] = {
        {47, "- Contratos de licencia de exploración y/o explotación de hidrocarburos"},
        {48, "- Estabilidad jurídica    "},
        {49, "- Garantías y medidas de  promoción a la inversión"},
        {50, "- Estabilidad tributaria       "}};
    for (const auto& [n, texto] : clases) fc.Todo(Rotulo(n, QString::fromUtf8(texto), conv));
    fc.Agrega(Rotulo(46, QStringLiteral("Número de orden del formulario con el que comunica el Convenio :"), conv),
              Caja(224, conv));
    auto* monExt = Grupo(QString(), "Frame16", conv);
    Filas(monExt).Agrega(Rotulo(30, QStringLiteral("¿ Está autorizado a llevar Contabilidad en Moneda Extranjera ?"), monExt),
                         Par(QStringLiteral("OptContMonExt"), 0, no, si, monExt));
    fc.Todo(monExt);
    auto* moneda = Grupo(QString(), "Frame32", conv);
    Filas(moneda).Agrega(Rotulo(31, QStringLiteral("La Presente Declaración está expresada en :"), moneda),
                         Par(QStringLiteral("OptDecPagMonExt"), 1, QStringLiteral("Moneda Nacional"),
                             QStringLiteral("Moneda Extranjera"), moneda));
    fc.Todo(moneda);
    g->addWidget(conv, 0, 1, 4, 1, Qt::AlignTop);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
    return w;
}

QWidget* FrmQVH::PaginaMineria() {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    struct Cantidad {
        const char* texto;
        int casilla;
    };
    // Mining and hydrocarbons ask the same way: the question, how many of
    // each, the sector's total tax and its loss-carry choice.
    const struct {
        const char* titulo;
        int rotuloPregunta;
        const char* pregunta;
        const char* par;
        int rotuloCantidad;
        const char* cantidad;
        std::vector<Cantidad> filas;
        const char* rotuloTotal;
        const char* total;
        const char* marco;
        const char* etiqueta;
        const char* parArrastre;
    } sectores[] = {
        {"Minería D.S. 014-92-EM ", 44,
         "¿Cuenta con Concesiones mineras de labor general , de transporte minero, de beneficio u otras actividades "
         "mineras? ",
         "OptMineria", 43, "Cantidad de concesiones y otras actividades :",
         {{"No vinculadas con inversiones estabilizadas", 228}, {"Vinculadas con inversiones estabilizadas", 238}},
         "Total Impuesto a la Renta de las concesiones mineras :", "txtTotalImpuestoRenta", "FraArrastreMineria", "LblMin",
         "optArrastreMin"},
        {"Hidrocarburos Ley 26221", 41,
         "¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u otras actividades "
         "de Hidrocarburos? ",
         "OptHidrocarburos", 42, "Cantidad de :",
         {{"Contratos", 275}, {"Actividades relacionadas", 276}, {"Otras actividades relacionadas", 277}},
         "Total Impuesto a la Renta de hidrocarburos :", "txtTotalHidrocar", "fraArrastreHidrocarburos", "lblHid",
         "optArrastreHid"},
    };
    for (const auto& sec : sectores) {
        auto* g = Grupo(QString::fromUtf8(sec.titulo), nullptr, w);
        Filas f(g);
        f.Agrega(Rotulo(sec.rotuloPregunta, QString::fromUtf8(sec.pregunta), g),
                 Par(QString::fromLatin1(sec.par), 0, QStringLiteral("No"), QStringLiteral("Si"), g));
        f.Todo(Rotulo(sec.rotuloCantidad, QString::fromUtf8(sec.cantidad), g));
        for (const Cantidad& c : sec.filas) {
            QLineEdit* caja = Caja(c.casilla, g);
            caja->setFixedWidth(90);
            QLabel* rotulo = Pregunta(QStringLiteral("      ") + QString::fromUtf8(c.texto), g);
            new SigueCaja(caja, rotulo);
            f.Agrega(rotulo, caja);
        }
        // The sector's tax stands in the column of its counts, as wide as a
        // casilla box: it shows an amount the calculations write, never typed.
        auto* total = new CajaImporte(g);
        total->setObjectName(QString::fromLatin1(sec.total));
        total->FijaFormatos(QString(), QString());
        total->setReadOnly(true);
        total->setFixedWidth(90);
        f.Agrega(Pregunta(QString::fromUtf8(sec.rotuloTotal), g), total);
        // The loss-carry choice of the sector, shown by the calculation.
        auto* m = new QGroupBox(g);
        m->setObjectName(QString::fromLatin1(sec.marco));
        auto* l = new QVBoxLayout(m);
        auto* et = new QLabel(QStringLiteral(" Seleccionar sistema de arrastre de pérdidas del ejercicio 2013"), m);
        et->setObjectName(QString::fromLatin1(sec.etiqueta));
        l->addWidget(et);
        l->addWidget(Par(QString::fromLatin1(sec.parArrastre), 0, QStringLiteral("A"), QStringLiteral("B"), m));
        m->hide();
        f.Todo(m);
        v->addWidget(g);
    }
    // The page is not on the window yet: its controls are found below it.
    txtTotalImpuestoRenta = w->findChild<QLineEdit*>(QStringLiteral("txtTotalImpuestoRenta"));
    txtTotalHidrocar = w->findChild<QLineEdit*>(QStringLiteral("txtTotalHidrocar"));
    FraArrastreMineria = w->findChild<QGroupBox*>(QStringLiteral("FraArrastreMineria"));
    fraArrastreHidrocarburos = w->findChild<QGroupBox*>(QStringLiteral("fraArrastreHidrocarburos"));
    v->addStretch();
    return w;
}

QWidget* FrmQVH::PaginaAmazonia() {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    const auto no = QStringLiteral("No"), si = QStringLiteral("Si");
    auto* ley = Grupo(QStringLiteral("Acogimiento a la Ley de la Amazonía"), "Frame19", w);
    Filas(ley).Agrega(
        Rotulo(12, QStringLiteral("¿Realiza principalmente las actividades agropecuaria, acuicultura, pesca, turismo, o "
                                  "actividades manufactureras vinculadas al procesamiento, transformación y "
                                  "comercialización de productos primarios provenientes de estas actividades, o a la "
                                  "transformación o extracción forestal?"),
               ley),
        Par(QStringLiteral("OptLeyAmazonia"), 0, no, si, ley));
    v->addWidget(ley);
    auto* ubic = Grupo(QStringLiteral("Contribuyentes ubicados en la Amazonía"), "Frame21", w);
    Filas(ubic).Agrega(
        Rotulo(17, QStringLiteral("¿Se dedica a la actividad de comercio y ha reinvertido no menos del 30% de su renta "
                                  "neta en obras de infraestructura y/o adquisición de bienes de capital orientadas a "
                                  "incrementar el nivel de producción?"),
               ubic),
        Par(QStringLiteral("OptUbicAmazonia"), 0, no, si, ubic));
    v->addWidget(ubic);

    // The regime block: fiscal domicile, public registry and fixed assets.
    auto* reg = Grupo(QStringLiteral("Régimen de Amazonía"), "Frame20", w);
    auto* rv = new QVBoxLayout(reg);
    auto* dom = Grupo(QStringLiteral("Domicilio Fiscal"), "Frame28", reg);
    Filas fd(dom);
    fd.Agrega(Rotulo(13, QStringLiteral("¿Su domicilio fiscal se encuentra ubicado en la Amazonía y coincide con el lugar "
                                        "donde tiene su administración y contabilidad?"),
                     dom),
              Par(QStringLiteral("OptDomFiscal"), 0, no, si, dom));
    fd.Agrega(Rotulo(14, QStringLiteral("Señale la Zona a la que corresponde la ubicación de su domicilio"), dom),
              Par(QStringLiteral("OptZona"), 0, QStringLiteral("Zona 1"), QStringLiteral("Zona 2"), dom));
    auto* ubigeo = new QWidget(dom);
    auto* hu = new QHBoxLayout(ubigeo);
    hu->setContentsMargins(0, 0, 0, 0);
    TxtUbigeo = Texto(QStringLiteral("TxtUbigeo"), ubigeo, 6);
    TxtUbigeo->setProperty("rotulo", QStringLiteral("Ubigeo"));
    TxtUbigeo->setFixedWidth(90);
    hu->addWidget(TxtUbigeo);
    auto* zona = new QPushButton(QStringLiteral("Ubigeo"), ubigeo);
    zona->setObjectName(QStringLiteral("CmdZona1"));
    zona->setAutoDefault(false);
    hu->addWidget(zona);
    hu->addStretch();
    fd.Agrega(nullptr, ubigeo);
    rv->addWidget(dom);

    auto* pub = Grupo(QStringLiteral("Registros Públicos"), "Frame22", reg);
    auto* gp = new QGridLayout(pub);
    const struct {
        int etiqueta;
        const char* texto;
        QLineEdit** caja;
        const char* nombre;
    } registro[] = {{20, "Oficina Registral", &TxtOfReg, "TxtOfReg"},
                    {18, "Tomo o Ficha", &TxtFicha, "TxtFicha"},
                    {19, "Folio", &TxtFolio, "TxtFolio"},
                    {22, "Asiento", &TxtAsiento, "TxtAsiento"}};
    int c = 0;
    for (const auto& r : registro) {
        gp->addWidget(Rotulo(r.etiqueta, QString::fromUtf8(r.texto), pub), 0, c);
        *r.caja = Texto(QString::fromLatin1(r.nombre), pub, 15);
        gp->addWidget(*r.caja, 1, c++);
    }
    rv->addWidget(pub);

    auto* act = Grupo(QStringLiteral("Activos Fijos"), "Frame23", reg);
    Filas fa(act);
    // An amount: what it shows is never cut, what is typed stops at 12 digits.
    auto* activos = new CajaImporte(act);
    activos->setObjectName(QStringLiteral("TxtActFijAmazonia"));
    activos->FijaFormatos(QString(), QString());
    activos->setMaxLength(12);
    TxtActFijAmazonia = activos;
    TxtActFijAmazonia->setFixedWidth(140);
    TxtActFijAmazonia->setAlignment(Qt::AlignRight);
    fa.Agrega(Rotulo(24, QStringLiteral("Monto de activos fijos al 31/12/2014 ubicados en la Amazonía :"), act),
              TxtActFijAmazonia);
    fa.Todo(Rotulo(23, QStringLiteral("Recuerde que en la amazonía debe encontrarse como minimo el 70% de sus activos "
                                      "fijos. Dentro de este porcentaje, debe encontrarse la totalidad de los medios de "
                                      "producción"),
                   act));
    rv->addWidget(act);
    v->addWidget(reg);
    v->addStretch();
    return w;
}

QWidget* FrmQVH::PaginaReorganizacion() {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    const auto no = QStringLiteral("No"), si = QStringLiteral("Si");
    auto* reo = Grupo(QStringLiteral("Reorganización de Sociedades"), "Frame40", w);
    Filas fr(reo);
    fr.Agrega(Pregunta(QStringLiteral("¿Ha participado como adquirente en un proceso de reorganización de sociedades "
                                      "durante el ejercicio? "),
                       reo),
              Par(QStringLiteral("OptReorganizacion"), 0, no, si, reo));
    cboTipoReorganizacion = ComboLista(Combo(QStringLiteral("cboTipoReorganizacion"), reo));
    fr.Agrega(Rotulo(63, QStringLiteral("Tipo de Reorganización :"), reo), cboTipoReorganizacion);
    mkeFechaReorganiza = Texto(QStringLiteral("mkeFechaReorganiza"), reo);
    mkeFechaReorganiza->setInputMask(QStringLiteral("99/99/9999;_"));
    mkeFechaReorganiza->setFixedWidth(110);
    fr.Agrega(Rotulo(64, QStringLiteral("Fecha de Reorganización :"), reo), mkeFechaReorganiza);
    QLineEdit* empresas = Caja(278, reo);
    empresas->setFixedWidth(140);
    fr.Agrega(Rotulo(65, QStringLiteral("Empresas participantes :"), reo), empresas);
    v->addWidget(reo);

    auto* itan = Grupo(QStringLiteral("Impuesto Temporal a los Activos Netos - ITAN"), nullptr, w);
    Filas fi(itan);
    fi.Agrega(Rotulo(69, QStringLiteral("¿ Ha presentado el Formulario Virtual - ZOV QVD del Impuesto Temporal a los "
                                        "Activos Netos - ITAN ?"),
                     itan),
              Par(QStringLiteral("OptItan"), 0, no, si, itan));
    fi.Agrega(Rotulo(68, QStringLiteral("¿Presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - "
                                        "ITAN ( D.S.N° 025-2005 EF)?"),
                     itan),
              Par(QStringLiteral("OptItanAnexo"), 0, no, si, itan));
    auto* pagos = new QWidget(itan);
    auto* hp = new QHBoxLayout(pagos);
    hp->setContentsMargins(0, 0, 0, 0);
    const char* usos[] = {"Gasto", "Crédito"};
    for (int i = 0; i < 2; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(usos[i]), pagos);
        c->setObjectName(QStringLiteral("chkItanPagos(%1)").arg(i));
        hp->addWidget(c);
    }
    hp->addStretch();
    fi.Agrega(Rotulo(67, QStringLiteral(" Los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN son "
                                        "utilizados como :"),
                     itan),
              pagos);
    v->addWidget(itan);
    v->addStretch();
    return w;
}
