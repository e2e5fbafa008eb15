#include "DialogoVehiculo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QVBoxLayout>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "FilaBotones.h"
#include "Globales.h"
#include "Llenado.h"
#include "Mensajes.h"
#include "OpcionSiNo.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "SustitutosVeh.h"
#include "Utilitarios.h"
#include "Validaciones.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"
#include "casillas/EscritorCasillas.h"
#include "casillas/LimiteVehiculos.h"

using Casillas::FormatoTexto;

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

const QString kMensajeCosto = QStringLiteral(
    "Sr. Contribuyente el Costo de Adquisición o Valor de Ingreso al Patrimonio es superior a 30 UIT. En "
    "estas "
    "condiciones no podrá identificar este vehículo. Si desea continuar dar clic en NO");
const QString kMensajeCantidad = QStringLiteral(
    "Sr. Contribuyente, de acuerdo a su nivel de ingresos no puede identificar un mayor número de vehículos. "
    "Si tiene "
    "otros vehículos designados a actividades de dirección, representación o administración marque la opción "
    "NO a la "
    "Pregunta de identificación.");

// The parameter code a combo item carries in its first two characters.
QString Codigo(const QComboBox* c) { return Vb::Left(c->currentText(), 2).trimmed(); }

QString Monto(const QLineEdit* e, const char* picture) {
    return FormatoTexto(e->text(), QString::fromLatin1(picture));
}

void Colorea(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

}  // namespace

const QStringList& DialogoVehiculo::CodigosCategoria() {
    static const QStringList k = {"A2", "A3", "A4", "B.13", "B.14"};
    return k;
}

DialogoVehiculo::DialogoVehiculo(Modo modo, QWidget* parent) : DialogoEntrada(parent), modo_(modo) {
    Construye();
    ConectaEventos();
    DefineReglas();
    config.ayuda = 1062;
    config.cargaConBandera = true;
    if (modo_ == Modo::Vehiculo) {
        for (int i = 0; i < 5; ++i) config.claves << QStringLiteral("optCategVeh(%1)").arg(i);
        config.claves << QStringLiteral("txtPlaca");
    }
    MarcaCambios({{"txtPlaca", Evento::Texto},
                  {"txtMarca", Evento::Texto},
                  {"txtcosto", Evento::Tecla},
                  {"txtMonto(1)", Evento::Tecla},
                  {"txtMonto(2)", Evento::Tecla},
                  {"txtMonto(3)", Evento::Tecla},
                  {"txtMonto(4)", Evento::Tecla},
                  {"txtMonto(5)", Evento::Tecla}});
}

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
    txtPlaca->FijaFormatos(QString(), QString());
    txtPlaca->setMaxLength(20);
    g->addWidget(txtPlaca, fila, 1);
    lblMarca = etiqueta(QStringLiteral("Marca :"), fila, 2);
    lblMarca->setObjectName(QStringLiteral("lblMarca"));
    txtMarca = caja(QStringLiteral("txtMarca"));
    txtMarca->FijaFormatos(QString(), QString());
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
    txtcosto->FijaFormatos(QStringLiteral("###########0"), QString());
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
            vehiculo ? QStringLiteral("############0") : QStringLiteral("#############"), QString());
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
    v->addLayout(FilaBotones(this, {{"cmdAccion(0)", "&Aceptar"}, {"cmdAccion(1)", "&Salir"}}, b, Alineacion::Centro));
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
    connect(txtcosto, &CajaImporte::GotFocus, this, [this] { txtcosto->setMaxLength(15); });
    // Leaving a box the limit grows first, so the separators fit.
    auto sale = [this](CajaImporte* c, const char* picture) {
        connect(c, &CajaImporte::LostFocus, this, [c, picture] {
            c->setMaxLength(19);
            if (!c->text().trimmed().isEmpty())
                c->setText(FormatoTexto(c->text(), QString::fromLatin1(picture)));
        });
    };
    sale(txtcosto, "###,###,###,##0");
    for (int i = 1; i <= 5; ++i) {
        sale(txtMonto[i], "###,###,###,###,##0");
        connect(txtMonto[i], &QLineEdit::textChanged, this, [this] { SumaGastos(); });
    }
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

