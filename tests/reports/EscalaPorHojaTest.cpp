// Sheets of different sizes printed in one job: each takes the scale its own
// drawing needs on A4 (never enlarged), so a tall sheet does not shrink a
// short one, and every sheet keeps 5 mm of white at each edge of the paper.
#include <QRectF>
#include <cmath>

#include "Entorno.h"
#include "Impresion.h"
#include "MedidaHojas.h"
#include "TextoWin.h"

namespace {

struct Hoja {
    bool apaisada;
    QRectF caja;  // in twips: the one box the sheet draws around its text
};

struct CasoEscala {
    const char* nombre;
    std::vector<Hoja> hojas;
};
void PrintTo(const CasoEscala& c, std::ostream* os) { *os << c.nombre; }

// The room A4 leaves inside 5 mm of white, in twips.
constexpr double kMm = 1440.0 / 25.4;
double Espera(const Hoja& h) {
    const double ancho = ((h.apaisada ? 297 : 210) - 2 * Paginas::kBlancoMm) * kMm;
    const double alto = ((h.apaisada ? 210 : 297) - 2 * Paginas::kBlancoMm) * kMm;
    return std::min({1.0, ancho / h.caja.width(), alto / h.caja.height()});
}

class EscalaPorHoja : public PruebaSinBase, public ::testing::WithParamInterface<CasoEscala> {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("hojas.pdf"));
    }
    void TearDown() override {
        Impresion::FijaArchivoPdf(QString());
        PruebaSinBase::TearDown();
    }
};

TEST_P(EscalaPorHoja, CadaHojaASuEscalaYConSuBlanco) {
    const CasoEscala& c = GetParam();
    const QString ruta = Carpeta() + QStringLiteral("00000001.PRN");
    QStringList lineas{QStringLiteral("<!font!>Courier New<!/font!>")};
    for (size_t i = 0; i < c.hojas.size(); ++i) {
        const QRectF& r = c.hojas[i].caja;
        if (i > 0) lineas << QStringLiteral("pNuevaHoja");
        lineas << (c.hojas[i].apaisada ? QStringLiteral("<!Orientacion!>H<!/Orientacion!>")
                                       : QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));
        lineas << QStringLiteral("pCuadro|%1|%2|%3|%4|%5|")
                      .arg(qRound(r.left()))
                      .arg(qRound(r.top()))
                      .arg(qRound(r.right()))
                      .arg(qRound(r.bottom()))
                      .arg(i);
        lineas << QStringLiteral("pPos|%1|%2|99,999,999,999|False|5|%3|")
                      .arg(qRound(r.left()) + 100)
                      .arg(qRound(r.top()) + 100)
                      .arg(i);
    }
    ASSERT_TRUE(TextoWin::EscribeArchivo(ruta, lineas));

    MedidaHojas::Medida m;
    const Impresion::Resultado r = Impresion::ImprimeArchivo(ruta, RangoPaginas{});
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.paginas, static_cast<int>(c.hojas.size()));
    EXPECT_TRUE(m.Dentro()) << m.Fuera();
    EXPECT_EQ(m.Orilla(), "");
    ASSERT_EQ(m.Escalas().size(), c.hojas.size());
    for (size_t i = 0; i < c.hojas.size(); ++i)
        EXPECT_NEAR(m.Escalas().at(static_cast<int>(i)), Espera(c.hojas[i]), 2e-3) << "sheet " << i;
}

// A short sheet beside a tall one, each orientation; a sheet as wide as the
// research listing's.
INSTANTIATE_TEST_SUITE_P(Hojas, EscalaPorHoja,
                         ::testing::Values(CasoEscala{"CortaYLarga",
                                                      {{false, QRectF(300, 300, 10700, 4700)},
                                                       {false, QRectF(300, 300, 10700, 20000)},
                                                       {false, QRectF(150, 300, 10850, 15600)}}},
                                           CasoEscala{"LargaYCorta",
                                                      {{false, QRectF(300, 300, 10700, 20000)},
                                                       {false, QRectF(300, 300, 10700, 4700)}}},
                                           CasoEscala{"ApaisadasAnchaYAngosta",
                                                      {{true, QRectF(290, 840, 16410, 9000)},
                                                       {true, QRectF(290, 840, 14910, 9000)},
                                                       {false, QRectF(0, 0, 11900, 16000)}}}),
                         [](const ::testing::TestParamInfo<CasoEscala>& i) {
                             return std::string(i.param.nombre);
                         });

}  // namespace
