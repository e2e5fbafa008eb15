// The mining annex window, opened by its key as the declaration's list opens it.
#include <QLabel>
#include <QPushButton>

#include "AnexoMineria.h"
#include "ApoyoAnexos.h"
#include "AsistenteAdicDeducMH.h"
#include "CajaFecha.h"
#include "CajaImporte.h"

class PruebaMineria : public PruebaAnexos {
protected:
    void SetUp() override {
        PruebaAnexos::SetUp();
        Ajena("frmPerGan", "sTotal", {});
        Ajena("frmMinOtros", "sTotal", {});
        Ajena("frmLstDetalleCredReinvers", "sTotal", {});
    }
    // A complete linked annex, typed: its identification and balance, then its results.
    static void Identifica(frmDetalleMineras* w) {
        Escribe(w, {{0, "c55"}, {1, "mina sur"}});
        Fecha(w->mkeFecFirma, "15/03/2019");
        Fecha(w->mkeFecVigencia, "15/03/2019");
        Escribe(w, {{4, "10"}, {5, "1000"}, {6, "400"}, {7, "600"}});
    }
    static void Completa(frmDetalleMineras* w) {
        Identifica(w);
        Escribe(w, {{8, "100000"}, {9, "60000"}, {10, "5000"}, {13, "10000"}, {22, "6000"}, {24, "29.5"}});
    }
    static void Fila(const QString& concesion, int anexo,
                     std::initializer_list<std::pair<const char*, const char*>> columnas) {
        QString c =
            QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, nro_concesion, cnumero");
        QVariantList v = K() + QVariantList{anexo, concesion, "000000"};
        for (const auto& [col, val] : columnas) {
            c += QStringLiteral(", ") + QLatin1String(col);
            v << QString::fromUtf8(val);
        }
        Inserta("TMPFQVRMINERIA", c, v);
    }
    static QVariantMap Anexo(const QString& concesion) {
        return PruebaAnexos::Fila(QStringLiteral("SELECT * FROM TMPFQVRMINERIA WHERE nro_concesion = ?"),
                                  {concesion});
    }
    static QVariantList Nueva(const char* base = "2", bool sinConvenio = false) {
        return {QString::fromLatin1(base), QString(), QStringLiteral("1"),
                sinConvenio ? QStringLiteral("1") : QStringLiteral("0")};
    }
    void Abre(const QVariantList& datos, short accion = 1, bool historico = false) {
        AbreDetalle(kRuc, accion, QStringLiteral("frmDetalleMineras"), {}, {}, historico, {}, datos);
    }
};

