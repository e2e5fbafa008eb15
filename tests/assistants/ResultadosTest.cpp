// The income-statement assistants: cost of sales (464), income by source,
// legal distribution and disposal, and the mining other expenses.
#include <QPushButton>
#include <QTabWidget>

#include "ApoyoAsistentes.h"
#include "CajaImporte.h"

namespace {

QStringList FilasCostos() {
    return PruebaAsistentes::Filas(
        "SELECT casilla, i_valor FROM TMPFQVWDET WHERE doc_id_d = ? ORDER BY casilla", {kRuc});
}

using Costos = PruebaAsistentes;

TEST_F(Costos, ExistenciasYSuInventarioFinal) {
    guion["frmcostos"] = [](QDialog* w) {
        EXPECT_EQ(w->windowTitle(), "Costos de Ventas - Casilla 464");
        Escribe(w, "txtmonto(755)", "5000");
        Escribe(w, "txtmonto(756)", "2000");
        auto* final = Hijo<CajaImporte>(w, "txtmonto(757)");
        final->setFocus();
        QTest::keyClicks(final, "1000");
        EXPECT_EQ(Texto(w, "txtmonto(758)"), "6000");
        final->clearFocus();
        EXPECT_EQ(final->text(), "(1,000)");
        final->setFocus();
        EXPECT_EQ(final->text(), "1000");
        final->clearFocus();
        EXPECT_EQ(Texto(w, "txtmonto(758)"), "6000");
        Pulsa(w, "cmdGrabar");
    };
    EXPECT_EQ(Abre("frmcostos", {}, {}, {0.0, "", ""}).toString(), "6000");
    EXPECT_EQ(FilasCostos(), (QStringList{"755|5000", "756|2000", "757|-1000", "758|6000"}));
}

TEST_F(Costos, OtrosConceptosNegativosYSuCasilla) {
    Casilla("TMPFQVWDET", "759", "1000");
    guion["frmcostos"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "txtmonto(759)"), "1,000");
        auto* otros = Hijo<CajaImporte>(w, "txtmonto(792)");
        otros->setFocus();
        QTest::keyClicks(otros, "300-");  // the minus goes in front
        EXPECT_EQ(otros->text(), "-300");
        QTest::keyClicks(otros, "-");  // a second one is dropped
        otros->clearFocus();
        EXPECT_EQ(otros->text(), "(300)");
        EXPECT_EQ(Texto(w, "txtmonto(762)"), "700");
        EXPECT_EQ(Texto(w, "txtmonto(771)"), "700");
        Escribe(w, "txtmonto(791)", "0");
        // A computed box that can be typed into takes its value back at once.
        Escribe(w, "txtmonto(762)", "5");
        EXPECT_EQ(Texto(w, "txtmonto(762)"), "700");
        // The minus key is not taken outside "Otros Conceptos".
        Escribe(w, "txtmonto(760)", "-");
        EXPECT_EQ(Texto(w, "txtmonto(760)"), "");
        Pulsa(w, "cmdGrabar");
    };
    EXPECT_EQ(Abre("frmcostos", {}, {}, {"1000", "", "(1,000)"}).toString(), "700");
    EXPECT_EQ(FilasCostos(), (QStringList{"592|-300", "758|0", "759|1000", "762|700", "765|700", "768|700",
                                          "771|700", "791|0"}));
    guion["frmcostos"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "txtmonto(792)"), "(300)");
        Pulsa(w, "cmdCancelar");
    };
    EXPECT_EQ(Abre("frmcostos", {}, {}, {"700", "", "(700)"}).toString(), "700");
}

