#include "frmDetalleDonaciones.h"

#include <QGroupBox>
#include <QLineEdit>

#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "CursorOcupado.h"
#include "FiltrosDetalle.h"
#include "FiltrosEntrada.h"
#include "Globales.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

// The modalities each donation type admits; an unknown type admits none.
QList<int> Modalidades(const QString& tipo) {
    if (tipo == QLatin1String("1")) return {1, 2, 3};
    if (tipo == QLatin1String("2") || tipo == QLatin1String("3")) return {1, 4, 5, 6, 7};
    if (tipo == QLatin1String("6")) return {2, 3};
    if (tipo == QLatin1String("4") || tipo == QLatin1String("5")) return {6, 7};
    return {};
}

int LargoDe(const QString& item) {
    const int n = static_cast<int>(Vb::Val(Vb::Mid(item, 68, 2)));
    return n > 0 ? n : 32767;
}

}  // namespace

frmDetalleDonaciones::frmDetalleDonaciones(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Detalle de Donaciones -  Casilla 227"),
                     QStringLiteral("Registro del Detalle de Donaciones"), parent) {
    setObjectName(QStringLiteral("frmDetalleDonaciones"));
    const auto mayuscula = [](int t) { return FiltrosDetalle::LetraMayuscula(t, true); };
    cboTipo = Lista(QStringLiteral("cboTipo"));
    txttipo = Muestra(QStringLiteral("txttipo"));
    cboModalidad = Lista(QStringLiteral("cboModalidad"));
    TxtModalidad = Texto(QStringLiteral("TxtModalidad"), 0, mayuscula);
    CmbTipDoc245 = Lista(QStringLiteral("CmbTipDoc245"));
    txtDescDoc = Muestra(QStringLiteral("txtDescDoc"));
    txtNumRUC = Texto(QStringLiteral("txtNumRUC"), 12, [this](int t) {
        const int tipo = TipoDocumento();
        return FiltrosEntrada::Documento(t, tipo == 1 || tipo == 6);
    });
    txtNumRUC->setAlignment(Qt::AlignRight);
    txtNombres = Texto(QStringLiteral("txtNombres"), 40, mayuscula);
    mkeFecDonacion = Fecha(QStringLiteral("mkeFecDonacion"));
    txtMontoDonacion = Monto(QStringLiteral("txtMontoDonacion"), 12);
    Renglon(QStringLiteral("Seleccione Tipo de Donación"), cboTipo, txttipo);
    Renglon(QStringLiteral("Seleccione la modalidad de donación efectuada :"), cboModalidad, TxtModalidad);
    Renglon(QStringLiteral("Tipo de Documento del Donatario"), CmbTipDoc245, txtDescDoc);
    Renglon(QStringLiteral("Numero de Documento del Donatario"), txtNumRUC);
    Renglon(QStringLiteral("Nombre o Denominación del Donatario"), txtNombres);
    Renglon(QStringLiteral("Fecha de Donación : "), mkeFecDonacion);
    Renglon(QStringLiteral("Monto de la Donación : "), txtMontoDonacion);
    Botones(QStringLiteral("&Grabar"), QStringLiteral("&Salir"), QStringLiteral("cmdAccion(0)"),
            QStringLiteral("cmdAccion(1)"));
    cboModalidad->setEnabled(false);
    TxtModalidad->setReadOnly(true);
    Fondo(TxtModalidad, false);
    connect(cboTipo, &ComboCodigo::Click, this, [this] { cboTipo_Click(); });
    connect(cboModalidad, &ComboCodigo::Click, this, [this] { cboModalidad_Click(); });
    // An emptied document type is handled as a choice: it locks the number.
    connect(CmbTipDoc245, &QComboBox::currentIndexChanged, this, [this] { CmbTipDoc245_Click(); });
    for (CajaImporte* c : {txtNombres, TxtModalidad})
        connect(c, &CajaImporte::LostFocus, this, [c] { c->setText(c->text().trimmed()); });
    VigilaFecha(mkeFecDonacion);
    config.ayuda = 1063;
    config.primerControl = QStringLiteral("txtNumRUC");
    config.mensajeDuplicado =
        QStringLiteral("Ya existe registrada una donación para ese número de RUC y Fecha");
    config.claves = {QStringLiteral("cboTipo"), QStringLiteral("cboModalidad"),
                     QStringLiteral("CmbTipDoc245"), QStringLiteral("txtNumRUC"),
                     QStringLiteral("mkeFecDonacion")};
    MarcaCambios({{"mkeFecDonacion", Evento::Texto},
                  {"txtNombres", Evento::Texto},
                  {"txtMontoDonacion", Evento::Tecla}});
    const auto numero = [this] { return txtNumRUC->text().trimmed(); };
    const auto fecha = [this] { return mkeFecDonacion->Texto(); };
    const auto enEjercicio = [fecha] {
        return oUtilidad.FechaEnRango(fecha(), QStringLiteral("01/01/") + sEjercicio,
                                      QStringLiteral("31/12/") + sEjercicio);
    };
    const QString kNumero = QStringLiteral("txtNumRUC");
    reglas = {
        {[this] { return cboTipo->currentIndex() < 0; },
         QStringLiteral("Debe seleccionar el tipo de donación ")},
        {[this] { return cboModalidad->currentText().trimmed().isEmpty(); },
         QStringLiteral("Debe seleccionar la modalidad de donación efectuada")},
        {[this] { return Modalidad() == 7 && TxtModalidad->text().trimmed().isEmpty(); },
         QStringLiteral("Debe especificar la donación"), QStringLiteral("TxtModalidad"), Msg::Critico, true},
        {[this] { return CmbTipDoc245->currentText().trimmed().isEmpty(); },
         QStringLiteral("Debe seleccionar el tipo de documento")},
        {[numero] { return numero().isEmpty(); }, QStringLiteral("Debe registrar el número de documento ")},
        {[this, numero] {
             return Vb::Val(Vb::Left(CmbTipDoc245->currentText(), 2)) == 6 &&
                    !(ValidaNumDoc(QStringLiteral("06"), txtNumRUC->text()) && oUtilidad.ValidaRuc(numero()));
         },
         QStringLiteral("El número de documento es incorrecto"), kNumero},
        {[this, numero] { return TipoDocumento() == 1 && numero().size() != 8; },
         QStringLiteral("El número de documento es incorrecto"), kNumero},
        {[this] { return txtNombres->text().trimmed().isEmpty(); },
         QStringLiteral("Ingrese el nombre o denominación del donatario")},
        Regla::Prueba([this, fecha, enEjercicio] {
            const QString f = fecha();
            if (!f.contains(u'_')) {
                if (!mkeFecDonacion->EsFecha())
                    return QStringLiteral("La fecha de donación registrada no es válida ");
                return enEjercicio() ? QString()
                                     : QStringLiteral("La Fecha de Donación Registrada No es Válida");
            }
            return f == CajaFecha::TextoVacio()
                       ? QStringLiteral("Debe registrar la Fecha de Donación.")
                       : QStringLiteral("La Fecha de Donación Registrada No es Válida ");
        }),
        {[this] { return txtMontoDonacion->text().trimmed().isEmpty(); },
         QStringLiteral("Debe registrar el monto de la donación")},
        {[this] { return Vb::ValDec(txtMontoDonacion->text().trimmed()).EsCero(); },
         QStringLiteral("El monto de la donación no puede ser Cero. ")},
    };
}

