// The first annexes of the report: the assistants of casillas 103 (additions)
// and 105 (deductions), with the excess details of 103 and the credits behind
// their lines "Otros", then the assistants of 108 and of the income statement.
#include <map>

#include "Anexos.h"
#include "AjusteColumna.h"
#include "ApoyoAnexos.h"
#include "Conteos.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "ReporteDeclaracion.h"
#include "Vb.h"

using namespace Anexo;

namespace {

// The casilla each printed line of the 103 assistant shows, by text row.
const std::pair<int, int> kCasillasAdicion[] = {
    {0, 536},  {1, 727},  {3, 521},  {4, 294},  {5, 522},  {6, 537},  {7, 538},  {8, 730},  {9, 731},
    {10, 539}, {11, 732}, {12, 733}, {13, 540}, {14, 541}, {15, 734}, {16, 735}, {17, 736}, {18, 737},
    {19, 542}, {20, 526}, {21, 527}, {22, 528}, {23, 529}, {24, 530}, {25, 531}, {26, 524}, {29, 533},
    {30, 534}, {31, 520}, {32, 739}, {36, 535}, {37, 543}, {38, 544}, {39, 744}, {40, 745}, {41, 746},
    {42, 545}, {43, 590}, {44, 747}, {45, 525}, {46, 523}, {49, 546}};

// State of one run, shared by its blocks.
struct Corrida {
    Lamina h{0};
    Pos p;
    std::map<int, QString> adiciones;  // i_valor of each addition casilla, as stored
    QString deducciones[11];           // formatted, by position
    Decimal totalAdiciones, totalDeducciones;

