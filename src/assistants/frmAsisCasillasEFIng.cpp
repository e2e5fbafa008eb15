#include "frmAsisCasillasEFIng.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QVBoxLayout>

#include "CursorOcupado.h"
#include "Declaracion.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

const QString kConsolidado = QStringLiteral("CONSOLIDADO SALDOS MENORES A 3 UIT");

CajaImporte* Caja(const QString& nombre, QWidget* padre, int largo, bool texto = true) {
    auto* c = new CajaImporte(padre);
    c->setObjectName(nombre);
    c->setMaxLength(largo);
    if (texto)
        c->FijaComoTexto();
    else
        c->FijaFormatos(QString(), QString());
    return c;
}

// Names in upper case: a key is kept when it may stand in a name, or is Enter.
int TeclaNombre(int tecla) {
    const int t = oUtilidad.TeclaMayuscula(tecla);
    return t == 13 || oUtilidad.TeclaLetra(t, true) != 0 ? t : 0;
}

}  // namespace

frmAsisCasillasEFIng::frmAsisCasillasEFIng(QWidget* parent) : DialogoEntrada(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* v = new QVBoxLayout(this);

    FraDocumento1 = new QGroupBox(QStringLiteral("Documento"), this);
    FraDocumento1->setObjectName(QStringLiteral("FraDocumento1"));
    auto* fd = new QFormLayout(FraDocumento1);
    cboDocumento = new QComboBox(FraDocumento1);
    cboDocumento->setObjectName(QStringLiteral("cboDocumento"));
    txtDescDoc = new QLineEdit(FraDocumento1);
    txtDescDoc->setObjectName(QStringLiteral("txtDescDoc"));
    txtDescDoc->setEnabled(false);
    Fondo(txtDescDoc, false);
    TxtNumDoc = Caja(QStringLiteral("TxtNumDoc"), FraDocumento1, 15);
    TxtNumDoc->setAlignment(Qt::AlignRight);
    fd->addRow(QStringLiteral("Codigo. :"), cboDocumento);
    fd->addRow(QStringLiteral("Descripción :"), txtDescDoc);
    fd->addRow(QStringLiteral("Número de Documento :"), TxtNumDoc);
    v->addWidget(FraDocumento1);

    fraDesc = new QGroupBox(QStringLiteral("Nombre o Razón Social"), this);
    fraDesc->setObjectName(QStringLiteral("fraDesc"));
    auto* dv = new QVBoxLayout(fraDesc);
    auto* opciones = new QHBoxLayout;
    const char* textos[] = {"Razón Social", "Nombre "};
    for (int i = 0; i < 2; ++i) {
        optDesc[i] = new QRadioButton(QString::fromUtf8(textos[i]), fraDesc);
        optDesc[i]->setObjectName(QStringLiteral("optDesc(%1)").arg(i));
        opciones->addWidget(optDesc[i]);
        connect(optDesc[i], &QRadioButton::clicked, this, [this, i] { optDesc_Click(i); });
        optDesc[i]->installEventFilter(this);
    }
    dv->addLayout(opciones);
    // The two name frames take turns in one place, which keeps the room of
    // the larger: choosing the name form moves nothing else in the dialog.
    auto* turno = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        fraDescripcion[i] = new QGroupBox(fraDesc);
        fraDescripcion[i]->setObjectName(QStringLiteral("fraDescripcion(%1)").arg(i));
        QSizePolicy p = fraDescripcion[i]->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        fraDescripcion[i]->setSizePolicy(p);
        turno->addWidget(fraDescripcion[i], 0, 0, Qt::AlignTop);
    }
    dv->addLayout(turno);
    auto* f0 = new QFormLayout(fraDescripcion[0]);
    TxtRazon = Caja(QStringLiteral("TxtRazon"), fraDescripcion[0], 40);
    f0->addRow(QStringLiteral("Razón Social :"), TxtRazon);
    auto* f1 = new QFormLayout(fraDescripcion[1]);
    TxtApePat = Caja(QStringLiteral("TxtApePat"), fraDescripcion[1], 20);
    txtApeMat = Caja(QStringLiteral("txtApeMat"), fraDescripcion[1], 20);
    txtNombre1 = Caja(QStringLiteral("txtNombre1"), fraDescripcion[1], 20);
    f1->addRow(QStringLiteral("Apellido Paterno :"), TxtApePat);
    f1->addRow(QStringLiteral("Apellido Materno :"), txtApeMat);
    f1->addRow(QStringLiteral("Nombres :"), txtNombre1);
    fraDescripcion[0]->hide();
    v->addWidget(fraDesc);

    fraSaldo = new QGroupBox(this);
    fraSaldo->setObjectName(QStringLiteral("fraSaldo"));
    auto* fs = new QHBoxLayout(fraSaldo);
    txtSaldo = Caja(QStringLiteral("txtSaldo"), fraSaldo, 12, false);
    txtSaldo->setAlignment(Qt::AlignRight);
    fs->addWidget(txtSaldo);
    v->addWidget(fraSaldo);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const char* acciones[] = {"&Grabar", "&Salir"};
    for (int i = 0; i < 2; ++i) {
        cmdAccion[i] = new QPushButton(QString::fromUtf8(acciones[i]), this);
        cmdAccion[i]->setObjectName(QStringLiteral("cmdAccion(%1)").arg(i));
        cmdAccion[i]->setAutoDefault(false);
        botones->addWidget(cmdAccion[i]);
    }
    v->addLayout(botones);
    connect(cmdAccion[0], &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cmdAccion[1], &QPushButton::clicked, this, [this] { Salir(); });

    // Key filters: the number by its type, names in upper case, the balance in digits.
    TxtNumDoc->FijaFiltro([this](int t) {
        const int k = Vb::Mid(cboDocumento->currentText(), 71, 1) == QLatin1String("5")
                          ? oUtilidad.TeclaNumerica(t, false, 0, 0)
                          : oUtilidad.TeclaAlfanumerica(t, false, false);
        return oUtilidad.TeclaMayuscula(k);
    });
    connect(TxtNumDoc, &CajaImporte::KeyPress, this, [this](int* t) {
        if (*t == 13 || !Codigo2().trimmed().isEmpty()) return;
        Aviso(QStringLiteral("Tipo de Documento Inválido"));
        *t = 0;
        Foco(cboDocumento);
    });
    for (CajaImporte* c : {TxtRazon, TxtApePat, txtApeMat, txtNombre1}) c->FijaFiltro(TeclaNombre);
    for (CajaImporte* c : {TxtApePat, txtApeMat, txtNombre1})
        connect(c, &CajaImporte::LostFocus, this, [c] { c->setText(c->text().trimmed()); });
    connect(txtSaldo, &CajaImporte::LostFocus, this, [this] {
        txtSaldo->setText(Vb::Formato(Vb::ValDec(txtSaldo->text()), QStringLiteral("###############")));
    });
    connect(cboDocumento, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (i >= 0) cboDocumento_Click();
    });

    config.primerControl = QStringLiteral("cboDocumento");
    config.claves = {QStringLiteral("cboDocumento"), QStringLiteral("TxtNumDoc")};
    MarcaCambios({{"TxtNumDoc", Evento::Tecla}, {"TxtRazon", Evento::Tecla}, {"txtNombre1", Evento::Tecla},
                  {"txtSaldo", Evento::Tecla}, {"TxtApePat", Evento::Texto}, {"txtApeMat", Evento::Texto},
                  {"txtNombre1", Evento::Texto}});
    reglas = {
        {[this] { return TxtNumDoc->text().trimmed().isEmpty(); }, QStringLiteral("Número de Documento Inválido"),
         QStringLiteral("TxtNumDoc"), Msg::Critico, true},
        {[this] { return Codigo2().trimmed().isEmpty(); }, QStringLiteral("Tipo de Documento Inválido"),
         QStringLiteral("cboDocumento"), Msg::Critico, true},
        {[this] { return !ValidaNumDoc(cboDocumento->currentText().left(3), TxtNumDoc->text()); },
         QStringLiteral("Número de Documento Inválido"), QStringLiteral("TxtNumDoc"), Msg::Critico, true},
        {[this] { return Codigo2() == QLatin1String("06") && !oUtilidad.ValidaRuc(TxtNumDoc->text()); },
         QStringLiteral("Número de RUC es Invalido"), QStringLiteral("TxtNumDoc"), Msg::Critico, true},
        {[this] {
             return Codigo2() == QLatin1String("06") && sCasilla == QLatin1String("303") &&
                    TxtNumDoc->text().trimmed() == sRuc.trimmed();
         },
         QStringLiteral("El número de RUC no puede ser igual al del declarante."), QStringLiteral("TxtNumDoc"), Msg::Critico,
         true},
        {[this] { return PorRazon() && TxtRazon->text().trimmed().isEmpty(); }, QStringLiteral("Ingrese Razón Social"),
         QStringLiteral("TxtRazon"), Msg::Critico, true},
        Regla::Prueba(
            [this] {
                if (!optDesc[1]->isChecked()) return QString();
                if (!TxtApePat->text().trimmed().isEmpty() && !txtNombre1->text().trimmed().isEmpty()) return QString();
                return MensajeError(8);
            },
            QStringLiteral("TxtApePat"), Msg::Critico, true),
        Regla::Prueba(
            [this] {
                return txtSaldo->text().trimmed().isEmpty() ? QStringLiteral("Debe ingresar el Saldo al 31/12/") + sEjercicio
                                                            : QString();
            },
            QStringLiteral("txtSaldo"), Msg::Critico, true),
        {[this] {
             return Codigo2() != QLatin1String("99") &&
                    Decimal(3) * Vb::ValDec(sUIT) >= Vb::ValDec(txtSaldo->text());
         },
         QStringLiteral("El Saldo debe ser Mayor a 3 UIT"), QStringLiteral("txtSaldo"), Msg::Critico, true},
    };
}

