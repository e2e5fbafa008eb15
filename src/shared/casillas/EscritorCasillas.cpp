#include "EscritorCasillas.h"

#include <QSqlQuery>

#include "Control.h"
#include "Ejecucion.h"
#include "EntradaCasillas.h"
#include "Globales.h"
#include "Vb.h"

namespace Casillas {

namespace {

QString Nombre(TablaCasillas t) { return t == TablaCasillas::DET ? QStringLiteral("DET") : QStringLiteral("TMPFQVWDET"); }

const QString kClave = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");

// " AND (val(casilla) BETWEEN ? AND ? OR ...)" with its bound limits.
QString CondicionRangos(const RangosCasilla& rangos, QVariantList& valores) {
    if (rangos.isEmpty()) return QStringLiteral(" AND 0");
    QStringList partes;
    for (const auto& r : rangos) {
        partes << QStringLiteral("val(casilla) BETWEEN ? AND ?");
        valores << r.first << r.second;
    }
    return QStringLiteral(" AND (") + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

}  // namespace

bool ValorCasillaVacio(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return true;
    const QString v = Vb::Texto(valor);
    const QString t = v.trimmed();
    return t.isEmpty() || v == QLatin1String("\t") || v == QLatin1String("\n") || v == QLatin1String("\r") ||
           t == QLatin1String("________");
}

bool ImporteCabe(const QVariant& valor, const QString& picture) {
    if (ValorCasillaVacio(valor)) return true;
    const QString texto = Vb::Texto(valor);
    if (!Vb::EsNumero(texto)) return true;  // a text, no amount
    return (picture.isEmpty() ? texto : FormatoTexto(texto, picture)).size() <= kLargoImporte;
}

QString MensajeImporteExcede(const QString& que, const QString& valor) {
    // A negative amount shown in parentheses is quoted as shown, its
    // parentheses standing for the figure's own.
    const QString v = valor.trimmed();
    const bool entreParentesis = v.startsWith(u'(') && v.endsWith(u')');
    return que + (entreParentesis ? QStringLiteral(" ") + v : QStringLiteral(" (") + v + u')') +
           QStringLiteral(
               " supera el máximo permitido: un importe se graba con hasta 15 dígitos (14 si es "
               "negativo). Corrija los importes que lo forman; no se grabó nada.");
}

bool EscribeCasilla(TablaCasillas tabla, const QString& casilla, const QVariant& valor, const QString& ruc,
                    const QString& periodo, const QString& picture) {
    if (ValorCasillaVacio(valor)) return false;
    const QString texto = Vb::Texto(valor);
    const QString iValor = picture.isEmpty() ? texto : FormatoTexto(texto, picture);
    const QString nombre = Nombre(tabla);
    const QVariantList clave = {ruc.trimmed(), periodo.trimmed(), sCodFormulario, casilla};
    QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT tip_doc_d, doc_id_d, periodo, formulario, semana, estado FROM ") +
                                     nombre + kClave + QStringLiteral(" AND casilla = ?"),
                                 clave);
    if (q.next()) {
        const QVariant estado = tabla == TablaCasillas::TMPFQVWDET ? QVariant(0) : q.value(5);
        const QVariantList fila = {q.value(0), q.value(1), q.value(2), q.value(3), q.value(4),
                                   casilla,    iValor,     QStringLiteral("01"), estado, QString()};
        EjecutaOFalla(QStringLiteral("UPDATE ") + nombre +
                          QStringLiteral(" SET i_valor = ?, idcasilla = '01', estado = ?, cnumero = ?") + kClave +
                          QStringLiteral(" AND casilla = ?"),
                      {iValor, estado, CalculaControl(fila, 6), ruc.trimmed(), periodo.trimmed(), sCodFormulario, casilla});
    } else {
        const QVariantList fila = {6, ruc.trimmed(), periodo.trimmed(), sCodFormulario, 0, casilla,
                                   iValor, QStringLiteral("01"), 0, QString()};
        EjecutaOFalla(QStringLiteral("INSERT INTO ") + nombre +
                          QStringLiteral(" (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, idcasilla, "
                                         "estado, cnumero) VALUES (6, ?, ?, ?, 0, ?, ?, '01', 0, ?)"),
                      {ruc.trimmed(), periodo.trimmed(), sCodFormulario, casilla, iValor, CalculaControl(fila, 6)});
    }
    return true;
}

void BorraCasillas(TablaCasillas tabla, const QString& ruc, const QString& periodo, const RangosCasilla& rangos) {
    QVariantList valores = {ruc.trimmed(), periodo.trimmed(), sCodFormulario};
    const QString cond = CondicionRangos(rangos, valores);
    EjecutaOFalla(QStringLiteral("DELETE FROM ") + Nombre(tabla) + kClave + cond, valores);
}

QMap<int, QString> LeeCasillas(TablaCasillas tabla, const QString& ruc, const QString& periodo,
                               const RangosCasilla& rangos, const QString& correl) {
    QVariantList valores = {ruc.trimmed(), periodo.trimmed(), sCodFormulario};
    QString fuente = Nombre(tabla);
    QString extra;
    if (tabla == TablaCasillas::DET && !correl.isEmpty()) {
        fuente = QStringLiteral("HDET");
        extra = QStringLiteral(" AND correl = ?");
        valores << correl;
    }
    const QString cond = CondicionRangos(rangos, valores);
    // correl's placeholder sits before the ranges' ones.
    QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT casilla, i_valor FROM ") + fuente + kClave + extra + cond +
                                     QStringLiteral(" ORDER BY casilla"),
                                 valores);
    QMap<int, QString> filas;
    while (q.next()) filas.insert(static_cast<int>(Vb::Val(Vb::Texto(q.value(0)))), Vb::Texto(q.value(1)));
    return filas;
}

}  // namespace Casillas
