#include "frmDetalleDirecto.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CajaFecha.h"
#include "Ejecucion.h"
#include "FiltrosDetalle.h"
#include "Globales.h"
#include "Lectores.h"
#include "Llenado.h"
#include "OpcionSiNo.h"
#include "Parametros.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

const QString kSinBeneficio = QStringLiteral("Sin beneficio - Inciso a3) Art. 37° de la LIR");
const QString kConCentro = QStringLiteral("Realizó el proyecto a traves de un centro de investigación");

// An amount as the checks compare it: its text read as "##########".
Decimal Importe(const QLineEdit* c) {
    return Vb::ANumero(Vb::Formato(c->text(), QStringLiteral("##########")));
}

QString Plano(const QLineEdit* c) { return Vb::Formato(c->text(), QStringLiteral("###########0")); }

// A pair of options that can also show neither answer.
void Limpia(QRadioButton* const (&opciones)[3]) {
    QButtonGroup* g = opciones[1]->group();
    g->setExclusive(false);
    for (int i = 1; i <= 2; ++i) opciones[i]->setChecked(false);
    g->setExclusive(true);
}

int Elegida(QRadioButton* const (&opciones)[3]) {
    for (int i = 1; i <= 2; ++i)
        if (opciones[i]->isChecked()) return i;
    return 0;
}

}  // namespace

