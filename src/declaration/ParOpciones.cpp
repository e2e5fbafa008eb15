#include "ParOpciones.h"

#include <QHBoxLayout>

#include "OpcionSiNo.h"

ParOpciones::ParOpciones(const QString& nombre, int primero, const QString& texto0, const QString& texto1,
                         QWidget* parent)
    : QWidget(parent), primero_(primero), opcion_(new OpcionSiNo(nombre, texto0, texto1, this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(opcion_);
    l->addStretch();
    for (int i = 0; i < 2; ++i) opcion_->Boton(i)->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(primero + i));
    connect(opcion_, &OpcionSiNo::Click, this, [this](int i) {
        limpiada_ = false;
        if (!alClic || callada_) return;
        if (guardia) guardia([this, i] { alClic(i + primero_); });
        else alClic(i + primero_);
    });
}

int ParOpciones::Seleccion() const {
    const int i = opcion_->Indice();
    return i < 0 ? -1 : i + primero_;
}

void ParOpciones::Selecciona(int indice) {
    if (!Boton(indice)) return;
    if (Seleccion() == indice) return;  // an option already on runs no click
    opcion_->FijaValor(QString::number(indice - primero_));
}

void ParOpciones::Aplica(int indice) {
    if (!Boton(indice)) return;
    if (Seleccion() != indice) return Selecciona(indice);
    if (alClic) alClic(indice);
}

void ParOpciones::Restaura(int indice) {
    if (!Boton(indice) || Seleccion() == indice) return;
    callada_ = true;
    opcion_->FijaValor(QString::number(indice - primero_));
    callada_ = false;
}

void ParOpciones::Limpia() {
    opcion_->FijaValor(QString());
    limpiada_ = true;
}

void ParOpciones::Vuelve(const Estado& e) {
    callada_ = true;
    if (e.seleccion < 0) opcion_->FijaValor(QString());
    else if (Boton(e.seleccion)) opcion_->FijaValor(QString::number(e.seleccion - primero_));
    callada_ = false;
    limpiada_ = e.limpiada;
}

int ParOpciones::Anterior() const {
    const int i = opcion_->Anterior();
    return i < 0 ? -1 : i + primero_;
}

QRadioButton* ParOpciones::Boton(int indice) const {
    const int i = indice - primero_;
    return (i == 0 || i == 1) ? opcion_->Boton(i) : nullptr;
}
