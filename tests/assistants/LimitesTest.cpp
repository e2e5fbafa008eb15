// The expense-limit dialog of the additions (540, 731) and the monthly base
// detail behind it and behind the vehicles' income.
#include <QCheckBox>
#include <QPushButton>

#include "ApoyoAsistentes.h"
#include "CajaImporte.h"

namespace {

QStringList FilasMes() {
    return PruebaAsistentes::Filas(
        "SELECT cas_adi, cas_det, tipo, mes_base, mto_base_mes, cnumero FROM TMPFQVTDETBAS "
        "WHERE doc_id_d = ? ORDER BY cas_det, mes_base",
        {kRuc});
}
void Mes(const char* casAdi, const char* casDet, const char* tipo, int mes, const char* monto) {
    const ErrorSQL e = dbBase.Ejecuta(
        "INSERT INTO TMPFQVTDETBAS (tip_doc_d, doc_id_d, periodo, formulario, semana, cas_adi, "
        "cas_det, tipo, mes_base, mto_base_mes, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, ?, "
        "?, ?, ?, ?, '0')",
        {kRuc, casAdi, casDet, tipo, mes, monto});
    ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
}

// ---- The limit of recreational and representation expenses ----

struct CasoLimite {
    const char* casilla;
    const char* ingresos;  // box 1, proposed by the additions assistant
    const char* gasto;     // box 2 (the matrix cell for 731, typed for 540)
    const char *limite, *exceso, *contable, *tributaria, *monto;
};

using LimiteVentana = PruebaAsistentes;

class Limite : public PruebaAsistentes, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(Limite, CalculaElExceso) {
    const CasoLimite c = GetParam();
    const bool es731 = QString(c.casilla) == "731";
    if (es731) aDetCasillas2.Fija(731, 693, c.gasto);
    guion["frmAdicDeducOtros"] = [&](QDialog* d) {
        EXPECT_EQ(Hijo<QWidget>(d, "lblEti(1)")->property("text").toString(), es731 ? "692" : "696");
        if (!es731) Escribe(d, "txtmonto1(2)", c.gasto);
        EXPECT_EQ(Texto(d, "txtmonto1(3)"), c.limite);
        EXPECT_EQ(Texto(d, "txtmonto1(4)"), c.exceso);
        EXPECT_EQ(Texto(d, "txtmonto(0)"), c.contable);
        EXPECT_EQ(Texto(d, "txtmonto(1)"), c.tributaria);
        EXPECT_EQ(Texto(d, "txtmonto(2)"), c.monto);
        // Whatever is typed over the limit or the excess is worked out again.
        Escribe(d, "txtmonto1(3)", "1");
        EXPECT_EQ(Texto(d, "txtmonto1(3)"), c.limite);
        Hijo<QCheckBox>(d, "ChkElegir(1)")->click();
        Pulsa(d, "CmdGrabar");
    };
    const QVariant r = Abre("frmAdicDeducOtros", "", c.casilla, {"103", "Exceso", c.ingresos, "4000"});
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(r.toString(), c.monto);
    // The limit block goes to the declaration window's matrix, as shown.
    const int fila = QString(c.casilla).toInt(), primera = es731 ? 692 : 696;
    EXPECT_EQ(aDetCasillas2(fila, primera + 2), c.limite);
    EXPECT_EQ(aDetCasillas2(fila, primera + 3), c.exceso);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Limite,
    ::testing::Values(
        CasoLimite{"731", "2000000", "25,000", "10,000", "15,000", "25,000", "10,000", "15,000"},
        CasoLimite{"540", "50000000", "200000", "160,000", "40,000", "200,000", "160,000", "40,000"},
        CasoLimite{"540", "2000000", "8000", "10,000", "0", "8,000", "8,000", "0"},
        CasoLimite{"540", "1234567", "10000", "6,173", "3,827", "10,000", "6,173", "3,827"},
        CasoLimite{"540", "32000000", "200000", "160,000", "40,000", "200,000", "160,000", "40,000"}));

TEST_F(LimiteVentana, GuardaLaFilaYMarcaLosMeses) {
    Mes("103", "540", "T", 1, "5");
    aDetCasillas2.Fija(540, 696, "3,000,000");  // the matrix wins over the proposed income
    guion["frmAdicDeducOtros"] = [](QDialog* d) {
        EXPECT_TRUE(Hijo<QCheckBox>(d, "ChkElegir(0)")->hasFocus());
        EXPECT_EQ(Texto(d, "txtmonto1(1)"), "3,000,000");
        Escribe(d, "txtmonto1(2)", "20000");
        Pulsa(d, "CmdGrabar");  // no kind chosen
        EXPECT_TRUE(d->isVisible());
        Hijo<QCheckBox>(d, "ChkElegir(1)")->click();
        Pulsa(d, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmAdicDeducOtros", "", "540", {"103", "Representación", "1000", "4000"}).toString(),
              "5,000");
    EXPECT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              "Si ha ingresado algun monto debe elegir entre Temporal o Permanente");
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Adiciones y Deducciones");
    EXPECT_EQ(Filas("SELECT anexo, casilla, tipo, mto_base_cont, mto_base_trib, mto_adic_deduc FROM "
                    "TMPFQVLADICDEDUC"),
              QStringList{"103|540|P|20000|15000|5000"});
    EXPECT_EQ(FilasMes(), QStringList{"103|540|P|1|5|0"});
    EXPECT_EQ(aDetCasillas2(540, 697), "20,000");
    // Reopened, the stored row shows as stored and "&Cancelar" hands back the opening text.
    guion["frmAdicDeducOtros"] = [](QDialog* d) {
        EXPECT_TRUE(Hijo<QCheckBox>(d, "ChkElegir(1)")->isChecked());
        EXPECT_EQ(Texto(d, "txtmonto(1)"), "15,000");
        Pulsa(d, "cmdCancelar");
    };
    EXPECT_EQ(Abre("frmAdicDeducOtros", "5,000", "540", {"103", "", "0", "4000"}).toString(), "5000");
}

TEST_F(LimiteVentana, SinUITLoAvisaYNoGuarda) {
    const QString aviso =
        "No se ha registrado el valor de la UIT del ejercicio 2019: no se puede calcular el límite";
    guion["frmAdicDeducOtros"] = [](QDialog* d) {
        Escribe(d, "txtmonto1(2)", "25000");
        // Without a limit nothing is taken as excess.
        EXPECT_EQ(Texto(d, "txtmonto1(4)"), "");
        EXPECT_EQ(Texto(d, "txtmonto(2)"), "");
        Hijo<QCheckBox>(d, "ChkElegir(0)")->click();
        Pulsa(d, "CmdGrabar");
        EXPECT_TRUE(d->isVisible());
        Pulsa(d, "cmdCancelar");
    };
    EXPECT_EQ(Abre("frmAdicDeducOtros", "", "540", {"103", "", "2000000", ""}).toString(), "");
    ASSERT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, aviso);
    EXPECT_EQ(mensajes_->mensajes[1].texto, aviso);
    EXPECT_TRUE(Filas("SELECT * FROM TMPFQVLADICDEDUC").isEmpty());
}

