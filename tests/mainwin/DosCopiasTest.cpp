// Two users of one installation, each with a runtime folder and a
// configuration of their own, start the module on the same database: one
// copy edits its work tables, the other is refused as a second copy. The
// programs run for real, beside a host window on a private X server.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <cstdlib>
#include <memory>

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

// One user of the installation: a configuration folder whose KV000.INI
// names the shared database (by the path given) and a runtime folder.
struct Usuario {
    QString configuracion, runtime;
};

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

    Usuario NuevoUsuario(const QString& nombre, const QString& carpeta) {
        const QString base = dir_->path() + "/" + nombre + "/";
        Usuario u{base + "config", CarpetaRuntime(base)};
        const QString ini = u.configuracion + "/orvanto/KV000.INI";
        QDir().mkpath(u.configuracion + "/orvanto");
        const QStringList claves[] = {
            {"SysPath", carpeta}, {"DBPath", carpeta}, {"DBName", "KV000.db"}, {"SysUser", nombre.toUpper()}};
        for (const QStringList& c : claves) EXPECT_TRUE(Perfil::EscribeValor(c[0], c[1], "Options", ini));
        return u;
    }

    QProcess* Arranca(const Usuario& u) {
        copias_.push_back(std::make_unique<QProcess>());
        QProcess* p = copias_.back().get();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("DISPLAY", pantalla_.Pantalla());
        env.insert("XDG_RUNTIME_DIR", u.runtime);
        env.insert("XDG_CONFIG_HOME", u.configuracion);
        p->setProcessEnvironment(env);
        p->start(ORV_BIN_DIR "/morvel", {});
        return p;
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

    PantallaConAnfitrion pantalla_;
    Usuario usuarios_[2];
    std::vector<std::unique_ptr<QProcess>> copias_;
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

}  // namespace
