// Crash trials: each action that writes a return runs in a child process on
// a copy of one prepared database and is killed with SIGKILL; then the
// database must pass PRAGMA integrity_check and every table must hold
// exactly its state before the action (old) or after it (new). A trial where
// some tables hold one state and some the other, or a table holds neither,
// left the return half-written. Every action is killed at three moments:
// during its run (moments spread over it), at its last commit (as the engine
// starts it) and after its commit (once the action has returned), so each
// table shows trials that end old and trials that end new.
//
//   bench_caidas [--ensayos N] [--filas N] [--commit-partido] [--carpeta DIR] [ACCION...]
//
// ACCION is one of the table kAcciones below (all by default). A new action
// is one row there: its name, how the prepared return is brought to the
// state before it, and the action itself as the program runs it.
// --commit-partido makes the save commit in two transactions, a deliberately
// broken save that the trials must catch.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

#include "ApoyoBench.h"
#include "Envio.h"
#include "ImportacionBalance.h"
#include "LineasDetalle.h"
#include "LineasImportacion.h"
#include "ListasDeclaracion.h"
#include "Mensajes.h"
#include "casillas/DetCasillas.h"
#include "grabacion/Grabacion.h"

using namespace Bench;

namespace {

const QString kCorrel = QStringLiteral("001");
const QDateTime kMomentoEnvio(QDate(2020, 4, 1), QTime(10, 0));

// The declaration window as the save sees it, with a few casillas typed;
// the variant changes their amounts.
struct VentanaBench {
    ModeloCasillas modelo;
    VentanaGrabacion v;
    explicit VentanaBench(int variante) {
        modelo.Agrega(Casillas::ListaCasillas());
        v.modelo = &modelo;
        v.iAccion = 1;
        v.sRuc = v.TxtNumRuc = kRuc;
        v.CmbRuc = kRuc + QStringLiteral(" EMPRESA");
        v.CmbEjercicio = sEjercicio;
        v.titulo = QStringLiteral("Declaración");
        v.opciones = {{"OptITF", 0}, {"OptPlan", 1}, {"OptRectifica", 0}, {"OpRegRenta", 1}};
        v.hoy = QDate(2020, 3, 5);
        v.ValidaDeclaracion = [](const QString&) { return true; };
        for (int n : {461, 464, 140, 155}) modelo.FijaTexto(n, QString::number(1000 * (n - 100) + variante));
        aDetCasillas.Limpia();
        aDetCasillas2.Limpia();
    }
};

bool Graba(int variante, bool partido = false) {
    VentanaBench b(variante);
    if (!partido) return Grabacion::Grabar(b.v);
    // The broken save: header, casillas and monthly rows in one transaction,
    // the detail tables in a second one.
    using namespace Grabacion;
    try {
        {
            Transaccion t;
            LimpiaSecciones(b.v, kRuc);
            GrabaCabecera(b.v);
            GrabaCasillas(b.v);
            GrabaMensuales(b.v, kRuc);
            if (!t.Confirma()) return false;
        }
        Transaccion t;
        GrabaTablasDetalle(b.v, kRuc);
        GrabaTablasAnexas(b.v, kRuc);
        LimpiaMineriaFinal(b.v);
        return t.Confirma();
    } catch (const Fallo&) {
        return false;
    }
}

bool Envia() {
    Anfitrion::ResultadoEnvio r;
    QString error;
    return Anfitrion::EnviaDeclaracion(dbBase, kRuc, kMomentoEnvio, &r, &error);
}

// ---- The actions ----

struct Accion {
    const char* nombre;
    // From the prepared database (a stored return of `filas` detail rows,
    // the same rows in the work tables) to the state before the action.
    bool (*prepara)(int filas);
    // The action, in the child process.
    bool (*ejecuta)(bool partido);
};

// The import files lie beside the database the action works on.
QString Junto(const QString& nombre) { return QFileInfo(dbBase.Ruta()).absoluteDir().filePath(nombre); }

QString ArchivoBalance() { return Balance::RaizArchivos(kRuc) + QStringLiteral(".TXT"); }

const Accion kAcciones[] = {
    // "Grabar" of a changed return: half of its detail rows replaced, its casillas retyped.
    {"grabar", [](int filas) { return LlenaDetalle(filas, filas / 2); }, [](bool partido) { return Graba(1, partido); }},
    // The same save when the assistants' details disagree with their casillas,
    // which leaves the return marked inconsistent.
    {"grabar-inconsistente",
     [](int filas) {
         return LlenaDetalle(filas, filas / 2) &&
                !dbBase.Ejecuta(QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist, pago_iean_r) VALUES ('201901', '4', '100')")).Hay();
     },
     [](bool partido) { return Graba(1, partido); }},
    // The host sends the stored return.
    {"enviar", [](int) { return true; }, [](bool) { return Envia(); }},
    // "Eliminar" of the working return in the list of returns.
    {"eliminar", [](int) { return true; },
     [](bool) { return !ListasDeclaracion::EliminaDeclaracion(kRuc).Hay(); }},
    // "Recuperar" of the sent copy over a working return changed since it was sent.
    {"recuperar", [](int filas) { return Envia() && LlenaDetalle(filas, filas / 2) && Graba(1); },
     [](bool) {
         return ListasDeclaracion::RecuperaDeclaracion(sCodFormulario, kRuc, sEjercicio, kCorrel) ==
                ListasDeclaracion::Recuperacion::Hecha;
     }},
    // "Importar" of a rental file of `filas` lines into the working return,
    // through the import core every list importer shares.
    {"importar",
     [](int filas) { return EscribeLineas(Junto(QStringLiteral("alquileres.txt")), filas, LineaAlquiler); },
     [](bool) {
         int adicionados = 0;
         auto tipo = Importadores::CreaAlquileres(kRuc);
         return ImportaArchivo(Junto(QStringLiteral("alquileres.txt")), 6, *tipo, kRuc, &adicionados);
     }},
    // "Importar" of a trial balance over the chart, replacing the one the
    // return holds.
    {"importar-balance",
     [](int filas) {
         const PlanCuentas plan = PlanCuentas::Lee();
         return !plan.codigos.isEmpty() &&
                EscribeLineas(Junto(ArchivoBalance()), filas, [&](int i) { return LineaBalance(plan, i); });
     },
     [](bool) {
         const QString carpeta = QFileInfo(Junto(ArchivoBalance())).absolutePath();
         return Balance::ImportaBalance({QStringLiteral("Importar"), carpeta, kRuc, QStringLiteral("EMPRESA"), QStringLiteral("2")})
                    .final == Balance::FinalBalance::Satisfactorio;
     }},
};

const Accion* BuscaAccion(const QString& nombre) {
    for (const Accion& a : kAcciones)
        if (nombre == QLatin1String(a.nombre)) return &a;
    return nullptr;
}

// ---- The child ----

void Avisa(const char* texto) {
    if (::write(STDOUT_FILENO, texto, std::strlen(texto)) < 0) std::_Exit(3);
}

// Tells the parent each time the engine is about to commit a transaction
// on the program's connection, so that a trial can be killed at that moment.
int AvisaCommit(void*) {
    Avisa("commit\n");
    return 0;
}

sqlite3* Nativa() {
    const QVariant h = dbBase.Conexion().driver()->handle();
    return h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.data())
                                                                 : nullptr;
}

