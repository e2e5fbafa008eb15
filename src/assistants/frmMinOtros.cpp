#include "frmMinOtros.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Vb.h"

using namespace Asistentes;

namespace {
const QStringList kCampos = {QStringLiteral("mto_ventas"), QStringLiteral("mto_gas_dir"), QStringLiteral("mto_gas_ind")};
constexpr const char* kMuestra = "#####,###,###,##0";
}  // namespace

frmMinOtros::frmMinOtros(QWidget* parent) : VentanaAsistente(parent) {
    setWindowTitle(QStringLiteral("Detalle Casilla 476"));
    SinCierre();
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    g->addWidget(new QLabel(QStringLiteral("Monto"), this), 0, 1, Qt::AlignCenter);
    const char* rotulos[] = {"a)\tImporte de ventas de sustancias mineras",
                             "b)\tImporte de gastos atribuidos directamente.",
                             "c)\tImporte de gastos atribuidos indirectamente."};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), this), i + 1, 0);
        cajas_[i] =
            NuevaCaja(this, QStringLiteral("TxtMonto(%1)").arg(i), {"#########0", 12, "#,###,###,##0", 15});
        PintaFondo(cajas_[i], Fondo::Blanco);
        connect(cajas_[i], &QLineEdit::textChanged, this, &frmMinOtros::CalculaTotal);
        g->addWidget(cajas_[i], i + 1, 1);
    }
    g->addWidget(new QLabel(QStringLiteral("Total"), this), 4, 0, Qt::AlignRight);
    total_ = NuevoTotal(this, QStringLiteral("TxtTotal"));
    g->addWidget(total_, 4, 1);
    const auto botones = PieBotones(v, {{"CmdGrabar", "&Aceptar", [this] { Aceptar(); }},
                                        {"cmdCancelar", "&Cancelar", [this] { Cancelar(); }}});
    grabar_ = botones[0];
    cancelar_ = botones[1];
}

void frmMinOtros::Form_Load() {
    setWindowTitle(QStringLiteral("Otros Gastos"));
    if (bHistorico) {
        grabar_->hide();
        for (CajaImporte* c : cajas_) {
            c->setReadOnly(true);
            PintaFondo(c, Fondo::Boton);
        }
    }
    try {
        CargaDatos();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}

void frmMinOtros::CargaDatos() {
    QSqlQuery q = ConsultaOFalla(
        QStringLiteral("SELECT mto_ventas, mto_gas_dir, mto_gas_ind, mto_tot FROM TMPFQVUOTRGAS") + kClaveConcesion,
        ClaveConcesion(sRuc, sNumAnexo, sNumLote_Con));
    if (!q.next()) return;
    for (int i = 0; i < 3; ++i) {
        const QString v = Vb::Texto(q.value(i));
        if (v.isEmpty()) {
            cajas_[i]->setText(QString());
            continue;
        }
        cajas_[i]->setText(Formatea(Monto(v).Abs(), kMuestra));
    }
    // The stored total stands until a box changes.
    const QString tot = Vb::Texto(q.value(3));
    if (!tot.trimmed().isEmpty()) total_->setText(Formatea(Monto(tot).Abs(), kMuestra));
}

void frmMinOtros::CalculaTotal() {
    if (!total_) return;
    if (cajas_[1]->text().isEmpty() && cajas_[2]->text().isEmpty()) {
        total_->setText(QString());
        return;
    }
    const Decimal suma =
        Monto(Formatea(cajas_[1]->text(), "#########0")) + Monto(Formatea(cajas_[2]->text(), "#########0"));
    total_->setText(Formatea(suma, "#,###,###,##0"));
}

void frmMinOtros::GrabaDatos() {
    GrabaFilaConcesion(QStringLiteral("TMPFQVUOTRGAS"), kCampos, ClaveConcesion(sRuc, sNumAnexo, sNumLote_Con),
                       {cajas_[0], cajas_[1], cajas_[2]}, total_->text());
}

void frmMinOtros::Aceptar() {
    if (!EjecutaEnTransaccion([this] { GrabaDatos(); })) return;
    sTotal = total_->text();
    accept();
}

void frmMinOtros::Cancelar() {
    sTotal = ValorInicial(TotIni);
    done(QDialog::Rejected);
}
