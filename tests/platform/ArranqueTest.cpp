#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

#include "InstanciaUnica.h"
#include "cWindows.h"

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

// Where no lock can be made the check is the user's own: no database file
// yet (the load reports it), or a folder no one may write, root included.
TEST(InstanciaPorBase, NoLockWhereItCannotBeMade) {
    QTemporaryDir dir;
    InstanciaPorBase sinBase("morvel", dir.filePath("KV000.db"));
    EXPECT_EQ(sinBase.Adquiere(), InstanciaPorBase::Estado::SinCandado);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    InstanciaPorBase soloLectura("morvel", "/proc/version");
    EXPECT_EQ(soloLectura.Adquiere(), InstanciaPorBase::Estado::SinCandado);
    EXPECT_FALSE(QFile::exists("/proc/version.morvel.lock"));
}

}  // namespace
