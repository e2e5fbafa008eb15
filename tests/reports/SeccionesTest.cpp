// The sections of the declaration report, each written alone for a fixture
// return, compared line by line with the form's texts and positions.
#include <QFile>

#include "AjusteColumna.h"
#include "Base.h"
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

class Seccion : public PruebaReporte {
protected:
    static QString Der(const QString& t, int n) { return t.rightJustified(n, ' '); }
};

TEST_F(Seccion, DeterminationRowsRatesAndCashPayment) {
    aValorCasilla[100] = QStringLiteral("-2500");
    aValorCasilla[101] = QStringLiteral("2500");
    aValorCasilla[106] = QStringLiteral("0");
    aValorCasilla[610] = QStringLiteral("  ");
    aValorCasilla[686] = QStringLiteral("0.0150");
    aValorCasilla[137] = QStringLiteral("1");
    const QStringList l = Escribe([] { ImprimeDeterminacion(); });
    EXPECT_EQ(l.mid(0, 3), (QStringList{"pNuevaHoja", Pos(300, 350, "2.-  DETERMINACION DEL IMPUESTO A LA RENTA", 2, true, 9),
                                        "pCuadro|150|300|11000|570|2|"}));
    const QStringList fila100 = {Pos(300, 620, "Utilidad antes de adiciones y deducciones", 2),
                                 "pCuadro|150|570|11000|840|2|",
                                 Pos(8550, 620, "100", 2),
                                 "pCuadro|8500|570|8900|840|2|",
                                 Pos(9000, 620, Der("(2,500)", 17), 2),
                                 "pCuadro|8900|570|11000|840|2|"};
    EXPECT_EQ(l.mid(3, 6), fila100);
    EXPECT_TRUE(l.contains(Pos(9000, 890, Der("2,500", 16), 2)));
    EXPECT_TRUE(l.contains(Pos(9000, 1700, Der("0", 16), 2)));
    EXPECT_TRUE(l.contains(Pos(9000, 1970, Der("", 16), 2)));  // empty casilla 107
    EXPECT_TRUE(l.contains("pCuadro|150|2730|11000|3000|2|"));  // the empty row before casilla 110
    // Rate row without a value: number, label and box only; the coefficient as typed.
    const int i610 = static_cast<int>(l.indexOf(Pos(8550, 3860, "610", 2)));
    ASSERT_GT(i610, 0);
    EXPECT_EQ(l[i610 + 4], Pos(8550, 4130, "686", 2));
    EXPECT_TRUE(l.contains(Pos(9000, 4130, Der("0.0150", 16), 2)));
    EXPECT_TRUE(l.contains(Pos(300, 4670, "3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA", 2, true, 9)));
    EXPECT_TRUE(l.contains(Pos(300, 9260, "Saldo del ITAN no aplicado como crédito", 2)));
    EXPECT_TRUE(l.contains(Pos(5200, 10170, "    1", 2)));
    EXPECT_TRUE(l.contains(Pos(3300, 12500, "IMPORTE A PAGAR", 2, true)));
    // Cash: the mark before "EFECTIVO", section 5 right after the payment row.
    EXPECT_TRUE(l.contains(Pos(6050, 12770, " X ", 2)));
    EXPECT_FALSE(l.join('\n').contains("Número de Cheque"));
    EXPECT_TRUE(l.contains(Pos(300, 13040, "5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS", 2, true, 9)));
    EXPECT_EQ(l.last(), "pCuadro|8900|14610|11000|14880|2|");
}

TEST_F(Seccion, ChequePaymentAddsTheChequeAndBankRows) {
    Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, bcolibrad, nrocheque, estado) "
            "VALUES (6, ?, '2019', '0QVZ', '09', '12345678', 0)",
            {kRuc});
    const QStringList l = Escribe([] { ImprimeDeterminacion(); });
    EXPECT_TRUE(l.contains(Pos(8550, 12770, " X ", 2)));
    EXPECT_TRUE(l.contains(Pos(9000, 13040, Der("12345678", 16), 2)));
    EXPECT_TRUE(l.contains(Pos(6500, 13310, Der("09", 16), 2)));
    EXPECT_TRUE(l.contains(Pos(9000, 13310, Der("SCOTIABANK", 16), 2)));
    EXPECT_TRUE(l.contains(Pos(300, 13580, "5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS", 2, true, 9)));
    EXPECT_EQ(l.last(), "pCuadro|8900|15150|11000|15420|2|");
}