void frmAsisCasillasEFIng::Form_Load() {
    CursorOcupado ocupado;
    setWindowTitle(QStringLiteral("Detalle de Asistente Casilla ") + sCasilla);
    if (QDialog* lista = Ventanas::Actual(QStringLiteral("frmAsisCasillasEF")))
        setProperty("HelpContextID", lista->property("HelpContextID"));
    bCambio = false;
    bCargando = true;
    txtSaldo->clear();
    fraSaldo->setTitle(QStringLiteral("Saldo al 31/12/") + sEjercicio);
    DialogoEntrada::Form_Load();
    bCargando = true;
    if (DebeCargar() && Codigo2() == QLatin1String("99")) TxtRazon->setEnabled(false);
    sUIT = ObtieneUIT(sEjercicio);
    bCargando = false;
}

void frmAsisCasillasEFIng::LlenaCombos() {
    // Filling chooses no type: the list's first item must not run the type's handler.
    const QSignalBlocker bloqueo(cboDocumento);
    CargaComboTipoDocLargo(cboDocumento, 88, false);
    cboDocumento->setCurrentIndex(-1);
    AnchoCombo(this, cboDocumento, 40);
}

bool frmAsisCasillasEFIng::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress && (obj == optDesc[0] || obj == optDesc[1])) {
        const auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            PasaTab(QStringLiteral("TAB"));
            return true;
        }
    }
    return DialogoEntrada::eventFilter(obj, ev);
}

