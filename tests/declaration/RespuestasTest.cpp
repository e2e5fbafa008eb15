// Every identification answer a save stores comes back when the return is
// opened again, so the checks do not ask for it a second time. A question
// that another answer opens is stored with that answer, as a save stores it.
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

// The answers that open a question, as stored beside it.
QList<std::pair<const char*, const char*>> Abren(const QString& casilla) {
    static const QHash<QString, QList<std::pair<const char*, const char*>>> k = {
        {"802", {{"807", "1"}, {"804", "0"}}},
        {"813", {{"804", "1"}}},
        {"816", {{"804", "1"}, {"813", "1"}}},
        {"820", {{"804", "1"}}},
        {"822", {{"804", "1"}}},
        {"860", {{"807", "1"}, {"810", "1"}}},
        {"811", {{"807", "1"}, {"810", "1"}, {"860", "1"}}}};
    return k.value(casilla);
}

TEST_P(Respuestas, VuelveAlAbrir) {
    const Respuesta& r = GetParam();
    for (const auto& [c, v] : Abren(QString::fromLatin1(r.casilla))) FilaDet("DET", kRuc, c, v);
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
