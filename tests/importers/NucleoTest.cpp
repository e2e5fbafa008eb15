// The import core: reading users' files, the shape pass, the report, and
// the one transaction of an import.
#include <QTemporaryDir>

#include "ApoyoImportacion.h"
#include "Ejecucion.h"
#include "TextoWin.h"
#include "importacion/InformeImportacion.h"

namespace {

using Importacion::LectorLineas;

QStringList Lineas(const QByteArray& bytes) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("f.txt"));
    EscribeBytes(ruta, bytes);
    LectorLineas l;
    EXPECT_TRUE(l.Abre(ruta));
    QByteArray b;
    while (l.LeeBytes(&b)) {
    }
    EXPECT_TRUE(l.Reinicia());
    QStringList out;
    QString s;
    while (l.Lee(&s)) out << s;
    return out;
}

TEST(LectorLineas, LineEndsOfEverySystem) {
    EXPECT_EQ(Lineas(""), QStringList());
    EXPECT_EQ(Lineas("a|\r\nb|\r\n"), QStringList({"a|", "b|"}));
    EXPECT_EQ(Lineas("a|\nb|"), QStringList({"a|", "b|"}));
    EXPECT_EQ(Lineas("a|\rb|\r"), QStringList({"a|", "b|"}));
    EXPECT_EQ(Lineas("a|\r\n\r\nb|"), QStringList({"a|", "", "b|"}));
    EXPECT_EQ(Lineas("\r\n"), QStringList({""}));
}

TEST(LectorLineas, EitherEncodingWithOrWithoutBom) {
    const QString pena = QStringLiteral("PEÑA|");
    EXPECT_EQ(Lineas("PE\xD1"
                     "A|\r\n"),
              QStringList({pena}));  // Windows-1252
    EXPECT_EQ(Lineas("PE\xC3\x91"
                     "A|\r\n"),
              QStringList({pena}));  // UTF-8
    EXPECT_EQ(Lineas("\xEF\xBB\xBF"
                     "PE\xC3\x91"
                     "A|\r\n"),
              QStringList({pena}));  // UTF-8 with BOM
    EXPECT_EQ(Lineas("\xEF\xBB\xBF"
                     "a|\r\nb|"),
              QStringList({"a|", "b|"}));
    // One byte that is not UTF-8 anywhere makes the whole file Windows-1252.
    EXPECT_EQ(Lineas("PE\xC3\x91"
                     "A|\r\nX\x80|"),
              QStringList({QStringLiteral("PEÃ‘A|"), QStringLiteral("X€|")}));
}

TEST(LectorLineas, LongLinesAndEndsAcrossReadBlocks) {
    // A CR LF split between two blocks of the reader is one line end.
    QByteArray b(65535, 'x');
    b += "\r\n";
    const QByteArray larga(200000, 'y');
    b += larga + "|\r\nz|";
    const QStringList l = Lineas(b);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].size(), 65535);
    EXPECT_EQ(l[1].size(), 200001);
    EXPECT_EQ(l[2], "z|");
}

struct CasoForma {
    QByteArray texto;
    Importacion::Forma forma;
    Importacion::FallaForma falla;
    qint64 linea;
};

class Forma : public ::testing::TestWithParam<CasoForma> {};

TEST_P(Forma, StopsAtTheFirstBadLine) {
    const CasoForma& c = GetParam();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("f.txt"));
    EscribeBytes(ruta, c.texto);
    LectorLineas l;
    ASSERT_TRUE(l.Abre(ruta));
    const auto r = Importacion::RevisaForma(l, c.forma);
    EXPECT_EQ(r.falla, c.falla);
    EXPECT_EQ(r.linea, c.linea);
}

