#include <gtest/gtest.h>

#include "Base.h"
#include "Entorno.h"
#include "Filas.h"
#include "Globales.h"
#include "Lectores.h"

using Filas::Clave;
using Filas::kRuc;

namespace {

class LectoresTest : public PruebaConBase {
protected:
    void Casilla(const char* tabla, const char* casilla, const QVariant& valor, const QVariantMap& mas = {}) {
        QVariantMap m = {{"casilla", casilla},
                         {"i_valor", valor},
                         {"idcasilla", "01"},
                         {"estado", 0},
                         {"cnumero", "000000"}};
        for (auto it = mas.begin(); it != mas.end(); ++it) m.insert(it.key(), it.value());
        Filas::Inserta(tabla, Clave(kRuc, m));
    }
    void Acta(const char* mes, const char* tipo, const QVariantMap& montos) {
        QVariantMap m = {{"per_pag", mes}, {"tipo_asist", tipo}, {"factor", 0}, {"cNumero", "000000"}};
        for (auto it = montos.begin(); it != montos.end(); ++it) m.insert(it.key(), it.value());
        Filas::Inserta("ACTA", Clave(kRuc, m));
    }
    double Suma(const char* tabla, const char* columna, const char* casilla, const QString& ruc = kRuc,
                ErrorSQL* e = nullptr) {
        return SumaDetalle("6", ruc, sEjercicio, sCodFormulario, "0", false, tabla, columna, casilla, e);
    }
};

TEST_F(LectoresTest, CorrelativosEmpiezanEnUnoYSiguenAlMayorNumerico) {
    for (const char* tipo : {"1", "2", "3", "4"}) EXPECT_EQ(ObtieneCorrel(tipo), 1) << tipo;
    Filas::Inserta("TMPFQVUCOLCAB", Clave(kRuc, {{"semana", 0}, {"cod_contrato", "9"}}));
    Filas::Inserta("TMPFQVUCOLCAB", Clave(kRuc, {{"semana", 0}, {"cod_contrato", "10"}}));
    EXPECT_EQ(ObtieneCorrel("1"), 11);
    Filas::Inserta("TMPFQVUALQUILER", Clave(kRuc, {{"correl_pred", 4}}));
    EXPECT_EQ(ObtieneCorrel("3"), 5);
    Filas::Inserta("TMPFQVXIDERTA", Clave(kRuc, {{"semana", 0}, {"correl_rta", "12"}}));
    EXPECT_EQ(ObtieneCorrel("4"), 13);
    EXPECT_TRUE(sSql.contains("TMPFQVXIDERTA"));
}

TEST_F(LectoresTest, CorrelCreditosCuentaPorCasilla) {
    Filas::Inserta("TMPFQVWCREDITOS",
                   Clave(kRuc, {{"casilla", "136"}, {"correl_norma", "3"}, {"tip_norma", "1"}}));
    Filas::Inserta("TMPFQVWCREDITOS",
                   Clave(kRuc, {{"casilla", "136"}, {"correl_norma", "10"}, {"tip_norma", "2"}}));
    EXPECT_EQ(CorrelCreditos("136"), 11);
    EXPECT_EQ(CorrelCreditos("125"), 1);
    EXPECT_EQ(CorrelCreditos("' OR '1'='1"), 1);  // a value, never SQL
}

TEST_F(LectoresTest, ValorCasillaDeLaDeclaracionOLaCopiaEnviada) {
    Casilla("DET", "806", "1500");
    Casilla("HDET", "806", "700", {{"correl", "001"}});
    Casilla("HDET", "806", "800", {{"correl", "002"}});
    EXPECT_EQ(ValorCasilla("806", kRuc, sEjercicio, sCodFormulario), "1500");
    EXPECT_EQ(ValorCasilla("807", kRuc, sEjercicio, sCodFormulario), "0");
    EXPECT_EQ(ValorCasilla("806", kRuc, sEjercicio, sCodFormulario, true, "002"), "800");
    EXPECT_EQ(ValorCasilla("806", kRuc, sEjercicio, sCodFormulario, true, "003"), "0");
    // The RUC is used as given.
    EXPECT_EQ(ValorCasilla("806", kRuc + "  ", sEjercicio, sCodFormulario), "0");
}

TEST_F(LectoresTest, ValorCasillaSemanaDaVacioSinFila) {
    Casilla("DET", "128", "1200", {{"semana", 3}});
    const auto lee = [](const char* cas, const QString& ruc, bool conSemana, const char* semana = "0") {
        return ValorCasillaSemana(cas, "6", ruc, sEjercicio, sCodFormulario, semana, conSemana);
    };
    EXPECT_EQ(lee("128", kRuc, false), "1200");
    EXPECT_EQ(lee("129", kRuc, false), "");
    EXPECT_EQ(lee("128", kRuc + " ", false), "");
    EXPECT_EQ(lee("128", kRuc, true, "3"), "1200");
    EXPECT_EQ(lee("128", kRuc, true, "0"), "");
}

TEST_F(LectoresTest, LeeActaYCuentaActa) {
    Acta("201901", "4", {{"saluti", "100"}, {"compen", "50"}});
    Acta("201902", "4", {{"saluti", "10"}, {"pago_r", QVariant()}, {"pago_iean_r", "5"}});
    Acta("201901", "8", {{"saluti", "300"}, {"compen", "999"}});
    Acta("201902", "8", {{"saluti", "abc"}});
    const auto lee = [](const char* tipo, const QString& ruc) {
        return LeeActa("6", ruc, sEjercicio, sCodFormulario, "0", false, tipo);
    };
    EXPECT_EQ(lee("4", kRuc), 165);
    EXPECT_EQ(lee("8", kRuc), 300);         // saluti only; a text without a number counts 0
    EXPECT_EQ(lee("4", kRuc + "  "), 165);  // trimmed RUC
    EXPECT_EQ(lee("9", kRuc), 0);
    EXPECT_EQ(CuentaActa("06", kRuc + " ", sEjercicio, sCodFormulario, "0", false, "4"), 2);
    EXPECT_EQ(CuentaActa("6", kRuc, sEjercicio, sCodFormulario, "0", false, "7"), 0);
}

TEST_F(LectoresTest, SumaDetalleFiltraPorTabla) {
    Filas::Inserta("FQVLADICDEDUC",
                   Clave(kRuc, {{"anexo", "103"}, {"casilla", "1"}, {"mto_adic_deduc", "4000"}}));
    Filas::Inserta("FQVLADICDEDUC",
                   Clave(kRuc, {{"anexo", "103"}, {"casilla", "2"}, {"mto_adic_deduc", ""}}));
    Filas::Inserta("FQVLADICDEDUC",
                   Clave(kRuc, {{"anexo", "103"}, {"casilla", "3"}, {"mto_adic_deduc", QVariant()}}));
    Filas::Inserta("FQVLADICDEDUC",
                   Clave(kRuc, {{"anexo", "105"}, {"casilla", "1"}, {"mto_adic_deduc", "7"}}));
    Filas::Inserta("FQVURTAFTEEXT",
                   Clave(kRuc, {{"casilla", 123}, {"tip_doc_ext", 1}, {"mto_impuesto", "250"}}));
    Filas::Inserta("FQVXDONAC", Clave(kRuc, {{"tip_donacion", "1"}, {"mto_donacion", "40"}}));
    Filas::Inserta("FQVXDONAC", Clave(kRuc, {{"tip_donacion", "2"}, {"mto_donacion", "60"}}));
    Filas::Inserta("FQVWCREDITOS",
                   Clave(kRuc, {{"casilla", "546"}, {"tip_norma", "1"}, {"mto_credito", "900"}}));
    EXPECT_EQ(Suma("FQVLADICDEDUC", "MTO_ADIC_DEDUC", "103"), 4000);
    EXPECT_EQ(Suma("FQVLADICDEDUC", "MTO_ADIC_DEDUC", "105", kRuc + " "), 7);
    EXPECT_EQ(Suma("FQVURTAFTEEXT", "mto_impuesto", "123"), 250);
    EXPECT_EQ(Suma("FQVXDONAC", "mto_donacion", "999"), 100);  // every donation of the return
    EXPECT_EQ(Suma("FQVWCREDITOS", "mto_credito", "546"), 900);
    EXPECT_EQ(Suma("FQVWCREDITOS", "mto_credito", "554"), 0);
    EXPECT_EQ(Suma("FQVWCREDITOS", "mto_credito", "546", "20999999991"), 0);
}

TEST_F(LectoresTest, SumaDetalleRechazaNombresDesconocidos) {
    const struct {
        const char* tabla;
        const char* columna;
        int numero;
    } casos[] = {
        {"NOEXISTE", "mto_credito", 3078},
        {"FQVWCREDITOS; DROP TABLE DET", "mto_credito", 3078},
        {"FQVWCREDITOS", "mto_credito) FROM PARAM --", 3265},
        {"FQVWCREDITOS", "no_hay", 3265},
    };
    for (const auto& c : casos) {
        ErrorSQL e;
        EXPECT_EQ(Suma(c.tabla, c.columna, "546", kRuc, &e), 0);
        EXPECT_EQ(e.numero, c.numero) << c.tabla << " " << c.columna;
    }
    EXPECT_TRUE(dbBase.HayFila("SELECT 1 FROM sqlite_master WHERE name='DET'"));
}

TEST(IncrementaCorrel, AvanzaElContador) {
    short linea = 100;
    EXPECT_EQ(IncrementaCorrel(linea, 175), "275");
    EXPECT_EQ(linea, 275);
    EXPECT_EQ(IncrementaCorrel(linea, -300), "-25");
}

}  // namespace
