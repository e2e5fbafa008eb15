// Every key of the window-opening protocol opens a window that morvel
// registers, and every member the key hands over or reads back is one the window
// declares: any other would land in a property nobody reads.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMetaObject>

#include "Entorno.h"
#include "VentanasMorvel.h"
#include "Ventanas.h"

namespace {

class ClavesVentanas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        RegistraVentanasMorvel();
    }
};

TEST_F(ClavesVentanas, CadaClaveAbreUnaVentanaQueDeclaraSusMiembros) {
    for (const Ventanas::ClaveVentana& c : Ventanas::Claves()) {
        SCOPED_TRACE(c.clave.toStdString());
        ASSERT_TRUE(Ventanas::Registrada(c.clase)) << c.clase.toStdString();
        Ventanas::Abierta abierta(c.clase);
        ASSERT_NE(abierta.ventana(), nullptr);
        const QMetaObject* meta = abierta.ventana()->metaObject();
        QStringList miembros = c.miembros;
        if (!c.resultado.isEmpty()) miembros << c.resultado;
        for (const QString& m : miembros) {
            EXPECT_GE(meta->indexOfProperty(m.toLatin1().constData()), 0)
                << c.clase.toStdString() << " no declara " << m.toStdString();
        }
    }
}

}  // namespace