void DialogoVehiculo::DefineReglas() {
    const bool vehiculo = modo_ == Modo::Vehiculo;
    auto fecha = [this] { return mkeFecIng->Texto(); };
    const QString foco = QStringLiteral("mkeFecIng");
    reglas = {
        {[this] { return Categoria().isEmpty(); },
         QStringLiteral("Debe Seleccionar la Categoría del Vehículo.")},
        {[this] { return txtPlaca->text().trimmed().isEmpty(); },
         QStringLiteral("Debe Ingresar la placa del Vehículo"), QStringLiteral("txtPlaca")},
        {[fecha] { return fecha().contains(u'_'); }, QStringLiteral("Registre correctamente la fecha ."),
         foco},
        {[this, fecha] { return fecha() != CajaFecha::TextoVacio() && !mkeFecIng->EsFecha(); },
         QStringLiteral("La Fecha registrada no es Válida."), foco},
        {[fecha] {
             return !oUtilidad.FechaEnRango(fecha(), QStringLiteral("01/01/1950"),
                                            QStringLiteral("01/01/2500"));
         },
         QStringLiteral("La fecha registrada no es Válida."), foco},
        Regla::Prueba(
            [fecha] {
                return oUtilidad.FechaEnRango(fecha(), QStringLiteral("01/01/1950"),
                                              QStringLiteral("31/12/") + sEjercicio)
                           ? QString()
                           : QStringLiteral(
                                 "La fecha de ingreso al patrimonio no puede ser mayor al 31/12/") +
                                 sEjercicio;
            },
            foco),
        {[this, fecha] { return !ValidaFechaNoFutura(fecha(), Hoy()); },
         QStringLiteral("La fecha de ingreso al patrimonio no puede ser mayor a la fecha actual"), foco},
        {[this] {
             return txtcosto->text().trimmed().isEmpty() ||
                    Vb::ValDec(Monto(txtcosto, "############")).EsCero();
         },
         QStringLiteral("El costo de adquisición debe ser mayor  a cero 0. "), QStringLiteral("txtcosto")},
        {[this] { return Codigo(cboCondicion).isEmpty(); },
         QStringLiteral("Debe seleccionar la condición del bien"), QStringLiteral("cboCondicion")},
        {[this] { return Codigo(cboActividad).isEmpty(); },
         QStringLiteral("Debe seleccionar la actividad a la que esta asignado"),
         QStringLiteral("cboActividad")},
    };
    if (vehiculo) {
        reglas.push_back(
            {[this] { return OptGastos->Indice() < 0; },
             QStringLiteral("Debe indicar si identifica a este vehículo a efectos de deducción de Gastos ")});
        reglas.push_back({[this] { return optSustituido->Indice() < 0; },
                          QStringLiteral("Debe indicar si el vehículo identificado ha sido sustituido")});
        reglas.push_back({[this] { return optSustituido->Elegido(1) && Codigo(cboSustitucion).isEmpty(); },
                          QStringLiteral("Debe seleccionar el motivo de sustitución"),
                          QStringLiteral("cboSustitucion")});
    }
    // Box 3 is hidden and never tested: a zero must be typed for an expense that does not exist.
    for (int i : {1, 2, 4, 5})
        reglas.push_back(Regla::Prueba([this, i] {
            return txtMonto[i]->text().trimmed().isEmpty()
                       ? QStringLiteral("Los ") + lblgasto[i]->text() +
                             QStringLiteral(" deben ser mayor o igual a cero 0. ")
                       : QString();
        }));
    reglas.push_back({[this] { return Monto(txtMonto[6], "############").size() > 15; },
                      QStringLiteral("El total de gastos contabilizados excede el máximo permitido ")});
    if (vehiculo) {
        // The cost limit, shown as the deduction question shows it.
        reglas.push_back({[this] {
                              if (!OptGastos->Elegido(1) || ValidaDedGastos()) return false;
                              Mensajes::Muestra(kMensajeCosto, Msg::Informacion);
                              OptGastos->FijaValor(QString());
                              return true;
                          },
                          QString()});
    } else {
        reglas.push_back(
            {[this] { return Categoria() == sCategoria && txtPlaca->text().trimmed() == sPlaca; },
             QStringLiteral("El vehículo que se sustituye no de debe ser el mismo que el sustituido"),
             QStringLiteral("txtPlaca")});
    }
}

QString DialogoVehiculo::Categoria() const {
    for (int i = 0; i < 5; ++i)
        if (optCategVeh[i]->isChecked()) return CodigosCategoria()[i];
    return QString();
}

void DialogoVehiculo::EligeCategoria(const QString& codigo) {
    const int i = CodigosCategoria().indexOf(codigo.trimmed());
    if (i >= 0) optCategVeh[i]->setChecked(true);
}

