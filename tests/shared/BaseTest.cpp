#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>

#include <QDir>
#include <QFile>

#include "Base.h"
#include "Entorno.h"
#include "Globales.h"
#include "ImprimeQString.h"
#include "MotorDiscoLleno.h"
#include "Perfil.h"

namespace {

class BaseTest : public PruebaConBase {
protected:
    // A copy of the database in a folder of its own, which KV000.INI names.
    QString BaseEnCarpeta(const QString& nombre) {
        const QString carpeta = Carpeta() + nombre + u'/';
        EXPECT_TRUE(QDir().mkpath(carpeta));
        dbBase.Cierra();
        EXPECT_TRUE(QFile::copy(RutaBase(), carpeta + "KV000.db"));
        Perfil::EscribeValor("DBPath", carpeta);
        LeeIni();
        return carpeta;
    }
    // The opening fails with the engine's number and text, and the program
    // ends after its connection message.
    void AperturaFalla(int numero, const QString& texto) {
        ErrorSQL e;
        EXPECT_FALSE(dbBase.Abre(sRutaBase, &e));
        EXPECT_EQ(e.numero, numero);
        EXPECT_EQ(e.texto, texto);
        EXPECT_THROW(AbreBase(), ProgramaTerminado);
    }
    // The one message shown, and the same file opening once the cause is gone.
    void DiceLaCausaYLuegoAbre(int numero, const QString& texto) {
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error de Conección");
        EXPECT_EQ(mensajes_->mensajes[0].texto, texto + QStringLiteral("\n %1").arg(numero));
        ErrorSQL e;
        EXPECT_TRUE(dbBase.Abre(sRutaBase, &e)) << e.texto.toStdString();
    }
};

TEST_F(BaseTest, LeeIniArmaLasRutas) {
    Perfil::EscribeValor("SysPath", "  " + Carpeta() + "  ");
    Perfil::EscribeValor("SysUser", "PEPE");
    LeeIni();
    EXPECT_EQ(sSysPath, Carpeta());
    EXPECT_EQ(sRutaTmp, Carpeta() + "TMP/");
    EXPECT_EQ(sRutaRpt, Carpeta() + "RPT");
    EXPECT_EQ(sRutaBase, RutaBase());
    EXPECT_EQ(sSysUser, "PEPE");
    EXPECT_EQ(QDir::currentPath() + "/", Carpeta());
}

TEST_F(BaseTest, CarpetasEnMinusculasSeEncuentran) {
    QDir(Carpeta()).rename("TMP", "tmp");
    LeeIni();
    EXPECT_EQ(sRutaTmp, Carpeta() + "tmp/");
}

TEST_F(BaseTest, AbreBaseEscribeSystemDbYFallaConMensaje) {
    LeeIni();
    dbBase.Cierra();
    EXPECT_TRUE(AbreBase());
    EXPECT_EQ(Perfil::LeeValor("SystemDB"), Carpeta() + "KV000.MDW");
    dbBase.Cierra();
    // A DBPath without its final separator runs folder and name together.
    Perfil::EscribeValor("DBPath", Carpeta().chopped(1));
    LeeIni();
    EXPECT_THROW(AbreBase(), ProgramaTerminado);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error de Conección");
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), 0);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.endsWith("\n 3024"));
    EXPECT_FALSE(QFile::exists(Carpeta().chopped(1) + "KV000.db"));  // never created by opening
}

// The engine's way to the file system, narrowed for one folder: opening a
// file there for writing fails with the error a read-only mount gives
// (EROFS), or, for a folder the program may not write, creating a file
// there fails for lack of permission (EACCES). Permission bits alone would
// not stop a test run as root.
struct EscrituraNegada {
    static inline QByteArray carpeta;
    static inline int flagsNegados = 0;
    static inline int causa = 0;
    static int Abre(const char* ruta, int flags, int modo) {
        if (qstrncmp(ruta, carpeta.constData(), carpeta.size()) == 0 && (flags & flagsNegados)) {
            errno = causa;
            return -1;
        }
        return ::open(ruta, flags, modo);
    }
    EscrituraNegada(const QString& en, int negados, int error) {
        carpeta = QFile::encodeName(en);
        flagsNegados = negados;
        causa = error;
        sqlite3_vfs* v = sqlite3_vfs_find(nullptr);
        v->xSetSystemCall(v, "open", reinterpret_cast<sqlite3_syscall_ptr>(&Abre));
    }
    ~EscrituraNegada() {
        sqlite3_vfs* v = sqlite3_vfs_find(nullptr);
        v->xSetSystemCall(v, "open", nullptr);
    }
};