frmDetalleDirecto::frmDetalleDirecto(QWidget* parent) : DialogoDetalle(kSinBeneficio, QString(), parent) {
    setObjectName(QStringLiteral("frmDetalleDirecto"));
    marco->hide();  // the three frames below replace the register frame
    const auto opciones = [](QWidget* padre, const char* nombre, QRadioButton*(&o)[3],
                             const QStringList& textos) {
        auto* g = new QButtonGroup(padre);
        o[0] = nullptr;
        for (int i = 1; i <= 2; ++i) {
            o[i] = new QRadioButton(textos[i - 1], padre);
            o[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i));
            g->addButton(o[i], i);
        }
    };
    fraRealizo = new QGroupBox(this);
    fraRealizo->setObjectName(QStringLiteral("fraRealizo"));
    opciones(fraRealizo, "optRealizo", optRealizo,
             {QStringLiteral("Realizó el proyecto directamente."),
              QStringLiteral(
                  "Realizó el proyecto a través de un Centro de Investigación Científica, Tecnológica o de "
                  "Innovación Tecnológica (Centro de I+D+I).")});
    auto* vr = new QVBoxLayout(fraRealizo);
    for (int i = 1; i <= 2; ++i) {
        vr->addWidget(optRealizo[i]);
        connect(optRealizo[i], &QRadioButton::clicked, this, [this, i] { optRealizo_Click(i); });
    }

    optParte = new OpcionSiNo(QStringLiteral("optParte"), QStringLiteral("No "), QStringLiteral("Si"), this);
    txtNumDoc = Texto(QStringLiteral("txtNumDoc"), 11, [this](int t) {
        if (optParte->Indice() == 0) return oUtilidad.TeclaNumerica(t, false, 0, 0);
        return oUtilidad.TeclaMayuscula(oUtilidad.TeclaAlfanumerica(t, false, false));
    });
    const int largos[] = {40, 20, 40};
    for (int i = 0; i < 3; ++i) {
        txtDesNomRazon[i] = Texto(QStringLiteral("txtDesNomRazon(%1)").arg(i), largos[i],
                                  [](int t) { return FiltrosDetalle::LetraMayuscula(t, true); });
        CajaImporte* c = txtDesNomRazon[i];
        connect(c, &CajaImporte::LostFocus, this, [c] { c->setText(c->text().trimmed()); });
    }
    fraIndirecto = FiltrosDetalle::Marco(
        this, QStringLiteral("fraIndirecto"), QString(),
        {{QStringLiteral("¿Este Centro de I+D+I se encuentra adscrito o forma parte     de  Institución, "
                         "Organismo Público u "
                         "otra Persona Jurídica?"),
          nullptr},
         {QString(), optParte},
         {QStringLiteral("RUC"), txtNumDoc},
         {QStringLiteral("Razón Social"), txtDesNomRazon[0]},
         {QStringLiteral("Número de registro otorgado por el CONCYTEC"), txtDesNomRazon[1]},
         {QStringLiteral("Nombre del Centro (I+D+I): "), txtDesNomRazon[2]}});
    const auto etiqueta = [this](QWidget* control, const char* nombre) {
        QLabel* l = nullptr;
        for (QLabel* x : fraIndirecto->findChildren<QLabel*>())
            if (x->buddy() == control) l = x;
        if (l) l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    lblRuc = etiqueta(txtNumDoc, "lblRuc");
    lblRazon = etiqueta(txtDesNomRazon[0], "lblRazon");
    etiqueta(txtDesNomRazon[1], "lblConcytec");
    etiqueta(txtDesNomRazon[2], "lblCentro");
    connect(optParte, &OpcionSiNo::Click, this, [this](int i) { optParte_Click(i); });

    auto* vinculo = new QWidget(this);
    opciones(vinculo, "optVinculo", optVinculo,
             {QStringLiteral("Vinculado al giro del negocio"),
              QStringLiteral("No Vinculado al giro del negocio")});
    auto* hv = new QHBoxLayout(vinculo);
    hv->setContentsMargins(0, 0, 0, 0);
    hv->addWidget(optVinculo[1]);
    hv->addWidget(optVinculo[2]);
    txtDesProyecto = Texto(QStringLiteral("txtDesProyecto"), 50, [](int tecla) {
        const int t = oUtilidad.TeclaMayuscula(tecla);
        return t == '-' ? t : oUtilidad.TeclaAlfanumerica(t, true, false);
    });
    mkeFecCalificacion = Fecha(QStringLiteral("mkeFecCalificacion"));
    mkeFecAutorizacion = Fecha(QStringLiteral("mkeFecAutorizacion"));
    fraFechas = FiltrosDetalle::Marco(this, QStringLiteral("fraFechas"), QString(),
                                      {{QStringLiteral("Fecha de calificación :"), mkeFecCalificacion},
                                       {QStringLiteral("Fecha de autorización :"), mkeFecAutorizacion}});
    static_cast<QGroupBox*>(fraFechas)->setFlat(true);
    for (int i = 0; i < 4; ++i) {
        txtMonto[i] = new CajaImporte(this);
        txtMonto[i]->setObjectName(QStringLiteral("txtMonto(%1)").arg(i));
        txtMonto[i]->setMaxLength(15);
        txtMonto[i]->setAlignment(Qt::AlignRight);
        // An amount shows separators, typed or loaded; the box drops them on entering.
        txtMonto[i]->FijaFormatos(QStringLiteral("##############0"), QStringLiteral("###,###,###,##0"));
    }
    cboBeneficio = new QComboBox(this);
    cboBeneficio->setObjectName(QStringLiteral("cboBeneficio"));
    cboBeneficio->addItems({QStringLiteral("50"), QStringLiteral("75")});
    cboBeneficio->setCurrentIndex(-1);
    fraben = FiltrosDetalle::Marco(
        this, QStringLiteral("fraben"), QString(),
        {{QStringLiteral("Beneficio Ley 30309 (Deducción Adicional) %"), cboBeneficio},
         {QStringLiteral("Beneficio Ley 30309 (Deducción Adicional) Importe"), txtMonto[3]}});
    static_cast<QGroupBox*>(fraben)->setFlat(true);
    fraDirecto = FiltrosDetalle::Marco(this, QStringLiteral("fraDirecto"), QString(),
                                       {{QString(), vinculo},
                                        {QStringLiteral("Descripción del proyecto"), txtDesProyecto},
                                        {QString(), fraFechas},
                                        {QStringLiteral("Importe Total :"), txtMonto[0]},
                                        {QStringLiteral("Monto Deducible"), txtMonto[1]},
                                        {QStringLiteral("Monto no Deducible"), txtMonto[2]},
                                        {QString(), fraben}});
    auto* v = static_cast<QVBoxLayout*>(layout());
    v->addWidget(fraRealizo);
    v->addWidget(fraIndirecto);
    v->addWidget(fraDirecto);
    Botones();
    VigilaFecha(mkeFecCalificacion);
    VigilaFecha(mkeFecAutorizacion);
    config.ayuda = 3003;
    config.primerControl = QStringLiteral("txtDesProyecto");
    Reglas();
}

void frmDetalleDirecto::Form_Load() {
    if (ConBeneficio()) {
        setWindowTitle(kConCentro);
        // A new project with the benefit is typed once its way is chosen.
        if (EsNuevo()) {
            fraDirecto->setEnabled(false);
            fraIndirecto->setEnabled(false);
        }
    } else {
        fraIndirecto->hide();
        fraRealizo->hide();
        fraFechas->hide();
        fraben->hide();
        sProyecto = QStringLiteral("0");
    }
    DialogoDetalle::Form_Load();
    // The way of carrying out is part of the row's key: a row being changed keeps it.
    if (!EsNuevo())
        for (int i = 1; i <= 2; ++i) optRealizo[i]->setEnabled(false);
}

