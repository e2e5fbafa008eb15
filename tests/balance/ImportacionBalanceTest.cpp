// The trial-balance file import without its window: the error list of each
// kind of bad line, the refusals of a file's shape, and what an accepted
// file leaves in the work table. A file of the wrong shape never touches the
// balance; a refused line is listed and the accepted ones written.
#include "ApoyoBalance.h"
#include "ImportacionBalance.h"

namespace {

// A line of the file: each field followed by "|".
QByteArray Linea(const QStringList& campos) { return (campos.join(u'|') + u'|').toLatin1(); }

const QStringList kCabecera = {"ZOV Renta 2019",
                               "ERRORES DE IMPORTACION - BALANCE DE COMPROBACION",
                               "Fecha : 15/03/2020",
                               "Hora  : 10:20:30",
                               "CONTRIBUYENTE:  20102345674 - COMERCIAL ANDINA S.A.C.",
                               "",
                               "Cuenta   Descripcion del Error",
                               ""};

class ImportacionBalance : public PruebaBalance {
protected:
    Balance::FinBalance Importa(const QString& carpeta = QString(), const QString& ruc = kRuc) {
        Balance::ProcesoBalance p;
        p.titulo = QStringLiteral("Importar");
        p.carpeta = carpeta.isNull() ? carpeta_ : carpeta;
        p.ruc = ruc;
        p.razon = kRazon;
        p.plan = sPlan;
        return Balance::ImportaBalance(p);
    }
    // The balance before an import: the plan's accounts, one with amounts.
    void BalanceAnterior() {
        Cuentas();
        Montos("101", {"700", "", "", "", "700", "0", "700", "0", "", "", "700", "0"});
    }
};

struct CasoMalo {
    const char* nombre;
    QByteArray archivo;
    QStringList errores;  // the list's lines after its header
};

class LineasRechazadas : public ImportacionBalance, public ::testing::WithParamInterface<CasoMalo> {};

TEST_P(LineasRechazadas, ListanSuErrorYLasAceptadasSeEscriben) {
    const CasoMalo& c = GetParam();
    BalanceAnterior();
    // The valid line beside the bad ones is written; the balance is rebuilt around it.
    EscribeArchivo(Linea({"102", "300", "", "5", "", "", "", "", ""}) + "\r\n" + c.archivo);
    const Balance::FinBalance fin = Importa();
    EXPECT_EQ(fin.final, Balance::FinalBalance::ConErrores);
    EXPECT_EQ(fin.conteos.adicionados, 1);
    EXPECT_EQ(fin.conteos.rechazados, c.errores.size());
    EXPECT_EQ(Lineas(RutaErrores()), kCabecera + c.errores);
    EXPECT_EQ(Cuenta("TMPFQVUBALANCE"), 1285);
    EXPECT_EQ(Fila("102"), "300||5||305|0|305|0|||305|0|<null>|<null>||");
    EXPECT_EQ(Fila("101"), QStringList(16, QStringLiteral("<null>")).join(u'|'));
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, "El archivo " + carpeta_ + "/" + kArchivo +
                                                " tiene errores. Verifique los errores en: " + RutaErrores());
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Importar");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LineasRechazadas,
    ::testing::Values(
        CasoMalo{"SoloLaCuenta", Linea({"101", "", "", "", "", "", "", "", ""}),
                 {"101      Solo considere las cuentas con información"}},
        CasoMalo{"SaldoInicialSinMovimientos", Linea({"101", "15000", "", "", "", "", "", "", ""}),
                 {"101      Solo considere las cuentas con información"}},
        // Fields 4 to 9 are read trimmed: a blank after the ninth "|" brings nothing.
        CasoMalo{"BlancoTrasElNoveno", Linea({"101", "15000", "", "", "", "", "", "", " "}) + " ",
                 {"101      Solo considere las cuentas con información"}},
        CasoMalo{"ResultadosConSaldoInicial", Linea({"6211", "100", "", "5000", "", "", "", "", ""}),
                 {"6211      No se ingresa sumas del mayor para esta cuenta"}},
        CasoMalo{"ResultadosConCeroInicial", Linea({"6211", "", "0", "5000", "", "", "", "", ""}),
                 {"6211      No se ingresa sumas del mayor para esta cuenta"}},
        CasoMalo{"CuentaFueraDelPlan", Linea({"999999", "", "", "10", "", "", "", "", ""}),
                 {"999999      El codigo de cuenta no es válido"}},
        CasoMalo{"CuentaEnMinusculas", Linea({" abc ", "", "", "10", "", "", "", "", ""}),
                 {"ABC      El codigo de cuenta no es válido"}},
        CasoMalo{"ComaDeMilesMalPuesta", Linea({"101", "1,00", "", "5", "", "", "", "", ""}),
                 {"101      Los valores ingresados deben ser numéricos"}},
        CasoMalo{"Decimales", Linea({"101", "", "", "1.5", "", "", "", "", ""}),
                 {"101      Se debe ingresar números enteros sin decimales"}},
        CasoMalo{"Negativo", Linea({"101", "", "", "-5", "", "", "", "", ""}),
                 {"101      Los valores ingresados deben ser positivos"}},
        CasoMalo{"CatorceDigitos", Linea({"101", "", "", "12345678901234", "", "", "", "", ""}),
                 {"101      El ingreso de los valores deben tener como máximo trece(13) números enteros"}},
        // The NIIF pair is held to the amount rule too.
        CasoMalo{"NiifNegativo", Linea({"101", "", "", "5", "", "", "", "", "-3"}),
                 {"101      Los valores ingresados deben ser positivos"}},
        CasoMalo{"NiifConLetras", Linea({"101", "", "", "5", "", "", "", "1O", ""}),
                 {"101      Los valores ingresados deben ser numéricos"}},
        CasoMalo{"CaracterDeControl", Linea({"101", "", "", "5\b", "", "", "", "", ""}),
                 {"Línea 2: el campo 4 contiene un carácter de control."}},
        CasoMalo{"VariasEnSuOrden",
                 Linea({"6011", "1", "", "", "", "", "", "", ""}) + "\r\n" + Linea({"5011", "", "", "x", "", "", "", "", ""}),
                 {"6011      No se ingresa sumas del mayor para esta cuenta",
                  "5011      Los valores ingresados deben ser numéricos"}}),
    [](const ::testing::TestParamInfo<CasoMalo>& i) { return std::string(i.param.nombre); });

