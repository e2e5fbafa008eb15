// What a list or an assistant hands to its casilla is the box's own: the
// box shows it in its display picture and a save stores its value, sign
// included, whether or not the declaration window gets the focus back as
// the window closes; the return reopened shows and stores the same. And an
// assistant's closed column shows what its "Aceptar" stores.
#include <QCheckBox>
#include <QRadioButton>

#include "CajaImporte.h"
#include "Llenados.h"
#include "casillas/EscritorCasillas.h"
#include "casillas/ModeloCasillas.h"

namespace {

using namespace Llenados;

class Entregas;
using Prepara = std::function<void(Entregas&, FrmQVH&)>;
using Trabaja = std::function<void(Entregas&, QDialog*)>;

struct Entrega {
    const char* nombre;
    int casilla;
    Prepara prepara;    // the answers that open the casilla
    const char* clase;  // the window Enter on the casilla opens
    Trabaja trabaja;    // worked there and accepted
    const char* texto;  // the box afterwards, and once reopened
    const char* det;    // what a save stores
};

void PrintTo(const Entrega& e, std::ostream* os) { *os << e.nombre; }

class Entregas : public Recorrido, public ::testing::WithParamInterface<std::tuple<Entrega, bool>> {
public:
    using Recorrido::AlFrente;
    using Recorrido::AlMostrar;
    using Recorrido::IngresoAnual705;
    using Recorrido::Responde;

