// Sheet five of the preview and its continuation sheets: the list of
// expenses with non-domiciled persons and its totals.
#include "ApoyoPrevia.h"
#include "Base.h"

namespace {

class NoDomiciliados : public PruebaPrevia {
protected:
    // One expense row of the return (or of its sent copy `correl`).
    static void Gasto(int i, const QVariant& nombre, const QString& monto, const QString& correl = QString(),
                      const QVariant& pais = QStringLiteral("9023")) {
        const QString columnas = QStringLiteral(
            "tip_doc_d, doc_id_d, Periodo, formulario, Semana, tipo_doc, nro_doc, tip_renta, cod_pais, "
            "cod_ubigeo, "
            "tip_via, des_via, tip_zona, des_zona, numero, kilometro, manzana, interior, departamento, lote, "
            "referencia, mto_tasa, mto_no_retencion, cnumero");
        QVariantList v = {kRucPrevia, QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')), pais, nombre,
                          monto};
        QString tabla = QStringLiteral("FQVUNODOMIC");
        QString valores = QStringLiteral(
            "6,?,'2019','0QVZ',0,'01',?,'01',?,'000000','01','Los Olivos','','','123',"
            "'','','','','',?,'0',?,'000000'");
        if (!correl.isEmpty()) {
            tabla = QStringLiteral("HFQVUNODOMIC");
            QString c = columnas;
            c.replace(QStringLiteral("formulario,"), QStringLiteral("formulario, correl,"));
            valores.replace(QStringLiteral("'0QVZ',"), QStringLiteral("'0QVZ',?,"));
            v.insert(1, correl);
            Ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, c, valores), v);
            return;
        }
        Ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, columnas, valores), v);
    }
    static void Gastos(int n, const QString& correl = QString()) {
        Transaccion t;
        for (int i = 1; i <= n; ++i)
            Gasto(i, QStringLiteral("BENEFICIARIO %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("1"),
                  correl);
        ASSERT_TRUE(t.Confirma());
    }
    static void Dibuja(HojasPrevia& p) {
        HojasAnteriores(p, 4);
        p.pHoja5();
    }
};

QString Izq(const QString& t, int ancho) { return t.leftJustified(ancho, u' ', true); }
QString Der(const QString& t, int ancho = 15) { return t.rightJustified(ancho, u' '); }

TEST_F(NoDomiciliados, EntriesComeByNameWithCountryAddressAndAmount) {
    Gasto(1, QStringLiteral("ZETA LTD"), QStringLiteral("1500.6"));
    Gasto(2, QStringLiteral("alfa gmbh"), QStringLiteral("0"), QString(), QStringLiteral("9245"));
    Gasto(3, QStringLiteral("Beta SA"), QStringLiteral("2000000"));
    HojasPrevia p;
    Prepara(p);
    Dibuja(p);
    const int y = 3050;
    EXPECT_EQ(TextoEn(p, 4, 250, y), Izq(QStringLiteral("alfa gmbh"), 25));
    EXPECT_EQ(TextoEn(p, 4, 3400, y), Izq(QStringLiteral("ESPAÑA"), 25));
    EXPECT_EQ(TextoEn(p, 4, 6700, y), Izq(QStringLiteral("AV. Los Olivos NUM. 123 "), 30));
    EXPECT_EQ(TextoEn(p, 4, 1500, y + 270), Izq(QStringLiteral("01"), 15));
    EXPECT_EQ(TextoEn(p, 4, 3200, y + 270), Izq(QStringLiteral("00000002"), 15));
    EXPECT_EQ(TextoEn(p, 4, 5300, y + 270), Der(QString()));  // zero prints nothing
    // The list records no amount subject to withholding nor withheld.
    EXPECT_EQ(TextoEn(p, 4, 7300, y + 270), Der(QString()));
    EXPECT_EQ(TextoEn(p, 4, 9100, y + 270), Der(QString()));
    EXPECT_EQ(TextoEn(p, 4, 250, y + 540), Izq(QStringLiteral("Beta SA"), 25));
    EXPECT_EQ(TextoEn(p, 4, 5300, y + 810), Der(QStringLiteral("2,000,000")));
    EXPECT_EQ(TextoEn(p, 4, 250, y + 1080), Izq(QStringLiteral("ZETA LTD"), 25));
    EXPECT_EQ(TextoEn(p, 4, 5300, y + 1350), Der(QStringLiteral("1,501")));
    // Totals of the whole amounts, 540 below the last line.
    const int totales = y + 1350 + 540;
    EXPECT_EQ(TextoEn(p, 4, 300, totales), QStringLiteral("TOTALES:"));
    EXPECT_EQ(TextoEn(p, 4, 5300, totales), Der(QStringLiteral("2,001,501")));
    EXPECT_EQ(TextoEn(p, 4, 7300, totales), Der(QStringLiteral("0")));
    EXPECT_EQ(TextoEn(p, 4, 9100, totales), Der(QStringLiteral("0")));
}

