// One rule for every percentage an import file holds: the depreciation rate
// of the fixed-asset kind "7" (field 3), a party's share of a collaboration
// contract (kind "12", field 6) and a partner's share (field 7). A figure
// written as the percentage boxes take it passes every kind; written with a
// "%", a sign, a thousands separator or an exponent, every kind refuses it
// with a report line, as the boxes would read another figure, or none.
#include "ApoyoImportacion.h"
#include "LineasDetalle.h"
#include "LineasSocios.h"

namespace {

struct CasoPorcentaje {
    const char* escrito;
    bool pasa;
};
void PrintTo(const CasoPorcentaje& c, std::ostream* os) { *os << c.escrito; }

// A kind's percentage field: the line that carries it ("%1" stands for it).
struct CampoPorcentaje {
    const char* nombre;
    const char* sTipo;  // "" for the partners
    const char* linea;
    int campos;
};

const CampoPorcentaje kCampos[] = {
    {"Tasa de depreciación", "7", "1|100|%1|0|0|0|0|0|0|0|", 10},
    {"Participación en el contrato", "12", "1|CONTRATO UNO|6|20456789014|SOCIO UNO|%1|0|", 7},
    {"Porcentaje del socio", "", "1|1|12345678|Juan Perez|01/01/1980||%1|01/01/2000|", 8},
};

class Porcentajes : public PruebaImportacion, public ::testing::WithParamInterface<CasoPorcentaje> {};

TEST_P(Porcentajes, UnaReglaParaCadaCampoDeCadaTipo) {
    const CasoPorcentaje& c = GetParam();
    for (const CampoPorcentaje& campo : kCampos) {
        SCOPED_TRACE(campo.nombre);
        QString regActuales = QStringLiteral("0");
        const std::unique_ptr<Importacion::TipoLinea> tipo =
            *campo.sTipo
                ? Importadores::CreaTipoDetalle(QString::fromLatin1(campo.sTipo), kRuc, QStringLiteral("328"))
                : Importadores::CreaSocios(kRuc, regActuales, QString());
        ASSERT_TRUE(tipo);
        const Revision r = Revisa(*tipo, QString::fromLatin1(campo.linea).arg(QString::fromUtf8(c.escrito)),
                                  campo.campos, *campo.sTipo ? 21 : 10);
        EXPECT_EQ(r.valida, c.pasa) << r.lineas.join(u'\n').toStdString();
        EXPECT_EQ(r.lineas.isEmpty(), c.pasa) << r.lineas.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Importadores, Porcentajes,
                         ::testing::Values(CasoPorcentaje{"12.5", true}, CasoPorcentaje{"12.50", true},
                                           CasoPorcentaje{"50", true}, CasoPorcentaje{"100", true},
                                           CasoPorcentaje{"12.50%", false}, CasoPorcentaje{"12.5%", false},
                                           CasoPorcentaje{"50%", false}, CasoPorcentaje{"5%", false},
                                           CasoPorcentaje{"5 %", false}, CasoPorcentaje{"+5", false},
                                           CasoPorcentaje{"1,5", false}, CasoPorcentaje{"1E1", false},
                                           CasoPorcentaje{"-5", false}, CasoPorcentaje{"\u22125", false},
                                           CasoPorcentaje{"150", false}, CasoPorcentaje{"12.555", false}),
                         [](const auto& i) { return "P" + std::to_string(i.index); });

// The messages of a percentage written with its sign, the same for the
// depreciation rate, the contracts and the partners whatever its decimals.
TEST_F(PruebaImportacion, UnPorcentajeConSuSignoDiceQueNoEsUnNumero) {
    for (const char* escrito : {"12.50%", "12.5%", "50%"}) {
        SCOPED_TRACE(escrito);
        auto tasa = Importadores::CreaTipoDetalle(QStringLiteral("7"), kRuc, QStringLiteral("328"));
        const Revision t = Revisa(*tasa, QStringLiteral("1|100|%1|0|0|0|0|0|0|0|").arg(escrito), 10);
        ASSERT_EQ(t.lineas.size(), 1);
        EXPECT_TRUE(
            t.lineas[0].endsWith(QStringLiteral("El Porcentaje debe ser un número, sin el signo %.")));
        auto contrato = Importadores::CreaTipoDetalle(QStringLiteral("12"), kRuc, QString());
        const Revision r =
            Revisa(*contrato, QStringLiteral("1|CONTRATO UNO|6|20456789014|SOCIO UNO|%1|0|").arg(escrito), 7);
        ASSERT_EQ(r.lineas.size(), 1);
        EXPECT_TRUE(
            r.lineas[0].endsWith(QStringLiteral("El Porcentaje debe ser un número, sin el signo %.")));
        QString regActuales = QStringLiteral("0");
        auto socio = Importadores::CreaSocios(kRuc, regActuales, QString());
        const Revision s = Revisa(
            *socio, QStringLiteral("1|1|12345678|Juan Perez|01/01/1980||%1|01/01/2000|").arg(escrito), 8, 10);
        ASSERT_EQ(s.lineas.size(), 1);
        EXPECT_TRUE(
            s.lineas[0].endsWith(QStringLiteral("El Porcentaje debe ser un número, sin el signo %.")));
    }
}

}  // namespace
