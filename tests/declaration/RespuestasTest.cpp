// Every identification answer a save stores comes back when the return is
// opened again, so the checks do not ask for it a second time.
#include <gtest/gtest.h>

#include "AyudaPrueba.h"
#include "ParOpciones.h"

namespace {

struct Respuesta {
    const char* casilla;
    const char* control;
    const char* codigo;  // as stored; it names the option selected
};

void PrintTo(const Respuesta& r, std::ostream* os) { *os << r.control << "=" << r.codigo; }

class Respuestas : public Declaracion, public ::testing::WithParamInterface<Respuesta> {};

TEST_P(Respuestas, VuelveAlAbrir) {
    const Respuesta& r = GetParam();
    FilaDet("DET", kRuc, QString::fromLatin1(r.casilla), QString::fromLatin1(r.codigo));
    auto w = Abre();
    ParOpciones* p = w->Opcion(QString::fromLatin1(r.control));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Seleccion(), QString::fromLatin1(r.codigo).toInt());
}

std::vector<Respuesta> Todas() {
    const std::pair<const char*, const char*> siNo[] = {
        {"807", "OptDomiciliado"},    {"803", "OptTipoCont"},      {"217", "OptInafectacion"},
        {"802", "OptBeneficiosTrib"}, {"804", "OptConvEstab"},     {"810", "OptLeyAmazonia"},
        {"809", "OptUbicAmazonia"},   {"860", "OptDomFiscal"},     {"811", "OptZona"},
        {"878", "OptITF"},            {"822", "OptMineria"},       {"820", "OptHidrocarburos"},
        {"823", "OptReorganizacion"}, {"819", "OptDonaciones"},    {"821", "OptActEco"},
        {"292", "OptColab"},          {"824", "OptItan"},          {"825", "OptItanAnexo"},
        {"813", "OptContMonExt"},     {"895", "optAutos"},         {"840", "optRentasInternacionales"}};
    std::vector<Respuesta> v;
    for (const auto& [c, o] : siNo)
        for (const char* codigo : {"0", "1"}) v.push_back({c, o, codigo});
    // Answers whose options are numbered from 1.
    for (const auto& [c, o] : {std::pair{"213", "OpRegRenta"}, {"870", "OptPlan"}, {"816", "OptDecPagMonExt"}})
        for (const char* codigo : {"1", "2"}) v.push_back({c, o, codigo});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Guardadas, Respuestas, ::testing::ValuesIn(Todas()));

}  // namespace
