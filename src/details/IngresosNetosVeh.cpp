#include "IngresosNetosVeh.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "CasillasIngresosVeh.h"
#include "Ejecucion.h"
#include "FilaBotones.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"
#include "casillas/EscritorCasillas.h"

using namespace Casillas;
using namespace IngresosVeh;

namespace {
// An amount shows as the casilla windows and the declaration window show it,
// grouped by threes; the window reads it back through the same pictures.
QString Monto(const QString& texto) {
    return FormatoTexto(texto.trimmed(), QStringLiteral("###,###,###,##0"));
}
}  // namespace

frmVehIngresosNetos::frmVehIngresosNetos(QWidget* parent) : Ventana(parent) {
    setWindowTitle(QStringLiteral("Determinación de Ingresos Netos Anuales"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Fecha de Inicio de Actividades"), this), 0, 0);
    mkeFecIni = new CajaFecha(this);
    mkeFecIni->setObjectName(QStringLiteral("mkeFecIni"));
    g->addWidget(mkeFecIni, 0, 2);
    const char* textos[] = {
        "Ingresos Netos Anuales del Ejercicio Anterior ",
        "Ingresos de Empresas que recién inician actividades, se encuentran en etapa operativa o no "
        "tuvieron ingresos en todos los meses del ejercicio anterior "};
    QLineEdit** cajas[] = {&txtValor705, &txtValor706};
    for (int i = 0; i < 2; ++i) {
        const int casilla = 705 + i;
        auto* l = new QLabel(QString::fromUtf8(textos[i]), this);
        l->setWordWrap(true);
        g->addWidget(l, i + 1, 0);
        g->addWidget(new QLabel(QString::number(casilla), this), i + 1, 1);
        // The casilla's own window gives its amount.
        auto* c = new CajaImporte(this);
        c->setObjectName(QStringLiteral("txtValor(%1)").arg(casilla));
        c->setAlignment(Qt::AlignRight);
        c->FijaFormatos(QString(), QString());
        c->setMaxLength(15);
        c->setReadOnly(true);
        c->installEventFilter(this);
        g->addWidget(c, i + 1, 2);
        *cajas[i] = c;
    }
    g->setColumnStretch(0, 1);
    v->addLayout(g);
    QList<QPushButton*> b;
    v->addLayout(FilaBotones(this, {{"cmdGrabar", "Aceptar"}, {"cmdCancelar", "Cancelar"}}, b));
    cmdGrabar = b[0];
    cmdCancelar = b[1];
    mkeFecIni->installEventFilter(this);
    connect(cmdGrabar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    resize(620, 200);
}

void frmVehIngresosNetos::Form_Load() {
    iCantDias1 = 365;
    iCantDias2 = 731;
    CargaCasillaDet();
    EvaluaFechaInicio(true);
    if (bHistorico) {
        mkeFecIni->setReadOnly(true);
        cmdGrabar->hide();
    }
}

void frmVehIngresosNetos::CargaCasillaDet() {
    try {
        const auto filas = LeeCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{705, 706}, {713, 713}});
        if (filas.contains(713)) {
            const QString f = filas.value(713).trimmed();
            mkeFecIni->FijaTexto(Vb::LeeFechaDMA(f).isValid() ? f : Vb::IsoADma(f));
        }
        if (filas.contains(705)) txtValor705->setText(Monto(filas.value(705)));
        if (filas.contains(706)) txtValor706->setText(Monto(filas.value(706)));
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}

void frmVehIngresosNetos::EvaluaFechaInicio(bool cargando) {
    const QString fecha = mkeFecIni->Texto();
    if (!oUtilidad.FechaEnRango(fecha, QStringLiteral("01/01/1850"), QStringLiteral("01/01/2500"))) {
        FijaEstado(txtValor705, Estado::Bloqueada);
        FijaEstado(txtValor706, Estado::Bloqueada);
        return;
    }
    const QDate fin(sEjercicio.toInt(), 12, 31);
    idifDias = static_cast<int>(Vb::LeeFechaDMA(fecha).daysTo(fin)) + 1;
    if (idifDias >= iCantDias2) {
        FijaEstado(txtValor705, Estado::Activa);
        FijaEstado(txtValor706, Estado::Inactiva);
        return;
    }
    FijaEstado(txtValor706, Estado::Activa);
    FijaEstado(txtValor705, Estado::Inactiva);
    if (idifDias > iCantDias1) return;
    // Started within the exercise: no income of the previous year applies,
    // and box 706 shows the months of this one. The date the user types
    // clears the previous year; a stored return keeps its rows as stored,
    // and shows 706 as that date showed it.
    if (!cargando && !bHistorico)
        EnTransaccion([this] {
            BorraCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{707, 709}, {705, 705}});
            BorraMeses(sRuc, QStringLiteral("715"));
        });
    try {
        txtValor706->setText(Monto(SumaMeses(sRuc, QStringLiteral("716")).Texto()));
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}

bool frmVehIngresosNetos::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == mkeFecIni && ev->type() == QEvent::FocusOut) EvaluaFechaInicio();
    const int casilla = obj == txtValor705 ? 705 : obj == txtValor706 ? 706 : 0;
    if (casilla && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            AbreDetalleCasilla(casilla);
            return true;
        }
    }
    if (casilla && ev->type() == QEvent::MouseButtonDblClick) {
        if (ValidaIngresosNetos(false)) AbreDetalleCasilla(casilla);
        return true;
    }
    return Ventana::eventFilter(obj, ev);
}

