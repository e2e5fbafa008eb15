#include "frmInverExtranjero.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "ControlesSinMenu.h"
#include "Ejecucion.h"
#include "Llenado.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "Teclas.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

Decimal Porcentaje(const QString& texto) { return Vb::ValDec(texto.trimmed()); }

QGroupBox* Marco(QWidget* padre, const char* nombre, const QString& titulo) {
    auto* g = new QGroupBox(titulo, padre);
    g->setObjectName(QString::fromLatin1(nombre));
    return g;
}

ComboCodigo* Combo(QWidget* padre, const char* nombre, int ancho) {
    ComboCodigo* c = SinMenu::Combo(padre, QString::fromLatin1(nombre));
    c->setFixedWidth(ancho);
    return c;
}

QLineEdit* Descripcion(QWidget* padre, const char* nombre) { return SinMenu::Descripcion(padre, QString::fromLatin1(nombre)); }

}  // namespace

frmInverExtranjero::frmInverExtranjero(QWidget* parent) : DialogoEntrada(parent) {
    setWindowTitle(QStringLiteral("Inversiones en el Extranjero"));
    ConstruyeControles();
    ConfiguraCajas();
    config.accionNuevo = 0;
    config.mensajeDuplicado = QStringLiteral("Ya se registró esta información");
    config.ayuda = 1001;
    config.primerControl = QStringLiteral("TxtBeneficiario");
    config.claves = {QStringLiteral("TxtBeneficiario"), QStringLiteral("cboPais"), QStringLiteral("cboVinculacion"),
                     QStringLiteral("cboTipoOper")};
    auto vacio = [](const QString& t) { return t.trimmed().isEmpty(); };
    reglas = {
        {[=, this] { return vacio(TxtBeneficiario->text()); }, QStringLiteral("Ingrese el beneficiario."),
         QStringLiteral("TxtBeneficiario")},
        {[=, this] { return vacio(Vb::Left(cboPais->currentText(), 4)); }, QStringLiteral("Seleccione el País."),
         QStringLiteral("cboPais")},
        {[=, this] { return vacio(Vb::Left(cboVinculacion->currentText(), 2)); },
         QStringLiteral("Seleccione la vinculación."), QStringLiteral("cboVinculacion")},
        {[=, this] { return txtPorcentaje->isEnabled() && vacio(txtPorcentaje->text()); },
         QStringLiteral("Ingrese el porcentaje."), QStringLiteral("txtPorcentaje")},
        {[=, this] { return vacio(Vb::Left(cboTipoOper->currentText(), 2)); },
         QStringLiteral("Seleccione el tipo de operación."), QStringLiteral("cboTipoOper")},
        {[=, this] { return vacio(txtSaldo->text()); }, QStringLiteral("Debe registrar el Saldo ."), QStringLiteral("txtSaldo")},
        {[this] { return Vb::ANumero(txtSaldo->text().trimmed()).EsCero(); }, QStringLiteral("El Saldo debe ser mayor a 0."),
         QStringLiteral("txtSaldo")},
        {[this] {
             const Decimal p = Porcentaje(txtPorcentaje->text());
             return VinculoConPorcentaje() && !(p > Decimal(0) && p <= Decimal(100));
         },
         QStringLiteral("El porcentaje debe ser mayor que 0 y menor o igual a 100%."), QStringLiteral("txtPorcentaje")},
    };
}

