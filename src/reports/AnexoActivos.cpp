// The asset assistants of the annexes: movements of fixed assets (317, 380 to
// 382), their accumulated depreciation (328, 383), and the final balances of
// 417 and 428. Ten asset classes in two halves; class 10, the buildings under
// Ley 30264, stands third.
#include <map>
#include <vector>

#include "Anexos.h"
#include "ApoyoAnexos.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Vb.h"

using namespace Anexo;

namespace {

struct Columna {
    int x;
    const char* nombre;
    enum { Monto, Tasa, Retiro } regla = Monto;
};
struct Mitad {
    int tope;  // top of the band of the half's heading
    std::vector<Trazo> encabezados;
    bool etiquetasPrimera;  // labels of rows 3 and 4 as the first half writes them
    bool cifraEnUltima;     // figures on a row's last label line (else on its first)
    std::vector<std::pair<int, int>> cajas;
    std::vector<Columna> columnas;
};
struct TablaActivos {
    const char* tabla;
    std::vector<Mitad> mitades;
};

const int kClases[10] = {1, 2, 10, 3, 4, 5, 6, 7, 8, 9};

std::vector<const char*> Etiquetas(int fila, bool primera) {
    switch (fila) {
        case 0:
            return {"Terrenos"};
        case 1:
            return {"Edificios y", "otras construc."};
        case 2:
            return primera ? std::vector<const char*>{"Edificios y Otr", "const.Ley 30264"}
                           : std::vector<const char*>{"Edificios y otr.", "const. Ley 30264"};
        case 3:
            return {primera ? "Maquinaria," : "Maquinaria", "Equipo y otras", "unid. de explot."};
        case 4:
            return {"Unidades de", "Transporte"};
        case 5:
            return {"Muebles y", "Enseres"};
        case 6:
            return {"Equipos Diversos"};
        case 7:
            return {"Unidades de", "Reemplazo"};
        case 8:
            return {"Unidades", "por recibir"};
        default:
            return {"Trabajos", "en curso"};
    }
}
int Alto(int fila) { return fila == 3 ? 810 : 540; }

// The headings both tables share at the left of each half, then their own.
std::vector<Trazo> PrimeraMitad(std::vector<Trazo> propios) {
    std::vector<Trazo> t = {{"Clase de Activo", 350, 1430},
                            {"     Fijo", 350, 1700, {{300, 1110, 2050, 2190}}},
                            {" Saldos inic.", 2150, 1430},
                            {"al 01/01/%A", 2150, 1700, {{2050, 1110, 3550, 2190}}}};
    t.insert(t.end(), propios.begin(), propios.end());
    return t;
}
std::vector<Trazo> SegundaMitad(std::vector<Trazo> propios) {
    std::vector<Trazo> t = {{"Clase de Activo", 350, 8450},
                            {"     Fijo", 350, 8720, {{300, 8130, 2050, 9210}}},
                            {"ADICIONES", 2950, 8180, {{2050, 8130, 5050, 8400}, {2050, 8130, 9550, 8400}}},
                            {"Incremento ", 2150, 8450},
                            {"por revaluac.", 2150, 8720},
                            {"voluntaria", 2150, 8990, {{2050, 8400, 3550, 9210}}},
                            {"    Otras", 3650, 8990, {{2050, 8400, 5050, 9210}}}};
    t.insert(t.end(), propios.begin(), propios.end());
    return t;
}

// The texts of one class: column -> display text; empty when it has no row.
using Cifras = std::map<QString, QString>;

Cifras LeeClase(const char* tabla, const QString& casilla, int clase,
                const std::vector<const char*>& columnas) {
    Cifras c;
    QSqlQuery q = Lee(QString::fromLatin1(tabla), QStringLiteral(" AND CASILLA=? AND CLASEACT=?"),
                      {casilla, QString::number(clase)});
    if (!q.next()) return c;
    for (const char* n : columnas) {
        const bool tasa = QLatin1String(n) == QLatin1String("Deprec");
        c[QString::fromLatin1(n)] = Fmt(Campo(q, n), tasa ? "###,##0.00" : "#,###,###,##0");
    }
    return c;
}

// A retirement shows its size without separators between parentheses; a
// class without a row, or a retirement cell that holds no figure, shows
// nothing at all there. A figure stays in its column's cell, 1,500 twips
// from the rule at or after its x (the last column ends at the table's edge).
void EscribeCifra(const Lamina& h, const Columna& col, int y, const Cifras& cifras) {
    const auto i = cifras.find(QString::fromLatin1(col.nombre));
    const QString texto = i == cifras.end() ? QString() : i->second;
    const int izquierda = col.x % 100 == 0 ? col.x + 50 : col.x;
    const int derecha = qMin(izquierda + 1500, 11000);
    if (col.regla != Columna::Retiro) {
        h.M(col.x, y, Der(texto, 14), izquierda, derecha);
        return;
    }
    if (!Vb::EsNumero(texto.trimmed())) return;
    const Decimal v = Vb::ValDec(Fmt(texto, "##########")).Abs();
    h.M(col.x, y, Der(Vb::Formato(v, QStringLiteral("(##########)")), 14), izquierda, derecha);
}

Decimal Total(const std::vector<Cifras>& clases) {
    Decimal total;
    for (const Cifras& c : clases) {
        const auto i = c.find(QStringLiteral("SaldoFin"));
        if (i != c.end()) total += Entero(i->second);
    }
    return total.EsNegativo() ? Decimal() : total;
}

void ImprimeTabla(const TablaActivos& t, const QString& casilla, const QString& titulo, int dy) {
    ++iHojaReporte;
    const Lamina h{iHojaReporte};
    NuevaHoja(h.n);
    std::vector<const char*> columnas;
    for (const Mitad& m : t.mitades)
        for (const Columna& c : m.columnas) columnas.push_back(c.nombre);
    std::vector<Cifras> clases;
    for (int k : kClases) clases.push_back(LeeClase(t.tabla, casilla, k, columnas));

    // The longest titles print smaller, never past their box.
    AgregaEnCelda(350, 620 + dy, titulo, true, 8, h.n, 300, 11000, 570 + dy, 840 + dy);
    h.C(300, 570 + dy, 11000, 840 + dy);
    h.T(370, 890 + dy, QStringLiteral("Valor Histórico al 31/12/") + sEjercicio, true);
    h.C(300, 840 + dy, 11000, 1110 + dy);
    for (const Mitad& m : t.mitades) {
        Dibuja(h, m.encabezados, dy);
        // The labels of every row first, then row by row its boxes and figures.
        const int primeraFila = m.tope + 1080 + dy;
        int top = primeraFila;
        for (int f = 0; f < 10; ++f) {
            const auto etiquetas = Etiquetas(f, m.etiquetasPrimera);
            for (size_t l = 0; l < etiquetas.size(); ++l)
                h.T(350, top + 50 + 270 * static_cast<int>(l), QString::fromUtf8(etiquetas[l]));
            top += Alto(f);
        }
        top = primeraFila;
        for (int f = 0; f < 10; ++f) {
            for (const auto& [x1, x2] : m.cajas) h.C(x1, top, x2, top + Alto(f));
            const int lineas = static_cast<int>(Etiquetas(f, true).size());
            const bool ultima = m.cifraEnUltima || f == 3;
            const int linea = ultima ? qMax(lineas - 1, 1) : 0;
            for (const Columna& c : m.columnas)
                EscribeCifra(h, c, top + 50 + 270 * linea, clases[static_cast<size_t>(f)]);
            top += Alto(f);
        }
    }
    h.T(4650, 14930 + dy, Der(QStringLiteral("TOTAL Casilla ") + casilla, 14), true);
    // The total keeps clear of its label, inside the table.
    h.M(7550, 14930 + dy, Der(Vb::Formato(Total(clases), QStringLiteral("#,###,###,##0")), 19), 6050, 9550, true);
    h.C(300, 14880 + dy, 9550, 15150 + dy);
}

const Mitad& SegundaMitadComun(bool depreciacion);

const TablaActivos& Movimientos() {
    static const TablaActivos t{
        "FQVGMOV_IME",
        {{1110,
          PrimeraMitad({{"ADICIONES", 5800, 1160, {{3550, 1110, 9550, 1380}}},
                        {"  Compras y  ", 3650, 1700},
                        {"   Mejoras  ", 3650, 1970},
                        {"   Aportes", 5150, 1970, {{5050, 1380, 6550, 2190}}},
                        {" Reorganiz. de Sociedades", 6650, 1430, {{6550, 1380, 9550, 1650}}},
                        {"    Costo", 6650, 1970, {{6550, 1650, 8050, 2190}}},
                        {" Incremento", 8150, 1700},
                        {" Mayor valor", 8150, 1970, {{8050, 1650, 9550, 2190}}}}),
          true,
          true,
          {{300, 2050}, {2050, 3550}, {3550, 5050}, {5050, 6550}, {5050, 8050}, {300, 9550}},
          {{2050, "SaldoIni"},
           {3550, "AdiCompMej"},
           {5050, "AdiAportes"},
           {6500, "AdiCosto"},
           {8050, "AdiIncMayorVal"}}},
         SegundaMitadComun(false)}};
    return t;
}

const TablaActivos& Depreciacion() {
    static const TablaActivos t{
        "FQVGMOVDA_IME",
        {{1110,
          PrimeraMitad({{"ADICIONES", 8000, 1160, {{6550, 1110, 11000, 1380}}},
                        {"  % Deprec.", 3650, 1970, {{3550, 1110, 5050, 2190}}},
                        {"De Saldos ", 5150, 1730},
                        {"Iniciales ", 5150, 1970, {{5050, 1110, 6550, 2190}}},
                        {" Reorganiz. de Sociedades", 8150, 1430},
                        {"Compras  Mej.", 6650, 1700},
                        {"y Aportes", 6650, 1970, {{6550, 1380, 8050, 2190}, {8050, 1380, 11000, 1650}}},
                        {"   Costo   ", 8150, 1700, {{9550, 1650, 11000, 2190}}},
                        {" Incremento", 9650, 1700},
                        {" Mayor valor", 9650, 1970}}),
          true,
          true,
          {{300, 2050}, {2050, 3550}, {3550, 5050}, {5050, 6550}, {5050, 8050}, {5050, 9550}, {300, 11000}},
          {{2050, "SaldoIni"},
           {3550, "Deprec", Columna::Tasa},
           {5050, "CarDPSaldoIni"},
           {6500, "CarDPCompMej"},
           {8050, "CarDPCosto"},
           {9500, "CarDPIncMayorVal"}}},
         SegundaMitadComun(true)}};
    return t;
}

const Mitad& SegundaMitadComun(bool depreciacion) {
    static const Mitad movimientos{
        8130,
        SegundaMitad({{"RETIROS", 6100, 8180, {{5050, 8130, 8050, 8400}}},
                      {"   Ventas", 5150, 8990},
                      {"    Otros", 6650, 8990, {{6550, 8400, 8050, 9210}}},
                      {"  Saldos   ", 8150, 8450},
                      {" Finales al ", 8150, 8720},
                      {" 31/12/%A", 8150, 8990, {{8050, 8400, 9550, 9210}}}}),
        false,
        false,
        {{300, 2050}, {2050, 3550}, {3550, 5050}, {5050, 6550}, {5050, 8050}, {300, 9550}},
        {{2050, "AdiIncRevVol"},
         {3550, "AdiOtras"},
         {5050, "RetVentas", Columna::Retiro},
         {6500, "RetOtros", Columna::Retiro},
         {8050, "SaldoFin"}}};
    static const Mitad deprec{
        8130,
        SegundaMitad({{" Total", 5150, 8450},
                      {"Cargos del", 5150, 8720},
                      {" periodo", 5150, 8990},
                      {" Retiros", 6650, 8450},
                      {"por Ventas", 6650, 8720},
                      {" y otros", 6650, 8990, {{6550, 8400, 8050, 9210}}},
                      {"  Saldos   ", 8150, 8450},
                      {" Finales al ", 8150, 8720},
                      {" 31/12/%A ", 8150, 8990, {{8050, 8400, 9550, 9210}}}}),
        true,
        false,
        {{300, 2050}, {2050, 3550}, {3550, 5050}, {5050, 6550}, {5050, 8050}, {5050, 9550}},
        {{2050, "CarDPIncRevVol"},
         {3550, "CarDPOtras"},
         {5050, "CarDPTotCarPer"},
         {6500, "RetVentas", Columna::Retiro},
         {8050, "SaldoFin"}}};
    return depreciacion ? deprec : movimientos;
}

// The final balances of classes 1 to 9, 417 from the asset movements and
// 428 from the depreciation, `dy` lower on the sheet.
void SaldosFinales(const Lamina& h, const char* tabla, const char* casilla, const char* titulo, int dy) {
    std::vector<Cifras> clases;
    for (int k = 1; k <= 9; ++k)
        clases.push_back(LeeClase(tabla, QString::fromLatin1(casilla), k, {"SaldoFin"}));
    Dibuja(h,
           {{titulo, 350, 620, {{300, 570, 11000, 840}}, true},
            {"Valor Ajustado al 31/12/%A", 350, 890, {{300, 840, 11000, 1110}}, true},
            {"Clase de Activo", 350, 1160},
            {"     Fijo", 350, 1430, {{300, 1110, 2050, 1920}}},
            {" Saldos", 2150, 1160},
            {"Finales al", 2150, 1430},
            {"31/12/%A", 2150, 1700, {{2050, 1110, 3550, 1920}}}},
           dy);
    // Nine rows, classes 1 to 9 in order: the label rows of the two-half
    // tables without class 10.
    const int filas[9] = {0, 1, 3, 4, 5, 6, 7, 8, 9};
    int top = 1920 + dy;
    for (int f : filas) {
        const auto etiquetas = Etiquetas(f, true);
        for (size_t l = 0; l < etiquetas.size(); ++l)
            h.T(350, top + 50 + 270 * static_cast<int>(l), QString::fromUtf8(etiquetas[l]));
        top += Alto(f);
    }
    top = 1920 + dy;
    for (int i = 0; i < 9; ++i) {
        const int f = filas[i];
        h.C(300, top, 2050, top + Alto(f));
        h.C(2050, top, 3550, top + Alto(f));
        const int lineas = static_cast<int>(Etiquetas(f, true).size());
        EscribeCifra(h, {2050, "SaldoFin"}, top + 50 + 270 * qMax(lineas - 1, 1),
                     clases[static_cast<size_t>(i)]);
        top += Alto(f);
    }
    h.T(400, 7100 + dy, Der(QStringLiteral("TOTAL Cas. ") + QString::fromLatin1(casilla), 14), true);
    h.M(1550, 7100 + dy, Der(Vb::Formato(Total(clases), QStringLiteral("#,###,###,##0")), 19), 2050, 3550, true);
    h.C(300, 7050 + dy, 3550, 7320 + dy);
}

}  // namespace

