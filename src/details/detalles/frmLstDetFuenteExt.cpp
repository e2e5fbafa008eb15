#include "frmLstDetFuenteExt.h"

#include <QGroupBox>
#include <QLabel>

#include "Grilla.h"
#include "ListasCasilla.h"
#include "Llenado.h"
#include "Rutinas.h"

frmLstDetFuenteExt::frmLstDetFuenteExt(QWidget* parent) : VentanaLista(parent) {
    setObjectName(QStringLiteral("frmLstDetFuenteExt"));
    setWindowTitle(
        QStringLiteral("Detalle Casilla 123 - Crédito por Impuesto a la Renta de Fuente Extranjera"));
    fraGrid->setTitle(QStringLiteral("Registro Detalle Fuente Extranjera"));
    Label12->setText(QStringLiteral("Total Monto del Impuesto :"));
    CajaTotal(QStringLiteral("TxtTotalEmpresas"));
    resize(PixelesDeTwips(7215), PixelesDeTwips(4425));
}

DefListaDetalle frmLstDetFuenteExt::Definicion() {
    DefListaDetalle d = DefListaCasilla();
    d.tabla = QStringLiteral("TMPFQVURTAFTEEXT");
    d.origen = QStringLiteral("SELECT * FROM TMPFQVURTAFTEEXT");
    d.condicion = QStringLiteral("casilla = 123");
    // The declaration key and the casilla repeat in every row: not shown.
    d.columnas = {{"tip_doc_ext", "Tipo de Documento", nullptr, 1400},
                  {"doc_id_ext", "Número de documento", nullptr, 1300},
                  {"cod_pais", "Nombre del País", nullptr, 1500},
                  {"mto_impuesto", "Monto del Impuesto", nullptr, 1200},
                  {"mto_alicuota", "Monto de alicuota", nullptr, 1000}};
    d.listas = {
        {QStringLiteral("tip_doc_ext"),
         [] {
             ListaValores l = {{QStringLiteral("7"), QStringLiteral("PASAPORTE")},
                               {QStringLiteral("4"), QStringLiteral("CARNET DE EXTRANJERIA")}};
             return l + CargaListaParam(QStringLiteral("605"), 1, 19, true);
         }},
        {QStringLiteral("cod_pais"), [] { return CargaListaParam(QStringLiteral("976"), 1, 45, true); }}};
    d.columnaSeleccion = QStringLiteral("tip_doc_ext");
    d.dialogo = QStringLiteral("frmDetalleFuenteExt");
    d.fijos = {QString()};
    d.columnasDatos = {"cod_pais", "tip_doc_ext", "doc_id_ext"};
    d.borrados = {Borrado::Por(d.tabla, {"casilla", "cod_pais", "tip_doc_ext", "doc_id_ext"})};
    d.dobleClicModifica = true;
    d.columnaTotal = QStringLiteral("mto_impuesto");
    return d;
}

void frmLstDetFuenteExt::Prepara() {
    formatoResultado = QStringLiteral("(###,###,###,##0)");
    setProperty("HelpContextID", 1051);
    // On a sent copy the double-click still shows the row, read-only in its dialog.
    connect(grdDetalleCasilla, &Grilla::DobleClick, this, [this] {
        if (bHistorico) Lista()->Click(1);
    });
}
