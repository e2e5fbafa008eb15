// Two users of one installation, each with a runtime folder and a
// configuration of their own, start the module on the same database: one
// copy edits its work tables, the other is refused as a second copy. The
// programs run for real, beside a host window on a private X server, and,
// where the case needs it, as users other than root.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Base.h"
#include "CorreProceso.h"
#include "Entorno.h"
#include "Perfil.h"

namespace {

const char* const kSegundaCopia =
    "[Declaración Pago Anual Impuesto a la Renta] La Aplicación ya se encuentra en ejecución";

// A private X server (Xvfb picks a free display) showing the host's window.
class PantallaConAnfitrion {
public:
    bool Arranca() {
        xvfb_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
        if (!xvfb_.waitForStarted(10000) || !xvfb_.waitForReadyRead(20000)) return false;
        pantalla_ = ":" + xvfb_.readLine().trimmed();
        c_ = xcb_connect(pantalla_.constData(), nullptr);
        if (xcb_connection_has_error(c_)) return false;
        const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_window_t w = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, raiz, 0, 0, 50, 50, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 3, "ZOV");
        xcb_map_window(c_, w);
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        return true;
    }
    ~PantallaConAnfitrion() {
        if (c_) xcb_disconnect(c_);
        xvfb_.kill();
        xvfb_.waitForFinished(5000);
    }
    QString Pantalla() const { return QString::fromLatin1(pantalla_); }

private:
    QProcess xvfb_;
    QByteArray pantalla_;
    xcb_connection_t* c_ = nullptr;
};

// Who runs a copy: root, or another user of the machine with his groups.
struct Cuenta {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> grupos;
};
constexpr gid_t kGrupoCompartido = 12400;
const Cuenta kRoot{0, 0, {}};

// One user of the installation: a configuration folder whose KV000.INI
// names the shared database (by the path given), a runtime folder and a
// home, all his own.
struct Usuario {
    QString configuracion, runtime, home;
    Cuenta cuenta;
};

void Propietario(const QString& ruta, uid_t uid, gid_t gid) {
    ASSERT_EQ(::lchown(QFile::encodeName(ruta).constData(), uid, gid), 0) << ruta.toStdString();
}
void Permisos(const QString& ruta, mode_t modo, uid_t uid = 0, gid_t gid = 0) {
    Propietario(ruta, uid, gid);
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), modo), 0) << ruta.toStdString();
}

void PasaA(const Cuenta& c) {
    if (::setgroups(c.grupos.size(), c.grupos.data()) != 0 || ::setgid(c.gid) != 0 || ::setuid(c.uid) != 0)
        ::_exit(127);
}

