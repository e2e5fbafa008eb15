#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>

#include "Base.h"
#include "Entorno.h"
#include "Filas.h"
#include "Globales.h"
#include "Spool.h"

namespace {

const QDateTime kAhora(QDate(2020, 3, 15), QTime(9, 5, 7));

class SpoolTest : public PruebaConBase {
protected:
    void Fila(const char* cod, const char* sec, const char* archivo, const char* usuario = "OTRO") {
        Filas::Inserta("SPOOL", {{"CodRep", cod},
                                 {"Secuencia", sec},
                                 {"Archivo", archivo},
                                 {"Fecha", "2019-01-01"},
                                 {"usuario", usuario},
                                 {"TIP_DOC_D", 6},
                                 {"Doc_id_d", "20999999991"}});
    }
    QString Registra(const char* cod, ErrorSQL* e = nullptr) {
        return RegistraSpool(cod, 6, Filas::kRuc, e, kAhora);
    }
};

TEST_F(SpoolTest, TablaVaciaEmpiezaEnUno) {
    EXPECT_EQ(Registra("RPJ105"), "00000001.PRN");
    QSqlQuery q =
        dbBase.Consulta("SELECT CodRep, Secuencia, Archivo, Fecha, usuario, TIP_DOC_D, Doc_id_d FROM SPOOL");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "RPJ105");
    EXPECT_EQ(q.value(1).toString(), "000001");
    EXPECT_EQ(q.value(2).toString(), "00000001.PRN");
    EXPECT_EQ(q.value(3).toString(), "2020-03-15 09:05:07");
    EXPECT_EQ(q.value(4).toString(), sSysUser);
    EXPECT_EQ(q.value(5).toInt(), 6);
    EXPECT_EQ(q.value(6).toString(), Filas::kRuc);
    EXPECT_FALSE(q.next());
}

TEST_F(SpoolTest, SecuenciaPorCodigoYArchivoGlobal) {
    // Rows of other codes, users and taxpayers count for the file number.
    Fila("RPJ105", "000007", "00000100.PRN");
    Fila("RPJ105", "000003", "00000090.PRN");
    Fila("RPJ108", "000041", "00000120.PRN");
    EXPECT_EQ(Registra("RPJ107"), "00000121.PRN");
    EXPECT_EQ(dbBase.Valor("SELECT Secuencia FROM SPOOL WHERE CodRep='RPJ107'").toString(), "000001");
    EXPECT_EQ(Registra("RPJ105"), "00000122.PRN");
    EXPECT_EQ(dbBase.Valor("SELECT max(Secuencia) FROM SPOOL WHERE CodRep='RPJ105'").toString(), "000008");
}

TEST_F(SpoolTest, DosRegistrosSeguidosNoRepitenNombre) {
    EXPECT_EQ(Registra("RPJ106"), "00000001.PRN");
    EXPECT_EQ(Registra("RPJ106"), "00000002.PRN");
    EXPECT_EQ(dbBase.Valor("SELECT group_concat(Secuencia) FROM SPOOL").toString(), "000001,000002");
}

TEST_F(SpoolTest, ArchivoAjenoSinOchoDigitosEsErrorYNoGraba) {
    Fila("RPJ105", "000001", "INFORME1.PRN");
    ErrorSQL e;
    EXPECT_EQ(Registra("RPJ105", &e), "");
    EXPECT_TRUE(e.Hay());
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM SPOOL").toInt(), 1);
}

// Held by another writer: the registration fails with the lock error, in
// the system's number and text, which the caller shows.
TEST_F(SpoolTest, BaseBloqueadaDevuelveElErrorDelMotor) {
    QSqlDatabase otra = QSqlDatabase::addDatabase("QSQLITE", "spool_bloqueo");
    otra.setDatabaseName(RutaBase());
    ASSERT_TRUE(otra.open());
    {
        QSqlQuery q(otra);
        ASSERT_TRUE(q.exec("BEGIN IMMEDIATE"));
        ASSERT_FALSE(dbBase.Ejecuta("PRAGMA busy_timeout = 0").Hay());
        ErrorSQL e;
        EXPECT_EQ(Registra("RPJ105", &e), "");
        EXPECT_EQ(e.numero, 3218);
        EXPECT_EQ(e.texto, DescripcionJet(3218));
        q.exec("ROLLBACK");
    }
    otra.close();
    otra = QSqlDatabase();
    QSqlDatabase::removeDatabase("spool_bloqueo");
}

TEST_F(SpoolTest, LaUnidadDeTrabajoExcluyeAOtroEscritor) {
    // The numbers are read inside a unit of work that holds the write lock
    // from its start: another program's writer cannot come in between.
    QSqlDatabase otra = QSqlDatabase::addDatabase("QSQLITE", "spool_otra");
    otra.setDatabaseName(RutaBase());
    otra.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    ASSERT_TRUE(otra.open());
    {
        Transaccion t;
        ASSERT_TRUE(t.Activa());
        QSqlQuery q(otra);
        EXPECT_FALSE(q.exec("BEGIN IMMEDIATE"));
    }
    {
        QSqlQuery q(otra);
        EXPECT_TRUE(q.exec("BEGIN IMMEDIATE")) << q.lastError().text().toStdString();
        q.exec("ROLLBACK");
    }
    otra.close();
    otra = QSqlDatabase();
    QSqlDatabase::removeDatabase("spool_otra");
}

}  // namespace
