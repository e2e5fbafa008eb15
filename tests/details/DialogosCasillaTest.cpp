// The entry dialogs behind the casilla lists: each rule's exact message and
// focus, the rows they write, the duplicate check and the changed flag.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AyudaDetalles.h"
#include "Base.h"
#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "Grilla.h"
#include "Mensajes.h"
#include "Vb.h"
#include "detalles/frmDetEmpresasReorg.h"
#include "detalles/frmDetInverAmazoniaIng.h"
#include "detalles/frmDetalleCredReinversIng.h"
#include "detalles/frmDetalleDonaciones.h"
#include "detalles/frmDetalleFuenteExt.h"
#include "detalles/frmRentaInternacional.h"

namespace {

class DialogosCasilla : public PruebaDetalles {};

// ---------------------------------------------------------------- credits

TEST_F(DialogosCasilla, TwoEqualCreditsFromTheListGetTheirOwnCorrelativesAndTheTotalReachesTheCasilla) {
    int altas = 0;
    AlMostrar(QStringLiteral("frmDetalleCredReinversIng"), [&](QDialog* d) {
        for (const char* monto : {"000150", "50"}) {
            Elige(d, QStringLiteral("cboNorma"), QStringLiteral("Ley"));
            Teclea(d, QStringLiteral("txtNumero"), QStringLiteral("n'27"));
            Teclea(d, QStringLiteral("TxtMtoRetenido"), QString::fromLatin1(monto));
            Pulsa(d, QStringLiteral("cmdAccion(0)"));
            altas += Hijo<QLineEdit>(d, QStringLiteral("txtNumero"))->text().isEmpty() ? 1 : 0;
        }
        Pulsa(d, QStringLiteral("cmdAccion(1)"));  // cleared after the save: closes without asking
    });
    AlMostrar(QStringLiteral("frmLstDetalleCredReinvers"), [&](QDialog* d) {
        Pulsa(d, QStringLiteral("cmdAccion(0)"));
        Pulsa(d, QStringLiteral("cmdAccion(3)"));
    });
    EXPECT_EQ(Abre(QStringLiteral("frmAnexo136"), 1, {}, QStringLiteral("136")), QStringLiteral("(200)"));
    EXPECT_EQ(altas, 2);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    EXPECT_EQ(Filas(QStringLiteral(
                  "SELECT casilla, correl_norma, tip_norma, num_norma, mto_credito, det_credito, cnumero "
                  "FROM TMPFQVWCREDITOS ORDER BY correl_norma")),
              (QStringList{"136|1|1|N27|150||000000", "136|2|1|N27|50||000000"}));
}

class ReglasCreditoSimple : public DialogosCasilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasCreditoSimple, TheFirstFailingCheckSpeaks) {
    Regla<frmDetalleCredReinversIng>(
        GetParam(), QStringLiteral("TMPFQVWCREDITOS"),
        [](frmDetalleCredReinversIng& d) { d.sCasilla = QStringLiteral("125"); });
}

const auto kNorma = [](QDialog* d) {
    Elige(d, QStringLiteral("cboNorma"), QStringLiteral("Decreto Supremo"));
};
const auto kNumero = [](QDialog* d) {
    kNorma(d);
    Teclea(d, QStringLiteral("txtNumero"), QStringLiteral("12-2019"));
};

INSTANTIATE_TEST_SUITE_P(
    Creditos, ReglasCreditoSimple,
    ::testing::Values(CasoDetalle{"SinNorma", [](QDialog*) {}, "Seleccione el tipo de norma ", "cboNorma"},
                      CasoDetalle{"SinNumero", kNorma, "Registre el número de la norma.", "txtNumero"},
                      CasoDetalle{"SinMonto", kNumero, "Registre el monto del crédito.", "TxtMtoRetenido"},
                      CasoDetalle{"MontoCero",
                                [](QDialog* d) {
                                    kNumero(d);
                                    Teclea(d, QStringLiteral("TxtMtoRetenido"), QStringLiteral("000"));
                                },
                                "El monto del crédito debe ser mayor a 0.", "TxtMtoRetenido"},
                      CasoDetalle{"SinDescripcion",
                                [](QDialog* d) {
                                    kNumero(d);
                                    Teclea(d, QStringLiteral("TxtMtoRetenido"), QStringLiteral("10"));
                                },
                                "No se ha registrado la descripción del crédito", "txtDetCre",
                                Msg::Exclamacion}),
    [](const auto& i) { return std::string(i.param.nombre); });

class ReglasCreditoTemporal : public DialogosCasilla,
                              public ::testing::WithParamInterface<std::pair<const char*, CasoDetalle>> {};

TEST_P(ReglasCreditoTemporal, TheFirstFailingCheckSpeaks) {
    const QString casilla = QString::fromLatin1(GetParam().first);
    Regla<frmDetalleCredReinversIng>(GetParam().second, QStringLiteral("TMPFQVWCREDITOS"),
                                     [casilla](frmDetalleCredReinversIng& d) { d.sCasilla = casilla; });
}

