#pragma once
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

struct sqlite3;

// An engine error, numbered as the system's callers know the numbers
// (3010 table exists, 3022 duplicate key, 3051 locked, ...).
struct ErrorSQL {
    int numero = 0;
    QString texto;
    bool Hay() const { return numero != 0; }
};

// The one connection of a program to the shared database (SQLite).
// Every value from outside the code travels as a bound parameter.
class BaseDatos {
public:
    BaseDatos();
    ~BaseDatos();
    BaseDatos(const BaseDatos&) = delete;
    BaseDatos& operator=(const BaseDatos&) = delete;

    // Opens an existing database file (never creates one); WAL journal, busy
    // timeout, the registered SQL functions. False with the error otherwise.
    bool Abre(const QString& ruta, ErrorSQL* error = nullptr);
    // Starts that same opening of `ruta` (an absolute path) on a worker
    // thread, where SQLite reads the schema, so that the calling thread can do
    // other work meanwhile. The next Abre of the same path waits for it and
    // takes its connection, or its error, as its own; an Abre of another
    // path, or Cierra, drops it.
    void PreparaApertura(const QString& ruta);
    void Cierra();
    bool EstaAbierta() const;
    QString Ruta() const { return ruta_; }
    QSqlDatabase Conexion() const;
    QString NombreConexion() const { return nombre_; }

    // Runs one statement; *filas gets the rows it changed.
    ErrorSQL Ejecuta(const QString& sql, const QVariantList& valores = {}, int* filas = nullptr);
    // Prepares and runs a query; the result is positioned before its first row.
    QSqlQuery Consulta(const QString& sql, const QVariantList& valores = {}, ErrorSQL* error = nullptr);
    // First column of the first row; an invalid QVariant when there is no row.
    QVariant Valor(const QString& sql, const QVariantList& valores = {}, ErrorSQL* error = nullptr);
    // Whether the query returns a row.
    bool HayFila(const QString& sql, const QVariantList& valores = {}, ErrorSQL* error = nullptr);
    // A statement the program runs over and over (the casilla cascades run
    // the same few dozens of times for one typed box): kept prepared for its
    // text, run with these values to its end and reset. Every row it gives.
    QList<QVariantList> Repetida(const QString& sql, const QVariantList& valores = {}, ErrorSQL* error = nullptr);

    // Nested transactions through savepoints: the outermost one commits. A
    // start or a commit that fails leaves the engine's error in *error; a
    // failed commit undoes its level, so nothing of it stays pending.
    bool Inicia(ErrorSQL* error = nullptr);
    bool Confirma(ErrorSQL* error = nullptr);
    void Deshace();
    int Nivel() const { return nivel_; }
    // Whether the engine itself ended the open transaction (a full disk, an
    // I/O error roll it back whole), with the error that did it. Until the
    // unit of work is undone every further statement fails with that error:
    // run outside the transaction it would be written on its own.
    bool TransaccionPerdida(ErrorSQL* causa = nullptr);

    // Last error of a finished query, numbered.
    static ErrorSQL ErrorDe(const QSqlError& e, const QString& sql = QString());

    // Rows of the work tables ("TMP" + a stored table's name) that committed
    // statements have added, changed or deleted since the connection opened.
    // Whatever writes them (an entry dialog, an import, a delete in a grid,
    // a DELETE that empties the whole table), the open return has changed.
    qint64 CambiosTrabajo() const { return vigia_.confirmados; }

    // The journal of the work tables. While it is kept, every row a statement
    // writes to a work table is noted with what it held before, so that the
    // writes of a change the user then refuses can be undone afterwards,
    // without holding the database while the user is asked. A level rolled
    // back forgets what it noted.
    struct Escritura {
        enum Tipo { Alta, Baja, Cambio } tipo;
        QString tabla;
        qint64 fila = 0;       // the row as it was (its rowid), or the one added
        qint64 filaNueva = 0;  // a changed row's rowid afterwards
        QVariantList antes;    // the values of a deleted or changed row, in column order
    };
    struct DiarioTrabajo;  // what it noted (DiarioTrabajo.h)
    void IniciaDiario();
    const QList<Escritura>& Diario() const;
    // The columns of a table, in order.
    QStringList Columnas(const QString& tabla);
    // Puts back what the journal noted, newest first, in one transaction,
    // and ends it; the rows counted as changes of the return are as before.
    ErrorSQL DeshaceDiario();
    // Ends it, keeping the writes.
    void TerminaDiario();

