// The annex pass of a report printed "Con Anexos", and what its printers share.
#include "Anexos.h"

#include "ApoyoAnexos.h"
#include "Conteos.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "ReporteDeclaracion.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace Anexo {

QSqlQuery Lee(const QString& tabla, const QString& resto, const QVariantList& valores) {
    QVariantList v;
    const QString filtro = Reporte::Filtro(&v);
    v[0] = sRucActual.trimmed();
    v += valores;
    sSql = QStringLiteral("SELECT * FROM ") + Reporte::Tabla(tabla) + filtro + resto;
    return Reporte::Consulta(sSql, v);
}

void NuevaHoja(int hoja) { AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, hoja); }

QString Der(const QString& texto, int ancho) { return oUtilidad.AlineaDerecha(texto, ancho); }
QString Izq(const QString& texto, int ancho) { return oUtilidad.AlineaIzquierda(texto, ancho); }
QString Fmt(const QString& valor, const char* picture) {
    return Vb::Formato(valor, QString::fromLatin1(picture));
}
QString Campo(const QSqlQuery& q, const char* columna) { return Reporte::Campo(q, columna); }

Decimal Entero(const QString& texto) {
    const QString redondeado = Fmt(texto.trimmed(), "#########0");
    return Vb::EsNumero(redondeado) ? Vb::ANumero(redondeado) : Decimal();
}

}  // namespace Anexo

namespace {

bool MontoNoCero(int casilla) { return !Anexo::Entero(aValorCasilla[casilla]).EsCero(); }

}  // namespace

void ImprimeAnexos() {
    ++iHojaReporte;
    Anexo::NuevaHoja(iHojaReporte);
    AgregaLinea(QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));

    ImprimeAsistentesAdicDeduc();

    const bool plan1 = aValorCasilla[870] == QLatin1String("1");
    const bool anexo332 = MontoNoCero(332) || MontoNoCero(333);
    const QStringList activos = plan1 ? QStringList{"317", "328"} : QStringList{"380", "381", "382", "383"};
    for (const QString& c : activos) ImprimeAsistenteCasilla(c, anexo332);
    for (const char* c : {"126", "128", "131"}) ImprimeAsistenteCasilla(QString::fromLatin1(c), anexo332);

    const QList<short> plan1Casillas = {301, 304, 303, 335, 337};
    const QList<short> pcgeCasillas = {361, 362, 364, 365, 367, 404, 405, 407, 408};
    for (short c : plan1 ? plan1Casillas : pcgeCasillas)
        if (CuentaRegistrosCasilla(c) > 0) ImprimeAnexoCasilla(c);
    for (short c : {123, 136, 125})
        if (CuentaRegistrosCasilla(c) > 0) ImprimeAnexoCreditos(c);

    if (CuentaAnexoHidrocarburos() > 0) ImprimeAnexoHidrocarburos();
    if (CuentaAnexoMineria() > 0) ImprimeAnexoMineria();
    if (CuentaAdicionesConcesion() > 0) ImprimeAdicionesConcesion();
    if (CuentaDeduccionesConcesion() > 0) ImprimeDeduccionesConcesion();
    if (CuentaDistribucionLegal() > 0) ImprimeDistribucionLegal();
    if (CuentaOtrasAdicDeduc() > 0) ImprimeOtrasAdicDeduc();
}