TEST_F(Seccion, IdentificationAnswersAndTheRectificationCasilla) {
    aValorCasilla[213] = QStringLiteral("1");
    aValorCasilla[210] = QStringLiteral("3");
    aValorCasilla[805] = QStringLiteral("1");
    aValorCasilla[5] = QStringLiteral("0");
    aValorCasilla[816] = QStringLiteral("2");
    aValorCasilla[811] = QStringLiteral("0");
    aValorCasilla[880] = QStringLiteral(" ");
    aValorCasilla[819] = QStringLiteral(" 1");
    const QStringList l = Escribe([] { ImprimeIdentificacion(); });
    EXPECT_EQ(iHojaReporte, 3);
    EXPECT_EQ(l.mid(0, 2), (QStringList{"pNuevaHoja", Pos(300, 350, "6.-  IDENTIFICACION", 3, true, 9)}));
    EXPECT_EQ(l.mid(5, 4), (QStringList{Pos(300, 890, "Régimen", 3), "pCuadro|150|840|11000|1110|3|",
                                        Pos(9000, 890, Der("General", 16), 3), "pCuadro|8900|840|11000|1110|3|"}));
    EXPECT_TRUE(l.contains(Pos(9000, 1430, Der("3", 16), 3)));
    EXPECT_TRUE(l.contains(Pos(9000, 3860, Der("SI", 16), 3)));  // row 13 from casilla 805
    EXPECT_TRUE(l.contains(Pos(9000, 3590, Der("MONEDA EXTRANJERA", 16), 3)));
    EXPECT_TRUE(l.contains(Pos(9000, 6290, Der("ZONA 1", 16), 3)));
    EXPECT_TRUE(l.contains(Pos(9000, 5210, Der(" ", 16), 3)));  // Amazonía answer left blank
    // Row 16: label and boxes, no answer for a blank loss-carry system.
    const int i880 = static_cast<int>(l.indexOf(Pos(300, 4670, "Sistema de arrastre de pérdidas del ejercicio 2019", 3)));
    ASSERT_GT(i880, 0);
    EXPECT_EQ(l[i880 + 2], "pCuadro|8900|4620|11000|4890|3|");
    EXPECT_TRUE(l.contains(Pos(6700, 6830, Der("", 40), 3)));
    EXPECT_TRUE(l.contains(Pos(9000, 10340, Der("NO", 16), 3)));  // " 1" is not "1"
    EXPECT_EQ(l.last(), "pCuadro|8900|10560|11000|10830|3|");
}

TEST_F(Seccion, DonationsGoOnOnANewSheetWhenOneIsFull) {
    aValorCasilla[819] = QStringLiteral("1");
    bHistoricoImpresion = bHistoricoReporte = true;
    sCorrelActual = QStringLiteral("001");
    for (int i = 0; i < 40; ++i)
        Ejecuta("INSERT INTO HFQVXDONAC (tip_doc_d, doc_id_d, periodo, formulario, correl, tip_donacion, "
                "tip_modalidad, tip_documento, num_documento, des_nom_razon, fec_donacion, mto_donacion) "
                "VALUES (6, ?, '2019', '0QVZ', '001', 'B1', 8, 6, ?, 'ASOCIACION', '2019-03-15', '-1500')",
                {kRuc, QStringLiteral("2010000%1").arg(1000 + i)});
    const QStringList l = Escribe([] { ImprimeIdentificacion(); });
    EXPECT_EQ(iHojaReporte, 5);
    const int i4 = static_cast<int>(l.indexOf(Pos(200, 350, "DETALLE DE DONACIONES", 4, true)));
    ASSERT_GT(i4, 0);
    EXPECT_EQ(l[i4 - 1], "<!Orientacion!>H<!/Orientacion!>");
    EXPECT_TRUE(l.contains(Pos(4750, 1160, Der("20100001000", 12), 4)));
    // A sent copy's "B1" modality 8 is the current modality 2.
    EXPECT_TRUE(l.contains(Pos(2250, 1160, QStringLiteral("En Bienes"), 4)));
    EXPECT_TRUE(l.contains(Pos(10400, 1160, "  15/03/2019", 4)));
    EXPECT_TRUE(l.contains(Pos(12100, 1160, Der("-1,500", 12), 4)));
    EXPECT_TRUE(l.contains(Pos(6300, 10610, "ASOCIACION", 4)));       // 36th row, last of the sheet
    EXPECT_TRUE(l.contains(Pos(200, 350, "DETALLE DE DONACIONES", 5, true)));
    EXPECT_TRUE(l.contains(Pos(4750, 1160, Der("20100001036", 12), 5)));
    EXPECT_TRUE(l.contains(Pos(4750, 1970, Der("20100001039", 12), 5)));
}