    struct VigiaTrabajo {
        qint64 pendientes = 0;   // written in the transaction that is open
        qint64 confirmados = 0;  // committed
        bool tirandoTabla = false;  // the statement being prepared drops a table
    };

private:
    void VigilaTrabajo();
    struct Apertura;
    sqlite3* Nativa() const;
    // Runs a transaction statement itself, whatever state the transaction is in.
    ErrorSQL EjecutaControl(const QString& sql);
    // After a failed statement: keeps its error when it ended the transaction.
    void AnotaPerdida(const ErrorSQL& e);
    void RegistraCierre();
    void DescartaApertura();
    static void Descarta(std::unique_ptr<Apertura> a);
    QString nombre_;
    QString ruta_;
    int nivel_ = 0;
    ErrorSQL causa_;  // what ended the open transaction, when the engine did
    sqlite3* nativa_ = nullptr;
    QHash<QString, QSqlQuery> preparadas_;
    std::unique_ptr<Apertura> apertura_;
    VigiaTrabajo vigia_;
    std::unique_ptr<DiarioTrabajo> diario_;
    void DiarioInicia();
    void DiarioConfirma();
    void DiarioDeshace();
};

// The open database of the program.
extern BaseDatos dbBase;

// A unit of work on dbBase: rolled back on destruction unless confirmed.
class Transaccion {
public:
    explicit Transaccion(BaseDatos& base = dbBase);
    ~Transaccion();
    bool Confirma();
    bool Activa() const { return activa_; }
    // Why the unit of work could not start (a database another program
    // holds) or could not be committed (a full disk, a read-only file).
    const ErrorSQL& Error() const { return error_; }

private:
    BaseDatos& base_;
    bool activa_ = false;
    ErrorSQL error_;
};

// Engine error numbers and their standard texts.
int NumeroJet(int codigoSqlite, const QString& mensaje, const QString& sql = QString());
QString DescripcionJet(int numero);
// The numbered error of an engine result code and its message: the causes
// that lie outside the statement (a locked, read-only or full database, a
// disk failure) take the system's own text for their number; any other keeps
// the engine's message, which names the table or column at fault.
ErrorSQL ErrorMotor(int codigoSqlite, const QString& mensaje, const QString& sql = QString());
// The engine tells every failure of the file system under it alike (a disk
// I/O error, a file it cannot open): the operating system's cause, which the
// engine keeps, tells a full disk (3026) apart. Other errors stay as they are.
ErrorSQL CausaDelSistema(sqlite3* motor, const ErrorSQL& e);

// Registers the system's SQL functions (val, isnumeric, mid, ucase, lcase,
// len, nz, vbformat, cstr, fechadma; LEFT and RIGHT are SQLite keywords: use substr) on a connection.
bool RegistraFunciones(QSqlDatabase& db);

// ---- Configuration and connection of Morvel, Quirrin and Dastrel ----

// Reads KV000.INI into the shared state (sSysPath, sRutaTmp, sRutaRpt,
// sRutaBase, sSysUser, ...) and makes SysPath the current folder.
void LeeIni();
// The database path that LeeIni reads from KV000.INI (DBPath + DBName),
// without touching the shared state.
QString RutaBaseIni();
// Writes SystemDB, opens sRutaBase into dbBase. On failure shows the
// connection message titled "Error de Conección" and ends the program.
bool AbreBase();
// Text of the connection message for an engine error.
QString TextoErrorConexion(int numero, bool selvant = false);

// Runs one action statement on dbBase. Rows that clash with a key are passed
// over, as the system's updates always did; any other error (a row breaking a
// NOT NULL or length rule included) fails the statement as a whole, which is
// shown as "Error Número : " n LF text under "Error al Ejecutar Sentencia SQL",
// and the caller goes on. Returns the error.
ErrorSQL EjecutaSQL(const QString& sql, const QVariantList& valores = {});
// An engine error as the system shows it: "Error Número : " n LF text.
QString TextoErrorSQL(const ErrorSQL& e);

// How a program ends at once (after the connection message). Tests replace it.
void FijaTerminacion(std::function<void(int)> fin);
[[noreturn]] void TerminaPrograma(int codigo);

// Folder helpers: values from KV000.INI may end in "/" or "\" or in nothing.
QString ConSeparador(const QString& carpeta);
// A child folder named in two cases ("TMP"/"tmp"): the existing one, whatever its case.
QString SubCarpeta(const QString& carpeta, const QString& nombre);
// A name checked to be a plain SQL identifier (letters, digits, "_").
bool EsIdentificador(const QString& nombre);

// Thrown by the test terminator in place of ending the process.
struct ProgramaTerminado {
    int codigo;
};
