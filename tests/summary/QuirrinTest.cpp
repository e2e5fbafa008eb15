#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

#include "Base.h"
#include "CausasArchivo.h"
#include "CorreProceso.h"
#include "Entorno.h"
#include "Perfil.h"
#include "Quirrin.h"

namespace {

const QString kRuc = QStringLiteral("20100100101");

class Quirrin : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        runtime_ = CarpetaRuntime(dir_->path() + u'/');
    }

    void Inserta(const QString& sql, const QVariantList& valores) {
        const ErrorSQL e = dbBase.Ejecuta(sql, valores);
        ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
    }

    // A generated return paid in cash, its taxpayer and the names it prints.
    void InsertaDeclaracion() {
        Inserta("DELETE FROM SPOOL", {});
        Inserta(
            "INSERT OR REPLACE INTO CONT (TIP_DOC_D, DOC_ID_D, NOMBRE) VALUES (6, ?, 'Compañía Andina SAC')",
            {kRuc});
        Inserta("INSERT OR REPLACE INTO PARAM (Numero, Argumento, Funcion) VALUES ('044', '6', ?)",
                {QString("REGISTRO UNICO DE CONTRIBUYENTE").leftJustified(31) + "R.U.C."});
        Inserta(
            "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, fec_pro, bcolibrad, nrocheque, "
            "cheque, "
            "Efectivo, estado, rectifica, cNumero) VALUES (6, ?, '2019', '0QVZ', '2020-03-01', '', '', '', "
            "'1510', 0, '0', '000000')",
            {kRuc});
        const char* casillas[][2] = {
            {"146", "1500"}, {"180", "1500"}, {"165", "10"}, {"181", "10"}, {"100", "7"}};
        for (const auto& c : casillas)
            Inserta(
                "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, "
                "idcasilla, "
                "estado, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, '01', 0, '000000')",
                {kRuc, c[0], c[1]});
    }

    QStringList Archivos(const QString& sub) const {
        return QDir(Carpeta() + sub).entryList(QDir::Files, QDir::Name);
    }

    QString runtime_;
};

