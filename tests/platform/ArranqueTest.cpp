#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "InstanciaUnica.h"
#include "cWindows.h"

void PrintTo(InstanciaPorBase::Estado e, std::ostream* os) {
    static const char* const kNombres[] = {"Tomada", "OtraCopia", "SinCandado", "Impedida"};
    *os << kNombres[static_cast<int>(e)];
}

namespace {

class CorreAppTest : public ::testing::Test {
protected:
    void TearDown() override { cWindows::FijaFuente({}); }
    void Ventanas(std::vector<VentanaSuperior> v) {
        cWindows::FijaFuente([v] { return std::optional<std::vector<VentanaSuperior>>(v); });
    }
};

TEST_F(CorreAppTest, OnlyAVisibleWindowWithExactlyThatTitleCounts) {
    const struct {
        const char* titulo;
        bool visible;
        bool cuenta;
    } casos[] = {
        {"ZOV", true, true},    // shown or minimised
        {"ZOV", false, false},  // hidden
        {"zov", true, false},   // case differs
        {"ZOV ", true, false},  // trailing blank
        {" ZOV", true, false}, {"ZOV - Principal", true, false},
    };
    for (const auto& c : casos) {
        Ventanas({{1, "", true}, {2, "Otra", true}, {3, c.titulo, c.visible}});
        EXPECT_EQ(cWindows().CorreApp("ZOV"), c.cuenta) << '"' << c.titulo << '"' << c.visible;
    }
    Ventanas({{1, "", true}});
    EXPECT_FALSE(cWindows().CorreApp(""));  // empty titles are passed over
    EXPECT_EQ(cWindows().TextoVentana(2), "");
}

TEST_F(CorreAppTest, NoDisplayMeansNoHost) {
    cWindows::FijaFuente([] { return std::optional<std::vector<VentanaSuperior>>(); });
    EXPECT_FALSE(cWindows().CorreApp("ZOV"));
    EXPECT_FALSE(cWindows::VentanasX11("no-such-host:57").has_value());
}

// A private X server (Xvfb picks a free display and reports it on stdout) with
// windows made by the test, to read the real server through the probe.
class ServidorX : public ::testing::Test {
protected:
    void SetUp() override {
        xvfb.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
        ASSERT_TRUE(xvfb.waitForStarted(10000)) << "Xvfb is not installed";
        ASSERT_TRUE(xvfb.waitForReadyRead(20000));
        pantalla = ":" + xvfb.readLine().trimmed();
        c = xcb_connect(pantalla.constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c));
        raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    void TearDown() override {
        if (c) xcb_disconnect(c);
        xvfb.kill();
        xvfb.waitForFinished(5000);
    }
    xcb_atom_t Atomo(const char* n) {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(n), n), nullptr);
        const xcb_atom_t a = r->atom;
        free(r);
        return a;
    }
    xcb_window_t Ventana(const char* titulo, bool mapeada, bool utf8 = false) {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, raiz, 0, 0, 50, 50, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        if (utf8)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atomo("_NET_WM_NAME"), Atomo("UTF8_STRING"), 8,
                                strlen(titulo), titulo);
        else
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                                strlen(titulo), titulo);
        if (mapeada) xcb_map_window(c, w);
        return w;
    }
    void Sincroniza() { free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
    bool Corre() {
        const QByteArray p = pantalla;
        cWindows::FijaFuente([p] { return cWindows::VentanasX11(p.constData()); });
        const bool r = cWindows().CorreApp("ZOV");
        cWindows::FijaFuente({});
        return r;
    }
    QProcess xvfb;
    QByteArray pantalla;
    xcb_connection_t* c = nullptr;
    xcb_window_t raiz = 0;
};

TEST_F(ServidorX, RootWindowsWithoutAWindowManager) {
    Ventana("zov", true);
    const xcb_window_t oculta = Ventana("ZOV", false);
    Sincroniza();
    EXPECT_FALSE(Corre());  // only a hidden one has the exact title
    EXPECT_EQ(cWindows::TituloX11(oculta, pantalla.constData()), "ZOV");
    Ventana("ZOV", true, true);
    Sincroniza();
    EXPECT_TRUE(Corre());
}

