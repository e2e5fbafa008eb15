// The extraordinary loss dialog: its three answers open and close the judicial part and the amounts.
#include "OpcionSiNo.h"
#include "PruebaRegistro.h"
#include "registros/frmPerdidasExtraord.h"

namespace {

using PruebaPerdidas = PruebaRegistro<frmPerdidasExtraord>;

OpcionSiNo* Par(QWidget* d, const char* n) { return C<OpcionSiNo>(d, n); }

void Respuestas(QWidget* d, const char* seguro, const char* inutil, const char* probado) {
    Par(d, "OptPerdidaExtraorIndem")->FijaValor(QString::fromLatin1(seguro));
    Par(d, "OptPerdExtraorHInutil")->FijaValor(QString::fromLatin1(inutil));
    if (*probado) Par(d, "OptPerdidaExtraorHecho")->FijaValor(QString::fromLatin1(probado));
}

class ReglasPerdidas : public PruebaPerdidas, public ::testing::WithParamInterface<CasoRegla> {};

TEST_P(ReglasPerdidas, FirstFailureIsShownAndFocused) {
    auto d = Abre(1);
    CompruebaRegla(d.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Perdidas, ReglasPerdidas,
    ::testing::Values(
        CasoRegla{"FechaDelEjercicioAnterior", [](QWidget* d) { Texto(d, "mkePerdidaExtraord", "31/12/2018"); },
                  "La Fecha de pérdida extraordinaria registrada no es Válida.", "mkePerdidaExtraord"},
        CasoRegla{"SinSeguro", [](QWidget* d) { Texto(d, "mkePerdidaExtraord", "01/01/2019"); },
                  "Debe seleccionar si la Pérdida está cubierta por indemnizaciones o seguros.", ""},
        CasoRegla{"SinPrueba",
                  [](QWidget* d) {
                      Texto(d, "mkePerdidaExtraord", "01/01/2019");
                      Respuestas(d, "1", "0", "");
                  },
                  "Debe seleccionar si el hecho delictuoso ha sido probado judicialmente.", ""},
        CasoRegla{"ResolucionAntesDeLaPerdida",
                  [](QWidget* d) {
                      Texto(d, "mkePerdidaExtraord", "10/05/2019");
                      Respuestas(d, "1", "0", "1");
                      Texto(d, "mkeFecResolJudic", "09/05/2019");
                  },
                  "La fecha de resolución judicial no es válida.", "mkeFecResolJudic"},
        CasoRegla{"ResolucionDespuesDelEjercicio",
                  [](QWidget* d) {
                      Texto(d, "mkePerdidaExtraord", "10/05/2019");
                      Respuestas(d, "1", "0", "1");
                      Texto(d, "mkeFecResolJudic", "02/01/2020");
                  },
                  "La Fecha de resolución judicial registrada no es Válida.", "mkeFecResolJudic"},
        CasoRegla{"SinJuzgado",
                  [](QWidget* d) {
                      Texto(d, "mkePerdidaExtraord", "10/05/2019");
                      Respuestas(d, "1", "0", "1");
                      Texto(d, "mkeFecResolJudic", "20/05/2019");
                  },
                  "Debe seleccionar la identificación del juzgado.", "cboIdentifJuzgado"},
        CasoRegla{"SinImporte",
                  [](QWidget* d) {
                      Texto(d, "mkePerdidaExtraord", "10/05/2019");
                      Respuestas(d, "1", "1", "");
                  },
                  "Registre uno de los dos importes.", "txtValor(0)"},
        CasoRegla{"ImporteCero",
                  [](QWidget* d) {
                      Texto(d, "mkePerdidaExtraord", "10/05/2019");
                      Respuestas(d, "1", "1", "");
                      Texto(d, "txtValor(1)", "000");
                  },
                  "El importe debe ser mayor a 0 .", "txtValor(1)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PruebaPerdidas, ThreeNoAnswersLockTheAmountsAndFutilityClosesTheJudicialPart) {
    auto d = Abre(1);
    Texto(d.get(), "mkePerdidaExtraord", QStringLiteral("10/05/2019"));
    Texto(d.get(), "txtValor(0)", QStringLiteral("45"));
    // The amounts exclude each other.
    EXPECT_FALSE(C(d.get(), "txtValor(1)")->isEnabled());
    Respuestas(d.get(), "0", "0", "0");
    for (const char* c : {"txtValor(0)", "txtValor(1)"}) {
        EXPECT_TRUE(C<QLineEdit>(d.get(), c)->text().isEmpty()) << c;
        EXPECT_TRUE(C<QLineEdit>(d.get(), c)->isReadOnly()) << c;
    }
    EXPECT_TRUE(d->bCambio);  // the futility and proof answers count as changes
    d->Grabar();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    // A proven offence with its court, then futility "Si" empties it again.
    Texto(d.get(), "mkePerdidaExtraord", QStringLiteral("10/05/2019"));
    Respuestas(d.get(), "1", "0", "1");
    Texto(d.get(), "mkeFecResolJudic", QStringLiteral("20/05/2019"));
    Elige(d.get(), "cboIdentifJuzgado", QStringLiteral("2"), true);
    Par(d.get(), "OptPerdExtraorHInutil")->FijaValor(QStringLiteral("1"));
    EXPECT_EQ(C<CajaFecha>(d.get(), "mkeFecResolJudic")->Texto(), CajaFecha::TextoVacio());
    EXPECT_EQ(Par(d.get(), "OptPerdidaExtraorHecho")->Indice(), -1);
    EXPECT_FALSE(C(d.get(), "OptPerdidaExtraorHecho(1)")->isEnabled());
    Texto(d.get(), "txtValor(1)", QStringLiteral("0045"));
    d->Grabar();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGPEREXTRA"),
                    QStringLiteral("num_corr_perd, fec_perd_extra, ind_perd_cub, ind_hech_inut, ind_hech_delic, ifnull(fec_res_judic, 'NULL'), "
                                   "ind_ident_juz, mto_caso_fort, mto_del_comet"),
                    QStringLiteral("num_corr_perd")),
              (QStringList{QStringLiteral("1|2019-05-10|0|0|0|NULL|||"), QStringLiteral("2|2019-05-10|1|1||NULL|||45")}));
}

TEST_F(PruebaPerdidas, AStoredLossOpensWithItsAnswersAndUnchanged) {
    Ejecuta(QStringLiteral("INSERT INTO TMPFQVGPEREXTRA (tip_doc_d, doc_id_d, periodo, formulario, num_corr_perd, fec_perd_extra, ind_perd_cub, "
                           "ind_hech_inut, ind_hech_delic, fec_res_judic, ind_ident_juz, mto_caso_fort, mto_del_comet, cnumero) "
                           "VALUES (6, ?, '2019', '0QVZ', 3, '2019-05-10', '1', '0', '1', '2019-06-01', '2', '900', '', '0')"),
            {kRuc});
    auto d = Abre(2, {{"sNumPerdida", QStringLiteral("3")}});
    EXPECT_EQ(C<CajaFecha>(d.get(), "mkeFecResolJudic")->Texto(), QStringLiteral("01/06/2019"));
    EXPECT_EQ(C<QComboBox>(d.get(), "cboIdentifJuzgado")->currentText().right(10).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(C<QLineEdit>(d.get(), "txtValor(0)")->text(), QStringLiteral("900"));
    EXPECT_FALSE(d->bCambio);
    d->Salir();
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_FALSE(d->isVisible());
}

}  // namespace
