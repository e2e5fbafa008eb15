#pragma once
#include "Decimal.h"
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <array>

// The state of one print job, module-wide as every report writer reads it.
extern QString sCorrelActual;      // CORREL of a sent copy, "" for a stored return
extern QString sNumControlActual;  // CONTROL of a sent copy
extern short iTipoImpresion;       // always 2: to a file first
extern bool bConAnexos;
extern QString sCodRepActual;      // "RPJ107" with annexes, "RPJ105" without
extern bool bRangoPaginas;         // renderings keep only iPagDesde..iPagHasta
extern short iPagDesde;
extern short iPagHasta;
extern short iNumHojas;            // sheets of the last job that reached its end
extern short iCopias;
extern short iTotalHojas;          // the pre-pass's sheet estimate
extern QString sModoImpresion;     // "Picprevia" while the sections are written
extern bool bHistoricoReporte;     // a sent copy is being printed

// Report values of the return being printed.
extern std::array<QString, 900> aValorCasilla;  // 1..899, "" without a row
extern QString sNumOrdenReporte;
extern QString sBancoCheque;
extern QString sNumeroCheque;
extern QString sCasilla819;

// Listing flags of the pre-pass.
struct FlagsListados {
    bool bHayNoDomic = false, bHayDesuso = false, bHayPerExtra = false, bHaySocios = false, bHayMermas = false,
         bHayDesmedros = false, bHayRegalias = false, bHayOperFinTipo1 = false, bHayOperFinTipo2 = false,
         bHayAlquiler = false, bHayReoEmp = false, bHayVehic = false, bHayGasInv = false, bHayColDet = false,
         bHayGasRep = false, bHayDonac = false, bHayIdeRta = false, bHayExporta = false;
};
extern FlagsListados gFlags;

// A failure inside a report routine, numbered as the print job reports it:
// a run-time error of the system, so that the overflow of a number routine
// is reported the same way.
using FalloReporte = ErrorEjecucion;

namespace Reporte {

// The filter of the return being printed: " WHERE DOC_ID_D=? AND TIP_DOC_D=6
// AND PERIODO=? AND FORMULARIO=?" and, for a sent copy, " AND CORREL=?".
QString Filtro(QVariantList* valores);
// The stored table, or its history copy "H" + name for a sent copy.
QString Tabla(const QString& nombre);
// Runs a report query; a database error is thrown as a FalloReporte.
QSqlQuery Consulta(const QString& sql, const QVariantList& valores);
QString Campo(const QSqlQuery& q, const char* columna);  // "" for a Null

}  // namespace Reporte
