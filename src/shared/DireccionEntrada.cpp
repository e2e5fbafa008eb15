#include "DireccionEntrada.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "FiltrosEntrada.h"
#include "Globales.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Ubigeo.h"
#include "Utilitarios.h"
#include "Validaciones.h"
#include "Vb.h"
#include "frmUbigeo.h"

namespace {

int FiltroNumero(int tecla) {
    const int t = oUtilidad.TeclaMayuscula(tecla);
    const bool letra = t >= 'A' && t <= 'Z';
    const bool digito = t >= '0' && t <= '9';
    return letra || digito || t == ' ' || t == 8 ? t : 0;
}

int FiltroUbigeo(int tecla) { return oUtilidad.TeclaNumerica(tecla, false, 0, 0); }

QLabel* Rotulo(const QString& texto, QWidget* padre) { return new QLabel(texto, padre); }

}  // namespace

DireccionEntrada::DireccionEntrada(QWidget* dialogo, const QString& prefijo, bool conUbigeo,
                                   const QString& titulo, const QString& etiqueta117)
    : QObject(dialogo), dialogo_(dialogo), prefijo_(prefijo) {
    auto caja = [this](int n, int largo, CajaImporte::Filtro f, QWidget* padre) {
        CajaImporte* c = CajaEntrada(padre, Nombre(n), largo, std::move(f));
        cajas_.insert(n, c);
        return c;
    };
    if (conUbigeo) {
        fraUbigeo = new QGroupBox(QStringLiteral("Ubigeo"), dialogo);
        fraUbigeo->setObjectName(QStringLiteral("fraUbigeo"));
        auto* h = new QHBoxLayout(fraUbigeo);
        CajaImporte* u = caja(106, 6, FiltroUbigeo, fraUbigeo);
        u->setMaximumWidth(90);
        cmdUbigeo = new QPushButton(QStringLiteral("&Ubigeo"), fraUbigeo);
        cmdUbigeo->setObjectName(QStringLiteral("cmdUbigeo"));
        cmdUbigeo->setAutoDefault(false);
        lbldesubi = new QLabel(fraUbigeo);
        lbldesubi->setObjectName(QStringLiteral("lbldesubi"));
        h->addWidget(u);
        h->addWidget(cmdUbigeo);
        h->addWidget(lbldesubi, 1);
        connect(cmdUbigeo, &QPushButton::clicked, this, [this] { Ubigeo_Click(); });
        connect(u, &CajaImporte::LostFocus, this, [this] { Ubigeo_LostFocus(); });
    }
    fraDireccion = new QGroupBox(titulo, dialogo);
    fraDireccion->setObjectName(QStringLiteral("fraDireccion"));
    auto* g = new QGridLayout(fraDireccion);
    zona_ = new ComboCodigo(fraDireccion);
    zona_->setObjectName(QStringLiteral("cbocasilla(107)"));
    via_ = new ComboCodigo(fraDireccion);
    via_->setObjectName(QStringLiteral("cbocasilla(109)"));
    for (ComboCodigo* c : {zona_, via_}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(18);
    }
    lblTipZon = new QLabel(fraDireccion);
    lblTipZon->setObjectName(QStringLiteral("lblTipZon"));
    LblTipVia = new QLabel(fraDireccion);
    LblTipVia->setObjectName(QStringLiteral("LblTipVia"));
    g->addWidget(Rotulo(QStringLiteral("Cod. Zona:"), fraDireccion), 0, 0);
    g->addWidget(zona_, 0, 1);
    g->addWidget(Rotulo(QStringLiteral("Tipo de Zona:"), fraDireccion), 0, 2);
    g->addWidget(lblTipZon, 0, 3);
    g->addWidget(Rotulo(QStringLiteral("Nombre de Zona:"), fraDireccion), 1, 0);
    g->addWidget(caja(108, 25, FiltrosEntrada::Letras, fraDireccion), 1, 1, 1, 3);
    g->addWidget(Rotulo(QStringLiteral("Cod. Vía:"), fraDireccion), 2, 0);
    g->addWidget(via_, 2, 1);
    g->addWidget(Rotulo(QStringLiteral("Tipo de Vía:"), fraDireccion), 2, 2);
    g->addWidget(LblTipVia, 2, 3);
    g->addWidget(Rotulo(QStringLiteral("Nombre de Vía:"), fraDireccion), 3, 0);
    g->addWidget(caja(110, 25, FiltrosEntrada::Letras, fraDireccion), 3, 1, 1, 3);
    auto* partes = new QGroupBox(fraDireccion);
    partes->setObjectName(QStringLiteral("Frame21"));
    auto* hp = new QHBoxLayout(partes);
    const std::pair<int, const char*> cortas[] = {{111, "Nro."}, {114, "Interior:"}, {112, "Km."},
                                                  {113, "Mza."}, {116, "Lote"},      {115, "Dpto."}};
    for (const auto& [n, texto] : cortas) {
        CajaImporte::Filtro f = FiltrosEntrada::Letras;
        if (n == 111) f = FiltroNumero;
        if (n == 112)
            f = [this](int t) { return FiltrosEntrada::ConPunto(oUtilidad.TeclaMayuscula(t), Texto(112)); };
        hp->addWidget(Rotulo(QString::fromUtf8(texto), partes));
        CajaImporte* c = caja(n, 4, std::move(f), partes);
        c->setMaximumWidth(60);
        hp->addWidget(c);
    }
    g->addWidget(partes, 4, 0, 1, 4);
    g->addWidget(Rotulo(etiqueta117, fraDireccion), 5, 0);
    g->addWidget(caja(117, 40, FiltrosEntrada::Letras, fraDireccion), 5, 1, 1, 3);
    g->setColumnStretch(3, 1);
    connect(zona_, &QComboBox::currentIndexChanged, this, [this] { Zona_Click(); });
    connect(via_, &QComboBox::currentIndexChanged, this, [this] { Via_Click(); });
}

