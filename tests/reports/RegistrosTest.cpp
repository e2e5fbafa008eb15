// The register and detail-table listings that close section 7, and the code
// look-ups they print with.
#include <QFile>
#include <QMap>

#include "Base.h"
#include "DetalleTabla.h"
#include "Entorno.h"
#include "ApoyoListado.h"
#include "PruebaReporte.h"
#include "ImprimeQString.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "ReporteDeclaracion.h"
#include "TextoWin.h"

namespace {

const char* kRuc = "20100100100";

class Listado : public PruebaReporte {
protected:
    // The whole complementary section, starting after sheet 3.
    QStringList Complementaria() {
        return Escribe([] {
            iHojaReporte = 3;
            ImprimeComplementaria();
        });
    }
    static int Cuenta(const QStringList& l, const QString& parte) {
        int n = 0;
        for (const QString& x : l) n += x.contains(parte) ? 1 : 0;
        return n;
    }
};

TEST_F(Listado, ShrinkageFiftyRowsASheetThenTheLegendOnTheLastSheet) {
    for (int i = 0; i < 51; ++i)
        Ejecuta("INSERT INTO FQVGMERMAS (tip_doc_d, doc_id_d, periodo, formulario, ind_inf_tecnico, num_inf_tecnico, "
                "fec_inf_tecnico, tip_documento, num_documento, des_nom_razon, mto_merma) VALUES (6, ?, '2019', "
                "'0QVZ', 1, ?, '2019-06-30', 6, '20500000001', NULL, '1234.56')",
                {kRuc, QStringLiteral("INF-%1").arg(i, 2, 10, QLatin1Char('0'))});
    gFlags.bHayMermas = true;
    const QStringList l = Complementaria();
    // Section 7 ends on sheet 4; the listing takes sheets 5 and 6.
    const int i = static_cast<int>(l.indexOf(Pos(250, 80, "DETALLE DE MERMAS", 5, true)));
    ASSERT_GT(i, 1);
    EXPECT_EQ(l[i - 1], "<!Orientacion!>V<!/Orientacion!>");
    EXPECT_EQ(l[i + 1], "pCuadro|200|300|11200|840|5|");
    EXPECT_TRUE(l.contains(Pos(190, 890, "1    ", 5)));
    EXPECT_TRUE(l.contains(Pos(500, 890, "INF-00         ", 5)));
    EXPECT_TRUE(l.contains(Pos(2000, 890, "30/06/2019 ", 5)));
    EXPECT_TRUE(l.contains(Pos(5850, 890, QString(23, ' '), 5)));  // a Null name prints ""
    EXPECT_TRUE(l.contains(Pos(9400, 890, QStringLiteral("1235").rightJustified(18, ' '), 5)));
    EXPECT_TRUE(l.contains(Pos(500, 14120, "INF-49         ", 5)));
    // The 51st row: a new sheet with the headings again, no orientation tag.
    const int j = static_cast<int>(l.indexOf(Pos(250, 80, "DETALLE DE MERMAS", 6, true)));
    ASSERT_GT(j, 0);
    EXPECT_EQ(l[j - 1], "pNuevaHoja");
    EXPECT_TRUE(l.contains(Pos(500, 890, "INF-50         ", 6)));
    EXPECT_TRUE(l.contains(Pos(190, 1430, "Informe Técnico Elaborado por :", 6)));
    EXPECT_TRUE(l.contains(Pos(190, 1970, "2    Organismo Técnico Competente", 6)));
    EXPECT_EQ(iHojaReporte, 6);
}

TEST_F(Listado, FinancialOperationsRentalsAndTheirSheetRules) {
    for (int i = 0; i < 31; ++i)
        Ejecuta("INSERT INTO FQVKOPERFIN (tip_doc_d, doc_id_d, periodo, formulario, ind_tipo_oper, correl_cont, "
                "ind_plazo, tip_documento, num_documento, des_nom_razon, fec_ini_contrato, fec_fin_contrato) "
                "VALUES (6, ?, '2019', '0QVZ', 1, ?, ?, 6, '20500000001', 'BANCO', '2019-01-02', ?)",
                {kRuc, i, i == 0 ? QStringLiteral("1") : QStringLiteral("0"),
                 i == 0 ? QVariant() : QVariant(QStringLiteral("2020-01-02"))});
    Ejecuta("INSERT INTO FQVUALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, tipo_doc, nro_doc, "
            "mto_alquiler, tip_bien, des_bien, tip_via, des_via, numero) "
            "VALUES (6, ?, '2019', '0QVZ', 1, 6, '1', '1200', 2, '', '01', 'LARCO', '12')",
            {kRuc});
    Ejecuta("INSERT INTO FQVUALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, tipo_doc, nro_doc, "
            "mto_alquiler, tip_bien, des_bien, des_identificacion, des_via) "
            "VALUES (6, ?, '2019', '0QVZ', 2, 6, '2', '800', 1, '1', 'ABC-123', 'SIN TIPO')",
            {kRuc});
    gFlags.bHayOperFinTipo1 = gFlags.bHayAlquiler = true;
    const QStringList l = Complementaria();
    EXPECT_TRUE(l.contains(Pos(250, 80, "OPERACIONES FINANCIERAS QUE LE HAN ADMINISTRADO", 5, true)));
    EXPECT_TRUE(l.contains(Pos(7400, 890, "SI", 5)));
    for (const QString& x : l)  // no end date, no text
        EXPECT_FALSE(x.startsWith(QStringLiteral("pPos|11950|890|")) && x.endsWith(QStringLiteral("|5|"))) << x.toStdString();
    EXPECT_TRUE(l.contains(Pos(7400, 1160, "NO", 5)));
    EXPECT_TRUE(l.contains(Pos(11950, 1160, " 02/01/2020", 5)));
    EXPECT_TRUE(l.contains(Pos(7400, 8720, "NO", 5)));  // the 30th row closes the sheet
    EXPECT_TRUE(l.contains(Pos(7400, 890, "NO", 6)));
    // Rentals: the landscape tag twice on the first sheet, the address without the bare way name.
    const int k = static_cast<int>(l.indexOf(Pos(250, 80, "ALQUILERES PAGADOS", 7, true)));
    ASSERT_GT(k, 2);
    EXPECT_EQ(l.mid(k - 3, 3), (QStringList{"pNuevaHoja", "<!Orientacion!>H<!/Orientacion!>",
                                            "<!Orientacion!>H<!/Orientacion!>"}));
    // The kind of good by name, filled to 20; a property's place names its
    // kind, which is not drawn a second time under it.
    EXPECT_FALSE(l.contains(Pos(5200, 890, QStringLiteral("Predios ").leftJustified(20, ' '), 7)));
    EXPECT_TRUE(l.contains(Pos(5200, 890, "Predios  ", 7)));
    EXPECT_TRUE(l.contains(Pos(5200, 1160, QStringLiteral("Bien mueble").leftJustified(20, ' '), 7)));
    EXPECT_TRUE(l.contains(Pos(9200, 890, "LARCO NUM. 12", 7)));
    EXPECT_TRUE(l.contains(Pos(7500, 1160, QStringLiteral("Vehículos").leftJustified(25, ' '), 7)));
    EXPECT_TRUE(l.contains(Pos(10000, 1160, "ABC-123   ", 7)));
    EXPECT_EQ(Cuenta(l, QStringLiteral("SIN TIPO")), 0);
}

// A rented property's address stays in its cell, to the table's edge: an
// ordinary one whole at the row's size, the longest the columns hold on two
// lines of its row; the rent ends a blank before the kind of good.
TEST_F(Listado, ARentedPropertysAddressEndsInsideTheTable) {
    const QString via(25, u'V'), zona(25, u'Z');
    struct {
        const char* nombre;
        QVariantList
            direccion;  // des_via, des_zona, numero, kilometro, manzana, interior, departamento, lote
        int lineas;
    } casos[] = {{"ordinary", {"JAVIER PRADO ESTE", "CORPAC", "4200", {}, {}, "501", {}, {}}, 1},
                 {"longest", {via, zona, "9999", "9999", "9999", "9999", "9999", "9999"}, 2}};
    int correl = 1;
    for (const auto& c : casos) {
        QVariantList v{kRuc, correl++};
        v << c.direccion;
        Ejecuta(
            "INSERT INTO FQVUALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, tipo_doc, "
            "nro_doc, "
            "mto_alquiler, tip_bien, des_bien, tip_via, tip_zona, des_via, des_zona, numero, kilometro, "
            "manzana, "
            "interior, departamento, lote) "
            "VALUES (6, ?, '2019', '0QVZ', ?, 6, '1', '999999999999999', 2, '', '01', '04', ?, ?, ?, ?, ?, "
            "?, ?, ?)",
            v);
    }
    gFlags.bHayAlquiler = true;
    const QList<TextoImpreso> textos = TextosImpresos(Complementaria());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString inicio = c.direccion[0].toString();
        int lineas = 0, tam = 0;
        for (const TextoImpreso& t : textos) {
            if (t.x < 9200) continue;
            if (t.texto.startsWith(inicio) ||
                (lineas > 0 && t.tam == tam && t.x == 9200 && lineas < c.lineas)) {
                if (lineas == 0) tam = t.tam;
                ++lineas;
                EXPECT_LE(t.Fin(), 13700 - 48) << t.texto.toStdString();
                EXPECT_GE(t.tam, 5);
            }
        }
        EXPECT_EQ(lineas, c.lineas);
        if (c.lineas == 1) EXPECT_EQ(tam, 8);
    }
    // The rent's figure at the limit of its column.
    for (const TextoImpreso& t : textos)
        if (t.texto.trimmed() == QLatin1String("999,999,999,999,999")) EXPECT_GE(5200 - t.Fin(), 95);
}