const auto kNorma1 = [](QDialog* d) {
    Elige(d, QStringLiteral("CboNorma1"), QStringLiteral("Ley"));
    Teclea(d, QStringLiteral("TxtNumero1"), QStringLiteral("30001"));
};
Llena Montos(int eleccion, const char* contable, const char* tributaria, const char* detalle = "") {
    return [=](QDialog* d) {
        kNorma1(d);
        if (eleccion >= 0) Pulsa(d, QStringLiteral("ChkElegir(%1)").arg(eleccion));
        if (*contable) Teclea(d, QStringLiteral("TxtMonto(0)"), QString::fromLatin1(contable));
        if (*tributaria) Teclea(d, QStringLiteral("TxtMonto(1)"), QString::fromLatin1(tributaria));
        if (*detalle) Teclea(d, QStringLiteral("txtDetCre"), QString::fromLatin1(detalle));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Creditos, ReglasCreditoTemporal,
    ::testing::Values(
        std::pair{"546",
                  CasoDetalle{"SinNumero",
                            [](QDialog* d) { Elige(d, QStringLiteral("CboNorma1"), QStringLiteral("Ley")); },
                            "Registre el número de la norma.", "TxtNumero1"}},
        std::pair{"554", CasoDetalle{"SinEleccion", Montos(-1, "", "100"),
                                   "Debe elegir entre Temporal o Permanente.", "", Msg::Exclamacion}},
        std::pair{"554", CasoDetalle{"SinMontos", Montos(-1, "", ""), "No ha ingresado montos.", "",
                                   Msg::Exclamacion}},
        std::pair{"546", CasoDetalle{"TemporalSinContable", Montos(0, "", "100"), "Debe ingresar Base Contable",
                                   "", Msg::Exclamacion}},
        std::pair{"546", CasoDetalle{"TemporalCeros", Montos(0, "0", "0", "X"),
                                   "Debe ingresar algun montos mayor a 0", "", Msg::Exclamacion}},
        std::pair{"554", CasoDetalle{"PermanenteCero", Montos(1, "", "0", "X"),
                                   "Monto Tributario debe ser mayor a 0", "", Msg::Exclamacion}},
        std::pair{"546", CasoDetalle{"SinDetalleAdicion", Montos(0, "1000", "1500"),
                                   "No se ha registrado el detalle del crédito de la Adición", "",
                                   Msg::Exclamacion}},
        std::pair{"554", CasoDetalle{"SinDetalleDeduccion", Montos(1, "", "1500"),
                                   "No se ha registrado el detalle del crédito de la Deducción", "",
                                   Msg::Exclamacion}}),
    [](const auto& i) { return std::string(i.param.second.nombre) + i.param.first; });

TEST_F(DialogosCasilla, TemporaryAndPermanentKeepTheAmountInStepAndAreStoredAsChosen) {
    auto d = Dialogo<frmDetalleCredReinversIng>(
        [](frmDetalleCredReinversIng& x) { x.sCasilla = QStringLiteral("546"); });
    Montos(0, "1000", "1500", "gasto no sustentado")(d.get());
    EXPECT_EQ(d->TxtMonto[2]->text(), QStringLiteral("500"));
    EXPECT_EQ(d->CalcularMonto(), QStringLiteral("500"));
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    // Permanent: the book base is emptied and locked, the amount is the tax base.
    Montos(0, "2000", "", "multa")(d.get());
    Pulsa(d.get(), QStringLiteral("ChkElegir(1)"));
    EXPECT_FALSE(d->ChkElegir[0]->isChecked());
    EXPECT_TRUE(d->TxtMonto[0]->text().isEmpty());
    EXPECT_FALSE(d->TxtMonto[0]->isEnabled());
    Teclea(d.get(), QStringLiteral("TxtMonto(1)"), QStringLiteral("700"));
    EXPECT_EQ(d->TxtMonto[2]->text(), QStringLiteral("700"));
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    EXPECT_EQ(Filas(QStringLiteral(
                  "SELECT correl_norma, tipo, mto_base_cont, mto_base_trib, mto_credito, det_credito FROM "
                  "TMPFQVWCREDITOS WHERE casilla = '546' ORDER BY 1")),
              (QStringList{"1|T|1000|1500|500|GASTO NO SUSTENTADO", "2|P||700|700|MULTA"}));
    // Neither the amounts, the choice nor the norm mark the entry changed.
    EXPECT_FALSE(d->bCambio);
}

TEST_F(DialogosCasilla, AnAnnexRowIsADuplicateOnlyWithinItsConcessionAndKind) {
    Inserta(QStringLiteral("TMPFQVKOTRAS"), {{"nro_anexo", 1},
                                             {"num_conc_lote", "L1"},
                                             {"tip_adi_ded", 1},
                                             {"tip_norma", 1},
                                             {"num_norma", "N1"},
                                             {"mto_credito", "5"}});
    for (const char* casilla : {"1", "2"}) {
        auto d = Dialogo<frmDetalleCredReinversIng>([casilla](frmDetalleCredReinversIng& x) {
            x.sCasilla = QString::fromLatin1(casilla);
            x.sNumAnexo = QStringLiteral("3");
            x.sNumLote_Con = QStringLiteral("L1");
        });
        Elige(d.get(), QStringLiteral("cboNorma"), QStringLiteral("Ley"));
        Teclea(d.get(), QStringLiteral("txtNumero"), QStringLiteral("n1"));
        Teclea(d.get(), QStringLiteral("TxtMtoRetenido"), QStringLiteral("0080"));
        mensajes_->Limpia();
        Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
        EXPECT_EQ(Mensajes(),
                  casilla == QLatin1String("1")
                      ? QStringList{"Ingreso del detalle de Otras Adiciones|Ya se registró el dato."}
                      : QStringList{})
            << casilla;
    }
    EXPECT_EQ(
        Filas(QStringLiteral("SELECT nro_anexo, tip_adi_ded, mto_credito FROM TMPFQVKOTRAS ORDER BY 2")),
        (QStringList{"1|1|5", "3|2|80"}));
}

TEST_F(DialogosCasilla, AChangedCreditKeepsItsNormAndRewritesOnlyItsAmountAndDescription) {
    Inserta(QStringLiteral("TMPFQVWCREDITOS"), {{"casilla", "129"},
                                                {"correl_norma", "4"},
                                                {"tip_norma", 3},
                                                {"num_norma", "N1"},
                                                {"mto_credito", "10"},
                                                {"det_credito", "ANTES"},
                                                {"cnumero", "123456"}});
    auto d = Dialogo<frmDetalleCredReinversIng>([](frmDetalleCredReinversIng& x) {
        x.iAccion = 2;
        x.sCasilla = QStringLiteral("129");
        x.sTipoNorma = QStringLiteral("3");
        x.sNumNorma = QStringLiteral("N1");
        x.sArticNorma = QStringLiteral("4");
    });
    EXPECT_EQ(d->cboNorma->currentText().left(25).trimmed(), QStringLiteral("Decreto Supremo"));
    EXPECT_FALSE(d->cboNorma->isEnabled());
    EXPECT_FALSE(d->txtNumero->isEnabled());
    EXPECT_FALSE(d->bCambio);
    d->TxtMtoRetenido->clear();
    Teclea(d.get(), QStringLiteral("TxtMtoRetenido"), QStringLiteral("25"));
    Teclea(d.get(), QStringLiteral("txtDetCre"), QStringLiteral(" bis"));
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("SELECT correl_norma, tip_norma, num_norma, mto_credito, det_credito, "
                                   "cnumero FROM TMPFQVWCREDITOS")),
              QStringList{"4|3|N1|25|ANTES BIS|000000"});
}

