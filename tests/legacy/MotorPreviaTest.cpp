// The drawing commands of the preview on their two targets: the sheet
// pictures and, in a print run, the printer (a PDF file here) with the
// spool file registered in SPOOL.
#include <QFileInfo>

#include "ApoyoPrevia.h"
#include "Base.h"
#include "CausasArchivo.h"
#include "MotorPrevia.h"

namespace {

class Motor : public PruebaPrevia {
protected:
    void SetUp() override {
        PruebaPrevia::SetUp();
        m_.sCodReporte = QStringLiteral("RPJ105");
        m_.sRuc = kRucPrevia;
    }
    void Imprime() { m_.sObjetoPrevia = QStringLiteral("IMPRIMIR"); }
    static int FilasSpool() { return dbBase.Valor(QStringLiteral("SELECT count(*) FROM SPOOL")).toInt(); }
    static int Error(const std::function<void()>& f) {
        try {
            f();
        } catch (const ErrorPrevia& e) {
            return e.numero;
        }
        return 0;
    }
    MotorPrevia m_;
};

TEST_F(Motor, OnScreenHeaderPageBreakAndEndDrawNothingAndWriteNoFile) {
    for (const char* c : {"Cabecera", "pNuevaHoja", "Fin"}) m_.pImpritext({QString::fromLatin1(c), 4});
    EXPECT_EQ(m_.picPrevia().size(), 1u);
    EXPECT_TRUE(m_.picPrevia()[0].lineas.empty());
    EXPECT_EQ(FilasSpool(), 0);
    EXPECT_TRUE(QDir(sRutaRpt).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(m_.Recibidos(), (QStringList{"Cabecera", "pNuevaHoja", "Fin"}));
}

TEST_F(Motor, NamesAreComparedWithTheirLetterCase) {
    for (bool imprimir : {false, true}) {
        if (imprimir) Imprime();
        m_.pImpritext({QStringLiteral("CABECERA"), 4});
        m_.pImpritext({QStringLiteral("PPOS"), 300, 350, QStringLiteral("x"), false, 8, 0});
        m_.pImpritext({QStringLiteral("pcuadro"), 1, 2, 3, 4, 0});
    }
    EXPECT_TRUE(m_.picPrevia()[0].lineas.empty());
    EXPECT_EQ(FilasSpool(), 0);
    EXPECT_TRUE(m_.ArchivoSpool().isEmpty());
}

TEST_F(Motor, EachTextOnTheHighestSheetCreatesOneSparePicture) {
    m_.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("uno"), false, 8, 0});
    ASSERT_EQ(m_.picPrevia().size(), 2u);  // picture 1, the spare, hidden
    EXPECT_EQ(m_.picPrevia()[0].lineas.size(), 1u);
    // A box as the first command of the next sheet draws on the spare picture.
    m_.pImpritext({QStringLiteral("pCuadro"), 150, 300, 11000, 570, 1});
    EXPECT_EQ(m_.picPrevia()[1].lineas.size(), 1u);
    EXPECT_EQ(m_.picPrevia().size(), 2u);
    // A box beyond it has no picture: the command fails.
    EXPECT_EQ(Error([&] { m_.pImpritext({QStringLiteral("pCuadro"), 150, 300, 11000, 570, 2}); }), 340);
    // A text two sheets beyond creates one picture and is lost.
    m_.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("perdido"), false, 8, 3});
    ASSERT_EQ(m_.picPrevia().size(), 3u);
    EXPECT_TRUE(m_.picPrevia()[2].lineas.empty());
    // Half a twip rounds to the even neighbour, as the 16-bit conversion does.
    m_.pImpritext({QStringLiteral("pPos"), 300.5, 351.5, QStringLiteral("dos"), true, 8, 2});
    EXPECT_EQ(LineaSpool(m_.picPrevia()[2].lineas.back()), Pos(300, 352, QStringLiteral("dos"), 2, true));
}

TEST_F(Motor, AMissingOrUnusableElementEndsTheCommandWithAnError) {
    struct Caso {
        QVariantList comando;
        int error;
    };
    const Caso casos[] = {
        {{QStringLiteral("pPos"), 300, 350, QStringLiteral("x"), false, 8}, 9},
        {{QStringLiteral("pCuadro"), 1, 2, 3}, 9},
        {{QStringLiteral("pPos"), QStringLiteral("A"), 350, QStringLiteral("x"), false, 8, 0}, 13},
        {{QStringLiteral("pPos"), 300, 350, QStringLiteral("x"), QStringLiteral("quizá"), 8, 0}, 13},
        {{QStringLiteral("pCuadro"), 40000, 2, 3, 4, 0}, 6},
        {{}, 9},
    };
    for (const Caso& c : casos) EXPECT_EQ(Error([&] { m_.pImpritext(c.comando); }), c.error) << c.error;
}

