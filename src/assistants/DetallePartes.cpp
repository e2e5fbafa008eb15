#include "DetallePartes.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "CajaImporte.h"

using namespace Asistentes;

DetallePartes::DetallePartes(const FocoCaja& foco, QWidget* parent) : VentanaAsistente(parent) {
    fraDeduccion_ = new QFrame(this);
    fraDeduccion_->setObjectName(QStringLiteral("fraDeduccion"));
    rejilla_ = new QGridLayout(fraDeduccion_);
    for (int i = 0; i < 5; ++i) {
        cajas_[i] = NuevaCaja(fraDeduccion_, QStringLiteral("TxtMonto(%1)").arg(i), foco);
        PintaFondo(cajas_[i], Fondo::Blanco);
    }
}

QHBoxLayout* DetallePartes::Encabezado(QBoxLayout* v) {
    auto* cabeza = new QHBoxLayout;
    v->addLayout(cabeza);
    const char* tips[] = {"Tipo de Distribución de la Renta", "Monto"};
    for (int i = 0; i < 2; ++i) {
        lblTip_[i] = new QLabel(QString::fromUtf8(tips[i]), this);
        lblTip_[i]->setObjectName(QStringLiteral("lblTip(%1)").arg(i));
        cabeza->addWidget(lblTip_[i], i == 0 ? 1 : 0);
    }
    return cabeza;
}

void DetallePartes::Cuerpo(QBoxLayout* v) {
    v->addWidget(fraDeduccion_);
    const auto botones = PieBotones(v, {{"CmdGrabar", "&Aceptar", [this] { Aceptar(); }},
                                        {"cmdCancelar", "&Cancelar", [this] { Cancelar(); }}});
    grabar_ = botones[0];
    cancelar_ = botones[1];
}

QLabel* DetallePartes::Etiqueta(const QString& nombre, const QString& texto) {
    auto* l = new QLabel(texto, fraDeduccion_);
    l->setObjectName(nombre);
    return l;
}

void DetallePartes::SoloLectura() {
    grabar_->hide();
    for (CajaImporte* c : cajas_) {
        c->setReadOnly(true);
        PintaFondo(c, Fondo::Boton);
    }
}

void DetallePartes::Cancelar() {
    sTotal = ValorInicial(TotIni);
    done(QDialog::Rejected);
}

void DetallePartes::reject() { Cancelar(); }
