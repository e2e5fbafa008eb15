#include "Envio.h"

#include <QSqlQuery>

#include "Base.h"
#include "Globales.h"
#include "Nombres.h"
#include "Utilitarios.h"

namespace Anfitrion {

namespace {

QString Digitos(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c.isDigit()) r += c;
    return r;
}

QString Ocho(qint64 n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')); }

const QString kFormulario = QString::fromLatin1(kCodFormulario);
const QString kPeriodo = QString::fromLatin1(kEjercicio);

// What failed, then the engine's cause numbered as a save shows it (a lock,
// a full disk, a read-only database each have their own number and text).
QString Causa(const QString& que, const ErrorSQL& e) { return que + u'\n' + TextoErrorSQL(e); }

// The real name of a table in the database's own catalogue, or "" when it is
// missing or no table of the schema (names read from envio_t are data, and
// only the schema's names stand in a statement).
QString TablaReal(BaseDatos& base, const QString& nombre) {
    if (!Nombres::EsTablaConocida(nombre)) return QString();
    const QVariant v = base.Valor(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
        {nombre});
    return v.isValid() && EsIdentificador(v.toString()) ? v.toString() : QString();
}

QStringList Columnas(BaseDatos& base, const QString& tabla) {
    QStringList r;
    QSqlQuery q = base.Consulta(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabla});
    while (q.next()) r << q.value(0).toString();
    return r;
}

// The stored tables of a return: the three host tables first, then the ones
// the installer lists in envio_t for this form ("CONTROL" is no table).
QStringList TablasDeclaracion(BaseDatos& base) {
    QStringList r = {QStringLiteral("CAB"), QStringLiteral("DET"), QStringLiteral("ACTA")};
    QSqlQuery q = base.Consulta(
        QStringLiteral(
            "SELECT tabla_o FROM envio_t WHERE formulario=? AND upper(tabla_o)<>'CONTROL' ORDER BY indice, "
            "tabla_o"),
        {kFormulario});
    while (q.next()) {
        const QString t = q.value(0).toString().trimmed();
        if (!t.isEmpty() && !r.contains(t, Qt::CaseInsensitive)) r << t;
    }
    return r;
}

// Copies the return's rows of one stored table into its history table, by
// column name, adding correl (and for the header its send stamp).
bool CopiaTabla(BaseDatos& base, const QString& tabla, const QString& ruc, const ResultadoEnvio& r,
                bool* copiada, QString* error) {
    *copiada = false;
    const QString origen = TablaReal(base, tabla);
    const QString destino = TablaReal(base, QStringLiteral("H") + tabla);
    if (origen.isEmpty() || destino.isEmpty()) return true;
    const QStringList deOrigen = Columnas(base, origen), deDestino = Columnas(base, destino);
    if (!deOrigen.contains(QStringLiteral("doc_id_d"), Qt::CaseInsensitive) ||
        !deDestino.contains(QStringLiteral("correl"), Qt::CaseInsensitive))
        return true;
    QStringList comunes;
    for (const QString& c : deOrigen)
        if (Nombres::EsColumnaConocida(origen, c) && Nombres::EsColumnaConocida(destino, c) &&
            c.compare(QStringLiteral("correl"), Qt::CaseInsensitive) != 0 && deDestino.contains(c, Qt::CaseInsensitive))
            comunes << c;
    QStringList destinoCols = comunes, seleccion = comunes;
    QVariantList valores;
    destinoCols << QStringLiteral("correl");
    seleccion << QStringLiteral("?");
    valores << r.correl;
    if (origen.compare(QStringLiteral("CAB"), Qt::CaseInsensitive) == 0) {
        destinoCols << QStringLiteral("norden") << QStringLiteral("fec_env") << QStringLiteral("control");
        seleccion << QStringLiteral("NULL") << QStringLiteral("?") << QStringLiteral("?");
        valores << r.fechaEnvio << r.control;
    }
    valores << ruc << kPeriodo << kFormulario;
    const QString sql = QStringLiteral(
                            "INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE doc_id_d=? AND tip_doc_d=6 AND "
                            "periodo=? AND formulario=?")
                            .arg(destino, destinoCols.join(u','), seleccion.join(u','), origen);
    const ErrorSQL e = base.Ejecuta(sql, valores);
    if (e.Hay()) {
        if (error) *error = Causa(QStringLiteral("No se pudo copiar la declaración en %1.").arg(destino), e);
        return false;
    }
    *copiada = true;
    return true;
}

}  // namespace

