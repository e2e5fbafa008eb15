// The additions and deductions of a concession or block, by legal concept.
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

#include "ApoyoAnexos.h"
#include "AsistenteAdicDeducMH.h"
#include "CajaImporte.h"

class PruebaAdicDeduc : public PruebaAnexos {
protected:
    void SetUp() override {
        PruebaAnexos::SetUp();
        Ajena("frmLstDetalleCredReinvers", "sTotal", {"1,500"});
    }
    QString Abre(const char* clave, const char* tipo = "M", bool historico = false) {
        return Vb::Texto(AbreDetalle(kRuc, 0, QString::fromLatin1(clave), {}, {}, historico, {},
                                     {" 2", "C1", QString::fromLatin1(tipo)}));
    }
    static QVariantMap Adiciones() {
        return Fila(
            QStringLiteral("SELECT * FROM TMPFQVRADMINH WHERE nro_anexo = 2 AND num_conc_lote = 'C1'"));
    }
    static void Guardada(std::initializer_list<std::pair<const char*, const char*>> columnas) {
        QString c = QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, num_conc_lote");
        QVariantList v = K() + QVariantList{2, "C1"};
        for (const auto& [col, val] : columnas) {
            c += QStringLiteral(", ") + QLatin1String(col);
            v << QString::fromLatin1(val);
        }
        Inserta("TMPFQVRADMINH", c, v);
    }
};

TEST_F(PruebaAdicDeduc, ImportesPorConceptoYSuTotal) {
    AlAbrir<AsistenteConceptos>("DetAdicionesMH", [](AsistenteConceptos* a) {
        Activa(a);
        EXPECT_EQ(a->windowTitle(), "Mineras - Asistente de Cálculo de Adiciones - Anexo  2");
        Teclea(a, "TxtMonto(16)", "12345678901");  // ten characters at most while typing
        EXPECT_EQ(a->TxtMonto(16)->text(), "1234567890");
        a->TxtMonto(16)->setText("1234567");
        Teclea(a, "TxtMonto(28)", "3");
        EXPECT_EQ(a->TxtMonto(16)->text(), "1,234,567");
        EXPECT_EQ(a->TxtTotal->text(), "1,234,570");
        Pulsa(a, "CmdGrabar");
    });
    EXPECT_EQ(Abre("DetAdicionesMH"), "1234570");
    const QVariantMap r = Adiciones();
    EXPECT_EQ(r["mto_adicion_17"], "1234567");
    EXPECT_EQ(r["mto_adicion_29"], "3");
    EXPECT_EQ(r["mto_adicion_1"], "");
    EXPECT_EQ(r["mto_adicion_tot"], "1234570");
    EXPECT_EQ(r["cnumero"], "000000");

    // Opened again and left as it was: the same row and total; every box emptied: no row.
    AlAbrir<AsistenteConceptos>("DetAdicionesMH", [](AsistenteConceptos* a) { Pulsa(a, "CmdGrabar"); });
    EXPECT_EQ(Abre("DetAdicionesMH"), "1234570");
    EXPECT_EQ(Adiciones(), r);
    AlAbrir<AsistenteConceptos>("DetAdicionesMH", [](AsistenteConceptos* a) {
        a->TxtMonto(16)->clear();
        a->TxtMonto(28)->clear();
        EXPECT_EQ(a->TxtTotal->text(), "");
        Pulsa(a, "CmdGrabar");
    });
    EXPECT_EQ(Abre("DetAdicionesMH"), "");
    EXPECT_EQ(Cuenta("TMPFQVRADMINH"), 0);
}

// Nine digits typed, left, entered and left again: shown, stored and handed back whole.
TEST_F(PruebaAdicDeduc, NueveCifrasSeMuestranGuardanYDevuelvenEnteras) {
    QStringList vistos;
    AlAbrir<AsistenteConceptos>("DetAdicionesMH", [&](AsistenteConceptos* a) {
        Activa(a);
        Teclea(a, "TxtMonto(16)", "123456789");
        for (int vez = 0; vez < 2; ++vez) {
            a->TxtMonto(28)->setFocus();
            vistos << a->TxtMonto(16)->text();
            a->TxtMonto(16)->setFocus();
            vistos << a->TxtMonto(16)->text();
        }
        a->TxtMonto(28)->setFocus();
        vistos << a->TxtTotal->text();
        Pulsa(a, "CmdGrabar");
    });
    EXPECT_EQ(Abre("DetAdicionesMH"), "123456789");
    EXPECT_EQ(vistos, QStringList({"123,456,789", "123456789", "123,456,789", "123456789", "123,456,789"}));
    EXPECT_EQ(Adiciones()["mto_adicion_17"], "123456789");
    EXPECT_EQ(Adiciones()["mto_adicion_tot"], "123456789");
}

