#include "Base.h"
#include "DiarioTrabajo.h"

#include <QSqlRecord>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <atomic>
#include <thread>
#include <cerrno>
#include <cstdlib>

#include "Esquema.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Perfil.h"
#include "Vb.h"

BaseDatos dbBase;

namespace {
std::atomic<int> g_conexiones{0};
std::function<void(int)> g_fin;
}  // namespace

namespace {

// The engine's result codes for what lies outside the statement, and the
// system's numbers for them. textoSistema: the system's text says more to the
// user than the engine's ("database or disk is full").
struct CodigoMotor {
    int codigo;
    int numero;
    bool textoSistema;
};
const CodigoMotor kCodigosMotor[] = {
    {SQLITE_BUSY, 3218, true},       // 3051 while the database is being opened
    {SQLITE_LOCKED, 3218, true},     //
    {SQLITE_CANTOPEN, 3024, true},   //
    {SQLITE_NOTADB, 3343, true},     //
    {SQLITE_READONLY, 3027, true},   //
    {SQLITE_FULL, 3026, true},       //
    {SQLITE_IOERR, 3043, true},      //
    {SQLITE_MISMATCH, 3464, false},  //
    {SQLITE_CONSTRAINT, 3022, false},
};

const CodigoMotor* PorCodigo(int codigo) {
    for (const CodigoMotor& c : kCodigosMotor)
        if (c.codigo == (codigo & 0xFF)) return &c;
    return nullptr;
}

// The number an engine message names on its own; 0 when it names none.
int NumeroPorMensaje(const QString& mensaje, const QString& sql) {
    const QString m = mensaje.toLower();
    const QString s = sql.trimmed().left(12).toUpper();
    if (m.contains(QLatin1String("already exists"))) {
        if (m.startsWith(QLatin1String("index"))) return 3375;
        return 3010;
    }
    if (m.contains(QLatin1String("duplicate column name"))) return 3380;
    if (m.contains(QLatin1String("no such table"))) return s.startsWith(QLatin1String("DROP")) ? 3376 : 3078;
    if (m.contains(QLatin1String("no such index"))) return 3372;
    if (m.contains(QLatin1String("no such column"))) return 3265;
    if (m.contains(QLatin1String("unique constraint failed")) ||
        m.contains(QLatin1String("primary key must be unique")))
        return 3022;
    if (m.contains(QLatin1String("not null constraint failed"))) {
        // "NOT NULL constraint failed: T.c": a key column gives the key error.
        const QString cual = mensaje.section(u':', 1).trimmed();
        const QString tabla = cual.section(u'.', 0, 0), col = cual.section(u'.', 1);
        if (const Tabla* t = Esquema::Busca(tabla)) {
            for (const QString& k : t->clave)
                if (k.compare(col, Qt::CaseInsensitive) == 0) return 3058;
        }
        return 3314;
    }
    if (m.contains(QLatin1String("check constraint failed"))) {
        if (m.contains(QLatin1String("zl_"))) return 3315;
        if (m.contains(QLatin1String("len_"))) return 3163;
        return 3317;
    }
    if (m.contains(QLatin1String("syntax error")) || m.contains(QLatin1String("incomplete input")))
        return 3075;
    if (m.contains(QLatin1String("no such function"))) return 3085;
    if (m.contains(QLatin1String("desbordamiento"))) return 6;
    if (m.contains(QLatin1String("no transaction is active"))) return 3034;
    return 0;
}

}  // namespace

int NumeroJet(int codigo, const QString& mensaje, const QString& sql) {
    if (const int n = NumeroPorMensaje(mensaje, sql)) return n;
    if (const CodigoMotor* c = PorCodigo(codigo))
        return c->numero == 3218 && sql.trimmed().isEmpty() ? 3051 : c->numero;
    return 3000;
}

