// The result boxes follow the amounts they are computed from and cannot be
// typed over, so a saved return opens again with the same figures.
#include <gtest/gtest.h>

#include <QTest>

#include "AyudaPrueba.h"

namespace {

TEST_F(Declaracion, LosResultadosNoSeTecleanYSiguenALosImportes) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    w.CmbRuc->setCurrentIndex(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith));
    w.CmbRuc_Click();
    for (int n : {100, 106, 110, 487}) {
        QTest::keyClicks(w.txtValor(n), "500000");
        EXPECT_EQ(w.txtValor(n)->text(), "") << "casilla " << n;
        EXPECT_TRUE(w.txtValor(n)->isReadOnly());
    }
    // The expenses of the income statement still reach them.
    QTest::keyClicks(w.txtValor(469), "20000");
    const std::pair<int, const char*> esperado[] = {{489, "(20,000)"}, {101, "(20,000)"}, {107, "(20,000)"}, {100, "0"}, {106, "0"}};
    for (const auto& [n, t] : esperado) EXPECT_EQ(Caja(w, n), t) << "casilla " << n;
    EXPECT_FALSE(w.txtValor(469)->isReadOnly());
}

}  // namespace
