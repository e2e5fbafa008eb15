// The asset assistants of the annexes: movements (317, 380-382), depreciation
// (328, 383) and the final balances of 417 and 428.
#include "DatosAnexos.h"

namespace {

QString Der(const QString& t, int n) { return t.rightJustified(n, ' '); }

class Activos : public ConAnexos {
protected:
    static void Clase(const char* tabla, const char* casilla, int clase, const Valores& montos,
                      const char* correl = "") {
        Fila(tabla, Une({{"semana", 0}, {"casilla", casilla}, {"claseact", QString::number(clase)}}, montos),
             correl);
    }
    static void Movimiento(const char* casilla, int clase, const Valores& montos, const char* correl = "") {
        Clase("FQVGMOV_IME", casilla, clase, montos, correl);
    }
    static void Depreciacion(const char* casilla, int clase, const Valores& montos, const char* correl = "") {
        Clase("FQVGMOVDA_IME", casilla, clase, montos, correl);
    }
    QStringList Casillas(const QStringList& casillas) {
        return Escribe([casillas] {
            for (const QString& c : casillas) ImprimeAsistenteCasilla(c, false);
        });
    }
};

TEST_F(Activos, MovementAndDepreciationTablesOfTheLeasedAndInvestmentAssets) {
    Movimiento("380", 1,
               {{"saldoini", "1000"},
                {"AdiCompMej", "500"},
                {"AdiAportes", "0"},
                {"AdiCosto", ""},
                {"AdiIncMayorVal", "20"},
                {"AdiIncRevVol", "30"},
                {"AdiOtras", "-10"},
                {"RetVentas", "-1500"},
                {"RetOtros", "0"},
                {"SaldoFin", "1540"}});
    Movimiento("380", 10,
               {{"saldoini", "2500000"}, {"RetVentas", "2500"}, {"RetOtros", ""}, {"SaldoFin", "2500000"}});
    Movimiento("380", 3, {{"SaldoFin", "-5000"}});
    Movimiento("381", 2, {{"SaldoFin", "-70"}});
    Depreciacion("383", 1,
                 {{"saldoini", "800"},
                  {"Deprec", "10"},
                  {"CarDPSaldoIni", "80"},
                  {"CarDPTotCarPer", "80"},
                  {"RetVentas", "0"},
                  {"SaldoFin", "880"}});
    Depreciacion("383", 10, {{"Deprec", ""}, {"SaldoFin", "20"}});
    const QStringList l = Casillas({"380", "381", "382", "383"});
    ComparaConReferencia(l, QStringLiteral("anexo-activos.PRN"));
    EXPECT_EQ(iHojaReporte, 4);

    // One line higher than 317: the title at 350, the total at 14660.
    EXPECT_EQ(l[1],
              Pos(350, 350, "IX.-  ASISTENTE DE LA CASILLA 380 (MOVIMIENTO DE INVERSIONES INMOBILIARIAS)", 1,
                  true));
    // Class 1, first half on its second line, second half on its first.
    EXPECT_TRUE(l.contains(Pos(2050, 2240, Der("1,000", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(5050, 2240, Der("0", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(6500, 2240, Der("", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(3550, 8990, Der("-10", 14), 1)));
    // Retirements: size without separators between parentheses; 0 as "()".
    EXPECT_TRUE(l.contains(Pos(5050, 8990, Der("(1500)", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(6500, 8990, Der("()", 14), 1)));
    // Class 10 stands third; its empty retirement writes nothing.
    EXPECT_TRUE(l.contains(Pos(8050, 10070, Der("2,500,000", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(5050, 10070, Der("(2500)", 14), 1)));
    EXPECT_FALSE(l.contains(Pos(6500, 10070, Der("", 14), 1)));
    // A class without a row: blank figures, no retirements at all.
    EXPECT_TRUE(l.contains(Pos(2050, 9530, Der("", 14), 1)));
    EXPECT_FALSE(l.contains(Pos(5050, 9530, Der("", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(7550, 14660, Der("2,496,540", 19), 1, true)));
    EXPECT_TRUE(l.contains(Pos(4650, 14660, "TOTAL Casilla 380", 1, true)));
    // A negative sum of final balances totals 0.
    EXPECT_TRUE(l.contains(Pos(7550, 14660, Der("0", 19), 2, true)));
    // Depreciation: the rate with two decimals; an empty rate blank.
    EXPECT_TRUE(l.contains(Pos(3550, 2240, Der("10.00", 14), 4)));
    EXPECT_TRUE(l.contains(Pos(3550, 3320, Der("", 14), 4)));
    EXPECT_TRUE(l.contains(Pos(6500, 8990, Der("()", 14), 4)));
    EXPECT_TRUE(l.contains(Pos(7550, 14660, Der("900", 19), 4, true)));
}

// A retirement cell that holds no figure (blanks, a text that is no number)
// prints empty, as a class without a row does; a figure still prints.
TEST_F(Activos, ARetirementCellWithoutAFigurePrintsNothing) {
    Movimiento("317", 1, {{"RetVentas", " "}, {"RetOtros", "SIN"}, {"SaldoFin", "5"}});
    Movimiento("317", 2, {{"RetVentas", "-"}, {"RetOtros", "-700"}, {"SaldoFin", "5"}});
    Depreciacion("328", 1, {{"RetVentas", "  "}, {"SaldoFin", "5"}});
    const QStringList l = Casillas({"317", "328"});
    int retiros = 0;
    for (const QString& x : l) {
        EXPECT_FALSE(x.contains(QStringLiteral("|()|")) || x.contains(QStringLiteral(" ()|")))
            << x.toStdString();
        if (x.contains(QStringLiteral("(700)|"))) ++retiros;
    }
    EXPECT_EQ(retiros, 1);
}

// Casillas 317 and 328 are the sums of all ten classes: their tables read
// class 10 too, so the printed total equals the casilla.
TEST_F(Activos, PlanOneTablesReadAllTenClasses) {
    Movimiento("317", 10, {{"SaldoFin", "1000"}});
    Movimiento("317", 9, {{"SaldoFin", "5"}});
    Depreciacion("328", 10, {{"SaldoFin", "400"}});
    const QStringList l = Casillas({"317", "328"});
    EXPECT_EQ(l[1], Pos(350, 620,
                        "IX.-  ASISTENTE DE LA CASILLA 317 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)",
                        1, true));
    EXPECT_TRUE(l.contains(Pos(8050, 10340, Der("1,000", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(8050, 14390, Der("5", 14), 1)));  // class 9 in the last row
    EXPECT_TRUE(l.contains(Pos(7550, 14930, Der("1,005", 19), 1, true)));
    EXPECT_TRUE(l.contains(Pos(8050, 10340, Der("400", 14), 2)));
    EXPECT_TRUE(l.contains(Pos(7550, 14930, Der("400", 19), 2, true)));
}

TEST_F(Activos, Request417PrintsBothFinalBalanceTablesOnOneSheet) {
    Movimiento("417", 1, {{"SaldoFin", "100"}});
    Movimiento("417", 10, {{"SaldoFin", "999"}});  // not among the nine classes
    Depreciacion("428", 2, {{"SaldoFin", "300"}});
    const QStringList l = Casillas({"417"});
    EXPECT_EQ(CuentaLineas(l, "pNuevaHoja"), 1);
    EXPECT_EQ(iHojaReporte, 1);
    EXPECT_TRUE(l.contains(Pos(2050, 2240, Der("100", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(1550, 7100, Der("100", 19), 1, true)));
    EXPECT_TRUE(l.contains(Pos(400, 7100, "TOTAL Cas. 417", 1, true)));
    EXPECT_TRUE(l.contains(Pos(350, 7640,
                               "VI.-  ASISTENTE DE LA CASILLA 428 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, "
                               "MAQUINARIA Y  EQUIPO)",
                               1, true)));
    EXPECT_TRUE(l.contains("pCuadro|300|7590|11000|7860|1|"));
    EXPECT_TRUE(l.contains(Pos(2050, 9260, Der("", 14), 1)));  // class 1 has no 428 row
    EXPECT_TRUE(l.contains(Pos(2050, 9800, Der("300", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(1550, 14120, Der("300", 19), 1, true)));
    EXPECT_TRUE(l.contains("pCuadro|300|14070|3550|14340|1|"));
}

TEST_F(Activos, ASentCopyReadsItsHistoryRows) {
    Movimiento("380", 1, {{"SaldoFin", "1"}});
    Movimiento("380", 1, {{"SaldoFin", "2"}}, "001");
    Movimiento("380", 1, {{"SaldoFin", "3"}}, "002");
    ImprimeEnviada("001");
    const QStringList l = Casillas({"380"});
    EXPECT_TRUE(l.contains(Pos(8050, 8990, Der("2", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(7550, 14660, Der("2", 19), 1, true)));
}

}  // namespace
