// Both programs without windows on a file system that refuses their files:
// every file a run cannot write is told once, in a box that names the file
// and its cause, and no box sends the user to a file that is not there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include <vector>

#include "CausasArchivo.h"
#include "CorreProceso.h"
#include "Dastrel.h"
#include "Entorno.h"
#include "Programa.h"
#include "Quirrin.h"
#include "Retorno.h"

namespace {

// How much room the failing folder has left for writes.
enum class Espacio {
    Ninguno,        // every write fails (or, read-only, every opening)
    PrimerosBytes,  // the first bytes of the run's first file fit
    HastaElUltimo,  // every file of the run but the last fits
};

struct FallaEnCarpeta {
    const char* nombre;
    const char* programa;
    const char* carpeta;
    int causa;  // index in kCausasArchivo
    Espacio espacio;
    std::vector<const char*> fallan;  // the run's files that cannot be written
};
void PrintTo(const FallaEnCarpeta& f, std::ostream* os) { *os << f.nombre; }

constexpr int kLleno = 0, kSoloLectura = 1;

const FallaEnCarpeta kFallas[] = {
    {"DastrelLleno", "dastrel", "TMP", kLleno, Espacio::Ninguno, {"resumen", "marca"}},
    {"DastrelSoloLectura", "dastrel", "TMP", kSoloLectura, Espacio::Ninguno, {"resumen", "marca"}},
    {"DastrelCasiLleno", "dastrel", "TMP", kLleno, Espacio::PrimerosBytes, {"resumen", "marca"}},
    {"DastrelSinSitioParaLaMarca", "dastrel", "TMP", kLleno, Espacio::HastaElUltimo, {"marca"}},
    {"QuirrinLleno", "quirrin", "RPT", kLleno, Espacio::Ninguno, {"reporte", "corrido"}},
    {"QuirrinSoloLectura", "quirrin", "RPT", kSoloLectura, Espacio::Ninguno, {"reporte", "corrido"}},
    {"QuirrinCasiLleno", "quirrin", "RPT", kLleno, Espacio::PrimerosBytes, {"reporte", "corrido"}},
    {"QuirrinSinSitioParaElTexto", "quirrin", "RPT", kLleno, Espacio::HastaElUltimo, {"texto"}},
    {"QuirrinCopiaLlena", "quirrin", "TMP", kLleno, Espacio::Ninguno, {"copia"}},
    {"QuirrinCopiaSoloLectura", "quirrin", "TMP", kSoloLectura, Espacio::Ninguno, {"copia"}},
    {"QuirrinCopiaCasiLlena", "quirrin", "TMP", kLleno, Espacio::PrimerosBytes, {"copia"}},
};

class FallosDeArchivo : public PruebaConBase, public ::testing::WithParamInterface<FallaEnCarpeta> {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        runtime_ = CarpetaRuntime(dir_->path() + u'/');
        Programa::FijaAhora(QDateTime(QDate(2020, 3, 5), QTime(17, 4, 9)));
        // A generated return whose casilla 123 has no detail: the checker
        // finds it inconsistent, the summary program writes its summary.
        ASSERT_FALSE(InsertaFila("CAB", {{"Efectivo", "1510"}, {"Cheque", ""}, {"rectifica", "0"}}).Hay());
        for (const char* c : {"146", "180", "165", "181"}) ASSERT_FALSE(InsertaCasilla(c, "10").Hay());
        ASSERT_FALSE(InsertaCasilla("123", "500").Hay());
        const QString tmp = Carpeta() + "TMP/", rpt = Carpeta() + "RPT/";
        const QString marca = "06" + kRucPrueba + "0QVZ2019001", corrido = "0QVZ201900100000042";
        archivos_ = {{"resumen", tmp + marca + ".ERR"}, {"marca", tmp + marca + ".TXT"},
                     {"reporte", rpt + "00000001.PRN"}, {"corrido", rpt + corrido + ".PRN"},
                     {"texto", rpt + corrido + ".txt"}, {"copia", tmp + corrido + ".TXT"}};
    }
    void TearDown() override {
        Programa::FijaAhora(QDateTime());
        PruebaConBase::TearDown();
    }

    // Runs the program in this process, where the test's file system reaches
    // it, with its own lock folder.
    int Corre(const QString& programa) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_));
        const QStringList linea = {LineaDe(kRucPrueba)};
        const int salida = programa == "dastrel" ? EjecutaDastrel(linea) : EjecutaQuirrin(linea);
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime);
        return salida;
    }

    // What a run leaves, taken away again: its files, its SPOOL row, its trace.
    void Limpia() {
        for (const auto& [clave, ruta] : archivos_) QFile::remove(ruta);
        QFile::remove(Carpeta() + "Trace.txt");
        Ejecuta("DELETE FROM SPOOL");
        mensajes_->Limpia();
    }

    // The bytes a whole run writes into the folder before its last file.
    qint64 AntesDelUltimo(const FallaEnCarpeta& f) {
        Limpia();
        EXPECT_EQ(Corre(f.programa), 0) << mensajes_->Textos().toStdString();
        qint64 n = 0;
        const QString carpeta = Carpeta() + f.carpeta + u'/';
        for (const auto& [clave, ruta] : archivos_)
            if (ruta.startsWith(carpeta) && clave != f.fallan.back()) n += QFileInfo(ruta).size();
        Limpia();
        return n;
    }

    QString runtime_;
    std::map<std::string, QString> archivos_;
};

TEST_P(FallosDeArchivo, CadaArchivoUnaVezConSuCausa) {
    const FallaEnCarpeta f = GetParam();
    const CausaArchivo causa = kCausasArchivo[f.causa];
    qint64 caben = 0;
    if (f.espacio == Espacio::PrimerosBytes) caben = 40;
    if (f.espacio == Espacio::HastaElUltimo) caben = AntesDelUltimo(f) + 5;
    Limpia();
    int salida = -1;
    {
        SistemaArchivosFalla falla(Carpeta() + f.carpeta, causa.apertura, causa.escritura, caben);
        salida = Corre(f.programa);
    }
    EXPECT_EQ(salida, Programa::kErrorEjecucion);

    const std::vector<MensajeGrabado>& cajas = mensajes_->mensajes;
    ASSERT_FALSE(cajas.empty());
    QStringList fallan;
    for (const char* clave : f.fallan) fallan << archivos_.at(clave);
    for (const QString& ruta : fallan) {
        int veces = 0;
        for (const MensajeGrabado& m : cajas) {
            if (!m.texto.contains(ruta)) continue;
            ++veces;
            EXPECT_TRUE(m.texto.contains(causa.texto) && m.texto.contains(QString::number(causa.numero)))
                << m.texto.toStdString();
        }
        EXPECT_EQ(veces, 1) << ruta.toStdString() << "\n" << mensajes_->Textos().toStdString();
    }
    static const QRegularExpression kRevisar(QStringLiteral("Revisar el archivo (\\S+)"));
    for (const MensajeGrabado& m : cajas) {
        bool nombraUnFallo = false;
        for (const QString& ruta : fallan) nombraUnFallo = nombraUnFallo || m.texto.contains(ruta);
        const QRegularExpressionMatch r = kRevisar.match(m.texto);
        if (r.hasMatch()) {
            EXPECT_TRUE(QFile::exists(r.captured(1))) << m.texto.toStdString();
        }
        EXPECT_TRUE(nombraUnFallo || r.hasMatch()) << "a box that names no file: " << m.texto.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Carpetas, FallosDeArchivo, ::testing::ValuesIn(kFallas),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
