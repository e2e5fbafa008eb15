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
// over a file of 100,000 lines. The rentals workbook holds the rows of the
// rentals file in the workbook's layout (written beforehand by the packaged
// spreadsheet writer, untimed) and is timed from the workbook to the rows
// saved: its reading and conversion to text, then the same import.
//
// Then the workbook reader alone over two workbooks near the size it takes
// (64 MB): one whose shared strings are followed by 63 MB of empty CONTINUE
// records, and a full one (65,536 rows of 26 cells, a shared string each).
// Prints the file's size, the time to read it and the reader's own peak (the
// peak while reading, over the memory in use before), which must stay within
// a few times the file.

// GLib's headers go before Qt's: Qt's keyword macros would rename their members.
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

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
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Anfitrion.h"
#include "Base.h"
#include "ConvierteExcel.h"
#include "ImportacionBalance.h"
#include "Mensajes.h"
#include "Memoria.h"
#include "Globales.h"
#include "Instalador.h"
#include "LibroXls.h"
#include "LineasDetalle.h"
#include "importacion/InformeImportacion.h"
#include "LineasImportacion.h"

namespace {

const QString kRuc = QStringLiteral("20102345674");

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

Bench::PlanCuentas g_plan;

QByteArray LineaBalance(int i) { return Bench::LineaBalance(g_plan, i); }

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

using Bench::LineaAlquiler;

QByteArray FilaAlquiler(int i) {
    const QList<QByteArray> f = LineaAlquiler(i).split('|');
    return "6," + kRuc.toLatin1() + ",2019,0QVZ," + QByteArray::number(i + 1) + "," + f[0] + "," + f[1] +
           "," + f[2] + "," + f[3] + "," + f[4] + "," + f[5] + ",,,,,,,,,,,,,,000000";
}

// The lines of the rentals file written as the rentals workbook holds them:
// the first columns as text, the amount as a number, the "(1)" of the form
// of payment as the sheet shows it.
bool EscribeLibroAlquileres(const QString& lineas, const QString& libro) {
    static const char* kPrograma = R"(
import sys, xlwt
wb = xlwt.Workbook(encoding="latin-1")
h = wb.add_sheet("Alquileres")
h.write(0, 0, "ALQUILERES")
for i, l in enumerate(open(sys.argv[1], encoding="latin-1").read().splitlines()):
    f = l.split("|")
    for c, v in enumerate([f[0], f[1], float(f[2]), f[3], " " + f[4], f[5]]):
        h.write(3 + i, c, v)
wb.save(sys.argv[2])
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kPrograma), lineas, libro});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "xlwt: %s\n", p.readAllStandardError().constData());
        return false;
    }
    return true;
}

qint64 ImportaLibroAlquileres(const QString& archivo, int* adicionados) {
    const QString libro = QFileInfo(archivo).absolutePath() + QStringLiteral("/alquileres.xls");
    const QString texto = QFileInfo(archivo).absolutePath() + QStringLiteral("/alquileres.txt");
    if (!EscribeLibroAlquileres(archivo, libro)) return -1;
    QElapsedTimer t;
    t.start();
    QString error;
    if (!ConvierteExcel(libro, QStringLiteral("11"), texto, &error)) {
        std::fprintf(stderr, "libro: %s\n", qPrintable(error));
        return -1;
    }
    auto tipo = Importadores::CreaAlquileres(kRuc);
    if (!Bench::ImportaArchivo(texto, 6, *tipo, kRuc, adicionados)) return -1;
    return t.elapsed();
}

