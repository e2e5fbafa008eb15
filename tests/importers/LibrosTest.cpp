// Workbooks: each template's range of the first worksheet becomes the text
// of its kind; a workbook is imported through the window like its text file.
#include <QProcess>
#include <QTest>
#include <cctype>
#include <cstring>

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
        // A text in a number column goes to the checks as it is.
        CasoLibro{"3", {R + "|Empresa Uno|1500|", "10123456781|Juan Peña|1,500|", "20100000001|Otra|mil|"}},
        CasoLibro{"4",
                  {"6|" + R + "|0||||Empresa SA|25000|", "1|12345678|1|Perez|Ruiz|Juan||18000|",
                   "99||0|12||||900|"}},
        CasoLibro{"5", {"15/03/2019|123456789012345678|1000|123|1000.5|", "TOTAL||1||1|"}},
        // Class 10's row, the third, is empty: no line takes the class.
        CasoLibro{"6", {"1|100|200||||||1500|0|"}},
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

// Workbooks saved by LibreOffice and Gnumeric: a sheet whose amounts are
// formulas converts as its twin with the values pasted, and both as the
// lines below.

struct CasoGemelos {
    const char* programa;
    const char* archivo;
    const char* plantilla;
    QStringList lineas;
};
void PrintTo(const CasoGemelos& c, std::ostream* os) { *os << c.programa << " " << c.archivo; }

class Gemelos : public PruebaImportacion, public ::testing::WithParamInterface<CasoGemelos> {};

TEST_P(Gemelos, FormulasConvertAsTheirValues) {
    const CasoGemelos& c = GetParam();
    const QString ruta = QStringLiteral("%1/%2/0QVZ201920102345674%3.xls");
    EXPECT_EQ(Convierte(c.plantilla, Fijo(ruta.arg(c.programa, "formulas", c.archivo))), c.lineas);
    EXPECT_EQ(Convierte(c.plantilla, Fijo(ruta.arg(c.programa, "values", c.archivo))), c.lineas);
}

const QStringList kAlquileres = {
    "6|20100070970|12500|2|||",
    "1|08123456|3601|1|1|abc-123|",
    "6|20555555556|8250|3|2|Concesión minera «Señor de Ñaña» – lote 7|",
    "6|20601234565|4800|1|4|Grúa ?ód? 5t|",
    "6|20481231231|1500|2|||",
};
const QStringList kSocios = {
    "2|6|20100070970|Inversiones Cañete & Asociados S.A.C.|||40.5|15/01/2010|",
    "1|1|08123456|Núñez Güemes, María José|17/05/1975||25.25|30/06/2012|",
    "3|7|XK1234567|Jean-François Lefèvre||9275|20|01/02/2015|",
    "5||||||14.25||",
};

INSTANTIATE_TEST_SUITE_P(Programas, Gemelos,
                         ::testing::Values(CasoGemelos{"libreoffice", "ALQUILERES", "11", kAlquileres},
                                           CasoGemelos{"gnumeric", "ALQUILERES", "11", kAlquileres},
                                           CasoGemelos{"libreoffice", "SOCIOS", "1", kSocios},
                                           CasoGemelos{"gnumeric", "SOCIOS", "1", kSocios}),
                         [](const auto& i) { return std::string(i.param.programa) + i.param.archivo; });

// Sheets made for what those do not hold, each saved by both programs; most
// in the representation-expenses layout (A and B texts, C an amount).
struct CasoPropio {
    const char* archivo;
    QStringList lineas;
    const char* plantilla = "3";
};
void PrintTo(const CasoPropio& c, std::ostream* os) { *os << c.archivo; }

class LibrosPropios : public PruebaImportacion, public ::testing::WithParamInterface<CasoPropio> {};

TEST_P(LibrosPropios, ConvertAsTheSheetShowsThem) {
    const CasoPropio& c = GetParam();
    EXPECT_EQ(Convierte(QString::fromLatin1(c.plantilla), Fijo(QStringLiteral("propios/") + c.archivo)), c.lineas);
}

