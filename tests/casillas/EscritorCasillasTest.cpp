#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "Base.h"
#include "Control.h"
#include "Ejecucion.h"
#include "Entorno.h"
#include "Globales.h"
#include "TextoPrueba.h"
#include "casillas/EscritorCasillas.h"

using namespace Casillas;

namespace {

const char* kRuc = "20100066603";

class EscritorCasillas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
    }
    static QString Tabla(TablaCasillas t) { return t == TablaCasillas::DET ? "DET" : "TMPFQVWDET"; }
    QSqlRecord Fila(TablaCasillas t, const char* casilla) {
        QSqlQuery q = dbBase.Consulta("SELECT * FROM " + Tabla(t) + " WHERE doc_id_d = ? AND casilla = ?", {kRuc, casilla});
        return q.next() ? q.record() : QSqlRecord();
    }
    int Cuenta(TablaCasillas t) {
        return dbBase.Valor("SELECT count(*) FROM " + Tabla(t) + " WHERE doc_id_d = ?", {kRuc}).toInt();
    }
};

// What each value stores, in both tables; every written row carries the
// control number of its own columns.
TEST_F(EscritorCasillas, ValoresGuardadosYControl) {
    struct Caso {
        const char* valor;
        const char* picture;
        const char* guardado;  // nullptr: nothing written
    } casos[] = {
        {"1,234", "###########0", "1234"},  {"(1,000)", "###########0", "-1000"}, {"-5", "###########0", "-5"},
        {"12.5", "###########0", "13"},     {"0", "###########0", "0"},           {"3.5", "##0.#0", "3.50"},
        {"01/02/2019", "", "01/02/2019"},   {"  ", "###########0", nullptr},      {"\t", "###########0", nullptr},
        {"________", "###########0", nullptr},
    };
    for (TablaCasillas t : {TablaCasillas::DET, TablaCasillas::TMPFQVWDET}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE((Tabla(t) + " " + c.valor).toStdString());
            EjecutaOFalla("DELETE FROM " + Tabla(t));
            EXPECT_EQ(EscribeCasilla(t, "202", c.valor, QString(kRuc) + " ", "2019 ", c.picture), c.guardado != nullptr);
            const QSqlRecord r = Fila(t, "202");
            if (!c.guardado) {
                EXPECT_EQ(Cuenta(t), 0);
                continue;
            }
            ASSERT_FALSE(r.isEmpty());
            EXPECT_EQ(r.value("i_valor").toString(), c.guardado);
            EXPECT_EQ(r.value("idcasilla").toString(), "01");
            EXPECT_EQ(r.value("periodo").toString(), "2019");
            EXPECT_EQ(r.value("cnumero").toString(), CalculaControl(r, 6));
        }
    }
    EXPECT_FALSE(EscribeCasilla(TablaCasillas::DET, "202", QVariant(), kRuc, "2019"));
}

// An edit changes the amount and the control number; DET keeps the row's
// semana and estado, the work table resets estado to 0.
TEST_F(EscritorCasillas, EdicionConservaOReiniciaEstado) {
    for (TablaCasillas t : {TablaCasillas::DET, TablaCasillas::TMPFQVWDET}) {
        SCOPED_TRACE(Tabla(t).toStdString());
        EjecutaOFalla("INSERT INTO " + Tabla(t) +
                          " (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, idcasilla, estado, cnumero)"
                          " VALUES (6, ?, '2019', '0QVZ', 0, '203', '5', '01', 9, '000000')",
                      {kRuc});
        EXPECT_TRUE(EscribeCasilla(t, "203", "7,000", kRuc, "2019"));
        const QSqlRecord r = Fila(t, "203");
        EXPECT_EQ(r.value("i_valor").toString(), "7000");
        EXPECT_EQ(r.value("estado").toInt(), t == TablaCasillas::DET ? 9 : 0);
        EXPECT_EQ(r.value("cnumero").toString(), CalculaControl(r, 6));
        EXPECT_EQ(Cuenta(t), 1);
    }
}

TEST_F(EscritorCasillas, BorraYLeePorRangos) {
    for (const char* c : {"201", "202", "204", "205", "590", "781"})
        EscribeCasilla(TablaCasillas::DET, c, "10", kRuc, "2019");
    EXPECT_EQ(LeeCasillas(TablaCasillas::DET, kRuc, "2019", {{202, 204}, {590, 590}}).keys(), (QList<int>{202, 204, 590}));
    BorraCasillas(TablaCasillas::DET, kRuc, "2019", {{202, 204}, {590, 590}});
    EXPECT_EQ(LeeCasillas(TablaCasillas::DET, kRuc, "2019", {{0, 999}}).keys(), (QList<int>{201, 205, 781}));
    // Another return's rows are never touched.
    EscribeCasilla(TablaCasillas::DET, "202", "10", "20999999991", "2019");
    BorraCasillas(TablaCasillas::DET, kRuc, "2019", {{0, 999}});
    EXPECT_EQ(LeeCasillas(TablaCasillas::DET, "20999999991", "2019", {{202, 202}}).value(202), "10");
}

TEST_F(EscritorCasillas, CopiaEnviadaSeLeeDeLaHistoria) {
    EjecutaOFalla("INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, semana, casilla, i_valor, idcasilla,"
                  " estado, cnumero) VALUES (6, ?, '2019', '0QVZ', '002', 0, '203', '44', '01', 0, '000000')",
                  {kRuc});
    EscribeCasilla(TablaCasillas::DET, "203", "1", kRuc, "2019");
    EXPECT_EQ(LeeCasillas(TablaCasillas::DET, kRuc, "2019", {{202, 204}}, "002").value(203), "44");
    EXPECT_TRUE(LeeCasillas(TablaCasillas::DET, kRuc, "2019", {{202, 204}}, "001").isEmpty());
}

// A database error reaches the caller, so its unit of work rolls back whole.
TEST_F(EscritorCasillas, ErrorDeshaceLaUnidad) {
    try {
        Transaccion t;
        EscribeCasilla(TablaCasillas::DET, "202", "5", kRuc, "2019");
        EscribeCasilla(TablaCasillas::DET, "203", QString(40, '9'), kRuc, "2019", "");  // longer than i_valor holds
        t.Confirma();
        FAIL() << "no error raised";
    } catch (const FalloSQL&) {
    }
    EXPECT_EQ(Cuenta(TablaCasillas::DET), 0);
}

}  // namespace