bool frmDetalleDirecto::PorCentro() const { return optRealizo[2]->isChecked(); }

void frmDetalleDirecto::optRealizo_Click(int indice) {
    if (indice == 1) {
        fraIndirecto->hide();
        fraDirecto->setEnabled(true);
        sProyecto = QStringLiteral("1");
        return;
    }
    sProyecto = QStringLiteral("2");
    fraIndirecto->show();
    fraIndirecto->setEnabled(true);
    fraDirecto->setEnabled(true);
}

void frmDetalleDirecto::optParte_Click(int indice) {
    const bool adscrito = indice == 1;
    lblRuc->setText(
        adscrito
            ? QStringLiteral("RUC o Número de Identificación de la Entidad a la cual se encuentra adscrita")
            : QStringLiteral("RUC"));
    lblRazon->setText(
        adscrito ? QStringLiteral("Nombre o Razón Social de la Entidad a la cual se encuentra adscrita")
                 : QStringLiteral("Razón Social"));
    if (!adscrito) txtDesNomRazon[2]->clear();
    txtDesNomRazon[2]->setEnabled(adscrito);
    Fondo(txtDesNomRazon[2], adscrito);
}

// The cap of the additional deduction: 1335 UIT of the exercise year; "" when
// the year has no UIT.
QString frmDetalleDirecto::Cap() const {
    const QString uit = ObtieneUIT(sEjercicio);
    if (uit.isEmpty()) return QString();
    return Vb::ANumero(Vb::Formato(Vb::ANumero(uit) * Decimal(1335), QStringLiteral("#,###,###"))).Texto();
}

