#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Entorno.h"
#include "Mensajes.h"
#include "Perfil.h"
#include "TextoWin.h"

namespace {

class PerfilTest : public PruebaSinBase {};

TEST_F(PerfilTest, LeeValoresRecortadosYVacioCuandoFalta) {
    EXPECT_EQ(Perfil::LeeValor("SysPath"), "");  // no file yet
    QDir().mkpath(Perfil::CarpetaConfiguracion());
    QFile f(Perfil::RutaIni());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Otra]\r\nSysPath=no\r\n[options]\r\n  SysPath =  C:\\APP\\  \r\nDBName=BASE.MDB\r\n" +
            QByteArray("Largo=") + QByteArray(300, 'x') + "\r\n");
    f.close();
    EXPECT_EQ(Perfil::LeeValor("SysPath"), "C:\\APP\\");
    EXPECT_EQ(Perfil::LeeValor("dbname"), "BASE.MDB");
    EXPECT_EQ(Perfil::LeeValor("Falta"), "");
    EXPECT_EQ(Perfil::LeeValor("Largo").size(), 254);
}

TEST_F(PerfilTest, EscribeReemplazaSinPerderOtrasClaves) {
    ASSERT_TRUE(Perfil::EscribeValor("SysPath", "/a/"));
    ASSERT_TRUE(Perfil::EscribeValor("DBName", "x.db"));
    ASSERT_TRUE(Perfil::EscribeValor("SysPath", "/b/"));
    ASSERT_TRUE(Perfil::EscribeValor("Clave", "v", "Otra"));
    EXPECT_EQ(Perfil::LeeValor("SysPath"), "/b/");
    EXPECT_EQ(Perfil::LeeValor("DBName"), "x.db");
    EXPECT_EQ(Perfil::LeeValor("Clave", "Otra"), "v");
    QFile f(Perfil::RutaIni());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("SysPath"), 1);
}

// A key written with the value it already holds leaves the file as it was
// (a rewrite would turn these line feeds into CR LF); another value rewrites it.
TEST_F(PerfilTest, ClaveQueYaTieneElValorNoReescribeElArchivo) {
    QDir().mkpath(Perfil::CarpetaConfiguracion());
    const QByteArray antes = "[Options]\nSysPath=/a/\nSystemDB=/a/KV000.MDW\n";
    {
        QFile f(Perfil::RutaIni());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antes);
    }
    const auto contenido = [] {
        QFile f(Perfil::RutaIni());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(Perfil::EscribeValor("SystemDB", "/a/KV000.MDW"));
    EXPECT_EQ(contenido(), antes);
    ASSERT_TRUE(Perfil::EscribeValor("SystemDB", "/b/KV000.MDW"));
    EXPECT_EQ(contenido(), QByteArray("[Options]\r\nSysPath=/a/\r\nSystemDB=/b/KV000.MDW\r\n"));
    // The same value under a key spelt otherwise is written with the given spelling.
    ASSERT_TRUE(Perfil::EscribeValor("systemdb", "/b/KV000.MDW"));
    EXPECT_EQ(contenido(), QByteArray("[Options]\r\nSysPath=/a/\r\nsystemdb=/b/KV000.MDW\r\n"));
}

TEST_F(PerfilTest, ArchivoDeTextoEnWindows1252ConCrLf) {
    const QString ruta = Carpeta() + "t.txt";
    ASSERT_TRUE(TextoWin::EscribeArchivo(ruta, {"Año Ñ €", "b"}));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("A\xF1o \xD1 \x80\r\nb\r\n"));
    QStringList l;
    ASSERT_TRUE(TextoWin::LeeLineas(ruta, &l));
    EXPECT_EQ(l, QStringList({"Año Ñ €", "b"}));
    // UTF-8 with BOM is read too.
    QFile u(Carpeta() + "u.txt");
    ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    u.write("\xEF\xBB\xBF" "A\xC3\xB1o\nx");
    u.close();
    ASSERT_TRUE(TextoWin::LeeLineas(Carpeta() + "u.txt", &l));
    EXPECT_EQ(l, QStringList({"Año", "x"}));
    EXPECT_EQ(TextoWin::CodigoAnsi(QChar(u'Ñ')), 209);
}

TEST_F(PerfilTest, GrabadorRegistraYRespondeDelGuion) {
    mensajes_->Responde(Msg::RNo);
    Mensajes::Error("uno", "T1");
    EXPECT_FALSE(Mensajes::PreguntaSiNo("¿dos?", "T2"));
    EXPECT_TRUE(Mensajes::PreguntaSiNo("¿tres?", "T3"));  // script exhausted: default "Sí"
    EXPECT_EQ(Mensajes::Muestra("cuatro", Msg::SiNo | Msg::Defecto2), Msg::RNo);
    ASSERT_EQ(mensajes_->mensajes.size(), 4u);
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_EQ(mensajes_->mensajes[1].titulo, "T2");
    EXPECT_EQ(mensajes_->mensajes[1].Icono(), Msg::Pregunta);
    EXPECT_EQ(mensajes_->mensajes[2].respuesta, Msg::RSi);
}

}  // namespace
