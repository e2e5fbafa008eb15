#include <gtest/gtest.h>

#include "CausasArchivo.h"
#include "CorreProceso.h"
#include "Dastrel.h"
#include "Entorno.h"
#include "Perfil.h"
#include "Retorno.h"
#include "TextoWin.h"

namespace {

class Dastrel : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        runtime_ = CarpetaRuntime(dir_->path() + u'/');
        base_ = Carpeta() + "TMP/06" + kRucPrueba + "0QVZ2019001";
    }
    CorridaPrograma Corre() { return CorrePrograma("dastrel", {LineaDe(kRucPrueba)}, runtime_); }
    void Deja(const QString& ruta, const QStringList& lineas) {
        ASSERT_TRUE(TextoWin::EscribeArchivo(ruta, lineas));
    }

    QString runtime_, base_;
};

TEST_F(Dastrel, DeclaracionLimpiaBorraElResumenYNoDiceNada) {
    ASSERT_FALSE(InsertaCasilla("123", "400").Hay());
    ASSERT_FALSE(InsertaFila("FQVURTAFTEEXT", {{"casilla", 123}, {"MTO_IMPUESTO", "400"}}).Hay());
    Deja(base_ + ".ERR", {"de una corrida anterior"});
    Deja(base_ + ".TXT", {"0QVZ ERROR"});
    Perfil::EscribeValor("SystemDB", "");

    const CorridaPrograma c = Corre();
    EXPECT_EQ(c.codigo, 0);
    EXPECT_TRUE(c.errores.isEmpty()) << c.errores.toStdString();
    EXPECT_FALSE(QFile::exists(base_ + ".ERR"));
    EXPECT_EQ(LeeBytes(base_ + ".TXT"), BytesDe({"0QVZ ERROR"}));  // an old marker stays
    EXPECT_EQ(Perfil::LeeValor("SystemDB"), Carpeta() + "KV000.MDW");
}

TEST_F(Dastrel, InconsistenciasNumeradasYMarca) {
    const char* casillas[][2] = {{"822", "1"}, {"123", "500"}, {"461", "10"}, {"670", "4"}, {"130", "100"}};
    for (const auto& c : casillas) ASSERT_FALSE(InsertaCasilla(c[0], c[1]).Hay());
    ASSERT_FALSE(InsertaFila("FQVURTAFTEEXT", {{"casilla", 123}, {"MTO_IMPUESTO", "400"}}).Hay());
    ASSERT_FALSE(InsertaActa("01", "8", {{"saluti", "60"}}).Hay());
    Deja(base_ + ".TXT", {"viejo", "marcador"});

    const CorridaPrograma c = Corre();
    EXPECT_EQ(c.codigo, 0) << c.errores.toStdString();
    EXPECT_TRUE(c.errores.contains(
        "Existen datos inconsistentes en la información a enviar. Revisar el archivo " + base_ + ".ERR"))
        << c.errores.toStdString();
    const QStringList esperadas = {
        "05/03/2020" + QString(70, ' ') + "17:04:09",
        " ",
        " ",
        QString(20, ' ') + "Resumen de Inconsistencias en Información a Enviar - Formulario 0QVZ",
        "001) No ha ingresado la cantidad de concesiones de mineria con convenio en la casilla 238",
        "002) No ha ingresado la cantidad de concesiones de mineria sin convenio en la casilla 228",
        "003) El valor de la casilla 123 no coincide con el detalle.",
        "004) El valor de la casilla 461 no coincide con la suma de la casilla 670 y 671",
        "005) Las Retenciones renta de tercera categoría de la casilla 130 no coinciden con el detalle",
    };
    EXPECT_EQ(LeeBytes(base_ + ".ERR"), BytesDe(esperadas));
    EXPECT_EQ(LeeBytes(base_ + ".TXT"), BytesDe({"0QVZ ERROR"}));
}

TEST_F(Dastrel, LecturaFallidaNoPasaPorLimpia) {
    ASSERT_FALSE(dbBase.Ejecuta("DROP TABLE FQVGCASEF").Hay());
    const CorridaPrograma c = Corre();
    EXPECT_EQ(c.codigo, 4);
    EXPECT_TRUE(c.errores.contains("No se pudo completar la verificación")) << c.errores.toStdString();
    EXPECT_TRUE(c.errores.contains("S8 (casilla 361)")) << c.errores.toStdString();
    EXPECT_FALSE(c.errores.contains("Existen datos inconsistentes")) << c.errores.toStdString();
    EXPECT_TRUE(QFile::exists(base_ + ".ERR"));
    EXPECT_EQ(LeeBytes(base_ + ".TXT"), BytesDe({"0QVZ ERROR"}));
}

// A clean return whose summary meets a full disk (a real device that takes
// no byte): the run names the file and the cause, and tells the host of no
// inconsistency: no marker, no word of inconsistent information.
TEST_F(Dastrel, DiscoLlenoEnLimpiaSoloDiceElResumen) {
    ASSERT_TRUE(EnlazaDiscoLleno(base_ + ".ERR"));
    const CorridaPrograma c = Corre();
    EXPECT_EQ(c.codigo, 4);
    EXPECT_EQ(c.errores.trimmed(),
              "[Error de Ejecución] No se pudo escribir " + base_ + ".ERR: Error Número 61 - Disco lleno");
    EXPECT_FALSE(QFile::exists(base_ + ".TXT"));
}

// A clean return on a full or read-only file system: the summary's failure
// alone, with its cause, and no marker.
class DastrelArchivos : public Dastrel, public ::testing::WithParamInterface<CausaArchivo> {};

TEST_P(DastrelArchivos, LimpiaSoloDiceElArchivoQueFallo) {
    const CausaArchivo causa = GetParam();
    // Run in this process, where the test's file system reaches it, with its own lock folder.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_));
    int salida = -1;
    {
        SistemaArchivosFalla falla(Carpeta() + "TMP", causa.apertura, causa.escritura);
        salida = EjecutaDastrel({LineaDe(kRucPrueba)});
    }
    if (runtime.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", runtime);
    EXPECT_EQ(salida, 4);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto, "No se pudo escribir " + base_ + ".ERR: " + causa.Mensaje());
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error de Ejecución");
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    // The summary is not left cut short, as if its run had written it whole.
    EXPECT_FALSE(QFile::exists(base_ + ".ERR"));
    EXPECT_FALSE(QFile::exists(base_ + ".TXT"));
}

INSTANTIATE_TEST_SUITE_P(Causas, DastrelArchivos, ::testing::ValuesIn(kCausasArchivo),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Dastrel, SegundaInstanciaNoTocaNada) {
    QLockFile otro(runtime_ + "/dastrel.lock");
    ASSERT_TRUE(otro.tryLock(0));
    Deja(base_ + ".ERR", {"anterior"});
    const CorridaPrograma c = Corre();
    EXPECT_EQ(c.codigo, 3);
    EXPECT_TRUE(c.errores.contains("La aplicación ya se encuentra en Ejecución"));
    EXPECT_EQ(LeeBytes(base_ + ".ERR"), BytesDe({"anterior"}));
}

}  // namespace
