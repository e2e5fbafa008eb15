#include <gtest/gtest.h>

#include <QSqlField>

#include "Resumen.h"

namespace {

using namespace Resumen;

// A CAB row as the query hands it over; a null QVariant is a Null column.
QSqlRecord Cab(const QVariant& efectivo, const QVariant& cheque, const QVariant& rectifica) {
    QSqlRecord r;
    const struct {
        const char* n;
        QVariant v;
    } campos[] = {{"Efectivo", efectivo},
                  {"Cheque", cheque},
                  {"BCOLIBRAD", " 011 "},
                  {"nrocheque", " 778 "},
                  {"Rectifica", rectifica}};
    for (const auto& c : campos) {
        QSqlField f(c.n, QMetaType(QMetaType::QString));
        f.setValue(c.v);
        r.append(f);
    }
    return r;
}

DatosResumen Datos(const QSqlRecord& cab) {
    DatosResumen d;
    d.abrevTipo = "RUC";
    d.numero = "20100100101";
    d.nombre = "ACME SAC";
    d.formulario = "0QVZ";
    d.periodo = "201900";
    d.cab = cab;
    d.bancoNombre = "BBVA";
    d.montos = {Decimal(1234567), Decimal(1000), Decimal(-25), Decimal(0)};
    d.numeroOrden = "00000042";
    d.fechaHoy = "05/03/2020";
    return d;
}

QStringList Textos(const std::vector<LineaResumen>& v, bool conY) {
    QStringList r;
    for (const auto& l : v) r << (conY ? LineaPos(l) : l.texto);
    return r;
}

TEST(LineasResumen, ReporteConChequeYEfectivo) {
    const QStringList esperadas = {
        "pPos|300|1500|DOCUMENTO       : RUC  20100100101|False|10|0|",
        "pPos|300|1750|RAZON SOCIAL    : ACME SAC|False|10|0|",
        "pPos|300|2000|FORMULARIO      : 0QVZ-ZOV RENTA TERCERA CATEGORIA 2019|False|10|0|",
        "pPos|300|2250|PERIODO         : 2019|False|10|0|",
        "pPos|300|2500|FORMA DE PAGO   : EFECTIVO|False|10|0|",
        "pPos|300|2500|FORMA DE PAGO   : CHEQUE|False|10|0|",
        "pPos|300|2750|BANCO           : 011 - BBVA|False|10|0|",
        "pPos|300|3000|NUMERO CHEQUE   : 778|False|10|0|",
        "pPos|300|3250|RECTIFICATORIA  : SI|False|10|0|",
        "pPos|300|3750|TRIBUTO          IMP.RESULT.     MONTO PAGO|False|10|0|",
        "pPos|300|4000|Renta 1,234,567            1,000             |False|10|0|",
        "pPos|300|4250|ITF   -25                  0                 |False|10|0|",
        "pPos|300|4500|TOTAL 1,234,542            1,000             |False|10|0|",
        "pPos|300|5000|NC 00000042  Fec.Generación: 05/03/2020|False|10|0|",
    };
    EXPECT_EQ(Textos(LineasCuerpo(Datos(Cab("S", "X", "1")), true), true), esperadas);
}

// A name as long as its column: the report's line is written smaller, whole,
// so that it ends inside the sheet.
TEST(LineasResumen, UnNombreLargoSeEscribeEnteroYMasPequeno) {
    DatosResumen d = Datos(Cab("S", "", "0"));
    d.nombre = QString(100, u'N');
    const QStringList l = Textos(LineasCuerpo(d, true), true);
    EXPECT_TRUE(l.contains("pPos|300|1750|RAZON SOCIAL    : " + d.nombre + "|False|8|0|")) << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains("pPos|300|1500|DOCUMENTO       : RUC  20100100101|False|10|0|"));
}

TEST(LineasResumen, TextoCorridoMensual) {
    DatosResumen d = Datos(Cab("", "", QVariant()));
    d.periodo = "201907";
    const QStringList esperadas = {
        "DOCUMENTO      : RUC  20100100101",
        "RAZON SOCIAL   : ACME SAC",
        "FORMULARIO     : 0QVZ-ZOV RENTA TERCERA CATEGORIA 2019",
        "PERIODO        : 07/2019",
        "FORMA DE PAGO  : EFECTIVO",
        "RECTIFICATORIA : NO",
        "",
        "TRIBUTO    IMP.RESULT.     MONTO PAGO",
        "Renta 1,234,567        1,000           ",
        "ITF   -25              0               ",
        "TOTAL 1,234,542        1,000           ",
        "",
        "NC 00000042  Fec.Generación: 05/03/2020",
    };
    EXPECT_EQ(Textos(LineasCuerpo(d, false), false), esperadas);
}

