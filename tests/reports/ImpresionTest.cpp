// Printing a report file: a PDF file stands for the paper.
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "DiscoPequeno.h"
#include "Entorno.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Impresion.h"
#include "ImprimeQString.h"
#include "PaginasPdf.h"
#include "TextoWin.h"
#include "frmPreview.h"

namespace {

const QString kMuestra = QStringLiteral(ORV_FIXTURES_DIR "/reports/muestra.PRN");

class Impresion_ : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        pdf_ = Carpeta() + QStringLiteral("salida.pdf");
        Impresion::FijaArchivoPdf(pdf_);
        sRutaRpt = Carpeta() + QStringLiteral("RPT");
        QDir().mkpath(sRutaRpt);
        QFile::copy(kMuestra, sRutaRpt + QStringLiteral("/00000003.PRN"));
        bRangoPaginas = false;
    }
    void TearDown() override {
        Impresion::FijaArchivoPdf(QString());
        bRangoPaginas = false;
        PruebaSinBase::TearDown();
    }
    QString pdf_;
};

TEST_F(Impresion_, PrintsAPageAtEachSheetEndWithTheOrientationTags) {
    const Impresion::Resultado r = Impresion::ImprimeArchivo(kMuestra, RangoPaginas{});
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.paginas, 3);
    // Page 1 portrait; "H" turns the next ones landscape; a small "v" changes nothing.
    EXPECT_EQ(PaginasPdf(pdf_), (std::vector<bool>{false, true, true}));
}

TEST_F(Impresion_, ARangePrintsOnlyItsSheetsAndNoTrailingBlankPage) {
    const Impresion::Resultado r = Impresion::ImprimeArchivo(kMuestra, RangoPaginas{true, 2, 2});
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(PaginasPdf(pdf_).size(), 1u);
    const Impresion::Resultado vacio = Impresion::ImprimeArchivo(kMuestra, RangoPaginas{true, 3, 3});
    EXPECT_EQ(vacio.estado, Impresion::Estado::SinInformacion);
}

// A desktop without a printer: the system's message, then the offer to write
// the pages to a PDF file the user names.
TEST_F(Impresion_, WithoutAPrinterThePagesMayGoToAPdfFile) {
    Impresion::FijaArchivoPdf(QString());
    Impresion::FijaFuenteImpresora([] { return QPrinterInfo(); });
    const QString elegido = Carpeta() + QStringLiteral("declaracion.pdf");
    QString sugerido;
    Impresion::FijaSelectorPdf([&](const QString& s) {
        sugerido = s;
        return elegido;
    });
    frmPreview v;
    v.sRut = QStringLiteral("00000003.PRN");
    v.Carga();
    struct Caso {
        int respuesta;
        bool escribe;
    } casos[] = {{Msg::RNo, false}, {Msg::RSi, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta);
        mensajes_->Limpia();
        mensajes_->Responde(c.respuesta);
        v.tlbPrevia_ButtonClick(4);
        ASSERT_GE(mensajes_->mensajes.size(), 2u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("No existe una impresora seleccionada.Verifique."));
        EXPECT_EQ(mensajes_->mensajes[1].Icono(), Msg::Pregunta);
        EXPECT_TRUE(mensajes_->mensajes[1].texto.contains("PDF")) << mensajes_->mensajes[1].texto.toStdString();
        EXPECT_EQ(QFile::exists(elegido), c.escribe);
        EXPECT_FALSE(mensajes_->Contiene(QStringLiteral("Reporte se imprimió satisfactoriamente.")));
    }
    EXPECT_EQ(sugerido, sRutaRpt + QStringLiteral("/00000003.pdf"));
    EXPECT_EQ(PaginasPdf(elegido), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(mensajes_->mensajes.back().texto.contains(elegido)) << mensajes_->Textos().toStdString();
    Impresion::FijaFuenteImpresora({});
    Impresion::FijaSelectorPdf({});
}

// The pages saved as a PDF into a folder of a full disk (a real small file
// system, filled): the message names the cause and the file, as the
// summary program names a file it cannot write, and no file is left of it;
// a PDF of that name saved before stays as it was.
class PdfDiscoLleno : public Impresion_, public ::testing::WithParamInterface<bool> {
protected:
    static QByteArray LeeBytes(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_P(PdfDiscoLleno, NamesTheFileAndTheCauseAndLeavesNoFile) {
    const bool anterior = GetParam();
    const QString carpeta = Carpeta() + QStringLiteral("lleno");
    const QString elegido = carpeta + QStringLiteral("/declaracion.pdf");
    QDir().mkpath(carpeta);
    if (anterior) {
        ASSERT_TRUE(TextoWin::EscribeArchivo(elegido, {QStringLiteral("%PDF antes")}));
    }
    DiscoPequeno disco(carpeta);
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().toStdString();
    ASSERT_TRUE(disco.Llena()) << disco.Motivo().toStdString();
    const QByteArray antes = LeeBytes(elegido);
    Impresion::FijaArchivoPdf(QString());
    Impresion::FijaFuenteImpresora([] { return QPrinterInfo(); });
    Impresion::FijaSelectorPdf([&](const QString&) { return elegido; });
    frmPreview v;
    v.sRut = QStringLiteral("00000003.PRN");
    v.Carga();
    mensajes_->Responde(Msg::RSi);
    v.tlbPrevia_ButtonClick(4);
    Impresion::FijaFuenteImpresora({});
    Impresion::FijaSelectorPdf({});
    ASSERT_EQ(mensajes_->mensajes.size(), 3u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[2].texto,
              QStringLiteral("Error Técnico : ( 61) Disco lleno\nNo se pudo escribir ") + elegido);
    EXPECT_EQ(mensajes_->mensajes[2].titulo, QStringLiteral("Impresión"));
    EXPECT_EQ(mensajes_->mensajes[2].Icono(), Msg::Critico);
    const QStringList quedan = QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_EQ(quedan, anterior ? QStringList({"declaracion.pdf", "relleno"}) : QStringList{"relleno"});
    EXPECT_EQ(LeeBytes(elegido), antes);
}

INSTANTIATE_TEST_SUITE_P(Pdf, PdfDiscoLleno, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "ConUnoAnterior" : "SinArchivo"; });

TEST_F(Impresion_, ViewerToldSuccessOnlyWhenThePrinterAcceptedTheJob) {
    frmPreview v;
    v.sRut = QStringLiteral("00000003.PRN");
    v.Carga();
    v.tlbPrevia_ButtonClick(4);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("Reporte se imprimió satisfactoriamente."));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Presentación Preliminar"));
    EXPECT_EQ(PaginasPdf(pdf_).size(), 3u);

    // A PDF that cannot be written stands for a printer that refuses the job.
    mensajes_->Limpia();
    Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("no/existe/salida.pdf"));
    v.tlbPrevia_ButtonClick(4);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_FALSE(mensajes_->Contiene(QStringLiteral("Reporte se imprimió satisfactoriamente.")));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Impresión"));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
}

}  // namespace
