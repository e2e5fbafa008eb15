#include "Lectores.h"

#include "Globales.h"
#include "Nombres.h"
#include "Vb.h"

namespace {

// A document type or week goes into the statement as the number it holds;
// a text that is not a number stays text (and matches nothing).
QVariant ComoNumero(const QString& texto) {
    const QString t = texto.trimmed();
    if (Vb::EsNumero(t)) return Vb::Val(t);
    return texto;
}

long SiguienteCorrel(const QString& sql, const QVariantList& valores, ErrorSQL* error) {
    sSql = sql;
    ErrorSQL e;
    const QVariant v = dbBase.Valor(sql, valores, &e);
    if (error) *error = e;
    if (e.Hay()) return 0;
    return (v.isNull() ? 0 : static_cast<long>(Vb::CLng(Vb::ValDec(v.toString())))) + 1;
}

// Conditions shared by the monthly-row and detail readers: the numeric
// document type and the trimmed RUC.
const char* const kClaveActa = " WHERE Tip_doc_d=? AND Doc_id_d=? AND PERIODO=? AND Formulario=?";

QVariantList ValoresClave(const QString& tipoDoc, const QString& ruc, const QString& periodo,
                          const QString& formulario) {
    return {Vb::Val(tipoDoc), ruc.trimmed(), periodo, formulario};
}

}  // namespace

QString IncrementaCorrel(short& contador, short paso) {
    contador = static_cast<short>(contador + paso);
    return QString::number(contador);
}

long ObtieneCorrel(const QString& tipo, ErrorSQL* error) {
    // The "*1" makes the maximum numeric over text columns (10 beats 9).
    static const struct {
        const char* tipo;
        const char* sql;
    } kListas[] = {
        {"1", "SELECT max(COD_CONTRATO*1) as Correl FROM TMPFQVUCOLCAB"},
        {"2", "SELECT max(correl_proyecto) as Correl FROM TMPFQVWGASINV"},
        {"3", "SELECT max(correl_pred) as Correl FROM TMPFQVUALQUILER"},
        {"4", "SELECT max(correl_rta*1) as Correl FROM TMPFQVXIDERTA"},
    };
    for (const auto& l : kListas)
        if (tipo == QLatin1String(l.tipo)) return SiguienteCorrel(QString::fromLatin1(l.sql), {}, error);
    if (error) *error = {};
    return 0;
}

long CorrelCreditos(const QString& casilla, ErrorSQL* error) {
    return SiguienteCorrel(
        QStringLiteral("SELECT max(correl_norma*1) as Correl FROM TMPFQVWCREDITOS where casilla=?"),
        {casilla}, error);
}

QString ValorCasilla(const QString& casilla, const QString& ruc, const QString& periodo,
                     const QString& formulario, bool historico, const QString& correl, ErrorSQL* error) {
    ErrorSQL e;
    QSqlQuery q =
        historico
            ? dbBase.Consulta(
                  QStringLiteral("SELECT i_valor FROM HDET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? "
                                 "AND FORMULARIO=? AND CORREL=? AND CASILLA=?"),
                  {ruc, periodo, formulario, correl, casilla}, &e)
            : dbBase.Consulta(
                  QStringLiteral("SELECT i_valor FROM DET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? "
                                 "AND FORMULARIO=? AND CASILLA=?"),
                  {ruc, periodo, formulario, casilla}, &e);
    if (error) *error = e;
    if (e.Hay() || !q.next()) return QStringLiteral("0");
    const QVariant v = q.value(0);
    return v.isNull() ? QString() : v.toString();
}

