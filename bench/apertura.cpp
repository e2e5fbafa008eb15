// Opening a stored return with 100,000 detail rows: the declaration window
// opened through the window-opening protocol as "Modificar" opens it (its
// load copies the stored rows into the work tables and loads the casillas)
// until it has painted, against two baselines measured in the same run: the
// same window opening a return without detail rows (the window's own fixed
// cost) and the bare INSERT ... SELECT of the same rows into the work tables.
// Each figure is the best of three runs. Headless (offscreen).
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "ApoyoBench.h"
#include "FrmQVH.h"
#include "Mensajes.h"
#include "Ventanas.h"

using namespace Bench;

namespace {

constexpr int kVueltas = 3;
constexpr int kFilas = 100000;

// Milliseconds from the call to the window shown and painted.
double Abre() {
    QElapsedTimer reloj;
    double ms = -1;
    Ventanas::FijaMostrador([&](QDialog* d) {
        d->show();
        QApplication::processEvents();
        ms = double(reloj.nsecsElapsed()) / 1e6;
    });
    reloj.start();
    AbreDeclaracion(1, {kRuc, QStringLiteral("EMPRESA"), false});
    return ms;
}

double CopiaDesnuda() {
    QElapsedTimer reloj;
    reloj.start();
    Transaccion t;
    for (const char* n : kTablas) {
        dbBase.Ejecuta(QStringLiteral("DELETE FROM TMP") + QLatin1String(n));
        dbBase.Ejecuta(QStringLiteral("INSERT INTO TMP") + QLatin1String(n) + QStringLiteral(" SELECT * FROM ") + QLatin1String(n));
    }
    t.Confirma();
    return double(reloj.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (!PreparaInstalacion(dir.filePath(QStringLiteral("sys")))) return 1;
    GrabadorMensajes mensajes;
    RegistraDeclaracionVentanas();
    // A stored return: its header, and its detail rows in the stored tables.
    dbBase.Ejecuta(QStringLiteral("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, ?, ?, 0, '0')"),
                   {kRuc, sEjercicio, sCodFormulario});

    Mejor vacia, llena, copia;
    for (int v = 0; v < kVueltas; ++v) vacia.Anota(Abre());
    if (!LlenaDetalle(kFilas, 0, QString())) return 1;
    for (int v = 0; v < kVueltas; ++v) {
        llena.Anota(Abre());
        copia.Anota(CopiaDesnuda());
    }
    const long filas = dbBase.Valor(QStringLiteral("SELECT (SELECT count(*) FROM TMPFQVGSOCIOS) + (SELECT count(*) FROM TMPFQVGMERMAS) + "
                                                   "(SELECT count(*) FROM TMPFQVKREOEMP) + (SELECT count(*) FROM TMPFQVWCREDITOS)"))
                           .toLongLong();
    std::printf("%-44s %10s\n", "", "ms");
    std::printf("%-44s %10.0f\n", "abrir la declaracion sin filas de detalle", vacia.valor);
    std::printf("%-44s %10.0f   (%ld filas en las tablas de trabajo)\n", "abrir la declaracion con sus filas", llena.valor, filas);
    std::printf("%-44s %10.0f\n", "INSERT ... SELECT desnudo de las mismas filas", copia.valor);
    std::printf("%-44s %10.2f\n", "razon de las filas a la copia desnuda", (llena.valor - vacia.valor) / copia.valor);
    std::printf("%-44s %10.2f\n", "razon de la apertura a la apertura sin filas", llena.valor / vacia.valor);
    std::printf("pico de memoria: %ld KB\n", MemoriaKb());
    dbBase.Cierra();
    return 0;
}
