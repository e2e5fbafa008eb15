#include <QSqlDriver>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sqlite3.h>

#include "Control.h"
#include "Esquema.h"
#include "Globales.h"
#include "Grabacion.h"

// Commit of the detail work tables into their stored tables. Each work table
// is copied by one INSERT ... SELECT inside the engine, no row passing
// through the program: the values the commit sets itself are expressions of
// the statement, and each row's control number is summed by a function
// registered on the connection over the values the row is stored with.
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
    // The donations go with casilla 227's figure, which the save stores
    // before the question is answered too ("No" closes and empties the box).
    case Cond::Donaciones:
        return renta && !v.Elegida("OptDonaciones", 0) && !v.Caja(227).trimmed().isEmpty() &&
               v.caja227Habilitada;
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

// The class letters orv_control_fila reads.
QChar Letra(Control::Clase c) {
    switch (c) {
    case Control::Clase::Numero: return u'N';
    case Control::Clase::Fecha: return u'F';
    case Control::Clase::Texto: return u'T';
    case Control::Clase::Otro: break;
    }
    return u'O';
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

sqlite3* Nativa() {
    const QVariant h = dbBase.Conexion().driver()->handle();
    sqlite3* db = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.data()) : nullptr;
    if (!db) throw Fallo{ErrorSQL{3051, QStringLiteral("Sin conexión.")}};
    return db;
}

QVariant ValorDe(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL: return QVariant();
    default: return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    }
}

// The row control number summed column by column on the values as SQLite
// holds them. Whole numbers and plain ASCII texts, nearly every value of a
// return, are summed straight from their bytes; any other value goes through
// the checksum's own text form. Either way the digits are those CalculaControl
// gives for the row.
class ControlNativo {
public:
    ControlNativo(const char* clases, int n) : clases_(clases), n_(n) {}
    void Suma(int i, sqlite3_value* v) {
        const int tipo = sqlite3_value_type(v);
        if (tipo == SQLITE_NULL) return;
        const Control::Clase clase = Clase(i);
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
        const QString t = Control::TextoColumna({ValorDe(v), clase});
        if (i < n_) primera_ += Control::AporteNumero(t);
        else segunda_ += Control::SumaCaracteres(t);
    }
    QString Resultado() const { return Control::Resultado(primera_, segunda_); }
    // The same six digits written straight, for sums whose last three digits
    // are a plain number (any sum but an overflowed one); false otherwise.
    bool Digitos(char* r) const { return TresUltimos(primera_, r) && TresUltimos(segunda_, r + 3); }

private:
    static constexpr sqlite3_int64 kLimite = 1000000000000000LL;
    static bool TresUltimos(double suma, char* r) {
        const double resto = std::fmod(std::round(std::fabs(suma)), 1000.0);
        if (!(resto >= 0 && resto < 1000)) return false;
        const int n = static_cast<int>(resto);
        r[0] = static_cast<char>('0' + n / 100);
        r[1] = static_cast<char>('0' + n / 10 % 10);
        r[2] = static_cast<char>('0' + n % 10);
        return true;
    }
    // One letter per stored column: N number, F date, T text, anything else other.
    Control::Clase Clase(int i) const {
        switch (clases_[i]) {
        case 'N': return Control::Clase::Numero;
        case 'F': return Control::Clase::Fecha;
        case 'T': return Control::Clase::Texto;
        default: return Control::Clase::Otro;
        }
    }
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
    const char* clases_;
    int n_;
    double primera_ = 0, segunda_ = 0;
};

