// The financial operation dialog: numbering within the kind, the term, the dates.
#include <QRadioButton>

#include "OpcionSiNo.h"
#include "PruebaRegistro.h"
#include "registros/frmOperacFinancieras.h"

namespace {

using PruebaOperaciones = PruebaRegistro<frmOperacFinancieras>;

void Llena(QWidget* d, const QString& inicio, int plazo, const QString& fin = QString()) {
    Elige(d, "cboTipoDoc", QStringLiteral("06"));
    Texto(d, "txtNumDoc", RucValido());
    Texto(d, "txtDesNomRazon", QStringLiteral(" BANCO SUR "));
    Texto(d, "mkeFecContrato", inicio);
    if (plazo >= 0) C<OpcionSiNo>(d, "optPlazoDuracion")->FijaValor(QString::number(plazo));
    if (!fin.isEmpty()) Texto(d, "mkeFecFinContrato", fin);
}

class ReglasOperaciones : public PruebaOperaciones, public ::testing::WithParamInterface<CasoRegla> {};

TEST_P(ReglasOperaciones, FirstFailureIsShownAndFocused) {
    auto d = Abre(1, {{"sIndTipo", QStringLiteral("1")}});
    CompruebaRegla(d.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Operaciones, ReglasOperaciones,
    ::testing::Values(
        CasoRegla{"InicioAntesDe1950", [](QWidget* d) { Llena(d, "31/12/1949", 1); }, "La Fecha no es Válida.", "mkeFecContrato"},
        CasoRegla{"InicioDespuesDelEjercicio", [](QWidget* d) { Llena(d, "01/01/2020", 1); }, "La Fecha no es Válida.", "mkeFecContrato"},
        CasoRegla{"SinPlazo", [](QWidget* d) { Llena(d, "01/01/1950", -1); }, "Seleccione si el plazo de duración es o no indefinido .", ""},
        CasoRegla{"SinFin", [](QWidget* d) { Llena(d, "01/01/2019", 0); }, "Registre correctamente la fecha de fin del contrato.",
                  "mkeFecFinContrato"},
        CasoRegla{"FinAntesDelInicio", [](QWidget* d) { Llena(d, "01/06/2019", 0, "31/05/2019"); },
                  "La Fecha de fin del contrato no puede ser mayor a la fecha de inicio del contrato.", "mkeFecContrato"},
        CasoRegla{"FinDespuesDe2099", [](QWidget* d) { Llena(d, "01/06/2019", 0, "01/01/2100"); },
                  "La Fecha de fin del contrato no puede ser mayor a la fecha de inicio del contrato.", "mkeFecContrato"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PruebaOperaciones, EachKindCountsItsOwnRowsAndTheTermDecidesTheEndDate) {
    Ejecuta(QStringLiteral("INSERT INTO TMPFQVKOPERFIN (tip_doc_d, doc_id_d, periodo, formulario, ind_tipo_oper, correl_cont, tip_documento, "
                           "num_documento, cnumero) VALUES (6, ?, '2019', '0QVZ', 2, 4, 6, 'X', '0')"),
            {kRuc});
    auto d = Abre(1, {{"sIndTipo", QStringLiteral("1")}});
    Llena(d.get(), QStringLiteral("01/01/2019"), 0, QStringLiteral("31/12/2099"));
    // "Si" after an end date was typed clears it.
    C<OpcionSiNo>(d.get(), "optPlazoDuracion")->FijaValor(QStringLiteral("1"));
    EXPECT_EQ(C<CajaFecha>(d.get(), "mkeFecFinContrato")->Texto(), CajaFecha::TextoVacio());
    EXPECT_FALSE(C(d.get(), "mkeFecFinContrato")->isEnabled());
    d->Grabar();
    // The same counterparty again, with an end date equal to the start.
    Llena(d.get(), QStringLiteral("01/01/2019"), 0, QStringLiteral("01/01/2019"));
    d->Grabar();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVKOPERFIN"),
                    QStringLiteral("ind_tipo_oper, correl_cont, num_documento, des_nom_razon, fec_ini_contrato, ifnull(fec_fin_contrato, 'NULL'), "
                                   "ind_plazo"),
                    QStringLiteral("ind_tipo_oper, correl_cont")),
              (QStringList{QStringLiteral("1|1|") + RucValido() + QStringLiteral("| BANCO SUR |2019-01-01|NULL|1"),
                           QStringLiteral("1|2|") + RucValido() + QStringLiteral("| BANCO SUR |2019-01-01|2019-01-01|0"),
                           QStringLiteral("2|4|X|||NULL|")}));
    // An indefinite term opens as "Si" with the end date closed.
    auto m = Abre(2, {{"sIndTipo", QStringLiteral("1")}, {"sCorrContrato", QStringLiteral("1")}, {"sTipDocumento", QStringLiteral("6")},
                      {"sNumDocumento", RucValido()}});
    EXPECT_TRUE(C<QRadioButton>(m.get(), "optPlazoDuracion(1)")->isChecked());
    EXPECT_FALSE(C(m.get(), "mkeFecFinContrato")->isEnabled());
    EXPECT_FALSE(C(m.get(), "txtNumDoc")->isEnabled());
}

}  // namespace