TEST_F(Seccion, ComplementaryBlocksStartOnTheSheetAfterTheIdentification) {
    aValorCasilla[239] = QStringLiteral("20190315");
    aValorCasilla[822] = QStringLiteral("1");
    const QStringList l = Escribe([] {
        iHojaReporte = 3;
        ImprimeComplementaria();
    });
    EXPECT_EQ(l.mid(0, 3), (QStringList{"pNuevaHoja", "<!Orientacion!>V<!/Orientacion!>",
                                        Pos(300, 350, "MINERIA E HIDROCARBUROS", 4, true)}));
    EXPECT_TRUE(l.contains(Pos(9000, 890, Der("SI", 16), 4)));
    EXPECT_TRUE(l.contains(Pos(9000, 3860, Der("15/03/2019", 16), 4)));
    EXPECT_TRUE(l.contains(
        Pos(300, 3320, "¿Ha participado en un proceso de reorganización de sociedades durante el 2019?", 4)));
    EXPECT_TRUE(l.contains(Pos(300, 5480, "Los pagos del ITAN son utilizados como crédito", 4)));
}

}  // namespace

namespace {

TEST_F(Seccion, NonDomiciledListingAddressesSheetsAndTotal) {
    Ejecuta("INSERT OR REPLACE INTO PARAM (Numero, Argumento, Funcion) VALUES ('058', '01', 'AV. AVENIDA')", {});
    Ejecuta("INSERT OR REPLACE INTO PARAM (Numero, Argumento, Funcion) VALUES ('059', '02', 'URB URBANIZACION')", {});
    for (int i = 0; i < 24; ++i)
        Ejecuta("INSERT INTO FQVUNODOMIC (tip_doc_d, doc_id_d, Periodo, formulario, Semana, tipo_doc, nro_doc, "
                "tip_renta, tip_via, des_via, tip_zona, des_zona, numero, interior, referencia, mto_tasa, "
                "mto_no_retencion) VALUES (6, ?, '2019', '0QVZ', 0, '01', ?, '01', ?, 'LARCO', '02', 'MIRAFLORES', "
                "'12', '3', NULL, '30', ?)",
                {kRuc, QString::number(500 + i), i == 0 ? QString() : QStringLiteral("01"),
                 i == 1 ? QStringLiteral("0") : QStringLiteral("1000.6")});
    gFlags.bHayNoDomic = true;
    const QStringList l = Escribe([] {
        iHojaReporte = 3;
        ImprimeComplementaria();
    });
    gFlags.bHayNoDomic = false;
    EXPECT_TRUE(l.contains(Pos(300, 5750, "7.-  INFORMACIÓN COMPLEMENTARIA", 4, true, 9)));
    EXPECT_TRUE(l.contains(Pos(9000, 7910, QString(80, ' '), 4)));  // e-mail row with no e-mail
    EXPECT_TRUE(l.contains(Pos(9000, 10610, Der("NO", 16), 4)));
    EXPECT_TRUE(l.contains(Pos(300, 14930, "Fecha de Inicio de actividades ", 4)));
    // The listing: its own sheet, no orientation tag, the zone from list 059, the way from 058.
    const int i = static_cast<int>(l.indexOf(Pos(300, 350, "GASTOS REALIZADOS CON NO DOMICILIADOS ", 5, true)));
    ASSERT_GT(i, 0);
    EXPECT_EQ(l[i - 1], "pNuevaHoja");
    EXPECT_TRUE(l.contains(Pos(6700, 2240, "URB MIRAFLORES NUM. 12 INT. 3 ", 5)));  // no way type: no way name
    EXPECT_TRUE(l.contains(Pos(6700, 2780, QStringLiteral("AV. LARCO URB MIRAFLORES NUM. 12 INT. 3 ").left(30), 5)));
    EXPECT_TRUE(l.contains(Pos(5000, 2510, QString(25, ' '), 5)));          // a Null reference prints ""
    EXPECT_TRUE(l.contains(Pos(7500, 2510, Der("30.00", 6), 5)));
    EXPECT_TRUE(l.contains(Pos(9000, 2510, Der("1,001", 15), 5)));
    EXPECT_TRUE(l.contains(Pos(9000, 3050, QString(15, ' '), 5)));          // 0 prints as blanks
    EXPECT_TRUE(l.contains(Pos(3200, 890, Der("523", 0).leftJustified(15, ' '), 6)));  // 24th record, next sheet
    EXPECT_TRUE(l.contains(Pos(300, 1430, "TOTALES:", 6)));
    EXPECT_TRUE(l.contains(Pos(7500, 1430, Der("23,023", 15), 6)));
    EXPECT_EQ(iHojaReporte, 6);
}

}  // namespace

