// The annex sheets of the preview: the assistants of casillas 103 and 105.
#include "ApoyoPrevia.h"

namespace {

QString Der(const QString& t) { return t.rightJustified(16, u' '); }

class Anexos : public PruebaPrevia {
protected:
    // A page run with annexes of the working return (or of a sent copy).
    void Carga(const QString& correl = QString(), const QString& ruc = kRucPrevia) { Carga(p_, correl, ruc); }
    void Carga(HojasPrevia& p, const QString& correl, const QString& ruc) {
        Prepara(p, !correl.isEmpty(), correl);
        p.sRuc = ruc;
        p.bAnexo = true;
        ASSERT_TRUE(p.pCargar()) << mensajes_->Textos().toStdString();
    }
    HojasPrevia p_;
};

TEST_F(Anexos, AnnexOneShowsTheAdditionsAndATotalOfEveryRowItRead) {
    for (const auto& [c, v] : {std::pair{"520", "1500"},
                               {"538", "-1500"},
                               {"539", "1234567"},
                               {"545", "20.5"},
                               {"546", "100"},
                               {"590", "7"},
                               {"430", "1000"},
                               {"519", "50000"}})
        Casilla(QString::fromLatin1(c), QString::fromLatin1(v));
    Carga();
    const int h = p_.iUltimaHoja + 1;
    ASSERT_EQ(h, 5);
    EXPECT_EQ(
        TextoEn(p_, h, 300, 350),
        QStringLiteral("I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)"));
    EXPECT_EQ(TextoEn(p_, h, 9000, 890), Der(QStringLiteral("1,500")));
    EXPECT_EQ(TextoEn(p_, h, 300, 1430), QStringLiteral("Base Legal : Inc. I) del Artículo 44"));
    EXPECT_TRUE(Lineas(p_, h).contains(Cuadro(150, 840, 11000, 1650, h)));
    EXPECT_TRUE(Lineas(p_, h).contains(Cuadro(150, 570, 11000, 570, h)));   // the rule under the title
    EXPECT_EQ(TextoEn(p_, h, 9000, 13850), Der(QStringLiteral("-1,500")));  // its sign kept
    EXPECT_EQ(FondoCajas(p_, h), 14880);

    // The continuation sheet: the last additions and the total, which takes
    // casilla 590 though no row shows it, but neither the deduction 546 nor
    // the balance sheet's 430.
    EXPECT_EQ(TextoEn(p_, h + 1, 9400, 350), QStringLiteral("    Monto"));
    EXPECT_EQ(TextoEn(p_, h + 1, 9000, 620), Der(QStringLiteral("1,234,567")));
    EXPECT_EQ(TextoEn(p_, h + 1, 9000, 5480), Der(QStringLiteral("21")));
    EXPECT_EQ(TextoEn(p_, h + 1, 300, 6020), QStringLiteral("TOTAL ADICIONES"));
    EXPECT_EQ(TextoEn(p_, h + 1, 9000, 6020), Der(QStringLiteral("1,234,595")));
}

TEST_F(Anexos, AnnexTwoReadsOnlyTheDeductionsBelowAnnexOnesTotal) {
    for (const auto& [c, v] : {std::pair{"521", "777"}, {"546", "100"}, {"548", "-30"}, {"552", "5"}})
        Casilla(QString::fromLatin1(c), QString::fromLatin1(v));
    Carga();
    const int h = p_.iUltimaHoja + 2;
    EXPECT_EQ(
        TextoEn(p_, h, 300, 6560),
        QStringLiteral("II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta Imponible)"));
    EXPECT_EQ(TextoEn(p_, h, 9400, 6830), QStringLiteral("    Monto"));
    EXPECT_EQ(TextoEn(p_, h, 9000, 7100), Der(QStringLiteral("100")));
    EXPECT_EQ(TextoEn(p_, h, 9000, 7910), Der(QString()));  // 521 was Annex I's
    EXPECT_EQ(TextoEn(p_, h, 9000, 8450), Der(QStringLiteral("-30")));
    EXPECT_EQ(TextoEn(p_, h, 9000, 11960), Der(QStringLiteral("5")));
    EXPECT_EQ(TextoEn(p_, h, 300, 12500), QStringLiteral("TOTAL DEDUCCIONES"));
    EXPECT_EQ(TextoEn(p_, h, 9000, 12500), Der(QStringLiteral("75")));
    EXPECT_EQ(FondoCajas(p_, h), 12990);
}

TEST_F(Anexos, AReturnWithoutAssistantRowsStillGetsEveryRowAndZeroTotals) {
    Carga();
    const int h = p_.iUltimaHoja + 1;
    EXPECT_EQ(TextoEn(p_, h, 9000, 890), Der(QString()));
    EXPECT_EQ(TextoEn(p_, h + 1, 9000, 6020), Der(QStringLiteral("0")));
    EXPECT_EQ(TextoEn(p_, h + 1, 9000, 12500), Der(QStringLiteral("0")));
    // The header's five lines, then per row its 52 label lines in all, two
    // boxes and the amount.
    EXPECT_EQ(p_.picPrevia()[h].lineas.size(), 5u + 52u + 19u * 3u);
}

TEST_F(Anexos, ASentCopyReadsItsOwnHistoryRowsAndTheRucIsTrimmed) {
    Casilla(QStringLiteral("520"), QStringLiteral("9"));
    Casilla(QStringLiteral("520"), QStringLiteral("11"), QStringLiteral("001"));
    Casilla(QStringLiteral("520"), QStringLiteral("22"), QStringLiteral("002"));
    Carga(QStringLiteral("002"));
    EXPECT_EQ(TextoEn(p_, p_.iUltimaHoja + 1, 9000, 890), Der(QStringLiteral("22")));
    HojasPrevia trabajo;
    Carga(trabajo, QString(), QStringLiteral(" ") + kRucPrevia + QStringLiteral("  "));
    EXPECT_EQ(TextoEn(trabajo, trabajo.iUltimaHoja + 1, 9000, 890), Der(QStringLiteral("9")));
}

}  // namespace
