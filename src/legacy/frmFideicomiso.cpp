#include "frmFideicomiso.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "ControlesSinMenu.h"
#include "CursorOcupado.h"
#include "Llenado.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "Vb.h"

using SinMenu::Combo;
using SinMenu::Descripcion;

namespace {
CajaImporte* Caja(QWidget* padre, const QString& nombre, int largo) { return SinMenu::CajaTexto(padre, nombre, largo); }
}  // namespace

frmFideicomiso::frmFideicomiso(QWidget* parent) : DialogoEntrada(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Inversión en Fideicomiso"));
    ConstruyeControles();
    ConfiguraParte(fide);
    ConfiguraParte(ben);
    ConfiguraFiduciaria();
    ReglasValida();
    config.accionNuevo = 0;
    config.mensajeDuplicado = QStringLiteral("Ya se registró el dato.");
    config.ayuda = 1056;
    config.primerControl = QStringLiteral("cboDocumentoFide");
    config.claves = {QStringLiteral("cboDocumentoFide"), QStringLiteral("txtNumDocFide"), QStringLiteral("cboTipoFid"),
                     QStringLiteral("txtRazonFidu"),     QStringLiteral("cboDocumentoBen"), QStringLiteral("txtNumDocBen"),
                     QStringLiteral("cboPatrimonio")};
}

QGroupBox* frmFideicomiso::ConstruyeParte(Parte& p, const char* sufijo, const char* titulo, bool mayusculaPaterno) {
    const QString s = QString::fromLatin1(sufijo);
    p.sufijo = QString::fromUtf8(titulo);
    p.marco = new QGroupBox(p.sufijo, this);
    auto* g = new QGridLayout(p.marco);
    p.cboDocumento = Combo(p.marco, QStringLiteral("cboDocumento") + s);
    p.txtDescDoc = Descripcion(p.marco, QStringLiteral("txtDescDoc") + s);
    p.txtNumDoc = Caja(p.marco, QStringLiteral("txtNumDoc") + s, 8);
    p.txtNumDoc->setAlignment(Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("Tipo Documento :"), p.marco), 0, 0);
    g->addWidget(p.cboDocumento, 0, 1);
    g->addWidget(p.txtDescDoc, 0, 2, 1, 3);
    g->setColumnStretch(2, 1);
    g->addWidget(new QLabel(QStringLiteral("Número de Documento :"), p.marco), 1, 0);
    g->addWidget(p.txtNumDoc, 1, 1);
    const char* opciones[] = {"Razón Social", "Nombre "};
    for (int i = 0; i < 2; ++i) {
        p.optDesc[i] = new QRadioButton(QString::fromUtf8(opciones[i]), p.marco);
        p.optDesc[i]->setObjectName(QStringLiteral("optDesc%1(%2)").arg(s).arg(i));
        g->addWidget(p.optDesc[i], 1, 3 + i);
    }
    p.optDesc[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        p.fraDescripcion[i] = new QWidget(p.marco);
        p.fraDescripcion[i]->setObjectName(QStringLiteral("fraDescripcion%1(%2)").arg(s).arg(i));
        g->addWidget(p.fraDescripcion[i], 2, 0, 1, 5);
    }
    p.TxtRazon = Caja(p.fraDescripcion[0], QStringLiteral("TxtRazon") + s, 40);
    auto* r = new QHBoxLayout(p.fraDescripcion[0]);
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(new QLabel(QStringLiteral("Razón Social :"), p.fraDescripcion[0]));
    r->addWidget(p.TxtRazon, 1);
    p.txtApePat = Caja(p.fraDescripcion[1], (mayusculaPaterno ? QStringLiteral("TxtApePat") : QStringLiteral("txtApePat")) + s, 20);
    p.txtApeMat = Caja(p.fraDescripcion[1], QStringLiteral("txtApeMat") + s, 20);
    p.txtNombres = Caja(p.fraDescripcion[1], QStringLiteral("txtNombres") + s, 20);
    auto* n = new QGridLayout(p.fraDescripcion[1]);
    n->setContentsMargins(0, 0, 0, 0);
    const char* rotulos[] = {"Apellido Paterno :", "Apellido Materno :", "Nombres :"};
    CajaImporte* cajas[] = {p.txtApePat, p.txtApeMat, p.txtNombres};
    for (int i = 0; i < 3; ++i) {
        n->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), p.fraDescripcion[1]), 0, i);
        n->addWidget(cajas[i], 1, i);
    }
    p.fraDescripcion[1]->hide();
    return p.marco;
}

