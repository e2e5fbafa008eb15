#include "Reconstruye.h"

#include <QSqlQuery>

#include "Base.h"
#include "Esquema.h"
#include "Sentencias.h"

namespace Instalador {

namespace {

QString NombreGuardado(BaseDatos& base, const QString& nombre) {
    return base
        .Valor(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND upper(name) = upper(?)"),
            {nombre})
        .toString();
}

bool MismaLista(const QStringList& a, const QStringList& b) {
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0) return false;
    return true;
}

// Definition plus the stored columns it does not name, so that nothing is lost.
Tabla ConColumnasGuardadas(BaseDatos& base, const QString& guardado, Tabla def) {
    QSqlQuery q = base.Consulta(
        QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?) ORDER BY cid"), {guardado});
    while (q.next()) {
        const QString nombre = q.value(0).toString();
        if (def.TieneColumna(nombre) || !EsIdentificador(nombre)) continue;
        Columna c;
        c.nombre = nombre;
        const QString tipo = q.value(1).toString();
        c.tipo = tipo.contains(QLatin1String("INT"))    ? TipoJet::Long
                 : tipo.contains(QLatin1String("REAL")) ? TipoJet::Double
                                                        : TipoJet::Memo;
        def.columnas.push_back(c);
    }
    q.finish();
    return def;
}

// A reason why the rows cannot take the new key, checked before anything changes.
ErrorSQL ClaveImposible(BaseDatos& base, const QString& guardado, const Tabla& def) {
    const QStringList columnas = ColumnasDe(base, guardado);
    QStringList nulos;
    for (const QString& k : def.clave) {
        if (!columnas.contains(k, Qt::CaseInsensitive)) return {3265, DescripcionJet(3265) + u' ' + k};
        nulos << k + QStringLiteral(" IS NULL");
    }
    if (def.clave.isEmpty()) return {};
    if (base.HayFila(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                         .arg(guardado, nulos.join(QLatin1String(" OR ")))))
        return {3058, DescripcionJet(3058)};
    const QString lista = def.clave.join(QStringLiteral(", "));
    if (base.HayFila(
            QStringLiteral("SELECT 1 FROM %1 GROUP BY %2 HAVING count(*) > 1 LIMIT 1").arg(guardado, lista)))
        return {3022, DescripcionJet(3022)};
    return {};
}

}  // namespace

bool RehaceTabla(BaseDatos& base, const Tabla& defBase) {
    const QString guardado = NombreGuardado(base, defBase.nombre);
    if (guardado.isEmpty() || !EsIdentificador(guardado)) return false;
    if (const ErrorSQL e = ClaveImposible(base, guardado, defBase); e.Hay()) {
        ReportaError({e.numero, e.texto + QStringLiteral(" (") + guardado + u')'});
        return false;
    }
    Tabla def = ConColumnasGuardadas(base, guardado, defBase);
    def.nombre = guardado;
    QStringList comunes;
    for (const QString& c : ColumnasDe(base, guardado))
        if (def.TieneColumna(c)) comunes << c;
    const QString viejo = guardado + QStringLiteral("_orvprevio");
    const QString lista = comunes.join(QStringLiteral(", "));
    Transaccion tx(base);
    for (const QString& sql :
         {QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(guardado, viejo), Esquema::CreaTabla(def),
          QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(guardado, lista, viejo),
          QStringLiteral("DROP TABLE %1").arg(viejo)}) {
        if (const ErrorSQL e = base.Ejecuta(sql); e.Hay()) {
            ReportaError(e);
            return false;  // the savepoint rolls back: the old table stays
        }
    }
    return tx.Confirma();
}

bool AjustaClave(BaseDatos& base, const Tabla& def) {
    if (!ExisteTabla(base, def.nombre)) return false;
    if (MismaLista(ClaveDe(base, def.nombre), def.clave)) return true;
    return RehaceTabla(base, def);
}

bool RelajaColumnas(BaseDatos& base, const Tabla& def, const QStringList& columnas) {
    const QString guardado = NombreGuardado(base, def.nombre);
    if (guardado.isEmpty()) return false;
    const QString sql =
        base.Valor(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"),
                   {guardado})
            .toString();
    bool rehacer = false;
    QSqlQuery q =
        base.Consulta(QStringLiteral("SELECT name, \"notnull\", pk FROM pragma_table_info(?)"), {guardado});
    while (q.next() && !rehacer) {
        const QString c = q.value(0).toString();
        if (!columnas.contains(c, Qt::CaseInsensitive)) continue;
        const bool refusesNull = q.value(1).toInt() != 0 && q.value(2).toInt() == 0;
        const bool refusesEmpty = sql.contains(QStringLiteral("zl_") + c, Qt::CaseInsensitive);
        rehacer = refusesNull || refusesEmpty;
    }
    q.finish();  // an open statement would lock the table being rebuilt
    return !rehacer || RehaceTabla(base, def);
}

}  // namespace Instalador
