#include "ComboCodigo.h"

ComboCodigo::ComboCodigo(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) emit Click();
    });
}

QString ComboCodigo::CodigoFinal(const QString& item) { return item.right(10).trimmed(); }

QString ComboCodigo::CodigoInicial(const QString& item, int n) { return item.left(qMax(n, 0)).trimmed(); }

QString ComboCodigo::CodigoFinal() const {
    return currentIndex() < 0 ? QString() : CodigoFinal(currentText());
}

QString ComboCodigo::CodigoInicial(int n) const {
    return currentIndex() < 0 ? QString() : CodigoInicial(currentText(), n);
}

void ComboCodigo::Selecciona(int indice) {
    if (indice < 0 || indice >= count()) return;
    if (indice == currentIndex())
        emit Click();
    else
        setCurrentIndex(indice);
}
