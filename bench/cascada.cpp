// One typed casilla and every casilla that depends on it recomputed, on the
// headless casilla model of the declaration window: for each casilla of the
// window, the median time of typing an amount into it; printed are the
// median and the worst over all casillas (goal: under 1 ms) and the slowest
// casillas, against two baselines measured in the same run: the same write
// into a model whose change handler is switched off, and one read of a
// stored casilla from the database, the step the cascades repeat most.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ApoyoBench.h"
#include "Mensajes.h"
#include "casillas/CalculoDeclaracion.h"
#include "casillas/DetCasillas.h"

using namespace Bench;

namespace {

constexpr int kRepeticiones = 21;

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Microseconds of typing `texto` into casilla n, the model emptied before
// each write (without running its handler) as a fresh window is.
double Escribe(ModeloCasillas& modelo, int n, const QString& texto) {
    std::vector<double> t;
    for (int r = 0; r < kRepeticiones; ++r) {
        modelo.LimpiaSinEventos();
        QElapsedTimer reloj;
        reloj.start();
        modelo.FijaTexto(n, texto);
        t.push_back(double(reloj.nsecsElapsed()) / 1e3);
    }
    return Mediana(t);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!PreparaInstalacion(dir.filePath(QStringLiteral("sys")))) return 1;
    GrabadorMensajes mensajes;  // the checks some casillas run answer with messages

    ModeloCasillas modelo;
    modelo.Agrega(Casillas::ListaCasillas());
    modelo.Agrega(Casillas::CasillasVehiculo());
    CalculoDeclaracion calc(modelo);
    calc.sRuc = kRuc;
    calc.sCaption = QStringLiteral("Declaración");
    calc.CargaUIT2();
    calc.CargaRMV();
    aDetCasillas.Limpia();

    const QString monto = QStringLiteral("123456");
    std::vector<std::pair<double, int>> cascada;
    std::vector<double> base;
    for (int n : Casillas::ListaCasillas()) {
        modelo.FijaManejador(nullptr);
        base.push_back(Escribe(modelo, n, monto));
        modelo.FijaManejador([&calc](int c) { calc.Cambio(c); });
        cascada.push_back({Escribe(modelo, n, monto), n});
        mensajes.Limpia();
    }
    std::vector<double> lecturas;
    for (int r = 0; r < 200; ++r) {
        QElapsedTimer reloj;
        reloj.start();
        dbBase.Valor(QStringLiteral("SELECT i_valor FROM DET WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ? "
                                    "AND casilla = ?"),
                     {kRuc, sEjercicio, sCodFormulario, QStringLiteral("100")});
        lecturas.push_back(double(reloj.nsecsElapsed()) / 1e3);
    }
    const double lectura = Mediana(lecturas);
    std::sort(cascada.begin(), cascada.end());
    std::vector<double> tiempos;
    for (const auto& c : cascada) tiempos.push_back(c.first);
    const double mediana = Mediana(tiempos), peor = cascada.back().first;
    const double medianaBase = Mediana(base), peorBase = *std::max_element(base.begin(), base.end());

    std::printf("%zu casillas, mediana de %d escrituras por casilla\n", cascada.size(), kRepeticiones);
    std::printf("%-34s %12s %12s\n", "", "mediana us", "peor us");
    std::printf("%-34s %12.2f %12.1f\n", "escritura con su cascada", mediana, peor);
    std::printf("%-34s %12.3f %12.3f\n", "escritura sin cascada", medianaBase, peorBase);
    std::printf("%-34s %12.2f\n", "lectura de una casilla guardada", lectura);
    std::printf("%-34s %12.1f %12.1f\n", "razon a la escritura sin cascada", mediana / medianaBase, peor / peorBase);
    std::printf("%-34s %12.2f %12.1f\n", "razon a la lectura", mediana / lectura, peor / lectura);
    std::printf("meta: peor bajo 1000 us: %s\n", peor < 1000 ? "cumplida" : "NO cumplida");
    std::printf("las mas lentas:");
    for (auto it = cascada.rbegin(); it != cascada.rend() && it - cascada.rbegin() < 5; ++it) std::printf(" %d (%.0f us)", it->second, it->first);
    std::printf("\n");
    dbBase.Cierra();
    return 0;
}
