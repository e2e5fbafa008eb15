// The vehicle form's controls and their input rules.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "DialogoVehiculo.h"
#include "FilaBotones.h"
#include "OpcionSiNo.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

const char* const kCategorias[] = {"A2 : de 1,051 a 1,500 cc.", "A3 : de 1,501 a 2,000 cc.",
                                   "A4 : más de 2,000 cc.",
                                   "B1.3: Camionetas, distintas a pick up y sus derivados, de tracción "
                                   "simple (4x2) hasta de 4,000 kg de peso "
                                   "bruto vehicular",
                                   "B1.4:  Otras camionetas, distintas a pick up y  sus derivados, con "
                                   "tracción en las cuatro ruedas (4x4) hasta de "
                                   "4,000 kg de peso bruto vehicular"};

const char* const kGastos[] = {
    nullptr,
    "Gastos de alquiler",
    "Gastos de Depreciación",
    "Gastos de mantenimiento",
    "Otros Gastos de funcionamiento (lubricantes, Mantenimiento, seguros, reparación y similares)",
    "Gastos de combustible"};

}  // namespace

void DialogoVehiculo::Construye() {
    const bool vehiculo = modo_ == Modo::Vehiculo;
    setWindowTitle(vehiculo ? QStringLiteral("Detalle de Vehículos")
                            : QStringLiteral("Detalle del vehículo sustituido"));
    auto* v = new QVBoxLayout(this);

    fraCategoria = new QGroupBox(QStringLiteral("Categoría"), this);
    auto* cv = new QVBoxLayout(fraCategoria);
    auto* grupo = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        optCategVeh[i] = new QRadioButton(QString::fromUtf8(kCategorias[i]), fraCategoria);
        optCategVeh[i]->setObjectName(QStringLiteral("optCategVeh(%1)").arg(i));
        grupo->addButton(optCategVeh[i], i);
        cv->addWidget(optCategVeh[i]);
    }
    v->addWidget(fraCategoria);

    auto* g = new QGridLayout;
    int fila = 0;
    auto etiqueta = [this, g](const QString& t, int f, int c = 0) {
        auto* l = new QLabel(t, this);
        l->setWordWrap(true);
        g->addWidget(l, f, c);
        return l;
    };
    auto caja = [this](const QString& nombre) {
        auto* c = new CajaImporte(this);
        c->setObjectName(nombre);
        return c;
    };
    etiqueta(QStringLiteral("Placa :"), fila);
    txtPlaca = caja(QStringLiteral("txtPlaca"));
    txtPlaca->FijaComoTexto();
    txtPlaca->setMaxLength(20);
    g->addWidget(txtPlaca, fila, 1);
    lblMarca = etiqueta(QStringLiteral("Marca :"), fila, 2);
    lblMarca->setObjectName(QStringLiteral("lblMarca"));
    txtMarca = caja(QStringLiteral("txtMarca"));
    txtMarca->FijaComoTexto();
    g->addWidget(txtMarca, fila++, 3);
    lblMarca->hide();  // the brand is neither stored nor loaded
    txtMarca->hide();

    etiqueta(QStringLiteral("Fecha de adquisición o Ingreso al Patrimonio"), fila);
    mkeFecIng = new CajaFecha(this);
    mkeFecIng->setObjectName(QStringLiteral("mkeFecIng"));
    g->addWidget(mkeFecIng, fila++, 1);
    etiqueta(QStringLiteral("Costo de adquisición o valor de ingreso al patrimonio"), fila);
    txtcosto = caja(QStringLiteral("txtcosto"));
    txtcosto->setAlignment(Qt::AlignRight);
    // Fifteen digits, as the amount columns hold; grouped once left, typed or loaded.
    txtcosto->FijaFormatos(QStringLiteral("###########0"), QStringLiteral("###,###,###,##0"));
    txtcosto->setMaxLength(15);
    g->addWidget(txtcosto, fila++, 1);

    auto combo = [this, g, &fila, &etiqueta](const QString& texto, const QString& nombre,
                                             const QString& etiq) {
        etiqueta(texto, fila);
        auto* c = new ComboCodigo(this);
        c->setObjectName(nombre);
        g->addWidget(c, fila, 1);
        auto* l = new QLabel(this);
        l->setObjectName(etiq);
        g->addWidget(l, fila++, 2, 1, 2);
        return std::pair{c, l};
    };
    std::tie(cboCondicion, lblCondicion) = combo(
        QStringLiteral("Condición del bien"), QStringLiteral("cboCondicion"), QStringLiteral("lblCondicion"));
    std::tie(cboActividad, lblactividad) =
        combo(QStringLiteral("Tipo de Actividad a la que está asignado"), QStringLiteral("cboActividad"),
              QStringLiteral("lblactividad"));

    for (int i = 1; i <= 5; ++i) {
        lblgasto[i] = etiqueta(QString::fromUtf8(kGastos[i]), fila);
        lblgasto[i]->setObjectName(QStringLiteral("lblgasto(%1)").arg(i));
        txtMonto[i] = caja(QStringLiteral("txtMonto(%1)").arg(i));
        txtMonto[i]->setAlignment(Qt::AlignRight);
        txtMonto[i]->setMaxLength(15);
        txtMonto[i]->FijaFormatos(
            vehiculo ? QStringLiteral("############0") : QStringLiteral("#############"),
            QStringLiteral("###,###,###,###,##0"));
        g->addWidget(txtMonto[i], fila++, 1);
        if (i == 3) {  // kept hidden: what it holds counts in the total only
            lblgasto[i]->hide();
            txtMonto[i]->hide();
        }
    }
    lblgasto[0] = etiqueta(QStringLiteral("Gastos contabilizados"), fila);
    txtMonto[6] = caja(QStringLiteral("txtMonto(6)"));
    txtMonto[6]->setAlignment(Qt::AlignRight);
    txtMonto[6]->setEnabled(false);
    g->addWidget(txtMonto[6], fila++, 1);
    txtMonto[0] = nullptr;

    lblPreguntaGastos =
        etiqueta(QStringLiteral("¿Identifica a este vehículo a efectos de deducción de Gastos? "), fila);
    OptGastos = new OpcionSiNo(QStringLiteral("OptGastos"), QStringLiteral("No"), QStringLiteral("Si"), this);
    OptGastos->setObjectName(QStringLiteral("OptGastos"));
    g->addWidget(OptGastos, fila++, 1);
    lblPreguntaSustitucion = etiqueta(QStringLiteral("¿El vehículo identificado ha sido sustituido? "), fila);
    optSustituido =
        new OpcionSiNo(QStringLiteral("optSustituido"), QStringLiteral("No"), QStringLiteral("Si"), this);
    optSustituido->setObjectName(QStringLiteral("optSustituido"));
    g->addWidget(optSustituido, fila++, 1);
    g->setColumnMinimumWidth(0, 380);
    g->setColumnStretch(1, 1);
    v->addLayout(g);

    fraSustitucion = new QGroupBox(QStringLiteral("Indique el motivo de la sustitución"), this);
    fraSustitucion->setObjectName(QStringLiteral("fraSustitucion"));
    auto* fs = new QGridLayout(fraSustitucion);
    cboSustitucion = new ComboCodigo(fraSustitucion);
    cboSustitucion->setObjectName(QStringLiteral("cboSustitucion"));
    lblSustitucion = new QLabel(fraSustitucion);
    lblSustitucion->setObjectName(QStringLiteral("lblSustitucion"));
    fs->addWidget(cboSustitucion, 0, 0);
    fs->addWidget(lblSustitucion, 0, 1);
    auto* l712 = new QLabel(
        QStringLiteral("Detalle del vehículo sustituido y sus gastos contabilizados - Casilla 712"),
        fraSustitucion);
    l712->setWordWrap(true);
    fs->addWidget(l712, 1, 0);
    txtSustituido = new CajaImporte(fraSustitucion);
    txtSustituido->setObjectName(QStringLiteral("txtSustituido"));
    txtSustituido->setReadOnly(true);
    txtSustituido->setAlignment(Qt::AlignRight);
    txtSustituido->FijaFormatos(QString(), QString());
    fs->addWidget(txtSustituido, 1, 1);
    v->addWidget(fraSustitucion);

    QList<QPushButton*> b;
    v->addLayout(
        FilaBotones(this, {{"cmdAccion(0)", "&Aceptar"}, {"cmdAccion(1)", "&Salir"}}, b, Alineacion::Centro));
    cmdAccion[0] = b[0];
    cmdAccion[1] = b[1];

    if (!vehiculo) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 lblPreguntaGastos, OptGastos, lblPreguntaSustitucion, optSustituido, fraSustitucion})
            w->hide();
    }
    fraSustitucion->setEnabled(false);
}

