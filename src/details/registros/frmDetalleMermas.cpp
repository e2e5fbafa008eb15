#include "frmDetalleMermas.h"

#include <QLineEdit>
#include <QSqlQuery>

#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {
// Report numbers: upper case, letters, digits and the hyphen.
int FiltroInforme(int tecla) {
    const int t = oUtilidad.TeclaMayuscula(tecla);
    return t == '-' ? t : oUtilidad.TeclaAlfanumerica(t, false, false);
}
}  // namespace

frmDetalleMermas::frmDetalleMermas(QWidget* parent)
    : DialogoRegistro(QStringLiteral("Registro de Detalle de Mermas"), QStringLiteral("Merma"), parent) {
    cboInformeElabPor = Lista(QStringLiteral("cboInformeElabPor"));
    txtNumInforme = Texto(QStringLiteral("txtNumInforme"), 15, FiltroInforme);
    mkeFecInfTecnico = Fecha(QStringLiteral("mkeFecInfTecnico"));
    cboTipoDoc = Lista(QStringLiteral("cboTipoDoc"));
    txtDescDoc = Muestra(QStringLiteral("txtDescDoc"));
    txtNumDoc = NumeroDoc(QStringLiteral("txtNumDoc"), cboTipoDoc);
    txtDesNomRazon = NombreCaja(QStringLiteral("txtDesNomRazon"));
    txtNumColegiatura = Texto(QStringLiteral("txtNumColegiatura"), 15, FiltroInforme);
    txtMontoMerma = Monto(QStringLiteral("txtMontoMerma"));
    Renglon(QStringLiteral("Informe Técnico Elaborado por :"), cboInformeElabPor);
    Renglon(QStringLiteral("N° de Informe Técnico :"), txtNumInforme);
    Renglon(QStringLiteral("Fecha de Informe Técnico :"), mkeFecInfTecnico);
    Renglon(QStringLiteral("Tipo de Documento :"), cboTipoDoc, txtDescDoc);
    Renglon(QStringLiteral("Número de Documento :"), txtNumDoc);
    Renglon(QStringLiteral("Apellidos y nombres / Razón Social :"), txtDesNomRazon);
    Renglon(QStringLiteral("Nro. Colegiatura :"), txtNumColegiatura);
    Renglon(QStringLiteral("Importe de la Merma en S/   :"), txtMontoMerma);
    Botones();
    // The registration number waits for the author kind that needs it.
    txtNumColegiatura->setReadOnly(true);
    Fondo(txtNumColegiatura, false);
    connect(cboTipoDoc, &ComboCodigo::Click, this,
            [this] { TipoDocumento_Click(cboTipoDoc, txtNumDoc, txtDescDoc); });
    connect(cboInformeElabPor, &QComboBox::currentIndexChanged, this, [this] { cboInformeElabPor_Click(); });
    VigilaFecha(mkeFecInfTecnico);
    config.ayuda = 1074;
    config.primerControl = QStringLiteral("cboInformeElabPor");
    config.claves = {QStringLiteral("cboInformeElabPor"), QStringLiteral("txtNumInforme"),
                     QStringLiteral("cboTipoDoc"), QStringLiteral("txtNumDoc")};
    MarcaCambios({{"mkeFecInfTecnico", Evento::Texto},
                  {"txtDesNomRazon", Evento::Tecla},
                  {"txtMontoMerma", Evento::Tecla}});
    const auto fecha = [this] { return mkeFecInfTecnico->Texto(); };
    const QString kFecha = QStringLiteral("La registrada Fecha no es Válida.");
    reglas = {
        {[this] { return cboInformeElabPor->currentIndex() < 0; },
         QStringLiteral("Debe seleccionar quién elaboró el informe técnico."),
         QStringLiteral("cboInformeElabPor")},
        {[this] { return txtNumInforme->text().trimmed().isEmpty(); },
         QStringLiteral("Registre el número del informe técnico."), QStringLiteral("txtNumInforme")},
        {[this] {
             return oUtilidad.CompletaDerecha(txtNumInforme->text().trimmed(), 20, QStringLiteral("-")) ==
                    QString(20, u'-');
         },
         QStringLiteral("El número del informe técnico es inválido."), QStringLiteral("txtNumInforme")},
        {[fecha] { return fecha().contains(u'_'); }, QStringLiteral("Registre correctamente la fecha ."),
         QStringLiteral("mkeFecInfTecnico")},
        {[this] { return !mkeFecInfTecnico->EsFecha(); }, kFecha, QStringLiteral("mkeFecInfTecnico")},
        {[fecha] {
             return !oUtilidad.FechaEnRango(fecha(), QStringLiteral("01/01/1950"),
                                            QStringLiteral("01/01/2500"));
         },
         kFecha, QStringLiteral("mkeFecInfTecnico")},
        {[this, fecha] { return !NoFutura(fecha()); },
         QStringLiteral("La fecha del informe técnico  no puede ser mayor a la fecha actual"),
         QStringLiteral("mkeFecInfTecnico")},
    };
    const std::vector<Regla> documento = ReglasDocumento(
        cboTipoDoc, txtNumDoc, QStringLiteral("El número de RUC no debe ser igual al RUC del declarante."));
    reglas.insert(reglas.end(), documento.begin(), documento.end());
    reglas.insert(
        reglas.end(),
        {
            {[this] { return txtDesNomRazon->text().trimmed().isEmpty(); },
             QStringLiteral("Registre los nombres o razón social ."), QStringLiteral("txtDesNomRazon")},
            {[this] {
                 return Autor() == QLatin1String("1") && txtNumColegiatura->text().trimmed().isEmpty();
             },
             QStringLiteral("Debe registrar el número de colegiatura ."),
             QStringLiteral("txtNumColegiatura")},
            {[this] { return txtMontoMerma->text().trimmed().isEmpty(); },
             QStringLiteral("Registre el monto de la merma."), QStringLiteral("txtMontoMerma")},
            {[this] { return Vb::ValDec(txtMontoMerma->text().trimmed()).EsCero(); },
             QStringLiteral("El monto de la merma debe ser mayor a 0."), QStringLiteral("txtMontoMerma")},
        });
}