using F = Importacion::FallaForma;
INSTANTIATE_TEST_SUITE_P(
    Lineas, Forma,
    ::testing::Values(CasoForma{"a|b|c|\r\nd|e|f|   \r\n", {3, false}, F::Ninguna, 0},
                      CasoForma{"a|b|c|\r\nd|e|f\r\n", {3, false}, F::SinSeparadorFinal, 2},
                      CasoForma{"a|b|\r\n", {3, false}, F::NumeroCampos, 1},
                      CasoForma{"a|b|c|d|\r\n", {3, false}, F::NumeroCampos, 1},
                      CasoForma{"a|b|c|\r\n\r\nd|e|f|", {3, false}, F::SinSeparadorFinal, 2},
                      CasoForma{"1|2|3|4|5|6|7|8|9|\r\n", {8, true}, F::Ninguna, 0},
                      CasoForma{"1|2|3|4|5|6|7|\r\n", {8, true}, F::NumeroCampos, 1},
                      // No 255-character limit up to the last separator.
                      CasoForma{QByteArray(300, 'x') + "|b|c|", {3, false}, F::Ninguna, 0}));

TEST(Campos, TrimmedFieldsAndTheRestEmpty) {
    Importacion::Campos c;
    Importacion::SeparaCampos(QStringLiteral("  a |b|  |extra|x"), 3, c, 5);
    EXPECT_EQ(c, QStringList({"a", "b", "", "", ""}));
    Importacion::SeparaCampos(QStringLiteral("x|"), 3, c, 3);
    EXPECT_EQ(c, QStringList({"x", "", ""}));
}

// The passes of an import read what the first pass read, whatever happens
// to the user's file between them.
struct CasoCambio {
    const char* nombre;
    QByteArray despues;  // the file once the first pass has read it; empty: removed
};

class ArchivoCambiado : public ::testing::TestWithParam<CasoCambio> {};

TEST_P(ArchivoCambiado, TheLaterPassesReadTheFirstPassesLines) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("f.txt"));
    const QByteArray antes = "uno|\r\ndos|\r\ntres|\r\n";
    EscribeBytes(ruta, antes);
    LectorLineas l;
    ASSERT_TRUE(l.Abre(ruta));
    ASSERT_EQ(Importacion::RevisaForma(l, {1, false}).lineas, 3);
    if (GetParam().despues.isEmpty())
        ASSERT_TRUE(QFile::remove(ruta));
    else
        EscribeBytes(ruta, GetParam().despues);
    for (int pasada = 0; pasada < 2; ++pasada) {
        ASSERT_TRUE(l.Reinicia());
        QStringList lineas;
        QString s;
        while (l.Lee(&s)) lineas << s;
        EXPECT_EQ(lineas, QStringList({"uno|", "dos|", "tres|"}));
        EXPECT_EQ(l.Tamano(), antes.size());
        EXPECT_FALSE(l.Fallo());
    }
}

INSTANTIATE_TEST_SUITE_P(Lineas, ArchivoCambiado,
                         ::testing::Values(CasoCambio{"Crecido", "uno|\r\ndos|\r\ntres|\r\ncuatro|\r\ncinco|\r\n"},
                                           CasoCambio{"Cortado", "uno|\r\n"},
                                           CasoCambio{"Reemplazado", "otro|\r\notro|\r\notro|\r\n"},
                                           CasoCambio{"Borrado", ""}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// A first pass that stops early still fixes the file it opened: the rest is
// copied as the next pass starts, even when a new file took its name.
TEST(LectorLineas, APassThatStopsEarlyStillFixesTheFile) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("f.txt"));
    QByteArray texto;
    for (int i = 0; i < 20000; ++i) texto += "linea " + QByteArray::number(i) + "|\r\n";
    EscribeBytes(ruta, texto);
    LectorLineas l;
    ASSERT_TRUE(l.Abre(ruta));
    QByteArray b;
    ASSERT_TRUE(l.LeeBytes(&b));
    ASSERT_TRUE(l.LeeBytes(&b));
    EscribeBytes(ruta + QStringLiteral(".nuevo"), "corto|\r\n");
    ASSERT_TRUE(QFile::remove(ruta));
    ASSERT_TRUE(QFile::rename(ruta + QStringLiteral(".nuevo"), ruta));
    ASSERT_TRUE(l.Reinicia());
    int n = 0;
    QString s;
    while (l.Lee(&s)) ++n;
    EXPECT_EQ(n, 20000);
    EXPECT_EQ(s, "linea 19999|");
}

