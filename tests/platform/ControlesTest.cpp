#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QInputMethodEvent>
#include <QVBoxLayout>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "Entorno.h"
#include "FormaDePagoZOV.h"
#include "OpcionSiNo.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

// A shown, active window with an amount box between two plain boxes, so that
// focus really comes and goes.
class CajaImporteTest : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        auto* l = new QVBoxLayout(&ventana);
        antes = new QLineEdit(&ventana);
        caja = new CajaImporte(&ventana);
        despues = new QLineEdit(&ventana);
        l->addWidget(antes);
        l->addWidget(caja);
        l->addWidget(despues);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        caja->setFocus();
    }
    // Each character as the key press that types it (Latin-1 letters too).
    void Escribe(const QString& s) {
        for (QChar c : s) {
            const int tecla = c.unicode() < 128 ? QChar(c).toUpper().unicode() : int(Qt::Key_unknown);
            QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caja, &e);
        }
    }
    QWidget ventana;
    QLineEdit* antes = nullptr;
    CajaImporte* caja = nullptr;
    QLineEdit* despues = nullptr;
};

TEST_F(CajaImporteTest, PlainDigitsWhileEditingThousandsWhenLeft) {
    ASSERT_TRUE(caja->hasFocus());
    Escribe("1234567");
    despues->setFocus();
    EXPECT_EQ(caja->text(), "1,234,567");
    caja->setFocus();
    EXPECT_EQ(caja->text(), "1234567");
    caja->clear();
    despues->setFocus();
    EXPECT_EQ(caja->text(), "");  // an empty box stays empty
    EXPECT_EQ(caja->Importe(), "0");
}

TEST_F(CajaImporteTest, KeyFilterKeepsDigitsAndBackspaceOnly) {
    Escribe("1a2-3.,4 ");
    EXPECT_EQ(caja->text(), "1234");
    QTest::keyClick(caja, Qt::Key_Backspace);
    EXPECT_EQ(caja->text(), "123");
    // A window's own filter: letters upper-cased, digits kept.
    caja->FijaFiltro([](int k) {
        const int m = oUtilidad.TeclaMayuscula(k);
        return (m >= 'A' && m <= 'Z') || (m >= '0' && m <= '9') ? m : 0;
    });
    Escribe(QString::fromUtf8("añ-b"));
    EXPECT_EQ(caja->text(), "123AB");
}

TEST_F(CajaImporteTest, EnterMovesTheFocusAndTypesNothing) {
    Escribe("5");
    QSignalSpy teclas(caja, &CajaImporte::KeyPress);
    QTest::keyClick(caja, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(teclas.count(), 1);
    EXPECT_TRUE(despues->hasFocus());
    EXPECT_EQ(caja->text(), "5");
    // A window that holds Enter on a box turns the Tab off.
    caja->setFocus();
    caja->FijaEnterComoTab(false);
    QTest::keyClick(caja, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(caja->hasFocus());
}

TEST_F(CajaImporteTest, KeyPressHandlerMayDropAKey) {
    QObject::connect(caja, &CajaImporte::KeyPress, caja, [](int* k) {
        if (*k == '9') *k = 0;
    });
    Escribe("1929");
    EXPECT_EQ(caja->text(), "12");
}

TEST_F(CajaImporteTest, NothingCanBePasted) {
    QClipboard* cb = QGuiApplication::clipboard();
    const struct {
        const char* como;
        std::function<void()> accion;
        bool vacia;
    } casos[] = {
        {"Shift+Insert", [&] { QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier); }, true},
        {"context-menu key", [&] { QTest::keyClick(caja, Qt::Key_Menu); }, true},
        {"right click", [&] { QTest::mouseClick(caja, Qt::RightButton); }, true},
        {"Ctrl+V", [&] { QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier); }, false},
        {"Ctrl+Shift+Insert",
         [&] { QTest::keyClick(caja, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier); }, false},
        {"left click", [&] { QTest::mouseClick(caja, Qt::LeftButton); }, false},
        {"middle click", [&] { QTest::mouseClick(caja, Qt::MiddleButton); }, false},
    };
    for (const auto& c : casos) {
        caja->setText("7");
        cb->setText("999");
        c.accion();
        EXPECT_EQ(caja->text(), "7") << c.como;
        EXPECT_EQ(cb->text(), c.vacia ? "" : "999") << c.como;
    }
}

TEST_F(CajaImporteTest, FocusFormatsFollowThePictures) {
    caja->FijaFormatos("", "(###,###,###,##0)");
    caja->setText("1500");
    despues->setFocus();
    EXPECT_EQ(caja->text(), "(1,500)");
    caja->setFocus();
    EXPECT_EQ(caja->text(), "(1,500)");  // no focus picture: left alone
}