TEST_F(ServidorX, ClientListOfAWindowManagerCountsMinimisedWindows) {
    const xcb_window_t visible = Ventana("Otra", true);
    const xcb_window_t minimizada = Ventana("ZOV", false);
    const xcb_window_t lista[] = {visible, minimizada};
    const xcb_atom_t clientes = Atomo("_NET_CLIENT_LIST");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, raiz, clientes, XCB_ATOM_WINDOW, 32, 2, lista);
    Sincroniza();
    EXPECT_FALSE(Corre());  // unmapped and not iconic: hidden
    const xcb_atom_t wmState = Atomo("WM_STATE");
    const uint32_t iconica[] = {3, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, minimizada, wmState, wmState, 32, 2, iconica);
    Sincroniza();
    EXPECT_TRUE(Corre());
}

TEST(InstanciaUnica, SecondCopyIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    auto primera = std::make_unique<InstanciaUnica>("morvel", dir.path());
    EXPECT_TRUE(primera->Adquiere());
    InstanciaUnica segunda("morvel", dir.path());
    EXPECT_FALSE(segunda.Adquiere());
    InstanciaUnica otroPrograma("selvant", dir.path());
    EXPECT_TRUE(otroPrograma.Adquiere());  // one lock per program name
    primera.reset();
    EXPECT_TRUE(segunda.Adquiere());
    InstanciaUnica ruta("../../morvel", dir.path());  // a name never leaves the folder
    EXPECT_TRUE(ruta.Ruta().startsWith(dir.path() + "/"));
}

// One copy per database whoever starts it: the lock is keyed by the
// database file, whatever path names it, and dies with its holder.
TEST(InstanciaPorBase, OnlyOneCopyPerDatabaseFileWhateverPathNamesIt) {
    QTemporaryDir dir;
    const QString base = dir.filePath("KV000.db"), otra = dir.filePath("otra.db");
    for (const QString& r : {base, otra}) {
        QFile f(r);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir otroLado;
    ASSERT_TRUE(QFile::link(dir.path(), otroLado.filePath("enlace")));
    const QString porEnlace = otroLado.filePath("enlace/KV000.db");

    auto primera = std::make_unique<InstanciaPorBase>("morvel", base);
    EXPECT_EQ(primera->Adquiere(), InstanciaPorBase::Estado::Tomada);
    EXPECT_EQ(primera->Adquiere(), InstanciaPorBase::Estado::Tomada);  // asked again, still ours
    EXPECT_EQ(primera->Ruta(), QFileInfo(base).canonicalFilePath() + ".morvel.lock");
    InstanciaPorBase segunda("morvel", porEnlace);
    EXPECT_EQ(segunda.Adquiere(), InstanciaPorBase::Estado::OtraCopia);
    InstanciaPorBase otraBase("morvel", otra);
    EXPECT_EQ(otraBase.Adquiere(), InstanciaPorBase::Estado::Tomada);
    // Its holder gone, the file it leaves locks no one out.
    primera.reset();
    EXPECT_TRUE(QFile::exists(base + ".morvel.lock"));
    EXPECT_EQ(segunda.Adquiere(), InstanciaPorBase::Estado::Tomada);
}

// Every user of the database can take the lock in turn: it is made with the
// database's permissions, not with the first user's mask.
TEST(InstanciaPorBase, TheLockFileHasTheDatabasesPermissions) {
    QTemporaryDir dir;
    const QString base = dir.filePath("KV000.db");
    {
        QFile f(base);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const auto compartida = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                            QFile::ReadOther | QFile::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(base, compartida));
    const mode_t mascara = ::umask(077);
    InstanciaPorBase copia("morvel", base);
    const InstanciaPorBase::Estado e = copia.Adquiere();
    ::umask(mascara);
    EXPECT_EQ(e, InstanciaPorBase::Estado::Tomada);
    EXPECT_EQ(QFile::permissions(copia.Ruta()) & ~(QFile::ReadUser | QFile::WriteUser), compartida);
}

// No database file yet (the load reports it): no lock, and nothing is made.
// A folder no one may write, root included, gets no lock file, but a copy
// that may write the file there holds the file's own lock.
TEST(InstanciaPorBase, NoLockFileWhereItCannotBeMade) {
    QTemporaryDir dir;
    InstanciaPorBase sinBase("morvel", dir.filePath("KV000.db"));
    EXPECT_EQ(sinBase.Adquiere(), InstanciaPorBase::Estado::SinCandado);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    InstanciaPorBase soloLectura("morvel", "/proc/version");
    EXPECT_EQ(soloLectura.Adquiere(), InstanciaPorBase::Estado::Tomada);
    EXPECT_FALSE(QFile::exists("/proc/version.morvel.lock"));
}

// Another user on the same machine: root, whom permissions do not stop,
// cannot meet what another user meets.
struct Usuario {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> grupos;
};
constexpr gid_t kGrupoCompartido = 12400;
const Usuario kRoot{0, 0, {}};
const Usuario kAjeno{12345, 12345, {}};
const Usuario kOtro{12346, 12346, {}};
const Usuario kSocioA{12345, 12345, {kGrupoCompartido}};
const Usuario kSocioB{12346, 12346, {kGrupoCompartido}};

struct Intento {
    int estado = -1;  // InstanciaPorBase::Estado; -1 when the child failed
    QString motivo;
};

// Asks for the lock of `base` in a child process running as `u` with the
// mask given, and answers what it got. The child keeps what it got while
// `mientras` runs; the lock dies with it.
Intento PideComo(const Usuario& u, const QString& base, mode_t mascara = 022,
                 const std::function<void()>& mientras = {}) {
    int tubo[2], espera[2];
    if (::pipe(tubo) != 0) return {};
    if (::pipe(espera) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        ::close(espera[1]);
        ::umask(mascara);
        if (::setgroups(u.grupos.size(), u.grupos.data()) != 0 || ::setgid(u.gid) != 0 ||
            ::setuid(u.uid) != 0)
            ::_exit(1);
        InstanciaPorBase copia("morvel", base);
        const int estado = static_cast<int>(copia.Adquiere());
        const QByteArray r = QByteArray::number(estado) + '|' + copia.Motivo().toUtf8();
        const bool escrito = ::write(tubo[1], r.constData(), r.size()) == r.size();
        ::close(tubo[1]);
        char b;
        while (::read(espera[0], &b, 1) > 0) {
        }
        ::_exit(escrito ? 0 : 1);
    }
    ::close(tubo[1]);
    ::close(espera[0]);
    QByteArray r;
    char b[512];
    for (ssize_t n; (n = ::read(tubo[0], b, sizeof b)) > 0;) r.append(b, n);
    ::close(tubo[0]);
    if (mientras) mientras();
    ::close(espera[1]);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    const qsizetype barra = r.indexOf('|');
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || barra < 0) return {};
    return {r.left(barra).toInt(), QString::fromUtf8(r.mid(barra + 1))};
}

