#include "OpcionSiNo.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

OpcionSiNo::OpcionSiNo(const QString& nombre, const QString& texto0, const QString& texto1, QWidget* parent)
    : QWidget(parent), grupo_(new QButtonGroup(this)) {
    setObjectName(nombre);
    auto* caja = new QHBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
    const QString textos[2] = {texto0, texto1};
    for (int i = 0; i < 2; ++i) {
        botones_[i] = new QRadioButton(textos[i], this);
        botones_[i]->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(i));
        grupo_->addButton(botones_[i], i);
        caja->addWidget(botones_[i]);
    }
    connect(grupo_, &QButtonGroup::idToggled, this, [this](int id, bool encendido) {
        if (!encendido) return;
        emit Click(id);
        const QString v = Valor();
        if (v != ultimo_) {
            ultimo_ = v;
            emit Cambio(v);
        }
    });
}

QString OpcionSiNo::Valor() const {
    const int i = Indice();
    return i < 0 ? QString() : QString::number(i);
}

int OpcionSiNo::Indice() const {
    for (int i = 0; i < 2; ++i)
        if (botones_[i]->isChecked()) return i;
    return -1;
}

bool OpcionSiNo::Elegido(int indice) const {
    return indice >= 0 && indice < 2 && botones_[indice]->isChecked();
}

QRadioButton* OpcionSiNo::Boton(int indice) const {
    return indice >= 0 && indice < 2 ? botones_[indice] : nullptr;
}

void OpcionSiNo::FijaValor(const QString& valor) {
    if (valor == QLatin1String("0") || valor == QLatin1String("1")) {
        botones_[valor.toInt()]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button on; let go of it to clear both.
    grupo_->setExclusive(false);
    botones_[0]->setChecked(false);
    botones_[1]->setChecked(false);
    grupo_->setExclusive(true);
    if (!ultimo_.isEmpty()) {
        ultimo_.clear();
        emit Cambio(ultimo_);
    }
}