// The checks of "Aceptar": a negative subtotal, and an "Otros Conceptos"
// amount that is no number (a lone minus sign).
TEST_F(Costos, ChequeosDeAceptar) {
    const struct {
        const char* caja;
        const char* texto;
        const char* mensaje;
    } casos[] = {{"txtmonto(761)", "5", "El Consumo de Materia Prima no puede ser negativo "},
                 {"txtmonto(774)", "5", "El Costo  de Consumo de Materiales no puede ser negativo "},
                 {"txtmonto(795)", "-", "El monto de Otros Conceptos no es un número válido"}};
    for (const auto& c : casos) {
        mensajes_->Limpia();
        bool abierta = false;
        guion["frmcostos"] = [&](QDialog* w) {
            Escribe(w, c.caja, c.texto);
            Pulsa(w, "cmdGrabar");
            abierta = w->isVisible();
            Pulsa(w, "cmdCancelar");
        };
        // Left by "Cancelar": the casilla was blank and stays blank.
        EXPECT_EQ(Abre("frmcostos", {}, {}, {"0", "", ""}).toString(), "") << c.caja;
        EXPECT_TRUE(abierta) << c.caja;
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << c.caja;
        EXPECT_EQ(mensajes_->mensajes[0].texto, c.mensaje);
        EXPECT_TRUE(FilasCostos().isEmpty());
    }
    // A negative cost of services in process is accepted.
    guion["frmcostos"] = [](QDialog* w) {
        Escribe(w, "txtmonto(512)", "40");
        EXPECT_EQ(Texto(w, "txtmonto(516)"), "-40");
        Pulsa(w, "cmdGrabar");
    };
    EXPECT_EQ(Abre("frmcostos", {}, {}, {"0", "", ""}).toString(), "-40");
}

TEST_F(Costos, VacioDevuelveVacioYCopiaEnviadaSoloSeMira) {
    Casilla("TMPFQVWDET", "756", "10");
    guion["frmcostos"] = [](QDialog* w) {
        Hijo(w, "txtmonto(756)")->clear();
        Hijo(w, "txtmonto(758)")->clear();
        Pulsa(w, "cmdGrabar");
    };
    EXPECT_EQ(Abre("frmcostos", {}, {}, {"10", "", "(10)"}).toString(), "");
    EXPECT_TRUE(FilasCostos().isEmpty());
    Casilla("TMPFQVWDET", "756", "10");
    guion["frmcostos"] = [](QDialog* w) {
        EXPECT_TRUE(Hijo(w, "txtmonto(756)")->isReadOnly());
        EXPECT_FALSE(Hijo<QPushButton>(w, "cmdGrabar")->isVisible());
        w->close();
    };
    EXPECT_EQ(Abre("frmcostos", {}, {}, {"10", "", "(10)"}, 1, true, "001").toString(), "10");
}

TEST_F(Costos, UnaFallaAlGrabarDejaLasFilas) {
    Casilla("TMPFQVWDET", "755", "10");
    FallaAlInsertar("TMPFQVWDET", "NEW.casilla = '758'");
    guion["frmcostos"] = [](QDialog* w) {
        Escribe(w, "txtmonto(756)", "5");
        Pulsa(w, "cmdGrabar");
        EXPECT_TRUE(w->isVisible());
        Pulsa(w, "cmdCancelar");
    };
    EXPECT_EQ(Abre("frmcostos", {}, {}, {"10", "", "(10)"}).toString(), "10");
    EXPECT_EQ(FilasCostos(), QStringList{"755|10"});
}

// ---- Income by source ----

using Partes = PruebaAsistentes;

