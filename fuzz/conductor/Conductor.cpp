// Short deterministic run of one fuzz harness, for the normal build and CTest.
//
//   fuzz_<name> [--ensayos N] [--semilla S] [--largo L] [CORPUS_OR_FILE...]
//
// Runs every file of the given seed corpora (folders are read in name order),
// then N inputs made from a fixed seed: random texts drawn from the bytes the
// system's formats are made of, and mutations of the seeds (bit flips,
// inserted and deleted runs, spliced seeds, overlong numbers). The same
// arguments always run the same inputs. An input that crashes is written to
// "fallo-<name>-<n>" in the current folder before the process dies, and so is
// one that runs for longer than a minute.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ORV_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_CON_ASAN 1
#endif
#endif
#ifdef ORV_CON_ASAN
// A fault the sanitizers find ends in abort(), whose handler below keeps
// the input (their own exit would skip it).
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional in a harness, as with libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

// What a harness asks to be done when the run ends, last asked first done,
// before main returns (Qt's own globals are gone by the time static objects
// are destroyed). libFuzzer runs never end that way.
namespace {
std::vector<void (*)()> g_fines;
}
extern "C" void OrvFuzzAlTerminar(void (*fin)()) { g_fines.push_back(fin); }

namespace {

using Bytes = std::vector<uint8_t>;

// splitmix64: the same numbers on every compiler and library.
class Azar {
public:
    explicit Azar(uint64_t semilla) : s_(semilla) {}
    uint64_t Siguiente() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (n > 0).
    size_t Menor(size_t n) { return static_cast<size_t>(Siguiente() % n); }
    bool Moneda() { return Siguiente() & 1; }

private:
    uint64_t s_;
};

// The bytes the system's texts are made of: digits, letters, separators of
// its line formats, blanks and line ends, accented Windows-1252 and UTF-8.
const char kAlfabeto[] =
    "0000111122223333444455556666777788889999"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    "||||||   ....,,,,--++()$%&#!<>/\\[]==;:'\"eEdDhHoO\t\r\n\n\n";
const char* const kPiezas[] = {
    "\xe1", "\xf1", "\xd1", "\xc3\xb1", "\xef\xbb\xbf", "\x00", "\xff", "\x7f", "\x80",
    "99999999999999999999999999999", "-9223372036854775808", "1e308", "1e-308", "&H", "&O",
    "&HFFFFFFFF&", "0.", ".5", "(1,234)", "##0.#0", "###,###,###,##0;(###,###,###,##0)", "00000000",
    "|", "\r\n", "[Options]", "=", "<!font!>", "<!/font!>", "pPos|", "pCuadro|", "pPosVerti|", "pNuevaHoja",
};

Bytes Aleatoria(Azar& a, size_t largo) {
    Bytes b(a.Menor(largo + 1));
    const bool crudo = a.Menor(8) == 0;  // now and then any byte at all
    for (uint8_t& c : b)
        c = crudo ? static_cast<uint8_t>(a.Siguiente()) : static_cast<uint8_t>(kAlfabeto[a.Menor(sizeof kAlfabeto - 1)]);
    return b;
}

void Inserta(Bytes& b, size_t pos, const Bytes& trozo) { b.insert(b.begin() + static_cast<long>(pos), trozo.begin(), trozo.end()); }

void Muta(Azar& a, Bytes& b, const std::vector<Bytes>& semillas, size_t largo) {
    const size_t veces = 1 + a.Menor(4);
    for (size_t k = 0; k < veces; ++k) {
        const size_t pos = b.empty() ? 0 : a.Menor(b.size() + 1);
        switch (a.Menor(8)) {
        case 0:  // flip a bit
            if (!b.empty()) b[a.Menor(b.size())] ^= static_cast<uint8_t>(1u << a.Menor(8));
            break;
        case 1:  // set a byte of the alphabet
            if (!b.empty()) b[a.Menor(b.size())] = static_cast<uint8_t>(kAlfabeto[a.Menor(sizeof kAlfabeto - 1)]);
            break;
        case 2: {  // insert a known piece
            const char* p = kPiezas[a.Menor(std::size(kPiezas))];
            Inserta(b, pos, Bytes(p, p + (p[0] ? std::strlen(p) : 1)));
            break;
        }
        case 3:  // delete a run
            if (!b.empty()) {
                const size_t desde = a.Menor(b.size());
                const size_t n = 1 + a.Menor(std::min<size_t>(b.size() - desde, 16));
                b.erase(b.begin() + static_cast<long>(desde), b.begin() + static_cast<long>(desde + n));
            }
            break;
        case 4:  // repeat a run
            if (!b.empty()) {
                const size_t desde = a.Menor(b.size());
                const size_t n = 1 + a.Menor(std::min<size_t>(b.size() - desde, 32));
                const Bytes trozo(b.begin() + static_cast<long>(desde), b.begin() + static_cast<long>(desde + n));
                for (size_t r = 1 + a.Menor(8); r > 0; --r) Inserta(b, desde, trozo);
            }
            break;
        case 5:  // splice another seed in
            if (!semillas.empty()) {
                const Bytes& s = semillas[a.Menor(semillas.size())];
                if (!s.empty()) {
                    const size_t desde = a.Menor(s.size());
                    const size_t n = 1 + a.Menor(s.size() - desde);
                    Inserta(b, pos, Bytes(s.begin() + static_cast<long>(desde), s.begin() + static_cast<long>(desde + n)));
                }
            }
            break;
        case 6:  // cut the end off
            if (!b.empty()) b.resize(a.Menor(b.size()));
            break;
        default:  // random text in the middle
            Inserta(b, pos, Aleatoria(a, 24));
            break;
        }
    }
    if (b.size() > largo * 4) b.resize(largo * 4);
}

// What the crash handler writes: the input being run and where.
const Bytes* g_actual = nullptr;
char g_ruta[512];

void Guarda(int senal) {
    if (g_actual) {
        const int fd = ::open(g_ruta, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            if (!g_actual->empty() && ::write(fd, g_actual->data(), g_actual->size()) < 0) {
            }
            ::close(fd);
        }
        const char aviso[] = "\nfuzz: la entrada que falla queda en ";
        if (::write(2, aviso, sizeof aviso - 1) < 0 || ::write(2, g_ruta, std::strlen(g_ruta)) < 0 || ::write(2, "\n", 1) < 0) {
        }
    }
    std::signal(senal, SIG_DFL);
    std::raise(senal);
}

Bytes LeeArchivo(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    size_t ensayos = 2000, largo = 512;
    uint64_t semilla = 20190101;
    std::vector<std::filesystem::path> fuentes;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--ensayos" || a == "--semilla" || a == "--largo") && i + 1 < argc) {
            const unsigned long long v = std::strtoull(argv[++i], nullptr, 10);
            (a == "--ensayos" ? ensayos : a == "--largo" ? largo : semilla) = v;
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "uso: %s [--ensayos N] [--semilla S] [--largo L] [CORPUS_O_ARCHIVO...]\n", argv[0]);
            return 2;
        } else {
            fuentes.emplace_back(a);
        }
    }
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);

    std::vector<Bytes> semillas;
    for (const auto& f : fuentes) {
        if (std::filesystem::is_directory(f)) {
            std::vector<std::filesystem::path> archivos;
            for (const auto& e : std::filesystem::directory_iterator(f))
                if (e.is_regular_file()) archivos.push_back(e.path());
            std::sort(archivos.begin(), archivos.end());
            for (const auto& p : archivos) semillas.push_back(LeeArchivo(p));
        } else if (std::filesystem::is_regular_file(f)) {
            semillas.push_back(LeeArchivo(f));
        } else {
            std::fprintf(stderr, "fuzz: no existe %s\n", f.c_str());
            return 2;
        }
    }

    const std::string nombre = std::filesystem::path(argv[0]).filename().string();
