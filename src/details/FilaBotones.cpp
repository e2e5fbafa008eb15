#include "FilaBotones.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* FilaBotones(QWidget* padre, std::initializer_list<BotonFila> botones,
                         QList<QPushButton*>& creados, Alineacion alineacion) {
    auto* fila = new QHBoxLayout;
    if (alineacion != Alineacion::Izquierda) fila->addStretch();
    for (const BotonFila& b : botones) {
        auto* boton = new QPushButton(QString::fromUtf8(b.texto), padre);
        boton->setObjectName(QString::fromLatin1(b.nombre));
        boton->setAutoDefault(false);
        fila->addWidget(boton);
        creados << boton;
    }
    if (alineacion != Alineacion::Derecha) fila->addStretch();
    return fila;
}