TEST_F(Quirrin, EscribeReporteTextoCorridoCopiaYTraza) {
    InsertaDeclaracion();
    Perfil::EscribeValor("SystemDB", "");
    const CorridaPrograma c = CorrePrograma("quirrin", {LineaDe(kRuc)}, runtime_);
    ASSERT_EQ(c.codigo, 0) << c.errores.toStdString();
    EXPECT_TRUE(c.errores.isEmpty()) << c.errores.toStdString();

    QSqlQuery q =
        dbBase.Consulta("SELECT CodRep, Secuencia, Archivo, usuario, TIP_DOC_D, Doc_id_d FROM SPOOL");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "RPJ106");
    EXPECT_EQ(q.value(1).toString(), "000001");
    EXPECT_EQ(q.value(2).toString(), "00000001.PRN");
    EXPECT_EQ(q.value(3).toString(), "ADMIN");
    EXPECT_EQ(q.value(4).toInt(), 6);
    EXPECT_EQ(q.value(5).toString(), kRuc.leftJustified(15));
    EXPECT_FALSE(q.next());

    const QStringList reporte = {
        "<!font!>Courier New<!/font!>",
        "<!nHojas!>1<!/nHojas!>",
        "<!Orientacion!>V<!/Orientacion!>",
        "<!Color!>&H80000005&<!/Color!>",
        "pPos|300|350|05/03/2020|False|10|0|",
        "pPos|5500|350|Pag. 01/01|False|10|0|",
        "pPos|300|600|17:04:09|false|10|0|",
        "pPos|1300|1100|Resumen de declaración generada - Formulario 0QVZ|false|10|0|",
        "pPos|300|1500|DOCUMENTO       : R.U.C.  20100100101|False|10|0|",
        "pPos|300|1750|RAZON SOCIAL    : Compañía Andina SAC|False|10|0|",
        "pPos|300|2000|FORMULARIO      : 0QVZ-ZOV RENTA TERCERA CATEGORIA 2019|False|10|0|",
        "pPos|300|2250|PERIODO         : 2019|False|10|0|",
        "pPos|300|2500|FORMA DE PAGO   : EFECTIVO|False|10|0|",
        "pPos|300|3250|RECTIFICATORIA  : NO|False|10|0|",
        "pPos|300|3750|TRIBUTO          IMP.RESULT.     MONTO PAGO|False|10|0|",
        "pPos|300|4000|Renta 1,500                1,500             |False|10|0|",
        "pPos|300|4250|ITF   10                   10                |False|10|0|",
        "pPos|300|4500|TOTAL 1,510                1,510             |False|10|0|",
        "pPos|300|5000|NC 00000042  Fec.Generación: 05/03/2020|False|10|0|",
    };
    EXPECT_EQ(LeeBytes(Carpeta() + "RPT/00000001.PRN"), BytesDe(reporte));

    const QStringList corrido = {
        "DOCUMENTO      : R.U.C.  20100100101",
        "RAZON SOCIAL   : Compañía Andina SAC",
        "FORMULARIO     : 0QVZ-ZOV RENTA TERCERA CATEGORIA 2019",
        "PERIODO        : 2019",
        "FORMA DE PAGO  : EFECTIVO",
        "RECTIFICATORIA : NO",
        " ",
        "TRIBUTO    IMP.RESULT.     MONTO PAGO",
        "Renta 1,500            1,500           ",
        "ITF   10               10              ",
        "TOTAL 1,510            1,510           ",
        " ",
        "NC 00000042  Fec.Generación: 05/03/2020",
    };
    const QString base = "0QVZ201900100000042";
    EXPECT_EQ(LeeBytes(Carpeta() + "RPT/" + base + ".PRN"), BytesDe(corrido));
    EXPECT_EQ(LeeBytes(Carpeta() + "RPT/" + base + ".txt"), BytesDe(corrido));
    EXPECT_EQ(LeeBytes(Carpeta() + "TMP/" + base + ".TXT"), BytesDe(corrido));

    const QString traza =
        "SELECT * FROM CAB WHERE Tip_doc_d= 6 AND Doc_id_d='20100100101'  AND PERIODO='2019' "
        "AND Formulario='0QVZ'";
    EXPECT_EQ(LeeBytes(Carpeta() + "Trace.txt"), BytesDe({traza, traza}));
    EXPECT_EQ(Perfil::LeeValor("SystemDB"), "");  // this program writes nothing into KV000.INI
}

// The plain-text file rendered on a full disk (a real device that takes no
// byte): the renderer names the cause, and nothing reaches TMP.
TEST_F(Quirrin, DiscoLlenoAlRenderizarDiceLaCausa) {
    InsertaDeclaracion();
    const QString base = "0QVZ201900100000042";
    ASSERT_TRUE(EnlazaDiscoLleno(Carpeta() + "RPT/" + base + ".txt"));
    const QStringList tmp = Archivos("TMP");
    const CorridaPrograma c = CorrePrograma("quirrin", {LineaDe(kRuc)}, runtime_);
    EXPECT_EQ(c.codigo, 4);
    EXPECT_TRUE(c.errores.contains("Error Técnico : ( 61) Disco lleno")) << c.errores.toStdString();
    EXPECT_EQ(Archivos("TMP"), tmp);
}