QString ValorCasillaSemana(const QString& casilla, const QString& tipoDoc, const QString& ruc,
                           const QString& periodo, const QString& formulario, const QString& semana,
                           bool conSemana, ErrorSQL* error) {
    QString sql = QStringLiteral(
        "Select i_valor from det where tip_doc_d = ? and doc_id_d = ? and periodo = ? "
        "and formulario = ?");
    QVariantList valores = {ComoNumero(tipoDoc), ruc, periodo, formulario};
    if (conSemana) {
        sql += QStringLiteral(" and semana = ?");
        valores << ComoNumero(semana);
    }
    sql += QStringLiteral(" and casilla = ?");
    valores << casilla;
    ErrorSQL e;
    const QVariant v = dbBase.Valor(sql, valores, &e);
    if (error) *error = e;
    return Vb::Texto(v);
}

double LeeActa(const QString& tipoDoc, const QString& ruc, const QString& periodo, const QString& formulario,
               const QString&, bool, const QString& tipoAsist, ErrorSQL* error) {
    ErrorSQL e;
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral(
            "SELECT tipo_asist, saluti, compen, otrcre, pago_r, pago_iean, pago_iean_r FROM ACTA") +
            QLatin1String(kClaveActa) + QStringLiteral(" AND TIPO_ASIST=?"),
        ValoresClave(tipoDoc, ruc, periodo, formulario) << tipoAsist, &e);
    if (error) *error = e;
    Decimal total;
    while (!e.Hay() && q.next()) {
        // Kind "8" carries its amount in saluti alone.
        const int columnas = Vb::Texto(q.value(0)) == QLatin1String("8") ? 1 : 6;
        for (int c = 1; c <= columnas; ++c) total += Vb::ValDec(Vb::Texto(q.value(c)));
    }
    return total.ADouble();
}

long CuentaActa(const QString& tipoDoc, const QString& ruc, const QString& periodo, const QString& formulario,
                const QString&, bool, const QString& tipoAsist, ErrorSQL* error) {
    ErrorSQL e;
    const QVariant v = dbBase.Valor(QStringLiteral("SELECT count(*) as sTot FROM ACTA") +
                                        QLatin1String(kClaveActa) + QStringLiteral(" AND TIPO_ASIST=?"),
                                    ValoresClave(tipoDoc, ruc, periodo, formulario) << tipoAsist, &e);
    if (error) *error = e;
    return v.isNull() ? 0 : v.toLongLong();
}

double SumaDetalle(const QString& tipoDoc, const QString& ruc, const QString& periodo,
                   const QString& formulario, const QString&, bool, const QString& tabla,
                   const QString& columna, const QString& casilla, ErrorSQL* error) {
    ErrorSQL e;
    if (!Nombres::EsTablaConocida(tabla))
        e = Nombres::ErrorTabla(tabla);
    else if (!Nombres::EsColumnaConocida(tabla, columna))
        e = Nombres::ErrorColumna(columna);
    if (e.Hay()) {
        if (error) *error = e;
        return 0;
    }
    // Names checked above may stand in the statement text.
    QString sql = QStringLiteral("SELECT sum(val(%1)) as sTot FROM %2").arg(columna, tabla) +
                  QLatin1String(kClaveActa) + QStringLiteral(" AND %1<>'' AND %1 IS NOT NULL").arg(columna);
    QVariantList valores = ValoresClave(tipoDoc, ruc, periodo, formulario);
    if (tabla.compare(QLatin1String("FQVURTAFTEEXT"), Qt::CaseInsensitive) == 0) {
        sql += QStringLiteral(" AND CASILLA=?");
        valores << Vb::Val(casilla);
    } else if (tabla.compare(QLatin1String("FQVLADICDEDUC"), Qt::CaseInsensitive) == 0) {
        sql += QStringLiteral(" AND anexo=?");
        valores << casilla;
    } else if (tabla.compare(QLatin1String("FQVXDONAC"), Qt::CaseInsensitive) != 0) {
        sql += QStringLiteral(" AND CASILLA=?");
        valores << casilla;
    }
    const QVariant v = dbBase.Valor(sql, valores, &e);
    if (error) *error = e;
    return v.isNull() ? 0 : v.toDouble();
}
