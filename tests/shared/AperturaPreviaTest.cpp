#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>

#include "Base.h"
#include "Entorno.h"

namespace {

// An opening started ahead on a worker thread is taken by the next Abre of
// the same file, which then behaves as if it had opened the file itself.
class AperturaPrevia : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        dbBase.Cierra();
        antes_ = QSqlDatabase::connectionNames().size();
    }
    // Connections Qt holds beyond those at the start of the test.
    qsizetype Conexiones() const { return QSqlDatabase::connectionNames().size() - antes_; }
    qsizetype antes_ = 0;
};

TEST_F(AperturaPrevia, LaAperturaDelMismoArchivoTomaLaConexionYaAbierta) {
    dbBase.PreparaApertura(RutaBase());
    ErrorSQL e;
    ASSERT_TRUE(dbBase.Abre(RutaBase(), &e)) << e.texto.toStdString();
    EXPECT_EQ(Conexiones(), 1) << "one connection, the one opened ahead";
    EXPECT_EQ(dbBase.Ruta(), RutaBase());
    // It is the program's connection in every respect: this thread's, with
    // the registered functions, WAL, and writes and transactions.
    EXPECT_EQ(dbBase.Conexion().driver()->thread(), QThread::currentThread());
    EXPECT_EQ(dbBase.Valor("SELECT val(' 12abc')").toInt(), 12);
    EXPECT_EQ(dbBase.Valor("PRAGMA journal_mode").toString(), "wal");
    {
        Transaccion t;
        ASSERT_TRUE(t.Activa());
        ASSERT_FALSE(dbBase.Ejecuta("INSERT INTO ERROR VALUES ('9001','a')").Hay());
        EXPECT_TRUE(t.Confirma());
    }
    EXPECT_EQ(dbBase.Valor("SELECT DescError FROM ERROR WHERE CodError='9001'").toString(), "a");
    dbBase.Cierra();
    EXPECT_EQ(Conexiones(), 0);
}

TEST_F(AperturaPrevia, OtroArchivoSeAbreDeNuevoYLaPreviaSeDescarta) {
    const QString otra = Carpeta() + "otra.db";
    ASSERT_TRUE(QFile::copy(RutaBase(), otra));
    dbBase.PreparaApertura(otra);
    ASSERT_TRUE(dbBase.Abre(RutaBase()));
    EXPECT_EQ(Conexiones(), 1);
    EXPECT_EQ(dbBase.Ruta(), RutaBase());
    dbBase.Cierra();
    // Closing drops an opening that nobody took.
    dbBase.PreparaApertura(otra);
    dbBase.Cierra();
    EXPECT_EQ(Conexiones(), 0);
    EXPECT_FALSE(dbBase.EstaAbierta());
}

TEST_F(AperturaPrevia, NuncaCreaElArchivoYLoAbreSiAparecioDespues) {
    const QString ruta = Carpeta() + "tarde.db";
    dbBase.PreparaApertura(ruta);
    ErrorSQL e;
    EXPECT_FALSE(dbBase.Abre(ruta, &e));
    EXPECT_EQ(e.numero, 3024);
    EXPECT_FALSE(QFile::exists(ruta)) << "never created by opening";
    EXPECT_EQ(Conexiones(), 0);

    dbBase.PreparaApertura(ruta);
    ASSERT_TRUE(QFile::copy(RutaBase(), ruta));  // there by the time the load opens it
    ASSERT_TRUE(dbBase.Abre(ruta, &e)) << e.texto.toStdString();
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM ERROR WHERE CodError='9001'").toInt(), 0);
    EXPECT_EQ(Conexiones(), 1);
}

// An opening that failed on the worker gives the error that opening the file
// here gives, and leaves no connection behind.
TEST_F(AperturaPrevia, ElErrorDeLaAperturaPreviaEsElDeAbrirAqui) {
    const QString ruta = Carpeta() + "basura.db";
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    ErrorSQL directo;
    ASSERT_FALSE(dbBase.Abre(ruta, &directo));
    ASSERT_TRUE(directo.Hay());
    dbBase.PreparaApertura(ruta);
    ErrorSQL previo;
    EXPECT_FALSE(dbBase.Abre(ruta, &previo));
    EXPECT_EQ(previo.numero, directo.numero);
    EXPECT_EQ(previo.texto, directo.texto);
    EXPECT_EQ(Conexiones(), 0);
    EXPECT_FALSE(dbBase.EstaAbierta());
}

// A relative path names the file in the current folder when the load opens
// it, which the load itself changes (LeeIni): it is not opened ahead.
TEST_F(AperturaPrevia, UnaRutaRelativaNombraElArchivoDeLaCarpetaAlCargar) {
    const QString previa = QDir::currentPath();
    for (const char* carpeta : {"a", "b"}) {
        ASSERT_TRUE(QDir(Carpeta()).mkdir(carpeta));
        ASSERT_TRUE(QFile::copy(RutaBase(), Carpeta() + carpeta + "/x.db"));
        BaseDatos b;
        ASSERT_TRUE(b.Abre(Carpeta() + carpeta + "/x.db"));
        ASSERT_FALSE(b.Ejecuta("INSERT INTO ERROR VALUES ('9001', ?)", {QString::fromLatin1(carpeta)}).Hay());
    }
    ASSERT_TRUE(QDir::setCurrent(Carpeta() + "a"));
    dbBase.PreparaApertura("x.db");
    ASSERT_TRUE(QDir::setCurrent(Carpeta() + "b"));
    const bool abierta = dbBase.Abre("x.db");
    QDir::setCurrent(previa);
    ASSERT_TRUE(abierta);
    EXPECT_EQ(dbBase.Valor("SELECT DescError FROM ERROR WHERE CodError='9001'").toString(), "b");
    EXPECT_EQ(Conexiones(), 1);
}

}  // namespace