void frmInverExtranjero::ConstruyeControles() {
    auto* v = new QVBoxLayout(this);
    fra001 = Marco(this, "fra001", QStringLiteral("Datos de la Inversión"));
    auto* dentro = new QVBoxLayout(fra001);

    Frame1 = Marco(fra001, "Frame1", QStringLiteral("Razón Social, Entidad o Nombre de la Empresa en el Exterior"));
    TxtBeneficiario = SinMenu::CajaTexto(Frame1, QStringLiteral("TxtBeneficiario"), 40);
    (new QVBoxLayout(Frame1))->addWidget(TxtBeneficiario);

    Frame2 = Marco(fra001, "Frame2", QStringLiteral("País"));
    cboPais = Combo(Frame2, "cboPais", 90);
    lblPais = new QLabel(Frame2);
    lblPais->setObjectName(QStringLiteral("lblPais"));
    lblPais->setFrameShape(QFrame::Box);
    auto* pais = new QHBoxLayout(Frame2);
    pais->addWidget(cboPais);
    pais->addWidget(lblPais, 1);

    Frame4 = Marco(fra001, "Frame4", QStringLiteral("Vinculación con la empresa en el exterior"));
    cboVinculacion = Combo(Frame4, "cboVinculacion", 70);
    txtDescVinc = Descripcion(Frame4, "txtDescVinc");
    txtPorcentaje = new CajaImporte(Frame4);
    txtPorcentaje->setObjectName(QStringLiteral("txtPorcentaje"));
    txtPorcentaje->setFixedWidth(80);
    auto* vinculo = new QGridLayout(Frame4);
    vinculo->addWidget(new QLabel(QStringLiteral("Código :"), Frame4), 0, 0);
    vinculo->addWidget(new QLabel(QStringLiteral("Descripción :"), Frame4), 0, 1);
    vinculo->addWidget(new QLabel(QStringLiteral("% de participación : "), Frame4), 0, 2);
    vinculo->addWidget(cboVinculacion, 1, 0);
    vinculo->addWidget(txtDescVinc, 1, 1);
    vinculo->addWidget(txtPorcentaje, 1, 2);
    vinculo->setColumnStretch(1, 1);

    Frame3 = Marco(fra001, "Frame3", QStringLiteral("Tipo de operación realizada"));
    cboTipoOper = Combo(Frame3, "cboTipoOper", 70);
    txtDesTipoOper = Descripcion(Frame3, "txtDesTipoOper");
    auto* operacion = new QGridLayout(Frame3);
    operacion->addWidget(new QLabel(QStringLiteral("Código :"), Frame3), 0, 0);
    operacion->addWidget(new QLabel(QStringLiteral("Descripción :"), Frame3), 0, 1);
    operacion->addWidget(cboTipoOper, 1, 0);
    operacion->addWidget(txtDesTipoOper, 1, 1);
    operacion->setColumnStretch(1, 1);

    txtSaldo = new CajaImporte(fra001);
    txtSaldo->setObjectName(QStringLiteral("txtSaldo"));
    txtSaldo->setAlignment(Qt::AlignRight);
    txtSaldo->setFixedWidth(160);
    auto* saldo = new QHBoxLayout;
    saldo->addStretch();
    saldo->addWidget(new QLabel(QStringLiteral("Saldo al 31/12/2004 :"), fra001));
    saldo->addWidget(txtSaldo);
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame4),
                       static_cast<QWidget*>(Frame3)})
        dentro->addWidget(w);
    dentro->addLayout(saldo);
    v->addWidget(fra001);

    SinMenu::CreaBotones(this, cmdAccion, {"&Aceptar", "&Salir"});
    v->addLayout(SinMenu::FilaBotones(cmdAccion, 2, false));
    connect(cmdAccion[0], &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cmdAccion[1], &QPushButton::clicked, this, [this] { Salir(); });
    QWidget* orden[] = {TxtBeneficiario, cboPais, cboVinculacion, txtPorcentaje, cboTipoOper, txtSaldo, cmdAccion[0], cmdAccion[1]};
    for (int i = 0; i + 1 < 8; ++i) setTabOrder(orden[i], orden[i + 1]);
    resize(620, 420);
}

