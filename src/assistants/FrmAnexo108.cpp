#include "FrmAnexo108.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "casillas/EscritorCasillas.h"

using namespace Asistentes;

namespace {

struct Anio {
    int anio, etiqueta, saldo, casSaldo, comp, casComp;
};
const Anio kAnios[] = {
    {2002, 0, 0, 881, 9, 885},    {2003, 2, 1, 882, 10, 886},   {2004, 4, 2, 883, 11, 887},
    {2005, 6, 3, 884, 12, 888},   {2006, 5, 4, 889, 13, 890},   {2007, 7, 5, 891, 14, 892},
    {2008, 8, 6, 893, 15, 894},   {2009, 11, 7, 896, 16, 897},  {2010, 12, 8, 898, 17, 899},
    {2011, 13, 18, 861, 19, 862}, {2012, 14, 20, 863, 21, 864}, {2013, 15, 22, 865, 23, 866},
    {2014, 16, 24, 867, 25, 868}, {2015, 17, 26, 833, 27, 834}, {2016, 18, 28, 835, 29, 836},
    {2017, 19, 30, 837, 31, 838}, {2018, 20, 32, 841, 33, 842},
};

// The amount rows of the assistant; casilla 781 (the system) is kept apart.
const Casillas::RangosCasilla kRangos = {{881, 894}, {896, 897}, {898, 899}, {861, 862},
                                         {863, 864}, {865, 866}, {867, 868}, {833, 834},
                                         {835, 836}, {837, 838}, {841, 842}};

bool EsCompensacion(int i) { return (i >= 9 && i <= 17) || (i >= 19 && i % 2 == 1); }

QList<int> Compensaciones2011() { return {19, 21, 23, 25, 27, 29, 31, 33}; }

// The whole compensation column, 2002 to 2018.
QList<int> Compensaciones() { return QList<int>{9, 10, 11, 12, 13, 14, 15, 16, 17} + Compensaciones2011(); }

const QString kTitulo = QStringLiteral("Asistente de Cálculo de Casilla 108");

}  // namespace