TEST_F(Listado, DetailTableOrdersContractsAndNamesThemFromTheCopyPrinted) {
    bHistoricoImpresion = bHistoricoReporte = true;
    sCorrelActual = QStringLiteral("002");
    Ejecuta("INSERT INTO FQVUCOLCAB (tip_doc_d, doc_id_d, periodo, formulario, semana, cod_contrato, des_contrato) "
            "VALUES (6, ?, '2019', '0QVZ', 0, '1', 'DEL TRABAJO')",
            {kRuc});
    Ejecuta("INSERT INTO HFQVUCOLCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, semana, cod_contrato, "
            "des_contrato) VALUES (6, ?, '2019', '0QVZ', '002', 0, '1', 'CONSORCIO ENVIADO')",
            {kRuc});
    for (const char* c : {"10", "2", "1"})
        Ejecuta("INSERT INTO HFQVUCOLDET (tip_doc_d, doc_id_d, periodo, formulario, correl, semana, cod_contrato, "
                "tipo_doc, nro_doc, tipo, des_razon, por_participacion) "
                "VALUES (6, ?, '2019', '0QVZ', '002', 0, ?, 6, '20500000001', '1', 'SOCIA', '50')",
                {kRuc, QString::fromLatin1(c)});
    const QStringList l = Escribe([] {
        ImprimeDetalleTabla(QStringLiteral("FQVUCOLDET"), QStringLiteral("DETALLE"), 7);
    });
    EXPECT_EQ(l.mid(0, 4), (QStringList{"pNuevaHoja", "<!Orientacion!>H<!/Orientacion!>",
                                        "pCuadro|290|840|15200|1210|7|", Pos(4100, 940, "DETALLE", 7, true, 13)}));
    EXPECT_EQ(l.indexOf(Pos(300, 1550, "1", 7, false, 7)) >= 0, true);
    EXPECT_TRUE(l.contains(Pos(300, 1820, "2", 7, false, 7)));
    EXPECT_TRUE(l.contains(Pos(300, 2090, "10", 7, false, 7)));
    EXPECT_TRUE(l.contains(Pos(1500, 1550, QStringLiteral("CONSORCIO ENVIADO").leftJustified(40, ' '), 7, false, 7)));
    EXPECT_TRUE(l.contains(Pos(12000, 1550, QStringLiteral("50.00").rightJustified(15, ' '), 7, false, 7)));
    EXPECT_TRUE(l.contains(Pos(13500, 1550, "PARTICIPE", 7, false, 7)));
    EXPECT_EQ(iHojaReporte, 7);
}

