#include <gtest/gtest.h>

#include "Base.h"
#include "Entorno.h"
#include "Globales.h"
#include "TextoPrueba.h"
#include "Vb.h"
#include "casillas/CalculoDeclaracion.h"
#include "casillas/DetCasillas.h"

namespace {

const char* kRuc = "20100066603";

class Calculo : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
        modelo.Agrega(Casillas::ListaCasillas());
        modelo.Agrega(Casillas::CasillasVehiculo());
        modelo.FijaManejador([this](int n) { calc.Cambio(n); });
        calc.sRuc = kRuc;
        aDetCasillas.Limpia();
    }
    void Vehiculo(const char* placa, const char* deduce, const char* gasto, const char* dep, const char* sustituye = "0",
                  const char* gastoSus = "", const char* depSus = "") {
        const ErrorSQL e = dbBase.Ejecuta(
            "INSERT INTO TMPFQVWvehic (tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa, "
            "ind_ded_gasto, ind_sustitucion, mto_gasto, mto_dep, mto_gasto_sus, mto_dep_sus, cnumero) VALUES "
            "(6, ?, '2019', '0QVZ', 0, 'A2', ?, ?, ?, ?, ?, ?, ?, '000000')",
            {kRuc, placa, deduce, sustituye, gasto, dep, gastoSus, depSus});
        ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
    }
    void Det(const char* casilla, const char* valor) {
        ASSERT_FALSE(dbBase
                         .Ejecuta("INSERT INTO TMPFQVWDET (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, "
                                  "i_valor, idcasilla, estado, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, '01', 0, "
                                  "'000000')",
                                  {kRuc, casilla, valor})
                         .Hay());
    }
    QString Det(const char* casilla) {
        return dbBase.Valor("SELECT i_valor FROM TMPFQVWDET WHERE casilla = ?", {casilla}).toString();
    }
    ModeloCasillas modelo;
    CalculoDeclaracion calc{modelo};
};

TEST_F(Calculo, VehiculosConRegistroVacio) {
    calc.CalculaCasVeh();
    EXPECT_EQ(modelo.Texto(701), "0");
    EXPECT_EQ(modelo.Texto(702), "");
    EXPECT_EQ(modelo.Texto(703), "0");
    EXPECT_EQ(modelo.Texto(704), "0");
    EXPECT_EQ(Det("701"), "0");
    EXPECT_EQ(Det("704"), "0");
    EXPECT_EQ(Det("702"), "");
    EXPECT_TRUE(calc.cntVehVal());
}

TEST_F(Calculo, VehiculosGastoMaximoYAdicion) {
    // Two identified vehicles, one not identified, one substituted.
    Vehiculo("AAA111", "1", "10000", "2000");
    Vehiculo("BBB222", "1", "6000", "1000", "1", "3000", "500");
    Vehiculo("CCC333", "0", "4000", "900");
    Det("710", "4");
    Det("711", "4");
    modelo.FijaTexto(876, "1000");  // far below 3,200 UIT: one vehicle
    calc.CalculaCasVeh();
    EXPECT_EQ(modelo.Texto(701), "1");
    EXPECT_EQ(modelo.Texto(702), "25.00");
    EXPECT_EQ(modelo.Texto(877), "4");
    // M = 25 % of (16000 - 3000) = 3250; E = 2500 + 4000 + 13000 - 3250.
    EXPECT_EQ(modelo.Texto(703), "3,250");
    EXPECT_EQ(modelo.Texto(704), "16,250");
    EXPECT_EQ(Det("702"), "25.00");
    EXPECT_EQ(Det("704"), "16250");
    EXPECT_EQ(dbBase.Valor("SELECT cnumero FROM TMPFQVWDET WHERE casilla = '704'").toString().size(), 6);
    EXPECT_TRUE(calc.cntVehVal());  // the substituted vehicle counts twice
}

TEST_F(Calculo, LimiteDeVehiculosPorIngresos) {
    // UIT of 2018 (the year before the exercise) from the installed parameters.
    calc.CntMaxVeh();
    const Decimal uit = Vb::ValDec(calc.sUIT);
    ASSERT_FALSE(uit.EsCero());
    struct Caso {
        long long uits;
        int extra;
        int maximo;
    } casos[] = {{0, 0, 1}, {3200, 0, 1}, {3200, 1, 2}, {16100, 0, 2}, {16100, 1, 3}, {20000, 0, 3}, {32300, 1, 5}};
    for (const auto& c : casos) {
        modelo.FijaTexto(876, (Decimal(c.uits) * uit + Decimal(c.extra)).Texto());
        EXPECT_EQ(calc.CntMaxVeh(), c.maximo) << c.uits << "+" << c.extra;
    }
}

