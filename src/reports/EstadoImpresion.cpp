#include "EstadoImpresion.h"

#include <QSqlRecord>

#include "Base.h"
#include "Escritor.h"
#include "Globales.h"
#include "Vb.h"

QString sCorrelActual;
QString sNumControlActual;
short iTipoImpresion = 0;
bool bConAnexos = false;
QString sCodRepActual;
bool bRangoPaginas = false;
short iPagDesde = 0;
short iPagHasta = 0;
short iNumHojas = 0;
short iCopias = 1;
short iTotalHojas = 0;
QString sModoImpresion;
bool bHistoricoReporte = false;
std::array<QString, 900> aValorCasilla;
QString sNumOrdenReporte;
QString sBancoCheque;
QString sNumeroCheque;
QString sCasilla819;
FlagsListados gFlags;

namespace Reporte {

QString Filtro(QVariantList* valores) {
    *valores << sRucActual << sEjercicio << sCodFormulario;
    QString f = QStringLiteral(" WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?");
    if (bHistoricoReporte) {
        f += QStringLiteral(" AND CORREL=?");
        *valores << sCorrelActual;
    }
    return f;
}

QString Tabla(const QString& nombre) { return bHistoricoReporte ? QStringLiteral("H") + nombre : nombre; }

QSqlQuery Consulta(const QString& sql, const QVariantList& valores) {
    ErrorSQL e;
    QSqlQuery q = dbBase.Consulta(sql, valores, &e);
    if (e.Hay()) throw FalloReporte{e.numero, e.texto};
    return q;
}

QString Campo(const QSqlQuery& q, const char* columna) { return Vb::Texto(q.value(QString::fromLatin1(columna))); }

}  // namespace Reporte