// What stands beside the database before a copy asks for its lock.
struct Instalacion {
    QString carpeta, base, candado, victima;
};

struct CasoCandado {
    const char* nombre;
    void (*prepara)(const Instalacion&);
    const Usuario* pide;
    bool otraCopiaCorre;  // a copy of the database's owner holds the lock meanwhile
    InstanciaPorBase::Estado espera;
    const char* motivo;  // for a refusal
    // What a copy of the database's owner then gets, while the one asked
    // keeps what it got (none asks when empty).
    std::optional<InstanciaPorBase::Estado> luego = std::nullopt;
};
void PrintTo(const CasoCandado& c, std::ostream* os) { *os << c.nombre; }

void Permisos(const QString& ruta, mode_t modo, uid_t uid = 0, gid_t gid = 0) {
    const QByteArray r = QFile::encodeName(ruta);
    ASSERT_EQ(::chown(r.constData(), uid, gid), 0) << r.constData();
    ASSERT_EQ(::chmod(r.constData(), modo), 0) << r.constData();
}

unsigned Modo(const QString& ruta) {
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

void EnlacePlantado(const Instalacion& i) { ASSERT_TRUE(QFile::link(i.victima, i.candado)); }
void CarpetaPlantada(const Instalacion& i) { ASSERT_TRUE(QDir().mkdir(i.candado)); }
void AjenoSoloParaEl(const Instalacion& i) {
    QFile f(i.candado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    Permisos(i.candado, 0600, kAjeno.uid, kAjeno.gid);
}
// A database the user may only read, in a folder he may not write.
void CarpetaSoloLectura(const Instalacion& i) {
    Permisos(i.carpeta, 0755);
    Permisos(i.base, 0644);
}
// A database the group may write, in a folder of the group that it may only
// read, with the log files a copy that was killed leaves: the engine writes
// the database there, for a member as for its owner.
void CarpetaDelGrupoSoloLectura(const Instalacion& i) {
    Permisos(i.carpeta, 02750, 0, kGrupoCompartido);
    for (const QString& r : {i.base, i.base + "-wal", i.base + "-shm"}) {
        QFile f(r);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.close();
        Permisos(r, 0660, 0, kGrupoCompartido);
    }
}
// A database that one group shares, in a folder of that group (which does
// not hand its group down): the first member to start makes the lock file,
// with a mask that keeps everything to himself.
void GrupoCompartido(const Instalacion& i) {
    Permisos(i.carpeta, 0770, 0, kGrupoCompartido);
    Permisos(i.base, 0660, 0, kGrupoCompartido);
    ASSERT_EQ(PideComo(kSocioA, i.base, 077).estado, static_cast<int>(InstanciaPorBase::Estado::Tomada));
    EXPECT_EQ(QFileInfo(i.candado).groupId(), kGrupoCompartido);
    EXPECT_EQ(Modo(i.candado), 0660u);
}

// Only a database the user cannot write, in a folder that holds no lock
// and where none can be made, leaves each user with his own check; anything
// else that stands where the lock file goes refuses the copy and says why.
class CandadoDeLaBase : public ::testing::TestWithParam<CasoCandado> {};

TEST_P(CandadoDeLaBase, SoloUnaCarpetaSinCandadoDejaPasar) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's files need root to be made";
    const CasoCandado& c = GetParam();
    QTemporaryDir raiz;
    Permisos(raiz.path(), 0755);
    Instalacion i{raiz.filePath("sys"), raiz.filePath("sys/KV000.db"),
                  raiz.filePath("sys/KV000.db.morvel.lock"), raiz.filePath("victima")};
    ASSERT_TRUE(QDir().mkdir(i.carpeta));
    for (const QString& r : {i.base, i.victima}) {
        QFile f(r);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("intacto");
    }
    Permisos(i.carpeta, 0777);
    ASSERT_NO_FATAL_FAILURE(c.prepara(i));

    std::unique_ptr<InstanciaPorBase> primera;
    if (c.otraCopiaCorre) {
        primera = std::make_unique<InstanciaPorBase>("morvel", i.base);
        ASSERT_EQ(primera->Adquiere(), InstanciaPorBase::Estado::Tomada);
    }
    std::optional<InstanciaPorBase::Estado> luego;
    const Intento r = PideComo(*c.pide, i.base, 022, [&] {
        if (!c.luego) return;
        InstanciaPorBase delDueno("morvel", i.base);
        luego = delDueno.Adquiere();
    });
    EXPECT_EQ(r.estado, static_cast<int>(c.espera));
    EXPECT_EQ(luego, c.luego);
    EXPECT_EQ(r.motivo, QString::fromUtf8(c.motivo));
    if (c.espera == InstanciaPorBase::Estado::SinCandado) {
        EXPECT_FALSE(QFileInfo::exists(i.candado));
    }
    // Nothing is written through what stands there.
    QFile v(i.victima);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), "intacto");
}