int Hijo(const Accion& a, const QString& ruta, bool partido) {
    sCodFormulario = QString::fromLatin1(kCodFormulario);
    sEjercicio = QString::fromLatin1(kEjercicio);
    ErrorSQL e;
    if (!dbBase.Abre(ruta, &e)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.texto));
        return 1;
    }
    // An import writes its report beside the database.
    sRutaRpt = QFileInfo(ruta).absolutePath();
    GrabadorMensajes mensajes;
    for (int i = 0; i < 4; ++i) mensajes.Responde(Msg::RSi);
    sqlite3* db = Nativa();
    if (!db) return 1;
    sqlite3_commit_hook(db, AvisaCommit, nullptr);
    Avisa("listo\n");
    const bool ok = a.ejecuta(partido);
    Avisa(ok ? "hecho\n" : "fallo\n");
    // Waits for the parent to let go, so that a late kill still finds it.
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    dbBase.Cierra();
    return ok ? 0 : 1;
}

// ---- The parent ----

struct Estado {
    QString integridad;
    std::map<QString, QByteArray> tablas;  // table -> digest of its rows in stored order
};

Estado LeeEstado(const QString& ruta) {
    Estado r;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        r.integridad = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return r;
    }
    auto consulta = [&](const QByteArray& sql, const std::function<void(sqlite3_stmt*)>& fila) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
            r.integridad += QStringLiteral(" ") + QString::fromUtf8(sqlite3_errmsg(db));
            return;
        }
        while (sqlite3_step(st) == SQLITE_ROW) fila(st);
        sqlite3_finalize(st);
    };
    QStringList integridad;
    consulta("PRAGMA integrity_check", [&](sqlite3_stmt* st) { integridad << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))); });
    r.integridad = integridad.join(u' ') + r.integridad;
    QStringList nombres;
    consulta("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
             [&](sqlite3_stmt* st) { nombres << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))); });
    for (const QString& n : nombres) {
        QCryptographicHash h(QCryptographicHash::Sha1);
        consulta("SELECT * FROM \"" + n.toUtf8() + '"', [&](sqlite3_stmt* st) {
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const char tipo = static_cast<char>('0' + sqlite3_column_type(st, i));
                h.addData(QByteArrayView(&tipo, 1));
                const void* b = sqlite3_column_blob(st, i);
                const int largo = sqlite3_column_bytes(st, i);
                h.addData(QByteArrayView(reinterpret_cast<const char*>(&largo), sizeof largo));
                if (b) h.addData(QByteArrayView(static_cast<const char*>(b), largo));
            }
        });
        r.tablas[n] = h.result();
    }
    sqlite3_close(db);
    return r;
}

