#include "frmDetEmpresasReorg.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "FiltrosDetalle.h"
#include "FiltrosEntrada.h"
#include "Utilitarios.h"
#include "Vb.h"

using FiltrosDetalle::LetraMayuscula;

frmDetEmpresasReorg::frmDetEmpresasReorg(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Registro Empresa Reorganizada"), QStringLiteral("Empresa"), parent) {
    setObjectName(QStringLiteral("frmDetEmpresasReorg"));
    marco->setObjectName(QStringLiteral("fraDesc"));
    txtNumDoc = Texto(QStringLiteral("txtNumDoc"), 11, FiltrosEntrada::Importe);
    txtNumDoc->setAlignment(Qt::AlignRight);
    Renglon(QStringLiteral("Número de RUC :"), txtNumDoc);
    TxtRazon = Texto(QStringLiteral("TxtRazon"), 40, [](int t) { return LetraMayuscula(t, false); });
    frarazon = FiltrosDetalle::Marco(this, QStringLiteral("frarazon"), QString(),
                                     {{QStringLiteral("Razón Social"), TxtRazon}});
    const char* titulos[] = {"Apellido Paterno :", "Apellido Materno :", "Nombres :"};
    std::vector<std::pair<QString, QWidget*>> filas;
    for (int i = 0; i < 3; ++i) {
        txtNombre[i] =
            Texto(QStringLiteral("txtNombre(%1)").arg(i), 20, [](int t) { return LetraMayuscula(t, true); });
        filas.emplace_back(QString::fromUtf8(titulos[i]), txtNombre[i]);
    }
    Franombres = FiltrosDetalle::Marco(this, QStringLiteral("Franombres"), QString(), filas);
    auto* v = static_cast<QVBoxLayout*>(layout());
    v->addWidget(frarazon);
    v->addWidget(Franombres);
    Franombres->hide();
    Botones(QStringLiteral("&Grabar"), QStringLiteral("&Salir"), QStringLiteral("cmdAccion(0)"),
            QStringLiteral("cmdAccion(1)"));
    connect(txtNumDoc, &QLineEdit::textChanged, this, [this] { MuestraMarcos(); });
    config.primerControl = QStringLiteral("txtNumDoc");
    config.claves = {QStringLiteral("txtNumDoc")};
    MarcaCambios({{"txtNumDoc", Evento::Tecla},
                  {"TxtRazon", Evento::Tecla},
                  {"txtNombre(0)", Evento::Tecla},
                  {"txtNombre(1)", Evento::Tecla},
                  {"txtNombre(2)", Evento::Tecla}});
    const auto ruc = [this] { return txtNumDoc->text().trimmed(); };
    const auto vacia = [](const QLineEdit* c) { return c->text().trimmed().isEmpty(); };
    const QString kRuc = QStringLiteral("txtNumDoc");
    reglas = {
        {[ruc] { return ruc().isEmpty(); }, QStringLiteral("Registre el número de RUC"), kRuc, Msg::Critico,
         true},
        {[this] { return !oUtilidad.ValidaRuc(txtNumDoc->text()); },
         QStringLiteral("Número de RUC es Invalido"), kRuc, Msg::Critico, true},
        {[this, ruc] { return ruc() == sRuc.trimmed(); },
         QStringLiteral("El número de RUC no debe ser igual al del declarante."), kRuc, Msg::Critico, true},
        {[this, vacia] { return !EsEmpresa() && vacia(txtNombre[1]); },
         QStringLiteral("Debe ingresar el apellido materno"), QStringLiteral("txtNombre(1)")},
        {[this, vacia] { return !EsEmpresa() && vacia(txtNombre[2]); },
         QStringLiteral("Debe ingresar los nombres"), QStringLiteral("txtNombre(2)")},
        {[this, vacia] { return EsEmpresa() && vacia(TxtRazon); }, QStringLiteral("Ingrese la Razón Social"),
         QStringLiteral("TxtRazon")},
    };
}

// The checks and the write go by the first two digits alone.
bool frmDetEmpresasReorg::EsEmpresa() const {
    return txtNumDoc->text().trimmed().startsWith(QLatin1String("20"));
}

// A lone "2" keeps the company name in sight while the second digit is awaited.
void frmDetEmpresasReorg::MuestraMarcos() {
    const QString t = txtNumDoc->text().trimmed();
    const bool empresa = t.isEmpty() || t == QLatin1String("2") || t.startsWith(QLatin1String("20"));
    frarazon->setVisible(empresa);
    Franombres->setVisible(!empresa);
}

DialogoEntrada::Registro frmDetEmpresasReorg::Fila(const QString& ruc) {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVKREOEMP");
    r.claves = {{QStringLiteral("casilla"), [] { return QStringLiteral("278"); }},
                {QStringLiteral("nro_ruc"), [ruc] { return ruc; }}};
    // A row never holds both kinds of name.
    const bool empresa = EsEmpresa();
    const auto texto = [empresa](const QLineEdit* c, bool deEmpresa) {
        return empresa == deEmpresa ? c->text().trimmed() : QString();
    };
    r.datos = {{QStringLiteral("des_razon"), [=, this] { return texto(TxtRazon, true); }},
               {QStringLiteral("des_ape_pat"), [=, this] { return texto(txtNombre[0], false); }},
               {QStringLiteral("des_ape_mat"), [=, this] { return texto(txtNombre[1], false); }},
               {QStringLiteral("des_nombres"), [=, this] { return texto(txtNombre[2], false); }}};
    return r;
}

DialogoEntrada::Registro frmDetEmpresasReorg::DefRegistro() { return Fila(txtNumDoc->text().trimmed()); }

void frmDetEmpresasReorg::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(Fila(sNumRuc));
    if (r.isEmpty()) return;
    txtNumDoc->setText(sNumRuc);
    TxtRazon->setText(Vb::Texto(r.value(QStringLiteral("des_razon"))));
    const char* columnas[] = {"des_ape_pat", "des_ape_mat", "des_nombres"};
    for (int i = 0; i < 3; ++i) txtNombre[i]->setText(Vb::Texto(r.value(QString::fromLatin1(columnas[i]))));
}
