#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlQuery>

#include "Base.h"
#include "CausasBase.h"
#include "Entorno.h"
#include "Envio.h"
#include "Utilitarios.h"

namespace {

const QString kRuc = "20501234568";

class EnvioTest : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        GrabaDeclaracion(kRuc);
    }
    // A stored return: its header, two casillas and one monthly row.
    static void GrabaDeclaracion(const QString& ruc) {
        Ejecuta(
            "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, fec_pro, bcolibrad, nrocheque, "
            "cheque, "
            "Efectivo, estado, rectifica, cNumero) VALUES (6,?,'2019','0QVZ','31/03/2020',' ',' ',' "
            "','1500',0,"
            "'0','123456')",
            {ruc});
        for (const char* casilla : {"100", "146"})
            Ejecuta("INSERT INTO DET VALUES (6,?,'2019','0QVZ',0,?,'1500','01',0,'654321')", {ruc, casilla});
        Ejecuta(
            "INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, saluti, tipo_asist, "
            "factor, "
            "cNumero) VALUES (6,?,'2019','0QVZ','201901','10','4',1.5,'111111')",
            {ruc});
    }
    static int Cuenta(const QString& tabla, const QString& correl) {
        return dbBase
            .Valor(QString("SELECT count(*) FROM %1 WHERE doc_id_d=? AND correl=?").arg(tabla),
                   {kRuc, correl})
            .toInt();
    }
    static Anfitrion::ResultadoEnvio Envia(const QDateTime& cuando) {
        Anfitrion::ResultadoEnvio r;
        QString error;
        EXPECT_TRUE(Anfitrion::EnviaDeclaracion(dbBase, kRuc, cuando, &r, &error)) << error.toStdString();
        return r;
    }
    const QDateTime t1_{QDate(2020, 4, 1), QTime(10, 30, 0)};
};

TEST_F(EnvioTest, CopiaLaDeclaracionBajoCorrelativosSucesivos) {
    const auto r1 = Envia(t1_);
    EXPECT_EQ(r1.correl, "001");
    const auto r2 = Envia(t1_.addSecs(3600));
    EXPECT_EQ(r2.correl, "002");
    for (const char* c : {"001", "002"}) {
        EXPECT_EQ(Cuenta("HCAB", c), 1);
        EXPECT_EQ(Cuenta("HDET", c), 2);
        EXPECT_EQ(Cuenta("HACTA", c), 1);
    }
    QSqlQuery q = dbBase.Consulta(
        "SELECT norden, fec_env, control, Efectivo, cNumero, fec_pro FROM HCAB WHERE "
        "correl='001'");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
    EXPECT_EQ(q.value(1).toString(), "2020-04-01T10:30:00");
    EXPECT_EQ(q.value(2).toString(), Anfitrion::ControlEnvio(kRuc, "001", "2020-04-01T10:30:00"));
    EXPECT_EQ(q.value(2).toString(), r1.control);
    EXPECT_EQ(q.value(3).toString(), "1500");
    EXPECT_EQ(q.value(4).toString(), "123456");
    EXPECT_EQ(q.value(5).toString(), "31/03/2020");
    EXPECT_EQ(dbBase.Valor("SELECT factor FROM HACTA WHERE correl='002'").toDouble(), 1.5);
    EXPECT_EQ(dbBase.Valor("SELECT cnumero FROM HDET WHERE correl='002' AND casilla='146'").toString(),
              "654321");
    // The copies differ in their stamp, and the stored return stays.
    EXPECT_NE(r1.control, r2.control);
    EXPECT_TRUE(dbBase.HayFila("SELECT 1 FROM CAB WHERE doc_id_d=?", {kRuc}));
}

// The tables listed in envio_t are copied by column name; a name that is no
// table of the schema (even one the database holds) names nothing.
TEST_F(EnvioTest, CopiaLasTablasDeDetalleDeLaListaDeTablas) {
    Ejecuta("DELETE FROM envio_t");
    Ejecuta(
        "CREATE TABLE FQVZPRUEBA (tip_doc_d INTEGER, doc_id_d TEXT, periodo TEXT, formulario TEXT, item TEXT, monto TEXT)");
    Ejecuta(
        "CREATE TABLE HFQVZPRUEBA (tip_doc_d INTEGER, doc_id_d TEXT, periodo TEXT, formulario TEXT, correl TEXT, monto "
        "TEXT, item TEXT)");
    Ejecuta("INSERT INTO FQVZPRUEBA VALUES (6,?,'2019','0QVZ','A','10')", {kRuc});
    for (const auto& [num, monto] : {std::pair{"1", "10"}, {"2", "20"}})
        Ejecuta("INSERT INTO FQVUEXPORTA (tip_doc_d, doc_id_d, periodo, formulario, num_dam, num_factura, mto_dam) "
                "VALUES (6, ?, '2019', '0QVZ', ?, 'F', ?)",
                {kRuc, num, monto});
    for (const char* t : {"FQVUEXPORTA", "FQVZPRUEBA", "CONTROL", "FQVZFALTA", "x; DROP TABLE CAB"})
        Ejecuta("INSERT INTO envio_t (formulario, tabla_o) VALUES ('0QVZ', ?)", {t});
    const auto r = Envia(t1_);
    EXPECT_EQ(r.tablas, (QStringList{"HCAB", "HDET", "HACTA", "HFQVUEXPORTA"}));
    EXPECT_EQ(dbBase
                  .Valor("SELECT group_concat(num_dam || '=' || mto_dam || '/' || correl) FROM (SELECT * FROM "
                         "HFQVUEXPORTA ORDER BY num_dam)")
                  .toString(),
              "1=10/001,2=20/001");
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM HFQVZPRUEBA"));
    EXPECT_TRUE(dbBase.HayFila("SELECT 1 FROM sqlite_master WHERE name='CAB'"));
}