TEST_F(PruebaMineria, NuevaConcesionConSusAsistentesSeGuardaYLaVentanaSigueConLaSiguiente) {
    Fila("A", 1, {});
    Fila("B", 2, {});
    AlAbrir<frmDetalleMineras>("frmDetalleMineras", [&](frmDetalleMineras* w) {
        Activa(w);
        EXPECT_EQ(w->lblTab2(0)->text(), "Anexo  3 Vinculadas  con Inversiones Estabilizadas");
        Completa(w);
        AlAbrir<AsistenteConceptos>("DetAdicionesMH", [](AsistenteConceptos* a) {
            Activa(a);
            EXPECT_EQ(a->windowTitle(), "Mineras - Asistente de Cálculo de Adiciones - Anexo  3");
            Teclea(a, "TxtMonto(16)", "2000");
            Pulsa(a, "CmdGrabar");
        });
        w->txtValor(17)->setFocus();
        QTest::keyClick(w->txtValor(17), Qt::Key_Return);
        EXPECT_FALSE(w->txtValor(0)->isEnabled());  // the concession is fixed once an assistant opened
        AlAbrir<AsistenteConceptos>("DetDeduccionesMH", [](AsistenteConceptos* a) {
            Activa(a);
            Teclea(a, "TxtMonto(4)", "1000");
            Pulsa(a, "CmdGrabar");
        });
        QTest::mouseDClick(w->txtValor(18), Qt::LeftButton);
        w->CmdCancelar->setFocus();
        const std::pair<int, const char*> cajas[] = {
            {15, "35,000"},  {16, "(0)"},    {17, "2,000"}, {18, "(1,000)"}, {19, "36,000"}, {20, "(0)"},
            {22, "(6,000)"}, {23, "30,000"}, {26, "8,850"}, {9, "(60,000)"}, {7, "600"}};
        for (const auto& [n, t] : cajas) EXPECT_EQ(w->txtValor(n)->text(), t) << "casilla " << n;
        Pulsa(w, "CmdGrabar");
        // Cleared for the next concession.
        EXPECT_EQ(w->lblTab2(0)->text(), "Anexo  4 vinculadas con Inversiones estabilizadas.");
        for (int n : {0, 1, 4, 5, 6, 7, 8, 9, 13, 15, 16, 17, 18, 19, 20, 22, 23, 24, 26, 27})
            EXPECT_EQ(w->txtValor(n)->text(), "") << "casilla " << n;
        EXPECT_EQ(w->mkeFecFirma->Texto(), CajaFecha::TextoVacio());
        EXPECT_TRUE(w->txtValor(0)->isEnabled());
        Pulsa(w, "CmdCancelar");  // nothing changed since: it closes without asking
    });
    Abre(Nueva());
    EXPECT_EQ(mensajes_->Textos(), "");
    const QVariantMap a = Anexo("C55");
    const std::pair<const char*, const char*> esperado[] = {
        {"nro_anexo", "3"},           {"des_activ_rel", "MINA SUR"}, {"fec_firma_conv", "2019-03-15"},
        {"num_plazo_dura", "10"},     {"mto_tot_activo", "1000"},    {"mto_tot_patrim", "600"},
        {"mto_cost_vntas", "-60000"}, {"mto_otros_gast", "-10000"},  {"mto_rei_positi", ""},
        {"mto_dis_le_rta", ""},       {"mto_res_utilid", "35000"},   {"mto_res_perdid", "0"},
        {"mto_adiciones", "2000"},    {"mto_deduccione", "-1000"},   {"mto_tot_renta", "36000"},
        {"mto_inv_amazon", "-6000"},  {"mto_rta_neta_im", "30000"},  {"tasa_imp_renta", "29.50"},
        {"mto_imp_renta", "8850"},    {"mto_perdid_con", ""},        {"ind_sistema", ""},
        {"cnumero", "000000"}};
    for (const auto& [c, v] : esperado) EXPECT_EQ(Vb::Texto(a[c]), QString::fromUtf8(v)) << c;
    EXPECT_EQ(Vb::Texto(dbBase.Valor("SELECT mto_adicion_17 || '/' || mto_adicion_tot FROM TMPFQVRADMINH "
                                     "WHERE nro_anexo = 3 AND num_conc_lote = 'C55'")),
              "2000/2000");
    EXPECT_EQ(Vb::Texto(dbBase.Valor("SELECT mto_deduc_5 FROM TMPFQVRDEMINH WHERE nro_anexo = 3")), "1000");
}

TEST_F(PruebaMineria, ChequeosDelRegistroEnOrden) {
    struct Caso {
        const char* que;
        std::function<void(frmDetalleMineras*)> cambia;
        const char* mensaje;
        const char* foco;
        bool resultados = true;  // the income statement and the rate typed too
    };
    auto firma = [](const char* f) { return [f](frmDetalleMineras* w) { Fecha(w->mkeFecFirma, f); }; };
    auto vigencia = [](const char* f) { return [f](frmDetalleMineras* w) { Fecha(w->mkeFecVigencia, f); }; };
    auto cajas = [](std::initializer_list<std::pair<int, const char*>> c) {
        std::vector<std::pair<int, QString>> v;
        for (const auto& [n, t] : c) v.emplace_back(n, QString::fromUtf8(t));
        return [v](frmDetalleMineras* w) {
            for (const auto& [n, t] : v) w->FijaTexto(n, t);
        };
    };
    const Caso casos[] = {
        {"sin nombre", cajas({{1, " "}}), "Debe registrar el código y nombre de la Inversión Estabilizada",
         nullptr},
        {"firma antes de 1950", firma("31/12/1949"), "La Fecha de firma del contrato no es Válida", nullptr},
        {"firma después del ejercicio", firma("01/01/2020"), "La Fecha de firma del contrato no es Válida",
         nullptr},
        {"firma a medias", firma("1503"), "La Fecha de firma del contrato no es válida ", nullptr},
        {"vigencia imposible", vigencia("31/02/2019"), "La Fecha de vigencia del contrato no es Válida",
         nullptr},
        {"vigencia fuera de rango", vigencia("01/01/2020"), "La Fecha de vigencia No es Válida ", nullptr},
        {"vigencia a medias", vigencia("15"), "La Fecha de vigencia del contrato no es válida ", nullptr},
        {"vigencia antes de la firma", vigencia("14/03/2019"),
         "La fecha de vigencia debe ser mayor a la de firma.", nullptr},
        {"vigencia sin firma", firma(""), "La fecha de vigencia debe ser mayor a la de firma.", nullptr},
        {"plazo cero", cajas({{4, "0"}}), "El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99.",
         "txtValor(4)"},
        {"sin estado de resultados", cajas({}),
         "Debe registrar Información en el Estado de Ganancias y Pérdidas.", nullptr, false},
        {"Amazonía sobre el 20 %", cajas({{22, "(7,201)"}}),
         "El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta Imponible.",
         nullptr},
        {"sin tasa", cajas({{24, ""}}), "Debe registrar la tasa del impuesto a la renta aplicada.",
         "txtValor(24)"},
        {"tasa sobre 100", cajas({{24, "100.01"}}),
         "La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100", "txtValor(24)"},
        {"sin pasivo", cajas({{6, ""}}), "Debe registrar Activo, pasivo y patrimonio.", "txtValor(5)"},
        {"activo distinto", cajas({{7, "(600)"}}), "El Activo debe ser igual al pasivo más patrimonio.",
         "txtValor(5)"},
        {"pérdida de otras concesiones mayor",
         cajas({{8, "300"}, {9, ""}, {10, ""}, {13, ""}, {22, ""}, {18, "100"}, {27, "500"}}),
         "La pérdida de otras Concesiones Estabilizadas UEA no puede ser mayor S/  200", "txtValor(27)"},
    };
    for (const Caso& c : casos) {
        mensajes_->Limpia();
        frmDetalleMineras w;
        w.sRuc = kRuc;
        w.iAccion = 1;
        w.sNumAnexo = "0";
        w.bActivaRei = true;
        w.Form_Load();
        Activa(&w);
        if (c.resultados)
            Completa(&w);
        else
            Identifica(&w);
        c.cambia(&w);
        Pulsa(&w, "CmdGrabar");
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << c.que << ": " << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje)) << c.que;
        EXPECT_EQ(mensajes_->mensajes[0].titulo, "Mineras - Anexo") << c.que;
        if (c.foco) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco) << c.que;
        }
        EXPECT_EQ(Cuenta("TMPFQVRMINERIA"), 0) << c.que;
    }
}