TEST_F(Partes, IngresosFinancierosEnSuCuadro) {
    aDetCasillas2.Fija(473, 657, "99");  // a stored column total stands until a part changes
    guion["frmPerGan2015"] = [](QDialog* w) {
        EXPECT_EQ(w->windowTitle(), "Detalle de la casilla 473");
        EXPECT_EQ(Texto(w, "TxtTotal(0)"), "99");
        Escribe(w, "TxtMonto(0)", "1000");
        Escribe(w, "TxtMonto(2)", "200");
        Escribe(w, "TxtMonto(1)", "30");
        Escribe(w, "TxtMonto(3)", "4");
        const std::pair<const char*, const char*> totales[] = {{"TxtTotal(0)", "1,030"},
                                                               {"TxtTotal(1)", "204"},
                                                               {"TxtTotal(2)", "1,200"},
                                                               {"TxtTotal(3)", "34"},
                                                               {"TxtTotal(4)", "1,234"}};
        for (const auto& [caja, t] : totales) EXPECT_EQ(Texto(w, caja), t) << caja;
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmpergan2015", "473", "473", {"", "", "", ""}).toString(), "1,234");
    const std::pair<int, const char*> celdas[] = {{652, "1,000"}, {653, "200"}, {654, "30"},    {655, "4"},
                                                  {650, "1,200"}, {651, "34"},  {657, "1,030"}, {658, "204"}};
    for (const auto& [c, t] : celdas) EXPECT_EQ(aDetCasillas2(473, c), t) << c;
}

TEST_F(Partes, DosFuentesSinSegundaColumna) {
    aDetCasillas2.Fija(461, 670, "500");
    guion["frmPerGan2015"] = [](QDialog* w) {
        EXPECT_EQ(w->property("HelpContextID").toInt(), 1056);
        EXPECT_EQ(Texto(w, "TxtTotal(0)"), "500");
        // The parts of the second column are neither shown nor reached by Tab.
        EXPECT_FALSE(Hijo(w, "TxtMonto(2)")->isVisible());
        auto* b = Hijo(w, "TxtMonto(1)");
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "TxtMonto(0)");
        Hijo(w, "TxtMonto(0)")->clear();
        EXPECT_EQ(Texto(w, "TxtTotal(0)"), "");
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmpergan2015", "461", "461", {"500", "", "", ""}).toString(), "0");
    EXPECT_EQ(aDetCasillas2(461, 670), "");
    guion["frmPerGan2015"] = [](QDialog* w) {
        Escribe(w, "TxtMonto(0)", "8");
        Pulsa(w, "cmdCancelar");
    };
    EXPECT_EQ(Abre("frmpergan2015", "475", "475", {"-1,500", "", "", ""}).toString(), "1500");
    EXPECT_EQ(aDetCasillas2(475, 672), "");
}

// ---- Legal distribution and disposal ----

// The cells of a reopened return hold the stored plain digits: the parts,
// totals and limits the user is not in show them with their separators, as
// typed and left.
TEST_F(Partes, CeldasDeUnaDeclaracionReabiertaConSeparadores) {
    aDetCasillas2.Fija(473, 653, "1500000");
    aDetCasillas2.Fija(473, 657, "1500000");
    aDetCasillas.Fija(477, 433, "2500000");
    aDetCasillas2.Fija(540, 696, "3000000");
    guion["frmPerGan2015"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "TxtMonto(2)"), "1,500,000");
        EXPECT_EQ(Texto(w, "TxtTotal(0)"), "1,500,000");
        Pulsa(w, "cmdCancelar");
    };
    Abre("frmpergan2015", "473", "473", {"", "", "", ""});
    guion["frmPerGan"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "TxtMonto(1)"), "2,500,000");
        Pulsa(w, "cmdCancelar");
    };
    Abre("frmpergan", "477", "477", {"", "", "", ""});
    guion["frmAdicDeducOtros"] = [](QDialog* d) {
        EXPECT_EQ(Texto(d, "txtmonto1(1)"), "3,000,000");
        Pulsa(d, "cmdCancelar");
    };
    Abre("frmAdicDeducOtros", "", "540", {"103", "Representación", "1000", "4000"});
}