int frmAsisCasillasEFIng::Tipo() const {
    return static_cast<int>(Vb::Val(cboDocumento->currentText().left(3)));
}

void frmAsisCasillasEFIng::Foco(QWidget* w) {
    if (!bCargando && w && w->isEnabled()) w->setFocus();
}

void frmAsisCasillasEFIng::Elige(int indice) {
    optDesc[indice]->setChecked(true);
    optDesc_Click(indice);
}

void frmAsisCasillasEFIng::cboDocumento_Click() {
    AnchoCombo(this, cboDocumento, 40);
    const QString item = cboDocumento->currentText();
    TxtNumDoc->setMaxLength(qMax(1, static_cast<int>(Vb::Val(Vb::Mid(item, 68, 3)))));
    TxtNumDoc->clear();
    txtDescDoc->setText(Vb::Mid(item, 8, 60));
    txtDescDoc->setCursorPosition(0);  // the name from its beginning, not its trailing blanks
    const QString codigo = Codigo2();
    if (codigo == QLatin1String("00") || codigo == QLatin1String("06")) {
        TxtNumDoc->setEnabled(true);
        TxtRazon->setEnabled(true);
        for (QRadioButton* o : optDesc) o->setEnabled(true);
    } else if (codigo == QLatin1String("99")) {
        TxtNumDoc->setText(QStringLiteral("000000000000"));
        TxtNumDoc->setEnabled(false);
        Elige(0);
        for (QRadioButton* o : optDesc) o->setEnabled(false);
        fraDescripcion[0]->show();
        fraDescripcion[1]->hide();
        TxtRazon->setText(kConsolidado);
        TxtRazon->setEnabled(false);
    } else {
        TxtNumDoc->setEnabled(true);
        Elige(1);
        for (QRadioButton* o : optDesc) o->setEnabled(false);
        TxtRazon->setEnabled(true);
        fraDescripcion[1]->show();
        fraDescripcion[0]->hide();
    }
    // Company name for a RUC and the consolidated row, personal names otherwise.
    Elige(Tipo() == 6 || Tipo() == 99 ? 0 : 1);
    if (bCargando) return;
    Foco(TxtNumDoc);
    bCambio = true;
}

