// The additions and deductions assistants (103, 105) and their row dialog.
#include <QCheckBox>
#include <QPushButton>

#include "ApoyoAsistentes.h"
#include "CajaImporte.h"

namespace {

QStringList FilasDet(const QString& desde, const QString& hasta) {
    return PruebaAsistentes::Filas(
        "SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? AND val(casilla) BETWEEN ? AND ? "
        "ORDER BY val(casilla)",
        {kRuc, desde.toInt(), hasta.toInt()});
}
QStringList FilasAdicDeduc() {
    return PruebaAsistentes::Filas(
        "SELECT anexo, casilla, tipo, mto_base_cont, mto_base_trib, mto_adic_deduc, cnumero "
        "FROM TMPFQVLADICDEDUC WHERE doc_id_d = ? ORDER BY anexo, casilla",
        {kRuc});
}
void FilaAdicDeduc(const char* anexo, const char* casilla, const char* tipo, const char* cont,
                   const char* trib, const char* monto) {
    const ErrorSQL e = dbBase.Ejecuta(
        "INSERT INTO TMPFQVLADICDEDUC (tip_doc_d, doc_id_d, Periodo, formulario, anexo, casilla, tipo, "
        "mto_base_cont, "
        "mto_base_trib, mto_adic_deduc, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, ?, ?, ?, ?, ?, '0')",
        {kRuc, anexo, casilla, tipo, cont, trib, monto});
    ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
}

// The list of other additions and deductions as the details module registers
// it: it hands back the total of its rows.
class ListaOtrosPrueba : public Ventana {
public:
    static inline QString casilla;
    void Form_Load() override {
        casilla = property("sCasilla").toString();
        setProperty("sTotal", QStringLiteral("1,000"));
    }
};

using Adiciones = PruebaAsistentes;

TEST_F(Adiciones, UnaAdicionDeExtremoAExtremo) {
    guion["frmAdicDeduc"] = [](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Adiciones - Asistente Casilla 103");
        EXPECT_EQ(
            Hijo<QWidget>(d, "lblBienes")->property("text").toString(),
            "La parte de los intereses que no excede el monto de los ingresos por intereses exonerados.");
        Hijo<QCheckBox>(d, "ChkElegir(0)")->click();
        Escribe(d, "TxtMonto(0)", "1000");
        Escribe(d, "TxtMonto(1)", "1500");
        EXPECT_EQ(Texto(d, "TxtMonto(2)"), "500");
        Pulsa(d, "CmdGrabar");
    };
    guion["FrmAnexo103"] = [](QDialog* w) {
        EXPECT_EQ(w->windowTitle(), "Asistente de Cálculo de Casilla 103");
        auto* caja = Hijo<CajaImporte>(w, "TxtMonto(16)");
        EXPECT_TRUE(caja->isVisible());  // the first page is shown
        EXPECT_FALSE(Hijo(w, "TxtMonto(39)")->isVisible());
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_Return);
        EXPECT_EQ(caja->text(), "500");
        EXPECT_EQ(Texto(w, "txtTotal"), "500");
        Pulsa(w, "CmdGrabar");
    };
    // The declaration window's list: 100, 473 + 463 + 475 + 476, 473 + 461 + 475 + 476, 101, international
    // income.
    EXPECT_EQ(Abre("frmAnexo103", "1000", "0", {"1000", "0", "0", "0", "0"}, 0).toString(), "500");
    EXPECT_EQ(abiertas, (QStringList{"FrmAnexo103", "frmAdicDeduc"}));
    EXPECT_EQ(FilasDet("520", "749"), QStringList{"536|500"});
    EXPECT_EQ(FilasAdicDeduc(), QStringList{"103|536|T|1000|1500|500|0"});
    EXPECT_EQ(Cab(), "0");
}