TEST_F(Listado, DetailTableContinuesEveryTwentyThreeRows) {
    for (int i = 0; i < 24; ++i)
        Ejecuta("INSERT INTO FQVTGASREP (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, des_razon, "
                "mto_anual) VALUES (6, ?, '2019', '0QVZ', 0, 6, ?, 'CLIENTE', '100')",
                {kRuc, QString::number(20500000000LL + i)});
    const QStringList l = Escribe([] {
        ImprimeDetalleTabla(QStringLiteral("FQVTGASREP"), QStringLiteral("GASTOS"), 9);
    });
    EXPECT_TRUE(l.contains(Pos(300, 7490, QStringLiteral("20500000022").leftJustified(17, ' '), 9, false, 7)));
    EXPECT_TRUE(l.contains("pCuadro|290|2160|15200|2560|10|"));
    EXPECT_TRUE(l.contains(Pos(6100, 2260, "GASTOS", 10, true, 13)));
    EXPECT_TRUE(l.contains(Pos(300, 2610, "RUC", 10, true, 7)));
    // The row that opens the sheet stands as far below the heading box as
    // the first sheet's first row.
    EXPECT_TRUE(
        l.contains(Pos(300, 2900, QStringLiteral("20500000023").leftJustified(17, ' '), 10, false, 7)));
    EXPECT_EQ(iHojaReporte, 10);
}

