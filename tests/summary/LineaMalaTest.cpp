#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>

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
        {"CaracteresDeRuta", {"06" + QString("../../../tmp/x").leftJustified(15) + kBuena.mid(17)}, "número de documento"},
        {"OrdenDeRuta", {kBuena.left(28) + "..\\..\\.."}, "número de orden"},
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