void frmVehIngresosNetos::AbreDetalleCasilla(int casilla) {
    QLineEdit* caja = casilla == 705 ? txtValor705 : txtValor706;
    const QString total = FormatoTexto(caja->text(), QStringLiteral("#########0"));
    const QVariantList datos = casilla == 705 ? QVariantList{total} : QVariantList{idifDias, total};
    const QVariant r =
        AbreDetalle(sRuc, static_cast<short>(iAccion),
                    casilla == 705 ? QStringLiteral("frmvehcas705") : QStringLiteral("frmvehcas706"),
                    QString(), QString(), bHistorico, QString(), datos);
    caja->setText(Monto(Vb::Texto(r)));
}

bool frmVehIngresosNetos::ValidaIngresosNetos(bool preguntaIngresos) {
    const QString fecha = mkeFecIni->Texto();
    const QString error =
        fecha.contains(u'_')    ? QStringLiteral("Registre correctamente la fecha de inicio de actividades .")
        : !mkeFecIni->EsFecha() ? QStringLiteral("La fecha de inicio de actividades no es Válida.")
        : !oUtilidad.FechaEnRango(fecha, QString(), QStringLiteral("31/12/") + sEjercicio)
            ? QStringLiteral(
                  "La Fecha de inicio de actividades no puede ser mayor al 31 de diciembre "
                  "del ejercicio que corresponde la declaración.")
            : QString();
    if (!error.isEmpty()) {
        Mensajes::Muestra(error, Msg::Critico, windowTitle());
        mkeFecIni->setFocus();
        return false;
    }
    if (!preguntaIngresos) return true;
    auto sinIngreso = [](const QLineEdit* c) {
        const QString t = c->text().trimmed();
        return t.isEmpty() || t == QLatin1String("0");
    };
    const bool pregunta = idifDias >= iCantDias2 ? sinIngreso(txtValor705) : sinIngreso(txtValor706);
    if (pregunta &&
        Mensajes::Muestra(
            QStringLiteral(
                "Estimado contribuyente no ha registrado ningún ingreso. ¿Está seguro de continuar?"),
            Msg::AceptarCancelar | Msg::Informacion, windowTitle()) == Msg::RCancelar)
        return false;
    return true;
}

QString frmVehIngresosNetos::Total() const {
    return Plano(txtValor705->text().trimmed().isEmpty() ? txtValor706->text() : txtValor705->text());
}

void frmVehIngresosNetos::Aceptar() {
    if (bHistorico || !ValidaIngresosNetos(true)) return;
    const bool ok = EnTransaccion([this] {
        EscribeCasilla(TablaCasillas::TMPFQVWDET, QStringLiteral("713"), mkeFecIni->Texto(), sRuc, sEjercicio,
                       QString());
        // Only the casilla that applies keeps its rows: the vehicle limit reads 705 and 706 together.
        if (idifDias >= iCantDias2)
            BorraCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{706, 706}, {715, 716}});
        else
            BorraCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{705, 705}, {707, 709}});
        // Started within the exercise: the months of the year before go too.
        if (idifDias <= iCantDias1) BorraMeses(sRuc, QStringLiteral("715"));
    });
    if (!ok) return;
    sTotal = Total();
    accept();
}

void frmVehIngresosNetos::Cancelar() {
    sTotal = mkeFecIni->Vacia() ? QString() : Total();
    Ventana::reject();
}

void frmVehIngresosNetos::reject() { Cancelar(); }
