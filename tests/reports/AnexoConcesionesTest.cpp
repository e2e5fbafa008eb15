// The listings per concession or block: additions, deductions, the legal
// distribution of income and the other additions and deductions.
#include "Conteos.h"
#include "DatosAnexos.h"

namespace {

QString Der(const QString& t, int n) { return t.rightJustified(n, ' '); }
QString Izq(const QString& t, int n) { return t.leftJustified(n, ' ', true); }

class Concesiones : public ConAnexos {
protected:
    static void Adiciones(int anexo, const char* concesion, const char* correl = "") {
        Valores v = {{"nro_anexo", anexo}, {"num_conc_lote", concesion}, {"mto_adicion_tot", "99999"}};
        static const QList<QByteArray> columnas = [] {
            QList<QByteArray> c;
            for (int i = 1; i <= 44; ++i) c << "mto_adicion_" + QByteArray::number(i);
            return c;
        }();
        for (int i = 1; i <= 44; ++i) v.push_back({columnas[i - 1].constData(), 100 + i});
        Fila("FQVRADMINH", v, correl);
    }
    static void Otra(const char* concesion, int anexo, int tipo, int norma, const char* numero,
                     const char* monto) {
        Fila("FQVKOTRAS", {{"nro_anexo", anexo},
                           {"num_conc_lote", concesion},
                           {"tip_adi_ded", tipo},
                           {"tip_norma", norma},
                           {"num_norma", numero},
                           {"mto_credito", monto}});
    }
};

TEST_F(Concesiones, EveryListingOfTheConcessions) {
    Adiciones(1, "CONC-A");
    Fila("FQVRDEMINH", {{"nro_anexo", 2},
                        {"num_conc_lote", "C-1"},
                        {"mto_deduc_1", "1234.4"},
                        {"mto_deduc_2", "1234.6"},
                        {"mto_deduc_5", "-300"},
                        {"mto_deduc_8", ""}});
    Fila("FQVRDEMINH", {{"nro_anexo", 1}, {"num_conc_lote", "C-1"}, {"mto_deduc_10", "10"}});
    Fila("FQVRDEMINH", {{"nro_anexo", 1}, {"num_conc_lote", "B-9"}});
    for (int i = 1; i <= 5; ++i)
        Fila("FQVJDISLEG", {{"nro_anexo", i},
                            {"num_conc_lote", QStringLiteral("L-%1").arg(i)},
                            {"mto_tra", "1000"},
                            {"mto_com", "0"},
                            {"mto_dis", i == 1 ? "-2500" : "5"}});
    Otra("Z-1", 1, 2, 3, "123-2019", "0");
    Otra("A-1", 1, 2, 1, "27506", "700");
    Otra("A-1", 1, 1, 9, "X", "1500");
    EXPECT_EQ(CuentaDeduccionesConcesion(), 2);
    EXPECT_EQ(CuentaDistribucionLegal(), 2);
    const QStringList l = Escribe([] {
        iHojaReporte = 40;
        TextoBaseLegal();  // as the assistant of 103 has done before
        ImprimeAdicionesConcesion();
        ImprimeDeduccionesConcesion();
        ImprimeDistribucionLegal();
        ImprimeOtrasAdicDeduc();
    });
    ComparaConReferencia(l, QStringLiteral("anexo-concesiones.PRN"));
    // Additions on 41-43, deductions on 44-45, distribution on 46-47, others on 48.
    EXPECT_EQ(iHojaReporte, 48);
    EXPECT_EQ(CuentaLineas(l, "pNuevaHoja"), 8);

    // Additions: rows paired with their amount columns; row 8 on two lines,
    // row 4 on three, split after character 100; an empty row keeps its amount.
    EXPECT_TRUE(l.contains(Pos(300, 350, "ADICIONES CONCESION :CONC-A", 41, true, 9)));
    EXPECT_TRUE(l.contains(Pos(11000, 620, "Monto", 41, true)));
    EXPECT_TRUE(l.contains(Pos(10100, 890, Der("117", 16), 41)));   // row 0: mto_adicion_17
    EXPECT_TRUE(l.contains(Pos(10100, 1970, Der("130", 16), 41)));  // row 2: empty, mto_adicion_30
    EXPECT_TRUE(l.contains(Pos(300, 1970, "", 41)));
    EXPECT_TRUE(
        l.contains(Pos(300, 3050,
                       "Regalías y retribuciones por servic, asistencia técnica, cesión en uso u otros "
                       "de naturaleza",
                       41)));
    EXPECT_TRUE(l.contains(Pos(300, 3590,
                               "Base legal: inciso a.4) del artículo 37º del TUO de la Ley del Impuesto a la "
                               "Renta",
                               41)));
    EXPECT_TRUE(l.contains(Pos(300, 5750,
                               "Base Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la "
                               "Renta.",
                               41)));
    EXPECT_TRUE(l.contains(Pos(300, 350,
                               "Multas, recargos, intereses moratorios previstos en el Código Tributario y "
                               "sanciones",
                               42)));
    EXPECT_TRUE(
        l.contains(Pos(300, 350, "Ajustes por aplicación de las normas de Precios de Transferencia.", 43)));
    EXPECT_TRUE(l.contains(Pos(300, 2510, "TOTAL ADICIONES", 43)));
    EXPECT_TRUE(l.contains(Pos(10100, 2510, Der("99,999", 16), 43)));
    EXPECT_TRUE(l.contains("pCuadro|150|2460|11700|3000|43|"));
    EXPECT_FALSE(l.join('\n').contains(QStringLiteral("Toda suma")));  // row 39 is not listed

    // Deductions: a concession is its annex with its code, in that order.
    EXPECT_TRUE(l.contains(Pos(300, 350, "DEDUCCIONES CONCESION :B-9", 44, true, 9)));
    EXPECT_TRUE(l.contains(Pos(300, 8450, "DEDUCCIONES CONCESION :C-1", 44, true, 9)));
    EXPECT_TRUE(l.contains(Pos(300, 350, "DEDUCCIONES CONCESION :C-1", 45, true, 9)));
    EXPECT_TRUE(l.contains(Pos(9000, 8450 + 540 + 540 + 810, Der("10", 16), 44)));
    EXPECT_TRUE(l.contains(Pos(9000, 890, Der("-300", 16), 45)));
    EXPECT_TRUE(l.contains(Pos(9000, 7640, Der("", 16), 45)));  // "Otros", empty
    EXPECT_TRUE(l.contains(Pos(300, 7910, "TOTAL DEDUCCIONES", 45)));
    EXPECT_TRUE(l.contains(Pos(9000, 7910, Der("2,169", 16), 45)));  // 1,234 + 1,235 - 300

    // Legal distribution: four blocks a sheet, the fifth alone.
    for (int t : {300, 2190, 4080, 5970})
        EXPECT_TRUE(l.contains(QStringLiteral("pCuadro|150|%1|8500|%2|46|").arg(t).arg(t + 270)));
    EXPECT_TRUE(l.contains(Pos(300, 350, "DISTRIBUCIÓN LEGAL DE LA RENTA: CONCESIÓN L-5", 47, true, 9)));
    EXPECT_TRUE(l.contains(Pos(6500, 1700, Der("(2,500)", 17), 46)));
    EXPECT_TRUE(l.contains(Pos(6500, 620, Der("1,000", 16), 46)));
    EXPECT_TRUE(l.contains(Pos(6500, 890, Der("0", 16), 46)));
    EXPECT_TRUE(l.contains(Pos(6500, 1160, Der("", 16), 46)));  // a Null amount prints blank

    // Others: by concession, additions first.
    EXPECT_TRUE(l.contains(Pos(250, 1160, Izq("A-1", 15), 48)));
    EXPECT_TRUE(l.contains(Pos(2400, 1160, Izq("Adición", 9), 48)));
    EXPECT_TRUE(l.contains(Pos(4000, 1160, Izq("Otros", 20), 48)));
    EXPECT_TRUE(l.contains(Pos(9400, 1160, Der("1,500", 15), 48)));
    EXPECT_TRUE(l.contains(Pos(2400, 1430, "Deducción", 48)));
    EXPECT_TRUE(l.contains(Pos(4000, 1700, Izq("Decreto Supremo", 20), 48)));
    EXPECT_TRUE(l.contains(Pos(9400, 1700, Der("", 15), 48)));
}

TEST_F(Concesiones, TwoConcessionsFillSixSheetsOfAdditions) {
    Adiciones(1, "SEGUNDA");
    Adiciones(0, "PRIMERA");
    Adiciones(0, "OTRA COPIA", "001");
    const QStringList l = Escribe([] { ImprimeAdicionesConcesion(); });
    EXPECT_EQ(iHojaReporte, 6);
    EXPECT_TRUE(l.contains(Pos(300, 350, "ADICIONES CONCESION :PRIMERA", 1, true, 9)));
    EXPECT_TRUE(l.contains(Pos(300, 350, "ADICIONES CONCESION :SEGUNDA", 4, true, 9)));
    EXPECT_TRUE(l.contains(Pos(300, 2510, "TOTAL ADICIONES", 3)));
    EXPECT_TRUE(l.contains(Pos(300, 2510, "TOTAL ADICIONES", 6)));
    // Column 1 of the text table holds the amount column of each row printed.
    EXPECT_EQ(aTextoAdicion[0][1], QStringLiteral("mto_adicion_17"));
    EXPECT_EQ(aTextoAdicion[49][1], QStringLiteral("mto_adicion_27"));
}

// The annex a row came from does not split a concession: its additions come
// first, then its deductions, from every annex.
TEST_F(Concesiones, OtherRowsGoByConcessionThenAdditionsWhateverTheirAnnex) {
    Otra("B-2", 1, 1, 1, "B-ADI", "10");
    Otra("A-1", 1, 2, 3, "A-DED-1", "20");
    Otra("A-1", 2, 1, 1, "A-ADI-2", "30");
    Otra("A-1", 2, 2, 1, "A-DED-2", "40");
    const QStringList l = Escribe([] { ImprimeOtrasAdicDeduc(); });
    const char* esperadas[][2] = {
        {"A-1", "A-ADI-2"}, {"A-1", "A-DED-1"}, {"A-1", "A-DED-2"}, {"B-2", "B-ADI"}};
    for (int i = 0; i < 4; ++i) {
        const int y = 1160 + 270 * i;
        EXPECT_TRUE(l.contains(Pos(250, y, Izq(esperadas[i][0], 15), 1))) << "line " << i;
        EXPECT_TRUE(l.contains(Pos(6800, y, Izq(esperadas[i][1], 15), 1))) << "line " << i;
    }
}

TEST_F(Concesiones, FiftyFirstOtherRowStartsASheetWithItsHeadings) {
    for (int i = 1; i <= 51; ++i)
        Otra(qPrintable(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'))), 1, 1, 1, "1", "5");
    Otra("X", 1, 1, 1, "1", "5");
    Ejecuta(
        "INSERT INTO HFQVKOTRAS (tip_doc_d, doc_id_d, periodo, formulario, correl, nro_anexo, num_conc_lote, "
        "tip_adi_ded, tip_norma, num_norma, mto_credito) VALUES (6, ?, '2019', '0QVZ', '003', 1, 'ENVIADA', "
        "1, 1, "
        "'1', '8')",
        {kRucReporte});
    EXPECT_EQ(CuentaOtrasAdicDeduc(), 2);
    const QStringList l = Escribe([] { ImprimeOtrasAdicDeduc(); });
    EXPECT_EQ(iHojaReporte, 2);
    EXPECT_TRUE(l.contains(Pos(250, 14390, Izq("C050", 15), 1)));
    EXPECT_TRUE(
        l.contains(Pos(300, 350, "OTRAS ADICIONES Y DEDUCCIONES DE MINERIA E HIDROCARBUROS", 2, true, 9)));
    EXPECT_TRUE(l.contains(Pos(250, 620, "Concesión", 2)));
    EXPECT_TRUE(l.contains(Pos(250, 1160, Izq("C051", 15), 2)));
    EXPECT_TRUE(l.contains(Pos(250, 1430, Izq("X", 15), 2)));
    ImprimeEnviada("003");
    const QStringList h = Escribe([] { ImprimeOtrasAdicDeduc(); });
    EXPECT_TRUE(h.contains(Pos(250, 1160, Izq("ENVIADA", 15), 1)));
    EXPECT_EQ(CuentaLineas(h, "pPos|250|"), 2);  // the heading and the copy's one row
}

}  // namespace