// The report file that was just registered cannot be written (a full disk,
// for real): the run says why and leaves neither the file nor its SPOOL row,
// even when the database would refuse to delete a row then, as a full disk
// that also holds it does.
TEST_F(Quirrin, ReporteSinEscribirNoDejaSuFilaNiSuArchivo) {
    InsertaDeclaracion();
    Inserta("CREATE TRIGGER SIN_BORRADO BEFORE DELETE ON SPOOL BEGIN SELECT RAISE(FAIL, 'disco lleno'); END", {});
    const QString reporte = Carpeta() + "RPT/00000001.PRN";
    ASSERT_TRUE(EnlazaDiscoLleno(reporte));
    const QStringList tmp = Archivos("TMP");
    const CorridaPrograma c = CorrePrograma("quirrin", {LineaDe(kRuc)}, runtime_);
    Inserta("DROP TRIGGER SIN_BORRADO", {});
    EXPECT_EQ(c.codigo, 4);
    EXPECT_TRUE(c.errores.contains("No se pudo escribir " + reporte + ": Error Número 61 - Disco lleno"))
        << c.errores.toStdString();
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM SPOOL").toInt(), 0);
    EXPECT_FALSE(QFileInfo(reporte).isSymLink());
    EXPECT_TRUE(Archivos("RPT").isEmpty()) << Archivos("RPT").join(' ').toStdString();
    EXPECT_EQ(Archivos("TMP"), tmp);
}

// The summary's copy to TMP on a full or read-only file system: the run says
// which copy failed and why, and leaves no copy there.
class QuirrinCopia : public Quirrin, public ::testing::WithParamInterface<CausaArchivo> {};

TEST_P(QuirrinCopia, DiceLaCausaYNoDejaCopia) {
    const CausaArchivo causa = GetParam();
    InsertaDeclaracion();
    const QString base = "0QVZ201900100000042";
    const QStringList tmp = Archivos("TMP");
    // Run in this process, where the test's file system reaches it, with its own lock folder.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_));
    int salida = -1;
    {
        SistemaArchivosFalla falla(Carpeta() + "TMP", causa.apertura, causa.escritura);
        salida = EjecutaQuirrin({LineaDe(kRuc)});
    }
    if (runtime.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", runtime);
    EXPECT_EQ(salida, 4);
    EXPECT_EQ(mensajes_->Textos(), "No se pudo completar el resumen de la declaración:\nNo se pudo copiar " + Carpeta() + "RPT/" +
                                       base + ".txt a " + Carpeta() + "TMP/" + base + ".TXT: " + causa.Mensaje());
    // The box of a run that failed says so in its title too.
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Resumen de declaración no generado");
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_EQ(Archivos("TMP"), tmp);
    EXPECT_TRUE(Archivos("RPT").isEmpty()) << Archivos("RPT").join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Causas, QuirrinCopia, ::testing::ValuesIn(kCausasArchivo),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Quirrin, ElAnfitrionLoArrancaConSuLinea) {
    InsertaDeclaracion();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime_);
    p.setProcessEnvironment(env);
    p.start(ORV_BIN_DIR "/anfitrion", {"quirrin", kRuc});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Without a sent copy the host passes order number 0.
    EXPECT_TRUE(QFile::exists(Carpeta() + "TMP/0QVZ201900100000000.TXT"));
    EXPECT_EQ(dbBase.Valor("SELECT Archivo FROM SPOOL WHERE CodRep='RPJ106'").toString(), "00000001.PRN");
}

// A run that fails reports it and leaves nothing of its own: the host would
// take a summary file for a return the run could not register.
TEST_F(Quirrin, RegistroFallidoSeAvisaYNoDejaArchivos) {
    InsertaDeclaracion();
    ASSERT_FALSE(dbBase.Ejecuta("DROP TABLE SPOOL").Hay());
    const QStringList tmp = Archivos("TMP");
    const CorridaPrograma c = CorrePrograma("quirrin", {LineaDe(kRuc)}, runtime_);
    EXPECT_EQ(c.codigo, 4);
    EXPECT_TRUE(c.errores.contains("Registro del reporte")) << c.errores.toStdString();
    EXPECT_TRUE(Archivos("RPT").isEmpty()) << Archivos("RPT").join(' ').toStdString();
    EXPECT_EQ(Archivos("TMP"), tmp);
}

// A database that cannot be written: the engine's reason, with the system's
// number and text, and no file, no spool row behind.
struct BaseNoEscribible {
    const char* nombre;
    int numero;
};
void PrintTo(const BaseNoEscribible& b, std::ostream* os) { *os << b.nombre; }