FrmAnexo108::FrmAnexo108(QWidget* parent) : VentanaAsistente(parent) {
    setWindowTitle(kTitulo);
    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("DETERMINACION DE LA PERDIDA COMPENSABLE"), this);
    titulo->setObjectName(QStringLiteral("Label2"));
    titulo->setAlignment(Qt::AlignCenter);
    v->addWidget(titulo);
    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QHBoxLayout(frame1);
    auto* l1 = new QLabel(QStringLiteral("Sistema de arrastre de pérdidas del ejercicio 2019"), frame1);
    l1->setObjectName(QStringLiteral("Label1"));
    f1->addWidget(l1);
    auto* grupo = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        opciones_[i] = new QRadioButton(i == 0 ? QStringLiteral("A") : QStringLiteral("B"), frame1);
        opciones_[i]->setObjectName(QStringLiteral("optsisAnt(%1)").arg(i));
        grupo->addButton(opciones_[i], i);
        f1->addWidget(opciones_[i]);
        connect(opciones_[i], &QRadioButton::clicked, this, [this, i] { EligeSistema(i); });
    }
    f1->addStretch();
    v->addWidget(frame1);

    auto* cabecera = new QGridLayout;
    v->addLayout(cabecera);
    auto etiqueta = [this](int n, const QString& texto, QWidget* padre) {
        auto* l = new QLabel(texto, padre);
        l->setObjectName(QStringLiteral("lbl117(%1)").arg(n));
        return l;
    };
    cabecera->addWidget(etiqueta(9, QStringLiteral("Ejercicio"), this), 0, 0);
    encabezadoSaldo_ = etiqueta(10, QString(), this);
    cabecera->addWidget(encabezadoSaldo_, 0, 1);
    cabecera->addWidget(etiqueta(1, QStringLiteral("Compensación de Pérdidas"), this), 0, 2);

    fraDeduccion_ = new QFrame(this);
    fraDeduccion_->setObjectName(QStringLiteral("fraDeduccion"));
    auto* g = new QGridLayout(fraDeduccion_);
    int fila = 0;
    for (const Anio& a : kAnios) {
        g->addWidget(etiqueta(a.etiqueta, QString::number(a.anio), fraDeduccion_), fila, 0);
        for (int i : {a.saldo, a.comp}) {
            cajas_[i] = NuevaCaja(fraDeduccion_, QStringLiteral("TxtMonto(%1)").arg(i));
            connect(cajas_[i], &QLineEdit::textChanged, this, &FrmAnexo108::Recalcula);
            g->addWidget(cajas_[i], fila, i == a.saldo ? 1 : 2);
        }
        ++fila;
    }
    g->addWidget(etiqueta(3, QStringLiteral("Total"), fraDeduccion_), fila, 0);
    total_ = NuevoTotal(fraDeduccion_, QStringLiteral("TxtTotal"), Fondo::Barra);
    totalCP_ = NuevoTotal(fraDeduccion_, QStringLiteral("TxtTotalCP"), Fondo::Barra);
    g->addWidget(total_, fila, 1);
    g->addWidget(totalCP_, fila, 2);
    v->addWidget(fraDeduccion_);
    for (int i = 0; i <= kUltimaCaja; ++i) {
        if (EsCompensacion(i)) {
            cajas_[i]->setReadOnly(true);
            PintaFondo(cajas_[i], Fondo::Barra);
        } else {
            PintaFondo(cajas_[i], Fondo::Blanco);
        }
    }

    const auto botones = PieBotones(v, {{"CmdGrabar", "&Aceptar", [this] { Aceptar(); }},
                                        {"cmdCancelar", "&Cancelar", [this] { Cancelar(); }}});
    grabar_ = botones[0];
    cancelar_ = botones[1];

    // The window's focus order, as the form has always had it.
    QList<QWidget*> orden;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 18, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}) orden << cajas_[i];
    orden << grabar_ << cancelar_;
    for (int i : {20, 21, 23, 22, 24, 25}) orden << cajas_[i];
    orden << opciones_[0] << opciones_[1];
    for (int i : {27, 26, 28, 29, 31, 30, 32, 33}) orden << cajas_[i];
    for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
}

QString FrmAnexo108::Sistema() const {
    if (opciones_[1]->isChecked()) return QStringLiteral("1");
    if (opciones_[0]->isChecked()) return QStringLiteral("0");
    return QString();
}

void FrmAnexo108::Abre(int i, bool habilitada, bool bloqueada, Fondo fondo) {
    cajas_[i]->setEnabled(habilitada);
    cajas_[i]->setReadOnly(bloqueada);
    PintaFondo(cajas_[i], fondo);
}

void FrmAnexo108::PintaCaja(int i, Fondo fondo) { PintaFondo(cajas_[i], fondo); }

void FrmAnexo108::Cierra(int i) {
    cajas_[i]->setEnabled(false);
    PintaFondo(cajas_[i], Fondo::Boton);
}