Decimal DialogoVehiculo::Costo() const { return Vb::ValDec(Monto(txtcosto, "###########0")); }

void DialogoVehiculo::SumaGastos() {
    Decimal suma;
    for (int i = 1; i <= 5; ++i) suma += Vb::ValDec(Monto(txtMonto[i], "############"));
    txtMonto[6]->setText(Vb::Formato(suma, QStringLiteral("###,###,###,###,###,##0")));
}

void DialogoVehiculo::Sustitucion(int indice) {
    const bool si = indice == 1;
    cboSustitucion->setEnabled(si);
    if (!si) cboSustitucion->setCurrentIndex(-1);
    fraSustitucion->setEnabled(si);
    txtSustituido->setEnabled(si);
    Colorea(txtSustituido, si ? QColor(0, 255, 255) : palette().color(QPalette::Button));
}

void DialogoVehiculo::Deduccion(int indice) {
    if (bCargando || modo_ != Modo::Vehiculo) return;
    if (indice == 0) {
        optSustituido->Boton(0)->setEnabled(false);
        optSustituido->Boton(1)->setEnabled(false);
        optSustituido->FijaValor(QStringLiteral("0"));
        return;
    }
    if (!ValidaDedGastos()) {
        Mensajes::Muestra(kMensajeCosto, Msg::Informacion);
        OptGastos->FijaValor(QString());
        return;
    }
    bool permitido = false;
    try {
        permitido = CalculaMaxVehPer();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        OptGastos->FijaValor(QString());
        return;
    }
    if (permitido) {
        optSustituido->Boton(0)->setEnabled(true);
        optSustituido->Boton(1)->setEnabled(true);
    } else {
        Mensajes::Muestra(kMensajeCantidad, Msg::Informacion);
        OptGastos->FijaValor(QString());
    }
}

void DialogoVehiculo::LlenaCombos() {
    CursorOcupado ocupado;
    CargaComboLike(cboCondicion, QStringLiteral("600"), QStringLiteral("*"), 20, 1, false, 1);
    CargaComboLike(cboActividad, QStringLiteral("601"), QStringLiteral("*"), 20, 1, false, 1);
    if (modo_ == Modo::Vehiculo)
        CargaComboLike(cboSustitucion, QStringLiteral("606"), QStringLiteral("*"), 50, 1, false, 1);
    for (QComboBox* c : {static_cast<QComboBox*>(cboCondicion), static_cast<QComboBox*>(cboActividad),
                         static_cast<QComboBox*>(cboSustitucion)})
        c->setCurrentIndex(-1);
    AnchoCombo(this, cboCondicion, 60);
    AnchoCombo(this, cboActividad, 60);
}

void DialogoVehiculo::Form_Load() {
    bCambio = false;
    DialogoEntrada::Form_Load();
    if (modo_ == Modo::Vehiculo) CargaCasillaDet();
    AnchoCombo(this, cboSustitucion, 60);
    if (bHistorico) SoloLectura();
}

bool DialogoVehiculo::DebeCargar() const { return modo_ == Modo::Sustituto || iAccion == 2; }