TEST_F(DialogosCasilla, OnlyTheNumberAmountAndDescriptionMarkACreditChanged) {
    auto d = Dialogo<frmDetalleCredReinversIng>(
        [](frmDetalleCredReinversIng& x) { x.sCasilla = QStringLiteral("136"); });
    kNorma(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(1)"));
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_FALSE(d->isVisible());
    auto e = Dialogo<frmDetalleCredReinversIng>(
        [](frmDetalleCredReinversIng& x) { x.sCasilla = QStringLiteral("136"); });
    Teclea(e.get(), QStringLiteral("TxtMtoRetenido"), QStringLiteral("5"));
    mensajes_->Responde(Msg::RCancelar);
    Pulsa(e.get(), QStringLiteral("cmdAccion(1)"));
    EXPECT_EQ(Mensajes(), QStringList{"Detalle Crédito por Reinversiones|¿El formulario ha sido modificado, "
                                      "desea guardar los cambios?"});
    EXPECT_TRUE(e->isVisible());
}

// ---------------------------------------------------------------- donations

TEST_F(DialogosCasilla, TheDonationTypeDecidesTheModalitiesAndDocumentTypesOffered) {
    auto d = Dialogo<frmDetalleDonaciones>();
    const auto codigos = [](QComboBox* c, int n) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i).left(n).trimmed();
        return l;
    };
    struct Oferta {
        const char* tipo;
        QStringList modalidades, documentos;
    };
    for (const Oferta& o :
         {Oferta{"Artículo 6", {"1", "2", "3"}, {"1", "101", "102", "4", "6", "7"}},
          Oferta{"Entidades", {"1", "4", "5", "6", "7"}, {"6"}},
          Oferta{"Exceso", {"1", "4", "5", "6", "7"}, {"6"}}, Oferta{"Artículos 11", {"2", "3"}, {"6"}}}) {
        Elige(d.get(), QStringLiteral("cboTipo"), QString::fromUtf8(o.tipo));
        EXPECT_EQ(codigos(d->cboModalidad, 2), o.modalidades) << o.tipo;
        EXPECT_EQ(codigos(d->CmbTipDoc245, 3), o.documentos) << o.tipo;
        EXPECT_TRUE(d->cboModalidad->isEnabled());
    }
    EXPECT_EQ(d->txttipo->text(), QStringLiteral("Artículos 11, 12 y 13 de La Ley N° 30498"));
}