namespace {

// What a user typed, at the limit of its column, on the sheets that print it:
// whole (its pieces in order make it up) and inside its box; a value that fits
// keeps the line it always had.
struct CasoTecleado {
    const char* nombre;
    void (*pon)(const QString& valor);
    void (*escribe)();
    int largo;                 // the column's limit
    int x1, x2, y1, y2;        // the box the value keeps to
    const char* corto;         // a value that fits
    const char* lineaCorta;    // its line as always
};
void PrintTo(const CasoTecleado& c, std::ostream* os) { *os << c.nombre; }

const CasoTecleado kTecleados[] = {
    {"RazonSocial", [](const QString& v) { sRazonActual = v; }, [] { ImprimeActivo(); }, 100, 3400, 8500, 1370,
     1640, "EMPRESA DEMO SAC", "pPos|3500|1450|EMPRESA DEMO SAC|True|8|0|"},
    {"Control",
     [](const QString& v) {
         bHistoricoImpresion = true;
         sNumControlActual = v;
     },
     [] { ImprimeActivo(); }, 20, 9800, 11000, 1950, 2220, "CTL99", "pPos|9900|2000|     CTL99|False|8|0|"},
    {"Correo",
     [](const QString& v) {
         for (int k = 0; k < 6; ++k) aValorCasilla[252 + k] = v.mid(15 * k, 15);
     },
     [] {
         iHojaReporte = 3;
         ImprimeComplementaria();
     },
     90, 2300, 11000, 0, 20000, "ana@demo.pe", nullptr},
};

class Tecleados : public Seccion, public ::testing::WithParamInterface<CasoTecleado> {};

TEST_P(Tecleados, SeImprimenEnterosDentroDeSuCaja) {
    const CasoTecleado& c = GetParam();
    QString valor;
    for (int i = 0; valor.size() < c.largo; ++i) valor += QChar(u'A' + i % 26);
    c.pon(valor);
    QStringList piezas;
    for (const TextoImpreso& t : TextosImpresos(Escribe(c.escribe))) {
        const QString s = t.texto.trimmed();
        if (s.size() < 3 || !valor.contains(s)) continue;
        piezas << s;
        EXPECT_GE(t.x, c.x1) << s.toStdString();
        EXPECT_LE(t.Fin(), c.x2) << s.toStdString();
        EXPECT_GE(t.y, c.y1) << s.toStdString();
        EXPECT_LE(t.y + AjusteColumna::AltoLinea(t.tam), c.y2) << s.toStdString();
    }
    EXPECT_EQ(piezas.join(QString()), valor);
    if (!c.lineaCorta) return;
    c.pon(QString::fromLatin1(c.corto));
    EXPECT_TRUE(Escribe(c.escribe).contains(QString::fromLatin1(c.lineaCorta)));
}

INSTANTIATE_TEST_SUITE_P(Valores, Tecleados, ::testing::ValuesIn(kTecleados),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
