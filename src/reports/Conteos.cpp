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

namespace {

// One row per detail list: its flag, its table, its extra filter and how
// many rows fill a sheet in the estimate (0: not counted, -1: the
// non-domiciled rule rows \ 24 + 1).
struct Lista {
    bool FlagsListados::*flag;
    const char* tabla;
    const char* extra;
    int filasHoja;
    bool enBase;  // part of the estimate without annexes
};
const Lista kListas[] = {
    {&FlagsListados::bHayNoDomic, "FQVUNODOMIC", "", -1, true},
    {&FlagsListados::bHayDesuso, "FQVKDESUSO", "", 50, true},
    {&FlagsListados::bHayPerExtra, "FQVGPEREXTRA", "", 50, true},
    {&FlagsListados::bHaySocios, "FQVGSOCIOS", "", 50, true},
    {&FlagsListados::bHayMermas, "FQVGMERMAS", "", 50, true},
    {&FlagsListados::bHayDesmedros, "FQVGDESMEDROS", "", 50, true},
    {&FlagsListados::bHayRegalias, "FQVGREGALIAS", "", 50, true},
    {&FlagsListados::bHayOperFinTipo1, "FQVKOPERFIN", " AND ind_tipo_oper=1", 30, true},
    {&FlagsListados::bHayOperFinTipo2, "FQVKOPERFIN", " AND ind_tipo_oper=2", 30, true},
    {&FlagsListados::bHayAlquiler, "FQVUALQUILER", "", 50, true},
    {&FlagsListados::bHayReoEmp, "FQVKREOEMP", " AND Casilla='278'", 50, true},
    {&FlagsListados::bHayVehic, "FQVWvehic", "", 0, true},
    {&FlagsListados::bHayGasInv, "FQVWGASINV", "", 0, true},
    {&FlagsListados::bHayColDet, "FQVUCOLDET", "", 0, true},
    {&FlagsListados::bHayGasRep, "FQVTGASREP", "", 0, true},
    {&FlagsListados::bHayDonac, "FQVXDONAC", "", 50, false},
    {&FlagsListados::bHayIdeRta, "FQVXIDERTA", "", 23, true},
    {&FlagsListados::bHayExporta, "FQVUEXPORTA", "", 50, false},
};

int HojasLista(const Lista& l, int filas) {
    if (filas == 0 || l.filasHoja == 0) return 0;
    if (l.filasHoja < 0) return filas / 24 + 1;
    return Conteos::Hojas(filas, l.filasHoja);
}

}  // namespace

void CuentaPaginas() {
    CargaValores();
    bHistoricoReporte = bHistoricoImpresion;
    long long total = 5;
    for (const Lista& l : kListas) {
        const int filas = Cuenta(l.tabla, QString::fromLatin1(l.extra));
        gFlags.*l.flag = filas > 0;
        const int hojas = HojasLista(l, filas);
        if (l.flag == &FlagsListados::bHayDonac) {
            if (sCasilla819 == QLatin1String("1") && filas > 0) total += hojas;
        } else if (l.enBase || bConAnexos) {
            total += hojas;
        }
    }
    if (bConAnexos) total += CuentaHojasAnexos();
    iTotalHojas = Corto(total);
    sModoImpresion = QStringLiteral("Picprevia");
    ImprimeSecciones();
}
