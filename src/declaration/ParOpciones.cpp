#include "ParOpciones.h"

#include <QHBoxLayout>

ParOpciones::ParOpciones(const QString& nombre, int primero, const QString& texto0, const QString& texto1,
                         QWidget* parent)
    : QWidget(parent), primero_(primero) {
    setObjectName(nombre);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    const QString textos[2] = {texto0, texto1};
    for (int i = 0; i < 2; ++i) {
        botones_[i] = new QRadioButton(textos[i], this);
        botones_[i]->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(primero + i));
        grupo_.addButton(botones_[i], primero + i);
        l->addWidget(botones_[i]);
    }
    l->addStretch();
    connect(&grupo_, &QButtonGroup::idClicked, this, [this](int id) {
        if (alClic) alClic(id);
    });
}

int ParOpciones::Seleccion() const { return grupo_.checkedId(); }

void ParOpciones::Selecciona(int indice) {
    QRadioButton* b = Boton(indice);
    if (!b) return;
    b->setChecked(true);
    if (alClic) alClic(indice);
}

void ParOpciones::Limpia() {
    grupo_.setExclusive(false);
    for (auto* b : botones_) b->setChecked(false);
    grupo_.setExclusive(true);
}

QRadioButton* ParOpciones::Boton(int indice) const {
    const int i = indice - primero_;
    return (i == 0 || i == 1) ? botones_[i] : nullptr;
}
