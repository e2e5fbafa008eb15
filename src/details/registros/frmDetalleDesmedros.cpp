#include "frmDetalleDesmedros.h"

#include <QLineEdit>

#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "Globales.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {
int FiltroJuzgado(int tecla) {
    const int t = oUtilidad.TeclaMayuscula(tecla);
    return oUtilidad.TeclaLetra(t, false);
}
}  // namespace

frmDetalleDesmedros::frmDetalleDesmedros(QWidget* parent)
    : DialogoRegistro(QStringLiteral("Registro de Detalle de Desmedros"), QStringLiteral("Desmedro"), parent) {
    cboDestruccionEfectuada = Lista(QStringLiteral("cboDestruccionEfectuada"));
    cboTipoDocumento = Lista(QStringLiteral("cboTipoDocumento"));
    txtDescDoc = Muestra(QStringLiteral("txtDescDoc"));
    txtNumDoc = NumeroDoc(QStringLiteral("txtNumDoc"), cboTipoDocumento);
    txtNombres = NombreCaja(QStringLiteral("txtNombres"));
    txtJuzgado = Texto(QStringLiteral("txtJuzgado"), 20, FiltroJuzgado);
    mkeFecComTavro = Fecha(QStringLiteral("mkeFecComTavro"));
    mkeFecDestrucc = Fecha(QStringLiteral("mkeFecDestrucc"));
    txtImporteDesmedro = Monto(QStringLiteral("txtImporteDesmedro"));
    for (CajaFecha* f : {mkeFecComTavro, mkeFecDestrucc}) f->FijaEnterComoTab(false);
    Renglon(QStringLiteral("Destrucción efectuada ante :"), cboDestruccionEfectuada);
    Renglon(QStringLiteral("Tipo de Documento :"), cboTipoDocumento, txtDescDoc);
    Renglon(QStringLiteral("Número de Documento :"), txtNumDoc);
    Renglon(QStringLiteral("Apellidos y Nombres :"), txtNombres);
    Renglon(QStringLiteral("Identificación Juzgado de Paz :"), txtJuzgado);
    Renglon(QStringLiteral("Fecha de Comunicación Previa a TAVRO :"), mkeFecComTavro);
    Renglon(QStringLiteral("Fecha de Destrucción :"), mkeFecDestrucc);
    Renglon(QStringLiteral("Importe del Desmedro en S/  :"), txtImporteDesmedro);
    Botones();
    connect(cboTipoDocumento, &ComboCodigo::Click, this,
            [this] { TipoDocumento_Click(cboTipoDocumento, txtNumDoc, txtDescDoc); });
    connect(cboDestruccionEfectuada, &ComboCodigo::Click, this, [this] { cboDestruccionEfectuada_Click(); });
    VigilaFecha(mkeFecComTavro, QStringLiteral("La Fecha de comunicación previa a TAVRO no es Válida."));
    VigilaFecha(mkeFecDestrucc, QStringLiteral("La Fecha de destrucción no es Válida."));
    config.ayuda = 1074;
    config.primerControl = QStringLiteral("cboDestruccionEfectuada");
    config.claves = {QStringLiteral("cboDestruccionEfectuada"), QStringLiteral("cboTipoDocumento"), QStringLiteral("txtNumDoc"),
                     QStringLiteral("txtNombres"), QStringLiteral("txtJuzgado")};
    MarcaCambios({{"mkeFecComTavro", Evento::Texto}, {"mkeFecDestrucc", Evento::Texto}, {"txtNombres", Evento::Tecla},
                  {"txtJuzgado", Evento::Tecla}, {"txtImporteDesmedro", Evento::Tecla}});
    const auto notario = [this] { return Testigo() == QLatin1String("1"); };
    const auto juez = [this] { return Testigo() == QLatin1String("2"); };
    const auto numero = [this] { return txtNumDoc->text().trimmed(); };
    const auto com = [this] { return mkeFecComTavro->Texto(); };
    const auto des = [this] { return mkeFecDestrucc->Texto(); };
    const QString kCom = QStringLiteral("La fecha de comunicación previa a TAVRO no es Válida.");
    const QString kDes = QStringLiteral("La fecha de destrucción no es Válida.");
    reglas = {
        {[this] { return cboDestruccionEfectuada->currentIndex() < 0; },
         QStringLiteral("Debe seleccionar ante quien fue efectuada la destrucción."), QStringLiteral("cboDestruccionEfectuada")},
        {[this, notario] { return notario() && cboTipoDocumento->currentIndex() < 0; },
         QStringLiteral("Debe seleccionar el tipo de documento."), QStringLiteral("cboTipoDocumento"), Msg::Critico, true},
        {[notario, numero] { return notario() && numero().isEmpty(); }, QStringLiteral("Registre el número de documento."),
         QStringLiteral("txtNumDoc")},
        {[this, notario] { return notario() && txtNombres->text().trimmed().isEmpty(); },
         QStringLiteral("Registre los apellidos y nombres."), QStringLiteral("txtNombres")},
        {[this, notario, numero] { return notario() && !ValidaNumDoc(QString::number(NumeroTipo(cboTipoDocumento)), numero()); },
         QStringLiteral("El número de documento es incorrecto."), QStringLiteral("txtNumDoc")},
        {[this, notario] { return notario() && NumeroTipo(cboTipoDocumento) != 6; }, QStringLiteral("El tipo de documento debe ser RUC."),
         QStringLiteral("cboTipoDocumento"), Msg::Critico, true},
        {[notario, numero] { return notario() && !oUtilidad.ValidaRuc(numero()); }, QStringLiteral("El número de RUC es incorrecto."),
         QStringLiteral("txtNumDoc")},
        {[this, notario, numero] { return notario() && numero() == sRuc.trimmed(); },
         QStringLiteral("El número de RUC no debe ser igual al RUC del declarante."), QStringLiteral("txtNumDoc")},
        {[this, juez] { return juez() && txtJuzgado->text().trimmed().isEmpty(); },
         QStringLiteral("Registre la identificación Juzgado de Paz."), QStringLiteral("txtJuzgado")},
        {[this, juez] { return juez() && oUtilidad.CompletaDerecha(txtJuzgado->text().trimmed(), 20, QStringLiteral("-")) == QString(20, u'-'); },
         QStringLiteral("La identificación Juzgado de Paz es inválida."), QStringLiteral("txtJuzgado")},
        {[com] { return com().contains(u'_'); }, QStringLiteral("Registre correctamente la fecha de comunicación previa a TAVRO."),
         QStringLiteral("mkeFecComTavro")},
        {[this] { return !mkeFecComTavro->EsFecha(); }, kCom, QStringLiteral("mkeFecComTavro")},
        {[com] {
             const int anio = sEjercicio.toInt();
             return !oUtilidad.FechaEnRango(com(), QStringLiteral("01/12/%1").arg(anio - 1), QStringLiteral("31/12/%1").arg(anio));
         },
         kCom, QStringLiteral("mkeFecComTavro")},
        {[des] { return des().contains(u'_'); }, QStringLiteral("Registre correctamente la fecha de destrucción."),
         QStringLiteral("mkeFecDestrucc")},
        {[this] { return !mkeFecDestrucc->EsFecha(); }, kDes, QStringLiteral("mkeFecDestrucc")},
        {[this, des] { return !NoFutura(des()); }, kDes, QStringLiteral("mkeFecDestrucc")},
        {[this] { return mkeFecComTavro->Fecha().daysTo(mkeFecDestrucc->Fecha()) < 8; },
         QStringLiteral("La Fecha de Destrucción deberá ser MAYOR ó IGUAL a 8 días de la Fecha de comunicación previa a TAVRO.")},
        {[this] { return txtImporteDesmedro->text().trimmed().isEmpty(); }, QStringLiteral("Registre el importe del desmedro."),
         QStringLiteral("txtImporteDesmedro")},
        {[this] { return Vb::ValDec(txtImporteDesmedro->text().trimmed()).EsCero(); },
         QStringLiteral("El importe del desmedro debe ser mayor a 0."), QStringLiteral("txtImporteDesmedro")},
    };
}

