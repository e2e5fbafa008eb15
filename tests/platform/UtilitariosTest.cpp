#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Entorno.h"
#include "Envio.h"
#include "Utilitarios.h"

namespace {

struct CasoRuc {
    const char* ruc;
    bool valido;
};

class ValidaRucTest : public ::testing::TestWithParam<CasoRuc> {};

TEST_P(ValidaRucTest, CheckDigitAndPrefix) {
    EXPECT_EQ(oUtilidad.ValidaRuc(QString::fromLatin1(GetParam().ruc)), GetParam().valido) << GetParam().ruc;
}

INSTANTIATE_TEST_SUITE_P(Tabla, ValidaRucTest,
                         ::testing::Values(CasoRuc{"20100070970", true},  // remainder 10 gives 0
                                           CasoRuc{"20001000081", true},  // remainder 11 gives 1
                                           CasoRuc{"20131130733", true}, CasoRuc{"10404040401", true},
                                           CasoRuc{"15123456782", true}, CasoRuc{"16123456789", true},
                                           CasoRuc{"17123456785", true},
                                           CasoRuc{" 20131130733 ", true},  // blanks around a typed number
                                           CasoRuc{"20131130734", false},   // wrong check digit
                                           CasoRuc{"20100070971", false},
                                           CasoRuc{"30131130733", false},  // unknown prefix
                                           CasoRuc{"11123456789", false},
                                           CasoRuc{"2013113073", false},  // ten digits
                                           CasoRuc{"201311307330", false}, CasoRuc{"2013113073A", false},
                                           CasoRuc{"", false}, CasoRuc{"20 31130733", false}));

TEST(Utilitarios, AlignmentAndFill) {
    EXPECT_EQ(oUtilidad.AlineaIzquierda("AB", 5), "AB   ");
    EXPECT_EQ(oUtilidad.AlineaIzquierda("ABCDEFG", 5), "ABCDE");  // items are read back by position
    EXPECT_EQ(oUtilidad.AlineaIzquierda("", 3), "   ");
    EXPECT_EQ(oUtilidad.AlineaDerecha("1,234", 8), "   1,234");
    EXPECT_EQ(oUtilidad.AlineaDerecha("", 4), "    ");
    EXPECT_EQ(oUtilidad.AlineaDerecha("123,456,789", 5), "123,456,789");  // an amount is never cut
    EXPECT_EQ(oUtilidad.CompletaIzquierda("123", 8, "0"), "00000123");
    EXPECT_EQ(oUtilidad.CompletaDerecha("AB", 5, " "), "AB   ");
    EXPECT_EQ(oUtilidad.CompletaDerecha("AB", 5, ""), "AB");
    EXPECT_EQ(oUtilidad.CompletaDerecha("ABCDEF", 5, "*"), "ABCDEF");
}

TEST(Utilitarios, FechaEnRangoTakesOnlyCompleteRealDates) {
    const struct {
        const char *fecha, *desde, *hasta;
        bool esperado;
    } casos[] = {
        {"15/06/2019", "01/01/2019", "31/12/2019", true},
        {"01/01/2019", "01/01/2019", "31/12/2019", true},  // bounds included
        {"31/12/2019", "01/01/2019", "31/12/2019", true},
        {"31/12/2018", "01/01/2019", "31/12/2019", false},
        {"01/01/2020", "01/01/2019", "31/12/2019", false},
        {"15/06/1990", "", "31/12/2019", true},             // empty lower bound not applied
        {"__/__/____", "01/01/2019", "31/12/2019", false},  // the empty mask
        {"15/06/20__", "01/01/2019", "31/12/2019", false},  // partly typed
        {"31/02/2019", "01/01/2019", "31/12/2019", false},  // no such day
        {"15/06/2019", "xx", "31/12/2019", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(oUtilidad.FechaEnRango(c.fecha, c.desde, c.hasta), c.esperado) << c.fecha << " " << c.desde;
}

TEST(Utilitarios, OrderNumberBelongsToItsControlNumber) {
    const QString control = "483920";
    const QString orden = Utilitarios::GeneraNumeroOrden(control, 7512034);
    EXPECT_EQ(orden.left(7), "7512034");
    EXPECT_TRUE(oUtilidad.ValidaNumeroOrden(control, orden, ""));
    EXPECT_TRUE(oUtilidad.ValidaNumeroOrden(control, orden, "123456"));
    EXPECT_FALSE(oUtilidad.ValidaNumeroOrden("483921", orden, ""));  // another copy's control
    QString cambiado = orden;
    cambiado[2] = cambiado[2] == u'9' ? u'0' : QChar(cambiado[2].unicode() + 1);
    EXPECT_FALSE(oUtilidad.ValidaNumeroOrden(control, cambiado, ""));
    EXPECT_FALSE(oUtilidad.ValidaNumeroOrden(control, orden, "12A"));  // casilla 806 is digits
    EXPECT_FALSE(oUtilidad.ValidaNumeroOrden(control, "", ""));
    EXPECT_FALSE(oUtilidad.ValidaNumeroOrden(control, "00", ""));
    EXPECT_FALSE(oUtilidad.ValidaNumeroOrden(control, "12345678901", ""));  // more than 10 digits
}

// The host stand-in assigns the order numbers of sent copies; the module must
// accept exactly those for their own copy.
TEST(Utilitarios, HostOrderNumbersPassTheCheck) {
    for (const char* control : {"00000000", "48392017", "99999988", "10203040"}) {
        const QString orden = Anfitrion::NumeroOrdenAsignado(control);
        EXPECT_TRUE(oUtilidad.ValidaNumeroOrden(control, orden, "")) << control << " " << orden.toStdString();
        QString otro = orden;
        otro[0] = otro[0] == u'9' ? u'1' : QChar(otro[0].unicode() + 1);  // any one digit changed is caught
        EXPECT_FALSE(oUtilidad.ValidaNumeroOrden(control, otro, "")) << control;
    }
}

TEST(Utilitarios, KeyFilters) {
    const int bs = 8, enter = 13, enie = 241, ENIE = 209;
    EXPECT_EQ(oUtilidad.TeclaNumerica('7'), '7');
    EXPECT_EQ(oUtilidad.TeclaNumerica(bs), bs);
    EXPECT_EQ(oUtilidad.TeclaNumerica(enter), 0);
    EXPECT_EQ(oUtilidad.TeclaNumerica('.'), 0);
    EXPECT_EQ(oUtilidad.TeclaNumerica('.', true), '.');
    EXPECT_EQ(oUtilidad.TeclaNumerica('-'), 0);
    EXPECT_EQ(oUtilidad.TeclaNumerica(22), 0);  // Ctrl+V
    EXPECT_EQ(oUtilidad.TeclaAlfanumerica('a'), 'a');
    EXPECT_EQ(oUtilidad.TeclaAlfanumerica('a', false, true), 'A');
    EXPECT_EQ(oUtilidad.TeclaAlfanumerica(' '), 0);
    EXPECT_EQ(oUtilidad.TeclaAlfanumerica(' ', true), ' ');
    EXPECT_EQ(oUtilidad.TeclaAlfanumerica('-'), 0);
    EXPECT_EQ(oUtilidad.TeclaLetra(enie, true), enie);
    EXPECT_EQ(oUtilidad.TeclaLetra('&', true), '&');
    EXPECT_EQ(oUtilidad.TeclaLetra('@', true), 0);
    EXPECT_EQ(oUtilidad.TeclaLetra('@', false), '@');
    EXPECT_EQ(oUtilidad.TeclaLetra('|', false), 0);
    EXPECT_EQ(oUtilidad.TeclaLetra(enter, false), 0);
    EXPECT_EQ(oUtilidad.TeclaDescripcion('/'), '/');
    EXPECT_EQ(oUtilidad.TeclaDescripcion('@'), 0);
    EXPECT_EQ(oUtilidad.TeclaMayuscula('z'), 'Z');
    EXPECT_EQ(oUtilidad.TeclaMayuscula(enie), ENIE);
    EXPECT_EQ(oUtilidad.TeclaMayuscula(0xE1), 0xC1);  // a with acute accent
    EXPECT_EQ(oUtilidad.TeclaMayuscula('5'), '5');
    EXPECT_EQ(oUtilidad.TeclaMayuscula(247), 247);  // the division sign has no capital
}

TEST(Utilitarios, TextChecks) {
    EXPECT_TRUE(oUtilidad.EsNumerico("0123"));
    EXPECT_FALSE(oUtilidad.EsNumerico(""));
    EXPECT_FALSE(oUtilidad.EsNumerico("12.3"));
    EXPECT_FALSE(oUtilidad.EsNumerico("-12"));
    EXPECT_TRUE(oUtilidad.EsAlfanumerico("AB12cd"));
    EXPECT_FALSE(oUtilidad.EsAlfanumerico("AB 12"));
    EXPECT_FALSE(oUtilidad.EsAlfanumerico(""));
    EXPECT_TRUE(oUtilidad.TextoValido(QString::fromUtf8("CONSTRUCCIONES PEÑA & HNOS. S.A.C.")));
    EXPECT_FALSE(oUtilidad.TextoValido("NOMBRE|OTRO"));
    EXPECT_FALSE(oUtilidad.TextoValido("correo@dominio"));
    EXPECT_EQ(oUtilidad.DigitoVerificador("2010007097"), "20100070970");
}

TEST(Utilitarios, ArchivoExisteOnlyForFiles) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath("a.txt");
    EXPECT_FALSE(oUtilidad.ArchivoExiste(archivo));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(oUtilidad.ArchivoExiste(archivo));
    EXPECT_FALSE(oUtilidad.ArchivoExiste(dir.path()));
    EXPECT_FALSE(oUtilidad.ArchivoExiste(""));
}

class MuestraMensajeTest : public PruebaSinBase {};

TEST_F(MuestraMensajeTest, GoesThroughTheMessageServiceWithErrorIcon) {
    oUtilidad.MuestraMensaje("Dato incorrecto", "Error", 1, 1, 1);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, "Dato incorrecto");
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error");
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
}

}  // namespace