QString frmDetalleMermas::Autor() const { return cboInformeElabPor->CodigoFinal(); }

void frmDetalleMermas::LlenaCombos() {
    CargaComboTipoDocSin101y102(cboTipoDoc, 89, false);
    cboTipoDoc->setCurrentIndex(-1);
    AnchoCombo(this, cboTipoDoc, 40);
    CargaComboFuncion(cboInformeElabPor, QStringLiteral("838"), {}, 45, 1, true, false, 1);
    cboInformeElabPor->setCurrentIndex(-1);
}

void frmDetalleMermas::cboInformeElabPor_Click() {
    const bool colegiado = Autor() == QLatin1String("1");
    txtNumColegiatura->setReadOnly(!colegiado);
    Fondo(txtNumColegiatura, colegiado);
    if (!colegiado) txtNumColegiatura->clear();
}

DialogoEntrada::Registro frmDetalleMermas::Fila(const QVariant& autor, const QVariant& informe,
                                                const QVariant& tipo, const QVariant& numero) {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGMERMAS");
    r.claves = {{QStringLiteral("ind_inf_tecnico"), [autor] { return autor; }},
                {QStringLiteral("num_inf_tecnico"), [informe] { return informe; }},
                {QStringLiteral("tip_documento"), [tipo] { return tipo; }},
                {QStringLiteral("num_documento"), [numero] { return numero; }}};
    r.datos = {{QStringLiteral("fec_inf_tecnico"), [this] { return FechaIso(mkeFecInfTecnico); }},
               {QStringLiteral("des_nom_razon"), [this] { return txtDesNomRazon->text(); }},
               {QStringLiteral("num_colegiatura"), [this] { return txtNumColegiatura->text(); }},
               {QStringLiteral("mto_merma"), [this] { return ValorTexto(txtMontoMerma->text()); }}};
    return r;
}

DialogoEntrada::Registro frmDetalleMermas::DefRegistro() {
    return Fila(Autor(), txtNumInforme->text().trimmed(), NumeroTipo(cboTipoDoc),
                txtNumDoc->text().trimmed());
}

// The same document may not stand under the other kind of report author.
bool frmDetalleMermas::ExisteDocumentoOtroInforme() {
    QSqlQuery q = ConsultaOFalla(
        QStringLiteral("SELECT ind_inf_tecnico FROM TMPFQVGMERMAS WHERE tip_doc_d = 6 AND doc_id_d = ? AND "
                       "periodo = ? AND formulario = ? AND tip_documento = ? AND num_documento = ?"),
        {sRuc, sEjercicio, sCodFormulario, NumeroTipo(cboTipoDoc), txtNumDoc->text().trimmed()});
    while (q.next())
        if (Vb::Texto(q.value(0)).trimmed() != Autor()) return true;
    return false;
}

bool frmDetalleMermas::ChequeosGrabacion() {
    if (!EsNuevo()) return true;
    try {
        if (!ExisteDocumentoOtroInforme()) return true;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return false;
    }
    Aviso(
        QStringLiteral("Ya se registró el mismo tipo y número de documento para otro tipo elaboración del "
                       "informe técnico."));
    return false;
}

void frmDetalleMermas::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(sIndInfTecnico, sNumInfTecnico, sTipDocumento, sNumDocumento));
    if (r.isEmpty()) return;
    UbicaComboCodigo(cboInformeElabPor, sIndInfTecnico, 1);
    txtNumInforme->setText(sNumInfTecnico);
    mkeFecInfTecnico->FijaTexto(Vb::IsoADma(Vb::Texto(r.value(QStringLiteral("fec_inf_tecnico")))));
    UbicaComboNumero(cboTipoDoc, Vb::Formato(sTipDocumento, QStringLiteral("00")), 2);
    txtNumDoc->setText(sNumDocumento);
    txtDesNomRazon->setText(Vb::Texto(r.value(QStringLiteral("des_nom_razon"))));
    txtNumColegiatura->setText(Vb::Texto(r.value(QStringLiteral("num_colegiatura"))));
    txtMontoMerma->setText(Vb::Texto(r.value(QStringLiteral("mto_merma"))));
}
