#include "frmListDetInverAmazonia.h"

#include <QGroupBox>
#include <QLabel>

#include "ListasCasilla.h"

frmListDetInverAmazonia::frmListDetInverAmazonia(QWidget* parent) : VentanaLista(parent) {
    setObjectName(QStringLiteral("frmListDetInverAmazonia"));
    setWindowTitle(QStringLiteral("Detalle Casilla 150 - Inversión en la Amazonía"));
    fraGrid->setTitle(QStringLiteral("Registro Detalle Inversión en la Amazonía"));
    Label12->setText(QStringLiteral("Total Monto Invertido :"));
    CajaTotal(QStringLiteral("TxtTotalEmpresas"));
}

DefListaDetalle frmListDetInverAmazonia::Definicion() {
    DefListaDetalle d = DefListaCasilla();
    d.tabla = QStringLiteral("TMPFQVGDETVAR");
    d.origen = QStringLiteral("SELECT * FROM TMPFQVGDETVAR");
    d.condicion = QStringLiteral("casilla = '150'");
    d.columnas = {{"nro_ruc", "Número de RUC", nullptr, 1500},
                  {"des_razon", "Razón Social", nullptr, 3500},
                  {"monto", "Monto Invertido", nullptr, 1500}};
    d.columnaSeleccion = QStringLiteral("tip_doc_d");
    d.dialogo = QStringLiteral("frmDetInverAmazoniaIng");
    d.datos = [this](bool nuevo) {
        return QVariantList{QString(), nuevo ? QString() : Lista()->Texto(QStringLiteral("nro_ruc"))};
    };
    d.borrados = {Borrado::Por(d.tabla, {"casilla", "nro_ruc"})};
    d.dobleClicModifica = true;
    d.columnaTotal = QStringLiteral("monto");
    return d;
}

void frmListDetInverAmazonia::Prepara() {
    formatoResultado = QStringLiteral("(###,###,###,##0)");
    setProperty("HelpContextID", 1069);
}
