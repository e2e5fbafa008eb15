// The hydrocarbon and mining annexes, one sheet per block or mining row.
#include "DatosAnexos.h"

namespace {

QString Der(const QString& t, int n) { return t.rightJustified(n, ' '); }

const char* kMontos[] = {"mto_tot_activo",    "mto_tot_pasivo", "mto_tot_patrim",  "mto_vtas_netas",
                         "mto_cost_vntas",    "mto_otros_ingr", "mto_rei_positi",  "mto_rei_negati",
                         "mto_otros_gast",    "mto_dis_le_rta", "mto_res_utilid",  "mto_res_perdid",
                         "mto_adiciones",     "mto_deduccione", "mto_tot_renta",   "mto_tot_perdida",
                         "mto_per_ejer_a",    "mto_inv_amazon", "mto_rta_neta_im", "tasa_imp_renta",
                         "mto_imp_min_renta", "mto_imp_renta"};

class Sectores : public ConAnexos {
protected:
    // A block or mining row with every amount filled (1000, 1001, ...).
    static Valores Completo(const char* perdidaOtros) {
        Valores v;
        int n = 1000;
        for (const char* c : kMontos) v.push_back({c, QString::number(n++)});
        if (*perdidaOtros) v.push_back({perdidaOtros, "-1234"});
        return v;
    }
    static int EnHoja(const QStringList& l, int hoja, const char* inicio) {
        int n = 0;
        for (const QString& s : l)
            if (s.startsWith(QLatin1String(inicio)) && s.endsWith(QStringLiteral("|%1|").arg(hoja))) ++n;
        return n;
    }
};

TEST_F(Sectores, BlocksAndMiningRowsEachOnTheirOwnSheet) {
    // Inserted out of order: the annexes print by annex number and code.
    Fila("FQVJHIDROCAR", {{"nro_anexo", 2},
                          {"nro_lote", "Z-2B"},
                          {"des_activ_rel", "Exploración"},
                          {"mto_tot_activo", "-1234"},
                          {"tasa_imp_renta", "29.5"}});
    Fila("FQVJHIDROCAR", Une({{"nro_anexo", 1},
                              {"nro_lote", "LOTE 88"},
                              {"des_activ_rel", "EXPLOTACION DE GAS NATURAL EN CAMISEA 88"},
                              {"fec_firma_conv", "2000-12-09"},
                              {"fec_vigen_conv", "2001-01-01"},
                              {"num_plazo_dura", "40"}},
                             Completo("mto_per_ot_cnt")));
    Fila("FQVRMINERIA", Une({{"nro_anexo", 0},
                             {"nro_concesion", "UEA-01"},
                             {"des_activ_rel", "Oro"},
                             {"fec_firma_conv", "2010-05-31"},
                             {"num_plazo_dura", "15"}},
                            Completo("")));
    const QStringList l = Escribe([] {
        iHojaReporte = 20;
        ImprimeAnexoHidrocarburos();
        ImprimeAnexoMineria();
    });
    ComparaConReferencia(l, QStringLiteral("anexo-sectores.PRN"));
    EXPECT_EQ(iHojaReporte, 23);
    // The complete block: 30 labels, 28 values, 30 row boxes, 27 value boxes.
    EXPECT_EQ(EnHoja(l, 21, "pPos|300|"), 31);  // and the title
    EXPECT_EQ(EnHoja(l, 21, "pPos|6500|"), 27);
    EXPECT_EQ(EnHoja(l, 21, "pPos|4700|"), 1);
    EXPECT_EQ(EnHoja(l, 21, "pCuadro|150|"), 30);
    EXPECT_EQ(EnHoja(l, 21, "pCuadro|6400|"), 27);
    EXPECT_TRUE(l.contains(Pos(6500, 620, Der("LOTE 88", 16), 21)));
    EXPECT_TRUE(l.contains(Pos(4700, 890, "EXPLOTACION DE GAS NATURAL EN ", 21)));
    EXPECT_TRUE(l.contains(Pos(6500, 1160, Der("09/12/2000", 16), 21)));
    EXPECT_TRUE(l.contains(Pos(6500, 5750, Der("(1,234)", 17), 21)));
    EXPECT_TRUE(l.contains(Pos(6500, 2240, Der("1,000", 16), 21)));
    EXPECT_TRUE(l.contains(Pos(300, 8180, "Impuesto Minimo a la Renta", 21)));
    // The second block: Null dates and duration write 16 blanks, a Null
    // amount nothing but its box; the rate prints without decimals.
    EXPECT_TRUE(l.contains(Pos(300, 350, "Anexo de Hidrocarburos", 22, true)));
    EXPECT_TRUE(l.contains(Pos(6500, 1160, Der("", 16), 22)));
    EXPECT_TRUE(l.contains(Pos(6500, 1700, Der("", 16), 22)));
    EXPECT_TRUE(l.contains(Pos(6500, 2240, Der("(1,234)", 17), 22)));
    EXPECT_EQ(EnHoja(l, 22, "pPos|6500|2510|"), 0);
    EXPECT_TRUE(l.contains("pCuadro|6400|2460|8500|2730|22|"));
    EXPECT_TRUE(l.contains(Pos(6500, 7910, Der("30", 16), 22)));
    // Mining: 29 rows, a Null date writes nothing, its own minimum-tax label.
    EXPECT_TRUE(l.contains(Pos(300, 350, "Anexo de Minería", 23, true)));
    EXPECT_EQ(EnHoja(l, 23, "pCuadro|150|"), 29);
    EXPECT_EQ(EnHoja(l, 23, "pPos|6500|"), 25);
    EXPECT_TRUE(l.contains(Pos(6500, 1160, Der("31/05/2010", 16), 23)));
    EXPECT_EQ(EnHoja(l, 23, "pPos|6500|1430|"), 0);
    EXPECT_TRUE(l.contains("pCuadro|6400|1380|8500|1650|23|"));
    EXPECT_TRUE(l.contains(Pos(300, 7910, "Impuesto Mínimo a la Renta (de corresponder)", 23)));
    EXPECT_TRUE(l.contains(Pos(300, 5750, "Adiciones", 23)));
    EXPECT_EQ(l.last(), "pCuadro|6400|8130|8500|8400|23|");
}

TEST_F(Sectores, ASentCopyListsOnlyItsOwnBlocks) {
    Fila("FQVJHIDROCAR", {{"nro_anexo", 1}, {"nro_lote", "TRABAJO"}});
    Fila("FQVJHIDROCAR", {{"nro_anexo", 1}, {"nro_lote", "OTRA COPIA"}}, "001");
    Fila("FQVJHIDROCAR", {{"nro_anexo", 1}, {"nro_lote", "ESTA COPIA"}}, "002");
    ImprimeEnviada("002");
    const QStringList l = Escribe([] { ImprimeAnexoHidrocarburos(); });
    EXPECT_EQ(iHojaReporte, 1);
    EXPECT_EQ(CuentaLineas(l, "pNuevaHoja"), 1);
    EXPECT_TRUE(l.contains(Pos(6500, 620, Der("ESTA COPIA", 16), 1)));
}

}  // namespace