TEST_F(PruebaAdicDeduc, OtrosDesdeSuListaYCancelarGuardaSoloOtros) {
    Guardada({{"mto_adicion_1", "100"}, {"mto_adicion_tot", "999"}});
    AlAbrir<AsistenteConceptos>("DetAdicionesMH", [](AsistenteConceptos* a) {
        Activa(a);
        EXPECT_EQ(a->TxtTotal->text(), "999");  // the stored total shows until a box changes
        Teclea(a, "TxtMonto(1)", "500");
        a->TxtMonto(26)->setFocus();
        QTest::keyClick(a->TxtMonto(26), Qt::Key_7);  // a digit opens the list, and is not typed
        EXPECT_EQ(a->TxtMonto(26)->text(), "1,500");
        Pulsa(a, "CmdCancelar");
    });
    EXPECT_EQ(Abre("DetAdicionesMH"), "1600");
    const QVariantMap r = Adiciones();
    EXPECT_EQ(r["mto_adicion_1"], "100");  // what was typed is not kept by Cancelar
    EXPECT_EQ(r["mto_adicion_2"], "");
    EXPECT_EQ(r["mto_adicion_27"], "1500");
    EXPECT_EQ(r["mto_adicion_tot"], "1600");
    const auto listas = Abiertas("frmLstDetalleCredReinvers");
    ASSERT_EQ(listas.size(), 1u);
    EXPECT_EQ(listas[0]["sCasilla"], "1");
    EXPECT_EQ(listas[0]["sNumAnexo"], " 2");
    EXPECT_EQ(listas[0]["sNumLote_Con"], "C1");
    EXPECT_EQ(listas[0]["sTipo"], "H");
}

TEST_F(PruebaAdicDeduc, DeduccionesYPaginasDeAdiciones) {
    // Cancelar of a concession without a row adds its key and the total 0.
    AlAbrir<AsistenteConceptos>("DetDeduccionesMH", [](AsistenteConceptos* a) {
        EXPECT_EQ(a->windowTitle(), "Hidrocarburos - Asistente de Cálculo de Deducciones - Anexo  2");
        Pulsa(a, "CmdCancelar");
    });
    EXPECT_EQ(Abre("DetDeduccionesMH", "m"), "0");
    EXPECT_EQ(Vb::Texto(dbBase.Valor("SELECT mto_deduc_tot || '/' || mto_deduc_8 FROM TMPFQVRDEMINH")), "0/");

    AlAbrir<AsistenteConceptos>("DetAdicionesMH", [](AsistenteConceptos* a) {
        Activa(a);
        EXPECT_TRUE(a->Pagina(0)->isVisible());
        EXPECT_FALSE(a->Pagina(1)->isVisible());
        a->VScroll1->setValue(2);
        a->TxtMonto(12)->setFocus();
        QTest::keyClick(a->TxtMonto(12), Qt::Key_Return);
        EXPECT_TRUE(a->Pagina(1)->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), a->TxtMonto(12));
        a->VScroll1->setValue(3);
        EXPECT_TRUE(a->Pagina(2)->isVisible());
        Pulsa(a, "CmdGrabar");
    });
    EXPECT_EQ(Abre("DetAdicionesMH"), "");
}

TEST_F(PruebaAdicDeduc, CopiaEnviadaSoloSeMuestra) {
    Ajena("frmLstDetalleCredReinvers", "sTotal", {""});  // the sent copy has no other additions
    Guardada({{"mto_adicion_1", "100"}, {"mto_adicion_tot", "100"}});
    AlAbrir<AsistenteConceptos>("DetAdicionesMH", [](AsistenteConceptos* a) {
        Activa(a);
        EXPECT_TRUE(a->CmdGrabar->isHidden());
        EXPECT_TRUE(a->TxtMonto(0)->isReadOnly());
        QTest::mouseDClick(a->TxtMonto(26), Qt::LeftButton);  // the list still opens, to be read
        Pulsa(a, "CmdCancelar");
    });
    EXPECT_EQ(Abre("DetAdicionesMH", "M", true), "100");
    EXPECT_EQ(Abiertas("frmLstDetalleCredReinvers").size(), 1u);
    EXPECT_EQ(Adiciones()["mto_adicion_27"], "");  // nothing written for a sent copy
}
