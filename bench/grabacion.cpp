// Commit of the detail work tables: time of the save's commit (row by row,
// with control numbers) and of the reload into the work tables, against the
// bare INSERT ... SELECT copy of the same rows, for 1,000 to 100,000 rows,
// with the peak memory of the process after each size.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "Anfitrion.h"
#include "Base.h"
#include "Memoria.h"
#include "Esquema.h"
#include "Globales.h"
#include "Instalador.h"
#include "grabacion/Grabacion.h"

namespace {
const char* kTablas[] = {"FQVGSOCIOS", "FQVGMERMAS", "FQVKREOEMP", "FQVWCREDITOS"};

void Llena(int filas) {
    const QString ruc = QStringLiteral("20100066603");
    Transaccion t;
    for (const char* n : kTablas) {
        const QString tabla = QStringLiteral("TMP") + QLatin1String(n);
        dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + tabla);
        const Tabla* d = Esquema::Busca(tabla);
        // Every key column set; the last one numbers the rows so that each is a different stored row.
        QStringList cols, marcas;
        QVariantList fijos;
        int indice = -1;
        for (const QString& k : d->clave) {
            if (QStringList{"tip_doc_d", "doc_id_d", "periodo", "formulario"}.contains(k, Qt::CaseInsensitive)) continue;
            cols << k;
            marcas << QStringLiteral("?");
            indice = fijos.size();  // the last key column numbers the rows
            fijos << 1;
        }
        const QString sql = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (tip_doc_d, doc_id_d, periodo, formulario, ") +
                            cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (6, ?, ?, ?, ") + marcas.join(QStringLiteral(", ")) +
                            QLatin1Char(')');
        for (int i = 0; i < filas / 4; ++i) {
            QVariantList vals = {ruc, sEjercicio, sCodFormulario};
            fijos[indice] = i;
            vals << fijos;
            const ErrorSQL e = dbBase.Ejecuta(sql, vals);
            if (e.Hay()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(tabla), qPrintable(e.texto));
                return;
            }
        }
    }
    t.Confirma();
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString sys = dir.filePath(QStringLiteral("sys"));
    QString error;
    if (!Anfitrion::CreaInstalacion(sys, QStringLiteral("ADMIN"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    sCodFormulario = QStringLiteral("0QVZ");
    sEjercicio = QStringLiteral("2019");
    if (!dbBase.Abre(sys + QStringLiteral("/") + Anfitrion::NombreBase()) || !Instalador::Instala(dbBase)) return 1;
    VentanaGrabacion v;
    v.opciones = {{"OptRectifica", 0}};
    std::printf("%10s %12s %12s %12s %8s %12s\n", "filas", "commit ms", "recarga ms", "copia ms", "razon", "pico KB");
    // Each figure is the best of three runs: the machine's other work only
    // ever adds time.
    constexpr int kVueltas = 3;
    for (int filas : {1000, 10000, 100000}) {
        Llena(filas);
        qint64 commit = -1, recarga = -1, copia = -1;
        auto mejor = [](qint64& m, qint64 t) { m = m < 0 ? t : std::min(m, t); };
        long guardadas = 0;
        for (int vuelta = 0; vuelta < kVueltas; ++vuelta) {
            QElapsedTimer t;
            t.start();
            try {
                Transaccion tr;
                Grabacion::GrabaTablasDetalle(v, QStringLiteral("20100066603"));
                tr.Confirma();
            } catch (const Grabacion::Fallo& f) {
                std::fprintf(stderr, "%s\n", qPrintable(f.error.texto));
                return 1;
            }
            mejor(commit, t.elapsed());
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
            mejor(recarga, t.elapsed());
            t.restart();
            {
                Transaccion tr;
                for (const char* n : kTablas) {
                    dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(n));
                    dbBase.Ejecuta(QStringLiteral("INSERT INTO ") + QLatin1String(n) + QStringLiteral(" SELECT * FROM TMP") + QLatin1String(n));
                }
                tr.Confirma();
            }
            mejor(copia, t.elapsed());
        }
        std::printf("%10ld %12lld %12lld %12lld %8.2f %12ld\n", guardadas, static_cast<long long>(commit), static_cast<long long>(recarga),
                    static_cast<long long>(copia), copia > 0 ? double(commit) / double(copia) : 0.0, MemoriaKb());
    }
    dbBase.Cierra();
    return 0;
}