    void NuevaHojaContador() {
        ++iHojaReporte;
        h.n = iHojaReporte;
        p.Reinicia();
        NuevaHoja(h.n);
    }
};

QSqlQuery LeeCasillas(const QString& condicion) {
    return Lee(QStringLiteral("DET"), condicion + QStringLiteral(" ORDER BY Casilla"));
}

void LeeAdiciones(Corrida& c) {
    QSqlQuery q = LeeCasillas(QStringLiteral(
        " AND ((val(CASILLA) >= 520 AND val(CASILLA) <= 546) OR val(CASILLA) = 590 OR val(CASILLA) = 294"
        " OR (val(CASILLA) >= 727 AND val(CASILLA) <= 742) OR (val(CASILLA) >= 744 AND val(CASILLA) <= "
        "749))"));
    while (q.next()) {
        const QString valor = Campo(q, "i_valor");
        c.adiciones[static_cast<int>(Vb::Val(Campo(q, "Casilla")))] = valor;
        c.totalAdiciones += Entero(valor);
    }
}

int PosicionDeduccion(int casilla) {
    if (casilla >= 547 && casilla <= 554) return casilla - 547;
    return casilla == 600 ? 8 : casilla == 743 ? 9 : 10;
}

void LeeDeducciones(Corrida& c) {
    QSqlQuery q = LeeCasillas(QStringLiteral(
        " AND ((val(CASILLA) >= 547 AND val(CASILLA) <= 554) OR val(CASILLA) = 600 OR val(CASILLA) = 743 OR "
        "val(CASILLA) = 750)"));
    while (q.next()) {
        const QString valor = Campo(q, "i_valor");
        c.deducciones[PosicionDeduccion(static_cast<int>(Vb::Val(Campo(q, "Casilla"))))] =
            Fmt(valor, "#,###,###,##0");
        c.totalDeducciones += Entero(valor);
    }
}

QString Monto16(const QString& v) { return Der(Fmt(v, "###,###,###,##0"), 16); }

void Asistente103(Corrida& c) {
    Dibuja(c.h, {{"I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)",
                  300,
                  350,
                  {{150, 300, 11700, 570}, {150, 570, 11700, 570}},
                  true,
                  9},
                 {"   Monto", 10400, 620, {{10000, 570, 11700, 840}}, true}});
    c.p.Reinicia(890);
    TextoBaseLegal();
    for (const auto& [fila, casilla] : kCasillasAdicion)
        aTextoAdicion[static_cast<size_t>(fila)][1] = QString::number(casilla);
    for (const auto& [fila, casilla] : kCasillasAdicion) {
        const auto& texto = aTextoAdicion[static_cast<size_t>(fila)];
        const QStringList lineas = LineasAdicion(texto[0], true);
        const auto i = c.adiciones.find(static_cast<int>(Vb::Val(texto[1])));
        FilaMonto(c.h, c.p, lineas, Monto16(i == c.adiciones.end() ? QString() : i->second), 9800, 10000,
                  11700);
        if (fila != 49) c.p.Avanza(270 * static_cast<int>(lineas.size()));
        if (fila == 21 || fila == 42) c.NuevaHojaContador();
    }
    c.p.Avanza(540);
    c.h.T(300, c.p.y, QStringLiteral("TOTAL ADICIONES"));
    c.h.C(150, c.p.t, 11700, c.p.t + 540);
    // A total past its sixteen columns gets smaller inside its box.
    const AjusteColumna::Texto total =
        AjusteColumna::Ajusta(Der(Vb::Formato(c.totalAdiciones, QStringLiteral("###,###,###,##0")), 16), 8,
                              AjusteColumna::Espacio(10100, 11700, 8));
    c.h.T(10100, c.p.y, total.texto, false, total.tam);
    c.h.C(10000, c.p.t, 11700, c.p.t + 540);
}

void Asistente105(Corrida& c) {
    Dibuja(c.h, {{"II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta Imponible)",
                  300,
                  350,
                  {{150, 300, 11000, 570}, {150, 570, 11000, 570}},
                  true,
                  9},
                 {"    Monto", 9400, 620, {{8900, 570, 11000, 840}}, true}});
    c.p.Reinicia(890);
    for (const LineaDeduccion& d : LineasDeduccion()) {
        const QStringList lineas = Lineas(d.lineas);
        FilaMonto(c.h, c.p, lineas, Monto16(c.deducciones[d.posicion]), 9000, 8900, 11000);
        c.p.Avanza(270 * static_cast<int>(lineas.size()));
    }
    FilaMonto(c.h, c.p, {QStringLiteral("TOTAL DEDUCCIONES")},
              Der(Vb::Formato(c.totalDeducciones, QStringLiteral("###,###,###,##0")), 16), 9000, 8900, 11000);
}

}  // namespace

void ImprimeAsistentesAdicDeduc() {
    bHistoricoReporte = bHistoricoImpresion;
    Corrida c;
    c.h.n = iHojaReporte;
    LeeAdiciones(c);
    Asistente103(c);
    LeeDeducciones(c);

    // The two excess details take the sheets after the page of 103; from here
    // to the credits annex of 103 the counter stays one below the sheet in use.
    --iHojaReporte;
    short hoja = static_cast<short>(c.h.n);
    ImprimeExcesos(539, 103, hoja);
    ImprimeExcesos(731, 103, hoja);

    ++iHojaReporte;
    c.h.n = hoja + 1;
    c.p.Reinicia();
    NuevaHoja(c.h.n);
    Asistente105(c);

    if (CuentaRegistrosCasilla(103) > 0) ImprimeAnexoCreditos(103);
    if (CuentaRegistrosCasilla(105) > 0) ImprimeAnexoCreditos(105);

    ++iHojaReporte;
    ImprimeAsistente108(iHojaReporte);
    ImprimeAsistentesResultados(iHojaReporte);
}