TEST_F(Adiciones, CargaSumaYCancelarGuardaComoAceptar) {
    Casilla("DET", "520", "1000");
    Casilla("DET", "729", "50");  // shown in the row of 294, stored as 294
    Casilla("DET", "532", "9");   // a row no box shows: never summed, deleted
    Casilla("DET", "748", "7");   // international income: hidden yet counted
    Casilla("DET", "551", "3");   // a deduction: not this assistant's
    guion["FrmAnexo103"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "TxtMonto(0)"), "1,000");
        EXPECT_EQ(Texto(w, "TxtMonto(33)"), "50");
        EXPECT_FALSE(Hijo(w, "TxtMonto(51)")->isEnabled());
        EXPECT_EQ(Texto(w, "txtTotal"), "1,057");
        // The scroll bar shows one page at a time.
        Hijo<QWidget>(w, "VScroll1")->setProperty("value", 4);
        EXPECT_TRUE(Hijo(w, "TxtMonto(26)")->isVisible());
        EXPECT_FALSE(Hijo(w, "TxtMonto(16)")->isVisible());
        Pulsa(w, "cmdCancelar");
    };
    EXPECT_EQ(Abre("frmAnexo103", {}, {}, {"0", "0", "0", "0", "0"}).toString(), "1057");
    EXPECT_EQ(FilasDet("200", "800"), (QStringList{"294|50", "520|1000", "551|3", "748|7"}));
    EXPECT_EQ(Cab(), "");
}

TEST_F(Adiciones, OtrosAbreLaListaDeLaCasilla) {
    guion["FrmAnexo103"] = [](QDialog* w) {
        Hijo<QWidget>(w, "VScroll1")->setProperty("value", 4);
        auto* otros = Hijo<CajaImporte>(w, "TxtMonto(26)");
        otros->setFocus();
        QTest::keyClick(otros, Qt::Key_5);
        Pulsa(w, "CmdGrabar");
    };
    // Without the list the row keeps what it had.
    Casilla("DET", "546", "20");
    EXPECT_EQ(Abre("frmAnexo103", {}, {}, {"0", "0", "0", "0", "0"}).toString(), "20");
    EXPECT_TRUE(mensajes_->Contiene(Ventanas::TextoNoDisponible("frmLstDetalleCredReinvers")));
    Ventanas::Registra("frmLstDetalleCredReinvers", [] { return new ListaOtrosPrueba; });
    EXPECT_EQ(Abre("frmAnexo103", {}, {}, {"0", "0", "0", "0", "0"}).toString(), "1000");
    Ventanas::Quita("frmLstDetalleCredReinvers");
    EXPECT_EQ(ListaOtrosPrueba::casilla, "546");
    EXPECT_EQ(FilasDet("546", "546"), QStringList{"546|1000"});
}

// A digit on the deductions' "Otros" row leaves the focus on the row; Enter
// moves it on.
TEST_F(Adiciones, DeduccionesOtrosYElFoco) {
    Ventanas::Registra("frmLstDetalleCredReinvers", [] { return new ListaOtrosPrueba; });
    Casilla("DET", "520", "5");  // an addition: left alone
    guion["FrmAnexo105"] = [](QDialog* w) {
        EXPECT_EQ(w->windowTitle(), "Asistente de Cálculo de Casilla 105");
        auto* otros = Hijo<CajaImporte>(w, "TxtMonto(7)");
        otros->setFocus();
        QTest::keyClick(otros, Qt::Key_3);
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(otros->hasFocus());
        QTest::keyClick(otros, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(otros->hasFocus());
        EXPECT_EQ(Texto(w, "TxtTotal"), "1,000");
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmAnexo105", {}, {}, {"0"}).toString(), "1000");
    Ventanas::Quita("frmLstDetalleCredReinvers");
    EXPECT_EQ(ListaOtrosPrueba::casilla, "554");
    EXPECT_EQ(FilasDet("500", "800"), (QStringList{"520|5", "554|1000"}));
}

TEST_F(Adiciones, CopiaEnviadaNoGuardaNada) {
    Casilla("HDET", "551", "400", "001");
    Casilla("DET", "551", "9");
    guion["FrmAnexo105"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "TxtMonto(4)"), "400");
        EXPECT_FALSE(Hijo<QPushButton>(w, "CmdGrabar")->isVisible());
        Pulsa(w, "cmdCancelar");
    };
    EXPECT_EQ(Abre("frmAnexo105", {}, {}, {"0"}, 1, true, "001").toString(), "400");
    EXPECT_EQ(FilasDet("551", "551"), QStringList{"551|9"});
}