void frmFideicomiso::ConstruyeControles() {
    auto* v = new QVBoxLayout(this);
    v->addWidget(ConstruyeParte(fide, "Fide", "Fideicomitente", false));

    auto* fiduciaria = new QGroupBox(QStringLiteral("Empresa Fiduciaria"), this);
    auto* gf = new QGridLayout(fiduciaria);
    cboTipoFid = Combo(fiduciaria, QStringLiteral("cboTipoFid"));
    txtDescTipoEmpFidu = Descripcion(fiduciaria, QStringLiteral("txtDescTipoEmpFidu"));
    txtRazonFidu = Caja(fiduciaria, QStringLiteral("txtRazonFidu"), 40);
    gf->addWidget(new QLabel(QStringLiteral("Cod.Tipo :  "), fiduciaria), 0, 0);
    gf->addWidget(cboTipoFid, 0, 1);
    gf->addWidget(new QLabel(QStringLiteral("Descripción :  "), fiduciaria), 0, 2);
    gf->addWidget(txtDescTipoEmpFidu, 0, 3);
    gf->addWidget(new QLabel(QStringLiteral("Razón Social  Fiduciario :"), fiduciaria), 1, 0);
    gf->addWidget(txtRazonFidu, 1, 1, 1, 3);
    gf->setColumnStretch(3, 1);
    v->addWidget(fiduciaria);

    v->addWidget(ConstruyeParte(ben, "Ben", "Beneficiario", true));

    auto* pie = new QHBoxLayout;
    auto* patrimonio = new QGroupBox(QStringLiteral("Patrimonio Fideicometido"), this);
    cboPatrimonio = Combo(patrimonio, QStringLiteral("cboPatrimonio"));
    txtDescTipoPat = Descripcion(patrimonio, QStringLiteral("txtDescTipoPat"));
    auto* hp = new QHBoxLayout(patrimonio);
    hp->addWidget(cboPatrimonio);
    hp->addWidget(txtDescTipoPat, 1);
    auto* saldo = new QGroupBox(QStringLiteral("Saldo al 31/12/2004"), this);
    txtSaldo = Caja(saldo, QStringLiteral("txtSaldo"), 12);
    (new QHBoxLayout(saldo))->addWidget(txtSaldo);
    pie->addWidget(patrimonio, 3);
    pie->addWidget(saldo, 1);
    v->addLayout(pie);

    SinMenu::CreaBotones(this, cmdAccion, {"&Grabar", "&Salir"});
    v->addLayout(SinMenu::FilaBotones(cmdAccion, 2, false));
    connect(cmdAccion[0], &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cmdAccion[1], &QPushButton::clicked, this, [this] { Salir(); });
    // The lists show their codes; the boxes beside them, the names.
    for (QComboBox* c : {static_cast<QComboBox*>(cboTipoFid), static_cast<QComboBox*>(cboPatrimonio),
                         static_cast<QComboBox*>(fide.cboDocumento), static_cast<QComboBox*>(ben.cboDocumento)})
        c->setFixedWidth(c == cboTipoFid || c == cboPatrimonio ? 70 : 90);
    for (QLineEdit* e : {fide.txtDescDoc, ben.txtDescDoc, txtDescTipoEmpFidu, txtDescTipoPat}) Fondo(e, false);

    // The window's order of tabs, which opens a new entry on the fiduciary type.
    QWidget* orden[] = {cboTipoFid,        ben.cboDocumento,  ben.txtNumDoc,   ben.optDesc[0],  ben.optDesc[1],
                        ben.TxtRazon,      ben.txtApePat,     ben.txtApeMat,   ben.txtNombres,  cboPatrimonio,
                        txtSaldo,          cmdAccion[0],      cmdAccion[1],    txtRazonFidu,    fide.optDesc[0],
                        fide.optDesc[1],   fide.txtNumDoc,    fide.cboDocumento, fide.TxtRazon, fide.txtApePat,
                        fide.txtApeMat,    fide.txtNombres};
    const int n = int(sizeof(orden) / sizeof(orden[0]));
    for (int i = 0; i + 1 < n; ++i) setTabOrder(orden[i], orden[i + 1]);
    resize(640, 480);
}

// ---- the lists ----

void frmFideicomiso::CargaComboTipoDocThis(QComboBox* pCombo, int pPosicion, bool pbElementoBlanco) {
    CargaComboTipoDocSin99(pCombo, pPosicion, pbElementoBlanco);
}

