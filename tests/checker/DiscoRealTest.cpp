// Both programs, started as the host starts them, with the TMP folder and the
// configuration folder on real small file systems filled before the run:
// every file the run cannot write is named with its cause, the run ends with
// 4, and nothing it wrote is left there, neither empty nor cut short, nor a
// SPOOL row for a file that is gone; KV000.INI, which the checker rewrites as
// it starts, stays as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <map>
#include <vector>

#include "CorreProceso.h"
#include "DiscoPequeno.h"
#include "Entorno.h"
#include "Perfil.h"
#include "Retorno.h"

namespace {

enum class Declaracion { Limpia, Inconsistente };

struct CasoDisco {
    const char* nombre;
    const char* programa;
    Declaracion declaracion;
    std::vector<const char*> fallan;  // the run's files, named in its message
};
void PrintTo(const CasoDisco& c, std::ostream* os) { *os << c.nombre; }

const CasoDisco kCasos[] = {
    {"Quirrin", "quirrin", Declaracion::Inconsistente, {"copia"}},
    {"DastrelLimpia", "dastrel", Declaracion::Limpia, {"resumen"}},
    {"DastrelInconsistente", "dastrel", Declaracion::Inconsistente, {"resumen", "marca"}},
};

class DiscoReal : public PruebaConBase, public ::testing::WithParamInterface<CasoDisco> {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        runtime_ = CarpetaRuntime(dir_->path() + u'/');
        const QString tmp = Carpeta() + "TMP/";
        const QString marca = "06" + kRucPrueba + "0QVZ2019001", corrido = "0QVZ201900100000042";
        archivos_ = {{"resumen", tmp + marca + ".ERR"},
                     {"marca", tmp + marca + ".TXT"},
                     {"copia", tmp + corrido + ".TXT"}};
    }
    // A return the checker finds clean, or one whose casilla 123 has no
    // detail; the summary program writes the summary of either.
    void Siembra(Declaracion d) {
        ASSERT_FALSE(InsertaFila("CAB", {{"Efectivo", "1510"}, {"Cheque", ""}, {"rectifica", "0"}}).Hay());
        for (const char* c : {"146", "180", "165", "181"}) ASSERT_FALSE(InsertaCasilla(c, "10").Hay());
        ASSERT_FALSE(InsertaCasilla("123", "400").Hay());
        if (d == Declaracion::Limpia) {
            ASSERT_FALSE(InsertaFila("FQVURTAFTEEXT", {{"casilla", 123}, {"MTO_IMPUESTO", "400"}}).Hay());
        }
    }
    QStringList Archivos(const QString& carpeta) const {
        return QDir(Carpeta() + carpeta).entryList(QDir::Files | QDir::System, QDir::Name);
    }

    QString runtime_;
    std::map<std::string, QString> archivos_;
};

TEST_P(DiscoReal, NombraElArchivoYNoLoDeja) {
    const CasoDisco& caso = GetParam();
    Siembra(caso.declaracion);
    Perfil::EscribeValor("SystemDB", "");  // for the checker to write its own
    const QStringList rpt = Archivos("RPT"), spool = FilasConsulta("SELECT * FROM SPOOL");
    const QByteArray ini = LeeBytes(Perfil::RutaIni());
    DiscoPequeno tmp(Carpeta() + "TMP");
    if (!tmp.Montado()) GTEST_SKIP() << tmp.Motivo().toStdString();
    ASSERT_TRUE(tmp.Llena()) << tmp.Motivo().toStdString();
    DiscoPequeno configuracion(Perfil::CarpetaConfiguracion());
    ASSERT_TRUE(configuracion.Llena()) << configuracion.Motivo().toStdString();
    const QStringList lleno = Archivos("TMP");

    const CorridaPrograma c = CorrePrograma(caso.programa, {LineaDe(kRucPrueba)}, runtime_);
    EXPECT_EQ(c.codigo, 4) << c.errores.toStdString();
    for (const char* clave : caso.fallan) {
        EXPECT_TRUE(c.errores.contains(archivos_.at(clave) + ": Error Número 61 - Disco lleno"))
            << clave << "\n"
            << c.errores.toStdString();
    }
    EXPECT_EQ(Archivos("TMP"), lleno);
    EXPECT_EQ(Archivos("RPT"), rpt);
    EXPECT_EQ(FilasConsulta("SELECT * FROM SPOOL"), spool);
    EXPECT_EQ(LeeBytes(Perfil::RutaIni()), ini);
}

INSTANTIATE_TEST_SUITE_P(Programas, DiscoReal, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
