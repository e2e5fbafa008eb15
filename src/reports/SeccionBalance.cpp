// Sheets 0 and 1 of the declaration report: title block, balance sheet,
// equity and income statement.
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "ReporteDeclaracion.h"
#include "Utilitarios.h"

namespace {

struct FilaMonto {
    const char* etiqueta;
    int casilla;
};

const FilaMonto kActivo1[] = {
    {"Caja y Bancos", 300}, {"Clientes", 301}, {"Cuentas por cobrar accionistas y personal", 302},
    {"Cuentas por cobrar diversas", 304}, {"Provision de Cuentas por Cobranza Dudosa", 303}, {"Mercaderías", 305},
    {"Productos terminados", 306}, {"Subproductos, desechos y desperdicios", 307}, {"Productos en proceso", 308},
    {"Materia prima y Auxiliares", 310}, {"Envases y embalajes", 311}, {"Suministros diversos", 313},
    {"Existencias por recibir", 314}, {"Otras cuentas del activo corriente", 315}, {"Valores", 316},
    {"Inmuebles, Maquinarias y Equipos", 317}, {"Depreciación de Inmueble Maquinaria y Equipo", 328},
    {"Intangibles", 325}, {"Amortización de Intangibles", 326}, {"Cargas Diferidas", 327},
    {"Otras cuentas del activo no corriente", 329}, {"TOTAL ACTIVO NETO", 330},
};
const FilaMonto kActivo2[] = {
    {"Caja y Bancos", 359}, {"Inv. valor razonab. y disp. P venta", 360}, {"Cuentas por cobrar com.- terceros", 361},
    {"Ctas por cobrar com - relacionadas", 362}, {"Ctas p cob per, acc, soc, dir y ger", 363},
    {"Cuentas por cobrar div. - terceros", 364}, {"Ctas por cobrar div. - relacionadas", 365},
    {"Serv. y otros contratad. p anticip.", 366}, {"Estimación de ctas cobranza dudosa", 367}, {"Mercaderias", 368},
    {"Productos terminados", 369}, {"Subproductos, desechos y desperdic.", 370}, {"Productos en proceso", 371},
    {"Materias primas", 372}, {"Mat. Auxiliar., sumin. y repuestos", 373}, {"Envases y embalajes", 374},
    {"Existencias por recibir", 375}, {"Desvalorización de existencias", 376},
    {"Activos no ctes manten. p la venta", 377}, {"Otros activos corrientes", 378}, {"Inversiones mobiliarias", 379},
    {"Inversiones inmobiliarias", 380}, {"Activ. adq. en arrendamiento finan.", 381},
    {"Inmuebles, maquinaria y equipo", 382}, {"Dep Inm, activ arren fin. e IME acum.", 383}, {"Intangibles", 384},
    {"Activos biológicos", 385}, {"Deprec. act. biol. amort y agota acum.", 386},
    {"Desvalorización de activo inmoviliz", 387}, {"Activo diferido", 388}, {"Otros activos no corrientes", 389},
    {"TOTAL ACTIVO NETO", 390},
};
const FilaMonto kPasivo1[] = {
    {"Sobregiros bancarios", 331}, {"Tributos por pagar", 332}, {"Remuneraciones y participaciones por pagar", 333},
    {"Proveedores", 335}, {"Dividendos por pagar", 336}, {"Cuentas por pagar diversas", 337},
    {"Beneficios sociales de los trabajadores", 338}, {"Provisiones diversas", 339}, {"Ganancias diferidas", 340},
    {"Otras cuentas del pasivo", 341}, {"TOTAL PASIVO", 342},
};
const FilaMonto kPasivo2[] = {
    {"Sobregiros bancarios", 401}, {"Trib y apor sis pen y salud p pagar", 402},
    {"Remuneraciones y participaciones por pagar", 403}, {"Ctas p pagar comercial - terceros", 404},
    {"Ctas p pagar comer - relacionadas", 405}, {"Ctas p pag acc, directrs y gerentes", 406},
    {"Ctas por pagar diversas - terceros", 407}, {"Ctas p pagar divers - relacionadas", 408},
    {"Obligaciones financieras", 409}, {"Provisiones", 410}, {"Pasivo diferido", 411}, {"TOTAL PASIVO", 412},
};
const FilaMonto kPatrimonio1[] = {
    {"Capital", 344}, {"Accionariado laboral", 345}, {"Capital adicional", 346}, {"Excedente de revaluación", 347},
    {"Utilidades Reinvertidas - Ley 27394", 348}, {"Reservas", 349}, {"Otras cuentas del patrimonio neto", 350},
    {"Resultados acumulados positivo", 352}, {"Resultados acumulados negativo", 353}, {"Utilidad de ejercicio", 354},
    {"Pérdida del ejercicio", 355}, {"TOTAL PATRIMONIO", 356}, {"TOTAL PASIVO Y PATRIMONIO", 358},
};
const FilaMonto kPatrimonio2[] = {
    {"Capital", 414}, {"Acciones de Inversión", 415}, {"Capital adicional positivo", 416},
    {"Capital adicional negativo", 417}, {"Resultados no realizados", 418}, {"Excedente de revaluación", 419},
    {"Reservas", 420}, {"Resultados acumulados positivo", 421}, {"Resultados acumulados negativo", 422},
    {"Utilidad de ejercicio", 423}, {"Pérdida del ejercicio", 424}, {"TOTAL PATRIMONIO", 425},
    {"TOTAL PASIVO Y PATRIMONIO", 426},
};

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

template <size_t N>
void Filas(const FilaMonto (&filas)[N], int hoja, int* y, int* t) {
    for (const FilaMonto& f : filas) {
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
    P(3500, 1450, sRazonActual, true);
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
    P(9900, 2000, oUtilidad.AlineaDerecha(sNumControlActual, 10));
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
        Filas(kActivo1, 0, &y, &t);
    else
        Filas(kActivo2, 0, &y, &t);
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
        Filas(kPasivo1, 0, &y, &t);
        return;
    }
    AgregaCuadro(150, t, 6000, t + 270, 0);
    P(6100, y, QStringLiteral("V.Histórico 31 Dic ") + sEjercicio);
    AgregaCuadro(6000, t, 8500, t + 270, 0);
    y += 270;
    t += 270;
    Filas(kPasivo2, 0, &y, &t);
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
        Filas(kPatrimonio1, 1, &y, &t);
    else
        Filas(kPatrimonio2, 1, &y, &t);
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
