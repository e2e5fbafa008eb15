#include <QSqlDriver>
#include <sqlite3.h>
#include <QSqlError>
#include <QSqlRecord>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <functional>

#include "Control.h"
#include "Esquema.h"
#include "Globales.h"
#include "Grabacion.h"

// Commit of the detail work tables into their stored tables. Work rows are
// streamed (one forward-only read, one prepared insert reused), each added
// row gets its control number over the values it is stored with.
namespace Grabacion {

namespace {
const QString kClave = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

enum class Cond { Renta, Donaciones, Balance, Mineria, Hidrocarburos, SinSector, Sector, Nunca };
enum class Especial { Ninguno, Balance, Mineria, Bloque, AdicSector, DetVar, Creditos, Desmedros, DetBas };

struct Detalle {
    const char* tabla;
    Cond cond;
    int n;
    Especial especial = Especial::Ninguno;
    const char* columnas = nullptr;  // by-name subset; nullptr = every column
    bool borra = true;               // delete the return's stored rows first
    const char* orden = "";
};

// In commit order; the sector group re-adds what steps 8 and 10 emptied.
const std::vector<Detalle>& Detalles() {
    static const std::vector<Detalle> k = {
        {"FQVGCASEF", Cond::Renta, 8},
        {"FQVXDONAC", Cond::Donaciones, 8},
        {"FQVGGNDOMRRTA", Cond::Renta, 8},
        {"FQVUBALANCE", Cond::Balance, 5, Especial::Balance},
        {"FQVGDETVAR", Cond::Renta, 7, Especial::DetVar},
        {"FQVRMINERIA", Cond::Mineria, 6, Especial::Mineria, nullptr, true, " ORDER BY nro_anexo"},
        {"FQVJHIDROCAR", Cond::Hidrocarburos, 6, Especial::Bloque},
        {"FQVRADMINH", Cond::Nunca, 6},
        {"FQVJDISLEG", Cond::Nunca, 6},
        {"FQVLADICDEDUC", Cond::SinSector, 6},
        {"FQVKOTRAS", Cond::Nunca, 9},
        {"FQVRADMINH", Cond::Sector, 6, Especial::AdicSector, nullptr, false},
        {"FQVJDISLEG", Cond::Sector, 6, Especial::Bloque, "num_conc_lote mto_tra mto_com mto_pat mto_inv mto_dis mto_tot", false},
        {"FQVKOTRAS", Cond::Sector, 9, Especial::Ninguno, nullptr, false},
        {"FQVUOTRGAS", Cond::Sector, 6, Especial::Bloque, "num_conc_lote mto_ventas mto_gas_dir mto_gas_ind mto_tot"},
        {"FQVRDEMINH", Cond::Sector, 6, Especial::Bloque},
        {"FQVKDESUSO", Cond::Renta, 8},
        {"FQVKREOEMP", Cond::Renta, 6},
        {"FQVWCREDITOS", Cond::Renta, 9, Especial::Creditos},
        {"FQVGSOCIOS", Cond::Renta, 7},
        {"FQVGMERMAS", Cond::Renta, 8},
        {"FQVGDESMEDROS", Cond::Renta, 8, Especial::Desmedros},
        {"FQVGREGALIAS", Cond::Renta, 7},
        {"FQVGPEREXTRA", Cond::Renta, 5},
        {"FQVKOPERFIN", Cond::Renta, 6},
        {"FQVTGASREP", Cond::Renta, 6},
        {"FQVTDETBAS", Cond::Renta, 6, Especial::DetBas},
    };
    return k;
}

bool Cumple(const VentanaGrabacion& v, Cond c) {
    const bool renta = v.DeclaraRenta();
    const bool min = v.Elegida("OptMineria", 1), hid = v.Elegida("OptHidrocarburos", 1);
    switch (c) {
    case Cond::Renta: return renta;
    case Cond::Donaciones: return renta && v.Elegida("OptDonaciones", 1) && !v.Caja(227).trimmed().isEmpty() && v.caja227Habilitada;
    case Cond::Balance: return renta && v.Elegida("OptActEco", 1);
    case Cond::Mineria: return renta && min;
    case Cond::Hidrocarburos: return renta && hid && v.optHidrocarburosHabilitado;
    case Cond::SinSector: return !min && !hid;
    case Cond::Sector: return renta && (min || hid);
    case Cond::Nunca: return false;
    }
    return false;
}

bool EsClave(const QString& c) {
    static const QStringList k = {"tip_doc_d", "doc_id_d", "periodo", "formulario"};
    return k.contains(c, Qt::CaseInsensitive);
}

Control::Clase ClaseColumna(const Columna& c) {
    switch (c.tipo) {
    case TipoJet::Date: return Control::Clase::Fecha;
    case TipoJet::Text:
    case TipoJet::Memo: return Control::Clase::Texto;
    case TipoJet::Boolean: return Control::Clase::Otro;
    default: return Control::Clase::Numero;
    }
}

// One prepared INSERT on the connection's native handle, reused for every
// row: Qt's per-statement bookkeeping would cost more than the write itself.
class InsercionNativa {
public:
    InsercionNativa(const QString& tabla, int columnas) {
        const QVariant h = dbBase.Conexion().driver()->handle();
        db_ = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.data()) : nullptr;
        QStringList marcas;
        for (int i = 0; i < columnas; ++i) marcas << QStringLiteral("?");
        sql_ = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
        if (!db_) throw Fallo{ErrorSQL{3051, QStringLiteral("Sin conexión.")}};
        if (sqlite3_prepare_v2(db_, sql_.toUtf8().constData(), -1, &st_, nullptr) != SQLITE_OK) Falla(sqlite3_errcode(db_));
    }
    ~InsercionNativa() { sqlite3_finalize(st_); }
    sqlite3* Base() const { return db_; }
    InsercionNativa(const InsercionNativa&) = delete;
    InsercionNativa& operator=(const InsercionNativa&) = delete;

