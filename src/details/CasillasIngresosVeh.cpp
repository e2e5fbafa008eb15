#include "CasillasIngresosVeh.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "FilaBotones.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "Teclas.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"
#include "casillas/EscritorCasillas.h"
#include "casillas/ModeloCasillas.h"

using namespace Casillas;

namespace IngresosVeh {

void FijaEstado(QLineEdit* caja, Estado e) {
    const bool activa = e == Estado::Activa;
    caja->setEnabled(activa);
    if (e == Estado::Activa || e == Estado::Apagada) caja->setReadOnly(true);
    if (e == Estado::Inactiva) {
        caja->setReadOnly(false);
        caja->clear();
    }
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, activa ? QColor(0, 255, 255) : caja->palette().color(QPalette::Button));
    caja->setPalette(p);
}

namespace {
const QString kMeses = QStringLiteral(
    " FROM TMPFQVTDETBAS WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND "
    "formulario = ? AND cas_adi = '706' AND cas_det = ? AND tipo = 'V'");
}

void BorraMeses(const QString& ruc, const QString& casilla) {
    EjecutaOFalla(QStringLiteral("DELETE") + kMeses, {ruc.trimmed(), sEjercicio, sCodFormulario, casilla});
}

Decimal SumaMeses(const QString& ruc, const QString& casilla) {
    const QVariant v =
        ValorOFalla(QStringLiteral("SELECT mto_base_mes") + kMeses + QStringLiteral(" AND mes_base = 14"),
                    {ruc.trimmed(), sEjercicio, sCodFormulario, casilla});
    return v.isNull() ? Decimal(0) : Vb::ValDec(Vb::Texto(v));
}

QString Plano(const QString& texto) {
    return Vb::ValDec(FormatoTexto(texto, QStringLiteral("#########0"))).Texto();
}

}  // namespace IngresosVeh

using namespace IngresosVeh;

namespace {

CajaImporte* NuevaCaja(QWidget* padre, int casilla) {
    auto* c = new CajaImporte(padre);
    c->setObjectName(QStringLiteral("txtValor(%1)").arg(casilla));
    c->setAlignment(Qt::AlignRight);
    c->FijaFormatos(QString(), QString());
    c->FijaFiltro([](int k) { return oUtilidad.TeclaNumerica(oUtilidad.TeclaMayuscula(k), false, 0, 0); });
    return c;
}

QHBoxLayout* Botones(QWidget* padre, QPushButton*& grabar, QPushButton*& cancelar) {
    QList<QPushButton*> b;
    QHBoxLayout* fila = FilaBotones(padre, {{"cmdGrabar", "Aceptar"}, {"cmdCancelar", "Cancelar"}}, b);
    grabar = b[0];
    cancelar = b[1];
    return fila;
}

}  // namespace

// ---- casilla 705 ----

frmvehcas705::frmvehcas705(QWidget* parent) : Ventana(parent) {
    setWindowTitle(QStringLiteral("Detalle de la casilla 705"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    const struct {
        int casilla;
        const char* texto;
    } filas[] = {
        {707, "Ingresos Netos Anuales devengados en el ejercicio anterior"},
        {708, "(-)  Ingresos Netos provenientes de la enajenación de activos fijos"},
        {709, "(-) Ingresos NO habituales al giro del negocio (Ingresos Extraordinarios u Otros Ingresos)"},
        {705, "Total de Ingresos Netos Anuales"},
    };
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(filas[i].texto), this);
        l->setWordWrap(true);
        g->addWidget(l, i, 0);
        g->addWidget(new QLabel(QString::number(filas[i].casilla), this), i, 1);
        cajas_[i] = NuevaCaja(this, filas[i].casilla);
        g->addWidget(cajas_[i], i, 2);
    }
    g->setColumnStretch(0, 1);
    v->addLayout(g);
    v->addLayout(Botones(this, cmdGrabar, cmdCancelar));
    CajaImporte* total = Caja(705);
    total->setReadOnly(true);
    total->FijaFiltro([](int k) { return k; });  // nothing is filtered in the locked box
    FijaEstado(total, Estado::Apagada);
    total->setEnabled(true);

    for (int c : {707, 708, 709}) {
        CajaImporte* e = Caja(c);
        connect(e, &QLineEdit::textChanged, this, [this] { Calcular705(); });
        if (c == 707)
            e->FijaLargos(15, 15);
        else
            e->FijaLargos(14, 21);  // shown in parentheses once left
        connect(e, &CajaImporte::GotFocus, this, [e, c] {
            const QString t = e->text().trimmed();
            if (t.isEmpty()) return;
            const QString plano = FormatoTexto(t, QStringLiteral("###########0"));
            if (c == 707)
                e->setText(Vb::ValDec(FormatoTexto(t, QStringLiteral("###############"))).Texto());
            else if (Vb::EsNumero(plano))
                e->setText(Vb::ValDec(plano).Abs().Texto());
        });
        connect(e, &CajaImporte::LostFocus, this, [e, c] {
            const QString t = e->text().trimmed();
            if (c == 707) {
                if (!t.isEmpty()) e->setText(FormatoTexto(t, QStringLiteral("###,###,###,##0")));
            } else if (!t.isEmpty() && t != QLatin1String("0")) {
                e->setText(FormatoTexto(t, QStringLiteral("(#,###,###,##0)")));
            }
        });
    }
    total->FijaLargos(12, 12);
    connect(total, &CajaImporte::GotFocus, this, [total] {
        if (!total->text().trimmed().isEmpty())
            total->setText(FormatoTexto(total->text(), QStringLiteral("###########0")));
    });
    connect(cmdGrabar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { accept(); });
}

