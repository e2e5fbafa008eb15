#include "ListasDeclaracion.h"

#include <QSqlQuery>

#include "Declaracion.h"
#include "Esquema.h"
#include "Globales.h"
#include "Mensajes.h"

namespace ListasDeclaracion {

namespace {

// Every stored table that the declaration window writes for a return. The
// last six were once left behind by the delete, and a later new return of
// the same taxpayer loaded their rows back.
const QStringList kTablas = {
    "FQVGGNDOMRRTA", "FQVGCASEF",     "FQVGMOV_IME",  "FQVGMOVDA_IME", "FQVRMINERIA",   "FQVKOPERFIN",
    "FQVGPEREXTRA",  "FQVGREGALIAS",  "FQVUALQUILER", "FQVGSOCIOS",    "ACTA",          "DET",
    "CAB",           "FQVJDISLEG",    "FQVRADMINH",   "FQVRDEMINH",    "FQVKDESUSO",    "FQVKOTRAS",
    "FQVKREOEMP",    "FQVLADICDEDUC", "FQVWvehic",    "FQVUEXPORTA",   "FQVUOTRGAS",    "FQVUCOLCAB",
    "FQVUCOLDET",    "FQVUNODOMIC",   "FQVWGASINV",   "FQVUBALANCE",   "FQVURTAFTEEXT", "FQVWCREDITOS",
    "FQVXDONAC",     "FQVXIDERTA",    "FQVGDETVAR",   "FQVJHIDROCAR",  "FQVGMERMAS",    "FQVGDESMEDROS",
    "FQVTGASREP",    "FQVTDETBAS",
};

const QString kCondicion = QStringLiteral(" WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?");

bool ExisteEnBase(const QString& tabla) {
    return dbBase.HayFila(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"), {tabla});
}

// The user filter of both lists, with its bound value appended to valores.
QString FiltroUsuario(QVariantList& valores) {
    if (TipoUsuario() == QLatin1String("0")) return QString();
    valores << sSysUser;
    return QStringLiteral(" AND B.USUARIO=?");
}

// Deletes the rows of each existing table under one condition, all or nothing.
ErrorSQL BorraEnTablas(const QStringList& tablas, const QString& condicion, const QVariantList& valores) {
    Transaccion t;
    if (!t.Activa()) return ErrorSQL{3051, DescripcionJet(3051)};
    for (const QString& tabla : tablas) {
        if (!EsIdentificador(tabla) || !ExisteEnBase(tabla)) continue;
        const ErrorSQL e = dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + tabla + condicion, valores);
        if (e.Hay()) return e;
    }
    if (!t.Confirma()) return ErrorSQL{3051, DescripcionJet(3051)};
    return {};
}

// Column names of a table as the database holds them.
QStringList Columnas(const QString& tabla) {
    QStringList c;
    QSqlQuery q = dbBase.Consulta(QStringLiteral("PRAGMA table_info(") + tabla + u')');
    while (q.next()) c << q.value(1).toString();
    return c;
}

bool Contiene(const QStringList& l, const QString& s) { return l.contains(s, Qt::CaseInsensitive); }

// Copies the copy's rows of one history table into its stored table, column
// by column by name; the header comes back with estado 9.
ErrorSQL CopiaDesdeHistoria(const QString& tabla, const QVariantList& clave) {
    const bool esCab = tabla.compare(QLatin1String("CAB"), Qt::CaseInsensitive) == 0;
    const QStringList destino = Columnas(tabla);
    QStringList cols, origen;
    for (const QString& c : Columnas(QStringLiteral("H") + tabla)) {
        const QString u = c.toUpper();
        if (u == QLatin1String("CORREL") || !Contiene(destino, c) || !EsIdentificador(c)) continue;
        cols << c;
        origen << ((esCab && u == QLatin1String("ESTADO")) ? QStringLiteral("9") : c);
    }
    if (cols.isEmpty()) return {};
    const QString sql = QStringLiteral("INSERT INTO ") + tabla + u'(' + cols.join(u',') +
                        QStringLiteral(") SELECT ") + origen.join(u',') + QStringLiteral(" FROM H") + tabla +
                        kCondicion + QStringLiteral(" AND CORREL=?");
    return dbBase.Ejecuta(sql, clave);
}

// The tables envio_t lists for the form, each checked to be a known table
// with its history copy, so that no listed text can change a statement.
bool TablasDeEnvio(const QString& sFormulario, QStringList* tablas, ErrorSQL* error) {
    ErrorSQL e;
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral("SELECT tabla_o FROM envio_t WHERE formulario=? AND upper(tabla_o)<>'CONTROL'"),
        {sFormulario}, &e);
    if (e.Hay()) {
        *error = e;
        return false;
    }
    while (q.next()) {
        const QString t = q.value(0).toString().trimmed();
        if (!EsIdentificador(t) || !Esquema::EsTabla(t) || !Esquema::EsTabla(QStringLiteral("H") + t)) {
            *error = ErrorSQL{
                3078, QStringLiteral("La tabla '%1' de la lista de envío no es una tabla conocida.").arg(t)};
            return false;
        }
        *tablas << t;
    }
    return true;
}

}  // namespace

