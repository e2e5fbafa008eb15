// The payment assistants of the annexes: casillas 131, 128 with 130 and the
// previous year's balance, and 126, read from the monthly rows.
#include "DatosAnexos.h"

namespace {

QString Der(const QString& t, int n) { return t.rightJustified(n, ' '); }

class Pagos : public ConAnexos {
protected:
    static void Mes(const char* periodo, const char* tipo, const Valores& montos, const char* correl = "") {
        Fila("ACTA", Une({{"per_pag", periodo}, {"tipo_asist", tipo}}, montos), correl);
    }
    QStringList Tres(short desde = 0) {
        return Escribe([desde] {
            iHojaReporte = desde;
            for (const char* c : {"126", "128", "131"})
                ImprimeAsistenteCasilla(QString::fromLatin1(c), false);
        });
    }
};

TEST_F(Pagos, WithoutMonthlyRowsTheThreeSheetsPrintBlankMonthsAndZeroTotals) {
    const QStringList l = Tres(7);
    EXPECT_EQ(iHojaReporte, 10);
    EXPECT_EQ(CuentaLineas(l, "pNuevaHoja"), 3);
    // 126 on sheet 8: "0" in both columns of every month.
    for (int k = 0; k < 16; ++k) {
        EXPECT_TRUE(l.contains(Pos(1300, 1970 + 270 * k, Der("0", 14), 8))) << k;
        EXPECT_TRUE(l.contains(Pos(3250, 1970 + 270 * k, Der("0", 14), 8))) << k;
        EXPECT_TRUE(l.contains(Pos(1150, 1970 + 270 * k, Der("", 14), 9))) << k;   // 128: blank amounts
        EXPECT_TRUE(l.contains(Pos(8350, 1970 + 270 * k, Der("0", 14), 9))) << k;  // and a row total of 0
    }
    EXPECT_TRUE(l.contains(Pos(2700, 6290, Der("0", 19), 8, true)));
    EXPECT_TRUE(l.contains(Pos(7820, 6290, Der("0", 19), 9, true)));  // 128
    EXPECT_TRUE(l.contains(Pos(770, 12230, Der("0", 19), 9, true)));  // 130
    EXPECT_TRUE(l.contains(Pos(770, 5480, Der("0", 19), 10, true)));  // 131
    // The slots run from January of the year to April of the next.
    EXPECT_TRUE(l.contains(Pos(400, 1970, "01-2019", 9)));
    EXPECT_TRUE(l.contains(Pos(400, 6020, "04-2020", 9)));
    EXPECT_TRUE(l.contains(Pos(400, 1970, "04-2019", 10)));  // 131 lists from April
    EXPECT_TRUE(Escribe([] { ImprimeAsistenteCasilla(QStringLiteral("130"), false); }).isEmpty());
}

TEST_F(Pagos, MonthlyRowsTotalsAndThePreviousYearsBalance) {
    Mes("201901", "4",
        {{"saluti", "100"},
         {"compen", "50"},
         {"otrcre", "25"},
         {"pago_r", "1000"},
         {"pago_iean", "10"},
         {"pago_iean_r", "5"}});
    Mes("202003", "4", {{"saluti", "1234567"}, {"pago_r", ""}});
    Mes("201902", "8", {{"saluti", "-300"}});
    Mes("201903", "8", {{"saluti", "100"}});
    Mes("201905", "7", {{"saluti", " 450 "}});
    Mes("201902", "9", {{"saluti", "500"}});  // February: neither listed nor counted
    Mes("201906", "9", {{"saluti", "700"}});
    Valor(202, "1000");
    Valor(203, "-1500");
    Valor(127, "700");
    const QStringList l = Tres();
    ComparaConReferencia(l, QStringLiteral("anexo-pagos.PRN"));

    // 128: the row total adds the six amounts; pago_iean_r has no column.
    EXPECT_TRUE(l.contains(Pos(1150, 1970, Der("100", 14), 2)));
    EXPECT_TRUE(l.contains(Pos(4050, 1970, Der("10", 14), 2)));
    EXPECT_TRUE(l.contains(Pos(8350, 1970, Der("1,190", 14), 2)));
    EXPECT_TRUE(l.contains(Pos(1150, 5750, Der("1,234,567", 14), 2)));  // March 2020, slot 15
    EXPECT_TRUE(l.contains(Pos(7820, 6290, Der("1,235,757", 19), 2, true)));
    // 130: a negative sum prints 0, each month its own amount.
    EXPECT_TRUE(l.contains(Pos(1300, 8180, Der("-300", 14), 2)));
    EXPECT_TRUE(l.contains(Pos(770, 12230, Der("0", 19), 2, true)));
    // The balance rows of 2018 on the 128 sheet.
    EXPECT_TRUE(
        l.contains(Pos(300, 13310, "(-) Saldo a favor del ejercicio 2018 aplicado en el ejercicio 2019", 2)));
    EXPECT_TRUE(l.contains(Pos(9000, 13310, Der("(1,500)", 17), 2)));
    EXPECT_TRUE(l.contains(Pos(9000, 13580, Der("", 16), 2)));  // 204 without a value
    EXPECT_TRUE(l.contains(Pos(300, 13850, "", 2)));            // 127's empty description
    // 126: trimmed amount in both columns.
    EXPECT_TRUE(l.contains(Pos(1300, 3050, Der("450", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(3250, 3050, Der("450", 14), 1)));
    // 131: the total is that of the months listed, from April, as the
    // assistant shows them; February has no line and adds nothing.
    EXPECT_TRUE(l.contains(Pos(1300, 2510, Der("700", 14), 3)));
    EXPECT_TRUE(l.contains(Pos(770, 5480, Der("700", 19), 3, true)));
    EXPECT_FALSE(l.join('\n').contains(QStringLiteral("02-2019|False|8|3|")));
}

TEST_F(Pagos, ASentCopyReadsOnlyItsOwnMonthlyRows) {
    Mes("201904", "9", {{"saluti", "111"}});
    Mes("201904", "9", {{"saluti", "222"}}, "001");
    Mes("201904", "9", {{"saluti", "333"}}, "002");
    ImprimeEnviada("002");
    const QStringList l = Escribe([] { ImprimeAsistenteCasilla(QStringLiteral("131"), false); });
    EXPECT_TRUE(bHistoricoReporte);
    EXPECT_TRUE(l.contains(Pos(1300, 1970, Der("333", 14), 1)));
    EXPECT_TRUE(l.contains(Pos(770, 5480, Der("333", 19), 1, true)));
}

}  // namespace
