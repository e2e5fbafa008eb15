#include <gtest/gtest.h>

#include "Base.h"
#include "Entorno.h"
#include "Globales.h"
#include "TextoPrueba.h"
#include "casillas/FilasCasilla.h"

using namespace Casillas;

namespace {

const char* kRuc = "20100066603";

class Filas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
    }
    QString Valor(const char* casilla, const char* columna = "i_valor") {
        return dbBase
            .Valor(QString("SELECT %1 FROM DET WHERE doc_id_d = ? AND casilla = ?").arg(columna), {kRuc, casilla})
            .toString();
    }
};

TEST_F(Filas, GrabaCasillaValoresYClases) {
    struct Caso {
        const char* casilla;
        const char* valor;
        bool escribe;
        const char* guardado;
        const char* idcasilla;
    } casos[] = {
        {"100", "   ", false, "", ""},         {"101", "\t", false, "", ""},
        {"102", "________", false, "", ""},    {"100", "1234.6", true, "1235", "01"},
        {"207", "1234.6", true, "1234.6", "01"}, {"802", "S", true, "S", "01"},
        {"180", "1,500", true, "1500", "05"},   {"181", "20", true, "20", "05"},
        {"182", "20", true, "20", "01"},       {"253", "ana@x", true, "ana@x", "01"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(GrabaCasilla(c.casilla, c.valor, kRuc, "2019"), c.escribe) << c.casilla;
        EXPECT_EQ(Valor(c.casilla), c.guardado) << c.casilla;
        EXPECT_EQ(Valor(c.casilla, "idcasilla"), c.idcasilla) << c.casilla;
    }
    EXPECT_EQ(Valor("100", "cnumero").size(), 6);
}

TEST_F(Filas, SegundaGrabacionActualizaLaMismaFila) {
    ASSERT_TRUE(GrabaCasilla("100", "10", kRuc, "2019"));
    ASSERT_FALSE(dbBase.Ejecuta("UPDATE DET SET estado = 9 WHERE casilla = '100'").Hay());
    const QString control = Valor("100", "cnumero");
    ASSERT_TRUE(GrabaCasilla("100", "20", kRuc, "2019"));
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM DET WHERE casilla = '100'").toInt(), 1);
    EXPECT_EQ(Valor("100"), "20");
    EXPECT_EQ(Valor("100", "estado"), "9");
    EXPECT_NE(Valor("100", "cnumero"), control);
    EXPECT_EQ(ObtengoCasilla("100", kRuc), 20);
    EXPECT_EQ(ObtengoCasilla("555", kRuc), 0);
}

TEST_F(Filas, LaFotoDe103Y105DeshaceLoQueElAsistenteGuardo) {
    GrabaCasilla("530", "100", kRuc, "2019");
    GrabaCasilla("548", "7", kRuc, "2019");
    GrabaCasilla("100", "5", kRuc, "2019");
    ObtengoCas103(kRuc);
    ObtengoCas105(kRuc);
    // The assistants store new values afterwards.
    GrabaCasilla("530", "999", kRuc, "2019");
    GrabaCasilla("294", "50", kRuc, "2019");
    GrabaCasilla("100", "6", kRuc, "2019");
    CuadroCasilla103105(kRuc);
    EXPECT_EQ(Valor("530"), "100");
    EXPECT_EQ(Valor("294"), "");
    EXPECT_EQ(Valor("548"), "7");
    EXPECT_EQ(Valor("100"), "6");  // outside the sets: left alone
}

TEST(ComparaCasAsis, Casos) {
    struct Caso {
        const char* a;
        const char* b;
        const char* c;
        bool vacio;
    } casos[] = {{"1000", "600", "400", true}, {"1000", "600", "", false}, {"-1000", "600", "-400", true},
                 {"", "1", "2", true},         {"0", "1", "2", true}};
    for (const auto& c : casos) EXPECT_EQ(ComparaCasAsis(c.a, c.b, c.c).isEmpty(), c.vacio) << c.a << c.b << c.c;
    EXPECT_EQ(ComparaCasAsis("1000", "600", ""),
              "Estados Financieros: El valor de la casilla 1000 no coincide con la suma de la casilla 600 y ");
}

}  // namespace
