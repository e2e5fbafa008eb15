// A value too wide for its box, fitted inside it: broken into lines where a
// reader expects a break, on no more lines than its row holds, nothing lost.
#include <gtest/gtest.h>

#include "AjusteColumna.h"
#include "ImprimeQString.h"

namespace {

struct CasoParte {
    const char* nombre;
    const char* texto;
    int caracteres;
    QStringList lineas;
};
void PrintTo(const CasoParte& c, std::ostream* os) { *os << c.nombre; }

class Partes : public ::testing::TestWithParam<CasoParte> {};

// A figure breaks after a group separator: its sign and first group stay
// together, and no line reads as a figure of its own.
TEST_P(Partes, SeParteDondeSeLee) {
    const CasoParte& c = GetParam();
    EXPECT_EQ(AjusteColumna::Parte(QString::fromUtf8(c.texto), c.caracteres), c.lineas);
}

INSTANTIATE_TEST_SUITE_P(
    Cifras, Partes,
    ::testing::Values(
        CasoParte{"NegativaEnDosLineas", "-99,999,999,999,999", 18, {"-99,999,999,999,", "999"}},
        CasoParte{"NegativaEnDosLineasCortas", "-99,999,999,999,999", 12, {"-99,999,999,", "999,999"}},
        CasoParte{"ConDecimales", "99,999,999,999,999.99", 8, {"99,999,", "999,999,", "999.99"}},
        CasoParte{"EntreParentesis", "(99,999,999,999,999)", 13, {"(99,999,999,", "999,999)"}},
        CasoParte{"TasaYMonto", "-9999% -99,999,999,999,999", 14, {"-9999%", "-99,999,999,", "999,999"}},
        CasoParte{"SignoYPrimerGrupoMasLargosQueLaLinea", "-99,999", 2, {"-9", "9,", "99", "9"}},
        CasoParte{"UnaPalabraQueNoEsCifra", "MMMMMMMMMMMMMMMMMMMM", 7, {"MMMMMMM", "MMMMMMM", "MMMMMM"}},
        CasoParte{"PalabrasEnteras", "MMMM MMMM MMMM", 9, {"MMMM MMMM", "MMMM"}}),
    [](const ::testing::TestParamInfo<CasoParte>& i) { return std::string(i.param.nombre); });

struct CasoCaja {
    const char* nombre;
    QString texto;
    int tam;
    int ancho;  // twips of room from the text's x
    int alto;   // twips of the row, from its top rule to its bottom one
};
void PrintTo(const CasoCaja& c, std::ostream* os) { *os << c.nombre; }

class EnCaja : public ::testing::TestWithParam<CasoCaja> {};

// Whatever the text, its lines stay inside its row and its room, and spell
// it whole.
TEST_P(EnCaja, CabeEnSuFilaSinPerderNada) {
    const CasoCaja& c = GetParam();
    constexpr int y = 1550, arriba = 1495;
    const AjusteColumna::Bloque b =
        AjusteColumna::EnCaja(c.texto, c.tam, y, c.ancho, arriba, arriba + c.alto);
    ASSERT_FALSE(b.renglones.empty());
    EXPECT_GE(b.tam, 1);
    EXPECT_LE(b.tam, c.tam);
    QString junto;
    for (const AjusteColumna::Renglon& r : b.renglones) {
        SCOPED_TRACE(r.texto.toStdString());
        EXPECT_GE(r.y, arriba);
        EXPECT_LE(r.y + AjusteColumna::AltoLinea(b.tam), arriba + c.alto);
        EXPECT_LE(AjusteColumna::Ancho(r.texto, b.tam), c.ancho);
        junto += r.texto;
    }
    EXPECT_EQ(junto.remove(u' '), QString(c.texto).remove(u' '));
}

// A listing's row is 270 twips from rule to rule; a boxed casilla row too.
INSTANTIATE_TEST_SUITE_P(Filas, EnCaja,
                         ::testing::Values(
                             // The vehicle plate's column before its room grew: 458 twips at 7 points.
                             CasoCaja{"PlacaDe15EnColumnaEstrecha", QString(15, u'M'), 7, 458, 270},
                             CasoCaja{"PlacaDe20EnColumnaEstrecha", QString(20, u'M'), 7, 458, 270},
                             CasoCaja{"PlacaDe20", QString(20, u'M'), 7, 608, 270},
                             CasoCaja{"CifraAlLimite", QStringLiteral("-99,999,999,999,999"), 7, 958, 270},
                             CasoCaja{"NombreLargo", QString(100, u'M'), 8, 4800, 270},
                             CasoCaja{"UnaLineaQueCabe", QStringLiteral("ABC-123"), 8, 608, 270},
                             CasoCaja{"FilaBaja", QString(40, u'M'), 8, 1000, 120}),
                         [](const ::testing::TestParamInfo<CasoCaja>& i) {
                             return std::string(i.param.nombre);
                         });

}  // namespace
