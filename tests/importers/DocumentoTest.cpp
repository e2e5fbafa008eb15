// docs/importacion.md followed word for word: for every kind, a workbook as
// a user keeps it, and the text files LibreOffice and Gnumeric's ssconvert
// saved of the sheet the document has the user make of it, with the save
// options the document gives (tests/fixtures/libros/propios/hacer.py made
// them). Each text file imports the rows its workbook imports.
#include <QFile>
#include <QRegularExpression>

#include "ApoyoImportacion.h"
#include "LineasDetalle.h"
#include "LineasSocios.h"
#include "Utilitarios.h"

namespace {

struct CasoDocumento {
    const char* programa;
    const char* fin;   // of the file names: "ALQUILERES", "317"
    const char* tipo;  // the detail importer's kind; "" for the partners
    const char* casilla;
    QString consulta;  // the rows the kind stored; "" for the asset matrix
    int filas;
};
void PrintTo(const CasoDocumento& c, std::ostream* os) { *os << c.programa << " " << c.fin; }

class Documento : public PruebaVentanaImportacion, public ::testing::WithParamInterface<CasoDocumento> {
protected:
    // Imports a file through its window: what it stored, and no report of
    // refused lines shown.
    QStringList Importa(const QString& origen, const QString& nombre) {
        const CasoDocumento& c = GetParam();
        for (const char* t : {"TMPFQVTGASREP", "TMPFQVUEXPORTA", "TMPACTA", "TMPFQVUALQUILER",
                              "TMPFQVUCOLCAB", "TMPFQVUCOLDET", "TMPFQVGSOCIOS"})
            Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        const bool socios = *c.tipo == '\0';
        ImportaDesde(
            origen, nombre, QString::fromLatin1(c.tipo), QString::fromLatin1(c.casilla),
            socios ? QStringLiteral("frmImportarSocios") : QStringLiteral("frmImportarGastoPresent"));
        EXPECT_TRUE(vistos_.isEmpty()) << CuerpoReporte().join(u'\n').toStdString();
        vistos_.clear();
        if (!c.consulta.isEmpty()) return Filas(c.consulta);
        return MatrizActivos();
    }
};

TEST_P(Documento, TheTextFileImportsTheRowsOfItsWorkbook) {
    const CasoDocumento& c = GetParam();
    const QString nombre = QStringLiteral("0QVZ2019") + kRuc + QLatin1String(c.fin);
    const QString carpeta = QStringLiteral("propios/%1/documento/").arg(QLatin1String(c.programa));
    const QStringList libro = Importa(Fijo(carpeta + nombre + ".xls"), nombre + ".xls");
    EXPECT_EQ(libro.size(), c.filas) << libro.join(u'\n').toStdString();
    // Retirements written positive, as the recipe has them: retirements,
    // which the annex shows between parentheses and stores negative.
    if (QLatin1String(c.fin) == QLatin1String("317")) {
        EXPECT_TRUE(libro.value(1).contains(QStringLiteral("|(12000)|"))) << libro.value(1).toStdString();
        EXPECT_TRUE(libro.value(2).endsWith(QStringLiteral("|(5000)"))) << libro.value(2).toStdString();
    }
    QFile::remove(carpeta_ + u'/' + nombre + ".xls");
    EXPECT_EQ(Importa(Fijo(carpeta + "texto/" + nombre + ".TXT"), nombre + ".TXT"), libro);
}

// An expense of 4,999.6 shown "5,000" by its format: the workbook gives the
// value, which refuses its line; the text file the recipe saves of the same
// sheet gives what the sheet shows, and imports 5000.
class Redondeo : public PruebaVentanaImportacion, public ::testing::WithParamInterface<const char*> {};

TEST_P(Redondeo, TheWorkbookRefusesWhatTheTextFileImports) {
    const QString nombre = QStringLiteral("0QVZ2019") + kRuc + "GASTOSREP";
    const QString carpeta = QStringLiteral("propios/%1/redondeo/").arg(QLatin1String(GetParam()));
    const QString consulta = QStringLiteral("SELECT nro_doc, mto_anual FROM TMPFQVTGASREP ORDER BY nro_doc");
    ImportaDesde(Fijo(carpeta + nombre + ".xls"), nombre + ".xls", "3", "");
    EXPECT_EQ(CuerpoReporte(), QStringList({QStringLiteral("RUC") + QString(14, u' ') +
                                            "20456789014         "
                                            "Fila 4: El importe de gasto debe ser un numero entero (campo 3: "
                                            "\"4999.6\")."}));
    EXPECT_EQ(Filas(consulta), QStringList({"20100070970|12000"}));
    QFile::remove(carpeta_ + u'/' + nombre + ".xls");
    Ejecuta(QStringLiteral("DELETE FROM TMPFQVTGASREP"));
    vistos_.clear();
    ImportaDesde(Fijo(carpeta + "texto/" + nombre + ".TXT"), nombre + ".TXT", "3", "");
    EXPECT_TRUE(vistos_.isEmpty());
    EXPECT_EQ(Filas(consulta), QStringList({"20100070970|12000", "20456789014|5000"}));
}

INSTANTIATE_TEST_SUITE_P(Programas, Redondeo, ::testing::Values("libreoffice", "gnumeric"));

// A share of 0.10555 shown "10.56%": the workbook gives the figure shown,
// and so does the text file the recipe saves of the sheet once the share is
// rounded to the decimals the "%" shows (=ROUND(...;2)): the same rows.
class Porcentaje : public PruebaVentanaImportacion, public ::testing::WithParamInterface<const char*> {};

TEST_P(Porcentaje, TheTextFileGivesTheShareTheSheetShows) {
    const QString nombre = QStringLiteral("0QVZ2019") + kRuc + "COLABORA";
    const QString carpeta = QStringLiteral("propios/%1/porcentaje/").arg(QLatin1String(GetParam()));
    const QString consulta =
        QStringLiteral("SELECT nro_doc, por_participacion FROM TMPFQVUCOLDET ORDER BY nro_doc");
    ImportaDesde(Fijo(carpeta + nombre + ".xls"), nombre + ".xls", "12", "");
    EXPECT_TRUE(vistos_.isEmpty()) << CuerpoReporte().join(u'\n').toStdString();
    const QStringList libro = Filas(consulta);
    EXPECT_EQ(libro, QStringList({"08123456|50.00", "20100070970|10.56"}));
    QFile::remove(carpeta_ + u'/' + nombre + ".xls");
    Ejecuta(QStringLiteral("DELETE FROM TMPFQVUCOLDET"));
    Ejecuta(QStringLiteral("DELETE FROM TMPFQVUCOLCAB"));
    ImportaDesde(Fijo(carpeta + "texto/" + nombre + ".TXT"), nombre + ".TXT", "12", "");
    EXPECT_TRUE(vistos_.isEmpty()) << CuerpoReporte().join(u'\n').toStdString();
    EXPECT_EQ(Filas(consulta), libro);
}

INSTANTIATE_TEST_SUITE_P(Programas, Porcentaje, ::testing::Values("libreoffice", "gnumeric"));

std::vector<CasoDocumento> Casos() {
    const QString pagos = QStringLiteral(
        "SELECT per_pag, saluti, compen, pago_iean, otrcre, pago_r FROM TMPACTA WHERE tipo_asist = '%1' "
        "ORDER BY 1");
    std::vector<CasoDocumento> v;
    for (const char* p : {"libreoffice", "gnumeric"}) {
        v.push_back({p, "GASTOSREP", "3", "",
                     "SELECT tipo_doc, nro_doc, des_razon, mto_anual FROM TMPFQVTGASREP ORDER BY nro_doc",
                     2});
        v.push_back({p, "EXPORTACIONES", "5", "",
                     "SELECT fec_embarque, num_dam, mto_dam, num_factura, mto_factura FROM TMPFQVUEXPORTA "
                     "ORDER BY num_dam",
                     2});
        v.push_back({p, "317", "6", "317", QString(), 3});
        v.push_back({p, "328", "7", "328", QString(), 2});
        // The three months with amounts; the empty ones of the sheet and of its text are no rows.
        v.push_back({p, "128", "8", "128", pagos.arg("4"), 3});
        v.push_back({p, "131", "9", "131", pagos.arg("9"), 3});
        v.push_back({p, "126", "10", "126", pagos.arg("7"), 2});
        v.push_back(
            {p, "ALQUILERES", "11", "",
             "SELECT correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, des_identificacion "
             "FROM TMPFQVUALQUILER ORDER BY correl_pred",
             2});
        v.push_back({p, "COLABORA", "12", "",
                     "SELECT c.cod_contrato, c.des_contrato, d.tipo_doc, d.nro_doc, d.des_razon, "
                     "d.por_participacion, "
                     "d.tipo FROM TMPFQVUCOLCAB c JOIN TMPFQVUCOLDET d ON d.cod_contrato = c.cod_contrato "
                     "ORDER BY d.nro_doc",
                     2});
        v.push_back(
            {p, "SOCIOS", "", "",
             "SELECT tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, fec_nac_socio, cod_pais, "
             "porcentaje, fec_cosnt_socio FROM TMPFQVGSOCIOS ORDER BY tipo_socio",
             3});
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Recetas, Documento, ::testing::ValuesIn(Casos()),
                         [](const auto& i) { return std::string(i.param.programa) + "_" + i.param.fin; });

QString LeeDocumento() {
    QFile f(QStringLiteral(ORV_FIXTURES_DIR "/../../docs/importacion.md"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return QString::fromUtf8(f.readAll());
}

// A table of the document by its heading row: each row's cells, without
// the backquotes.
QList<QStringList> TablaDocumento(QLatin1String encabezado) {
    QList<QStringList> filas;
    bool dentro = false;
    for (const QString& l : LeeDocumento().split(u'\n')) {
        const QString t = l.trimmed();
        if (t.startsWith(encabezado))
            dentro = true;
        else if (dentro && !t.startsWith(u'|'))
            break;
        else if (dentro && !t.startsWith(QLatin1String("|---"))) {
            QStringList c = t.mid(1, t.size() - 2).split(u'|');
            for (QString& x : c) x = x.trimmed().remove(u'`');
            filas << c;
        }
    }
    return filas;
}

// The text file's table of written amounts: each row as the amount written,
// what a rental's rent takes and what every other amount takes.
QList<QStringList> TablaImportes() {
    return TablaDocumento(QLatin1String("| Written | A rental's rent | Every other amount |"));
}

// One amount of a kind in a line of its file ("%1"), and what the kind kept
// of it ("" for a line refused).
struct CampoImporte {
    const char* tipo;
    const char* casilla;
    const char* fin;
    const char* linea;
    const char* consulta;  // nullptr: the first amount of class 1 in the asset matrix
};
void PrintTo(const CampoImporte& c, std::ostream* os) { *os << c.tipo; }

class DocumentoImportes : public PruebaVentanaImportacion,
                          public ::testing::WithParamInterface<CampoImporte> {};

TEST_P(DocumentoImportes, EachWrittenAmountIsTakenAsTheTableSays) {
    const CampoImporte& c = GetParam();
    const bool renta = QLatin1String(c.tipo) == QLatin1String("11");
    const QList<QStringList> tabla = TablaImportes();
    ASSERT_GE(tabla.size(), 5) << "the table of written amounts is not in the document";
    const QString nombre = QStringLiteral("0QVZ2019") + kRuc + QLatin1String(c.fin);
    for (const QStringList& fila : tabla) {
        ASSERT_EQ(fila.size(), 3) << fila.join(u'|').toStdString();
        SCOPED_TRACE(fila[0].toStdString());
        for (const char* t : {"TMPFQVTGASREP", "TMPFQVUEXPORTA", "TMPACTA", "TMPFQVUALQUILER"})
            Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        for (auto& r : aImportaActivos)
            for (QString& x : r) x.clear();
        vistos_.clear();
        const QString ruta = Carpeta() + QStringLiteral("origen.txt");
        EscribeBytes(ruta, QString::fromLatin1(c.linea).arg(fila[0]).toUtf8() + "\r\n");
        ImportaDesde(ruta, nombre, QString::fromLatin1(c.tipo), QString::fromLatin1(c.casilla));
        const QString esperado = fila[renta ? 1 : 2];
        const QString tomado =
            c.consulta ? Filas(QString::fromLatin1(c.consulta)).join(u',') : aImportaActivos[1][1];
        if (esperado == QLatin1String("refused")) {
            EXPECT_EQ(tomado, QString());
            EXPECT_EQ(vistos_.size(), 1);  // the report of the refused line
        } else {
            EXPECT_EQ(tomado, esperado);
            EXPECT_TRUE(vistos_.isEmpty()) << CuerpoReporte().join(u'\n').toStdString();
        }
    }
}

// A line of every kind with an amount, the amount in its first amount field
// (the exports' in both: the DAM amount counts when the invoice's is the same).
INSTANTIATE_TEST_SUITE_P(
    Clases, DocumentoImportes,
    ::testing::Values(CampoImporte{"3", "", "GASTOSREP.TXT", "20456789014|EMPRESA UNO|%1|",
                                   "SELECT mto_anual FROM TMPFQVTGASREP"},
                      CampoImporte{"5", "", "EXPORTACIONES.TXT", "15/03/2019|123456789012345678|%1|123|%1|",
                                   "SELECT mto_dam FROM TMPFQVUEXPORTA WHERE mto_factura = mto_dam"},
                      CampoImporte{"6", "317", "317.TXT", "1|%1|||||||||", nullptr},
                      CampoImporte{"7", "328", "328.TXT", "1|%1|||||||||", nullptr},
                      CampoImporte{"8", "128", "128.TXT", "201901|%1|||||", "SELECT saluti FROM TMPACTA"},
                      CampoImporte{"9", "131", "131.TXT", "201904|%1|", "SELECT saluti FROM TMPACTA"},
                      CampoImporte{"11", "", "ALQUILERES.TXT", "6|20456789014|%1|2|||",
                                   "SELECT mto_alquiler FROM TMPFQVUALQUILER"}),
    [](const auto& i) { return std::string("Tipo") + i.param.tipo; });

// The text file's table of written percentages, followed with every field
// that holds one: the depreciation percentage (kind "7", field 3), a party's
// share of a contract (kind "12", field 6) and a partner's (field 7).
TEST_F(PruebaImportacion, DocumentoPorcentajesCadaCampoComoDiceLaTabla) {
    const QList<QStringList> tabla = TablaDocumento(QLatin1String("| Written | Every percentage |"));
    ASSERT_GE(tabla.size(), 5) << "the table of written percentages is not in the document";
    const struct {
        const char* sTipo;  // "" for the partners
        const char* linea;
        int campos;
    } kCampos[] = {
        {"7", "1|100|%1|0|0|0|0|0|0|0|", 10},
        {"12", "1|CONTRATO UNO|6|20456789014|SOCIO UNO|%1|0|", 7},
        {"", "1|1|12345678|Juan Perez|01/01/1980||%1|01/01/2000|", 8},
    };
    for (const QStringList& fila : tabla) {
        ASSERT_EQ(fila.size(), 2) << fila.join(u'|').toStdString();
        ASSERT_TRUE(fila[1] == QLatin1String("taken") || fila[1] == QLatin1String("refused"));
        for (const auto& campo : kCampos) {
            SCOPED_TRACE((fila[0] + u' ' + QLatin1String(campo.sTipo)).toStdString());
            QString regActuales = QStringLiteral("0");
            const std::unique_ptr<Importacion::TipoLinea> tipo =
                *campo.sTipo ? Importadores::CreaTipoDetalle(QString::fromLatin1(campo.sTipo), kRuc,
                                                             QStringLiteral("328"))
                             : Importadores::CreaSocios(kRuc, regActuales, QString());
            ASSERT_TRUE(tipo);
            const Revision r = Revisa(*tipo, QString::fromLatin1(campo.linea).arg(fila[0]), campo.campos,
                                      *campo.sTipo ? 21 : 10);
            EXPECT_EQ(r.valida, fila[1] == QLatin1String("taken")) << r.lineas.join(u'\n').toStdString();
        }
    }
}

// The width message the document quotes is the one the report gives for
// the line it describes: a rent of 16 digits.
TEST_F(PruebaImportacion, DocumentoAnchoElMensajeCitadoEsElDelInforme) {
    static const QRegularExpression cita(
        QStringLiteral("\\(\"(Línea 1: el campo 3 \\(Monto anual del alquiler\\) tiene 16 caracteres; "
                       "admite hasta 15\\.)\"\\)"));
    const QRegularExpressionMatch m = cita.match(LeeDocumento().simplified());
    ASSERT_TRUE(m.hasMatch()) << "the width message is not quoted in the document";
    auto tipo = Importadores::CreaTipoDetalle(QStringLiteral("11"), kRuc, QString());
    const Revision r = Revisa(*tipo, QStringLiteral("6|20456789014|1234567890123456|2|||"), 6);
    EXPECT_FALSE(r.valida);
    EXPECT_EQ(r.lineas, QStringList{m.captured(1)});
}

// The signs the document says a name holds are the ones a name takes,
// among them the degree sign; the ordinal sign that looks like it, which the
// document tells apart, is refused with the words it quotes, which name it.
TEST_F(PruebaImportacion, DocumentoNombresElGradoSiElOrdinalNo) {
    const QString doc = LeeDocumento().simplified();
    static const QRegularExpression lista(QStringLiteral("the digits, the blank and `([^`]+)`"));
    const QRegularExpressionMatch m = lista.match(doc);
    ASSERT_TRUE(m.hasMatch()) << "the signs of a name are not listed in the document";
    const QStringList signos = m.captured(1).split(u' ', Qt::SkipEmptyParts);
    EXPECT_TRUE(signos.contains(QStringLiteral("\u00B0")));
    EXPECT_FALSE(signos.contains(QStringLiteral("\u00BA")));
    for (const QString& c : signos) EXPECT_TRUE(oUtilidad.TextoValido(c, true)) << c.toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("is the degree sign (U+00B0")));
    EXPECT_TRUE(doc.contains(QStringLiteral("The ordinal sign \"\u00BA\" (U+00BA)")));
    static const QRegularExpression cita(
        QStringLiteral("\"([^\"]*\u00BA[^\"]*)\" refuses its line, and the report names it \\(\"(El campo 2 "
                       "tiene el carácter \"\u00BA\", que un nombre no admite\\.)\"\\)"));
    const QRegularExpressionMatch r = cita.match(doc);
    ASSERT_TRUE(r.hasMatch()) << "the refusal of the ordinal sign is not quoted in the document";
    auto tipo = Importadores::CreaTipoDetalle(QStringLiteral("3"), kRuc, QString());
    const Revision rechazo = Revisa(*tipo, QStringLiteral("20456789014|") + r.captured(1) + u'|' + "10|", 3);
    EXPECT_FALSE(rechazo.valida);
    ASSERT_EQ(rechazo.lineas.size(), 1);
    EXPECT_TRUE(rechazo.lineas[0].endsWith(u' ' + r.captured(2))) << rechazo.lineas[0].toStdString();
    // Written with the degree sign, the same name is taken.
    QString grado = r.captured(1);
    grado.replace(QChar(0x00BA), QChar(0x00B0));
    EXPECT_TRUE(Revisa(*tipo, QStringLiteral("20456789014|") + grado + u'|' + "10|", 3).valida);
}

// The save options the document gives are those the text files above were
// saved with: a change to one must be made in the other.
TEST(DocumentoOpciones, AreTheOnesTheTextFilesWereSavedWith) {
    const auto lee = [](const QString& ruta) {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        return QString::fromUtf8(f.readAll());
    };
    const QString doc = lee(QStringLiteral(ORV_FIXTURES_DIR "/../../docs/importacion.md"));
    const QString hacer = lee(QStringLiteral(ORV_FIXTURES_DIR "/libros/propios/hacer.py"));
    const QRegularExpression lo(QStringLiteral("OPCIONES_LO = \"([^\"]+)\""));
    const QRegularExpression gn(QStringLiteral("\"-O\", \"([^\"]+)\""));
    const QString filtro = lo.match(hacer).captured(1);
    const QString opciones = gn.match(hacer).captured(1);
    ASSERT_FALSE(filtro.isEmpty());
    ASSERT_FALSE(opciones.isEmpty());
    EXPECT_TRUE(doc.contains(QStringLiteral("--convert-to '") + filtro + u'\'')) << filtro.toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("-O '") + opciones + u'\'')) << opciones.toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("--export-type=Gnumeric_stf:stf_assistant")));
    // ssconvert works the formulas out again: the `=" "` column a workbook
    // saved by another program may hold as 0 would refuse the whole file.
    EXPECT_TRUE(
        hacer.contains(QStringLiteral("[\"--recalc\", \"--export-type=Gnumeric_stf:stf_assistant\"")));
    EXPECT_TRUE(
        doc.contains(QStringLiteral("ssconvert --recalc --export-type=Gnumeric_stf:stf_assistant -O '")));
}

}  // namespace
