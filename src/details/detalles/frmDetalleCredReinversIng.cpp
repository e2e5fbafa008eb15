#include "frmDetalleCredReinversIng.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ComboCodigo.h"
#include "Ejecucion.h"
#include "FiltrosDetalle.h"
#include "FiltrosEntrada.h"
#include "Lectores.h"
#include "Llenado.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

// Norm numbers and descriptions: no apostrophe, the letters filter, upper case.
int TeclaNorma(int tecla) {
    return tecla == '\'' ? 0 : oUtilidad.TeclaMayuscula(oUtilidad.TeclaLetra(tecla, true));
}

struct Disposicion {
    const char* casilla;
    const char* titulo;
    const char* detalle;  // caption of the description frame; nullptr hides it
    int largoDetalle;
};

const Disposicion kDisposiciones[] = {
    {"136", "Detalle Crédito por Reinversiones", nullptr, 0},
    {"125", "Detalle Otros Créditos sin Derecho a Devolución", "Descripción del Crédito", 100},
    {"129", "Detalle Otros créditos con derecho a devolución", "Descripción del Crédito", 100},
    {"546", "Ingreso del detalle de Otras Adiciones", "Detalle del Crédito", 80},
    {"554", "Ingreso del detalle de Otras Deducciones", "Detalle del Crédito", 80},
    {"1", "Ingreso del detalle de Otras Adiciones", nullptr, 0},
    {"2", "Ingreso del detalle de Otras Deducciones", nullptr, 0},
};

// A base as a number: its text read as "##########" reads it.
Decimal Base(const QLineEdit* caja) {
    return Vb::ANumero(Vb::Formato(caja->text(), QStringLiteral("##########")));
}

}  // namespace

