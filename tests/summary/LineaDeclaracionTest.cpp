#include <gtest/gtest.h>

#include "LineaDeclaracion.h"

namespace {

QString Linea(const QString& tipo, const QString& numero, const QString& form, const QString& periodo,
              const QString& ind, const QString& orden) {
    return tipo + numero.leftJustified(15) + form + periodo + ind + orden;
}

const QString kBuena = Linea("06", "20100100101", "0QVZ", "201900", "1", "00000042");

TEST(LineaDeclaracion, CortaLosSeisCamposPorPosicion) {
    LineaDeclaracion l;
    QString error;
    ASSERT_TRUE(Linea::Corta(kBuena, &l, &error)) << error.toStdString();
    EXPECT_EQ(l.TipoDocumento, "06");
    EXPECT_EQ(l.NumeroDocumento, "20100100101    ");
    EXPECT_EQ(l.NumeroRecortado(), "20100100101");
    EXPECT_EQ(l.Formulario, "0QVZ");
    EXPECT_EQ(l.Periodo, "201900");
    EXPECT_EQ(l.Indicador, "1");
    EXPECT_EQ(l.NumeroOrden, "00000042");
    EXPECT_EQ(l.TipoNumero(), 6);
}

TEST(LineaDeclaracion, ArgumentosSeparadosSeUnenConUnBlanco) {
    // A shell splits the record at the single blank after a 14-character number.
    const QString linea = Linea("06", "20100100101234", "0QVZ", "201900", "1", "00000042");
    EXPECT_EQ(Linea::UneArgumentos(linea.split(u' ')), linea);
    LineaDeclaracion l;
    EXPECT_TRUE(Linea::Corta(Linea::UneArgumentos(linea.split(u' ')), &l, nullptr));
    EXPECT_EQ(l.NumeroRecortado(), "20100100101234");
}

struct CasoMalo {
    const char* nombre;
    QString linea;
    const char* motivo;  // part of the message that names the fault
};
void PrintTo(const CasoMalo& c, std::ostream* os) { *os << c.nombre; }

class LineaMala : public ::testing::TestWithParam<CasoMalo> {};

TEST_P(LineaMala, SeRechazaConSuMotivo) {
    const CasoMalo& c = GetParam();
    LineaDeclaracion l;
    l.Formulario = "sin tocar";
    QString error;
    EXPECT_FALSE(Linea::Corta(c.linea, &l, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.motivo))) << error.toStdString();
    EXPECT_EQ(l.Formulario, "sin tocar");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LineaMala,
    ::testing::Values(
        CasoMalo{"Vacia", "", "36 caracteres y tiene 0"},
        CasoMalo{"Corta", kBuena.left(35), "36 caracteres y tiene 35"},
        CasoMalo{"Larga", kBuena + "9", "36 caracteres y tiene 37"},
        CasoMalo{"TipoConLetra", Linea("0A", "20100100101", "0QVZ", "201900", "1", "00000042"),
                 "tipo de documento"},
        CasoMalo{"TipoConBlanco", Linea(" 6", "20100100101", "0QVZ", "201900", "1", "00000042"),
                 "tipo de documento"},
        CasoMalo{"NumeroEnBlanco", Linea("06", "", "0QVZ", "201900", "1", "00000042"), "número de documento"},
        CasoMalo{"NumeroConBlancoDelante", Linea("06", " 20100100101", "0QVZ", "201900", "1", "00000042"),
                 "número de documento"},
        CasoMalo{"NumeroConRuta", Linea("06", "../../etc/x", "0QVZ", "201900", "1", "00000042"),
                 "número de documento"},
        CasoMalo{"FormularioConBarra", Linea("06", "20100100101", "0Q/Z", "201900", "1", "00000042"),
                 "código de formulario"},
        CasoMalo{"PeriodoConLetras", Linea("06", "20100100101", "0QVZ", "2019AB", "1", "00000042"),
                 "período"},
        CasoMalo{"IndicadorPunto", Linea("06", "20100100101", "0QVZ", "201900", ".", "00000042"),
                 "indicador"},
        CasoMalo{"OrdenConBarra", Linea("06", "20100100101", "0QVZ", "201900", "1", "0000\\..1"),
                 "número de orden"},
        CasoMalo{"OrdenConBlancos", Linea("06", "20100100101", "0QVZ", "201900", "1", "     042"),
                 "número de orden"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