TEST_F(NoDomiciliados, AColumnWithoutAValuePrintsBlank) {
    const QVariant nulo(QMetaType::fromType<QString>());
    Gasto(1, nulo, QStringLiteral("10"), QString(), nulo);
    HojasPrevia p;
    Prepara(p);
    EXPECT_TRUE(p.pCargar());
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_EQ(TextoEn(p, 4, 250, 3050), Izq(QString(), 25));
    EXPECT_EQ(TextoEn(p, 4, 3400, 3050), Izq(QString(), 25));
    EXPECT_EQ(TextoEn(p, 4, 5300, 3320), Der(QStringLiteral("10")));
}

TEST_F(NoDomiciliados, TheListRunsOnOverFourSheetsAtMost) {
    struct Caso {
        int filas;
        int ultimaHoja;
        int yTotales;  // 0: no totals line
        const char* total;
    };
    const Caso casos[] = {
        {0, 4, 3320, "0"},      {13, 4, 10340, "13"},   {14, 5, 1430, "14"},
        {109, 8, 13850, "109"}, {110, 8, 13850, "109"}, {111, 8, 0, ""},
    };
    for (const Caso& c : casos) {
        Ejecuta(QStringLiteral("DELETE FROM FQVUNODOMIC"));
        Gastos(c.filas);
        HojasPrevia p;
        Prepara(p);
        Dibuja(p);
        EXPECT_EQ(p.iUltimaHoja, c.ultimaHoja) << c.filas;
        EXPECT_EQ(static_cast<int>(p.picPrevia().size()), c.ultimaHoja + 2) << c.filas;
        bool hayTotales = false;
        for (const LineaMarcado& l : p.picPrevia()[c.ultimaHoja].lineas)
            hayTotales = hayTotales || l.texto == QLatin1String("TOTALES:");
        EXPECT_EQ(hayTotales, c.yTotales != 0) << c.filas;
        if (c.yTotales) {
            EXPECT_EQ(TextoEn(p, c.ultimaHoja, 5300, c.yTotales), Der(QString::fromLatin1(c.total)))
                << c.filas;
        }
        if (c.filas >= 14) {
            // A continuation sheet starts its entries at the top, without headings.
            EXPECT_EQ(TextoEn(p, 5, 250, 620), Izq(QStringLiteral("BENEFICIARIO 014"), 25));
            EXPECT_EQ(TextoEn(p, 4, 250, 9530), Izq(QStringLiteral("BENEFICIARIO 013"), 25));
        }
        if (c.filas >= 109) {
            EXPECT_EQ(TextoEn(p, 8, 250, 13040), Izq(QStringLiteral("BENEFICIARIO 109"), 25));
            for (const LineaMarcado& l : p.picPrevia()[8].lineas)
                EXPECT_FALSE(l.texto.contains(QStringLiteral("110")));
        }
        EXPECT_EQ(HojasPrevia::NumeroHojas(p.CuentaNoDomiciliados(), false) - 1, c.ultimaHoja) << c.filas;
    }
}

TEST_F(NoDomiciliados, TheSheetCountFollowsTheListAndTheAnnexes) {
    struct Caso {
        int filas;
        bool anexos;
        short hojas;
    };
    for (const Caso& c : {Caso{0, false, 5}, Caso{13, false, 5}, Caso{14, false, 6}, Caso{37, false, 6},
                          Caso{38, false, 7}, Caso{85, true, 14}, Caso{86, false, 9}, Caso{200, true, 15}})
        EXPECT_EQ(HojasPrevia::NumeroHojas(c.filas, c.anexos), c.hojas) << c.filas;
}

TEST_F(NoDomiciliados, ASentCopyListsTheRowsOfItsOwnCopy) {
    Gasto(1, QStringLiteral("TRABAJO"), QStringLiteral("5"));
    for (int i = 1; i <= 14; ++i)
        Gasto(i, QStringLiteral("COPIA UNO %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("2"),
              QStringLiteral("001"));
    Gasto(1, QStringLiteral("COPIA DOS"), QStringLiteral("3"), QStringLiteral("002"));
    HojasPrevia p;
    Prepara(p, true, QStringLiteral("001"));
    EXPECT_EQ(p.CuentaNoDomiciliados(), 14);
    Dibuja(p);
    EXPECT_EQ(p.iUltimaHoja, 5);
    EXPECT_EQ(TextoEn(p, 4, 250, 3050), Izq(QStringLiteral("COPIA UNO 01"), 25));
    EXPECT_EQ(TextoEn(p, 5, 5300, 1430), Der(QStringLiteral("28")));
}

}  // namespace
