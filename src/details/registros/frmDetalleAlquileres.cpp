#include "frmDetalleAlquileres.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "ComboCodigo.h"
#include "DireccionEntrada.h"
#include "Ejecucion.h"
#include "FiltrosEntrada.h"
#include "Globales.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

frmDetalleAlquileres::frmDetalleAlquileres(QWidget* parent)
    : DialogoRegistro(QStringLiteral("Registro de Detalle de Alquileres"), QString(), parent) {
    CmbTipDoc245 = Lista(QStringLiteral("CmbTipDoc245"));
    txtDescDoc = Muestra(QStringLiteral("txtDescDoc"));
    txtNumDoc = Texto(QStringLiteral("txtNumDoc"), 15, [this](int t) {
        if (CmbTipDoc245->currentText().left(3).trimmed().isEmpty()) {
            Aviso(QStringLiteral("Tipo de Documento Inválido"));
            CmbTipDoc245->setFocus();
            return 0;
        }
        const int k = Vb::Mid(CmbTipDoc245->currentText(), 71, 1) == QLatin1String("5")
                          ? oUtilidad.TeclaNumerica(t, false, 0, 0)
                          : oUtilidad.TeclaAlfanumerica(t, false, false);
        return oUtilidad.TeclaMayuscula(k);
    });
    txtMontoAnual = Monto(QStringLiteral("txtMontoAnual"));
    auto* tipos = new QGroupBox(QStringLiteral("¿Que tipo de bien ha alquilado?"), marco);
    auto* tl = new QVBoxLayout(tipos);
    grupoBien = new QButtonGroup(this);
    const char* bienes[] = {"Bien Mueble", "Bien Inmueble (Predios)", "Bien Inmueble distinto de predios"};
    for (int i = 1; i <= 3; ++i) {
        optbien[i] = new QRadioButton(QString::fromUtf8(bienes[i - 1]), tipos);
        optbien[i]->setObjectName(QStringLiteral("optbien(%1)").arg(i));
        grupoBien->addButton(optbien[i], i);
        tl->addWidget(optbien[i]);
    }
    frmBien = new QGroupBox(QStringLiteral("Seleccione el bien"), marco);
    frmBien->setObjectName(QStringLiteral("frmBien"));
    auto* bl = new QGridLayout(frmBien);
    cboMueble = new ComboCodigo(frmBien);
    cboMueble->setObjectName(QStringLiteral("cboMueble"));
    // The box is as wide as a whole item (code, blanks and text) whatever list it holds.
    cboMueble->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboMueble->setMinimumContentsLength(37);
    lblDes = new QLabel(frmBien);
    lblDes->setObjectName(QStringLiteral("lblDes"));
    lblEtiqueta = new QLabel(frmBien);
    lblEtiqueta->setObjectName(QStringLiteral("lblEtiqueta"));
    txtDes = CajaEntrada(frmBien, QStringLiteral("txtDes"), 50,
                         [](int t) { return oUtilidad.TeclaDescripcion(oUtilidad.TeclaMayuscula(t), 0, 0); });
    // The good's name and the identification's label take the room of their longest texts.
    lblDes->setMinimumWidth(lblDes->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('M'))));
    lblEtiqueta->setMinimumWidth(lblEtiqueta->fontMetrics().horizontalAdvance(QStringLiteral("Partida Registral  ")));
    bl->addWidget(cboMueble, 0, 0);
    bl->addWidget(lblDes, 0, 1);
    bl->addWidget(lblEtiqueta, 1, 0);
    bl->addWidget(txtDes, 1, 1);
    bl->setColumnStretch(1, 1);
    Renglon(QStringLiteral("Tipo de Documento :"), CmbTipDoc245, txtDescDoc);
    Renglon(QStringLiteral("Número de Documento :"), txtNumDoc);
    Renglon(QStringLiteral("Monto anual del alquiler (S/) :"), txtMontoAnual);
    Renglon(QString(), tipos);
    Renglon(QString(), frmBien);
    // The address a rental holds (the importer may write one): never shown,
    // only carried through a change.
    direccion = new DireccionEntrada(this, QStringLiteral("txtValor"), true);
    if (auto* v = qobject_cast<QVBoxLayout*>(layout())) {
        v->addWidget(direccion->fraUbigeo);
        v->addWidget(direccion->fraDireccion);
    }
    Botones(QStringLiteral("Aceptar"), QStringLiteral("Salir"), QStringLiteral("CmdGrabar"),
            QStringLiteral("cmdCancelar"));
    // The window keeps one size whatever kind of good is chosen: the good's
    // frame and its identification keep their room while hidden.
    for (QWidget* w : {static_cast<QWidget*>(frmBien), static_cast<QWidget*>(txtDes)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    frmBien->hide();
    txtDes->hide();
    direccion->fraUbigeo->hide();
    direccion->fraDireccion->hide();
    // A new rental starts at the amount.
    setTabOrder(txtMontoAnual, optbien[1]);
    connect(CmbTipDoc245, &ComboCodigo::Click, this, [this] { CmbTipDoc245_Click(); });
    connect(grupoBien, &QButtonGroup::idClicked, this, [this](int i) { optbien_Click(i); });
    connect(cboMueble, &ComboCodigo::Click, this, [this] { cboMueble_Click(); });
    config.ayuda = 1050;
    config.primerControl = QStringLiteral("CmbTipDoc245");
    config.claves = {QStringLiteral("txtNumDoc"), QStringLiteral("CmbTipDoc245")};
    MarcaCambios({{"txtNumDoc", Evento::Tecla}, {"txtMontoAnual", Evento::Tecla}, {"txtDes", Evento::Tecla}});
    const auto numero = [this] { return txtNumDoc->text().trimmed(); };
    const auto ruc = [this] { return CmbTipDoc245->currentText().startsWith(QLatin1String("06")); };
    reglas = {
        {[numero] { return numero().isEmpty(); }, QStringLiteral("Número de Documento Inválido"),
         QStringLiteral("txtNumDoc")},
        {[this] { return CmbTipDoc245->currentText().left(3).trimmed().isEmpty(); },
         QStringLiteral("Tipo de Documento Inválido"), QStringLiteral("CmbTipDoc245")},
        {[this] { return !ValidaNumDoc(CmbTipDoc245->currentText().left(3).trimmed(), txtNumDoc->text()); },
         QStringLiteral("Número de Documento Inválido"), QStringLiteral("txtNumDoc")},
        {[this, ruc] { return ruc() && !oUtilidad.ValidaRuc(txtNumDoc->text()); },
         QStringLiteral("Número de RUC es Invalido"), QStringLiteral("txtNumDoc")},
        {[this, ruc, numero] { return ruc() && numero() == sRuc.trimmed(); },
         QStringLiteral("No puede registrar alquiler con el número de RUC del declarante"),
         QStringLiteral("txtNumDoc")},
        {[this] { return txtMontoAnual->text().trimmed().isEmpty(); },
         QStringLiteral("Ingrese el monto de alquiler anual"), QStringLiteral("txtMontoAnual")},
        {[this] { return Vb::ValDec(txtMontoAnual->text().trimmed()).EsCero(); },
         QStringLiteral("El monto anual del alquiler debe ser mayor a 0."), QStringLiteral("txtMontoAnual")},
        {[this] { return Bien() == 0; }, QStringLiteral("Debe seleccionar el tipo de bien que ha alquilado")},
        // A property (predio) needs no good and no identification.
        {[this] { return Bien() != 2 && cboMueble->currentText().trimmed().isEmpty(); },
         QStringLiteral("Debe elegir el bien")},
        {[this] { return Bien() != 2 && txtDes->text().trimmed().isEmpty(); },
         QStringLiteral("Debe registrar el número de placa, matrícula, partida registral u otros."),
         QStringLiteral("txtDes")},
    };
}

int frmDetalleAlquileres::Bien() const { return qMax(grupoBien->checkedId(), 0); }

void frmDetalleAlquileres::FijaBien(int i) {
    if (i >= 1 && i <= 3) {
        optbien[i]->setChecked(true);
        optbien_Click(i);
        return;
    }
    grupoBien->setExclusive(false);
    for (int k = 1; k <= 3; ++k) optbien[k]->setChecked(false);
    grupoBien->setExclusive(true);
}

void frmDetalleAlquileres::LlenaCombos() {
    CargaComboTipoDocLargo(CmbTipDoc245, 89, false);
    CmbTipDoc245->setCurrentIndex(-1);
    AnchoCombo(this, CmbTipDoc245, 40);
    direccion->LlenaListas();
}

void frmDetalleAlquileres::CmbTipDoc245_Click() {
    AnchoCombo(this, CmbTipDoc245, 40);
    const QString item = CmbTipDoc245->currentText();
    const int largo = static_cast<int>(Vb::Val(Vb::Mid(item, 68, 3)));
    txtNumDoc->setMaxLength(largo > 0 ? largo : 15);
    txtNumDoc->clear();
    txtDescDoc->setText(Vb::Mid(item, 8, 65));
    txtDescDoc->setCursorPosition(0);
    if (bCargando) return;
    if (txtNumDoc->isEnabled()) txtNumDoc->setFocus();
    bCambio = true;
}

// The kind of good: a movable good or another immovable good is chosen from
// its list; a property (predio) needs neither.
void frmDetalleAlquileres::optbien_Click(int i) {
    if (i == 1 || i == 3) {
        cboMueble->clear();
        CargaComboLike(cboMueble, i == 1 ? QStringLiteral("602") : QStringLiteral("603"), QStringLiteral("*"),
                       20, 1, false, i == 1 ? 1 : 2);
        AnchoCombo(this, cboMueble, 60);
        frmBien->show();
    } else {
        frmBien->hide();
    }
    cboMueble->setCurrentIndex(-1);
    lblDes->clear();
}

void frmDetalleAlquileres::cboMueble_Click() {
    const QString item = cboMueble->currentText();
    lblDes->setText(Vb::Mid(item, 17, 20).trimmed());
    txtDes->show();
    if (!bCargando) {
        txtDes->clear();
        lblEtiqueta->clear();
    }
    const int codigo = static_cast<int>(Vb::Val(item.left(2)));
    const int bien = Bien();
    if (codigo == 1 && bien == 1) {
        lblEtiqueta->setText(QStringLiteral("Número de Placa"));
        txtDes->setMaxLength(7);
    } else if (codigo == 1 && bien == 3) {
        lblEtiqueta->setText(QStringLiteral("Partida Registral"));
        txtDes->setMaxLength(50);
    } else if (codigo == 3 || codigo == 4) {
        lblEtiqueta->setText(QStringLiteral("Matrícula"));
        txtDes->setMaxLength(10);
    } else if (codigo == 2) {
        lblEtiqueta->clear();
        txtDes->setMaxLength(50);
    }
}

long frmDetalleAlquileres::GeneraCorrel() {
    const QVariant m = ValorOFalla(QStringLiteral("SELECT max(correl_pred) FROM TMPFQVUALQUILER"));
    return (m.isNull() ? 0L : static_cast<long>(m.toLongLong())) + 1;
}

bool frmDetalleAlquileres::DomRepetido(const QString& clave) {
    // A new rental has no row of its own yet: every stored rental counts.
    QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT * FROM TMPFQVUALQUILER WHERE correl_pred <> ?"),
                                 {EsNuevo() ? -1.0 : Vb::Val(sCorrel)});
    while (q.next())
        if (DireccionEntrada::ClaveDe(q.record()) == clave) return true;
    return false;
}