ErrorSQL CausaDelSistema(sqlite3* motor, const ErrorSQL& e) {
    if (!motor || (e.numero != 3043 && e.numero != 3024)) return e;
    const int codigo = sqlite3_system_errno(motor);
    if (codigo == ENOSPC || codigo == EDQUOT) return {3026, DescripcionJet(3026)};
    return e;
}

ErrorSQL ErrorMotor(int codigo, const QString& mensaje, const QString& sql) {
    const int n = NumeroJet(codigo, mensaje, sql);
    const CodigoMotor* c = NumeroPorMensaje(mensaje, sql) ? nullptr : PorCodigo(codigo);
    return {n, c && c->textoSistema ? DescripcionJet(n) : mensaje};
}

QString DescripcionJet(int numero) {
    struct T {
        int n;
        const char* t;
    };
    static const T kTextos[] = {
        {6, "Desbordamiento"},
        {3010, "La tabla ya existe."},
        {3022, "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores "
               "duplicados en el índice, clave principal o relación."},
        {3024, "No se encuentra el archivo."},
        {3026, "No hay suficiente espacio en el disco."},
        {3027, "No se puede actualizar. La base de datos o el objeto es de sólo lectura."},
        {3034, "Intentó confirmar o deshacer una transacción sin antes iniciar una transacción."},
        {3035, "El sistema no tiene recursos suficientes."},
        {3043, "Error de disco o de red."},
        {3051, "El motor de base de datos no puede abrir el archivo. Ya está abierto en modo exclusivo por "
               "otro usuario."},
        {3058, "El índice o la clave principal no puede contener un valor nulo."},
        {3075, "Error de sintaxis en la expresión de consulta."},
        {3078, "El motor de base de datos no encuentra la tabla o consulta de entrada."},
        {3163, "El campo es demasiado pequeño para aceptar la cantidad de datos que intentó agregar."},
        {3218, "No se pudo actualizar; bloqueado actualmente."},
        {3265, "No se encontró el elemento en esta colección."},
        {3314, "El campo no puede contener un valor nulo."},
        {3315, "El campo no puede ser una cadena de longitud cero."},
        {3343, "Formato de base de datos no reconocido."},
        {3376, "La tabla no existe."},
        {3380, "El campo ya existe en la tabla."},
        {3464, "No coinciden los tipos de datos en la expresión de criterios."},
    };
    for (const T& t : kTextos)
        if (t.n == numero) return QString::fromUtf8(t.t);
    return QStringLiteral("Error definido por la aplicación o por el objeto.");
}

// ---------------------------------------------------------------- functions

namespace {

QString ArgTexto(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return QString();
    if (sqlite3_value_type(v) == SQLITE_FLOAT) return QString::number(sqlite3_value_double(v), 'g', 15);
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)));
}

void DevuelveTexto(sqlite3_context* ctx, const QString& s) {
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

void DevuelveNumero(sqlite3_context* ctx, const Decimal& d) {
    if (d.Trunca(0) == d && d.Abs() < Decimal(1000000000000000000LL))
        sqlite3_result_int64(ctx, d.AEntero());
    else
        sqlite3_result_double(ctx, d.ADouble());
}

// The overflow of a number routine fails the statement; no exception may
// cross the engine.
void DevuelveDesbordamiento(sqlite3_context* ctx, const ErrorEjecucion& e) {
    const QByteArray b = e.descripcion.toUtf8();
    sqlite3_result_error(ctx, b.constData(), b.size());
}

void FnVal(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_INTEGER) return sqlite3_result_int64(ctx, sqlite3_value_int64(a[0]));
    if (sqlite3_value_type(a[0]) == SQLITE_FLOAT) return sqlite3_result_double(ctx, sqlite3_value_double(a[0]));
    const QString t = ArgTexto(a[0]);
    try {
        DevuelveNumero(ctx, Vb::ValDec(t));
    } catch (const ErrorEjecucion&) {
        // Past the exact type: a double, as the engine's own val() gives.
        try {
            sqlite3_result_double(ctx, Vb::Val(t));
        } catch (const ErrorEjecucion& e) {
            DevuelveDesbordamiento(ctx, e);
        }
    }
}

