#include "ControlesSinMenu.h"

#include <QLabel>

#include "CajaImporte.h"
#include "Rutinas.h"

namespace SinMenu {

void Ubica(QWidget* w, int x, int y, int ancho, int alto) {
    w->move(PixelesDeTwips(x), PixelesDeTwips(y));
    if (ancho > 0 && alto > 0) w->resize(PixelesDeTwips(ancho), PixelesDeTwips(alto));
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho, int alto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    Ubica(l, x, y, ancho, alto);
    if (ancho <= 0) l->adjustSize();
    return l;
}

CajaImporte* Caja(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto) {
    auto* c = new CajaImporte(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    Ubica(c, x, y, ancho, alto);
    return c;
}

bool CabeTecla(const QLineEdit* caja, int limite) {
    return caja->text().size() - caja->selectedText().size() < limite;
}

}  // namespace SinMenu