void frmFideicomiso::LlenaCombos() {
    CursorOcupado ocupado;
    CargaComboTipoDocLargo(fide.cboDocumento, 82, false);
    AnchoCombo(this, fide.cboDocumento, 40);
    CargaComboLike(cboTipoFid, QStringLiteral("927"), QStringLiteral("*"), 45, 1, false, 1);
    AnchoCombo(this, cboTipoFid, 65);
    Eventos::DejaPasar();
    CargaComboTipoDocThis(ben.cboDocumento, 88, false);
    AnchoCombo(this, ben.cboDocumento, 40);
    Eventos::DejaPasar();
    // Only the kinds of assets flagged at Funcion's character 71.
    CargaComboLike(cboPatrimonio, QStringLiteral("926"), QStringLiteral("*"), 69, 1, false, 1,
                   {CondicionParam::FuncionIgual(71, 1, QStringLiteral("1"))});
    AnchoCombo(this, cboPatrimonio, 80);
    Eventos::DejaPasar();
    if (iAccion != 1) cboTipoFid->setFocus();
}

void frmFideicomiso::LimpiaRegistro() {
    bCargando = true;
    LlenaCombos();
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{
             fide.txtDescDoc, ben.txtDescDoc, ben.txtApeMat, fide.txtApeMat, ben.txtApePat, fide.txtApePat,
             txtDescTipoEmpFidu, txtDescTipoPat, ben.txtNombres, fide.txtNombres, ben.txtNumDoc, fide.txtNumDoc,
             ben.TxtRazon, fide.TxtRazon, txtRazonFidu, txtSaldo})
        e->clear();
    Eventos::DejaPasar();
    Eventos::DejaPasar();
    bCambio = false;
    bCargando = false;
}

// ---- the row ----

void frmFideicomiso::CargaRegistro() {
    Registro clave = DefRegistro();
    const QSqlRecord fila = LeeRegistro(clave);
    // The key asked for is shown, found or not; a code a list lacks shows as
    // stored, so a change is written under this key only.
    CargaParte(fide, sTipoDocFide, sNroDocFide, fila, QStringLiteral("fide"));
    SinMenu::UbicaOMuestra(cboTipoFid, sTipoEmpFidu, 2, QStringLiteral("927"), 45);
    txtRazonFidu->setText(fila.isEmpty() ? sRazonFidu : Vb::Texto(fila.value(QStringLiteral("des_razon_fidu"))));
    CargaParte(ben, sTipoDocBen, sNroDocBen, fila, QStringLiteral("ben"));
    SinMenu::UbicaOMuestra(cboPatrimonio, sCodPatFide, 2, QStringLiteral("926"), 69);
    if (!fila.isEmpty()) txtSaldo->setText(Vb::Texto(fila.value(QStringLiteral("mto_saldo"))));
}

DialogoEntrada::Registro frmFideicomiso::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGFIDEICO");
    // A change writes the row it was opened for, whatever the lists show.
    const bool guardada = iAccion == 1;
    auto texto = [guardada](const QString& guardado, const QString& elegido) {
        return [v = guardada ? guardado : elegido] { return QVariant(v); };
    };
    auto numero = [guardada](const QString& guardado, const QString& elegido) {
        return [v = Vb::Val(guardada ? guardado : elegido)] { return QVariant(static_cast<int>(v)); };
    };
    r.claves = {
        {QStringLiteral("tipo_doc_fide"), numero(sTipoDocFide, Vb::Left(fide.cboDocumento->currentText(), 2))},
        {QStringLiteral("nro_doc_fide"), texto(sNroDocFide, fide.txtNumDoc->text())},
        {QStringLiteral("tip_emp_fidu"), texto(sTipoEmpFidu, Vb::Left(cboTipoFid->currentText(), 2))},
        {QStringLiteral("des_razon_fidu"), texto(sRazonFidu, txtRazonFidu->text())},
        {QStringLiteral("tipo_doc_ben"), numero(sTipoDocBen, Vb::Left(ben.cboDocumento->currentText(), 2))},
        {QStringLiteral("nro_doc_ben"), texto(sNroDocBen, ben.txtNumDoc->text())},
        {QStringLiteral("cod_pat_fide"), texto(sCodPatFide, Vb::Left(cboPatrimonio->currentText(), 2))},
    };
    r.soloNuevo = {{QStringLiteral("semana"), [] { return 0; }}};
    DatosParte(fide, QStringLiteral("fide"), r.datos);
    DatosParte(ben, QStringLiteral("ben"), r.datos);
    r.datos.push_back({QStringLiteral("mto_saldo"), [this] { return QVariant(txtSaldo->text()); }});
    return r;
}

bool frmFideicomiso::ChequeosGrabacion() { return LargosValidos(DefRegistro()); }
