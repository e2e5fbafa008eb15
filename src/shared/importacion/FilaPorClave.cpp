#include "importacion/FilaPorClave.h"

#include "Utilitarios.h"

namespace Importacion {

QString Izq(const QString& texto, int ancho) {
    // The blanks a value ends with (a short name padded in its table) are no part of it.
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == u' ') --n;
    if (n < ancho) return oUtilidad.AlineaIzquierda(texto, ancho);
    return texto.left(n) + u' ';
}

void CodigoDeLetra(QString& tipo) {
    if (tipo == QLatin1String("A")) tipo = QStringLiteral("101");
    if (tipo == QLatin1String("F")) tipo = QStringLiteral("102");
}

namespace {
QString Marcas(qsizetype n) {
    QStringList m;
    for (qsizetype i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}
QString Condicion(const QStringList& fijas, const QStringList& clave) {
    QStringList c = fijas;
    for (const QString& k : clave) c << k + QStringLiteral("=?");
    return c.join(QStringLiteral(" AND "));
}
}  // namespace

FilaPorClave::FilaPorClave(const QString& tabla, const QStringList& fijas, const QStringList& clave,
                           const QStringList& valores)
    : existe_(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(tabla, Condicion(fijas, clave))),
      agrega_([&] {
          QStringList cols, vals;
          for (const QString& f : fijas) {
              cols << f.section(u'=', 0, 0);
              vals << f.section(u'=', 1);
          }
          return QStringLiteral("INSERT INTO %1 (%2, cnumero) VALUES (%3, '000000')")
              .arg(tabla, (cols + clave + valores).join(QStringLiteral(", ")),
                   (vals + QStringList{Marcas(clave.size() + valores.size())}).join(QStringLiteral(", ")));
      }()),
      actualiza_([&] {
          QStringList sets;
          for (const QString& v : valores) sets << v + QStringLiteral("=?");
          return QStringLiteral("UPDATE %1 SET %2, cnumero='000000' WHERE %3")
              .arg(tabla, sets.join(QStringLiteral(", ")), Condicion(fijas, clave));
      }()) {}

bool FilaPorClave::Existe(const QVariantList& clave) { return existe_.Valor(clave).isValid(); }

void FilaPorClave::Graba(const QVariantList& clave, const QVariantList& valores) {
    if (Existe(clave))
        actualiza_.Ejecuta(valores + clave);
    else
        agrega_.Ejecuta(clave + valores);
}

}  // namespace Importacion