// The type code stands at the item's far end.
QString frmDetalleDonaciones::TipoDonacion() const {
    return cboTipo->currentIndex() < 0 ? QString() : Vb::Right(cboTipo->currentText().trimmed(), 2).trimmed();
}

int frmDetalleDonaciones::Modalidad() const {
    return cboModalidad->currentIndex() < 0
               ? 0
               : static_cast<int>(Vb::Val(Vb::Left(cboModalidad->currentText(), 2)));
}

// "101" and "102" need the item's first three characters.
int frmDetalleDonaciones::TipoDocumento() const {
    return CmbTipDoc245->currentIndex() < 0
               ? 0
               : static_cast<int>(Vb::Val(Vb::Left(CmbTipDoc245->currentText(), 3)));
}

void frmDetalleDonaciones::LlenaCombos() {
    CursorOcupado ocupado;
    CargaComboCodigoOculto(cboTipo, QStringLiteral("863"), {CondicionParam::ArgumentoNumerico()}, 120, 1,
                           false, false, 1);
    AnchoCombo(this, cboTipo, 100);
}

void frmDetalleDonaciones::cboTipo_Click() {
    AnchoCombo(this, cboTipo, 100);
    const QString item = cboTipo->currentText();
    txttipo->setMaxLength(LargoDe(item));
    txttipo->setText(Vb::Left(item, 60).trimmed());
    txttipo->setCursorPosition(0);  // the description shows from its start
    cboModalidad->setEnabled(true);
    // A row being changed is offered the lists of its type, as a new one is,
    // and keeps what it holds.
    if (!Modificando()) {
        txtDescDoc->clear();
        TxtModalidad->clear();
        txtNumRUC->clear();
    }
    if (!txttipo->text().isEmpty()) {
        const QList<int> modalidades = Modalidades(TipoDonacion());
        if (modalidades.isEmpty())
            cboModalidad->setEnabled(false);
        else
            CargaComboFuncion(cboModalidad, QStringLiteral("862"),
                              {CondicionParam::ValArgumentoEn(modalidades)}, 100, 1, false, false, 1);
    }
    // Only a type ending in "1" admits identity documents other than the RUC.
    const QList<int> documentos =
        item.trimmed().endsWith(u'1') ? QList<int>{1, 4, 6, 7, 101, 102} : QList<int>{6};
    CargaComboFuncion(CmbTipDoc245, QStringLiteral("044"), {CondicionParam::ValArgumentoEn(documentos)}, 10,
                      32, false, false, 1);
    AnchoCombo(this, CmbTipDoc245, 50);
    AnchoCombo(this, cboModalidad, 60);
}

