// Workbooks: each template's range of the first worksheet becomes the text
// of its kind; a workbook is imported through the window like its text file.
#include <QProcess>
#include <QTest>

#include "ApoyoImportacion.h"
#include "ConvierteExcel.h"
#include "RegistraImportadores.h"
#include "TextoWin.h"
#include "Ventanas.h"
#include "importacion/VentanaImportacion.h"

namespace {

// The workbooks are written by the packaged spreadsheet writer, once per
// test program.
QString CarpetaLibros() {
    static QTemporaryDir dir;
    static bool hechos = false;
    if (!hechos) {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(ORV_FIXTURES_DIR "/importacion/libros.py"), dir.path()});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        hechos = true;
    }
    return dir.path();
}

QStringList Convierte(const QString& plantilla, const QString& libro) {
    QTemporaryDir dir;
    const QString salida = dir.filePath(QStringLiteral("texto"));
    QString error;
    EXPECT_TRUE(ConvierteExcel(libro, plantilla, salida, &error)) << error.toStdString();
    QFile f(salida);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    QStringList l = TextoWin::DecodificaCp1252(b).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.last(), "");  // every line ends in CR LF
    l.removeLast();
    return l;
}

struct CasoLibro {
    const char* plantilla;
    QStringList lineas;
};

class Libros : public PruebaImportacion, public ::testing::WithParamInterface<CasoLibro> {};

TEST_P(Libros, ConvertTheirTemplateRange) {
    const CasoLibro& c = GetParam();
    const QString libro = CarpetaLibros() + QStringLiteral("/plantilla%1.xls").arg(c.plantilla);
    EXPECT_EQ(Convierte(c.plantilla, libro), c.lineas);
}

const QString R = QStringLiteral("20456789014");

INSTANTIATE_TEST_SUITE_P(
    Plantillas, Libros,
    ::testing::Values(
        CasoLibro{"1", {"1|1|12345678|Juan Perez|01/01/1980|9589|50|01/01/2000|", "5|6|||||12.5||"}},
        CasoLibro{"3", {R + "|Empresa Uno|1500|", "10123456781|Juan Peña|1|", "20100000001|Otra||"}},
        CasoLibro{"4",
                  {"6|" + R + "|0||||Empresa SA|25000|", "1|12345678|1|Perez|Ruiz|Juan||18000|",
                   "99||0|12||||900|"}},
        CasoLibro{"5", {"15/03/2019|123456789012345678|1000|123|1000.5|", "TOTAL||1||1|"}},
        CasoLibro{"6", {"1|100|200||||||1500|0|", "10||||||||||"}},
        CasoLibro{"7", {"1|100|12.5|1|2|3|4|5|6|9|", "10|7|||||||||"}},
        CasoLibro{
            "8",
            {"201901|x|100|||5|", "201902||||||", "201903||||||", "201904||||||", "201905||||||",
             "201906||||||", "201907||||||", "201908||||||", "201909||||||", "201910||||||", "201911||||||",
             "201912||||||", "202001||||||", "202002||||||", "202003||||||", "202004||||||"}},
        CasoLibro{"9", {"201904|1500|", "201905|700|"}}, CasoLibro{"10", {"201906|300|"}},
        CasoLibro{"11", {"6|" + R + "|1200|1|1)|abc123|", "1|12345678|300|2|||"}},
        CasoLibro{"12", {"1|Consorcio Norte|6|" + R + "|Socio Uno|50|0|"}}),
    [](const auto& i) { return std::string("Plantilla") + i.param.plantilla; });

TEST(LibroIlegible, SaysSoClearly) {
    QTemporaryDir dir;
    const QString libro = dir.filePath(QStringLiteral("roto.xls"));
    EscribeBytes(libro, "esto no es un libro");
    LibroComoTexto t;
    EXPECT_FALSE(t.Convierte(libro, QStringLiteral("3")));
    EXPECT_TRUE(t.Error().startsWith(QStringLiteral("El libro roto.xls no se puede leer")))
        << t.Error().toStdString();
    EXPECT_FALSE(t.Convierte(dir.filePath(QStringLiteral("no.xls")), QStringLiteral("3")));
    EXPECT_EQ(t.Error(), "No se encuentra o no se puede abrir el libro no.xls.");
}

