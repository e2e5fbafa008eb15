#include "frmDetalleExportaciones.h"

#include <QGroupBox>

#include "CajaFecha.h"
#include "FiltrosDetalle.h"
#include "FiltrosEntrada.h"
#include "Globales.h"
#include "Utilitarios.h"
#include "Validaciones.h"
#include "Vb.h"

using FiltrosDetalle::Plano;

frmDetalleExportaciones::frmDetalleExportaciones(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Registro de Detalle de Exportaciones"), QString(), parent) {
    setObjectName(QStringLiteral("frmDetalleExportaciones"));
    mkeFecInfTecnico = Fecha(QStringLiteral("mkeFecInfTecnico"));
    txtNum[0] = Texto(QStringLiteral("txtNum(0)"), 18, FiltrosEntrada::Importe);
    txtNum[1] = Texto(QStringLiteral("txtNum(1)"), 8, FiltrosEntrada::Importe);
    for (int i = 0; i < 2; ++i) {
        txtMontoMerma[i] = new CajaImporte(marco);
        txtMontoMerma[i]->setObjectName(QStringLiteral("txtMontoMerma(%1)").arg(i));
        txtMontoMerma[i]->setAlignment(Qt::AlignRight);
        txtMontoMerma[i]->setMaximumWidth(160);
        txtMontoMerma[i]->FijaFormatos(QStringLiteral("###########0"), QStringLiteral("#,###,###,##0"));
        txtMontoMerma[i]->setMaxLength(12);
    }
    Renglon(QStringLiteral("Fecha de Embarque"), mkeFecInfTecnico);
    Renglon(QStringLiteral("Número de DAM :"), txtNum[0]);
    Renglon(QStringLiteral("Importe de la DAM :"), txtMontoMerma[0]);
    Renglon(QStringLiteral("Número de Factura :"), txtNum[1]);
    Renglon(QStringLiteral("Importe de la Factura"), txtMontoMerma[1]);
    Botones();  // "&Salir" closes at once: no field marks the entry changed
    // The invoice number is kept in eight digits.
    connect(txtNum[1], &CajaImporte::LostFocus, this, [this] {
        if (!txtNum[1]->text().trimmed().isEmpty()) txtNum[1]->setText(Factura());
    });
    VigilaFecha(mkeFecInfTecnico);
    config.ayuda = 3004;
    config.claves = {QStringLiteral("txtNum(0)"), QStringLiteral("txtNum(1)")};
    const auto fecha = [this] { return mkeFecInfTecnico->Texto(); };
    const QString kFecha = QStringLiteral("mkeFecInfTecnico");
    const auto vacia = [](const QLineEdit* c) { return c->text().trimmed().isEmpty(); };
    const auto cero = [](const QLineEdit* c) { return Vb::ValDec(Plano(c->text())).EsCero(); };
    reglas = {
        {[fecha] { return fecha().contains(u'_'); }, QStringLiteral("Registre correctamente la fecha ."),
         kFecha},
        {[this] { return !mkeFecInfTecnico->EsFecha(); },
         QStringLiteral("La Fecha de embarque no es Válida."), kFecha},
        {[this, fecha] { return !NoFutura(fecha()); },
         QStringLiteral("La fecha de embarque  no puede ser mayor a la fecha actual"), kFecha},
        // Shipments of the exercise year, the same window the exports importer applies.
        {[fecha] { return !FechaEnEjercicio(fecha(), sEjercicio); },
         QStringLiteral("La fecha de embarque  no es Válida."), kFecha},
        {[=, this] { return vacia(txtNum[0]); }, QStringLiteral("Registre el número de DAM."),
         QStringLiteral("txtNum(0)")},
        {[this] { return txtNum[0]->text().trimmed().size() < 18; },
         QStringLiteral("El número de documento de DAM es incorrecto."), QStringLiteral("txtNum(0)")},
        {[=, this] { return vacia(txtNum[1]); }, QStringLiteral("Registre el número de la factura."),
         QStringLiteral("txtNum(1)")},
        {[=, this] { return vacia(txtMontoMerma[0]); }, QStringLiteral("Registre el importe de la DAM"),
         QStringLiteral("txtMontoMerma(0)")},
        {[=, this] { return cero(txtMontoMerma[0]); },
         QStringLiteral("El importe de la DAM debe ser mayor a 0."), QStringLiteral("txtMontoMerma(0)")},
        {[=, this] { return vacia(txtMontoMerma[1]); }, QStringLiteral("Registre el importe de la factura"),
         QStringLiteral("txtMontoMerma(1)")},
        {[=, this] { return cero(txtMontoMerma[1]); },
         QStringLiteral("El importe de la factura debe ser mayor a 0."), QStringLiteral("txtMontoMerma(1)")},
    };
}

QString frmDetalleExportaciones::Factura() const {
    return oUtilidad.CompletaIzquierda(txtNum[1]->text().trimmed(), 8, QStringLiteral("0"));
}

DialogoEntrada::Registro frmDetalleExportaciones::Fila(const QString& dam, const QString& factura) {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVUEXPORTA");
    r.claves = {{QStringLiteral("num_dam"), [dam] { return dam; }},
                {QStringLiteral("num_factura"), [factura] { return factura; }}};
    r.datos = {{QStringLiteral("fec_embarque"), [this] { return FechaIso(mkeFecInfTecnico); }},
               {QStringLiteral("mto_dam"), [this] { return Plano(txtMontoMerma[0]->text()); }},
               {QStringLiteral("mto_factura"), [this] { return Plano(txtMontoMerma[1]->text()); }}};
    return r;
}

// A save from the keyboard leaves the invoice box without its focus-out: the
// number is zero-filled here too.
DialogoEntrada::Registro frmDetalleExportaciones::DefRegistro() {
    return Fila(txtNum[0]->text().trimmed(), Factura());
}

void frmDetalleExportaciones::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(sNumDam.trimmed(), sNumFactura.trimmed()));
    if (r.isEmpty()) return;
    txtNum[0]->setText(sNumDam);
    txtNum[1]->setText(sNumFactura);
    txtMontoMerma[0]->FijaImporte(Vb::Texto(r.value(QStringLiteral("mto_dam"))));
    txtMontoMerma[1]->FijaImporte(Vb::Texto(r.value(QStringLiteral("mto_factura"))));
    mkeFecInfTecnico->FijaTexto(Vb::IsoADma(Vb::Texto(r.value(QStringLiteral("fec_embarque"))).left(10)));
}
