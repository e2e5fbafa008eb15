// The loss-compensation assistant of casilla 108 over TMPFQVWDET.
#include <QPushButton>
#include <QRadioButton>

#include "ApoyoAsistentes.h"
#include "CajaImporte.h"
#include "FrmAnexo108.h"
#include "VentanaAsistente.h"

namespace {

using Asistentes::Fondo;

const QString kTodas =
    "Deberá ingresar información en todas las casillas. En caso no tener información que registrar, "
    "consigne cero (0)";
const QString k2002 =
    "El saldo de las pérdidas del ejercicio 2002 no puede ser compensado luego de transcurrido cuatro (4) "
    "ejercicios posteriores a su generación, consigne 0. ";
const QString kRenta = "El Total de Compensación de Pérdida NO puede ser mayor a la Renta Neta";
QString Mayor(int anio) {
    return QStringLiteral(
               "La Compensación de pérdidas consignadas para el año %1 no puede ser mayor que el saldo de "
               "pérdidas de dicho año ")
        .arg(anio);
}

// The window built and loaded as the protocol loads it, without showing it.
std::unique_ptr<FrmAnexo108> Ventana108(double v106, double v107, bool historico = false,
                                        const QString& correl = {}) {
    auto w = std::make_unique<FrmAnexo108>();
    w->FijaRuc(kRuc);
    w->iAccion = 1;
    w->bHistorico = historico;
    w->sCorrel = correl;
    w->sValor106 = v106;
    w->svalor107 = v107;
    w->Carga();
    return w;
}

using Perdidas = PruebaAsistentes;

TEST_F(Perdidas, SinFilasTodoEnCeroYCerradoHastaElegirSistema) {
    auto w = Ventana108(5000, 0);
    for (int i = 0; i <= FrmAnexo108::kUltimaCaja; ++i) {
        EXPECT_EQ(w->TxtMonto(i)->text(), "0") << i;
        EXPECT_FALSE(w->TxtMonto(i)->isEnabled()) << i;
        EXPECT_TRUE(Asistentes::TieneFondo(w->TxtMonto(i), Fondo::Boton)) << i;
    }
    EXPECT_EQ(w->Sistema(), "");
    w->optsisAnt(1)->click();
    for (int i = 0; i <= FrmAnexo108::kUltimaCaja; ++i) {
        EXPECT_TRUE(w->TxtMonto(i)->isEnabled()) << i;
        EXPECT_FALSE(w->TxtMonto(i)->isReadOnly()) << i;
    }
    // "A" opens the years 2015 to 2018 only and clears 2002 to 2014.
    w->TxtMonto(4)->setText("70");
    w->optsisAnt(0)->click();
    EXPECT_EQ(w->TxtMonto(4)->text(), "0");
    EXPECT_FALSE(w->TxtMonto(4)->isEnabled());
    EXPECT_TRUE(w->TxtMonto(26)->isEnabled());
    EXPECT_TRUE(w->TxtMonto(33)->isEnabled());
}

// Casilla 781 is read before the amounts: the order in which the rows are
// stored does not change what the window shows.
TEST_F(Perdidas, ElSistemaSeLeeAntesQueLosMontos) {
    for (bool sistemaPrimero : {true, false}) {
        dbBase.Ejecuta("DELETE FROM TMPFQVWDET");
        if (sistemaPrimero) Casilla("TMPFQVWDET", "781", "0");
        Casilla("TMPFQVWDET", "881", "25000");
        Casilla("TMPFQVWDET", "833", "4000");
        if (!sistemaPrimero) Casilla("TMPFQVWDET", "781", "0");
        auto w = Ventana108(10000, 0);
        EXPECT_TRUE(w->optsisAnt(0)->isChecked());
        EXPECT_EQ(w->TxtMonto(0)->text(), "25,000") << sistemaPrimero;
        EXPECT_FALSE(w->TxtMonto(0)->isEnabled());
        EXPECT_EQ(w->TxtMonto(26)->text(), "4,000");
        EXPECT_TRUE(w->TxtMonto(26)->isEnabled());
        EXPECT_EQ(w->TxtTotal()->text(), "29,000");
    }
}

// Compensations stored while the exercise had income (2002 and 2018),
// reopened as the figures now stand. Without income the compensation column
// is closed and holds 0: the load shows 0, an edit of a balance keeps 0, and
// "&Aceptar" stores 0. With income the stored amounts stay open.
struct Reapertura108 {
    const char* nombre;
    double v106, v107;
    const char* c2002;  // what the 2002 and 2018 compensations show and store
    const char* c2018;
    const char* totalCP;
};
void PrintTo(const Reapertura108& c, std::ostream* os) { *os << c.nombre; }

class Compensacion108 : public PruebaAsistentes, public ::testing::WithParamInterface<Reapertura108> {};

TEST_P(Compensacion108, LaColumnaCerradaMuestraYGuardaCero) {
    const Reapertura108& c = GetParam();
    for (const auto& [casilla, valor] : {std::pair{"781", "1"},
                                         {"881", "1000"},
                                         {"882", "500"},
                                         {"885", "300"},
                                         {"841", "500"},
                                         {"842", "200"}})
        Casilla("TMPFQVWDET", casilla, valor);
    const bool cerrada = c.v106 == 0;
    guion["FrmAnexo108"] = [&](QDialog* d) {
        auto* w = static_cast<FrmAnexo108*>(d);
        EXPECT_TRUE(w->optsisAnt(1)->isChecked());
        const auto mira = [&](const char* momento) {
            EXPECT_EQ(w->TxtMonto(9)->text(), c.c2002) << momento;
            EXPECT_EQ(w->TxtMonto(33)->text(), c.c2018) << momento;
            EXPECT_EQ(w->TxtTotalCP()->text(), c.totalCP) << momento;
            for (int i : {9, 33}) {
                const bool tecleable = w->TxtMonto(i)->isEnabled() && !w->TxtMonto(i)->isReadOnly();
                EXPECT_EQ(tecleable, !cerrada) << momento << " " << i;
                if (cerrada) {
                    EXPECT_TRUE(Asistentes::TieneFondo(w->TxtMonto(i), Fondo::Boton)) << momento << i;
                }
            }
        };
        mira("opened");
        // The 2002 balance typed over, as the user does.
        CajaImporte* b = w->TxtMonto(0);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, "1200");
        b->clearFocus();
        mira("after an edit");
        Pulsa(d, "CmdGrabar");
    };
    Abre("frmAnexo108", {}, {}, {QString::number(c.v106), QString::number(c.v107), "0"});
    EXPECT_EQ(abiertas, QStringList{"FrmAnexo108"});
    EXPECT_EQ(Filas("SELECT casilla, i_valor FROM TMPFQVWDET WHERE casilla IN ('885', '842', '881') ORDER BY "
                    "casilla"),
              (QStringList{QStringLiteral("842|") + c.c2018, "881|1200", QStringLiteral("885|") + c.c2002}));
}