void frmDetalleDonaciones::cboModalidad_Click() {
    AnchoCombo(this, cboModalidad, 100);
    const QString item = cboModalidad->currentText();
    if (Vb::Left(item, 1) == QLatin1String("7")) {  // "Otros": the user says what was given
        TxtModalidad->setEnabled(true);
        TxtModalidad->setReadOnly(false);
        TxtModalidad->setMaxLength(30);
        Fondo(TxtModalidad, true);
        TxtModalidad->clear();
        return;
    }
    TxtModalidad->setMaxLength(LargoDe(item));
    TxtModalidad->setText(Vb::Mid(item, 8, 60).trimmed());
    TxtModalidad->setCursorPosition(0);
    TxtModalidad->setReadOnly(true);
    Fondo(TxtModalidad, false);
}

void frmDetalleDonaciones::CmbTipDoc245_Click() {
    AnchoCombo(this, CmbTipDoc245, 40);
    const QString item = CmbTipDoc245->currentIndex() < 0 ? QString() : CmbTipDoc245->currentText();
    int largo = 15;
    if (!item.trimmed().isEmpty()) {
        const QString uno = Vb::Left(item, 1);
        const QString tres = Vb::Left(item, 3);
        if (uno == QLatin1String("7") || uno == QLatin1String("4") || tres == QLatin1String("101") ||
            tres == QLatin1String("102"))
            largo = 12;
        else if (uno == QLatin1String("1"))
            largo = 8;
        else if (uno == QLatin1String("6"))
            largo = 11;
    }
    txtNumRUC->setMaxLength(largo);
    txtNumRUC->clear();
    txtDescDoc->setText(Vb::Mid(item, 8, 60).trimmed());
    txtDescDoc->setCursorPosition(0);
    if (Modificando()) return;
    const bool elegido = !item.trimmed().isEmpty();
    txtNumRUC->setEnabled(elegido);
    if (!elegido) txtNumRUC->clear();
    if (!bCargando) bCambio = true;
}

DialogoEntrada::Registro frmDetalleDonaciones::Fila(const QVariant& tipo, const QVariant& modalidad,
                                                    const QVariant& documento, const QVariant& numero,
                                                    const QVariant& fecha) {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVXDONAC");
    r.claves = {{QStringLiteral("tip_donacion"), [tipo] { return tipo; }},
                {QStringLiteral("tip_modalidad"), [modalidad] { return modalidad; }},
                {QStringLiteral("tip_documento"), [documento] { return documento; }},
                {QStringLiteral("num_documento"), [numero] { return numero; }},
                {QStringLiteral("fec_donacion"), [fecha] { return fecha; }}};
    r.datos = {{QStringLiteral("des_nom_razon"), [this] { return txtNombres->text().trimmed(); }},
               {QStringLiteral("mto_donacion"), [this] { return txtMontoDonacion->text().trimmed(); }}};
    // Only "Otros" says in words what was given; other rows keep their text.
    if (Modalidad() == 7)
        r.datos.push_back(
            {QStringLiteral("des_donacion"), [this] { return TxtModalidad->text().trimmed(); }});
    return r;
}

DialogoEntrada::Registro frmDetalleDonaciones::DefRegistro() {
    return Fila(TipoDonacion(), Modalidad(), TipoDocumento(), txtNumRUC->text().trimmed(),
                FechaIso(mkeFecDonacion));
}

void frmDetalleDonaciones::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(sTipoDonacion, Vb::Val(sModalidadDonacion), Vb::Val(sTipoDocumento),
                                          sRucDonante, Vb::DmaAIso(sFecDonacion)));
    if (r.isEmpty()) return;
    const auto texto = [&r](const char* c) { return Vb::Texto(r.value(QString::fromLatin1(c))); };
    UbicaComboCodigo(cboTipo, sTipoDonacion, 2);
    UbicaComboNumero(cboModalidad, sModalidadDonacion, 2);
    UbicaComboNumero(CmbTipDoc245, sTipoDocumento, 3);
    txtNumRUC->setText(texto("num_documento"));
    txtNombres->setText(texto("des_nom_razon"));
    mkeFecDonacion->FijaTexto(Vb::IsoADma(texto("fec_donacion").left(10)));
    txtMontoDonacion->setText(texto("mto_donacion"));
    if (Vb::Val(sModalidadDonacion) == 7) TxtModalidad->setText(texto("des_donacion"));
}

// The next donation starts as the window opens: no modality until a type is
// chosen, and its description locked until "Otros" asks for it.
void frmDetalleDonaciones::LimpiaRegistro() {
    DialogoEntrada::LimpiaRegistro();
    cboModalidad->setEnabled(false);
    TxtModalidad->setReadOnly(true);
    Fondo(TxtModalidad, false);
}
