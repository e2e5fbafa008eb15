// The prior-year loss dialog, opened by its key with its own inputs: the
// year checked as it is typed, the amount's keys and formats, and the two
// buttons that close it.
#include <QPushButton>

#include "ApoyoSinMenu.h"
#include "CajaImporte.h"
#include "frmPerdidaEjercAnt.h"

namespace {

const QString kClave = QStringLiteral("frmPerdidaEjercAnt");

class PerdidaEjercAnt : public PruebaSinMenu {
protected:
    QVariant Abre(const QVariantList& datos, const std::function<void(frmPerdidaEjercAnt*)>& f) {
        return PruebaSinMenu::Abre<frmPerdidaEjercAnt>(kClave, 0, datos, f);
    }
};

struct CasoAnho {
    const char* anho;
    bool mensaje;
};

class Anhos : public PerdidaEjercAnt, public ::testing::WithParamInterface<CasoAnho> {};

TEST_P(Anhos, AYearOutside1950ToTheExerciseIsToldWhenItsFourthDigitIsTyped) {
    Abre({}, [&](frmPerdidaEjercAnt* v) {
        EXPECT_EQ(Foco(), QStringLiteral("MkeAnho"));
        const QString anho = QString::fromLatin1(GetParam().anho);
        QTest::keyClicks(v->MkeAnho, anho.left(3));
        EXPECT_TRUE(mensajes_->mensajes.empty());
        QTest::keyClicks(v->MkeAnho, anho.mid(3));
        ASSERT_EQ(mensajes_->mensajes.size(), GetParam().mensaje ? 1u : 0u);
        if (GetParam().mensaje) {
            EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("El año no es válido."));
            EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Pérdida tributaria compensable de Ejercicios anteriores"));
            EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
            EXPECT_EQ(Foco(), QStringLiteral("MkeAnho"));
            EXPECT_EQ(v->MkeAnho->displayText(), anho);  // the wrong year stays
        }
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
    });
}

INSTANTIATE_TEST_SUITE_P(PerdidaEjercAnt, Anhos,
                         ::testing::Values(CasoAnho{"1949", true}, CasoAnho{"1950", false}, CasoAnho{"2019", false},
                                           CasoAnho{"2020", true}));

TEST_F(PerdidaEjercAnt, AnIncompleteYearWaitsAndTheAmountKeepsToDigits) {
    Abre({}, [&](frmPerdidaEjercAnt* v) {
        QTest::keyClicks(v->MkeAnho, QStringLiteral("19"));
        QTest::keyClick(v->MkeAnho, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(mensajes_->mensajes.empty());
        EXPECT_EQ(Foco(), QStringLiteral("txtImporte"));
        // Digits only; twelve until the box is first left, fifteen afterwards.
        QTest::keyClicks(v->txtImporte, QStringLiteral("1.5a00"));
        EXPECT_EQ(v->txtImporte->text(), QStringLiteral("1500"));
        QTest::keyClick(v->txtImporte, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Foco(), QStringLiteral("cmdAccion(0)"));
        EXPECT_EQ(v->txtImporte->text(), QStringLiteral("1,500"));
        Teclea(v->txtImporte, QStringLiteral("123456789012"));
        EXPECT_EQ(v->txtImporte->text(), QStringLiteral("1500123456789012").left(15));
        // An empty amount stays empty when left.
        Reemplaza(v->txtImporte, QString());
        QTest::keyClick(v->txtImporte, Qt::Key_Delete);
        v->MkeAnho->setFocus();
        EXPECT_TRUE(v->txtImporte->text().isEmpty());
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
}

// The dialog takes its mode, year and amount from its opener, not from state
// another window shares; in change mode the year is locked.
TEST_F(PerdidaEjercAnt, ChangeModeShowsTheLossAndAceptarClosesWithItsValues) {
    QString anho, importe;
    Abre({QStringLiteral("1"), QStringLiteral("2015"), QStringLiteral("0025000")}, [&](frmPerdidaEjercAnt* v) {
        EXPECT_FALSE(v->MkeAnho->isEnabled());
        EXPECT_EQ(v->MkeAnho->displayText(), QStringLiteral("2015"));
        EXPECT_EQ(v->txtImporte->text(), QStringLiteral("25000"));
        EXPECT_EQ(Foco(), QStringLiteral("txtImporte"));
        Reemplaza(v->txtImporte, QStringLiteral("30000"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
        anho = v->sAnhoPerdida;
        importe = v->sImportePerdida;
    });
    EXPECT_EQ(anho, QStringLiteral("2015"));
    EXPECT_EQ(importe, QStringLiteral("30000"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
}

TEST_F(PerdidaEjercAnt, AceptarWithoutAValidYearStaysOpen) {
    Abre({}, [&](frmPerdidaEjercAnt* v) {
        QTest::keyClicks(v->MkeAnho, QStringLiteral("20"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        EXPECT_TRUE(v->isVisible());
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("El año no es válido."));
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
}

}  // namespace
