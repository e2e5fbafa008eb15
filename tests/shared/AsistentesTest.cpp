#include <gtest/gtest.h>

#include "Asistentes.h"
#include "Base.h"
#include "Entorno.h"
#include "Filas.h"
#include "Globales.h"

using Filas::Clave;
using Filas::kRuc;

namespace {

const QString k128 = " Los pagos a cuenta mensuales de la casilla 128 no coinciden con el detalle";

class AsistentesTest : public PruebaConBase {
protected:
    void Casilla(const char* casilla, const char* valor) {
        Filas::Inserta(
            "DET",
            Clave(kRuc,
                  {{"casilla", casilla}, {"i_valor", valor}, {"idcasilla", "01"}, {"cnumero", "000000"}}));
    }
    void Pagos(int meses, const char* monto) {
        for (int m = 1; m <= meses; ++m)
            Filas::Inserta("ACTA", Clave(kRuc, {{"per_pag", QString("2019%1").arg(m, 2, 10, QChar('0'))},
                                                {"tipo_asist", "4"},
                                                {"saluti", monto},
                                                {"cNumero", "0"}}));
    }
    void Detalle(const char* anexo, const char* monto) {
        static int n = 0;
        Filas::Inserta(
            "FQVLADICDEDUC",
            Clave(kRuc, {{"anexo", anexo}, {"casilla", QString::number(++n)}, {"mto_adic_deduc", monto}}));
    }
    void Credito(const char* casilla, const char* monto) {
        static int n = 0;
        Filas::Inserta(
            "FQVWCREDITOS",
            Clave(kRuc, {{"casilla", casilla}, {"tip_norma", QString::number(++n)}, {"mto_credito", monto}}));
    }
    QStringList Textos() const {
        QStringList t;
        for (const auto& m : mensajes_->mensajes) t << m.texto;
        return t;
    }
};

TEST_F(AsistentesTest, PagosACuentaCuadranConElDetalle) {
    Casilla("128", "1200");
    Pagos(4, "300");
    EXPECT_TRUE(ValidaAsistentes(kRuc));
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

TEST_F(AsistentesTest, CasillaNegativaSeComparaEnValorAbsoluto) {
    Casilla("128", "-1200");
    Pagos(4, "300");
    EXPECT_TRUE(ValidaAsistentes(kRuc));
}

TEST_F(AsistentesTest, PagosQueNoCuadranAvisanConBlancoInicial) {
    Casilla("128", "1201");
    Pagos(4, "300");
    EXPECT_FALSE(ValidaAsistentes(kRuc));
    ASSERT_EQ(Textos(), QStringList{k128});
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, Mensajes::TituloPrograma());
}

TEST_F(AsistentesTest, SinCasilla128NoDebeHaberPagos) {
    EXPECT_TRUE(ValidaAsistentes(kRuc));
    Pagos(1, "10");
    EXPECT_FALSE(ValidaAsistentes(kRuc));
    EXPECT_EQ(Textos(), QStringList{k128.mid(1)});
}

TEST_F(AsistentesTest, AdicionesConSusCreditos) {
    Casilla("103", "5000");
    Detalle("103", "4000");
    Credito("546", "1000");
    EXPECT_TRUE(ValidaAsistentes(kRuc));
    dbBase.Ejecuta("UPDATE FQVWCREDITOS SET mto_credito='900'");
    EXPECT_FALSE(ValidaAsistentes(kRuc));
    EXPECT_EQ(Textos(), QStringList{"El valor de la casilla 103 no coincide con el detalle."});
}

TEST_F(AsistentesTest, DeduccionesSinCasillaSoloFallanConDetallePositivo) {
    Detalle("105", "0");
    EXPECT_TRUE(ValidaAsistentes(kRuc));
    Detalle("105", "10");
    EXPECT_FALSE(ValidaAsistentes(kRuc));
    EXPECT_EQ(Textos(), QStringList{"El valor de la casilla 105 no coincide con el detalle."});
}

TEST_F(AsistentesTest, VariasFallasUnAvisoCadaUnaEnOrden) {
    Casilla("128", "5");
    Casilla("103", "7");
    Detalle("105", "10");
    EXPECT_FALSE(ValidaAsistentes(kRuc));
    EXPECT_EQ(Textos(), (QStringList{k128, "El valor de la casilla 103 no coincide con el detalle.",
                                     "El valor de la casilla 105 no coincide con el detalle."}));
}

TEST_F(AsistentesTest, ErrorDeBaseHaceFallarLaValidacion) {
    // Without the additions table nothing can be compared: the check fails.
    dbBase.Ejecuta("DROP TABLE FQVLADICDEDUC");
    EXPECT_FALSE(ValidaAsistentes(kRuc));
    ASSERT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error al Ejecutar Sentencia SQL");
}

TEST_F(AsistentesTest, CasillaNoNumericaEsError) {
    Casilla("103", "ABC");
    ErrorSQL e;
    EXPECT_EQ(ComparaCasillaDetalle("103", "6", kRuc, sEjercicio, sCodFormulario, "0", false, "FQVLADICDEDUC",
                                    "MTO_ADIC_DEDUC", "", &e),
              "");
    EXPECT_TRUE(e.Hay());
    EXPECT_FALSE(ValidaAsistentes(kRuc));
}

}  // namespace
