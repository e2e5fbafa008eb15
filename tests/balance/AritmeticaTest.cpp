// The row arithmetic, the amount rule of the import file, the column totals
// and the result of the exercise, as tables of cases.
#include "AritmeticaBalance.h"
#include "ApoyoBalance.h"
#include "LineasBalance.h"

namespace {

using Balance::CalcularSaldoCuenta;
using Balance::CalcularSumaMayor;
using Balance::LeeMonto;
using Balance::TextoMonto;

struct CasoFila {
    const char* tipo;
    const char* ini[2];
    const char* mov[2];
    const char* tran[2];
    const char* niif[2];
    // Ledger sums, balances, the debit and credit sides ("" : not computed).
    const char* suma[2];
    const char* saldo[2];
    const char* lado[2];
};

class FilaBalance : public ::testing::TestWithParam<CasoFila> {};

TEST_P(FilaBalance, DerivaSusParesDeLosEntrados) {
    const CasoFila& c = GetParam();
    const Balance::Par s = CalcularSumaMayor(c.tipo, c.ini[0], c.ini[1], c.mov[0], c.mov[1]);
    EXPECT_EQ(TextoMonto(s.debe), c.suma[0]);
    EXPECT_EQ(TextoMonto(s.haber), c.suma[1]);
    const Balance::SaldoCuenta r = CalcularSaldoCuenta(c.tipo, s.debe, s.haber, c.tran[0], c.tran[1], c.niif[0], c.niif[1]);
    if (*c.saldo[0] == '\0') {
        EXPECT_FALSE(r.calculado);
        return;
    }
    EXPECT_TRUE(r.calculado);
    EXPECT_EQ(TextoMonto(r.deudor), c.saldo[0]);
    EXPECT_EQ(TextoMonto(r.acreedor), c.saldo[1]);
    EXPECT_EQ(TextoMonto(r.debe), c.lado[0]);
    EXPECT_EQ(TextoMonto(r.haber), c.lado[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FilaBalance,
    ::testing::Values(
        // Balance sheet: initial balance plus movements, side by side.
        CasoFila{"1", {"1000", ""}, {"500", "2000"}, {"", ""}, {"", ""}, {"1500", "2000"}, {"0", "500"}, {"0", "500"}},
        // Results by nature: the initial balance does not count.
        CasoFila{"2", {"700", ""}, {"300", "100"}, {"", ""}, {"", ""}, {"300", "100"}, {"200", "0"}, {"200", "0"}},
        // A tie gives no balance; a credit transfer then a credit side.
        CasoFila{"1", {"800", ""}, {"", "800"}, {"", "50"}, {"", ""}, {"800", "800"}, {"0", "0"}, {"0", "50"}},
        // A debit balance of 100 against a credit NIIF adjustment of 300.
        CasoFila{"1", {"100", ""}, {"", ""}, {"", ""}, {"", "300"}, {"100", "0"}, {"100", "0"}, {"0", "200"}},
        CasoFila{"2", {"", ""}, {"100", "500"}, {"", ""}, {"50", ""}, {"100", "500"}, {"0", "400"}, {"0", "350"}},
        // Nothing entered: zeros in every derived pair.
        CasoFila{"1", {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"0", "0"}, {"0", "0"}, {"0", "0"}},
        // Fractions stay exact at four decimals; text after a number is not read.
        CasoFila{"1", {"0.1", "12abc"}, {"0.2", ""}, {"", ""}, {"", ""}, {"0.3", "12"}, {"0", "11.7"}, {"0", "11.7"}},
        // No type (account 89, or a code the chart lacks): 0 and 0, nothing else.
        CasoFila{"9", {"5", ""}, {"5", ""}, {"", ""}, {"", ""}, {"0", "0"}, {"", ""}, {"", ""}},
        CasoFila{"", {"5", ""}, {"5", ""}, {"", ""}, {"", ""}, {"0", "0"}, {"", ""}, {"", ""}}));

TEST(MontoBalance, LeeSuNumeroConCuatroDecimales) {
    EXPECT_EQ(LeeMonto("1500"), Decimal(1500));
    EXPECT_EQ(TextoMonto(LeeMonto("  12.34565")), "12.3456");  // halves to even
    EXPECT_EQ(TextoMonto(LeeMonto("12.34575")), "12.3458");
    EXPECT_EQ(TextoMonto(LeeMonto("x")), "0");
    EXPECT_EQ(TextoMonto(Decimal(-3)), "-3");
}

TEST(ReglaMonto, CadaFaltaConSuCodigoYPrecedencia) {
    const std::pair<const char*, const char*> casos[] = {
        {"", ""},
        {"0", ""},
        {"1234567890123", ""},
        {"12345678901234", "0984"},        // fourteen digits
        {"00000000000001", "0984"},        // leading zeros count
        {"1.5", "0980"},
        {"-1.5", "0980"},                  // the point first
        {"-123456789012345", "0984"},      // then the length
        {"-5", "0983"},                    // then the sign
        {"5a", "0885"},
        {"1,000", "0885"},
        {"+5", "0885"},
        {"5\b", "0885"},                   // no control characters in an amount
        {"5\r", "0885"},
    };
    for (const auto& [campo, codigo] : casos) EXPECT_EQ(Balance::ReglaMonto(QString::fromLatin1(campo)), codigo) << campo;
    EXPECT_EQ(Balance::MensajeCodigo("0984"),
              "El ingreso de los valores deben tener como máximo trece(13) números enteros");
}

class TotalesBalance : public PruebaBalance {};

TEST_F(TotalesBalance, SumaExactaYResultadoDelEjercicio) {
    Cuentas();
    Montos("101", {"1500", "", "", "", "", "", "", "", "", "", "1000", "", "300"});
    Montos("102", {"250.75", "", "", "", "", "", "", "", "", "", "", "400", "", "500"});
    Montos("103", {"12abc", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "x"});
    const Balance::Totales t = Balance::TotalesBalance();
    EXPECT_EQ(t[0].Texto(), "1762.75");
    EXPECT_EQ(t[15].Texto(), "0");
    const Balance::Resultado r = Balance::ResultadoEjercicio(t);
    // Assets 1000 against liabilities 400; losses 300 against gains 500.
    EXPECT_EQ(QStringList({r.c240, r.c241, r.c242, r.c243}), QStringList({"0", "600", "200", "0"}));
    Balance::Totales iguales{};
    const Balance::Resultado cero = Balance::ResultadoEjercicio(iguales);
    EXPECT_EQ(QStringList({cero.c240, cero.c241, cero.c242, cero.c243}), QStringList({"0", "0", "0", "0"}));
}

TEST_F(TotalesBalance, ExisteSoloConUnMontoEntrado) {
    Cuentas();
    EXPECT_FALSE(Balance::ExisteBalance());
    Montos("101", {"", "", "", "", "900"});  // a derived column only
    EXPECT_FALSE(Balance::ExisteBalance());
    Montos("101", {"", "", "", "", "", "", "", "", "", "", "", "", "", "", " "});  // a blank NIIF amount
    EXPECT_TRUE(Balance::ExisteBalance());
    Cuentas();
    Montos("1041", {"", "", "", "", "", "", "", "", "0"});
    EXPECT_TRUE(Balance::ExisteBalance());
}

TEST_F(TotalesBalance, ElPlanRevisadoUsaElCatalogoInstalado) {
    // The installed chart holds the general business plan only.
    EXPECT_EQ(Balance::PlanCatalogo("2"), "2");
    EXPECT_EQ(Balance::PlanCatalogo("1"), "2");
    Transaccion t;
    Balance::LlenaCuentas("1", false);
    t.Confirma();
    EXPECT_EQ(Cuenta("TMPFQVUBALANCE"), 1284);  // neither 891 nor 89
    EXPECT_EQ(Fila("89"), "<sin fila>");
    EXPECT_EQ(Balance::TipoCuenta("6211", "1"), "2");
    Ejecuta("INSERT INTO FQVLBALCUEN (formulario, plan, codigo, descrip, indica) VALUES ('0QVZ', '1', '10', 'Caja', '1')");
    EXPECT_EQ(Balance::PlanCatalogo("1"), "1");
    EXPECT_EQ(Balance::TipoCuenta("6211", "1"), "");
}

}  // namespace