struct CasoSoloLectura {
    const char* nombre;
    int negados;
    int error;
};
void PrintTo(const CasoSoloLectura& c, std::ostream* os) { *os << c.nombre; }

class AperturaSoloLectura : public BaseTest, public ::testing::WithParamInterface<CasoSoloLectura> {};

// A database that is there but cannot be written is reported as read-only,
// never as a missing file, in the connection message of every program.
TEST_P(AperturaSoloLectura, DiceQueLaBaseEsDeSoloLectura) {
    const QString texto = "No se puede actualizar. La base de datos o el objeto es de sólo lectura.";
    const QString carpeta = BaseEnCarpeta("ro");
    {
        EscrituraNegada negada(carpeta, GetParam().negados, GetParam().error);
        AperturaFalla(3027, texto);
    }
    DiceLaCausaYLuegoAbre(3027, texto);
    EXPECT_EQ(TextoErrorConexion(3027, true), texto + "\n 3027");  // selvant's
}

INSTANTIATE_TEST_SUITE_P(Causas, AperturaSoloLectura,
                         ::testing::Values(CasoSoloLectura{"SistemaDeSoloLectura", O_WRONLY | O_RDWR | O_CREAT, EROFS},
                                           CasoSoloLectura{"CarpetaSinEscritura", O_CREAT, EACCES}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// A full disk when the database opens: the engine cannot build the index of
// its log and words it as a disk error; the connection message names the
// full disk (3026) with its number and text, and the same file opens once
// there is room.
TEST_F(BaseTest, DiscoLlenoAlAbrirDiceSuCausa) {
    const QString carpeta = BaseEnCarpeta("lleno");
    {
        MotorDiscoLleno lleno(carpeta);
        AperturaFalla(3026, "No hay suficiente espacio en el disco.");
    }
    DiceLaCausaYLuegoAbre(3026, "No hay suficiente espacio en el disco.");
}

TEST_F(BaseTest, TextoDeBaseBloqueada) {
    EXPECT_EQ(TextoErrorConexion(3051), " 3051- Base esta bloqueda");
    EXPECT_EQ(TextoErrorConexion(3051, true), " 3051- Base de datos esta bloqueda");
}

TEST_F(BaseTest, EjecutaSqlInformaYSigue) {
    EjecutaSQL("DELETE FROM NOEXISTE");
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error al Ejecutar Sentencia SQL");
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Número : 3078\n"))
        << mensajes_->mensajes[0].texto.toStdString();
    // The next statement still runs.
    EXPECT_FALSE(EjecutaSQL("INSERT INTO ERROR VALUES (?, ?)", {"9998", "x"}).Hay());
    EXPECT_EQ(dbBase.Valor("SELECT DescError FROM ERROR WHERE CodError='9998'").toString(), "x");
}

TEST_F(BaseTest, ChoquesDeClavePasanSinMensajeYLoDemasCambia) {
    ASSERT_FALSE(dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9001','a')").Hay());
    ASSERT_FALSE(dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9002','b')").Hay());
    EjecutaSQL("UPDATE ERROR SET CodError='9001' WHERE CodError IN ('9001','9002')");
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_EQ(dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9001','c')").numero, 3022);
}

// Only a key clash is passed over; a row that breaks any other rule of its
// table makes the statement fail, reported as such, and changes nothing.
TEST_F(BaseTest, EjecutaSqlSoloCallaLosChoquesDeClave) {
    struct Caso {
        const char* sql;
        int error;           // 0: no message
        const char* filas;   // the rows 90xx of ERROR afterwards
    } casos[] = {
        {"INSERT INTO ERROR VALUES ('9001', 'otra')", 0, "9001=a|9002=b"},
        {"INSERT INTO ERROR SELECT substr(CodError, 1, 3) || '3', 'n' FROM ERROR WHERE CodError LIKE '900%' "
         "UNION ALL SELECT '9001', 'x'",
         0, "9001=a|9002=b|9003=n"},
        {"INSERT INTO ERROR (CodError, DescError) SELECT substr(CodError, 1, 3) || '5', DescError FROM ERROR;", 0,
         "9001=a|9002=b|9005=a"},
        {"INSERT INTO ERROR VALUES ('90011', 'largo')", 3163, "9001=a|9002=b"},
        {"INSERT INTO ERROR (DescError) VALUES ('sin clave')", 3058, "9001=a|9002=b"},
        {"INSERT INTO ERROR SELECT '9001', 'x' UNION ALL SELECT '90044', 'largo'", 3163, "9001=a|9002=b"},
        {"UPDATE ERROR SET CodError = '9001' WHERE CodError IN ('9001', '9002')", 0, "9001=a|9002=b"},
        {"UPDATE ERROR SET CodError = CodError || '9' WHERE CodError LIKE '900%'", 3163, "9001=a|9002=b"},
        {"UPDATE ERROR SET CodError = NULL WHERE CodError = '9002'", 3058, "9001=a|9002=b"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        ASSERT_FALSE(dbBase.Ejecuta("DELETE FROM ERROR WHERE CodError LIKE '9%'").Hay());
        ASSERT_FALSE(dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9001', 'a'), ('9002', 'b')").Hay());
        mensajes_->Limpia();
        EXPECT_EQ(EjecutaSQL(QString::fromLatin1(c.sql)).numero, c.error);
        if (c.error) {
            ASSERT_EQ(mensajes_->mensajes.size(), 1u);
            EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith(QStringLiteral("Error Número : %1\n").arg(c.error)))
                << mensajes_->mensajes[0].texto.toStdString();
        } else {
            EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        }
        EXPECT_EQ(dbBase.Valor("SELECT group_concat(CodError || '=' || DescError, '|') FROM "
                               "(SELECT * FROM ERROR WHERE CodError LIKE '9%' ORDER BY CodError)")
                      .toString(),
                  c.filas);
    }
}

TEST_F(BaseTest, NumerosDelMotor) {
    EXPECT_EQ(dbBase.Ejecuta("CREATE TABLE CAB (x)").numero, 3010);
    EXPECT_EQ(dbBase.Ejecuta("SELECT nada FROM CAB").numero, 3265);
    EXPECT_EQ(dbBase.Ejecuta("INSERT INTO ERROR VALUES ('12345','x')").numero, 3163);      // Text(4)
    EXPECT_EQ(dbBase.Ejecuta("INSERT INTO ERROR (DescError) VALUES ('x')").numero, 3058);  // key column
    EXPECT_EQ(dbBase.Ejecuta("SELEC 1").numero, 3075);
}

// The causes outside the statement take the system's number and text; the
// others keep the engine's message, which names what is at fault.
TEST_F(BaseTest, ErroresDelMotorConElNumeroYElTextoDeSuCausa) {
    const struct {
        int codigo;
        const char* mensaje;
        const char* sql;
        int numero;
        bool textoSistema;
    } casos[] = {
        {SQLITE_FULL, "database or disk is full", "COMMIT", 3026, true},
        {SQLITE_IOERR | (4 << 8), "disk I/O error", "COMMIT", 3043, true},  // an extended code
        {SQLITE_READONLY, "attempt to write a readonly database", "INSERT INTO X VALUES (1)", 3027, true},
        {SQLITE_BUSY, "database is locked", "BEGIN IMMEDIATE", 3218, true},
        {SQLITE_BUSY, "database is locked", "", 3051, true},  // while the database is opened
        {SQLITE_CONSTRAINT, "UNIQUE constraint failed: ERROR.CodError", "INSERT", 3022, false},
        {SQLITE_ERROR, "cannot commit - no transaction is active", "COMMIT", 3034, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        const ErrorSQL e = ErrorMotor(c.codigo, c.mensaje, c.sql);
        EXPECT_EQ(e.numero, c.numero);
        EXPECT_EQ(e.texto, c.textoSistema ? DescripcionJet(c.numero) : QString::fromLatin1(c.mensaje));
        EXPECT_NE(DescripcionJet(c.numero), DescripcionJet(1));  // every number has its own text
    }
}

// A disk that fills up inside a unit of work: the engine undoes the whole
// transaction; what the caller writes after that fails with the same cause
// instead of being written on its own, and the commit says that cause.
TEST_F(BaseTest, DiscoLlenoDeshaceTodaLaUnidadYLaConfirmacionDiceLaCausa) {
    ASSERT_FALSE(dbBase.Ejecuta("CREATE TABLE RELLENO (x)").Hay());
    const int tam = dbBase.Valor("PRAGMA page_size").toInt();
    const int libres = dbBase.Valor("PRAGMA freelist_count").toInt();
    ASSERT_FALSE(dbBase.Ejecuta("INSERT INTO RELLENO VALUES (zeroblob(?))", {(libres + 1) * tam}).Hay());
    const int paginas = dbBase.Valor("PRAGMA page_count").toInt();
    ASSERT_EQ(dbBase.Valor(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas)).toInt(), paginas);
    {
        Transaccion t;
        ASSERT_TRUE(t.Activa());
        dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9100','x')");
        const ErrorSQL lleno = dbBase.Ejecuta("INSERT INTO RELLENO VALUES (zeroblob(?))", {4 * tam});
        EXPECT_EQ(lleno.numero, 3026);
        EXPECT_EQ(lleno.texto, DescripcionJet(3026));
        ErrorSQL causa;
        EXPECT_TRUE(dbBase.TransaccionPerdida(&causa));
        EXPECT_EQ(causa.numero, 3026);
        // A caller that passed over the failure goes on writing.
        EXPECT_EQ(dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9101','y')").numero, 3026);
        EXPECT_FALSE(t.Confirma());
        EXPECT_EQ(t.Error().numero, 3026);
        EXPECT_EQ(t.Error().texto, DescripcionJet(3026));
    }
    EXPECT_EQ(dbBase.Nivel(), 0);
    EXPECT_FALSE(dbBase.TransaccionPerdida());
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM ERROR WHERE CodError IN ('9100','9101')"));
    // With room again the next unit of work is written.
    dbBase.Valor("PRAGMA max_page_count = 1073741823");
    {
        Transaccion t;
        dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9102','z')");
        EXPECT_TRUE(t.Confirma()) << t.Error().texto.toStdString();
    }
    EXPECT_TRUE(dbBase.HayFila("SELECT 1 FROM ERROR WHERE CodError = '9102'"));
}

TEST_F(BaseTest, TransaccionDeshaceSiNoSeConfirma) {
    {
        Transaccion t;
        dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9100','x')");
        {
            Transaccion interna;
            dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9101','x')");
            EXPECT_TRUE(interna.Confirma());
        }
    }
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM ERROR WHERE CodError IN ('9100','9101')"));
    {
        Transaccion t;
        dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9100','x')");
        EXPECT_TRUE(t.Confirma());
    }
    EXPECT_TRUE(dbBase.HayFila("SELECT 1 FROM ERROR WHERE CodError='9100'"));
    EXPECT_EQ(dbBase.Nivel(), 0);
}

// Rows written in a work table count once their transaction commits; a
// rolled-back transaction and the other tables count nothing.
TEST_F(BaseTest, CuentaLasFilasConfirmadasDeLasTablasDeTrabajo) {
    const qint64 inicio = dbBase.CambiosTrabajo();
    const auto fila = [](int correl) {
        InsertaRellenando("TMPFQVUALQUILER", {{"tip_doc_d", 6}, {"doc_id_d", "20100066603"}, {"periodo", "2019"},
                                              {"formulario", "0QVZ"}, {"correl_pred", correl}});
    };
    {
        Transaccion t;
        fila(1);
    }
    EXPECT_EQ(dbBase.CambiosTrabajo(), inicio);
    ASSERT_FALSE(dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9100','x')").Hay());
    EXPECT_EQ(dbBase.CambiosTrabajo(), inicio);
    {
        Transaccion t;
        fila(1);
        ASSERT_FALSE(dbBase.Ejecuta("UPDATE TMPFQVUALQUILER SET mto_alquiler = '5' WHERE correl_pred = 1").Hay());
        EXPECT_EQ(dbBase.CambiosTrabajo(), inicio);
        EXPECT_TRUE(t.Confirma());
    }
    EXPECT_EQ(dbBase.CambiosTrabajo(), inicio + 2);
    ASSERT_FALSE(dbBase.Ejecuta("DELETE FROM TMPFQVUALQUILER WHERE correl_pred = 1").Hay());
    EXPECT_EQ(dbBase.CambiosTrabajo(), inicio + 3);
    // A table emptied whole, with no condition, counts each row it held, and
    // is emptied all the same; emptying it again changes nothing.
    fila(1);
    fila(2);
    ASSERT_EQ(dbBase.CambiosTrabajo(), inicio + 5);
    int filas = 0;
    ASSERT_FALSE(dbBase.Ejecuta("DELETE FROM TMPFQVUALQUILER", {}, &filas).Hay());
    EXPECT_EQ(filas, 2);
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM TMPFQVUALQUILER").toInt(), 0);
    EXPECT_EQ(dbBase.CambiosTrabajo(), inicio + 7);
    ASSERT_FALSE(dbBase.Ejecuta("delete from tmpfqvualquiler").Hay());
    EXPECT_EQ(dbBase.CambiosTrabajo(), inicio + 7);
    // The other tables are still emptied at once, and count nothing.
    ASSERT_FALSE(dbBase.Ejecuta("DELETE FROM ERROR").Hay());
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM ERROR"));
    EXPECT_EQ(dbBase.CambiosTrabajo(), inicio + 7);
    // A work table is still dropped (the installer rebuilds them so).
    ASSERT_FALSE(dbBase.Ejecuta("DROP TABLE TMPFQVUALQUILER").Hay());
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM sqlite_master WHERE name = 'TMPFQVUALQUILER'"));
}

// A statement kept prepared runs with each call's own values, takes part in
// the open transaction, and is reset after every run: its table can be
// dropped and made again, and the statement still runs on the new one.
TEST_F(BaseTest, SentenciaRepetidaConSusValoresYSinRetenerLaBase) {
    ASSERT_FALSE(dbBase.Ejecuta("CREATE TABLE RR (k TEXT, v TEXT)").Hay());
    for (const char* k : {"a", "b", "b"}) dbBase.Ejecuta("INSERT INTO RR VALUES (?, ?)", {k, QString(k) + "1"});
    const QString lee = "SELECT v FROM RR WHERE k = ? ORDER BY rowid";
    EXPECT_EQ(dbBase.Repetida(lee, {"b"}), (QList<QVariantList>{{"b1"}, {"b1"}}));
    EXPECT_EQ(dbBase.Repetida(lee, {"a"}), (QList<QVariantList>{{"a1"}}));
    EXPECT_TRUE(dbBase.Repetida(lee, {"z"}).isEmpty());
    {
        Transaccion t;
        ErrorSQL e;
        EXPECT_TRUE(dbBase.Repetida("UPDATE RR SET v = ? WHERE k = ?", {"x", "a"}, &e).isEmpty());
        EXPECT_FALSE(e.Hay());
        EXPECT_EQ(dbBase.Repetida(lee, {"a"}), (QList<QVariantList>{{"x"}}));
    }  // rolled back
    EXPECT_EQ(dbBase.Repetida(lee, {"a"}), (QList<QVariantList>{{"a1"}}));
    // An open read would refuse the drop ("database table is locked").
    EXPECT_FALSE(dbBase.Ejecuta("DROP TABLE RR").Hay());
    ErrorSQL e;
    EXPECT_TRUE(dbBase.Repetida(lee, {"a"}, &e).isEmpty());
    EXPECT_EQ(e.numero, 3078);  // no such table
    ASSERT_FALSE(dbBase.Ejecuta("CREATE TABLE RR (k TEXT, v TEXT)").Hay());
    dbBase.Ejecuta("INSERT INTO RR VALUES ('a', 'nueva')");
    EXPECT_EQ(dbBase.Repetida(lee, {"a"}, &e), (QList<QVariantList>{{"nueva"}}));
    EXPECT_FALSE(e.Hay());
}

TEST_F(BaseTest, FuncionesSqlRegistradas) {
    struct C {
        const char* expr;
        QVariant esperado;
    };
    for (const C& c : {C{"val('  12 34x')", 1234}, C{"val(NULL)", 0}, C{"val('1.5')", 1.5},
                       C{"isnumeric('1,500')", 1}, C{"isnumeric('0QVZ')", 0}, C{"mid('ABCDEF',2,3)", "BCD"},
                       C{"mid('ABC',5,1)", ""}, C{"ucase('año')", "AÑO"}, C{"len('abc')", 3},
                       C{"nz(NULL,'x')", "x"}, C{"vbformat('1234','###,##0')", "1,234"},
                       C{"fechadma('2019-12-31')", "31/12/2019"}, C{"'abc' = 'ABC'", 0}}) {
        const QVariant v = dbBase.Valor(QString("SELECT ") + c.expr);
        EXPECT_EQ(v.toString(), c.esperado.toString()) << c.expr;
    }
    // Past the exact amounts val() gives a double; past a double, and a
    // format of such a number, the statement fails with the overflow error.
    EXPECT_EQ(dbBase.Valor("SELECT val('99999999999999999999999999999')").toDouble(), 1e29);
    for (const char* expr : {"val('1E400')", "vbformat('1E30', '0')", "sum(val(x)) FROM (SELECT '1E400' AS x)"}) {
        ErrorSQL e;
        dbBase.Valor(QString("SELECT ") + expr, {}, &e);
        EXPECT_EQ(e.numero, 6) << expr;
        EXPECT_EQ(e.texto, "Desbordamiento") << expr;
    }
    // Key text columns compare without case, as the host's did.
    dbBase.Ejecuta("INSERT INTO CLAVES VALUES ('Pepe','P','1')");
    EXPECT_TRUE(dbBase.HayFila("SELECT 1 FROM CLAVES WHERE Usuario='PEPE'"));
}

}  // namespace