CajaImporte* frmvehcas705::Caja(int casilla) const {
    switch (casilla) {
        case 707:
            return cajas_[0];
        case 708:
            return cajas_[1];
        case 709:
            return cajas_[2];
        default:
            return cajas_[3];
    }
}

void frmvehcas705::Form_Load() {
    sTotal = TotIni;
    try {
        const auto filas = LeeCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{705, 705}, {707, 709}});
        for (int c : {707, 708, 709, 705})
            if (filas.contains(c))
                Caja(c)->setText(
                    FormatoTexto(filas.value(c), QStringLiteral("###,###,###,##0;(###,###,###,##0)")));
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    if (bHistorico) {
        for (CajaImporte* c : cajas_) c->setReadOnly(true);
        cmdGrabar->hide();
    }
}

bool frmvehcas705::vacio(int casilla) const { return Caja(casilla)->text().trimmed().isEmpty(); }

Decimal frmvehcas705::Vale(int casilla) const {
    if (vacio(casilla)) return Decimal(0);
    const Decimal v = Vb::ValDec(FormatoTexto(Caja(casilla)->text(), QStringLiteral("##############0")));
    return casilla == 708 || casilla == 709 ? v.Abs() : v;
}

void frmvehcas705::Forma(int casilla) {
    CajaImporte* c = Caja(casilla);
    const QString t = c->text().trimmed();
    if (!Vb::EsNumero(FormatoTexto(t, QStringLiteral("###########0")))) {
        c->clear();
        return;
    }
    const Decimal v = Lee(t);
    c->setText(v.EsNegativo() ? Vb::Formato(v.Abs(), QStringLiteral("(###,###,###,##0)"))
                              : Vb::Formato(v, QStringLiteral("###,###,###,##0")));
}

void frmvehcas705::Calcular705() {
    CajaImporte* total = Caja(705);
    if (vacio(707) && vacio(708) && vacio(709)) {
        total->clear();
        return;
    }
    const Decimal r = Vale(707) - Vale(708) - Vale(709);
    total->setText(r > Decimal(0) ? r.Texto() : QStringLiteral("0"));
    Forma(705);
}

void frmvehcas705::GrabaDetalle705() {
    BorraCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{705, 705}, {707, 709}});
    for (int c : {707, 708, 709, 705})
        EscribeCasilla(TablaCasillas::TMPFQVWDET, QString::number(c), Caja(c)->text(), sRuc, sEjercicio);
}

void frmvehcas705::Aceptar() {
    if (bHistorico) return;
    for (int c : {707, 708, 709})
        if (vacio(c)) {
            Mensajes::Muestra(QStringLiteral("Debe ingresar algún valor en la casilla %1 ").arg(c),
                              Msg::Critico);
            return;
        }
    if (!EnTransaccion([this] { GrabaDetalle705(); })) return;
    sTotal = Plano(Caja(705)->text());
    accept();
}

// ---- casilla 706 ----