class LibroVentana : public PruebaVentanaImportacion {
protected:
    // Copies a workbook under the kind's name, imports it and closes the window.
    QVariant Importa(const QString& plantilla, const QString& nombre, const QString& sTipo,
                     const QString& sCasilla,
                     const QString& clave = QStringLiteral("frmImportarGastoPresent")) {
        EXPECT_TRUE(QFile::copy(CarpetaLibros() + QStringLiteral("/plantilla%1.xls").arg(plantilla),
                                carpeta_ + u'/' + nombre));
        actua = [&](VentanaImportacion* w) {
            EXPECT_TRUE(w->flFiles->Selecciona(nombre));
            QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
            if (w->isVisible()) QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
        };
        return AbreDetalle(kRuc, 0, clave, sCasilla, QString(), false, QString(),
                           {QStringLiteral("0"), sTipo});
    }
    // Files the conversion may have left anywhere near the user's workbook.
    QStringList Restos() const { return QDir(carpeta_).entryList(QDir::Files); }
    const QString pre_ = QStringLiteral("0QVZ2019") + kRuc;
};

TEST_F(LibroVentana, TheWorkbookOfEachFamilyImportsAndLeavesNothingBeside) {
    EXPECT_TRUE(Importa("12", pre_ + "COLABORA.XLS", "12", "").toBool());
    EXPECT_EQ(Filas("SELECT cod_contrato, tipo_doc, nro_doc, tipo, por_participacion FROM TMPFQVUCOLDET"),
              QStringList({"1|6|" + R + "|0|50"}));
    EXPECT_TRUE(Importa("6", pre_ + "317.XLS", "6", "317").toBool());
    EXPECT_EQ(aImportaActivos[10][1], "");
    EXPECT_EQ(aImportaActivos[1][8], "(1500)");
    EXPECT_TRUE(Importa("9", pre_ + "131.xls", "9", "131").toBool());
    EXPECT_EQ(Filas("SELECT per_pag, saluti, tipo_asist FROM TMPACTA ORDER BY per_pag"),
              QStringList({"201904|1500|9", "201905|700|9"}));
    EXPECT_TRUE(
        Importa("1", pre_ + "socios.xls", "", "", QStringLiteral("frmImportarSocios")).toString().isEmpty());
    EXPECT_EQ(Filas("SELECT tipo_socio, nro_doc_socio, porcentaje FROM TMPFQVGSOCIOS ORDER BY 1"),
              QStringList({"01|12345678|50.00", "05|000000000000|12.50"}));
    EXPECT_EQ(Restos(),
              QStringList({pre_ + "131.xls", pre_ + "317.XLS", pre_ + "COLABORA.XLS", pre_ + "socios.xls"}));
}

TEST_F(LibroVentana, AnUnreadableWorkbookGivesItsMessageAndImportsNothing) {
    EscribeBytes(carpeta_ + u'/' + pre_ + "ALQUILERES.xls", "PK\x03\x04 not an xls");
    actua = [&](VentanaImportacion* w) {
        w->flFiles->Selecciona(pre_ + "ALQUILERES.xls");
        w->cmdTransferir->click();
        w->cmCancelar->click();
    };
    EXPECT_FALSE(AbreDetalle(kRuc, 0, QStringLiteral("frmImportarGastoPresent"), QString(), QString(), false,
                             QString(), {QStringLiteral("0"), QStringLiteral("11")})
                     .toBool());
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.contains(QStringLiteral("no se puede leer")));
    EXPECT_EQ(Cuenta("SPOOL"), 0);
}

}  // namespace