// The widest figure a casilla holds (15 digits, 19 characters) and the total
// of two (21 characters): each result stays apart from its payment, in the
// report and in the plain text alike, the three rows and the heading in line.
TEST(LineasResumen, LasCifrasMasAnchasQuedanSeparadas) {
    DatosResumen d = Datos(Cab("", "", QVariant()));
    const Decimal mayor(999999999999999LL);
    d.montos = {mayor, mayor, mayor, Decimal(-99999999999999LL)};
    const QString m = "999,999,999,999,999", t = "1,999,999,999,999,998";
    struct Caso {
        bool reporte;
        QStringList lineas;
    } casos[] = {
        {true,
         {"TRIBUTO          IMP.RESULT.      MONTO PAGO", "Renta " + m + "   " + m, "ITF   " + m + "   -99,999,999,999,999",
          "TOTAL " + t + " 900,000,000,000,000"}},
        {false,
         {"TRIBUTO    IMP.RESULT.          MONTO PAGO", "Renta " + m + "   " + m, "ITF   " + m + "   -99,999,999,999,999",
          "TOTAL " + t + " 900,000,000,000,000"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.reporte);
        const QStringList l = Textos(LineasCuerpo(d, c.reporte), false);
        const qsizetype i = l.indexOf(c.lineas[0]);
        ASSERT_GE(i, 0) << l.join('\n').toStdString();
        EXPECT_EQ(l.mid(i, 4), c.lineas);
    }
}

TEST(LineasResumen, LineasDePagoSegunEfectivoYCheque) {
    const struct {
        const char* nombre;
        QVariant efectivo, cheque;
        QStringList pagos;
    } casos[] = {
        {"solo efectivo", "100", "", {"FORMA DE PAGO  : EFECTIVO"}},
        {"solo cheque",
         "  ",
         "50",
         {"FORMA DE PAGO  : CHEQUE", "BANCO          : 011 - BBVA", "NUMERO CHEQUE  : 778"}},
        {"ambos vacios", "", " ", {"FORMA DE PAGO  : EFECTIVO"}},
        {"efectivo nulo", QVariant(), "", {}},
        {"cheque nulo con efectivo", "1", QVariant(), {"FORMA DE PAGO  : EFECTIVO"}},
    };
    for (const auto& c : casos) {
        QStringList pagos;
        for (const auto& l : LineasCuerpo(Datos(Cab(c.efectivo, c.cheque, "0")), false))
            if (l.texto.startsWith("FORMA") || l.texto.startsWith("BANCO") || l.texto.startsWith("NUMERO"))
                pagos << l.texto;
        EXPECT_EQ(pagos, c.pagos) << c.nombre;
    }
}

TEST(LineasResumen, CabeceraDelReporte) {
    const QStringList esperadas = {
        "<!font!>Courier New<!/font!>",
        "<!nHojas!>1<!/nHojas!>",
        "<!Orientacion!>V<!/Orientacion!>",
        "<!Color!>&H80000005&<!/Color!>",
        "pPos|300|350|05/03/2020|False|10|0|",
        "pPos|5500|350|Pag. 01/01|False|10|0|",
        "pPos|300|600|17:04:09|false|10|0|",
        "pPos|1300|1100|Resumen de declaración generada - Formulario 0QVZ|false|10|0|",
    };
    EXPECT_EQ(LineasCabecera("05/03/2020", "17:04:09"), esperadas);
}

TEST(LineasResumen, Periodos) {
    const struct {
        const char* periodo;
        const char* consulta;
        const char* impreso;
    } casos[] = {
        {"201900", "2019", "2019"}, {"201912", "201912", "12/2019"}, {"202001", "202001", "01/2020"}};
    for (const auto& c : casos) {
        EXPECT_EQ(PeriodoConsulta(c.periodo), c.consulta);
        EXPECT_EQ(PeriodoImpreso(c.periodo), c.impreso);
    }
}

}  // namespace
