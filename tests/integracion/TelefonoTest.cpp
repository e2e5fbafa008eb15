// The phone or reference number of the first page: a number of one to five
// characters keeps the user on the page when another page is chosen, with the
// focus back in the box; an empty box or one of six or more lets the user on.
#include <QTabBar>

#include "Recorrido.h"

namespace {

class Telefono : public Recorrido {
protected:
    static void Escribe(FrmQVH& w, const QString& texto) {
        QLineEdit* t = w.txtTelefono;
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->objectName(), QStringLiteral("txtTelefono"));
        AlFrente(t);
        ASSERT_TRUE(t->isVisible() && t->isEnabled());
        t->setFocus();
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Backspace);
        QTest::keyClicks(t, texto);
    }
    // The user clicks the tab of the financial statements.
    static void VaAEstados(FrmQVH& w) {
        QApplication::setActiveWindow(&w);
        QTabBar* barra = w.SSTab1->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
        QApplication::processEvents();
    }
};

TEST_F(Telefono, UnNumeroCortoDetieneAlUsuarioEnLaPrimeraPagina) {
    const QString aviso = QStringLiteral("Ingrese su número de teléfono o un número de referencia.");
    const struct {
        const char* texto;
        bool detiene;
    } casos[] = {{"1", true}, {"12345", true}, {"", false}, {"123456", false}, {"REF-4455", false}};
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        Responde(w, "OptITF", 1);
        Responde(w, "OpRegRenta", 1);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.texto);
            w.SSTab1->setCurrentIndex(0);
            Escribe(w, QString::fromLatin1(c.texto));
            mensajes_->Limpia();
            VaAEstados(w);
            EXPECT_EQ(mensajes_->Textos().contains(aviso), c.detiene) << mensajes_->Textos().toStdString();
            if (c.detiene) {
                EXPECT_EQ(w.SSTab1->currentIndex(), 0);
                EXPECT_EQ(FocoActual(), QStringLiteral("txtTelefono"));
            }
        }
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace
