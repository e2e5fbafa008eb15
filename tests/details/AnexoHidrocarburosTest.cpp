// The hydrocarbon annex window, opened by its key as the declaration's list opens it.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "AnexoHidrocarburos.h"
#include "ApoyoAnexos.h"
#include "AsistenteAdicDeducMH.h"
#include "CajaFecha.h"
#include "CajaImporte.h"

class PruebaHidrocarburos : public PruebaAnexos {
protected:
    void SetUp() override {
        PruebaAnexos::SetUp();
        Ajena("frmPerGan", "sTotal", {"1,500"});
        Ajena("frmLstDetalleCredReinvers", "sTotal", {});
    }
    static void Completa(frmDetalleHidrocarburos* w) {
        Escribe(w, {{0, "l88"}, {1, "lote norte"}});
        Fecha(w->mkeFecFirma, "01/06/2000");
        Fecha(w->mkeFecVigencia, "01/06/2000");
        Escribe(w, {{4, "19"},
                    {5, "1000"},
                    {6, "1100"},
                    {7, "-100"},
                    {8, "100000"},
                    {9, "60000"},
                    {10, "5000"},
                    {13, "10000"},
                    {25, "29.5"}});
    }
    static void Fila(const QString& lote, int anexo,
                     std::initializer_list<std::pair<const char*, const char*>> columnas) {
        QString c = QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, nro_lote, cnumero");
        QVariantList v = K() + QVariantList{anexo, lote, "000000"};
        for (const auto& [col, val] : columnas) {
            c += QStringLiteral(", ") + QLatin1String(col);
            v << QString::fromUtf8(val);
        }
        Inserta("TMPFQVJHIDROCAR", c, v);
    }
    static QVariantMap Lote(const QString& lote) {
        return PruebaAnexos::Fila(QStringLiteral("SELECT * FROM TMPFQVJHIDROCAR WHERE nro_lote = ?"), {lote});
    }
    static std::unique_ptr<frmDetalleHidrocarburos> Ventana(const QString& anexo,
                                                            const QString& lote = QString(),
                                                            bool perdidaOtros = true) {
        auto w = std::make_unique<frmDetalleHidrocarburos>();
        w->sRuc = kRuc;
        w->iAccion = lote.isEmpty() ? 1 : 2;
        w->sNumAnexo = anexo;
        w->sNumLote = lote;
        w->bActivaRei = true;
        w->bActivaPerdOtrCont = perdidaOtros;
        w->Form_Load();
        Activa(w.get());
        return w;
    }
};

TEST_F(PruebaHidrocarburos, NuevosLotesSeGuardanUnoTrasOtro) {
    Fila("L1", 1, {});
    Fila("L2", 2, {});
    AlAbrir<frmDetalleHidrocarburos>("frmDetalleHidrocarburos", [&](frmDetalleHidrocarburos* w) {
        Activa(w);
        EXPECT_EQ(w->lblTab2(0)->text(), "Anexo  3");
        Completa(w);
        AlAbrir<AsistenteConceptos>("DetAdicionesMH", [](AsistenteConceptos* a) {
            EXPECT_EQ(a->windowTitle(), "Hidrocarburos - Asistente de Cálculo de Adiciones - Anexo  3");
            Activa(a);
            Teclea(a, "TxtMonto(28)", "2000");
            Pulsa(a, "CmdGrabar");
        });
        w->txtValor(18)->setFocus();
        QTest::keyClick(w->txtValor(18), Qt::Key_5);  // a digit opens the assistant and is not typed
        w->txtValor(14)->setFocus();
        QTest::keyClick(w->txtValor(14), Qt::Key_Return);  // the legal distribution
        w->CmdCancelar->setFocus();
        const std::pair<int, const char*> cajas[] = {{14, "(1,500)"}, {15, "33,500"}, {18, "2,000"},
                                                     {20, "35,500"},  {24, "35,500"}, {27, "10,473"},
                                                     {7, "(100)"}};
        for (const auto& [n, t] : cajas) EXPECT_EQ(w->txtValor(n)->text(), t) << "casilla " << n;
        EXPECT_TRUE(w->txtValor(23)->isEnabled());  // a taxable income opens the Amazonía box
        Pulsa(w, "CmdGrabar");
        EXPECT_EQ(w->lblTab2(0)->text(), "Anexo  4");
        Completa(w);
        Escribe(w, {{0, "x"}});
        Pulsa(w, "CmdGrabar");
        Pulsa(w, "CmdCancelar");
    });
    AbreDetalle(kRuc, 1, QStringLiteral("frmDetalleHidrocarburos"), {}, {}, false, {}, {"2", "", "1", "1"});
    EXPECT_EQ(mensajes_->Textos(), "");
    const QVariantMap a = Lote("L88");
    const std::pair<const char*, const char*> esperado[] = {{"nro_anexo", "3"},
                                                            {"des_activ_rel", "LOTE NORTE"},
                                                            {"fec_vigen_conv", "2000-06-01"},
                                                            {"mto_tot_patrim", "-100"},
                                                            {"mto_cost_vntas", "-60000"},
                                                            {"mto_dis_le_rta", "-1500"},
                                                            {"mto_adiciones", "2000"},
                                                            {"mto_tot_renta", "35500"},
                                                            {"mto_tot_perdida", "0"},
                                                            {"tasa_imp_renta", "29.50"},
                                                            {"mto_imp_renta", "10473"},
                                                            {"mto_per_ot_cnt", ""},
                                                            {"ind_sistema", ""},
                                                            {"cnumero", "000000"}};
    for (const auto& [c, v] : esperado) EXPECT_EQ(Vb::Texto(a[c]), QString::fromUtf8(v)) << c;
    EXPECT_EQ(Lote("L88X")["nro_anexo"].toInt(), 4);
    const auto distribucion = Abiertas("frmPerGan");
    ASSERT_EQ(distribucion.size(), 1u);
    EXPECT_EQ(distribucion[0]["sNumAnexo"], " 3");
    EXPECT_EQ(distribucion[0]["sNumLote_Con"], "L88");
    EXPECT_EQ(distribucion[0]["sTipo"], "H");
}

TEST_F(PruebaHidrocarburos, ChequeosPropiosDelLote) {
    struct Caso {
        const char* que;
        std::initializer_list<std::pair<int, const char*>> cajas;
        const char* mensaje;
        const char* foco;
    };
    const Caso casos[] = {
        {"sin descripción",
         {{1, ""}},
         "Debe registrar el N°de Lote en Exploración y/o Explotación o Actividad y la Descripción del Lote "
         "en "
         "Exploración y/o Explotación o Actividad.",
         "txtValor(0)"},
        {"tasa sobre 100",
         {{25, "100.5"}},
         "La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100",
         "txtValor(25)"},
        {"balance",
         {{6, "400"}, {7, "500"}},
         "El Activo debe ser igual al pasivo más patrimonio.",
         "txtValor(5)"},
        {"pérdida de otros contratos mayor",
         {{17, "1500"}, {21, "(1,000)"}},
         "La Pérdida de otros contratos o activid. Relacionada no puede ser mayor S/  500",
         "txtValor(17)"},
        {"pérdida de otros contratos no cero",
         {{17, "400"}, {21, "(1,000)"}},
         "Debe considerar las pérdidas de otros contratos o activid. Relacionadas como cero S/  0.00",
         "txtValor(17)"},
    };
    for (const Caso& c : casos) {
        mensajes_->Limpia();
        auto w = Ventana("0");
        Completa(w.get());
        for (const auto& [n, t] : c.cajas) w->FijaTexto(n, QString::fromUtf8(t));
        Pulsa(w.get(), "CmdGrabar");
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << c.que << ": " << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje)) << c.que;
        EXPECT_EQ(mensajes_->mensajes[0].titulo, "Hidrocarburos - Anexo") << c.que;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco) << c.que;
        EXPECT_EQ(Cuenta("TMPFQVJHIDROCAR"), 0) << c.que;
    }
}

