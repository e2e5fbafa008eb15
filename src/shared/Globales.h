#pragma once
#include <QString>

// Morvel's shared state, one copy each for the whole program. The programs
// without windows use the configuration part of it.
extern QString sCodFormulario;   // form code, "0QVZ"
extern QString sEjercicio;       // exercise year, "2019"
extern QString sSysPath;         // SysPath of KV000.INI, ending in a separator
extern QString sSysVersion;
extern QString sSysMenu;
extern QString sSysUser;
extern QString sRutaTmp;         // sSysPath + "TMP" folder, ending in a separator
extern QString sRutaRpt;         // sSysPath + "RPT", no final separator
extern QString sRutaBase;        // DBPath + DBName
extern QString sVersion;         // module version (parameter 856)
extern QString sFechaVersion;    // module version date (parameter 856)
extern QString sArchivoSalida;   // the current output file
extern QString sRespuesta;       // "A" once the consistency list was accepted
extern QString sCasillaAnexo;    // casilla of the asset-movement annex being opened
extern QString sSql;
extern short iOpcionMenu;        // 0 new; 1 banks/modify/order number/recover; 2 countries; 3 UIT/delete
extern bool bRecuperar;          // the sent-returns list is open to recover
extern bool bHistoricoImpresion; // the print dialog lists sent returns

extern QString sPlan;            // chart of accounts of the open return: "1" revised plan, "2" PCGE
extern short iEstadoGrabacion;   // outcome of the last check of the open return
extern QString sCasilla781;      // loss carry-forward system chosen in the casilla-108 assistant
extern QString sRucActual;       // RUC of the return being printed or imported
extern bool bImportado;          // a monthly assistant's import ran and its rows must be read again
extern QString sCuentaBalance;   // account the trial-balance editor shows first

// Asset-movement rows the importer brings in for the fixed-asset annexes:
// rows 1 to 10 (one per asset class) and columns 1 to 9 are used; alive for
// the whole run. Column kTomaActivos of a row says whether the annex takes
// it ("1": an accepted line brought the class, or a file whose every line
// was accepted left it out) or keeps what it shows (""), as it does for the
// class of a refused line.
extern QString aImportaActivos[13][13];
constexpr int kTomaActivos = 10;

// Ubigeo dialog exchange.
extern bool bUbigeoDetalle;
extern QString sUbigeoCodigo;
extern QString sUbigeoDescripcion;
extern QString sZonaUbigeo;
extern QString sUbigeoZona;
extern QString sZonaElegida;

// The two constants set at start-up.
inline constexpr const char* kCodFormulario = "0QVZ";
inline constexpr const char* kEjercicio = "2019";