// Whether the user may run the file, asked in a child process running as him.
bool PuedeEjecutar(const Cuenta& c, const QString& ruta) {
    const QByteArray r = QFile::encodeName(ruta);
    const pid_t pid = ::fork();
    if (pid == 0) {
        PasaA(c);
        ::_exit(::access(r.constData(), X_OK) == 0 ? 0 : 1);
    }
    int estado = 0;
    return pid > 0 && ::waitpid(pid, &estado, 0) == pid && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// Whether the process holds the file open, by its descriptors.
bool TieneAbierto(qint64 pid, const QString& ruta) {
    const QString carpeta = QStringLiteral("/proc/%1/fd/").arg(pid);
    const QByteArray buscado = QFile::encodeName(ruta);
    for (const QString& fd :
         QDir(carpeta).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char destino[4096];
        const ssize_t n = ::readlink(QFile::encodeName(carpeta + fd).constData(), destino, sizeof destino);
        if (n == buscado.size() && buscado == QByteArray(destino, n)) return true;
    }
    return false;
}

class DosCopias : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(pantalla_.Arranca()) << "Xvfb is not installed";
        // The second user reaches the installation through a link.
        const QString enlace = dir_->path() + "/enlace";
        ASSERT_TRUE(QFile::link(QDir(Carpeta()).canonicalPath(), enlace));
        usuarios_[0] = NuevoUsuario("jperez", Carpeta());
        usuarios_[1] = NuevoUsuario("mrojas", enlace + "/");
    }
    void TearDown() override {
        for (auto& p : copias_)
            if (p && p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        PruebaConBase::TearDown();
    }

    Usuario NuevoUsuario(const QString& nombre, const QString& carpeta, const Cuenta& cuenta = kRoot) {
        const QString base = dir_->path() + "/" + nombre + "/";
        Usuario u{base + "config", CarpetaRuntime(base), base + "home", cuenta};
        const QString ini = u.configuracion + "/orvanto/KV000.INI";
        QDir().mkpath(u.configuracion + "/orvanto");
        QDir().mkpath(u.home);
        const QStringList claves[] = {
            {"SysPath", carpeta}, {"DBPath", carpeta}, {"DBName", "KV000.db"}, {"SysUser", nombre.toUpper()}};
        for (const QStringList& c : claves) EXPECT_TRUE(Perfil::EscribeValor(c[0], c[1], "Options", ini));
        if (cuenta.uid != 0) {
            QDirIterator it(base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) Propietario(it.next(), cuenta.uid, cuenta.gid);
            Propietario(base, cuenta.uid, cuenta.gid);
        }
        return u;
    }

    // The database's owner, group and permissions as the installation gives
    // them. Its log files are the engine's to make: the test's own connection
    // is opened again, and makes them as they are made for that database.
    void PermisosDeLaBase(mode_t carpeta, mode_t base, gid_t grupo) {
        // Other users reach the installation through the test's folder.
        Permisos(dir_->path(), 0755);
        dbBase.Cierra();
        Permisos(Carpeta(), carpeta, 0, grupo);
        Permisos(RutaBase(), base, 0, grupo);
        ASSERT_TRUE(dbBase.Abre(RutaBase()));
    }

    QProcess* Arranca(const Usuario& u) {
        copias_.push_back(std::make_unique<QProcess>());
        QProcess* p = copias_.back().get();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("DISPLAY", pantalla_.Pantalla());
        env.insert("XDG_RUNTIME_DIR", u.runtime);
        env.insert("XDG_CONFIG_HOME", u.configuracion);
        env.insert("HOME", u.home);
        p->setProcessEnvironment(env);
        QString programa = QStringLiteral(ORV_BIN_DIR "/morvel");
        if (u.cuenta.uid != 0) {
            const Cuenta c = u.cuenta;
            p->setChildProcessModifier([c] { PasaA(c); });
            if (!alcance_.isEmpty()) programa = alcance_;
        }
        p->start(programa, {});
        return p;
    }

    // Other users cannot reach the build where it lies in a folder only its
    // owner may enter (a clone in root's home, or in a folder `mktemp -d`
    // made): they run a copy in a folder of the test's, open to everyone.
    // Answers why none can reach the program, or nothing.
    QString ProgramaAlAlcance(const std::vector<Cuenta>& cuentas) {
        const QString propio = QStringLiteral(ORV_BIN_DIR "/morvel");
        auto alcanzan = [&cuentas](const QString& ruta) {
            for (const Cuenta& c : cuentas)
                if (c.uid != 0 && !PuedeEjecutar(c, ruta)) return false;
            return true;
        };
        if (alcanzan(propio)) return {};
        copia_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/orv-morvel-XXXXXX");
        const QString copia = copia_->filePath("morvel");
        if (!copia_->isValid() ||
            !QFile::setPermissions(copia_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                       QFile::ExeOther) ||
            !QFile::copy(propio, copia))
            return "the program could not be copied to " + copia_->path();
        if (!alcanzan(copia))
            return "other users reach neither the build (" + propio +
                   ") nor the folder for temporary files (" + QDir::tempPath() + ")";
        alcance_ = copia;
        return {};
    }

    // Both copies start at once: the one that ends is the refused one. The
    // limit only keeps a failing run from hanging.
    void UnaEsRechazada(QProcess* a, QProcess* b, QProcess** sigue) {
        QEventLoop bucle;
        for (QProcess* p : {a, b}) QObject::connect(p, &QProcess::finished, &bucle, &QEventLoop::quit);
        QTimer::singleShot(30000, &bucle, &QEventLoop::quit);
        if (a->state() != QProcess::NotRunning && b->state() != QProcess::NotRunning) bucle.exec();
        const bool terminoA = a->state() == QProcess::NotRunning,
                   terminoB = b->state() == QProcess::NotRunning;
        ASSERT_NE(terminoA, terminoB) << "both copies run, or both were refused";
        QProcess* rechazada = terminoA ? a : b;
        EXPECT_EQ(rechazada->exitCode(), 1);
        EXPECT_TRUE(QString::fromLocal8Bit(rechazada->readAllStandardError()).contains(kSegundaCopia));
        *sigue = terminoA ? b : a;
    }

    // A copy refused because a file stands where the database's lock goes:
    // the message names that file and says why it cannot serve.
    void RehusadaPorElCandado(QProcess* p, const QString& motivo) {
        if (p->state() != QProcess::NotRunning) p->waitForFinished(30000);
        ASSERT_EQ(p->state(), QProcess::NotRunning) << "the copy runs";
        EXPECT_EQ(p->exitCode(), 1);
        const QString candado = QDir(Carpeta()).canonicalPath() + "/KV000.db.morvel.lock";
        const QString errores = QString::fromLocal8Bit(p->readAllStandardError());
        EXPECT_TRUE(errores.contains("[Error al ejecutar el módulo] No se pudo usar el archivo de bloqueo " +
                                     candado + ": " + motivo + "."))
            << errores.toStdString();
    }

    // A copy is at work once it holds the database's log open: it has passed
    // every check of the start.
    void TrabajaEnLaBase(QProcess* p) {
        const QString log = QFileInfo(RutaBase()).canonicalFilePath() + "-wal";
        const bool abierto = QTest::qWaitFor(
            [&] { return p->state() == QProcess::NotRunning || TieneAbierto(p->processId(), log); }, 30000);
        ASSERT_NE(p->state(), QProcess::NotRunning) << p->readAllStandardError().toStdString();
        ASSERT_TRUE(abierto) << "the copy never opened the database";
    }

    PantallaConAnfitrion pantalla_;
    Usuario usuarios_[2];
    std::vector<std::unique_ptr<QProcess>> copias_;
    std::unique_ptr<QTemporaryDir> copia_;
    QString alcance_;  // the program other users run, when not the build's
};