bool frmDetalleAlquileres::ValidaDetPred() {
    if (!AplicaReglas(
            direccion->Reglas(QStringLiteral("Ingrese el Número o  el kilómetro o la manzana"), QString())))
        return false;
    try {
        if (DomRepetido(direccion->Clave()) &&
            Mensajes::Muestra(
                QStringLiteral("Ya ingresó este predio, desea ingresar predio con la misma dirección?"),
                Msg::SiNo | Msg::Pregunta, windowTitle()) != Msg::RSi)
            return false;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return false;
    }
    return true;
}

// A rental is found by its own number: a change updates that row and never adds another.
void frmDetalleAlquileres::GrabaRegistro() {
    const bool nuevo =
        EsNuevo() ||
        !ValorOFalla(QStringLiteral("SELECT 1 FROM TMPFQVUALQUILER WHERE tip_doc_d = 6 AND doc_id_d = ? "
                                    "AND periodo = ? AND formulario = ? AND correl_pred = ?"),
                     {sRuc, sEjercicio, sCodFormulario, Vb::Val(sCorrel)})
             .isValid();
    const long correl = nuevo ? GeneraCorrel() : static_cast<long>(Vb::Val(sCorrel));
    Registro r;
    r.tabla = QStringLiteral("TMPFQVUALQUILER");
    r.claves = {{QStringLiteral("correl_pred"), [correl] { return static_cast<qlonglong>(correl); }}};
    r.soloNuevo = {{QStringLiteral("tipo_doc"),
                    [this] { return static_cast<int>(Vb::Val(CmbTipDoc245->currentText().left(3))); }},
                   {QStringLiteral("nro_doc"), [this] { return txtNumDoc->text(); }}};
    r.datos = {
        {QStringLiteral("mto_alquiler"),
         [this] { return Vb::Formato(txtMontoAnual->text().trimmed(), QStringLiteral("##############0")); }},
        {QStringLiteral("tip_bien"), [this] { return Bien(); }},
        {QStringLiteral("des_bien"),
         [this] {
             const QString c = cboMueble->currentText().left(2).trimmed();
             return c.isEmpty() ? QString() : Vb::Formato(c, QStringLiteral("0#"));
         }},
        {QStringLiteral("des_identificacion"), [this] { return txtDes->text().trimmed(); }},
        {QStringLiteral("cod_ubigeo"), [this] { return direccion->Texto(106); }}};
    const std::vector<Campo> domicilio = direccion->Campos();
    r.datos.insert(r.datos.end(), domicilio.begin(), domicilio.end());
    Upsert(r);
}