    void Liga(int i, const QVariant& v) {
        const int k = i + 1;
        if (v.isNull()) {
            sqlite3_bind_null(st_, k);
            return;
        }
        switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool: sqlite3_bind_int64(st_, k, v.toLongLong()); break;
        case QMetaType::Double:
        case QMetaType::Float: sqlite3_bind_double(st_, k, v.toDouble()); break;
        default: {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(st_, k, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        }
        }
    }
    // A value copied as the work table holds it: no conversion on the way.
    void Liga(int i, sqlite3_value* v) { sqlite3_bind_value(st_, i + 1, v); }
    void Inserta() {
        const int rc = sqlite3_step(st_);
        sqlite3_reset(st_);
        if (rc != SQLITE_DONE) Falla(rc);
    }

private:
    [[noreturn]] void Falla(int rc) {
        const QString texto = QString::fromUtf8(sqlite3_errmsg(db_));
        throw Fallo{ErrorSQL{NumeroJet(sqlite3_extended_errcode(db_) ? sqlite3_extended_errcode(db_) : rc, texto, sql_), texto}};
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
    QString sql_;
};

QVariant ValorDe(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL: return QVariant();
    default: return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    }
}

// The rows of a work table, read forward on the native handle.
class LecturaNativa {
public:
    LecturaNativa(sqlite3* db, const QString& sql, const QVariantList& valores) : db_(db) {
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(db_, u.constData(), -1, &st_, nullptr) != SQLITE_OK) Falla(sql);
        for (int i = 0; i < valores.size(); ++i) {
            const QByteArray t = valores[i].toString().toUtf8();
            sqlite3_bind_text(st_, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        }
    }
    ~LecturaNativa() { sqlite3_finalize(st_); }
    LecturaNativa(const LecturaNativa&) = delete;
    LecturaNativa& operator=(const LecturaNativa&) = delete;
    bool Siguiente() {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Falla(QString());
        return false;
    }
    QVariant Valor(int i) const { return ValorDe(sqlite3_column_value(st_, i)); }
    sqlite3_value* Nativo(int i) const { return sqlite3_column_value(st_, i); }

private:
    [[noreturn]] void Falla(const QString& sql) {
        const QString texto = QString::fromUtf8(sqlite3_errmsg(db_));
        throw Fallo{ErrorSQL{NumeroJet(sqlite3_extended_errcode(db_), texto, sql), texto}};
    }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// Where each stored column takes its value from, worked out once per table.
struct Plan {
    QList<int> origen;  // work column per stored column, -1 = none
    QList<Control::Clase> clase;
    int ultima = -1, anexo = -1, doc = -1, credito = -1, juzgado = -1, destruccion = -1, indica = -1;
    int lote = -1;           // the concession or block a row of the sector group belongs to
    bool sigueAnexo = false;  // the row's annex number follows its annex's new number
    QList<int> clavePrimaria;  // stored columns of the primary key
    int clave[4] = {-1, -1, -1, -1};
    QList<bool> fijada;  // per stored column: the commit sets its value
    QList<int> fijadas;  // the same, as a list of columns
};

Plan Planifica(const Detalle& d, const Tabla& almacen, const Tabla& trabajo) {
    Plan p;
    const QStringList subset = d.columnas ? QString::fromLatin1(d.columnas).split(QLatin1Char(' ')) : QStringList();
    p.ultima = static_cast<int>(almacen.columnas.size()) - 1;
    for (int i = 0; i <= p.ultima; ++i) {
        const QString c = almacen.columnas[i].nombre;
        int o = trabajo.Indice(c);
        if (d.especial == Especial::AdicSector && i >= 6) o = i < static_cast<int>(trabajo.columnas.size()) ? i : -1;
        else if (!subset.isEmpty() && !EsClave(c) && !subset.contains(c, Qt::CaseInsensitive)) o = -1;
        if (i == p.ultima) o = -1;
        p.origen << o;
        p.clase << ClaseColumna(almacen.columnas[i]);
    }
    p.anexo = almacen.Indice(QStringLiteral("nro_anexo"));
    p.doc = almacen.Indice(QStringLiteral("doc_id_d"));
    p.credito = almacen.Indice(QStringLiteral("det_credito"));
    p.juzgado = almacen.Indice(QStringLiteral("id_juzg_paz"));
    p.destruccion = trabajo.Indice(QStringLiteral("ind_destruccion"));
    p.indica = almacen.Indice(QStringLiteral("indica"));
    p.lote = almacen.Indice(QStringLiteral("num_conc_lote"));
    p.sigueAnexo = d.cond == Cond::Sector && p.anexo >= 0 && p.lote >= 0;
    for (const QString& c : almacen.clave) p.clavePrimaria << almacen.Indice(c);
    const char* claves[] = {"tip_doc_d", "doc_id_d", "periodo", "formulario"};
    for (int k = 0; k < 4; ++k) p.clave[k] = almacen.Indice(QLatin1String(claves[k]));
    QList<int> fijadas;
    switch (d.especial) {
    case Especial::Balance: fijadas = {p.clave[0], p.clave[1], p.clave[2], p.clave[3], p.indica}; break;
    case Especial::DetVar: fijadas = {p.doc}; break;
    case Especial::Creditos: fijadas = {p.credito}; break;
    case Especial::Desmedros: fijadas = {p.juzgado}; break;
    case Especial::Mineria:
    case Especial::Bloque:
    case Especial::AdicSector: fijadas = {p.anexo}; break;
    default: break;
    }
    if (p.sigueAnexo && !fijadas.contains(p.anexo)) fijadas << p.anexo;
    p.fijada = QList<bool>(p.ultima + 1, false);
    for (int i : fijadas)
        if (i >= 0 && i < p.ultima) {
            p.fijada[i] = true;
            p.fijadas << i;
        }
    return p;
}

// The row control number summed column by column on the values as SQLite
// holds them. Whole numbers and plain ASCII texts, nearly every value of a
// return, are summed straight from their bytes; any other value goes through
// the checksum's own text form. Either way the digits are those CalculaControl
// gives for the row.
class ControlNativo {
public:
    ControlNativo(const Plan& p, int n) : p_(p), n_(n) {}
    void Inicia() { primera_ = segunda_ = 0; }
    void Suma(int i, const QVariant& v) {
        if (v.isNull()) return;  // its text is empty
        const QString t = Control::TextoColumna({v, p_.clase[i]});
        if (i < n_) primera_ += Control::AporteNumero(t);
        else segunda_ += Control::SumaCaracteres(t);
    }
    void Suma(int i, sqlite3_value* v) {
        const int tipo = sqlite3_value_type(v);
        if (tipo == SQLITE_NULL) return;
        const Control::Clase clase = p_.clase[i];
        if (clase == Control::Clase::Numero && tipo == SQLITE_INTEGER) {
            const sqlite3_int64 x = sqlite3_value_int64(v);
            if (x > -kLimite && x < kLimite) {  // written in full, no exponent
                if (i < n_) primera_ += double(x);
                else {
                    char b[24];
                    const int n = std::snprintf(b, sizeof b, "%lld", static_cast<long long>(x));
                    segunda_ += SumaAscii(b, n);
                }
                return;
            }
        } else if (clase == Control::Clase::Texto && tipo == SQLITE_TEXT) {
            const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
            int n = sqlite3_value_bytes(v);
            if (Ascii(t, n)) {
                Recorta(t, n);
                if (n == 0) return;  // an empty text adds nothing
                if (i >= n_) {
                    segunda_ += SumaAscii(t, n);
                    return;
                }
                double entero;
                if (Entero(t, n, &entero)) {
                    primera_ += entero;
                    return;
                }
                if (!PuedeSerNumero(t, n)) return;  // such as "0QVZ": adds nothing
            }
        }
        Suma(i, ValorDe(v));
    }
    QString Resultado() const { return n_ > p_.ultima + 1 ? QString() : Control::Resultado(primera_, segunda_); }

private:
    static constexpr sqlite3_int64 kLimite = 1000000000000000LL;
    static bool Ascii(const char* t, int n) {
        for (int j = 0; j < n; ++j)
            if (static_cast<unsigned char>(t[j]) >= 0x80) return false;
        return true;
    }
    static bool Blanco(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static void Recorta(const char*& t, int& n) {
        while (n > 0 && Blanco(*t)) ++t, --n;
        while (n > 0 && Blanco(t[n - 1])) --n;
    }
    static double SumaAscii(const char* t, int n) {
        double s = 0;
        for (int j = 0; j < n; ++j) s += double(j + 1) * static_cast<unsigned char>(t[j]);
        return s;
    }
    // A number's text holds only these characters.
    static bool PuedeSerNumero(const char* t, int n) {
        for (int j = 0; j < n; ++j)
            if (!std::strchr("0123456789+-.,()eEdD \t\n\v\f\r", t[j]) || t[j] == 0) return false;
        return true;
    }
    // An optional minus and up to 15 digits: the number the text stands for.
    static bool Entero(const char* t, int n, double* valor) {
        int j = t[0] == '-' ? 1 : 0;
        if (n <= j || n - j > 15) return false;
        long long x = 0;
        for (int k = j; k < n; ++k) {
            if (t[k] < '0' || t[k] > '9') return false;
            x = x * 10 + (t[k] - '0');
        }
        *valor = j ? -double(x) : double(x);
        return true;
    }
    const Plan& p_;
    int n_;
    double primera_ = 0, segunda_ = 0;
};

// The annex numbers one save gives: for each stored annex, its work number
// and concession or block -> its stored number. The rows of the sector group
// (additions, deductions, legal distribution, other additions and
// deductions, other expenses) follow their annex with them.
struct Numeracion {
    using Clave = QPair<int, QString>;
    QHash<Clave, int> mineria, hidrocarburos;
    QHash<QString, int> codigoMineria, codigoHidrocarburos;  // first annex of each concession or block

