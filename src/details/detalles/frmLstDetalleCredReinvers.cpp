#include "frmLstDetalleCredReinvers.h"

#include <QGroupBox>
#include <QLabel>

#include "Grilla.h"
#include "ListasCasilla.h"
#include "Llenado.h"
#include "Rutinas.h"

namespace {

struct Textos {
    const char* casilla;
    const char* ventana;
    const char* marco;
    const char* total;
    const char* monto;
};

const Textos kTextos[] = {
    {"136", "Detalle de la casilla 136 - Crédito por Reinversiones", "Detalle de Créditos por Reinversiones",
     "Total Monto Crédito :", "Monto"},
    {"125", "Detalle de la casilla 125 - Otros créditos sin derecho a devolución",
     "Detalle de Créditos sin Derecho a Devolución", "Total Monto Crédito :", "Monto"},
    {"129", "Detalle de la casilla 129 - Otros créditos con derecho a devolución",
     "Detalle de Créditos con Derecho a Devolución", "Total Monto Crédito :", "Monto"},
    {"546", "Asistente de la casilla Otras Adiciones", "Detalle de Otras Adiciones",
     "Total Otras Adiciones:", "Monto Adición"},
    {"554", "Asistente de la casilla Otras Deducciones", "Detalle de Otras Deducciones",
     "Total Otras Deducciones:", "Monto Deducción"},
    {"1", "Otras Adiciones", "Otras Adiciones", "Total Otras Adiciones:", "Monto Adición"},
    {"2", "Otras Deducciones", "Otras Deducciones", "Total Otras Deducciones:", "Monto Deducción"},
};

const Textos* TextosDe(const QString& casilla) {
    for (const Textos& t : kTextos)
        if (casilla.trimmed() == QLatin1String(t.casilla)) return &t;
    return nullptr;
}

}  // namespace

frmLstDetalleCredReinvers::frmLstDetalleCredReinvers(QWidget* parent) : VentanaLista(parent) {
    setObjectName(QStringLiteral("frmLstDetalleCredReinvers"));
    resize(PixelesDeTwips(7485), PixelesDeTwips(4320));
}

bool frmLstDetalleCredReinvers::Otras() const {
    const QString t = sCasilla.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("2");
}

DefListaDetalle frmLstDetalleCredReinvers::Definicion() {
    DefListaDetalle d = DefListaCasilla();
    const Textos* t = TextosDe(sCasilla);
    const char* monto = t ? t->monto : "Monto";
    // Neither table has the year of the norm, and the annexes' table keeps no
    // article or detail: those columns stay empty.
    if (Otras()) {
        d.tabla = QStringLiteral("TMPFQVKOTRAS");
        d.origen = QStringLiteral(
            "SELECT *, NULL AS anho_norma, NULL AS correl_norma, NULL AS det_credito FROM TMPFQVKOTRAS");
        d.condicion = QStringLiteral("num_conc_lote = ? AND tip_adi_ded = ?");
        d.valores = [this] { return QVariantList{sNumLote_Con, sCasilla.trimmed().toInt()}; };
        d.borrados = {Borrado::Por(d.tabla, {"num_conc_lote", "tip_adi_ded", "tip_norma", "num_norma"})};
    } else {
        d.tabla = QStringLiteral("TMPFQVWCREDITOS");
        d.origen = QStringLiteral("SELECT *, NULL AS anho_norma FROM TMPFQVWCREDITOS");
        d.condicion = QStringLiteral("casilla = ?");
        d.valores = [this] { return QVariantList{sCasilla}; };
        d.borrados = {Borrado::Por(d.tabla, {"casilla", "tip_norma", "num_norma", "correl_norma"})};
    }
    d.columnas = {
        {"tip_norma", "Tipo de norma", nullptr, 1500}, {"num_norma", "Número", nullptr, 1000},
        {"anho_norma", "Año", nullptr, 500},           {"correl_norma", "Artículo", nullptr, 700},
        {"mto_credito", monto, "#,###,###,##0", 1200}, {"det_credito", "Detalle del Crédito", nullptr, 2000}};
    d.listas = {
        {QStringLiteral("tip_norma"), [] { return CargaListaParam(QStringLiteral("833"), 1, 25, true); }}};
    d.columnaSeleccion = QStringLiteral("tip_norma");
    d.dialogo = QStringLiteral("frmDetalleCredReinversIng");
    d.valor = [this] { return sCasilla; };
    d.datos = [this](bool nuevo) {
        QVariantList v;
        for (const char* c : {"tip_norma", "num_norma", "det_credito", "correl_norma"})
            v << (nuevo ? QString() : Lista()->Texto(QString::fromLatin1(c)));
        if (Otras()) v << sNumAnexo << sNumLote_Con << sTipo;
        return v;
    };
    d.columnaTotal = QStringLiteral("mto_credito");
    return d;
}

void frmLstDetalleCredReinvers::Prepara() {
    const Textos* t = TextosDe(sCasilla);
    Label12->setText(t ? QString::fromUtf8(t->total) : QStringLiteral("Total Monto Crédito :"));
    if (t) {
        setWindowTitle(QString::fromUtf8(t->ventana));
        fraGrid->setTitle(QString::fromUtf8(t->marco));
    }
    // The declaration window shows credit casillas in parentheses.
    const QString c = sCasilla.trimmed();
    if (c == QLatin1String("136") || c == QLatin1String("125") || c == QLatin1String("129"))
        formatoResultado = QStringLiteral("(###,###,###,##0)");
    setProperty("HelpContextID", 1051);
}