TEST(Numeros, WholeNumbersAreASignAndDigits) {
    for (const char* si : {"0", "15", "-3", "+7", " 12 ", "", "007"})
        EXPECT_TRUE(Importacion::EsEnteroEscrito(si)) << si;
    for (const char* no : {"1,500", "12.5", "15abc", "abc", "-", "1 5", "1e3", "١٢"})
        EXPECT_FALSE(Importacion::EsEnteroEscrito(QString::fromUtf8(no))) << no;
    EXPECT_EQ(Importacion::CodigoEntero("006"), "6");
    EXPECT_EQ(Importacion::CodigoEntero("0"), "0");
    EXPECT_EQ(Importacion::CodigoEntero("6a"), "");
    EXPECT_EQ(Importacion::CodigoEntero("-6"), "");
}

// Thousands: only correct groups are read, as the plain number.
TEST(Numeros, ThousandsGroupsAreReadOnlyWhenCorrect) {
    const std::pair<const char*, const char*> casos[] = {
        {"45,000", "45000"},     {"1,234,567", "1234567"}, {"-45,000", "-45000"}, {"+1,500", "+1500"},
        {" 12,500 ", "12500"},   {"1,500.50", "1500.50"},  {"999,999", "999999"},
        // Anything else stays as written, for the checks to refuse.
        {"45,00", "45,00"},      {"4,5000", "4,5000"},     {",450", ",450"},       {"1,,500", "1,,500"},
        {"0,500", "0,500"},      {"1234,567", "1234,567"}, {"1,500,", "1,500,"},   {"1, 500", "1, 500"},
        {"1,500.5,0", "1,500.5,0"}, {"45000", "45000"},    {"", ""},               {"abc", "abc"},
    };
    for (const auto& [texto, leido] : casos)
        EXPECT_EQ(Importacion::SinSeparadoresMiles(QString::fromLatin1(texto)), QString::fromLatin1(leido)) << texto;
}

TEST(Campos, ControlCharactersAreFoundInTheFieldsRead) {
    const std::pair<QString, int> casos[] = {
        {QStringLiteral("a|b|c|"), 0},
        {QString::fromUtf8("ÁÑ|€|ü|"), 0},
        {QStringLiteral("a|b") + QChar(0) + QStringLiteral("x|c|"), 2},
        {QStringLiteral("a\x01|b|c|"), 1},
        {QStringLiteral("a|b|c\td|"), 3},
        {QStringLiteral("a|b|c\x7f|"), 3},
        {QStringLiteral("a|b|c") + QChar(0x9F) + QStringLiteral("d|"), 3},
        // Blanks and tabs around a field are trimmed; what follows the last field is not read.
        {QStringLiteral("\ta\t|b|c|\x01"), 0},
    };
    for (const auto& [linea, campo] : casos) {
        Importacion::Campos c;
        Importacion::SeparaCampos(linea, 3, c, 5);
        EXPECT_EQ(Importacion::CampoConControl(c, 3), campo) << linea.toStdString();
    }
}

// ---------------------------------------------------------------- the report

class Informe : public PruebaImportacion {
protected:
    QStringList Reporte(const QString& archivo) {
        QFile f(QDir(sRutaRpt).filePath(archivo));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList l = TextoWin::DecodificaCp1252(f.readAll()).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }
    static QString Pos(int n, const QString& texto, int hoja) {
        return QStringLiteral("pPos|100|%1|     %2|False|8|%3|").arg(700 + 270 * n).arg(texto).arg(hoja);
    }
};

