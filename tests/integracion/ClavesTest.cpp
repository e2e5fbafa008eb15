// Every key of the window-opening protocol opens a window that morvel
// registers, and every member the key hands over or reads back is one the window
// declares: any other would land in a property nobody reads.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMetaObject>

#include "Entorno.h"
#include "TodasLasVentanas.h"
#include "Ventanas.h"

namespace {

class ClavesVentanas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        RegistraTodasLasVentanas();
    }
};

// The fixed-asset and financial-statement windows are not in this version.
const QStringList kFueraDeVersion = {QStringLiteral("frmImportarCasEF"), QStringLiteral("frmAsisCasillasEFIng"),
                                     QStringLiteral("frmAsisCasillasEF"), QStringLiteral("FrmAnexo317A"),
                                     QStringLiteral("FrmAnexo328B")};

TEST_F(ClavesVentanas, CadaClaveAbreUnaVentanaQueDeclaraSusMiembros) {
    for (const Ventanas::ClaveVentana& c : Ventanas::Claves()) {
        SCOPED_TRACE(c.clave.toStdString());
        if (kFueraDeVersion.contains(c.clase)) {
            EXPECT_FALSE(Ventanas::Registrada(c.clase));
            continue;
        }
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
