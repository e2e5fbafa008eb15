// Sheet 2 of the declaration report: the tax, the credits, the tax debt with
// the form of payment, and the ITF.
#include "Bancos.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "ReporteDeclaracion.h"
#include "Utilitarios.h"

namespace {

constexpr int kHoja = 2;

enum class Forma { Titulo, Etiqueta, Vacia, Monto, Tasa, Coeficiente, Salto };
struct Fila {
    Forma forma;
    const char* etiqueta;
    int casilla;
};

const Fila kSecciones23[] = {
    {Forma::Titulo, "2.-  DETERMINACION DEL IMPUESTO A LA RENTA", 0},
    {Forma::Monto, "Utilidad antes de adiciones y deducciones", 100},
    {Forma::Monto, "Pérdida antes de adiciones y deducciones", 101},
    {Forma::Monto, "(+) Adiciones para determinar la renta imponible", 103},
    {Forma::Monto, "(-) Deducciones para determinar la renta imponible", 105},
    {Forma::Monto, "Renta neta del ejercicio", 106},
    {Forma::Monto, "Pérdida del ejercicio", 107},
    {Forma::Monto, "Ingresos Exonerados", 120},
    {Forma::Monto, "Pérdidas Netas Compensables y/o Aplicación de Ejercicios Anteriores", 108},
    {Forma::Vacia, "", 0},
    {Forma::Monto, "Renta Neta Imponible", 110},
    {Forma::Monto, "Total Impuesto a la Renta", 113},
    {Forma::Monto, "Saldo de pérdidas no compensadas", 111},
    {Forma::Tasa, "Coeficiente o porcentaje para el cálculo del pago a cuenta ", 610},
    {Forma::Coeficiente, "Coeficiente ", 686},
    {Forma::Salto, "", 0},
    {Forma::Titulo, "3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA", 0},
    {Forma::Etiqueta, "Créditos sin Devolución", 0},
    {Forma::Monto, "(-) Crédito por impuesto a la Renta de fuente extranjera", 123},
    {Forma::Monto, "(-) Crédito por reinversiones", 136},
    {Forma::Monto, "(-) Crédito por Inversión y/o Reinversión - Ley del Libro", 134},
    {Forma::Monto, "(-) Pago a cuenta del impuesto a la Renta acreditados contra el ITAN", 126},
    {Forma::Monto, "(-) Otros créditos sin derecho a devolución", 125},
    {Forma::Monto, "SUBTOTAL (Cas. 113 - (123+136+134+126+125))", 504},
    {Forma::Etiqueta, "Créditos con devolución", 0},
    {Forma::Monto, "(-) Saldo a favor no aplicado del ejercicio anterior", 127},
    {Forma::Monto, "(-) Pagos a cuenta mensuales del ejercicio", 128},
    {Forma::Monto, "Retenciones renta de tercera categoría", 130},
    {Forma::Monto, "Ley 28843 (No incluir monto compensado contra pagos a cta. de Rta.)", 124},
    {Forma::Monto, "(-) Otros créditos con derecho a devolución", 129},
    {Forma::Monto, "SUBTOTAL ( Cas 504 - Cas (127+128+130+124+129)", 506},
    {Forma::Monto, "Pagos del ITAN (No incluir monto compensado contra pagos a cta. de Rta.)", 131},
    {Forma::Etiqueta, "Otros", 0},
    {Forma::Monto, "Saldo del ITAN no aplicado como crédito", 279},
    {Forma::Salto, "", 0},
};

struct FilaDeuda {
    const char* etiqueta;
    int x;
    int renta;
    int itf;  // 0: no ITF casilla
    bool negrita;
};
const FilaDeuda kDeuda[] = {
    {"Actualización del saldo", 300, 142, 0, false},
    {"Total Deuda Tributaria", 300, 505, 565, false},
    {"(-)Saldo a favor del exportador", 200, 141, 143, false},
    {"(-)Pagos realizados antes de presentar esta declaración", 200, 144, 163, false},
    {"(+)Interés moratorio", 200, 145, 164, false},
    {"SALDO DE LA DEUDA TRIBUTARIA", 300, 146, 165, false},
    {"IMPORTE A PAGAR", 3300, 180, 181, true},
};

const Fila kSeccion5[] = {
    {Forma::Titulo, "5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS", 0},
    {Forma::Monto, "Monto total de pagos realizados en el ejercicio gravable", 155},
    {Forma::Monto, "Monto de pagos realiz. en el ejerc. gravable - utiliz. efect. o Medios de Pago", 156},
    {Forma::Monto, "Pago efectuados con otros medios de pago", 157},
    {Forma::Monto, "15% sobre el total de pagos realizados en el ejercicio gravable", 158},
    {Forma::Monto, "Base Imponible - Alícuota del Ejercicio - Exceso del 15% Total de Pagos", 159},
    {Forma::Monto, "ITF - Impuesto a Pagar - Base Imponible x  0.005 % x 2", 160},
};

void P(int x, int y, const QString& texto, bool negrita = false, int tam = 8) {
    AgregaPos(x, y, texto, negrita, tam, kHoja);
}
void C(int x1, int y1, int x2, int y2) { AgregaCuadro(x1, y1, x2, y2, kHoja); }
QString M(int casilla) { return Reporte::Monto(aValorCasilla[casilla]); }
QString N(int casilla) { return QString::number(casilla).rightJustified(3, QLatin1Char('0')); }

// A rate or coefficient prints as typed, and only when there is one.
void Guardado(int casilla, int y) {
    const QString v = aValorCasilla[casilla];
    if (!v.trimmed().isEmpty()) P(9000, y, oUtilidad.AlineaDerecha(v, 16));
}

void Escribe(const Fila& f, int* y, int* t) {
    const QString etiqueta = QString::fromUtf8(f.etiqueta);
    int avance = 270;
    switch (f.forma) {
    case Forma::Titulo:
        P(300, *y, etiqueta, true, 9);
        C(150, *t, 11000, *t + 270);
        break;
    case Forma::Etiqueta:
        P(300, *y, etiqueta);
        C(150, *t, 11000, *t + 270);
        break;
    case Forma::Vacia: C(150, *t, 11000, *t + 270); break;
    case Forma::Monto:
        P(300, *y, etiqueta);
        C(150, *t, 11000, *t + 270);
        P(8550, *y, N(f.casilla));
        C(8500, *t, 8900, *t + 270);
        P(9000, *y, M(f.casilla));
        C(8900, *t, 11000, *t + 270);
        break;
    case Forma::Tasa:
        P(8550, *y, N(f.casilla));
        C(8500, *t, 8900, *t + 270);
        P(300, *y, etiqueta);
        C(150, *t, 11000, *t + 270);
        Guardado(f.casilla, *y);
        break;
    case Forma::Coeficiente:
        P(8550, *y, N(f.casilla));
        C(8500, *t, 8900, *t + 270);
        P(300, *y, etiqueta);
        Guardado(f.casilla, *y);
        C(150, *t, 11000, *t + 270);
        C(8900, *t, 11000, *t + 270);
        break;
    case Forma::Salto: avance = 270; break;  // with the row before, one blank row
    }
    *y += avance;
    *t += avance;
}

void SaldoPorRegularizar() {
    P(300, 9800, QStringLiteral("4.- DEUDA TRIBUTARIA") + QString(40, ' ') + QStringLiteral("Imp. Renta 3ra.") +
                     QString(15, ' ') + QStringLiteral("ITF"),
      true, 9);
    C(150, 9750, 11000, 10020);
    P(300, 10070, QStringLiteral(" SALDO POR"));
    C(150, 10020, 1500, 10830);
    P(1600, 10070, QStringLiteral(" A FAVOR DEL"));
    P(3300, 10070, QStringLiteral("1.- Devolución"));
    C(3200, 10020, 4950, 10560);
    P(5000, 10170, QStringLiteral("137"));
    C(3200, 10020, 5350, 10560);
    P(5200, 10170, oUtilidad.AlineaDerecha(aValorCasilla[137], 5));
    C(6400, 10020, 8500, 10560);
    P(6050, 10170, QStringLiteral("138"));
    C(5350, 10020, 6000, 10560);
    P(6500, 10170, M(138));
    C(6000, 10020, 11000, 10560);
    C(8500, 10020, 8900, 10560);
    P(300, 10340, QStringLiteral("REGULARIZAR"));
    P(1600, 10340, QStringLiteral("CONTRIBUYENTE"));
    P(3300, 10340, QStringLiteral("2.- Aplic. F. P."));
    P(1600, 10610, QStringLiteral(" A FAVOR DEL FISCO"));
    C(1500, 10560, 6000, 10830);
    C(1500, 10560, 6400, 10830);
    P(6050, 10610, QStringLiteral("139"));
    C(8500, 10560, 8900, 10830);
    P(6500, 10610, M(139));
    C(8900, 10560, 11000, 10830);
    P(8550, 10610, QStringLiteral("161"));
    P(9000, 10610, M(161));
    C(150, 10830, 6400, 12720);
    C(150, 10830, 6000, 12720);
}

void DeudaTributaria() {
    int y = 10880, t = 10830;
    for (const FilaDeuda& f : kDeuda) {
        P(f.x, y, QString::fromUtf8(f.etiqueta), f.negrita);
        C(150, t, 11000, t + 270);
        P(6050, y, N(f.renta));
        C(8500, t, 8900, t + 270);
        P(6500, y, M(f.renta));
        C(8900, t, 11000, t + 270);
        if (f.itf) {
            P(8550, y, N(f.itf));
            P(9000, y, M(f.itf));
        }
        y += 270;
        t += 270;
    }
}

// Returns the text y where section 5 begins.
int FormaDePago() {
    P(300, 12770, QStringLiteral("Forma de Pago"));
    C(150, 12720, 6000, 12990);
    C(6000, 12720, 6400, 12990);
    P(6500, 12770, QStringLiteral("EFECTIVO"));
    C(6400, 12720, 8500, 12990);
    C(8500, 12720, 8900, 12990);
    P(9000, 12770, QStringLiteral("CHEQUE"));
    C(8900, 12720, 11000, 12990);
    if (!LeeBancoCheque()) {
        P(6050, 12770, QStringLiteral(" X "));
        return 13040;
    }
    P(8550, 12770, QStringLiteral(" X "));
    P(300, 13040, QStringLiteral("Número de Cheque"));
    C(150, 12990, 6000, 13260);
    P(8550, 13040, QStringLiteral("012"));
    C(8500, 12990, 8900, 13260);
    P(9000, 13040, oUtilidad.AlineaDerecha(sNumeroCheque, 16));
    C(8900, 12990, 11000, 13260);
    P(300, 13310, QStringLiteral("Banco"));
    C(150, 13260, 6000, 13530);
    P(6050, 13310, QStringLiteral("015"));
    C(6000, 13260, 6400, 13530);
    P(6500, 13310, oUtilidad.AlineaDerecha(sBancoCheque, 16));
    C(6400, 13260, 8500, 13530);
    P(9000, 13310, oUtilidad.AlineaDerecha(DescBanco(sBancoCheque), 16));
    C(8500, 13260, 11000, 13530);
    return 13580;
}

}  // namespace

void ImprimeDeterminacion() {
    AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, kHoja);
    int y = 350, t = 300;
    for (const Fila& f : kSecciones23) Escribe(f, &y, &t);
    SaldoPorRegularizar();
    DeudaTributaria();
    y = FormaDePago();
    t = y - 50;
    for (const Fila& f : kSeccion5) Escribe(f, &y, &t);
}