void ImprimeExcesos(short casillaDetalle, short casillaAsistente, short& hoja) {
    ++iHojaReporte;
    hoja = static_cast<short>(iHojaReporte + 1);
    const Lamina h{hoja};
    NuevaHoja(h.n);

    static const char* kMeses[] = {"ENERO", "FEBRERO", "MARZO",     "ABRIL",   "MAYO",      "JUNIO",
                                   "JULIO", "AGOSTO",  "SETIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    QString montos[12];
    Decimal total;
    for (int m = 1; m <= 12; ++m) {
        QSqlQuery q =
            Lee(QStringLiteral("FQVTDETBAS"), QStringLiteral(" AND mes_base=? AND cas_adi=? AND cas_det=?"),
                {m, QString::number(casillaAsistente), QString::number(casillaDetalle)});
        if (!q.next()) continue;
        montos[m - 1] = Fmt(Campo(q, "mto_base_mes").trimmed(), "#,###,###,##0.00");
        total += Vb::ANumero(montos[m - 1]);
    }
    if (total.EsNegativo()) total = Decimal();

    h.T(350, 1080,
        casillaDetalle == 539
            ? QStringLiteral("DETALLE DE LA CASILLA 103 - EXCESO DE REMUNERACIONES DEL DIRECTORIO ")
            : QStringLiteral("DETALLE DE LA CASILLA 103 - EXCESO DE GASTOS RECREATIVOS "),
        true);
    // Every text stands 50 twips below the top rule of its box, as the
    // annexes' rows do: no ascender or accent reaches the rule.
    constexpr int kAire = 50;
    h.T(350, 1350 + kAire, QStringLiteral(" MES "), true);
    h.T(1350, 1350 + kAire, QStringLiteral("BASE CONTABLE"), true);
    h.C(300, 1350, 1300, 1890);
    h.C(300, 1350, 3100, 1890);
    auto fila = [&](int y, const QString& etiqueta, const QString& monto, bool negrita) {
        h.T(400, y + kAire, etiqueta, negrita);
        AgregaEnCelda(1300, y + kAire, Der(monto, 14), negrita, 8, h.n, 1300, 3100, y, y + 270);
        h.C(300, y, 1300, y + 270);
        h.C(300, y, 3100, y + 270);
    };
    for (int m = 1; m <= 12; ++m)
        fila(1620 + 270 * (m - 1), QString::fromLatin1(kMeses[m - 1]), Fmt(montos[m - 1], "#,###,###,##0"),
             false);
    fila(4860, QStringLiteral("TOTAL  "), Vb::Formato(total, QStringLiteral("#,###,###,##0")), true);

    const struct {
        int y;
        int casilla;  // 0: a title without boxes
        const char* texto;
    } remuneraciones[] = {{5670, 688, "Utilidad contable o Pérdida Contable"},
                          {5940, 689, "Remuneraciones al directorio"},
                          {6210, 690, "Límite del 6%"},
                          {6480, 691, "Exceso al límite "}},
      recreativos[] = {{5670, 692, "Ingresos Netos"},
                       {5940, 693, "Gastos de Recreativos"},
                       {6210, 694, "(+) Límite del 0.5% o 40 UIT"},
                       {6480, 695, "Exceso al límite "},
                       {7290, 0, "DETALLE DE LA CASILLA 103 - EXCESO DE GASTOS DE REPRESENTACIÓN "},
                       {7830, 696, "Ingresos Netos"},
                       {8100, 697, "Gastos de Representación"},
                       {8370, 698, "(+) Límite del 0.5% o 40 UIT"},
                       {8640, 699, "Exceso al límite "}};
    auto detalle = [&](const auto& lineas) {
        for (const auto& l : lineas) {
            if (l.casilla == 0) {
                h.T(350, l.y, QString::fromUtf8(l.texto), true);
                continue;
            }
            h.T(300, l.y + kAire, QString::fromUtf8(l.texto));
            h.T(8550, l.y + kAire, QString::number(l.casilla));
            AgregaEnCelda(9000, l.y + kAire, Reporte::Monto(aValorCasilla[l.casilla]), false, 8, h.n, 8900,
                          11000, l.y, l.y + 270);
            h.C(150, l.y, 11000, l.y + 270);
            h.C(8500, l.y, 8900, l.y + 270);
            h.C(8900, l.y, 11000, l.y + 270);
        }
    };
    if (casillaDetalle == 539)
        detalle(remuneraciones);
    else
        detalle(recreativos);
}