using E = InstanciaPorBase::Estado;
INSTANTIATE_TEST_SUITE_P(
    Casos, CandadoDeLaBase,
    ::testing::Values(
        CasoCandado{"EnlacePlantado", EnlacePlantado, &kRoot, false, E::Impedida,
                    "es un enlace simbólico, no un archivo"},
        CasoCandado{"CarpetaPlantada", CarpetaPlantada, &kRoot, false, E::Impedida, "no es un archivo"},
        CasoCandado{"AjenoSoloParaEl", AjenoSoloParaEl, &kOtro, false, E::Impedida,
                    "Error Número 70 - Permiso denegado"},
        CasoCandado{"CarpetaSoloLectura", CarpetaSoloLectura, &kOtro, false, E::SinCandado, ""},
        // No lock file can be made, and none is there: the database's own lock
        // holds the owner's copy out.
        CasoCandado{"CarpetaDelGrupoSoloLectura", CarpetaDelGrupoSoloLectura, &kSocioB, false, E::Tomada, "",
                    E::OtraCopia},
        CasoCandado{"GrupoCompartidoConOtraCopia", GrupoCompartido, &kSocioB, true, E::OtraCopia, ""},
        CasoCandado{"GrupoCompartidoLibre", GrupoCompartido, &kSocioB, false, E::Tomada, ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
