// An amount is stored in one form, whatever way the file writes it: every
// kind's amount fields, imported through the importer window as the user
// imports them, keep the digits of the whole amount, without a sign of a
// positive figure, leading zeros or separators ("+2500", "007", "2,500" and
// "-0" are 2500, 7, 2500 and 0), so that the rows an import stores are the
// rows the windows that read them store again.
#include "ApoyoImportacion.h"

namespace {

struct KindImporte {
    const char* tipo;
    const char* casilla;
    const char* fin;
    const char* linea;     // "%1" stands for the amount
    const char* consulta;  // the amount columns of the row stored; nullptr: the asset matrix
    int columnas;          // amounts in that row; in the matrix, the column of the retirement
    bool mayorQueCero;     // the kind takes only amounts of more than 0
};
void PrintTo(const KindImporte& k, std::ostream* os) { *os << k.tipo; }

class FormaImportes : public PruebaVentanaImportacion, public ::testing::WithParamInterface<KindImporte> {};

TEST_P(FormaImportes, EveryWrittenFormIsStoredAsItsFigure) {
    const KindImporte& k = GetParam();
    const QString nombre = QStringLiteral("0QVZ2019") + kRuc + QLatin1String(k.fin);
    // The minus sign a spreadsheet program writes: U+2212 in a UTF-8 file
    // ("−2,500", as Gnumeric saves a negative shown "#,##0"), and in a
    // Windows-1252 file, which has no minus sign, the dash 0x96 in its place.
    const struct {
        const char* escrito;  // UTF-8
        const char* guardado;
        bool cp1252 = false;  // the file is written in Windows-1252
    } formas[] = {{"+2500", "2500"},
                  {"007", "7"},
                  {"2,500", "2500"},
                  {"-0", "0"},
                  {"+0", "0"},
                  {"-007", "-7"},
                  {"00", "0"},
                  {"\u22127", "-7"},
                  {"\u22122,500", "-2500"},
                  {"\u22120", "0"},
                  {"\u20137", "-7", true}};
    for (const auto& f : formas) {
        SCOPED_TRACE(f.escrito);
        for (const char* t : {"TMPFQVTGASREP", "TMPFQVUEXPORTA", "TMPACTA", "TMPFQVUALQUILER"})
            Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        for (auto& r : aImportaActivos)
            for (QString& x : r) x.clear();
        vistos_.clear();
        const QString ruta = Carpeta() + QStringLiteral("origen.txt");
        const QString linea = QString::fromLatin1(k.linea).arg(QString::fromUtf8(f.escrito));
        EscribeBytes(ruta, (f.cp1252 ? TextoWin::Codifica(linea) : linea.toUtf8()) + "\r\n");
        ImportaDesde(ruta, nombre, QString::fromLatin1(k.tipo), QString::fromLatin1(k.casilla));
        // The asset kinds fill the matrix the annex takes: class 1's first
        // amount and its retirement, which the annex shows between parentheses.
        const QString tomado = k.consulta ? Filas(QString::fromLatin1(k.consulta)).join(u',')
                                          : aImportaActivos[1][1] + u',' + aImportaActivos[1][k.columnas];
        const bool negativo = QLatin1String(f.guardado).startsWith(u'-');
        // A negative amount, or a zero where the kind takes only more than 0,
        // refuses the line; the kinds that take it store its figure.
        const bool rechazado =
            (k.mayorQueCero && (negativo || QLatin1String(f.guardado) == "0")) || (negativo && !k.consulta);
        if (rechazado) {
            EXPECT_TRUE(tomado.isEmpty() || tomado == QLatin1String(",")) << tomado.toStdString();
            EXPECT_EQ(vistos_.size(), 1);
            continue;
        }
        const QString g = QString::fromLatin1(f.guardado);
        EXPECT_EQ(tomado,
                  k.consulta ? QStringList(k.columnas, g).join(u'|') : g + QStringLiteral(",(") + g + u')');
        EXPECT_TRUE(vistos_.isEmpty()) << CuerpoReporte().join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clases, FormaImportes,
    ::testing::Values(KindImporte{"3", "", "GASTOSREP.TXT", "20456789014|EMPRESA UNO|%1|",
                                  "SELECT mto_anual FROM TMPFQVTGASREP", 1, true},
                      KindImporte{"5", "", "EXPORTACIONES.TXT", "15/03/2019|123456789012345678|%1|123|%1|",
                                  "SELECT mto_dam, mto_factura FROM TMPFQVUEXPORTA", 2, true},
                      KindImporte{"6", "317", "317.TXT", "1|%1|0|0|0|0|0|0|%1|0|", nullptr, 8, false},
                      KindImporte{"7", "328", "328.TXT", "1|%1|10|0|0|0|0|0|0|%1|", nullptr, 9, false},
                      KindImporte{"8", "128", "128.TXT", "201901|%1|%1|%1|%1|%1|",
                                  "SELECT saluti, compen, pago_iean, otrcre, pago_r FROM TMPACTA", 5, false},
                      KindImporte{"9", "131", "131.TXT", "201904|%1|", "SELECT saluti FROM TMPACTA", 1,
                                  false},
                      KindImporte{"11", "", "ALQUILERES.TXT", "6|20456789014|%1|2|||",
                                  "SELECT mto_alquiler FROM TMPFQVUALQUILER", 1, false}),
    [](const auto& i) { return std::string("Tipo") + i.param.tipo; });

}  // namespace