TEST_F(Informe, HeaderAloneIsSevenLinesAndTheTags) {
    Importacion::InformeImportacion inf;
    ASSERT_TRUE(inf.Abre("RPJ110", kRuc, {"TITULO", "Col A   Col B", "-----   -----"}));
    inf.Cierra();
    EXPECT_EQ(inf.Archivo(), "00000001.PRN");
    EXPECT_EQ(Filas("SELECT CodRep, Secuencia, Archivo, TIP_DOC_D, Doc_id_d FROM SPOOL"),
              QStringList({"RPJ110|000001|00000001.PRN|6|" + kRuc}));
    const QStringList esperado = {"<!font!>Courier New<!/font!>",
                                  "<!nHojas!>1<!/nHojas!>",
                                  "<!fontsize!>8<!/fontsize!>",
                                  "<!bold!>",
                                  Pos(1, "15/03/2020" + QString(90, u' ') + "Pag . 1", 0),
                                  Pos(2, "10:20:30", 0),
                                  Pos(3, QString(30, u' ') + "TITULO", 0),
                                  Pos(4, "RUC :" + kRuc, 0),
                                  Pos(5, "", 0),
                                  Pos(6, "Col A   Col B", 0),
                                  Pos(7, "-----   -----", 0),
                                  "<!/bold!>"};
    EXPECT_EQ(Reporte(inf.Archivo()), esperado);
}

TEST_F(Informe, FortyThreeBodyLinesFillASheetAndTheNextOpensWithItsHeader) {
    Importacion::InformeImportacion inf;
    ASSERT_TRUE(inf.Abre("RPJ112", kRuc, {"T", "C", "S"}));
    for (int i = 1; i <= 44; ++i) inf.InsertaLineaRep(QStringLiteral("linea %1").arg(i));
    inf.Cierra();
    const QStringList r = Reporte(inf.Archivo());
    const int ultima = static_cast<int>(r.indexOf(Pos(50, "linea 43", 0)));
    ASSERT_GT(ultima, 0);
    EXPECT_EQ(r[ultima + 1], "pNuevaHoja");
    EXPECT_EQ(r[ultima + 2], "<!font!>Courier New<!/font!>");
    EXPECT_EQ(r[ultima + 6], Pos(1, "15/03/2020" + QString(90, u' ') + "Pag . 2", 1));
    EXPECT_EQ(r.last(), Pos(8, "linea 44", 1));
    EXPECT_EQ(Importacion::Subrayado({14, 17, 77}, {3, 3}),
              QString(14, u'-') + "   " + QString(17, u'-') + "   " + QString(77, u'-'));
}

// ---------------------------------------------------------------- one transaction

// A kind that accepts lines starting with "ok", writes each into TMPACTA,
// and can be told to fail its save or its checks.
class TipoPrueba : public Importacion::TipoLinea {
public:
    bool fallaGrabacion = false;
    bool fallaValidacion = false;
    bool descartado = false;
    bool ValidaLinea(Importacion::Campos& c, bool& bNuevo, int&, Importacion::Informe& informe) override {
        if (fallaValidacion && c[0] == "mal") throw FalloSQL{{3078, QStringLiteral("tabla perdida")}};
        if (c[0] == "enorme") Desborda();
        bNuevo = true;
        if (c[0].startsWith("ok")) return true;
        informe.InsertaLineaRep(QStringLiteral("rechazada ") + c[0]);
        return false;
    }
    void GrabaLinea(const Importacion::Campos& c) override {
        if (fallaGrabacion && c[0] == "ok3") throw FalloSQL{{3163, QStringLiteral("campo pequeño")}};
        EjecutaOFalla(QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist) VALUES (?, '4')"), {c[0]});
    }
    void Descarta() override { descartado = true; }
};

