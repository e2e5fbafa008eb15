// The writer core: the exact lines of each markup command and the sheet rule.
#include <QFile>

#include "Entorno.h"
#include "ImprimeQString.h"
#include "Escritor.h"
#include "Globales.h"
#include "TextoWin.h"

namespace {

class Escritura : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        ruta_ = Carpeta() + QStringLiteral("00000001.PRN");
        ASSERT_TRUE(Escritor::AbreReporte(ruta_));
        Escritor::FijaReloj([] { return QDateTime(QDate(2020, 3, 31), QTime(9, 5, 7)); });
        sEjercicio = QStringLiteral("2019");
        sCodFormulario = QStringLiteral("0QVZ");
        sMargenReporte.clear();
        sRucActual = QStringLiteral("20100100100");
        sRazonActual = QStringLiteral("EMPRESA SAC");
    }
    void TearDown() override {
        Escritor::CierraReporte();
        Escritor::FijaReloj(nullptr);
        PruebaSinBase::TearDown();
    }
    QStringList Lineas() {
        Escritor::CierraReporte();
        QFile f(ruta_);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        EXPECT_TRUE(b.isEmpty() || b.endsWith("\r\n"));
        QStringList l = TextoWin::DecodificaCp1252(b).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }
    QString ruta_;
};

TEST_F(Escritura, AgregaPosAndAgregaCuadroWriteTheirExactLines) {
    iPaginaReporte = 1;
    AgregaPos(300, 1500, QStringLiteral("RUC"), false, 8, 0);
    AgregaPos(5500, 350, QStringLiteral("Pag. 01/01"), true, 10, 3);
    AgregaPos(300, 1500, QStringLiteral("pNuevaHoja"), true, 9, 4);
    AgregaPos(0, 0, QStringLiteral("<!Orientacion!>H<!/Orientacion!>"), false, 8, 1);
    AgregaPos(-20, 7, QStringLiteral("A|B Ñ"), false, 8, 0);
    AgregaCuadro(290, 1900, 15200, 2270, 3);
    iPaginaReporte = 2;  // tags reach the file only on the first page
    AgregaPos(0, 0, QStringLiteral("<!Orientacion!>V<!/Orientacion!>"), false, 8, 1);
    EXPECT_EQ(Lineas(), (QStringList{"pPos|300|1500|RUC|False|8|0|", "pPos|5500|350|Pag. 01/01|True|10|3|", "pNuevaHoja",
                                     "<!Orientacion!>H<!/Orientacion!>", QString::fromUtf8("pPos|-20|7|A¦B Ñ|False|8|0|"),
                                     "pCuadro|290|1900|15200|2270|3|"}));
}

TEST_F(Escritura, AgregaLineaPlacesFreeLinesAndKeepsTagsOnTheFirstPage) {
    iPaginaReporte = 1;
    iAnchoReporte = 104;
    AgregaLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    AgregaLinea(QStringLiteral("ABC"));
    AgregaLinea(QStringLiteral("   TOTAL"));
    EXPECT_EQ(Lineas(), (QStringList{"<!font!>Courier New<!/font!>", "pPos|10|175|ABC|False|8|0|",
                                     "pPos|10|350|   TOTAL|False|8|0|"}));
    EXPECT_EQ(iLineaReporte, 2);  // tag lines are not counted
}

TEST_F(Escritura, ManyOrientationTagsNeverBreakADeclarationReport) {
    iPaginaReporte = 1;
    iAnchoReporte = 104;
    for (int i = 0; i < 200; ++i) AgregaLinea(QStringLiteral("<!Orientacion!>H<!/Orientacion!>"));
    EXPECT_EQ(iHojaReporte, 0);
    EXPECT_FALSE(Lineas().contains(QStringLiteral("pNuevaHoja")));
}

TEST_F(Escritura, CountersStartAfreshForEveryReportFile) {
    iPaginaReporte = 5;
    iLineaReporte = 40;
    iPosY = 3000;
    iHojaReporte = 9;
    ASSERT_TRUE(Escritor::AbreReporte(ruta_));
    EXPECT_EQ(iPaginaReporte, 0);
    EXPECT_EQ(iLineaReporte, 0);
    EXPECT_EQ(iPosY, 0);
    EXPECT_EQ(iHojaReporte, 0);
}