void FnIsNumeric(sqlite3_context* ctx, int, sqlite3_value** a) {
    const int t = sqlite3_value_type(a[0]);
    sqlite3_result_int(ctx, t == SQLITE_INTEGER || t == SQLITE_FLOAT || (t != SQLITE_NULL && Vb::EsNumero(ArgTexto(a[0]))));
}

void FnMid(sqlite3_context* ctx, int n, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const int largo = n > 2 ? sqlite3_value_int(a[2]) : -1;
    DevuelveTexto(ctx, Vb::Mid(ArgTexto(a[0]), sqlite3_value_int(a[1]), largo));
}

void FnUcase(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    DevuelveTexto(ctx, ArgTexto(a[0]).toUpper());
}

void FnLcase(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    DevuelveTexto(ctx, ArgTexto(a[0]).toLower());
}

void FnLen(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, ArgTexto(a[0]).size());
}

void FnNz(sqlite3_context* ctx, int n, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) != SQLITE_NULL) return sqlite3_result_value(ctx, a[0]);
    if (n > 1) return sqlite3_result_value(ctx, a[1]);
    sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void FnFormat(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
    try {
        DevuelveTexto(ctx, Vb::Formato(ArgTexto(a[0]), ArgTexto(a[1])));
    } catch (const ErrorEjecucion& e) {
        DevuelveDesbordamiento(ctx, e);
    }
}

void FnCstr(sqlite3_context* ctx, int, sqlite3_value** a) { DevuelveTexto(ctx, ArgTexto(a[0])); }

// ISO date text to "dd/mm/yyyy" (comparisons of stored dates with typed ones).
void FnFechaDma(sqlite3_context* ctx, int, sqlite3_value** a) { DevuelveTexto(ctx, Vb::IsoADma(ArgTexto(a[0]))); }

}  // namespace

bool RegistraFunciones(QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return false;
    sqlite3* s = *static_cast<sqlite3* const*>(h.data());
    if (!s) return false;
    struct F {
        const char* nombre;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    static const F kFunciones[] = {
        {"val", 1, FnVal},       {"isnumeric", 1, FnIsNumeric}, {"mid", 2, FnMid},      {"mid", 3, FnMid},
        {"ucase", 1, FnUcase},  {"lcase", 1, FnLcase},
        {"len", 1, FnLen},       {"nz", 1, FnNz},               {"nz", 2, FnNz},        {"vbformat", 2, FnFormat},
        {"cstr", 1, FnCstr},     {"fechadma", 1, FnFechaDma},
    };
    bool ok = true;
    for (const F& f : kFunciones)
        ok &= sqlite3_create_function_v2(s, f.nombre, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.fn,
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
    return ok;
}

// ---------------------------------------------------------------- BaseDatos

// An opening started ahead on a worker thread (PreparaApertura).
struct BaseDatos::Apertura {
    enum Estado { SinArchivo, Abierta, Fallida };
    QString ruta;
    QString nombre;
    Estado estado = SinArchivo;
    ErrorSQL error;
    std::thread hilo;
};

BaseDatos::BaseDatos() = default;

BaseDatos::~BaseDatos() { Cierra(); }

namespace {
// Qt's SQL registry is gone once the application object is: the program's
// connection is closed before that, whatever path the program ends by.
void CierraAlSalir() { dbBase.Cierra(); }

// The engine's own handle of a connection; nullptr when there is none.
sqlite3* Manejador(const QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.data());
}

// Whether the engine could open the connection's file only for reading.
bool SoloLectura(const QSqlDatabase& db) {
    sqlite3* s = Manejador(db);
    return s && sqlite3_db_readonly(s, "main") == 1;
}

// Opens the connection `nombre` to an existing file: busy timeout, the
// registered functions, WAL, and a first read, where a database another
// program holds shows up (and where SQLite reads the schema). On failure the
// connection is gone again.
ErrorSQL AbreConexion(const QString& nombre, const QString& ruta) {
    ErrorSQL e;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(ruta);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            e = BaseDatos::ErrorDe(db.lastError());
            if (e.numero == 3000) e.numero = 3024;
        } else if (!RegistraFunciones(db)) {
            e = {3000, QStringLiteral("No se pudieron registrar las funciones SQL.")};
        } else {
            QSqlQuery q(db);
            // A database another program holds is the opening's own error.
            if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
                e = BaseDatos::ErrorDe(q.lastError());
                if (e.numero == 3218) e = {3051, DescripcionJet(3051)};
            } else if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
                e = BaseDatos::ErrorDe(q.lastError());
                if (e.numero == 3218) e = {3051, DescripcionJet(3051)};
            }
            q.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
        }
        // On a read-only file system (or a file the program may not write)
        // the engine opens the file for reading only and then cannot make its
        // journal, which it reports as a file it cannot open: the file is
        // there, and the cause is that it cannot be written.
        if ((e.numero == 3024 || e.numero == 3043) && SoloLectura(db)) e = {3027, DescripcionJet(3027)};
        e = CausaDelSistema(Manejador(db), e);
    }
    if (e.Hay()) {
        QSqlDatabase::database(nombre, false).close();
        QSqlDatabase::removeDatabase(nombre);
    }
    return e;
}
}  // namespace