// A save that fails keeps DET and the window; the user may then leave it
// through "&Cancelar", Escape or the window's close, told that nothing was
// saved, and the casilla gets back the total it had.
TEST_F(Adiciones, UnaFallaAlGuardarDejaDETYPermiteSalirSinGrabar) {
    Casilla("DET", "521", "10");
    Casilla("DET", "522", "20");
    Casilla("DET", "551", "5");
    FallaAlInsertar("DET", "NEW.casilla IN ('522', '551')");
    const struct {
        const char* clave;
        QVariantList datos;
        const char* salida;
        const char* total;
    } casos[] = {{"frmAnexo103", {"0", "0", "0", "0", "0"}, "cmdCancelar", "30"},
                 {"frmAnexo103", {"0", "0", "0", "0", "0"}, "Escape", "30"},
                 {"frmAnexo105", {"0"}, "Cierre", "5"}};
    for (const auto& c : casos) {
        mensajes_->Limpia();
        const QString clase = QLatin1String(c.clave) == QLatin1String("frmAnexo103") ? "FrmAnexo103" : "FrmAnexo105";
        guion[clase] = [&c](QDialog* w) {
            // Before a save fails, only the buttons close the window.
            QTest::keyClick(w, Qt::Key_Escape);
            EXPECT_TRUE(w->isVisible());
            Pulsa(w, "CmdGrabar");
            EXPECT_TRUE(w->isVisible());
            if (QLatin1String(c.salida) == QLatin1String("Escape")) QTest::keyClick(w, Qt::Key_Escape);
            else if (QLatin1String(c.salida) == QLatin1String("Cierre")) w->close();
            else Pulsa(w, "cmdCancelar");
            EXPECT_FALSE(w->isVisible()) << c.salida;
        };
        EXPECT_EQ(Abre(c.clave, {}, {}, c.datos, 0).toString(), c.total) << c.salida;
        ASSERT_EQ(mensajes_->mensajes.size(), 2u) << mensajes_->Textos().toStdString();
        EXPECT_TRUE(mensajes_->mensajes[1].texto.startsWith(QStringLiteral("No se grabó el detalle de la casilla 10"))) << c.salida;
    }
    EXPECT_EQ(FilasDet("520", "560"), (QStringList{"521|10", "522|20", "551|5"}));
}

// ---- The row dialog ----

// Steps: "T"/"P" click a kind, "0=..." and "1=..." type a base.
struct CasoFila {
    const char* nombre;
    const char* casilla;
    const char* anexo;
    const char* pasos;
    const char* monto;    // the amount box before "&Aceptar"
    const char* mensaje;  // "" when accepted
    const char* fila;     // the stored row, "" for none
};

class FilaDialogo : public PruebaAsistentes, public ::testing::WithParamInterface<CasoFila> {};