    void Anota(bool mineria_, int viejo, const QString& codigo, int nuevo) {
        const QString c = codigo.toUpper();
        (mineria_ ? mineria : hidrocarburos).insert({viejo, c}, nuevo);
        auto& porCodigo = mineria_ ? codigoMineria : codigoHidrocarburos;
        if (!porCodigo.contains(c)) porCodigo.insert(c, nuevo);
    }
    // The stored number of a row's annex: its own annex (number and code), or
    // else the annex of its concession or block; false when no stored annex has it.
    bool Busca(int viejo, const QString& codigo, int* nuevo) const {
        const QString c = codigo.toUpper();
        for (const auto* h : {&mineria, &hidrocarburos})
            if (const auto it = h->constFind({viejo, c}); it != h->constEnd()) return *nuevo = *it, true;
        for (const auto* h : {&codigoMineria, &codigoHidrocarburos})
            if (const auto it = h->constFind(c); it != h->constEnd()) return *nuevo = *it, true;
        return false;
    }
};

// Adds the rows of one work table to its stored table.
void Agrega(const VentanaGrabacion& v, const Detalle& d, const QString& ruc, Numeracion& numeracion) {
    const QString tabla = QLatin1String(d.tabla), trabajo = QStringLiteral("TMP") + tabla;
    const Tabla* ta = Esquema::Busca(tabla);
    const Tabla* tt = Esquema::Busca(trabajo);
    if (!ta || !tt) return;
    const Plan p = Planifica(d, *ta, *tt);
    QString sql = QStringLiteral("SELECT * FROM ") + trabajo;
    QVariantList valores;
    if (d.especial == Especial::DetBas) {
        sql += kClave + QStringLiteral(" AND tipo IN ('T', 'P', 'V')");
        valores = {ruc, sEjercicio, sCodFormulario};
    }
    InsercionNativa ins(tabla, p.ultima + 1);
    // Forward only: the rows are streamed, never held whole.
    LecturaNativa q(ins.Base(), sql + QLatin1String(d.orden), valores);
    int contador = 1;
    if (d.especial == Especial::Mineria) {
        const QVariant ceros = dbBase.Valor(QStringLiteral("SELECT count(*) FROM TMPFQVRMINERIA WHERE nro_anexo = 0"));
        contador = ceros.toInt() > 0 ? 0 : 1;
    }
    const int anexoTrabajo = tt->Indice(QStringLiteral("nro_anexo"));
    // The concession or block of an annex table, and of a sector-group row.
    const int codigoAnexo = d.especial == Especial::Mineria ? tt->Indice(QStringLiteral("nro_concesion"))
                                                            : tt->Indice(QStringLiteral("nro_lote"));
    const int loteTrabajo = tt->Indice(QStringLiteral("num_conc_lote"));
    QSet<QString> claves;  // stored keys already written by this step
    QList<QVariant> fijado(p.ultima);  // values the commit sets itself
    ControlNativo control(p, d.n);
    while (q.Siguiente()) {
        for (int i : p.fijadas) fijado[i] = p.origen[i] >= 0 ? q.Valor(p.origen[i]) : QVariant();
        if (d.especial == Especial::Balance) {
            const QVariant k[4] = {6, ruc, sEjercicio, sCodFormulario};
            for (int j = 0; j < 4; ++j) fijado[p.clave[j]] = k[j];
            fijado[p.indica] = QVariant();
        }
        if (d.especial == Especial::DetVar) fijado[p.doc] = v.sRuc;
        if (d.especial == Especial::Creditos) {
            // Joined to an empty text: a Null is stored as "".
            const QString t = fijado[p.credito].toString();
            fijado[p.credito] = t.isNull() ? QString("") : t;
        }
        if (d.especial == Especial::Desmedros && q.Valor(p.destruccion).toInt() != 2) fijado[p.juzgado] = QStringLiteral("1");
        if (p.sigueAnexo) {
            int nuevo = 0;
            // A row of no stored annex belongs to nothing the return keeps.
            if (!numeracion.Busca(q.Valor(anexoTrabajo).toInt(), q.Valor(loteTrabajo).toString(), &nuevo)) continue;
            fijado[p.anexo] = nuevo;
            QStringList clave;
            for (int i : std::as_const(p.clavePrimaria))
                clave << (p.fijada[i] ? fijado[i] : p.origen[i] >= 0 ? q.Valor(p.origen[i]) : QVariant()).toString().toUpper();
            if (claves.contains(clave.join(QChar(1)))) continue;  // a stale copy of a row already written
            claves.insert(clave.join(QChar(1)));
        } else if (d.especial == Especial::Mineria) {
            fijado[p.anexo] = q.Valor(anexoTrabajo).toInt() == 0 ? 0 : contador;
            numeracion.Anota(true, q.Valor(anexoTrabajo).toInt(), q.Valor(codigoAnexo).toString(), fijado[p.anexo].toInt());
            ++contador;
        } else if (d.especial == Especial::Bloque || d.especial == Especial::AdicSector) {
            fijado[p.anexo] = contador++;
            if (codigoAnexo >= 0)
                numeracion.Anota(false, q.Valor(anexoTrabajo).toInt(), q.Valor(codigoAnexo).toString(),
                                 fijado[p.anexo].toInt());
        }
        control.Inicia();
        for (int i = 0; i < p.ultima; ++i) {
            if (p.fijada[i]) {
                control.Suma(i, fijado[i]);
                ins.Liga(i, fijado[i]);
            } else if (p.origen[i] >= 0) {
                sqlite3_value* valor = q.Nativo(p.origen[i]);
                control.Suma(i, valor);
                ins.Liga(i, valor);
            } else {
                ins.Liga(i, QVariant());
            }
        }
        ins.Liga(p.ultima, control.Resultado());
        ins.Inserta();
    }
}

// The exercise's result row of the trial balance, from the four boxes 240-243.
void FilaResultado(const VentanaGrabacion& v, const QString& ruc) {
    const QString codigo = sPlan == QLatin1String("2") ? QStringLiteral("89") : QStringLiteral("891");
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario, codigo};
    const QString donde = kClave + QStringLiteral(" AND codigo = ?");
    QVariant id = dbBase.Valor(QStringLiteral("SELECT rowid FROM FQVUBALANCE") + donde, clave);
    if (!id.isValid()) {
        Ejecuta(QStringLiteral("INSERT INTO FQVUBALANCE (tip_doc_d, doc_id_d, periodo, formulario, codigo) VALUES (6, ?, ?, ?, ?)"), clave);
        id = dbBase.Valor(QStringLiteral("SELECT rowid FROM FQVUBALANCE") + donde, clave);
    }
    Ejecuta(QStringLiteral("UPDATE FQVUBALANCE SET cuenta_bal_a = ?, cuenta_bal_p = ?, result_nat_p = ?, result_nat_g = ? WHERE rowid = ?"),
            {v.Caja(240), v.Caja(241), v.Caja(242), v.Caja(243), id});
    RecalculaControl(QStringLiteral("FQVUBALANCE"), id.toLongLong(), 5);
}

void Borra(const QString& tabla, const QString& ruc) {
    if (!Esquema::EsTabla(tabla)) return;
    Ejecuta(QStringLiteral("DELETE FROM ") + tabla + kClave, {ruc, sEjercicio, sCodFormulario});
}
}  // namespace

void GrabaTablasDetalle(VentanaGrabacion& v, const QString& ruc) {
    Numeracion numeracion;
    for (const Detalle& d : Detalles()) {
        if (d.borra) Borra(QLatin1String(d.tabla), ruc);
        if (!Cumple(v, d.cond)) continue;
        Agrega(v, d, ruc, numeracion);
        if (d.especial == Especial::Balance) FilaResultado(v, ruc);
    }
}

void CopiaPosicional(const QString& tabla, const QString& ruc) {
    if (!Esquema::EsTabla(tabla) || !Esquema::EsTabla(QStringLiteral("TMP") + tabla)) return;
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario};
    Borra(tabla, ruc);
    Ejecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" SELECT * FROM TMP") + tabla + kClave, clave);
}

