// The monthly assistants of casillas 128 and 131 importing their file
// through the real importer, one line of which is refused: the months the
// import kept show in the boxes at once, beside the month the user typed,
// and "&Aceptar" stores them all.
#include <QDir>
#include <QFile>

#include "ApoyoAsistentes.h"
#include "RegistraImportadores.h"
#include "importacion/VentanaImportacion.h"

namespace {

struct CasoImporta {
    const char* nombre;
    const char* clave;
    const char* casilla;
    const char* tipoAsist;
    QByteArray texto;
    const char* tecleada;  // the box the user types into before importing
    QStringList cajas;     // boxes read after the import
    QStringList vistas;
    QStringList filas;  // TMPACTA rows of the assistant after "&Aceptar"
};

class ImportaMensual : public PruebaAsistentes, public ::testing::WithParamInterface<CasoImporta> {
protected:
    void SetUp() override {
        PruebaAsistentes::SetUp();
        RegistraImportadoresVentanas();
        Ventanas::Registra(QStringLiteral("frmPreview"), [] { return new Ventana; });
        carpeta_ = Carpeta() + QStringLiteral("datos");
        QDir().mkpath(carpeta_);
        VentanaImportacion::FijaCarpetaInicial(carpeta_);
    }
    void TearDown() override {
        Ventanas::Quita(QStringLiteral("frmPreview"));
        VentanaImportacion::FijaCarpetaInicial(QString());
        PruebaAsistentes::TearDown();
    }
    QString carpeta_;
};

TEST_P(ImportaMensual, LosMesesGuardadosLleganALasCajasYAceptarLosConserva) {
    const CasoImporta& c = GetParam();
    const QString archivo = QStringLiteral("0QVZ2019") + kRuc + QString::fromLatin1(c.casilla) + QStringLiteral(".TXT");
    QFile f(carpeta_ + u'/' + archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.texto);
    f.close();
    int informes = 0;
    guion["frmImportarGastoPresent"] = [&](QDialog* d) {
        auto* w = qobject_cast<VentanaImportacion*>(d);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->flFiles->Selecciona(archivo));
        Pulsa(w, "cmdTransferir");
        Pulsa(w, "cmCancelar");
    };
    guion["Ventana"] = [&](QDialog*) { ++informes; };  // the viewer showing the report
    QStringList vistas;
    guion[QStringLiteral("FrmAnexo") + QString::fromLatin1(c.casilla)] = [&](QDialog* w) {
        Escribe(w, QString::fromLatin1(c.tecleada), "8");
        Pulsa(w, "CmdImportar");
        for (const QString& caja : c.cajas) vistas << Texto(w, caja);
        Pulsa(w, "CmdGrabar");
    };
    Abre(QString::fromLatin1(c.clave), {}, QString::fromLatin1(c.casilla));
    EXPECT_EQ(informes, 1);
    EXPECT_EQ(vistas, c.vistas);
    EXPECT_EQ(Filas("SELECT per_pag, saluti, compen, pago_iean, otrcre, pago_r FROM TMPACTA WHERE tipo_asist = ? "
                    "ORDER BY per_pag",
                    {QString::fromLatin1(c.tipoAsist)}),
              c.filas);
}

INSTANTIATE_TEST_SUITE_P(
    Asistentes, ImportaMensual,
    ::testing::Values(
        CasoImporta{"Itan131", "frmAnexo131", "131", "9", "201905|500|\r\n201913|9|\r\n202002|300|\r\n",
                    "TxtUtilSaldo(6)",
                    {"TxtUtilSaldo(5)", "TxtUtilSaldo(6)", "TxtUtilSaldo(14)", "TxtTotal"},
                    {"500", "8", "300", "808"},
                    {"201905|500|~|~|~|~", "201906|8|~|~|~|~", "202002|300|~|~|~|~"}},
        CasoImporta{"Pagos128", "frmanexo128", "128", "4", "201905|100|1|2|3|4|\r\n201906|x|||||\r\n",
                    "TxtPagos(7)",
                    {"TxtUtilSaldo(5)", "TxtPagos(5)", "TxtPagos(7)"},
                    {"100", "4", "8"},
                    {"201905|100|1|2|3|4", "201907| | | | |8"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
