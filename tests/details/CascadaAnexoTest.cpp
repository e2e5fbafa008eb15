// The calculation cascade of the sector annexes, on the box model alone.
#include <gtest/gtest.h>

#include "CascadaAnexo.h"
#include "casillas/ModeloCasillas.h"

using namespace Anexo;

namespace {

// A box model run by one annex's cascade, as its window runs it.
struct Motor {
    explicit Motor(const DefCascada& def, std::initializer_list<int> cerradas = {}) : c(def, m) {
        for (int n = 0; n <= 36; ++n) m.Agrega(n);
        m.Agrega(270);
        for (int n : cerradas) {
            m.FijaHabilitada(n, false);
            m.FijaFondoBlanco(n, false);
        }
        m.FijaManejador([this](int n) { c.Cambio(n); });
    }
    void Pon(std::initializer_list<std::pair<int, const char*>> cajas) {
        for (const auto& [n, t] : cajas) m.FijaTexto(n, QString::fromUtf8(t));
    }
    QString operator[](int n) const { return m.Texto(n); }
    ModeloCasillas m;
    Cascada c;
};

struct Esperado {
    int caja;
    const char* texto;
};

void Comprueba(const Motor& a, std::initializer_list<Esperado> esperados, const char* caso) {
    for (const Esperado& e : esperados)
        EXPECT_EQ(a[e.caja], QString::fromUtf8(e.texto)) << caso << ": casilla " << e.caja;
}

}  // namespace

TEST(CascadaAnexo, MineriaDeVentasAImpuesto) {
    struct Caso {
        const char* nombre;
        std::initializer_list<std::pair<int, const char*>> cajas;
        std::initializer_list<Esperado> esperados;
    };
    const Caso casos[] = {
        {"pérdida antes de impuestos",
         {{8, "1,000"}, {9, "(400)"}, {13, "700"}},
         {{15, "0"}, {16, "(100)"}, {19, "0"}, {20, "(100)"}, {23, "0"}}},
        {"adiciones, deducciones y tasa",
         {{8, "1,000"}, {9, "400"}, {17, "50"}, {18, "(20)"}, {24, "29.50"}},
         {{15, "600"}, {16, "(0)"}, {19, "630"}, {20, "(0)"}, {23, "630"}, {26, "186"}}},
        {"impuesto mínimo mayor", {{8, "1,000"}, {24, "10"}, {25, "150"}}, {{23, "1,000"}, {26, "150"}}},
        {"sin tasa", {{8, "1,000"}, {25, "0"}}, {{26, "0"}}},
        {"pérdidas anteriores mayores", {{8, "500"}, {21, "(800)"}}, {{19, "500"}, {23, "0"}}},
    };
    for (const Caso& c : casos) {
        Motor a(CascadaMineria());
        a.Pon(c.cajas);
        Comprueba(a, c.esperados, c.nombre);
    }
}

TEST(CascadaAnexo, HidrocarburosEjemploCompleto) {
    Motor a(CascadaHidrocarburos(), {23});
    a.Pon({{8, "100,000"}, {9, "(60,000)"}, {10, "5,000"}, {13, "(10,000)"}});
    Comprueba(a, {{15, "35,000"}, {16, "(0)"}}, "resultado");
    a.Pon({{18, "2,000"}, {19, "(1,000)"}});
    Comprueba(a, {{20, "36,000"}, {21, "(0)"}}, "renta imponible");
    EXPECT_TRUE(a.m.Habilitada(23));  // a taxable income opens the Amazonía box
    a.Pon({{22, "(6,000)"}, {25, "29.50"}});
    Comprueba(a, {{24, "30,000"}, {27, "8,850"}}, "impuesto");
    a.Pon({{26, "9,000"}});
    Comprueba(a, {{27, "9,000"}}, "mínimo");
}

// Which boxes a result opens and closes, with their colour.
TEST(CascadaAnexo, CajasQueAbrenYCierranLosResultados) {
    struct Estado {
        int caja;
        bool abierta;
    };
    struct Caso {
        const char* nombre;
        const DefCascada& def;
        bool bandera;
        std::initializer_list<std::pair<int, const char*>> cajas;
        std::initializer_list<Estado> estados;
    };
    const Caso casos[] = {
        {"minería con pérdida",
         CascadaMineria(),
         true,
         {{27, "50"}, {22, "10"}, {8, "100"}, {9, "(300)"}},
         {{27, false}, {22, false}}},
        {"minería con utilidad",
         CascadaMineria(),
         true,
         {{8, "100"}, {9, "(300)"}, {8, "900"}},
         {{27, true}, {22, true}}},
        {"hidrocarburos con pérdida",
         CascadaHidrocarburos(),
         true,
         {{17, "50"}, {8, "100"}, {9, "(300)"}},
         {{17, false}, {23, false}}},
        {"hidrocarburos con utilidad",
         CascadaHidrocarburos(),
         true,
         {{8, "100"}, {9, "(300)"}, {8, "900"}},
         {{17, true}, {23, true}}},
        {"sin pérdida de otros contratos",
         CascadaHidrocarburos(),
         false,
         {{8, "100"}, {9, "(300)"}, {8, "900"}},
         {{17, false}, {23, true}}},
    };
    for (const Caso& c : casos) {
        Motor a(c.def, c.bandera ? std::initializer_list<int>{} : std::initializer_list<int>{17});
        a.c.bActivaPerdOtrCont = c.bandera;
        a.Pon(c.cajas);
        for (const Estado& e : c.estados) {
            EXPECT_EQ(a.m.Habilitada(e.caja), e.abierta) << c.nombre << ": casilla " << e.caja;
            EXPECT_EQ(a.m.FondoBlanco(e.caja), e.abierta) << c.nombre << ": casilla " << e.caja;
            if (!e.abierta) {
                EXPECT_EQ(a[e.caja], "") << c.nombre << ": casilla " << e.caja;
            }
        }
    }
}

TEST(CascadaAnexo, ReiSoloPreguntaFueraDeLaCargaYGrupoDeCreditosSigueAlImpuesto) {
    Motor a(CascadaMineria());
    EXPECT_EQ(a[34], "");  // the hidden credits group is empty until the tax changes
    std::vector<std::pair<int, int>> preguntas;
    bool cargando = true;
    a.c.cargando = [&] { return cargando; };
    a.c.confirmaExcluyentes = [&](int x, int y) { preguntas.emplace_back(x, y); };
    a.Pon({{11, "100"}});
    EXPECT_TRUE(preguntas.empty());
    cargando = false;
    a.Pon({{12, "(40)"}});
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0], std::make_pair(12, 11));
    EXPECT_EQ(a[15], "60");
    a.Pon({{24, "30"}});
    Comprueba(a, {{26, "18"}, {31, "18"}, {33, "0"}, {34, "18"}, {35, "(0)"}}, "créditos");
}
