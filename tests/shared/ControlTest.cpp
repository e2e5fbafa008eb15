#include <gtest/gtest.h>

#include <QDate>
#include <QSqlRecord>

#include "Base.h"
#include "Control.h"
#include "Entorno.h"
#include "Filas.h"

namespace {

struct CasoControl {
    const char* nombre;
    QVariantList fila;  // the last value stands for cNumero and is never read
    int n;
    const char* esperado;
};

const QVariant X = QStringLiteral("999999");

const CasoControl kCasos[] = {
    // 6+2019+0+113 = 2138; "1500" 491 + "01" 146 + the number 0 as "0" 48 = 685.
    {"EjemploDeLaRegla", {6, "2019", "0QVZ", "113", "1500", "01", 0, X}, 4, "138685"},
    {"NCeroTodoALaSegunda", {"AB", X}, 0, "000197"},
    {"NHastaElPenultimoSinSegunda", {6, "2019", X}, 2, "025000"},
    {"TextoDecimalSuma", {"12.5", X}, 1, "013000"},
    {"MedioRedondeaLejosDeCero", {"0.5", X}, 1, "001000"},
    {"FechaComoAnioMesDia", {QDate(2019, 12, 31), X}, 0, "000815"},
    {"NuloYBlancosNoSuman", {QVariant(), "   ", "   ", QVariant(), X}, 2, "000000"},
    {"NumeroCeroEnSegundaEsCaracter0", {0, X}, 0, "000048"},
    {"NegativoDaSusUltimosDigitos", {-1234, X}, 1, "234000"},
    {"MilesSeparadosSumaHastaLaComa", {"1,500", X}, 1, "001000"},
    {"EnieEsCodigo209", {QStringLiteral("Ñ"), X}, 0, "000209"},
    {"RucSumaComoNumero", {"20100070970", X}, 1, "970000"},
    // 1500.5 as text "1500.5": 49+106+144+192+230+318 = 1039; one half as ".5": 46+106 = 152.
    {"NumeroDecimalEnFormaGeneral", {1500.5, 0.5, X}, 0, "000191"},
    {"SiNoEsVacio", {true, X}, 0, "000000"},
    {"UltimaColumnaNoSeLee", {"A", "ZZZZZZZZ"}, 0, "000065"},
    {"NMayorQueColumnasEsError", {1, X}, 3, ""},
};

void PrintTo(const CasoControl& c, std::ostream* os) { *os << c.nombre; }

class CalculaControlCasos : public ::testing::TestWithParam<CasoControl> {};

TEST_P(CalculaControlCasos, DaElNumero) {
    const CasoControl& c = GetParam();
    EXPECT_EQ(CalculaControl(c.fila, c.n), QString::fromLatin1(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Tabla, CalculaControlCasos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(FormaGeneral, EscribeComoElSistema) {
    const struct {
        double v;
        const char* t;
    } casos[] = {{6, "6"},      {1500.5, "1500.5"}, {-3, "-3"},      {0.5, ".5"},
                 {-0.5, "-.5"}, {0, "0"},           {1e20, "1E+20"}, {123456789012345, "123456789012345"}};
    for (const auto& c : casos) EXPECT_EQ(Control::FormaGeneral(c.v), c.t) << c.v;
}

class ControlRegistroTest : public PruebaConBase {};

TEST_F(ControlRegistroTest, FilaDeDetLeidaDeLaBase) {
    Filas::Inserta(
        "DET",
        Filas::Clave(
            Filas::kRuc,
            {{"casilla", "113"}, {"i_valor", "1500"}, {"idcasilla", "01"}, {"estado", 0}, {"cnumero", "0"}}));
    QSqlQuery q = dbBase.Consulta("SELECT * FROM DET");
    ASSERT_TRUE(q.next());
    // 6 + 20100070970 + 2019 + 0 + (no semana) + 113 = 20100073108; "1500" "01" "0" = 685.
    EXPECT_EQ(CalculaControl(q.record(), 6, "DET"), "108685");
}

TEST_F(ControlRegistroTest, FilaPorEscribirConLosTiposDeSuTabla) {
    // The row a save is about to write: values set on the table's empty record;
    // its table and column types come with the record.
    QSqlRecord r = dbBase.Conexion().record("HCAB");
    r.setValue("tip_doc_d", 6);
    r.setValue("doc_id_d", Filas::kRuc);
    r.setValue("periodo", "2019");
    r.setValue("formulario", "0QVZ");
    r.setValue("correl", "001");
    r.setValue("fec_env", "2019-12-31");
    QList<Control::ValorFila> fila;
    for (int i = 0; i < r.count(); ++i) {
        const QString n = r.fieldName(i);
        const QVariant v = r.value(i);
        fila.append(
            {n.compare("fec_env", Qt::CaseInsensitive) == 0 ? QVariant(QDate(2019, 12, 31)) : v,
             n.compare("fec_env", Qt::CaseInsensitive) == 0 ? Control::Clase::Fecha : Control::ClaseDe(v)});
    }
    EXPECT_EQ(CalculaControl(r, 5), CalculaControl(fila, 5));
    EXPECT_EQ(CalculaControl(r, 5).left(3), "996");  // 6 + 20100070970 + 2019 + 0 + 1
}

TEST_F(ControlRegistroTest, ColumnaFechaDelEsquemaSeLeeComoFecha) {
    Filas::Inserta("SPOOL", {{"CodRep", "RPJ105"},
                             {"Secuencia", "000001"},
                             {"Archivo", "00000001.PRN"},
                             {"Fecha", "2019-12-31 10:30:00"},
                             {"usuario", "ADMIN"},
                             {"TIP_DOC_D", 6},
                             {"Doc_id_d", Filas::kRuc}});
    QSqlQuery q = dbBase.Consulta("SELECT Fecha, CodRep FROM SPOOL");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(CalculaControl(q.record(), 0, "SPOOL"), "000815");
}

}  // namespace