frmvehcas706::frmvehcas706(QWidget* parent) : Ventana(parent) {
    setWindowTitle(QStringLiteral("Detalle el Ejercicio al cual corresponde los ingresos"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Ejercicio al cual corresponde los ingresos:"), this));
    auto* g = new QGridLayout;
    chk2015 = new QCheckBox(this);
    chk2015->setObjectName(QStringLiteral("chk2015"));
    chk2016 = new QCheckBox(this);
    chk2016->setObjectName(QStringLiteral("chk2016"));
    txtValor715 = NuevaCaja(this, 715);
    txtValor716 = NuevaCaja(this, 716);
    g->addWidget(chk2015, 0, 0);
    g->addWidget(txtValor715, 0, 1);
    g->addWidget(chk2016, 1, 0);
    g->addWidget(txtValor716, 1, 1);
    v->addLayout(g);
    v->addLayout(Botones(this, cmdGrabar, cmdCancelar));
    for (CajaImporte* c : {txtValor715, txtValor716}) {
        c->setMaxLength(15);
        FijaEstado(c, Estado::Apagada);
        c->installEventFilter(this);
    }
    connect(chk2015, &QCheckBox::toggled, this, [this](bool si) { Marca(715, si); });
    connect(chk2016, &QCheckBox::toggled, this, [this](bool si) { Marca(716, si); });
    connect(cmdGrabar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { accept(); });
}

void frmvehcas706::Marca(int casilla, bool marcado) {
    const int otra = casilla == 715 ? 716 : 715;
    if (!marcado) {
        FijaEstado(Caja(casilla), Estado::Apagada);
        return;
    }
    FijaEstado(Caja(casilla), Estado::Activa);
    FijaEstado(Caja(otra), Estado::Apagada);
    Caja(otra)->clear();
    (otra == 715 ? chk2015 : chk2016)->setChecked(false);
}

void frmvehcas706::Form_Load() {
    const int anio = sEjercicio.toInt();
    chk2015->setText(QString::number(anio - 1));
    chk2016->setText(QString::number(anio));
    sTotal = TotIni;
    if (iDias > 365) {
        FijaEstado(txtValor716, Estado::Activa);
        FijaEstado(txtValor715, Estado::Activa);
    } else {
        // A company that started within the exercise has no income of the year before.
        FijaEstado(txtValor716, Estado::Activa);
        FijaEstado(txtValor715, Estado::Inactiva);
        chk2015->setEnabled(false);
        chk2015->setChecked(false);
    }
    try {
        const auto filas = LeeCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{715, 716}});
        for (int c : {715, 716}) {
            // The year before does not apply: its box stays empty, and
            // "Aceptar" stores none of its rows (the load deletes nothing).
            if (!filas.contains(c) || (c == 715 && iDias <= 365)) continue;
            Caja(c)->setText(
                FormatoTexto(filas.value(c), QStringLiteral("###,###,###,##0;(###,###,###,##0)")));
            (c == 715 ? chk2015 : chk2016)->setChecked(true);
        }
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    if (bHistorico) {
        chk2015->setEnabled(false);
        chk2016->setEnabled(false);
        cmdGrabar->hide();
    }
}

bool frmvehcas706::eventFilter(QObject* obj, QEvent* ev) {
    const int casilla = obj == txtValor715 ? 715 : obj == txtValor716 ? 716 : 0;
    if (casilla) {
        // Any key, and a double click, open the monthly income window.
        // Tab still moves the focus on.
        const int tecla = ev->type() == QEvent::KeyPress ? Teclas::Codigo(static_cast<QKeyEvent*>(ev)) : 0;
        if (tecla != 0 && tecla != 9) {
            AbreMeses(casilla);
            return true;
        }
        if (ev->type() == QEvent::MouseButtonDblClick) {
            AbreMeses(casilla);
            return true;
        }
    }
    return Ventana::eventFilter(obj, ev);
}

void frmvehcas706::AbreMeses(int casilla) {
    CajaImporte* c = Caja(casilla);
    const QVariant r =
        AbreDetalle(sRuc, static_cast<short>(iAccion), QStringLiteral("frmExesoRem"), QStringLiteral("706"),
                    QString::number(casilla), bHistorico, sCorrel, {QStringLiteral("103"), QString()});
    // The total shows as the box shows a loaded one, whichever road closed the detail.
    c->setText(FormatoTexto(Vb::Texto(r), QStringLiteral("###,###,###,##0;(###,###,###,##0)")));
    Eventos::DejaPasar();
    c->setFocus();
    Eventos::DejaPasar();
    PasaTab(QStringLiteral("TAB"));
}

bool frmvehcas706::ValidaDetalle706() {
    for (int c : {715, 716}) {
        QCheckBox* chk = c == 715 ? chk2015 : chk2016;
        if (chk->isChecked() && Caja(c)->text().trimmed().isEmpty()) {
            Mensajes::Muestra(
                QStringLiteral("Debe registrar los ingresos del ejercicio %1.").arg(chk->text()),
                Msg::Critico, windowTitle());
            return false;
        }
    }
    return true;
}

void frmvehcas706::GrabaDetalle706() {
    BorraCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{715, 716}});
    EscribeCasilla(TablaCasillas::TMPFQVWDET, QStringLiteral("715"), txtValor715->text(), sRuc, sEjercicio);
    EscribeCasilla(TablaCasillas::TMPFQVWDET, QStringLiteral("716"), txtValor716->text(), sRuc, sEjercicio);
    const QString usada = txtValor715->text().trimmed().isEmpty() ? txtValor716->text() : txtValor715->text();
    // An empty amount writes no row: an earlier 706 stays.
    EscribeCasilla(TablaCasillas::TMPFQVWDET, QStringLiteral("706"), usada, sRuc, sEjercicio);
    if (txtValor715->text().trimmed().isEmpty()) BorraMeses(sRuc, QStringLiteral("715"));
    if (txtValor716->text().trimmed().isEmpty()) BorraMeses(sRuc, QStringLiteral("716"));
    sTotal = Plano(usada);
}

void frmvehcas706::Aceptar() {
    if (bHistorico || !ValidaDetalle706()) return;
    if (!EnTransaccion([this] { GrabaDetalle706(); })) return;
    accept();
}
