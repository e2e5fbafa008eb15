#include "Filas.h"

#include <gtest/gtest.h>

#include "Base.h"
#include "Globales.h"

namespace Filas {

void AseguraTabla(const QString& tabla, const QStringList& columnas, const QStringList& numericas) {
    if (dbBase.HayFila("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", {tabla})) return;
    QStringList defs;
    for (const QString& c : columnas)
        defs << c + (numericas.contains(c, Qt::CaseInsensitive) ? " INTEGER" : " TEXT COLLATE NOCASE");
    const ErrorSQL e = dbBase.Ejecuta(QString("CREATE TABLE %1 (%2)").arg(tabla, defs.join(", ")));
    ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
}

void Inserta(const QString& tabla, const QVariantMap& valores) {
    static int contador = 0;
    QVariantMap fila;
    for (auto it = valores.begin(); it != valores.end(); ++it) fila.insert(it.key().toLower(), it.value());
    QSqlQuery info = dbBase.Consulta(QString("PRAGMA table_info(%1)").arg(tabla));
    while (info.next()) {
        const QString col = info.value(1).toString().toLower();
        const bool requerida = info.value(3).toInt() != 0 || info.value(5).toInt() != 0;
        if (requerida && !fila.contains(col) && info.value(4).isNull()) {
            const bool numerica = info.value(2).toString().startsWith("INT", Qt::CaseInsensitive);
            fila.insert(col, numerica ? QVariant(++contador % 200) : QVariant(QString::number(++contador % 1000)));
        }
    }
    QStringList cols, marcas;
    QVariantList vals;
    for (auto it = fila.begin(); it != fila.end(); ++it) {
        cols << it.key();
        marcas << "?";
        vals << it.value();
    }
    const ErrorSQL e =
        dbBase.Ejecuta(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, cols.join(","), marcas.join(",")), vals);
    ASSERT_FALSE(e.Hay()) << tabla.toStdString() << ": " << e.texto.toStdString();
}

void Param(const QString& numero, const QString& argumento, const QString& funcion) {
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero=? AND Argumento=?", {numero, argumento});
    Inserta("PARAM", {{"Numero", numero}, {"Argumento", argumento}, {"Funcion", funcion}, {"Correl_param", "1"}});
}

QVariantMap Clave(const QString& ruc, const QVariantMap& resto) {
    QVariantMap m = {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", sEjercicio}, {"formulario", sCodFormulario}};
    for (auto it = resto.begin(); it != resto.end(); ++it) m.insert(it.key(), it.value());
    return m;
}

}  // namespace Filas
