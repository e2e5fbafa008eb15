// The first two sheets of the preview: the header of the return, the
// adjusted balance sheet and the income statement at historical values.
#include "Globales.h"
#include "HojasPrevia.h"
#include "Utilitarios.h"

namespace {

struct Fila {
    const char* etiqueta;
    int historica;
    int ajustada;  // 0: the row has one amount column
};

const Fila kActivo[] = {
    {"Caja y Bancos", 300, 400},
    {"Clientes", 301, 401},
    {"Cuentas por cobrar accionistas y personal", 302, 402},
    {"Cuentas por cobrar diversas", 304, 404},
    {"Provision de Cuentas por Cobranza Dudosa", 303, 403},
    {"Mercaderías", 305, 405},
    {"Productos terminados", 306, 406},
    {"Subproductos, desechos y desperdicios", 307, 407},
    {"Productos en proceso", 308, 408},
    {"Materia prima y Auxiliares", 310, 410},
    {"Envases y embalajes", 311, 411},
    {"Suministros diversos", 313, 413},
    {"Existencias por recibir", 314, 414},
    {"Otras cuentas del activo corriente", 315, 415},
    {"Valores", 316, 416},
    {"Inmuebles, Maquinarias y Equipos", 317, 417},
    {"Depreciación de Inmueble Maquinaria y Equipo", 328, 428},
    {"Intangibles", 325, 425},
    {"Amortización de Intangibles", 326, 426},
    {"Cargas Diferidas", 327, 427},
    {"Otras cuentas del activo no corriente", 329, 429},
    {"TOTAL ACTIVO NETO", 330, 430},
};

const Fila kPasivo[] = {
    {"Sobregiros bancarios", 331, 431},
    {"Tributos por pagar", 332, 432},
    {"Remuneraciones y participaciones por pagar", 333, 433},
    {"Proveedores", 335, 435},
    {"Dividendos por pagar", 336, 436},
    {"Cuentas por pagar diversas", 337, 437},
    {"Beneficios sociales de los trabajadores", 338, 438},
    {"Provisiones diversas", 339, 439},
    {"Ganancias diferidas", 340, 440},
    {"Otras cuentas del pasivo", 341, 441},
    {"TOTAL PASIVO", 342, 442},
};

const Fila kPatrimonio[] = {
    {"Capital", 344, 444},
    {"Accionariado laboral", 345, 445},
    {"Capital adicional", 346, 446},
    {"Excedente de revaluación", 347, 447},
    {"Utilidades Reinvertidas - Ley 27394", 348, 448},
    {"Reservas", 349, 449},
    {"Otras cuentas del patrimonio neto", 350, 450},
    {"Resultados acumulados positivo", 352, 452},
    {"Resultados acumulados negativo", 353, 453},
    {"Utilidad de ejercicio", 354, 454},
    {"Pérdida del ejercicio", 355, 455},
    {"TOTAL PATRIMONIO", 356, 456},
    {"TOTAL PASIVO Y PATRIMONIO", 358, 458},
};

// The profit and loss rows of a result: "Utilidad" and "Pérdida" begin at
// character 38, one under the other in the fixed-pitch font.
const Fila kResultados[] = {
    {"Ventas Netas o ingresos por servicios", 461, 0},
    {"(-) Descuentos, rebajas y bonificaciones concedidas", 462, 0},
    {"Ventas Netas", 463, 0},
    {"(-) Costo de Ventas", 464, 0},
    {"Resultado Bruto                      Utilidad", 466, 0},
    {"                                     Pérdida", 467, 0},
    {"(-) Gastos de venta", 468, 0},
    {"(-) Gastos de administración", 469, 0},
    {"Resultado de operación               Utilidad", 470, 0},
    {"                                     Pérdida", 471, 0},
    {"(-) Gastos financieros", 472, 0},
    {"(+) Ingresos financieros gravados", 473, 0},
    {"(+) Otros ingresos gravados", 475, 0},
    {"(+) Otros ingresos no gravados", 476, 0},
    {"(+) Enajenación de valores y bienes del activo fijo", 477, 0},
    {"(-) Costo enajenación de valores y bienes activo fijo", 478, 0},
    {"(-) Gastos diversos", 480, 0},
    {"Resultado antes de participaciones   Utilidad", 484, 0},
    {"                                     Pérdida", 485, 0},
    {"(-) Distribución legal de la renta", 486, 0},
    {"Resultado antes del impuesto         Utilidad", 487, 0},
    {"                                     Pérdida", 489, 0},
    {"(-) Impuesto a la Renta", 490, 0},
    {"Resultado del ejercicio              Utilidad", 492, 0},
    {"                                     Pérdida", 493, 0},
};

// A fixed item of the sheet's header: a text, or a box when `caja`.
struct Item {
    bool caja;
    int a, b, c, d;  // text: x, y and, for a typed text, the right and top of its box; box: x1, y1, x2, y2
    QString texto;
    bool negrita;
    int tam;
};

}  // namespace

