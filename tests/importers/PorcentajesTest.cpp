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

// The message of a percentage written wrong, the same for the depreciation
// rate, the contracts and the partners: with its sign whatever its
// decimals, and a negative one however its minus is written.
struct CasoMensaje {
    const char* escrito;
    const char* mensaje;
};
void PrintTo(const CasoMensaje& c, std::ostream* os) { *os << c.escrito; }

class MensajePorcentaje : public PruebaImportacion, public ::testing::WithParamInterface<CasoMensaje> {};

TEST_P(MensajePorcentaje, EsElMismoEnCadaTipo) {
    const CasoMensaje& c = GetParam();
    for (const CampoPorcentaje& campo : kCampos) {
        SCOPED_TRACE(campo.nombre);
        QString regActuales = QStringLiteral("0");
        const std::unique_ptr<Importacion::TipoLinea> tipo =
            *campo.sTipo
                ? Importadores::CreaTipoDetalle(QString::fromLatin1(campo.sTipo), kRuc, QStringLiteral("328"))
                : Importadores::CreaSocios(kRuc, regActuales, QString());
        const Revision r = Revisa(*tipo, QString::fromLatin1(campo.linea).arg(QString::fromUtf8(c.escrito)),
                                  campo.campos, *campo.sTipo ? 21 : 10);
        ASSERT_EQ(r.lineas.size(), 1) << r.lineas.join(u'\n').toStdString();
        EXPECT_TRUE(r.lineas[0].endsWith(QString::fromUtf8(c.mensaje))) << r.lineas[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Importadores, MensajePorcentaje,
    ::testing::Values(CasoMensaje{"12.50%", "El Porcentaje debe ser un número, sin el signo %."},
                      CasoMensaje{"12.5%", "El Porcentaje debe ser un número, sin el signo %."},
                      CasoMensaje{"50%", "El Porcentaje debe ser un número, sin el signo %."},
                      CasoMensaje{"-5", "El Porcentaje no puede ser negativo."},
                      CasoMensaje{"\u22125", "El Porcentaje no puede ser negativo."},
                      CasoMensaje{"-0.5", "El Porcentaje no puede ser negativo."}),
    [](const auto& i) { return "M" + std::to_string(i.index); });

}  // namespace