// The import as the windows run it, without the window.
qint64 Importa(const Caso& c, const QString& archivo, int* adicionados) {
    QElapsedTimer t;
    t.start();
    auto tipo = c.tipo();
    if (!Bench::ImportaArchivo(archivo, c.campos, *tipo, kRuc, adicionados)) return -1;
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

// ---- The workbook reader alone ----

QByteArray Le16(int v) {
    return QByteArray(1, static_cast<char>(v & 0xFF)) + QByteArray(1, static_cast<char>((v >> 8) & 0xFF));
}
QByteArray Le32(uint32_t v) { return Le16(static_cast<int>(v & 0xFFFF)) + Le16(static_cast<int>(v >> 16)); }
void Registro(QByteArray* flujo, int id, const QByteArray& datos) {
    *flujo += Le16(id) + Le16(static_cast<int>(datos.size())) + datos;
}
QByteArray Bof(int tipo) {
    return Le16(0x0809) + Le16(16) + Le16(0x0600) + Le16(tipo) + QByteArray(12, '\0');
}
QByteArray CeldaPos(int fila, int col) { return Le16(fila) + Le16(col) + Le16(0); }

// The shared strings, each starting a record of its own when it does not fit
// in the one being filled (a string shorter than a record never crosses).
QByteArray Cadenas(const std::vector<QByteArray>& cadenas) {
    const QByteArray cuenta = Le32(static_cast<uint32_t>(cadenas.size()));
    QByteArray flujo, actual = cuenta + cuenta;
    int id = 0x00FC;
    for (const QByteArray& c : cadenas) {
        const QByteArray s = Le16(static_cast<int>(c.size())) + QByteArray(1, '\0') + c;
        if (actual.size() + s.size() > 8224) {
            Registro(&flujo, id, actual);
            id = 0x003C;
            actual.clear();
        }
        actual += s;
    }
    Registro(&flujo, id, actual);
    return flujo;
}

// A workbook stream of one sheet: the globals, then the sheet's records.
QByteArray Flujo(const QByteArray& globales, const QByteArray& celdas) {
    QByteArray inicio = Bof(5) + globales;
    const QByteArray fin = Le16(0x000A) + Le16(0);
    const uint32_t pos = static_cast<uint32_t>(inicio.size() + 4 + 12 + fin.size());
    Registro(&inicio, 0x0085,
             Le32(pos) + QByteArray(1, '\0') + QByteArray(1, '\0') + QByteArray(1, '\5') +
                 QByteArray(1, '\0') + "Hoja1");
    return inicio + fin + Bof(0x10) + celdas + fin;
}

QByteArray FlujoContinuaciones(qint64 tamano) {
    QByteArray globales;
    Registro(&globales, 0x00FC, Le32(1) + Le32(1) + Le16(4) + QByteArray(1, '\0') + "Hola");
    const QByteArray vacio = Le16(0x003C) + Le16(0);
    globales += vacio.repeated(static_cast<qsizetype>((tamano - globales.size()) / 4));
    QByteArray celda;
    Registro(&celda, 0x00FD, CeldaPos(0, 0) + Le32(0));
    return Flujo(globales, celda);
}

QByteArray FlujoLleno(qint64 tamano) {
    constexpr int kFilas = 65536, kNumeros = 25;
    const qint64 celdas = qint64(kFilas) * (14 + kNumeros * 18);
    const int largo = static_cast<int>((tamano - celdas) / kFilas) - 3 - 1;
    std::vector<QByteArray> cadenas;
    for (int f = 0; f < kFilas; ++f) cadenas.push_back(QByteArray::number(f).leftJustified(largo, 'x'));
    QByteArray hoja;
    hoja.reserve(celdas);
    for (int f = 0; f < kFilas; ++f) {
        Registro(&hoja, 0x00FD, CeldaPos(f, 0) + Le32(static_cast<uint32_t>(f)));
        for (int c = 1; c <= kNumeros; ++c) {
            const double v = f * 100.0 + c;
            QByteArray b(8, '\0');
            std::memcpy(b.data(), &v, 8);
            Registro(&hoja, 0x0203, CeldaPos(f, c) + b);
        }
    }
    return Flujo(Cadenas(cadenas), hoja);
}

bool EscribeLibro(const QString& ruta, const QByteArray& flujo) {
    GError* error = nullptr;
    GsfOutput* salida = gsf_output_stdio_new(QFile::encodeName(ruta).constData(), &error);
    if (!salida) {
        if (error) g_error_free(error);
        return false;
    }
    GsfOutfile* ole = gsf_outfile_msole_new(salida);
    GsfOutput* libro = gsf_outfile_new_child(ole, "Workbook", FALSE);
    const bool ok = gsf_output_write(libro, static_cast<size_t>(flujo.size()),
                                     reinterpret_cast<const guint8*>(flujo.constData())) &&
                    gsf_output_close(libro) && gsf_output_close(GSF_OUTPUT(ole));
    g_object_unref(libro);
    g_object_unref(ole);
    g_object_unref(salida);
    return ok;
}

// Reads each workbook once; false when one is not read.
bool MideLector(const QTemporaryDir& dir) {
    gsf_init();
    constexpr qint64 kFlujo = 63LL * 1000 * 1000;
    const std::vector<std::pair<const char*, std::function<QByteArray()>>> libros = {
        {"CONTINUE", [] { return FlujoContinuaciones(kFlujo); }},
        {"lleno", [] { return FlujoLleno(kFlujo); }},
    };
    std::printf("\n%-12s %9s %10s %12s %9s\n", "libro", "MB", "lectura ms", "pico KB", "pico/MB");
    for (const auto& [nombre, flujo] : libros) {
        const QString ruta = dir.filePath(QStringLiteral("grande.xls"));
        if (!EscribeLibro(ruta, flujo())) return false;
        const double mb = double(QFileInfo(ruta).size()) / (1024.0 * 1024.0);
        const long antes = MemoriaActualKb();
        ReiniciaPicoMemoria();
        QElapsedTimer t;
        t.start();
        long pico = 0;
        size_t celdas = 0;
        {
            Xls::Hoja hoja;
            if (Xls::AbreLibro(ruta, &hoja) != Xls::Estado::Leido) {
                std::fprintf(stderr, "%s: not read\n", nombre);
                return false;
            }
            celdas = hoja.Celdas();
            pico = MemoriaKb() - antes;
        }
        std::printf("%-12s %9.1f %10lld %12ld %9.2f   (%zu celdas)\n", nombre, mb,
                    static_cast<long long>(t.elapsed()), pico, double(pico) / 1024.0 / mb, celdas);
        std::fflush(stdout);
    }
    return true;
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

    g_plan = Bench::PlanCuentas::Lee();
    const std::vector<Caso> casos = {
        {"alquileres", "TMPFQVUALQUILER", [] { return Importadores::CreaAlquileres(kRuc); }, 6, LineaAlquiler,
         FilaAlquiler, "entrada.txt", 0, {}},
        // The rows a workbook's rentals range takes, nearly.
        {"alq. libro", "TMPFQVUALQUILER", {}, 6, LineaAlquiler, FilaAlquiler, "lineas.txt", 60000,
         ImportaLibroAlquileres},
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
            if (!Bench::EscribeLineas(archivo, lineas, c.linea) || !Bench::EscribeLineas(csv, lineas, c.fila)) return 1;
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
    return MideLector(dir) ? 0 : 1;
}