// The recreational expenses take their amount from the monthly detail only;
// an amount of 0 shows as an empty box and deletes the row.
TEST_F(LimiteVentana, RecreativosDesdeElDetalleMensual) {
    int veces = 0;
    guion["frmExesoRem"] = [&](QDialog* m) {
        EXPECT_EQ(m->property("sTipo").toString(), "T");
        if (++veces == 2) {
            Pulsa(m, "cmdCerrar");  // hands back the months as loaded
            return;
        }
        for (int i = 1; i <= 12; ++i) Escribe(m, QString("TxtMontoBase(%1)").arg(i), i == 1 ? "6000" : "0");
        Pulsa(m, "CmdGrabar");
    };
    guion["frmAdicDeducOtros"] = [](QDialog* d) {
        Hijo<QCheckBox>(d, "ChkElegir(0)")->click();
        auto* gasto = Hijo<CajaImporte>(d, "txtmonto1(2)");
        QTest::keyClicks(gasto, "9");  // not typed: the detail opens instead
        EXPECT_EQ(gasto->text(), "6,000");
        // Left by "Cancelar": the months as loaded, shown as the box shows an amount.
        QTest::mouseDClick(gasto, Qt::LeftButton);
        EXPECT_EQ(gasto->text(), "6,000");
        EXPECT_EQ(Texto(d, "txtmonto(2)"), "0");  // 6,000 is under 0.5 % of 2,000,000
        auto* monto = Hijo<CajaImporte>(d, "txtmonto(2)");
        monto->setFocus();
        monto->clearFocus();
        EXPECT_EQ(monto->text(), "");
        Pulsa(d, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmAdicDeducOtros", "", "731", {"103", "", "2000000", "4000"}).toString(), "");
    EXPECT_EQ(veces, 2);
    EXPECT_TRUE(Filas("SELECT * FROM TMPFQVLADICDEDUC").isEmpty());
    EXPECT_EQ(FilasMes().size(), 12);
    EXPECT_EQ(aDetCasillas2(731, 693), "6,000");  // as the box shows it once left
}

// The additions assistant opens the limit dialog with its income base and
// the UIT of the exercise.
TEST_F(LimiteVentana, DesdeElAsistenteDeAdiciones) {
    QVariantMap recibido;
    guion["frmAdicDeducOtros"] = [&](QDialog* d) {
        for (const char* p : {"sCasilla", "sNumAnexo", "sCas100", "uit", "TotIni"})
            recibido.insert(p, d->property(p));
        Pulsa(d, "cmdCancelar");
    };
    guion["FrmAnexo103"] = [](QDialog* w) {
        auto* caja = Hijo<CajaImporte>(w, "TxtMonto(20)");
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_Return);
        EXPECT_EQ(caja->text(), "300");
        Pulsa(w, "CmdGrabar");
    };
    Casilla("DET", "540", "300");
    EXPECT_EQ(Abre("frmAnexo103", {}, {}, {"0", "111", "2222", "0", "0"}).toString(), "300");
    EXPECT_EQ(recibido.value("sCasilla").toString(), "540");
    EXPECT_EQ(recibido.value("sNumAnexo").toString(), "103");
    EXPECT_EQ(recibido.value("sCas100").toString(), "2222");
    EXPECT_EQ(recibido.value("uit").toString(), "4200");
    EXPECT_EQ(recibido.value("TotIni").toString(), "300");
}

// ---- The monthly base detail ----

using DetalleMensual = PruebaAsistentes;

TEST_F(DetalleMensual, PromedioDeIngresosDe716) {
    guion["frmExesoRem"] = [](QDialog* m) {
        EXPECT_EQ(m->windowTitle(), "Detalle de ingresos ");
        EXPECT_TRUE(Hijo<QWidget>(m, "fraPro")->isVisible());
        const char* meses[] = {"1000", "2000", "1000", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
        for (int i = 1; i <= 12; ++i) Escribe(m, QString("TxtMontoBase(%1)").arg(i), meses[i - 1]);
        EXPECT_EQ(Texto(m, "TxtTotal"), "4,000");
        EXPECT_EQ(Texto(m, "txtProIng"), "1,333");
        EXPECT_EQ(Texto(m, "txtTotalProIng"), "15,996");
        Pulsa(m, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmExesoRem", "", "716", {"103", "X"}).toString(), "15,996");
    const QStringList f = FilasMes();
    ASSERT_EQ(f.size(), 14);
    EXPECT_EQ(f[0], "706|716|V|1|1000|0");
    EXPECT_EQ(f[12], "706|716|V|13|1333|0");
    EXPECT_EQ(f[13], "706|716|V|14|15996|0");
    // Cancelling hands back the annual figure as loaded.
    guion["frmExesoRem"] = [](QDialog* m) {
        Escribe(m, "TxtMontoBase(4)", "5");
        Pulsa(m, "cmdCerrar");
    };
    EXPECT_EQ(Abre("frmExesoRem", "", "716", {"103", "X"}).toString(), "15996");
}

TEST_F(DetalleMensual, TodosLosMesesOMensaje) {
    Mes("103", "539", "T", 1, "40");
    guion["frmExesoRem"] = [](QDialog* m) {
        EXPECT_EQ(Texto(m, "TxtMontoBase(1)"), "40");
        for (int i = 2; i <= 12; ++i)
            if (i != 7) Escribe(m, QString("TxtMontoBase(%1)").arg(i), "10");
        Pulsa(m, "CmdGrabar");
        EXPECT_TRUE(m->isVisible());
        Pulsa(m, "cmdCerrar");
    };
    EXPECT_EQ(Abre("frmExesoRem", "", "539", {"103", "T"}).toString(), "40");
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, "Debe ingresar la base contable para todos los meses");
    EXPECT_EQ(mensajes_->mensajes[0].titulo, Mensajes::TituloPrograma());
    EXPECT_EQ(FilasMes(), QStringList{"103|539|T|1|40|0"});
}

// Rows kept under one kind and opened under the other: nothing loads, and
// accepting twelve months rewrites the months under the new kind.
TEST_F(DetalleMensual, OtroTipoReescribeLosMeses) {
    for (int m = 1; m <= 12; ++m) Mes("103", "731", "T", m, "1");
    guion["frmExesoRem"] = [](QDialog* m) {
        EXPECT_EQ(m->windowTitle(), "Exceso de gastos recreativos ");
        EXPECT_EQ(Texto(m, "TxtMontoBase(1)"), "");
        for (int i = 1; i <= 12; ++i) Escribe(m, QString("TxtMontoBase(%1)").arg(i), "0");
        Pulsa(m, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmExesoRem", "", "731", {"103", "P"}).toString(), "0");
    EXPECT_EQ(Filas("SELECT DISTINCT tipo, mto_base_mes FROM TMPFQVTDETBAS"), QStringList{"P|0"});
    // Emptied while the total box is empty: every row of the kind goes.
    guion["frmExesoRem"] = [](QDialog* m) {
        for (int i = 1; i <= 12; ++i) Hijo(m, QString("TxtMontoBase(%1)").arg(i))->clear();
        EXPECT_EQ(Texto(m, "TxtTotal"), "");
        Pulsa(m, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmExesoRem", "", "731", {"103", "P"}).toString(), "");
    EXPECT_TRUE(FilasMes().isEmpty());
}

// Every month emptied removes the detail and hands back an empty text, also
// when the total box already shows 0 again (a month box took the focus, or
// casilla 716 worked out its averages on leaving).
TEST_F(DetalleMensual, MesesVaciadosBorranElDetalle) {
    for (const char* casilla : {"539", "716"}) {
        const bool es716 = QString(casilla) == "716";
        for (int m = 1; m <= (es716 ? 14 : 12); ++m)
            Mes(es716 ? "706" : "103", casilla, es716 ? "V" : "T", m, "10");
        guion["frmExesoRem"] = [](QDialog* m) {
            for (int i = 1; i <= 12; ++i) {
                Hijo(m, QString("TxtMontoBase(%1)").arg(i))->setFocus();
                Hijo(m, QString("TxtMontoBase(%1)").arg(i))->clear();
            }
            Hijo(m, "TxtMontoBase(1)")->setFocus();
            EXPECT_EQ(Texto(m, "TxtTotal"), "0");
            Pulsa(m, "CmdGrabar");
        };
        EXPECT_EQ(Abre("frmExesoRem", "", casilla, {"103", "T"}).toString(), "") << casilla;
        EXPECT_TRUE(FilasMes().isEmpty()) << casilla;
    }
}

}  // namespace
