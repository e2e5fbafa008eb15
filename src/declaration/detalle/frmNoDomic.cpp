#include "frmNoDomic.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "Control.h"
#include "DireccionEntrada.h"
#include "Ejecucion.h"
#include "FiltrosEntrada.h"
#include "Globales.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "SeccionesFQVH.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {
ComboCodigo* Lista(const char* nombre, QWidget* padre) {
    auto* c = new ComboCodigo(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(24);
    return c;
}
QLabel* Etiqueta(const char* nombre, QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setWordWrap(true);
    return l;
}
}  // namespace

frmNoDomic::frmNoDomic(QWidget* parent) : DialogoEntrada(parent) {
    setWindowTitle(QStringLiteral("Gastos con NO domiciliados"));
    auto* v = new QVBoxLayout(this);
    auto* ident = new QGroupBox(QStringLiteral("Identificación"), this);
    auto* g = new QGridLayout(ident);
    CboTipDocND = Lista("CboTipDocND", ident);
    lblDoc = Etiqueta("lblDoc", ident);
    txtNumDocND = CajaEntrada(ident, QStringLiteral("txtNumDocND"), 20, [](int t) {
        return oUtilidad.TeclaMayuscula(oUtilidad.TeclaAlfanumerica(t, false, false));
    });
    cboTipoRenta = Lista("cboTipoRenta", ident);
    lbTipRen = Etiqueta("lbTipRen", ident);
    // A kind of income is described in up to 130 characters, four lines at
    // this width: their room is kept from the start, so that choosing one
    // does not squeeze the window.
    lbTipRen->setMinimumWidth(lbTipRen->fontMetrics().averageCharWidth() * 44);
    lbTipRen->setMinimumHeight(4 * lbTipRen->fontMetrics().lineSpacing());
    cboPais = Lista("cboPais", ident);
    lblPais = Etiqueta("lblPais", ident);
    const struct {
        const char* texto;
        QWidget* control;
        QLabel* descripcion;
    } filas[] = {{"Tipo de Documento  :", CboTipDocND, lblDoc},
                 {"Número de Documento :", txtNumDocND, nullptr},
                 {"Tipo de Renta", cboTipoRenta, lbTipRen},
                 {"País :", cboPais, lblPais}};
    int r = 0;
    for (const auto& f : filas) {
        g->addWidget(new QLabel(QString::fromUtf8(f.texto), ident), r, 0);
        g->addWidget(f.control, r, 1);
        if (f.descripcion) g->addWidget(f.descripcion, r, 2);
        ++r;
    }
    g->setColumnStretch(2, 1);
    v->addWidget(ident);
    direccion = new DireccionEntrada(this, QStringLiteral("Txtvalor"), false,
                                     QStringLiteral("Datos del no domiciliado"),
                                     QStringLiteral("Nombre o Razón Social del No Domiciliado"));
    v->addWidget(direccion->fraDireccion);
    auto* gasto =
        new QGroupBox(QStringLiteral("Gastos realizados con NO domiciliados (sólo mayores a 3 UIT)"), this);
    auto* hg = new QHBoxLayout(gasto);
    hg->addWidget(new QLabel(QStringLiteral("Importe del Gasto :"), gasto));
    // Twelve digits are typed; the separators shown on leaving make fifteen.
    txtSinRetencion = CajaEntrada(gasto, QStringLiteral("txtSinRetencion"), 15, FiltrosEntrada::Importe, true);
    txtSinRetencion->FijaLargos(12, 15);
    txtSinRetencion->setAlignment(Qt::AlignRight);
    txtSinRetencion->setMaximumWidth(180);
    hg->addWidget(txtSinRetencion);
    hg->addStretch();
    v->addWidget(gasto);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    QPushButton* cmd[2];
    const char* textos[] = {"&Aceptar", "&Salir"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        cmd[i]->setObjectName(QStringLiteral("cmdAccion(%1)").arg(i));
        cmd[i]->setAutoDefault(false);
        botones->addWidget(cmd[i]);
    }
    v->addLayout(botones);
    connect(cmd[0], &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cmd[1], &QPushButton::clicked, this, [this] { Salir(); });
    setTabOrder(txtNumDocND, txtSinRetencion);
    setTabOrder(txtSinRetencion, cmd[0]);
    setTabOrder(cmd[0], cmd[1]);
    connect(CboTipDocND, &ComboCodigo::Click, this, [this] { CboTipDocND_Click(); });
    connect(cboTipoRenta, &ComboCodigo::Click, this, [this] { cboTipoRenta_Click(); });
    connect(cboPais, &ComboCodigo::Click, this, [this] { cboPais_Click(); });
    config.accionNuevo = 0;
    config.nuevoCierra = true;
    config.ayuda = 1060;
    config.preguntaSalir = QStringLiteral("¿Los datos han sido modificados, desea guardar los cambios?");
    config.mensajeDuplicado = QStringLiteral("Ya se registró el gasto.");
    config.claves = {QStringLiteral("txtNumDocND"), QStringLiteral("CboTipDocND"),
                     QStringLiteral("cboTipoRenta")};
    // Any edit of the entry counts as a change, not only the amount.
    MarcaCambios({{"txtSinRetencion", Evento::Tecla},
                  {"txtNumDocND", Evento::Tecla},
                  {"CboTipDocND", Evento::Eleccion},
                  {"cboTipoRenta", Evento::Eleccion},
                  {"cboPais", Evento::Eleccion},
                  {"cbocasilla(107)", Evento::Eleccion},
                  {"cbocasilla(109)", Evento::Eleccion},
                  {"Txtvalor(108)", Evento::Tecla},
                  {"Txtvalor(110)", Evento::Tecla},
                  {"Txtvalor(111)", Evento::Tecla},
                  {"Txtvalor(112)", Evento::Tecla},
                  {"Txtvalor(113)", Evento::Tecla},
                  {"Txtvalor(114)", Evento::Tecla},
                  {"Txtvalor(115)", Evento::Tecla},
                  {"Txtvalor(116)", Evento::Tecla},
                  {"Txtvalor(117)", Evento::Tecla}});
    const auto importe = [this] { return Vb::ANumero(txtSinRetencion->text().trimmed()); };
    reglas = {{[this] { return CboTipDocND->currentText().trimmed().isEmpty(); },
               QStringLiteral("Ingrese el tipo de documento."), QStringLiteral("CboTipDocND")},
              {[this] { return txtNumDocND->text().trimmed().isEmpty(); },
               QStringLiteral("Ingrese el número de documento."), QStringLiteral("txtNumDocND")},
              {[this] { return cboTipoRenta->currentText().left(4).trimmed().isEmpty(); },
               QStringLiteral("Ingrese el tipo de renta."), QStringLiteral("cboTipoRenta")},
              {[this] { return cboPais->currentText().left(4).trimmed().isEmpty(); },
               QStringLiteral("Ingrese el País."), QStringLiteral("cboPais")},
              {[this] { return direccion->Texto(117).trimmed().isEmpty(); },
               QStringLiteral("Debe ingresar el Nombre o Razón Social del No Domiciliado"),
               QStringLiteral("Txtvalor(117)")}};
    for (const Regla& d : direccion->Reglas(QStringLiteral("Ingrese el Número o  el kilómetro o la manzana "),
                                            QStringLiteral(" del predio.")))
        reglas.push_back(d);
    reglas.push_back({[importe] { return importe().EsCero(); },
                      QStringLiteral("Debe ingresar el importe del gasto"),
                      QStringLiteral("txtSinRetencion")});
    reglas.push_back({[this, importe] { return !(importe() > Decimal(3) * Vb::ANumero(uit_)); },
                      QStringLiteral("El importe del gasto debe ser mayor a 3 UIT."),
                      QStringLiteral("txtSinRetencion")});
}

