// The rental dialog: the good and its identification, the property's hidden
// address and its own check, the numbering by correl_pred and the change of a
// stored rental.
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
                  "Debe registrar el número de placa, matrícula, partida registral u otros.", "txtDes"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The address is checked by its own routine only (the dialog never shows it):
// the first failure's message, the repeated address asked.
struct CasoDireccion {
    const char* nombre;
    const char* ubigeo;
    const char* zona;
    const char* nombreZona;
    const char* numero;
    const char* mensaje;  // "" passes
};
class DireccionAlquileres : public PruebaAlquileres, public ::testing::WithParamInterface<CasoDireccion> {};

TEST_P(DireccionAlquileres, ItsCheckRefusesTheFirstFault) {
    const CasoDireccion& c = GetParam();
    // A stored rental at the address of the "Repetida" case.
    Ejecuta(QStringLiteral("INSERT INTO TMPFQVUALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, tipo_doc, nro_doc, "
                           "mto_alquiler, tip_bien, des_bien, cod_ubigeo, tip_via, des_via, tip_zona, des_zona, numero, kilometro, "
                           "manzana, interior, departamento, lote, cnumero) VALUES (6, ?, '2019', '0QVZ', 1, 6, ?, '500', 2, '', "
                           "'150101', '01', 'AREQUIPA', '01', 'LOS PINOS', '14', '', '', '', '', '', '000000')"),
            {kRuc, RucValido("2010000001")});
    auto d = Abre(1, {{"sCorrel", QStringLiteral("2")}});
    if (*c.ubigeo) Direccion(d.get(), c.ubigeo, c.zona, c.nombreZona, c.numero);
    mensajes_->Responde(Msg::RNo);
    EXPECT_EQ(d->ValidaDetPred(), !*c.mensaje);
    EXPECT_EQ(Mensaje(), QString::fromUtf8(c.mensaje));
}

INSTANTIATE_TEST_SUITE_P(
    Alquileres, DireccionAlquileres,
    ::testing::Values(CasoDireccion{"SinUbigeo", "", "", "", "", "Ingrese el ubigeo del predio."},
                      CasoDireccion{"UbigeoInexistente", "999999", "01", "LOS PINOS", "12", "El ubigeo del predio no existe."},
                      CasoDireccion{"ZonaSinNombre", "150101", "01", "", "12", "Ingrese el nombre de la zona."},
                      CasoDireccion{"NombreSinZona", "150101", "", "LOS PINOS", "12", "Debe ingresar la zona."},
                      CasoDireccion{"NumeroCero", "150101", "01", "LOS PINOS", "0", "Debe ingresar número distinto de 0"},
                      CasoDireccion{"Completa", "150101", "01", "LOS PINOS", "12", ""},
                      CasoDireccion{"Repetida", "150101", "01", "LOS PINOS", "14",
                                    "Ya ingresó este predio, desea ingresar predio con la misma dirección?"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Every kind of good keeps the window's size and the address hidden; a
// property needs no good, no identification and no address.
TEST_F(PruebaAlquileres, TheGoodDecidesItsIdentificationAndTheWindowStaysStill) {
    auto d = Abre(1, {{"sCorrel", QStringLiteral("2")}});
    QApplication::processEvents();
    const QSize tamano = d->size();
    const auto quieta = [&](const char* paso) {
        QApplication::processEvents();
        EXPECT_EQ(d->size(), tamano) << paso;
        EXPECT_FALSE(C(d.get(), "fraDireccion")->isVisible()) << paso;
        EXPECT_FALSE(C(d.get(), "fraUbigeo")->isVisible()) << paso;
    };
    Bien(d.get(), 1);
    EXPECT_TRUE(C(d.get(), "frmBien")->isVisible());
    quieta("mueble");
    Elige(d.get(), "cboMueble", QStringLiteral("1"));
    EXPECT_EQ(C<QLabel>(d.get(), "lblEtiqueta")->text(), QStringLiteral("Número de Placa"));
    EXPECT_EQ(C<CajaImporte>(d.get(), "txtDes")->maxLength(), 7);
    quieta("vehículo");
    Bien(d.get(), 3);
    Elige(d.get(), "cboMueble", QStringLiteral("1"));
    EXPECT_EQ(C<QLabel>(d.get(), "lblEtiqueta")->text(), QStringLiteral("Partida Registral"));
    EXPECT_EQ(C<CajaImporte>(d.get(), "txtDes")->maxLength(), 50);
    quieta("concesión");
    Bien(d.get(), 2);
    EXPECT_FALSE(C(d.get(), "frmBien")->isVisible());
    quieta("predio");
    // A property is saved as it is, asked nothing about its address.
    Arrendador(d.get(), RucValido(), QStringLiteral("0012000"));
    QTest::mouseClick(C<QPushButton>(d.get(), "CmdGrabar"), Qt::LeftButton);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    const QString cols = QStringLiteral("correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, cod_ubigeo, des_zona, "
                                        "ifnull(num_mes, 'NULL'), cnumero");
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVUALQUILER"), cols, QStringLiteral("correl_pred")),
              QStringList{QStringLiteral("1|6|") + RucValido() + QStringLiteral("|12000|2||||NULL|000000")});
    quieta("vacía");
    // Typing a number before choosing a type is refused at each key.
    QTest::keyClicks(C(d.get(), "txtNumDoc"), QStringLiteral("1"));
    EXPECT_EQ(Mensaje(), QStringLiteral("Tipo de Documento Inválido"));
    EXPECT_EQ(Foco(), QStringLiteral("CmbTipDoc245"));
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
    // A property the importer stored without an address changes as well.
    Ejecuta(QStringLiteral("INSERT INTO TMPFQVUALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, tipo_doc, nro_doc, mto_alquiler, "
                           "tip_bien, des_bien, des_identificacion, cod_ubigeo, tip_via, des_via, tip_zona, des_zona, numero, referencia, "
                           "cnumero) VALUES (6, ?, '2019', '0QVZ', 8, 1, '12345678', '900', 2, '', '', '', '', '', '', '', '', '', '000000')"),
            {kRuc});
    auto otro = Abre(2, {{"sCorrel", QStringLiteral("8")}, {"sTipoDoc", QStringLiteral("1")}, {"sNumDoc", QStringLiteral("12345678")}});
    Texto(otro.get(), "txtMontoAnual", QStringLiteral("950"));
    QTest::mouseClick(C<QPushButton>(otro.get(), "CmdGrabar"), Qt::LeftButton);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_FALSE(otro->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVUALQUILER"), QStringLiteral("correl_pred, mto_alquiler, cod_ubigeo"), QStringLiteral("correl_pred")).value(1),
              QStringLiteral("8|950|"));
}

}  // namespace
