#include "ReporteDeclaracion.h"

#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace Reporte {

QString Monto(const QString& valor) {
    const QString f = Vb::Formato(valor, QStringLiteral("###,###,###,##0;(###,###,###,##0)"));
    return oUtilidad.AlineaDerecha(f, Vb::Val(valor) < 0 ? 17 : 16);
}

QString DescParamVia(const QString& codigo) { return DescParam058(codigo); }
QString DescParamZona(const QString& codigo) { return DescParam059(codigo); }

}  // namespace Reporte

namespace {
QString Abreviatura(const char* lista, const QString& codigo) {
    QSqlQuery q = Reporte::Consulta(
        QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = ? AND Argumento = ?"),
        {QString::fromLatin1(lista), codigo});
    return q.next() ? Reporte::Campo(q, "Funcion").left(3).trimmed() : QString();
}
}  // namespace

QString DescParam059(const QString& codigo) { return Abreviatura("059", codigo); }
QString DescParam058(const QString& codigo) { return Abreviatura("058", codigo); }

void CargaValores() {
    for (QString& v : aValorCasilla) v.clear();
    sNumOrdenReporte.clear();
    sBancoCheque.clear();
    sCasilla819.clear();
    bHistoricoReporte = bHistoricoImpresion;
    if (bHistoricoReporte) {
        QVariantList v;
        QSqlQuery q = Reporte::Consulta(QStringLiteral("SELECT norden FROM HCAB") + Reporte::Filtro(&v), v);
        if (q.next()) sNumOrdenReporte = Reporte::Campo(q, "norden");
    }
    QVariantList v;
    QSqlQuery q = Reporte::Consulta(
        QStringLiteral("SELECT Casilla, i_valor FROM ") + Reporte::Tabla(QStringLiteral("DET")) + Reporte::Filtro(&v) +
            QStringLiteral(" ORDER BY Casilla"),
        v);
    while (q.next()) {
        const double n = Vb::Val(Reporte::Campo(q, "Casilla"));
        // A casilla outside 1..899 has no place among the report values.
        if (n < 1 || n > 899) continue;
        aValorCasilla[static_cast<int>(n)] = Reporte::Campo(q, "i_valor");
    }
    sCasilla819 = aValorCasilla[819];
}

void FormatoMonto(int iTamano, int iHoja, int y, int t, const QString& etiqueta, int casilla) {
    AgregaPos(300, y, etiqueta, false, iTamano, iHoja);
    AgregaCuadro(150, t, 6000, t + 270, iHoja);
    AgregaPos(6050, y, QString::number(casilla), false, iTamano, iHoja);
    AgregaCuadro(6000, t, 6400, t + 270, iHoja);
    AgregaPos(6500, y, Reporte::Monto(aValorCasilla[casilla]), false, iTamano, iHoja);
    AgregaCuadro(6400, t, 8500, t + 270, iHoja);
}

bool LeeBancoCheque() {
    bHistoricoReporte = bHistoricoImpresion;
    QVariantList v;
    QSqlQuery q = Reporte::Consulta(QStringLiteral("SELECT bcolibrad, nrocheque FROM ") +
                                        Reporte::Tabla(QStringLiteral("CAB")) + Reporte::Filtro(&v),
                                    v);
    if (q.next()) {
        const QVariant banco = q.value(0);
        if (!banco.isNull() && banco.toString() != QLatin1String(" ")) {
            sBancoCheque = banco.toString();
            sNumeroCheque = Reporte::Campo(q, "nrocheque");
        }
    }
    return !sBancoCheque.isEmpty();
}

namespace {

// The return's own sections, in their fixed order.
void ImprimeCuerpo() {
    ImprimeActivo();
    ImprimePatrimonio();
    ImprimeDeterminacion();
    ImprimeIdentificacion();
    ImprimeComplementaria();
}

}  // namespace

void ImprimeSecciones() {
    try {
        ImprimeCuerpo();
        if (bConAnexos) ImprimeAnexos();
    } catch (const FalloReporte& f) {
        const bool impresora = f.numero == 482 || f.numero == 484;
        Mensajes::Error((impresora ? QStringLiteral("Error - ") : QString()) + f.descripcion);
    }
    Eventos::DejaPasar();
    Eventos::DejaPasar();
}

void ImprimeAnexos() {
    // The annex printers of the return are called from here, each when its
    // counter finds rows, and each starts its own sheet; none of them is part
    // of this build yet, so no sheet is started for them.
}