bool Copia(const QString& de, const QString& a) {
    for (const char* resto : {"", "-wal", "-shm", "-journal"}) QFile::remove(a + QLatin1String(resto));
    return QFile::copy(de, a);
}

struct Hijo_ {
    pid_t pid = -1;
    int salida = -1;   // the child's standard output
    int entrada = -1;  // the child's standard input
    // The child's next line ("" when it ended first).
    std::string Linea() const {
        std::string l;
        char c;
        while (::read(salida, &c, 1) == 1 && c != '\n') l += c;
        return l;
    }
    int Espera() {
        if (entrada >= 0) ::close(entrada);
        ::close(salida);
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        return estado;
    }
};

Hijo_ Lanza(const char* programa, const Accion& a, const QString& ruta, bool partido) {
    int aHijo[2], deHijo[2];
    if (::pipe(aHijo) != 0 || ::pipe(deHijo) != 0) return {};
    Hijo_ h;
    h.pid = ::fork();
    if (h.pid == 0) {
        ::dup2(aHijo[0], STDIN_FILENO);
        ::dup2(deHijo[1], STDOUT_FILENO);
        for (int fd : {aHijo[0], aHijo[1], deHijo[0], deHijo[1]}) ::close(fd);
        const QByteArray r = ruta.toLocal8Bit();
        const char* argv[] = {programa, "--hijo", a.nombre, r.constData(), partido ? "--commit-partido" : nullptr, nullptr};
        ::execv(programa, const_cast<char* const*>(argv));
        std::_Exit(127);
    }
    ::close(aHijo[0]);
    ::close(deHijo[1]);
    h.entrada = aHijo[1];
    h.salida = deHijo[0];
    return h;
}