struct CasoForma {
    const char* nombre;
    QByteArray archivo;
    const char* mensaje;
    const char* titulo;
    bool listaNueva;  // the error list was created (empty) for the run
};

class FormasRechazadas : public ImportacionBalance, public ::testing::WithParamInterface<CasoForma> {};

TEST_P(FormasRechazadas, NadaSeLeeYElBalanceQuedaComoEstaba) {
    const CasoForma& c = GetParam();
    BalanceAnterior();
    const QStringList antes = Tabla();
    TextoWin::EscribeArchivo(RutaErrores(), {QStringLiteral("lista anterior")});
    EscribeArchivo(c.archivo);
    const Balance::FinBalance fin = Importa();
    EXPECT_EQ(mensajes_->Textos(), QString::fromUtf8(c.mensaje));
    EXPECT_EQ(mensajes_->mensajes.at(0).titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(Tabla(), antes);
    EXPECT_EQ(Lineas(RutaErrores()), c.listaNueva ? QStringList() : QStringList({"lista anterior"}));
    EXPECT_EQ(fin.conteos.adicionados + fin.conteos.rechazados, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormasRechazadas,
    ::testing::Values(
        CasoForma{"OchoSeparadores", "101|1|2|3|4|5|6|7|\r\n",
                  "El archivo de importación no tiene el número de campos correctos", "Importar", false},
        CasoForma{"LineaVaciaAlFinal", "101|||5||||||\r\n\r\n",
                  "El archivo de importación no tiene el número de campos correctos", "Importar", false},
        // The count is checked over the whole file before the line ends.
        CasoForma{"CuentaAntesQueFinal", "101|||5||||||x\r\n101|||5|||\r\n",
                  "El archivo de importación no tiene el número de campos correctos", "Importar", false},
        CasoForma{"TextoTrasElNoveno", "101|||5||||||\r\n102|||5||||||x\r\n",
                  "Cada línea del archivo debe terminar con el separador |", "Error en archivo a cargar", true}),
    [](const ::testing::TestParamInfo<CasoForma>& i) { return std::string(i.param.nombre); });

TEST_F(ImportacionBalance, SinArchivoSinCarpetaOSinRucNoSeTocaNada) {
    BalanceAnterior();
    const QStringList antes = Tabla();
    Importa();
    Importa(QStringLiteral(""));
    EscribeArchivo(Linea({"101", "", "", "5", "", "", "", "", ""}));
    Importa(carpeta_, QStringLiteral(""));
    Importa(carpeta_, QStringLiteral("../../x"));
    EXPECT_EQ(mensajes_->Textos(), "En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta\n"
                                   "Seleccionar directorio donde se encuentran\nlos archivos a transferir\n"
                                   "Debe seleccionar un Contribuyente.\nDebe seleccionar un Contribuyente.");
    EXPECT_EQ(mensajes_->mensajes.at(0).titulo, "Error");
    EXPECT_EQ(mensajes_->mensajes.at(1).titulo, "Mensaje");
    EXPECT_EQ(mensajes_->mensajes.at(1).Icono(), Msg::Informacion);
    EXPECT_EQ(Tabla(), antes);
    EXPECT_FALSE(QFile::exists(RutaErrores()));
}

TEST_F(ImportacionBalance, UnArchivoAceptadoReemplazaElBalanceConSusFilasDerivadas) {
    BalanceAnterior();
    TextoWin::EscribeArchivo(RutaErrores(), {QStringLiteral("lista anterior")});
    // Windows-1252 or UTF-8, CR LF or LF: the lines are the same.
    EscribeArchivo(Linea({"101", "9", "", "1", "", "", "", "", ""}) + "\n" +
                   Linea({"6211", "", "", "100", "500", "", "", "50", ""}) + "\r\n" +
                   Linea({" 102 ", " 300 ", "", "  5 ", "", "", "", "", ""}) + "\r\n" +
                   Linea({"89", "", "", "5", "", "", "", "", ""}) + "\r\n" +
                   Linea({"101", "1000", "", "500", "2000", "", "", "", ""}) + "\r\n");
    const Balance::FinBalance fin = Importa();
    EXPECT_EQ(fin.final, Balance::FinalBalance::Satisfactorio);
    EXPECT_EQ(fin.conteos.adicionados, 5);
    EXPECT_EQ(mensajes_->Textos(), "La importación fue satisfactoria.");
    EXPECT_EQ(mensajes_->mensajes.at(0).Icono(), Msg::Exclamacion);
    EXPECT_EQ(mensajes_->mensajes.at(0).titulo, "Importar");
    EXPECT_FALSE(QFile::exists(RutaErrores()));
    // Every account of the plan, the result account included.
    EXPECT_EQ(Cuenta("TMPFQVUBALANCE"), 1285);
    // The last line of an account wins.
    EXPECT_EQ(Fila("101"), "1000||500|2000|1500|2000|0|500|||0|500|<null>|<null>||");
    EXPECT_EQ(Fila("6211"), "<null>|<null>|100|500|100|500|0|400|||<null>|<null>|0|350|50|");
    EXPECT_EQ(Fila("102"), "300||5||305|0|305|0|||305|0|<null>|<null>||");
    EXPECT_EQ(Fila("89"), "<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>");
    EXPECT_EQ(dbBase.Valor("SELECT descrip FROM TMPFQVUBALANCE WHERE codigo = '89'").toString(),
              "Determinación del resultado del ejercicio");
}

// Amounts in correct thousands groups are read and stored as the plain number.
TEST_F(ImportacionBalance, LasComasDeMilesBienPuestasSeLeenComoElNumero) {
    EscribeArchivo(Linea({"101", "1,000", "", "500", "2,000", "", "", "", ""}) + "\r\n");
    EXPECT_EQ(Importa().final, Balance::FinalBalance::Satisfactorio);
    EXPECT_EQ(Fila("101"), "1000||500|2000|1500|2000|0|500|||0|500|<null>|<null>||");
}

// A full disk while the balance is written keeps nothing of it.
TEST_F(ImportacionBalance, UnDiscoLlenoNoDejaNada) {
    EscribeArchivo(Linea({"101", "", "", "5", "", "", "", "", ""}) + "\r\n");
    const int paginas = dbBase.Valor(QStringLiteral("PRAGMA page_count")).toInt();
    Ejecuta(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas + 2));
    EXPECT_EQ(Importa().final, Balance::FinalBalance::Error);
    Ejecuta(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    EXPECT_EQ(Cuenta("TMPFQVUBALANCE"), 0);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Tecnico: 3026 No hay suficiente espacio en el disco.\n")) << mensajes_->Textos().toStdString();
    EXPECT_TRUE(mensajes_->mensajes[0].texto.endsWith("\nNo se grabó ningún registro del archivo."));
}

TEST_F(ImportacionBalance, UnArchivoVacioDejaLasCuentasSinMontos) {
    BalanceAnterior();
    EscribeArchivo(QByteArray());
    const Balance::FinBalance fin = Importa();
    EXPECT_EQ(fin.final, Balance::FinalBalance::Satisfactorio);
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_EQ(Cuenta("TMPFQVUBALANCE"), 1285);
    EXPECT_FALSE(Balance::ExisteBalance());
    EXPECT_FALSE(QFile::exists(RutaErrores()));
}

TEST_F(ImportacionBalance, CanceladaNoEscribeNada) {
    struct Cancela : Importacion::Avance {
        bool Cancelado() override { return true; }
    } cancela;
    BalanceAnterior();
    const QStringList antes = Tabla();
    EscribeArchivo(Linea({"101", "", "", "5", "", "", "", "", ""}));
    Balance::ProcesoBalance p{"Importar", carpeta_, kRuc, kRazon, "2"};
    EXPECT_EQ(Balance::ImportaBalance(p, &cancela).final, Balance::FinalBalance::Cancelado);
    EXPECT_EQ(Tabla(), antes);
    EXPECT_EQ(mensajes_->Textos(), "Importación cancelada. No se grabó ningún registro del archivo.");
}

TEST_F(ImportacionBalance, UnaDeclaracionDelPlanRevisadoImportaContraElCatalogoInstalado) {
    sPlan = "1";
    EscribeArchivo(Linea({"101", "", "", "5", "", "", "", "", ""}) + "\r\n" +
                   Linea({"6211", "", "", "7", "", "", "", "", ""}));
    EXPECT_EQ(Importa().final, Balance::FinalBalance::Satisfactorio);
    EXPECT_EQ(Fila("101"), "||5||5|0|5|0|||5|0|<null>|<null>||");
    EXPECT_EQ(Fila("6211"), "<null>|<null>|7||7||7|0|||<null>|<null>|7|0||");
}

}  // namespace