void GrabaTablasAnexas(VentanaGrabacion& v, const QString& ruc) {
    static const QList<QStringList> kGrupos = {{"FQVUCOLCAB", "FQVUCOLDET"}, {"FQVUALQUILER"}, {"FQVUEXPORTA"}, {"FQVWGASINV"},
                                               {"FQVUNODOMIC"}, {"FQVURTAFTEEXT"}, {"FQVXIDERTA", "FQVWVEHIC"}};
    for (const QStringList& g : kGrupos) {
        const bool renta = v.DeclaraRenta();  // read once per group
        for (const QString& t : g) {
            if (!renta) Borra(t, ruc);
            else if (v.CopiaTabla) {
                Borra(t, ruc);  // the window's copy deletes too; ours surfaces a failure
                v.CopiaTabla(t, ruc);
            } else CopiaPosicional(t, ruc);
        }
    }
}

void BorraAnexosDeclaracion(const QString& ruc) {
    for (const char* t : {"FQVGGNDOMRRTA", "FQVGCASEF", "FQVGMOV_IME", "FQVGMOVDA_IME", "FQVRMINERIA", "FQVKOPERFIN", "FQVGPEREXTRA",
                          "FQVGREGALIAS", "FQVGSOCIOS", "ACTA", "FQVJDISLEG", "FQVLADICDEDUC", "FQVRADMINH", "FQVRDEMINH",
                          "FQVKDESUSO", "FQVKOTRAS", "FQVKREOEMP", "FQVWVEHIC", "FQVUEXPORTA", "FQVUALQUILER", "FQVUOTRGAS",
                          "FQVUCOLCAB", "FQVUCOLDET", "FQVUNODOMIC", "FQVWGASINV", "FQVURTAFTEEXT"})
        Borra(QLatin1String(t), ruc);
}

}  // namespace Grabacion
