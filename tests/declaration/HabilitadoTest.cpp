// The checks and the save read a control's own enabled flag: a frame or a
// page greyed around it does not make it disabled.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QRadioButton>

#include "AyudaPrueba.h"
#include "validacion/VistaVentana.h"

namespace {

TEST_F(Declaracion, HabilitadoEsElDelPropioControl) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    VistaVentana v(&w, &w.Modelo());
    auto* marco = w.findChild<QGroupBox*>("Frame20");
    auto* boton = w.findChild<QRadioButton*>("OptDomFiscal(0)");
    ASSERT_TRUE(marco && boton);
    boton->setEnabled(true);
    marco->setEnabled(false);
    EXPECT_FALSE(boton->isEnabled());
    EXPECT_TRUE(v.Habilitado("OptDomFiscal(0)"));
    boton->setEnabled(false);
    marco->setEnabled(true);
    EXPECT_FALSE(v.Habilitado("OptDomFiscal(0)"));
    EXPECT_FALSE(v.Habilitado("NoExiste"));
}

}  // namespace
