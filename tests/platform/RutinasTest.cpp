#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "BarradeEstadoZOV.h"
#include "Entorno.h"
#include "Grilla.h"
#include "Rutinas.h"

namespace {

TEST(Rutinas, CentringRoundsDownAndStaysOnTheScreen) {
    const struct {
        int principal, ventana, esperado;
    } casos[] = {{648, 267, 190}, {5821, 100, 2860}, {5822, 100, 2861}, {100, 101, 0}, {648, 820, 0}};
    for (const auto& c : casos) {
        QWidget principal, ventana;
        principal.setGeometry(0, 0, c.principal, c.principal);
        ventana.resize(c.ventana, c.ventana);
        CentraEnMDI(&principal, &ventana);
        EXPECT_EQ(ventana.x(), c.esperado) << c.principal << " " << c.ventana;
        EXPECT_EQ(ventana.y(), c.esperado);
    }
}

TEST(Rutinas, UbicaFormTakesTwips) {
    QWidget w;
    w.setWindowState(Qt::WindowMaximized);
    UbicaForm(&w, 0, 0, 7320, 9720);
    EXPECT_EQ(w.windowState(), Qt::WindowNoState);
    EXPECT_EQ(w.width(), 648);
    EXPECT_EQ(w.height(), 488);
}

TEST(Rutinas, DropDownWidths) {
    QWidget w;
    QComboBox c(&w);
    const int media = AnchoCaracter(&w);
    ASSERT_GT(media, 0);
    AnchoCombo(&w, &c, 40);
    EXPECT_EQ(AnchoLista(&c), media * 38);
    c.addItem(QString(30, 'X'));
    c.addItem("corto");
    AjustaAnchoCombo(&w, &c);
    EXPECT_EQ(AnchoLista(&c), media * 28);
    AnchoCombo(&w, &c, 1);  // below 3 characters: the combo's own width
    EXPECT_EQ(AnchoLista(&c), 0);
}

TEST(Rutinas, FormatoFecha) {
    EXPECT_EQ(FormatoFecha("20191231"), "31/12/2019");
    EXPECT_EQ(FormatoFecha(""), "");
    EXPECT_EQ(FormatoFecha("20190231"), "");
}

class PasaTabTest : public PruebaSinBase {};

TEST_F(PasaTabTest, OnlyTheExactWordMovesTheFocusOnceEventsRun) {
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* a = new QLineEdit(&w);
    auto* b = new QLineEdit(&w);
    l->addWidget(a);
    l->addWidget(b);
    w.show();
    QApplication::setActiveWindow(&w);
    a->setFocus();
    PasaTab("tab");
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(a->hasFocus());
    PasaTab("TAB");
    EXPECT_TRUE(a->hasFocus());  // queued, not handled yet
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(a->text(), "");
}

TEST(ActualizaBarra, WritesTheMainBarThatOthersReadBack) {
    ActualizaBarra("20100070970", "X", "2019", "0QVZ");  // no main bar yet: nothing happens
    BarradeEstadoZOV barra;
    barra.HazPrincipal();
    barra.setEsruc(0);
    ActualizaBarra("20100070970", "EMPRESA DEMO S.A.", "2019", "0QVZ");
    BarradeEstadoZOV* leida = BarradeEstadoZOV::Principal();
    ASSERT_EQ(leida, &barra);
    EXPECT_EQ(leida->property("esruc").toInt(), 1);
    EXPECT_EQ(leida->property("numdoc").toString(), "20100070970");
    EXPECT_EQ(leida->property("razonsocial").toString(), "EMPRESA DEMO S.A.");
    EXPECT_EQ(leida->property("periodo_ejercicio").toString(), "2019");
    EXPECT_EQ(leida->property("formulario").toString(), "0QVZ");
}

class RefrescaDataTest : public PruebaConBase {};

TEST_F(RefrescaDataTest, TableNameOrQueryWithBoundValues) {
    dbBase.Ejecuta("DELETE FROM ERROR");
    dbBase.Ejecuta("INSERT INTO ERROR VALUES ('0008','Ocho'),('0039','Treinta y nueve')");
    Grilla g;
    EXPECT_FALSE(RefrescaData(&g, "ERROR").Hay());
    EXPECT_EQ(g.Filas(), 2);
    EXPECT_EQ(g.FilaActual(), 0);
    EXPECT_FALSE(RefrescaData(&g, "SELECT * FROM ERROR WHERE CodError = ?", {"0039"}).Hay());
    EXPECT_EQ(g.Filas(), 1);
    EXPECT_EQ(g.Valor("DescError").toString(), "Treinta y nueve");
    const ErrorSQL e = RefrescaData(&g, "ERROR;DROP");  // not a table of the schema: nothing runs
    EXPECT_EQ(e.numero, 3078);
    EXPECT_TRUE(dbBase.HayFila("SELECT 1 FROM ERROR"));
    EXPECT_TRUE(RefrescaData(&g, "SELECT * FROM NO_EXISTE").Hay());
}

TEST_F(RefrescaDataTest, ABoundGridLeavesNoStatementOpen) {
    ASSERT_FALSE(dbBase.Ejecuta("CREATE TABLE TMPGRILLA (a TEXT)").Hay());
    ASSERT_FALSE(dbBase.Ejecuta("INSERT INTO TMPGRILLA VALUES ('1'),('2'),('3')").Hay());
    Grilla g;
    ASSERT_FALSE(RefrescaData(&g, "SELECT * FROM TMPGRILLA ORDER BY a").Hay());
    EXPECT_EQ(g.Filas(), 3);
    // A window rebuilds its work table while its grid still shows the rows.
    EXPECT_FALSE(dbBase.Ejecuta("DROP TABLE TMPGRILLA").Hay());
    EXPECT_EQ(g.Valor(2, "a").toString(), "3");  // the rows shown stay readable
}

}  // namespace
