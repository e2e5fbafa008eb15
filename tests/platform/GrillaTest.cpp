#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "Grilla.h"

namespace {

// A small table of three rentals on a private in-memory connection.
class GrillaTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = QSqlDatabase::addDatabase("QSQLITE", "grilla_prueba");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE alq (doc_id TEXT, tipo_doc TEXT, cod_ubigeo TEXT, monto INTEGER)"));
        ASSERT_TRUE(
            q.exec("INSERT INTO alq VALUES ('20100070970','6','150101',100),"
                   "('07654321','01','040101',200),('X1','6',NULL,300)"));
    }
    void TearDown() override {
        delete grilla;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("grilla_prueba");
    }
    QSqlDatabase db;
    Grilla* grilla = new Grilla;
};

TEST_F(GrillaTest, RowsCurrentRowAndColumnsByName) {
    QSignalSpy cambios(grilla, &Grilla::CambioFila);
    ASSERT_TRUE(grilla->FijaConsulta(db, "SELECT * FROM alq WHERE monto >= ? ORDER BY monto", {150}));
    EXPECT_EQ(grilla->Filas(), 2);
    EXPECT_EQ(grilla->FilaActual(), 0);                         // the first row is current
    EXPECT_EQ(grilla->Valor("DOC_ID").toString(), "07654321");  // any case
    EXPECT_EQ(grilla->Valor("MONTO").toInt(), 200);
    EXPECT_FALSE(grilla->Valor("no_hay").isValid());
    grilla->FijaFilaActual(1);
    EXPECT_EQ(grilla->FilaActual(), 1);
    EXPECT_EQ(grilla->Valor("doc_id").toString(), "X1");
    ASSERT_GE(cambios.count(), 2);
    EXPECT_EQ(cambios.last().at(0).toInt(), 0);
    EXPECT_EQ(cambios.last().at(1).toInt(), 1);
    EXPECT_EQ(grilla->Columnas(), QStringList({"doc_id", "tipo_doc", "cod_ubigeo", "monto"}));
}

TEST_F(GrillaTest, BoundValueCannotChangeTheStatement) {
    ASSERT_TRUE(grilla->FijaConsulta(db, "SELECT * FROM alq WHERE doc_id = ?", {"X1' OR '1'='1"}));
    EXPECT_EQ(grilla->Filas(), 0);
    EXPECT_EQ(grilla->FilaActual(), -1);
    EXPECT_FALSE(grilla->Valor("doc_id").isValid());
}

TEST_F(GrillaTest, FailingQueryIsReportedAndLeavesNoRows) {
    ASSERT_TRUE(grilla->FijaConsulta(db, "SELECT * FROM alq", {}));
    EXPECT_FALSE(grilla->FijaConsulta(db, "SELECT * FROM no_existe", {}));
    EXPECT_FALSE(grilla->UltimoError().isEmpty());
    EXPECT_EQ(grilla->Filas(), 0);
}

TEST_F(GrillaTest, ValueListsShowNamesAndKeepStoredValues) {
    // Two fillers on one column build one list; a list set before the query holds.
    grilla->FijaListaValores("tipo_doc", {{"1", "L.E. / DNI"}});
    grilla->AgregaListaValores("TIPO_DOC", {{"6", "RUC"}});
    ASSERT_TRUE(grilla->FijaConsulta(db, "SELECT * FROM alq ORDER BY monto", {}));
    grilla->FijaListaValores("cod_ubigeo", {{"150101", "LIMA-LIMA-LIMA"}});
    EXPECT_EQ(grilla->Texto(0, "tipo_doc"), "RUC");
    EXPECT_EQ(grilla->Texto(1, "tipo_doc"), "L.E. / DNI");  // "01" shows the item of 1
    EXPECT_EQ(grilla->Valor(1, "tipo_doc").toString(), "01");
    EXPECT_EQ(grilla->Texto(0, "cod_ubigeo"), "LIMA-LIMA-LIMA");
    EXPECT_EQ(grilla->Texto(1, "cod_ubigeo"), "040101");  // no item: the value itself
    EXPECT_EQ(grilla->Texto(2, "cod_ubigeo"), "");
    ASSERT_TRUE(grilla->Refresca());
    EXPECT_EQ(grilla->Texto(0, "tipo_doc"), "RUC");
}

// Amounts line up at the right: a column with a number picture without
// asking, one kept as stored when it asks; dates and texts at the left.
TEST_F(GrillaTest, AmountsAreRightAlignedAcrossRefreshes) {
    grilla->FijaFormato("monto", "###,###,###,##0");
    grilla->FijaFormato("cod_ubigeo", "dd/mm/yyyy");
    grilla->FijaAlineacion("doc_id", Qt::AlignRight | Qt::AlignVCenter);
    ASSERT_TRUE(grilla->FijaConsulta(db, "SELECT * FROM alq"));
    ASSERT_TRUE(grilla->Refresca());
    const auto celda = [this](const char* columna) {
        return grilla->Modelo()->data(grilla->Modelo()->index(0, grilla->Columna(columna)), Qt::TextAlignmentRole).toInt();
    };
    const int derecha = Qt::AlignRight | Qt::AlignVCenter, izquierda = Qt::AlignLeft | Qt::AlignVCenter;
    EXPECT_EQ(celda("monto"), derecha);
    EXPECT_EQ(celda("doc_id"), derecha);
    EXPECT_EQ(celda("cod_ubigeo"), izquierda);
    EXPECT_EQ(celda("tipo_doc"), izquierda);
    EXPECT_EQ(grilla->Alineacion("monto"), Qt::AlignRight | Qt::AlignVCenter);
}

TEST_F(GrillaTest, DoubleClickSignal) {
    ASSERT_TRUE(grilla->FijaConsulta(db, "SELECT * FROM alq", {}));
    grilla->resize(400, 200);
    grilla->show();
    QSignalSpy dobles(grilla, &Grilla::DobleClick);
    const QRect r = grilla->visualRect(grilla->Modelo()->index(1, 0));
    ASSERT_TRUE(r.isValid()) << r.x() << " " << r.y() << " " << r.width();
    QTest::mouseClick(grilla->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(grilla->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(dobles.count(), 1);
    EXPECT_EQ(grilla->FilaActual(), 1);
}

}  // namespace