namespace Anexo {

void ImprimeMovimientoActivos(const QString& casilla, int dy) {
    const QString titulo =
        casilla == QLatin1String("380")   ? QStringLiteral("(MOVIMIENTO DE INVERSIONES INMOBILIARIAS)")
        : casilla == QLatin1String("381") ? QStringLiteral(
                                                "(MOVIMIENTO DE ACTIVOS ADQUIRIDOS EN ARRENDAMIENTO "
                                                "FINANCIERO)")
                                          : QStringLiteral("(MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)");
    ImprimeTabla(Movimientos(), casilla,
                 QStringLiteral("IX.-  ASISTENTE DE LA CASILLA ") + casilla + u' ' + titulo, dy);
}

void ImprimeDepreciacion(const QString& casilla, int dy) {
    const QString titulo =
        casilla == QLatin1String("383")
            ? QStringLiteral(
                  "(MOV. DE LA DEPREC.INVER.INMOB, ACTIVOS ADQUIRIDOS EN ARREND. FINANC. E IME ACUM.)")
            : QStringLiteral("(MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  EQUIPO)");
    ImprimeTabla(Depreciacion(), casilla,
                 QStringLiteral("X .-  ASISTENTE DE LA CASILLA ") + casilla + u' ' + titulo, dy);
}

void ImprimeSaldosFinales417() {
    ++iHojaReporte;
    const Lamina h{iHojaReporte};
    NuevaHoja(h.n);
    SaldosFinales(h, "FQVGMOV_IME", "417",
                  "V.-  ASISTENTE DE LA CASILLA 417 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)", 0);
    SaldosFinales(
        h, "FQVGMOVDA_IME", "428",
        "VI.-  ASISTENTE DE LA CASILLA 428 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  EQUIPO)",
        7020);
}

}  // namespace Anexo