void frmAsisCasillasEFIng::optDesc_Click(int i) {
    fraDescripcion[i]->show();
    fraDescripcion[i]->setEnabled(true);
    fraDescripcion[1 - i]->hide();
    if (i == 0) {
        TxtRazon->setEnabled(Codigo2() != QLatin1String("99"));
        Foco(TxtRazon);
    } else {
        for (QLineEdit* e : {static_cast<QLineEdit*>(TxtApePat), static_cast<QLineEdit*>(txtApeMat),
                             static_cast<QLineEdit*>(txtNombre1)})
            e->setEnabled(true);
        Foco(TxtApePat);
    }
    if (!bCargando) bCambio = true;
}

DialogoEntrada::Registro frmAsisCasillasEFIng::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGCASEF");
    r.claves = {{QStringLiteral("semana"), [] { return 0; }},
                {QStringLiteral("casilla"), [this] { return sCasilla; }},
                {QStringLiteral("tipo_doc"), [this] { return Tipo(); }},
                {QStringLiteral("nro_doc"), [this] { return TxtNumDoc->text(); }}};
    const QString saldo = Vb::Formato(Vb::ValDec(txtSaldo->text()), QStringLiteral("###############"));
    if (PorRazon()) {
        r.datos = {{QStringLiteral("tipo_des"), [] { return QStringLiteral("0"); }},
                   {QStringLiteral("des_nom_razon"), [this] { return TxtRazon->text(); }},
                   {QStringLiteral("des_razon"), [this] { return TxtRazon->text(); }}};
    } else {
        r.datos = {{QStringLiteral("tipo_des"), [] { return QStringLiteral("1"); }},
                   {QStringLiteral("des_nom_razon"),
                    [this] {
                        return (TxtApePat->text() + u' ' + txtApeMat->text() + QStringLiteral(", ") + txtNombre1->text())
                            .left(60);
                    }},
                   {QStringLiteral("des_apellido_p"), [this] { return TxtApePat->text(); }},
                   {QStringLiteral("des_apellido_m"), [this] { return txtApeMat->text(); }},
                   {QStringLiteral("des_nombres"), [this] { return txtNombre1->text(); }}};
    }
    r.datos.push_back({QStringLiteral("saldo"), [saldo] { return saldo; }});
    return r;
}

void frmAsisCasillasEFIng::CargaRegistro() {
    Registro r = DefRegistro();
    r.claves[2].valor = [this] { return static_cast<int>(Vb::Val(sTipoDoc)); };
    r.claves[3].valor = [this] { return sNumDoc; };
    const QSqlRecord fila = LeeRegistro(r);
    if (fila.isEmpty()) return;
    UbicaComboNumero(cboDocumento, sTipoDoc, 3);
    TxtNumDoc->setText(sNumDoc);
    if (Vb::Texto(fila.value(QStringLiteral("tipo_des"))) == QLatin1String("0")) {
        Elige(0);
        TxtRazon->setText(Vb::Texto(fila.value(QStringLiteral("des_razon"))));
    } else {
        Elige(1);
        TxtApePat->setText(Vb::Texto(fila.value(QStringLiteral("des_apellido_p"))));
        txtApeMat->setText(Vb::Texto(fila.value(QStringLiteral("des_apellido_m"))));
        txtNombre1->setText(Vb::Texto(fila.value(QStringLiteral("des_nombres"))));
    }
    txtSaldo->setText(Vb::Texto(fila.value(QStringLiteral("saldo"))));
}

void frmAsisCasillasEFIng::LimpiaRegistro() {
    bCargando = true;
    LlenaCombos();
    txtDescDoc->clear();
    TxtNumDoc->clear();
    Elige(1);
    for (QLineEdit* e : {static_cast<QLineEdit*>(TxtRazon), static_cast<QLineEdit*>(txtNombre1),
                         static_cast<QLineEdit*>(txtApeMat), static_cast<QLineEdit*>(TxtApePat),
                         static_cast<QLineEdit*>(txtSaldo)})
        e->clear();
    bCargando = false;
    bCambio = false;
}

// The balance the opener reads after the dialog closed: what the box shows
// when the dialog loads anew with the same members.
QString frmAsisCasillasEFIng::SaldoGuardado() {
    if (iAccion != 2) return QString();
    Registro r = DefRegistro();
    r.claves[2].valor = [this] { return static_cast<int>(Vb::Val(sTipoDoc)); };
    r.claves[3].valor = [this] { return sNumDoc; };
    try {
        return Vb::Texto(LeeRegistro(r).value(QStringLiteral("saldo")));
    } catch (const FalloSQL&) {
        return QString();
    }
}

void frmAsisCasillasEFIng::done(int r) {
    txtSaldo->setText(SaldoGuardado());
    DialogoEntrada::done(r);
}