void HojasPrevia::pHoja1() {
    const int h = 0;
    pImpritext({QStringLiteral("Cabecera"), 4});
    const int t8 = iTamanoLetra;
    const Item cabecera[] = {
        {false, 300, 350, 0, 0, QStringLiteral("TAVRO"), true, 16},
        {false, 300, 750, 0, 0, QStringLiteral("DECLARACIÓN"), false, 8},
        {false, 550, 1100, 0, 0, QStringLiteral("PAGO"), false, 8},
        {false, 550, 1330, 0, 0, sCodFormulario.right(3), true, 12},
        {true, 150, 300, 1700, 1640, {}, false, 0},
        {false, 3000, 400, 0, 0, QStringLiteral("DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA"), true, 9},
        {false, 4100, 600, 0, 0, QStringLiteral("TERCERA CATEGORIA"), true, 11},
        {false, 4300, 850, 0, 0, QStringLiteral("Ejercicio gravable ") + sEjercicio, false, 7},
        {true, 1700, 300, 8500, 1100, {}, false, 0},
        {false, 1750, 1170, 0, 0, QStringLiteral("RUC"), false, t8},
        {false, 3500, 1170, 0, 0, sRuc, true, t8},
        {true, 1700, 1100, 3400, 1370, {}, false, 0},
        {true, 3400, 1100, 8500, 1370, {}, false, 0},
        {false, 1750, 1450, 0, 0, QStringLiteral("RAZON SOCIAL"), false, t8},
        {false, 3500, 1450, 8500, 1370, sRaSoc, true, t8},
        {true, 1700, 1370, 3400, 1640, {}, false, 0},
        {true, 3400, 1370, 8500, 1640, {}, false, 0},
        {false, 9000, 400, 0, 0, QStringLiteral("Copia para el"), false, t8},
        {false, 9000, 700, 0, 0, QStringLiteral("Contribuyente"), false, 9},
        {true, 8500, 300, 11000, 1100, {}, false, 0},
        {true, 8500, 1100, 11000, 1640, {}, false, 0},
        {false, 8700, 1170, 0, 0, QStringLiteral(" N° DE TELEFONO"), false, t8},
        {false, 9000, 1450, 0, 0, sCas28, false, t8},
        {true, 8500, 1100, 11000, 1370, {}, false, 0},
    };
    for (const Item& i : cabecera) {
        if (i.caja)
            Caja(i.a, i.b, i.c, i.d, h);
        else if (i.c > 0)
            TextoEnCaja(i.a, i.b, i.texto, i.negrita, i.tam, h, i.c, i.d, i.d + 270);
        else
            Texto(i.a, i.b, i.texto, i.negrita, i.tam, h);
    }

    int y = 2000, t = 1950;
    if (bHistorico) {
        Texto(300, y, QStringLiteral("Nro. Control:"), h);
        Caja(150, t, 2800, t + 270, h);
        TextoEnCaja(1600, y, oUtilidad.AlineaDerecha(sControl, 10), false, iTamanoLetra, h, 2800, t, t + 270);
        Texto(8700, y, QStringLiteral("Nro. Orden:"), h);
        Texto(9800, y, oUtilidad.AlineaDerecha(sNroOrden, 10), h);
        Caja(8500, t, 11000, t + 270, h);
    }
    y += 540;
    t += 540;
    Titulo(QStringLiteral("1.-  ESTADOS FINANCIEROS"), true, 9, y, t, h);
    y += 270;
    t += 270;
    Titulo(QStringLiteral("I.-Balance General Ajustado "), false, iTamanoLetra, y, t, h);
    y += 270;
    t += 270;
    CabeceraValores(QStringLiteral("ACTIVO"), y, t, h);
    for (const Fila& f : kActivo) {
        FilaValores(f.etiqueta, f.historica, f.ajustada, y, t, h);
        y += 270;
        t += 270;
    }
    pHoja1_1(y + 270, t + 270);
}

void HojasPrevia::pHoja1_1(int xLinea, int xCuadro) {
    const int h = 0;
    CabeceraValores(QStringLiteral("PASIVO"), xLinea, xCuadro, h);
    bool primera = true;
    for (const Fila& f : kPasivo) {
        if (!primera) {
            xLinea += 270;
            xCuadro += 270;
        }
        primera = false;
        FilaValores(f.etiqueta, f.historica, f.ajustada, xLinea, xCuadro, h);
    }
}

void HojasPrevia::pHoja2() {
    const int h = 1;
    int y = 350, t = 300;
    Salto();
    CabeceraValores(QStringLiteral("PATRIMONIO"), y, t, h);
    for (const Fila& f : kPatrimonio) {
        FilaValores(f.etiqueta, f.historica, f.ajustada, y, t, h);
        y += 270;
        t += 270;
    }
    // One empty line before the income statement.
    y += 270;
    t += 270;

    Texto(300, y, QStringLiteral("II.-Estado de Resultado-Valores Históricos"), h);
    Caja(150, t, 8500, t + 270, h);
    y += 270;
    t += 270;
    Texto(6900, y, QStringLiteral("Importe"), h);
    Caja(150, t, 6000, t + 540, h);
    Caja(6000, t, 8500, t + 540, h);
    y += 270;
    t += 270;
    Texto(6250, y, QStringLiteral("Al 31 Dic. de 2006"), h);
    y += 270;
    t += 270;
    bool primera = true;
    for (const Fila& f : kResultados) {
        if (!primera) {
            y += 270;
            t += 270;
        }
        primera = false;
        FilaValores(f.etiqueta, f.historica, f.ajustada, y, t, h);
    }
}