TEST_F(PruebaMineria, AnexoGuardadoSeMuestraConSusFormatosYSalirPregunta) {
    Fila("K9", 4,
         {{"des_activ_rel", "OTRA"},
          {"mto_tot_activo", "1234"},
          {"mto_tot_patrim", "-1234"},
          {"mto_vtas_netas", "1234"},
          {"mto_cost_vntas", "1234"},
          {"mto_rei_positi", "50"},
          {"tasa_imp_renta", "29.50"},
          {"ind_sistema", "A"},
          {"fec_firma_conv", "2010-05-01"}});
    Inserta("TMPFQVRADMINH",
            "tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, num_conc_lote, mto_adicion_1",
            K() + QVariantList{4, "K9", "5"});
    Inserta("TMPFQVRADMINH",
            "tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, num_conc_lote, mto_adicion_1",
            K() + QVariantList{1, "K9", "7"});  // the rows of another annex of the same code
    AlAbrir<frmDetalleMineras>("frmDetalleMineras", [&](frmDetalleMineras* w) {
        Activa(w);
        const std::pair<int, const char*> cajas[] = {{0, "K9"},      {1, "OTRA"}, {5, "1234"},
                                                     {7, "(1,234)"}, {8, "1234"}, {9, "(1,234)"},
                                                     {24, "29.50"},  {11, ""}};
        for (const auto& [n, t] : cajas) EXPECT_EQ(w->txtValor(n)->text(), t) << "casilla " << n;
        EXPECT_EQ(w->mkeFecFirma->Texto(), "01/05/2010");
        EXPECT_FALSE(w->txtValor(0)->isEnabled());
        EXPECT_FALSE(w->txtValor(11)->isEnabled());  // no REI: the stored amount is not shown
        mensajes_->Responde(Msg::RCancelar);
        Pulsa(w, "CmdCancelar");  // loading counts as a change
        EXPECT_EQ(mensajes_->mensajes.back().texto,
                  "¿El formulario ha sido modificado, desea guardar los cambios?");
        mensajes_->Responde(Msg::RNo);
        Pulsa(w, "CmdCancelar");
    });
    Abre({"4", "K9", "0", "0"}, 2);
    EXPECT_EQ(abiertas, QStringList{"frmDetalleMineras"});
    // Leaving without saving, the additions of this annex (box 17 empty) go; the other annex's stay.
    EXPECT_EQ(Cuenta("TMPFQVRADMINH"), 1);
    EXPECT_EQ(Cuenta("TMPFQVRADMINH", " WHERE nro_anexo = 1"), 1);
    EXPECT_EQ(Vb::Texto(Anexo("K9")["ind_sistema"]), "A");  // nothing rewritten
}

