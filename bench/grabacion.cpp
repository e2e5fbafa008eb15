// Commit of the detail work tables: time of the save's commit (with control
// numbers) and of the reload into the work tables, against the bare
// INSERT ... SELECT copy of the same rows, for 1,000 to 100,000 rows, with
// the peak memory of the process after each size. The last column is the
// commit again while the stored tables also hold another taxpayer's return
// of the same size, the case where the engine cannot move whole records.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "ApoyoBench.h"
#include "grabacion/Grabacion.h"

using namespace Bench;

namespace {

// Stores (or deletes again) another taxpayer's return with the same rows.
void OtraDeclaracion(bool pon) {
    Transaccion t;
    for (const char* n : kTablas) {
        const QString tabla = QLatin1String(n);
        if (!pon) {
            dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE doc_id_d = '20100077777'"));
            continue;
        }
        QStringList cols = Esquema::Busca(tabla)->Nombres();
        const QString lista = cols.join(QStringLiteral(", "));
        cols.replace(cols.indexOf(QStringLiteral("doc_id_d")), QStringLiteral("'20100077777'"));
        dbBase.Ejecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + lista + QStringLiteral(") SELECT ") +
                       cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + tabla);
    }
    t.Confirma();
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!PreparaInstalacion(dir.filePath(QStringLiteral("sys")))) return 1;
    VentanaGrabacion v;
    v.opciones = {{"OptRectifica", 0}};
    std::printf("%10s %12s %12s %12s %8s %12s %14s\n", "filas", "commit ms", "recarga ms", "copia ms", "razon", "pico KB", "con otra ms");
    // Each figure is the best of three runs: the machine's other work only
    // ever adds time.
    constexpr int kVueltas = 3;
    for (int filas : {1000, 10000, 100000}) {
        if (!LlenaDetalle(filas)) return 1;
        Mejor commit, recarga, copia, conOtra;
        long guardadas = 0;
        for (int vuelta = 0; vuelta < kVueltas; ++vuelta) {
            QElapsedTimer t;
            t.start();
            try {
                Transaccion tr;
                Grabacion::GrabaTablasDetalle(v, kRuc);
                tr.Confirma();
            } catch (const Grabacion::Fallo& f) {
                std::fprintf(stderr, "%s\n", qPrintable(f.error.texto));
                return 1;
            }
            commit.Anota(t.elapsed());
            guardadas = 0;
            for (const char* n : kTablas) guardadas += dbBase.Valor(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(n)).toLongLong();
            t.restart();
            {
                Transaccion tr;
                for (const char* n : kTablas) {
                    const QString tmp = QStringLiteral("TMP") + QLatin1String(n);
                    dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + tmp);
                    dbBase.Ejecuta(QStringLiteral("INSERT INTO ") + tmp + QStringLiteral(" SELECT * FROM ") + QLatin1String(n));
                }
                tr.Confirma();
            }
            recarga.Anota(t.elapsed());
            t.restart();
            {
                Transaccion tr;
                for (const char* n : kTablas) {
                    dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(n));
                    dbBase.Ejecuta(QStringLiteral("INSERT INTO ") + QLatin1String(n) + QStringLiteral(" SELECT * FROM TMP") + QLatin1String(n));
                }
                tr.Confirma();
            }
            copia.Anota(t.elapsed());
        }
        OtraDeclaracion(true);
        for (int vuelta = 0; vuelta < kVueltas; ++vuelta) {
            QElapsedTimer t;
            t.start();
            Transaccion tr;
            Grabacion::GrabaTablasDetalle(v, kRuc);
            tr.Confirma();
            conOtra.Anota(t.elapsed());
        }
        OtraDeclaracion(false);
        std::printf("%10ld %12.0f %12.0f %12.0f %8.2f %12ld %14.0f\n", guardadas, commit.valor, recarga.valor, copia.valor,
                    copia.valor > 0 ? commit.valor / copia.valor : 0.0, MemoriaKb(), conOtra.valor);
    }
    dbBase.Cierra();
    return 0;
}
