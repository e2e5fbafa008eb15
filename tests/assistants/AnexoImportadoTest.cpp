// What docs/importacion.md tells a user about importing into the fixed-asset
// annexes, done through the annex as the user does it: the retirement of its
// example shows as the document says, and a file whose every line is
// accepted stands for the whole annex.
#include <QFile>
#include <QRegularExpression>

#include "ApoyoActivos.h"
#include "FrmAnexo317A.h"
#include "FrmAnexo328B.h"

namespace {

using Activos::kRuc;

QString Documento() {
    QFile f(QStringLiteral(ORV_FIXTURES_DIR "/../../docs/importacion.md"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return QString::fromUtf8(f.readAll()).simplified();
}

class AnexoImportado : public PruebaActivos {
protected:
    static CajaImporte* C(QDialog* d, const char* arreglo, int k) {
        return static_cast<AnexoActivo*>(d)->Caja(arreglo, k);
    }
    // Opens the annex of the casilla as the declaration window does; `antes`
    // runs in the annex first, then "&Importar" takes `archivo`, `despues`
    // looks at the annex and "&Aceptar" closes it.
    void ImportaEnAnexo(const QString& casilla, const QString& archivo,
                        const std::function<void(QDialog*)>& antes,
                        const std::function<void(QDialog*)>& despues) {
        actua["frmImportarGastoPresent"] = [&](QDialog* d) { Importa(d, archivo); };
        const auto anexo = [&](QDialog* d) {
            if (antes) antes(d);
            QTest::mouseClick(static_cast<AnexoActivo*>(d)->cmdImportar, Qt::LeftButton);
            despues(d);
            QTest::mouseClick(static_cast<AnexoActivo*>(d)->CmdGrabar, Qt::LeftButton);
        };
        actua["FrmAnexo317A"] = actua["FrmAnexo328B"] = anexo;
        sCasillaAnexo = casilla;
        AbreDetalle(kRuc, static_cast<short>(1),
                    casilla == QLatin1String("317") ? "frmanexo317A" : "frmanexo328B", casilla, casilla,
                    false, QString());
    }
};

// The example line of a retirement, imported as the document gives it: the
// retirements box shows the texts the document names, after the import and
// once the annex is opened again.
TEST_F(AnexoImportado, ElRetiroDelEjemploSeMuestraComoDiceElDocumento) {
    static const QRegularExpression ejemplo(
        QStringLiteral("\"(1\\|[0-9|]+)\" retires [0-9,]+, which the annex shows as (\\([0-9,]*\\))"));
    static const QRegularExpression reabierto(
        QStringLiteral("and as (\\([0-9,]*\\)) once the annex is opened again"));
    const QString documento = Documento();
    const QRegularExpressionMatch m = ejemplo.match(documento);
    ASSERT_TRUE(m.hasMatch()) << "the example of a retirement is not in the document";
    const QString archivo = "0QVZ2019" + kRuc + "317.TXT";
    EscribeArchivo(archivo, m.captured(1).toUtf8() + "\r\n");
    QString importado;
    ImportaEnAnexo("317", archivo, {}, [&](QDialog* d) { importado = C(d, "TxtRetVentas", 1)->text(); });
    EXPECT_EQ(importado, m.captured(2));
    QString visto;
    actua["FrmAnexo317A"] = [&](QDialog* d) {
        visto = C(d, "TxtRetVentas", 1)->text();
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->cmdCerrar, Qt::LeftButton);
    };
    sCasillaAnexo = "317";
    AbreDetalle(kRuc, static_cast<short>(1), "frmanexo317A", "317", "317", false, QString());
    EXPECT_EQ(visto, reabierto.match(documento, m.capturedEnd()).captured(1));
    EXPECT_EQ(Filas("SELECT RetVentas FROM FQVGMOV_IME WHERE claseact = '1'"), QStringList({"-12000"}));
}

// Classes 1, 2 and 4 typed in the annex, then a file whose every line is
// accepted, with a line for class 1 and one for class 2 that repeats what
// the annex shows: class 1 takes the file's figure, class 2 is kept by its
// line, class 4, left out, becomes blank; a file with a refused line (class
// 3's) replaces only the classes of its accepted lines.
struct CasoAnexo {
    const char* casilla;
    const char* archivo;
    QStringList saldos;  // opening balances of classes 1 to 4 after the import
};
void PrintTo(const CasoAnexo& c, std::ostream* os) { *os << c.casilla << " " << c.archivo; }

class ImportacionEnAnexo : public AnexoImportado, public ::testing::WithParamInterface<CasoAnexo> {};

TEST_P(ImportacionEnAnexo, LasClasesSonLasDelArchivo) {
    const CasoAnexo& c = GetParam();
    const QString archivo = "0QVZ2019" + kRuc + c.casilla + ".TXT";
    EscribeArchivo(archivo, QByteArray(c.archivo).replace("\n", "\r\n"));
    QStringList saldos;
    ImportaEnAnexo(
        c.casilla, archivo,
        [](QDialog* d) {
            Teclea(C(d, "TxtSaldoIni", 1), "11");
            Teclea(C(d, "TxtSaldoIni", 2), "22");
            Teclea(C(d, "TxtSaldoIni", 4), "44");
        },
        [&](QDialog* d) {
            for (int k = 1; k <= 4; ++k) saldos << C(d, "TxtSaldoIni", k)->text();
        });
    EXPECT_EQ(saldos, c.saldos);
    const QString tabla = QLatin1String(c.casilla) == QLatin1String("317") ? "FQVGMOV_IME" : "FQVGMOVDA_IME";
    QStringList guardados;
    for (const QString& s : c.saldos) guardados << QString(s).remove(u',');
    EXPECT_EQ(Filas("SELECT saldoini FROM " + tabla + " WHERE val(claseact) <= 4 ORDER BY val(claseact)"),
              guardados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ImportacionEnAnexo,
    ::testing::Values(CasoAnexo{"317", "1|500|||||||||\n2|22|||||||||\n", {"500", "22", "", ""}},
                      CasoAnexo{"328", "1|500|||||||||\n2|22|||||||||\n", {"500", "22", "", ""}},
                      CasoAnexo{"317", "1|500|||||||||\n3|1.5|||||||||\n", {"500", "22", "", "44"}},
                      CasoAnexo{"328", "1|500|||||||||\n3|1.5|||||||||\n", {"500", "22", "", "44"}}),
    [](const auto& i) {
        return std::string(i.param.casilla) + (i.index < 2 ? "_TodoAceptado" : "_ConRechazo");
    });

}  // namespace
