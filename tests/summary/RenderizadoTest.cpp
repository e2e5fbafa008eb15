#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Entorno.h"
#include "LineaRep.h"
#include "Programa.h"

using namespace LineaRep;

namespace {

class Renderizador : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        sRutaReportes = Carpeta();
        bNuevaPagina = false;
    }
    void Escribe(const QString& nombre, const QByteArray& bytes) {
        QFile f(Carpeta() + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Lee(const QString& nombre) {
        QFile f(Carpeta() + nombre);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin archivo>");
    }
};

struct Caso {
    const char* nombre;
    QByteArray entrada, salida;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class RenderizaTabla : public Renderizador, public ::testing::WithParamInterface<Caso> {};

TEST_P(RenderizaTabla, EscribeElTextoPlano) {
    Escribe("0QVZ2019001A.PRN", GetParam().entrada);
    EXPECT_EQ(ProcesaReporte("0QVZ2019001A.PRN"), Renderizado::Hecho);
    EXPECT_EQ(Lee("0QVZ2019001A.txt"), GetParam().salida);
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RenderizaTabla,
    ::testing::Values(
        Caso{"Vacio", "", ""},
        Caso{"LineasEnBlancoUnBlanco", "uno\r\n\r\n   \r\ndos\r\n", "uno\r\n \r\n \r\ndos\r\n"},
        Caso{"BlancosDeTextoSeConservan", "  a  \r\n", "  a  \r\n"},
        Caso{"EtiquetaSolaSeOmite", "<!bold!>\r\nuno\r\n<!/bold!>\r\n", "uno\r\n"},
        Caso{"TextoAlrededorDeEtiquetaSeOmite", "antes <!bold!> despues\r\nuno\r\n", "uno\r\n"},
        Caso{"EtiquetaDesconocidaSeOmite", "<!otra!>x\r\nuno\r\n", "uno\r\n"},
        Caso{"SaltoAntesDeLaSiguienteLinea", "<!np!>\r\nuno\r\ndos\r\n", "\x0f\r\nuno\r\ndos\r\n"},
        Caso{"DosSaltosSeguidosUnoSolo", "cero\r\n<!np!>\r\n<!np!>\r\nuno\r\n", "cero\r\n\x0f\r\nuno\r\n"},
        Caso{"SaltoAlFinalNoEscribe", "uno\r\n<!np!>\r\n", "uno\r\n"},
        Caso{"RetornoSoloTerminaLinea", "uno\rdos\r\ntres", "uno\r\ndos\r\ntres\r\n"},
        Caso{"Cp1252PasaIgual", "Generaci\xf3n\r\n", "Generaci\xf3n\r\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Renderizador, EtiquetasFijanLaFuente) {
    Escribe("A.PRN", "<!font!>Arial<!/font!>\r\n<!fontsize!>10.5<!/fontsize!>\r\n<!bold!>\r\n<!italic!>\r\n");
    ASSERT_EQ(ProcesaReporte("A.PRN"), Renderizado::Hecho);
    EXPECT_EQ(vFuente.nombre, "Arial");
    EXPECT_EQ(vFuente.tamano, 10);  // rounded half to even
    EXPECT_TRUE(vFuente.negrita);
    EXPECT_TRUE(vFuente.cursiva);
    EXPECT_FALSE(vFuente.subrayado);
    // The next run starts from the default font again.
    Escribe("B.PRN", "x\r\n");
    ASSERT_EQ(ProcesaReporte("B.PRN"), Renderizado::Hecho);
    EXPECT_EQ(vFuente.nombre, "Courier New");
    EXPECT_FALSE(vFuente.negrita);
}

TEST_F(Renderizador, SinArchivoDeEntradaAvisaYDejaLaSalidaVacia) {
    EXPECT_EQ(ProcesaReporte("NOESTA.PRN"), Renderizado::SinEntrada);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, "Archivo Físico del Reporte no Existe");
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error al Imprimir");
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_EQ(Lee("NOESTA.txt"), "");
}

TEST_F(Renderizador, EtiquetaMalFormadaCortaConErrorTecnico) {
    struct {
        const char* entrada;
    } casos[] = {
        {"uno\r\n<!font!>Arial\r\ndos\r\n"}, {"uno\r\n<!fontsize!>9\r\ndos\r\n"}, {"uno\r\n<!np\r\ndos\r\n"}};
    for (const auto& c : casos) {
        mensajes_->Limpia();
        Escribe("M.PRN", c.entrada);
        EXPECT_EQ(ProcesaReporte("M.PRN"), Renderizado::ConError) << c.entrada;
        EXPECT_EQ(Lee("M.txt"), "uno\r\n") << c.entrada;
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Técnico : ( 5) "));
        EXPECT_EQ(mensajes_->mensajes[0].titulo, "Impresión");
    }
}

TEST_F(Renderizador, NombreSinPuntoEsError) {
    Escribe("SINPUNTO", "uno\r\n");
    EXPECT_EQ(ProcesaReporte("SINPUNTO"), Renderizado::ConError);
    EXPECT_EQ(mensajes_->mensajes.size(), 1u);
}

TEST(RellenaDerecha, RellenaHastaOchentaSinCortar) {
    struct {
        const char* texto;
        int ancho;
        qsizetype largo;
    } casos[] = {{"123", 10, 10}, {"123", 3, 3}, {"12345", 3, 5}, {"", 0, 0}, {"ab", 102, 82}};
    for (const auto& c : casos) {
        const QString r = RellenaDerecha(c.texto, c.ancho);
        EXPECT_EQ(r.size(), c.largo) << c.texto << " " << c.ancho;
        EXPECT_TRUE(r.startsWith(c.texto));
        EXPECT_EQ(r.mid(qstrlen(c.texto)).trimmed(), "");
    }
}

}  // namespace