INSTANTIATE_TEST_SUITE_P(Perdidas, Compensacion108,
                         ::testing::Values(Reapertura108{"SinRentaNiPerdida", 0, 0, "0", "0", "0"},
                                           Reapertura108{"ConPerdida", 0, 400, "0", "0", "0"},
                                           Reapertura108{"ConRenta", 1000, 0, "300", "200", "500"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The checks of "&Aceptar": boxes set (element, text), the system, the
// amounts of 106 and 107, and every message shown, in order.
struct CasoChequeo {
    const char* nombre;
    std::vector<std::pair<int, const char*>> cajas;
    int sistema;
    double v106, v107;
    QStringList mensajes;
};

class Chequeos108 : public PruebaAsistentes, public ::testing::WithParamInterface<CasoChequeo> {};

TEST_P(Chequeos108, Mensajes) {
    const CasoChequeo c = GetParam();
    Casilla("TMPFQVWDET", "781", c.sistema == 0 ? "0" : "1");
    auto w = Ventana108(c.v106, c.v107);
    for (const auto& [i, t] : c.cajas) w->TxtMonto(i)->setText(t);
    mensajes_->Limpia();
    const bool ok = w->valida();
    QStringList vistos;
    for (const auto& m : mensajes_->mensajes) {
        vistos << m.texto;
        EXPECT_EQ(m.titulo, "Asistente de Cálculo de Casilla 108");
        EXPECT_EQ(m.Icono(), Msg::Critico);
    }
    EXPECT_EQ(vistos, c.mensajes) << c.nombre;
    EXPECT_EQ(ok, c.mensajes.isEmpty()) << c.nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Chequeos108,
    ::testing::Values(
        CasoChequeo{"todo en cero pasa", {}, 1, 1000, 0, {}},
        CasoChequeo{"saldos vacios pasan sin mirar",
                    {{0, ""},
                     {1, ""},
                     {2, ""},
                     {3, ""},
                     {4, ""},
                     {5, ""},
                     {6, ""},
                     {7, ""},
                     {8, ""},
                     {18, ""},
                     {20, ""},
                     {22, ""},
                     {24, ""},
                     {26, ""},
                     {28, ""},
                     {30, ""},
                     {32, ""},
                     {9, "5"}},
                    1,
                    0,
                    0,
                    {}},
        CasoChequeo{"compensacion vacia", {{25, ""}}, 1, 1000, 0, {kTodas}},
        CasoChequeo{"igual pasa, uno mas falla",
                    {{28, "300"}, {29, "300"}, {30, "300"}, {31, "301"}},
                    1,
                    1000,
                    0,
                    {Mayor(2017)}},
        CasoChequeo{"con A solo desde 2013", {{21, ""}, {22, "10"}, {23, "11"}}, 0, 1000, 0, {Mayor(2013)}},
        CasoChequeo{"2002 sin 2003", {{0, "1"}}, 1, 1000, 0, {k2002}},
        CasoChequeo{"2002 con 2003", {{0, "1"}, {1, "1"}}, 1, 1000, 0, {}},
        CasoChequeo{"mas que la renta", {{26, "600"}, {27, "501"}}, 1, 500, 0, {kRenta}},
        CasoChequeo{"la renta alcanza", {{26, "600"}, {27, "500"}}, 1, 500, 0, {}},
        CasoChequeo{
            "tres mensajes", {{0, "1"}, {26, "600"}, {27, "700"}}, 1, 500, 0, {Mayor(2015), k2002, kRenta}}),
    [](const auto& i) {
        std::string n = i.param.nombre;
        for (char& ch : n)
            if (ch == ' ' || ch == ',') ch = '_';
        return n;
    });

TEST_F(Perdidas, AceptarGrabaLas34CasillasYElSistema) {
    Casilla("TMPFQVWDET", "781", "1");
    Casilla("TMPFQVWDET", "895", "1");  // not the assistant's: left alone
    Casilla("TMPFQVWDET", "884", "999");
    guion["FrmAnexo108"] = [](QDialog* w) {
        EXPECT_EQ(Hijo<QWidget>(w, "lbl117(10)")->property("text").toString(),
                  " Saldo de pérdidas  al 31/12/2019");
        EXPECT_EQ(Texto(w, "TxtMonto(3)"), "999");
        Hijo(w, "TxtMonto(3)")->setText("0");
        Escribe(w, "TxtMonto(32)", "8000");
        Escribe(w, "TxtMonto(33)", "3000");
        EXPECT_EQ(Texto(w, "TxtTotalCP"), "3,000");
        Pulsa(w, "CmdGrabar");
    };
    // 106 and 107 as the declaration window passes them, with 108's own amount.
    const QVariant r = Abre("frmAnexo108", {}, {}, {"5000", "0", "700"}, 0);
    EXPECT_DOUBLE_EQ(r.toDouble(), 3000);
    EXPECT_EQ(sCasilla781, "1");
    EXPECT_EQ(Filas("SELECT count(*) FROM TMPFQVWDET WHERE doc_id_d = ? AND val(casilla) BETWEEN 833 AND 899 "
                    "AND casilla <> '895'",
                    {kRuc}),
              QStringList{"34"});
    EXPECT_EQ(Filas("SELECT casilla, i_valor, estado FROM TMPFQVWDET WHERE casilla IN ('841', '842', '884', "
                    "'895', '781') "
                    "ORDER BY casilla"),
              (QStringList{"781|1|0", "841|8000|0", "842|3000|0", "884|0|0", "895|1|0"}));
    EXPECT_EQ(Cab(), "0");
}

TEST_F(Perdidas, ConPerdidaDevuelveElSaldoYCancelarDevuelveLoRecibido) {
    Casilla("TMPFQVWDET", "781", "1");
    guion["FrmAnexo108"] = [](QDialog* w) {
        // A loss in the exercise closes the whole compensation column.
        EXPECT_FALSE(Hijo(w, "TxtMonto(33)")->isEnabled());
        Escribe(w, "TxtMonto(32)", "8000");
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_DOUBLE_EQ(Abre("frmAnexo108", {}, {}, {"0", "400", "0"}).toDouble(), 8000);
    guion["FrmAnexo108"] = [](QDialog* w) {
        Escribe(w, "TxtMonto(32)", "1");
        Pulsa(w, "cmdCancelar");
    };
    sCasilla781 = "0";
    EXPECT_DOUBLE_EQ(Abre("frmAnexo108", {}, {}, {"0", "400", "123"}).toDouble(), 123);
    EXPECT_EQ(sCasilla781, "0");
    EXPECT_EQ(Filas("SELECT i_valor FROM TMPFQVWDET WHERE casilla = '841'"), QStringList{"8000"});
}

TEST_F(Perdidas, SinSistemaNoTocaEl781) {
    Casilla("TMPFQVWDET", "781", "7");  // no system the window knows
    guion["FrmAnexo108"] = [](QDialog* w) { Pulsa(w, "CmdGrabar"); };
    Abre("frmAnexo108", {}, {}, {"100", "0", "0"});
    EXPECT_EQ(sCasilla781, "");
    EXPECT_EQ(Filas("SELECT i_valor FROM TMPFQVWDET WHERE casilla = '781'"), QStringList{"7"});
}

TEST_F(Perdidas, UnaFallaAlAceptarDejaLasFilas) {
    Casilla("TMPFQVWDET", "781", "1");
    Casilla("TMPFQVWDET", "841", "50");
    FallaAlInsertar("TMPFQVWDET", "NEW.casilla = '842'");
    guion["FrmAnexo108"] = [](QDialog* w) {
        Pulsa(w, "CmdGrabar");
        EXPECT_TRUE(w->isVisible());
        Pulsa(w, "cmdCancelar");
    };
    EXPECT_DOUBLE_EQ(Abre("frmAnexo108", {}, {}, {"100", "0", "9"}).toDouble(), 9);
    EXPECT_EQ(sCasilla781, "");
    EXPECT_EQ(Filas("SELECT casilla, i_valor FROM TMPFQVWDET ORDER BY casilla"),
              (QStringList{"781|1", "841|50"}));
}

TEST_F(Perdidas, CopiaEnviadaLeeSusFilasDeHDET) {
    Casilla("HDET", "781", "1", "003");
    Casilla("HDET", "881", "25000", "003");
    Casilla("HDET", "881", "111", "002");
    Casilla("TMPFQVWDET", "881", "7");
    auto w = Ventana108(100, 0, true, "003");
    EXPECT_EQ(w->TxtMonto(0)->text(), "25,000");
    EXPECT_EQ(w->TxtMonto(1)->text(), "");  // no row, no zero
    EXPECT_TRUE(w->optsisAnt(1)->isChecked());
    EXPECT_FALSE(w->optsisAnt(0)->isEnabled());
    EXPECT_FALSE(w->TxtMonto(0)->isEnabled());
    EXPECT_TRUE(w->findChild<QPushButton*>("CmdGrabar")->isHidden());
}

}  // namespace