QString frmDetalleDesmedros::Testigo() const { return cboDestruccionEfectuada->CodigoFinal(); }

void frmDetalleDesmedros::LlenaCombos() {
    CargaComboTipoDocLargo(cboTipoDocumento, 89, false);
    cboTipoDocumento->setCurrentIndex(-1);
    AnchoCombo(this, cboTipoDocumento, 40);
    CargaComboFuncion(cboDestruccionEfectuada, QStringLiteral("839"), {}, 20, 1, true, false, 1);
    cboDestruccionEfectuada->setCurrentIndex(-1);
}

// The witness opens one side (the notary's document and name, or the court)
// and empties the other.
void frmDetalleDesmedros::cboDestruccionEfectuada_Click() {
    const bool juez = Testigo() == QLatin1String("2");
    if (juez) {
        // No document: no type, nor the name and length a type gives.
        cboTipoDocumento->setCurrentIndex(-1);
        txtDescDoc->clear();
        txtNumDoc->setMaxLength(15);
        Bloquea(cboTipoDocumento);
        for (QLineEdit* e : {static_cast<QLineEdit*>(txtNumDoc), static_cast<QLineEdit*>(txtNombres)}) {
            e->clear();
            Bloquea(e);
        }
        txtJuzgado->setEnabled(true);
        Fondo(txtJuzgado, true);
        return;
    }
    cboTipoDocumento->setEnabled(true);
    Fondo(cboTipoDocumento, true);
    for (int i = 0; i < cboTipoDocumento->count(); ++i)
        if (cboTipoDocumento->itemText(i).left(2) == QLatin1String("06")) {
            cboTipoDocumento->Selecciona(i);
            break;
        }
    // The notary's document is always a RUC.
    cboTipoDocumento->setEnabled(false);
    for (QLineEdit* e : {static_cast<QLineEdit*>(txtNumDoc), static_cast<QLineEdit*>(txtNombres)}) {
        e->setEnabled(true);
        Fondo(e, true);
    }
    txtJuzgado->clear();
    Bloquea(txtJuzgado);
}