// The typing limit binds keys and composed text, a selection counting as
// replaced; what the program writes is never cut, whatever the limit.
TEST_F(CajaImporteTest, TypingStopsAtTheLimit) {
    struct Caso {
        const char* como;
        const char* antes;
        int desde, largo;  // the selection (largo 0: the cursor at the end)
        std::function<void()> teclea;
        const char* despues;
    };
    const Caso casos[] = {
        {"keys", "", 0, 0, [&] { Escribe("1234567"); }, "12345"},
        {"key at the limit", "12345", 0, 0, [&] { Escribe("6"); }, "12345"},
        {"selection replaced", "12345", 1, 2, [&] { Escribe("987"); }, "19845"},
        {"all selected", "12345", 0, 5, [&] { Escribe("6789012"); }, "67890"},
        {"composed text", "123", 0, 0,
         [&] {
             QInputMethodEvent e;
             e.setCommitString(QStringLiteral("4a567"));
             QApplication::sendEvent(caja, &e);
         },
         "12345"},
        {"a key that types several characters", "1", 0, 0,
         [&] {
             QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("23x456"));
             QApplication::sendEvent(caja, &e);
         },
         "12345"},
        {"backspace at the limit", "12345", 0, 0, [&] { QTest::keyClick(caja, Qt::Key_Backspace); }, "1234"},
    };
    for (const Caso& c : casos) {
        caja->FijaFormatos(QString(), QString());
        caja->setMaxLength(5);
        caja->setText(QString::fromLatin1(c.antes));
        if (c.largo) caja->setSelection(c.desde, c.largo);
        else caja->end(false);
        c.teclea();
        EXPECT_EQ(caja->text(), c.despues) << c.como;
    }
    // A text longer than the limit, written by the program, stays whole;
    // nothing more is typed into it, and a selection makes room again.
    caja->setText(QStringLiteral("123456789012"));
    EXPECT_EQ(caja->text(), "123456789012");
    Escribe("3");
    EXPECT_EQ(caja->text(), "123456789012");
    caja->setSelection(0, 12);
    Escribe("9");
    EXPECT_EQ(caja->text(), "9");
    // Qt's own limit, which would cut written texts, is never touched.
    EXPECT_EQ(static_cast<QLineEdit*>(caja)->maxLength(), 32767);
}

TEST_F(CajaImporteTest, FocusSwitchesLimitsAndPicturesWithoutCuttingAnything) {
    caja->FijaFormatos(QStringLiteral("#########0"), QStringLiteral("#,###,###,##0;(#,###,###,##0)"));
    caja->FijaLargos(10, 13);
    despues->setFocus();
    // Loaded amounts far longer than either limit.
    for (const char* cargado : {"123,456,789,012", "(1,500,000,000)", "-99999999999999"}) {
        caja->setText(QString::fromLatin1(cargado));
        const QString plano = Vb::Formato(QString::fromLatin1(cargado), QStringLiteral("#########0"));
        caja->setFocus();
        EXPECT_EQ(caja->text(), plano) << cargado;
        EXPECT_EQ(caja->maxLength(), 10);
        despues->setFocus();
        EXPECT_EQ(caja->text(), Vb::Formato(plano, QStringLiteral("#,###,###,##0;(#,###,###,##0)"))) << cargado;
        EXPECT_EQ(caja->maxLength(), 13);
    }
    // Typed with the focus: ten characters at most, shown with separators once left.
    caja->clear();
    caja->setFocus();
    Escribe("99999999999");
    EXPECT_EQ(caja->text(), "9999999999");
    despues->setFocus();
    EXPECT_EQ(caja->text(), "9,999,999,999");
    // -1 keeps whatever limit is in force; a window's handler may change it.
    caja->FijaLargos(-1, -1);
    caja->setMaxLength(3);
    caja->setFocus();
    EXPECT_EQ(caja->maxLength(), 3);
    caja->setMaxLength(0);  // no limit
    caja->FijaFormatos(QString(), QString());
    caja->selectAll();
    Escribe(QString(40, u'7'));
    EXPECT_EQ(caja->text(), QString(40, u'7'));
    EXPECT_EQ(static_cast<QLineEdit*>(caja)->maxLength(), 32767);
}

