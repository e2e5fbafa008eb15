// The annual net income that sets the vehicle limit: the start of
// activities (713) chooses casilla 705 or 706, each filled by its window.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "ApoyoAnexos.h"
#include "CajaFecha.h"
#include "CajaImporte.h"
#include "CasillasIngresosVeh.h"
#include "IngresosNetosVeh.h"

class PruebaIngresos : public PruebaAnexos {
protected:
    void SetUp() override {
        PruebaAnexos::SetUp();
        Ajena("frmExesoRem", "sTotalBase", {});
    }
    static void Mes(const char* casilla, int mes, const char* monto) {
        Inserta("TMPFQVTDETBAS",
                "tip_doc_d, doc_id_d, Periodo, formulario, semana, cas_adi, cas_det, tipo, mes_base, "
                "mto_base_mes, cnumero",
                K() + QVariantList{0, "706", casilla, "V", mes, monto, "0"});
    }
    static int Meses(const char* casilla) {
        return Cuenta("TMPFQVTDETBAS", " WHERE cas_det = ?", {QString::fromLatin1(casilla)});
    }
    // Types the start date and leaves the box, as a user does.
    static void Fecha(frmVehIngresosNetos* w, const QString& fecha) {
        w->mkeFecIni->setFocus();
        w->mkeFecIni->selectAll();
        QTest::keyClick(w->mkeFecIni, Qt::Key_Delete);
        w->mkeFecIni->setCursorPosition(0);
        QTest::keyClicks(w->mkeFecIni, QString(fecha).remove(u'/'));
        w->cmdCancelar->setFocus();
    }
    QString Abre() {
        return Vb::Texto(AbreDetalle(kRuc, 1, QStringLiteral("frmVehIngresosNetos"), {}, {}, false, {}, {}));
    }
};

TEST_F(PruebaIngresos, FechaDeInicioEligeLaCasillaPorLosDias) {
    const struct {
        const char* fecha;
        int dias;
        bool activa705, activa706;
    } casos[] = {
        {"31/12/2017", 731, true, false},  // a whole previous year
        {"01/01/2018", 730, false, true},   {"31/12/2018", 366, false, true},
        {"01/01/1900", 43829, true, false},  // more days than 16 bits hold
        {"__/__/____", 0, false, false},     // no date: both blocked
    };
    for (const auto& c : casos) {
        frmVehIngresosNetos w;
        w.sRuc = kRuc;
        w.Form_Load();
        Activa(&w);
        Fecha(&w, QString::fromLatin1(c.fecha));
        if (c.dias) {
            EXPECT_EQ(w.idifDias, c.dias) << c.fecha;
        }
        EXPECT_EQ(w.txtValor705->isEnabled(), c.activa705) << c.fecha;
        EXPECT_EQ(w.txtValor706->isEnabled(), c.activa706) << c.fecha;
    }
}

// The load shows the stored rows and deletes none, and box 706 shows the
// months of the exercise as the start date showed them; the start date the
// user types clears the previous year and takes the months of this one.
TEST_F(PruebaIngresos, ElEjercicioDeInicioBorraLoDelAnteriorYTomaLosMesesDe716) {
    for (auto [c, v] :
         {std::pair{"705", "900"}, {"707", "900"}, {"708", "0"}, {"709", "0"}, {"713", "01/01/2019"}})
        FilaDet(c, v);
    Mes("715", 1, "100");
    Mes("716", 14, "24000");
    frmVehIngresosNetos w;
    w.sRuc = kRuc;
    w.Form_Load();
    EXPECT_EQ(w.mkeFecIni->Texto(), "01/01/2019");
    EXPECT_EQ(w.idifDias, 365);
    EXPECT_EQ(w.txtValor706->text(), "24,000");
    for (const char* c : {"705", "707", "708", "709"}) EXPECT_TRUE(HayDet(c)) << c;
    EXPECT_EQ(Meses("715"), 1);
    w.show();
    Activa(&w);
    Fecha(&w, "01/01/2019");
    EXPECT_EQ(w.txtValor706->text(), "24,000");
    EXPECT_TRUE(w.txtValor706->isEnabled());
    EXPECT_EQ(w.txtValor705->text(), "");
    for (const char* c : {"705", "707", "708", "709"}) EXPECT_FALSE(HayDet(c)) << c;
    EXPECT_EQ(Meses("715"), 0);
    EXPECT_EQ(Meses("716"), 1);
    EXPECT_FALSE(HayDet("706"));  // the amount shown is not stored here
}

