#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

// Helpers the fuzz harnesses share.

// An input cut into pieces at its zero bytes, so that a mutation of one
// piece leaves the others as they were.
class EntradaFuzz {
public:
    EntradaFuzz(const uint8_t* datos, size_t largo) : d_(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo)) {}
    // The next piece (empty once the input is used up).
    QByteArray Pieza() {
        if (pos_ >= d_.size()) return {};
        qsizetype fin = d_.indexOf('\0', pos_);
        if (fin < 0) fin = d_.size();
        const QByteArray p = d_.mid(pos_, fin - pos_);
        pos_ = fin + 1;
        return p;
    }
    // Everything not read yet, zero bytes included.
    QByteArray Resto() {
        const QByteArray r = pos_ < d_.size() ? d_.mid(pos_) : QByteArray();
        pos_ = d_.size();
        return r;
    }
    // A small number taken from the next piece's first byte (0 when none).
    int Numero() {
        const QByteArray p = Pieza();
        return p.isEmpty() ? 0 : static_cast<unsigned char>(p[0]);
    }
    const QByteArray& Todo() const { return d_; }

private:
    QByteArray d_;
    qsizetype pos_ = 0;
};

// Our driver runs `fin` when its run ends; libFuzzer has no such end.
extern "C" __attribute__((weak)) void OrvFuzzAlTerminar(void (*fin)());

// A property the harness checks failed: the input shows a fault.
#define FUZZ_CUMPLE(cond)                                                                 \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "fuzz: no se cumple %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)

namespace Fuzz {

// A private folder for the files a harness writes, removed at exit. In
// memory when the system has such a folder: the code under test syncs its
// files to the disk, thousands of times in a run.
inline QString Carpeta() {
    static QTemporaryDir dir = [] {
        QTemporaryDir enMemoria(QStringLiteral("/dev/shm/orv-fuzz-XXXXXX"));
        return enMemoria.isValid() ? std::move(enMemoria) : QTemporaryDir();
    }();
    return dir.path() + u'/';
}

// The headless application object some of Qt's classes need, made once.
inline void Aplicacion() {
    // Deleted when our driver's run ends, with everything hanging from it
    // (the font library's caches included, which the leak check would
    // otherwise report).
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", Carpeta().toLocal8Bit());
    static int argc = 1;
    static char nombre[] = "fuzz";
    static char* argv[] = {nombre, nullptr};
    new QGuiApplication(argc, argv);
    if (OrvFuzzAlTerminar) OrvFuzzAlTerminar([] { delete QCoreApplication::instance(); });
}

}  // namespace Fuzz
