// The page run of the preview: the casilla values it loads, the sheets it
// draws in order, its print run, and how it stops on an error.
#include <QDateTime>
#include <QFileInfo>

#include "ApoyoPrevia.h"
#include "Base.h"
#include "Envio.h"
#include "Escritor.h"
#include "PaginasPdf.h"

namespace {

class Carga : public PruebaPrevia {};

// The drawing lines of a run split by sheet: the spool's lines after its
// three tags, cut at each page break.
std::vector<QStringList> PorHoja(const QStringList& spool) {
    std::vector<QStringList> hojas(1);
    for (const QString& l : spool.mid(3)) {
        if (l == QLatin1String("pNuevaHoja"))
            hojas.emplace_back();
        else
            hojas.back() << l;
    }
    return hojas;
}

TEST_F(Carga, TheValuesOfTheReturnAreKeptByCasillaUpTo899) {
    for (const auto& [c, v] : {std::pair{"005", "antes"},
                               {"5", "despues"},
                               {"028", "4445566"},
                               {"802", "1"},
                               {"899", "ultimo"},
                               {"950", "fuera"},
                               {"860", "0"}})
        Casilla(QString::fromLatin1(c), QString::fromLatin1(v));
    HojasPrevia p;
    Prepara(p);
    p.sNOrdenR = QStringLiteral("del abridor");
    p.pConsulta();
    // "005" sorts before "5": the later row wins.
    EXPECT_EQ(p.aCasillaPrevia[5], QStringLiteral("despues"));
    EXPECT_EQ(p.sNOrdenR, QStringLiteral("despues"));
    EXPECT_EQ(p.sCas28, QStringLiteral("4445566"));
    EXPECT_EQ(p.sCas802, QStringLiteral("1"));
    EXPECT_EQ(p.sCas860, QStringLiteral("0"));
    EXPECT_EQ(p.aCasillaPrevia[899], QStringLiteral("ultimo"));
    EXPECT_TRUE(p.sNroOrden.isEmpty());

    // Without a casilla 5 row the opener's text stays.
    Ejecuta(QStringLiteral("DELETE FROM DET WHERE casilla IN ('005','5')"));
    HojasPrevia q;
    Prepara(q);
    q.sNOrdenR = QStringLiteral("del abridor");
    q.pConsulta();
    EXPECT_EQ(q.sNOrdenR, QStringLiteral("del abridor"));
}

TEST_F(Carga, AnErrorStopsTheRunWithItsMessageAndKeepsWhatWasDrawn) {
    Casilla(QStringLiteral("000"), QStringLiteral("1"));
    HojasPrevia p;
    Prepara(p);
    EXPECT_FALSE(p.pCargar());
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("El subíndice está fuera del intervalo"));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), static_cast<int>(Msg::Critico));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, Mensajes::TituloPrograma());
    EXPECT_EQ(p.Recibidos().size(), 0);
}

TEST_F(Carga, APrinterFailureRemovesTheSpoolFileWithItsRowAndTellsNoSuccess) {
    LlenaDeclaracion();
    Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("no/existe/previa.pdf"));
    HojasPrevia p;
    Prepara(p);
    p.iOpcion = 2;
    EXPECT_TRUE(p.pImprimir());  // the window closes all the same
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("Error - Error de impresora"));
    // The header's first box failed: the spool file, not whole, goes with its row.
    EXPECT_FALSE(QFile::exists(p.ArchivoSpool()));
    EXPECT_EQ(dbBase.Valor(QStringLiteral("SELECT count(*) FROM SPOOL")).toInt(), 0);
}

TEST_F(Carga, APrintRunDrawsWhatTheScreenShowsPageByPage) {
    LlenaDeclaracion();
    HojasPrevia p;
    Prepara(p);
    p.bAnexo = true;
    ASSERT_TRUE(p.pCargar());
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_EQ(p.Recibidos().first(), QStringLiteral("Cabecera"));
    EXPECT_EQ(p.Recibidos().last(), QStringLiteral("Fin"));

    EXPECT_FALSE(p.pImprimir());
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("La impresión del Reporte ha sido finalizada."));
    EXPECT_EQ(mensajes_->mensajes[0].titulo,
              QStringLiteral("Reporte Formulario Renta Anual Tercera Categoría 2006"));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), static_cast<int>(Msg::Informacion));

    const std::vector<QStringList> hojas = PorHoja(LeeSpool(p.ArchivoSpool()));
    // Sheets 0 to 3, the list on 4 and 5, Annexes I and II on 6 and 7, the
    // assistants of 317, 328, 417 and 128 on 8 to 11.
    ASSERT_EQ(hojas.size(), 12u);
    ASSERT_EQ(p.picPrevia().size(), 13u);
    for (int h = 0; h < 12; ++h) EXPECT_EQ(hojas[h], Lineas(p, h)) << "sheet " << h;
    EXPECT_TRUE(p.picPrevia()[12].lineas.empty());
    // One upright PDF page per sheet.
    EXPECT_EQ(PaginasPdf(pdf_), std::vector<bool>(12, false));
}

