#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "Anfitrion.h"
#include "Base.h"
#include "Entorno.h"
#include "Perfil.h"
#include "Programas.h"

namespace {

// Fields of the record, 1-based as the programs cut them.
struct Campo {
    int inicio, largo;
};
const Campo kTipo{1, 2}, kNumero{3, 15}, kFormulario{18, 4}, kPeriodo{22, 6}, kIndicador{28, 1},
    kOrden{29, 8};
QString Corta(const QString& linea, Campo c) { return linea.mid(c.inicio - 1, c.largo); }

TEST(LineaDeclaracionTest, TreintaYSeisCaracteresConCadaCampoEnSuSitio) {
    struct Caso {
        QString ruc, orden, numero, ordenEsperado;
    };
    const Caso casos[] = {
        {"20102345674", "", "20102345674    ", "00000000"},
        {" 20102345674 ", "12345", "20102345674    ", "00012345"},
        {"20102345674", "87654321", "20102345674    ", "87654321"},
    };
    for (const Caso& c : casos) {
        const QString l = Anfitrion::LineaDeclaracion(c.ruc, c.orden);
        ASSERT_EQ(l.size(), 36) << l.toStdString();
        EXPECT_EQ(Corta(l, kTipo), "06");
        EXPECT_EQ(Corta(l, kNumero), c.numero);
        EXPECT_EQ(Corta(l, kFormulario), "0QVZ");
        EXPECT_EQ(Corta(l, kPeriodo), "201900");
        EXPECT_EQ(Corta(l, kIndicador), "1");
        EXPECT_EQ(Corta(l, kOrden), c.ordenEsperado);
    }
}

class LineaDeBaseTest : public PruebaConBase {};

TEST_F(LineaDeBaseTest, TomaElNumeroDeOrdenDeLaCopiaEnviada) {
    const QString ruc = "20603456786";
    QString linea, error;
    EXPECT_FALSE(Anfitrion::LineaDeDeclaracion(dbBase, ruc, "", &linea, &error));
    EXPECT_TRUE(error.contains(ruc));
    ASSERT_FALSE(dbBase
                     .Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, cNumero) VALUES "
                              "(6,?,'2019','0QVZ','0')",
                              {ruc})
                     .Hay());
    ASSERT_FALSE(
        dbBase
            .Ejecuta("INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, norden, "
                     "cNumero) VALUES (6,?,'2019','0QVZ','001',4321,'0'), (6,?,'2019','0QVZ','002',NULL,'0')",
                     {ruc, ruc})
            .Hay());
    struct Caso {
        const char* correl;
        const char* orden;
    };
    for (const Caso& c : {Caso{"", "00000000"}, Caso{"001", "00004321"}, Caso{"002", "00000000"}}) {
        ASSERT_TRUE(Anfitrion::LineaDeDeclaracion(dbBase, ruc, c.correl, &linea, &error))
            << error.toStdString();
        EXPECT_EQ(linea, "06" + ruc + "    0QVZ2019001" + c.orden) << c.correl;
    }
    EXPECT_FALSE(Anfitrion::LineaDeDeclaracion(dbBase, ruc, "003", &linea, &error));
}

TEST(EjecutaTest, PasaElRegistroComoUnSoloArgumentoYDevuelveElEstado) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString guion = dir.filePath("quirrin");
    {
        QFile f(guion);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.txt\"\nexit 3\n");
    }
    EXPECT_TRUE(Anfitrion::RutaPrograma(dir.path(), "quirrin").isEmpty());  // not executable yet
    QFile::setPermissions(guion, QFile::permissions(guion) | QFileDevice::ExeOwner);
    const QString programa = Anfitrion::RutaPrograma(dir.path(), "quirrin");
    ASSERT_FALSE(programa.isEmpty());
    const QString linea = Anfitrion::LineaDeclaracion("20102345674", "");
    EXPECT_EQ(Anfitrion::EjecutaYEspera(programa, {linea}), 3);
    QFile args(dir.filePath("args.txt"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), "1\n" + linea + "\n");
    QString error;
    EXPECT_EQ(Anfitrion::EjecutaYEspera(dir.filePath("dastrel"), {linea}, &error), -1);
    EXPECT_FALSE(error.isEmpty());
}

// The program itself, as the demo and a user run it.
class BinarioTest : public PruebaSinBase {
protected:
    int Corre(const QStringList& args, QString* salida = nullptr, QString* errores = nullptr) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", Carpeta() + "config");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(QString(ORV_BIN_DIR) + "/anfitrion", args);
        EXPECT_TRUE(p.waitForFinished(60000));
        if (salida) *salida = QString::fromUtf8(p.readAllStandardOutput());
        if (errores) *errores = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

TEST_F(BinarioTest, InitEnviarYErrores) {
    const QString sys = Carpeta() + "demo";
    QString salida, errores;
    ASSERT_EQ(Corre({"init", sys, "--user", "MROJAS"}, &salida, &errores), 0) << errores.toStdString();
    const QString ini = Carpeta() + "config/orvanto/KV000.INI";
    EXPECT_EQ(Perfil::LeeValor("SysUser", "Options", ini), "MROJAS");
    EXPECT_EQ(Perfil::LeeValor("SysPath", "Options", ini), sys + "/");
    EXPECT_TRUE(QFile::exists(sys + "/KV000.db"));
    // The installer finds the list of the tables of a return where it looks.
    QFile lista(sys + "/TMP/envQVZ.txt");
    ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lista.readAll().startsWith("0QVZ|CAB|HCAB|"));

    EXPECT_NE(Corre({"enviar", "20487654320"}, &salida, &errores), 0);
    EXPECT_TRUE(errores.contains("20487654320")) << errores.toStdString();
    {
        BaseDatos base;
        ASSERT_TRUE(base.Abre(sys + "/KV000.db"));
        ASSERT_FALSE(
            base.Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES "
                         "(6,'20487654320','2019','0QVZ',9,'0')")
                .Hay());
    }
    // Stored with inconsistencies: refused with the reason.
    EXPECT_NE(Corre({"enviar", "20487654320"}, &salida, &errores), 0);
    EXPECT_TRUE(errores.contains("inconsistencias")) << errores.toStdString();
    {
        BaseDatos base;
        ASSERT_TRUE(base.Abre(sys + "/KV000.db"));
        EXPECT_FALSE(base.HayFila("SELECT 1 FROM HCAB"));
        ASSERT_FALSE(base.Ejecuta("UPDATE CAB SET estado = 0").Hay());
    }
    ASSERT_EQ(Corre({"enviar", "20487654320"}, &salida, &errores), 0) << errores.toStdString();
    EXPECT_TRUE(salida.contains("correl 001")) << salida.toStdString();
    EXPECT_EQ(Corre({"dastrel", "20487654320", "009"}, &salida, &errores), 1);
    EXPECT_TRUE(errores.contains("009"));
    EXPECT_EQ(Corre({"enviar"}), 2);
    EXPECT_EQ(Corre({"otra", "cosa"}), 2);
}

}  // namespace
