// The partner dialog: the partner type opens its fields, the consolidated
// row, the percentages within 100, the duplicate by document.
#include "PruebaRegistro.h"
#include "registros/frmDetalleSocios.h"

namespace {

using PruebaSocios = PruebaRegistro<frmDetalleSocios>;

void Socio(const QString& tipo, int doc, const QString& numero, const QString& porcentaje) {
    dbBase.Ejecuta(QStringLiteral("INSERT INTO TMPFQVGSOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, "
                                          "nro_doc_socio, des_nom_razon, porcentaje, fec_cosnt_socio, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, ?, "
                                          "?, 'SOCIO', ?, '2010-01-01', '0')"),
                   {kRuc, tipo, doc, numero, porcentaje});
}

void Persona(QWidget* d, const QString& tipoDoc, const QString& numero, const QString& porcentaje,
             const QString& nacimiento = QStringLiteral("01/01/1980")) {
    Elige(d, "cboTipoSocio240", QStringLiteral("01"), true);
    Elige(d, "CmbTipDoc245", tipoDoc);
    Texto(d, "txtNumDoc", numero);
    Texto(d, "TxtAccion(10)", QStringLiteral("JUAN PEREZ"));
    Texto(d, "MaskEdBox1", nacimiento);
    Texto(d, "TxtValor(265)", porcentaje);
    Texto(d, "MaskEdBox2", QStringLiteral("01/02/2010"));
}

class ReglasSocios : public PruebaSocios, public ::testing::WithParamInterface<CasoRegla> {};

TEST_P(ReglasSocios, FirstFailureIsShownAndFocused) {
    auto d = Abre(1);
    CompruebaRegla(d.get(), GetParam(), "cmdAccion(0)");
}

INSTANTIATE_TEST_SUITE_P(
    Socios, ReglasSocios,
    ::testing::Values(
        CasoRegla{"DniDeSiete", [](QWidget* d) { Persona(d, "01", "1234567", "10"); }, "El DNI debe ser de 8 dígitos.", "txtNumDoc"},
        CasoRegla{"Incompleto",
                  [](QWidget* d) {
                      Persona(d, "01", "12345678", "10");
                      Texto(d, "TxtAccion(10)", "");
                  },
                  "Debe consignar toda la información del principal socio, asociado, participacionista u otros.", "cboTipoSocio240"},
        CasoRegla{"NacioAntesDe1900", [](QWidget* d) { Persona(d, "01", "12345678", "10", "31/12/1899"); },
                  "La fecha de nacimiento registrada no es Válida.", "MaskEdBox1"},
        CasoRegla{"NacioDespuesDeConstituirse", [](QWidget* d) { Persona(d, "01", "12345678", "10", "02/02/2010"); },
                  "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la fecha de nacimiento.", ""},
        CasoRegla{"PorcentajeCero", [](QWidget* d) { Persona(d, "01", "12345678", "0"); }, "El Porcentaje no puede ser 0%.", ""},
        CasoRegla{"TresDecimales", [](QWidget* d) { Persona(d, "01", "12345678", "1.125"); }, "El Porcentaje debe ser máximo con 2 decimales.",
                  ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PruebaSocios, ThePartnerTypeOpensItsFieldsAndTheConsolidatedRowNeedsItsRule) {
    auto d = Abre(1);
    Elige(d.get(), "cboTipoSocio240", QStringLiteral("02"), true);
    EXPECT_TRUE(C<QComboBox>(d.get(), "CmbTipDoc245")->currentText().startsWith(QLatin1String("06")));
    EXPECT_FALSE(C(d.get(), "cboPais260")->isEnabled());
    EXPECT_FALSE(C(d.get(), "MaskEdBox1")->isEnabled());
    Elige(d.get(), "cboTipoSocio240", QStringLiteral("04"), true);
    EXPECT_TRUE(C<QComboBox>(d.get(), "CmbTipDoc245")->currentText().trimmed().isEmpty());
    EXPECT_FALSE(C(d.get(), "CmbTipDoc245")->isEnabled());
    EXPECT_TRUE(C(d.get(), "cboPais260")->isEnabled());
    EXPECT_GT(C<QComboBox>(d.get(), "cboPais260")->count(), 0);
    // Fewer than 100 partners and less than 80 %: the consolidated row is not open.
    Socio(QStringLiteral("01"), 1, QStringLiteral("11111111"), QStringLiteral("79.99"));
    Elige(d.get(), "cboTipoSocio240", QStringLiteral("05"), true);
    EXPECT_TRUE(Mensaje().startsWith(QStringLiteral("La opción  consolidada solo se habilita"))) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes.front().Icono(), Msg::Informacion);
    EXPECT_EQ(C<QComboBox>(d.get(), "cboTipoSocio240")->currentIndex(), -1);
    Socio(QStringLiteral("01"), 1, QStringLiteral("22222222"), QStringLiteral("0.01"));
    Elige(d.get(), "cboTipoSocio240", QStringLiteral("05"), true);
    EXPECT_EQ(C<QLineEdit>(d.get(), "TxtAccion(10)")->text(), QStringLiteral("CONSOLIDADO OTROS SOCIOS"));
    EXPECT_EQ(C<QLineEdit>(d.get(), "txtNumDoc")->text(), QStringLiteral("000000000000"));
    EXPECT_EQ(C<CajaFecha>(d.get(), "MaskEdBox2")->Texto(), QStringLiteral("01/01/2019"));
}

// The partners that opened the consolidated row were removed: the stored row
// still opens as kept, with no warning, and is saved unchanged.
TEST_F(PruebaSocios, AStoredConsolidatedRowReopensAsKeptWhateverThePartnersLeft) {
    dbBase.Ejecuta(QStringLiteral("INSERT INTO TMPFQVGSOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, "
                                  "nro_doc_socio, des_nom_razon, fec_nac_socio, porcentaje, fec_cosnt_socio, cnumero) VALUES (6, ?, '2019', "
                                  "'0QVZ', '05', 99, '000000000000', 'CONSOLIDADO OTROS SOCIOS', '2019-01-01', '20.00', '2019-01-01', '0')"),
                   {kRuc});
    const QString columnas = QStringLiteral("tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, fec_nac_socio, porcentaje, fec_cosnt_socio");
    const QStringList antes = Filas(QStringLiteral("TMPFQVGSOCIOS"), columnas, QStringLiteral("nro_doc_socio"));
    auto m = Abre(2, {{"sTipoSocio", QStringLiteral("05")}, {"sTipoDoc", QStringLiteral("99")}, {"sNumDoc", QStringLiteral("000000000000")}});
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_TRUE(C<QComboBox>(m.get(), "cboTipoSocio240")->currentText().trimmed().endsWith(QLatin1String("05")));
    EXPECT_EQ(C<QLineEdit>(m.get(), "TxtAccion(10)")->text(), QStringLiteral("CONSOLIDADO OTROS SOCIOS"));
    EXPECT_EQ(C<QLineEdit>(m.get(), "TxtValor(265)")->text(), QStringLiteral("20.00"));
    mensajes_->Limpia();
    m->Grabar();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGSOCIOS"), columnas, QStringLiteral("nro_doc_socio")), antes);
}

TEST_F(PruebaSocios, AfterASaveTheNextEntryStartsAsTheWindowOpens) {
    auto d = Abre(1);
    Elige(d.get(), "cboTipoSocio240", QStringLiteral("03"), true);
    Elige(d.get(), "CmbTipDoc245", QStringLiteral("07"));
    Texto(d.get(), "txtNumDoc", QStringLiteral("X1234567"));
    Texto(d.get(), "TxtAccion(10)", QStringLiteral("SMITH JOHN"));
    Elige(d.get(), "cboPais260", QStringLiteral("9245"), true);
    Texto(d.get(), "TxtValor(265)", QStringLiteral("5"));
    Texto(d.get(), "MaskEdBox2", QStringLiteral("01/03/2018"));
    EXPECT_FALSE(C(d.get(), "MaskEdBox1")->isEnabled());  // a passport has no birth date
    d->Grabar();
    ASSERT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGSOCIOS"), QStringLiteral("tipo_socio, tipo_doc_socio, nro_doc_socio, cod_pais"), QStringLiteral("nro_doc_socio")),
              QStringList{QStringLiteral("03|7|X1234567|9245")});
    EXPECT_FALSE(C(d.get(), "cboPais260")->isEnabled());
    EXPECT_FALSE(C(d.get(), "txtNumDoc")->isEnabled());
    EXPECT_TRUE(C(d.get(), "MaskEdBox1")->isEnabled());
    EXPECT_TRUE(C(d.get(), "CmbTipDoc245")->isEnabled());
    EXPECT_EQ(C<QComboBox>(d.get(), "cboTipoSocio240")->currentIndex(), -1);
    EXPECT_FALSE(d->bCambio);
}

TEST_F(PruebaSocios, PercentagesStayWithin100AndADocumentIsRegisteredOnce) {
    Socio(QStringLiteral("01"), 1, QStringLiteral("11111111"), QStringLiteral("60.00"));
    Socio(QStringLiteral("01"), 1, QStringLiteral("22222222"), QStringLiteral("40.00"));
    auto d = Abre(1);
    Persona(d.get(), QStringLiteral("01"), QStringLiteral("33333333"), QStringLiteral("1"));
    d->Grabar();
    EXPECT_EQ(Mensaje(), QStringLiteral("La cantidad ingresada supera el máximo permitido."));
    mensajes_->Limpia();
    // The same document under another partner type is the same partner.
    Persona(d.get(), QStringLiteral("01"), QStringLiteral("11111111"), QStringLiteral("0.5"));
    Elige(d.get(), "cboTipoSocio240", QStringLiteral("03"), true);
    Elige(d.get(), "CmbTipDoc245", QStringLiteral("01"));
    Texto(d.get(), "txtNumDoc", QStringLiteral("11111111"));
    Texto(d.get(), "TxtAccion(10)", QStringLiteral("JUAN"));
    Texto(d.get(), "MaskEdBox1", QStringLiteral("01/01/1980"));
    Texto(d.get(), "TxtValor(265)", QStringLiteral("0.5"));
    Texto(d.get(), "MaskEdBox2", QStringLiteral("01/02/2010"));
    Elige(d.get(), "cboPais260", QStringLiteral("9105"), true);
    mensajes_->Limpia();
    d->Grabar();
    EXPECT_EQ(Mensaje(), QStringLiteral("Ya se registró el dato."));
    // Changing a partner from 60 to 50 while the others hold 40 is accepted.
    auto m = Abre(2, {{"sTipoSocio", QStringLiteral("01")}, {"sTipoDoc", QStringLiteral("1")}, {"sNumDoc", QStringLiteral("11111111")}});
    EXPECT_TRUE(m->bCambio);  // the load's own writes count: leaving asks
    for (const char* k : {"cboTipoSocio240", "CmbTipDoc245", "txtNumDoc"}) EXPECT_FALSE(C(m.get(), k)->isEnabled()) << k;
    Texto(m.get(), "TxtValor(265)", QStringLiteral("50"));
    Texto(m.get(), "MaskEdBox1", QStringLiteral("01/01/1980"));
    mensajes_->Limpia();
    m->Grabar();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGSOCIOS"), QStringLiteral("tipo_socio, nro_doc_socio, porcentaje, fec_nac_socio"), QStringLiteral("nro_doc_socio")),
              (QStringList{QStringLiteral("01|11111111|50.00|1980-01-01"), QStringLiteral("01|22222222|40.00|")}));
}