double Ahora() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void EsperaHasta(double ms) {
    timespec t;
    t.tv_sec = static_cast<time_t>(ms / 1e3);
    t.tv_nsec = static_cast<long>((ms - double(t.tv_sec) * 1e3) * 1e6);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

enum class Resultado { Vieja, Nueva, AMedias, Danada };

// When a trial's child is killed.
enum class Momento { Durante, EnCommit, TrasCommit };
const char* const kMomentos[] = {"durante", "en el commit", "tras el commit"};

// The trials of each moment: one in ten at the commit, one in ten after it
// (at least one each), the rest spread over the run.
int EnsayosDe(Momento m, int ensayos) {
    const int decimo = std::max(1, ensayos / 10);
    return m == Momento::Durante ? std::max(1, ensayos - 2 * decimo) : decimo;
}

// The register of written reports is not part of a return: an import's
// report is registered in the import's own transaction, and each run stamps
// its own time, so its row is never the reference run's.
bool FueraDeLaDeclaracion(const QString& tabla) { return tabla.compare(QLatin1String("SPOOL"), Qt::CaseInsensitive) == 0; }

// Old, new or half-written, with the tables of each state for a report.
Resultado Clasifica(const Estado& antes, const Estado& despues, const Estado& e, QString* detalle) {
    if (e.integridad != QLatin1String("ok")) {
        *detalle = QStringLiteral("integrity_check: ") + e.integridad.left(200);
        return Resultado::Danada;
    }
    QStringList viejas, nuevas, ninguna;
    for (const auto& [tabla, digest] : e.tablas) {
        const QByteArray a = antes.tablas.count(tabla) ? antes.tablas.at(tabla) : QByteArray();
        const QByteArray d = despues.tablas.count(tabla) ? despues.tablas.at(tabla) : QByteArray();
        if (a == d && digest == a) continue;  // the action does not touch it
        if (FueraDeLaDeclaracion(tabla)) continue;
        if (digest == a) viejas << tabla;
        else if (digest == d) nuevas << tabla;
        else ninguna << tabla;
    }
    if (e.tablas.size() != antes.tablas.size()) ninguna << QStringLiteral("(lista de tablas)");
    *detalle = QStringLiteral("viejas: %1; nuevas: %2; ninguna: %3")
                   .arg(viejas.join(u' '), nuevas.join(u' '), ninguna.isEmpty() ? QStringLiteral("-") : ninguna.join(u' '));
    if (!ninguna.isEmpty() || (!viejas.isEmpty() && !nuevas.isEmpty())) return Resultado::AMedias;
    return nuevas.isEmpty() ? Resultado::Vieja : Resultado::Nueva;
}

struct Opciones {
    int ensayos = 100;
    int filas = 20000;
    bool partido = false;
    QString carpeta;
    QStringList acciones;
};

bool LeeOpciones(const QStringList& args, Opciones* o) {
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if ((a == QLatin1String("--ensayos") || a == QLatin1String("--filas") || a == QLatin1String("--carpeta")) && i + 1 < args.size()) {
            const QString v = args[++i];
            if (a == QLatin1String("--carpeta")) o->carpeta = v;
            else (a == QLatin1String("--ensayos") ? o->ensayos : o->filas) = v.toInt();
        } else if (a == QLatin1String("--commit-partido")) {
            o->partido = true;
        } else if (BuscaAccion(a)) {
            o->acciones << a;
        } else {
            return false;
        }
    }
    if (o->acciones.isEmpty())
        for (const Accion& a : kAcciones) o->acciones << QLatin1String(a.nombre);
    return o->ensayos >= 3 && o->filas >= 4;
}

