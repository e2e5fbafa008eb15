// The one reader of the markup: line kinds, the page model of the screen and
// the writer -> reader round trip.
#include <QFile>

#include "Entorno.h"
#include "ImprimeQString.h"
#include "Escritor.h"
#include "Marcado.h"
#include "Paginas.h"

namespace {

const QString kMuestra = QStringLiteral(ORV_FIXTURES_DIR "/reports/muestra.PRN");

struct CasoLinea {
    const char* linea;
    LineaMarcado::Tipo tipo;
    int x, y;
    const char* texto;
    bool negrita;
    int tamano, hoja;
};

TEST(LeeLinea, ReadsEveryKindAndPassesOverWhatDoesNotParse) {
    const CasoLinea casos[] = {
        {"pPos|5500|350|Pag. 01/01|False|10|0|", LineaMarcado::Texto, 5500, 350, "Pag. 01/01", false, 10, 0},
        {"pPos|10|350|   TOTAL|False|8|0|", LineaMarcado::Texto, 10, 350, "   TOTAL", false, 8, 0},
        {"pPos|10|175||false|8|2|", LineaMarcado::Texto, 10, 175, "", false, 8, 2},
        {"pPos|-5|175|X|TRUE|12|1|", LineaMarcado::Texto, -5, 175, "X", true, 12, 1},
        {"pPosVerti|500|1000|ABC|False|8|1|", LineaMarcado::Vertical, 500, 1000, "ABC", false, 8, 1},
        {"pCuadro|290|1900|15200|2270|3|", LineaMarcado::Cuadro, 290, 1900, "", false, 8, 3},
        {"pNuevaHoja", LineaMarcado::NuevaHoja, 0, 0, "", false, 8, 0},
        {"   pNuevaHoja", LineaMarcado::NuevaHoja, 0, 0, "", false, 8, 0},
        {"<!font!>Courier New<!/font!>", LineaMarcado::Fuente, 0, 0, "Courier New", false, 8, 0},
        {"<!nHojas!>7<!/nHojas!>", LineaMarcado::NumHojas, 0, 0, "7", false, 8, 0},
        {"<!Orientacion!>v<!/Orientacion!>", LineaMarcado::Orientacion, 0, 0, "v", false, 8, 0},
        // Lines the viewer passes over.
        {"<!bold!>", LineaMarcado::Nada, 0, 0, "", false, 8, 0},
        {"<!fontsize!>8<!/fontsize!>", LineaMarcado::Nada, 0, 0, "", false, 8, 0},
        {"", LineaMarcado::Nada, 0, 0, "", false, 8, 0},
        {"texto suelto", LineaMarcado::Nada, 0, 0, "", false, 8, 0},
        {"pPos|10|175|A|B|False|8|0|", LineaMarcado::Nada, 0, 0, "", false, 8, 0},
        {"pPos|xx|175|A|False|8|0|", LineaMarcado::Nada, 0, 0, "", false, 8, 0},
        {"pPos|10|175|A|False|8", LineaMarcado::Nada, 0, 0, "", false, 8, 0},
        {"pPos|10|99999|A|False|8|0|", LineaMarcado::Nada, 0, 0, "", false, 8, 0},
        {"pCuadro|1|2|3|", LineaMarcado::Nada, 0, 0, "", false, 8, 0},
        {"ppos|10|175|A|False|8|0|", LineaMarcado::Nada, 0, 0, "", false, 8, 0},
    };
    for (const CasoLinea& c : casos) {
        SCOPED_TRACE(c.linea);
        const LineaMarcado l = Marcado::LeeLinea(QString::fromUtf8(c.linea));
        EXPECT_EQ(l.tipo, c.tipo);
        if (l.tipo == LineaMarcado::Nada || l.tipo == LineaMarcado::NuevaHoja) continue;
        EXPECT_EQ(l.texto, QString::fromUtf8(c.texto));
        if (!l.EsDibujo()) continue;
        EXPECT_EQ(l.x, c.x);
        EXPECT_EQ(l.y, c.y);
        EXPECT_EQ(l.hoja, c.hoja);
        if (l.tipo == LineaMarcado::Cuadro) continue;
        EXPECT_EQ(l.negrita, c.negrita);
        EXPECT_EQ(l.tamano, c.tamano);
    }
    const LineaMarcado cuadro = Marcado::LeeLinea(QStringLiteral("pCuadro|290|1900|15200|2270|3|"));
    EXPECT_EQ(cuadro.x2, 15200);
    EXPECT_EQ(cuadro.y2, 2270);
}

TEST(LeeColor, DropsTheLastCharacterOfTheLiteral) {
    EXPECT_EQ(Marcado::LeeColor(QStringLiteral("&H00FFFFC0&")), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_EQ(Marcado::ValorColor(QStringLiteral("&H00FFFFC0")), 0x00FFFFCu);  // one digit short
    EXPECT_EQ(Marcado::ValorColor(QStringLiteral("&H80000005&")), 0x80000005u);
}

TEST(PaginasPantalla, PlacesLinesBySheetAndFillsGapsWithEmptySheets) {
    DocumentoPantalla doc;
    ASSERT_TRUE(Paginas::CargaPantalla(kMuestra, RangoPaginas{}, &doc));
    ASSERT_EQ(doc.hojas.size(), 4u);  // sheet 2 is missing from the file
    EXPECT_EQ(doc.hojas[0].lineas.size(), 4u);
    EXPECT_EQ(doc.hojas[0].lineas[1].texto, QStringLiteral("   TOTAL"));
    ASSERT_EQ(doc.hojas[1].lineas.size(), 2u);
    EXPECT_EQ(doc.hojas[1].lineas[0].tipo, LineaMarcado::Vertical);
    EXPECT_EQ(doc.hojas[1].lineas[1].texto, QString::fromUtf8("Dirección Ñ"));
    EXPECT_TRUE(doc.hojas[2].lineas.empty());
    EXPECT_EQ(doc.hojas[3].lineas.size(), 1u);
    EXPECT_EQ(doc.fondo, QColor(0xFC, 0xFF, 0x0F));  // the short literal, as read
}

TEST(PaginasPantalla, ARangeKeepsOnlyItsSheetsFromTheFirstSurface) {
    struct {
        int desde, hasta;
        std::vector<size_t> lineasPorHoja;
    } casos[] = {{2, 2, {2}}, {2, 4, {2, 0, 1}}, {4, 20, {1}}, {1, 1, {4}}};
    for (const auto& c : casos) {
        DocumentoPantalla doc;
        ASSERT_TRUE(Paginas::CargaPantalla(kMuestra, RangoPaginas{true, c.desde, c.hasta}, &doc));
        std::vector<size_t> n;
        for (const HojaPantalla& h : doc.hojas) n.push_back(h.lineas.size());
        EXPECT_EQ(n, c.lineasPorHoja) << c.desde << "-" << c.hasta;
    }
}

class IdaVuelta : public PruebaSinBase {};

TEST_F(IdaVuelta, WhatTheWriterWritesTheReaderReadsBack) {
    const QString ruta = Carpeta() + QStringLiteral("00000009.PRN");
    ASSERT_TRUE(Escritor::AbreReporte(ruta));
    iPaginaReporte = 1;
    AgregaLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    AgregaPos(300, 1500, QString::fromUtf8("  A|B Ñ "), true, 9, 0);
    AgregaCuadro(150, 300, 1700, 1640, 0);
    AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, 1);
    AgregaLinea(QStringLiteral("<!Orientacion!>H<!/Orientacion!>"));
    AgregaPos(10, 20, QStringLiteral("segunda"), false, 7, 1);
    ASSERT_TRUE(Escritor::CierraReporte());

    std::vector<LineaMarcado> leidas;
    ASSERT_TRUE(Paginas::Recorre(ruta, [&](const LineaMarcado& l) { leidas.push_back(l); }));
    ASSERT_EQ(leidas.size(), 6u);
    EXPECT_EQ(leidas[0].tipo, LineaMarcado::Fuente);
    EXPECT_EQ(leidas[1].tipo, LineaMarcado::Texto);
    EXPECT_EQ(leidas[1].texto, QString::fromUtf8("  A¦B Ñ "));
    EXPECT_TRUE(leidas[1].negrita);
    EXPECT_EQ(leidas[1].tamano, 9);
    EXPECT_EQ(leidas[2].tipo, LineaMarcado::Cuadro);
    EXPECT_EQ(leidas[2].x2, 1700);
    EXPECT_EQ(leidas[3].tipo, LineaMarcado::NuevaHoja);
    EXPECT_EQ(leidas[4].tipo, LineaMarcado::Orientacion);
    EXPECT_EQ(leidas[4].texto, QStringLiteral("H"));
    EXPECT_EQ(leidas[5].hoja, 1);
    EXPECT_EQ(leidas[5].y, 20);
}

}  // namespace
