#include <gtest/gtest.h>

#include <QComboBox>
#include <cstdlib>
#include <QPushButton>

#include "Base.h"
#include "Entorno.h"
#include "Globales.h"
#include "UbigeoZOV.h"
#include "frmUbigeo.h"

namespace {

// Two departments, their provinces and districts, and the host's message 39.
class UbigeoTest : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero IN ('030','031','001')");
        dbBase.Ejecuta("DELETE FROM ERROR WHERE CodError = '0039'");
        const char* filas[][3] = {
            {"030", "15", "LIMA                      X"},
            {"030", "04", "AREQUIPA"},
            {"031", "1501", "LIMA"},
            {"031", "1502", "BARRANCA"},
            {"031", "0401", "AREQUIPA"},
            {"001", "150101", "LIMA"},
            {"001", "150116", "LINCE                  "},
            {"001", "150201", "BARRANCA"},
            {"001", "040101", "AREQUIPA"},
        };
        for (const auto& f : filas)
            ASSERT_FALSE(dbBase
                             .Ejecuta("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES (?,?,?)",
                                      {f[0], f[1], f[2]})
                             .Hay());
        dbBase.Ejecuta(
            "INSERT INTO ERROR (CodError, DescError) VALUES ('0039', 'Debe seleccionar un ubigeo')");
        bUbigeoDetalle = true;
        sUbigeoCodigo = sUbigeoDescripcion = sZonaUbigeo = sUbigeoZona = QString();
    }
    // Picks a district through the picker's three lists, as the user does.
    static void Elige(UbigeoZOV* u, const QString& codigo) {
        for (int nivel = 0; nivel < 3; ++nivel) {
            QComboBox* c = u->Lista(nivel);
            c->setCurrentIndex(c->findData(codigo.left(2 + 2 * nivel)));
        }
    }
};

TEST_F(UbigeoTest, PickerListsFollowEachOtherAndReadBack) {
    UbigeoZOV u;
    u.FijaBase(dbBase.Conexion());
    EXPECT_EQ(u.Lista(0)->count(), 2);
    EXPECT_EQ(u.Lista(1)->count(), 0);
    EXPECT_EQ(u.codigoubigeo(), "");
    u.setCodigoubigeo("150116");
    EXPECT_EQ(u.Lista(1)->count(), 2);  // provinces of department 15 only
    EXPECT_EQ(u.Lista(2)->count(), 2);  // districts of 1501 only
    EXPECT_EQ(u.codigoubigeo(), "150116");
    EXPECT_EQ(u.descripcionubigeo(), "LIMA-LIMA-LINCE");
    u.Lista(0)->setCurrentIndex(u.Lista(0)->findData("04"));  // another department: no district picked
    EXPECT_EQ(u.codigoubigeo(), "");
    EXPECT_EQ(u.Lista(2)->count(), 0);
    u.setCodigoubigeo("159999");  // unknown district
    EXPECT_EQ(u.codigoubigeo(), "");
    u.setCodigoubigeo("' OR 1=1 --");
    EXPECT_EQ(u.codigoubigeo(), "");
}