TEST_F(Carga, APrintRunWithAnnexesWritesOnlyIntoItsOwnSpoolFile) {
    LlenaDeclaracion();
    // A declaration report being written at the same time keeps its state.
    const QString informe = sRutaRpt + QStringLiteral("/informe.PRN");
    ASSERT_TRUE(Escritor::AbreReporte(informe));
    iHojaReporte = 3;
    HojasPrevia p;
    Prepara(p);
    p.bAnexo = true;
    EXPECT_FALSE(p.pImprimir());
    EXPECT_EQ(iHojaReporte, 3);
    ASSERT_TRUE(Escritor::CierraReporte());
    EXPECT_EQ(QFileInfo(informe).size(), 0);
    EXPECT_EQ(QDir(sRutaRpt).entryList(QDir::Files).size(), 2);
}

TEST_F(Carga, AFilledReturnPrintsTheGoldenSpoolPageByPage) {
    LlenaDeclaracion();
    HojasPrevia p;
    Prepara(p);
    p.bAnexo = true;
    p.pImprimir();
    const QStringList hecho = LeeSpool(p.ArchivoSpool());
    const QStringList oro = LeeSpool(QStringLiteral(ORV_FIXTURES_DIR "/legacy/previa_llena.PRN"));
    EXPECT_EQ(hecho.mid(0, 3), oro.mid(0, 3));
    const std::vector<QStringList> hojas = PorHoja(hecho), esperadas = PorHoja(oro);
    ASSERT_EQ(hojas.size(), esperadas.size());
    for (size_t h = 0; h < hojas.size(); ++h) {
        ASSERT_EQ(hojas[h].size(), esperadas[h].size()) << "sheet " << h;
        for (int i = 0; i < hojas[h].size(); ++i)
            EXPECT_EQ(hojas[h][i], esperadas[h][i]) << "sheet " << h << " line " << i;
    }
}

TEST_F(Carga, ASentCopyDrawsThePagesOfTheReturnItWasSentFrom) {
    LlenaDeclaracion();
    Anfitrion::ResultadoEnvio envio;
    QString error;
    ASSERT_TRUE(Anfitrion::EnviaDeclaracion(dbBase, kRucPrevia, QDateTime(QDate(2020, 4, 1), QTime(9, 0)),
                                            &envio, &error))
        << error.toStdString();
    Ejecuta(QStringLiteral("UPDATE HCAB SET norden=? WHERE correl=?"),
            {envio.numeroOrden.toLongLong(), envio.correl});

    HojasPrevia trabajo, enviada;
    Prepara(trabajo);
    Prepara(enviada, true, envio.correl);
    enviada.sControl = envio.control;
    for (HojasPrevia* p : {&trabajo, &enviada}) {
        p->bAnexo = true;
        EXPECT_EQ(HojasPrevia::NumeroHojas(p->CuentaNoDomiciliados(), true), 12);
        ASSERT_TRUE(p->pCargar()) << mensajes_->Textos().toStdString();
    }
    EXPECT_EQ(enviada.sNroOrden, envio.numeroOrden);
    ASSERT_EQ(trabajo.picPrevia().size(), enviada.picPrevia().size());
    // The sent copy adds its control and order numbers to the first sheet; the
    // rest of every page is the same.
    QStringList primera = Lineas(enviada, 0);
    const QStringList banda = primera.mid(24, 6);
    EXPECT_EQ(banda[2], Pos(1600, 2000, envio.control.rightJustified(10, u' '), 0));
    EXPECT_EQ(banda[4], Pos(9800, 2000, envio.numeroOrden.rightJustified(10, u' '), 0));
    primera.erase(primera.begin() + 24, primera.begin() + 30);
    EXPECT_EQ(primera, Lineas(trabajo, 0));
    for (int h = 1; h < static_cast<int>(trabajo.picPrevia().size()); ++h)
        EXPECT_EQ(Lineas(enviada, h), Lineas(trabajo, h)) << "sheet " << h;
}

}  // namespace