void BaseDatos::RegistraCierre() {
    static bool registrado = false;
    if (this == &dbBase && !registrado && QCoreApplication::instance()) {
        qAddPostRoutine(CierraAlSalir);
        registrado = true;
    }
}

void BaseDatos::PreparaApertura(const QString& ruta) {
    DescartaApertura();
    // A relative path would name another file once the program changes its
    // current folder (LeeIni does).
    if (!QDir::isAbsolutePath(ruta)) return;
    RegistraCierre();
    apertura_ = std::make_unique<Apertura>();
    Apertura* a = apertura_.get();
    a->ruta = ruta;
    a->nombre = QStringLiteral("orv_%1").arg(++g_conexiones);
    QThread* destino = QThread::currentThread();
    a->hilo = std::thread([a, destino] {
        // Opening a missing file would create it: the file is looked for
        // again when the opening is taken.
        if (!QFileInfo(a->ruta).isFile()) return;
        a->error = AbreConexion(a->nombre, a->ruta);
        a->estado = a->error.Hay() ? Apertura::Fallida : Apertura::Abierta;
        // The connection is used from the thread that asked for it.
        if (a->estado == Apertura::Abierta) QSqlDatabase::database(a->nombre, false).driver()->moveToThread(destino);
    });
}

void BaseDatos::DescartaApertura() { Descarta(std::move(apertura_)); }

void BaseDatos::Descarta(std::unique_ptr<Apertura> a) {
    if (!a) return;
    if (a->hilo.joinable()) a->hilo.join();
    if (a->estado == Apertura::Abierta) {
        QSqlDatabase::database(a->nombre, false).close();
        QSqlDatabase::removeDatabase(a->nombre);
    }
}

bool BaseDatos::Abre(const QString& ruta, ErrorSQL* error) {
    std::unique_ptr<Apertura> previa = std::move(apertura_);
    Cierra();
    RegistraCierre();
    if (previa && previa->hilo.joinable()) previa->hilo.join();
    ErrorSQL e;
    if (!QFileInfo(ruta).isFile()) {
        Descarta(std::move(previa));
        e = {3024, DescripcionJet(3024)};
        if (error) *error = e;
        return false;
    }
    if (previa && previa->ruta == ruta && previa->estado != Apertura::SinArchivo) {
        if (previa->estado == Apertura::Abierta) nombre_ = previa->nombre;
        e = previa->error;
    } else {
        Descarta(std::move(previa));
        nombre_ = QStringLiteral("orv_%1").arg(++g_conexiones);
        e = AbreConexion(nombre_, ruta);
    }
    if (e.Hay()) {
        nombre_.clear();
        if (error) *error = e;
        return false;
    }
    ruta_ = ruta;
    nivel_ = 0;
    causa_ = {};
    nativa_ = Nativa();
    VigilaTrabajo();
    return true;
}