// The installation every action starts from: a stored return of `filas`
// detail rows, the same rows in its work tables.
bool PreparaBase(const QString& sys, int filas) {
    if (!PreparaInstalacion(sys) || !LlenaDetalle(filas)) return false;
    GrabadorMensajes mensajes;
    const bool ok = Graba(0);
    dbBase.Cierra();
    if (!ok) std::fprintf(stderr, "la grabación inicial falló:\n%s\n", qPrintable(mensajes.Textos()));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--hijo")) {
        const Accion* a = BuscaAccion(args[2]);
        return a ? Hijo(*a, args[3], args.contains(QStringLiteral("--commit-partido"))) : 2;
    }
    Opciones o;
    if (!LeeOpciones(args, &o)) {
        std::fprintf(stderr, "uso: %s [--ensayos N] [--filas N] [--commit-partido] [--carpeta DIR] [ACCION...]\nacciones:",
                     argv[0]);
        for (const Accion& a : kAcciones) std::fprintf(stderr, " %s", a.nombre);
        std::fprintf(stderr, "\n");
        return 2;
    }
    QTemporaryDir temporal;
    const QString carpeta = o.carpeta.isEmpty() ? temporal.path() : o.carpeta;
    const QString sys = QDir(carpeta).filePath(QStringLiteral("base"));
    const QString base = QDir(sys).filePath(Anfitrion::NombreBase());
    if (!PreparaBase(sys, o.filas)) return 1;
    const std::string programa = QCoreApplication::applicationFilePath().toStdString();

    std::printf("%-21s %7s %12s  %-15s %8s %7s %7s %9s %8s%s\n", "accion", "filas", "duracion ms", "momento",
                "ensayos", "viejas", "nuevas", "a medias", "danadas",
                o.partido ? "   (commit partido en dos transacciones)" : "");
    std::fflush(stdout);
    bool sano = true;
    QStringList informes;
    for (const QString& nombre : o.acciones) {
        const Accion& a = *BuscaAccion(nombre);
        const QString dir = QDir(carpeta).filePath(nombre);
        QDir().mkpath(dir);
        const QString antes = QDir(dir).filePath(QStringLiteral("antes.db")), despues = QDir(dir).filePath(QStringLiteral("despues.db")),
                      ensayo = QDir(dir).filePath(QStringLiteral("ensayo.db"));
        {
            GrabadorMensajes mensajes;
            ErrorSQL e;
            if (!Copia(base, antes) || !dbBase.Abre(antes, &e) || !a.prepara(o.filas)) {
                std::fprintf(stderr, "%s: no se pudo preparar: %s %s\n", a.nombre, qPrintable(e.texto), qPrintable(mensajes.Textos()));
                return 1;
            }
            dbBase.Cierra();
        }
        const Estado eAntes = LeeEstado(antes);

        // Runs to the end give the state after the action, its length (the
        // median of three, as the machine's other work comes and goes) and
        // the number of commits it makes.
        std::vector<double> duraciones;
        int commits = 0;
        for (int r = 0; r < 3; ++r) {
            Copia(antes, despues);
            Hijo_ h = Lanza(programa.c_str(), a, despues, o.partido);
            if (h.Linea() != "listo") return 1;
            const double inicio = Ahora();
            std::string fin;
            int n = 0;
            while ((fin = h.Linea()) == "commit") ++n;
            duraciones.push_back(Ahora() - inicio);
            h.Espera();
            if (fin != "hecho") {
                std::fprintf(stderr, "%s: la acción falló sin interrupción\n", a.nombre);
                return 1;
            }
            if (n == 0) {
                std::fprintf(stderr, "%s: la acción no confirmó ninguna transacción\n", a.nombre);
                return 1;
            }
            commits = r == 0 ? n : std::min(commits, n);
        }
        std::sort(duraciones.begin(), duraciones.end());
        const double duracion = duraciones[1];
        const Estado eDespues = LeeEstado(despues);
        if (eDespues.tablas == eAntes.tablas) {
            std::fprintf(stderr, "%s: la acción no cambió nada\n", a.nombre);
            return 1;
        }

        for (const Momento m : {Momento::Durante, Momento::EnCommit, Momento::TrasCommit}) {
            const int ensayos = EnsayosDe(m, o.ensayos);
            int cuenta[4] = {0, 0, 0, 0};
            for (int i = 0; i < ensayos; ++i) {
                Copia(antes, ensayo);
                Hijo_ t = Lanza(programa.c_str(), a, ensayo, o.partido);
                if (t.Linea() != "listo") return 1;
                QString cuando;
                if (m == Momento::Durante) {
                    // Spread over the action's run.
                    const double momento = duracion * (i + 0.5) / ensayos;
                    EsperaHasta(Ahora() + momento);
                    cuando = QStringLiteral("a los %1 ms").arg(momento, 0, 'f', 1);
                } else {
                    // At the engine's start of the last commit, or once the action has returned.
                    std::string l;
                    int n = 0;
                    while (!(l = t.Linea()).empty() && l != "hecho" && l != "fallo")
                        if (l == "commit" && ++n == commits && m == Momento::EnCommit) break;
                    if (l == "fallo")
                        informes << QStringLiteral("%1, %2, ensayo %3: la acción falló")
                                        .arg(nombre, QLatin1String(kMomentos[int(m)]))
                                        .arg(i + 1);
                    cuando = QLatin1String(kMomentos[int(m)]);
                }
                ::kill(t.pid, SIGKILL);
                t.Espera();
                QString detalle;
                const Resultado r = Clasifica(eAntes, eDespues, LeeEstado(ensayo), &detalle);
                ++cuenta[static_cast<int>(r)];
                // After the action returned its work must all be there.
                const bool perdida = m == Momento::TrasCommit && r != Resultado::Nueva;
                if (r == Resultado::AMedias || r == Resultado::Danada || perdida)
                    informes << QStringLiteral("%1, ensayo %2 (%3): %4")
                                    .arg(nombre)
                                    .arg(i + 1)
                                    .arg(cuando, detalle);
                sano = sano && !perdida;
            }
            std::printf("%-21s %7s %12s  %-15s %8d %7d %7d %9d %8d\n", m == Momento::Durante ? a.nombre : "",
                        m == Momento::Durante ? qPrintable(QString::number(o.filas)) : "",
                        m == Momento::Durante ? qPrintable(QString::number(duracion, 'f', 0)) : "",
                        kMomentos[int(m)], ensayos, cuenta[0], cuenta[1], cuenta[2], cuenta[3]);
            std::fflush(stdout);
            sano = sano && cuenta[2] == 0 && cuenta[3] == 0;
        }
    }
    for (const QString& l : informes.mid(0, 10)) std::printf("  %s\n", qPrintable(l));
    if (informes.size() > 10) std::printf("  ... y %lld más\n", static_cast<long long>(informes.size() - 10));
    return sano ? 0 : 1;
}
