#include "frmDetalleGastoPresentacion.h"

#include <QGroupBox>
#include <QLabel>

#include "FiltrosDetalle.h"
#include "FiltrosEntrada.h"
#include "Grilla.h"
#include "Parametros.h"
#include "Utilitarios.h"
#include "Vb.h"

frmDetalleGastoPresentacion::frmDetalleGastoPresentacion(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Detalle de Gastos de Representacion"),
                     QStringLiteral("Detalle de Gastos de Representación"), parent) {
    setObjectName(QStringLiteral("frmDetalleGastoPresentacion"));
    marco->setObjectName(QStringLiteral("Frame1"));
    txtNumDoc = Texto(QStringLiteral("txtNumDoc"), 11, FiltrosEntrada::Importe);
    txtDesNomRazon = Texto(QStringLiteral("txtDesNomRazon"), 100, FiltrosEntrada::Letras);
    txtgasto = Monto(QStringLiteral("txtgasto"), 15);
    Renglon(QStringLiteral("RUC :"), txtNumDoc);
    Renglon(QStringLiteral("Razón Social :"), txtDesNomRazon);
    Renglon(QStringLiteral("Monto Anual :"), txtgasto);
    Botones(QStringLiteral("&Aceptar"));
    connect(txtDesNomRazon, &CajaImporte::LostFocus, this,
            [this] { txtDesNomRazon->setText(txtDesNomRazon->text().trimmed()); });
    config.ayuda = 3000;
    config.claves = {QStringLiteral("txtNumDoc")};
    MarcaCambios(
        {{"txtNumDoc", Evento::Tecla}, {"txtDesNomRazon", Evento::Tecla}, {"txtgasto", Evento::Tecla}});
    const auto ruc = [this] { return txtNumDoc->text().trimmed(); };
    const QString kRuc = QStringLiteral("txtNumDoc");
    reglas = {
        {[ruc] { return ruc().isEmpty(); }, QStringLiteral("Registre el número de RUC."), kRuc},
        {[ruc] { return !ValidaNumDoc(QStringLiteral("6"), ruc()) || !oUtilidad.ValidaRuc(ruc()); },
         QStringLiteral("El número de RUC es incorrecto."), kRuc},
        {[this, ruc] { return ruc() == sRuc.trimmed(); },
         QStringLiteral("El número de RUC no debe ser igual al RUC del declarante."), kRuc},
        {[this] { return txtDesNomRazon->text().trimmed().isEmpty(); },
         QStringLiteral("Falta ingresar la Razón Social."), QStringLiteral("txtDesNomRazon")},
        {[this] { return txtgasto->text().trimmed().isEmpty(); }, QStringLiteral("Registre el monto ."),
         QStringLiteral("txtgasto")},
        {[this] { return Vb::ValDec(FiltrosDetalle::Plano(txtgasto->text())) <= Decimal(0); },
         QStringLiteral("Monto debe ser mayor a cero ."), QStringLiteral("txtgasto")},
    };
}

DialogoEntrada::Registro frmDetalleGastoPresentacion::Fila(const QString& ruc) {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVTGASREP");
    r.claves = {{QStringLiteral("tipo_doc"), [] { return 6; }},
                {QStringLiteral("nro_doc"), [ruc] { return ruc; }}};
    r.soloNuevo = {{QStringLiteral("semana"), [] { return 0; }}};
    r.datos = {{QStringLiteral("des_razon"), [this] { return txtDesNomRazon->text().trimmed(); }},
               {QStringLiteral("mto_anual"), [this] { return FiltrosDetalle::Plano(txtgasto->text()); }}};
    return r;
}

DialogoEntrada::Registro frmDetalleGastoPresentacion::DefRegistro() {
    return Fila(txtNumDoc->text().trimmed());
}

void frmDetalleGastoPresentacion::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(sNumDocumento));
    if (r.isEmpty()) return;
    txtNumDoc->setText(sNumDocumento);
    txtDesNomRazon->setText(Vb::Texto(r.value(QStringLiteral("des_razon"))));
    txtgasto->setText(Vb::Texto(r.value(QStringLiteral("mto_anual"))));
}

// Runs right after each new row is written: the declaration window's grid
// behind the dialog shows the row while the dialog stays open.
void frmDetalleGastoPresentacion::LimpiaRegistro() {
    if (QDialog* declaracion = Ventanas::Actual(QStringLiteral("FrmQVH")))
        if (auto* g = declaracion->findChild<Grilla*>(QStringLiteral("grdgastosPresent"))) g->Refresca();
    DialogoDetalle::LimpiaRegistro();
}
