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

struct Tamano {
    int filas;
    int hojas;  // sheets the listing prints with that many rows
};

struct CasoListado {
    const char* nombre;
    const char* tabla;
    const char* numera;  // the key column that tells the rows apart
    Valores valores;
    std::vector<Tamano> tamanos;  // growing
    bool donaciones = false;      // printed when casilla 819 answers "1"
};

void PrintTo(const CasoListado& c, std::ostream* os) { *os << c.nombre; }

const std::vector<CasoListado>& Casos() {
    const QString fecha = QStringLiteral("2019-06-30");
    // Whole sheets of k rows: k - 1, k, k + 1, 2k and 2k + 1 rows.
    auto porHoja = [](int k) {
        return std::vector<Tamano>{{k - 1, 1}, {k, 1}, {k + 1, 2}, {2 * k, 2}, {2 * k + 1, 3}};
    };
    static const std::vector<CasoListado> c = {
        // 23 records under the headings of the first sheet, 24 on each further one.
        {"NoDomiciliados",
         "FQVUNODOMIC",
         "nro_doc",
         {{"Semana", 0},
          {"tipo_doc", "06"},
          {"tip_renta", "01"},
          {"mto_tasa", "30"},
          {"mto_no_retencion", "900"}},
         {{22, 1}, {23, 1}, {24, 2}, {47, 2}, {48, 3}, {49, 3}}},
        {"Desuso",
         "FQVKDESUSO",
         "num_inf_tecnico",
         {{"cod_activo", "01"},
          {"tip_documento", 6},
          {"num_documento", "1"},
          {"fec_inf_tecnico", fecha},
          {"fec_desuso", fecha},
          {"mto_bien", "10"}},
         porHoja(50)},
        {"PerdidasExtraordinarias",
         "FQVGPEREXTRA",
         "num_corr_perd",
         {{"fec_perd_extra", fecha}, {"ind_perd_cub", "1"}, {"mto_caso_fort", "5"}},
         porHoja(50)},
        {"Socios",
         "FQVGSOCIOS",
         "nro_doc_socio",
         {{"tipo_socio", "01"}, {"tipo_doc_socio", 6}, {"fec_nac_socio", fecha}, {"fec_cosnt_socio", fecha}},
         porHoja(50)},
        {"Mermas",
         "FQVGMERMAS",
         "num_inf_tecnico",
         {{"ind_inf_tecnico", 1},
          {"tip_documento", 6},
          {"num_documento", "1"},
          {"fec_inf_tecnico", fecha},
          {"mto_merma", "7"}},
         porHoja(50)},
        {"Desmedros",
         "FQVGDESMEDROS",
         "num_corr_desm",
         {{"ind_destruccion", 1},
          {"tip_documento", 6},
          {"num_documento", "1"},
          {"id_juzg_paz", "J"},
          {"fec_com_tavro", fecha},
          {"fec_destruccion", fecha},
          {"mto_desmedro", "8"}},
         porHoja(50)},
        {"Regalias",
         "FQVGREGALIAS",
         "num_documento",
         {{"tip_documento", 6}, {"fec_contrato", fecha}, {"mto_regalia", "9"}},
         porHoja(50)},
        {"OperacionesAdministradas",
         "FQVKOPERFIN",
         "correl_cont",
         {{"ind_tipo_oper", 1}, {"ind_plazo", "1"}, {"tip_documento", 6}, {"fec_ini_contrato", fecha}},
         porHoja(30)},
        {"OperacionesATerceros",
         "FQVKOPERFIN",
         "correl_cont",
         {{"ind_tipo_oper", 2}, {"ind_plazo", "0"}, {"tip_documento", 6}, {"fec_ini_contrato", fecha}},
         porHoja(30)},
        {"Alquileres",
         "FQVUALQUILER",
         "correl_pred",
         {{"tipo_doc", 6}, {"nro_doc", "1"}, {"mto_alquiler", "1200"}, {"tip_bien", 1}, {"des_bien", "1"}},
         porHoja(38)},
        {"Reorganizadas",
         "FQVKREOEMP",
         "nro_ruc",
         {{"casilla", "278"}, {"des_razon", "FUSIONADA SA"}},
         porHoja(50)},
        {"Colaboracion",
         "FQVUCOLDET",
         "nro_doc",
         {{"semana", 0}, {"cod_contrato", "1"}, {"tipo_doc", 6}, {"tipo", "1"}, {"por_participacion", "50"}},
         porHoja(23)},
        {"GastosRepresentacion",
         "FQVTGASREP",
         "nro_doc",
         {{"semana", 0}, {"tipo_doc", 6}, {"des_razon", "CLIENTE"}, {"mto_anual", "100"}},
         porHoja(23)},
        {"Exportaciones",
         "FQVUEXPORTA",
         "num_dam",
         {{"num_factura", "F1"}, {"fec_embarque", fecha}, {"mto_dam", "10"}, {"mto_factura", "10"}},
         porHoja(40)},
        {"Vehiculos",
         "FQVWvehic",
         "des_placa",
         {{"semana", 0}, {"cod_categ", "A2"}, {"fec_ing", fecha}},
         porHoja(23)},
        {"Investigacion",
         "FQVWGASINV",
         "correl_proyecto",
         {{"ind_beneficio", 1}, {"tip_proyecto", 1}, {"des_proyecto", "PROYECTO"}},
         porHoja(23)},
        {"RentaInternacional",
         "FQVXIDERTA",
         "correl_rta",
         {{"semana", 0}, {"cod_renta", "1"}, {"cod_pais", "999"}, {"des_pais", "X"}, {"mto_renta", "5"}},
         porHoja(23)},
        // The donations sheet prints, headings alone, even without rows.
        {"Donaciones",
         "FQVXDONAC",
         "num_documento",
         {{"tip_donacion", "A"},
          {"tip_modalidad", 1},
          {"tip_documento", 6},
          {"fec_donacion", fecha},
          {"mto_donacion", "10"}},
         {{0, 1}, {35, 1}, {36, 1}, {37, 2}, {72, 2}, {73, 3}},
         true},
    };
    return c;
}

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
