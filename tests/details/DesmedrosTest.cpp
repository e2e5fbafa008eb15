// The impairment entry dialog: the witness decides the fields, the 8-day rule, the numbering.
#include <QPushButton>

#include "PruebaRegistro.h"
#include "registros/frmDetalleDesmedros.h"

namespace {

using PruebaDesmedros = PruebaRegistro<frmDetalleDesmedros>;

void Notario(QWidget* d, const QString& numero, const QString& com, const QString& des, const QString& monto = QStringLiteral("10")) {
    Elige(d, "cboDestruccionEfectuada", QStringLiteral("1"), true);
    Texto(d, "txtNumDoc", numero);
    Texto(d, "txtNombres", QStringLiteral("NOTARIA LOPEZ"));
    Texto(d, "mkeFecComTavro", com);
    Texto(d, "mkeFecDestrucc", des);
    Texto(d, "txtImporteDesmedro", monto);
}

void Juez(QWidget* d, const QString& juzgado, const QString& com = QStringLiteral("01/12/2019"),
          const QString& des = QStringLiteral("09/12/2019")) {
    Elige(d, "cboDestruccionEfectuada", QStringLiteral("2"), true);
    Texto(d, "txtJuzgado", juzgado);
    Texto(d, "mkeFecComTavro", com);
    Texto(d, "mkeFecDestrucc", des);
    Texto(d, "txtImporteDesmedro", QStringLiteral("00150"));
}

class ReglasDesmedros : public PruebaDesmedros, public ::testing::WithParamInterface<CasoRegla> {};

TEST_P(ReglasDesmedros, FirstFailureIsShownAndFocused) {
    auto d = Abre(1);
    CompruebaRegla(d.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Desmedros, ReglasDesmedros,
    ::testing::Values(
        CasoRegla{"SinTestigo", [](QWidget*) {}, "Debe seleccionar ante quien fue efectuada la destrucción.", "cboDestruccionEfectuada"},
        CasoRegla{"RucDelDeclarante", [](QWidget* d) { Notario(d, kRuc, "01/12/2019", "09/12/2019"); },
                  "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc"},
        CasoRegla{"JuzgadoDeGuiones", [](QWidget* d) { Juez(d, "---"); }, "La identificación Juzgado de Paz es inválida.", "txtJuzgado"},
        CasoRegla{"ComunicacionAntesDeDiciembre", [](QWidget* d) { Juez(d, "JP-1", "30/11/2018", "09/12/2019"); },
                  "La fecha de comunicación previa a TAVRO no es Válida.", "mkeFecComTavro"},
        CasoRegla{"ComunicacionDespuesDelEjercicio", [](QWidget* d) { Juez(d, "JP-1", "01/01/2020", "09/01/2020"); },
                  "La fecha de comunicación previa a TAVRO no es Válida.", "mkeFecComTavro"},
        CasoRegla{"DestruccionFutura", [](QWidget* d) { Juez(d, "JP-1", "01/12/2019", "16/03/2020"); },
                  "La fecha de destrucción no es Válida.", "mkeFecDestrucc"},
        CasoRegla{"SieteDias", [](QWidget* d) { Juez(d, "JP-1", "01/12/2019", "08/12/2019"); },
                  "La Fecha de Destrucción deberá ser MAYOR ó IGUAL a 8 días de la Fecha de comunicación previa a TAVRO.", ""},
        CasoRegla{"MontoCero", [](QWidget* d) { Notario(d, RucValido(), "01/12/2018", "15/03/2020", "000"); },
                  "El importe del desmedro debe ser mayor a 0.", "txtImporteDesmedro"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PruebaDesmedros, TheWitnessOpensOneSideAndEmptiesTheOther) {
    auto d = Abre(1);
    Notario(d.get(), RucValido(), QStringLiteral("01/12/2019"), QStringLiteral("09/12/2019"));
    EXPECT_TRUE(C<QComboBox>(d.get(), "cboTipoDocumento")->currentText().startsWith(QLatin1String("06")));
    EXPECT_FALSE(C(d.get(), "cboTipoDocumento")->isEnabled());
    EXPECT_FALSE(C(d.get(), "txtJuzgado")->isEnabled());
    Elige(d.get(), "cboDestruccionEfectuada", QStringLiteral("2"), true);
    EXPECT_TRUE(C<QLineEdit>(d.get(), "txtNumDoc")->text().isEmpty());
    EXPECT_TRUE(C<QLineEdit>(d.get(), "txtNombres")->text().isEmpty());
    EXPECT_FALSE(C(d.get(), "txtNumDoc")->isEnabled());
    EXPECT_TRUE(C(d.get(), "txtJuzgado")->isEnabled());
}

TEST_F(PruebaDesmedros, RowsAreNumberedAboveTheHighestAndTheCourtRowTakesItsFixedDocument) {
    for (int n : {1, 2, 5})
        Ejecuta(QStringLiteral("INSERT INTO TMPFQVGDESMEDROS (tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm, ind_destruccion, "
                               "tip_documento, num_documento, id_juzg_paz, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, 2, 0, "
                               "'000000000000000', 'JP', '0')"),
                {kRuc, n});
    auto d = Abre(1);
    Juez(d.get(), QStringLiteral(" JP-7 "));
    d->Grabar();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGDESMEDROS"),
                    QStringLiteral("num_corr_desm, ind_destruccion, tip_documento, num_documento, des_ape_nom, id_juzg_paz, fec_com_tavro, "
                                   "fec_destruccion, mto_desmedro, cnumero"),
                    QStringLiteral("num_corr_desm DESC LIMIT 1")),
              QStringList{QStringLiteral("6|2|0|000000000000000||JP-7|2019-12-01|2019-12-09|150|000000")});
    // Opened to change, the witness side is shown locked; the dates and amount are saved.
    auto m = Abre(2, {{"sIndDestrucc", QStringLiteral("2")}, {"sIndJuzPaz", QStringLiteral("JP-7")}, {"sNumDesmedro", QStringLiteral("6")}});
    EXPECT_EQ(C<QLineEdit>(m.get(), "txtJuzgado")->text(), QStringLiteral("JP-7"));
    for (const char* k : {"cboDestruccionEfectuada", "txtJuzgado", "txtNumDoc"}) EXPECT_FALSE(C(m.get(), k)->isEnabled()) << k;
    Texto(m.get(), "txtImporteDesmedro", QStringLiteral("900"));
    m->Grabar();
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGDESMEDROS"), QStringLiteral("id_juzg_paz, mto_desmedro"), QStringLiteral("num_corr_desm DESC LIMIT 1")),
              QStringList{QStringLiteral("JP-7|900")});
}

// The court is a key column: a notary's row holds an empty text there, which
// the work table takes (a Null made every notary's impairment fail to save).
TEST_F(PruebaDesmedros, ANotarysRowIsSavedWithAnEmptyCourt) {
    auto d = Abre(1);
    Notario(d.get(), RucValido(), QStringLiteral("01/12/2019"), QStringLiteral("09/12/2019"), QStringLiteral("75"));
    d->Grabar();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGDESMEDROS"),
                    QStringLiteral("ind_destruccion, tip_documento, num_documento, des_ape_nom, ifnull(id_juzg_paz, 'NULL'), mto_desmedro"),
                    QStringLiteral("num_corr_desm")),
              QStringList{QStringLiteral("1|6|") + RucValido() + QStringLiteral("|NOTARIA LOPEZ||75")});
}

}  // namespace