    // A casilla's list: one row added through its entry dialog, the list accepted.
    void UnaFila(QDialog* lista, const char* entrada, Llena fila) {
        AlMostrar(QString::fromLatin1(entrada), Acepta(fila, "cmdAccion(0)"));
        Pulsa(lista, QStringLiteral("cmdAccion(0)"));
        Pulsa(lista, QStringLiteral("cmdAccion(3)"));
    }
    static void Tilda(FrmQVH& w, const char* caja) {
        auto* c = w.findChild<QCheckBox*>(QString::fromLatin1(caja));
        ASSERT_NE(c, nullptr) << caja;
        AlFrente(c);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    static QString Det(int casilla) {
        return dbBase
            .Valor(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND casilla = ?"),
                   {kRuc, QStringLiteral("%1").arg(casilla, 3, 10, QLatin1Char('0'))})
            .toString();
    }
    // Enter on the casilla, as the user opens its window; the focus stays
    // where the window's closing leaves it.
    static void Abre(FrmQVH& w, int n) {
        QLineEdit* c = w.txtValor(n);
        ASSERT_NE(c, nullptr) << n;
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << "casilla " << n << " is closed";
        QApplication::setActiveWindow(&w);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
    }
};

// An assistant's boxes typed and left, then the assistant accepted.
Trabaja Tecleado(std::vector<std::pair<const char*, const char*>> cajas, const char* aceptar = "CmdGrabar") {
    return [=](Entregas&, QDialog* a) {
        for (const auto& [caja, monto] : cajas) Teclea(a, caja, monto);
        Pulsa(a, QString::fromLatin1(aceptar));
    };
}
Trabaja Fila(const char* entrada, Llena fila) {
    return [=](Entregas& t, QDialog* lista) { t.UnaFila(lista, entrada, fila); };
}
Prepara Si(std::vector<const char*> pares) {
    return [=](Entregas&, FrmQVH& w) {
        for (const char* p : pares) Entregas::Responde(w, p, 1);
    };
}

const std::vector<Entrega>& Casos() {
    static const std::vector<Entrega> k = {
        {"Donaciones227", 227, Si({"OptDonaciones"}), "frmListDetDonaciones",
         Fila("frmDetalleDonaciones", Donacion("20600000013", "15062019", "1500")), "(1,500)", "-1500"},
        {"Reorganizacion278", 278,
         [](Entregas&, FrmQVH& w) {
             Entregas::Responde(w, "OptReorganizacion", 1);
             QComboBox* tipo = w.cboTipoReorganizacion;
             for (int i = 0; i < tipo->count(); ++i)
                 if (tipo->itemText(i).right(10).trimmed() == QLatin1String("1")) {
                     tipo->setCurrentIndex(i);
                     emit tipo->activated(i);
                 }
             Entregas::AlFrente(w.mkeFechaReorganiza);
             Caja(&w, "mkeFechaReorganiza", QStringLiteral("15/06/2019"));
             w.mkeFechaReorganiza->clearFocus();
         },
         "frmListaDetEmpReorg",
         Fila("frmDetEmpresasReorg",
              [](QDialog* d) {
                  Caja(d, "txtNumDoc", kTercero);
                  Caja(d, "TxtRazon", QStringLiteral("EMPRESA ABSORBIDA SA"));
              }),
         "1", "1"},
        {"FuenteExterna123", 123, {}, "frmLstDetFuenteExt",
         Fila("frmDetalleFuenteExt", FuenteExterna("AB12", "150")), "(150)", "-150"},
        {"Reinversion136", 136, {}, "frmLstDetalleCredReinvers",
         Fila("frmDetalleCredReinversIng", Credito("27", "150")), "(150)", "-150"},
        {"Pagos128", 128, {}, "FrmAnexo128", Tecleado({{"TxtUtilSaldo(1)", "1000"}, {"TxtPagos(2)", "2000"}}),
         "(3,000)", "-3000"},
        {"Itan126", 126,
         [](Entregas&, FrmQVH& w) {
             Entregas::Responde(w, "OptItan", 1);
             Entregas::Responde(w, "OptItanAnexo", 1);
             Entregas::Tilda(w, "chkItanPagos(1)");
         },
         "FrmAnexo126", Tecleado({{"TxtUtilSaldo(1)", "300"}}), "(300)", "-300"},
        {"Percepciones130", 130, {}, "FrmAnexo130",
         Tecleado({{"TxtUtilSaldo(1)", "25"}, {"TxtUtilSaldo(14)", "50"}}), "(75)", "-75"},
        {"Itan131", 131,
         [](Entregas&, FrmQVH& w) {
             Entregas::Responde(w, "OptItan", 1);
             Entregas::Responde(w, "OptItanAnexo", 0);
         },
         "FrmAnexo131", Tecleado({{"TxtUtilSaldo(4)", "40"}}), "(40)", "-40"},
        {"SaldoAnterior127", 127, {}, "frmSaldoFavorEjercAnt",
         Tecleado({{"txtValor(202)", "1500"}}, "cmdAccion(0)"), "(1,500)", "-1500"},
        {"Perdidas108", 108, {}, "FrmAnexo108",
         [](Entregas&, QDialog* a) {
             Pulsa(a, QStringLiteral("optsisAnt(1)"));
             Teclea(a, "TxtMonto(32)", "9000");
             Pulsa(a, QStringLiteral("CmdGrabar"));
         },
         "(9,000)", "-9000"},
        {"Costos464", 464, {}, "frmcostos",
         Tecleado({{"txtmonto(755)", "5000"}, {"txtmonto(756)", "2000"}}, "cmdGrabar"), "(7,000)", "-7000"},
        {"Perdidas486", 486, {}, "frmPerGan", Tecleado({{"TxtMonto(0)", "100"}, {"TxtMonto(4)", "2000"}}),
         "(2,100)", "-2100"},
        {"Ventas461", 461, {}, "frmPerGan2015", Tecleado({{"TxtMonto(0)", "30000"}, {"TxtMonto(1)", "500"}}),
         "30,500", "30500"},
        {"Adiciones103", 103, {}, "FrmAnexo103",
         [](Entregas& t, QDialog* a) {
             t.AlMostrar(QStringLiteral("frmAdicDeduc"), [](QDialog* d) {
                 Pulsa(d, QStringLiteral("ChkElegir(1)"));
                 Teclea(d, "TxtMonto(1)", "700");
                 Pulsa(d, QStringLiteral("CmdGrabar"));
             });
             auto* fila = Hijo<CajaImporte>(a, QStringLiteral("TxtMonto(16)"));
             ASSERT_NE(fila, nullptr);
             fila->setFocus();
             QTest::keyClick(fila, Qt::Key_Return);
             Pulsa(a, QStringLiteral("CmdGrabar"));
         },
         "700", "700"},
        {"Clientes361", 361, {}, "frmAsisCasillasEF",
         Fila("frmAsisCasillasEFIng",
              [](QDialog* d) {
                  Lista(d, "cboDocumento", QStringLiteral("06"));
                  Caja(d, "TxtNumDoc", kTercero);
                  Caja(d, "TxtRazon", QStringLiteral("CLIENTE SAC"));
                  Caja(d, "txtSaldo", QStringLiteral("15000"));
              }),
         "15,000", "15000"},
        {"Cobranza367", 367, {}, "frmAsisCasillasEF",
         Fila("frmAsisCasillasEFIng",
              [](QDialog* d) {
                  Lista(d, "cboDocumento", QStringLiteral("06"));
                  Caja(d, "TxtNumDoc", kTercero);
                  Caja(d, "TxtRazon", QStringLiteral("DEUDOR SAC"));
                  Caja(d, "txtSaldo", QStringLiteral("20000"));
              }),
         "(20,000)", "-20000"},
        {"Vehiculos876", 876, Si({"optAutos"}), "frmVehIngresosNetos",
         [](Entregas& t, QDialog* d) {
             auto* f = Hijo<CajaFecha>(d, QStringLiteral("mkeFecIni"));
             ASSERT_NE(f, nullptr);
             f->setFocus();
             f->setCursorPosition(0);
             QTest::keyClicks(f, QStringLiteral("15062010"));
             t.IngresoAnual705(d);
         },
         "70,000,000", "70000000"},
    };
    return k;
}

// Accepted with the declaration window in front or behind another window,
// then "Grabar", "&Modificar" and "Grabar" again.
TEST_P(Entregas, LaCasillaMuestraYGuardaLoMismoPorAmbosCaminos) {
    const auto& [e, sinFoco] = GetParam();
    QWidget otra;  // another program's window
    otra.setWindowTitle(QStringLiteral("otro programa"));
    otra.show();
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        if (e.prepara) e.prepara(*this, w);
        ASSERT_FALSE(HasFatalFailure());
        AlMostrar(QString::fromLatin1(e.clase), [&](QDialog* d) { e.trabaja(*this, d); });
        frenteAlCerrar = sinFoco ? &otra : nullptr;
        Abre(w, e.casilla);
        frenteAlCerrar = nullptr;
        EXPECT_EQ(QApplication::activeWindow(), sinFoco ? &otra : static_cast<QWidget*>(&w));
        EXPECT_EQ(w.txtValor(e.casilla)->text(), QString::fromLatin1(e.texto)) << "accepted";
        // The user comes back to the window and saves.
        QApplication::setActiveWindow(&w);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Det(e.casilla), QString::fromLatin1(e.det)) << "first save";
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.txtValor(e.casilla)->text(), QString::fromLatin1(e.texto)) << "reopened";
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Det(e.casilla), QString::fromLatin1(e.det)) << "saved again";
}

