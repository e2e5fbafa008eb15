// Opening a stored return with a loss of the exercise: the loss-carry choice
// is announced once, whichever way it comes to be selected.
#include <gtest/gtest.h>

#include <QGroupBox>

#include "AyudaPrueba.h"
#include "FrmQVH.h"

namespace {

int Avisos(const GrabadorMensajes& g, const QString& sistema) {
    int n = 0;
    for (const auto& m : g.mensajes) n += m.texto == QStringLiteral("Usted está optando por el sistema de arrastre ") + sistema;
    return n;
}

TEST_F(Declaracion, AbrirConPerdidaAnunciaElSistemaDeArrastreUnaVez) {
    struct Caso {
        const char* guardado;  // casilla 880 as stored; nullptr = no row
        const char* sistema;
        int opcion;
    } casos[] = {{nullptr, "A", 0}, {"0", "A", 0}, {"1", "B", 1}};
    for (const auto& c : casos) {
        dbBase.Ejecuta("DELETE FROM DET");
        FilaDet("DET", kRuc, "107", "-20000");
        if (c.guardado) FilaDet("DET", kRuc, "880", c.guardado);
        mensajes_->Limpia();
        auto w = Abre();
        EXPECT_EQ(Avisos(*mensajes_, QString::fromLatin1(c.sistema)), 1) << "880 = " << (c.guardado ? c.guardado : "none");
        // A stored B comes after the load's own rule chose A, as it always has.
        if (!c.opcion) {
            EXPECT_EQ(Avisos(*mensajes_, "B"), 0);
        }
        EXPECT_EQ(w->Opcion("OptArrastre2005")->Seleccion(), c.opcion);
        EXPECT_FALSE(w->FrameArrastre2005->isHidden());
    }
}

}  // namespace
