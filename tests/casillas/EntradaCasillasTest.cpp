#include <gtest/gtest.h>

#include "TextoPrueba.h"
#include "casillas/EntradaCasillas.h"

using namespace Casillas;

namespace {

TEST(EntradaCasillas, TeclasQueAbrenAsistente) {
    struct Caso {
        int n, tecla;
        bool historico, abre;
    } casos[] = {
        {128, '5', false, true},    {128, kEnter, false, true}, {128, kRetroceso, false, true},
        {128, 'a', false, false},   {464, '5', false, false},   {464, kEnter, false, true},
        {227, kEnter, true, false}, {227, '1', true, true},     {227, kEnter, false, true},
        {113, kEnter, false, false}, {300, kEnter, false, false}, {877, kEnter, false, true},
    };
    for (const auto& c : casos) EXPECT_EQ(TeclaAbreAsistente(c.n, c.tecla, c.historico), c.abre) << c.n << " " << c.tecla;
}

TEST(EntradaCasillas, FiltroDeTeclas) {
    const QString sinFlag = QString(70, ' ') + "0";
    const QString conFlag = QString(70, ' ') + "1";
    struct Caso {
        int n;
        int tecla;
        QString tipoDoc;
        int queda;
    } casos[] = {
        {137, '1', "", '1'},       {137, '3', "", 0},          {137, kRetroceso, "", kRetroceso},
        {201, '-', "", 0},         {211, '-', "", '-'},        {201, 'a', "", 'A'},
        {201, 0xF1 /* ñ */, "", 0}, {300, 'a', "", 0},         {300, '7', "", '7'},
        {300, kEnter, "", 0},      {113, kEnter, "", 0},       {226, 'a', sinFlag, 'A'},
        {226, 'a', conFlag, 0},    {226, '4', conFlag, '4'},   {226, 'b', "", 'B'},
        {300, 22 /* Ctrl+V */, "", 0}, {225, '/', "", '/'},    {300, '-', "", 0},
    };
    for (const auto& c : casos) EXPECT_EQ(FiltraTecla(c.n, c.tecla, c.tipoDoc), c.queda) << c.n << " " << c.tecla;
}

TEST(EntradaCasillas, FormatosDeFoco) {
    struct Caso {
        int n;
        const char* antes;
        const char* alEntrar;
        int largoEntrar;
        const char* tecleado;
        const char* alSalir;
    } casos[] = {
        {105, "(1,234)", "1234", 17, "5678", "(5,678)"},
        {105, "", "", 17, "", ""},
        {101, "", "", 12, "0", "(0)"},
        {130, "", "", 12, "", "(0)"},
        {130, "(5)", "5", 12, "5", "(5)"},
        {131, "", "", 12, "", "(0)"},
        {300, "1,234,567", "1234567", 12, "1234567", "1,234,567"},
        {300, "", "", 12, "", ""},
        {227, "(1,234)", "-1234", 12, "1234", "(1,234)"},
        {208, "20100066603", "20100066603", 11, "20100066603", "20100066603"},
        {228, "7", "7", 2, "07", "7"},
        {113, "1,770", "1770", 17, "1770", "1,770"},
    };
    for (const auto& c : casos) {
        const TextoFoco e = AlEntrar(c.n, c.antes);
        EXPECT_EQ(e.texto, c.alEntrar) << c.n;
        EXPECT_EQ(e.largo, c.largoEntrar) << c.n;
        EXPECT_EQ(AlSalir(c.n, c.tecleado, true).texto, c.alSalir) << c.n;
    }
    // A disabled box shows its amount with the signed pattern.
    EXPECT_EQ(AlSalir(466, "-1234", false).texto, "(1,234)");
    // 226: the length of the chosen document type, 8 while it gives none.
    EXPECT_EQ(AlEntrar(226, "", QString(67, ' ') + "11 ").largo, 11);
    EXPECT_EQ(AlEntrar(226, "", "").largo, 8);
}

// An assistant's total is written into its box formatted; when the box is
// left before it is entered again, the amount keeps its thousands (1,600 was
// left as (1)) and a bracketed amount stays itself (it was left as (0)).
TEST(EntradaCasillas, UnMontoYaFormateadoSaleEntero) {
    const std::tuple<int, const char*, const char*> casos[] = {
        {227, "1,600", "(1,600)"}, {127, "(3,000)", "(3,000)"}, {131, "1,234,567", "(1,234,567)"},
        {136, "(175)", "(175)"},   {136, "2,500", "(2,500)"},   {328, "(12,000)", "(12,000)"},
        {136, "175", "(175)"},     {227, "", "(0)"},            {105, "", ""},
    };
    for (const auto& [n, texto, sale] : casos) EXPECT_EQ(AlSalir(n, texto, true).texto, QString::fromLatin1(sale)) << n << " " << texto;
}

TEST(EntradaCasillas, Ayudas) {
    DatosAyuda d;
    d.sEjercicio = "2019";
    d.sTasaRenta = "29.5";
    EXPECT_EQ(AyudaCasilla(113, d).linea1, "c113 = c110 * 29.5 %");
    d.sTasaRenta = "";
    EXPECT_EQ(AyudaCasilla(113, d).linea1, "c113 = c110 *  %");
    d.exonerado = true;
    EXPECT_EQ(AyudaCasilla(113, d).linea1, "c113 = 0");
    d.exonerado = false;
    d.convenio = true;
    EXPECT_EQ(AyudaCasilla(113, d).linea1, "");
    const Ayuda a111 = AyudaCasilla(111, d);
    EXPECT_TRUE(a111.linea2.startsWith("c111 =  - (Total saldo de Pérdidas al 31/12/2019 - c108)" + QString(24, ' ')));
    const Ayuda a138 = AyudaCasilla(138, d);
    EXPECT_FALSE(a138.cambia2);
    EXPECT_TRUE(a138.azul);
    EXPECT_EQ(AyudaCasilla(300, d).linea1, "Anotar los importes en soles sin considerar céntimos.");
    d.pestanaComplementaria = true;
    EXPECT_EQ(AyudaCasilla(300, d).linea2, "en los conceptos que le correspondan.");
    EXPECT_FALSE(AyudaCasilla(300, d).azul);
}

}  // namespace