// Donations entered through casilla 227 before the donations question is
// answered: the save keeps the rows with the figure, and the reopened
// return shows both.
class Donaciones : public Recorrido {};

TEST_F(Donaciones, AntesDeLaPreguntaSeGuardanConSuCifra) {
    DeclaracionNueva([this](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        // The questions a save asks for answered, the donations one left.
        for (const auto& [par, boton] : std::vector<std::pair<const char*, int>>{{"OptDomiciliado", 1},
                                                                                 {"OpRegRenta", 1},
                                                                                 {"OptITF", 1},
                                                                                 {"OptRectifica", 0},
                                                                                 {"OptActEco", 0}}) {
            ParOpciones* p = w.Opcion(QString::fromLatin1(par));
            if (p->Boton(boton)->isEnabled() && !p->Boton(boton)->isChecked()) Responde(w, par, boton);
        }
        ASSERT_EQ(w.Opcion(QStringLiteral("OptDonaciones"))->Seleccion(), -1);
        AlMostrar(QStringLiteral("frmListDetDonaciones"), [this](QDialog* lista) {
            AlMostrar(QStringLiteral("frmDetalleDonaciones"),
                      Acepta(Donacion("20600000013", "15062019", "1500"), "cmdAccion(0)"));
            Pulsa(lista, QStringLiteral("cmdAccion(0)"));
            Pulsa(lista, QStringLiteral("cmdAccion(3)"));
        });
        QLineEdit* c = w.txtValor(227);
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled());
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        ASSERT_EQ(c->text(), QStringLiteral("(1,500)"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(
        dbBase.Valor(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND casilla = '227'"), {kRuc})
            .toString(),
        QStringLiteral("-1500"));
    EXPECT_EQ(Filas(QStringLiteral("SELECT mto_donacion FROM FQVXDONAC")),
              QStringList{QStringLiteral("1500")});
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.txtValor(227)->text(), QStringLiteral("(1,500)"));
        EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVXDONAC")), 1);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

INSTANTIATE_TEST_SUITE_P(Casillas, Entregas,
                         ::testing::Combine(::testing::ValuesIn(Casos()), ::testing::Bool()),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).nombre) +
                                    (std::get<1>(i.param) ? "_SinFoco" : "_ConFoco");
                         });

// Compensations of earlier losses (2002 and 2018) stored while the exercise
// had income, the return opened once it has none, or a loss: casilla 108's
// compensation column is closed and holds 0. The assistant shows 0 and
// stores 0 whether or not a balance was edited; a loss coming into the
// exercise clears every year's compensation without the assistant, once the
// user agrees to it.
struct Compensacion {
    const char* nombre;
    bool perdida;  // the exercise has a loss
    bool abre;     // casilla 108's assistant is opened and accepted
    bool edita;    // a balance is typed before "&Aceptar"
};
void PrintTo(const Compensacion& c, std::ostream* os) { *os << c.nombre; }

class Compensaciones : public Recorrido, public ::testing::WithParamInterface<Compensacion> {};

TEST_P(Compensaciones, LaColumnaCerradaGuardaCero) {
    const Compensacion& c = GetParam();
    DeclaracionGuardada();
    // System "B", balances of 2002, 2003 and 2018, and 300 of 2002 and 200
    // of 2018 compensated.
    for (const auto& [casilla, valor] : {std::pair{"781", "1"},
                                         {"881", "1000"},
                                         {"882", "500"},
                                         {"885", "300"},
                                         {"841", "900"},
                                         {"842", "200"}})
        Casillas::EscribeCasilla(Casillas::TablaCasillas::DET, QString::fromLatin1(casilla),
                                 QString::fromLatin1(valor), kRuc, sEjercicio);
    const QString compensadas =
        QStringLiteral(" WHERE doc_id_d = ? AND casilla IN ('885', '842') ORDER BY casilla");
    const QStringList ceros = {"0", "0"};
    Modifica([&](FrmQVH& w) {
        if (c.perdida) {
            AlMostrar(QStringLiteral("frmcostos"), [](QDialog* a) {
                Teclea(a, "txtmonto(755)", "5000");
                Pulsa(a, QStringLiteral("cmdGrabar"));
            });
            // The loss takes the compensations the user entered: it asks first.
            mensajes_->Limpia();
            mensajes_->Responde(Msg::RSi);
            Enter(w, 464);
            EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("el detalle de las casillas 842 y 885"))) << mensajes_->Textos().toStdString();
            mensajes_->respuestas.clear();
            ASSERT_TRUE(Casillas::Lee(w.txtValor(106)->text()).EsCero());
            ASSERT_FALSE(Casillas::Lee(w.txtValor(107)->text()).EsCero()) << "no loss";
        } else {
            ASSERT_TRUE(Casillas::Lee(w.txtValor(106)->text()).EsCero());
            ASSERT_TRUE(Casillas::Lee(w.txtValor(107)->text()).EsCero());
        }
        if (c.abre) {
            AlMostrar(QStringLiteral("FrmAnexo108"), [&](QDialog* a) {
                for (const char* caja : {"TxtMonto(9)", "TxtMonto(33)"}) {
                    auto* comp = Hijo<QLineEdit>(a, QString::fromLatin1(caja));
                    ASSERT_NE(comp, nullptr);
                    EXPECT_EQ(comp->text(), "0") << caja << " opened";
                    EXPECT_TRUE(!comp->isEnabled() || comp->isReadOnly()) << caja << " is open";
                }
                if (c.edita) Caja(a, "TxtMonto(1)", QStringLiteral("700"));
                EXPECT_EQ(Hijo<QLineEdit>(a, QStringLiteral("TxtMonto(9)"))->text(), "0") << "after the edit";
                Pulsa(a, QStringLiteral("CmdGrabar"));
                EXPECT_FALSE(a->isVisible()) << mensajes_->Textos().toStdString();
            });
            Enter(w, 108);
        }
        EXPECT_EQ(Filas(QStringLiteral("SELECT i_valor FROM TMPFQVWDET") + compensadas, {kRuc}), ceros);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT i_valor FROM DET") + compensadas, {kRuc}), ceros);
}

INSTANTIATE_TEST_SUITE_P(Perdidas, Compensaciones,
                         ::testing::Values(Compensacion{"SinRentaNiPerdidaSinEditar", false, true, false},
                                           Compensacion{"SinRentaNiPerdidaEditada", false, true, true},
                                           Compensacion{"ConPerdidaSinEditar", true, true, false},
                                           Compensacion{"ConPerdidaEditada", true, true, true},
                                           Compensacion{"ConPerdidaSinAsistente", true, false, false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
