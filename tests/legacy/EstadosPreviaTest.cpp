// The first two sheets of the preview: the header, the adjusted balance
// sheet and the income statement, drawn from the casilla values.
#include "ApoyoPrevia.h"

namespace {

class Estados : public PruebaPrevia {
protected:
    void SetUp() override {
        PruebaPrevia::SetUp();
        Prepara(p_);
    }
    int Comandos(const std::function<void()>& hoja) {
        p_.OlvidaRecibidos();
        hoja();
        return static_cast<int>(p_.Recibidos().size());
    }
    HojasPrevia p_;
};

TEST_F(Estados, EachSheetProcedureIssuesItsCommandCount) {
    // The first sheet's own commands, then those of the liabilities block it calls.
    EXPECT_EQ(Comandos([&] { p_.pHoja1(); }), 257 + 118);
    // The liabilities block alone, from the positions the first sheet reaches.
    EXPECT_EQ(Comandos([&] { p_.pHoja1_1(9830, 9780); }), 118);
    EXPECT_EQ(Comandos([&] { p_.pHoja2(); }), 139 + 156);
    // The income statement starts at box top 4620 on the second sheet.
    EXPECT_EQ(CuentaEntre(p_, 1, 4620, 20000), 156);
    EXPECT_EQ(CuentaEntre(p_, 1, 0, 4620) + 1, 139);  // and the page break

    HojasPrevia enviada;
    Prepara(enviada, true, QStringLiteral("001"));
    enviada.sControl = QStringLiteral("12345678");
    enviada.sNroOrden = QStringLiteral("7654321");
    enviada.pHoja1();
    EXPECT_EQ(enviada.Recibidos().size(), 263 + 118);
}

TEST_F(Estados, TheHeaderNamesTheFormTheYearTheTaxpayerAndASentCopysNumbers) {
    p_.sCas28 = QStringLiteral("4445566");
    p_.pHoja1();
    const QStringList l = Lineas(p_, 0);
    EXPECT_TRUE(l.contains(Pos(550, 1330, QStringLiteral("QVZ"), 0, true, 12)));
    EXPECT_TRUE(l.contains(Pos(4300, 850, QStringLiteral("Ejercicio gravable 2019"), 0, false, 7)));
    EXPECT_TRUE(l.contains(Pos(3500, 1170, kRucPrevia, 0, true)));
    EXPECT_TRUE(l.contains(Pos(3500, 1450, kRazonPrevia, 0, true)));
    EXPECT_TRUE(l.contains(Pos(9000, 1450, QStringLiteral("4445566"), 0)));
    EXPECT_EQ(CuentaEntre(p_, 0, 1950, 2220), 0);  // the sent-copy band stays empty
    EXPECT_TRUE(l.contains(Pos(300, 2540, QStringLiteral("1.-  ESTADOS FINANCIEROS"), 0, true, 9)));

    HojasPrevia enviada;
    Prepara(enviada, true, QStringLiteral("001"));
    enviada.sControl = QStringLiteral("12345678");
    enviada.sNroOrden = QStringLiteral("7654321");
    enviada.pHoja1();
    const QStringList e = Lineas(enviada, 0);
    const QStringList banda = {
        Pos(300, 2000, QStringLiteral("Nro. Control:"), 0), Cuadro(150, 1950, 2800, 2220, 0),
        Pos(1600, 2000, QStringLiteral("  12345678"), 0),   Pos(8700, 2000, QStringLiteral("Nro. Orden:"), 0),
        Pos(9800, 2000, QStringLiteral("   7654321"), 0),   Cuadro(8500, 1950, 11000, 2220, 0)};
    EXPECT_EQ(e.mid(24, 6), banda);
    // Everything else stands where it stands on a working return.
    QStringList resto = e;
    for (const QString& b : banda) resto.removeOne(b);
    QStringList trabajo = l;
    trabajo.replace(trabajo.indexOf(Pos(9000, 1450, QStringLiteral("4445566"), 0)),
                    Pos(9000, 1450, QString(), 0));
    EXPECT_EQ(resto, trabajo);
}

TEST_F(Estados, AmountCellsAreGroupedAndRightAlignedWithNegativesOneColumnFurther) {
    struct Caso {
        const char* valor;
        const char* celda;
    };
    const Caso casos[] = {
        {"", "                "},       {"0", "               0"},       {"1500", "           1,500"},
        {"-1500", "          (1,500)"}, {"1234567", "       1,234,567"}, {"-1234567", "      (1,234,567)"},
        {"1500.5", "           1,501"}, {"ABC", "             ABC"},
    };
    for (const Caso& c : casos) {
        HojasPrevia p;
        Prepara(p);
        p.aCasillaPrevia[300] = QString::fromLatin1(c.valor);  // first asset row, historical
        p.aCasillaPrevia[442] = QString::fromLatin1(c.valor);  // total liabilities, adjusted
        p.aCasillaPrevia[493] = QString::fromLatin1(c.valor);  // last income-statement row
        p.pHoja1();
        p.pHoja2();
        EXPECT_EQ(TextoEn(p, 0, 6500, 3620), QString::fromLatin1(c.celda)) << c.valor;
        EXPECT_EQ(TextoEn(p, 0, 9000, 13070), QString::fromLatin1(c.celda)) << c.valor;
        EXPECT_EQ(TextoEn(p, 1, 6500, 11960), QString::fromLatin1(c.celda)) << c.valor;
    }
}

TEST_F(Estados, RowsStandWhereTheFormHasThemAndShowOnlyTheirOwnCasillas) {
    // Casillas without a row of their own never appear; totals are shown as stored.
    for (int c : {309, 312, 318, 334, 434, 351, 357, 465, 474, 488})
        p_.aCasillaPrevia[c] = QStringLiteral("999");
    p_.aCasillaPrevia[330] = QStringLiteral("10");
    p_.aCasillaPrevia[353] = QStringLiteral("-2500");
    p_.pHoja1();
    p_.pHoja2();
    for (int h : {0, 1})
        for (const LineaMarcado& l : p_.picPrevia()[h].lineas)
            EXPECT_FALSE(l.texto.contains(QStringLiteral("999")));

    const QStringList s0 = Lineas(p_, 0);
    // The 22nd asset row, then the liabilities block.
    EXPECT_TRUE(s0.contains(Pos(300, 3620 + 270 * 21, QStringLiteral("TOTAL ACTIVO NETO"), 0)));
    EXPECT_TRUE(s0.contains(Pos(6500, 3620 + 270 * 21, QStringLiteral("              10"), 0)));
    EXPECT_TRUE(s0.contains(Pos(2600, 9830, QStringLiteral("PASIVO"), 0)));
    EXPECT_TRUE(s0.contains(Cuadro(150, 9780, 6000, 10320, 0)));
    EXPECT_TRUE(s0.contains(Pos(300, 11180, QStringLiteral("Proveedores"), 0)));
    EXPECT_TRUE(s0.contains(Pos(6050, 11180, QStringLiteral("335"), 0)));
    EXPECT_EQ(FondoCajas(p_, 0), 13290);

    const QStringList s1 = Lineas(p_, 1);
    EXPECT_EQ(s1.first(), Pos(2600, 350, QStringLiteral("PATRIMONIO"), 1));
    EXPECT_TRUE(s1.contains(Pos(6500, 3050, QStringLiteral("          (2,500)"), 1)));
    EXPECT_TRUE(s1.contains(Pos(300, 4130, QStringLiteral("TOTAL PASIVO Y PATRIMONIO"), 1)));
    EXPECT_TRUE(s1.contains(Pos(300, 4670, QStringLiteral("II.-Estado de Resultado-Valores Históricos"), 1)));
    EXPECT_TRUE(s1.contains(Cuadro(150, 4620, 8500, 4890, 1)));
    EXPECT_TRUE(s1.contains(Pos(6900, 4940, QStringLiteral("Importe"), 1)));
    EXPECT_TRUE(
        s1.contains(Pos(300, 6830, QStringLiteral("                                     Pérdida"), 1)));
    EXPECT_EQ(s1.last(), Cuadro(6400, 11910, 8500, 12180, 1));
}

}  // namespace