class Transaccion1 : public PruebaImportacion {
protected:
    Importacion::ResultadoImportacion Importa(const QByteArray& texto, TipoPrueba& tipo,
                                              Importacion::Avance* avance = nullptr) {
        const QString ruta = Carpeta() + QStringLiteral("lineas.txt");
        EscribeBytes(ruta, texto);
        LectorLineas l;
        EXPECT_TRUE(l.Abre(ruta));
        informe.lineas.clear();
        int fallos = 0;
        auto r =
            Importacion::ImportaLineas(l, 1, tipo, informe, avance, 21, [&](int, const QString&) { ++fallos; });
        fallosValidacion = fallos;
        return r;
    }
    int fallosValidacion = 0;
    InformeGrabado informe;
    void SetUp() override {
        PruebaImportacion::SetUp();
        Ejecuta("INSERT INTO TMPACTA (per_pag, tipo_asist) VALUES ('antes', '4')");
    }
};

TEST_F(Transaccion1, EveryLineGoodIsKept) {
    TipoPrueba t;
    const auto r = Importa("ok1|\r\nok2|\r\n", t);
    EXPECT_TRUE(r.guardado);
    EXPECT_EQ(r.conteos.adicionados, 2);
    EXPECT_EQ(Filas("SELECT per_pag FROM TMPACTA ORDER BY per_pag"), QStringList({"antes", "ok1", "ok2"}));
}

// A number past an amount's range refuses its line, reported with the
// overflow error, instead of ending the import with a run-time error.
TEST_F(Transaccion1, AnOverflowingLineIsRefusedAndTheOthersKept) {
    TipoPrueba t;
    const QString ruta = Carpeta() + QStringLiteral("lineas.txt");
    EscribeBytes(ruta, "ok1|\r\nenorme|\r\nok2|\r\n");
    LectorLineas l;
    ASSERT_TRUE(l.Abre(ruta));
    InformeGrabado inf;
    const auto r = Importacion::ImportaLineas(l, 1, t, inf, nullptr, 21, {});
    EXPECT_EQ(r.estado, Importacion::Estado::Terminado);
    EXPECT_TRUE(r.guardado);
    EXPECT_EQ(r.conteos.rechazados, 1);
    EXPECT_EQ(inf.lineas, QStringList({"Línea 2: Desbordamiento"}));
    EXPECT_EQ(Filas("SELECT per_pag FROM TMPACTA ORDER BY per_pag"), QStringList({"antes", "ok1", "ok2"}));
}

// Every accepted line is kept and every refused one reported; the counters
// say which.
TEST_F(Transaccion1, ARefusedLineKeepsTheGoodOnes) {
    TipoPrueba t;
    const QByteArray nulo("ok\0nulo|\r\n", 10);
    const auto r = Importa("ok1|\r\nno|\r\n" + nulo + "ok2|\r\n", t);
    EXPECT_EQ(r.estado, Importacion::Estado::Terminado);
    EXPECT_TRUE(r.guardado);
    EXPECT_FALSE(t.descartado);
    EXPECT_EQ(r.conteos.adicionados, 2);
    EXPECT_EQ(r.conteos.rechazados, 2);
    EXPECT_EQ(informe.lineas,
              QStringList({"rechazada no", "Línea 3: el campo 1 contiene un carácter de control."}));
    EXPECT_EQ(Filas("SELECT per_pag FROM TMPACTA ORDER BY per_pag"), QStringList({"antes", "ok1", "ok2"}));
}

TEST_F(Transaccion1, AFailedSaveWritesNothingAndTellsTheError) {
    TipoPrueba t;
    t.fallaGrabacion = true;
    const auto r = Importa("ok1|\r\nok2|\r\nok3|\r\nok4|\r\n", t);
    EXPECT_EQ(r.estado, Importacion::Estado::Error);
    EXPECT_EQ(r.numeroError, 3163);
    EXPECT_FALSE(r.guardado);
    EXPECT_TRUE(t.descartado);
    EXPECT_EQ(Filas("SELECT per_pag FROM TMPACTA"), QStringList({"antes"}));
}