void frmDetalleDirecto::Reglas() {
    const auto k2 = [this] { return ConBeneficio(); };
    const auto via2 = [this, k2] { return k2() && PorCentro(); };
    const auto vacia = [](const QLineEdit* c) { return c->text().trimmed().isEmpty(); };
    const auto incompleta = [](const CajaFecha* f) { return f->Texto().contains(u'_') && !f->Vacia(); };
    const auto completa = [](const CajaFecha* f) { return !f->Texto().contains(u'_'); };
    const auto enEjercicio = [](const CajaFecha* f) {
        return oUtilidad.FechaEnRango(f->Texto(), QStringLiteral("01/01/") + sEjercicio,
                                      QStringLiteral("31/12/") + sEjercicio);
    };
    const QString kDesc = QStringLiteral("txtDesProyecto");
    const QString kCal = QStringLiteral("mkeFecCalificacion");
    const QString kAut = QStringLiteral("mkeFecAutorizacion");
    const QString kTotal = QStringLiteral("txtMonto(0)");
    std::vector<Regla> r = {
        {[=, this] { return via2() && optParte->Indice() < 0; },
         QStringLiteral(
             "Indique si este Centro de I+D+I se encuentra adscrito o forma parte de  Institución, Organismo "
             "Público u otra Persona Jurídica")},
        {[=, this] { return k2() && optParte->Indice() == 0 && !oUtilidad.ValidaRuc(txtNumDoc->text()); },
         QStringLiteral("El número de RUC no es válido")},
        {[=, this] { return via2() && vacia(txtDesNomRazon[0]); },
         QStringLiteral("Registre la razón social."), QStringLiteral("txtDesNomRazon(0)")},
        {[=, this] { return via2() && vacia(txtDesNomRazon[1]); },
         QStringLiteral("Ingrese el número de registro otorgado por el CONCYTEC"),
         QStringLiteral("txtDesNomRazon(1)")},
        {[=, this] { return via2() && optParte->Indice() == 1 && vacia(txtDesNomRazon[2]); },
         QStringLiteral("Registre el nombre del centro (I+D+I)")},
        {[this] { return Elegida(optVinculo) == 0; },
         QStringLiteral("Indique si el proyecto esta vinculado o no al giro del negocio")},
        {[=, this] { return vacia(txtDesProyecto); }, QStringLiteral("Registre la descripción del proyecto."),
         kDesc},
        {[this] {
             return oUtilidad.CompletaDerecha(txtDesProyecto->text().trimmed(), 50, QStringLiteral("-")) ==
                    QString(50, u'-');
         },
         QStringLiteral("El número del informe técnico es inválido."), kDesc},
    };
    // The two dates are optional; a date given is checked in full.
    const std::pair<CajaFecha*, const char*> fechas[] = {{mkeFecCalificacion, "calificación"},
                                                         {mkeFecAutorizacion, "autorización"}};
    for (const auto& fecha : fechas) {
        CajaFecha* const f = fecha.first;
        const QString n = QString::fromUtf8(fecha.second);
        const QString foco = f->objectName();
        r.push_back({[=] { return k2() && incompleta(f); },
                     QStringLiteral("Registre correctamente la fecha de %1 .").arg(n), foco});
        r.push_back({[=] { return k2() && completa(f) && !f->EsFecha(); },
                     QStringLiteral("La  Fecha de %1 no es Válida.").arg(n), foco});
        r.push_back({[=] { return k2() && f->EsFecha() && !enEjercicio(f); },
                     QStringLiteral("La Fecha de %1 no es Válida.").arg(n), foco});
        r.push_back({[=, this] { return k2() && f->EsFecha() && !NoFutura(f->Texto()); },
                     QStringLiteral("La fecha de %1  no puede ser mayor a la fecha actual").arg(n), foco});
    }
    r.push_back({[=, this] {
                     return k2() && mkeFecCalificacion->EsFecha() && mkeFecAutorizacion->EsFecha() &&
                            !oUtilidad.FechaEnRango(mkeFecCalificacion->Texto(), QStringLiteral("01/01/1850"),
                                                    mkeFecAutorizacion->Texto());
                 },
                 QStringLiteral("La Fecha de Autorización no puede ser menor a la fecha de calificación."),
                 kAut});
    const std::pair<int, const char*> montos[] = {
        {0, "el importe total"}, {1, "el monto deducible"}, {2, "el monto no deducible"}};
    const char* ceros[] = {"El importe total debe ser mayor a 0.", "El monto deducible debe ser mayor a 0.",
                           "El monto no deducible debe ser mayor a 0."};
    for (const auto& [i, nombre] : montos) {
        const QString foco = txtMonto[i]->objectName();
        CajaImporte* c = txtMonto[i];
        r.push_back(
            {[=] { return vacia(c); }, QStringLiteral("Registre %1.").arg(QString::fromUtf8(nombre)), foco});
        r.push_back({[=] { return Importe(c).EsCero(); }, QString::fromUtf8(ceros[i]), foco});
    }
    // Each part is compared with the total on its own.
    r.push_back({[this] { return Importe(txtMonto[1]) > Importe(txtMonto[0]); },
                 QStringLiteral("El importe total no puede ser menor al monto deducible"), kTotal});
    r.push_back({[this] { return Importe(txtMonto[2]) > Importe(txtMonto[0]); },
                 QStringLiteral("El importe total no puede ser menor al monto no deducible"), kTotal});
    r.push_back({[=, this] { return k2() && cboBeneficio->currentIndex() < 0; },
                 QStringLiteral("Debe seleccionar el Porcentaje Beneficio Ley 30309 (Deducción Adicional)"),
                 QStringLiteral("cboBeneficio")});
    r.push_back({[=, this] { return k2() && vacia(txtMonto[3]); },
                 QStringLiteral("Ingrese el importe del Beneficio Ley 30309 (Deducción Adicional)"),
                 QStringLiteral("txtMonto(3)")});
    r.push_back({[=, this] {
                     const QString cap = Cap();
                     return k2() && !cap.isEmpty() && Importe(txtMonto[3]) > Vb::ANumero(cap);
                 },
                 QStringLiteral("Sr. Contribuyente el monto del Beneficio Ley 30309 (Deducción Adicional) no "
                                "puede ser mayor a ") +
                     Vb::Formato(Decimal(1335), QStringLiteral("###,###,##0")) + QStringLiteral(" UIT"),
                 QStringLiteral("txtMonto(3)")});
    reglas = std::move(r);
}

