#include "frmAsisCasillasEF.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "Base.h"
#include "CajaImporte.h"
#include "ColumnasGrilla.h"
#include "Globales.h"
#include "Grilla.h"
#include "Rutinas.h"
#include "Vb.h"

namespace {

// The document types of the counterparts: the number of the type and the
// first ten characters of its short name, in the order of the numbers.
ListaValores TiposContraparte() {
    ListaValores l;
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT Funcion, Argumento FROM PARAM WHERE Numero = '044' ORDER BY val(Argumento)"));
    while (q.next()) {
        const QString f = Vb::Texto(q.value(0));
        if (Vb::Mid(f, 88, 1) != QLatin1String("1")) continue;
        l.append({Vb::ValDec(Vb::Texto(q.value(1))).Texto(), Vb::Mid(f, 32, 10)});
    }
    return l;
}

const QString kFormato = QStringLiteral("##,###,###,###,##0");

}  // namespace

frmAsisCasillasEF::frmAsisCasillasEF(QWidget* parent) : Ventana(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* v = new QVBoxLayout(this);
    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);
    v->addWidget(lblTitulo);
    grdDetalleCasilla = new Grilla(this);
    grdDetalleCasilla->setObjectName(QStringLiteral("grdDetalleCasilla"));
    v->addWidget(grdDetalleCasilla, 1);
    auto* total = new QHBoxLayout;
    total->addStretch();
    lblDesTot = new QLabel(this);
    lblDesTot->setObjectName(QStringLiteral("lblDesTot"));
    auto* totalImp = new CajaImporte(this);  // the list's total, shown as written
    totalImp->FijaFormatos(QString(), QString());
    TxtTotalImp = totalImp;
    TxtTotalImp->setObjectName(QStringLiteral("TxtTotalImp"));
    TxtTotalImp->setEnabled(false);
    TxtTotalImp->setAlignment(Qt::AlignRight);
    TxtTotalImp->setFixedWidth(150);
    FondoCaja(TxtTotalImp, false);
    total->addWidget(lblDesTot);
    total->addWidget(TxtTotalImp);
    v->addLayout(total);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const char* textos[] = {"&Nuevo", "&Modificar", "&Eliminar", "&Salir", "&Importar"};
    for (int i = 0; i < 5; ++i) {
        cmdAccion[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        cmdAccion[i]->setObjectName(QStringLiteral("cmdAccion(%1)").arg(i));
        cmdAccion[i]->setAutoDefault(false);
    }
    for (int i : {0, 1, 2, 4, 3}) botones->addWidget(cmdAccion[i]);
    botones->addStretch();
    v->addLayout(botones);
    resize(640, 360);
    connect(cmdAccion[3], &QPushButton::clicked, this, [this] { Salir(); });
}

void frmAsisCasillasEF::Form_Load() {
    setWindowTitle(QStringLiteral("Asistente de la Casilla ") + sCasilla);
    lblTitulo->setText(sTitulo);
    lblDesTot->setText(QStringLiteral("Total Casilla ") + sCasilla + QStringLiteral(" : "));

    DefListaDetalle d;
    d.tabla = QStringLiteral("TMPFQVGCASEF");
    d.origen = QStringLiteral("SELECT * FROM TMPFQVGCASEF");
    d.condicion = QStringLiteral("casilla = ?");
    d.valores = [this] { return QVariantList{sCasilla}; };
    d.orden = QStringLiteral("tipo_doc, nro_doc");
    d.columnas = {{"tipo_doc", "Tipo de Documento", nullptr, 1500},
                  {"nro_doc", "Número de documento", nullptr, 1800},
                  {"des_nom_razon", "Nombre o Razón Social", nullptr, 3600},
                  {"saldo", "Saldo al 31/12/", "##,###,###,###,##0", 1800}};
    d.listas = {{QStringLiteral("tipo_doc"), TiposContraparte}};
    d.columnaSeleccion = QStringLiteral("tip_doc_d");
    d.iImportar = 4;
    d.dialogo = QStringLiteral("frasiscasillasefing");
    d.datos = [this](bool nuevo) {
        if (nuevo) return QVariantList{sCasilla, QString(), QString()};
        return QVariantList{sCasilla, lista_->Texto(QStringLiteral("tipo_doc")), lista_->Texto(QStringLiteral("nro_doc"))};
    };
    d.importador = QStringLiteral("frasiscasillasefimp");
    d.datosImportar = [this] { return QVariantList{sCasilla}; };
    d.sinFilasModificar = {QStringLiteral("No existen datos para modificar.")};
    d.seleccionModificar = {QStringLiteral("Tiene que seleccionar el registro a modificar.")};
    d.sinFilasEliminar = {QStringLiteral("No existen datos para eliminar.")};
    d.pregunta = QStringLiteral("¿ Esta seguro de eliminar el registro ? ");
    d.siPorDefecto = true;
    d.borrados = {Borrado::Por(QStringLiteral("TMPFQVGCASEF"), {"casilla", "tipo_doc", "nro_doc"})};
    d.recuerdaPosicion = true;
    d.dobleClicModifica = true;
    d.columnaTotal = QStringLiteral("saldo");
    d.formatoTotal = kFormato;
    lista_ = new ListaDetalle(d, this, grdDetalleCasilla, {cmdAccion[0], cmdAccion[1], cmdAccion[2], nullptr, cmdAccion[4]});
    lista_->FijaCajaTotal(TxtTotalImp);
    lista_->Enlaza();
    if (bHistorico) lista_->SoloLectura();
    Activa();
}

// Each time the window becomes active again (after its entry dialog, say).
void frmAsisCasillasEF::Activa() {
    static const QStringList kRevisado = {"301", "303", "304"};
    static const QStringList kGeneral = {"361", "362", "364", "365", "367"};
    if (sPlan == QLatin1String("1"))
        HelpContextID = kRevisado.contains(sCasilla) ? 1035 : 1040;
    else
        HelpContextID = kGeneral.contains(sCasilla) ? 1001 : 1047;
    grdDetalleCasilla->FijaTitulo(QStringLiteral("saldo"), QStringLiteral("Saldo al 31/12/") + sEjercicio);
    // The caption with its year is read whole, and every column is seen
    // without scrolling sideways.
    grdDetalleCasilla->AjustaAlTitulo(QStringLiteral("saldo"));
    AnchoParaColumnas(this, grdDetalleCasilla);
}

bool frmAsisCasillasEF::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && lista_) Activa();
    return Ventana::event(e);
}

// The total the opener reads is that of the rows as they stand when the window closes.
void frmAsisCasillasEF::Salir() {
    if (lista_) lista_->CalculaTotal();
    done(QDialog::Accepted);
}

void frmAsisCasillasEF::reject() {
    // Without a close box the window ends only through "&Salir".
}
