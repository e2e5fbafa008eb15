#include "frmListDetDonaciones.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

#include "Ejecucion.h"
#include "Globales.h"
#include "Grilla.h"
#include "ListasCasilla.h"
#include "Llenado.h"
#include "Rutinas.h"
#include "Vb.h"

frmListDetDonaciones::frmListDetDonaciones(QWidget* parent) : VentanaLista(parent) {
    setObjectName(QStringLiteral("frmListDetDonaciones"));
    setWindowTitle(QStringLiteral("Detalle Casilla 227 - Detalle de Donaciones"));
    fraGrid->setTitle(QStringLiteral("Registro Detalle de Donaciones"));
    Label12->setObjectName(QStringLiteral("lblDesTot"));
    Label12->setText(QStringLiteral("Total Monto Donaciones :"));
    CajaTotal(QStringLiteral("txtTotalDonaciones"));
    // The focus starts on "&Eliminar".
    setTabOrder(cmdAccion[2], cmdAccion[1]);
    setTabOrder(cmdAccion[1], cmdAccion[0]);
    setTabOrder(cmdAccion[0], cmdAccion[3]);
    setTabOrder(cmdAccion[3], grdDetalleCasilla);
    resize(PixelesDeTwips(8940), PixelesDeTwips(4725));
}

QString frmListDetDonaciones::Recordatorio(const QString& tipo) {
    static const struct {
        const char* tipos[2];
        const char* texto;
    } kRecordatorios[] = {
        {{"2", "A"},
         "Sr. Contribuyente, recuerde que la deducción no podrá exceder el 10% de la Renta Neta del "
         "ejercicio   luego "
         "de efectuada la compensación de pérdidas a que se refiere el Art.50."},
        {{"3", nullptr},
         "Sr. Contribuyente, recuerde que la deducción no podrá exceder el 10% de la Renta Neta del "
         "ejercicio   luego "
         "de efectuada la compensación de pérdidas a que se refiere el Art.50."},
        {{"1", "D"},
         "Sr. Contribuyente, recuerde que la deducción no podrá exceder el 10% de la Renta Neta del "
         "ejercicio"},
        {{"4", "B1"},
         "Sr. Contribuyente, recuerde que la deducción no podrá exceder el 10% de la Renta Neta del "
         "ejercicio"},
        {{"5", "B2"},
         "Contribuyente, recuerde que la deducción no podrá exceder del 3% de los Ingresos Gravables del "
         "ejercicio"},
        {{"6", "C"},
         "Sr. Contribuyente, recuerde que la deducción de Bienes y Servicios no podrá exceder el 10% de la "
         "Renta Neta "
         "del ejercicio luego de efectuada la compensación de pérdidas a que se refiere el Art.50"},
    };
    for (const auto& r : kRecordatorios)
        for (const char* t : r.tipos)
            if (t && tipo == QLatin1String(t)) return QString::fromUtf8(r.texto);
    return QString();
}

DefListaDetalle frmListDetDonaciones::Definicion() {
    DefListaDetalle d = DefListaCasilla();
    d.tabla = QStringLiteral("TMPFQVXDONAC");
    d.origen = QStringLiteral("SELECT * FROM TMPFQVXDONAC");
    d.columnas = {{"tip_donacion", "Tipo donación", nullptr, 1300},
                  {"tip_modalidad", "Modalidad de Donacion", nullptr, 1100},
                  {"tip_documento", "Tipo de Documento del Donatario", nullptr, 1100},
                  {"num_documento", "Número de Documento del Donatario", nullptr, 1200},
                  {"des_nom_razon", "Nombre o Denominación del Donatario", nullptr, 1700},
                  {"fec_donacion", "Fecha de la Donación", "dd/mm/yyyy", 1000},
                  {"mto_donacion", "Monto de la Donación", "###,###,##0", 1000}};
    d.listas = {
        {QStringLiteral("tip_donacion"), [] { return CargaListaParam(QStringLiteral("863"), 1, 45, false); }},
        {QStringLiteral("tip_modalidad"), [] { return CargaListaParam(QStringLiteral("862"), 1, 45, true); }},
        {QStringLiteral("tip_documento"),
         [] { return CargaListaParam(QStringLiteral("044"), 1, 45, true); }}};
    // No row is current when the hidden declarant's RUC shows nothing.
    d.columnaSeleccion = QStringLiteral("doc_id_d");
    d.dialogo = QStringLiteral("frmDetalleDonaciones");
    d.columnasDatos = {"num_documento", "fec_donacion", "tip_donacion",
                       "tip_documento", "tip_donacion", "tip_modalidad"};
    d.borrados = {Borrado::Por(
        d.tabla, {"tip_modalidad", "tip_donacion", "tip_documento", "num_documento", "fec_donacion"})};
    d.dobleClicModifica = true;
    d.columnaTotal = QStringLiteral("mto_donacion");
    return d;
}

void frmListDetDonaciones::Prepara() {
    formatoResultado = QStringLiteral("##,###,###,###,##0");
    setProperty("HelpContextID", 1063);
    cmdAccion[2]->setFocus();
}

void frmListDetDonaciones::AntesDeSalir() {
    if (bHistorico) return;
    try {
        QSqlQuery q = ConsultaOFalla(
            QStringLiteral("SELECT DISTINCT tip_donacion FROM TMPFQVXDONAC WHERE tip_doc_d = 6 "
                           "AND doc_id_d = ? AND periodo = ? AND formulario = ?"),
            {sRuc.trimmed(), sEjercicio, sCodFormulario});
        while (q.next()) {
            const QString texto = Recordatorio(Vb::Texto(q.value(0)).trimmed());
            if (!texto.isEmpty()) Mensajes::Muestra(texto, Msg::Informacion, windowTitle());
        }
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}
