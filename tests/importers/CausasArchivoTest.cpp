// The detail importer's own files failing: its private copy of the user's
// file and its error report. The message says the system's number and text
// of the cause, and nothing of the import is kept.
#include <QTest>

#include "ApoyoImportacion.h"
#include "CausasArchivo.h"
#include "RegistraImportadores.h"

namespace {

class ArchivosImportacion : public PruebaVentanaImportacion {
protected:
    void SetUp() override {
        PruebaVentanaImportacion::SetUp();
        EscribeBytes(carpeta_ + u'/' + kArchivo, "1|11111111|100|2|||\r\n1|22222222|200|2|||\r\n");
        actua = [](VentanaImportacion* w) {
            for (int i = 0; i < w->flFiles->count(); ++i)
                if (w->flFiles->item(i)->text() == kArchivo)
                    QTest::mouseClick(w->flFiles->viewport(), Qt::LeftButton, {},
                                      w->flFiles->visualItemRect(w->flFiles->item(i)).center());
            QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
            QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
        };
    }
    // The rentals importer, opened by its key as the rentals list opens it.
    void Importa() {
        AbreDetalle(kRuc, 0, QStringLiteral("frmImportarGastoPresent"), QString(), QString(), false, QString(),
                    {QStringLiteral("0"), QStringLiteral("11")});
    }
    static inline const QString kArchivo = QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("ALQUILERES.TXT");
};

class ReporteImportacion : public ArchivosImportacion, public ::testing::WithParamInterface<CausaArchivo> {};

TEST_P(ReporteImportacion, DiceLaCausaYNoGuardaNada) {
    const CausaArchivo c = GetParam();
    {
        SistemaArchivosFalla falla(sRutaRpt, c.apertura, c.escritura);
        Importa();
    }
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    const QString texto = mensajes_->mensajes[0].texto;
    EXPECT_TRUE(texto.startsWith(c.Mensaje() + (c.apertura ? ": " : ": no se pudo escribir el reporte de errores ") +
                                 QDir(sRutaRpt).path() + "/"))
        << texto.toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_EQ(Cuenta("TMPFQVUALQUILER"), 0);
    EXPECT_EQ(Cuenta("SPOOL"), 0);
    EXPECT_TRUE(QDir(sRutaRpt).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(vistos_.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Causas, ReporteImportacion, ::testing::ValuesIn(kCausasArchivo),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The private copy is made in the temporary folder: a path there that is
// no folder is named as a path not found, not as an unknown error.
TEST_F(ArchivosImportacion, CopiaPrivadaSinCarpetaDiceLaCausa) {
    const QString noCarpeta = Carpeta() + "no-es-carpeta";
    EscribeBytes(noCarpeta, "x");
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(noCarpeta));
    Importa();
    if (tmpdir.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpdir);
    EXPECT_EQ(mensajes_->Textos(), "Error Número 76 - No se encontró la ruta de acceso");
    EXPECT_EQ(Cuenta("TMPFQVUALQUILER"), 0);
}

// The private copy's disk fills up while the file is read: the full disk is
// named and nothing of the file is kept.
TEST_F(ArchivosImportacion, CopiaPrivadaEnDiscoLlenoLoDice) {
    const QString temporal = Carpeta() + "temporal";
    QDir().mkpath(temporal);
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporal));
    {
        SistemaArchivosFalla lleno(temporal, 0, ENOSPC);
        Importa();
    }
    if (tmpdir.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpdir);
    EXPECT_EQ(mensajes_->Textos(), "Error Número 61 - Disco lleno");
    EXPECT_EQ(Cuenta("TMPFQVUALQUILER"), 0);
    EXPECT_TRUE(vistos_.isEmpty());
}

}  // namespace