namespace {
// The engine's hooks on the connection: each row written counts while its
// transaction is open and is kept when it commits. A savepoint rolled back
// inside a transaction that commits still counts its rows: the return is
// then taken as changed, which only asks once more before leaving.
void FilaEscrita(void* vigia, int, const char*, const char* tabla, sqlite3_int64) {
    if (tabla && qstrnicmp(tabla, "TMP", 3) == 0) ++static_cast<BaseDatos::VigiaTrabajo*>(vigia)->pendientes;
}
int Confirmada(void* vigia) {
    auto* v = static_cast<BaseDatos::VigiaTrabajo*>(vigia);
    v->confirmados += v->pendientes;
    v->pendientes = 0;
    return 0;
}
void Deshecha(void* vigia) { static_cast<BaseDatos::VigiaTrabajo*>(vigia)->pendientes = 0; }
// A DELETE without a condition empties a table at once, without visiting its
// rows, and the update hook then hears nothing. Answering "ignore" for a
// delete from a work table makes the engine delete its rows one by one (the
// statement still runs whole), so every row it takes away is counted. A DROP
// TABLE asks about deleting from the table too, right after asking about the
// drop itself: there "ignore" would skip the drop, so that question is let pass.
int AutorizaSentencia(void* vigia, int accion, const char* tabla, const char*, const char*, const char*) {
    bool& tirando = static_cast<BaseDatos::VigiaTrabajo*>(vigia)->tirandoTabla;
    const bool trasTirar = tirando;
    tirando = accion == SQLITE_DROP_TABLE || accion == SQLITE_DROP_TEMP_TABLE;
    if (accion == SQLITE_DELETE && !trasTirar && tabla && qstrnicmp(tabla, "TMP", 3) == 0) return SQLITE_IGNORE;
    return SQLITE_OK;
}
}  // namespace

void BaseDatos::VigilaTrabajo() {
    vigia_ = {};
    sqlite3* s = nativa_;
    if (!s) return;
    sqlite3_update_hook(s, FilaEscrita, &vigia_);
    sqlite3_commit_hook(s, Confirmada, &vigia_);
    sqlite3_rollback_hook(s, Deshecha, &vigia_);
    sqlite3_set_authorizer(s, AutorizaSentencia, &vigia_);
}

void BaseDatos::Cierra() {
    TerminaDiario();
    DescartaApertura();
    if (nombre_.isEmpty()) return;
    preparadas_.clear();  // statements must go before their connection
    {
        QSqlDatabase db = QSqlDatabase::database(nombre_, false);
        if (db.isOpen()) {
            while (nivel_ > 0) Deshace();
            db.close();
        }
    }
    nativa_ = nullptr;
    QSqlDatabase::removeDatabase(nombre_);
    nombre_.clear();
    ruta_.clear();
}

bool BaseDatos::EstaAbierta() const {
    return !nombre_.isEmpty() && QSqlDatabase::database(nombre_, false).isOpen();
}

QSqlDatabase BaseDatos::Conexion() const { return QSqlDatabase::database(nombre_, false); }

ErrorSQL BaseDatos::ErrorDe(const QSqlError& e, const QString& sql) {
    if (e.type() == QSqlError::NoError) return {};
    bool ok = false;
    const int codigo = e.nativeErrorCode().toInt(&ok);
    QString texto = e.databaseText();
    if (texto.isEmpty()) texto = e.text();
    return ErrorMotor(ok ? codigo : SQLITE_ERROR, texto, sql.isEmpty() ? QStringLiteral("?") : sql);
}

sqlite3* BaseDatos::Nativa() const { return Manejador(Conexion()); }

