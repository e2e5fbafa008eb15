// Sheet three of the preview: the tax determination, the credits, the tax
// debt and the payment form read from the return's header.
#include "ApoyoPrevia.h"

namespace {

// Line of the payment form: section 4 stands one row lower than the old
// sheet's because casillas 124 and 129 have lines of their own.
constexpr int kFormaPago = 9800 + 540;

class Deuda : public PruebaPrevia {
protected:
    void SetUp() override {
        PruebaPrevia::SetUp();
        Prepara(p_);
    }
    static void Hoja3(HojasPrevia& p) {
        HojasAnteriores(p, 2);
        p.pHoja3();
    }
    HojasPrevia p_;
};

TEST_F(Deuda, TheSheetOpensWithTheTaxDeterminationAsTheOldFormDrewIt) {
    p_.sObjetoPrevia = QStringLiteral("IMPRIMIR");
    HojasAnteriores(p_, 2);  // pHoja1 sends the spool's header
    p_.pHoja3();
    p_.pImpritext({QStringLiteral("Fin")});
    p_.TerminaDocumento();
    QStringList l = LeeSpool(p_.ArchivoSpool());
    l = l.mid(l.lastIndexOf(QStringLiteral("pNuevaHoja")));
    EXPECT_EQ(l.mid(0, 7),
              (QStringList{"pNuevaHoja", "pPos|300|350|2.-  DETERMINACION DEL IMPUESTO A LA RENTA|TRUE|9|2|",
                           "pCuadro|150|300|11000|570|2|",
                           QStringLiteral("pPos|300|620|Utilidad antes del impuesto|False|8|2|"),
                           "pCuadro|150|570|11000|840|2|", "pPos|8550|620|100|False|8|2|",
                           "pCuadro|8500|570|8900|840|2|"}));
    EXPECT_EQ(l.at(7), QStringLiteral("pPos|9000|620|                |False|8|2|"));
}

TEST_F(Deuda, SectionsFollowOneAnotherWithAnEmptyRowBetween) {
    Hoja3(p_);
    // Section 2: the page break and 68 lines above section 3's title.
    EXPECT_EQ(CuentaEntre(p_, 2, 0, 3810) + 1, 69);
    // Section 3: its ten rows and the lines of casillas 124 and 129.
    EXPECT_EQ(CuentaEntre(p_, 2, 3810, 7320), 48 + 12);
    const QStringList l = Lineas(p_, 2);
    EXPECT_TRUE(l.contains(Pos(300, 3860,
                               QStringLiteral("3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA "
                                              "EL IMPUESTO A LA RENTA"),
                               2, true, 9)));
    EXPECT_TRUE(l.contains(Pos(300, 4130, QStringLiteral("Créditos sin devolución"), 2)));
    EXPECT_TRUE(l.contains(Pos(8550, 6290, QStringLiteral("130"), 2)));
    EXPECT_TRUE(l.contains(Pos(8550, 6560, QStringLiteral("124"), 2)));
    EXPECT_TRUE(l.contains(Pos(8550, 6830, QStringLiteral("129"), 2)));
    EXPECT_TRUE(l.contains(Pos(300, 7370, QStringLiteral("4.- DEUDA TRIBUTARIA"), 2, true, 9)));
    EXPECT_TRUE(l.contains(Pos(3300, kFormaPago - 270, QStringLiteral("IMPORTE A PAGAR"), 2, true)));
}

TEST_F(Deuda, TheBalanceBlockShowsTheOptionAndTheAmountsInTheirCells) {
    p_.aCasillaPrevia[137] = QStringLiteral("2");
    p_.aCasillaPrevia[138] = QStringLiteral("-1500");
    p_.aCasillaPrevia[139] = QStringLiteral("1500");
    Hoja3(p_);
    const int y1 = 7640, c1 = 7590;
    EXPECT_EQ(TextoEn(p_, 2, 7550, y1 + 100), QStringLiteral("    2"));
    EXPECT_EQ(TextoEn(p_, 2, 9000, y1 + 100), QStringLiteral("          (1,500)"));
    EXPECT_EQ(TextoEn(p_, 2, 9000, y1 + 540), QStringLiteral("           1,500"));
    const QStringList l = Lineas(p_, 2);
    EXPECT_TRUE(l.contains(Cuadro(150, c1, 1500, c1 + 810, 2)));
    EXPECT_TRUE(l.contains(Cuadro(1500, c1 + 540, 8500, c1 + 810, 2)));
    EXPECT_TRUE(l.contains(Pos(1600, y1 + 540, QStringLiteral(" A FAVOR DEL FISCO"), 2)));

    HojasPrevia vacia;
    Prepara(vacia);
    Hoja3(vacia);
    EXPECT_EQ(TextoEn(vacia, 2, 7550, y1 + 100), QStringLiteral("     "));
}

TEST_F(Deuda, ThePaymentFormMarksCashOrTheChequeWithItsBank) {
    struct Caso {
        QVariant banco, cheque;
        bool cabecera;
        const char* marca;  // x of the mark
        QString numero, codigo, nombre;
    };
    const QVariant nulo(QMetaType::fromType<QString>());
    const QString blancos(16, u' ');
    const Caso casos[] = {
        {{}, {}, false, "6050", {}, {}, {}},
        {QStringLiteral(" "), QStringLiteral(" "), true, "6050", {}, {}, {}},
        {nulo, QStringLiteral("77"), true, "6050", {}, {}, {}},
        {QStringLiteral(""), QStringLiteral("555"), true, "6050", {}, {}, {}},
        {QStringLiteral("02"), QStringLiteral("000123"), true, "8550", QStringLiteral("          000123"),
         QStringLiteral("              02"), QStringLiteral("             BCP")},
        {QStringLiteral("99"), QStringLiteral("42"), true, "8550", QStringLiteral("              42"),
         QStringLiteral("              99"), blancos},
        // A cheque without its number prints the number blank.
        {QStringLiteral("18"), nulo, true, "8550", blancos, QStringLiteral("              18"),
         QStringLiteral("          NACION")},
    };
    for (const Caso& c : casos) {
        Ejecuta(QStringLiteral("DELETE FROM CAB"));
        if (c.cabecera) Cabecera(c.banco, c.cheque);
        HojasPrevia p;
        Prepara(p);
        Hoja3(p);
        const QString marca = QString::fromLatin1(c.marca);
        const QString caso = marca + c.codigo;
        EXPECT_EQ(TextoEn(p, 2, marca.toInt(), kFormaPago), QStringLiteral(" X ")) << caso.toStdString();
        EXPECT_EQ(TextoEn(p, 2, 9000, kFormaPago + 270),
                  c.numero.isEmpty() ? QStringLiteral("<none>") : c.numero);
        EXPECT_EQ(TextoEn(p, 2, 6500, kFormaPago + 540),
                  c.codigo.isEmpty() ? QStringLiteral("<none>") : c.codigo);
        EXPECT_EQ(TextoEn(p, 2, 9000, kFormaPago + 540),
                  c.nombre.isEmpty() ? QStringLiteral("<none>") : c.nombre);
        EXPECT_EQ(FondoCajas(p, 2), c.numero.isEmpty() ? 10560 : 11100) << caso.toStdString();
    }
}

TEST_F(Deuda, AHeaderThatLostItsBankIsReadAfreshOnTheNextRun) {
    Cabecera(QStringLiteral("02"), QStringLiteral("000123"));
    Hoja3(p_);
    EXPECT_EQ(p_.sCodBanco, QStringLiteral("02"));
    Ejecuta(QStringLiteral("UPDATE CAB SET bcolibrad=' ', nrocheque=' '"));
    EXPECT_FALSE(p_.fCargaPago());
    EXPECT_TRUE(p_.sCodBanco.isEmpty());
    EXPECT_TRUE(p_.sNroCheque.isEmpty());
    // An empty (not blank) bank is no bank, though the cheque number is taken.
    Ejecuta(QStringLiteral("UPDATE CAB SET bcolibrad='', nrocheque='555'"));
    EXPECT_FALSE(p_.fCargaPago());
    EXPECT_EQ(p_.sNroCheque, QStringLiteral("555"));
}

TEST_F(Deuda, ASentCopyReadsItsOwnHistoryHeader) {
    Cabecera(QStringLiteral("02"), QStringLiteral("1"));
    for (const char* correl : {"001", "002"})
        Ejecuta(
            QStringLiteral("INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, bcolibrad, "
                           "nrocheque, estado, cNumero) VALUES (6,?,'2019','0QVZ',?,?,?,0,'000000')"),
            {kRucPrevia, QString::fromLatin1(correl),
             correl[2] == '1' ? QStringLiteral(" ") : QStringLiteral("11"), QStringLiteral("900")});
    HojasPrevia p;
    Prepara(p, true, QStringLiteral("002"));
    EXPECT_TRUE(p.fCargaPago());
    EXPECT_EQ(p.sCodBanco, QStringLiteral("11"));
    EXPECT_EQ(p.GetBanco(p.sCodBanco), QStringLiteral("CONTINENTAL"));
    p.sCorrel = QStringLiteral("001");
    EXPECT_FALSE(p.fCargaPago());
}

}  // namespace
