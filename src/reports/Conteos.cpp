#include "Conteos.h"

#include <QVariantList>

#include "EstadoImpresion.h"
#include "Globales.h"
#include "ReporteDeclaracion.h"

namespace {

// Counts beyond a 16-bit integer are the overflow failure of the system.
short Corto(long long v) {
    if (v > 32767) throw FalloReporte{6, QStringLiteral("Desbordamiento")};
    return static_cast<short>(v);
}

}  // namespace

namespace Conteos {

int Hojas(int filas, int k) { return filas / k + (filas % k > 0 ? 1 : 0); }

// Four concessions a sheet, as the legal-distribution annex prints them.
int HojasDistribucionLegal(int filas) { return Hojas(filas, 4); }

int HojasDeduccionesConcesion(int filas) { return filas / 2 + (filas % 2 == 1 ? 1 : 0); }

}  // namespace Conteos

short CuentaTabla(const QString& tabla, bool historico, const QString& filtroExtra) {
    const bool antes = bHistoricoReporte;
    bHistoricoReporte = historico;
    QVariantList v;
    const QString sql = QStringLiteral("SELECT count(*) AS NumReg FROM ") + Reporte::Tabla(tabla) + Reporte::Filtro(&v) +
                        filtroExtra;
    bHistoricoReporte = antes;
    QSqlQuery q = Reporte::Consulta(sql, v);
    return q.next() ? Corto(q.value(0).toLongLong()) : 0;
}

namespace {
short Cuenta(const char* tabla, const QString& extra = QString()) {
    return CuentaTabla(QString::fromLatin1(tabla), bHistoricoReporte, extra);
}
}  // namespace

short CuentaRegistrosCasilla(short casilla) {
    if (casilla == 103 || casilla == 105) return 1;
    const char* tabla = casilla == 123 ? "FQVURTAFTEEXT" : (casilla == 136 || casilla == 125) ? "FQVWCREDITOS" : "FQVGCASEF";
    // The casilla is a number of the code, never outside input.
    const int filas = Cuenta(tabla, QStringLiteral(" AND val(CASILLA) = %1").arg(casilla));
    return Corto(Conteos::Hojas(filas, 50));
}

short CuentaOtrasAdicDeduc() { return Corto(Conteos::Hojas(Cuenta("FQVKOTRAS"), 50)); }
short CuentaAnexoHidrocarburos() { return Cuenta("FQVJHIDROCAR"); }
short CuentaAlquileres() { return Cuenta("FQVUALQUILER"); }
short CuentaDistribucionLegal() { return Corto(Conteos::HojasDistribucionLegal(Cuenta("FQVJDISLEG"))); }
short CuentaDeduccionesConcesion() { return Corto(Conteos::HojasDeduccionesConcesion(Cuenta("FQVRDEMINH"))); }
short CuentaAdicionesConcesion() { return Cuenta("FQVRADMINH"); }
short CuentaAnexoMineria() { return Cuenta("FQVRMINERIA"); }

QList<short> CasillasAnexoCasilla() {
    if (aValorCasilla[870] == QLatin1String("1")) return {301, 304, 303, 335, 337};
    return {361, 362, 364, 365, 367, 404, 405, 407, 408};
}

short CuentaHojasAnexos() {
    // The opening sheet with the first of the three of casilla 103, its other
    // two, the two excess details, 105, 108 and the second sheet of 464; the
    // credits behind the lines "Otros" of 103 and 105, whose heading prints
    // with no rows; the asset assistants; the three payment sheets.
    long long total = 8;
    for (int c : {546, 554})
        total += qMax(1, Conteos::Hojas(Cuenta("FQVWCREDITOS", QStringLiteral(" AND val(CASILLA) = %1").arg(c)), 50));
    total += (aValorCasilla[870] == QLatin1String("1") ? 2 : 4) + 3;
    for (short c : CasillasAnexoCasilla()) total += CuentaRegistrosCasilla(c);
    for (short c : {123, 125, 136}) total += CuentaRegistrosCasilla(c);
    // Three sheets of additions per concession.
    total += CuentaAnexoHidrocarburos() + CuentaAnexoMineria() + 3 * CuentaAdicionesConcesion() +
             CuentaDeduccionesConcesion() + CuentaDistribucionLegal() + CuentaOtrasAdicDeduc();
    return Corto(total);
}

