#include "frmDetalleDesuso.h"

#include <QGroupBox>
#include <QLineEdit>

#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "FiltrosDetalle.h"
#include "Globales.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

frmDetalleDesuso::frmDetalleDesuso(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Registro de Detalle de Desuso u Obsolescencia "), QString(), parent) {
    setObjectName(QStringLiteral("frmDetalleDesuso"));
    cboInformeElabPor = Lista(QStringLiteral("cboInformeElabPor"));
    txtNumInforme = Texto(QStringLiteral("txtNumInforme"), 15, FiltrosDetalle::Informe);
    txtNumInforme->setAlignment(Qt::AlignRight);
    mkeFecInfTecnico = Fecha(QStringLiteral("mkeFecInfTecnico"));
    cboTipoDoc = Lista(QStringLiteral("cboTipoDoc"));
    txtDescDoc = Muestra(QStringLiteral("txtDescDoc"));
    txtNumDoc = NumeroDoc(QStringLiteral("txtNumDoc"), cboTipoDoc);
    txtDesNomRazon = NombreCaja(QStringLiteral("txtDesNomRazon"));
    txtDesNomRazon->FijaFiltro([](int t) { return FiltrosDetalle::LetraMayuscula(t, true); });
    txtNumColegiatura = Texto(QStringLiteral("txtNumColegiatura"), 15, FiltrosDetalle::Informe);
    txtBien = Monto(QStringLiteral("txtBien"));
    mkeFecDesuso = Fecha(QStringLiteral("mkeFecDesuso"));
    Renglon(QStringLiteral("Tipo de activo:"), cboInformeElabPor);
    Renglon(QStringLiteral("N° de Informe Técnico :"), txtNumInforme);
    Renglon(QStringLiteral("Fecha de Informe Técnico :"), mkeFecInfTecnico);
    Renglon(QStringLiteral("Tipo de Documento :"), cboTipoDoc, txtDescDoc);
    Renglon(QStringLiteral("Número de Documento :"), txtNumDoc);
    Renglon(QStringLiteral("Apellidos y nombres / Razón Social :"), txtDesNomRazon);
    Renglon(QStringLiteral("Nro. Colegiatura :"), txtNumColegiatura);
    Renglon(QStringLiteral("Valor del bien  a la fecha del retiro :"), txtBien);
    Renglon(QStringLiteral("Fecha del desuso u obsolescencia :"), mkeFecDesuso);
    Botones();
    connect(cboTipoDoc, &ComboCodigo::Click, this,
            [this] { TipoDocumento_Click(cboTipoDoc, txtNumDoc, txtDescDoc); });
    // Emptying the choice frees the number's length as well.
    connect(cboTipoDoc, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) TipoDocumento_Click(cboTipoDoc, txtNumDoc, txtDescDoc);
    });
    VigilaFecha(mkeFecInfTecnico);
    VigilaFecha(mkeFecDesuso);
    config.ayuda = 1052;
    config.primerControl = QStringLiteral("cboInformeElabPor");
    config.claves = {QStringLiteral("cboInformeElabPor"), QStringLiteral("txtNumInforme"),
                     QStringLiteral("cboTipoDoc"), QStringLiteral("txtNumDoc")};
    // The dates count also when the window writes them: a row opened to be
    // changed starts changed.
    MarcaCambios({{"mkeFecInfTecnico", Evento::Texto, true},
                  {"mkeFecDesuso", Evento::Texto, true},
                  {"txtDesNomRazon", Evento::Tecla},
                  {"txtBien", Evento::Tecla}});
    const auto informe = [this] { return mkeFecInfTecnico->Texto(); };
    const auto desuso = [this] { return mkeFecDesuso->Texto(); };
    const auto numero = [this] { return txtNumDoc->text().trimmed(); };
    const auto ruc = [this] { return NumeroTipo(cboTipoDoc) == 6; };
    const QString kInforme = QStringLiteral("mkeFecInfTecnico");
    const QString kDesuso = QStringLiteral("mkeFecDesuso");
    const QString kNumero = QStringLiteral("txtNumDoc");
    const QString kRegistrada = QStringLiteral("La fecha registrada no es Válida.");
    reglas = {
        {[this] { return cboInformeElabPor->currentIndex() < 0; },
         QStringLiteral("Debe seleccionar el tipo de activo."), QStringLiteral("cboInformeElabPor")},
        {[this] { return txtNumInforme->text().trimmed().isEmpty(); },
         QStringLiteral("Registre el número del informe técnico."), QStringLiteral("txtNumInforme")},
        {[this] {
             return oUtilidad.CompletaDerecha(txtNumInforme->text().trimmed(), 20, QStringLiteral("-")) ==
                    QString(20, u'-');
         },
         QStringLiteral("El número del informe técnico es inválido."), QStringLiteral("txtNumInforme")},
        {[informe] { return informe().contains(u'_'); }, QStringLiteral("Registre correctamente la fecha ."),
         kInforme},
        {[this] { return !mkeFecInfTecnico->EsFecha(); }, QStringLiteral("La Fecha registrada no es Válida."),
         kInforme},
        {[informe] {
             return !oUtilidad.FechaEnRango(informe(), QStringLiteral("01/01/1950"),
                                            QStringLiteral("01/01/2500"));
         },
         kRegistrada, kInforme},
        {[this, informe] { return !NoFutura(informe()); },
         QStringLiteral("La fecha del informe técnico  no puede ser mayor a la fecha actual"), kInforme},
        {[this] { return cboTipoDoc->currentIndex() < 0; },
         QStringLiteral("Debe seleccionar el tipo de documento."), QStringLiteral("cboTipoDoc")},
        {[numero] { return numero().isEmpty(); }, QStringLiteral("Registre el número de documento."),
         kNumero},
        {[this, numero] { return !ValidaNumDoc(QString::number(NumeroTipo(cboTipoDoc)), numero()); },
         QStringLiteral("El número de documento es incorrecto."), kNumero},
        {[ruc, numero] { return ruc() && !oUtilidad.ValidaRuc(numero()); },
         QStringLiteral("El número de RUC es incorrecto."), kNumero},
        {[this, ruc, numero] { return ruc() && numero() == sRuc.trimmed(); },
         QStringLiteral("El número de RUC no debe ser igual al RUC del declarante."), kNumero},
        {[this] { return txtDesNomRazon->text().trimmed().isEmpty(); },
         QStringLiteral("Registre los nombres o razón social ."), QStringLiteral("txtDesNomRazon")},
        {[this] { return txtNumColegiatura->text().trimmed().isEmpty(); },
         QStringLiteral("Debe registrar el número de colegiatura."), QStringLiteral("txtNumColegiatura")},
        {[desuso] { return desuso().contains(u'_'); }, QStringLiteral("Registre correctamente la fecha ."),
         kDesuso},
        {[this] { return !mkeFecDesuso->EsFecha(); }, QStringLiteral("La registrada Fecha no es Válida."),
         kDesuso},
        {[desuso] {
             return !oUtilidad.FechaEnRango(desuso(), QStringLiteral("01/01/") + sEjercicio,
                                            QStringLiteral("31/12/") + sEjercicio);
         },
         kRegistrada, kDesuso},
        {[this, desuso] { return !NoFutura(desuso()); },
         QStringLiteral(" La fecha del desuso u obsolescencia no puede ser mayor a la fecha actual "),
         kDesuso},
        {[this] { return txtBien->text().trimmed().isEmpty(); },
         QStringLiteral("Registre el valor del bien a la fecha de retiro."), QStringLiteral("txtBien")},
        {[this] { return Vb::ValDec(FiltrosDetalle::Plano(txtBien->text())).EsCero(); },
         QStringLiteral("El valor del bien a la fecha de retiro debe ser mayor a 0."),
         QStringLiteral("txtBien")},
    };
}