QString TextoInconsistente(const QString& ruc) {
    return QStringLiteral("La declaración del RUC %1 fue grabada con inconsistencias y no puede ser enviada. "
                          "Corríjala en el módulo y grábela otra vez.")
        .arg(ruc);
}

QString SiguienteCorrel(BaseDatos& base, const QString& ruc) {
    const QVariant v = base.Valor(
        QStringLiteral(
            "SELECT coalesce(max(CAST(correl AS INTEGER)),0)+1 FROM HCAB WHERE doc_id_d=? AND tip_doc_d=6 "
            "AND periodo=? AND formulario=?"),
        {ruc, kPeriodo, kFormulario});
    return QStringLiteral("%1").arg(v.isValid() ? v.toInt() : 1, 3, 10, QLatin1Char('0'));
}

bool EnviaDeclaracion(BaseDatos& base, const QString& ruc, const QDateTime& ahora, ResultadoEnvio* resultado,
                      QString* error) {
    ResultadoEnvio r;
    Transaccion tr(base);
    if (!tr.Activa()) {
        if (error) *error = Causa(QStringLiteral("No se pudo iniciar el envío."), tr.Error());
        return false;
    }
    ErrorSQL lectura;
    const QVariant estado = base.Valor(QStringLiteral("SELECT estado FROM CAB WHERE doc_id_d=? AND tip_doc_d=6 AND "
                                                      "periodo=? AND formulario=?"),
                                       {ruc, kPeriodo, kFormulario}, &lectura);
    if (lectura.Hay()) {
        if (error) *error = Causa(QStringLiteral("No se pudo leer la declaración."), lectura);
        return false;
    }
    if (!estado.isValid()) {
        if (error)
            *error = QStringLiteral(
                         "No existe una declaración grabada del formulario %1, periodo %2, para el RUC %3")
                         .arg(kFormulario, kPeriodo, ruc);
        return false;
    }
    // The module has told the user that such a return cannot be sent.
    if (!estado.isNull() && estado.toInt() == 9) {
        if (error) *error = TextoInconsistente(ruc);
        return false;
    }
    r.correl = SiguienteCorrel(base, ruc);
    r.fechaEnvio = ahora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    r.control = ControlEnvio(ruc, r.correl, r.fechaEnvio);
    r.numeroOrden = NumeroOrdenAsignado(r.control);
    for (const QString& t : TablasDeclaracion(base)) {
        bool copiada = false;
        if (!CopiaTabla(base, t, ruc, r, &copiada, error)) return false;
        if (copiada) r.tablas << QStringLiteral("H") + t;
    }
    if (!tr.Confirma()) {
        if (error) *error = Causa(QStringLiteral("No se pudo confirmar el envío."), tr.Error());
        return false;
    }
    if (resultado) *resultado = r;
    return true;
}

QString ControlEnvio(const QString& ruc, const QString& correl, const QString& fechaEnvio) {
    qint64 h = 0;
    for (QChar c : Digitos(ruc + correl + fechaEnvio)) h = (h * 31 + c.digitValue()) % 99999989;
    return Ocho(h);
}

QString NumeroOrdenAsignado(const QString& control) {
    return Utilitarios::GeneraNumeroOrden(
        control, 1000000 + (Digitos(control).toLongLong() * 7919 + 104729) % 9000000);
}

}  // namespace Anfitrion
