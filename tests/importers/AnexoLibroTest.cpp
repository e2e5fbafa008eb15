// The fixed-asset annexes importing a workbook that two spreadsheet programs
// saved, as a user does it: a class typed in the annex, "Importar" with a
// workbook that refuses some lines and leaves that class's row empty, then
// "&Aceptar".
#include "../assistants/ApoyoActivos.h"
#include "AnexoActivo.h"

namespace {

struct CasoAnexo {
    const char* programa;
    const char* casilla;
    const char* clave;
    const char* libro;    // its number columns hold an amount shown as a date and one as a time
    const char* tercera;  // what the annex shows for class 3, the sheet's good line
};
void PrintTo(const CasoAnexo& c, std::ostream* os) { *os << c.programa << " " << c.casilla; }

class AnexoLibro : public PruebaActivos, public ::testing::WithParamInterface<CasoAnexo> {};

// Class 10's row (the sheet's third) is empty: the import leaves class 10
// as the user typed it, counts only the line it kept, and "&Aceptar" stores
// class 10.
TEST_P(AnexoLibro, AClassTheSheetLeavesEmptyKeepsWhatWasTyped) {
    const CasoAnexo& c = GetParam();
    const QString nombre = QStringLiteral("0QVZ2019") + Activos::kRuc + QLatin1String(c.casilla) + ".xls";
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORV_FIXTURES_DIR "/libros/propios/%1/%2")
                                .arg(QLatin1String(c.programa), QLatin1String(c.libro)),
                            carpeta_ + u'/' + nombre));
    QString transferidos, rechazados;
    actua["frmImportarGastoPresent"] = [&](QDialog* d) {
        auto* w = qobject_cast<VentanaImportacion*>(d);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->flFiles->Selecciona(nombre));
        QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
        transferidos = w->lblTransferidos->text().simplified();
        rechazados = w->lblRechazados->text().simplified();
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    QStringList visto;
    actua["FrmAnexo317A"] = actua["FrmAnexo328B"] = [&](QDialog* d) {
        auto* a = static_cast<AnexoActivo*>(d);
        a->Caja("TxtSaldoIni", 10)->setFocus();
        QTest::keyClicks(a->Caja("TxtSaldoIni", 10), "110");
        QTest::mouseClick(a->cmdImportar, Qt::LeftButton);
        visto << a->Caja("TxtSaldoIni", 10)->text() << a->Caja("TxtSaldoIni", 3)->text();
        QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
    };
    sCasillaAnexo = QString::fromLatin1(c.casilla);
    AbreDetalle(Activos::kRuc, 1, QString::fromLatin1(c.clave), sCasillaAnexo, sCasillaAnexo, false, QString());
    EXPECT_EQ(visto, QStringList({"110", QString::fromLatin1(c.tercera)}));
    EXPECT_EQ(transferidos, "1 Registros Adicionados.");
    EXPECT_EQ(rechazados, "2 Registros Rechazados.");
    const QString tabla = QLatin1String(c.casilla) == QLatin1String("317") ? QStringLiteral("FQVGMOV_IME")
                                                                          : QStringLiteral("FQVGMOVDA_IME");
    EXPECT_EQ(Filas("SELECT claseact, saldoini FROM " + tabla + " WHERE casilla = ? AND claseact IN ('3', '10') "
                    "ORDER BY val(claseact)",
                    {sCasillaAnexo}),
              QStringList({"3|500", "10|110"}));
}

INSTANTIATE_TEST_SUITE_P(Programas, AnexoLibro,
                         ::testing::Values(CasoAnexo{"libreoffice", "317", "frmanexo317A", "montosfecha6.xls", "500"},
                                           CasoAnexo{"gnumeric", "317", "frmanexo317A", "montosfecha6.xls", "500"},
                                           CasoAnexo{"libreoffice", "328", "frmanexo328B", "montosfecha7.xls", "500"},
                                           CasoAnexo{"gnumeric", "328", "frmanexo328B", "montosfecha7.xls", "500"}),
                         [](const auto& i) { return std::string(i.param.programa) + "_" + i.param.casilla; });

}  // namespace