DialogoEntrada::Registro DialogoVehiculo::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVWvehic");
    r.soloNuevo = {{QStringLiteral("semana"), [] { return 0; }}};
    if (modo_ == Modo::Sustituto || bCargando) {
        // The row of the vehicle the form was opened for.
        r.claves = {{QStringLiteral("cod_categ"), [this] { return sCategoria; }},
                    {QStringLiteral("des_placa"), [this] { return sPlaca; }}};
    } else {
        r.claves = {{QStringLiteral("cod_categ"), [this] { return Categoria(); }},
                    {QStringLiteral("des_placa"), [this] { return txtPlaca->text(); }}};
    }
    auto monto = [this](int i) {
        return [this, i]() -> QVariant { return Monto(txtMonto[i], "###########0"); };
    };
    auto combo = [](ComboCodigo* c) { return [c]() -> QVariant { return Codigo(c); }; };
    const QString s = modo_ == Modo::Sustituto ? QStringLiteral("_sus") : QString();
    r.datos = {
        {QStringLiteral("fec_ing") + s, [this] { return FechaIso(mkeFecIng); }},
        {QStringLiteral("mto_adq") + s, [this]() -> QVariant { return Monto(txtcosto, "############"); }},
        {QStringLiteral("cod_condicion") + s, combo(cboCondicion)},
        {QStringLiteral("cod_actividad") + s, combo(cboActividad)},
        {QStringLiteral("mto_alquiler") + s, monto(1)},
        {QStringLiteral("mto_dep") + s, monto(2)},
        {QStringLiteral("mto_otros") + s, monto(4)},
        {QStringLiteral("mto_com") + s, monto(5)},
        {QStringLiteral("mto_gasto") + s, monto(6)},
    };
    if (modo_ == Modo::Sustituto) {
        r.datos.push_back({QStringLiteral("cod_categ_sus"), [this] { return Categoria(); }});
        r.datos.push_back({QStringLiteral("des_placa_sus"), [this] { return txtPlaca->text().trimmed(); }});
        r.datos.push_back({QStringLiteral("ind_sustitucion"), [] { return QStringLiteral("1"); }});
        return r;
    }
    r.datos.push_back({QStringLiteral("ind_ded_gasto"),
                       [this] { return OptGastos->Elegido(1) ? QStringLiteral("1") : QStringLiteral("0"); }});
    if (optSustituido->Elegido(1)) {
        r.datos.push_back({QStringLiteral("ind_sustitucion"), [] { return QStringLiteral("1"); }});
        r.datos.push_back({QStringLiteral("cod_motivo"), combo(cboSustitucion)});
        return r;
    }
    // Not substituted: what was entered of a substitute goes, but for its category and plate.
    r.datos.push_back({QStringLiteral("ind_sustitucion"), [] { return QStringLiteral("0"); }});
    for (const char* c : {"cod_motivo", "mto_adq_sus", "cod_condicion_sus", "cod_actividad_sus",
                          "mto_alquiler_sus", "mto_dep_sus", "mto_otros_sus", "mto_com_sus", "mto_gasto_sus"})
        r.datos.push_back({QString::fromLatin1(c), [] { return QString(""); }});
    r.datos.push_back({QStringLiteral("fec_ing_sus"), [] { return QVariant(); }});
    return r;
}

void DialogoVehiculo::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(DefRegistro());
    if (r.isEmpty()) return;
    const QString s = modo_ == Modo::Sustituto ? QStringLiteral("_sus") : QString();
    auto valor = [&r](const QString& c) { return r.value(c); };
    auto texto = [&r](const QString& c) { return Vb::Texto(r.value(c)); };
    EligeCategoria(texto(QStringLiteral("cod_categ") + s));
    txtcosto->setText(texto(QStringLiteral("mto_adq") + s));
    txtPlaca->setText(texto(QStringLiteral("des_placa") + s));
    if (!valor(QStringLiteral("fec_ing") + s).isNull())
        mkeFecIng->FijaTexto(Vb::IsoADma(texto(QStringLiteral("fec_ing") + s)));
    if (modo_ == Modo::Vehiculo || !txtPlaca->text().trimmed().isEmpty()) {
        if (!valor(QStringLiteral("cod_actividad") + s).isNull())
            UbicaComboNumero(cboActividad, texto(QStringLiteral("cod_actividad") + s), 2);
        if (!valor(QStringLiteral("cod_condicion") + s).isNull())
            UbicaComboNumero(cboCondicion, texto(QStringLiteral("cod_condicion") + s), 2);
    }
    if (modo_ == Modo::Vehiculo) {
        const QString motivo = texto(QStringLiteral("cod_motivo"));
        if (!motivo.trimmed().isEmpty())
            UbicaComboNumero(cboSustitucion, Vb::Formato(motivo, QStringLiteral("0#")), 2);
        const QString sus = texto(QStringLiteral("ind_sustitucion")).trimmed();
        if (sus == QLatin1String("1") || sus == QLatin1String("0")) optSustituido->FijaValor(sus);
        const QString ded = texto(QStringLiteral("ind_ded_gasto")).trimmed();
        if (ded == QLatin1String("1")) OptGastos->FijaValor(ded);
        if (ded == QLatin1String("0")) {
            OptGastos->FijaValor(ded);
            optSustituido->Boton(0)->setEnabled(false);
            optSustituido->Boton(1)->setEnabled(false);
        }
    }
    const char* columnas[] = {nullptr,     "mto_alquiler", "mto_dep",  nullptr,
                              "mto_otros", "mto_com",      "mto_gasto"};
    for (int i : {1, 2, 4, 5, 6}) txtMonto[i]->setText(texto(QString::fromLatin1(columnas[i]) + s));
    if (modo_ == Modo::Vehiculo) txtSustituido->setText(SumaGastoSustituidos(sRuc).Texto());
}

