#include <gtest/gtest.h>

#include <QRegularExpression>

#include "Entorno.h"
#include "LineaRep.h"
#include "Retorno.h"
#include "TextoWin.h"
#include "Verificacion.h"

namespace {

const QDateTime kAhora(QDate(2020, 3, 5), QTime(17, 4, 9));
const ClaveDeclaracion kClave{"06", kRucPrueba, "2019", "0QVZ"};

struct Detalle {
    const char* tabla;
    Valores valores;
};

struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> casillas;
    std::vector<Detalle> detalle;
    QStringList hallazgos;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

QString Distinta(const char* c) {
    return QStringLiteral(") El valor de la casilla %1 no coincide con el detalle.").arg(c);
}

class Checks : public PruebaConBase, public ::testing::WithParamInterface<Caso> {};

TEST_P(Checks, EscribeLosHallazgosEnOrden) {
    const Caso& c = GetParam();
    for (const auto& [casilla, valor] : c.casillas) ASSERT_FALSE(InsertaCasilla(casilla, valor).Hay());
    for (const Detalle& d : c.detalle) {
        const ErrorSQL e = InsertaFila(d.tabla, d.valores);
        ASSERT_FALSE(e.Hay()) << d.tabla << ": " << e.texto.toStdString();
    }
    const QString ruta = Carpeta() + "TMP/x.ERR";
    const Verificacion::Resultado r = Verificacion::VerificaEnvio(kClave, ruta, kAhora);
    EXPECT_TRUE(r.fallos.isEmpty()) << r.fallos.join("\n").toStdString();
    EXPECT_EQ(r.hallazgos, c.hallazgos);
    EXPECT_EQ(r.limpio, c.hallazgos.isEmpty());
    QStringList lineas;
    ASSERT_TRUE(TextoWin::LeeLineas(ruta, &lineas));
    EXPECT_EQ(lineas,
              Verificacion::LineasCabecera("0QVZ", kAhora).replaceInStrings(QRegularExpression("^$"), " ") +
                  c.hallazgos);
}

const Valores kFila = {};

INSTANTIATE_TEST_SUITE_P(
    Casos, Checks,
    ::testing::Values(
        Caso{"SinNada", {}, {}, {}},
        Caso{"MineriaFaltaUnaFila",
             {{"228", "2"}, {"238", "3"}},
             {{"FQVRMINERIA", kFila}, {"FQVRMINERIA", kFila}, {"FQVRMINERIA", kFila}},
             {"001) Los valores de la casilla 228 y de la casilla 238 no coinciden con la cantidad de "
              "concesiones de "
              "mineria con convenio y sin convenio."}},
        Caso{"MineriaSoloConConvenio",
             {{"228", "0"}, {"238", "3"}},
             {{"FQVRMINERIA", kFila}, {"FQVRMINERIA", kFila}, {"FQVRMINERIA", kFila}},
             {}},
        Caso{"MineriaSinCasillas",
             {{"822", "1"}},
             {},
             {"001) No ha ingresado la cantidad de concesiones de mineria con convenio en la casilla 238",
              "002) No ha ingresado la cantidad de concesiones de mineria sin convenio en la casilla 228"}},
        Caso{
            "ReorganizacionSinCasilla",
            {},
            {{"FQVKREOEMP", kFila}},
            {"001) El valor de la casilla 278 Cantidad de empresas participantes  no coincide con el detalle "
             "ingresado."}},
        Caso{"ExactaConCerosDelante",
             {{"123", "00123"}},
             {{"FQVURTAFTEEXT", {{"casilla", 123}, {"MTO_IMPUESTO", "123"}}}},
             {}},
        Caso{
            "VaciaConSumaNegativa", {}, {{"FQVWCREDITOS", {{"casilla", "136"}, {"MTO_CREDITO", "-50"}}}}, {}},
        Caso{"VaciaConSumaPositiva",
             {},
             {{"FQVWCREDITOS", {{"casilla", "136"}, {"MTO_CREDITO", "50"}}}},
             {"001" + Distinta("136")}},
        Caso{"DonacionRedondeada", {{"227", "1235"}}, {{"FQVXDONAC", {{"MTO_DONACION", "1234.50"}}}}, {}},
        Caso{"DonacionBajoElMedio",
             {{"227", "1235"}},
             {{"FQVXDONAC", {{"MTO_DONACION", "1234.49"}}}},
             {"001" + Distinta("227")}},
        Caso{"CreditosDe554",
             {{"105", "300"}},
             {{"FQVLADICDEDUC", {{"anexo", "105"}, {"MTO_ADIC_DEDUC", "200"}}},
              {"FQVWCREDITOS", {{"casilla", "554"}, {"MTO_CREDITO", "100"}}}},
             {}},
        Caso{"CreditosDeOtraCasilla",
             {{"105", "300"}},
             {{"FQVLADICDEDUC", {{"anexo", "105"}, {"MTO_ADIC_DEDUC", "200"}}},
              {"FQVWCREDITOS", {{"casilla", "546"}, {"MTO_CREDITO", "100"}}}},
             {"001" + Distinta("105")}},
        Caso{"SumaConPrimeraEnCero", {{"461", "0"}, {"670", "10"}}, {}, {}},
        Caso{"SumaDistinta",
             {{"461", "10"}, {"670", "4"}},
             {},
             {"001) El valor de la casilla 461 no coincide con la suma de la casilla 670 y 671"}},
        Caso{"RetencionesSinCasilla",
             {},
             {{"ACTA", {{"per_pag", "201901"}, {"tipo_asist", "8"}, {"saluti", "5"}, {"cNumero", "000000"}}}},
             {"001) Las Retenciones renta de tercera categoría de la casilla 130 no coinciden con el "
              "detalle"}},
        Caso{"RetencionesConTextoTrasElNumero",
             {{"130", "100abc"}},
             {{"ACTA", {{"per_pag", "201901"}, {"tipo_asist", "8"}, {"saluti", "60"}, {"compen", "7"}}},
              {"ACTA", {{"per_pag", "201902"}, {"tipo_asist", "8"}, {"saluti", "40"}}}},
             {}},
        Caso{"PagosACuentaSumanSeisColumnas",
             {{"128", "-100"}},
             {{"ACTA", {{"per_pag", "201901"}, {"tipo_asist", "4"}, {"saluti", "50"}, {"compen", "30"}}},
              {"ACTA", {{"per_pag", "201902"}, {"tipo_asist", "4"}, {"pago_iean_r", "20"}}}},
             {}},
        Caso{"PagosACuentaDistintos",
             {{"128", "99"}},
             {{"ACTA", {{"per_pag", "201901"}, {"tipo_asist", "4"}, {"saluti", "100"}}}},
             {"001) Los pagos a cuenta mensuales de la casilla 128 no coinciden con el detalle"}},
        Caso{"AnexosDeAdicionesPorValorAbsoluto",
             {{"275", "1"}},
             {{"FQVRADMINH", {{"MTO_ADICION_1", "100"}, {"MTO_ADICION_44", "-50"}}},
              {"FQVJHIDROCAR", {{"MTO_ADICIONES", "100"}}},
              {"FQVRMINERIA", {{"MTO_ADICIONES", "-50"}}}},
             {"001) El valor de la suma de las adiciones no coincide en la sección de minerías o "
              "hidrocarburos."}},
        Caso{"NumeracionSeguida",
             {{"123", "5"}, {"136", "7"}, {"361", "9"}},
             {},
             {"001" + Distinta("123"), "002" + Distinta("136"), "003" + Distinta("361")}}),
    [](const auto& info) { return std::string(info.param.nombre); });

class ChecksFallidos : public PruebaConBase {};

TEST_F(ChecksFallidos, UnaLecturaFallidaEsFalloYNoRepiteLineas) {
    ASSERT_FALSE(InsertaCasilla("123", "5").Hay());
    ASSERT_FALSE(InsertaCasilla("129", "8").Hay());
    ASSERT_FALSE(dbBase.Ejecuta("DROP TABLE FQVWCREDITOS").Hay());
    const Verificacion::Resultado r = Verificacion::VerificaEnvio(kClave, Carpeta() + "TMP/x.ERR", kAhora);
    EXPECT_EQ(r.hallazgos, QStringList{"001" + Distinta("123")});
    // Empty 103 and 105 never read the credits.
    ASSERT_EQ(r.fallos.size(), 3) << r.fallos.join("\n").toStdString();
    EXPECT_TRUE(r.fallos[0].startsWith("S5 (casilla 136)")) << r.fallos[0].toStdString();
    EXPECT_TRUE(r.fallos[1].startsWith("S5 (casilla 125)")) << r.fallos[1].toStdString();
    EXPECT_TRUE(r.fallos[2].startsWith("S13 (casilla 129)")) << r.fallos[2].toStdString();
}

TEST_F(ChecksFallidos, CasillaQueNoEsNumeroEsFallo) {
    ASSERT_FALSE(InsertaCasilla("123", "12x").Hay());
    const Verificacion::Resultado r = Verificacion::VerificaEnvio(kClave, Carpeta() + "TMP/x.ERR", kAhora);
    EXPECT_TRUE(r.hallazgos.isEmpty());
    ASSERT_EQ(r.fallos.size(), 1);
    EXPECT_TRUE(r.fallos[0].contains("12x"));
}

TEST(CabeceraResumenErrores, CuatroLineas) {
    const QStringList l = Verificacion::LineasCabecera("0QVZ", kAhora);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], "05/03/2020" + QString(70, ' ') + "17:04:09");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3],
              QString(20, ' ') + "Resumen de Inconsistencias en Información a Enviar - Formulario 0QVZ");
}

TEST(PasosDeVerificacion, OrdenDeLaTabla) {
    const QStringList p = Verificacion::NombresPasos();
    ASSERT_EQ(p.size(), 33);
    EXPECT_EQ(p.first(), "S1");
    EXPECT_EQ(p[2], "S3 (casilla 123)");
    EXPECT_EQ(p[3], "S4 (casilla 461)");
    EXPECT_EQ(p[13], "S7 (casilla 105)");
    EXPECT_EQ(p[26], "S8 (casilla 383)");
    EXPECT_EQ(p.last(), "S14");
}

}  // namespace
