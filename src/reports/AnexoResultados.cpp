// The assistants printed from the casilla values alone: the loss
// compensation of 108, then the income-statement boxes 461 to 486 on the
// same sheet and the next.
#include "Anexos.h"
#include "ApoyoAnexos.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "ReporteDeclaracion.h"
#include "Vb.h"

using namespace Anexo;

namespace {

QString Monto108(const QString& v) { return Der(Fmt(v, "###,###,###,##0"), 16); }

// Balance and compensation casillas of each exercise the assistant keeps.
const struct {
    const char* ejercicio;
    int saldo, compensacion;
} kEjercicios[] = {{"2002", 881, 885}, {"2003", 882, 886}, {"2004", 883, 887}, {"2005", 884, 888},
                   {"2006", 889, 890}, {"2007", 891, 892}, {"2008", 893, 894}, {"2009", 896, 897},
                   {"2010", 898, 899}, {"2011", 861, 862}, {"2012", 863, 864}, {"2013", 865, 866},
                   {"2014", 867, 868}, {"2015", 833, 834}, {"2016", 835, 836}, {"2017", 837, 838},
                   {"2018", 841, 842}};

// A row of an income-statement assistant; casilla 0 is an "Otros Conceptos"
// row, shown from its zero-or-positive casilla or else its negative one.
struct Fila {
    int casilla;
    const char* etiqueta;
    int positiva = 0, negativa = 0;
    const char* numero = "";
};
struct Bloque {
    const char* titulo;
    std::vector<Fila> filas;
};

Fila Otros(int positiva, const char* numero = "") {
    return {0, "Otros Conceptos", positiva, positiva - 200, numero};
}

void EscribeFila(const Lamina& h, int y, const Fila& f) {
    const int casilla =
        f.casilla ? f.casilla : (aValorCasilla[f.positiva].isEmpty() ? f.negativa : f.positiva);
    h.T(300, y, QString::fromUtf8(f.etiqueta));
    h.C(150, y - 50, 6000, y + 220);
    h.T(6050, y, f.casilla ? QString::number(f.casilla) : QString::fromLatin1(f.numero));
    h.C(6000, y - 50, 6400, y + 220);
    h.T(6500, y, Reporte::Monto(aValorCasilla[casilla]));
    h.C(6400, y - 50, 8500, y + 220);
}

void EscribeFilas(const Lamina& h, int& y, const std::vector<Fila>& filas) {
    for (const Fila& f : filas) {
        EscribeFila(h, y, f);
        y += 270;
    }
}

void EscribeTitulo(const Lamina& h, int& y, const char* titulo) {
    h.T(300, y, QString::fromUtf8(titulo), true, 9);
    h.C(150, y - 50, 8500, y + 220);
    y += 270;
}

const Bloque kVentas{"VI.- ASISTENTE DE LA CASILLA 461 (Ventas netas por  Ingresos o servicios)",
                     {{670, "Fuente Peruana"}, {671, "Fuente extranjera"}}};
const std::vector<Fila> kExistencias = {{755, "Inventario Inicial"},
                                        {756, "Compras"},
                                        Otros(791, " "),
                                        {757, "Inventario Final"},
                                        {758, "COSTOS DE VENTAS DE EXISTENCIAS(755+756-757)"}};
const std::vector<Fila> kProduccion = {{759, "Inventario Inicial de Materias Primas"},
                                       {760, "Compras de Materia Prima"},
                                       Otros(792),
                                       {761, "Inventario Final de Materia Prima"},
                                       {762, "Consumo de Materia Prima (759+760-761)"},
                                       {763, "Mano de Obra Directa"},
                                       {764, "Otros Gastos de Fabricación"},
                                       Otros(793),
                                       {765, "Costo  de Fabricación  (762+763+764)"},
                                       {766, "Inventario Inicial de Productos en Proceso"},
                                       Otros(794),
                                       {767, "Inventario Final de Productos en Proceso"},
                                       {768, "Costo de Productos Terminados    (765+766-767)"},
                                       {769, "Inventario Inicial de Productos Terminados"},
                                       Otros(795),
                                       {770, "Inventario Final de Productos Terminados"},
                                       {771, "Costo de Ventas de Productos Terminados  ( 768+769-770)"}};
const std::vector<Fila> kServicios = {{772, "Inventario Inicial de Materiales y Suministros "},
                                      {773, "Compra de Materiales y Suministros"},
                                      Otros(796),
                                      {774, "Inventario Final de Materiales y Suministros"},
                                      {775, "Consumo de Materiales (772+773-774)"},
                                      {776, "Mano de Obra directa"},
                                      {777, "Otros Gastos"},
                                      Otros(797),
                                      {778, "Costo de Servicios (775+776+777)"}};
const std::vector<Fila> kServiciosProceso = {{511, "Inventario Inicial de Servicios en Proceso"},
                                             {512, "Inventario Final de Servicios en Proceso"},
                                             {513, "Costo de Servicios en Proceso"},
                                             {514, "Inventario Inicial de Servicios Terminados"},
                                             {515, "Inventario Final de Servicios Terminados"},
                                             {516, "Costo de Ventas de Servicios"}};
const Bloque kFinales[] = {
    {"VIII.- ASISTENTE DE LA CASILLA 473 (Ingresos financieros gravados)",
     {{652, "ingresos financieros gravados Fuente Peruana"},
      {653, "ingresos financieros gravados Fuente Extranjera"},
      {654, "Ganancia Neta por Diferencia de Cambio fuente per."},
      {655, "Ganancia Neta por Diferencia de Cambio fuente ext."}}},
    {"IX.- ASISTENTE DE LA CASILLA 475 (Otros Ingresos  gravados)",
     {{672, "Fuente Peruana"}, {673, "Fuente extranjera"}}},
    {"X.- ASISTENTE DE LA CASILLA 476 (Otros Ingresos no gravados)",
     {{674, "Fuente Peruana"}, {675, "Fuente extranjera"}}},
    {"XI.- ASISTENTE DE LA CASILLA 477 (Enajen. de val. y bienes del act. f.)",
     {{432, "Ingresos Afectos"}, {433, "Ingresos exonerados"}}},
    {"XII.- ASISTENTE DE LA CASILLA 486 (Distribución Legal)",
     {{434, "Participación de los Trabajadores"},
      {435, "Participación Comunidad Laboral"},
      {436, "Participación Patrimonial de los Trabajadores"},
      {437, "Investigación Científica y Tecnológica"},
      {438, "Distribución Legal de la Renta Neta, ACM"}}},
};

}  // namespace