class QuirrinSinEscritura : public Quirrin, public ::testing::WithParamInterface<BaseNoEscribible> {
protected:
    // A database whose header declares a newer write format opens read-only.
    void FormatoEscritura(char version) {
        QFile f(RutaBase());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(18));
        ASSERT_EQ(f.write(&version, 1), 1);
    }
};

TEST_P(QuirrinSinEscritura, InformaLaCausaYNoDejaNada) {
    const BaseNoEscribible caso = GetParam();
    InsertaDeclaracion();
    // An earlier summary of another return stays where it is.
    QFile previo(Carpeta() + "TMP/0QVZ201900199999999.TXT");
    ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
    previo.close();
    const QStringList tmp = Archivos("TMP");
    const bool soloLectura = caso.numero == 3027;
    if (soloLectura) {
        dbBase.Cierra();
        FormatoEscritura(3);
    } else {
        // Another program holds the database for writing.
        ASSERT_FALSE(dbBase.Ejecuta("BEGIN IMMEDIATE").Hay());
    }
    const CorridaPrograma c = CorrePrograma("quirrin", {LineaDe(kRuc)}, runtime_);
    if (soloLectura) {
        FormatoEscritura(2);
        ASSERT_TRUE(dbBase.Abre(RutaBase()));
    } else {
        ASSERT_FALSE(dbBase.Ejecuta("ROLLBACK").Hay());
    }
    EXPECT_EQ(c.codigo, 4);
    EXPECT_TRUE(c.errores.contains(QStringLiteral("Error Número : %1\n").arg(caso.numero) +
                                   DescripcionJet(caso.numero)))
        << c.errores.toStdString();
    EXPECT_FALSE(c.errores.contains("No se pudo iniciar la transacción")) << c.errores.toStdString();
    EXPECT_TRUE(Archivos("RPT").isEmpty()) << Archivos("RPT").join(' ').toStdString();
    EXPECT_EQ(Archivos("TMP"), tmp);
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM SPOOL").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Causas, QuirrinSinEscritura,
                         ::testing::Values(BaseNoEscribible{"SoloLectura", 3027},
                                           BaseNoEscribible{"Bloqueada", 3218}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Quirrin, SinCabeceraDejaArchivosVaciosYLaSecuenciaSigue) {
    Inserta("DELETE FROM SPOOL", {});
    Inserta(
        "INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, usuario, TIP_DOC_D, Doc_id_d) "
        "VALUES ('RPJ105', '000007', '00000120.PRN', '2020-01-01', 'X', 6, ?)",
        {kRuc});
    const CorridaPrograma c = CorrePrograma("quirrin", {LineaDe(kRuc, "201907")}, runtime_);
    ASSERT_EQ(c.codigo, 0) << c.errores.toStdString();
    EXPECT_EQ(dbBase.Valor("SELECT Secuencia || Archivo FROM SPOOL WHERE CodRep='RPJ106'").toString(),
              "00000100000121.PRN");
    EXPECT_EQ(LeeBytes(Carpeta() + "RPT/00000121.PRN"), QByteArray());
    EXPECT_EQ(LeeBytes(Carpeta() + "TMP/0QVZ201907100000042.TXT"), QByteArray());
}

TEST_F(Quirrin, SegundaInstanciaNoHaceNada) {
    QLockFile otro(runtime_ + "/quirrin.lock");
    ASSERT_TRUE(otro.tryLock(0));
    InsertaDeclaracion();
    const CorridaPrograma c = CorrePrograma("quirrin", {LineaDe(kRuc)}, runtime_);
    EXPECT_NE(c.codigo, 0);
    EXPECT_TRUE(c.errores.contains("La aplicación ya se encuentra en Ejecución")) << c.errores.toStdString();
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM SPOOL").toInt(), 0);
    EXPECT_TRUE(Archivos("RPT").isEmpty());
    EXPECT_FALSE(QFile::exists(Carpeta() + "Trace.txt"));
}

}  // namespace
