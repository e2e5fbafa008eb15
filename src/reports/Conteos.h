#pragma once
#include <QList>
#include <QString>
#include <vector>

#include "EstadoImpresion.h"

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

// How a listing of the report body fills its sheets: the rows its first
// sheet holds and those of every further one. Its printer turns the sheet
// where AbreHoja says and the pre-pass counts with Hojas, so the estimate
// is the sheets the listing prints.
struct Paginado {
    int primera;
    int siguientes;
    int Hojas(int filas) const;     // 0 without rows
    bool AbreHoja(int fila) const;  // fila counts the listing's rows from 1
};
// The landscape listing of a detail table: 23 rows on every sheet.
inline constexpr Paginado kDetalleTabla{23, 23};

// One detail listing of the report body: its flag, the rows it lists (the
// return's rows of the table, then the extra filter) and its sheets.
struct Lista {
    bool FlagsListados::*flag;
    const char* tabla;
    const char* extra;
    Paginado paginado;
    // A listing the identification writes when this casilla answers "1",
    // its first sheet even without rows (0: when it has rows).
    int casillaSi = 0;
};
const std::vector<Lista>& Listas();
const Lista& DeLista(bool FlagsListados::*flag);
// The sheets of a listing with that many rows in the return being printed.
int HojasLista(const Lista& l, int filas);
}  // namespace Conteos