DialogoEntrada::Registro frmDetalleDirecto::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVWGASINV");
    r.claves = {
        {QStringLiteral("correl_proyecto"), [this] { return static_cast<int>(Vb::Val(sCorrelProyecto)); }},
        {QStringLiteral("ind_beneficio"), [this] { return static_cast<int>(Vb::Val(sTipo)); }},
        {QStringLiteral("tip_proyecto"), [this] { return static_cast<int>(Vb::Val(sProyecto)); }}};
    if (ConBeneficio()) {
        r.datos = {{QStringLiteral("ind_parte"), [this] { return optParte->Indice() == 1 ? 1 : 0; }},
                   {QStringLiteral("num_ruc"), [this] { return txtNumDoc->text().trimmed(); }},
                   {QStringLiteral("des_razon"), [this] { return txtDesNomRazon[0]->text().trimmed(); }},
                   {QStringLiteral("num_concytec"), [this] { return txtDesNomRazon[1]->text().trimmed(); }},
                   {QStringLiteral("des_centro"), [this] { return txtDesNomRazon[2]->text().trimmed(); }}};
    }
    if (const int vinculo = Elegida(optVinculo))
        r.datos.push_back({QStringLiteral("ind_vinculo"), [vinculo] { return vinculo; }});
    r.datos.push_back({QStringLiteral("des_proyecto"), [this] { return txtDesProyecto->text().trimmed(); }});
    r.datos.push_back({QStringLiteral("fec_calificacion"), [this] { return FechaIso(mkeFecCalificacion); }});
    r.datos.push_back({QStringLiteral("fec_autorizacion"), [this] { return FechaIso(mkeFecAutorizacion); }});
    const char* columnas[] = {"mto_total", "mto_deducible", "mto_no_deducible"};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* c = txtMonto[i];
        r.datos.push_back({QString::fromLatin1(columnas[i]), [c] { return Plano(c); }});
    }
    const bool beneficio = ConBeneficio();
    r.datos.push_back({QStringLiteral("mto_por_beneficio"), [this, beneficio] {
                           return beneficio ? Vb::Formato(cboBeneficio->currentText(),
                                                          QStringLiteral("###########0"))
                                            : QStringLiteral("0");
                       }});
    r.datos.push_back({QStringLiteral("mto_beneficio"),
                       [this, beneficio] { return beneficio ? Plano(txtMonto[3]) : QStringLiteral("0"); }});
    return r;
}

void frmDetalleDirecto::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(DefRegistro());
    if (r.isEmpty()) return;
    const auto texto = [&r](const char* c) { return Vb::Texto(r.value(QString::fromLatin1(c))); };
    const int proyecto = static_cast<int>(Vb::Val(texto("tip_proyecto")));
    if (proyecto == 1 || proyecto == 2) {
        optRealizo[proyecto]->setChecked(true);
        optRealizo_Click(proyecto);
    }
    if (sProyecto == QLatin1String("2")) {
        optParte->FijaValor(Vb::Val(texto("ind_parte")) == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        txtNumDoc->setText(texto("num_ruc"));
        txtDesNomRazon[0]->setText(texto("des_razon"));
        txtDesNomRazon[1]->setText(texto("num_concytec"));
        txtDesNomRazon[2]->setText(texto("des_centro"));
    }
    const int vinculo = static_cast<int>(Vb::Val(texto("ind_vinculo")));
    if (vinculo == 1 || vinculo == 2) optVinculo[vinculo]->setChecked(true);
    txtDesProyecto->setText(texto("des_proyecto"));
    const std::pair<CajaFecha*, const char*> fechas[] = {{mkeFecCalificacion, "fec_calificacion"},
                                                         {mkeFecAutorizacion, "fec_autorizacion"}};
    for (const auto& [f, c] : fechas)
        if (!r.value(QString::fromLatin1(c)).isNull()) f->FijaTexto(Vb::IsoADma(texto(c).left(10)));
    const char* montos[] = {"mto_total", "mto_deducible", "mto_no_deducible", "mto_beneficio"};
    for (int i = 0; i < 3; ++i) txtMonto[i]->FijaImporte(texto(montos[i]));
    // A project without the benefit stores 0 for it: its hidden boxes stay as a new one's.
    if (!ConBeneficio()) return;
    txtMonto[3]->FijaImporte(texto(montos[3]));
    UbicaComboNumero(cboBeneficio, texto("mto_por_beneficio"), 2);
}

void frmDetalleDirecto::LimpiaRegistro() {
    DialogoDetalle::LimpiaRegistro();
    Limpia(optVinculo);
    // The next project of this opening takes a number of its own.
    ErrorSQL e;
    const long siguiente = ObtieneCorrel(QStringLiteral("2"), &e);
    if (e.Hay())
        MuestraFallo(FalloSQL{e});
    else
        sCorrelProyecto = QString::number(siguiente);
}
