// The listings per mining concession or hydrocarbon block: their additions,
// their deductions, the legal distribution of their income and the other
// additions and deductions. A concession is its annex number with its code:
// rows are read in that order, so each annex's concessions stay together.
#include <vector>

#include "Anexos.h"
#include "ApoyoAnexos.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Parametros.h"
#include "ReporteDeclaracion.h"
#include "Vb.h"

using namespace Anexo;

namespace {

const QString kOrdenConcesion = QStringLiteral(" ORDER BY nro_anexo, num_conc_lote");

QString Monto16(const QString& v) { return Der(Fmt(v, "###,###,###,##0"), 16); }

void NuevaHojaConcesion(Lamina& h, Pos& p) {
    ++iHojaReporte;
    h.n = iHojaReporte;
    NuevaHoja(h.n);
    p.Reinicia();
}

// Heading of a concession: its code, then the amount column's title.
void Encabezado(const Lamina& h, Pos& p, const QString& texto, int derecha, const QString& monto, int xMonto,
                int xCaja) {
    h.T(300, p.y, texto, true, 9);
    h.C(150, p.t, derecha, p.t + 270);
    p.Avanza();
    h.T(xMonto, p.y, monto, true);
    h.C(xCaja, p.t, derecha, p.t + 270);
    p.Avanza();
}

// The amount column each text row of the additions shows.
const std::pair<int, int> kColumnaAdicion[] = {
    {0, 17},  {1, 29},  {2, 30},  {3, 31},  {4, 2},   {5, 3},   {6, 18},  {7, 19},  {8, 32},
    {9, 33},  {10, 20}, {11, 34}, {12, 35}, {13, 21}, {14, 22}, {15, 36}, {16, 37}, {17, 38},
    {18, 39}, {19, 23}, {20, 7},  {21, 8},  {22, 9},  {23, 10}, {24, 11}, {25, 12}, {26, 5},
    {27, 13}, {28, 40}, {29, 14}, {30, 15}, {31, 1},  {32, 41}, {33, 42}, {34, 43}, {35, 44},
    {36, 16}, {37, 24}, {38, 25}, {42, 26}, {43, 28}, {45, 6},  {46, 4},  {49, 27}};

}  // namespace

void ImprimeAdicionesConcesion() {
    bHistoricoReporte = bHistoricoImpresion;
    for (const auto& [fila, columna] : kColumnaAdicion)
        aTextoAdicion[static_cast<size_t>(fila)][1] = QStringLiteral("mto_adicion_%1").arg(columna);
    QSqlQuery q = Lee(QStringLiteral("FQVRADMINH"), kOrdenConcesion);
    Lamina h{iHojaReporte};
    Pos p;
    while (q.next()) {
        NuevaHojaConcesion(h, p);
        Encabezado(h, p, QStringLiteral("ADICIONES CONCESION :") + Campo(q, "num_conc_lote"), 11700,
                   QStringLiteral("Monto"), 11000, 10000);
        for (const auto& [fila, columna] : kColumnaAdicion) {
            const auto& texto = aTextoAdicion[static_cast<size_t>(fila)];
            const QStringList lineas = LineasAdicion(texto[0], false);
            FilaMonto(h, p, lineas, Monto16(Campo(q, texto[1].toLatin1().constData())), 10100, 10000, 11700);
            if (fila != 49) p.Avanza(270 * static_cast<int>(lineas.size()));
            if (fila == 21 || fila == 42) NuevaHojaConcesion(h, p);
        }
        p.Avanza(540);
        h.T(300, p.y, QStringLiteral("TOTAL ADICIONES"));
        h.C(150, p.t, 11700, p.t + 540);
        h.M(10100, p.y, Monto16(Campo(q, "mto_adicion_tot")), 10000, 11700);
        h.C(10000, p.t, 11700, p.t + 540);
    }
}

