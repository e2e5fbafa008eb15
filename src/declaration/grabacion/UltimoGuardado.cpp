#include "UltimoGuardado.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "Esquema.h"
#include "Globales.h"
#include "Grabacion.h"
#include "Vb.h"

namespace Grabacion {

namespace {
const QString kDonde = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");
}  // namespace

const QStringList& UltimoGuardado::Tablas() {
    static const QStringList k = [] {
        QStringList t = {QStringLiteral("CAB"), QStringLiteral("DET"), QStringLiteral("ACTA")};
        // The stored detail tables: not the work copies (TMP…) nor the
        // history copies (H…), which carry no declaration key of their own.
        for (const Tabla& d : Esquema::TablasModulo())
            if (d.nombre.startsWith(u'F', Qt::CaseInsensitive) && d.TieneColumna(QStringLiteral("tip_doc_d")) &&
                d.TieneColumna(QStringLiteral("doc_id_d")) && d.TieneColumna(QStringLiteral("periodo")) &&
                d.TieneColumna(QStringLiteral("formulario")) && !d.TieneColumna(QStringLiteral("correl")))
                t << d.nombre;
        return t;
    }();
    return k;
}

UltimoGuardado::Filas UltimoGuardado::LeeTabla(const QString& tabla, const QString& ruc) {
    Filas f;
    f.tabla = tabla;
    QSqlQuery q = Consulta(QStringLiteral("SELECT rowid, * FROM ") + tabla + kDonde + QStringLiteral(" ORDER BY rowid"),
                           {ruc, sEjercicio, sCodFormulario});
    const QSqlRecord r = q.record();
    for (int i = 1; i < r.count(); ++i) f.columnas << r.fieldName(i);
    while (q.next()) {
        QVariantList v;
        for (int i = 1; i < r.count(); ++i) v << q.value(i);
        f.filas.append({q.value(0).toLongLong(), v});
    }
    return f;
}

UltimoGuardado UltimoGuardado::Lee(const QString& ruc) {
    UltimoGuardado g;
    g.ruc_ = ruc.trimmed();
    if (g.ruc_.isEmpty()) return g;
    for (const QString& t : Tablas()) g.tablas_.push_back(LeeTabla(t, g.ruc_));
    const Filas& cab = g.tablas_.front();
    int k = -1;
    for (int i = 0; i < cab.columnas.size() && k < 0; ++i)
        if (cab.columnas[i].compare(QLatin1String("cnumero"), Qt::CaseInsensitive) == 0) k = i;
    for (const auto& fila : cab.filas)
        g.guardada_ = g.guardada_ || (k >= 0 && Vb::Texto(fila.second.value(k)).trimmed() != QLatin1String("0"));
    return g;
}

void UltimoGuardado::Repone() const {
    if (ruc_.isEmpty()) return;
    Transaccion t;
    if (!t.Activa()) throw Fallo{t.Error()};
    for (const Filas& antes : tablas_) {
        if (LeeTabla(antes.tabla, ruc_) == antes) continue;
        Ejecuta(QStringLiteral("DELETE FROM ") + antes.tabla + kDonde, {ruc_, sEjercicio, sCodFormulario});
        const QString columnas = QStringLiteral("rowid, ") + antes.columnas.join(QStringLiteral(", "));
        const QString marcas = QStringList(antes.columnas.size() + 1, QStringLiteral("?")).join(u',');
        for (const auto& [id, valores] : antes.filas) {
            // The rows come back under the rowids they had, so that whatever
            // reads them in their order (the monthly rows) reads them as saved.
            QVariantList v = valores;
            v.prepend(id);
            Ejecuta(QStringLiteral("INSERT INTO ") + antes.tabla + QStringLiteral(" (") + columnas +
                        QStringLiteral(") VALUES (") + marcas + u')',
                    v);
        }
    }
    if (!t.Confirma()) throw Fallo{t.Error()};
}

}  // namespace Grabacion