bool BaseDatos::TransaccionPerdida(ErrorSQL* causa) {
    if (nivel_ <= 0 || !nativa_ || !sqlite3_get_autocommit(nativa_)) return false;
    if (!causa_.Hay()) causa_ = {3034, DescripcionJet(3034)};
    if (causa) *causa = causa_;
    return true;
}

void BaseDatos::AnotaPerdida(const ErrorSQL& e) {
    if (e.Hay() && nivel_ > 0 && !causa_.Hay() && TransaccionPerdida()) causa_ = e;
}

QSqlQuery BaseDatos::Consulta(const QString& sql, const QVariantList& valores, ErrorSQL* error) {
    QSqlQuery q(Conexion());
    q.setForwardOnly(false);
    ErrorSQL e;
    if (!EstaAbierta()) {
        e = {3420, QStringLiteral("La base de datos no está abierta.")};
    } else if (TransaccionPerdida(&e)) {
        // Written now, the statement would stand on its own outside the unit of work.
    } else if (!q.prepare(sql)) {
        e = ErrorDe(q.lastError(), sql);
    } else {
        for (const QVariant& v : valores) q.addBindValue(v);
        if (!q.exec()) e = CausaDelSistema(nativa_, ErrorDe(q.lastError(), sql));
        AnotaPerdida(e);
    }
    if (error) *error = e;
    return q;
}

ErrorSQL BaseDatos::Ejecuta(const QString& sql, const QVariantList& valores, int* filas) {
    ErrorSQL e;
    QSqlQuery q = Consulta(sql, valores, &e);
    if (filas) *filas = e.Hay() ? 0 : q.numRowsAffected();
    return e;
}

QVariant BaseDatos::Valor(const QString& sql, const QVariantList& valores, ErrorSQL* error) {
    QSqlQuery q = Consulta(sql, valores, error);
    if (q.isActive() && q.next()) return q.value(0);
    return QVariant();
}

bool BaseDatos::HayFila(const QString& sql, const QVariantList& valores, ErrorSQL* error) {
    QSqlQuery q = Consulta(sql, valores, error);
    return q.isActive() && q.next();
}

QList<QVariantList> BaseDatos::Repetida(const QString& sql, const QVariantList& valores, ErrorSQL* error) {
    QList<QVariantList> filas;
    ErrorSQL e;
    QSqlQuery suelta;  // when the kept set is full
    QSqlQuery* q = nullptr;
    if (!EstaAbierta()) {
        e = {3420, QStringLiteral("La base de datos no está abierta.")};
    } else if (TransaccionPerdida(&e)) {
        // As in Consulta: nothing runs outside the lost unit of work.
    } else if (auto it = preparadas_.find(sql); it != preparadas_.end()) {
        q = &it.value();
    } else {
        QSqlQuery nueva(Conexion());
        nueva.setForwardOnly(true);
        if (!nueva.prepare(sql)) e = ErrorDe(nueva.lastError(), sql);
        // A bounded set: texts built from changing parts would pile up.
        else if (preparadas_.size() < 256) q = &preparadas_.emplace(sql, std::move(nueva)).value();
        else q = &(suelta = std::move(nueva));
    }
    if (q) {
        for (int i = 0; i < valores.size(); ++i) q->bindValue(i, valores[i]);
        if (!q->exec()) {
            e = CausaDelSistema(nativa_, ErrorDe(q->lastError(), sql));
            AnotaPerdida(e);
        } else {
            const int columnas = q->record().count();
            while (q->next()) {
                QVariantList fila;
                for (int i = 0; i < columnas; ++i) fila << q->value(i);
                filas << fila;
            }
        }
        // Reset: a statement left open would hold the database.
        q->finish();
    }
    if (error) *error = e;
    return filas;
}

ErrorSQL BaseDatos::EjecutaControl(const QString& sql) {
    if (!EstaAbierta()) return {3420, QStringLiteral("La base de datos no está abierta.")};
    QSqlQuery q(Conexion());
    return q.exec(sql) ? ErrorSQL() : CausaDelSistema(nativa_, ErrorDe(q.lastError(), sql));
}