TEST_F(UbigeoTest, DetailModeReturnsCodeAndDescription) {
    sUbigeoCodigo = "150101";
    sUbigeoDescripcion = "LIMA-LIMA-LIMA";
    frmUbigeo f;
    f.Carga();
    EXPECT_EQ(f.windowTitle(), "Ubigeo");
    EXPECT_EQ(f.UbigeoZOV1->codigoubigeo(), "150101");
    EXPECT_EQ(f.UbigeoZOV1->selamazonia, "T");
    EXPECT_EQ(f.findChild<QPushButton*>("cmdAccion(0)")->text(), "&Aceptar");
    Elige(f.UbigeoZOV1, "150201");
    f.cmdAccion_Click(0);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(sUbigeoCodigo, "150201");
    EXPECT_EQ(sUbigeoDescripcion, "LIMA-BARRANCA-BARRANCA");
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

TEST_F(UbigeoTest, CancelChangesNothing) {
    sUbigeoCodigo = "150101";
    sUbigeoDescripcion = "la del llamador";
    frmUbigeo f;
    f.Carga();
    Elige(f.UbigeoZOV1, "040101");
    f.cmdAccion_Click(1);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(sUbigeoCodigo, "150101");
    EXPECT_EQ(sUbigeoDescripcion, "la del llamador");
}

TEST_F(UbigeoTest, EmptyPickShowsMessage39AndStaysOpen) {
    sUbigeoCodigo = "";
    sUbigeoDescripcion = "antes";
    frmUbigeo f;
    f.Carga();
    f.setResult(-1);
    f.cmdAccion_Click(0);
    EXPECT_EQ(f.result(), -1);  // neither accepted nor rejected
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, "Debe seleccionar un ubigeo");
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Ubigeo");
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    f.cmdAccion_Click(1);
    EXPECT_EQ(sUbigeoCodigo, "");  // written before it was tested
    EXPECT_EQ(sUbigeoDescripcion, "antes");
}

TEST_F(UbigeoTest, OpensCentredOnItsCaller) {
    QWidget llamador;
    llamador.setGeometry(60, 40, 640, 480);
    bUbigeoDetalle = true;
    sUbigeoCodigo = "150101";
    QRect visto;
    Ventanas::FijaMostrador([&](QDialog* d) {
        visto = d->geometry();
        d->reject();
    });
    MuestraUbigeo(QString(), &llamador);
    Ventanas::FijaMostrador([](QDialog*) {});
    EXPECT_LE(std::abs(visto.center().x() - llamador.geometry().center().x()), 1) << visto.x();
    EXPECT_LE(std::abs(visto.center().y() - llamador.geometry().center().y()), 1) << visto.y();
}

TEST_F(UbigeoTest, ZoneModeSetsMasksAndReturnsTheZoneCode) {
    const struct {
        const char* zona;
        const char* mascara;
        const char* amazonia;
        const char* frontera;
    } casos[] = {{"1", "1000000000", "T", "A"}, {"2", "0100000000", "A", "A"}, {"", "", "T", "T"}};
    for (const auto& c : casos) {
        bUbigeoDetalle = false;
        sZonaUbigeo = c.zona;
        sUbigeoZona = "040101";
        sUbigeoCodigo = "150101";
        QString vistoCodigo, vistoTitulo, vistaMascara, vistaAmazonia, vistaFrontera;
        Ventanas::FijaMostrador([&](QDialog* d) {
            auto* f = qobject_cast<frmUbigeo*>(d);
            vistoTitulo = f->windowTitle();
            vistoCodigo = f->UbigeoZOV1->codigoubigeo();
            vistaMascara = f->UbigeoZOV1->zonafrontera;
            vistaAmazonia = f->UbigeoZOV1->selamazonia;
            vistaFrontera = f->UbigeoZOV1->selfrontera;
            Elige(f->UbigeoZOV1, "150116");
            f->cmdAccion_Click(0);
        });
        MuestraUbigeo("Ubigeo Zona " + sZonaUbigeo);
        Ventanas::FijaMostrador([](QDialog*) {});
        EXPECT_EQ(vistoTitulo, QString("Ubigeo Zona ") + c.zona);
        EXPECT_EQ(vistoCodigo, "040101") << c.zona;
        EXPECT_EQ(vistaMascara, c.mascara) << c.zona;
        EXPECT_EQ(vistaAmazonia, c.amazonia) << c.zona;
        EXPECT_EQ(vistaFrontera, c.frontera) << c.zona;
        EXPECT_EQ(sUbigeoZona, "150116") << c.zona;
        EXPECT_EQ(sUbigeoCodigo, "150101");  // detail variables untouched
    }
}

}  // namespace