void frmDetalleDesmedros::GrabaRegistro() {
    if (EsNuevo()) sNumDesmedro = QString::number(SiguienteNumero(QStringLiteral("TMPFQVGDESMEDROS"), QStringLiteral("num_corr_desm")));
    const bool juez = Testigo() == QLatin1String("2");
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGDESMEDROS");
    r.claves = {{QStringLiteral("num_corr_desm"), [this] { return sNumDesmedro.toLongLong(); }}};
    r.soloNuevo = {{QStringLiteral("ind_destruccion"), [this] { return Testigo(); }},
                   {QStringLiteral("tip_documento"), [this, juez] { return juez ? 0 : NumeroTipo(cboTipoDocumento); }},
                   {QStringLiteral("num_documento"),
                    [this, juez] { return juez ? QStringLiteral("000000000000000") : txtNumDoc->text().trimmed(); }},
                   {QStringLiteral("des_ape_nom"), [this, juez] { return juez ? QString() : txtNombres->text().trimmed(); }},
                   // A key column: a notary's row holds an empty text there, never a Null.
                   {QStringLiteral("id_juzg_paz"), [this, juez] { return juez ? txtJuzgado->text().trimmed() : QStringLiteral(""); }}};
    r.datos = {{QStringLiteral("fec_com_tavro"), [this] { return FechaIso(mkeFecComTavro); }},
               {QStringLiteral("fec_destruccion"), [this] { return FechaIso(mkeFecDestrucc); }},
               {QStringLiteral("mto_desmedro"), [this] { return ValorTexto(txtImporteDesmedro->text()); }}};
    Upsert(r);
}

void frmDetalleDesmedros::CargaRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGDESMEDROS");
    r.claves = {{QStringLiteral("num_corr_desm"), [this] { return sNumDesmedro; }},
                {QStringLiteral("ind_destruccion"), [this] { return sIndDestrucc; }}};
    if (sIndDestrucc == QLatin1String("1")) {
        r.claves.push_back({QStringLiteral("tip_documento"), [this] { return sTipDocumento; }});
        r.claves.push_back({QStringLiteral("num_documento"), [this] { return sNumDocumento; }});
    } else {
        r.claves.push_back({QStringLiteral("id_juzg_paz"), [this] { return sIndJuzPaz; }});
    }
    const QSqlRecord f = LeeRegistro(r);
    if (f.isEmpty()) return;
    UbicaComboCodigo(cboDestruccionEfectuada, sIndDestrucc, 1);
    if (Testigo() != QLatin1String("1")) {
        txtJuzgado->setText(Vb::Texto(f.value(QStringLiteral("id_juzg_paz"))));
    } else {
        UbicaComboNumero(cboTipoDocumento, Vb::Formato(sTipDocumento, QStringLiteral("00")), 2);
        txtNumDoc->setText(sNumDocumento);
        txtNombres->setText(Vb::Texto(f.value(QStringLiteral("des_ape_nom"))));
    }
    mkeFecComTavro->FijaTexto(Vb::IsoADma(Vb::Texto(f.value(QStringLiteral("fec_com_tavro")))));
    mkeFecDestrucc->FijaTexto(Vb::IsoADma(Vb::Texto(f.value(QStringLiteral("fec_destruccion")))));
    txtImporteDesmedro->setText(Vb::Texto(f.value(QStringLiteral("mto_desmedro"))));
}

void frmDetalleDesmedros::LimpiaRegistro() {
    bCargando = true;
    txtImporteDesmedro->clear();
    mkeFecComTavro->FijaTexto(QString());
    mkeFecDestrucc->FijaTexto(QString());
    for (QLineEdit* e : {static_cast<QLineEdit*>(txtJuzgado), static_cast<QLineEdit*>(txtNumDoc), static_cast<QLineEdit*>(txtNombres)})
        e->clear();
    cboTipoDocumento->setCurrentIndex(-1);
    cboDestruccionEfectuada->setCurrentIndex(-1);
    txtDescDoc->clear();
    bCargando = false;
    bCambio = false;
}