frmDetalleCredReinversIng::frmDetalleCredReinversIng(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Ingreso de Detalle de Créditos por Reinversiones"),
                     QStringLiteral("Norma"), parent) {
    setObjectName(QStringLiteral("frmDetalleCredReinversIng"));
    Frame1 = marco;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    cboNorma = Lista(QStringLiteral("cboNorma"));
    txtNumero = Texto(QStringLiteral("txtNumero"), 15, TeclaNorma);
    TxtMtoRetenido = Monto(QStringLiteral("TxtMtoRetenido"), 11);
    Renglon(QStringLiteral("Tipo  :"), cboNorma);
    Renglon(QStringLiteral("Número :"), txtNumero);
    Renglon(QStringLiteral("Monto :"), TxtMtoRetenido);

    Frame2 = new QGroupBox(QStringLiteral("Norma"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* g = new QGridLayout(Frame2);
    CboNorma1 = Lista(QStringLiteral("CboNorma1"));
    TxtNumero1 = new QLineEdit(Frame2);  // no key handling of its own
    TxtNumero1->setObjectName(QStringLiteral("TxtNumero1"));
    TxtNumero1->setMaxLength(15);
    auto* norma = new QHBoxLayout;
    norma->addWidget(new QLabel(QStringLiteral("Tipo  :"), Frame2));
    norma->addWidget(CboNorma1, 2);
    norma->addWidget(new QLabel(QStringLiteral("Número :"), Frame2));
    norma->addWidget(TxtNumero1, 1);
    g->addLayout(norma, 0, 0, 1, 4);
    const std::pair<int, const char*> encabezados[] = {
        {3, " Temporal / Permanente"}, {4, "BASE CONTABLE"}, {1, "BASE TRIBUTARIA"}, {0, "MONTO ADICION"}};
    int columna = 0;
    for (const auto& [n, texto] : encabezados) {
        Label1[n] = new QLabel(QString::fromLatin1(texto), Frame2);
        Label1[n]->setObjectName(QStringLiteral("Label1(%1)").arg(n));
        Label1[n]->setAlignment(Qt::AlignCenter);
        g->addWidget(Label1[n], 1, columna++);
    }
    Label1[2] = nullptr;
    auto* eleccion = new QVBoxLayout;
    const char* opciones[] = {"Temporal", "Permanente"};
    for (int i = 0; i < 2; ++i) {
        ChkElegir[i] = new QCheckBox(QString::fromLatin1(opciones[i]), Frame2);
        ChkElegir[i]->setObjectName(QStringLiteral("ChkElegir(%1)").arg(i));
        eleccion->addWidget(ChkElegir[i]);
        connect(ChkElegir[i], &QCheckBox::clicked, this, [this, i](bool marcado) { Elige(i, marcado); });
    }
    g->addLayout(eleccion, 2, 0);
    for (int i = 0; i < 3; ++i) {
        TxtMonto[i] = new CajaImporte(Frame2);
        TxtMonto[i]->setObjectName(QStringLiteral("TxtMonto(%1)").arg(i));
        TxtMonto[i]->setAlignment(Qt::AlignRight);
        TxtMonto[i]->FijaFormatos(QStringLiteral("#########0"), QStringLiteral("#,###,###,##0"));
        TxtMonto[i]->setMaxLength(10);
        g->addWidget(TxtMonto[i], 2, i + 1);
        connect(TxtMonto[i], &QLineEdit::textChanged, this, [this] { AplicaEleccion(); });
    }
    TxtMonto[2]->setReadOnly(true);
    Fondo(TxtMonto[2], false);

    txtDetCre = Texto(QStringLiteral("txtDetCre"), 80, TeclaNorma);
    frmDetCre = FiltrosDetalle::Marco(this, QStringLiteral("frmDetCre"),
                                      QStringLiteral("Detalle del Crédito"), {{QString(), txtDetCre}});
    auto* v = static_cast<QVBoxLayout*>(layout());
    v->addWidget(Frame2);
    v->addWidget(frmDetCre);
    Frame2->hide();
    frmDetCre->hide();
    Botones(QStringLiteral("&Aceptar"), QStringLiteral("&Salir"), QStringLiteral("cmdAccion(0)"),
            QStringLiteral("cmdAccion(1)"));
    config.ayuda = 1051;
    MarcaCambios(
        {{"txtNumero", Evento::Tecla}, {"TxtMtoRetenido", Evento::Tecla}, {"txtDetCre", Evento::Tecla}});
}

bool frmDetalleCredReinversIng::Otras() const {
    const QString t = sCasilla.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("2");
}

bool frmDetalleCredReinversIng::Temporal() const {
    const QString t = sCasilla.trimmed();
    return t == QLatin1String("546") || t == QLatin1String("554");
}

void frmDetalleCredReinversIng::LlenaCombos() {
    CargaComboFuncion(Norma(), QStringLiteral("833"), {}, 25, 1, true, false, 2);
    Norma()->setCurrentIndex(-1);
    for (const Disposicion& d : kDisposiciones) {
        if (sCasilla.trimmed() != QLatin1String(d.casilla)) continue;
        setWindowTitle(QString::fromUtf8(d.titulo));
        if (d.detalle) {
            frmDetCre->setTitle(QString::fromUtf8(d.detalle));
            txtDetCre->setMaxLength(d.largoDetalle);
            frmDetCre->show();
        }
    }
    Frame1->setVisible(!Temporal());
    Frame2->setVisible(Temporal());
    if (sCasilla.trimmed() == QLatin1String("554")) Label1[0]->setText(QStringLiteral("MONTO DEDUCCION"));
    config.claves = {Norma()->objectName(), Numero()->objectName()};
    config.primerControl = Norma()->objectName();
    Reglas();
}

void frmDetalleCredReinversIng::Reglas() {
    const auto vacia = [](const QLineEdit* c) { return c->text().trimmed().isEmpty(); };
    const QString norma = Norma()->objectName();
    const QString numero = Numero()->objectName();
    reglas = {
        {[this] { return Norma()->currentIndex() < 0; }, QStringLiteral("Seleccione el tipo de norma "),
         norma},
        {[=, this] { return vacia(Numero()); }, QStringLiteral("Registre el número de la norma."), numero}};
    if (!Temporal()) {
        const QString monto = QStringLiteral("TxtMtoRetenido");
        reglas.push_back({[=, this] { return vacia(TxtMtoRetenido); },
                          QStringLiteral("Registre el monto del crédito."), monto});
        reglas.push_back({[this] { return Vb::ValDec(TxtMtoRetenido->text().trimmed()).EsCero(); },
                          QStringLiteral("El monto del crédito debe ser mayor a 0."), monto});
        reglas.push_back({[=, this] {
                              const QString c = sCasilla.trimmed();
                              return (c == QLatin1String("125") || c == QLatin1String("129")) &&
                                     vacia(txtDetCre);
                          },
                          QStringLiteral("No se ha registrado la descripción del crédito"),
                          QStringLiteral("txtDetCre"), Msg::Exclamacion});
        return;
    }
    // These boxes count as empty only when their text is exactly empty.
    const QString w =
        sCasilla.trimmed() == QLatin1String("546") ? QStringLiteral("Adición") : QStringLiteral("Deducción");
    const auto nada = [this](int i) { return TxtMonto[i]->text().isEmpty(); };
    const auto t = [this] { return ChkElegir[0]->isChecked(); };
    const auto p = [this] { return ChkElegir[1]->isChecked(); };
    const auto regla = [](std::function<bool()> falla, const QString& mensaje) {
        return Regla(std::move(falla), mensaje, QString(), Msg::Exclamacion);
    };
    reglas.push_back(regla([=] { return !t() && !p() && !(nada(0) && nada(1) && nada(2)); },
                           QStringLiteral("Debe elegir entre Temporal o Permanente.")));
    reglas.push_back(regla([=] { return !t() && !p(); }, QStringLiteral("No ha ingresado montos.")));
    reglas.push_back(regla([=] { return t() && nada(0); }, QStringLiteral("Debe ingresar Base Contable")));
    reglas.push_back(regla([=] { return t() && nada(1); }, QStringLiteral("Debe ingresar Base Tributaria")));
    reglas.push_back(regla([=] { return t() && nada(2); }, QStringLiteral("No se ha registrado Monto ") + w));
    reglas.push_back(
        regla([=, this] { return t() && Base(TxtMonto[0]).EsCero() && Base(TxtMonto[1]).EsCero(); },
              QStringLiteral("Debe ingresar algun montos mayor a 0")));
    reglas.push_back(
        regla([=] { return p() && !nada(0); }, QStringLiteral("No debe haber valor en el Monto contable")));
    reglas.push_back(regla([=] { return p() && nada(1); }, QStringLiteral("Debe ingresar Base Tributaria")));
    reglas.push_back(regla([=] { return p() && nada(2); }, QStringLiteral("No se ha registrado Monto ") + w));
    reglas.push_back(regla([=, this] { return p() && Base(TxtMonto[1]).EsCero(); },
                           QStringLiteral("Monto Tributario debe ser mayor a 0")));
    reglas.push_back(regla([=, this] { return vacia(txtDetCre); },
                           QStringLiteral("No se ha registrado el detalle del crédito de la ") + w));
}

QString frmDetalleCredReinversIng::CalcularMonto() const {
    const QString contable = TxtMonto[0]->text().isEmpty()
                                 ? QString()
                                 : Vb::Formato(TxtMonto[0]->text(), QStringLiteral("#########0"));
    const QString tributaria = TxtMonto[1]->text().isEmpty()
                                   ? QString()
                                   : Vb::Formato(TxtMonto[1]->text(), QStringLiteral("#########0"));
    if (!contable.isEmpty() && !tributaria.isEmpty())
        return Vb::Formato((Vb::ANumero(contable) - Vb::ANumero(tributaria)).Abs(),
                           QStringLiteral("#,###,###,##0"));
    return contable.isEmpty() ? tributaria : contable;
}

// Ticking one choice clears the other and applies it at once; clearing the
// ticked box leaves everything as it is.
void frmDetalleCredReinversIng::Elige(int indice, bool marcado) {
    if (!marcado) return;
    ChkElegir[1 - indice]->setChecked(false);
    AplicaEleccion();
}

void frmDetalleCredReinversIng::AplicaEleccion() {
    QString monto;
    if (ChkElegir[0]->isChecked()) {
        TxtMonto[0]->setEnabled(true);
        Fondo(TxtMonto[0], true);
        monto = CalcularMonto();
    } else if (ChkElegir[1]->isChecked()) {
        // A stored row keeps its boxes; only the user's choice empties the book base.
        if (!bCargando) TxtMonto[0]->clear();
        TxtMonto[0]->setEnabled(false);
        Fondo(TxtMonto[0], false);
        monto = TxtMonto[1]->text();
    } else {
        return;
    }
    if (TxtMonto[2]->text() != monto) TxtMonto[2]->setText(monto);
}

bool frmDetalleCredReinversIng::ExisteRegistro() {
    if (Otras()) return DialogoDetalle::ExisteRegistro();
    // A new credit is never a duplicate: it takes a correlative of its own.
    ErrorSQL e;
    const long correl = CorrelCreditos(sCasilla, &e);
    if (e.Hay()) throw FalloSQL{e};
    sArticNorma = QString::number(correl);
    return false;
}

DialogoEntrada::Registro frmDetalleCredReinversIng::Fila(const QVariant& norma, const QString& numero,
                                                         const QString& correl) {
    Registro r;
    if (Otras()) {
        r.tabla = QStringLiteral("TMPFQVKOTRAS");
        r.claves = {{QStringLiteral("num_conc_lote"), [this] { return sNumLote_Con; }},
                    {QStringLiteral("tip_adi_ded"), [this] { return sCasilla.trimmed().toInt(); }},
                    {QStringLiteral("tip_norma"), [norma] { return norma; }},
                    {QStringLiteral("num_norma"), [numero] { return numero; }}};
        r.soloNuevo = {
            {QStringLiteral("nro_anexo"), [this] { return static_cast<int>(Vb::Val(sNumAnexo)); }}};
        r.datos = {{QStringLiteral("mto_credito"),
                    [this] { return Vb::ValDec(TxtMtoRetenido->text().trimmed()).Texto(); }}};
        return r;
    }
    r.tabla = QStringLiteral("TMPFQVWCREDITOS");
    r.claves = {{QStringLiteral("casilla"), [this] { return sCasilla; }},
                {QStringLiteral("correl_norma"), [correl] { return correl; }},
                {QStringLiteral("tip_norma"), [norma] { return norma; }},
                {QStringLiteral("num_norma"), [numero] { return numero; }}};
    if (Temporal()) {
        const auto plano = [](const QLineEdit* c) {
            return Vb::Formato(c->text(), QStringLiteral("############0"));
        };
        r.datos = {{QStringLiteral("tipo"),
                    [this] { return ChkElegir[0]->isChecked() ? QStringLiteral("T") : QStringLiteral("P"); }},
                   {QStringLiteral("mto_base_cont"), [=, this] { return plano(TxtMonto[0]); }},
                   {QStringLiteral("mto_base_trib"), [=, this] { return plano(TxtMonto[1]); }},
                   {QStringLiteral("mto_credito"), [=, this] { return plano(TxtMonto[2]); }}};
    } else {
        r.datos = {{QStringLiteral("mto_credito"),
                    [this] { return Vb::ValDec(TxtMtoRetenido->text().trimmed()).Texto(); }}};
    }
    r.datos.push_back({QStringLiteral("det_credito"), [this] { return txtDetCre->text(); }});
    return r;
}

DialogoEntrada::Registro frmDetalleCredReinversIng::DefRegistro() {
    return Fila(static_cast<int>(Vb::Val(Norma()->currentIndex() < 0 ? QString() : Norma()->CodigoFinal())),
                Numero()->text().trimmed(), sArticNorma.trimmed());
}

void frmDetalleCredReinversIng::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(static_cast<int>(Vb::Val(sTipoNorma)), sNumNorma, sArticNorma));
    if (r.isEmpty()) return;
    const auto texto = [&r](const char* c) { return Vb::Texto(r.value(QString::fromLatin1(c))); };
    UbicaComboCodigo(Norma(), sTipoNorma, 1);
    Numero()->setText(sNumNorma);
    if (!Temporal()) {
        TxtMtoRetenido->setText(texto("mto_credito"));
        const QString c = sCasilla.trimmed();
        if (c == QLatin1String("125") || c == QLatin1String("129")) txtDetCre->setText(texto("det_credito"));
        return;
    }
    const QString tipo = texto("tipo").trimmed();
    ChkElegir[0]->setChecked(tipo == QLatin1String("T"));
    ChkElegir[1]->setChecked(tipo == QLatin1String("P"));
    // Each base runs the choice's rule as it arrives, so the amount ends
    // computed from the loaded bases.
    TxtMonto[0]->FijaImporte(texto("mto_base_cont"));
    TxtMonto[1]->FijaImporte(texto("mto_base_trib"));
    TxtMonto[2]->FijaImporte(texto("mto_credito"));
    AplicaEleccion();
    txtDetCre->setText(texto("det_credito"));
}

void frmDetalleCredReinversIng::LimpiaRegistro() {
    DialogoDetalle::LimpiaRegistro();
    for (QCheckBox* c : ChkElegir) c->setChecked(false);
}
