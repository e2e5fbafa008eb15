#include "frmOperacFinancieras.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "Globales.h"
#include "Llenado.h"
#include "OpcionSiNo.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

frmOperacFinancieras::frmOperacFinancieras(QWidget* parent)
    : DialogoRegistro(QStringLiteral("Operacion financiera"), QStringLiteral("Operacion"), parent) {
    cboTipoDoc = Lista(QStringLiteral("cboTipoDoc"));
    txtDescDoc = Muestra(QStringLiteral("txtDescDoc"));
    txtNumDoc = NumeroDoc(QStringLiteral("txtNumDoc"), cboTipoDoc);
    txtDesNomRazon = NombreCaja(QStringLiteral("txtDesNomRazon"));
    mkeFecContrato = Fecha(QStringLiteral("mkeFecContrato"));
    optPlazoDuracion =
        new OpcionSiNo(QStringLiteral("optPlazoDuracion"), QStringLiteral("No"), QStringLiteral("Si"), marco);
    mkeFecFinContrato = Fecha(QStringLiteral("mkeFecFinContrato"));
    Renglon(QStringLiteral("Tipo de Documento :"), cboTipoDoc, txtDescDoc);
    Renglon(QStringLiteral("Número de Documento :"), txtNumDoc);
    Renglon(QStringLiteral("Apellidos y nombres / Razón Social :"), txtDesNomRazon);
    Renglon(QStringLiteral("Fecha Inicio de Contrato  :"), mkeFecContrato);
    Renglon(QStringLiteral("¿ Plazo de Duración Indefinido ? :"), optPlazoDuracion);
    Renglon(QStringLiteral("Fecha fin de Contrato :"), mkeFecFinContrato);
    Botones();
    // Enter in the start date goes on to "&Grabar", the options come after the buttons.
    setTabOrder(mkeFecContrato, CmdGrabar);
    setTabOrder(CmdGrabar, CmdCancelar);
    setTabOrder(CmdCancelar, optPlazoDuracion->Boton(1));
    setTabOrder(optPlazoDuracion->Boton(1), optPlazoDuracion->Boton(0));
    setTabOrder(optPlazoDuracion->Boton(0), mkeFecFinContrato);
    Bloquea(mkeFecFinContrato);
    connect(cboTipoDoc, &ComboCodigo::Click, this,
            [this] { TipoDocumento_Click(cboTipoDoc, txtNumDoc, txtDescDoc); });
    connect(optPlazoDuracion, &OpcionSiNo::Click, this, [this](int i) { optPlazoDuracion_Click(i); });
    VigilaFecha(mkeFecContrato);
    VigilaFecha(mkeFecFinContrato);
    config.ayuda = 1075;
    config.primerControl = QStringLiteral("cboTipoDoc");
    config.claves = {QStringLiteral("cboTipoDoc"), QStringLiteral("txtNumDoc")};
    MarcaCambios({{"txtDesNomRazon", Evento::Tecla},
                  {"mkeFecContrato", Evento::Texto},
                  {"mkeFecFinContrato", Evento::Texto}});
    const auto inicio = [this] { return mkeFecContrato->Texto(); };
    const QString kFecha = QStringLiteral("La Fecha no es Válida.");
    // The end date is asked for only when the term is not indefinite.
    const auto conFin = [this] { return optPlazoDuracion->Indice() == 0; };
    reglas = ReglasDocumento(cboTipoDoc, txtNumDoc,
                             QStringLiteral("El número de RUC no debe ser igual al RUC del declarante."));
    reglas.insert(
        reglas.end(),
        {
            {[this] { return txtDesNomRazon->text().trimmed().isEmpty(); },
             QStringLiteral("Registre los nombres o razón social ."), QStringLiteral("txtDesNomRazon")},
            {[inicio] { return inicio().contains(u'_'); },
             QStringLiteral("Registre correctamente la fecha ."), QStringLiteral("mkeFecContrato")},
            {[this] { return !mkeFecContrato->EsFecha(); }, kFecha, QStringLiteral("mkeFecContrato")},
            {[inicio] {
                 return !oUtilidad.FechaEnRango(inicio(), QStringLiteral("01/01/1950"),
                                                QStringLiteral("31/12/") + sEjercicio);
             },
             kFecha, QStringLiteral("mkeFecContrato")},
            {[this] { return optPlazoDuracion->Indice() < 0; },
             QStringLiteral("Seleccione si el plazo de duración es o no indefinido .")},
            {[this, conFin] { return conFin() && mkeFecFinContrato->Texto().contains(u'_'); },
             QStringLiteral("Registre correctamente la fecha de fin del contrato."),
             QStringLiteral("mkeFecFinContrato")},
            {[this, conFin, inicio] {
                 return conFin() && !oUtilidad.FechaEnRango(mkeFecFinContrato->Texto(), inicio(),
                                                            QStringLiteral("31/12/2099"));
             },
             QStringLiteral(
                 "La Fecha de fin del contrato no puede ser mayor a la fecha de inicio del contrato."),
             QStringLiteral("mkeFecContrato")},
        });
}