void DialogoVehiculo::CargaCasillaDet() {
    try {
        const auto filas =
            Casillas::LeeCasillas(Casillas::TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{712, 712}});
        if (filas.contains(712)) txtSustituido->setText(filas.value(712));
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}

bool DialogoVehiculo::ExistePlacaSustituta() {
    const QVariant p =
        ValorOFalla(QStringLiteral("SELECT des_placa_sus FROM TMPFQVWvehic WHERE tip_doc_d = 6 AND "
                                   "doc_id_d = ? AND periodo = ? AND formulario = ? AND cod_categ = ? "
                                   "AND des_placa = ?"),
                    {sRuc, sEjercicio, sCodFormulario, Categoria(), txtPlaca->text()});
    return p.isValid() && !Vb::Texto(p).isEmpty();
}

void DialogoVehiculo::Aceptar() {
    if (bHistorico) return;
    if (!ValidaRegistro()) return;
    try {
        if (modo_ == Modo::Vehiculo && optSustituido->Elegido(1) && !ExistePlacaSustituta()) {
            Aviso(QStringLiteral("Debe ingresar el vehículo  que sustituye."));
            return;
        }
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return;
    }
    const bool ok = EnTransaccion([this] {
        GrabaRegistro();
        if (modo_ == Modo::Vehiculo && iAccion == 2)
            Casillas::EscribeCasilla(Casillas::TablaCasillas::TMPFQVWDET, QStringLiteral("712"),
                                     txtSustituido->text(), sRuc, sEjercicio);
    });
    if (ok) Cierra();
}

void DialogoVehiculo::AbreSustituto() {
    if (modo_ != Modo::Vehiculo) return;
    if (!bHistorico) {
        if (!ValidaRegistro()) return;
        // The vehicle's row must exist before its substitute is written into it.
        if (!EnTransaccion([this] { GrabaRegistro(); })) return;
    }
    AbreDetalle(sRuc, 1, QStringLiteral("frmDetVehiculosSus"), QString(), QString(), bHistorico, sCorrel,
                {Categoria(), txtPlaca->text()});
    txtSustituido->setText(SumaGastoSustituidos(sRuc).Texto());
}

void DialogoVehiculo::SoloLectura() {
    // A sent copy is shown, never changed.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != txtSustituido) e->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{fraCategoria, cboCondicion, cboActividad,
                                                      cboSustitucion, OptGastos, optSustituido})
        w->setEnabled(false);
    cmdAccion[0]->hide();
}

bool DialogoVehiculo::ValidaDedGastos() {
    const QString fecha = mkeFecIng->Texto();
    if (!oUtilidad.FechaEnRango(fecha, QStringLiteral("01/01/1992"), Vb::FechaDMA(Hoy()))) return true;
    return !ValidaMontoMaximo(Vb::Right(fecha, 4), Costo());
}

bool DialogoVehiculo::ValidaMontoMaximo(const QString& sAnho, const Decimal& dMonto) {
    Decimal uit = Vb::ValDec(ObtieneUITPeriodo(sAnho));
    if (sAnho == QLatin1String("1993") && Vb::Val(Vb::Mid(mkeFecIng->Texto(), 4, 2)) < 7) uit = Decimal(1350);
    return dMonto > Decimal(30) * uit;
}

int DialogoVehiculo::CntMaxVeh(const Decimal& dTotalIng) {
    const QString u = ObtieneUIT(QString::number(sEjercicio.toInt() - 1));
    return Casillas::MaximoVehiculos(dTotalIng, u.trimmed().isEmpty() ? Decimal(3950) : Vb::ValDec(u));
}

bool DialogoVehiculo::CalculaMaxVehPer() {
    const long long n =
        ValorOFalla(QStringLiteral("SELECT count(*) FROM TMPFQVWvehic WHERE tip_doc_d = 6 AND doc_id_d = ? "
                                   "AND periodo = ? AND formulario = ? AND ind_ded_gasto = '1'"),
                    {sRuc, sEjercicio, sCodFormulario})
            .toLongLong();
    if (n == 0) return true;  // the first identified vehicle is always allowed
    const auto c = Casillas::LeeCasillas(Casillas::TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{705, 706}});
    const Decimal ingreso = Vb::ValDec(c.value(705)) + Vb::ValDec(c.value(706));
    return n < CntMaxVeh(ingreso);
}