TEST_F(PruebaIngresos, Casilla705DesdeSuDetalleYSoloQuedaLaCasillaQueAplica) {
    FilaDet("706", "5000");  // from an earlier start date
    FilaDet("716", "5000");
    AlAbrir<frmVehIngresosNetos>("frmVehIngresosNetos", [&](frmVehIngresosNetos* w) {
        Activa(w);
        Fecha(w, "15/06/2010");
        AlAbrir<frmvehcas705>("frmvehcas705", [&](frmvehcas705* d) {
            Activa(d);
            Teclea(d, "txtValor(707)", "1000");
            Teclea(d, "txtValor(708)", "300");
            Teclea(d, "txtValor(709)", "200");
            d->cmdCancelar->setFocus();
            EXPECT_EQ(d->Caja(707)->text(), "1,000");
            EXPECT_EQ(d->Caja(708)->text(), "(300)");
            EXPECT_EQ(d->Caja(705)->text(), "500");
            Pulsa(d, "cmdGrabar");
        });
        w->txtValor705->setFocus();
        QTest::keyClick(w->txtValor705, Qt::Key_Return);
        EXPECT_EQ(w->txtValor705->text(), "500");
        Pulsa(w, "cmdGrabar");
    });
    EXPECT_EQ(Abre(), "500");
    EXPECT_EQ(mensajes_->Textos(), "");
    for (auto [c, v] :
         {std::pair{"713", "15/06/2010"}, {"707", "1000"}, {"708", "-300"}, {"709", "-200"}, {"705", "500"}})
        EXPECT_EQ(Det(c), v) << c;
    // The income that sets the vehicle limit is 705 alone.
    EXPECT_FALSE(HayDet("706"));
    EXPECT_FALSE(HayDet("716"));
}

// A large company: an income of thirteen digits and deductions of ten,
// entered again after they were left; every box, the total handed back and
// the stored rows whole, and so when the window is opened again.
TEST_F(PruebaIngresos, Casilla705ConImportesDeTreceCifras) {
    auto entraYSale = [](frmvehcas705* d) {
        QStringList t;
        for (int c : {707, 708, 709}) {
            d->Caja(c)->setFocus();
            t << d->Caja(c)->text();
            d->cmdCancelar->setFocus();
            t << d->Caja(c)->text();
        }
        return (t << d->Caja(705)->text()).join(u' ');
    };
    const QString vistos = "1234567890123 1,234,567,890,123 1000000000 (1,000,000,000) 1000000000 (1,000,000,000) "
                           "1,232,567,890,123";
    for (bool otra : {false, true}) {
        AlAbrir<frmVehIngresosNetos>("frmVehIngresosNetos", [&](frmVehIngresosNetos* w) {
            Activa(w);
            if (!otra) Fecha(w, "15/06/2010");
            // The stored amount shows as its detail window shows it.
            if (otra) {
                EXPECT_EQ(w->txtValor705->text(), "1,232,567,890,123");
            }
            AlAbrir<frmvehcas705>("frmvehcas705", [&](frmvehcas705* d) {
                Activa(d);
                if (!otra) {
                    Teclea(d, "txtValor(707)", "1234567890123");
                    Teclea(d, "txtValor(708)", "1000000000");
                    Teclea(d, "txtValor(709)", "1000000000");
                }
                EXPECT_EQ(entraYSale(d), vistos);
                Pulsa(d, "cmdGrabar");
            });
            w->txtValor705->setFocus();
            QTest::keyClick(w->txtValor705, Qt::Key_Return);
            w->cmdCancelar->setFocus();
            EXPECT_EQ(w->txtValor705->text(), "1,232,567,890,123");
            Pulsa(w, "cmdGrabar");
        });
        EXPECT_EQ(Abre(), "1232567890123");
        for (auto [c, v] : {std::pair{"707", "1234567890123"}, {"708", "-1000000000"}, {"709", "-1000000000"},
                            {"705", "1232567890123"}})
            EXPECT_EQ(Det(c), v) << c;
    }
}