TEST_F(PruebaMineria, DuplicadoNumeroSobre255YPreguntaRei) {
    Fila("C55", 1, {});
    frmDetalleMineras w;
    w.sRuc = kRuc;
    w.iAccion = 1;
    w.sNumAnexo = "1";
    w.bActivaRei = true;
    w.Form_Load();
    Activa(&w);
    Completa(&w);
    QTest::keyClick(w.txtValor(17), Qt::Key_Return);
    EXPECT_TRUE(mensajes_->Contiene("Ya se registró este Número de Concesión "));
    Pulsa(&w, "CmdGrabar");
    EXPECT_TRUE(mensajes_->Contiene("Ya se registró esta concesión."));
    EXPECT_EQ(Cuenta("TMPFQVRMINERIA"), 1);
    EXPECT_TRUE(abiertas.isEmpty());

    // The two REI boxes exclude each other.
    mensajes_->Limpia();
    Escribe(&w, {{11, "500"}});
    mensajes_->Responde(Msg::RSi);
    Escribe(&w, {{12, "300"}});
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              "Las casillas REI del ejercicio negativo y REI del ejercicio positivo son excluyentes.\n¿Desea "
              "registrar "
              "información en la casilla REI del ejercicio negativo?.");
    EXPECT_EQ(w.txtValor(11)->text(), "");
    EXPECT_EQ(w.txtValor(12)->text(), "(300)");

    // Annex 256 cannot be told apart in a byte: refused before anything is written.
    frmDetalleMineras x;
    x.sRuc = kRuc;
    x.iAccion = 1;
    x.sNumAnexo = "255";
    x.Form_Load();
    Activa(&x);
    Completa(&x);
    Escribe(&x, {{0, "Z1"}});
    mensajes_->Limpia();
    QTest::keyClick(x.txtValor(17), Qt::Key_Return);
    Pulsa(&x, "CmdGrabar");
    EXPECT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_TRUE(mensajes_->Contiene("No se puede registrar más de 255 anexos."));
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(Cuenta("TMPFQVRMINERIA"), 1);
}

TEST_F(PruebaMineria, AnexoSinConvenioYLuegoLosVinculados) {
    Fila("A", 1, {});
    AlAbrir<frmDetalleMineras>("frmDetalleMineras", [&](frmDetalleMineras* w) {
        Activa(w);
        EXPECT_EQ(w->lblTab2(0)->text(),
                  " Anexo de Concesiones no vinculadas con Inversiones Estabilizadas ");
        EXPECT_TRUE(w->mkeFecFirma->isHidden());
        EXPECT_TRUE(w->txtValor(4)->isHidden());
        Completa(w);
        Fecha(w->mkeFecVigencia, "01/01/1900");  // not looked at for annex 0
        Pulsa(w, "CmdGrabar");
        EXPECT_EQ(w->lblTab2(0)->text(), "Anexo  2 vinculadas con Inversiones estabilizadas.");
        EXPECT_FALSE(w->mkeFecFirma->isHidden());
        Pulsa(w, "CmdCancelar");
    });
    Abre(Nueva("0", true));
    EXPECT_EQ(mensajes_->Textos(), "");
    EXPECT_EQ(Anexo("C55")["nro_anexo"].toInt(), 0);
}

TEST_F(PruebaMineria, CopiaEnviadaSoloSeMuestraYSusAsistentesSeAbren) {
    Fila("K9", 1, {{"mto_vtas_netas", "100"}, {"mto_adiciones", "5"}});
    AlAbrir<frmDetalleMineras>("frmDetalleMineras", [&](frmDetalleMineras* w) {
        Activa(w);
        EXPECT_TRUE(w->CmdGrabar->isHidden());
        EXPECT_TRUE(w->txtValor(8)->isReadOnly());
        QTest::keyClicks(w->txtValor(8), "9");
        EXPECT_EQ(w->txtValor(8)->text(), "100");
        AlAbrir<AsistenteConceptos>("DetAdicionesMH", [](AsistenteConceptos* a) {
            EXPECT_TRUE(a->CmdGrabar->isHidden());
            Pulsa(a, "CmdCancelar");
        });
        QTest::keyClick(w->txtValor(17), Qt::Key_Return);
        Pulsa(w, "CmdCancelar");  // no question, nothing deleted
    });
    Abre({"1", "K9", "0", "0"}, 2, true);
    EXPECT_EQ(abiertas, (QStringList{"frmDetalleMineras", "DetAdicionesMH"}));
    EXPECT_EQ(mensajes_->Textos(), "");
    EXPECT_EQ(Cuenta("TMPFQVRADMINH"), 0);
}
