#include "frmRentaInternacional.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>

#include "ComboCodigo.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "FiltrosDetalle.h"
#include "FiltrosEntrada.h"
#include "Globales.h"
#include "Llenado.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {
const QString kOtros = QStringLiteral("999");
}

frmRentaInternacional::frmRentaInternacional(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Renta Internacional"), QString(), parent) {
    setObjectName(QStringLiteral("frmRentaInternacional"));
    marco->setObjectName(QStringLiteral("Frame2"));
    const std::pair<int, const char*> filas[] = {{864, "Tipos de Renta"},
                                                 {450, "País de origen de la renta"},
                                                 {865, "¿Aplica convenio?"},
                                                 {0, "Monto en  S/  de la renta"}};
    int n = 0;
    for (const auto& [lista, titulo] : filas) {
        CajaImporte* caja;
        if (lista == 0) {
            // The amount shows its separators once it leaves the box.
            caja = new CajaImporte(marco);
            caja->setObjectName(QStringLiteral("txtDes(0)"));
            caja->setAlignment(Qt::AlignRight);
            caja->FijaFormatos(QStringLiteral("###########0"), QStringLiteral("###,###,###,##0"));
            // Fifteen digits, as mto_renta holds, from the first keystroke.
            caja->setMaxLength(15);
        } else {
            caja = Texto(QStringLiteral("txtDes(%1)").arg(lista), lista == 450 ? 50 : 0,
                         [](int t) { return FiltrosDetalle::LetraMayuscula(t, false); });
            caja->setReadOnly(true);
            Fondo(caja, false);
            cboInternacional[lista] = Lista(QStringLiteral("cboInternacional(%1)").arg(lista));
            connect(cboInternacional[lista], &ComboCodigo::Click, this,
                    [this, n = lista] { cboInternacional_Click(n); });
        }
        txtDes[lista] = caja;
        lblTitulo[n] = new QLabel(QString::fromUtf8(titulo), marco);
        lblTitulo[n]->setObjectName(QStringLiteral("lblTitulo(%1)").arg(n));
        QWidget* control = caja;
        if (lista != 0) {  // the list with its box beside it
            control = new QWidget(marco);
            auto* h = new QHBoxLayout(control);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(cboInternacional[lista], 1);
            h->addWidget(caja, 1);
            caja->setMinimumWidth(220);
        }
        RenglonEtiqueta(lblTitulo[n], control);
        ++n;
    }
    Botones(QStringLiteral("&Aceptar"), QStringLiteral("&Salir"), QStringLiteral("CmdGrabar"),
            QStringLiteral("cmdCancelar"));
    // "&Salir" decides by the work table, not by a changed flag.
    disconnect(CmdCancelar, &QPushButton::clicked, this, nullptr);
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    // One opening adds at most one row: "&Aceptar" always closes, and a new
    // row's number is checked among the save's own checks.
    config.accionNuevo = -1;
    const auto codigo = [this](int l) { return Codigo(l); };
    reglas = {
        {[codigo] { return codigo(864).isEmpty(); }, QStringLiteral("Elija el Tipo de Renta"),
         QStringLiteral("cboInternacional(864)")},
        {[codigo] { return codigo(450).isEmpty(); }, QStringLiteral("Elija el País Origen de la Renta"),
         QStringLiteral("cboInternacional(450)")},
        {[this, codigo] { return codigo(450) == kOtros && txtDes[450]->text().trimmed().isEmpty(); },
         QStringLiteral("Debe ingresar la descripción del país"), QStringLiteral("txtDes(450)"), Msg::Critico,
         true},
        {[codigo] { return codigo(865).isEmpty(); }, QStringLiteral("Elija si aplica convenio o no"),
         QStringLiteral("cboInternacional(865)")},
        {[this] { return txtDes[0]->text().trimmed().isEmpty(); },
         QStringLiteral("Ingrese el monto en  S/  de la renta"), QStringLiteral("txtDes(0)")},
        // The leading number, as a plain conversion reads it.
        {[this] { return Vb::Val(txtDes[0]->text()) == 0; },
         QStringLiteral("El Monto en  S/  de la renta debe ser mayor a 0."), QStringLiteral("txtDes(0)")},
    };
}

void frmRentaInternacional::CargaComboPais(QComboBox* combo) {
    // Filling chooses nothing: no item's choice runs while the list is built.
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    QSqlQuery q =
        ConsultaOFalla(QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = '450' ORDER BY "
                                      "mid(Funcion, 1, 59), rowid"));
    while (q.next()) {
        const QString funcion = Vb::Texto(q.value(1));
        QString texto;
        if (!Vb::Left(funcion, 15).trimmed().isEmpty())
            texto = Vb::Left(funcion, 59) + Vb::Space(15) + Vb::Mid(funcion, 60, 31);
        combo->addItem(oUtilidad.AlineaIzquierda(Vb::Texto(q.value(0)), 12) + Vb::Space(5) + texto);
    }
    const std::pair<const char*, const char*> fijos[] = {{"P1", "ALDERNEY"},
                                                         {"P2", "LABUAN"},
                                                         {"P3", "MADEIRA"},
                                                         {"P4", "SAN CRISTOBAL Y NIEVES"},
                                                         {"999", "OTROS"}};
    for (const auto& [codigo, nombre] : fijos) {
        const int ancho = QLatin1String(codigo) == kOtros ? 55 : 59;
        combo->addItem(oUtilidad.AlineaIzquierda(QString::fromLatin1(codigo), 12) + Vb::Space(5) +
                       oUtilidad.AlineaIzquierda(QString::fromLatin1(nombre), ancho) + QStringLiteral("1"));
    }
    combo->setCurrentIndex(-1);
}

