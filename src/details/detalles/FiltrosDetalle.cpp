#include "FiltrosDetalle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSqlError>

#include "CajaImporte.h"
#include "Ejecucion.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace FiltrosDetalle {

int LetraMayuscula(int tecla, bool soloNombre) {
    return oUtilidad.TeclaLetra(oUtilidad.TeclaMayuscula(tecla), soloNombre);
}

int Informe(int tecla) {
    const int t = oUtilidad.TeclaMayuscula(tecla);
    return t == '-' ? t : oUtilidad.TeclaAlfanumerica(t, false, false);
}

QString Plano(const QString& texto) {
    const QString t = texto.trimmed();
    return t.isEmpty() ? QString() : Vb::Formato(t, QStringLiteral("###########0"));
}

QGroupBox* Marco(QWidget* padre, const QString& nombre, const QString& titulo,
                 const std::vector<std::pair<QString, QWidget*>>& filas) {
    auto* m = new QGroupBox(titulo, padre);
    m->setObjectName(nombre);
    auto* g = new QGridLayout(m);
    g->setColumnStretch(1, 1);
    int fila = 0;
    for (const auto& [etiqueta, control] : filas) {
        if (etiqueta.isEmpty() && control) {
            g->addWidget(control, fila++, 0, 1, 2);
            continue;
        }
        auto* l = new QLabel(etiqueta, m);
        if (!control) {
            g->addWidget(l, fila++, 0, 1, 2);
            continue;
        }
        l->setBuddy(control);
        g->addWidget(l, fila, 0);
        g->addWidget(control, fila++, 1);
    }
    return m;
}

bool EnTransaccion(const std::function<void()>& trabajo) {
    try {
        Transaccion t;
        trabajo();
        if (!t.Confirma()) throw FalloSQL{dbBase.ErrorDe(dbBase.Conexion().lastError())};
        return true;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return false;
    }
}

}  // namespace FiltrosDetalle
