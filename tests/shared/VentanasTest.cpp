#include <gtest/gtest.h>

#include <QLineEdit>

#include "Entorno.h"
#include "Vb.h"
#include "Ventanas.h"

namespace {

// A window registered by the test under a class name of the key table.
class VentanaDePrueba : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
    Q_PROPERTY(double dTotal MEMBER dTotal)
public:
    QString sRuc, sCorrel, sCasilla, sTotal;
    int iAccion = -1;
    bool bHistorico = false;
    double dTotal = 0;
    QStringList cargaVio;  // members as they stood when the window loaded
    static inline int vivas = 0;
    VentanaDePrueba() { ++vivas; }
    ~VentanaDePrueba() override { --vivas; }
    void Form_Load() override {
        cargaVio << sRuc << QString::number(iAccion) << sCasilla;
        sTotal = "T" + sCasilla;
        dTotal = 1500;
    }
};

class AbreDetalleTest : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        for (const char* c : {"FrmAnexo128", "frmLstDetalleCredReinvers", "FrmAnexo126", "frmAdicDeducOtros"})
            Ventanas::Registra(c, [] { return new VentanaDePrueba; });
        Ventanas::FijaMostrador([this](QDialog* d) {
            auto* v = qobject_cast<VentanaDePrueba*>(d);
            vistas.push_back(v);
            EXPECT_EQ(Ventanas::Actual(clase), d);
            props.push_back(d->dynamicPropertyNames());
            cargas.push_back(v->cargaVio);
            valores.push_back({d->property("sNumAnexo"), d->property("sCas101"), d->property("uit")});
        });
    }
    void TearDown() override {
        Ventanas::FijaMostrador([](QDialog*) {});
        for (const char* c : {"FrmAnexo128", "frmLstDetalleCredReinvers", "FrmAnexo126", "frmAdicDeducOtros"})
            Ventanas::Quita(c);
        PruebaSinBase::TearDown();
    }
    QString clase;
    std::vector<VentanaDePrueba*> vistas;
    std::vector<QList<QByteArray>> props;
    std::vector<QStringList> cargas;
    std::vector<QVariantList> valores;
};

TEST_F(AbreDetalleTest, ClavesExactasYResultado) {
    clase = "FrmAnexo128";
    const QVariant r = AbreDetalle("20100066603", 1, "frmanexo128", "", "", true, "002");
    EXPECT_EQ(Vb::Texto(r), "T");
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(cargas[0], QStringList({"20100066603", "1", ""}));  // members set before the load
    EXPECT_EQ(Ventanas::Actual("FrmAnexo128"), nullptr);          // reference cleared
    EXPECT_EQ(VentanaDePrueba::vivas, 0);                         // window released
    for (const char* otra :
         {"frmAnexo128", "FrmAnexo128", " frmanexo128", "frmConvenio", "frmSujeto", "frmImportarU41"}) {
        const QVariant n = AbreDetalle("1", 0, otra);
        EXPECT_FALSE(n.isValid()) << otra;
        EXPECT_EQ(Vb::Texto(n), "");
    }
    EXPECT_EQ(vistas.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

TEST_F(AbreDetalleTest, MiembrosCondicionados) {
    clase = "frmLstDetalleCredReinvers";
    AbreDetalle("R", 1, "frmAnexo136", "", "136", false, "", {"a", "b", "c"});
    AbreDetalle("R", 1, "frmAnexo136", "", " 2 ", false, "", {"a", "b", "c"});
    ASSERT_EQ(valores.size(), 2u);
    EXPECT_FALSE(valores[0][0].isValid());
    EXPECT_EQ(valores[1][0].toString(), "a");
    clase = "frmAdicDeducOtros";
    AbreDetalle("R", 1, "frmAdicDeducOtros", "10", "539", false, "", {"1", "e", "100", "4200", "101"});
    AbreDetalle("R", 1, "frmAdicDeducOtros", "10", "540", false, "", {"1", "e", "100", "4200"});
    EXPECT_EQ(valores[2][1].toString(), "101");
    EXPECT_FALSE(valores[3][1].isValid());
    EXPECT_EQ(valores[3][2].toString(), "4200");
}

TEST_F(AbreDetalleTest, ResultadoNumericoSeLeeComoTexto) {
    clase = "FrmAnexo126";
    EXPECT_EQ(Vb::Texto(AbreDetalle("R", 1, "frmAnexo126", "", "126")), "1500");
}

TEST_F(AbreDetalleTest, VentanaNoConstruidaLoDice) {
    const QVariant r = AbreDetalle("R", 1, "frmDetalleMermas");
    EXPECT_EQ(Vb::Texto(r), "");
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.contains("frmDetalleMermas"));
}

}  // namespace

#include "VentanasTest.moc"