// A stored type the list leaves out (02 and 03 are never offered) is shown as
// it is stored, so the row is changed with its own type.
void frmDetalleAlquileres::MuestraTipoAusente() {
    const int tipo = static_cast<int>(Vb::Val(sTipoDoc));
    for (int i = 0; i < CmbTipDoc245->count(); ++i)
        if (static_cast<int>(Vb::Val(CmbTipDoc245->itemText(i).left(3))) == tipo) return;
    const QString nombre = DescTipoDoc(QString::number(tipo), 1);
    CmbTipDoc245->addItem(Vb::Formato(QString::number(tipo), QStringLiteral("00")) + QStringLiteral("  -  ") +
                          Vb::Rellena(nombre, 60) + QStringLiteral("15 0 0"));
}

void frmDetalleAlquileres::CargaRegistro() {
    QSqlQuery q = ConsultaOFalla(
        QStringLiteral(
            "SELECT * FROM TMPFQVUALQUILER WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND "
            "formulario = ? AND tipo_doc = ? AND nro_doc = ? AND correl_pred = ?"),
        {sRuc, sEjercicio, sCodFormulario, sTipoDoc, sNumDoc, Vb::Val(sCorrel)});
    if (!q.next()) return;
    const QSqlRecord f = q.record();
    MuestraTipoAusente();
    UbicaComboNumero(CmbTipDoc245, Vb::Formato(sTipoDoc, QStringLiteral("00")), 3);
    txtNumDoc->setText(sNumDoc);
    txtMontoAnual->setText(Vb::Texto(f.value(QStringLiteral("mto_alquiler"))));
    txtDes->setText(Vb::Texto(f.value(QStringLiteral("des_identificacion"))));
    const int bien = static_cast<int>(Vb::Val(Vb::Texto(f.value(QStringLiteral("tip_bien")))));
    FijaBien(bien);
    if (bien != 2 && bien != 0)
        UbicaComboNumero(cboMueble, Vb::Texto(f.value(QStringLiteral("des_bien"))), 2);
    direccion->Carga(f);
}

void frmDetalleAlquileres::LimpiaRegistro() {
    bCargando = true;
    CargaComboTipoDocLargo(CmbTipDoc245, 89, false);
    CmbTipDoc245->setCurrentIndex(-1);
    AnchoCombo(this, CmbTipDoc245, 40);
    txtDescDoc->clear();
    txtNumDoc->clear();
    txtMontoAnual->clear();
    FijaBien(0);
    cboMueble->setCurrentIndex(-1);
    lblDes->clear();
    txtDes->clear();
    frmBien->hide();
    direccion->Limpia();
    bCargando = false;
    bCambio = false;
}