Consulta ConsultaTrabajo() {
    QVariantList valores{sEjercicio, sCodFormulario};
    sSql = QStringLiteral(
               "SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.ESTADO FROM CAB AS A, CONT AS B"
               " WHERE A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND"
               " A.PERIODO=? AND A.FORMULARIO=? ") +
           FiltroUsuario(valores) + QStringLiteral(" ORDER BY A.DOC_ID_D ASC");
    return {sSql, valores};
}

Consulta ConsultaEnviadas() {
    QVariantList valores{sEjercicio, sCodFormulario};
    sSql =
        QStringLiteral(
            "SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.NORDEN, fechadma(A.FEC_ENV) AS FEC_ENV,"
            " A.CONTROL, A.CORREL FROM HCAB AS A, CONT AS B"
            " WHERE A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND"
            " A.PERIODO=? AND A.FORMULARIO=? ") +
        FiltroUsuario(valores) + QStringLiteral(" ORDER BY A.DOC_ID_D ASC, A.FEC_ENV DESC");
    return {sSql, valores};
}

QStringList TablasDeclaracion() {
    // The tables the host sends with a return belong to it as well.
    QStringList tablas = kTablas;
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral("SELECT tabla_o FROM envio_t WHERE formulario=? AND upper(tabla_o)<>'CONTROL'"),
        {sCodFormulario});
    while (q.next()) {
        const QString t = q.value(0).toString().trimmed();
        if (EsIdentificador(t) && Esquema::EsTabla(t) && !tablas.contains(t, Qt::CaseInsensitive))
            tablas << t;
    }
    return tablas;
}

ErrorSQL EliminaDeclaracion(const QString& sRuc) {
    return BorraEnTablas(TablasDeclaracion(), kCondicion, {sRuc, sEjercicio, sCodFormulario});
}

ErrorSQL EliminaCopiaEnviada(const QString& sRuc, const QString& sCorrel) {
    QStringList historicas;
    for (const QString& t : TablasDeclaracion()) historicas << QStringLiteral("H") + t;
    return BorraEnTablas(historicas, kCondicion + QStringLiteral(" AND CORREL=?"),
                         {sRuc, sEjercicio, sCodFormulario, sCorrel});
}

Recuperacion RecuperaDeclaracion(const QString& sFormulario, const QString& sRuc, const QString& sPeriodo,
                                 const QString& sCorrel, ErrorSQL* error) {
    ErrorSQL local;
    ErrorSQL& e = error ? *error : local;
    const QString ruc = sRuc.trimmed();
    const QVariantList clave{ruc, sPeriodo, sFormulario};
    const bool existe = dbBase.HayFila(QStringLiteral("SELECT 1 FROM CAB") + kCondicion, clave, &e);
    if (e.Hay()) return Recuperacion::Fallida;
    if (existe &&
        Mensajes::Muestra(
            QStringLiteral("Periodo destino ya tiene una declaración activa. ¿Desea sobreescribirla?"),
            Msg::SiNo | Msg::Pregunta, QStringLiteral("Recuperar")) != Msg::RSi)
        return Recuperacion::Rehusada;

    QStringList tablas;
    if (!TablasDeEnvio(sFormulario, &tablas, &e)) return Recuperacion::Fallida;
    Transaccion t;
    if (!t.Activa()) {
        e = ErrorSQL{3051, DescripcionJet(3051)};
        return Recuperacion::Fallida;
    }
    for (const QString& tabla : tablas) {
        e = dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + tabla + kCondicion, clave);
        if (!e.Hay()) e = CopiaDesdeHistoria(tabla, clave + QVariantList{sCorrel});
        if (e.Hay()) return Recuperacion::Fallida;
    }
    if (!t.Confirma()) {
        e = ErrorSQL{3051, DescripcionJet(3051)};
        return Recuperacion::Fallida;
    }
    return Recuperacion::Hecha;
}

}  // namespace ListasDeclaracion
