// Casilla 128's months reach TMPACTA by two roads: the payment archive window
// "Importar Pagos a Cuenta" (seven fields a line) and casilla 128's own
// importer, opened from its assistant's "&Importar" (six fields). Whatever a
// month's amount is written as, both roads keep the same row, in one form,
// or both leave the month out and say so; the assistant then shows the
// figure stored, never another one it reads from the text.
#include "ImportaPagos.h"
#include "Recorrido.h"

namespace {

struct CasoMonto {
    const char* escrito;
    const char* guardado;  // nullptr: the month is left out
    const char* mostrado;  // the figure the assistant's first box shows, without separators
};
void PrintTo(const CasoMonto& c, std::ostream* os) { *os << c.escrito; }

class DosCaminos : public Recorrido, public ::testing::WithParamInterface<CasoMonto> {
protected:
    void SetUp() override {
        Recorrido::SetUp();
        ImportadorPagos::FijaCarpetaPrograma(Carpeta() + QStringLiteral("datos"));
        sRucActual = kRuc;
    }
    void TearDown() override {
        ImportadorPagos::FijaCarpetaPrograma(QString());
        Recorrido::TearDown();
    }
    static QString Archivo() { return QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("128.TXT"); }
    static QStringList Meses() {
        return Filas(QStringLiteral(
            "SELECT per_pag, saluti, pago_r FROM TMPACTA WHERE tipo_asist = '4' ORDER BY per_pag"));
    }
    // Casilla 128's assistant as its casilla opens it: the figure its first
    // month shows (grouped or not, as the focus has it).
    QString Muestra128(const std::function<void(QDialog*)>& antes = {}) {
        QString visto;
        AlMostrar(QStringLiteral("FrmAnexo128"), [&](QDialog* a) {
            if (antes) antes(a);
            visto = Hijo<QLineEdit>(a, QStringLiteral("TxtUtilSaldo(1)"))->text().remove(u',');
            Pulsa(a, QStringLiteral("cmdCerrar"));
        });
        AbreDetalle(kRuc, 1, QStringLiteral("frmanexo128"));
        return visto;
    }
};

TEST_P(DosCaminos, ElMismoMesPorLasDosVentanas) {
    const CasoMonto& c = GetParam();
    const QByteArray m = c.escrito;
    const QStringList esperados =
        c.guardado
            ? QStringList{QStringLiteral("201901|") + QString::fromUtf8(c.guardado) + u'|', "201902||7"}
            : QStringList{"201902||7"};

    // The payment archive window.
    EscribeDatos(Archivo(), "201901|" + m + "||||||\r\n201902||||||7|\r\n");
    AlMostrar(QStringLiteral("FrmImportar"), [](QDialog* d) {
        Pulsa(d, QStringLiteral("CmdGrabar"));
        Pulsa(d, QStringLiteral("CmdCancelar"));
    });
    AbreDetalle(kRuc, 1, QStringLiteral("FrmImportar"));
    EXPECT_EQ(Meses(), esperados);
    QString avisos = QStringLiteral("La importación ha terminado satisfactoriamente");
    if (!c.guardado)
        avisos += QStringLiteral("\nNo se importaron estas líneas del archivo:\nLínea 1: el importe \"") +
                  QString::fromUtf8(m) +
                  QStringLiteral("\" del campo 2 (Utilización del saldo a favor) no es un importe entero.");
    EXPECT_EQ(mensajes_->Textos(), avisos);
    EXPECT_EQ(Muestra128(), QString::fromUtf8(c.mostrado));

    // Casilla 128's own importer, from the assistant.
    Ejecuta(QStringLiteral("DELETE FROM TMPACTA"));
    mensajes_->Limpia();
    EscribeDatos(Archivo(), "201901|" + m + "|||||\r\n201902|||||7|\r\n");
    const QString visto = Muestra128([&](QDialog* a) {
        AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                  [](QDialog* d) { ImportaArchivo(d, Archivo()); });
        Pulsa(a, QStringLiteral("CmdImportar"));
    });
    EXPECT_EQ(visto, QString::fromUtf8(c.mostrado));
    EXPECT_EQ(Meses(), esperados);
    EXPECT_EQ(mostradas.contains(QStringLiteral("frmPreview")), !c.guardado);  // the report of a refused line
}

INSTANTIATE_TEST_SUITE_P(
    Pagos, DosCaminos,
    ::testing::Values(CasoMonto{"1E3", nullptr, ""}, CasoMonto{"1.5E3", nullptr, ""},
                      CasoMonto{"1E+300", nullptr, ""}, CasoMonto{"(100)", nullptr, ""},
                      CasoMonto{"1.5", nullptr, ""}, CasoMonto{"1,2", nullptr, ""},
                      CasoMonto{"12,34", nullptr, ""}, CasoMonto{"1D2", nullptr, ""},
                      CasoMonto{"-0.0", nullptr, ""}, CasoMonto{"NaN", nullptr, ""},
                      CasoMonto{"-0", "0", "0"}, CasoMonto{"+05", "5", "5"}, CasoMonto{"007", "7", "7"},
                      CasoMonto{"45,000", "45000", "45000"}, CasoMonto{"-1,234", "-1234", "-1234"},
                      // The minus sign Gnumeric writes in a UTF-8 text file.
                      CasoMonto{"\u22121,234", "-1234", "-1234"},
                      CasoMonto{"999999999999999", "999999999999999", "999999999999999"}),
    [](const auto& i) {
        std::string n;
        for (const char c : std::string(i.param.escrito))
            n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return "M" + n + "_" + std::to_string(i.index);
    });

}  // namespace