namespace Conteos {

int Paginado::Hojas(int filas) const {
    if (filas <= 0) return 0;
    return filas <= primera ? 1 : 1 + Conteos::Hojas(filas - primera, siguientes);
}

bool Paginado::AbreHoja(int fila) const { return fila > primera && (fila - primera - 1) % siguientes == 0; }

using F = FlagsListados;
// Every detail listing of the report body, as its printer fills its sheets.
const std::vector<Lista>& Listas() {
    static const std::vector<Lista> l = {
        // The title and headings take the top of the first sheet; the 24th,
        // 48th, ... record opens a sheet of its own.
        {&F::bHayNoDomic, "FQVUNODOMIC", "", {23, 24}},
        // The landscape disuse listing keeps to the rows a landscape sheet
        // holds at full size (as the rentals do): 50 would shrink it to four
        // fifths, and its smallest texts below legibility.
        {&F::bHayDesuso, "FQVKDESUSO", "", {38, 38}},
        {&F::bHayPerExtra, "FQVGPEREXTRA", "", {50, 50}},
        {&F::bHaySocios, "FQVGSOCIOS", "", {50, 50}},
        {&F::bHayMermas, "FQVGMERMAS", "", {50, 50}},
        {&F::bHayDesmedros, "FQVGDESMEDROS", "", {50, 50}},
        {&F::bHayRegalias, "FQVGREGALIAS", "", {50, 50}},
        {&F::bHayOperFinTipo1, "FQVKOPERFIN", " AND ind_tipo_oper=1", {30, 30}},
        {&F::bHayOperFinTipo2, "FQVKOPERFIN", " AND ind_tipo_oper=2", {30, 30}},
        {&F::bHayAlquiler, "FQVUALQUILER", "", {38, 38}},
        {&F::bHayReoEmp, "FQVKREOEMP", " AND Casilla='278'", {50, 50}},
        {&F::bHayVehic, "FQVWvehic", "", kDetalleTabla},
        {&F::bHayGasInv, "FQVWGASINV", "", kDetalleTabla},
        {&F::bHayColDet, "FQVUCOLDET", "", kDetalleTabla},
        {&F::bHayGasRep, "FQVTGASREP", "", kDetalleTabla},
        // Rows from y 1160 to 10610 of the landscape donations sheet, which
        // prints whenever the return answers that it deducts donations.
        {&F::bHayDonac, "FQVXDONAC", "", {36, 36}, 819},
        {&F::bHayIdeRta, "FQVXIDERTA", "", kDetalleTabla},
        {&F::bHayExporta, "FQVUEXPORTA", "", {40, 40}},
    };
    return l;
}

const Lista& DeLista(bool FlagsListados::*flag) {
    for (const Lista& l : Listas())
        if (l.flag == flag) return l;
    throw FalloReporte{5, QStringLiteral("Llamada a procedimiento o argumento no válido")};
}

int HojasLista(const Lista& l, int filas) {
    if (l.casillaSi == 0) return l.paginado.Hojas(filas);
    if (aValorCasilla[l.casillaSi] != QLatin1String("1")) return 0;
    return qMax(1, l.paginado.Hojas(filas));
}

}  // namespace Conteos

void CuentaPaginas() {
    CargaValores();
    bHistoricoReporte = bHistoricoImpresion;
    // Sheets 0 to 3 and the first complementary sheet print in every report.
    long long total = 5;
    for (const Conteos::Lista& l : Conteos::Listas()) {
        const int filas = Cuenta(l.tabla, QString::fromLatin1(l.extra));
        gFlags.*l.flag = filas > 0;
        total += Conteos::HojasLista(l, filas);
    }
    if (bConAnexos) total += CuentaHojasAnexos();
    iTotalHojas = Corto(total);
    sModoImpresion = QStringLiteral("Picprevia");
    ImprimeSecciones();
}
