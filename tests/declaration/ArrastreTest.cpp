// Opening a stored return with a loss of the exercise: the loss-carry choice
// is announced once, whichever way it comes to be selected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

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

// A return without any loss whose load passes through one on its way (its
// expenses are read before its other income) announces nothing.
TEST_F(Declaracion, AbrirSinPerdidaNoAnunciaNada) {
    for (const auto& [c, v] : {std::pair{"461", "10000"}, {"464", "4000"}, {"469", "8000"}, {"473", "5000"}})
        FilaDet("DET", kRuc, c, v);
    auto w = Abre();
    EXPECT_EQ(Caja(*w, 106), "3,000");
    EXPECT_EQ(Avisos(*mensajes_, "A") + Avisos(*mensajes_, "B"), 0) << mensajes_->Textos().toStdString();
    EXPECT_TRUE(w->FrameArrastre2005->isHidden());
}

// A loss the load works out on its way into boxes a hydrocarbons return
// closes: the frame shows only while the figures pass, so the opened return
// holds no choice there and announces none.
TEST_F(Declaracion, AbrirConElMarcoCerradoNoDejaEleccionEnEl) {
    // Hydrocarbons are asked only under a stability agreement.
    FilaDet("DET", kRuc, "804", "1");
    FilaDet("DET", kRuc, "820", "1");
    FilaDet("DET", kRuc, "464", "4000");
    auto w = Abre();
    EXPECT_EQ(Avisos(*mensajes_, "A") + Avisos(*mensajes_, "B"), 0) << mensajes_->Textos().toStdString();
    EXPECT_TRUE(w->FrameArrastre2005->isHidden());
    EXPECT_EQ(w->Opcion("OptArrastre2005")->Seleccion(), -1);
    EXPECT_FALSE(w->AlgunCambio());
}

// Typing a cost that takes the figures through a loss: the notice waits until
// the box is left, so no keystroke goes to it, and comes once.
TEST_F(Declaracion, ElAvisoEsperaAQueSeDejeLaCaja) {
    auto w = Abre();
    w->show();
    QApplication::setActiveWindow(w.get());
    QLineEdit* c464 = w->txtValor(464);
    c464->setFocus();
    ASSERT_TRUE(c464->hasFocus());
    mensajes_->Limpia();
    QTest::keyClicks(c464, "4000");
    EXPECT_EQ(Avisos(*mensajes_, "A"), 0);
    EXPECT_EQ(Caja(*w, 464), "4000");
    EXPECT_EQ(Caja(*w, 107), "(4,000)");
    w->txtValor(469)->setFocus();
    EXPECT_EQ(Avisos(*mensajes_, "A"), 1);
    EXPECT_EQ(w->Opcion("OptArrastre2005")->Seleccion(), 0);
    // A choice the user clicks is announced at once.
    w->Opcion("OptArrastre2005")->Boton(1)->click();
    EXPECT_EQ(Avisos(*mensajes_, "B"), 1);
}

}  // namespace