TEST_F(PruebaIngresos, Casilla706DesdeLosMesesDelEjercicio) {
    FilaDet("705", "7000");
    Mes("715", 3, "100");
    Ajena("frmExesoRem", "sTotalBase", {"24,000"});
    AlAbrir<frmVehIngresosNetos>("frmVehIngresosNetos", [&](frmVehIngresosNetos* w) {
        Activa(w);
        Fecha(w, "01/03/2019");
        AlAbrir<frmvehcas706>("frmvehcas706", [&](frmvehcas706* d) {
            Activa(d);
            EXPECT_EQ(d->iDias, 306);
            EXPECT_FALSE(d->txtValor715->isEnabled());
            EXPECT_FALSE(d->chk2015->isEnabled());
            EXPECT_EQ(d->chk2015->text(), "2018");
            d->txtValor716->setFocus();
            QTest::keyClick(d->txtValor716, Qt::Key_Tab);  // Tab only moves on
            EXPECT_TRUE(Abiertas("frmExesoRem").empty());
            d->txtValor716->setFocus();
            QTest::keyClick(d->txtValor716, Qt::Key_A);  // any other key opens the monthly income
            EXPECT_EQ(d->txtValor716->text(), "24,000");
            Pulsa(d, "chk2016");
            Pulsa(d, "cmdGrabar");
        });
        QTest::keyClick(w->txtValor706, Qt::Key_Enter);
        EXPECT_EQ(w->txtValor706->text(), "24,000");
        Pulsa(w, "cmdGrabar");
    });
    EXPECT_EQ(Abre(), "24000");
    const auto m = Abiertas("frmExesoRem");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0]["sCasilla"], "716");
    EXPECT_EQ(m[0]["sNumAnexo"], "103");
    for (auto [c, v] : {std::pair{"716", "24000"}, {"706", "24000"}, {"713", "01/03/2019"}})
        EXPECT_EQ(Det(c), v) << c;
    EXPECT_FALSE(HayDet("705"));
    EXPECT_EQ(Meses("715"), 0);
}

TEST_F(PruebaIngresos, ChequeosDeLaFechaYPreguntaPorIngresos) {
    const struct {
        const char* fecha;
        const char* mensaje;
    } casos[] = {
        {"1506", "Registre correctamente la fecha de inicio de actividades ."},
        {"31/02/2018", "La fecha de inicio de actividades no es Válida."},
        {"02/01/2020",
         "La Fecha de inicio de actividades no puede ser mayor al 31 de diciembre del ejercicio que "
         "corresponde la "
         "declaración."},
    };
    for (const auto& c : casos) {
        mensajes_->Limpia();
        frmVehIngresosNetos w;
        w.sRuc = kRuc;
        w.Form_Load();
        Activa(&w);
        Fecha(&w, QString::fromUtf8(c.fecha));
        Pulsa(&w, "cmdGrabar");
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << c.fecha;
        EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(QApplication::focusWidget(), w.mkeFecIni);
        EXPECT_FALSE(HayDet("713"));
    }
    // No income registered: Cancel stays, OK goes on with 0.
    frmVehIngresosNetos w;
    w.sRuc = kRuc;
    w.Form_Load();
    Activa(&w);
    Fecha(&w, "15/06/2010");
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RCancelar);
    Pulsa(&w, "cmdGrabar");
    EXPECT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].Botones(), Msg::AceptarCancelar);
    EXPECT_FALSE(HayDet("713"));
    mensajes_->Responde(Msg::RAceptar);
    Pulsa(&w, "cmdGrabar");
    EXPECT_EQ(w.sTotal, "0");
    EXPECT_EQ(Det("713"), "15/06/2010");
    // Cancelar without a date hands back nothing.
    dbBase.Ejecuta("DELETE FROM TMPFQVWDET");
    frmVehIngresosNetos v;
    v.sRuc = kRuc;
    v.Form_Load();
    v.Cancelar();
    EXPECT_EQ(v.sTotal, "");
}