// The vehicles' columns hold their ordinary values and their headings at
// the row's size (the plate's as wide as ten characters of the smallest
// size, so that a plate of 20 takes two lines of its row), and every text
// ends a blank before the next column (the last one before the box's edge).
TEST_F(Listado, VehicleListingFitsEachTextToItsColumn) {
    Ejecuta(
        "INSERT INTO FQVWvehic (tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa, "
        "fec_ing, "
        "mto_adq, cod_condicion, cod_actividad, mto_alquiler, mto_dep, mto_com, mto_otros, mto_gasto, "
        "des_placa_sus, "
        "mto_gasto_sus) VALUES (6, ?, '2019', '0QVZ', 0, 'A4', 'ABC-123', '2017-06-15', '123456789', '3', "
        "'2', "
        "'999999999', '999999999', '999999999', '999999999', '999999999', 'XYZ-987', '999999999')",
        {kRuc});
    const QStringList l = Escribe([] {
        ImprimeDetalleTabla(QStringLiteral("FQVWvehic"), QStringLiteral("VEHICULOS"), 6);
    });
    const QList<int> xs = {300, 2030, 2750, 3720, 5530, 6750, 8060, 9200, 10340, 11480, 12620, 13840, 14980};
    QMap<int, QList<TextoImpreso>> lineas;
    for (const TextoImpreso& t : TextosImpresos(l))
        if (t.y == 1260 || t.y == 1550) lineas[t.y] << t;
    for (int y : {1260, 1550}) {
        const QList<TextoImpreso>& textos = lineas[y];
        QList<int> vistos;
        for (const TextoImpreso& t : textos) vistos << t.x;
        EXPECT_EQ(vistos, xs) << y;
        for (qsizetype i = 0; i < textos.size(); ++i) {
            const int limite = i + 1 < textos.size() ? textos[i + 1].x : 16700;
            EXPECT_LE(textos[i].Fin() + 84, limite) << y << " " << textos[i].texto.toStdString();
            EXPECT_EQ(textos[i].tam, 7) << textos[i].texto.toStdString();
        }
    }
    EXPECT_TRUE(l.contains(Pos(300, 1550, QStringLiteral("A4 : más de 2000 cc"), 6, false, 7)));
    EXPECT_TRUE(l.contains(Pos(2750, 1550, "15/06/2017", 6, false, 7)));
    EXPECT_TRUE(l.contains(Pos(9200, 1260, QStringLiteral("Depreciación"), 6, true, 7)));
    // A heading with leading blanks ends where the figures under it end.
    EXPECT_TRUE(l.contains(Pos(8060, 1260, "    Alquiler", 6, true, 7)));
    EXPECT_TRUE(l.contains(Pos(8060, 1550, " 999,999,999", 6, false, 7)));
    // The boxes reach as far as the research listing's.
    EXPECT_TRUE(l.contains("pCuadro|290|840|16700|1210|6|"));
    EXPECT_TRUE(l.contains("pCuadro|290|1210|16700|1480|6|"));
}

