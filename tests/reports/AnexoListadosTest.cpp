// The listings behind a casilla: counterpart balances, credits and
// foreign-source credits, 50 rows a sheet.
#include <QSet>

#include "Conteos.h"
#include "DatosAnexos.h"

namespace {

QString Der(const QString& t, int n) { return t.rightJustified(n, ' '); }
QString Izq(const QString& t, int n) { return t.leftJustified(n, ' ', true); }

class Listados : public ConAnexos {
protected:
    static void Contraparte(const char* casilla, int tipo, const char* nro, const Valores& resto) {
        Fila("FQVGCASEF",
             Une({{"semana", 0}, {"Casilla", casilla}, {"tipo_doc", tipo}, {"nro_doc", nro}}, resto));
    }
    static void Credito(const char* casilla, const char* correl, const Valores& resto) {
        Fila("FQVWCREDITOS", Une({{"casilla", casilla}, {"correl_norma", correl}}, resto));
    }
    // n counterparts of one casilla, numbered so that their key order is 1..n.
    static void Contrapartes(const char* casilla, int n, const char* correl = "") {
        const bool h = *correl;
        Ejecuta(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO %2FQVGCASEF (tip_doc_d, doc_id_d, periodo, formulario, %3 semana, Casilla, "
                "tipo_doc, nro_doc, tipo_des, des_razon, saldo) "
                "SELECT 6, ?, '2019', '0QVZ', %4 0, ?, 6, printf('20%09d', i), '2', "
                "'EMPRESA ' || i, i FROM n")
                .arg(n)
                .arg(h ? "H" : "", h ? "correl," : "", h ? QStringLiteral("'%1',").arg(correl) : QString()),
            {kRucReporte, casilla});
    }
    // Row number (x 2500, the document) of every line written: sheet, y, text.
    struct Linea {
        int hoja, y;
        QString nro;
    };
    static QList<Linea> Documentos(const QStringList& l) {
        QList<Linea> r;
        for (const QString& s : l) {
            const QStringList f = s.split(u'|');
            if (f[0] == QLatin1String("pPos") && f[1] == QLatin1String("2500") && f[2].toInt() >= 890)
                r.append({f[6].toInt(), f[2].toInt(), f[3].trimmed()});
        }
        return r;
    }
};

TEST_F(Listados, CounterpartsCreditsAndForeignCredits) {
    // A document type offered only among counterparts (flag at 88, not 82).
    QString funcion = QString(130, u'0');
    funcion.replace(0, 30, Izq("CARNET DE IDENTIDAD", 30));
    funcion.replace(31, 11, Izq("CARNET IDE.", 11));
    funcion[87] = u'1';
    Ejecuta("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES ('044', '101', ?, '000')",
            {funcion});
    Contraparte("361", 101, "X123",
                {{"tipo_des", "1"},
                 {"des_apellido_p", "QUISPE"},
                 {"des_apellido_m", "MAMANI"},
                 {"des_nombres", "JUAN CARLOS ALBERTO"},
                 {"saldo", "1500"}});
    Contraparte("361", 6, "20123456789",
                {{"tipo_des", "2"}, {"des_razon", "CONSTRUCTORA DE LOS ANDES DEL SUR SAC"}, {"saldo", "0"}});
    Contraparte("361", 1, "12345678",
                {{"tipo_des", "1"},
                 {"des_apellido_p", "ROJAS"},
                 {"des_apellido_m", "DIAZ"},
                 {"des_nombres", "ANA"},
                 {"saldo", "-250"}});
    Contraparte("362", 6, "20999999999", {{"tipo_des", "2"}, {"des_razon", "OTRA"}, {"saldo", "7"}});
    Credito("136", "2",
            {{"tip_norma", 3},
             {"num_norma", "179-2004-EF"},
             {"tipo", "A"},
             {"mto_base_cont", "1000"},
             {"mto_base_trib", "0"},
             {"mto_credito", "1234567"},
             {"det_credito", "Crédito por reinversión"}});
    Credito("136", "10", {{"tip_norma", 7}, {"num_norma", "1"}, {"mto_credito", ""}});
    Fila("FQVURTAFTEEXT", {{"casilla", 123},
                           {"tip_doc_ext", 1},
                           {"doc_id_ext", "TIN-998877"},
                           {"cod_pais", "9249"},
                           {"mto_impuesto", "4500"},
                           {"mto_alicuota", "12.5"}});
    const QStringList l = Escribe([] {
        iHojaReporte = 9;
        ImprimeAnexoCasilla(361);
        ImprimeAnexoCreditos(136);
        ImprimeAnexoCreditos(123);
    });
    ComparaConReferencia(l, QStringLiteral("anexo-listados.PRN"));
    EXPECT_EQ(iHojaReporte, 12);
    EXPECT_TRUE(l.contains(Pos(250, 80, "Anexo Casilla 361", 10, true)));
    // Rows in key order: type 1, type 6, type 101.
    EXPECT_TRUE(l.contains(Pos(250, 890, Izq("DNI", 12), 10)));
    EXPECT_TRUE(l.contains(Pos(4800, 890, Izq("ROJAS DIAZ ANA", 30), 10)));
    EXPECT_TRUE(l.contains(Pos(9400, 890, Der("-250", 15), 10)));
    EXPECT_TRUE(l.contains(Pos(4800, 1160, Izq("CONSTRUCTORA DE LOS ANDES DEL SUR SAC", 30), 10)));
    EXPECT_TRUE(l.contains(Pos(9400, 1160, Der("", 15), 10)));  // a zero balance is blank
    EXPECT_TRUE(l.contains(Pos(250, 1430, Izq("CARNET IDE.", 12), 10)));
    EXPECT_TRUE(l.contains(Pos(4800, 1430, "QUISPE MAMANI JUAN CARLOS ALBE", 10)));
    // Credits of 136 in the order they were entered (2 before 10).
    EXPECT_TRUE(l.contains(Pos(250, 890, Izq("Decreto Supremo", 20), 11)));
    EXPECT_TRUE(l.contains(Pos(3500, 890, "A", 11)));
    EXPECT_TRUE(l.contains(Pos(6100, 890, Der("", 15), 11)));
    EXPECT_TRUE(l.contains(Pos(8100, 890, Der("1,234,567", 15), 11)));
    // A detail longer than its column goes on, whole, on the line below it.
    EXPECT_TRUE(l.contains(Pos(10100, 890, "Crédito por", 11)));
    EXPECT_TRUE(l.contains(Pos(10100, 1160, "reinversión", 11)));
    EXPECT_TRUE(l.contains(Pos(250, 1430, Izq("", 20), 11)));  // a norm type without a parameter row
    // Foreign credits: five boxes reaching a line below each row.
    EXPECT_TRUE(l.contains("pCuadro|200|840|11800|1380|12|"));
    EXPECT_TRUE(l.contains(Pos(4800, 890, Izq("ESTADOS UNIDOS", 30), 12)));
    EXPECT_TRUE(l.contains(Pos(9900, 890, Der("12.50", 15), 12)));
    EXPECT_TRUE(l.contains(Pos(9900, 620, "   alicuota", 12)));
}

TEST_F(Listados, ThousandRowsPaginateFiftyASheetWithNoRowLostOrRepeated) {
    Contrapartes("404", 1000);
    Contraparte("405", 6, "20000000001", {{"tipo_des", "2"}, {"des_razon", "AJENA"}});
    EXPECT_EQ(CuentaRegistrosCasilla(404), 20);
    const QStringList l = Escribe([] {
        iHojaReporte = 30;
        ImprimeAnexoCasilla(404);
    });
    EXPECT_EQ(iHojaReporte, 50);
    EXPECT_EQ(CuentaLineas(l, "pNuevaHoja"), 20);
    EXPECT_EQ(l.count(Pos(250, 80, "Anexo Casilla 404", 31, true)), 1);
    EXPECT_EQ(l.count(Pos(250, 80, "Anexo Casilla 404", 50, true)), 1);
    const QList<Linea> d = Documentos(l);
    ASSERT_EQ(d.size(), 1000);
    QSet<QString> vistos;
    for (int i = 0; i < d.size(); ++i) {
        const QString esperado = QStringLiteral("20%1").arg(i + 1, 9, 10, QLatin1Char('0'));
        EXPECT_EQ(d[i].nro, esperado);
        EXPECT_EQ(d[i].hoja, 31 + i / 50) << i;
        EXPECT_EQ(d[i].y, 890 + 270 * (i % 50)) << i;
        vistos.insert(d[i].nro);
    }
    EXPECT_EQ(vistos.size(), 1000);
}

TEST_F(Listados, CreditsOfTheOtherLinesOf103And105) {
    Credito("546", "1", {{"tip_norma", 1}, {"num_norma", "27506"}, {"mto_credito", "90"}});
    Credito("136", "1", {{"tip_norma", 1}, {"num_norma", "NO"}, {"mto_credito", "1"}});
    const QStringList l = Escribe([] {
        iHojaReporte = 3;  // one below the sheet in use, as the excess details leave it
        ImprimeAnexoCreditos(103);
        ImprimeAnexoCreditos(105);
    });
    EXPECT_EQ(iHojaReporte, 6);
    EXPECT_EQ(
        l[1],
        Pos(300, 350,
            "III.- DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 103(Adiciones para determinar la "
            "Renta Imponible)",
            5, true, 8));  // a size smaller, so that it ends inside its box
    EXPECT_TRUE(l.contains(Pos(2500, 1160, Izq("27506", 15), 5)));  // one line lower than other listings
    EXPECT_TRUE(l.contains(Pos(8000, 620, "Monto Adición", 5)));
    // 105 without rows: its heading alone on the next sheet.
    EXPECT_TRUE(l.contains(
        Pos(300, 350,
            "IV.-DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 105(Deducciones para determinar "
            "la Renta Imponible)",
            6, true, 8)));
    EXPECT_EQ(l.filter(QStringLiteral("|6|")).filter(QStringLiteral("pPos|")).size(), 8);
}

TEST_F(Listados, FiftyFirstRowStartsASheetWithTheHeadingAgain) {
    Contrapartes("361", 51);
    Contrapartes("361", 3, "002");
    ImprimeEnviada("001");
    EXPECT_EQ(CuentaRegistrosCasilla(361), 0);  // the copy's own rows only
    ImprimeEnviada("002");
    EXPECT_EQ(CuentaRegistrosCasilla(361), 1);
    bHistoricoImpresion = bHistoricoReporte = false;
    const QStringList l = Escribe([] { ImprimeAnexoCasilla(361); });
    EXPECT_EQ(iHojaReporte, 2);
    const QList<Linea> d = Documentos(l);
    ASSERT_EQ(d.size(), 51);
    EXPECT_EQ(d[50].hoja, 2);
    EXPECT_EQ(d[50].y, 890);
    EXPECT_TRUE(l.contains(Pos(9100, 350, "Saldo al 31/12/2019", 2)));
}

}  // namespace
