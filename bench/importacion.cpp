// Imports of large files through the import core (shape pass, checks,
// saver, one transaction, error report registered), against the sqlite3
// command-line ".import" of the same rows into a copy of the same empty
// table, in the same run. Prints the times, their ratio and the peak memory
// of the process after each case: the memory must not grow with the lines.
//
// Usage: bench_importacion [lines of the largest rentals case]
//
// Each case is a row of the table of cases: the kind of file, how many
// lines, how a line is written, and how the same row is written for
// ".import". The trial balance runs its own import (the whole file checked,
// then the work table rebuilt from the chart and written in one transaction)
// over a file of 100,000 lines.
#include "importacion/Importacion.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Anfitrion.h"
#include "Base.h"
#include "ImportacionBalance.h"
#include "Mensajes.h"
#include "Memoria.h"
#include "Globales.h"
#include "Instalador.h"
#include "LineasDetalle.h"
#include "importacion/InformeImportacion.h"

namespace {

const QString kRuc = QStringLiteral("20102345674");

// A RUC of the line's number: ten digits and the check digit.
QString Ruc(int i) {
    const QString cuerpo = QStringLiteral("20%1").arg(i % 100000000, 8, 10, QLatin1Char('0'));
    static const int pesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    for (int k = 0; k < 10; ++k) suma += cuerpo[k].digitValue() * pesos[k];
    const int d = 11 - suma % 11;
    return cuerpo + QString::number(d == 10 ? 0 : d == 11 ? 1 : d);
}

struct Caso {
    const char* nombre;
    const char* tabla;
    std::function<std::unique_ptr<Importacion::TipoLinea>()> tipo;
    int campos;
    // The file's line i and the same row as the table holds it (CSV for .import).
    std::function<QByteArray(int)> linea;
    std::function<QByteArray(int)> fila;
    // A case with an import of its own: its file's name, its fixed size and the run.
    const char* archivo = "entrada.txt";
    int lineasFijas = 0;
    std::function<qint64(const QString& archivo, int* adicionados)> importa;
};

// Trial balance: accounts of the installed chart in turn, balance-sheet
// accounts with initial balances, result accounts without.
QStringList g_cuentas;
QStringList g_tipos;

QByteArray LineaBalance(int i) {
    const int k = i % static_cast<int>(g_cuentas.size());
    const QByteArray inicial = g_tipos[k] == QLatin1String("2") ? "|" : QByteArray::number(i % 9000) + "|" + QByteArray::number(i % 700);
    return g_cuentas[k].toLatin1() + "|" + inicial + "|" + QByteArray::number(i % 50000) + "|" + QByteArray::number(i % 40000) +
           "|" + QByteArray::number(i % 30) + "|" + QByteArray::number(i % 20) + "|1|2|";
}

QByteArray FilaBalance(int i) {
    QList<QByteArray> f = LineaBalance(i).split('|');
    return f[0] + ",," + f[1] + "," + f[2] + "," + f[3] + "," + f[4] + ",,,,," + f[5] + "," + f[6] + ",,,,," + f[7] + "," + f[8] +
           ",,";
}

qint64 ImportaBalance(const QString& archivo, int* adicionados) {
    QElapsedTimer t;
    t.start();
    GrabadorMensajes mensajes;
    const Balance::FinBalance fin = Balance::ImportaBalance(
        {QStringLiteral("Importar"), QFileInfo(archivo).absolutePath(), kRuc, QStringLiteral("EMPRESA"), QStringLiteral("2")});
    if (fin.final != Balance::FinalBalance::Satisfactorio) {
        std::fprintf(stderr, "balance: %s\n", qPrintable(mensajes.Textos()));
        return -1;
    }
    *adicionados = fin.conteos.adicionados;
    return t.elapsed();
}

// Rentals: vehicles, real estate and concessions, lessors by RUC and DNI.
QByteArray LineaAlquiler(int i) {
    switch (i % 3) {
        case 0:
            return (QStringLiteral("6|") + Ruc(i) +
                    QStringLiteral("|%1|1|1|ABC%2|").arg(1000 + i % 5000).arg(i % 1000))
                .toLatin1();
        case 1:
            return QStringLiteral("1|%1|%2|2|||").arg(10000000 + i % 89999999).arg(i % 7000).toLatin1();
        default:
            return (QStringLiteral("6|") + Ruc(i) +
                    QStringLiteral("|%1|3|2|CONCESION %2|").arg(i % 90000).arg(i))
                .toLatin1();
    }
}

QByteArray FilaAlquiler(int i) {
    const QList<QByteArray> f = LineaAlquiler(i).split('|');
    return "6," + kRuc.toLatin1() + ",2019,0QVZ," + QByteArray::number(i + 1) + "," + f[0] + "," + f[1] +
           "," + f[2] + "," + f[3] + "," + f[4] + "," + f[5] + ",,,,,,,,,,,,,,000000";
}

bool Escribe(const QString& ruta, int lineas, const std::function<QByteArray(int)>& f) {
    QFile out(ruta);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QByteArray bloque;
    for (int i = 0; i < lineas; ++i) {
        bloque += f(i);
        bloque += "\r\n";
        if (bloque.size() > (1 << 20)) out.write(bloque), bloque.clear();
    }
    out.write(bloque);
    return true;
}

// The import as the windows run it, without the window.
qint64 Importa(const Caso& c, const QString& archivo, int* adicionados) {
    QElapsedTimer t;
    t.start();
    Importacion::LectorLineas lector;
    if (!lector.Abre(archivo)) return -1;
    if (Importacion::RevisaForma(lector, {c.campos, false}).falla != Importacion::FallaForma::Ninguna)
        return -1;
    Importacion::InformeImportacion informe;
    if (!informe.Abre(QStringLiteral("RPJ113"), kRuc, {QStringLiteral("T"), QString(), QString()})) return -1;
    auto tipo = c.tipo();
    const auto r = Importacion::ImportaLineas(lector, c.campos, *tipo, informe);
    informe.Cierra();
    if (!r.guardado) {
        std::fprintf(stderr, "%s: not kept (%d refused, %s)\n", c.nombre, r.conteos.rechazados,
                     qPrintable(r.error));
        return -1;
    }
    *adicionados = r.conteos.adicionados;
    return t.elapsed();
}

qint64 ImportaSqlite(const QString& base, const QString& csv, const QString& tabla) {
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {base, QStringLiteral("PRAGMA journal_mode=WAL;"),
                                        QStringLiteral(".import --csv ") + csv + u' ' + tabla});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3: %s\n", p.readAllStandardError().constData());
        return -1;
    }
    return t.elapsed();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int maximo = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QTemporaryDir dir;
    const QString sys = dir.filePath(QStringLiteral("sys"));
    QString error;
    if (!Anfitrion::CreaInstalacion(sys, QStringLiteral("ADMIN"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    sCodFormulario = QStringLiteral("0QVZ");
    sEjercicio = QStringLiteral("2019");
    const QString base = sys + QStringLiteral("/") + Anfitrion::NombreBase();
    if (!dbBase.Abre(base) || !Instalador::Instala(dbBase)) return 1;
    sRutaRpt = sys + QStringLiteral("/RPT");

    {
        QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT codigo, indica FROM FQVLBALCUEN WHERE plan = '2' AND indica IN ('1', '2') "
                                                     "ORDER BY codigo"));
        while (q.next()) g_cuentas << q.value(0).toString(), g_tipos << q.value(1).toString();
    }
    const std::vector<Caso> casos = {
        {"alquileres", "TMPFQVUALQUILER", [] { return Importadores::CreaAlquileres(kRuc); }, 6, LineaAlquiler,
         FilaAlquiler, "entrada.txt", 0, {}},
        {"balance", "TMPFQVUBALANCE", {}, 9, LineaBalance, FilaBalance, "0QVZ20102345674" "2019.TXT", 100000,
         ImportaBalance},
    };
    std::printf("%-12s %9s %10s %10s %7s %9s\n", "caso", "lineas", "import ms", "sqlite ms", "razon",
                "pico KB");
    for (const Caso& c : casos) {
        const int mayor = c.lineasFijas ? c.lineasFijas : maximo;
        for (int lineas : {mayor / 10, mayor}) {
            const QString archivo = dir.filePath(QString::fromLatin1(c.archivo));
            const QString csv = dir.filePath(QStringLiteral("filas.csv"));
            const QString copia = dir.filePath(QStringLiteral("copia.db"));
            dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(c.tabla));
            QFile::remove(copia);
            dbBase.Ejecuta(QStringLiteral("VACUUM INTO ?"), {copia});
            if (!Escribe(archivo, lineas, c.linea) || !Escribe(csv, lineas, c.fila)) return 1;
            int adicionados = 0;
            const qint64 ms = c.importa ? c.importa(archivo, &adicionados) : Importa(c, archivo, &adicionados);
            const qint64 sq = ImportaSqlite(copia, csv, QLatin1String(c.tabla));
            if (ms < 0 || sq < 0 || adicionados != lineas) {
                std::fprintf(stderr, "%s: failed (%d of %d added)\n", c.nombre, adicionados, lineas);
                return 1;
            }
            std::printf("%-12s %9d %10lld %10lld %7.2f %9ld\n", c.nombre, lineas, static_cast<long long>(ms),
                        static_cast<long long>(sq), sq > 0 ? double(ms) / double(sq) : 0.0, MemoriaKb());
            std::fflush(stdout);
        }
    }
    dbBase.Cierra();
    return 0;
}
