#include <gtest/gtest.h>

#include "Base.h"
#include "Entorno.h"
#include "Filas.h"
#include "Globales.h"
#include "Parametros.h"
#include "Vb.h"

using Filas::Clave;
using Filas::kRuc;

namespace {

class ParametrosTest : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        Filas::TiposDoc();
    }
};

TEST_F(ParametrosTest, DescParamYLaReglaDeOtros) {
    EXPECT_EQ(DescParam("044", "0", 11, 32), "");
    EXPECT_EQ(DescParam("044", "1", 11, 32), Vb::Rellena("DNI", 11));
    EXPECT_EQ(DescParam("44", "1", 11, 32), "");    // the list is compared as text
    EXPECT_EQ(DescParam("044", " 1", 11, 32), "");  // the key is not trimmed
    EXPECT_EQ(DescParam("044", "1", 5, 200), "");   // past the end of Funcion
    Filas::Param("856", "1", "2019-01 15/02/2020");
    EXPECT_EQ(DescParam("856", "1", 10, 9), "15/02/2020");
    EXPECT_TRUE(ExisteArgumento("856", " 1 "));
    EXPECT_FALSE(ExisteArgumento("856", "2"));
}

TEST_F(ParametrosTest, NombresDeTiposDeDocumento) {
    EXPECT_EQ(DescTipoDoc("6", 1), Vb::Rellena("REG. UNICO DE CONTRIBUYENTES", 30));
    EXPECT_EQ(DescTipoDoc(" 6 ", 2), Vb::Rellena("RUC", 11));
    EXPECT_EQ(DescTipoDoc("06", 2), "");  // stored as "6"
}

TEST_F(ParametrosTest, UsoDeTiposDeDocumento) {
    const struct {
        const char* codigo;
        int posicion;
        bool esperado;
    } casos[] = {{"2", 0, false},  {"3", 89, false}, {"6", 0, true},  {"6", 89, true},
                 {"6", 97, false}, {"7", 97, true},  {"9", 0, false}, {" 1 ", 82, true}};
    for (const auto& c : casos)
        EXPECT_EQ(ValidaUsoTipoDoc(c.codigo, c.posicion), c.esperado) << c.codigo << c.posicion;
}

TEST_F(ParametrosTest, NumeroDeDocumentoPorTipo) {
    const struct {
        const char* tipo;
        const char* numero;
        bool esperado;
    } casos[] = {
        {"06", "20100070970", true},
        {"6", "2010007097", false},
        {"6", "201000709701", false},
        {"6", "2010007097A", false},
        {"06  -  REG. UNICO", "20100070970", true},
        {"7", "A", true},
        {"7", "AB12CD34EF56", true},
        {"7", "AB12CD34EF567", false},
        {"7", "AB-123", false},
        {"1", "12345678", true},
        {"1", "1234567", false},
        {"", "12345678", false},
        {"1", "   ", false},
        {"9", "123", false},
        {"1", " 12345678", false},  // the length rule trims, the character rule does not
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaNumDoc(c.tipo, c.numero), c.esperado) << c.tipo << " " << c.numero;
}

TEST_F(ParametrosTest, UitDelAnioOElUltimoAnterior) {
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero='404'");
    Filas::Param("404", "19920101", "00001040.00");
    Filas::Param("404", "20040101", "00003200.00");
    Filas::Param("404", "20180101", "00004150.50");
    Filas::Param("404", "20190101", "00004200.00");
    const struct {
        const char* anio;
        const char* uit;
    } casos[] = {{"2019", "4200"}, {"2020", "4200"}, {"2018", "4150.5"}, {"2003", "1040"},
                 {"1992", "1040"}, {"1991", ""},     {"' OR '1'='1", ""}};
    for (const auto& c : casos) {
        EXPECT_EQ(ObtieneUIT(c.anio), c.uit) << c.anio;
        EXPECT_EQ(ObtieneUITPeriodo(c.anio), c.uit) << c.anio;
    }
}

TEST_F(ParametrosTest, TotalDeLosSocios) {
    const QVariant cero = TotalPorcentajeSocios();
    EXPECT_EQ(cero.metaType().id(), QMetaType::Int);
    EXPECT_EQ(cero.toInt(), 0);
    Filas::Inserta("TMPFQVGSOCIOS",
                   Clave(kRuc, {{"tipo_socio", "1"}, {"nro_doc_socio", "A"}, {"porcentaje", "60.5"}}));
    Filas::Inserta("TMPFQVGSOCIOS",
                   Clave(kRuc, {{"tipo_socio", "1"}, {"nro_doc_socio", "B"}, {"porcentaje", "39.5"}}));
    Filas::Inserta("TMPFQVGSOCIOS",
                   Clave(kRuc, {{"tipo_socio", "1"}, {"nro_doc_socio", "C"}, {"porcentaje", QVariant()}}));
    EXPECT_EQ(TotalPorcentajeSocios().toString(), "100.00");
}

TEST(PosicionUltima, UltimaAparicion) {
    EXPECT_EQ(PosicionUltima("a|b|", "|"), 4);
    EXPECT_EQ(PosicionUltima("a|bc", "|"), 2);
    EXPECT_EQ(PosicionUltima("abcd", "|"), 0);
    EXPECT_EQ(PosicionUltima("", "|"), 0);
    EXPECT_EQ(PosicionUltima("aBb", "b"), 3);
    EXPECT_EQ(PosicionUltima("aB", "b"), 0);
}

}  // namespace
