// File failures told by their cause: the system's number and text for what
// the operating system said, through Qt's own failures (a real full device,
// a missing folder) and through the test file system.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Archivos.h"
#include "CausasArchivo.h"
#include "DiscoPequeno.h"
#include "ImprimeQString.h"
#include "Perfil.h"
#include "TextoWin.h"

namespace {

struct CasoCodigo {
    int codigo;
    int numero;
    const char* texto;
};

TEST(CausaArchivo, CadaCausaDelSistemaTieneSuNumeroYTexto) {
    const CasoCodigo casos[] = {
        {ENOSPC, 61, "Disco lleno"},
        {EDQUOT, 61, "Disco lleno"},
        {EROFS, 70, "Permiso denegado"},
        {EACCES, 70, "Permiso denegado"},
        {EPERM, 70, "Permiso denegado"},
        {EIO, 57, "Error de E/S de dispositivo"},
        {EMFILE, 67, "Demasiados archivos"},
        {ENAMETOOLONG, 52, "Nombre o número de archivo incorrecto"},
        {ENOTDIR, 76, "No se encontró la ruta de acceso"},
        {EEXIST, 58, "El archivo ya existe"},
        {ENOENT, 53, "No se encontró el archivo"},
        {EINVAL, 75, "Error de acceso a la ruta o el archivo"},
        {0, 75, "Error de acceso a la ruta o el archivo"},
    };
    for (const CasoCodigo& c : casos) {
        const FalloArchivo f = Archivos::Causa(c.codigo);
        EXPECT_EQ(f.numero, c.numero) << c.codigo;
        EXPECT_EQ(f.texto, QString::fromUtf8(c.texto)) << c.codigo;
    }
    // A missing file is a missing path when its folder is missing too.
    QTemporaryDir d;
    EXPECT_EQ(Archivos::Causa(ENOENT, d.filePath("falta.txt")).numero, 53);
    EXPECT_EQ(Archivos::Causa(ENOENT, d.filePath("no/falta.txt")).numero, 76);
    EXPECT_EQ(Archivos::Causa(ENOSPC).Mensaje(), "Error Número 61 - Disco lleno");
    EXPECT_EQ(FalloArchivo().Mensaje(), "Error Número 75 - Error de acceso a la ruta o el archivo");
}

// Qt's own failures, as the operating system gives them.
TEST(CausaArchivo, LosFallosRealesDicenSuCausa) {
    QTemporaryDir d;
    // A device that takes no byte: the data fails to reach it when it is flushed.
    const QString lleno = d.filePath("lleno.txt");
    ASSERT_TRUE(EnlazaDiscoLleno(lleno));
    TextoWin::ArchivoTexto a;
    ASSERT_TRUE(a.Abre(lleno));
    a.EscribeLinea("una línea");
    EXPECT_FALSE(a.Cierra());
    EXPECT_EQ(a.Fallo().Mensaje(), "Error Número 61 - Disco lleno");
    FalloArchivo f;
    EXPECT_FALSE(TextoWin::EscribeArchivo(lleno, {QString(70000, u'x')}, &f));
    EXPECT_EQ(f.numero, 61);
    // A folder that is not there, a file that is not there.
    f = {};
    EXPECT_FALSE(TextoWin::EscribeArchivo(d.filePath("no/hay.txt"), {"x"}, &f));
    EXPECT_EQ(f.Mensaje(), "Error Número 76 - No se encontró la ruta de acceso");
    f = {};
    EXPECT_FALSE(Archivos::Copia(d.filePath("falta.txt"), d.filePath("copia.txt"), &f));
    EXPECT_EQ(f.Mensaje(), "Error Número 53 - No se encontró el archivo");
    EXPECT_FALSE(QFile::exists(d.filePath("copia.txt")));
}

class ArchivosFallan : public ::testing::TestWithParam<CausaArchivo> {
protected:
    QTemporaryDir d_;
    QString Ruta(const QString& nombre) const { return d_.filePath(nombre); }
    static QByteArray Lee(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
};

// A text file and a copy on a full or read-only file system: each failure
// says its cause, and a copy cut short leaves what was there.
TEST_P(ArchivosFallan, EscrituraYCopiaDicenLaCausa) {
    const CausaArchivo c = GetParam();
    ASSERT_TRUE(QDir().mkpath(Ruta("sf")));
    ASSERT_TRUE(TextoWin::EscribeArchivo(Ruta("origen.txt"), {"nuevo"}));
    ASSERT_TRUE(TextoWin::EscribeArchivo(Ruta("sf/destino.txt"), {"viejo"}));
    {
        SistemaArchivosFalla falla(Ruta("sf"), c.apertura, c.escritura);
        TextoWin::ArchivoTexto a;
        const bool abierto = a.Abre(Ruta("sf/texto.txt"));
        EXPECT_EQ(abierto, c.apertura == 0);
        if (abierto) {
            a.EscribeLinea("x");
            EXPECT_FALSE(a.Cierra());
        }
        EXPECT_EQ(a.Fallo().Mensaje(), c.Mensaje());
        FalloArchivo f;
        EXPECT_FALSE(Archivos::Copia(Ruta("origen.txt"), Ruta("sf/destino.txt"), &f));
        EXPECT_EQ(f.Mensaje(), c.Mensaje());
        EXPECT_EQ(Lee(Ruta("sf/destino.txt")), "viejo\r\n");
        // Outside that folder files are written.
        EXPECT_TRUE(Archivos::Copia(Ruta("origen.txt"), Ruta("copia.txt"), &f));
    }
    EXPECT_EQ(QDir(Ruta("sf")).entryList(QDir::Files), QStringList{"destino.txt"} + (c.apertura ? QStringList() : QStringList{"texto.txt"}));
    FalloArchivo f;
    EXPECT_TRUE(Archivos::Copia(Ruta("origen.txt"), Ruta("sf/destino.txt"), &f)) << f.Mensaje().toStdString();
    EXPECT_EQ(Lee(Ruta("sf/destino.txt")), "nuevo\r\n");
}

INSTANTIATE_TEST_SUITE_P(Causas, ArchivosFallan, ::testing::ValuesIn(kCausasArchivo),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The writers that replace a whole file (a copy, KV000.INI) on a real small
// file system filled before they write: the library's commit of the new file
// does not always tell the flush that failed, and the file must not be
// replaced by an empty one. Each says so and leaves the file as it was.
struct Reemplazo {
    const char* nombre;
    // Writes "nuevo" over the file; false when it could not.
    bool (*escribe)(const QString& ruta, const QString& origen, FalloArchivo* f);
    bool daCausa;  // the writer tells the cause in *f
};
void PrintTo(const Reemplazo& r, std::ostream* os) { *os << r.nombre; }

bool CopiaEncima(const QString& ruta, const QString& origen, FalloArchivo* f) {
    return Archivos::Copia(origen, ruta, f);
}
bool EscribePerfil(const QString& ruta, const QString&, FalloArchivo*) {
    return Perfil::EscribeValor("Clave", "nuevo", "Options", ruta);
}
const Reemplazo kReemplazos[] = {{"Copia", CopiaEncima, true}, {"Perfil", EscribePerfil, false}};

class ReemplazoEnDiscoLleno : public ::testing::TestWithParam<Reemplazo> {};

TEST_P(ReemplazoEnDiscoLleno, FallaYDejaElArchivoComoEstaba) {
    QTemporaryDir d;
    const QString carpeta = d.filePath("lleno"), ruta = carpeta + "/KV000.INI";
    const QByteArray viejo = "[Options]\r\nClave=viejo\r\n";
    ASSERT_TRUE(TextoWin::EscribeArchivo(d.filePath("origen.txt"), {"[Options]", "Clave=nuevo"}));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(viejo) == viejo.size());
    }
    DiscoPequeno disco(carpeta);
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().toStdString();
    ASSERT_TRUE(disco.Llena()) << disco.Motivo().toStdString();
    const QStringList archivos = QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    FalloArchivo f;
    EXPECT_FALSE(GetParam().escribe(ruta, d.filePath("origen.txt"), &f));
    if (GetParam().daCausa) {
        EXPECT_EQ(f.Mensaje(), "Error Número 61 - Disco lleno");
    }
    QFile leido(ruta);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    EXPECT_EQ(leido.readAll(), viejo);
    // Nor a half-written file beside it.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name), archivos);
}

INSTANTIATE_TEST_SUITE_P(Escritores, ReemplazoEnDiscoLleno, ::testing::ValuesIn(kReemplazos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
