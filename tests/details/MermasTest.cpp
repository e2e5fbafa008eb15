// The shrinkage entry dialog: the report author's kind, its checks, both duplicate checks.
#include <QPushButton>

#include "PruebaRegistro.h"
#include "registros/frmDetalleMermas.h"

namespace {

using PruebaMermas = PruebaRegistro<frmDetalleMermas>;

void Llena(QWidget* d, const char* autor, const QString& informe, const QString& fecha, const QString& numero,
           const QString& colegiatura = QString(), const QString& monto = QStringLiteral("10")) {
    if (*autor) Elige(d, "cboInformeElabPor", QString::fromLatin1(autor), true);
    Texto(d, "txtNumInforme", informe);
    Texto(d, "mkeFecInfTecnico", fecha);
    Elige(d, "cboTipoDoc", QStringLiteral("06"));
    Texto(d, "txtNumDoc", numero);
    Texto(d, "txtDesNomRazon", QStringLiteral("PERITOS SAC"));
    Texto(d, "txtNumColegiatura", colegiatura);
    Texto(d, "txtMontoMerma", monto);
}

class ReglasMermas : public PruebaMermas, public ::testing::WithParamInterface<CasoRegla> {};

TEST_P(ReglasMermas, FirstFailureIsShownAndFocused) {
    auto d = Abre(1);
    CompruebaRegla(d.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Mermas, ReglasMermas,
    ::testing::Values(
        CasoRegla{"SinAutor", [](QWidget* d) { Llena(d, "", "A-1", "01/02/2019", RucValido()); },
                  "Debe seleccionar quién elaboró el informe técnico.", "cboInformeElabPor"},
        CasoRegla{"InformeDeGuiones", [](QWidget* d) { Llena(d, "2", "---", "01/02/2019", RucValido()); },
                  "El número del informe técnico es inválido.", "txtNumInforme"},
        CasoRegla{"FechaAntesDe1950", [](QWidget* d) { Llena(d, "2", "A-1", "31/12/1949", RucValido()); },
                  "La registrada Fecha no es Válida.", "mkeFecInfTecnico"},
        CasoRegla{"FechaFutura", [](QWidget* d) { Llena(d, "2", "A-1", "16/03/2020", RucValido()); },
                  "La fecha del informe técnico  no puede ser mayor a la fecha actual", "mkeFecInfTecnico"},
        CasoRegla{"RucDelDeclarante", [](QWidget* d) { Llena(d, "2", "A-1", "15/03/2020", kRuc); },
                  "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc"},
        CasoRegla{"ColegiadoSinColegiatura", [](QWidget* d) { Llena(d, "1", "A-1", "01/02/2019", RucValido()); },
                  "Debe registrar el número de colegiatura .", "txtNumColegiatura"},
        CasoRegla{"MontoCero", [](QWidget* d) { Llena(d, "1", "A-1", "01/02/2019", RucValido(), "C-9", "000"); },
                  "El monto de la merma debe ser mayor a 0.", "txtMontoMerma"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PruebaMermas, TheAuthorKindOpensTheRegistrationNumber) {
    auto d = Abre(1);
    auto* colegiatura = C<QLineEdit>(d.get(), "txtNumColegiatura");
    EXPECT_TRUE(colegiatura->isReadOnly());
    Elige(d.get(), "cboInformeElabPor", QStringLiteral("1"), true);
    EXPECT_FALSE(colegiatura->isReadOnly());
    colegiatura->setText(QStringLiteral("C-9"));
    Elige(d.get(), "cboInformeElabPor", QStringLiteral("2"), true);
    EXPECT_TRUE(colegiatura->isReadOnly());
    EXPECT_TRUE(colegiatura->text().isEmpty());
}

TEST_F(PruebaMermas, ADocumentUnderTheOtherAuthorKindIsRefusedOnBothPaths) {
    auto d = Abre(1);
    Llena(d.get(), "2", QStringLiteral("A-1"), QStringLiteral("01/02/2019"), RucValido(), QString(), QStringLiteral("00150"));
    QTest::mouseClick(C<QPushButton>(d.get(), "CmdGrabar"), Qt::LeftButton);
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGMERMAS"),
                    QStringLiteral("ind_inf_tecnico, num_inf_tecnico, fec_inf_tecnico, tip_documento, num_documento, num_colegiatura, mto_merma, cnumero"),
                    QStringLiteral("1")),
              QStringList{QStringLiteral("2|A-1|2019-02-01|6|") + RucValido() + QStringLiteral("||150|000000")});
    // Another report of the same author kind is another row.
    Llena(d.get(), "2", QStringLiteral("A-2"), QStringLiteral("01/02/2019"), RucValido());
    d->Grabar();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    const QString kOtro = QStringLiteral("Ya se registró el mismo tipo y número de documento para otro tipo elaboración del informe técnico.");
    Llena(d.get(), "1", QStringLiteral("A-3"), QStringLiteral("01/02/2019"), RucValido(), QStringLiteral("C-9"));
    d->Grabar();
    EXPECT_EQ(Mensaje(), kOtro);
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RSi);
    d->bCambio = true;
    d->Salir();
    ASSERT_EQ(mensajes_->mensajes.size(), 2u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[1].texto, kOtro);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGMERMAS"), QStringLiteral("num_inf_tecnico"), QStringLiteral("1")).size(), 2);
}

}  // namespace