// The stored loss-carry indicator stays or goes by the losses, the duration
// and the validity date (exercise 2019).
TEST_F(PruebaHidrocarburos, IndicadorDeArrastreDePerdidas) {
    struct Caso {
        const char* vigencia;
        const char* plazo;
        const char* anteriores;  // box 22
        bool queda;
    };
    const Caso casos[] = {
        {"15/03/2005", "", "", true},        {"01/06/2000", "19", "", true},
        {"01/06/2000", "18", "", false},     {"01/06/2000", "19", "3000", true},
        {"15/03/2005", "19", "3000", false},
    };
    for (const Caso& c : casos) {
        dbBase.Ejecuta("DELETE FROM TMPFQVJHIDROCAR");
        const QString fecha = Vb::DmaAIso(QString::fromLatin1(c.vigencia));
        const QString anteriores =
            *c.anteriores ? QStringLiteral("-") + QLatin1String(c.anteriores) : QString("");
        Fila("P1", 1,
             {{"des_activ_rel", "PERDIDA"},
              {"mto_vtas_netas", "100"},
              {"mto_cost_vntas", "-900"},
              {"mto_res_utilid", "0"},
              {"mto_res_perdid", "-800"},
              {"mto_tot_renta", "0"},
              {"mto_tot_perdida", "-800"},
              {"mto_rta_neta_im", "0"},
              {"ind_sistema", "A"},
              {"tasa_imp_renta", "29.50"},
              {"mto_imp_renta", "0"},
              {"mto_tot_activo", "1"},
              {"mto_tot_pasivo", "1"},
              {"mto_tot_patrim", "0"},
              {"num_plazo_dura", c.plazo}});
        dbBase.Ejecuta(
            "UPDATE TMPFQVJHIDROCAR SET fec_firma_conv = ?, fec_vigen_conv = ?, mto_per_ejer_a = ?",
            {fecha, fecha, anteriores});
        auto w = Ventana("1", "P1");
        EXPECT_TRUE(w->optSistema[0]->isChecked());  // loading never clears it
        // Leaving the validity date with a whole date runs the rule.
        Fecha(w->mkeFecVigencia, QString::fromLatin1(c.vigencia));
        w->CmdCancelar->setFocus();
        const std::string caso = std::string(c.vigencia) + " " + c.plazo + " " + c.anteriores;
        EXPECT_EQ(w->optSistema[0]->isChecked(), c.queda) << caso;
        Pulsa(w.get(), "CmdGrabar");
        EXPECT_EQ(mensajes_->Textos(), "") << caso;
        EXPECT_EQ(Vb::Texto(Lote("P1")["ind_sistema"]), c.queda ? "A" : "") << caso;
    }
}

TEST_F(PruebaHidrocarburos, SinPerdidaDeOtrosContratosYMenosEnBalance) {
    auto w = Ventana("0", QString(), false);
    EXPECT_FALSE(w->txtValor(17)->isEnabled());
    Escribe(w.get(), {{8, "900"}});
    EXPECT_FALSE(w->txtValor(17)->isEnabled());  // the flag keeps it closed whatever the result
    // A minus typed into a box holding an amount goes in front; a second one is refused.
    Escribe(w.get(), {{5, "2500"}});
    w->txtValor(5)->setFocus();
    QTest::keyClick(w->txtValor(5), Qt::Key_Minus);
    EXPECT_EQ(w->txtValor(5)->text(), "-2500");
    QTest::keyClick(w->txtValor(5), Qt::Key_Minus);
    EXPECT_EQ(w->txtValor(5)->text(), "-2500");
    w->CmdCancelar->setFocus();
    EXPECT_EQ(w->txtValor(5)->text(), "(2,500)");
    // The rate takes three digits before its point, six characters in all.
    Teclea(w.get(), "txtValor(25)", "1234.567");
    EXPECT_EQ(w->txtValor(25)->text(), "123.56");
}