// The income-tax rate by the identification answers, and the coefficients.
TEST_F(Calculo, TasaDeLaRentaPorRespuestas) {
    calc.sUITEjercicio = "4200";
    struct Caso {
        const char* nombre;
        std::function<void(RespuestasIdent&)> respuestas;
        const char* base;
        const char* impuesto;
        const char* tasa;
        const char* coef610;
    } casos[] = {
        {"general", [](RespuestasIdent&) {}, "100", "30", "29.5", "0.3000"},
        {"general sin renta", [](RespuestasIdent&) {}, "0", "0", "29.5", "0.0150"},
        {"exonerado", [](RespuestasIdent& r) { r.OptTipoCont = 1; }, "10000", "0", "0", "0"},
        {"exonerado guardado", [](RespuestasIdent& r) { r.sCas803 = "1"; }, "10000", "0", "0", "0"},
        // An inafecto taxpayer's tax page holds nothing, as its save stores nothing there.
        {"inafecto", [](RespuestasIdent& r) { r.OptInafectacion = 1; }, "10000", "", "0", ""},
        {"agrario", [](RespuestasIdent& r) { r.sBeneficio = "1"; }, "10000", "1,500", "15", "0.1500"},
        {"amazonia zona 1",
         [](RespuestasIdent& r) {
             r.OptLeyAmazonia = 1;
             r.OptDomFiscal = 1;
             r.OptZona = 0;
         },
         "10000", "1,000", "10", "0.1000"},
        {"amazonia zona 2",
         [](RespuestasIdent& r) {
             r.OptLeyAmazonia = 1;
             r.OptDomFiscal = 1;
             r.OptZona = 1;
         },
         "10000", "500", "5", "0.0500"},
        {"amazonia sin domicilio", [](RespuestasIdent& r) { r.OptLeyAmazonia = 1; }, "10000", "2,950", "29.5", "0.2950"},
        {"comercio amazonia", [](RespuestasIdent& r) { r.OptUbicAmazonia = 1; }, "10000", "1,000", "10", "0.1000"},
        // 15 UIT at 10 % and the rest at 29.5 %: 6,300 + 29.5 % of 37,000.
        {"mype", [](RespuestasIdent& r) { r.OpRegRenta = 2; }, "100000", "17,215", "29.5", "0.1722"},
    };
    for (const auto& c : casos) {
        calc.id = RespuestasIdent{};
        c.respuestas(calc.id);
        modelo.LimpiaSinEventos();
        modelo.FijaTexto(461, c.base);  // the income statement carries the base to 110
        EXPECT_EQ(modelo.Texto(113), c.impuesto) << c.nombre;
        EXPECT_EQ(calc.sTasaRenta, c.tasa) << c.nombre;
        EXPECT_EQ(modelo.Texto(610), c.coef610) << c.nombre;
    }
}

TEST_F(Calculo, UITDelAnio) {
    struct Caso {
        const char* anio;
        const char* uit;
    } casos[] = {{"2018", "4150"}, {"2019", "4200"}, {"1900", ""}, {"2099", "4200"}};
    for (const auto& c : casos) {
        calc.CargaUIT(c.anio);
        EXPECT_EQ(calc.sUIT, c.uit) << c.anio;
    }
    calc.CargaUIT2();
    EXPECT_EQ(calc.sUITEjercicio, "4200");
    modelo.FijaTexto(227, "(1,234)");
    EXPECT_EQ(calc.ValeCasilla(227), -1234);
    modelo.FijaTexto(227, "  ");
    EXPECT_EQ(calc.ValeCasilla(227), 0);
}

TEST_F(Calculo, LimitesDelCoeficienteSinImpuesto) {
    struct Caso {
        std::function<void(RespuestasIdent&)> respuestas;
        const char* limite;
    } casos[] = {
        {[](RespuestasIdent&) {}, "0.015"},
        {[](RespuestasIdent& r) { r.sBeneficio = "2"; }, "0.008"},
        {[](RespuestasIdent& r) { r.OptUbicAmazonia = 1; }, "0.005"},
        {[](RespuestasIdent& r) {
             r.OptLeyAmazonia = 1;
             r.OptDomFiscal = 1;
             r.OptZona = 1;
         },
         "0.003"},
    };
    for (const auto& c : casos) {
        calc.id = RespuestasIdent{};
        c.respuestas(calc.id);
        EXPECT_EQ(calc.LimiteCoeficiente().Texto(), c.limite);
    }
}

}  // namespace
