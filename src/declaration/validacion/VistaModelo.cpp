#include "VistaModelo.h"

#include "Validacion.h"

void VistaModelo::Elige(const QString& nombre, int i) {
    Limpia(nombre);
    seleccion.insert(QStringLiteral("%1(%2)").arg(nombre).arg(i));
}

void VistaModelo::Limpia(const QString& nombre) {
    for (int k = 0; k <= 2; ++k) seleccion.remove(QStringLiteral("%1(%2)").arg(nombre).arg(k));
}

QString VistaModelo::Texto(const QString& c) const {
    if (c.startsWith(QLatin1String("txtValor("))) return modelo.Texto(c.mid(9).chopped(1).toInt());
    return textos.value(c);
}

bool VistaModelo::Habilitado(const QString& c) const {
    if (c.startsWith(QLatin1String("txtValor("))) return modelo.Habilitada(c.mid(9).chopped(1).toInt());
    return !deshabilitados.contains(c);
}

bool VistaModelo::PestanaVisible(const QString& tira, int i) const {
    return !ocultas.contains(QStringLiteral("%1(%2)").arg(tira).arg(i));
}

bool VistaModelo::PestanaHabilitada(const QString& tira, int i) const {
    return !pestanasDeshabilitadas.contains(QStringLiteral("%1(%2)").arg(tira).arg(i));
}

void VistaModelo::MuestraPestana(const QString& tira, int i) {
    pestanasMostradas << QStringLiteral("%1(%2)").arg(tira).arg(i);
}

int VistaModelo::FilasLista(const QString& lista) const {
    if (filas.contains(lista)) return filas.value(lista);
    return Validacion::FilasListaTrabajo(lista, ruc);
}