class ReglasDonacion : public DialogosCasilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasDonacion, TheFirstFailingCheckSpeaks) {
    Regla<frmDetalleDonaciones>(GetParam(), QStringLiteral("TMPFQVXDONAC"));
}

Llena Donacion(const char* tipo, const char* modalidad, const char* documento, const char* numero,
               const char* nombre, const char* fecha, const char* monto) {
    return [=](QDialog* d) {
        if (*tipo) Elige(d, QStringLiteral("cboTipo"), QString::fromUtf8(tipo));
        if (*modalidad) Elige(d, QStringLiteral("cboModalidad"), QString::fromLatin1(modalidad));
        if (*documento) Elige(d, QStringLiteral("CmbTipDoc245"), QString::fromLatin1(documento));
        if (*numero) Teclea(d, QStringLiteral("txtNumRUC"), QString::fromLatin1(numero));
        if (*nombre) Teclea(d, QStringLiteral("txtNombres"), QString::fromLatin1(nombre));
        if (*fecha) Teclea(d, QStringLiteral("mkeFecDonacion"), QString::fromLatin1(fecha));
        if (*monto) Teclea(d, QStringLiteral("txtMontoDonacion"), QString::fromLatin1(monto));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Donaciones, ReglasDonacion,
    ::testing::Values(
        CasoDetalle{"SinTipo", Donacion("", "", "", "", "", "", ""), "Debe seleccionar el tipo de donación ",
                  ""},
        CasoDetalle{"SinModalidad", Donacion("Entidades", "", "", "", "", "", ""),
                  "Debe seleccionar la modalidad de donación efectuada", ""},
        CasoDetalle{"OtrosSinTexto", Donacion("Entidades", "7", "", "", "", "", ""),
                  "Debe especificar la donación", "TxtModalidad"},
        CasoDetalle{"SinDocumento", Donacion("Entidades", "1", "", "", "", "", ""),
                  "Debe seleccionar el tipo de documento", ""},
        CasoDetalle{"SinNumero", Donacion("Entidades", "1", "6", "", "", "", ""),
                  "Debe registrar el número de documento ", ""},
        CasoDetalle{"RucInvalido", Donacion("Entidades", "1", "6", "20600000014", "", "", ""),
                  "El número de documento es incorrecto", "txtNumRUC"},
        CasoDetalle{"DniCorto", Donacion("Artículo 6", "1", "1 ", "1234567", "", "", ""),
                  "El número de documento es incorrecto", "txtNumRUC"},
        CasoDetalle{"SinNombre", Donacion("Entidades", "1", "6", "20600000013", "", "", ""),
                  "Ingrese el nombre o denominación del donatario", ""},
        CasoDetalle{"SinFecha", Donacion("Entidades", "1", "6", "20600000013", "cruz roja", "", ""),
                  "Debe registrar la Fecha de Donación.", ""},
        CasoDetalle{"FechaIncompleta", Donacion("Entidades", "1", "6", "20600000013", "cruz roja", "1506", ""),
                  "La Fecha de Donación Registrada No es Válida ", ""},
        CasoDetalle{"FechaAnioAnterior",
                  Donacion("Entidades", "1", "6", "20600000013", "cruz roja", "31122018", ""),
                  "La Fecha de Donación Registrada No es Válida", ""},
        CasoDetalle{"SinMonto", Donacion("Entidades", "1", "6", "20600000013", "cruz roja", "01012019", ""),
                  "Debe registrar el monto de la donación", ""},
        CasoDetalle{"MontoCero", Donacion("Entidades", "1", "6", "20600000013", "cruz roja", "31122019", "000"),
                  "El monto de la donación no puede ser Cero. ", ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DialogosCasilla, ADonationInKindIsStoredWithItsTextAndItsKeyOnlyOnce) {
    auto d = Dialogo<frmDetalleDonaciones>();
    Donacion("Entidades", "7", "6", "", "", "", "")(d.get());
    Teclea(d.get(), QStringLiteral("TxtModalidad"), QStringLiteral("ropa usada"));
    Donacion("", "", "", "20600000013", "cruz roja", "15062019", "1500")(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    EXPECT_EQ(
        Filas(QStringLiteral(
            "SELECT tip_donacion, tip_modalidad, tip_documento, num_documento, des_nom_razon, fec_donacion, "
            "mto_donacion, des_donacion, cnumero FROM TMPFQVXDONAC")),
        QStringList{"2|7|6|20600000013|CRUZ ROJA|2019-06-15|1500|ROPA USADA|000000"});
    // Cleared for the next donation; leaving now asks nothing.
    EXPECT_EQ(d->cboTipo->currentIndex(), -1);
    EXPECT_EQ(d->mkeFecDonacion->Texto(), CajaFecha::TextoVacio());
    EXPECT_FALSE(d->bCambio);
    // The same type, modality, document and date again: refused.
    Donacion("Entidades", "7", "6", "", "", "", "")(d.get());
    Teclea(d.get(), QStringLiteral("TxtModalidad"), QStringLiteral("otra"));
    Donacion("", "", "", "20600000013", "otra", "15062019", "9")(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    EXPECT_EQ(Mensajes(), QStringList{"Detalle de Donaciones -  Casilla 227|Ya existe registrada una "
                                      "donación para ese número de RUC y Fecha"});
    EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM TMPFQVXDONAC")), QStringList{"1"});
    mensajes_->Limpia();
    Pulsa(d.get(), QStringLiteral("cmdAccion(1)"));
    EXPECT_TRUE(d->isVisible());  // the typing asks before leaving
}

// After a donation of "Otros" is saved, the next one starts as a new window
// does: no modality offered and its description locked and grey.
TEST_F(DialogosCasilla, AfterADonationOfOtrosTheNextOneStartsAsTheWindowOpens) {
    const auto estado = [](frmDetalleDonaciones* d) {
        return QStringList{d->cboModalidad->isEnabled() ? "modality open" : "modality locked",
                           d->TxtModalidad->isReadOnly() ? "text locked" : "text open",
                           d->TxtModalidad->palette().color(QPalette::Base).name()};
    };
    auto nueva = Dialogo<frmDetalleDonaciones>();
    const QStringList alAbrir = estado(nueva.get());
    nueva.reset();
    auto d = Dialogo<frmDetalleDonaciones>();
    Donacion("Entidades", "7", "6", "", "", "", "")(d.get());
    Teclea(d.get(), QStringLiteral("TxtModalidad"), QStringLiteral("ropa usada"));
    Donacion("", "", "", "20600000013", "cruz roja", "15062019", "1500")(d.get());
    ASSERT_NE(estado(d.get()), alAbrir);
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    ASSERT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    ASSERT_EQ(Filas(QStringLiteral("SELECT count(*) FROM TMPFQVXDONAC")), QStringList{"1"});
    EXPECT_EQ(estado(d.get()), alAbrir);
    // The next type still opens its modalities, and "Otros" its text.
    Donacion("Entidades", "7", "", "", "", "", "")(d.get());
    EXPECT_TRUE(d->cboModalidad->isEnabled());
    EXPECT_FALSE(d->TxtModalidad->isReadOnly());
}

TEST_F(DialogosCasilla, AModifiedDonationKeepsItsKeyAndChangesNameAndAmount) {
    Inserta(QStringLiteral("TMPFQVXDONAC"), {{"tip_donacion", "1"},
                                             {"tip_modalidad", 2},
                                             {"tip_documento", 1},
                                             {"num_documento", "12345678"},
                                             {"des_nom_razon", "ANA"},
                                             {"fec_donacion", "2019-05-04"},
                                             {"mto_donacion", "300"},
                                             {"cnumero", "999999"}});
    const auto abre = [](frmDetalleDonaciones& x) {
        x.iAccion = 2;
        x.sRucDonante = QStringLiteral("12345678");
        x.sFecDonacion = QStringLiteral("04/05/2019");
        x.sTipoDonacion = QStringLiteral("1");
        x.sTipoDocumento = QStringLiteral("1");
        x.sModalidadDonacion = QStringLiteral("2");
    };
    auto d = Dialogo<frmDetalleDonaciones>(abre);
    EXPECT_EQ(d->txtNumRUC->text(), QStringLiteral("12345678"));
    EXPECT_EQ(d->TxtModalidad->text(), QStringLiteral("En Bienes"));
    for (QWidget* w : std::initializer_list<QWidget*>{d->cboTipo, d->cboModalidad, d->CmbTipDoc245,
                                                      d->txtNumRUC, d->mkeFecDonacion})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    Pulsa(d.get(), QStringLiteral("cmdAccion(1)"));  // nothing typed: no question
    EXPECT_TRUE(mensajes_->mensajes.empty());
    auto e = Dialogo<frmDetalleDonaciones>(abre);
    Teclea(e.get(), QStringLiteral("txtNombres"), QStringLiteral(" maria"));
    e->txtMontoDonacion->clear();
    Teclea(e.get(), QStringLiteral("txtMontoDonacion"), QStringLiteral("450"));
    Pulsa(e.get(), QStringLiteral("cmdAccion(0)"));
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(
        Filas(QStringLiteral(
            "SELECT num_documento, fec_donacion, des_nom_razon, mto_donacion, cnumero FROM TMPFQVXDONAC")),
        QStringList{"12345678|2019-05-04|ANA MARIA|450|000000"});
}

// ---------------------------------------------------------------- foreign-source credit

class ReglasFuenteExt : public DialogosCasilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasFuenteExt, TheFirstFailingCheckSpeaks) {
    Regla<frmDetalleFuenteExt>(GetParam(), QStringLiteral("TMPFQVURTAFTEEXT"));
}

Llena Credito(const char* tipo, const char* numero, const char* pais, const char* impuesto,
              const char* alicuota) {
    return [=](QDialog* d) {
        if (*tipo) Elige(d, QStringLiteral("CboTipDocND"), QString::fromLatin1(tipo));
        if (*numero) Teclea(d, QStringLiteral("txtNumDocND"), QString::fromLatin1(numero));
        if (*pais) Elige(d, QStringLiteral("cboPais"), QString::fromLatin1(pais));
        if (*impuesto) Teclea(d, QStringLiteral("TxtMtoImpuesto"), QString::fromLatin1(impuesto));
        if (*alicuota) Teclea(d, QStringLiteral("txtmtoAlicuota"), QString::fromLatin1(alicuota));
    };
}

INSTANTIATE_TEST_SUITE_P(
    FuenteExterna, ReglasFuenteExt,
    ::testing::Values(CasoDetalle{"SinTipo", Credito("", "", "", "", ""), "Seleccione el tipo de documento",
                                "CboTipDocND"},
                      CasoDetalle{"SinNumero", Credito("07", "", "", "", ""),
                                "Registre el número de documento.", "txtNumDocND"},
                      CasoDetalle{"SinPais", Credito("07", "x1", "", "", ""), "Seleccione el país ", "cboPais"},
                      CasoDetalle{"SinImpuesto", Credito("07", "x1", "CHILE", "", ""),
                                "Registre el monto del impuesto.", "TxtMtoImpuesto"},
                      CasoDetalle{"ImpuestoCero", Credito("07", "x1", "CHILE", "00", ""),
                                "El monto del impuesto debe ser mayor a 0.", "TxtMtoImpuesto"},
                      CasoDetalle{"SinAlicuota", Credito("07", "x1", "CHILE", "10", ""),
                                "Registre el monto de la alicuota.", "txtmtoAlicuota"},
                      CasoDetalle{"AlicuotaCero", Credito("07", "x1", "CHILE", "10", "0.00"),
                                "El monto de la alicuota debe ser mayor a 0.", "txtmtoAlicuota"},
                      CasoDetalle{"AlicuotaMayorACien", Credito("07", "x1", "CHILE", "10", "100.01"),
                                "La cantidad ingresada supera el máximo permitido.", ""},
                      CasoDetalle{"TresDecimales", Credito("07", "x1", "CHILE", "10", "12.345"),
                                "El monto de la alicuota debe ser máximo con 2 decimales.", ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DialogosCasilla, AForeignCreditIsStoredInItsShortestFormsAndOnlyOnce) {
    auto d = Dialogo<frmDetalleFuenteExt>();
    Elige(d.get(), QStringLiteral("CboTipDocND"), QStringLiteral("07"));
    EXPECT_EQ(d->lblDoc->text(), QStringLiteral("PASAPORTE"));
    EXPECT_EQ(d->txtNumDocND->maxLength(), 12);
    Credito("", "ab12", "CHILE", "000150", "12.50")(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    Credito("01", "tin9", "CHILE", "7", "0.5")(d.get());
    EXPECT_EQ(d->txtNumDocND->maxLength(), 20);
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    Credito("07", "AB12", "CHILE", "1", "1")(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    EXPECT_EQ(Mensajes(), QStringList{"Registro Inversiones en el Extranjero|Ya se registró el dato."});
    const QString chile = Vb::Texto(dbBase.Valor(
        QStringLiteral("SELECT Argumento FROM PARAM WHERE Numero='976' AND Funcion LIKE 'CHILE%'")));
    EXPECT_EQ(
        Filas(QStringLiteral(
            "SELECT casilla, tip_doc_ext, doc_id_ext, cod_pais, mto_impuesto, mto_alicuota, cnumero FROM "
            "TMPFQVURTAFTEEXT ORDER BY tip_doc_ext")),
        (QStringList{"123|1|TIN9|" + chile + "|7|.5|000000", "123|7|AB12|" + chile + "|150|12.5|000000"}));
}

TEST_F(DialogosCasilla, AForeignCreditToChangeShowsItsKeyLockedAndTheRateAloneAsksNothing) {
    auto d = Dialogo<frmDetalleFuenteExt>();
    Credito("04", "C55", "CHILE", "300", "30")(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    const QString pais = Vb::Texto(dbBase.Valor(QStringLiteral("SELECT cod_pais FROM TMPFQVURTAFTEEXT")));
    auto e = Dialogo<frmDetalleFuenteExt>([pais](frmDetalleFuenteExt& x) {
        x.iAccion = 2;
        x.sCodPais = pais;
        x.sCodDocExt = QStringLiteral("4");
        x.sNumDocExt = QStringLiteral("C55");
    });
    EXPECT_EQ(e->txtNumDocND->text(), QStringLiteral("C55"));
    EXPECT_EQ(e->cboPais->currentText().trimmed().left(5), QStringLiteral("CHILE"));
    EXPECT_EQ(e->TxtMtoImpuesto->text(), QStringLiteral("300"));
    for (QWidget* w : std::initializer_list<QWidget*>{e->cboPais, e->CboTipDocND, e->txtNumDocND})
        EXPECT_FALSE(w->isEnabled());
    e->txtmtoAlicuota->clear();
    Teclea(e.get(), QStringLiteral("txtmtoAlicuota"), QStringLiteral("5"));
    Pulsa(e.get(), QStringLiteral("cmdAccion(1)"));
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_EQ(Filas(QStringLiteral("SELECT mto_alicuota FROM TMPFQVURTAFTEEXT")), QStringList{"30"});
}

// ---------------------------------------------------------------- reorganised companies

class ReglasEmpresa : public DialogosCasilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasEmpresa, TheFirstFailingCheckSpeaks) {
    Regla<frmDetEmpresasReorg>(GetParam(), QStringLiteral("TMPFQVKREOEMP"));
}

Llena Empresa(const char* ruc, const char* razon, const char* paterno, const char* materno,
              const char* nombres) {
    return [=](QDialog* d) {
        Teclea(d, QStringLiteral("txtNumDoc"), QString::fromLatin1(ruc));
        Teclea(d, QStringLiteral("TxtRazon"), QString::fromLatin1(razon));
        Teclea(d, QStringLiteral("txtNombre(0)"), QString::fromLatin1(paterno));
        Teclea(d, QStringLiteral("txtNombre(1)"), QString::fromLatin1(materno));
        Teclea(d, QStringLiteral("txtNombre(2)"), QString::fromLatin1(nombres));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Empresas, ReglasEmpresa,
    ::testing::Values(
        CasoDetalle{"SinRuc", Empresa("", "", "", "", ""), "Registre el número de RUC", "txtNumDoc"},
        CasoDetalle{"RucInvalido", Empresa("20600000014", "", "", "", ""), "Número de RUC es Invalido",
                  "txtNumDoc"},
        CasoDetalle{"RucDelDeclarante", Empresa("20100070970", "x", "", "", ""),
                  "El número de RUC no debe ser igual al del declarante.", "txtNumDoc"},
        CasoDetalle{"SinMaterno", Empresa("10123456781", "", "perez", "", "juan"),
                  "Debe ingresar el apellido materno", "txtNombre(1)"},
        CasoDetalle{"SinNombres", Empresa("10123456781", "", "perez", "gomez", ""), "Debe ingresar los nombres",
                  "txtNombre(2)"},
        CasoDetalle{"SinRazon", Empresa("20600000013", "", "", "", ""), "Ingrese la Razón Social", "TxtRazon"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DialogosCasilla, TheRucDecidesWhichNamesAreShownAndStored) {
    auto d = Dialogo<frmDetEmpresasReorg>();
    QStringList vistos;
    for (const Qt::Key tecla : {Qt::Key_2, Qt::Key_1, Qt::Key_Backspace, Qt::Key_0}) {
        QTest::keyClick(d->txtNumDoc, tecla);
        vistos << (d->frarazon->isVisible() ? "razon" : "nombres");
    }
    EXPECT_EQ(vistos, (QStringList{"razon", "nombres", "razon", "razon"}));
    d->txtNumDoc->clear();
    // A company with names typed earlier in the hidden frame keeps only its name.
    Empresa("10123456781", "", "viejo", "", "")(d.get());
    d->txtNumDoc->clear();
    Empresa("20600000013", "empresa sac", "", "", "")(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    // A person without a paternal surname.
    d->txtNombre[0]->clear();
    Empresa("10123456781", "", "", "gomez", "juan")(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    EXPECT_TRUE(d->frarazon->isVisible());
    EXPECT_EQ(
        Filas(QStringLiteral(
            "SELECT casilla, nro_ruc, des_razon, des_ape_pat, des_ape_mat, des_nombres, mto_total, cnumero "
            "FROM TMPFQVKREOEMP ORDER BY nro_ruc")),
        (QStringList{"278|10123456781|||GOMEZ|JUAN||000000", "278|20600000013|EMPRESA SAC|||||000000"}));
    // The same RUC again is refused and the entry stays as typed.
    Empresa("20600000013", "otra", "", "", "")(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    EXPECT_EQ(Mensajes(), QStringList{"Registro Empresa Reorganizada|Ya se registró el dato."});
    EXPECT_EQ(d->TxtRazon->text(), QStringLiteral("OTRA"));
}

TEST_F(DialogosCasilla, AModifiedCompanyKeepsItsRucAndLeavingAsksOnlyAfterTyping) {
    Inserta(QStringLiteral("TMPFQVKREOEMP"), {{"casilla", "278"},
                                              {"nro_ruc", "10123456781"},
                                              {"des_ape_pat", "A"},
                                              {"des_ape_mat", "B"},
                                              {"des_nombres", "C"},
                                              {"mto_total", "77"},
                                              {"cnumero", "555555"}});
    const auto abre = [](frmDetEmpresasReorg& x) {
        x.iAccion = 2;
        x.sNumRuc = QStringLiteral("10123456781");
    };
    auto d = Dialogo<frmDetEmpresasReorg>(abre);
    EXPECT_FALSE(d->txtNumDoc->isEnabled());
    EXPECT_TRUE(d->Franombres->isVisible());
    Pulsa(d.get(), QStringLiteral("cmdAccion(1)"));
    EXPECT_TRUE(mensajes_->mensajes.empty());
    auto e = Dialogo<frmDetEmpresasReorg>(abre);
    Teclea(e.get(), QStringLiteral("txtNombre(2)"), QStringLiteral("d"));
    mensajes_->Responde(Msg::RSi);
    Pulsa(e.get(), QStringLiteral("cmdAccion(1)"));
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("SELECT des_nombres, mto_total, cnumero FROM TMPFQVKREOEMP")),
              QStringList{"CD|77|000000"});
}

// ---------------------------------------------------------------- Amazonía investments

class ReglasAmazonia : public DialogosCasilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasAmazonia, TheFirstFailingCheckSpeaks) {
    Regla<frmDetInverAmazoniaIng>(GetParam(), QStringLiteral("TMPFQVGDETVAR"));
}

Llena Inversion(const char* ruc, const char* razon, const char* monto) {
    return [=](QDialog* d) {
        Teclea(d, QStringLiteral("txtNumDoc"), QString::fromLatin1(ruc));
        Teclea(d, QStringLiteral("TxtRazon"), QString::fromLatin1(razon));
        Teclea(d, QStringLiteral("txtMontoInv"), QString::fromLatin1(monto));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Amazonia, ReglasAmazonia,
    ::testing::Values(
        CasoDetalle{"SinRuc", Inversion("", "", ""), "Registre el número de RUC", "txtNumDoc"},
        CasoDetalle{"RucInvalido", Inversion("2060000001", "", ""), "Número de RUC es Invalido", "txtNumDoc"},
        CasoDetalle{"RucDelDeclarante", Inversion("20100070970", "", ""),
                  "El Número de RUC no puede ser igual al del declarante", "txtNumDoc"},
        CasoDetalle{"SinRazon", Inversion("20600000013", "", ""), "Ingrese la Razón Social", "TxtRazon"},
        CasoDetalle{"SinMonto", Inversion("20600000013", "selva sa", ""), "Registre el monto invertido.",
                  "txtMontoInv"},
        CasoDetalle{"MontoCero", Inversion("20600000013", "selva sa", "000"),
                  "El monto invertido debe ser mayor a 0.", "txtMontoInv"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DialogosCasilla, AnInvestmentIsStoredWithoutLeadingZerosAndOncePerRuc) {
    auto d = Dialogo<frmDetInverAmazoniaIng>();
    Inversion("20600000013", "selva sa", "000123")(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    Inversion("20600000013", "otra", "5")(d.get());
    Pulsa(d.get(), QStringLiteral("cmdAccion(0)"));
    EXPECT_EQ(Mensajes(), QStringList{"Registro de Inversiones en la Amazonía|Ya se registró el dato."});
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, nro_ruc, des_razon, monto, cnumero FROM TMPFQVGDETVAR")),
              QStringList{"150|20600000013|SELVA SA|123|000000"});
}

}  // namespace

namespace {

TEST_F(DialogosCasilla, ClosingADialogWhileAFormattedBoxHasTheFocusReachesNothingGone) {
    {
        auto d = Dialogo<frmDetalleCredReinversIng>(
            [](frmDetalleCredReinversIng& x) { x.sCasilla = QStringLiteral("546"); });
        Pulsa(d.get(), QStringLiteral("ChkElegir(0)"));
        Teclea(d.get(), QStringLiteral("TxtMonto(0)"), QStringLiteral("1500"));
        ASSERT_EQ(FocoActual(), QStringLiteral("TxtMonto(0)"));
    }
    {
        auto d = Dialogo<frmDetalleFuenteExt>();
        Teclea(d.get(), QStringLiteral("TxtMtoImpuesto"), QStringLiteral("1500"));
    }
    {
        auto d = Dialogo<frmRentaInternacional>(
            [](frmRentaInternacional& x) { x.sCorrel_rta = QStringLiteral("1"); });
        Teclea(d.get(), QStringLiteral("txtDes(0)"), QStringLiteral("1500"));
        ASSERT_EQ(FocoActual(), QStringLiteral("txtDes(0)"));
    }
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM TMPFQVWCREDITOS")), QStringList{"0"});
}

}  // namespace
