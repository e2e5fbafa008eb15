#include "frmAsistGastosSujRet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "ControlesSinMenu.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "Llenado.h"
#include "Vb.h"

namespace {

const QString kTabla = QStringLiteral("TMPFQVGGNDOMRRTA");
const QString kPersona = QStringLiteral("tipo_doc = ? AND nro_doc = ?");

}  // namespace

frmAsistGastosSujRet::frmAsistGastosSujRet(QWidget* parent) : Ventana(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Asistente de Gastos Sujetos a Retención"));
    auto* v = new QVBoxLayout(this);
    lblCab[0] = new QLabel(
        QStringLiteral("Ingresar datos de los Gastos realizados con No domiciliados deducibles de la Renta Bruta :"), this);
    v->addWidget(lblCab[0]);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fv = new QVBoxLayout(Frame1);
    grdPerdidaTributaria = new Grilla(Frame1);
    grdPerdidaTributaria->setObjectName(QStringLiteral("grdPerdidaTributaria"));
    // Headings two text lines high.
    grdPerdidaTributaria->horizontalHeader()->setMinimumHeight(2 * fontMetrics().height() + 6);
    fv->addWidget(grdPerdidaTributaria);
    v->addWidget(Frame1, 1);

    auto* totales = new QGridLayout;
    const char* rotulos[] = {nullptr, "Total Base Imponible :", "Total Monto Retenido :", "Total Gasto :"};
    QLabel** cajas[] = {nullptr, &lblTotBase, &lblTotMtoRet, &lblTotalGastoCosto};
    const char* nombres[] = {nullptr, "lblTotBase", "lblTotMtoRet", "lblTotalGastoCosto"};
    for (int i : {3, 1, 2}) {
        lblCab[i] = new QLabel(QString::fromUtf8(rotulos[i]), this);
        auto* caja = new QLabel(this);
        caja->setObjectName(QString::fromLatin1(nombres[i]));
        caja->setFrameShape(QFrame::Box);
        caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caja->setMinimumWidth(140);
        *cajas[i] = caja;
        const int fila = totales->rowCount();
        totales->addWidget(lblCab[i], fila, 1, Qt::AlignRight);
        totales->addWidget(caja, fila, 2);
    }
    totales->setColumnStretch(0, 1);
    v->addLayout(totales);
    for (int i = 0; i < 4; ++i) lblCab[i]->setObjectName(QStringLiteral("lblCab(%1)").arg(i));

    SinMenu::CreaBotones(this, cmdAccion, {"&Nuevo", "&Modificar", "&Eliminar", "&Salir"});
    v->addLayout(SinMenu::FilaBotones(cmdAccion, 4, true));
    resize(880, 380);
}

void frmAsistGastosSujRet::Form_Load() {
    DefListaDetalle d;
    d.tabla = kTabla;
    d.origen = QStringLiteral("SELECT * FROM ") + kTabla;
    d.condicion = kPersona;
    d.valores = [this] { return QVariantList{sTipoDoc, sNumeroDoc}; };
    d.columnas = {{"cod_denom", "Denominación", nullptr, 4800},
                  {"mto_gasto_costo", "Gasto", "###,###,###,###.00", 1600},
                  {"mto_tasa", "Porcentaje", "###,###.00", 1100},
                  {"mto_base", "Base Imponible", "###,###,###,###.00", 1600},
                  {"mto_retenc", "Monto Retenido", nullptr, 1600}};
    d.listas = {{QStringLiteral("cod_denom"), [] { return CargaListaParam(QStringLiteral("842"), 1, 70, false); }}};
    d.columnaSeleccion = QStringLiteral("Tip_doc_d");
    d.iImportar = -1;
    d.dialogo = QStringLiteral("frmGastosNoDomDet");
    d.accionNuevo = 0;
    d.accionModificar = 1;
    d.datos = [this](bool nuevo) {
        return QVariantList{sTipoDoc, sNumeroDoc, nuevo ? QString() : lista_->Texto(QStringLiteral("cod_denom")), sCodPais};
    };
    d.sinFilasModificar = {QStringLiteral("No existen datos para modificar.")};
    d.seleccionModificar = {QStringLiteral("Tiene que seleccionar el registro a modificar.")};
    d.sinFilasEliminar = {QStringLiteral("No existen datos para eliminar.")};
    d.pregunta = QStringLiteral("¿ Esta seguro de eliminar el registro ? ");
    d.iconoPregunta = 0;
    d.siPorDefecto = true;
    d.borrados = {Borrado::Por(kTabla, {QStringLiteral("tipo_doc"), QStringLiteral("nro_doc"), QStringLiteral("cod_denom")})};
    lista_ = new ListaDetalle(d, this, grdPerdidaTributaria, {cmdAccion[0], cmdAccion[1], cmdAccion[2], cmdAccion[3]});
    lista_->otraAccion = [this](int i) {
        if (i == 3) accept();
    };
    lista_->despues = [this](ListaDetalle::Accion) { CalculaTotales(); };
    lista_->Enlaza();
    CalculaTotales();
    setProperty("HelpContextID", 1042);
}

void frmAsistGastosSujRet::CalculaTotales() {
    bool hay = false;
    Decimal gasto, base, retenido;
    try {
        QSqlQuery q = ConsultaOFalla(
            QStringLiteral("SELECT mto_gasto_costo, mto_base, mto_retenc FROM ") + kTabla +
                QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ? AND ") + kPersona,
            {sRuc.trimmed(), sEjercicio, sCodFormulario, sTipoDoc, sNumeroDoc});
        // Amounts are summed exactly, as the numbers their texts hold.
        while (q.next()) {
            hay = true;
            gasto += Vb::ValDec(Vb::Texto(q.value(0)));
            base += Vb::ValDec(Vb::Texto(q.value(1)));
            retenido += Vb::ValDec(Vb::Texto(q.value(2)));
        }
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    const QString pictura = QStringLiteral("##,###,###,###,##0");
    lblTotBase->setText(hay ? Vb::Formato(base, pictura) : QString());
    lblTotMtoRet->setText(hay ? Vb::Formato(retenido, pictura) : QString());
    lblTotalGastoCosto->setText(hay ? Vb::Formato(gasto, pictura) : QString());
}