// The outermost level takes the write lock at once (BEGIN IMMEDIATE), so a
// read-then-write unit of work never interleaves with another program's
// writes; inner levels are savepoints.
bool BaseDatos::Inicia(ErrorSQL* error) {
    ErrorSQL e;
    if (!TransaccionPerdida(&e)) {
        if (nivel_ == 0) causa_ = {};
        e = EjecutaControl(nivel_ == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                                       : QStringLiteral("SAVEPOINT orv%1").arg(nivel_ + 1));
    }
    if (error) *error = e;
    if (e.Hay()) return false;
    ++nivel_;
    DiarioInicia();
    return true;
}

bool BaseDatos::Confirma(ErrorSQL* error) {
    ErrorSQL e;
    if (nivel_ <= 0) {
        e = {3034, DescripcionJet(3034)};
    } else if (!TransaccionPerdida(&e)) {
        e = EjecutaControl(nivel_ == 1 ? QStringLiteral("COMMIT")
                                       : QStringLiteral("RELEASE SAVEPOINT orv%1").arg(nivel_));
        if (!e.Hay()) {
            --nivel_;
            DiarioConfirma();
            return true;
        }
        // A commit refused for a lock leaves the transaction open; whatever
        // the cause, the level is undone.
        AnotaPerdida(e);
    }
    if (nivel_ > 0) Deshace();
    if (error) *error = e;
    return false;
}

void BaseDatos::Deshace() {
    if (nivel_ <= 0) return;
    // After the engine ended the transaction these fail, harmlessly.
    if (nivel_ == 1) {
        EjecutaControl(QStringLiteral("ROLLBACK"));
    } else {
        EjecutaControl(QStringLiteral("ROLLBACK TO SAVEPOINT orv%1").arg(nivel_));
        EjecutaControl(QStringLiteral("RELEASE SAVEPOINT orv%1").arg(nivel_));
    }
    if (--nivel_ == 0) causa_ = {};
    DiarioDeshace();
}

Transaccion::Transaccion(BaseDatos& base) : base_(base) { activa_ = base_.Inicia(&error_); }
Transaccion::~Transaccion() {
    if (activa_) base_.Deshace();
}
bool Transaccion::Confirma() {
    if (!activa_) return false;
    activa_ = false;
    return base_.Confirma(&error_);
}

// ---------------------------------------------------------------- configuration

QString ConSeparador(const QString& carpeta) {
    if (carpeta.isEmpty() || carpeta.endsWith(u'/') || carpeta.endsWith(u'\\')) return carpeta;
    return carpeta + u'/';
}

QString SubCarpeta(const QString& carpeta, const QString& nombre) {
    QDir d(carpeta);
    const QStringList hijos = d.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& h : hijos)
        if (h.compare(nombre, Qt::CaseInsensitive) == 0) return ConSeparador(carpeta) + h;
    return ConSeparador(carpeta) + nombre;
}

bool EsIdentificador(const QString& nombre) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nombre).hasMatch();
}

namespace {
// Turns a Windows-style folder value into a local path ("\" as separator).
QString RutaLocal(const QString& v) {
    QString r = v;
    r.replace(u'\\', u'/');
    return r;
}
}  // namespace

QString RutaBaseIni() {
    // A DBPath without its final separator runs folder and file name together,
    // as the profile value says: the open then fails and is reported.
    return RutaLocal(Perfil::LeeValor(QStringLiteral("DBPath"))) + Perfil::LeeValor(QStringLiteral("DBName"));
}