TEST_F(Motor, APrintRunWritesOneSpoolLinePerCommandAfterItsThreeTags) {
    Imprime();
    m_.pImpritext({QStringLiteral("Cabecera"), 4});
    m_.pImpritext({QStringLiteral("pPos"), 2600, 9830, QStringLiteral("PASIVO"), false, 8, 0});
    m_.pImpritext({QStringLiteral("pCuadro"), 150, 9780, 6000, 10050, 0});
    m_.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("Título"), true, 9, 0});
    m_.pImpritext({QStringLiteral("pNuevaHoja")});
    // A "|" inside a text would shift the fields of its line.
    m_.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("A|B"), false, 8, 1});
    m_.pImpritext({QStringLiteral("Fin")});
    m_.TerminaDocumento();

    ASSERT_EQ(dbBase
                  .Valor(QStringLiteral("SELECT count(*) FROM SPOOL WHERE CodRep='RPJ105' AND Doc_id_d=? AND "
                                        "TIP_DOC_D=6 AND Archivo=?"),
                         {kRucPrevia, QFileInfo(m_.ArchivoSpool()).fileName()})
                  .toInt(),
              1);
    EXPECT_EQ(QFileInfo(m_.ArchivoSpool()).fileName(), QStringLiteral("00000001.PRN"));
    EXPECT_EQ(LeeSpool(m_.ArchivoSpool()),
              (QStringList{"<!nHojas!>4<!/nHojas!>", "<!Color!> &H00FFFFC0&<!/Color!>",
                           "<!Orientacion!> V<!/Orientacion!>", "pPos|2600|9830|PASIVO|False|8|0|",
                           "pCuadro|150|9780|6000|10050|0|", "pPos|300|350|Título|TRUE|9|0|", "pNuevaHoja",
                           QStringLiteral("pPos|300|350|A¦B|False|8|1|")}));
    // The screen pictures keep what they had; the printer got two pages.
    EXPECT_TRUE(m_.picPrevia()[0].lineas.empty());
    EXPECT_TRUE(QFileInfo(pdf_).size() > 0);

    // A second run registers a second file.
    m_.pImpritext({QStringLiteral("Cabecera"), 4});
    m_.pImpritext({QStringLiteral("Fin")});
    EXPECT_EQ(QFileInfo(m_.ArchivoSpool()).fileName(), QStringLiteral("00000002.PRN"));
    EXPECT_EQ(FilasSpool(), 2);
}

TEST_F(Motor, ALineWithoutAnOpenSpoolFileFails) {
    Imprime();
    EXPECT_EQ(Error([&] {
                  m_.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("x"), false, 8, 0});
              }),
              52);
}

class SpoolSinEscritura : public Motor, public ::testing::WithParamInterface<CausaArchivo> {};

// The report folder refuses the spool file: the run ends with the cause.
TEST_P(SpoolSinEscritura, ElErrorEsLaCausa) {
    const CausaArchivo& c = GetParam();
    Imprime();
    SistemaArchivosFalla falla(sRutaRpt, c.apertura, c.escritura);
    EXPECT_EQ(Error([&] {
                  m_.pImpritext({QStringLiteral("Cabecera"), 1});
                  m_.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("x"), false, 8, 0});
                  m_.pImpritext({QStringLiteral("Fin")});
              }),
              c.numero);
}

INSTANTIATE_TEST_SUITE_P(Causas, SpoolSinEscritura, ::testing::ValuesIn(kCausasArchivo),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Motor, APrinterThatCannotStartTheDocumentFailsTheFirstBoxNotTheTexts) {
    Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("no/existe/previa.pdf"));
    Imprime();
    m_.pImpritext({QStringLiteral("Cabecera"), 4});
    m_.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("x"), false, 8, 0});
    EXPECT_EQ(Error([&] { m_.pImpritext({QStringLiteral("pCuadro"), 1, 2, 3, 4, 0}); }), 482);
    m_.CierraTrabajo();
    // The file the run did not finish goes, and its row with it.
    EXPECT_FALSE(QFile::exists(m_.ArchivoSpool()));
    EXPECT_EQ(dbBase.Valor(QStringLiteral("SELECT count(*) FROM SPOOL")).toInt(), 0);
}

TEST_F(Motor, APictureIsDrawnAtFifteenTwipsToAPixel) {
    m_.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("X"), false, 8, 0});
    m_.pImpritext({QStringLiteral("pCuadro"), 1500, 3000, 4500, 6000, 0});
    const QImage img = m_.Imagen(0);
    EXPECT_EQ(img.size(), QSize(745, 1060));
    const QRgb fondo = MotorPrevia::ColorHoja().rgb();
    EXPECT_EQ(img.pixel(5, 5), fondo);
    // The box's edges stand at pixels 100 and 300 across, 200 and 400 down.
    for (QPoint p : {QPoint(100, 300), QPoint(300, 250), QPoint(200, 200), QPoint(200, 400)})
        EXPECT_EQ(qGray(img.pixel(p)), 0) << p.x() << "," << p.y();
    EXPECT_EQ(img.pixel(200, 300), fondo);
    // The text stands below and to the right of its point.
    bool tinta = false;
    for (int x = 20; x < 30; ++x)
        for (int y = 23; y < 34; ++y) tinta = tinta || qGray(img.pixel(x, y)) < 128;
    EXPECT_TRUE(tinta);
}

}  // namespace
