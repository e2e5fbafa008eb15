// The royalty entry dialog: its checks, its row, the duplicate of a new row.
#include <QPushButton>

#include "PruebaRegistro.h"
#include "registros/frmDetalleRegalias.h"

namespace {

using PruebaRegalias = PruebaRegistro<frmDetalleRegalias>;

void Llena(QWidget* d, const QString& fecha, const QString& tipo, const QString& numero, const QString& nombre, const QString& monto) {
    Texto(d, "mkeFecContrato", fecha);
    if (!tipo.isEmpty()) Elige(d, "cboTipoDoc", tipo);
    Texto(d, "txtNumDoc", numero);
    Texto(d, "txtNomBeneficiario", nombre);
    Texto(d, "txtMontoDevengado", monto);
}

class ReglasRegalias : public PruebaRegalias, public ::testing::WithParamInterface<CasoRegla> {};

TEST_P(ReglasRegalias, FirstFailureIsShownAndFocused) {
    auto d = Abre(1);
    CompruebaRegla(d.get(), GetParam());
    EXPECT_TRUE(Filas(QStringLiteral("TMPFQVGREGALIAS"), QStringLiteral("num_documento"), QStringLiteral("1")).isEmpty());
}

const QString kBien = QStringLiteral("15/03/2019");
INSTANTIATE_TEST_SUITE_P(
    Regalias, ReglasRegalias,
    ::testing::Values(
        CasoRegla{"FechaAMedias", [](QWidget* d) { Llena(d, "15/03/", "06", RucValido(), "ANA", "10"); },
                  "Registre correctamente la fecha .", "mkeFecContrato"},
        CasoRegla{"FechaImposible", [](QWidget* d) { Llena(d, "31/02/2019", "06", RucValido(), "ANA", "10"); },
                  "La fecha registrada no es Válida.", "mkeFecContrato"},
        CasoRegla{"AntesDe1900", [](QWidget* d) { Llena(d, "31/12/1899", "06", RucValido(), "ANA", "10"); },
                  "La fecha registrada no es Válida.", "mkeFecContrato"},
        CasoRegla{"DespuesDelEjercicio", [](QWidget* d) { Llena(d, "01/01/2020", "06", RucValido(), "ANA", "10"); },
                  "La fecha registrada no es Válida.", "mkeFecContrato"},
        CasoRegla{"SinTipo", [](QWidget* d) { Llena(d, kBien, "", RucValido(), "ANA", "10"); },
                  "Debe seleccionar el tipo de documento.", "cboTipoDoc"},
        CasoRegla{"SinNumero", [](QWidget* d) { Llena(d, kBien, "06", "  ", "ANA", "10"); }, "Registre el número de documento.", "txtNumDoc"},
        CasoRegla{"DniCorto", [](QWidget* d) { Llena(d, kBien, "01", "1234567", "ANA", "10"); },
                  "El número de documento es incorrecto.", "txtNumDoc"},
        CasoRegla{"RucMalo", [](QWidget* d) { Llena(d, kBien, "06", "20100000000", "ANA", "10"); },
                  "El número de RUC es incorrecto.", "txtNumDoc"},
        CasoRegla{"RucDelDeclarante", [](QWidget* d) { Llena(d, kBien, "06", kRuc, "ANA", "10"); },
                  "El número de RUC no puede ser igual al del declarante.", "txtNumDoc"},
        CasoRegla{"SinNombre", [](QWidget* d) { Llena(d, kBien, "06", RucValido(), " ", "10"); },
                  "Registre el nombre del beneficiario.", "txtNomBeneficiario"},
        CasoRegla{"SinMonto", [](QWidget* d) { Llena(d, kBien, "06", RucValido(), "ANA", ""); },
                  "Registre el monto devengado.", "txtMontoDevengado"},
        CasoRegla{"MontoCeros", [](QWidget* d) { Llena(d, kBien, "06", RucValido(), "ANA", "000"); },
                  "El monto devengado debe ser mayor a 0.", "txtMontoDevengado"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PruebaRegalias, NewRowsAreWrittenOneAfterAnotherAndADuplicateIsRefused) {
    auto d = Abre(1);
    Llena(d.get(), QStringLiteral("01/01/1900"), QStringLiteral("06"), RucValido(), QStringLiteral("  ANA PEREZ "), QStringLiteral("000150"));
    QTest::mouseClick(C<QPushButton>(d.get(), "CmdGrabar"), Qt::LeftButton);
    // The same beneficiary under another contract date is another row.
    Llena(d.get(), QStringLiteral("31/12/2019"), QStringLiteral("06"), RucValido(), QStringLiteral("ANA PEREZ"), QStringLiteral("7"));
    d->Grabar();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    const QString cols = QStringLiteral("tip_doc_d, doc_id_d, tip_documento, num_documento, fec_contrato, des_ape_nom, mto_regalia, cnumero");
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGREGALIAS"), cols, QStringLiteral("fec_contrato")),
              (QStringList{QStringLiteral("6|20102345674|6|") + RucValido() + QStringLiteral("|1900-01-01|ANA PEREZ|150|000000"),
                           QStringLiteral("6|20102345674|6|") + RucValido() + QStringLiteral("|2019-12-31|ANA PEREZ|7|000000")}));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Foco(), QStringLiteral("mkeFecContrato"));
    Llena(d.get(), QStringLiteral("31/12/2019"), QStringLiteral("06"), RucValido(), QStringLiteral("OTRO"), QStringLiteral("9"));
    d->Grabar();
    EXPECT_EQ(Mensaje(), QStringLiteral("Ya se registró el dato."));
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGREGALIAS"), QStringLiteral("des_ape_nom"), QStringLiteral("1")).size(), 2);
}

TEST_F(PruebaRegalias, AChangedRowShowsItsValuesLocksItsKeyAndClosesOnSave) {
    Ejecuta(QStringLiteral("INSERT INTO TMPFQVGREGALIAS (tip_doc_d, doc_id_d, periodo, formulario, tip_documento, num_documento, "
                           "des_ape_nom, fec_contrato, mto_regalia, cnumero) VALUES (6, ?, '2019', '0QVZ', 6, ?, 'ANA', '2019-03-15', "
                           "'150', '123456')"),
            {kRuc, RucValido()});
    auto d = Abre(2, {{"sTipDocumento", QStringLiteral("6")}, {"sNumDocumento", RucValido()}, {"sFechaContrato", QStringLiteral("15/03/2019")}});
    EXPECT_EQ(C<CajaFecha>(d.get(), "mkeFecContrato")->Texto(), QStringLiteral("15/03/2019"));
    EXPECT_TRUE(C<QComboBox>(d.get(), "cboTipoDoc")->currentText().startsWith(QLatin1String("06")));
    EXPECT_EQ(C<QLineEdit>(d.get(), "txtNumDoc")->text(), RucValido());
    EXPECT_EQ(C<QLineEdit>(d.get(), "txtMontoDevengado")->text(), QStringLiteral("150"));
    for (const char* k : {"mkeFecContrato", "cboTipoDoc", "txtNumDoc"}) EXPECT_FALSE(C(d.get(), k)->isEnabled()) << k;
    EXPECT_FALSE(d->bCambio);
    Texto(d.get(), "txtNomBeneficiario", QStringLiteral("ANA MARIA"));
    d->Grabar();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGREGALIAS"), QStringLiteral("des_ape_nom, fec_contrato, cnumero"), QStringLiteral("1")),
              QStringList{QStringLiteral("ANA MARIA|2019-03-15|000000")});
}

}  // namespace