TEST(CajaFecha, EmptyMaskAndReading) {
    CajaFecha f;
    EXPECT_EQ(f.Texto(), "__/__/____");
    EXPECT_TRUE(f.Vacia());
    EXPECT_FALSE(f.EsFecha());
    f.FijaTexto("31/12/2019");
    EXPECT_EQ(f.Texto(), "31/12/2019");
    EXPECT_EQ(f.Fecha(), QDate(2019, 12, 31));
    f.FijaTexto("31/02/2019");
    EXPECT_FALSE(f.EsFecha());
    f.FijaTexto("__/__/____");
    EXPECT_TRUE(f.Vacia());
    QTest::keyClicks(&f, "0503");
    EXPECT_EQ(f.Texto(), "05/03/____");
    EXPECT_FALSE(f.Fecha().isValid());  // partly typed
    QTest::keyClicks(&f, "x2019");      // a letter does not enter the mask
    EXPECT_EQ(f.Fecha(), QDate(2019, 3, 5));
    f.FijaFecha(QDate());
    EXPECT_EQ(f.Texto(), "__/__/____");
}

TEST(CajaFecha, ClickPastTheTypedTextGoesOnAtTheFirstBlank) {
    CajaFecha f;
    f.resize(200, 24);
    f.show();
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(190, 12));
    QTest::keyClicks(&f, "15032019");
    EXPECT_EQ(f.Texto(), "15/03/2019");
    f.FijaTexto("15/03/2019");
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(2, 12));  // a full box keeps where it was clicked
    EXPECT_EQ(f.cursorPosition(), 0);
}

TEST(OpcionSiNo, ThreeStatesAndSignals) {
    OpcionSiNo p("optAutos");
    EXPECT_EQ(p.Boton(0)->objectName(), "optAutos(0)");
    EXPECT_EQ(p.Boton(1)->objectName(), "optAutos(1)");
    EXPECT_EQ(p.Valor(), "");
    QSignalSpy clicks(&p, &OpcionSiNo::Click);
    QSignalSpy cambios(&p, &OpcionSiNo::Cambio);
    p.FijaValor("1");
    EXPECT_EQ(p.Valor(), "1");
    EXPECT_TRUE(p.Elegido(1));
    p.Boton(0)->click();  // as the user does
    EXPECT_EQ(p.Valor(), "0");
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 0);
    p.FijaValor("");  // back to no answer, which a plain exclusive pair cannot show
    EXPECT_EQ(p.Valor(), "");
    EXPECT_FALSE(p.Elegido(0));
    EXPECT_FALSE(p.Elegido(1));
    EXPECT_EQ(p.Indice(), -1);
    EXPECT_EQ(cambios.count(), 3);
    p.FijaValor("7");  // already neither: no change
    EXPECT_EQ(cambios.count(), 3);
}

TEST(ComboCodigo, CodesOfTheCurrentItemAndClick) {
    ComboCodigo c;
    EXPECT_EQ(c.CodigoFinal(), "");
    c.addItem(QString("BANCO UNO").leftJustified(170) + "002");
    c.addItem(QString("06").leftJustified(15) + "     REGISTRO UNICO");
    QSignalSpy clicks(&c, &ComboCodigo::Click);
    c.Selecciona(0);
    EXPECT_EQ(c.CodigoFinal(), "002");
    c.Selecciona(0);  // selecting the same item raises Click again
    c.Selecciona(1);
    EXPECT_EQ(c.CodigoInicial(2), "06");
    EXPECT_EQ(clicks.count(), 3);
    c.Selecciona(5);
    EXPECT_EQ(c.currentIndex(), 1);
}

TEST(FormaDePagoZOV, PropertiesReadAndWritten) {
    FormaDePagoZOV f;
    EXPECT_EQ(f.property("formapago").toString(), "X");
    EXPECT_EQ(f.property("banco").toString(), "XX");
    f.setProperty("banco", "011");  // loaded before the bank list: kept
    f.FijaBancos({{"002", "BANCO UNO"}, {"011", "BANCO DOS"}});
    EXPECT_EQ(f.banco(), "011");
    f.setProperty("formapago", "C");
    f.setProperty("numcheque", " 00012 ");
    f.setProperty("importe", "12500");
    EXPECT_EQ(f.formapago(), "C");
    EXPECT_EQ(f.numcheque(), "00012");
    EXPECT_EQ(f.importe(), "12500");
    EXPECT_EQ(f.findChild<QLabel*>("lblImporte")->text(), "12,500");
    EXPECT_TRUE(f.findChild<QComboBox*>("cboBanco")->isEnabled());
    f.setFormapago("E");
    EXPECT_FALSE(f.findChild<QComboBox*>("cboBanco")->isEnabled());
    f.setFormapago("X");
    EXPECT_EQ(f.formapago(), "X");
    f.setBanco("XX");
    EXPECT_EQ(f.banco(), "XX");
}

}  // namespace