QStringList Textos(int largoAb) {
    return {"20100070970|Empresa Peña|1500|",
            "10081234567|Detalle " + QString(9000, u'x') + " fin|250|",
            "10081234568|" + QStringLiteral("?ód? ñandú ").repeated(1000).trimmed() + "|300|",
            "10081234569|" + QStringLiteral("ab").repeated(5000).left(largoAb) + "|1|",
            "10081234570|GRÚA ?ÓD?|550|"};
}
const QStringList kLogicos = {
    // A number typed as a logical value is a number; a formula's logical or
    // error result shows as the sheet shows it, amount columns included.
    "10081234571|1|VERDADERO|", "10081234572|FALSO|0|", "10081234573|#N/A|#DIV/0!|",
    "10081234574||#VALUE!|",    "10081234575|VERDADERO|7|",
};
const QStringList kAcentos = {"20100070970|Comercial Peña S.A.C.|9000|",
                              "10081234567|Concesión «Señor de Ñaña» – lote 7|12.5|"};
// Counted from 1900 or from 1904, the same days.
const QStringList kFechas = {
    "Fecha|15/03/2019|1|",       "Formula|16/03/2019|2|",           "Mes|31/12/2019|3|",
    "Inicio 1904|02/01/1904|4|", "Con hora|15/03/2019 10:30:05|5|", "Hora|10:30:05|6|",
    "Monto fecha|x|15/03/2019|"};
// Casilla 128's sixteen months, the first three as given.
QStringList Meses128(const QStringList& primeros) {
    QStringList l = primeros;
    for (const char* mes : {"201904", "201905", "201906", "201907", "201908", "201909", "201910", "201911", "201912",
                            "202001", "202002", "202003", "202004"})
        l << QString::fromLatin1(mes) + "||||||";
    return l;
}
QStringList Pagos128() {
    return Meses128({"201901|0|0|0|0|9000|", "201902|0|0|0|0|10250|", "201903|100|0|0|0|19250|"});
}
QStringList DeMeses128() {
    return Meses128({"201901|0|0|0|0|9000|", "201902|0|0|0|0|10250|", "201903|100|0|0|0|2000|"});
}
const QStringList kPagos131 = {"201904|1500|", "201905|2500|", "201906|4000|", "201907|1000|"};
// Amounts typed as text go to the checks as typed; a name typed on two lines
// holds a control character in place of its line break.
const QStringList kCifras = {"20100070970|Miles|45,000|",          "10081234561|Millones|1,234,567|",
                             "10081234570|Con blancos|2,500|",     "10081234588|Con decimales|1,500.50|",
                             "10081234596|Mal agrupado|45,00|",    "10081234600|Con formato|45000|",
                             "10081234618|Comercial\x1APeña|300|", "10081234626|Final|700|"};
// A DNI shown through "00000000" keeps its zeros; a percentage is the figure
// shown.
const QStringList kSociosPropios = {"1|1|01234567|Núñez Ruiz, Ana|17/05/1975||20|30/06/2012|",
                                    "2|6|20100070970|Inversiones Cañete S.A.C.|||12.5|15/01/2010|",
                                    "3|7|XK1234567|Jean Lefèvre||9275|37.75|01/02/2015|", "5||||||10||"};

