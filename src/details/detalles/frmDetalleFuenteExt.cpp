#include "frmDetalleFuenteExt.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ComboCodigo.h"
#include "FiltrosDetalle.h"
#include "FiltrosEntrada.h"
#include "Llenado.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

const QString kMaximo = QStringLiteral("La cantidad ingresada supera el máximo permitido.");

bool MasDeCien(const QString& t) { return Vb::ValDec(t.trimmed()) > Decimal(100); }

// Three or more characters after the point.
bool MasDeDosDecimales(const QString& t) {
    const qsizetype punto = t.indexOf(u'.');
    return punto >= 0 && t.size() - punto - 1 >= 3;
}

}  // namespace

frmDetalleFuenteExt::frmDetalleFuenteExt(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Registro Inversiones en el Extranjero"),
                     QStringLiteral("Identificación"), parent) {
    setObjectName(QStringLiteral("frmDetalleFuenteExt"));
    CboTipDocND = Lista(QStringLiteral("CboTipDocND"));
    CboTipDocND->setMinimumContentsLength(6);
    lblDoc = new QLabel(marco);
    lblDoc->setObjectName(QStringLiteral("lblDoc"));
    lblDoc->setFrameShape(QFrame::Box);
    txtNumDocND = Texto(QStringLiteral("txtNumDocND"), 15, [](int t) {
        return oUtilidad.TeclaMayuscula(oUtilidad.TeclaAlfanumerica(t, false, false));
    });
    Renglon(QStringLiteral("Identificación Tributaria   :"), CboTipDocND, lblDoc);
    Renglon(QStringLiteral("Número de Documento :"), txtNumDocND);
    cboPais = Lista(QStringLiteral("cboPais"));
    TxtMtoImpuesto = Monto(QStringLiteral("TxtMtoImpuesto"), 12);
    txtmtoAlicuota = Texto(QStringLiteral("txtmtoAlicuota"), 12,
                           [this](int t) { return FiltrosEntrada::ConPunto(t, txtmtoAlicuota->text()); });
    txtmtoAlicuota->setAlignment(Qt::AlignRight);
    txtmtoAlicuota->setMaximumWidth(160);
    QGroupBox* pais = FiltrosDetalle::Marco(this, QStringLiteral("fraPais"), QStringLiteral("País"),
                                            {{QStringLiteral("Código :"), cboPais}});
    fraDetalle = FiltrosDetalle::Marco(this, QStringLiteral("fraDetalle"),
                                       QStringLiteral("Detalle de la Inversión en el Extranjero"),
                                       {{QString(), pais},
                                        {QStringLiteral("Monto del Impuesto :"), TxtMtoImpuesto},
                                        {QStringLiteral("Alícuota del Imp. a la Renta "), txtmtoAlicuota}});
    static_cast<QVBoxLayout*>(layout())->addWidget(fraDetalle);
    Botones(QStringLiteral("&Aceptar"), QStringLiteral("&Salir"), QStringLiteral("cmdAccion(0)"),
            QStringLiteral("cmdAccion(1)"));
    connect(CboTipDocND, &ComboCodigo::Click, this, [this] { CboTipDocND_Click(); });
    connect(txtmtoAlicuota, &QLineEdit::textChanged, this, [this] { txtmtoAlicuota_Change(); });
    config.ayuda = 1051;
    config.primerControl = QStringLiteral("cboPais");
    config.claves = {QStringLiteral("cboPais"), QStringLiteral("txtNumDocND"), QStringLiteral("CboTipDocND")};
    MarcaCambios({{"TxtMtoImpuesto", Evento::Tecla}, {"txtNumDocND", Evento::Tecla}});
    const auto alicuota = [this] { return txtmtoAlicuota->text().trimmed(); };
    const QString kImpuesto = QStringLiteral("TxtMtoImpuesto");
    const QString kAlicuota = QStringLiteral("txtmtoAlicuota");
    reglas = {
        {[this] { return CboTipDocND->currentIndex() < 0; },
         QStringLiteral("Seleccione el tipo de documento"), QStringLiteral("CboTipDocND"), Msg::Critico,
         true},
        {[this] { return txtNumDocND->text().trimmed().isEmpty(); },
         QStringLiteral("Registre el número de documento."), QStringLiteral("txtNumDocND"), Msg::Critico,
         true},
        {[this] { return cboPais->currentIndex() < 0; }, QStringLiteral("Seleccione el país "),
         QStringLiteral("cboPais")},
        {[this] { return TxtMtoImpuesto->text().trimmed().isEmpty(); },
         QStringLiteral("Registre el monto del impuesto."), kImpuesto},
        {[this] { return Vb::ValDec(TxtMtoImpuesto->text().trimmed()).EsCero(); },
         QStringLiteral("El monto del impuesto debe ser mayor a 0."), kImpuesto},
        {[alicuota] { return alicuota().isEmpty(); }, QStringLiteral("Registre el monto de la alicuota."),
         kAlicuota},
        {[alicuota] { return Vb::ValDec(alicuota()).EsCero(); },
         QStringLiteral("El monto de la alicuota debe ser mayor a 0."), kAlicuota},
        {[alicuota] { return MasDeCien(alicuota()); }, kMaximo},
        {[alicuota] { return MasDeDosDecimales(alicuota()); },
         QStringLiteral("El monto de la alicuota debe ser máximo con 2 decimales.")},
    };
}

