#pragma once
#include <QString>
#include <array>

// The annexes of a report printed "Con Anexos": each printer writes its own
// sheets at fixed positions through AgregaPos/AgregaCuadro, numbers them from
// iHojaReporte and leaves iHojaReporte at the last sheet it wrote (the
// stretch from the excess details to the credits annex of casilla 103 keeps
// it one below the sheet in use, as the credits annex expects).

// Texts of the addition lines behind casilla 103 (column 0) and a key that
// each user of the table writes before reading it (column 1).
extern std::array<std::array<QString, 2>, 101> aTextoAdicion;
void TextoBaseLegal();

// Assistants of casillas 103 and 105 and the blocks that follow them on the
// same run: excess details, credits of 103 and 105, 108, 461 to 486.
void ImprimeAsistentesAdicDeduc();
void ImprimeExcesos(short casillaDetalle, short casillaAsistente, short& hoja);
void ImprimeAsistente108(int hoja);
void ImprimeAsistentesResultados(int hoja);

// One casilla's assistant: fixed assets, depreciation, monthly payments.
void ImprimeAsistenteCasilla(const QString& casilla, bool bAnexo332);
// The same for a return named by the caller instead of the print job's: the
// print job's return and casilla values are set aside for the call and put
// back after it, also when it fails.
struct DeclaracionAnexos;
void ImprimeAsistenteDeclaracion(const DeclaracionAnexos& declaracion, const QString& casilla);

// Listings of a casilla's detail, 50 rows a sheet.
void ImprimeAnexoCasilla(short casilla);
void ImprimeAnexoCreditos(short casilla);
void CabeceraAnexoCasilla(short& t, short& y, short tam, short hoja, short casilla);
void CabeceraAnexoCreditos(short& t, short& y, short tam, short hoja, short casilla);
void CabeceraOtrasAdicDeduc(short& t, short& y, short tam, short hoja);

// Sector annexes: one sheet per block or mining row, then the per-concession
// listings.
void ImprimeAnexoHidrocarburos();
void ImprimeAnexoMineria();
void ImprimeAdicionesConcesion();
void ImprimeDeduccionesConcesion();
void ImprimeDistribucionLegal();
void ImprimeOtrasAdicDeduc();
