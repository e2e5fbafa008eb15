// The page-count pre-pass against the report the print dialog writes: every
// listing of the report body filled around its sheet boundaries, printed
// with and without annexes, for a stored return and for a sent copy. The
// estimate, the count tag, the sheets written and the count the page-range
// dialog offers are one number, and it is the number of sheets the listing's
// layout takes.
#include <QDir>
#include <QLineEdit>
#include <ostream>
#include <string>
#include <vector>

#include "ApoyoDialogo.h"
#include "DatosAnexos.h"
#include "ListadosReporte.h"
#include "Reportes.h"
#include "Ventanas.h"
#include "frmImpxPag.h"

namespace {

// The sheets the annexes of a return without annex rows take on the PCGE
// plan: 103 (three), the two excess details, 105, the credits of 103 and
// 105, 108, the second sheet of 464, four asset assistants, three payments.
constexpr int kHojasAnexos = 13 + 4;
// Sheets 0 to 3 and the first complementary sheet.
constexpr int kHojasFijas = 5;

class Estimacion : public ConAnexos {
protected:
    void SetUp() override {
        ConAnexos::SetUp();
        RegistraReportesVentanas();
        QDir().mkpath(sRutaRpt);
        SiembraDeclaracion("EMPRESA DEMO SAC");
        sSysUser = QStringLiteral("ADMIN");
        bRangoPaginas = false;
    }
    void TearDown() override {
        Ventanas::FijaMostrador([](QDialog*) {});
        bRangoPaginas = false;
        ConAnexos::TearDown();
    }

    // Rows of the listing, numbered from desde, in the stored table and in
    // the history copy of the sent copy 001.
    static void Llena(const CasoListado& c, int desde, int hasta) {
        for (int i = desde; i < hasta; ++i) {
            const Valores v = Une(c.valores, {{c.numera, QString::number(1000 + i)}});
            Fila(c.tabla, v);
            Fila(c.tabla, v, "001");
        }
    }
    // A row of another sent copy of the same return, which no count of copy
    // 001 may take.
    static void OtraCopia(const CasoListado& c) {
        Fila(c.tabla, Une(c.valores, {{c.numera, QStringLiteral("9999")}}), "002");
    }
    static void Donaciones(const char* respuesta) {
        Casilla(819, respuesta);
        Casilla(819, respuesta, "001");
    }

    // Prints through "Preliminar" and checks every count against the sheets
    // the report takes.
    void Comprueba(bool historico, bool anexos, int hojas) {
        SCOPED_TRACE(std::string(historico ? "sent copy" : "stored return") +
                     (anexos ? ", with annexes" : ""));
        const int total = hojas + (anexos ? kHojasAnexos : 0);
        QString rango;
        Ventanas::FijaMostrador([&](QDialog* d) {
            if (auto* r = qobject_cast<frmImpxPag*>(d)) rango = r->txtTotPaginas->text();
        });
        mensajes_->mensajes.clear();
        const QStringList l = ImprimeConDialogo(historico, 0, anexos);
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        EXPECT_EQ(CuentaLineas(l, QStringLiteral("pNuevaHoja")) + 1, total);
        ASSERT_FALSE(Hojas(l).isEmpty());
        EXPECT_EQ(Hojas(l).last() + 1, total);
        EXPECT_EQ(iTotalHojas, total);
        EXPECT_TRUE(l.contains(QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(total)));
        EXPECT_EQ(rango, QString::number(total));
        EXPECT_EQ(iNumHojas, total);
    }
    void CompruebaLas4(int hojas) {
        for (bool historico : {false, true})
            for (bool anexos : {false, true}) Comprueba(historico, anexos, hojas);
    }
};

class EstimacionPorListado : public Estimacion, public ::testing::WithParamInterface<CasoListado> {};

TEST_P(EstimacionPorListado, EstimateIsTheSheetsPrintedAroundEachBoundary) {
    const CasoListado& c = GetParam();
    if (c.donaciones) Donaciones("1");
    OtraCopia(c);
    int filas = 0;
    for (const Tamano& t : c.tamanos) {
        SCOPED_TRACE(std::string(c.nombre) + ", " + std::to_string(t.filas) + " rows");
        Llena(c, filas, t.filas);
        filas = t.filas;
        CompruebaLas4(kHojasFijas + t.hojas);
    }
}

INSTANTIATE_TEST_SUITE_P(Listados, EstimacionPorListado, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<CasoListado>& i) {
                             return std::string(i.param.nombre);
                         });

// Every listing at once, past its second sheet: the sheets of one push the
// next on, and the estimate still adds up to what is printed.
TEST_F(Estimacion, EveryListingTogether) {
    Donaciones("1");
    int hojas = kHojasFijas;
    for (const CasoListado& c : Casos()) {
        Llena(c, 0, c.tamanos.back().filas);
        OtraCopia(c);
        hojas += c.tamanos.back().hojas;
    }
    CompruebaLas4(hojas);
}

// Without the donations answer the rows neither print nor count.
TEST_F(Estimacion, DonationRowsWithoutTheAnswerTakeNoSheet) {
    const CasoListado& donaciones = Casos().back();
    ASSERT_TRUE(donaciones.donaciones);
    Llena(donaciones, 0, 40);
    Donaciones("0");
    CompruebaLas4(kHojasFijas);
}

}  // namespace