// A partner without a document (type 04) has an empty number: a second one is
// the same partner, and the one stored opens with what it holds.
TEST_F(PruebaSocios, APartnerWithoutADocumentIsFoundByItsEmptyNumber) {
    Socio(QStringLiteral("04"), 0, QStringLiteral(""), QStringLiteral("10.00"));
    auto d = Abre(1);
    Elige(d.get(), "cboTipoSocio240", QStringLiteral("04"), true);
    Texto(d.get(), "TxtAccion(10)", QStringLiteral("ACME LTD"));
    Elige(d.get(), "cboPais260", QStringLiteral("9105"), true);
    Texto(d.get(), "TxtValor(265)", QStringLiteral("5"));
    Texto(d.get(), "MaskEdBox2", QStringLiteral("01/02/2010"));
    d->Grabar();
    EXPECT_EQ(Mensaje(), QStringLiteral("Ya se registró el dato."));
    auto m = Abre(2, {{"sTipoSocio", QStringLiteral("04")},
                      {"sTipoDoc", QStringLiteral("0")},
                      {"sNumDoc", QStringLiteral("")}});
    EXPECT_EQ(C<QLineEdit>(m.get(), "TxtAccion(10)")->text(), QStringLiteral("SOCIO"));
    EXPECT_EQ(C<QLineEdit>(m.get(), "TxtValor(265)")->text(), QStringLiteral("10.00"));
    EXPECT_EQ(C<CajaFecha>(m.get(), "MaskEdBox2")->Texto(), QStringLiteral("01/01/2010"));
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGSOCIOS"), QStringLiteral("count(*)"), QStringLiteral("1")),
              QStringList{"1"});
}

}  // namespace