void frmDetalleFuenteExt::LlenaCombos() {
    CargaComboFuncion(cboPais, QStringLiteral("976"),
                      {CondicionParam::ArgumentoNoEn({QStringLiteral("9589")})}, 45, 1, true, false, 2);
    AnchoCombo(this, CboTipDocND, 40);
    CargaComboOrden(CboTipDocND, QStringLiteral("605"), 44, 1);
    CboTipDocND->setCurrentIndex(-1);
}

void frmDetalleFuenteExt::Form_Load() {
    DialogoDetalle::Form_Load();
    // A sent copy's row is only shown.
    if (bHistorico) {
        fraDetalle->setEnabled(false);
        CmdGrabar->hide();
    }
}

QString frmDetalleFuenteExt::Tipo() const {
    return CboTipDocND->currentIndex() < 0 ? QString() : CboTipDocND->currentText().left(2).trimmed();
}

// The country code: the first four characters of the item's last ten.
QString frmDetalleFuenteExt::Pais() const {
    return cboPais->currentIndex() < 0 ? QString()
                                       : Vb::Left(cboPais->currentText().right(10).trimmed(), 4).trimmed();
}

void frmDetalleFuenteExt::CboTipDocND_Click() {
    const QString tipo = Tipo();
    txtNumDocND->clear();
    txtNumDocND->setMaxLength(tipo == QLatin1String("04") || tipo == QLatin1String("07") ? 12 : 20);
    lblDoc->setText(Vb::Mid(CboTipDocND->currentText(), 3, 50).trimmed());
}

void frmDetalleFuenteExt::txtmtoAlicuota_Change() {
    if (bCargando) return;
    const QString t = txtmtoAlicuota->text();
    if (MasDeCien(t)) AvisoDeEntrada(txtmtoAlicuota, kMaximo);
    if (MasDeDosDecimales(t))
        AvisoDeEntrada(txtmtoAlicuota, QStringLiteral("El Porcentaje de la alicuota debe ser máximo con 2 decimales."));
}

QString frmDetalleFuenteExt::Alicuota(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QString();
    QString s = Vb::ANumero(Vb::Formato(t, QStringLiteral("###.#0"))).Texto();
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    return s;
}

DialogoEntrada::Registro frmDetalleFuenteExt::Fila(const QVariant& tipo, const QString& numero,
                                                   const QString& pais) {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVURTAFTEEXT");
    r.claves = {{QStringLiteral("casilla"), [] { return 123; }},
                {QStringLiteral("tip_doc_ext"), [tipo] { return tipo; }},
                {QStringLiteral("doc_id_ext"), [numero] { return numero; }},
                {QStringLiteral("cod_pais"), [pais] { return pais; }}};
    r.datos = {
        {QStringLiteral("mto_impuesto"), [this] { return FiltrosDetalle::Plano(TxtMtoImpuesto->text()); }},
        {QStringLiteral("mto_alicuota"), [this] { return Alicuota(txtmtoAlicuota->text()); }}};
    return r;
}

DialogoEntrada::Registro frmDetalleFuenteExt::DefRegistro() {
    return Fila(static_cast<int>(Vb::Val(Tipo())), txtNumDocND->text().trimmed(), Pais());
}

void frmDetalleFuenteExt::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(static_cast<int>(Vb::Val(sCodDocExt)), sNumDocExt, sCodPais));
    if (r.isEmpty()) return;
    UbicaComboCodigo(cboPais, sCodPais, 4);
    UbicaComboNumero(CboTipDocND, Vb::Formato(sCodDocExt, QStringLiteral("00")), 2);
    txtNumDocND->setText(sNumDocExt);
    TxtMtoImpuesto->setText(Vb::Texto(r.value(QStringLiteral("mto_impuesto"))));
    txtmtoAlicuota->setText(Vb::Texto(r.value(QStringLiteral("mto_alicuota"))));
}