#ifdef ORV_CON_ASAN
    // The sanitizer reports memory faults itself, then aborts.
    for (int s : {SIGABRT, SIGALRM}) std::signal(s, Guarda);
#else
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGALRM}) std::signal(s, Guarda);
#endif
    size_t corridas = 0;
    auto corre = [&](const Bytes& b) {
        std::snprintf(g_ruta, sizeof g_ruta, "fallo-%s-%zu", nombre.c_str(), corridas);
        g_actual = &b;
        // Far beyond any input's time: only a hang ever reaches it.
        ::alarm(60);
        LLVMFuzzerTestOneInput(b.data(), b.size());
        ::alarm(0);
        g_actual = nullptr;
        ++corridas;
    };
    for (const Bytes& b : semillas) corre(b);
    Azar azar(semilla);
    for (size_t i = 0; i < ensayos; ++i) {
        Bytes b;
        if (semillas.empty() || azar.Menor(4) == 0) {
            b = Aleatoria(azar, largo);
        } else {
            b = semillas[azar.Menor(semillas.size())];
            Muta(azar, b, semillas, largo);
        }
        corre(b);
    }
    std::printf("%s: %zu entradas (%zu del corpus), ninguna falló\n", nombre.c_str(), corridas, semillas.size());
    for (auto it = g_fines.rbegin(); it != g_fines.rend(); ++it) (*it)();
    return 0;
}