TEST_F(Partes, DistribucionLegalYEnajenacion) {
    guion["frmPerGan"] = [](QDialog* w) {
        EXPECT_EQ(w->windowTitle(), "Distribución Legal de la Renta");
        Escribe(w, "TxtMonto(0)", "100");
        Escribe(w, "TxtMonto(4)", "2000");
        EXPECT_EQ(Texto(w, "TxtTotal"), "2,100");
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmpergan", "486", "486", {"", "", "", ""}).toString(), "2,100");
    EXPECT_EQ(aDetCasillas(486, 434), "100");
    EXPECT_EQ(aDetCasillas(486, 438), "2,000");
    guion["frmPerGan"] = [](QDialog* w) {
        EXPECT_EQ(w->windowTitle(), "Enajenación de Valores y Bienes Muebles");
        EXPECT_FALSE(Hijo(w, "TxtMonto(2)")->isVisible());
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmpergan", "477", "477", {"", "", "", ""}).toString(), "0");
}

// One row per annex and concession: a mining concession and a hydrocarbon
// block typed alike keep rows of their own.
TEST_F(Partes, DistribucionDeUnAnexoPorAnexoYConcesion) {
    ASSERT_FALSE(
        dbBase
            .Ejecuta("INSERT INTO TMPFQVJDISLEG (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, "
                     "num_conc_lote, mto_tra, mto_tot) VALUES (6, ?, '2019', '0QVZ', 2, 'C-1', '-70', '70')",
                     {kRuc})
            .Hay());
    guion["frmPerGan"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "TxtMonto(0)"), "");  // the other annex's row is not this one's
        Escribe(w, "TxtMonto(1)", "40");
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmpergan", "", "", {"", "1", "C-1", "M"}).toString(), "40");
    const QString sql = "SELECT nro_anexo, mto_tra, mto_com, mto_tot FROM TMPFQVJDISLEG ORDER BY nro_anexo";
    EXPECT_EQ(Filas(sql), (QStringList{"1||40|40", "2|-70|~|70"}));
    guion["frmPerGan"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "TxtMonto(0)"), "70");  // shown without sign
        EXPECT_EQ(Texto(w, "TxtTotal"), "70");
        Hijo(w, "TxtMonto(0)")->clear();
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmpergan", "", "", {"70", "2", "C-1", "H"}).toString(), "");
    EXPECT_EQ(Filas(sql), QStringList{"1||40|40"});
}

// ---- Mining other expenses ----

TEST_F(Partes, OtrosGastosMinerosPorAnexoYConcesion) {
    guion["frmMinOtros"] = [](QDialog* w) {
        EXPECT_EQ(w->windowTitle(), "Otros Gastos");
        Escribe(w, "TxtMonto(0)", "900");
        EXPECT_EQ(Texto(w, "TxtTotal"), "");  // sales are not an expense
        Escribe(w, "TxtMonto(1)", "10000");
        Escribe(w, "TxtMonto(2)", "2500");
        EXPECT_EQ(Texto(w, "TxtTotal"), "12,500");
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmMinOtros", "", "", {"", "1", "C-9"}).toString(), "12,500");
    guion["frmMinOtros"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "TxtMonto(1)"), "");
        Escribe(w, "TxtMonto(2)", "7");
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmMinOtros", "", "", {"", "2", "C-9"}).toString(), "7");
    const QString sql =
        "SELECT nro_anexo, mto_ventas, mto_gas_dir, mto_gas_ind, mto_tot FROM TMPFQVUOTRGAS ORDER BY "
        "nro_anexo";
    EXPECT_EQ(Filas(sql), (QStringList{"1|900|10000|2500|12500", "2|||7|7"}));
    guion["frmMinOtros"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "TxtMonto(1)"), "10,000");
        for (const char* c : {"TxtMonto(0)", "TxtMonto(1)", "TxtMonto(2)"}) Hijo(w, c)->clear();
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmMinOtros", "", "", {"12,500", "1", "C-9"}).toString(), "");
    EXPECT_EQ(Filas(sql), QStringList{"2|||7|7"});
    guion["frmMinOtros"] = [](QDialog* w) {
        EXPECT_TRUE(Hijo(w, "TxtMonto(2)")->isReadOnly());
        EXPECT_FALSE(Hijo<QPushButton>(w, "CmdGrabar")->isVisible());
        Pulsa(w, "cmdCancelar");
    };
    EXPECT_EQ(Abre("frmMinOtros", "", "", {"12,345", "2", "C-9"}, 1, true, "001").toString(), "12345");
}

}  // namespace
