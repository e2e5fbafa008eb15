#include "Datos.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "Base.h"
#include "Globales.h"

namespace Datos {

namespace {
struct Col {
    QString nombre, tipo;
    bool noNulo;
};
std::vector<Col> Columnas(const QString& t) {
    std::vector<Col> c;
    QSqlQuery q = dbBase.Consulta(QStringLiteral("PRAGMA table_info(") + t + u')');
    while (q.next()) c.push_back({q.value(1).toString(), q.value(2).toString(), q.value(3).toInt() != 0});
    return c;
}
bool Existe(const QString& t) {
    return dbBase.HayFila(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"), {t});
}
void Ok(const ErrorSQL& e) { ASSERT_FALSE(e.Hay()) << e.texto.toStdString(); }
}  // namespace

void AseguraTabla(const QString& tabla) {
    const QString clave = QStringLiteral(
        "tip_doc_d INTEGER NOT NULL, doc_id_d TEXT COLLATE NOCASE NOT NULL, "
        "periodo TEXT NOT NULL, formulario TEXT NOT NULL");
    if (!Existe(tabla))
        Ok(dbBase.Ejecuta(QStringLiteral("CREATE TABLE ") + tabla + u'(' + clave +
                          QStringLiteral(", dato TEXT)")));
    if (!Existe(QStringLiteral("H") + tabla))
        Ok(dbBase.Ejecuta(QStringLiteral("CREATE TABLE H") + tabla + u'(' + clave +
                          QStringLiteral(", correl TEXT NOT NULL, dato TEXT)")));
}

void Inserta(const QString& tabla, const QVariantMap& valores, bool reemplaza) {
    QStringList cols, marcas;
    QVariantList vals;
    for (const Col& c : Columnas(tabla)) {
        QVariant v;
        for (auto it = valores.begin(); it != valores.end(); ++it)
            if (it.key().compare(c.nombre, Qt::CaseInsensitive) == 0) v = it.value();
        if (!v.isValid() && !c.noNulo) continue;
        if (!v.isValid())
            v = c.tipo.contains(QLatin1String("INT"), Qt::CaseInsensitive) ? QVariant(1) : QVariant("1");
        cols << c.nombre;
        marcas << QStringLiteral("?");
        vals << v;
    }
    Ok(dbBase.Ejecuta(QString::fromLatin1(reemplaza ? "INSERT OR REPLACE INTO " : "INSERT INTO ") + tabla +
                          u'(' + cols.join(u',') + QStringLiteral(") VALUES(") + marcas.join(u',') + u')',
                      vals));
}

int Cuenta(const QString& tabla, const QString& ruc, const QString& correl) {
    QString sql = QStringLiteral("SELECT count(*) FROM ") + tabla + QStringLiteral(" WHERE doc_id_d=?");
    QVariantList v{ruc};
    if (!correl.isEmpty()) {
        sql += QStringLiteral(" AND correl=?");
        v << correl;
    }
    return dbBase.Valor(sql, v).toInt();
}

void Contribuyente(const QString& ruc, const QString& nombre, const QString& usuario) {
    Inserta(QStringLiteral("CONT"),
            {{"TIP_DOC_D", 6}, {"DOC_ID_D", ruc}, {"NOMBRE", nombre}, {"USUARIO", usuario}}, true);
}

void Usuario(const QString& usuario, const QString& tipo) {
    Inserta(QStringLiteral("CLAVES"), {{"Usuario", usuario}, {"Nombre", usuario}, {"tipo", tipo}}, true);
}

QVariantMap Clave(const QString& ruc) {
    return {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", sEjercicio}, {"formulario", sCodFormulario}};
}

void Declaracion(const QString& ruc, const QString& estado, const QStringList& otras) {
    QVariantMap cab = Clave(ruc);
    cab.insert(QStringLiteral("estado"), estado.toInt());
    cab.insert(QStringLiteral("fec_pro"), QStringLiteral("2020-03-01"));
    cab.insert(QStringLiteral("cNumero"), QStringLiteral("123456"));
    Inserta(QStringLiteral("CAB"), cab);
    QVariantMap det = Clave(ruc);
    det.insert(QStringLiteral("semana"), 0);
    det.insert(QStringLiteral("casilla"), QStringLiteral("100"));
    det.insert(QStringLiteral("i_valor"), QStringLiteral("5000"));
    Inserta(QStringLiteral("DET"), det);
    for (const QString& t : otras) {
        AseguraTabla(t);
        Inserta(t, Clave(ruc));
    }
}

void Envia(const QString& ruc, const QString& correl, const QString& fechaIso, const QStringList& tablas,
           const QString& norden) {
    for (const QString& t : tablas) {
        QSqlQuery q = dbBase.Consulta(
            QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE doc_id_d=?"), {ruc});
        while (q.next()) {
            QVariantMap fila;
            for (int i = 0; i < q.record().count(); ++i) fila.insert(q.record().fieldName(i), q.value(i));
            fila.insert(QStringLiteral("correl"), correl);
            if (t.compare(QLatin1String("CAB"), Qt::CaseInsensitive) == 0) {
                fila.insert(QStringLiteral("norden"), norden.toLongLong());
                fila.insert(QStringLiteral("fec_env"), fechaIso);
                fila.insert(QStringLiteral("control"), QStringLiteral("CTL") + correl);
            }
            Inserta(QStringLiteral("H") + t, fila);
        }
    }
}

}  // namespace Datos