void frmDetalleDesuso::LlenaCombos() {
    CargaComboTipoDocSin101y102(cboTipoDoc, 89, false);
    cboTipoDoc->setCurrentIndex(-1);
    AnchoCombo(this, cboTipoDoc, 40);
    CargaComboFuncion(cboInformeElabPor, QStringLiteral("848"), {}, 170, 1, true, false, 1);
    cboInformeElabPor->setCurrentIndex(-1);
    AnchoCombo(this, cboInformeElabPor, 96);
}

DialogoEntrada::Registro frmDetalleDesuso::Fila(const QVariant& activo, const QVariant& informe,
                                                const QVariant& tipo, const QVariant& numero) {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVKDESUSO");
    r.claves = {{QStringLiteral("cod_activo"), [activo] { return activo; }},
                {QStringLiteral("num_inf_tecnico"), [informe] { return informe; }},
                {QStringLiteral("tip_documento"), [tipo] { return tipo; }},
                {QStringLiteral("num_documento"), [numero] { return numero; }}};
    r.datos = {{QStringLiteral("fec_inf_tecnico"), [this] { return FechaIso(mkeFecInfTecnico); }},
               {QStringLiteral("des_nom_razon"), [this] { return txtDesNomRazon->text(); }},
               {QStringLiteral("num_colegiatura"), [this] { return txtNumColegiatura->text(); }},
               {QStringLiteral("mto_bien"), [this] { return FiltrosDetalle::Plano(txtBien->text()); }},
               {QStringLiteral("fec_desuso"), [this] { return FechaIso(mkeFecDesuso); }}};
    return r;
}

DialogoEntrada::Registro frmDetalleDesuso::DefRegistro() {
    return Fila(cboInformeElabPor->CodigoFinal(), txtNumInforme->text().trimmed(), NumeroTipo(cboTipoDoc),
                txtNumDoc->text().trimmed());
}

void frmDetalleDesuso::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(stipActivo, sNumInfTecnico, Vb::Val(sTipDocumento), sNumDocumento));
    if (r.isEmpty()) return;
    const auto texto = [&r](const char* c) { return Vb::Texto(r.value(QString::fromLatin1(c))); };
    UbicaComboCodigo(cboInformeElabPor, stipActivo.trimmed(), 1);
    txtNumInforme->setText(sNumInfTecnico);
    mkeFecInfTecnico->FijaTexto(Vb::IsoADma(texto("fec_inf_tecnico").left(10)));
    // Choosing the type empties the number box, so the number comes after it.
    UbicaComboNumero(cboTipoDoc, Vb::Formato(sTipDocumento, QStringLiteral("00")), 2);
    txtNumDoc->setText(sNumDocumento);
    txtDesNomRazon->setText(texto("des_nom_razon"));
    txtBien->setText(texto("mto_bien"));
    mkeFecDesuso->FijaTexto(Vb::IsoADma(texto("fec_desuso").left(10)));
    txtNumColegiatura->setText(texto("num_colegiatura"));
}
