#pragma once
#include <QList>
#include <QString>

// The page-count pre-pass and the annex counters of the declaration report.
short CuentaTabla(const QString& tabla, bool historico, const QString& filtroExtra = QString());
short CuentaRegistrosCasilla(short casilla);
short CuentaOtrasAdicDeduc();
short CuentaAnexoHidrocarburos();
short CuentaAlquileres();
short CuentaDistribucionLegal();
short CuentaDeduccionesConcesion();
short CuentaAdicionesConcesion();
short CuentaAnexoMineria();
// The financial-statement casillas whose annex listings print, by the plan
// of the return being printed (casilla 870).
QList<short> CasillasAnexoCasilla();
// The sheets the annexes of a report printed "Con Anexos" take.
short CuentaHojasAnexos();
void CuentaPaginas();

namespace Conteos {
// Whole sheets of k rows, the last one partly filled.
int Hojas(int filas, int k);
int HojasDistribucionLegal(int filas);
int HojasDeduccionesConcesion(int filas);
}  // namespace Conteos
