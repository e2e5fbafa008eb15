// The rental dialog: the good and its identification, the property's address,
// the numbering by correl_pred and the change of a stored rental.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "CajaImporte.h"
#include "PruebaRegistro.h"
#include "registros/frmDetalleAlquileres.h"

namespace {

using PruebaAlquileres = PruebaRegistro<frmDetalleAlquileres>;

void Bien(QWidget* d, int i) { C<QRadioButton>(d, QStringLiteral("optbien(%1)").arg(i).toLatin1().constData())->click(); }

void Arrendador(QWidget* d, const QString& numero, const QString& monto = QStringLiteral("1200")) {
    Elige(d, "CmbTipDoc245", QStringLiteral("06"));
    Texto(d, "txtNumDoc", numero);
    Texto(d, "txtMontoAnual", monto);
}

void Direccion(QWidget* d, const QString& ubigeo, const QString& zona, const QString& nombreZona, const QString& numero) {
    Texto(d, "txtValor(106)", ubigeo);
    if (!zona.isEmpty()) Elige(d, "cbocasilla(107)", zona);
    Texto(d, "txtValor(108)", nombreZona);
    Elige(d, "cbocasilla(109)", QStringLiteral("01"));
    Texto(d, "txtValor(110)", QStringLiteral("AREQUIPA"));
    Texto(d, "txtValor(111)", numero);
}

class ReglasAlquileres : public PruebaAlquileres, public ::testing::WithParamInterface<CasoRegla> {};

TEST_P(ReglasAlquileres, FirstFailureIsShownAndFocused) {
    auto d = Abre(1, {{"sCorrel", QStringLiteral("1")}});
    CompruebaRegla(d.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Alquileres, ReglasAlquileres,
    ::testing::Values(
        CasoRegla{"SinNumero", [](QWidget* d) { Arrendador(d, ""); }, "Número de Documento Inválido", "txtNumDoc"},
        CasoRegla{"RucMalo", [](QWidget* d) { Arrendador(d, "20100000000"); }, "Número de RUC es Invalido", "txtNumDoc"},
        CasoRegla{"RucDelDeclarante", [](QWidget* d) { Arrendador(d, kRuc); },
                  "No puede registrar alquiler con el número de RUC del declarante", "txtNumDoc"},
        CasoRegla{"MontoCero", [](QWidget* d) { Arrendador(d, RucValido(), "00"); }, "El monto anual del alquiler debe ser mayor a 0.",
                  "txtMontoAnual"},
        CasoRegla{"SinBien", [](QWidget* d) { Arrendador(d, RucValido()); }, "Debe seleccionar el tipo de bien que ha alquilado", ""},
        CasoRegla{"MuebleSinElegir",
                  [](QWidget* d) {
                      Arrendador(d, RucValido());
                      Bien(d, 1);
                  },
                  "Debe elegir el bien", ""},
        CasoRegla{"SinPlaca",
                  [](QWidget* d) {
                      Arrendador(d, RucValido());
                      Bien(d, 1);
                      Elige(d, "cboMueble", QStringLiteral("1"));
                  },
                  "Debe registrar el número de placa, matrícula, partida registral u otros.", "txtDes"},
        CasoRegla{"PredioSinUbigeo",
                  [](QWidget* d) {
                      Arrendador(d, RucValido());
                      Bien(d, 2);
                  },
                  "Ingrese el ubigeo del predio.", "cmdUbigeo"},
        CasoRegla{"UbigeoInexistente",
                  [](QWidget* d) {
                      Arrendador(d, RucValido());
                      Bien(d, 2);
                      Direccion(d, "999999", "01", "LOS PINOS", "12");
                  },
                  "El ubigeo del predio no existe.", "cmdUbigeo"},
        CasoRegla{"ZonaSinNombre",
                  [](QWidget* d) {
                      Arrendador(d, RucValido());
                      Bien(d, 2);
                      Direccion(d, "150101", "01", "", "12");
                  },
                  "Ingrese el nombre de la zona.", "txtValor(108)"},
        CasoRegla{"NombreSinZona",
                  [](QWidget* d) {
                      Arrendador(d, RucValido());
                      Bien(d, 2);
                      Direccion(d, "150101", "", "LOS PINOS", "12");
                  },
                  "Debe ingresar la zona.", ""},
        CasoRegla{"NumeroCero",
                  [](QWidget* d) {
                      Arrendador(d, RucValido());
                      Bien(d, 2);
                      Direccion(d, "150101", "01", "LOS PINOS", "0");
                  },
                  "Debe ingresar número distinto de 0", "txtValor(111)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PruebaAlquileres, TheGoodDecidesItsIdentificationAndAPropertyItsAddress) {
    auto d = Abre(1, {{"sCorrel", QStringLiteral("1")}});
    Bien(d.get(), 1);
    EXPECT_TRUE(C(d.get(), "frmBien")->isVisible());
    EXPECT_FALSE(C(d.get(), "fraDireccion")->isVisible());
    Elige(d.get(), "cboMueble", QStringLiteral("1"));
    EXPECT_EQ(C<QLabel>(d.get(), "lblEtiqueta")->text(), QStringLiteral("Número de Placa"));
    EXPECT_EQ(C<CajaImporte>(d.get(), "txtDes")->maxLength(), 7);
    Bien(d.get(), 3);
    Elige(d.get(), "cboMueble", QStringLiteral("1"));
    EXPECT_EQ(C<QLabel>(d.get(), "lblEtiqueta")->text(), QStringLiteral("Partida Registral"));
    EXPECT_EQ(C<CajaImporte>(d.get(), "txtDes")->maxLength(), 50);
    Bien(d.get(), 2);
    EXPECT_FALSE(C(d.get(), "frmBien")->isVisible());
    EXPECT_TRUE(C(d.get(), "fraDireccion")->isVisible());
    EXPECT_TRUE(C(d.get(), "fraUbigeo")->isVisible());
    // Typing a number before choosing a type is refused at each key.
    auto* otro = Abre(1, {{"sCorrel", QStringLiteral("1")}}).release();
    QTest::keyClicks(C(otro, "txtNumDoc"), QStringLiteral("1"));
    EXPECT_EQ(Mensaje(), QStringLiteral("Tipo de Documento Inválido"));
    EXPECT_EQ(Foco(), QStringLiteral("CmbTipDoc245"));
    delete otro;
}

TEST_F(PruebaAlquileres, APropertyIsSavedWithItsAddressAndARepeatedAddressIsAsked) {
    auto d = Abre(1, {{"sCorrel", QStringLiteral("1")}});
    Arrendador(d.get(), RucValido(), QStringLiteral("0012000"));
    Bien(d.get(), 2);
    Direccion(d.get(), QStringLiteral("150101"), QStringLiteral("01"), QStringLiteral("LOS PINOS"), QStringLiteral("12"));
    QTest::mouseClick(C<QPushButton>(d.get(), "CmdGrabar"), Qt::LeftButton);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    const QString cols = QStringLiteral("correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, cod_ubigeo, tip_zona, des_zona, "
                                        "tip_via, des_via, numero, ifnull(num_mes, 'NULL'), cnumero");
    const QString fila = QStringLiteral("|6|") + RucValido() + QStringLiteral("|12000|2||150101|01|LOS PINOS|01|AREQUIPA|12|NULL|000000");
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVUALQUILER"), cols, QStringLiteral("correl_pred")), QStringList{QStringLiteral("1") + fila});
    // The next entry starts with no good chosen, so with no address shown.
    EXPECT_FALSE(C(d.get(), "fraDireccion")->isVisible());
    EXPECT_FALSE(C(d.get(), "fraUbigeo")->isVisible());
    // The same address again: No refuses it, Yes takes it with the next number.
    Arrendador(d.get(), RucValido(), QStringLiteral("12000"));
    Bien(d.get(), 2);
    Direccion(d.get(), QStringLiteral("150101"), QStringLiteral("01"), QStringLiteral("LOS PINOS"), QStringLiteral("12"));
    mensajes_->Responde(Msg::RNo);
    d->Grabar();
    EXPECT_EQ(Mensaje(), QStringLiteral("Ya ingresó este predio, desea ingresar predio con la misma dirección?"));
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVUALQUILER"), cols, QStringLiteral("correl_pred")).size(), 1);
    mensajes_->Responde(Msg::RSi);
    d->Grabar();
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVUALQUILER"), cols, QStringLiteral("correl_pred")),
              (QStringList{QStringLiteral("1") + fila, QStringLiteral("2") + fila}));
}

TEST_F(PruebaAlquileres, AStoredRentalIsChangedInItsOwnRowEvenWithATypeTheListLacks) {
    // An imported rental under document type 2, which the list never offers.
    Ejecuta(QStringLiteral("INSERT INTO TMPFQVUALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, tipo_doc, nro_doc, mto_alquiler, "
                           "tip_bien, des_bien, des_identificacion, cod_ubigeo, tip_via, des_via, tip_zona, des_zona, numero, referencia, "
                           "num_mes, cnumero) VALUES (6, ?, '2019', '0QVZ', 7, 2, '000000012345', '500', 2, '', '', '150122', '01', 'LARCO', "
                           "'01', 'CENTRO ', '100', 'FRENTE AL PARQUE', 12, '000000')"),
            {kRuc});
    auto d = Abre(2, {{"sCorrel", QStringLiteral("7")}, {"sTipoDoc", QStringLiteral("2")}, {"sNumDoc", QStringLiteral("000000012345")}});
    EXPECT_TRUE(C<QComboBox>(d.get(), "CmbTipDoc245")->currentText().startsWith(QLatin1String("02")));
    EXPECT_FALSE(C(d.get(), "CmbTipDoc245")->isEnabled());
    EXPECT_EQ(C<QLineEdit>(d.get(), "txtValor(108)")->text(), QStringLiteral("CENTRO"));
    Texto(d.get(), "txtMontoAnual", QStringLiteral("650"));
    d->Grabar();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVUALQUILER"), QStringLiteral("correl_pred, tipo_doc, nro_doc, mto_alquiler, des_via, referencia, num_mes"),
                    QStringLiteral("correl_pred")),
              QStringList{QStringLiteral("7|2|000000012345|650|LARCO|FRENTE AL PARQUE|12")});
}

}  // namespace