// The sheet break of the line flow happens on the line that reaches the limit.
struct CasoHoja {
    int ancho;
    int limite;
};
class LineasPorHoja : public Escritura, public ::testing::WithParamInterface<CasoHoja> {};

TEST_P(LineasPorHoja, BreaksAfterTheLimitAndWritesThePageHeader) {
    const CasoHoja c = GetParam();
    iPaginaReporte = 1;
    iAnchoReporte = static_cast<short>(c.ancho);
    for (int i = 1; i < c.limite; ++i) AgregaLinea(QStringLiteral("x"));
    EXPECT_EQ(iHojaReporte, 0);
    AgregaLinea(QStringLiteral("ultima"));
    EXPECT_EQ(iHojaReporte, 1);
    EXPECT_EQ(iPaginaReporte, 2);
    EXPECT_EQ(iLineaReporte, 13);
    const QStringList l = Lineas();
    ASSERT_EQ(l.size(), c.limite + 1 + 12);  // the four header tags are dropped on page 2
    EXPECT_EQ(l[c.limite - 1], QStringLiteral("pPos|10|%1|ultima|False|8|0|").arg(175 * c.limite));
    EXPECT_EQ(l[c.limite], QStringLiteral("pNuevaHoja"));
    EXPECT_EQ(l[c.limite + 1], QStringLiteral("pPos|10|175||False|8|1|"));
    EXPECT_EQ(l.last(), QStringLiteral("pPos|10|2100|               %1|False|8|1|").arg(QString(91, '_')));
    EXPECT_EQ(iAnchoReporte, 82);
}
INSTANTIATE_TEST_SUITE_P(Anchos, LineasPorHoja,
                         ::testing::Values(CasoHoja{82, 85}, CasoHoja{0, 85}, CasoHoja{83, 83}, CasoHoja{104, 83},
                                           CasoHoja{149, 83}, CasoHoja{150, 64}));

TEST_F(Escritura, PageHeaderLinesAreBuiltColumnByColumn) {
    iPaginaReporte = 10;
    CabeceraErrores();
    const QStringList l = Lineas();
    ASSERT_EQ(l.size(), 12);
    auto texto = [&](int i) { return l[i].section('|', 3, 3); };
    const QString t4 = texto(3);
    EXPECT_TRUE(t4.startsWith(QStringLiteral("TAVRO") + QString(30, ' ') + QStringLiteral("ZOV RENTA 2019 - 0QVZ")));
    EXPECT_EQ(t4.size(), 86 + 5);
    const QString t5 = texto(4);
    EXPECT_EQ(t5.size(), 90);
    EXPECT_TRUE(t5.startsWith(QStringLiteral("31/03/2020") + QString(10, ' ') +
                              QStringLiteral("REPORTE DE ERRORES DE TRANSFERENCIA - PERIODO /2019")));
    EXPECT_EQ(t5.mid(84), QStringLiteral("Pag:10"));
    EXPECT_EQ(texto(5), QStringLiteral("09:05:07") + QString(79, ' '));
    EXPECT_EQ(texto(8), QStringLiteral("CONTRIBUYENTE:  20100100100  EMPRESA SAC").leftJustified(110, ' '));
    EXPECT_EQ(texto(10), QString(20, ' ') + QStringLiteral("PERIODO                  DESCRIPCION DEL ERROR  "));
    EXPECT_EQ(l[0], QStringLiteral("pPos|10|175||False|8|9|"));
}

TEST(Relleno, PadsUpToTheWidthWithAtMostEightyBlanks) {
    struct {
        QString (*f)(const QString&, int);
        QString texto;
        int ancho;
        QString esperado;
    } casos[] = {
        {RellenaIzquierda, "AB", 5, "AB   "},      {RellenaDerecha, "AB", 5, "   AB"},
        {RellenaIzquierda, "ABCDEF", 4, "ABCDEF"}, {RellenaDerecha, "ABCDEF", 4, "ABCDEF"},
        {RellenaIzquierda, "", 100, QString(80, ' ')}, {RellenaDerecha, "X", 100, QString(80, ' ') + "X"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.f(c.texto, c.ancho), c.esperado) << c.texto.toStdString() << " " << c.ancho;
}

}  // namespace