void ImprimeDeduccionesConcesion() {
    bHistoricoReporte = bHistoricoImpresion;
    QSqlQuery q = Lee(QStringLiteral("FQVRDEMINH"), kOrdenConcesion);
    Lamina h{iHojaReporte};
    Pos p;
    // Two concessions share a sheet, the second going on below the first.
    for (int n = 0; q.next(); ++n) {
        if (n % 2 == 0) NuevaHojaConcesion(h, p);
        Encabezado(h, p, QStringLiteral("DEDUCCIONES CONCESION :") + Campo(q, "num_conc_lote"), 11000,
                   QStringLiteral("    Monto"), 9400, 8900);
        Decimal total;
        for (const LineaDeduccion& d : LineasDeduccion()) {
            if (d.columna == 0) continue;
            const QStringList lineas = Lineas(d.lineas);
            const QString monto =
                Campo(q, QStringLiteral("mto_deduc_%1").arg(d.columna).toLatin1().constData());
            total += Entero(monto);
            FilaMonto(h, p, lineas, Monto16(monto), 9000, 8900, 11000);
            p.Avanza(270 * static_cast<int>(lineas.size()));
        }
        FilaMonto(h, p, {QStringLiteral("TOTAL DEDUCCIONES")},
                  Der(Vb::Formato(total, QStringLiteral("###,###,###,##0")), 16), 9000, 8900, 11000);
        p.Avanza(540);
    }
}

void ImprimeDistribucionLegal() {
    bHistoricoReporte = bHistoricoImpresion;
    const struct {
        const char* texto;
        const char* columna;
    } lineas[] = {{"Participación de los Trabajadores", "mto_tra"},
                  {"Participación Comunidad Laboral", "mto_com"},
                  {"Participación Patrimonial de los Trabajadores", "mto_pat"},
                  {"Investigación Científica y Tecnológica", "mto_inv"},
                  {"Distribución Legal de la Renta Neta, ACM", "mto_dis"}};
    QSqlQuery q = Lee(QStringLiteral("FQVJDISLEG"), kOrdenConcesion);
    Lamina h{iHojaReporte};
    Pos p;
    // Four concessions a sheet.
    for (int n = 0; q.next(); ++n) {
        if (n % 4 == 0) NuevaHojaConcesion(h, p);
        h.T(300, p.y,
            QStringLiteral("DISTRIBUCIÓN LEGAL DE LA RENTA: CONCESIÓN ") + Campo(q, "num_conc_lote"), true,
            9);
        h.C(150, p.t, 8500, p.t + 270);
        p.Avanza();
        for (const auto& l : lineas) {
            h.T(300, p.y, QString::fromUtf8(l.texto));
            h.C(150, p.t, 6000, p.t + 270);
            h.C(6000, p.t, 6400, p.t + 270);
            h.M(6500, p.y, Reporte::Monto(Campo(q, l.columna)), 6400, 8500);
            h.C(6400, p.t, 8500, p.t + 270);
            p.Avanza();
        }
        p.Avanza();
    }
}

void ImprimeOtrasAdicDeduc() {
    bHistoricoReporte = bHistoricoImpresion;
    Lamina h{iHojaReporte + 1};
    Pos p;
    auto empieza = [&] {
        NuevaHoja(h.n);
        p.Reinicia();
        CabeceraOtrasAdicDeduc(p.t, p.y, 8, static_cast<short>(h.n));
        p.Avanza();
    };
    empieza();
    // By concession and, within one, additions (1) before the other types,
    // whatever annex each row came from; rows that tie keep the table's key order.
    QSqlQuery q =
        Lee(QStringLiteral("FQVKOTRAS"),
            QStringLiteral(" ORDER BY num_conc_lote, tip_adi_ded, nro_anexo, tip_norma, num_norma"));
    int filas = 0;
    while (q.next()) {
        if (++filas > 50) {
            ++h.n;
            empieza();
            filas = 1;
        }
        p.Avanza();
        const bool adicion =
            !Campo(q, "tip_adi_ded").trimmed().isEmpty() && Vb::Val(Campo(q, "tip_adi_ded")) == 1;
        h.T(250, p.y, Izq(Campo(q, "num_conc_lote"), 15));
        h.T(2400, p.y, Izq(adicion ? QStringLiteral("Adición") : QStringLiteral("Deducción"), 9));
        h.T(4000, p.y, Izq(DescParam(QStringLiteral("833"), Campo(q, "tip_norma"), 20, 1), 20));
        h.T(6800, p.y, Izq(Campo(q, "num_norma"), 15));
        h.M(9400, p.y, Der(Fmt(Campo(q, "mto_credito"), "###,###,###,###"), 15), 9400, 11200);
    }
    iHojaReporte = static_cast<short>(h.n);
}