void frmRentaInternacional::LlenaCombos() {
    try {
        CargaComboPais(cboInternacional[450]);
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    for (int lista : {864, 865}) {
        CargaComboFuncion(cboInternacional[lista], QString::number(lista), {}, 100, 1, false, false, 1);
        cboInternacional[lista]->setCurrentIndex(-1);
    }
    AnchoCombo(this, cboInternacional[450], 47);
    AnchoCombo(this, cboInternacional[864], 50);
    AnchoCombo(this, cboInternacional[865], 50);
}

void frmRentaInternacional::Form_Load() {
    DialogoDetalle::Form_Load();
    bCargado = true;
}

QString frmRentaInternacional::Codigo(int lista) const {
    ComboCodigo* c = cboInternacional.value(lista);
    return !c || c->currentIndex() < 0 ? QString() : Vb::Left(c->currentText(), 3).trimmed();
}

void frmRentaInternacional::cboInternacional_Click(int lista) {
    CajaImporte* caja = txtDes[lista];
    const QString item = cboInternacional[lista]->currentText();
    if (lista == 450 && Codigo(450) == kOtros) {
        caja->setEnabled(true);
        caja->setReadOnly(false);
        Fondo(caja, true);
        caja->clear();
        if (bCargado)
            Mensajes::Muestra(
                QStringLiteral("Verifique en la lista de  países el nombre del País a declarar"),
                Msg::Informacion);
        return;
    }
    if (lista == 450) {
        caja->setEnabled(false);
        caja->setReadOnly(true);
        Fondo(caja, false);
    }
    caja->setText(Vb::Mid(item, 5, 50).trimmed());
    caja->setCursorPosition(0);
}

DialogoEntrada::Registro frmRentaInternacional::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVXIDERTA");
    r.claves = {{QStringLiteral("correl_rta"), [this] { return static_cast<int>(Vb::Val(sCorrel_rta)); }}};
    r.soloNuevo = {{QStringLiteral("semana"), [] { return 0; }}};
    r.datos = {
        {QStringLiteral("cod_renta"), [this] { return Codigo(864); }},
        {QStringLiteral("cod_pais"), [this] { return Codigo(450); }},
        {QStringLiteral("des_pais"),
         [this] {
             return txtDes[450]->isReadOnly() ? QString() : Vb::Left(txtDes[450]->text(), 50).trimmed();
         }},
        {QStringLiteral("ind_convenio"),
         [this] { return QString::number(static_cast<int>(Vb::Val(Codigo(865)))); }},
        // The whole amount: its first fifteen characters, separators
        // included, would drop the last digits of a large one.
        {QStringLiteral("mto_renta"), [this] {
             return Vb::Formato(txtDes[0]->text().trimmed(), QStringLiteral("########0"));
         }}};
    return r;
}

bool frmRentaInternacional::ChequeosGrabacion() {
    if (iAccion != 1) return true;
    try {
        if (!ExisteFila(DefRegistro())) return true;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return false;
    }
    Aviso(config.mensajeDuplicado);
    return false;
}

void frmRentaInternacional::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(DefRegistro());
    if (r.isEmpty()) return;
    const auto texto = [&r](const char* c) { return Vb::Texto(r.value(QString::fromLatin1(c))); };
    UbicaComboNumero(cboInternacional[864], texto("cod_renta"), 3);
    UbicaComboNumero(cboInternacional[865], QStringLiteral("00") + texto("ind_convenio"), 3);
    // A code that is not listed leaves "999" OTROS, the last item, chosen.
    ComboCodigo* paises = cboInternacional[450];
    const QString pais = texto("cod_pais").trimmed();
    int elegido = paises->count() - 1;
    for (int i = 0; i < paises->count(); ++i)
        if (Vb::Left(paises->itemText(i), 3).trimmed() == pais) {
            elegido = i;
            break;
        }
    paises->Selecciona(elegido);
    if (pais == kOtros) txtDes[450]->setText(texto("des_pais"));
    txtDes[0]->FijaImporte(texto("mto_renta"));
}

int frmRentaInternacional::verificoIntegridad() {
    try {
        return ExisteFila(DefRegistro()) ? 1 : 0;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return 0;
    }
}

// A row that is in the work table (one opened to be changed) closes at once,
// whatever was changed; a new row not yet written asks, even when empty.
void frmRentaInternacional::cmdCancelar_Click() {
    if (verificoIntegridad() > 0) {
        Cierra();
        return;
    }
    bCambio = true;
    Salir();
}
