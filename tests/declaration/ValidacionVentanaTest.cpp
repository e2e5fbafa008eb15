#include <gtest/gtest.h>

#include "AyudaPrueba.h"
#include "FormaDePagoZOV.h"
#include "TextoWin.h"

namespace {

const QString kIndiqueFormaPago = "Determinación de la Deuda : Indique la forma de pago.";
const QString kRepresentante = "Información Complementaria : Ingrese los datos del Representante Legal";
const QString kVehiculos103 =
    "Impuesto a la Renta : Sr. Contribuyente, Ud. ha ingresado información en el asistente de la Casilla 103 "
    "correspondiente a  Gastos incurridos en vehículos de las categorías A2, A3, y A4 para determinar la renta "
    "imponible. Por favor verificar esta información para evitar inconsistencias.  ";

// The whole-return checks read the live window: its casilla model, its answers
// and its payment control.
class ValidacionVentana : public Declaracion {
protected:
    // A stored return with sales, a cost and a vehicle-expense row of 103's assistant.
    void Guarda() {
        ASSERT_FALSE(dbBase
                         .Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) "
                                  "VALUES (6, ?, '2019', '0QVZ', 0, '1')",
                                  {kRuc})
                         .Hay());
        for (const auto& [cas, val] : std::vector<std::pair<const char*, const char*>>{
                 {"461", "10000"}, {"464", "4000"}, {"803", "0"}, {"736", "0"}})
            FilaDet("DET", kRuc, cas, val);
    }
    QStringList Mensajes(FrmQVH& w) {
        EXPECT_TRUE(w.ValidaDeclaracion("0"));
        QStringList lineas;
        EXPECT_TRUE(TextoWin::LeeLineas(sSysPath + "Mens.txt", &lineas));
        return lineas;
    }
};

TEST_F(ValidacionVentana, ValidarEscribeLoQueMuestraLaVentana) {
    Guarda();
    auto w = Abre();
    w->Opcion("OptRectifica")->Selecciona(0);
    w->Opcion("optAutos")->Selecciona(0);
    const QStringList antes = Mensajes(*w);
    EXPECT_TRUE(antes.contains(kIndiqueFormaPago)) << antes.join('\n').toStdString();
    EXPECT_TRUE(antes.contains(kRepresentante));
    EXPECT_TRUE(antes.contains(kVehiculos103));

    // Each answer given on the window takes its line away.
    w->FormaDePagoZOV1->setFormapago("E");
    w->cboTipDocRepLegal->setCurrentIndex(w->cboTipDocRepLegal->findText("01", Qt::MatchStartsWith));
    w->Modelo().FijaTexto(225, "PEREZ ROJAS JUAN");
    w->Modelo().FijaTexto(226, "12345678");
    w->Opcion("optAutos")->Selecciona(1);
    const QStringList despues = Mensajes(*w);
    for (const QString& l : {kIndiqueFormaPago, kRepresentante, kVehiculos103})
        EXPECT_FALSE(despues.contains(l)) << l.toStdString();
    EXPECT_FALSE(mensajes_->Textos().contains("Sr. Contribuyente, Ud. ha ingresado"));  // mode "0" writes, never shows
}

TEST_F(ValidacionVentana, AvisoDeVehiculosAlGrabar) {
    Guarda();
    auto w = Abre();
    struct Caso {
        int rectifica;
        bool renta, itf;
        int autos;
        bool habla;
    } casos[] = {
        {0, false, false, 0, true},  {1, true, true, 0, true},  {1, true, false, 0, false},
        {0, false, false, 1, false}, {0, false, false, -1, false},
    };
    for (const Caso& c : casos) {
        w->Opcion("OptRectifica")->Selecciona(c.rectifica);
        w->ChkRenta->setChecked(c.renta);
        w->ChkITF->setChecked(c.itf);
        if (c.autos < 0) w->Opcion("optAutos")->Limpia();
        else w->Opcion("optAutos")->Selecciona(c.autos);
        mensajes_->Limpia();
        const QString t = w->Mensaje_Vehiculos2("2");
        EXPECT_EQ(t, c.habla ? kVehiculos103 : QString()) << c.rectifica << c.renta << c.itf << c.autos;
        EXPECT_EQ(mensajes_->Textos().contains("Sr. Contribuyente, Ud. ha ingresado"), c.habla);
    }
    // Without the assistant's row nothing is said.
    ASSERT_FALSE(dbBase.Ejecuta("DELETE FROM DET WHERE casilla = '736'").Hay());
    w->Opcion("OptRectifica")->Selecciona(0);
    w->Opcion("optAutos")->Selecciona(0);
    EXPECT_EQ(w->Mensaje_Vehiculos2("0"), "");
}

TEST_F(ValidacionVentana, ModoGrabarSeDetieneSinTocarElArchivo) {
    Guarda();
    auto w = Abre();
    const QStringList primera = Mensajes(*w);
    ASSERT_FALSE(primera.isEmpty());
    EXPECT_FALSE(w->ValidaDeclaracion("2"));
    QStringList lineas;
    ASSERT_TRUE(TextoWin::LeeLineas(sSysPath + "Mens.txt", &lineas));
    EXPECT_EQ(lineas, primera);
}

TEST_F(ValidacionVentana, NuevaDeclaracionPideContribuyenteYTieneEjercicio) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    EXPECT_FALSE(w.ValidaDeclaracion("0"));
    EXPECT_TRUE(mensajes_->Contiene("Debe seleccionar un Contribuyente."));
    mensajes_->Limpia();
    w.CmbRuc->setCurrentIndex(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith));
    w.CmbRuc_Click();
    EXPECT_TRUE(w.ValidaDeclaracion("0"));
    EXPECT_FALSE(mensajes_->Textos().contains("Debe seleccionar"));
    EXPECT_EQ(w.CmbEjercicio->currentText(), "2019");
}

}  // namespace
