// Qt's own windows speak the system's language: the file dialog that saves
// the printed pages as PDF and the standard buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "Aplicacion.h"

namespace {

TEST(Traduccion, ElDialogoDelPdfYLosBotonesEstanEnEspanol) {
    ASSERT_TRUE(Aplicacion::CargaTraducciones(qApp));
    {
        QFileDialog d(nullptr, QStringLiteral("Guardar las páginas como PDF"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptSave);
        auto* botones = d.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(botones);
        EXPECT_EQ(botones->button(QDialogButtonBox::Save)->text(), "&Guardar");
        EXPECT_EQ(botones->button(QDialogButtonBox::Cancel)->text(), "Cancelar");
        EXPECT_EQ(d.findChild<QLabel*>("lookInLabel")->text(), "Ver en:");
        EXPECT_EQ(d.findChild<QLabel*>("fileNameLabel")->text(), "&Nombre de fichero:");
        QDialogButtonBox estandar(QDialogButtonBox::Ok | QDialogButtonBox::Yes);
        EXPECT_EQ(estandar.button(QDialogButtonBox::Ok)->text(), "Aceptar");
        EXPECT_EQ(estandar.button(QDialogButtonBox::Yes)->text(), "&Sí");
    }
    // The other tests of this program see Qt as they found it.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

}  // namespace