QString frmNoDomic::RucRegistro() const { return SeccionesFQVH::sRucNoDomic; }

void frmNoDomic::LlenaCombos() {
    AnchoCombo(this, cboPais, 40);
    CargaComboLike(cboPais, QStringLiteral("976"), QStringLiteral("*"), 40, 1, false, 2,
                   {CondicionParam::ArgumentoNoEn({QStringLiteral("9589")})});
    AnchoCombo(this, CboTipDocND, 40);
    CboTipDocND->clear();
    CargaComboOrden(CboTipDocND, QStringLiteral("605"), 44, 1);
    direccion->LlenaListas();
    CargaComboLike(cboTipoRenta, QStringLiteral("604"), QStringLiteral("*"), 100, 1, false, 1);
    AnchoCombo(this, cboTipoRenta, 100);
    for (QComboBox* c : {static_cast<QComboBox*>(CboTipDocND), static_cast<QComboBox*>(cboTipoRenta),
                         static_cast<QComboBox*>(cboPais)})
        c->setCurrentIndex(-1);
    // The exercise's UIT: every amount must pass three of them.
    uit_ = ObtieneUIT(sEjercicio);
}

void frmNoDomic::CboTipDocND_Click() {
    txtNumDocND->clear();
    const QString codigo = CboTipDocND->currentText().left(2).trimmed();
    const bool largo = codigo.isEmpty() || codigo == QLatin1String("01") || codigo == QLatin1String("02") ||
                       codigo == QLatin1String("03");
    txtNumDocND->setMaxLength(largo ? 20 : 12);
    lblDoc->setText(Vb::Mid(CboTipDocND->currentText(), 3, 50).trimmed());
}

void frmNoDomic::cboTipoRenta_Click() {
    lbTipRen->setText(
        DescParam(QStringLiteral("604"), cboTipoRenta->currentText().left(2).trimmed(), 130, 1));
}

void frmNoDomic::cboPais_Click() { lblPais->setText(cboPais->currentText().mid(4).trimmed()); }

DialogoEntrada::Registro frmNoDomic::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVUNODOMIC");
    const bool nuevo = EsNuevo();
    r.claves = {{QStringLiteral("Semana"), [] { return 0; }},
                {QStringLiteral("tipo_doc"),
                 [this, nuevo] {
                     return nuevo ? CboTipDocND->currentText().left(2) : SeccionesFQVH::sTipoDocNoDomic;
                 }},
                {QStringLiteral("nro_doc"),
                 [this, nuevo] { return nuevo ? txtNumDocND->text() : SeccionesFQVH::sNroDocNoDomic; }},
                {QStringLiteral("tip_renta"), [this] { return cboTipoRenta->currentText().left(2); }}};
    r.datos = {{QStringLiteral("cod_pais"), [this] { return cboPais->currentText().left(4); }},
               {QStringLiteral("cod_ubigeo"), [] { return QStringLiteral("000000"); }},
               // The stored rate goes back as it was, whichever button writes the row.
               {QStringLiteral("mto_tasa"), [this] { return Vb::Formato(tasa_, QStringLiteral("###0.#0")); }},
               {QStringLiteral("mto_no_retencion"), [this] {
                    const QString t = txtSinRetencion->text().trimmed();
                    return t.isEmpty() ? QStringLiteral("0") : Vb::Formato(t, QStringLiteral("###########0"));
                }}};
    const std::vector<Campo> domicilio = direccion->Campos();
    r.datos.insert(r.datos.end(), domicilio.begin(), domicilio.end());
    r.cnumero.clear();
    return r;
}

// The row carries its control number at once, computed over the row as written.
void frmNoDomic::GrabaRegistro() {
    const Registro r = DefRegistro();
    // A changed row that is gone is not written again.
    if (!EsNuevo() && !ExisteFila(r)) return;
    Upsert(r);
    const QSqlRecord fila = LeeRegistro(r);
    EjecutaOFalla(
        QStringLiteral(
            "UPDATE TMPFQVUNODOMIC SET cnumero = ? WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND "
            "formulario = ? AND Semana = 0 AND tipo_doc = ? AND nro_doc = ? AND tip_renta = ?"),
        {CalculaControl(fila, 7, r.tabla), RucRegistro(), sEjercicio, sCodFormulario,
         fila.value(QStringLiteral("tipo_doc")), fila.value(QStringLiteral("nro_doc")),
         fila.value(QStringLiteral("tip_renta"))});
}

void frmNoDomic::CargaRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVUNODOMIC");
    r.claves = {{QStringLiteral("tipo_doc"), [] { return SeccionesFQVH::sTipoDocNoDomic; }},
                {QStringLiteral("nro_doc"), [] { return SeccionesFQVH::sNroDocNoDomic; }},
                {QStringLiteral("tip_renta"), [] { return SeccionesFQVH::sTipRentaNoDomic; }}};
    const QSqlRecord f = LeeRegistro(r);
    if (f.isEmpty()) return;
    UbicaComboNumero(CboTipDocND, Vb::Formato(SeccionesFQVH::sTipoDocNoDomic, QStringLiteral("00")), 2);
    txtNumDocND->setText(SeccionesFQVH::sNroDocNoDomic);
    UbicaComboNumero(cboPais, Vb::Formato(SeccionesFQVH::sPaisNoDomic, QStringLiteral("0000")), 4);
    UbicaComboNumero(cboTipoRenta, Vb::Formato(SeccionesFQVH::sTipRentaNoDomic, QStringLiteral("00")), 2);
    direccion->Carga(f);
    tasa_ = Vb::Texto(f.value(QStringLiteral("mto_tasa"))).trimmed();
    txtSinRetencion->setText(
        Vb::Formato(Vb::Texto(f.value(QStringLiteral("mto_no_retencion"))), QStringLiteral("#,###,###,##0")));
}