// orv_control_fila(N, clases, v0, v1, ...): the control number of a row whose
// stored columns before cNumero hold v0, v1, ... ("" when N passes the row's
// end, as CalculaControl gives).
void FnControlFila(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const int n = sqlite3_value_int(argv[0]);
    const char* clases = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int columnas = argc - 2;
    if (!clases || sqlite3_value_bytes(argv[1]) < columnas) {
        sqlite3_result_error(ctx, "orv_control_fila: faltan las clases de las columnas", -1);
        return;
    }
    if (n > columnas + 1) {
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
        return;
    }
    ControlNativo control(clases, n);
    for (int i = 0; i < columnas; ++i) control.Suma(i, argv[i + 2]);
    char r[8];
    if (control.Digitos(r)) {
        sqlite3_result_text(ctx, r, 6, SQLITE_TRANSIENT);
        return;
    }
    const QByteArray t = control.Resultado().toLatin1();
    sqlite3_result_text(ctx, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

// orv_entero(v): the whole number a value reads as, as the window's values
// are read (a text that is no whole number reads 0).
void FnEntero(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int64(ctx, ValorDe(argv[0]).toInt()); }

void RegistraFuncionesCommit(sqlite3* db) {
    struct F {
        const char* nombre;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    for (const F& f : {F{"orv_control_fila", -1, FnControlFila}, F{"orv_entero", 1, FnEntero}})
        if (sqlite3_create_function_v2(db, f.nombre, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.fn, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            throw Fallo{ErrorSQL{3000, QStringLiteral("No se pudieron registrar las funciones SQL.")}};
}

// One statement run on the connection's native handle, its parameters
// numbered ?1, ?2, ... as given.
void EjecutaNativa(sqlite3* db, const QString& sql, const QVariantList& valores) {
    if (ErrorSQL causa; dbBase.TransaccionPerdida(&causa)) throw Fallo{causa};
    sqlite3_stmt* st = nullptr;
    auto falla = [&](int rc) {
        const QString texto = QString::fromUtf8(sqlite3_errmsg(db));
        const int ext = sqlite3_extended_errcode(db);
        sqlite3_finalize(st);
        throw Fallo{ErrorMotor(ext ? ext : rc, texto, sql)};
    };
    const QByteArray u = sql.toUtf8();
    if (const int rc = sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &st, nullptr); rc != SQLITE_OK) falla(rc);
    for (int i = 0; i < sqlite3_bind_parameter_count(st) && i < valores.size(); ++i) {
        const QVariant& v = valores[i];
        const int k = i + 1;
        if (v.isNull()) sqlite3_bind_null(st, k);
        else if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong) sqlite3_bind_int64(st, k, v.toLongLong());
        else {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(st, k, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        }
    }
    if (const int rc = sqlite3_step(st); rc != SQLITE_DONE) falla(rc);
    sqlite3_finalize(st);
}

// Where each stored column takes its value from, worked out once per table.
struct Plan {
    QList<int> origen;  // work column per stored column, -1 = none
    QList<Control::Clase> clase;
    int ultima = -1, anexo = -1, doc = -1, credito = -1, juzgado = -1, destruccion = -1, indica = -1;
    int lote = -1;           // the concession or block a row of the sector group belongs to
    bool sigueAnexo = false;  // the row's annex number follows its annex's new number
    int clave[4] = {-1, -1, -1, -1};
    QList<bool> fijada;  // per stored column: the commit sets its value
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
        if (i >= 0 && i < p.ultima) p.fijada[i] = true;
    return p;
}

// The stored row's values as expressions over one work row. Statements that
// use them bind ?1 N, ?2 the column classes, ?3 the RUC, ?4 the year, ?5 the
// form code, ?6 the window's RUC, ?7 the first mining annex number.
QStringList Expresiones(const Detalle& d, const Plan& p, const Tabla& trabajo) {
    QStringList expr;
    for (int i = 0; i < p.ultima; ++i) {
        const QString origen = p.origen[i] >= 0 ? trabajo.columnas[p.origen[i]].nombre : QStringLiteral("NULL");
        QString e = origen;
        if (p.sigueAnexo && i == p.anexo) {
            e = QStringLiteral("orv_anexo");
        } else if (p.fijada[i]) {
            switch (d.especial) {
            case Especial::Balance: {
                const int k = static_cast<int>(std::find(std::begin(p.clave), std::end(p.clave), i) - std::begin(p.clave));
                e = k < 4 ? (k == 0 ? QStringLiteral("6") : QStringLiteral("?%1").arg(k + 2)) : QStringLiteral("NULL");
                break;
            }
            case Especial::DetVar: e = QStringLiteral("?6"); break;
            // Joined to an empty text: a Null is stored as "".
            case Especial::Creditos: e = QStringLiteral("ifnull(CAST(%1 AS TEXT), '')").arg(origen); break;
            case Especial::Desmedros:
                e = QStringLiteral("CASE WHEN orv_entero(%1) <> 2 THEN '1' ELSE %2 END").arg(trabajo.columnas[p.destruccion].nombre, origen);
                break;
            case Especial::Mineria:
                e = QStringLiteral("CASE WHEN orv_entero(%1) = 0 THEN 0 ELSE orv_fila - 1 + ?7 END")
                        .arg(trabajo.columnas[trabajo.Indice(QStringLiteral("nro_anexo"))].nombre);
                break;
            default: e = QStringLiteral("orv_fila"); break;
            }
        }
        expr << e;
    }
    return expr;
}

// The annex numbers one save gives, kept while the save runs: for each
// stored mining concession or hydrocarbon block, its work number and code ->
// its stored number. The rows of the sector group (additions, deductions,
// legal distribution, other additions and deductions, other expenses) follow
// their annex with it.
void IniciaNumeracion() {
    Ejecuta(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS orv_numeracion (mineria INTEGER, viejo INTEGER, codigo TEXT, nuevo INTEGER)"));
    Ejecuta(QStringLiteral("DELETE FROM temp.orv_numeracion"));
}

// Records the numbers the copy of an annex table gave, with the same
// numbering expressions as the copy.
void AnotaNumeracion(sqlite3* db, const Detalle& d, int inicio) {
    if (d.especial == Especial::Mineria)
        EjecutaNativa(db, QStringLiteral("INSERT INTO temp.orv_numeracion SELECT 1, orv_entero(nro_anexo), upper(ifnull(nro_concesion, '')), "
                                         "CASE WHEN orv_entero(nro_anexo) = 0 THEN 0 ELSE orv_fila - 1 + ?1 END "
                                         "FROM (SELECT *, row_number() OVER (ORDER BY nro_anexo, rowid) AS orv_fila FROM TMPFQVRMINERIA)"),
                      {inicio});
    else if (d.especial == Especial::Bloque && QLatin1String(d.tabla) == QLatin1String("FQVJHIDROCAR"))
        EjecutaNativa(db, QStringLiteral("INSERT INTO temp.orv_numeracion SELECT 0, orv_entero(nro_anexo), upper(ifnull(nro_lote, '')), "
                                         "row_number() OVER (ORDER BY rowid) FROM TMPFQVJHIDROCAR"),
                      {});
}

// The stored annex number of a sector-group work row (Null when none).
QString AnexoNuevo() {
    return QStringLiteral(
        "coalesce((SELECT n.nuevo FROM temp.orv_numeracion n WHERE n.viejo = orv_entero(nro_anexo) "
        "AND n.codigo = upper(ifnull(num_conc_lote, '')) ORDER BY n.mineria DESC LIMIT 1), "
        "(SELECT min(n.nuevo) FROM temp.orv_numeracion n WHERE n.mineria = 1 AND n.codigo = upper(ifnull(num_conc_lote, ''))), "
        "(SELECT min(n.nuevo) FROM temp.orv_numeracion n WHERE n.mineria = 0 AND n.codigo = upper(ifnull(num_conc_lote, ''))))");
}

bool Numera(const Detalle& d) {
    return d.especial == Especial::Mineria || d.especial == Especial::Bloque || d.especial == Especial::AdicSector;
}

// A work table whose rows go over unchanged but for a few values of their
// own: every stored column comes from the work column at its place, the
// two tables are declared alike, and no row is numbered or filtered.
bool CopiaDirecta(const Detalle& d, const Plan& p, const Tabla& almacen, const Tabla& trabajo) {
    if (Numera(d) || p.sigueAnexo || d.especial == Especial::Balance || d.especial == Especial::DetBas || d.columnas || *d.orden) return false;
    if (almacen.columnas.size() != trabajo.columnas.size()) return false;
    for (int i = 0; i <= p.ultima; ++i) {
        const Columna &a = almacen.columnas[i], &t = trabajo.columnas[i];
        if (i < p.ultima && p.origen[i] != i) return false;
        if (a.nombre.compare(t.nombre, Qt::CaseInsensitive) != 0 || Esquema::DefinicionColumna(a, almacen.clave.contains(a.nombre, Qt::CaseInsensitive)) !=
                                                                        Esquema::DefinicionColumna(t, trabajo.clave.contains(t.nombre, Qt::CaseInsensitive)))
            return false;
    }
    return almacen.clave.join(u',').compare(trabajo.clave.join(u','), Qt::CaseInsensitive) == 0;
}

// The copy of the work table in one INSERT ... SELECT whose last column, the
// control number, is summed over the same expressions as the row's values.
QString SentenciaCopia(const Detalle& d, const Plan& p, const Tabla& almacen, const Tabla& trabajo) {
    const QString lista = Expresiones(d, p, trabajo).join(QStringLiteral(", "));
    QString desde = trabajo.nombre;
    QString orden = QLatin1String(d.orden);
    QString conflicto;
    if (p.sigueAnexo) {
        // A row takes the stored number of its annex (found by the annex's
        // work number and concession or block, else by its concession or
        // block alone); a row of no stored annex belongs to nothing the
        // return keeps, and a stale copy of a row already written is passed over.
        desde = QStringLiteral("(SELECT *, rowid AS orv_id, %1 AS orv_anexo FROM %2) WHERE orv_anexo IS NOT NULL")
                    .arg(AnexoNuevo(), trabajo.nombre);
        orden = QStringLiteral(" ORDER BY orv_id");
        conflicto = QStringLiteral(" ON CONFLICT DO NOTHING");
    } else if (Numera(d)) {
        // Rows are numbered in the order they are read: by annex for mining,
        // as stored for the other annexes.
        const QString por = d.especial == Especial::Mineria ? QStringLiteral("nro_anexo, rowid") : QStringLiteral("rowid");
        desde = QStringLiteral("(SELECT *, row_number() OVER (ORDER BY %1) AS orv_fila FROM %2)").arg(por, trabajo.nombre);
        orden = QStringLiteral(" ORDER BY orv_fila");
    } else if (CopiaDirecta(d, p, almacen, trabajo) && !almacen.clave.isEmpty()) {
        // In key order the stored table's key grows at its end, which spares
        // the engine a search through the whole key for every row.
        orden = QStringLiteral(" ORDER BY ") + almacen.clave.join(QStringLiteral(", "));
    }
    QString donde;
    if (d.especial == Especial::DetBas)
        donde = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ?3 AND PERIODO = ?4 AND FORMULARIO = ?5 AND tipo IN ('T', 'P', 'V')");
    return QStringLiteral("INSERT INTO ") + almacen.nombre + QStringLiteral(" SELECT ") + lista + QStringLiteral(", orv_control_fila(?1, ?2, ") +
           lista + QStringLiteral(") FROM ") + desde + donde + orden + conflicto;
}

// After a whole-row copy into an empty stored table: the values the commit
// sets itself and the control number, over the rows as they were copied.
QString SentenciaControl(const Detalle& d, const Plan& p, const Tabla& almacen) {
    const QStringList expr = Expresiones(d, p, almacen);
    QString sets;
    for (int i = 0; i < p.ultima; ++i)
        if (p.fijada[i]) sets += almacen.columnas[i].nombre + QStringLiteral(" = ") + expr[i] + QStringLiteral(", ");
    return QStringLiteral("UPDATE ") + almacen.nombre + QStringLiteral(" SET ") + sets + almacen.columnas[p.ultima].nombre +
           QStringLiteral(" = orv_control_fila(?1, ?2, ") + expr.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Adds the rows of one work table to its stored table.
void Agrega(const VentanaGrabacion& v, const Detalle& d, const QString& ruc) {
    const QString tabla = QLatin1String(d.tabla), trabajo = QStringLiteral("TMP") + tabla;
    const Tabla* ta = Esquema::Busca(tabla);
    const Tabla* tt = Esquema::Busca(trabajo);
    if (!ta || !tt) return;
    const Plan p = Planifica(d, *ta, *tt);
    QString clases;
    for (Control::Clase c : p.clase) clases += Letra(c);
    int inicio = 1;
    if (d.especial == Especial::Mineria) {
        const QVariant ceros = dbBase.Valor(QStringLiteral("SELECT count(*) FROM TMPFQVRMINERIA WHERE nro_anexo = 0"));
        inicio = ceros.toInt() > 0 ? 0 : 1;
    }
    sqlite3* db = Nativa();
    RegistraFuncionesCommit(db);
    const QVariantList parametros = {d.n, clases, ruc, sEjercicio, sCodFormulario, v.sRuc, inicio};
    if (CopiaDirecta(d, p, *ta, *tt) && !dbBase.HayFila(QStringLiteral("SELECT 1 FROM ") + tabla + QStringLiteral(" LIMIT 1"))) {
        // Into an empty table the engine moves whole records, as stored, with
        // none of the per-column work of a row-by-row copy.
        EjecutaNativa(db, QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" SELECT * FROM ") + trabajo, {});
        EjecutaNativa(db, SentenciaControl(d, p, *ta), parametros);
    } else {
        EjecutaNativa(db, SentenciaCopia(d, p, *ta, *tt), parametros);
    }
    AnotaNumeracion(db, d, inicio);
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
    const Tabla* t = Esquema::Busca(tabla);
    if (!t) return;
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario};
    // A table that holds this return only is emptied whole, which the engine
    // does without visiting its rows. The key's first columns are the
    // declaration key, so both looks run on the key's index.
    static const QStringList kDeclaracion = {"tip_doc_d", "doc_id_d", "periodo", "formulario"};
    const bool soloEsta = t->clave.size() >= 4 && t->clave.mid(0, 4).join(u',').compare(kDeclaracion.join(u','), Qt::CaseInsensitive) == 0 &&
                          !dbBase.HayFila(QStringLiteral("SELECT 1 FROM ") + tabla +
                                              QStringLiteral(" WHERE (tip_doc_d, doc_id_d, periodo, formulario) < (6, ?, ?, ?) LIMIT 1"),
                                          clave) &&
                          !dbBase.HayFila(QStringLiteral("SELECT 1 FROM ") + tabla +
                                              QStringLiteral(" WHERE (tip_doc_d, doc_id_d, periodo, formulario) > (6, ?, ?, ?) LIMIT 1"),
                                          clave);
    if (soloEsta) Ejecuta(QStringLiteral("DELETE FROM ") + tabla);
    else Ejecuta(QStringLiteral("DELETE FROM ") + tabla + kClave, clave);
}
}  // namespace

void GrabaTablasDetalle(VentanaGrabacion& v, const QString& ruc) {
    IniciaNumeracion();
    for (const Detalle& d : Detalles()) {
        if (d.borra) Borra(QLatin1String(d.tabla), ruc);
        if (!Cumple(v, d.cond)) continue;
        Agrega(v, d, ruc);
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
