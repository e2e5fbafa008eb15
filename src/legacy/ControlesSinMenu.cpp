#include "ControlesSinMenu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

ComboCodigo* Combo(QWidget* padre, const QString& nombre) {
    auto* c = new ComboCodigo(padre);
    c->setObjectName(nombre);
    return c;
}

QLineEdit* Descripcion(QWidget* padre, const QString& nombre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(nombre);
    e->setReadOnly(true);
    e->setEnabled(false);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

CajaImporte* CajaTexto(QWidget* padre, const QString& nombre, int largo) {
    auto* c = new CajaImporte(padre);
    c->setObjectName(nombre);
    c->FijaComoTexto();
    if (largo > 0) c->setMaxLength(largo);
    return c;
}

void MuestraTexto(QLineEdit* caja, const QString& texto) {
    caja->setText(texto);
    caja->setCursorPosition(0);
}

void CreaBotones(QWidget* padre, QPushButton** botones, std::initializer_list<const char*> textos) {
    int i = 0;
    for (const char* t : textos) {
        botones[i] = new QPushButton(QString::fromUtf8(t), padre);
        botones[i]->setObjectName(QStringLiteral("cmdAccion(%1)").arg(i));
        botones[i]->setAutoDefault(false);
        ++i;
    }
}

QHBoxLayout* FilaBotones(QPushButton* const* botones, int n, bool centrada) {
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (int i = 0; i < n; ++i) fila->addWidget(botones[i]);
    if (centrada) fila->addStretch();
    return fila;
}

void UbicaOMuestra(QComboBox* combo, const QString& codigo, int n, const std::function<QString(const QString&)>& item) {
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return;
    UbicaComboNumero(combo, c, n);
    if (combo->currentIndex() >= 0 && Vb::Val(Vb::Left(combo->currentText(), n).trimmed()) == Vb::Val(c)) return;
    combo->addItem(item(c));
    if (auto* cc = qobject_cast<ComboCodigo*>(combo)) cc->Selecciona(combo->count() - 1);
    else combo->setCurrentIndex(combo->count() - 1);
}

void UbicaOMuestra(QComboBox* combo, const QString& codigo, int n, const QString& numeroParam, int largo) {
    UbicaOMuestra(combo, codigo, n, [&](const QString& c) {
        const QString nombre = DescParam(numeroParam, c, largo, 1);
        return oUtilidad.AlineaIzquierda(c, 12) + (nombre.trimmed().isEmpty() ? QString() : Vb::Space(5) + nombre);
    });
}

QString ItemTipoDoc(const QString& codigo) {
    const QString arg = Vb::ValDec(codigo).Texto();
    const QString f = DescParam(QStringLiteral("044"), arg, 130, 1);
    return Vb::Formato(arg, QStringLiteral("00")) + QStringLiteral("  -  ") + oUtilidad.AlineaIzquierda(Vb::Mid(f, 1, 30), 60) +
           Vb::Mid(f, 46, 2).trimmed() + u' ' + Vb::Mid(f, 128, 1).trimmed() + u' ' + Vb::Mid(f, 130, 1).trimmed();
}

}  // namespace SinMenu