TEST_F(DosCopias, UnaBaseUnaCopiaAunqueLaAnteriorSeCayera) {
    QProcess* sigue = nullptr;
    ASSERT_NO_FATAL_FAILURE(UnaEsRechazada(Arranca(usuarios_[0]), Arranca(usuarios_[1]), &sigue));

    // The programs without windows are no copies of the module: they run.
    const CorridaPrograma d = CorrePrograma("dastrel", {LineaDe("20100100101")}, usuarios_[0].runtime);
    EXPECT_EQ(d.codigo, 0) << d.errores.toStdString();

    // The copy that runs ends as a crash ends it: no step of its own is
    // taken, and the next copies are not locked out by what it left.
    sigue->kill();
    ASSERT_TRUE(sigue->waitForFinished(10000));
    ASSERT_NO_FATAL_FAILURE(UnaEsRechazada(Arranca(usuarios_[1]), Arranca(usuarios_[0]), &sigue));
}

// What stands beside the database, who starts the two copies, and what
// becomes of them.
enum class Desenlace {
    UnaSegundaCopia,         // one runs, the other is refused as a second copy
    LaPrimeraTrasLaSegunda,  // the second is at work: the first is refused as a second copy
    AmbasPorElCandado,       // neither runs: the lock file cannot serve
    LaSegundaPorElCandado,   // the first runs; the second cannot use the lock file
};
enum class Plantado { Nada, Enlace, AjenoSoloParaEl };

struct CasoDosCopias {
    const char* nombre;
    mode_t carpeta, base;  // the installation's permissions (0: as it is)
    gid_t grupo;           // and the group of its folder and database
    Plantado plantado;     // what stands where the lock goes
    Cuenta primera, segunda;
    bool mismoUsuario;  // the second copy is the first user's again
    Desenlace desenlace;
    const char* motivo;
};
void PrintTo(const CasoDosCopias& c, std::ostream* os) { *os << c.nombre; }

class DosCopiasSegunLaCarpeta : public DosCopias, public ::testing::WithParamInterface<CasoDosCopias> {};

const Cuenta kAjeno{12345, 12345, {}}, kOtro{12346, 12346, {}};
const Cuenta kSocioA{12345, 12345, {kGrupoCompartido}}, kSocioB{12346, 12346, {kGrupoCompartido}};