void frmOperacFinancieras::LlenaCombos() {
    CargaComboTipoDocSin101y102(cboTipoDoc, 89, false);
    cboTipoDoc->setCurrentIndex(-1);
    AnchoCombo(this, cboTipoDoc, 40);
}

void frmOperacFinancieras::optPlazoDuracion_Click(int i) {
    if (i == 0) {
        mkeFecFinContrato->setEnabled(true);
        Fondo(mkeFecFinContrato, true);
        return;
    }
    Bloquea(mkeFecFinContrato);
    mkeFecFinContrato->FijaTexto(QString());
}

DialogoEntrada::Registro frmOperacFinancieras::Fila(const QVariant& tipo, const QVariant& numero) {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVKOPERFIN");
    r.claves = {{QStringLiteral("ind_tipo_oper"), [this] { return sIndTipo; }},
                {QStringLiteral("correl_cont"), [this] { return sCorrContrato; }},
                {QStringLiteral("tip_documento"), [tipo] { return tipo; }},
                {QStringLiteral("num_documento"), [numero] { return numero; }}};
    const bool indefinido = optPlazoDuracion->Indice() == 1;
    r.datos = {{QStringLiteral("des_nom_razon"), [this] { return txtDesNomRazon->text(); }},
               {QStringLiteral("fec_ini_contrato"), [this] { return FechaIso(mkeFecContrato); }},
               {QStringLiteral("fec_fin_contrato"),
                [this, indefinido] { return indefinido ? QVariant() : FechaIso(mkeFecFinContrato); }},
               {QStringLiteral("ind_plazo"),
                [indefinido] { return indefinido ? QStringLiteral("1") : QStringLiteral("0"); }}};
    return r;
}

void frmOperacFinancieras::GrabaRegistro() {
    if (EsNuevo())
        sCorrContrato = QString::number(
            SiguienteNumero(QStringLiteral("TMPFQVKOPERFIN"), QStringLiteral("correl_cont"),
                            {{QStringLiteral("ind_tipo_oper"), [this] { return sIndTipo; }}}));
    Upsert(Fila(NumeroTipo(cboTipoDoc), txtNumDoc->text().trimmed()));
}

void frmOperacFinancieras::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(sTipDocumento, sNumDocumento));
    if (r.isEmpty()) return;
    UbicaComboNumero(cboTipoDoc, Vb::Formato(sTipDocumento, QStringLiteral("00")), 2);
    txtNumDoc->setText(sNumDocumento);
    txtDesNomRazon->setText(Vb::Texto(r.value(QStringLiteral("des_nom_razon"))));
    mkeFecContrato->FijaTexto(Vb::IsoADma(Vb::Texto(r.value(QStringLiteral("fec_ini_contrato")))));
    const QVariant fin = r.value(QStringLiteral("fec_fin_contrato"));
    if (fin.isNull() || Vb::Texto(fin).isEmpty()) {
        optPlazoDuracion->FijaValor(QStringLiteral("1"));
    } else {
        mkeFecFinContrato->FijaTexto(Vb::IsoADma(Vb::Texto(fin)));
        optPlazoDuracion->FijaValor(QStringLiteral("0"));
    }
}

void frmOperacFinancieras::LimpiaRegistro() {
    bCargando = true;
    cboTipoDoc->setCurrentIndex(-1);
    txtNumDoc->clear();
    txtDesNomRazon->clear();
    txtDescDoc->clear();
    mkeFecContrato->FijaTexto(QString());
    optPlazoDuracion->FijaValor(QString());
    mkeFecFinContrato->FijaTexto(QString());
    bCargando = false;
    bCambio = false;
}
