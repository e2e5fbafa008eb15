// Printing a report file: a PDF file stands for the paper.
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "Entorno.h"
#include "ImprimeQString.h"
#include "PaginasPdf.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Impresion.h"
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
