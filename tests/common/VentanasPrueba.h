#pragma once
#include <QVariantMap>
#include <functional>
#include <vector>

#include "Ventanas.h"

// A window registered under a dialog's key: when shown it records the members
// the opener set (as dynamic properties) and runs what the test scripted.
class VentanaRegistro : public Ventana {
    Q_OBJECT
public:
    static inline std::vector<QVariantMap> abiertas;
    static inline std::function<void(VentanaRegistro*)> alMostrar;
    void Muestra() {
        QVariantMap m;
        for (const QByteArray& n : dynamicPropertyNames()) m.insert(QString::fromLatin1(n), property(n.constData()));
        abiertas.push_back(m);
        if (alMostrar) alMostrar(this);
    }
};