TEST_F(PruebaIngresos, DetalleDe705y706EnSusCasosLimite) {
    frmvehcas705 d;
    d.sRuc = kRuc;
    d.TotIni = "77";
    d.Form_Load();
    Activa(&d);
    Pulsa(&d, "cmdGrabar");
    EXPECT_TRUE(mensajes_->Contiene("Debe ingresar algún valor en la casilla 707 "));
    for (auto [c, t] : {std::pair{707, "500"}, {708, "300"}, {709, "0"}})
        Teclea(&d, QStringLiteral("txtValor(%1)").arg(c), t);
    EXPECT_EQ(d.Caja(705)->text(), "200");
    Teclea(&d, "txtValor(709)", "00");
    d.Caja(708)->setText("600");
    EXPECT_EQ(d.Caja(705)->text(), "0");  // the deductions reach the income
    d.cmdCancelar->click();
    EXPECT_EQ(d.sTotal, "77");
    EXPECT_FALSE(HayDet("705"));

    // The day count reaches the casilla 706 window whole, past 16 bits.
    AlAbrir<frmvehcas706>("frmvehcas706", [](frmvehcas706* w) {
        EXPECT_EQ(w->iDias, 43829);
        EXPECT_TRUE(w->txtValor715->isEnabled());
    });
    AbreDetalle(kRuc, 1, QStringLiteral("frmvehcas706"), {}, {}, false, {}, {43829, QString()});

    // Both boxes left empty: "0" back, their rows and months gone, an earlier 706 kept.
    FilaDet("706", "1234");
    FilaDet("715", "10");
    Mes("715", 1, "10");
    Mes("716", 1, "10");
    frmvehcas706 e;
    e.sRuc = kRuc;
    e.iDias = 500;
    e.Form_Load();
    EXPECT_TRUE(e.chk2015->isChecked());
    EXPECT_TRUE(e.txtValor715->isEnabled());
    Pulsa(&e, "chk2016");  // ticking the exercise year empties the year before
    EXPECT_EQ(e.txtValor715->text(), "");
    Pulsa(&e, "chk2016");
    Pulsa(&e, "cmdGrabar");
    EXPECT_EQ(e.sTotal, "0");
    EXPECT_FALSE(HayDet("715"));
    EXPECT_EQ(Det("706"), "1234");
    EXPECT_EQ(Meses("715") + Meses("716"), 0);
}

// Opened for a company that started within the exercise, the casilla 706
// window shows no income of the year before and deletes nothing while it
// loads: "Cancelar" leaves the stored rows as they were, "Aceptar" stores
// what it shows.
TEST_F(PruebaIngresos, Casilla706DelEjercicioDeInicioNoBorraAlAbrir) {
    FilaDet("715", "100");
    FilaDet("716", "24000");
    Mes("715", 1, "100");
    Mes("716", 1, "24000");
    for (bool acepta : {false, true}) {
        frmvehcas706 d;
        d.sRuc = kRuc;
        d.iDias = 300;
        d.Form_Load();
        Activa(&d);
        EXPECT_EQ(d.txtValor715->text(), "");
        EXPECT_FALSE(d.txtValor715->isEnabled());
        EXPECT_EQ(d.txtValor716->text(), "24,000");
        EXPECT_TRUE(HayDet("715")) << acepta;
        EXPECT_EQ(Meses("715"), 1) << acepta;
        Pulsa(&d, acepta ? "cmdGrabar" : "cmdCancelar");
    }
    EXPECT_FALSE(HayDet("715"));
    EXPECT_EQ(Meses("715"), 0);
    EXPECT_EQ(Det("716"), "24000");
    EXPECT_EQ(Meses("716"), 1);
}

TEST_F(PruebaIngresos, CopiaEnviadaSoloSeMuestra) {
    for (auto [c, v] : {std::pair{"713", "01/03/2019"}, {"705", "900"}, {"715", "100"}}) FilaDet(c, v);
    Mes("715", 1, "100");
    AlAbrir<frmVehIngresosNetos>("frmVehIngresosNetos", [&](frmVehIngresosNetos* w) {
        EXPECT_TRUE(w->mkeFecIni->isReadOnly());
        EXPECT_TRUE(w->cmdGrabar->isHidden());
        AlAbrir<frmvehcas706>("frmvehcas706", [](frmvehcas706* d) {
            EXPECT_TRUE(d->cmdGrabar->isHidden());
            Pulsa(d, "cmdCancelar");
        });
        QTest::keyClick(w->txtValor706, Qt::Key_Return);
        Pulsa(w, "cmdCancelar");
    });
    AbreDetalle(kRuc, 1, QStringLiteral("frmVehIngresosNetos"), {}, {}, true, "001", {});
    // A start within the exercise deletes nothing of a sent copy.
    for (const char* c : {"705", "715", "713"}) EXPECT_TRUE(HayDet(c)) << c;
    EXPECT_EQ(Meses("715"), 1);
}
