#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <functional>

#include "Base.h"
#include "CorreProceso.h"
#include "Entorno.h"
#include "Perfil.h"

namespace {

// Every file under the installation: a malformed line must add none.
QStringList Foto(const QString& carpeta) {
    QStringList r;
    QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        r << it.next();
    }
    r.sort();
    return r;
}

struct Caso {
    const char* nombre;
    const char* programa;
    QStringList argumentos;
    const char* motivo;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.programa << " " << c.nombre; }

class LineaMalaPrograma : public PruebaConBase, public ::testing::WithParamInterface<Caso> {};

TEST_P(LineaMalaPrograma, AvisaSaleConErrorYNoEscribeNada) {
    const Caso& c = GetParam();
    const QString runtime = CarpetaRuntime(dir_->path() + u'/');
    dbBase.Ejecuta("PRAGMA wal_checkpoint(TRUNCATE)");
    const QStringList antes = Foto(Carpeta());
    const QString ini = QString::fromLatin1(LeeBytes(Perfil::RutaIni()));
    const int spool = dbBase.Valor("SELECT count(*) FROM SPOOL").toInt();

    const CorridaPrograma r = CorrePrograma(c.programa, c.argumentos, runtime);
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.errores.contains("Línea de comando no válida")) << r.errores.toStdString();
    EXPECT_TRUE(r.errores.contains(QString::fromUtf8(c.motivo))) << r.errores.toStdString();
    EXPECT_EQ(Foto(Carpeta()), antes);
    EXPECT_EQ(QString::fromLatin1(LeeBytes(Perfil::RutaIni())), ini);
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM SPOOL").toInt(), spool);
}

const QString kBuena = LineaDe("20100100101");

std::vector<Caso> Casos() {
    const struct {
        const char* nombre;
        QStringList argumentos;
        const char* motivo;
    } lineas[] = {
        {"Vacia", {}, "tiene 0"},
        {"Corta", {kBuena.left(30)}, "tiene 30"},
        {"Larga", {kBuena + "0"}, "tiene 37"},
        {"TipoMalo", {"X6" + kBuena.mid(2)}, "tipo de documento"},
        {"PeriodoMalo", {kBuena.left(21) + "2019-1" + kBuena.mid(27)}, "período"},
        {"CaracteresDeRuta",
         {"06" + QString("../../../tmp/x").leftJustified(15) + kBuena.mid(17)},
         "número de documento"},
        {"OrdenDeRuta", {kBuena.left(28) + "..\\..\\.."}, "número de orden"},
        // A line end closing a field is no blank.
        {"SaltoDeLinea", {"06" + QString("20100100101   \n") + kBuena.mid(17)}, "número de documento"},
        {"SaltoDeLineaAlFinal", {kBuena.left(35) + "\n"}, "número de orden"},
    };
    std::vector<Caso> r;
    for (const char* programa : {"quirrin", "dastrel"})
        for (const auto& l : lineas) r.push_back({l.nombre, programa, l.argumentos, l.motivo});
    return r;
}

INSTANTIATE_TEST_SUITE_P(Casos, LineaMalaPrograma, ::testing::ValuesIn(Casos()), [](const auto& info) {
    return std::string(info.param.programa) + "_" + info.param.nombre;
});

}  // namespace

namespace {

// A start that cannot read its configuration or open the database reports
// it, ends with status 1 and writes nothing in the installation.
class ArranqueFallido : public PruebaConBase, public ::testing::WithParamInterface<const char*> {};

TEST_P(ArranqueFallido, SinConfiguracionNiBase) {
    const QString runtime = CarpetaRuntime(dir_->path() + u'/');
    const QStringList antes = Foto(Carpeta());
    const struct {
        const char* nombre;
        std::function<void()> prepara;
        const char* mensaje;
    } casos[] = {
        {"sin KV000.INI", [] { QFile::remove(Perfil::RutaIni()); },
         "No se encontró el archivo de configuración"},
        {"base que no existe", [] { Perfil::EscribeValor("DBName", "NOESTA.db"); }, "Error de Conección"},
        {"SysPath que no existe", [this] { Perfil::EscribeValor("SysPath", Carpeta() + "no/"); },
         "La carpeta del sistema no existe"},
    };
    const QByteArray ini = LeeBytes(Perfil::RutaIni());
    for (const auto& c : casos) {
        QFile f(Perfil::RutaIni());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        c.prepara();
        const CorridaPrograma r = CorrePrograma(GetParam(), {LineaDe("20100100101")}, runtime);
        EXPECT_EQ(r.codigo, 1) << c.nombre;
        EXPECT_TRUE(r.errores.contains(QString::fromUtf8(c.mensaje)))
            << c.nombre << ": " << r.errores.toStdString();
        EXPECT_EQ(Foto(Carpeta()), antes) << c.nombre;
    }
}

INSTANTIATE_TEST_SUITE_P(Programas, ArranqueFallido, ::testing::Values("quirrin", "dastrel"));

}  // namespace
