// What the fixed-asset annexes take from an import and store: a retirement
// of 0 is a zero in the box and in the table, and amounts of fifteen digits,
// which the importer accepts, that add up past what a stored amount holds
// are told, naming the total, before anything is written.
#include "ApoyoActivos.h"
#include "FrmAnexo317A.h"
#include "FrmAnexo328B.h"

namespace {

using Activos::kRuc;

class AnexoLimites : public PruebaActivos {
protected:
    static CajaImporte* C(QDialog* d, const char* arreglo, int k) {
        return static_cast<AnexoActivo*>(d)->Caja(arreglo, k);
    }
    // The annex of a casilla, the file imported through its "&Importar", then
    // `luego` on the window (which closes it).
    void Importa(const QString& casilla, const QByteArray& lineas,
                 const std::function<void(AnexoActivo*)>& luego) {
        const QString archivo = QStringLiteral("0QVZ2019") + kRuc + casilla + QStringLiteral(".TXT");
        EscribeArchivo(archivo, lineas);
        actua["frmImportarGastoPresent"] = [archivo](QDialog* d) { PruebaActivos::Importa(d, archivo); };
        const QString clase =
            casilla == QLatin1String("317") ? QStringLiteral("FrmAnexo317A") : QStringLiteral("FrmAnexo328B");
        bool visto = false;
        actua[clase] = [&](QDialog* d) {
            auto* a = static_cast<AnexoActivo*>(d);
            QTest::mouseClick(a->cmdImportar, Qt::LeftButton);
            luego(a);
            if (a->isVisible()) QTest::mouseClick(a->cmdCerrar, Qt::LeftButton);
            visto = true;
        };
        sCasillaAnexo = casilla;
        AbreDetalle(
            kRuc, 1,
            casilla == QLatin1String("317") ? QStringLiteral("frmanexo317A") : QStringLiteral("frmanexo328B"),
            casilla, casilla);
        EXPECT_TRUE(visto);
    }
};

// The document's own example retires 12,000 for sales and nothing else: the
// other retirement is a zero, shown "(0)" as a typed zero is, and stored 0.
struct CasoCero {
    const char* casilla;
    const char* linea;
    const char* caja;
    const char* columna;
    const char* tabla;
};
void PrintTo(const CasoCero& c, std::ostream* os) { *os << c.casilla; }

class RetiroCero : public AnexoLimites, public ::testing::WithParamInterface<CasoCero> {};

TEST_P(RetiroCero, SeVeYSeGuardaComoCero) {
    const CasoCero& c = GetParam();
    QString importado;
    Importa(QString::fromLatin1(c.casilla), c.linea, [&](AnexoActivo* a) {
        importado = C(a, c.caja, 1)->text();
        QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
    });
    EXPECT_EQ(importado, QStringLiteral("(0)"));
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE claseact = '1'").arg(c.columna, c.tabla);
    EXPECT_EQ(Filas(sql), QStringList{"0"});
    // Opened again, the stored zero shows as the import showed it.
    QString cargado;
    actua[QString::fromLatin1(c.casilla) == QLatin1String("317") ? "FrmAnexo317A" : "FrmAnexo328B"] =
        [&](QDialog* d) {
            cargado = C(d, c.caja, 1)->text();
            QTest::mouseClick(static_cast<AnexoActivo*>(d)->cmdCerrar, Qt::LeftButton);
        };
    AbreDetalle(kRuc, 1,
                QString::fromLatin1(c.casilla) == QLatin1String("317") ? "frmanexo317A" : "frmanexo328B",
                c.casilla, c.casilla);
    EXPECT_EQ(cargado, QStringLiteral("(0)"));
}

INSTANTIATE_TEST_SUITE_P(Anexos, RetiroCero,
                         ::testing::Values(CasoCero{"317", "1|150000|0|0|0|0|0|0|12000|0|\r\n", "TxtRetOtros",
                                                    "RetOtros", "FQVGMOV_IME"},
                                           CasoCero{"328", "1|150000|10|0|0|0|0|0|0|0|\r\n", "TxtRetVentas",
                                                    "RetVentas", "FQVGMOVDA_IME"}),
                         [](const auto& i) { return std::string("Casilla") + i.param.casilla; });

// Imported amounts of fifteen digits whose sum the annex would store, or hand
// to its casilla, past fifteen digits: "&Aceptar" says which, stores nothing
// and leaves the window open with what it shows.
struct CasoExcede {
    const char* nombre;
    const char* casilla;
    const char* lineas;
    const char* mensaje;
};
void PrintTo(const CasoExcede& c, std::ostream* os) { *os << c.nombre; }

class ImportesExcedidos : public AnexoLimites, public ::testing::WithParamInterface<CasoExcede> {};

TEST_P(ImportesExcedidos, SeDiceCualYNadaSeGraba) {
    const CasoExcede& c = GetParam();
    bool abierta = false;
    Importa(QString::fromLatin1(c.casilla), c.lineas, [&](AnexoActivo* a) {
        mensajes_->Limpia();
        QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
        abierta = a->isVisible();
    });
    EXPECT_TRUE(abierta);
    EXPECT_EQ(
        mensajes_->Textos(),
        QString::fromUtf8(c.mensaje) +
            QStringLiteral(" supera el máximo permitido: un importe se graba con hasta 15 dígitos (14 si es "
                           "negativo). Corrija los importes que lo forman; no se grabó nada."));
    EXPECT_EQ(Filas("SELECT count(*) FROM FQVGMOV_IME"), QStringList{"0"});
    EXPECT_EQ(Filas("SELECT count(*) FROM FQVGMOVDA_IME"), QStringList{"0"});
    EXPECT_EQ(Filas("SELECT count(*) FROM DET"), QStringList{"0"});
}

INSTANTIATE_TEST_SUITE_P(
    Anexos, ImportesExcedidos,
    ::testing::Values(
        CasoExcede{"SaldoDeUnaClase", "317", "1|999999999999999|999999999999999|0|0|0|0|0|0|0|\r\n",
                   "El importe \"Saldo final\" de la clase \"Terrenos\" (1,999,999,999,999,998)"},
        CasoExcede{"TotalDeLaCasilla", "317",
                   "1|999999999999999|0|0|0|0|0|0|0|0|\r\n2|999999999999999|0|0|0|0|0|0|0|0|\r\n",
                   "El total de la casilla 317 (1,999,999,999,999,998)"},
        CasoExcede{
            "CargosDelPeriodo", "328", "1|0|10|999999999999999|999999999999999|0|0|0|0|0|\r\n",
            "El importe \"Total cargos del periodo\" de la clase \"Terrenos\" (1,999,999,999,999,998)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