void FrmAnexo108::Form_Load() {
    CursorOcupado ocupado;
    encabezadoSaldo_->setText(QStringLiteral(" Saldo de pérdidas  al 31/12/") + sEjercicio);
    QMap<int, QString> filas;
    QMap<int, QString> sistema;
    try {
        // A sent copy reads its own rows in the history table.
        const auto tabla = bHistorico ? Casillas::TablaCasillas::DET : Casillas::TablaCasillas::TMPFQVWDET;
        filas = Casillas::LeeCasillas(tabla, sRuc, sEjercicio, kRangos, bHistorico ? sCorrel : QString());
        sistema =
            Casillas::LeeCasillas(tabla, sRuc, sEjercicio, {{781, 781}}, bHistorico ? sCorrel : QString());
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    if (bHistorico)
        for (QRadioButton* o : opciones_) o->setEnabled(false);
    // The stored system opens and closes the boxes as its click does, but
    // the load writes nothing of the click's own: the amounts are the stored
    // ones.
    if (sistema.contains(781)) {
        const QString s = sistema.value(781);
        if (s == QLatin1String("1"))
            opciones_[1]->setChecked(true), EstadoSistema(1);
        else if (s == QLatin1String("0"))
            opciones_[0]->setChecked(true), EstadoSistema(0);
    }
    if (!bHistorico && filas.isEmpty()) {
        for (CajaImporte* c : cajas_) c->setText(QStringLiteral("0"));
    } else {
        for (const Anio& a : kAnios)
            for (const auto& [caja, cas] : {std::pair{a.saldo, a.casSaldo}, std::pair{a.comp, a.casComp}})
                if (filas.contains(cas)) cajas_[caja]->setText(Formatea(filas.value(cas), "#,###,###,##0"));
        if (!bHistorico)
            for (CajaImporte* c : cajas_)
                if (c->text().trimmed().isEmpty()) c->setText(QStringLiteral("0"));
    }
    if (bHistorico) {
        for (int i = 0; i <= kUltimaCaja; ++i) Cierra(i);
        fraDeduccion_->setEnabled(false);
        grabar_->hide();
    }
    const QString s = Sistema();
    if (s.isEmpty())
        for (int i = 0; i <= kUltimaCaja; ++i) Cierra(i);
    if (s == QLatin1String("0"))
        for (int i = 9; i <= 25; ++i) PintaCaja(i, Fondo::Boton);
    // With neither income nor loss there is nothing to compensate: the
    // compensation column is closed to typing and holds 0, whatever an
    // earlier exercise's figures left stored.
    if (sValor106 == 0 && svalor107 == 0)
        for (int i : Compensaciones2011()) {
            cajas_[i]->setReadOnly(true);
            PintaCaja(i, Fondo::Boton);
            cajas_[i]->setText(QStringLiteral("0"));
        }
    FijaAyuda(1069);
}

// A click on an option: the boxes it opens and closes, then the amounts the
// new system does not take.
void FrmAnexo108::EligeSistema(int i) {
    EstadoSistema(i);
    if (i == 0) {
        for (int k = 0; k <= 25; ++k) cajas_[k]->setText(QStringLiteral("0"));
        return;
    }
    if (sValor106 == 0 && svalor107 == 0)
        for (int k : Compensaciones()) cajas_[k]->setText(QStringLiteral("0"));
}

// What a system opens and closes; it writes no amount.
void FrmAnexo108::EstadoSistema(int i) {
    fraDeduccion_->setEnabled(true);
    const double v106 = std::abs(sValor106), v107 = std::abs(svalor107);
    if (i == 0) {
        for (int k = 0; k <= kUltimaCaja; ++k) Cierra(k);
        for (int k = 26; k <= 33; ++k) {
            cajas_[k]->setEnabled(true);
            PintaCaja(k, Fondo::Blanco);
        }
        if (v107 > 0 || (v106 == 0 && v107 == 0))
            for (int k : Compensaciones2011()) Cierra(k);
        return;
    }
    for (int k = 0; k <= kUltimaCaja; ++k) Abre(k, true, false, Fondo::Blanco);
    if (v107 > 0)
        for (int k : Compensaciones()) Cierra(k);
    // Nothing to compensate: the column takes no typing (the click's zeros fill it).
    if (v106 == 0 && v107 == 0)
        for (int k : Compensaciones()) {
            cajas_[k]->setReadOnly(true);
            PintaCaja(k, Fondo::Boton);
        }
}

// Every change of a box: both totals, then which compensation boxes are
// open. Without income the column is closed and holds 0: what it shows is
// what "Aceptar" stores. Zeroing a box changes it again, so this runs
// nested; a box that already holds "0" ends the nesting.
void FrmAnexo108::Recalcula() {
    if (!total_) return;
    Decimal saldo, compensado;
    for (const Anio& a : kAnios) {
        saldo += Monto(cajas_[a.saldo]->text());
        compensado += Monto(cajas_[a.comp]->text());
    }
    total_->setText(Formatea(saldo, "#,###,###,##0"));
    totalCP_->setText(Formatea(compensado, "#,###,###,##0"));
    if (sValor106 != 0) {
        for (int k : {9, 10, 11, 12, 13, 14, 15, 16, 17, 25, 27, 29, 31, 33}) {
            cajas_[k]->setReadOnly(false);
            PintaCaja(k, Fondo::Blanco);
        }
        if (opciones_[0]->isChecked())
            for (int k = 9; k <= 19; ++k) {
                cajas_[k]->setReadOnly(true);
                PintaCaja(k, Fondo::Boton);
            }
        return;
    }
    // Without income nothing is compensated: with a loss this closes the
    // whole column; with neither income nor loss the load and the system's
    // click have closed the years from 2011 on already.
    for (int k : Compensaciones()) {
        cajas_[k]->setReadOnly(true);
        PintaCaja(k, Fondo::Boton);
        cajas_[k]->setText(QStringLiteral("0"));
    }
}

bool FrmAnexo108::valida() {
    bool ok = true;
    auto falla = [&](const QString& m) {
        Mensajes::Muestra(m, Msg::Critico, windowTitle());
        ok = false;
    };
    bool todoVacio = true;
    for (const Anio& a : kAnios) todoVacio = todoVacio && cajas_[a.saldo]->text().isEmpty();
    if (todoVacio) return true;
    const int desde = opciones_[0]->isChecked() ? 2013 : 2002;
    for (const Anio& a : kAnios) {
        if (a.anio < desde) continue;
        const QString s = cajas_[a.saldo]->text(), c = cajas_[a.comp]->text();
        if (s.isEmpty() || c.isEmpty()) {
            falla(QStringLiteral(
                "Deberá ingresar información en todas las casillas. En caso no tener información que "
                "registrar, consigne cero (0)"));
            break;
        }
        if (Monto(c) > Monto(s)) {
            falla(
                QStringLiteral(
                    "La Compensación de pérdidas consignadas para el año %1 no puede ser mayor que el saldo "
                    "de pérdidas de dicho año ")
                    .arg(a.anio));
            break;
        }
    }
    if (Monto(cajas_[0]->text()) > Decimal(0) && !(Monto(cajas_[1]->text()) > Decimal(0)))
        falla(QStringLiteral(
            "El saldo de las pérdidas del ejercicio 2002 no puede ser compensado luego de transcurrido "
            "cuatro (4) ejercicios posteriores a su generación, consigne 0. "));
    if (sValor106 > 0 && Monto(totalCP_->text()).ADouble() > sValor106 && !(svalor107 > 0))
        falla(QStringLiteral("El Total de Compensación de Pérdida NO puede ser mayor a la Renta Neta"));
    return ok;
}

void FrmAnexo108::Aceptar() {
    CursorOcupado ocupado;
    if (!valida()) return;
    const QString sistema = Sistema();
    const bool ok = EjecutaEnTransaccion([&] {
        using Casillas::TablaCasillas;
        if (iAccion == 0) MarcaCabecera(sRuc);
        Casillas::BorraCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, kRangos);
        for (int i = 0; i <= kUltimaCaja; ++i)
            for (const Anio& a : kAnios)
                if (a.saldo == i || a.comp == i)
                    Casillas::EscribeCasilla(TablaCasillas::TMPFQVWDET,
                                             QString::number(a.saldo == i ? a.casSaldo : a.casComp),
                                             cajas_[i]->text(), sRuc, sEjercicio);
        // With no system chosen the stored 781 stays as it was.
        Casillas::EscribeCasilla(TablaCasillas::TMPFQVWDET, QStringLiteral("781"), sistema, sRuc, sEjercicio);
    });
    if (!ok) return;
    sCasilla781 = sistema;
    const bool renta = sValor106 > 0 && !(svalor107 > 0);
    dTotal = Monto((renta ? totalCP_ : total_)->text()).ADouble();
    accept();
}

void FrmAnexo108::Cancelar() { done(QDialog::Rejected); }
