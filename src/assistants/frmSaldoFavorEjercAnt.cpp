#include "frmSaldoFavorEjercAnt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "casillas/EscritorCasillas.h"

using namespace Asistentes;

namespace {
const Casillas::RangosCasilla kRango = {{202, 204}};
}

frmSaldoFavorEjercAnt::frmSaldoFavorEjercAnt(QWidget* parent) : VentanaAsistente(parent) {
    setWindowTitle(QStringLiteral("Detalle Casilla 127 - Saldo a favor no  aplicado del ejercicio anterior"));
    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Saldo a favor no aplicado del ejercicio anterior"), this);
    titulo->setObjectName(QStringLiteral("lblTab3B(3)"));
    v->addWidget(titulo);
    auto* g = new QGridLayout;
    v->addLayout(g);
    // casilla, number label, caption label
    const int filas[][3] = {{202, 1, 2}, {203, 7, 40}, {204, 5, 17}, {127, 0, -1}};
    int fila = 0;
    for (const auto& f : filas) {
        auto* numero = new QLabel(QString::number(f[0]), this);
        numero->setObjectName(QStringLiteral("lblTab3B(%1)").arg(f[1]));
        auto* rotulo = new QLabel(f[0] == 127 ? QStringLiteral("Total :") : QString(), this);
        if (f[2] >= 0) {
            rotulo->setObjectName(QStringLiteral("lblTab3B(%1)").arg(f[2]));
            rotulos_.insert(f[0], rotulo);
        }
        // Neither text nor limit changes with the focus; only the typed casillas have a limit.
        auto* caja = NuevaCaja(this, QStringLiteral("txtValor(%1)").arg(f[0]), {"", -1, "", -1});
        if (f[0] != 127) caja->setMaxLength(11);
        cajas_.insert(f[0], caja);
        connect(caja, &QLineEdit::textChanged, this, &frmSaldoFavorEjercAnt::Calcula);
        g->addWidget(numero, fila, 0);
        g->addWidget(rotulo, fila, 1);
        g->addWidget(caja, fila, 2);
        ++fila;
    }
    cajas_.value(127)->setReadOnly(true);
    PintaFondo(cajas_.value(127), Fondo::Boton);
    const auto botones = PieBotones(v, {{"cmdAccion(0)", "Aceptar", [this] { Aceptar(); }},
                                        {"cmdAccion(1)", "&Salir", [this] { Salir(); }}});
    aceptar_ = botones[0];
    salir_ = botones[1];
}

void frmSaldoFavorEjercAnt::Form_Load() {
    CursorOcupado ocupado;
    FijaAyuda(1051);
    const int y = sEjercicio.toInt();
    rotulos_.value(202)->setText(QStringLiteral("Saldo a favor del ejercicio %1").arg(y - 1));
    rotulos_.value(203)->setText(
        QStringLiteral("( - ) Saldo a favor del ejercicio %1 aplicado en el ejercicio %2").arg(y - 1).arg(y));
    rotulos_.value(204)->setText(
        QStringLiteral("( - ) Saldo a favor del ejercicio %1 aplicado en el ejercicio %2")
            .arg(y - 1)
            .arg(y + 1));
    try {
        // A sent copy shows the rows of that copy in the history table.
        const auto filas = Casillas::LeeCasillas(Casillas::TablaCasillas::DET, sRuc, sEjercicio, kRango,
                                                 bHistorico ? sCorrel : QString());
        for (auto it = filas.begin(); it != filas.end(); ++it)
            if (CajaImporte* c = cajas_.value(it.key())) c->setText(Formatea(it.value(), "#########0"));
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    if (bHistorico) {
        for (int c : {202, 203, 204}) {
            cajas_.value(c)->setReadOnly(true);
            PintaFondo(cajas_.value(c), Fondo::Boton);
        }
        aceptar_->setEnabled(false);
    }
}

void frmSaldoFavorEjercAnt::Calcula() {
    const QString a = cajas_.value(202)->text(), b = cajas_.value(203)->text(), c = cajas_.value(204)->text();
    if (a.isEmpty() && b.isEmpty() && c.isEmpty()) {
        cajas_.value(127)->setText(QString());
        return;
    }
    const Decimal v = Monto(a) - (Monto(c) + Monto(b));
    cajas_.value(127)->setText(v >= Decimal(0) ? Formatea(v, "###,###,###,##0") : QStringLiteral("0"));
}

void frmSaldoFavorEjercAnt::Aceptar() {
    CursorOcupado ocupado;
    auto monto = [this](int c) { return Monto(cajas_.value(c)->text()); };
    if (monto(203) + monto(204) > monto(202)) {
        Mensajes::Muestra(
            QStringLiteral(" La casilla 202 no puede ser menor a la suma de la casilla 203 + 204."),
            Msg::Critico, windowTitle());
        return;
    }
    const bool ok = EjecutaEnTransaccion([this] {
        if (iAccion == 0) MarcaCabecera(sRuc);
        Casillas::BorraCasillas(Casillas::TablaCasillas::DET, sRuc, sEjercicio, kRango);
        for (int c : {202, 203, 204})
            Casillas::EscribeCasilla(Casillas::TablaCasillas::DET, QString::number(c),
                                     cajas_.value(c)->text(), sRuc, sEjercicio);
    });
    if (!ok) return;
    const QString t = cajas_.value(127)->text();
    sTotal = t.isEmpty() ? QString() : Formatea(t, "(###,###,###,##0)");
    accept();
    MensajeCierre();
}

void frmSaldoFavorEjercAnt::Salir() {
    if (!sTotal.isEmpty())
        sTotal = Formatea(Monto(Formatea(sTotal, "###########0")).Abs(), "(###,###,###,##0)");
    done(QDialog::Rejected);
    MensajeCierre();
}

void frmSaldoFavorEjercAnt::MensajeCierre() {
    const int y = sEjercicio.toInt();
    Mensajes::Muestra(
        QStringLiteral("Sr. Contribuyente, si usted ha utilizado el saldo a favor generado en la DJ anual %1"
                       " en los periodos tributarios enero y febrero del %2 deberá de consignar dichos "
                       "montos en la casilla 204")
            .arg(y - 1)
            .arg(y + 1),
        Msg::Critico, windowTitle());
}
