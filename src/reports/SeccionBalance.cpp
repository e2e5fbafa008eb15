// Sheets 0 and 1 of the declaration report: title block, balance sheet,
// equity and income statement.
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "ReporteDeclaracion.h"
#include "Utilitarios.h"
#include "casillas/FilasBalance.h"

namespace {

// The result rows come in pairs, the two words in the same column.
QString Utilidad(const char* nombre) { return oUtilidad.AlineaIzquierda(QString::fromUtf8(nombre), 37) + QStringLiteral("Utilidad"); }
QString Perdida() { return QString(37, QLatin1Char(' ')) + QStringLiteral("Pérdida"); }

struct FilaResultado {
    QString etiqueta;
    int casilla;
};
const std::vector<FilaResultado>& Resultados() {
    static const std::vector<FilaResultado> filas = {
        {QStringLiteral("Ventas Netas o ingresos por servicios"), 461},
        {QStringLiteral("(-) Descuentos, rebajas y bonificaciones concedidas"), 462},
        {QStringLiteral("Ventas Netas"), 463},
        {QStringLiteral("(-) Costo de Ventas"), 464},
        {Utilidad("Resultado Bruto"), 466},
        {Perdida(), 467},
        {QStringLiteral("(-) Gastos de venta"), 468},
        {QStringLiteral("(-) Gastos de administración"), 469},
        {Utilidad("Resultado de operación"), 470},
        {Perdida(), 471},
        {QStringLiteral("(-) Gastos financieros"), 472},
        {QStringLiteral("(+) Ingresos financieros gravados"), 473},
        {QStringLiteral("(+) Otros ingresos gravados"), 475},
        {QStringLiteral("(+) Otros ingresos no gravados"), 476},
        {QStringLiteral("(+) Enajenación de valores y bienes del activo fijo"), 477},
        {QStringLiteral("(-) Costo enajenación de valores y bienes activo fijo"), 478},
        {QStringLiteral("(-) Gastos diversos"), 480},
        {QStringLiteral("REI Positivo "), 481},
        {QStringLiteral("REI Negativo "), 483},
        {Utilidad("Resultado antes de participaciones"), 484},
        {Perdida(), 485},
        {QStringLiteral("(-) Distribución legal de la renta"), 486},
        {Utilidad("Resultado antes del impuesto"), 487},
        {Perdida(), 489},
        {QStringLiteral("(-) Impuesto a la Renta"), 490},
        {Utilidad("Resultado del ejercicio"), 492},
        {Perdida(), 493},
    };
    return filas;
}

bool PlanRevisado() { return aValorCasilla[870] == QLatin1String("1"); }

void Filas(std::span<const Casillas::FilaBalance> filas, int hoja, int* y, int* t) {
    for (const Casillas::FilaBalance& f : filas) {
        FormatoMonto(8, hoja, *y, *t, QString::fromUtf8(f.etiqueta), f.casilla);
        *y += 270;
        *t += 270;
    }
}

void P(int x, int y, const QString& texto, bool negrita = false, int tam = 8, int hoja = 0) {
    AgregaPos(x, y, texto, negrita, tam, hoja);
}

void Titulo() {
    P(300, 350, QStringLiteral("TAVRO"), true, 16);
    P(300, 750, QStringLiteral("DECLARACIÓN"));
    P(550, 1100, QStringLiteral("PAGO"));
    P(550, 1330, sCodFormulario.right(3), true, 12);
    AgregaCuadro(150, 300, 1700, 1640, 0);
    AgregaCuadro(150, 300, 1700, 1640, 0);
    P(3000, 400, QStringLiteral("DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA"), true, 9);
    P(4100, 600, QStringLiteral("TERCERA CATEGORIA"), true, 11);
    P(4300, 850, QStringLiteral("Ejercicio gravable ") + sEjercicio, false, 7);
    AgregaCuadro(1700, 300, 8500, 1100, 0);
    P(1750, 1170, QStringLiteral("RUC"));
    P(3500, 1170, sRucActual, true);
    AgregaCuadro(1700, 1100, 3400, 1370, 0);
    AgregaCuadro(1700, 1100, 3400, 1370, 0);
    AgregaCuadro(3400, 1100, 8500, 1370, 0);
    AgregaCuadro(3400, 1100, 8500, 1370, 0);
    P(1750, 1450, QStringLiteral("RAZON SOCIAL"));
    AgregaEnCaja(3500, 1450, sRazonActual, true, 8, 0, 8500, 1370, 1640);
    AgregaCuadro(1700, 1370, 3400, 1640, 0);
    AgregaCuadro(3400, 1370, 8500, 1640, 0);
    P(9000, 400, QStringLiteral("Copia para el"));
    P(9000, 700, QStringLiteral("Contribuyente"), false, 9);
    AgregaCuadro(8500, 300, 11000, 1100, 0);
    AgregaCuadro(8500, 1100, 11000, 1640, 0);
    AgregaCuadro(8500, 1100, 11000, 1370, 0);
}

void BloqueEnviada() {
    P(8600, 2000, QStringLiteral("Nro.Control:"));
    AgregaCuadro(8500, 2220, 11000, 2490, 0);
    AgregaEnCaja(9900, 2000, oUtilidad.AlineaDerecha(sNumControlActual, 10), false, 8, 0, 11000, 1950, 2220);
    P(8600, 2270, QStringLiteral("Nro. Orden:"));
    P(9900, 2270, oUtilidad.AlineaDerecha(sNumOrdenReporte, 10));
    AgregaCuadro(8500, 1950, 11000, 2220, 0);
}

QString AlDia() { return QStringLiteral("Al 31 Dic. de ") + sEjercicio; }

}  // namespace

