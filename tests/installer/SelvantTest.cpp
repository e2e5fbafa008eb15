#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "Anfitrion.h"
#include "Base.h"
#include "Entorno.h"
#include "Instalador.h"
#include "Perfil.h"

namespace {

// Runs the selvant program on the installation that KV000.INI names.
class SelvantTest : public PruebaSinBase {
protected:
    struct Salida {
        int codigo;
        QString error;
    };
    Salida Ejecuta() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", qgetenv("XDG_CONFIG_HOME"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // A desktop session has its runtime folder; without one Qt warns on standard error.
        const QString run = Carpeta() + "run";
        QDir().mkpath(run);
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", run);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORV_BIN_DIR) + "/selvant", {"cualquier", "argumento"});
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
    }
    QString Instalacion() {
        const QString sys = Carpeta() + "sys";
        QString error;
        EXPECT_TRUE(Anfitrion::CreaInstalacion(sys, "ADMIN", &error)) << error.toStdString();
        // The installation ships the list of tables of a return where the installer reads it.
        EXPECT_TRUE(QFile::exists(sys + "/TMP/envQVZ.txt"));
        return sys + u'/';
    }
};

TEST_F(SelvantTest, InstalaEnSilencioYPuedeRepetirse) {
    const QString sys = Instalacion();
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        const Salida s = Ejecuta();
        EXPECT_EQ(s.codigo, 0) << s.error.toStdString();
        EXPECT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    }
    BaseDatos base;
    ASSERT_TRUE(base.Abre(sys + Perfil::LeeValor("DBName")));
    EXPECT_EQ(base.Valor("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                         "('FQVXDONAC', 'TMPFQVWDET', 'TMPACTA', 'EFCONTROLNS', 'FQVWvehic')")
                  .toInt(),
              5);
    EXPECT_EQ(base.Valor("SELECT count(*) FROM FQVLBALCUEN").toInt(), 1285);
    EXPECT_GT(base.Valor("SELECT count(*) FROM envio_t").toInt(), 0);
}

TEST_F(SelvantTest, FallasDeArranqueTerminanConMensaje) {
    // No SysPath: the installation is missing.
    Perfil::EscribeValor("SysPath", "");
    Salida s = Ejecuta();
    EXPECT_NE(s.codigo, 0);
    EXPECT_TRUE(s.error.contains("Debe instalar primero el ZOV")) << s.error.toStdString();
    // A database that is not there: the connection message.
    Perfil::EscribeValor("SysPath", Carpeta());
    Perfil::EscribeValor("DBName", "noexiste.db");
    s = Ejecuta();
    EXPECT_NE(s.codigo, 0);
    EXPECT_TRUE(s.error.contains("Error de Conecci")) << s.error.toStdString();
}

TEST_F(SelvantTest, SinListaDeTablasLoReportaYTermina) {
    const QString sys = Instalacion();
    QFile::remove(sys + "TMP/envQVZ.txt");
    const Salida s = Ejecuta();
    EXPECT_NE(s.codigo, 0);
    EXPECT_TRUE(s.error.contains("envQVZ.txt")) << s.error.toStdString();
}

}  // namespace
