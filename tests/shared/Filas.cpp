#include "Filas.h"

#include <gtest/gtest.h>

#include "Base.h"
#include "Globales.h"

namespace Filas {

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
            fila.insert(col,
                        numerica ? QVariant(++contador % 200) : QVariant(QString::number(++contador % 1000)));
        }
    }
    QStringList cols, marcas;
    QVariantList vals;
    for (auto it = fila.begin(); it != fila.end(); ++it) {
        cols << it.key();
        marcas << "?";
        vals << it.value();
    }
    const ErrorSQL e = dbBase.Ejecuta(
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, cols.join(","), marcas.join(",")), vals);
    ASSERT_FALSE(e.Hay()) << tabla.toStdString() << ": " << e.texto.toStdString();
}

void VaciaLista(const QString& numero) { dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero=?", {numero}); }

void Param(const QString& numero, const QString& argumento, const QString& funcion) {
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero=? AND Argumento=?", {numero, argumento});
    Inserta("PARAM",
            {{"Numero", numero}, {"Argumento", argumento}, {"Funcion", funcion}, {"Correl_param", "1"}});
}

QString Funcion044(const QString& largo, const QString& corto, int longitud, int orden, char tipoDato,
                   char tipoLongitud, const QList<int>& usos) {
    QString f(130, u' ');
    f.replace(0, 30, largo.leftJustified(30, u' ', true));
    f.replace(31, 11, corto.leftJustified(11, u' ', true));
    f.replace(45, 2, QString("%1").arg(longitud, 2, 10, QChar('0')));
    f.replace(48, 6, "000000");
    f.replace(55, 2, QString("%1").arg(orden, 2, 10, QChar('0')));
    f.replace(58, 45, QString(45, u'0'));
    for (int p : usos) f[p - 1] = u'1';
    f[127] = QChar(tipoDato);
    f[129] = QChar(tipoLongitud);
    return f;
}

void TiposDoc() {
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero='044'");
    Param("044", "0", Funcion044("OTROS TIPOS DE DOCUMENTOS", "OTROS", 15, 15, '0', '0'));
    Param("044", "1", Funcion044("DOC. NACIONAL DE IDENTIDAD", "DNI", 8, 3, '5', '1'));
    Param("044", "2", Funcion044("CARNET POLICIAL", "CARNET PNP", 12, 5, '0', '0'));
    Param("044", "3", Funcion044("CARNET FF.AA.", "CARNET FFAA", 12, 6, '0', '0'));
    Param("044", "4", Funcion044("CARNET DE EXTRANJERIA", "CARNET EXT.", 12, 7, '0', '0'));
    Param("044", "6", Funcion044("REG. UNICO DE CONTRIBUYENTES", "RUC", 11, 1, '5', '1', {82, 88, 89}));
    Param("044", "7", Funcion044("PASAPORTE", "PASAPORTE", 12, 8, '0', '0', {82, 89, 97}));
    Param("044", "101", Funcion044("TRABAJADOR ONP 1", "ONP1", 12, 7, '5', '0'));
    Param("044", "102", Funcion044("TRABAJADOR ONP 2", "ONP2", 12, 7, '5', '0'));
}

QVariantMap Clave(const QString& ruc, const QVariantMap& resto) {
    QVariantMap m = {
        {"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", sEjercicio}, {"formulario", sCodFormulario}};
    for (auto it = resto.begin(); it != resto.end(); ++it) m.insert(it.key(), it.value());
    return m;
}

}  // namespace Filas
