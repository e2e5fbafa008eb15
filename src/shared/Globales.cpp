#include "Globales.h"

QString sCodFormulario = QString::fromLatin1(kCodFormulario);
QString sEjercicio = QString::fromLatin1(kEjercicio);
QString sSysPath;
QString sSysVersion;
QString sSysMenu;
QString sSysUser;
QString sRutaTmp;
QString sRutaRpt;
QString sRutaBase;
QString sVersion;
QString sFechaVersion;
QString sArchivoSalida;
QString sRespuesta;
QString sCasillaAnexo;
QString sSql;
short iOpcionMenu = 0;
bool bRecuperar = false;
bool bHistoricoImpresion = false;
QString sPlan;
short iEstadoGrabacion = 0;
QString sCasilla781;
bool bUbigeoDetalle = false;
QString sUbigeoCodigo;
QString sUbigeoDescripcion;
QString sZonaUbigeo;
QString sUbigeoZona;
QString sZonaElegida;
