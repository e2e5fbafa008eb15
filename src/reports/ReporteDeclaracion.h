#pragma once
#include <QString>

// The declaration report: the driver, its values and the sections.
void CargaValores();
void ImprimeSecciones();
void FormatoMonto(int iTamano, int iHoja, int y, int t, const QString& etiqueta, int casilla);
bool LeeBancoCheque();

// Sections, in the order the driver writes them.
void ImprimeActivo();
void ImprimePasivo(int y, int t);
void ImprimePatrimonio();
void ImprimeDeterminacion();
void ImprimeIdentificacion();
void ImprimeComplementaria();

// The annexes of a report printed "Con Anexos": the one place that calls them.
void ImprimeAnexos();

QString DescParam059(const QString& codigo);
QString DescParam058(const QString& codigo);

namespace Reporte {
// The abbreviations of an address: the entry dialogs store the way type from
// list 058 and the zone type from list 059, so they are read back from there.
QString DescParamVia(const QString& codigo);
QString DescParamZona(const QString& codigo);
// An amount of a casilla as every amount column shows it: grouped, negative
// in parentheses, right-aligned to 16 characters (17 when negative).
QString Monto(const QString& valor);
}  // namespace Reporte