INSTANTIATE_TEST_SUITE_P(
    Hojas, LibrosPropios,
    ::testing::Values(CasoPropio{"libreoffice/textos.xls", Textos(10000)},
                      // Gnumeric keeps a formula's text result to one record.
                      CasoPropio{"gnumeric/textos.xls", Textos(8221)},
                      CasoPropio{"libreoffice/logicos.xls", kLogicos}, CasoPropio{"gnumeric/logicos.xls", kLogicos},
                      CasoPropio{"libreoffice/acentos.xls", kAcentos}, CasoPropio{"gnumeric/acentos.xls", kAcentos},
                      CasoPropio{"gnumeric/acentos95.xls", kAcentos},
                      CasoPropio{"libreoffice/fechas1900.xls", kFechas}, CasoPropio{"libreoffice/fechas1904.xls", kFechas},
                      CasoPropio{"gnumeric/fechas1900.xls", kFechas}, CasoPropio{"gnumeric/fechas1904.xls", kFechas},
                      CasoPropio{"libreoffice/pagos128.xls", Pagos128(), "8"},
                      CasoPropio{"gnumeric/pagos128.xls", Pagos128(), "8"},
                      CasoPropio{"libreoffice/meses128.xls", DeMeses128(), "8"},
                      CasoPropio{"gnumeric/meses128.xls", DeMeses128(), "8"},
                      CasoPropio{"libreoffice/pagos131.xls", kPagos131, "9"},
                      CasoPropio{"gnumeric/pagos131.xls", kPagos131, "9"},
                      CasoPropio{"libreoffice/cifras.xls", kCifras},
                      CasoPropio{"gnumeric/cifras.xls", kCifras},
                      CasoPropio{"libreoffice/socios.xls", kSociosPropios, "1"},
                      CasoPropio{"gnumeric/socios.xls", kSociosPropios, "1"}),
    [](const auto& i) {
        std::string n = i.param.archivo;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Each of those sheets saved again with the values pasted over its formulas
// (by LibreOffice, and that workbook by Gnumeric) converts as the sheet
// with its formulas.
struct CasoValores {
    const char* programa;
    const char* hoja;
    const char* plantilla;
};
void PrintTo(const CasoValores& c, std::ostream* os) { *os << c.programa << " " << c.hoja; }

class ValoresPegados : public PruebaImportacion, public ::testing::WithParamInterface<CasoValores> {};

TEST_P(ValoresPegados, ConvertAsTheFormulas) {
    const CasoValores& c = GetParam();
    const QString plantilla = QString::fromLatin1(c.plantilla);
    const QString carpeta = QStringLiteral("propios/%1/").arg(QLatin1String(c.programa));
    const QStringList formulas = Convierte(plantilla, Fijo(carpeta + c.hoja + ".xls"));
    EXPECT_FALSE(formulas.isEmpty());
    EXPECT_EQ(Convierte(plantilla, Fijo(carpeta + "valores/" + c.hoja + ".xls")), formulas);
}

INSTANTIATE_TEST_SUITE_P(
    Hojas, ValoresPegados,
    ::testing::ValuesIn([] {
        std::vector<CasoValores> v;
        // Not the logical values, which a pasted value keeps as the number 1
        // or 0; nor Gnumeric's long texts, of which a formula's result keeps
        // one record and a pasted value the whole.
        for (const char* programa : {"libreoffice", "gnumeric"})
            for (const auto& [hoja, plantilla] : std::vector<std::pair<const char*, const char*>>{
                     {"meses128", "8"}, {"pagos128", "8"}, {"pagos131", "9"}, {"acentos", "3"},
                     {"textos", "3"}, {"fechas1900", "3"}, {"fechas1904", "3"}})
                if (std::strcmp(hoja, "textos") != 0 || std::strcmp(programa, "gnumeric") != 0)
                    v.push_back({programa, hoja, plantilla});
        return v;
    }()),
    [](const auto& i) { return std::string(i.param.programa) + "_" + i.param.hoja; });

TEST(LibroProtegido, IsRefusedWithItsReason) {
    LibroComoTexto t;
    EXPECT_FALSE(t.Convierte(Fijo(QStringLiteral("propios/libreoffice/protegido.xls")), QStringLiteral("3")));
    EXPECT_EQ(t.Error(),
              "El libro protegido.xls no se puede leer: está protegido con contraseña. Guárdelo sin contraseña, o "
              "use el archivo de texto, e inténtelo otra vez.");
    EXPECT_TRUE(t.Archivo().isEmpty());
}

class LibroVentana : public PruebaVentanaImportacion {
protected:
    // Copies a workbook under the kind's name, imports it and closes the window.
    QVariant Importa(const QString& plantilla, const QString& nombre, const QString& sTipo,
                     const QString& sCasilla,
                     const QString& clave = QStringLiteral("frmImportarGastoPresent")) {
        return ImportaDesde(CarpetaLibros() + QStringLiteral("/plantilla%1.xls").arg(plantilla), nombre, sTipo,
                            sCasilla, clave);
    }
    // Files the conversion may have left anywhere near the user's workbook.
    QStringList Restos() const { return QDir(carpeta_).entryList(QDir::Files); }
    const QString pre_ = QStringLiteral("0QVZ2019") + kRuc;
};

TEST_F(LibroVentana, TheWorkbookOfEachFamilyImportsAndLeavesNothingBeside) {
    EXPECT_TRUE(Importa("12", pre_ + "COLABORA.XLS", "12", "").toBool());
    EXPECT_EQ(Filas("SELECT cod_contrato, tipo_doc, nro_doc, tipo, por_participacion FROM TMPFQVUCOLDET"),
              QStringList({"1|6|" + R + "|0|50.00"}));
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

// The months of casilla 128 whose amounts a formula works out are stored
// with them.
TEST_F(LibroVentana, AmountsWorkedOutByFormulasAreStored) {
    EXPECT_TRUE(ImportaDesde(Fijo(QStringLiteral("propios/libreoffice/pagos128.xls")), pre_ + "128.xls", "8", "128")
                    .toBool());
    EXPECT_EQ(Filas("SELECT per_pag, saluti, compen, pago_iean, otrcre, pago_r FROM TMPACTA "
                    "WHERE tipo_asist = '4' AND per_pag <= '201903' ORDER BY per_pag"),
              QStringList({"201901|0|0|0|0|9000", "201902|0|0|0|0|10250", "201903|100|0|0|0|19250"}));
}

// A user's own sheets: casilla 128 with January and March rounded by
// formulas shows a total of 21,350 (19,250 were March lost); casilla 131
// with months added and subtracted keeps every month.
TEST_F(LibroVentana, MonthsWorkedOutByFormulasAddUpAsTheSheetShows) {
    EXPECT_TRUE(ImportaDesde(Fijo(QStringLiteral("propios/gnumeric/meses128.xls")), pre_ + "128.xls", "8", "128")
                    .toBool());
    EXPECT_EQ(Filas("SELECT per_pag, saluti, compen, pago_iean, otrcre, pago_r FROM TMPACTA "
                    "WHERE tipo_asist = '4' AND per_pag <= '201903' ORDER BY per_pag"),
              QStringList({"201901|0|0|0|0|9000", "201902|0|0|0|0|10250", "201903|100|0|0|0|2000"}));
    // The assistant's "Total importe": every amount of every month.
    EXPECT_EQ(Filas("SELECT SUM(saluti + compen + pago_iean + otrcre + pago_r) FROM TMPACTA WHERE tipo_asist = '4'"),
              QStringList({"21350"}));
    EXPECT_TRUE(ImportaDesde(Fijo(QStringLiteral("propios/libreoffice/pagos131.xls")), pre_ + "131.xls", "9", "131")
                    .toBool());
    EXPECT_EQ(Filas("SELECT per_pag, saluti FROM TMPACTA WHERE tipo_asist = '9' ORDER BY per_pag"),
              QStringList({"201904|1500", "201905|2500", "201906|4000", "201907|1000"}));
}

// Sheets saved by both programs import as they show: a DNI shown through
// "00000000" with its zeros, percentages shown through "0%" and "0.00%" as
// their figures, amounts typed as text with thousands separators as their
// numbers; a badly grouped or decimal amount and a name typed on two lines
// refuse their lines alone.
TEST_F(LibroVentana, SheetsImportAsTheyShow) {
    for (const char* programa : {"libreoffice", "gnumeric"}) {
        SCOPED_TRACE(programa);
        const QString carpeta = QStringLiteral("propios/%1/").arg(QLatin1String(programa));
        ImportaDesde(Fijo(carpeta + "socios.xls"), pre_ + "SOCIOS.XLS", "", "",
                     QStringLiteral("frmImportarSocios"));
        EXPECT_EQ(mensajes_->Textos(), "Carga satisfactoria ");
        EXPECT_EQ(Filas("SELECT tipo_socio, tipo_doc_socio, nro_doc_socio, porcentaje FROM TMPFQVGSOCIOS "
                        "ORDER BY 1"),
                  QStringList({"01|1|01234567|20.00", "02|6|20100070970|12.50", "03|7|XK1234567|37.75",
                               "05|99|000000000000|10.00"}));
        EXPECT_TRUE(ImportaDesde(Fijo(carpeta + "cifras.xls"), pre_ + "GASTOSREP.xls", "3", "").isValid());
        EXPECT_EQ(Filas("SELECT nro_doc, mto_anual FROM TMPFQVTGASREP ORDER BY 1"),
                  QStringList({"10081234561|1234567", "10081234570|2500", "10081234600|45000",
                               "10081234626|700", "20100070970|45000"}));
        EXPECT_EQ(Filas("SELECT count(*) FROM SPOOL WHERE CodRep = 'RPJ110'"), QStringList({"1"}));
        for (const char* tabla : {"TMPFQVGSOCIOS", "TMPFQVTGASREP", "SPOOL"})
            dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        mensajes_->mensajes.clear();
        for (const QString& f : Restos()) QFile::remove(carpeta_ + u'/' + f);
    }
}

// An amount in a cell shown as a date or as a time, in each template with
// number columns: its line is refused with the report line the same text
// gives in a text file, and leaves nothing of it stored; the good line
// beside it is kept. The other lines of workbooks rightly refused: their
// report lines point at the fault as the sheet shows it.
struct CasoMontoFecha {
    const char* programa;
    const char* tipo;  // "" for the partners
    const char* casilla;
    QStringList reporte;
    QString consulta;  // what the kind stored; for 6 and 7, the matrix
    QStringList filas;
    const char* libro = nullptr;    // montosfecha + tipo when none
    const char* archivo = nullptr;  // the end of the name it is listed under, casilla when none
};
void PrintTo(const CasoMontoFecha& c, std::ostream* os) {
    *os << c.programa << " " << (c.libro ? c.libro : c.tipo);
}

class MontoComoFecha : public LibroVentana, public ::testing::WithParamInterface<CasoMontoFecha> {};

TEST_P(MontoComoFecha, RefusesItsLineAndStoresNothingBlank) {
    const CasoMontoFecha& c = GetParam();
    // The months of casilla 128 the refused lines name, as the assistant left them.
    Ejecuta(
        "INSERT INTO TMPACTA (per_pag, saluti, compen, pago_r, tipo_asist) VALUES ('201901', '1', '5', "
        "'900', "
        "'4'), ('201902', '2', '6', '800', '4')");
    const QString libro =
        c.libro ? QStringLiteral("propios/%1/%2.xls").arg(QLatin1String(c.programa), c.libro)
                : QStringLiteral("propios/%1/montosfecha%2.xls").arg(QLatin1String(c.programa), c.tipo);
    const bool socios = *c.tipo == '\0';
    ImportaDesde(Fijo(libro), pre_ + (c.archivo ? c.archivo : c.casilla) + ".xls", c.tipo, c.casilla,
                 socios ? QStringLiteral("frmImportarSocios") : QStringLiteral("frmImportarGastoPresent"));
    EXPECT_EQ(CuerpoReporte(), c.reporte);
    if (c.consulta.isEmpty()) {
        EXPECT_EQ(MatrizActivos(), c.filas);
    } else {
        EXPECT_EQ(Filas(c.consulta), c.filas);
    }
}

// `campo`: the field refused, which the message of casilla 128 and of the
// fixed-asset annexes names.
QString Rep(const QString& periodo, const QString& montos, const QString& importe,
            const QString& campo = {}) {
    return periodo.leftJustified(14) + montos.leftJustified(20) + "El importe " + importe +
           (campo.isEmpty() ? QStringLiteral(" no es valido.") : " no es valido (" + campo + ").");
}
std::vector<CasoMontoFecha> CasosMontoFecha() {
    const QString acta = QStringLiteral(
        "SELECT per_pag, saluti, compen, pago_r FROM TMPACTA WHERE tipo_asist = '4' AND per_pag <= '201906' "
        "ORDER BY per_pag");
    const QString pagos =
        QStringLiteral("SELECT per_pag, saluti FROM TMPACTA WHERE tipo_asist = '%1' ORDER BY per_pag");
    std::vector<CasoMontoFecha> v;
    for (const char* p : {"libreoffice", "gnumeric"}) {
        v.push_back({p,
                     "6",
                     "317",
                     {Rep("1", "15/03/2019", "15/03/2019", "campo 3, Compras y mejoras"),
                      Rep("2", "10:30:05", "10:30:05", "campo 2, Saldo inicial")},
                     QString(),
                     {"3:500||||||||"}});
        v.push_back({p,
                     "7",
                     "328",
                     {Rep("1", "100", "15/03/2019", "campo 4, Cargo de saldos iniciales"),
                      Rep("2", "200", "10:30:05", "campo 10, Retiro por ventas y otros")},
                     QString(),
                     {"3:500|10|||||||"}});
        // Casilla 128's amount column shows the amount refused.
        v.push_back(
            {p,
             "8",
             "128",
             {Rep("201901", "15/03/2019", "15/03/2019", "campo 3, Compensación SFMB"),
              Rep("201902", "10:30:05", "10:30:05", "campo 6, Monto pagado")},
             acta,
             // The empty month rows of the sheet are no rows.
             {"201901|1|5|900", "201902|2|6|800", "201903|0|0|1000"}});
        // An amount shown through "hh:mm" as the sheet shows it; a word in "Otros".
        v.push_back(
            {p,
             "8",
             "128",
             {Rep("201901", "00:00", "00:00", "campo 2, Utilización del saldo a favor"),
              Rep("201902", "abc", "abc", "campo 5, Otros créditos")},
             acta,
             {"201901|1|5|900", "201902|2|6|800", "201903|0|0|700"},
             "mensajes128"});
        // An 18-digit DAM typed as a number: its digits as the format "0" shows them.
        v.push_back(
            {p,
             "5",
             "",
             {QStringLiteral("02/07/2019    118201940123457000  El número de DAM se guardó como número y perdió cifras: regístrelo como texto.")},
             QStringLiteral("SELECT num_dam, num_factura, mto_dam FROM TMPFQVUEXPORTA"),
             {"118201904000123457|00000456|8000"},
             "mensajes5",
             "EXPORTACIONES"});
        // A partner's percentage typed as the text "12.50%".
        v.push_back(
            {p,
             "",
             "",
             {QStringLiteral("DNI            12345678            El Porcentaje debe ser un número, sin el "
                             "signo %.")},
             QStringLiteral("SELECT tipo_socio, porcentaje FROM TMPFQVGSOCIOS"),
             {"05|10.00"},
             "mensajes1",
             "SOCIOS"});
        // A "|" inside a name; 4,999.6 shown "5,000": the workbook gives its value.
        v.push_back(
            {p,
             "3",
             "",
             {QStringLiteral("Fila 4: el campo 2 contiene una barra vertical, que separa los campos."),
              QStringLiteral("RUC              20456789014         Fila 5: El importe de gasto debe ser un "
                             "numero entero (campo 3: \"4999.6\").")},
             QStringLiteral("SELECT nro_doc, mto_anual FROM TMPFQVTGASREP"),
             {"10081234561|700"},
             "mensajes3",
             "GASTOSREP"});
        // What a spreadsheet's autocorrection types in a description and in
        // a party's name: each line is refused naming the character, as the
        // text file's are (a line longer than the sheet goes on below it),
        // the name told as the party's.
        const QString malo =
            QStringLiteral("  Debe registrar correctamente la descripción del contrato. El campo ");
        v.push_back(
            {p,
             "12",
             "",
             {QStringLiteral("1    Consorcio Norte \u2013 Sur  RUC      20100070970") + malo + u'2',
              QStringLiteral("tiene el carácter \"\u2013\", que un nombre no admite."),
              QStringLiteral("2    Obra Vial            DNI      08123456  Debe registrar correctamente "
                             "los nombres o razón social del participante."),
              QStringLiteral("El campo 5 tiene el carácter \"\u2018\", que un nombre no admite.")},
             QStringLiteral("SELECT cod_contrato, des_razon FROM TMPFQVUCOLDET"),
             {"3|JUAN PÉREZ"},
             "mensajes12",
             "COLABORA"});
        v.push_back({p,
                     "9",
                     "131",
                     {Rep("201904", "15/03/2019", "15/03/2019"), Rep("201905", "10:30:05", "10:30:05")},
                     pagos.arg("9"),
                     {"201906|700"}});
        v.push_back({p,
                     "10",
                     "126",
                     {Rep("201904", "15/03/2019", "15/03/2019"), Rep("201905", "10:30:05", "10:30:05")},
                     pagos.arg("7"),
                     {"201906|700"}});
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Plantillas, MontoComoFecha, ::testing::ValuesIn(CasosMontoFecha()),
                         [](const auto& i) {
                             return std::string(i.param.programa) + "_" +
                                    (i.param.libro ? i.param.libro : i.param.tipo);
                         });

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
