#include "frmDetalleRegalias.h"

#include <QLineEdit>

#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "Globales.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

frmDetalleRegalias::frmDetalleRegalias(QWidget* parent)
    : DialogoRegistro(QStringLiteral("Registro de Detalle de Regalías a Beneficiarios Domiciliados"),
                      QStringLiteral("Regalía a Beneficiario Domiciliado"), parent) {
    mkeFecContrato = Fecha(QStringLiteral("mkeFecContrato"));
    cboTipoDoc = Lista(QStringLiteral("cboTipoDoc"));
    txtDescDoc = Muestra(QStringLiteral("txtDescDoc"));
    txtNumDoc = NumeroDoc(QStringLiteral("txtNumDoc"), cboTipoDoc);
    txtNomBeneficiario = NombreCaja(QStringLiteral("txtNomBeneficiario"));
    txtMontoDevengado = Monto(QStringLiteral("txtMontoDevengado"));
    Renglon(QStringLiteral("Fecha de Contrato :"), mkeFecContrato);
    Renglon(QStringLiteral("Tipo de Documento :"), cboTipoDoc, txtDescDoc);
    Renglon(QStringLiteral("Número de Documento :"), txtNumDoc);
    Renglon(QStringLiteral("Nombre Beneficiario Domiciliado :"), txtNomBeneficiario);
    Renglon(QStringLiteral("Monto Devengado ( S/ ) :"), txtMontoDevengado);
    Botones();
    connect(cboTipoDoc, &ComboCodigo::Click, this,
            [this] { TipoDocumento_Click(cboTipoDoc, txtNumDoc, txtDescDoc); });
    VigilaFecha(mkeFecContrato);
    config.ayuda = 1077;
    config.primerControl = QStringLiteral("mkeFecContrato");
    config.claves = {QStringLiteral("mkeFecContrato"), QStringLiteral("cboTipoDoc"),
                     QStringLiteral("txtNumDoc")};
    MarcaCambios({{"mkeFecContrato", Evento::Texto},
                  {"txtNomBeneficiario", Evento::Tecla},
                  {"txtMontoDevengado", Evento::Tecla}});
    const auto fecha = [this] { return mkeFecContrato->Texto(); };
    reglas = {
        {[fecha] { return fecha().contains(u'_'); }, QStringLiteral("Registre correctamente la fecha ."),
         QStringLiteral("mkeFecContrato")},
        {[this] { return !mkeFecContrato->EsFecha(); }, QStringLiteral("La fecha registrada no es Válida."),
         QStringLiteral("mkeFecContrato")},
        {[fecha] {
             return !oUtilidad.FechaEnRango(fecha(), QStringLiteral("01/01/1900"),
                                            QStringLiteral("31/12/") + sEjercicio);
         },
         QStringLiteral("La fecha registrada no es Válida."), QStringLiteral("mkeFecContrato")},
    };
    const std::vector<Regla> documento = ReglasDocumento(
        cboTipoDoc, txtNumDoc, QStringLiteral("El número de RUC no puede ser igual al del declarante."));
    reglas.insert(reglas.end(), documento.begin(), documento.end());
    reglas.insert(
        reglas.end(),
        {
            {[this] { return txtNomBeneficiario->text().trimmed().isEmpty(); },
             QStringLiteral("Registre el nombre del beneficiario."), QStringLiteral("txtNomBeneficiario")},
            {[this] { return txtMontoDevengado->text().trimmed().isEmpty(); },
             QStringLiteral("Registre el monto devengado."), QStringLiteral("txtMontoDevengado")},
            {[this] { return Vb::ValDec(txtMontoDevengado->text().trimmed()).EsCero(); },
             QStringLiteral("El monto devengado debe ser mayor a 0."), QStringLiteral("txtMontoDevengado")},
        });
}

void frmDetalleRegalias::LlenaCombos() {
    CargaComboTipoDocSin101y102(cboTipoDoc, 89, false);
    cboTipoDoc->setCurrentIndex(-1);
    AnchoCombo(this, cboTipoDoc, 40);
}

DialogoEntrada::Registro frmDetalleRegalias::Fila(const QVariant& tipo, const QVariant& numero,
                                                  const QVariant& fecha) {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGREGALIAS");
    r.claves = {{QStringLiteral("tip_documento"), [tipo] { return tipo; }},
                {QStringLiteral("num_documento"), [numero] { return numero; }},
                {QStringLiteral("fec_contrato"), [fecha] { return fecha; }}};
    r.datos = {{QStringLiteral("des_ape_nom"), [this] { return txtNomBeneficiario->text().trimmed(); }},
               {QStringLiteral("mto_regalia"), [this] { return ValorTexto(txtMontoDevengado->text()); }}};
    return r;
}

DialogoEntrada::Registro frmDetalleRegalias::DefRegistro() {
    return Fila(NumeroTipo(cboTipoDoc), txtNumDoc->text().trimmed(), FechaIso(mkeFecContrato));
}

void frmDetalleRegalias::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(sTipDocumento, sNumDocumento, Vb::DmaAIso(sFechaContrato)));
    if (r.isEmpty()) return;
    mkeFecContrato->FijaTexto(Vb::IsoADma(Vb::Texto(r.value(QStringLiteral("fec_contrato")))));
    UbicaComboNumero(cboTipoDoc, Vb::Formato(sTipDocumento, QStringLiteral("00")), 2);
    txtNumDoc->setText(sNumDocumento);
    txtNomBeneficiario->setText(Vb::Texto(r.value(QStringLiteral("des_ape_nom"))));
    txtMontoDevengado->setText(Vb::Texto(r.value(QStringLiteral("mto_regalia"))));
}
