#include <gtest/gtest.h>

#include "Vb.h"

namespace {

struct CasoFormato {
    const char* valor;
    const char* picture;
    const char* esperado;
};

void PrintTo(const CasoFormato& c, std::ostream* os) { *os << c.valor << " | " << c.picture; }

class FormatoTest : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatoTest, AplicaLaFigura) {
    const auto& c = GetParam();
    EXPECT_EQ(Vb::Formato(QString::fromUtf8(c.valor), QString::fromUtf8(c.picture)).toStdString(), c.esperado)
        << c.valor << " con " << c.picture;
}

INSTANTIATE_TEST_SUITE_P(
    Figuras, FormatoTest,
    ::testing::Values(CasoFormato{"1234567", "###,###,###,##0", "1,234,567"},
                      CasoFormato{"0", "###,###,###,##0", "0"},
                      CasoFormato{"-1500", "###,###,###,##0", "-1,500"},
                      CasoFormato{"-1500", "###,###,###,##0;(###,###,###,##0)", "(1,500)"},
                      CasoFormato{"1500", "(###,###,###,##0)", "(1,500)"},
                      CasoFormato{"2.5", "###########0", "3"},     // half away from zero
                      CasoFormato{"-2.5", "###########0", "-3"},
                      CasoFormato{"29.5", "############0", "30"},
                      CasoFormato{"12", "00000000", "00000012"},
                      CasoFormato{"7", "000000", "000007"},
                      CasoFormato{"1.5", "##0.#0", "1.50"},
                      CasoFormato{"100", "####0.00", "100.00"},
                      CasoFormato{"60.5", "####0.00", "60.50"},
                      CasoFormato{"0.125", "0.00", "0.13"},
                      CasoFormato{"1,500", "###########0", "1500"},
                      CasoFormato{"abc", "###,##0", "abc"},
                      CasoFormato{"", "###,##0", ""},
                      CasoFormato{"123456789012345", "##,###,###,###,##0", "123,456,789,012,345"}));

struct CasoVal {
    const char* texto;
    double esperado;
};

void PrintTo(const CasoVal& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class ValTest : public ::testing::TestWithParam<CasoVal> {};

TEST_P(ValTest, LeeElNumeroInicial) { EXPECT_DOUBLE_EQ(Vb::Val(QString::fromUtf8(GetParam().texto)), GetParam().esperado); }

INSTANTIATE_TEST_SUITE_P(Casos, ValTest,
                         ::testing::Values(CasoVal{"123", 123}, CasoVal{"  12 34", 1234}, CasoVal{"12abc", 12},
                                           CasoVal{"abc", 0}, CasoVal{"", 0}, CasoVal{"-3.5", -3.5},
                                           CasoVal{"1,500", 1}, CasoVal{"1e3", 1000}, CasoVal{".5", 0.5},
                                           CasoVal{"&H1F", 31}, CasoVal{"0QVZ", 0}, CasoVal{"20191231x", 20191231}));

TEST(EsNumero, AceptaYRechaza) {
    for (const char* si : {"1", " 12 ", "-3", "1,500", "12.5", "1e5", "(12)", "+7"})
        EXPECT_TRUE(Vb::EsNumero(QString::fromLatin1(si))) << si;
    for (const char* no : {"", "  ", "abc", "12a", ".", "-", "1.2.3", "0QVZ", "1e"})
        EXPECT_FALSE(Vb::EsNumero(QString::fromLatin1(no))) << no;
}

TEST(Redondeo, EnterosAlParYFormatoLejosDelCero) {
    struct C {
        const char* v;
        long long clng;
    };
    for (C c : {C{"0.5", 0}, C{"1.5", 2}, C{"2.5", 2}, C{"-2.5", -2}, C{"2.51", 3}, C{"3.5", 4}})
        EXPECT_EQ(Vb::CLng(Vb::ANumero(QString::fromLatin1(c.v))), c.clng) << c.v;
    EXPECT_EQ(Vb::Round(Vb::ANumero("2.345"), 2).Texto(), "2.34");
    EXPECT_EQ(Vb::Formato(Vb::ANumero("2.345"), "0.00"), "2.35");
}

TEST(Decimal, AritmeticaExacta) {
    // 100 x 29.5 % is exactly 29.5 and rounds to 30.
    const Decimal t = Decimal(100) * Vb::ANumero("29.5") / Decimal(100);
    EXPECT_EQ(t.Texto(), "29.5");
    EXPECT_EQ(Vb::Formato(t, "###########0"), "30");
    EXPECT_EQ((Vb::ANumero("0.1") + Vb::ANumero("0.2")).Texto(), "0.3");
    EXPECT_EQ((Decimal(1) / Decimal(3)).Texto(), "0.3333333333");
    EXPECT_EQ((Decimal(10) / Decimal(0)).Texto(), "0");
    EXPECT_EQ((Vb::ANumero("123456789012345") * Vb::ANumero("0.295")).Texto(), "36419752758641.775");
    EXPECT_EQ(Vb::Int(Vb::ANumero("-1.5")).Texto(), "-2");
    EXPECT_EQ(Vb::Fix(Vb::ANumero("-1.5")).Texto(), "-1");
}

// Numbers from imported files can be of any length: beyond what an amount
// holds they are refused, never wrapped around.
TEST(Decimal, NumerosDemasiadoGrandes) {
    Decimal d;
    // Past the range: the overflow error, never a wrong number.
    EXPECT_THROW(Decimal::Lee(QStringLiteral("1e99999999999999999999"), &d), ErrorEjecucion);
    EXPECT_THROW(Decimal::Lee(QStringLiteral("123456789012345678901234567890"), &d), ErrorEjecucion);
    EXPECT_THROW(Decimal::Lee(QStringLiteral("9e28"), &d), ErrorEjecucion);
    EXPECT_TRUE(Decimal::Lee(QStringLiteral("1e-99999999999999999999"), &d));
    EXPECT_TRUE(d.EsCero());
    EXPECT_TRUE(Decimal::Lee(QStringLiteral("999999999999999"), &d));
    EXPECT_EQ(d.Texto(), "999999999999999");
}

TEST(Fechas, ConviertenEntreCajaYBase) {
    EXPECT_EQ(Vb::DmaAIso("31/12/2019"), "2019-12-31");
    EXPECT_EQ(Vb::DmaAIso("31/02/2019"), "");
    EXPECT_EQ(Vb::DmaAIso("__/__/____"), "");
    EXPECT_EQ(Vb::IsoADma("2019-01-05"), "05/01/2019");
    EXPECT_EQ(Vb::IsoADma(""), "");
}

}  // namespace