QString DireccionEntrada::Nombre(int n) const { return prefijo_ + QStringLiteral("(%1)").arg(n); }

std::vector<DialogoEntrada::Campo> DireccionEntrada::Campos() const {
    std::vector<DialogoEntrada::Campo> c = {{QStringLiteral("tip_via"), [this] { return Via(); }},
                                            {QStringLiteral("tip_zona"), [this] { return Zona(); }}};
    const struct {
        const char* columna;
        int caja;
    } textos[] = {{"des_via", 110},      {"des_zona", 108}, {"numero", 111},
                  {"kilometro", 112},    {"manzana", 113},  {"interior", 114},
                  {"departamento", 115}, {"lote", 116},     {"referencia", 117}};
    for (const auto& t : textos) {
        const int n = t.caja;
        c.push_back({QString::fromLatin1(t.columna), [this, n] { return Texto(n); }});
    }
    return c;
}

QString DireccionEntrada::Texto(int n) const {
    CajaImporte* c = cajas_.value(n);
    return c ? c->text() : QString();
}

QString DireccionEntrada::Zona() const { return zona_->currentText().left(2).trimmed(); }
QString DireccionEntrada::Via() const { return via_->currentText().left(2).trimmed(); }

void DireccionEntrada::LlenaListas() {
    for (auto [combo, numero] : {std::pair{zona_, "059"}, std::pair{via_, "058"}}) {
        combo->clear();
        short orden = 2;
        CargaComboParam(combo, QString::fromLatin1(numero), QStringLiteral("*"), 1, 30, 0, 0, orden);
        AjustaAnchoCombo(dialogo_, combo);
        AnchoCombo(dialogo_, combo, 40);
        combo->setCurrentIndex(-1);
    }
}

// A zone type shows its name; the code "12" has none; the empty item also empties the zone name.
void DireccionEntrada::Zona_Click() {
    const QString item = zona_->currentText();
    if (item.left(2) == QLatin1String("12")) {
        lblTipZon->clear();
    } else if (item.trimmed().isEmpty()) {
        lblTipZon->clear();
        cajas_.value(108)->clear();
    } else {
        lblTipZon->setText(item.mid(7));
    }
    // The choice moves on as a Tab; a choice made by the dialog itself moves nothing.
    if (zona_->hasFocus()) PasaTab(QStringLiteral("TAB"));
}

void DireccionEntrada::Via_Click() {
    const QString item = via_->currentText();
    if (item.left(2) == QLatin1String("12")) {
        LblTipVia->clear();
    } else if (item.trimmed().isEmpty()) {
        LblTipVia->setText(QStringLiteral(" "));
        cajas_.value(110)->clear();
    } else {
        LblTipVia->setText(item.mid(7));
    }
    if (via_->hasFocus()) PasaTab(QStringLiteral("TAB"));
}

void DireccionEntrada::Ubigeo_Click() {
    sUbigeoCodigo = Texto(106);
    sUbigeoDescripcion = lbldesubi->text();
    bUbigeoDetalle = true;
    MuestraUbigeo(QString(), dialogo_);
    cajas_.value(106)->setText(sUbigeoCodigo);
    lbldesubi->setText(sUbigeoDescripcion);
}