TEST_F(Transaccion1, AFailedLookUpRefusesItsLineOnly) {
    TipoPrueba t;
    t.fallaValidacion = true;
    const auto r = Importa("ok1|\r\nmal|\r\n", t);
    EXPECT_EQ(fallosValidacion, 1);
    EXPECT_EQ(r.conteos.rechazados, 1);
    EXPECT_TRUE(r.guardado);
    EXPECT_EQ(Filas("SELECT per_pag FROM TMPACTA ORDER BY per_pag"), QStringList({"antes", "ok1"}));
}

// A rule of the table that the engine still finds broken while a line is
// saved (its kind let a value through) ends the import, keeping nothing, and
// is told with the system's number and text, the column and the line, never
// in the engine's own words.
class TipoMotor : public Importacion::TipoLinea {
public:
    bool ValidaLinea(Importacion::Campos&, bool& bNuevo, int&, Importacion::Informe&) override {
        bNuevo = true;
        return true;
    }
    void GrabaLinea(const Importacion::Campos& c) override {
        agrega_.Ejecuta({c[0] == QLatin1String("nulo") ? QVariant() : QVariant(c[0])});
    }

private:
    Importacion::Sentencia agrega_{QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist) VALUES (?, '4')")};
};

struct CasoMotor {
    const char* nombre;
    QByteArray texto;
    int numero;
    const char* error;
};

class FalloMotor : public Transaccion1, public ::testing::WithParamInterface<CasoMotor> {};

TEST_P(FalloMotor, IsToldInTheSystemsWordsWithItsLine) {
    TipoMotor t;
    const QString ruta = Carpeta() + QStringLiteral("lineas.txt");
    EscribeBytes(ruta, GetParam().texto);
    LectorLineas l;
    ASSERT_TRUE(l.Abre(ruta));
    InformeGrabado inf;
    const auto r = Importacion::ImportaLineas(l, 1, t, inf);
    EXPECT_EQ(r.estado, Importacion::Estado::Error);
    EXPECT_EQ(r.numeroError, GetParam().numero);
    EXPECT_EQ(r.error, QString::fromUtf8(GetParam().error));
    EXPECT_EQ(Filas("SELECT per_pag FROM TMPACTA"), QStringList({"antes"}));
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, FalloMotor,
    ::testing::Values(
        CasoMotor{"Largo", "201901|\r\n2019012|\r\n", 3163,
                  "Línea 2: El campo es demasiado pequeño para aceptar la cantidad de datos que intentó agregar. "
                  "(per_pag)"},
        CasoMotor{"Repetido", "201901|\r\n201902|\r\n201901|\r\n", 3022,
                  "Línea 3: Los cambios solicitados en la tabla no se realizaron correctamente porque crearían "
                  "valores duplicados en el índice, clave principal o relación. (per_pag, tipo_asist)"},
        CasoMotor{"Nulo", "nulo|\r\n", 3058,
                  "Línea 1: El índice o la clave principal no puede contener un valor nulo. (per_pag)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Transaccion1, CancelWritesNothing) {
    struct Cancela : Importacion::Avance {
        int llamadas = 0;
        bool Cancelado() override { return ++llamadas > 1; }
    } avance;
    QByteArray texto;
    for (int i = 0; i < 1000; ++i) texto += "ok" + QByteArray::number(i) + "|\r\n";
    TipoPrueba t;
    const auto r = Importa(texto, t, &avance);
    EXPECT_EQ(r.estado, Importacion::Estado::Cancelado);
    EXPECT_FALSE(r.guardado);
    EXPECT_GT(r.conteos.adicionados, 0);
    EXPECT_EQ(Filas("SELECT per_pag FROM TMPACTA"), QStringList({"antes"}));
}

}  // namespace