TEST_P(DosCopiasSegunLaCarpeta, UnaCopiaONingunaNuncaDos) {
    if (::geteuid() != 0) GTEST_SKIP() << "other users' copies need root to be started";
    const CasoDosCopias& c = GetParam();
    const QString sinAlcance = ProgramaAlAlcance({c.primera, c.segunda});
    if (!sinAlcance.isEmpty()) GTEST_SKIP() << sinAlcance.toStdString();
    const QString candado = RutaBase() + ".morvel.lock";
    if (c.carpeta) {
        ASSERT_NO_FATAL_FAILURE(PermisosDeLaBase(c.carpeta, c.base, c.grupo));
    }
    if (c.plantado == Plantado::Enlace) {
        ASSERT_TRUE(QFile::link("/etc/passwd", candado));
    }
    if (c.plantado == Plantado::AjenoSoloParaEl) {
        QFile f(candado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_NO_FATAL_FAILURE(Permisos(candado, 0600, kAjeno.uid, kAjeno.gid));
    }
    usuarios_[0] = NuevoUsuario("primero", Carpeta(), c.primera);
    usuarios_[1] =
        c.mismoUsuario ? usuarios_[0] : NuevoUsuario("segundo", dir_->path() + "/enlace/", c.segunda);

    QProcess *primera = nullptr, *segunda = nullptr;
    if (c.desenlace == Desenlace::LaPrimeraTrasLaSegunda) {
        segunda = Arranca(usuarios_[1]);
        ASSERT_NO_FATAL_FAILURE(TrabajaEnLaBase(segunda));
    }
    primera = Arranca(usuarios_[0]);
    if (!segunda) segunda = Arranca(usuarios_[1]);
    QProcess* sigue = nullptr;
    switch (c.desenlace) {
        case Desenlace::UnaSegundaCopia:
            ASSERT_NO_FATAL_FAILURE(UnaEsRechazada(primera, segunda, &sigue));
            break;
        case Desenlace::LaPrimeraTrasLaSegunda:
            ASSERT_NO_FATAL_FAILURE(UnaEsRechazada(primera, segunda, &sigue));
            EXPECT_EQ(sigue, segunda);
            break;
        case Desenlace::AmbasPorElCandado:
            RehusadaPorElCandado(primera, QString::fromUtf8(c.motivo));
            RehusadaPorElCandado(segunda, QString::fromUtf8(c.motivo));
            break;
        case Desenlace::LaSegundaPorElCandado:
            RehusadaPorElCandado(segunda, QString::fromUtf8(c.motivo));
            // The first one keeps running.
            EXPECT_TRUE(primera->waitForStarted(10000));
            EXPECT_FALSE(primera->waitForFinished(2000)) << primera->readAllStandardError().toStdString();
            break;
    }
    // What stood there is left as it was.
    if (QFileInfo(candado).isSymLink()) {
        EXPECT_EQ(QFileInfo(candado).symLinkTarget(), "/etc/passwd");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DosCopiasSegunLaCarpeta,
    ::testing::Values(CasoDosCopias{"EnlacePlantado", 0, 0, 0, Plantado::Enlace, kRoot, kRoot, false,
                                    Desenlace::AmbasPorElCandado, "es un enlace simbólico, no un archivo"},
                      CasoDosCopias{"AjenoSoloParaEl", 0777, 0666, 0, Plantado::AjenoSoloParaEl, kRoot, kOtro,
                                    false, Desenlace::LaSegundaPorElCandado,
                                    "Error Número 70 - Permiso denegado"},
                      // No lock can be made there: the user's own check still holds.
                      CasoDosCopias{"CarpetaSoloLectura", 0755, 0666, 0, Plantado::Nada, kOtro, kOtro, true,
                                    Desenlace::UnaSegundaCopia, ""},
                      // A folder of the group that does not hand its group down to the
                      // files made in it.
                      CasoDosCopias{"GrupoCompartido", 0770, 0660, kGrupoCompartido, Plantado::Nada, kSocioA,
                                    kSocioB, false, Desenlace::UnaSegundaCopia, ""},
                      // A folder the group may only read, where the database and its log
                      // files are the group's to write: the member's copy, at work there,
                      // keeps the owner's out.
                      CasoDosCopias{"CarpetaDelGrupoSoloLectura", 02750, 0660, kGrupoCompartido,
                                    Plantado::Nada, kRoot, kSocioB, false, Desenlace::LaPrimeraTrasLaSegunda,
                                    ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
