// Start-up of the interactive module to its main window, against a bare Qt
// main window, both measured in the same run: each start is a fresh process
// (this program again, so both load the same libraries) timed from its
// launch to its exit, which comes right after its main window first paints.
// The module's start is morvel's own: its windows registered, the host
// window found, the main window loaded from KV000.INI and the database of
// an installation of its own. Headless (offscreen) unless QT_QPA_PLATFORM
// says otherwise. Goal: within 1.5 times the bare window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ApoyoBench.h"
#include "ArranqueMorvel.h"
#include "MDIFrm.h"
#include "Mensajes.h"
#include "VentanasMorvel.h"
#include "cWindows.h"

namespace {

constexpr int kArranques = 15;

// Ends the program once the window has painted.
class AlPintar : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !visto_) {
            visto_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool visto_ = false;
};

int Hijo(const QString& modo, int argc, char** argv) {
    QApplication app(argc, argv);
    AlPintar alPintar;
    QTimer::singleShot(30000, &app, [] { std::_Exit(3); });  // a window that never paints
    if (modo == QLatin1String("vacia")) {
        QMainWindow w;
        w.resize(640, 480);
        w.installEventFilter(&alPintar);
        w.show();
        return app.exec();
    }
    // As morvel's main does, with the host's window and the instance lock
    // taken as present.
    QApplication::setApplicationName(QStringLiteral("morvel"));
    Mensajes::FijaTituloPrograma(QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
    RegistraVentanasMorvel();
    cWindows::FijaFuente([] { return std::optional<std::vector<VentanaSuperior>>({{1, QStringLiteral("ZOV"), true}}); });
    Arranque::FijaCandado([] { return true; });
    qApp->installEventFilter(&alPintar);
    if (!Arranque::Main()) return 1;
    return app.exec();
}

double Ahora() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Milliseconds from launch to exit of one start; negative when it failed.
// The platform's chatter goes to `registro`.
double Arranca(const char* programa, const char* modo, const char* registro) {
    const double inicio = Ahora();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(registro, O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd >= 0) ::dup2(fd, STDERR_FILENO);
        const char* argv[] = {programa, "--hijo", modo, nullptr};
        ::execv(programa, const_cast<char* const*>(argv));
        std::_Exit(127);
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    const double ms = Ahora() - inicio;
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? ms : -1;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && QByteArray(argv[1]) == "--hijo") return Hijo(QString::fromLatin1(argv[2]), argc, argv);

    // An installation and a configuration folder of the run's own.
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QDir(dir.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    const QByteArray registro = QDir(dir.path()).filePath(QStringLiteral("arranques.log")).toLocal8Bit();
    {
        QCoreApplication app(argc, argv);
        if (!Bench::PreparaInstalacion(QDir(dir.path()).filePath(QStringLiteral("sys")))) return 1;
        dbBase.Cierra();
    }
    const std::string programa = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();
    std::vector<double> vacia, morvel;
    // Alternated, so that the machine's other work weighs on both alike.
    for (int i = 0; i < kArranques; ++i) {
        const double v = Arranca(programa.c_str(), "vacia", registro.constData());
        const double m = Arranca(programa.c_str(), "morvel", registro.constData());
        if (v < 0 || m < 0) {
            QFile f(QString::fromLocal8Bit(registro));
            f.open(QIODevice::ReadOnly);
            std::fprintf(stderr, "un arranque falló (%s):\n%s\n", v < 0 ? "ventana vacía" : "morvel", f.readAll().constData());
            return 1;
        }
        vacia.push_back(v);
        morvel.push_back(m);
    }
    std::printf("%d arranques de cada uno, del lanzamiento a la primera pintura de la ventana principal\n", kArranques);
    std::printf("%-28s %12s %12s\n", "", "mediana ms", "mejor ms");
    std::printf("%-28s %12.1f %12.1f\n", "ventana principal vacia", Mediana(vacia), *std::min_element(vacia.begin(), vacia.end()));
    std::printf("%-28s %12.1f %12.1f\n", "morvel", Mediana(morvel), *std::min_element(morvel.begin(), morvel.end()));
    const double razon = Mediana(morvel) / Mediana(vacia);
    std::printf("%-28s %12.2f %12.2f\n", "razon", razon,
                *std::min_element(morvel.begin(), morvel.end()) / *std::min_element(vacia.begin(), vacia.end()));
    std::printf("meta: dentro de 1.5 veces: %s\n", razon <= 1.5 ? "cumplida" : "NO cumplida");
    return 0;
}