void frmInverExtranjero::ConfiguraCajas() {
    // The company's name: capitals, digits and blanks only.
    TxtBeneficiario->FijaFiltro([](int k) {
        k = oUtilidad.TeclaMayuscula(k);
        const bool pasa = k == ' ' || k == 8 || (k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z');
        return pasa ? k : 0;
    });
    connect(TxtBeneficiario, &CajaImporte::LostFocus, this,
            [this] { TxtBeneficiario->setText(TxtBeneficiario->text().trimmed()); });

    // The percentage: a point allowed, three digits before it, "100.00" at most.
    txtPorcentaje->FijaFormatos(QStringLiteral("###.#0"), QStringLiteral("##0.#0"));
    txtPorcentaje->FijaVaciado(CajaImporte::VaciaShiftInsert | CajaImporte::VaciaClicDerecho);
    txtPorcentaje->FijaFiltro([this](int k) {
        k = oUtilidad.TeclaNumerica(k, true, 0, 0);
        txtPorcentaje->setMaxLength(k == '.' || txtPorcentaje->text().contains(u'.') ? 6 : 3);
        return k;
    });
    connect(txtPorcentaje, &CajaImporte::KeyPress, this, [this](int* k) { TeclaPorcentaje(k); });
    connect(txtPorcentaje, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty() && Porcentaje(t) > Decimal(100)) txtPorcentaje->setText(QStringLiteral("100.00"));
    });

    // The balance: digits, 12 until the box is first left, 15 afterwards.
    txtSaldo->FijaFormatos(QStringLiteral("############"), QStringLiteral("###,###,###,##0"));
    txtSaldo->setMaxLength(12);
    connect(txtSaldo, &CajaImporte::KeyPress, this, [this](int*) {
        if (!bCargando) bCambio = true;
    });
    connect(txtSaldo, &CajaImporte::LostFocus, this, [this] { txtSaldo->setMaxLength(15); });

    connect(cboPais, &ComboCodigo::Click, this, [this] { lblPais->setText(Vb::Mid(cboPais->currentText(), 5).trimmed()); });
    connect(cboVinculacion, &ComboCodigo::Click, this, [this] { EligeVinculo(); });
    connect(cboTipoOper, &ComboCodigo::Click, this,
            [this] { SinMenu::MuestraTexto(txtDesTipoOper, Vb::Mid(cboTipoOper->currentText(), 18, 30)); });
    cboPais->installEventFilter(this);
    for (QLineEdit* e : {txtDescVinc, txtDesTipoOper}) Fondo(e, false);
}

bool frmInverExtranjero::eventFilter(QObject* obj, QEvent* ev) {
    // Enter in the country list moves on, as in the boxes.
    if (obj == cboPais && ev->type() == QEvent::KeyPress && Teclas::Codigo(static_cast<QKeyEvent*>(ev)) == 13)
        PasaTab(QStringLiteral("TAB"));
    return DialogoEntrada::eventFilter(obj, ev);
}

void frmInverExtranjero::TeclaPorcentaje(int* tecla) {
    // A second point is dropped and is no edit.
    if (*tecla == '.' && txtPorcentaje->text().contains(u'.')) {
        *tecla = 0;
        return;
    }
    if (!bCargando) bCambio = true;
}

bool frmInverExtranjero::VinculoConPorcentaje() const { return Vb::Mid(cboVinculacion->currentText(), 123, 1) == QLatin1String("1"); }

void frmInverExtranjero::EligeVinculo() {
    SinMenu::MuestraTexto(txtDescVinc, Vb::Mid(cboVinculacion->currentText(), 18, 69));
    if (VinculoConPorcentaje()) {
        txtPorcentaje->setEnabled(true);
        Fondo(txtPorcentaje, true);
    } else {
        txtPorcentaje->clear();
        txtPorcentaje->setEnabled(false);
        Fondo(txtPorcentaje, false);
    }
}

// ---- the lists ----