void ImprimeAsistente108(int hoja) {
    const Lamina h{hoja};
    NuevaHoja(hoja);
    Dibuja(
        h,
        {{"V.-  ASISTENTE DE LA CASILLA 108 (Pérdida Tributaria compensable de ejercicios anteriores)",
          300,
          350,
          {{150, 300, 10000, 570}, {3400, 570, 10000, 840}},
          true,
          9},
         {"Saldo de pérdidas al 31/12/%A", 3600, 620, {{150, 570, 10000, 570}}, true},
         {"Compensación de Pérdidas", 7200, 620, {{150, 570, 10000, 840}, {7000, 570, 10000, 840}}, true}});
    Decimal saldos;
    int y = 890;
    for (const auto& e : kEjercicios) {
        h.T(300, y, QString::fromLatin1(e.ejercicio));
        h.M(5150, y, Monto108(aValorCasilla[e.saldo]), 3400, 7000);
        h.M(8100, y, Monto108(aValorCasilla[e.compensacion]), 7000, 10000);
        saldos += Entero(aValorCasilla[e.saldo]);
        y += 270;
    }
    h.T(300, 5480, QStringLiteral("Total"));
    h.M(5150, 5480, Der(Vb::Formato(saldos.Abs(), QStringLiteral("###,###,###,##0")), 16), 3400, 7000);
    // The compensation total is casilla 108 itself, not the column's sum.
    const QString c108 = aValorCasilla[108].trimmed();
    if (c108.isEmpty())
        h.T(8100, 5480, Der(QStringLiteral("0"), 16));
    else if (Vb::EsNumero(c108))
        h.M(8100, 5480, Der(Vb::Formato(Vb::ANumero(c108).Abs(), QStringLiteral("###,###,###,##0")), 16), 7000,
            10000);
}

void ImprimeAsistentesResultados(int hoja) {
    Lamina h{hoja};
    int y = 6020;  // two rows below the Total line of 108
    EscribeTitulo(h, y, kVentas.titulo);
    EscribeFilas(h, y, kVentas.filas);
    EscribeTitulo(h, y, "VII.- ASISTENTE DE LA CASILLA 464 (Costo de ventas)");
    EscribeFilas(h, y, kExistencias);
    ++iHojaReporte;
    h.n = iHojaReporte;
    NuevaHoja(h.n);
    y = 350;
    EscribeFilas(h, y, kProduccion);
    y += 270;
    EscribeFilas(h, y, kServicios);
    EscribeFilas(h, y, kServiciosProceso);
    for (const Bloque& b : kFinales) {
        EscribeTitulo(h, y, b.titulo);
        EscribeFilas(h, y, b.filas);
    }
}