// A register's value and heading keep their size where the rules of their
// cell hold them, and end before its right rule: an impairment's name of the
// 23 characters the listing writes, and the court's code beside it.
TEST_F(Listado, ARuledCellHoldsItsTextAtItsSize) {
    Ejecuta("INSERT INTO FQVGDESMEDROS (tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm, ind_destruccion, "
            "tip_documento, num_documento, des_ape_nom, id_juzg_paz, fec_com_tavro, fec_destruccion, mto_desmedro) "
            "VALUES (6, ?, '2019', '0QVZ', 1, 1, 6, '1', 'DISTRIBUIDORA NORTE SAC', 'JUZ.PAZ LIMA 01', "
            "'2019-06-30', '2019-12-31', '10')",
            {kRuc});
    Ejecuta("INSERT INTO FQVGSOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, "
            "nro_doc_socio, fec_nac_socio, Porcentaje, fec_cosnt_socio) "
            "VALUES (6, ?, '2019', '0QVZ', '01', 6, '1', '2019-06-30', '99.99', '2019-06-30')",
            {kRuc});
    gFlags.bHayDesmedros = gFlags.bHaySocios = true;
    const QList<TextoImpreso> textos = TextosImpresos(Complementaria());
    struct {
        const char* texto;
        int izquierda, derecha;  // the cell's rules
    } casos[] = {{"31/12/2019", 8500, 9600},
                 {"DISTRIBUIDORA NORTE SAC", 3500, 5850},
                 {"JUZ.PAZ LIMA 01", 5850, 7350},
                 {"Porc.", 9550, 10100},
                 {"Part.", 9550, 10100}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        int vistos = 0;
        for (const TextoImpreso& t : textos) {
            if (t.texto.trimmed() != QLatin1String(c.texto)) continue;
            ++vistos;
            EXPECT_EQ(t.tam, 8);
            EXPECT_GT(t.x, c.izquierda);
            EXPECT_LT(t.Fin(), c.derecha);
        }
        EXPECT_EQ(vistos, 1);
    }
}

TEST_F(Listado, CodeLookUps) {
    struct {
        QString (*f)(const QString&);
        const char* codigo;
        const char* texto;
    } casos[] = {
        {DescTipoDoc044, "6", "RUC"},       {DescTipoDoc044, "06", "RUC"},  {DescTipoDoc044, "99", "CONSOLIDADO"},
        {DescTipoDoc044, "0", "OTROS"},     {DescCategoria, "A2", "A2 : 1051 a 1500 cc"},
        {DescCategoria, "a2", ""},          {DescCategoria, "B.13", "B.13"}, {DescCondicion, "3", "Cedido en uso"},
        {DescActividad, "2", "Administración"}, {DescTipoBien, "3", " Distinto a predios"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.f(QString::fromLatin1(c.codigo)), QString::fromUtf8(c.texto)) << c.codigo;
    // A rented good's class is named whether stored in two digits (the dialog) or one (older imports),
    // and for every class the dialog offers.
    const char* bienes[][3] = {{"4", "3", "Naves"},     {"04", "3", "Naves"},     {"2", "3", "Otros"},
                               {"3", "1", "Aeronaves"}, {"01", "1", "Vehículos"}, {"1", "1", "Vehículos"},
                               {"01", "3", "Concesión mínera"}, {"", "2", ""}};
    for (const auto& b : bienes)
        EXPECT_EQ(DescBienAlquilado(QString::fromLatin1(b[0]), QString::fromLatin1(b[1])), QString::fromUtf8(b[2])) << b[0] << b[1];
}

}  // namespace