TEST_P(FilaDialogo, AceptarComprueba) {
    const CasoFila c = GetParam();
    bool abierta = false;
    guion["frmAdicDeduc"] = [&](QDialog* d) {
        for (const QString& p : QString(c.pasos).split(';', Qt::SkipEmptyParts)) {
            if (p == "T" || p == "P")
                Hijo<QCheckBox>(d, p == "T" ? "ChkElegir(0)" : "ChkElegir(1)")->click();
            else
                Escribe(d, "TxtMonto(" + p.left(1) + ")", p.mid(2));
        }
        EXPECT_EQ(Texto(d, "TxtMonto(2)"), c.monto) << c.nombre;
        Pulsa(d, "CmdGrabar");
        abierta = d->isVisible();
        if (abierta) Pulsa(d, "cmdCancelar");
    };
    const QVariant r = Abre("frmAdicDeduc", "", c.casilla, {c.anexo, "Descripción"});
    const bool acepta = QString(c.mensaje).isEmpty();
    EXPECT_EQ(abierta, !acepta) << c.nombre;
    if (!acepta) {
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << c.nombre;
        EXPECT_EQ(mensajes_->mensajes[0].texto, QString(c.mensaje)) << c.nombre;
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Exclamacion);
    }
    EXPECT_EQ(r.toString(), acepta ? QString(c.monto) : QString()) << c.nombre;
    EXPECT_EQ(FilasAdicDeduc(), QString(c.fila).isEmpty() ? QStringList{} : QStringList{c.fila}) << c.nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FilaDialogo,
    ::testing::Values(
        CasoFila{"nueva_vacia", "520", "103", "", "", "", ""},
        CasoFila{"montos_sin_tipo", "520", "103", "0=100;1=50", "",
                 "Si ha ingresado algun monto debe elegir entre Temporal o Permanente", ""},
        CasoFila{"temporal", "520", "103", "T;0=1000;1=1500", "500", "", "103|520|T|1000|1500|500|0"},
        CasoFila{"temporal_iguales", "520", "103", "T;0=800;1=800", "0", "", "103|520|T|800|800||0"},
        CasoFila{"temporal_ceros", "520", "103", "T;0=0;1=0", "0", "Monto Adición debe ser mayor a Cero", ""},
        CasoFila{"temporal_ceros_105", "551", "105", "T;0=0;1=0", "0",
                 "Monto Deducción debe ser mayor a Cero", ""},
        CasoFila{"temporal_sin_tributaria", "520", "103", "T;0=100", "100", "Debe ingresar Base Tributaria",
                 ""},
        CasoFila{"temporal_sin_contable", "520", "103", "T;1=100", "100", "Debe ingresar Base Contable", ""},
        CasoFila{"temporal_539_sin_contable", "539", "103", "T;1=500", "500", "", "103|539|T||500|500|0"},
        CasoFila{"permanente", "520", "103", "T;0=9;P;1=1500", "1500", "", "103|520|P||1500|1500|0"},
        CasoFila{"permanente_cero", "520", "103", "P;1=0", "0", "Monto Adición debe ser mayor a 0", ""},
        CasoFila{"permanente_tributaria_antes", "520", "103", "1=1500;P", "",
                 "No se ha registrado Monto Adición", ""},
        CasoFila{"internacional_748", "748", "103", "", "", "Debe ingresar Base Tributaria", ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Adiciones, FilaDialogoCargaRecalculaYBorra) {
    FilaAdicDeduc("105", "551", "T", "1000", "1500", "999");
    guion["frmAdicDeduc"] = [](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Deducciones - Asistente Casilla 105");
        EXPECT_EQ(Hijo<QWidget>(d, "Label1(2)")->property("text").toString(), "MONTO DEDUCCION");
        EXPECT_TRUE(Hijo<QCheckBox>(d, "ChkElegir(0)")->isChecked());
        EXPECT_EQ(Texto(d, "TxtMonto(2)"), "500");  // what the bases give
        // One click moves to the other kind; a click on the checked kind clears it alone.
        Hijo<QCheckBox>(d, "ChkElegir(1)")->click();
        EXPECT_FALSE(Hijo<QCheckBox>(d, "ChkElegir(0)")->isChecked());
        EXPECT_FALSE(Hijo(d, "TxtMonto(0)")->isEnabled());
        EXPECT_EQ(Texto(d, "TxtMonto(2)"), "1500");
        Hijo<QCheckBox>(d, "ChkElegir(1)")->click();
        EXPECT_EQ(Texto(d, "TxtMonto(2)"), "1500");
        Hijo(d, "TxtMonto(1)")->clear();
        EXPECT_EQ(Texto(d, "TxtMonto(2)"), "");
        Pulsa(d, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmAdicDeduc", "500", "551", {"105", "Dividendos"}).toString(), "");
    EXPECT_TRUE(FilasAdicDeduc().isEmpty());
}

TEST_F(Adiciones, FilaDialogoCancelarYCopiaEnviada) {
    // Escape and the window's close leave as "&Cancelar" does: the row keeps its amount.
    for (const char* salida : {"cmdCancelar", "Escape", "Cierre"}) {
        guion["frmAdicDeduc"] = [salida](QDialog* d) {
            Hijo<QCheckBox>(d, "ChkElegir(0)")->click();
            Escribe(d, "TxtMonto(0)", "7");
            if (QLatin1String(salida) == QLatin1String("Escape")) QTest::keyClick(Hijo<QLineEdit>(d, "TxtMonto(0)"), Qt::Key_Escape);
            else if (QLatin1String(salida) == QLatin1String("Cierre")) d->close();
            else Pulsa(d, "cmdCancelar");
            EXPECT_FALSE(d->isVisible()) << salida;
        };
        EXPECT_EQ(Abre("frmAdicDeduc", "2,500", "520", {"103", ""}).toString(), "2500") << salida;
    }
    EXPECT_EQ(Abre("frmAdicDeduc", " ", "520", {"103", ""}).toString(), "");
    guion["frmAdicDeduc"] = [](QDialog* d) {
        EXPECT_FALSE(Hijo<QPushButton>(d, "CmdGrabar")->isVisible());
        EXPECT_FALSE(Hijo<QCheckBox>(d, "ChkElegir(0)")->isEnabled());
        Pulsa(d, "cmdCancelar");
    };
    EXPECT_EQ(Abre("frmAdicDeduc", "(1,500)", "520", {"103", ""}, 1, true, "001").toString(), "1500");
    EXPECT_TRUE(FilasAdicDeduc().isEmpty());
}

// Casilla 539: the accounting base is the yearly total of its monthly detail,
// and choosing a kind discards the monthly rows of the other one.
TEST_F(Adiciones, FilaDialogo539ConSuDetalleMensual) {
    for (int m = 1; m <= 12; ++m)
        ASSERT_FALSE(
            dbBase
                .Ejecuta(
                    "INSERT INTO TMPFQVTDETBAS (tip_doc_d, doc_id_d, periodo, formulario, semana, cas_adi, "
                    "cas_det, tipo, mes_base, mto_base_mes, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '103', "
                    "'539', 'T', ?, '5', '0')",
                    {kRuc, m})
                .Hay());
    QVariantMap recibido;
    guion["frmExesoRem"] = [&](QDialog* m) {
        for (const char* p : {"sNumAnexo", "sCasilla", "sTipo"}) recibido.insert(p, m->property(p));
        EXPECT_EQ(m->windowTitle(), "Exceso de remuneraciones al Directorio ");
        for (int i = 1; i <= 12; ++i) Escribe(m, QString("TxtMontoBase(%1)").arg(i), "1000");
        Pulsa(m, "CmdGrabar");
    };
    guion["frmAdicDeduc"] = [](QDialog* d) {
        Hijo<QCheckBox>(d, "ChkElegir(1)")->click();
        Escribe(d, "TxtMonto(1)", "10000");
        auto* base = Hijo<CajaImporte>(d, "TxtMonto(0)");
        EXPECT_TRUE(base->isEnabled());
        EXPECT_TRUE(base->isReadOnly());
        QTest::mouseDClick(base, Qt::LeftButton);
        EXPECT_EQ(base->text(), "12,000");
        EXPECT_EQ(Texto(d, "TxtMonto(2)"), "2,000");
        Pulsa(d, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmAdicDeduc", "", "539", {"103", ""}).toString(), "2,000");
    EXPECT_EQ(recibido.value("sNumAnexo").toString(), "103");
    EXPECT_EQ(recibido.value("sCasilla").toString(), "539");
    EXPECT_EQ(recibido.value("sTipo").toString(), "P");
    // The "T" months went as soon as "Permanente" was chosen; the detail wrote its own.
    EXPECT_EQ(Filas("SELECT DISTINCT tipo, mto_base_mes FROM TMPFQVTDETBAS"), QStringList{"P|1000"});
    EXPECT_EQ(FilasAdicDeduc(), QStringList{"103|539|P|12000|10000|2000|0"});
}

// Reopened, a row of 539 shows its kind's boxes and deletes no monthly row:
// only the user's choice of a kind discards the months of the other one.
TEST_F(Adiciones, FilaDialogo539ReabiertaNoBorraSusMeses) {
    FilaAdicDeduc("103", "539", "P", "12000", "10000", "2000");
    for (const auto& [tipo, mes] : {std::pair{"P", 1}, {"T", 2}})
        ASSERT_FALSE(
            dbBase
                .Ejecuta(
                    "INSERT INTO TMPFQVTDETBAS (tip_doc_d, doc_id_d, periodo, formulario, semana, cas_adi, "
                    "cas_det, tipo, mes_base, mto_base_mes, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '103', "
                    "'539', ?, ?, '1000', '0')",
                    {kRuc, tipo, mes})
                .Hay());
    guion["frmAdicDeduc"] = [](QDialog* d) {
        EXPECT_TRUE(Hijo<QCheckBox>(d, "ChkElegir(1)")->isChecked());
        auto* base = Hijo<CajaImporte>(d, "TxtMonto(0)");
        EXPECT_EQ(base->text(), "12,000");
        EXPECT_TRUE(base->isEnabled());
        EXPECT_TRUE(base->isReadOnly());
        EXPECT_EQ(Texto(d, "TxtMonto(1)"), "10,000");
        EXPECT_EQ(Texto(d, "TxtMonto(2)"), "2,000");
        Pulsa(d, "cmdCancelar");
    };
    EXPECT_EQ(Abre("frmAdicDeduc", "2,000", "539", {"103", ""}).toString(), "2000");
    EXPECT_EQ(Filas("SELECT tipo FROM TMPFQVTDETBAS ORDER BY tipo"), (QStringList{"P", "T"}));
}

}  // namespace