TEST_F(EnvioTest, UnFalloNoDejaCopiaAMedias) {
    Ejecuta("CREATE TRIGGER falla BEFORE INSERT ON HACTA BEGIN SELECT RAISE(ABORT, 'sin espacio'); END");
    Anfitrion::ResultadoEnvio r;
    QString error;
    EXPECT_FALSE(Anfitrion::EnviaDeclaracion(dbBase, kRuc, t1_, &r, &error));
    EXPECT_EQ(error, "No se pudo copiar la declaración en HACTA.\nError Número : 3022\nsin espacio") << error.toStdString();
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM HCAB"));
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM HDET"));
    EXPECT_EQ(dbBase.Nivel(), 0);
    Ejecuta("DROP TRIGGER falla");
    EXPECT_EQ(Envia(t1_).correl, "001");
}

// A send the database refuses names its cause with the system's number and
// text, as a save does; nothing of the copy is kept, and once the cause is
// gone the return is sent whole.
class EnvioFalla : public EnvioTest, public CausaBase, public ::testing::WithParamInterface<CausaFallo> {};

TEST_P(EnvioFalla, DiceElNumeroYElTextoDeLaCausa) {
    const int numero = GetParam().numero;
    // Casillas enough that their copy needs pages the database does not have.
    {
        Transaccion t;
        for (int i = 0; i < 300; ++i)
            Ejecuta("INSERT INTO DET VALUES (6,?,'2019','0QVZ',0,?,'1500','01',0,'654321')", {kRuc, QString::number(500 + i)});
        ASSERT_TRUE(t.Confirma());
    }
    Provoca(numero, RutaBase());
    QString error;
    const bool enviada = Anfitrion::EnviaDeclaracion(dbBase, kRuc, t1_, nullptr, &error);
    Quita();
    EXPECT_FALSE(enviada);
    EXPECT_TRUE(error.endsWith(QString("\nError Número : %1\n").arg(numero) + DescripcionJet(numero))) << error.toStdString();
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM HCAB"));
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM HDET"));
    EXPECT_EQ(dbBase.Nivel(), 0);
    EXPECT_EQ(Envia(t1_).correl, "001");
    EXPECT_EQ(Cuenta("HDET", "001"), 302);
}

INSTANTIATE_TEST_SUITE_P(Causas, EnvioFalla, ::testing::ValuesIn(kCausasFallo),
                         [](const auto& i) { return std::string(i.param.nombre); });

// A return the module stored as inconsistent (estado 9) cannot be sent.
TEST_F(EnvioTest, DeclaracionConInconsistenciasNoSeEnvia) {
    Ejecuta("UPDATE CAB SET estado = 9 WHERE doc_id_d = ?", {kRuc});
    QString error;
    EXPECT_FALSE(Anfitrion::EnviaDeclaracion(dbBase, kRuc, t1_, nullptr, &error));
    EXPECT_EQ(error, Anfitrion::TextoInconsistente(kRuc));
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM HCAB"));
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM HDET"));
    EXPECT_EQ(dbBase.Nivel(), 0);
    Ejecuta("UPDATE CAB SET estado = 0 WHERE doc_id_d = ?", {kRuc});
    EXPECT_EQ(Envia(t1_).correl, "001");
}

TEST_F(EnvioTest, SinDeclaracionGrabadaNoEnviaNada) {
    QString error;
    EXPECT_FALSE(Anfitrion::EnviaDeclaracion(dbBase, "20102345674", t1_, nullptr, &error));
    EXPECT_TRUE(error.contains("20102345674"));
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM HCAB"));
}

TEST(NumeroOrdenTest, ElNumeroAsignadoPasaLaReglaDelModuloSoloParaSuCopia) {
    const QString control = Anfitrion::ControlEnvio(kRuc, "001", "2020-04-01T10:30:00");
    ASSERT_EQ(control.size(), 8);
    const QString orden = Anfitrion::NumeroOrdenAsignado(control);
    ASSERT_EQ(orden.size(), 8);  // it fits the command line's order-number field
    EXPECT_NE(orden[0], '0');    // and reads back the same from the numeric column
    EXPECT_TRUE(oUtilidad.ValidaNumeroOrden(control, orden, ""));
    // Typed against another copy, the same number fails the module's check.
    const QString otro = Anfitrion::ControlEnvio(kRuc, "002", "2020-05-01T10:30:00");
    EXPECT_NE(otro, control);
    EXPECT_FALSE(oUtilidad.ValidaNumeroOrden(otro, orden, ""));
}

}  // namespace
