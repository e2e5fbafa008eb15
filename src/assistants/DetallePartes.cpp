#include "DetallePartes.h"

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
    grabar_ = Boton(QStringLiteral("CmdGrabar"), QStringLiteral("&Aceptar"));
    cancelar_ = Boton(QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"));
    connect(grabar_, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cancelar_, &QPushButton::clicked, this, &DetallePartes::Cancelar);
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
