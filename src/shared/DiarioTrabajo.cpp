// The journal of the work tables: the engine tells, before each row of a
// work table is written, what the row holds; that is noted, and undone in
// reverse order when the change is refused.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "DiarioTrabajo.h"

#include <sqlite3.h>

#include "Esquema.h"

namespace {

QVariant Valor(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    }
}

void AntesDeEscribir(void* ctx, sqlite3* db, int op, const char* base, const char* tabla, sqlite3_int64 clave,
                     sqlite3_int64 claveNueva) {
    // The work tables, and what windows keep in the stored tables themselves:
    // the casilla rows in DET, the asset annexes' movements, the additions
    // and deductions, and the header an assistant makes.
    static const char* const kGuardadas[] = {"DET", "CAB", "FQVGMOV_IME", "FQVGMOVDA_IME", "FQVLADICDEDUC"};
    bool guardada = false;
    for (const char* t : kGuardadas) guardada = guardada || (tabla && qstricmp(tabla, t) == 0);
    if (!tabla || qstrcmp(base, "main") != 0 || (qstrnicmp(tabla, "TMP", 3) != 0 && !guardada)) return;
    auto* d = static_cast<BaseDatos::DiarioTrabajo*>(ctx);
    BaseDatos::Escritura e;
    e.tabla = QString::fromUtf8(tabla);
    if (op == SQLITE_INSERT) {
        e.tipo = BaseDatos::Escritura::Alta;
        e.fila = claveNueva;
    } else {
        e.tipo = op == SQLITE_DELETE ? BaseDatos::Escritura::Baja : BaseDatos::Escritura::Cambio;
        e.fila = clave;
        e.filaNueva = claveNueva;
        const int n = sqlite3_preupdate_count(db);
        for (int i = 0; i < n; ++i) {
            sqlite3_value* v = nullptr;
            e.antes << (sqlite3_preupdate_old(db, i, &v) == SQLITE_OK && v ? Valor(v) : QVariant());
        }
    }
    d->escrituras << e;
}

}  // namespace

void BaseDatos::IniciaDiario() {
    TerminaDiario();
    diario_ = std::make_unique<DiarioTrabajo>();
    diario_->confirmadosAntes = vigia_.confirmados;
    // Transaction levels already open when it begins are the caller's own.
    for (int i = 0; i < nivel_; ++i) diario_->marcas << 0;
    if (nativa_) sqlite3_preupdate_hook(nativa_, AntesDeEscribir, diario_.get());
}

const QList<BaseDatos::Escritura>& BaseDatos::Diario() const {
    static const QList<Escritura> kNinguna;
    return diario_ ? diario_->escrituras : kNinguna;
}

void BaseDatos::TerminaDiario() {
    if (nativa_) sqlite3_preupdate_hook(nativa_, nullptr, nullptr);
    diario_.reset();
}

void BaseDatos::DiarioInicia() {
    if (diario_) diario_->marcas << static_cast<int>(diario_->escrituras.size());
}

void BaseDatos::DiarioConfirma() {
    if (diario_ && !diario_->marcas.isEmpty()) diario_->marcas.removeLast();
}

void BaseDatos::DiarioDeshace() {
    if (!diario_ || diario_->marcas.isEmpty()) return;
    diario_->escrituras.resize(qMin<qsizetype>(diario_->escrituras.size(), diario_->marcas.takeLast()));
}

QStringList BaseDatos::Columnas(const QString& tabla) {
    if (diario_)
        if (const auto c = diario_->columnas.constFind(tabla); c != diario_->columnas.cend()) return *c;
    QStringList r;
    if (!EsIdentificador(tabla)) return r;
    QSqlQuery q = Consulta(QStringLiteral("PRAGMA table_info(") + tabla + QLatin1Char(')'));
    while (q.next()) r << q.value(1).toString();
    if (diario_) diario_->columnas.insert(tabla, r);
    return r;
}

ErrorSQL BaseDatos::DeshaceDiario() {
    if (!diario_) return {};
    if (nativa_) sqlite3_preupdate_hook(nativa_, nullptr, nullptr);
    const QList<Escritura> escrituras = diario_->escrituras;
    const qint64 confirmados = diario_->confirmadosAntes;
    ErrorSQL e;
    if (!escrituras.isEmpty()) {
        if (!Inicia(&e)) {
            TerminaDiario();
            return e;
        }
        for (auto it = escrituras.crbegin(); it != escrituras.crend() && !e.Hay(); ++it) {
            const QString& t = it->tabla;
            if (!EsIdentificador(t)) continue;
            if (it->tipo == Escritura::Alta) {
                e = Ejecuta(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE rowid = ?"), {it->fila});
                continue;
            }
            const QStringList cols = Columnas(t);
            if (cols.size() != it->antes.size()) continue;
            QVariantList valores = it->antes;
            if (it->tipo == Escritura::Baja) {
                QStringList marcas(cols.size() + 1, QStringLiteral("?"));
                valores.prepend(it->fila);
                e = Ejecuta(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (rowid, ") + cols.join(u',') +
                                QStringLiteral(") VALUES (") + marcas.join(u',') + u')',
                            valores);
            } else {
                QStringList pares = {QStringLiteral("rowid = ?")};
                for (const QString& c : cols) pares << c + QStringLiteral(" = ?");
                valores.prepend(it->fila);
                valores << it->filaNueva;
                e = Ejecuta(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + pares.join(u',') +
                                QStringLiteral(" WHERE rowid = ?"),
                            valores);
            }
        }
        if (e.Hay()) Deshace();
        else Confirma(&e);
    }
    TerminaDiario();
    // What was written and undone is no change of the return.
    if (!e.Hay()) vigia_.confirmados = confirmados;
    return e;
}
