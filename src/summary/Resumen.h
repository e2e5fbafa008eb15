#pragma once
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include "Decimal.h"
#include "LineaDeclaracion.h"
#include "Spool.h"

// The summary of a generated return: a report file in the positioned print
// markup, registered in SPOOL as "RPJ106", and a flow-text file of plain
// lines, both in the report folder.
namespace Resumen {

inline constexpr const char* kCodReporte = "RPJ106";

// What a run produced: the base name of the flow-text file (form, period,
// flag and order number) and the steps that failed, which the run passes
// over so that the rest is still written.
struct Resultado {
    QString base;
    QString archivoReporte;  // the spool name, "" when the registration failed
    QStringList fallos;
};

// The report is registered through `reporte`, whose unit of work the caller
// keeps open until the whole run has succeeded (Confirma) or failed (Descarta).
Resultado GeneraResumen(const LineaDeclaracion& l, ReporteSpool* reporte);
// A registration that failed (or a row that could not be kept), as the run's
// list of failures names it: the engine's number and text.
QString FalloRegistro(const ErrorSQL& e);

// Period texts: the year alone for an annual period ("00" month); else
// all six characters for queries and "mm/yyyy" for the page.
QString PeriodoConsulta(const QString& periodo);
QString PeriodoImpreso(const QString& periodo);

// The four casilla amounts of the summary.
struct Montos {
    Decimal renta, pagoRenta, itf, pagoItf;  // casillas 146, 180, 165, 181
};

// a + b with the amount picture "###,###,###,##0".
QString SumaMontos(const Decimal& a, const Decimal& b);
QString FormatoMonto(const Decimal& v);

// One printed line of the summary: its y in the report file and its text.
struct LineaResumen {
    int y;
    QString texto;
};

// The lines written for one CAB row: report (labels 18 wide) or flow text
// (labels 17 wide). bancoNombre is the bank's short name for the cheque block.
struct DatosResumen {
    QString abrevTipo, numero, nombre, formulario, periodo;
    QSqlRecord cab;
    QString bancoNombre;
    Montos montos;
    QString numeroOrden, fechaHoy;
};
std::vector<LineaResumen> LineasCuerpo(const DatosResumen& d, bool reporte);
// The eight header lines of the report file.
QStringList LineasCabecera(const QString& fechaHoy, const QString& horaAhora);
// A report-file body line: "pPos|300|y|text|False|10|0|".
QString LineaPos(const LineaResumen& l);

}  // namespace Resumen
