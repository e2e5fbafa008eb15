#include "ControlesSinMenu.h"

#include <QLabel>

#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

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

void UbicaOMuestra(QComboBox* combo, const QString& codigo, int n, const QString& numeroParam, int largo) {
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return;
    UbicaComboNumero(combo, c, n);
    if (combo->currentIndex() >= 0 && Vb::Val(Vb::Left(combo->currentText(), n).trimmed()) == Vb::Val(c)) return;
    const QString nombre = DescParam(numeroParam, c, largo, 1);
    combo->addItem(oUtilidad.AlineaIzquierda(c, 12) + (nombre.trimmed().isEmpty() ? QString() : Vb::Space(5) + nombre));
    if (auto* cc = qobject_cast<ComboCodigo*>(combo)) cc->Selecciona(combo->count() - 1);
    else combo->setCurrentIndex(combo->count() - 1);
}

}  // namespace SinMenu