void LeeIni() {
    sSysPath = RutaLocal(Perfil::LeeValor(QStringLiteral("SysPath")));
    const QString sp = ConSeparador(sSysPath);
    if (!sSysPath.isEmpty()) QDir::setCurrent(sSysPath);
    sRutaTmp = ConSeparador(SubCarpeta(sp, QStringLiteral("TMP")));
    sSysVersion = Perfil::LeeValor(QStringLiteral("SysVersion"));
    sRutaBase = RutaBaseIni();
    sSysMenu = sp + Perfil::LeeValor(QStringLiteral("SysMenu"));
    sRutaRpt = SubCarpeta(sp, QStringLiteral("RPT"));
    sSysUser = Perfil::LeeValor(QStringLiteral("SysUser"));
}

QString TextoErrorConexion(int numero, bool selvant) {
    if (numero == 3051)
        return QStringLiteral(" %1").arg(numero) +
               (selvant ? QStringLiteral("- Base de datos esta bloqueda") : QStringLiteral("- Base esta bloqueda"));
    return DescripcionJet(numero) + u'\n' + QStringLiteral(" %1").arg(numero);
}

bool AbreBase() {
    // The workgroup file has no meaning for SQLite; the key is still kept
    // current for the host, which reads it.
    Perfil::EscribeValor(QStringLiteral("SystemDB"), ConSeparador(sSysPath) + QStringLiteral("KV000.MDW"));
    ErrorSQL e;
    if (dbBase.Abre(sRutaBase, &e)) return true;
    Mensajes::Muestra(TextoErrorConexion(e.numero), Msg::Aceptar, QStringLiteral("Error de Conección"));
    TerminaPrograma(1);
}

namespace {
// The statement again, passing over the rows that clash with a key and only
// those: an INSERT takes "ON CONFLICT DO NOTHING" (a SELECT source wrapped so
// that the clause cannot be read as a join's ON); an UPDATE, which has no such
// clause, runs OR IGNORE (as does an INSERT of another form).
QString SinChoquesDeClave(const QString& sql) {
    static const QRegularExpression reIns(QStringLiteral("^\\s*(INSERT\\s+INTO\\s+\\w+\\s*(?:\\([^()]*\\))?)\\s*(SELECT\\b.*|VALUES\\b.*)$"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression reOtro(QStringLiteral("^\\s*(INSERT\\s+INTO|UPDATE)\\s+(?!OR\\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString s = sql.trimmed();
    while (s.endsWith(u';')) s.chop(1);
    const QRegularExpressionMatch m = reIns.match(s);
    if (m.hasMatch()) {
        QString fuente = m.captured(2);
        if (fuente.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            fuente = QStringLiteral("SELECT * FROM (") + fuente + QStringLiteral(") WHERE 1");
        return m.captured(1) + u' ' + fuente + QStringLiteral(" ON CONFLICT DO NOTHING");
    }
    const QRegularExpressionMatch o = reOtro.match(s);
    if (!o.hasMatch()) return s;
    const QString verbo = o.captured(1).startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive) ? QStringLiteral("INSERT OR IGNORE INTO ")
                                                                                                  : QStringLiteral("UPDATE OR IGNORE ");
    return verbo + s.mid(o.capturedEnd());
}
}  // namespace

ErrorSQL EjecutaSQL(const QString& sql, const QVariantList& valores) {
    // Rows that clash with a key are passed over and the rest are changed,
    // without an error (the system's inconsistent updates); any other broken
    // rule fails the statement, which then changes nothing. A statement runs
    // as written first, so the common case costs one run.
    ErrorSQL e = dbBase.Ejecuta(sql, valores);
    if (e.numero == 3022) e = dbBase.Ejecuta(SinChoquesDeClave(sql), valores);
    if (e.Hay()) Mensajes::Muestra(TextoErrorSQL(e), Msg::Critico, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    return e;
}

QString TextoErrorSQL(const ErrorSQL& e) { return QStringLiteral("Error Número : %1").arg(e.numero) + u'\n' + e.texto; }

void FijaTerminacion(std::function<void(int)> fin) { g_fin = std::move(fin); }

void TerminaPrograma(int codigo) {
    if (g_fin) g_fin(codigo);
    std::exit(codigo);
}
