#include "frmDetInverAmazoniaIng.h"

#include <QGroupBox>

#include "FiltrosDetalle.h"
#include "FiltrosEntrada.h"
#include "Utilitarios.h"
#include "Vb.h"

frmDetInverAmazoniaIng::frmDetInverAmazoniaIng(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Registro de Inversiones en la Amazonía"), QStringLiteral("Empresa"),
                     parent) {
    setObjectName(QStringLiteral("frmDetInverAmazoniaIng"));
    marco->setObjectName(QStringLiteral("fraDesc"));
    txtNumDoc = Texto(QStringLiteral("txtNumDoc"), 11, FiltrosEntrada::Importe);
    txtNumDoc->setAlignment(Qt::AlignRight);
    TxtRazon =
        Texto(QStringLiteral("TxtRazon"), 40, [](int t) { return FiltrosDetalle::LetraMayuscula(t, true); });
    txtMontoInv = Monto(QStringLiteral("txtMontoInv"));
    Renglon(QStringLiteral("Número de RUC :"), txtNumDoc);
    Renglon(QStringLiteral("Razón Social :"), TxtRazon);
    Renglon(QStringLiteral("Monto Invertido :"), txtMontoInv);
    Botones(QStringLiteral("&Grabar"), QStringLiteral("&Salir"), QStringLiteral("cmdAccion(0)"),
            QStringLiteral("cmdAccion(1)"));
    config.ayuda = 1069;
    config.primerControl = QStringLiteral("txtNumDoc");
    config.claves = {QStringLiteral("txtNumDoc")};
    MarcaCambios({{"txtNumDoc", Evento::Tecla}, {"TxtRazon", Evento::Tecla}, {"txtMontoInv", Evento::Tecla}});
    const QString kRuc = QStringLiteral("txtNumDoc");
    const auto monto = [this] { return txtMontoInv->text().trimmed(); };
    reglas = {
        {[this] { return txtNumDoc->text().trimmed().isEmpty(); },
         QStringLiteral("Registre el número de RUC"), kRuc},
        {[this] { return !oUtilidad.ValidaRuc(txtNumDoc->text()); },
         QStringLiteral("Número de RUC es Invalido"), kRuc},
        {[this] { return txtNumDoc->text() == sRuc; },
         QStringLiteral("El Número de RUC no puede ser igual al del declarante"), kRuc, Msg::Critico, true},
        {[this] { return TxtRazon->text().trimmed().isEmpty(); }, QStringLiteral("Ingrese la Razón Social"),
         QStringLiteral("TxtRazon")},
        {[monto] { return monto().isEmpty(); }, QStringLiteral("Registre el monto invertido."),
         QStringLiteral("txtMontoInv")},
        {[monto] { return Vb::ValDec(FiltrosDetalle::Plano(monto())).EsCero(); },
         QStringLiteral("El monto invertido debe ser mayor a 0."), QStringLiteral("txtMontoInv")},
    };
}

DialogoEntrada::Registro frmDetInverAmazoniaIng::Fila(const QString& ruc) {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGDETVAR");
    r.claves = {{QStringLiteral("casilla"), [] { return QStringLiteral("150"); }},
                {QStringLiteral("nro_ruc"), [ruc] { return ruc; }}};
    r.datos = {{QStringLiteral("des_razon"), [this] { return TxtRazon->text().trimmed(); }},
               {QStringLiteral("monto"), [this] { return FiltrosDetalle::Plano(txtMontoInv->text()); }}};
    return r;
}

DialogoEntrada::Registro frmDetInverAmazoniaIng::DefRegistro() { return Fila(txtNumDoc->text().trimmed()); }

void frmDetInverAmazoniaIng::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(sNumRuc));
    if (r.isEmpty()) return;
    txtNumDoc->setText(sNumRuc);
    TxtRazon->setText(Vb::Texto(r.value(QStringLiteral("des_razon"))));
    txtMontoInv->setText(Vb::Texto(r.value(QStringLiteral("monto"))));
}