void DialogoVehiculo::ConectaEventos() {
    txtPlaca->FijaFiltro([](int k) {
        if (k >= 'a' && k <= 'z') k -= 32;
        if (k == '-') return k;
        return oUtilidad.TeclaAlfanumerica(k, false, true);
    });
    txtMarca->FijaFiltro([](int k) { return oUtilidad.TeclaLetra(oUtilidad.TeclaMayuscula(k), true); });
    connect(txtMarca, &CajaImporte::LostFocus, this,
            [this] { txtMarca->setText(txtMarca->text().trimmed()); });
    for (int i = 1; i <= 5; ++i)
        connect(txtMonto[i], &QLineEdit::textChanged, this, [this] { SumaGastos(); });
    auto etiqueta = [](ComboCodigo* c, QLabel* l, int largo) {
        connect(c, &QComboBox::currentIndexChanged, l, [c, l, largo](int i) {
            l->setText(i < 0 ? QString() : Vb::Mid(c->currentText(), 17, largo).trimmed());
        });
    };
    etiqueta(cboCondicion, lblCondicion, 20);
    etiqueta(cboActividad, lblactividad, 20);
    etiqueta(cboSustitucion, lblSustitucion, 100);
    connect(optSustituido, &OpcionSiNo::Click, this, [this](int i) { Sustitucion(i); });
    connect(OptGastos, &OpcionSiNo::Click, this, [this](int i) { Deduccion(i); });
    // Any key or a double click on casilla 712 enters the substitute vehicle.
    connect(txtSustituido, &CajaImporte::KeyPress, this, [this](int* k) {
        *k = 0;
        AbreSustituto();
    });
    connect(txtSustituido, &CajaImporte::DblClick, this, [this] { AbreSustituto(); });
    connect(cmdAccion[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmdAccion[1], &QPushButton::clicked, this, [this] { Salir(); });
}
