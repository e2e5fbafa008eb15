// The balance-in-favour assistant of casilla 127 over DET.
#include <QPushButton>

#include "ApoyoAsistentes.h"
#include "Mensajes.h"

namespace {

const QString kCierre =
    "Sr. Contribuyente, si usted ha utilizado el saldo a favor generado en la DJ anual 2018 en los periodos "
    "tributarios "
    "enero y febrero del 2020 deberá de consignar dichos montos en la casilla 204";
const QString kNoMenor = " La casilla 202 no puede ser menor a la suma de la casilla 203 + 204.";

QStringList Filas127() {
    return PruebaAsistentes::Filas(
        "SELECT casilla, i_valor, idcasilla FROM DET WHERE doc_id_d = ? AND casilla IN "
        "('202','203','204') ORDER BY casilla",
        {kRuc});
}

struct Caso {
    const char *a202, *a203, *a204;
    const char* caja127;
    bool refusa;
    QStringList filas;
    const char* resultado;
};

using SaldoFavorVentana = PruebaAsistentes;

class SaldoFavor : public PruebaAsistentes, public ::testing::WithParamInterface<Caso> {};

TEST_P(SaldoFavor, TecleaYAcepta) {
    const Caso c = GetParam();
    bool abierta = false;
    guion["frmSaldoFavorEjercAnt"] = [&](QDialog* w) {
        EXPECT_EQ(Hijo<QWidget>(w, "lblTab3B(40)")->property("text").toString(),
                  "( - ) Saldo a favor del ejercicio 2018 aplicado en el ejercicio 2019");
        Escribe(w, "txtValor(202)", c.a202);
        Escribe(w, "txtValor(203)", c.a203);
        Escribe(w, "txtValor(204)", c.a204);
        EXPECT_EQ(Texto(w, "txtValor(202)"), c.a202);  // never reformatted
        EXPECT_EQ(Texto(w, "txtValor(127)"), c.caja127);
        Pulsa(w, "cmdAccion(0)");
        abierta = w->isVisible();
        if (abierta) Pulsa(w, "cmdAccion(1)");
    };
    EXPECT_EQ(Abre("frmAnexo127", "", {}, {}, 0).toString(), c.resultado);
    EXPECT_EQ(abierta, c.refusa);
    EXPECT_EQ(mensajes_->Contiene(kNoMenor), c.refusa);
    // The closing notice follows "Aceptar" and "&Salir", never a refusal.
    ASSERT_FALSE(mensajes_->mensajes.empty());
    EXPECT_EQ(mensajes_->mensajes.back().texto, kCierre);
    EXPECT_EQ(mensajes_->mensajes.back().Icono(), Msg::Critico);
    EXPECT_EQ(Filas127(), c.filas);
    EXPECT_EQ(Cab(), c.refusa ? "" : "0");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SaldoFavor,
    ::testing::Values(Caso{"", "", "", "", false, {}, ""},
                      Caso{"100", "60", "40", "0", false, {"202|100|01", "203|60|01", "204|40|01"}, "(0)"},
                      Caso{"100", "70", "40", "0", true, {}, ""},
                      Caso{"1500", "", "", "1,500", false, {"202|1500|01"}, "(1,500)"},
                      // A balance of ten digits: the result is shown and handed back whole.
                      Caso{"1500000000", "250000", "", "1,499,750,000", false, {"202|1500000000|01", "203|250000|01"},
                           "(1,499,750,000)"},
                      Caso{"", "5", "", "0", true, {}, ""}));

TEST_F(SaldoFavorVentana, CargaDETYBorraLoQueSeVacia) {
    Casilla("DET", "202", "3000");
    Casilla("DET", "203", "1000");
    guion["frmSaldoFavorEjercAnt"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "txtValor(202)"), "3000");
        EXPECT_EQ(Texto(w, "txtValor(127)"), "2,000");
        Hijo(w, "txtValor(203)")->clear();
        EXPECT_EQ(Texto(w, "txtValor(127)"), "3,000");
        Pulsa(w, "cmdAccion(0)");
    };
    EXPECT_EQ(Abre("frmAnexo127", "(2,000)").toString(), "(3,000)");
    EXPECT_EQ(Filas127(), QStringList{"202|3000|01"});
    EXPECT_EQ(Cab(), "");  // a stored return's header is not touched
}

TEST_F(SaldoFavorVentana, SalirDevuelveLaCasillaEntreParentesis) {
    const std::pair<const char*, const char*> casos[] = {
        {"(1,500)", "(1,500)"}, {"", ""}, {"0", "(0)"}, {"1500", "(1,500)"}};
    guion["frmSaldoFavorEjercAnt"] = [](QDialog* w) {
        Escribe(w, "txtValor(202)", "10");
        Pulsa(w, "cmdAccion(1)");
    };
    for (const auto& [entra, sale] : casos) EXPECT_EQ(Abre("frmAnexo127", entra).toString(), sale) << entra;
    EXPECT_TRUE(Filas127().isEmpty());
}

TEST_F(SaldoFavorVentana, DeUnaCopiaEnviadaMuestraSusFilas) {
    Casilla("HDET", "202", "800", "001");
    Casilla("HDET", "202", "900", "002");
    guion["frmSaldoFavorEjercAnt"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "txtValor(202)"), "900");
        EXPECT_TRUE(Hijo(w, "txtValor(202)")->isReadOnly());
        EXPECT_FALSE(Hijo<QPushButton>(w, "cmdAccion(0)")->isEnabled());
        w->close();  // the close box leaves as "&Salir" does
    };
    EXPECT_EQ(Abre("frmAnexo127", "-900", {}, {}, 1, true, "002").toString(), "(900)");
    EXPECT_TRUE(Filas127().isEmpty());
}

TEST_F(SaldoFavorVentana, FallaAlGrabarNoTocaNada) {
    Casilla("DET", "202", "50");
    FallaAlInsertar("DET", "NEW.casilla = '203'");
    bool abierta = false;
    guion["frmSaldoFavorEjercAnt"] = [&](QDialog* w) {
        Escribe(w, "txtValor(202)", "0");
        Escribe(w, "txtValor(203)", "10");
        Pulsa(w, "cmdAccion(0)");
        abierta = w->isVisible();
        Pulsa(w, "cmdAccion(1)");
    };
    EXPECT_EQ(Abre("frmAnexo127", "", {}, {}, 0).toString(), "");
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(mensajes_->Textos().contains("falla de prueba"));
    EXPECT_EQ(Filas127(), QStringList{"202|50|01"});
    EXPECT_EQ(Cab(), "");
}

}  // namespace