void frmInverExtranjero::CargaComboPais(QComboBox* cboCombo, const QString& sNumParm, const QString& slike,
                                        int iLenFuncion, int iDesde, bool pbElementoBlanco) {
    CargaComboLike(cboCombo, sNumParm, slike, iLenFuncion, iDesde, pbElementoBlanco, 2,
                   {CondicionParam::ArgumentoNoEn({QStringLiteral("9589")})});
}

void frmInverExtranjero::LlenaCombos() {
    CargaComboPais(cboPais, QStringLiteral("976"), QStringLiteral("*"), 50, 1, false);
    AnchoCombo(this, cboPais, 60);
    CargaComboLike(cboVinculacion, QStringLiteral("918"), QStringLiteral("*"), 115, 1, false, 1);
    AnchoCombo(this, cboVinculacion, 70);
    // Only the operations flagged at Funcion's character 71.
    CargaComboLike(cboTipoOper, QStringLiteral("919"), QStringLiteral("*"), 75, 1, false, 1,
                   {CondicionParam::FuncionIgual(71, 1, QStringLiteral("1"))});
    AnchoCombo(this, cboTipoOper, 45);
}

void frmInverExtranjero::LimpiaRegistro() {
    bCargando = true;
    LlenaCombos();
    Eventos::DejaPasar();
    lblPais->clear();
    for (QLineEdit* e : {static_cast<QLineEdit*>(TxtBeneficiario), txtDescVinc, txtDesTipoOper,
                         static_cast<QLineEdit*>(txtPorcentaje), static_cast<QLineEdit*>(txtSaldo)})
        e->clear();
    Eventos::DejaPasar();
    bCambio = false;
    bCargando = false;
}

// ---- the row ----

void frmInverExtranjero::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(DefRegistro());
    // The key asked for is shown, found or not, and a code the lists lack
    // shows as stored: a change is written under this key only.
    TxtBeneficiario->setText(sEmpresa);
    SinMenu::UbicaOMuestra(cboPais, sPais, 4, QStringLiteral("976"), 50);
    SinMenu::UbicaOMuestra(cboVinculacion, sVinculo, 2, QStringLiteral("918"), 115);
    SinMenu::UbicaOMuestra(cboTipoOper, sOperacion, 2, QStringLiteral("919"), 75);
    if (r.isEmpty()) return;
    txtPorcentaje->setText(Vb::Texto(r.value(QStringLiteral("mto_porc"))));
    txtSaldo->setText(Vb::Texto(r.value(QStringLiteral("mto_saldo"))));
}

DialogoEntrada::Registro frmInverExtranjero::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGINVEXT");
    const bool guardada = iAccion == 1;
    auto clave = [guardada](const QString& guardado, const QString& elegido) {
        return [v = guardada ? guardado : elegido] { return QVariant(v); };
    };
    r.claves = {{QStringLiteral("des_emp_ext"), clave(sEmpresa, TxtBeneficiario->text().trimmed())},
                {QStringLiteral("cod_pais"), clave(sPais, Vb::Left(cboPais->currentText(), 4))},
                {QStringLiteral("cod_vinc"), clave(sVinculo, Vb::Left(cboVinculacion->currentText(), 2))},
                {QStringLiteral("tipo_oper"), clave(sOperacion, Vb::Left(cboTipoOper->currentText(), 2))}};
    r.soloNuevo = {{QStringLiteral("semana"), [] { return 0; }}};
    // Amounts are kept without separators; the percentage follows the link:
    // a link without one stores none, whatever an earlier link left.
    r.datos = {{QStringLiteral("mto_porc"),
                [this] {
                    return VinculoConPorcentaje() ? QVariant(Vb::Formato(Porcentaje(txtPorcentaje->text()), QStringLiteral("##0.00")))
                                                  : QVariant();
                }},
               {QStringLiteral("mto_saldo"), [this] { return QVariant(Vb::Formato(txtSaldo->text(), QStringLiteral("############"))); }}};
    return r;
}

bool frmInverExtranjero::ChequeosGrabacion() { return LargosValidos(DefRegistro()); }