void DireccionEntrada::Ubigeo_LostFocus() {
    CajaImporte* c = cajas_.value(106);
    if (c->isReadOnly()) return;
    const QString codigo = c->text().trimmed();
    const bool existe = codigo.size() == 6 && !DescParam(QStringLiteral("001"), codigo, 20, 1).isEmpty();
    lbldesubi->setText(existe ? DesUbigeo(codigo) : QString());
}

void DireccionEntrada::Carga(const QSqlRecord& f) {
    const auto texto = [&f](const char* c) { return Vb::Texto(f.value(QString::fromLatin1(c))).trimmed(); };
    if (CajaImporte* u = cajas_.value(106)) {
        u->setText(texto("cod_ubigeo"));
        lbldesubi->setText(texto("cod_ubigeo").isEmpty() ? QString() : DesUbigeo(texto("cod_ubigeo")));
    }
    UbicaComboNumero(zona_, texto("tip_zona"), 2);
    UbicaComboNumero(via_, texto("tip_via"), 2);
    const std::pair<int, const char*> columnas[] = {
        {108, "des_zona"}, {110, "des_via"},      {111, "numero"}, {112, "kilometro"}, {113, "manzana"},
        {114, "interior"}, {115, "departamento"}, {116, "lote"},   {117, "referencia"}};
    for (const auto& [n, c] : columnas) cajas_.value(n)->setText(texto(c));
}

void DireccionEntrada::Limpia() {
    for (CajaImporte* c : std::as_const(cajas_)) c->clear();
    LlenaListas();
    if (lbldesubi) lbldesubi->clear();
    lblTipZon->clear();
    LblTipVia->clear();
}

std::vector<DialogoEntrada::Regla> DireccionEntrada::Reglas(const QString& sinNumero,
                                                            const QString& sufijo) const {
    const auto vacia = [this](int n) { return Texto(n).trimmed().isEmpty(); };
    const auto zona = [this] { return !zona_->currentText().trimmed().isEmpty(); };
    const auto via = [this] { return !via_->currentText().trimmed().isEmpty(); };
    std::vector<DialogoEntrada::Regla> r;
    if (cajas_.contains(106)) {
        r.push_back({[vacia] { return vacia(106); }, QStringLiteral("Ingrese el ubigeo del predio."),
                     QStringLiteral("cmdUbigeo")});
        r.push_back(
            {[this] { return DescParam(QStringLiteral("001"), Texto(106).trimmed(), 20, 1).isEmpty(); },
             QStringLiteral("El ubigeo del predio no existe."), QStringLiteral("cmdUbigeo")});
    }
    r.push_back({[zona, vacia] { return zona() && vacia(108); },
                 QStringLiteral("Ingrese el nombre de la zona."), Nombre(108)});
    r.push_back({[zona, vacia] { return !vacia(108) && !zona(); }, QStringLiteral("Debe ingresar la zona.")});
    r.push_back({[via, vacia] { return via() && vacia(110); },
                 QStringLiteral("Ingrese el nombre de  la vía."), Nombre(110)});
    r.push_back({[via, vacia] { return !vacia(110) && !via(); },
                 QStringLiteral("Debe ingresar el tipo de vía."), QStringLiteral("cbocasilla(109)")});
    r.push_back({[zona, via] { return !zona() && !via(); },
                 QStringLiteral("Debe ingresar la zona y/o  la vía."), QStringLiteral("cbocasilla(107)")});
    r.push_back({[vacia] { return vacia(111) && vacia(112) && vacia(113); }, sinNumero, Nombre(111)});
    r.push_back(DialogoEntrada::Regla::Prueba([this, sufijo] {
        const QString m = ValidaDireccion(Texto(111).trimmed(), Texto(112).trimmed(), Texto(113).trimmed(),
                                          Texto(114).trimmed(), Texto(115).trimmed(), Texto(116).trimmed(),
                                          Texto(117).trimmed());
        return m.isEmpty() ? QString() : m + sufijo;
    }));
    r.push_back({[this] { return Texto(111).trimmed() == QLatin1String("0"); },
                 QStringLiteral("Debe ingresar número distinto de 0"), Nombre(111), Msg::Critico, true});
    return r;
}

QString DireccionEntrada::Clave() const {
    QString k = Texto(106).trimmed() + zona_->currentText().left(2) + via_->currentText().left(2);
    for (int n : {108, 110, 111, 112, 113, 114, 115, 116}) k += Texto(n).trimmed();
    return k;
}

QString DireccionEntrada::ClaveDe(const QSqlRecord& f) {
    QString k;
    for (const char* c : {"cod_ubigeo", "tip_zona", "tip_via", "des_zona", "des_via", "numero", "kilometro",
                          "manzana", "interior", "departamento", "lote"})
        k += Vb::Texto(f.value(QString::fromLatin1(c)));
    return k;
}