void ImprimeActivo() {
    bHistoricoReporte = bHistoricoImpresion;
    Titulo();
    if (bHistoricoImpresion) BloqueEnviada();
    P(300, 1730, QStringLiteral("1.-  ESTADOS FINANCIEROS"), true, 9);
    AgregaCuadro(150, 1680, 8500, 1950, 0);
    P(300, 2000, QStringLiteral("I.-Balance General "));
    AgregaCuadro(150, 1950, 8500, 2220, 0);
    P(2600, 2270, QStringLiteral("ACTIVO"));
    AgregaCuadro(150, 2220, 6000, 2760, 0);
    P(6400, 2270, QStringLiteral("Valor Histórico"));
    AgregaCuadro(6000, 2220, 8500, 2760, 0);
    P(6500, 2540, AlDia());
    int y = 2810, t = 2760;
    if (PlanRevisado())
        Filas(Casillas::FilasActivo(Casillas::Plan::Revisado), 0, &y, &t);
    else
        Filas(Casillas::FilasActivo(Casillas::Plan::General), 0, &y, &t);
    ImprimePasivo(y, t);
}

void ImprimePasivo(int yIn, int tIn) {
    int y = yIn, t = tIn;
    P(2600, y, QStringLiteral("PASIVO"));
    if (PlanRevisado()) {
        AgregaCuadro(150, t, 6000, t + 540, 0);
        P(6400, y, QStringLiteral("Valor Histórico"));
        AgregaCuadro(6000, t, 8500, t + 540, 0);
        y += 270;
        t += 270;
        P(6500, y, AlDia());
        y += 270;
        t += 270;
        Filas(Casillas::FilasPasivo(Casillas::Plan::Revisado), 0, &y, &t);
        return;
    }
    AgregaCuadro(150, t, 6000, t + 270, 0);
    P(6100, y, QStringLiteral("V.Histórico 31 Dic ") + sEjercicio);
    AgregaCuadro(6000, t, 8500, t + 270, 0);
    y += 270;
    t += 270;
    Filas(Casillas::FilasPasivo(Casillas::Plan::General), 0, &y, &t);
}

void ImprimePatrimonio() {
    AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, 1);
    P(2600, 350, QStringLiteral("PATRIMONIO"), false, 8, 1);
    AgregaCuadro(150, 300, 6000, 840, 1);
    P(6400, 350, QStringLiteral("Valor Histórico"), false, 8, 1);
    AgregaCuadro(6000, 300, 8500, 840, 1);
    P(6500, 620, AlDia(), false, 8, 1);
    int y = 890, t = 840;
    if (PlanRevisado())
        Filas(Casillas::FilasPatrimonio(Casillas::Plan::Revisado), 1, &y, &t);
    else
        Filas(Casillas::FilasPatrimonio(Casillas::Plan::General), 1, &y, &t);
    y += 270;
    t += 270;
    P(300, y, QStringLiteral("II.-Estado de Resultado-Valores Históricos"), false, 8, 1);
    AgregaCuadro(150, t, 8500, t + 270, 1);
    P(6900, y + 270, QStringLiteral("Importe"), false, 8, 1);
    AgregaCuadro(150, t + 270, 6000, t + 810, 1);
    AgregaCuadro(6000, t + 270, 8500, t + 810, 1);
    P(6250, y + 540, AlDia(), false, 8, 1);
    y += 810;
    t += 810;
    for (const FilaResultado& f : Resultados()) {
        P(300, y, f.etiqueta, false, 8, 1);
        AgregaCuadro(150, t, 6000, t + 270, 1);
        P(6050, y, QString::number(f.casilla).rightJustified(3, QLatin1Char('0')), false, 8, 1);
        AgregaCuadro(6000, t, 6400, t + 270, 1);
        P(6500, y, Reporte::Monto(aValorCasilla[f.casilla]), false, 8, 1);
        AgregaCuadro(6400, t, 8500, t + 270, 1);
        y += 270;
        t += 270;
    }
    iHojaReporte = 1;
}
