// Leaving a window that hands a figure back to its casilla by a road that
// does not accept it ("Cancelar" or "&Salir", Escape, the close box) leaves
// the casilla as it was, and "Grabar" then stores the same rows; "Aceptar"
// with no edit keeps them too. Each window is reached as the user reaches
// it, Enter on its casilla, over a figure stored through it first: a
// non-zero figure (a negative one in DET where its box shows parentheses),
// a zero, and a blank casilla.
#include <QCheckBox>

#include "AnexoActivo.h"
#include "CajaImporte.h"
#include "Llenados.h"
#include "Salidas.h"

namespace {

using namespace Llenados;
using namespace Salidas;

class Cancelaciones;
using Prepara = std::function<void(Cancelaciones&, FrmQVH&)>;
// What the user types into the window for a figure, before it is accepted.
using Figura = std::function<void(Cancelaciones&, QDialog*, const char* monto)>;

struct Devuelve {
    const char* nombre;
    int casilla;
    Prepara prepara;      // the answers that open the casilla
    const char* clase;    // the window Enter on the casilla opens
    Figura teclea;        // the figure typed in it
    const char* aceptar;  // its accepting button
    const char* salir;    // its button that leaves without accepting ("" none: a list's "&Salir" accepts)
    // The figures it can store; nullptr: the casilla left blank, where leaving
    // its box keeps a blank one blank.
    std::vector<const char*> montos = {"1500", "0"};
};

struct Caso {
    Devuelve d;
    const char* monto;  // the figure typed
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.d.nombre << ' ' << (c.monto ? c.monto : "(none)"); }

class Cancelaciones : public Recorrido, public ::testing::WithParamInterface<Caso> {
public:
    using Recorrido::AlFrente;
    using Recorrido::AlMostrar;
    using Recorrido::IngresoAnual705;
    using Recorrido::Responde;

    // A casilla's list: one row added through its entry dialog.
    void UnaFila(QDialog* lista, const char* entrada, Llena fila) {
        AlMostrar(QString::fromLatin1(entrada), Acepta(fila, "cmdAccion(0)"));
        Pulsa(lista, QStringLiteral("cmdAccion(0)"));
    }
    static void Tilda(FrmQVH& w, const char* caja) {
        auto* c = w.findChild<QCheckBox*>(QString::fromLatin1(caja));
        ASSERT_NE(c, nullptr) << caja;
        AlFrente(c);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    // Enter on the casilla, as the user opens its window.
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

// The figure typed into an assistant's box, then the assistant accepted.
Figura EnCaja(const char* caja, const char* aceptar = "CmdGrabar") {
    return [=](Cancelaciones&, QDialog* a, const char* monto) {
        Llenados::Monto(caja, monto)(a);
        Pulsa(a, QString::fromLatin1(aceptar));
    };
}
// One row of a casilla's list, the figure its amount, then "&Salir".
Figura EnFila(const char* entrada, std::function<Llena(const char*)> fila) {
    return [=](Cancelaciones& t, QDialog* lista, const char* monto) {
        t.UnaFila(lista, entrada, fila(monto));
        Pulsa(lista, QStringLiteral("cmdAccion(3)"));
    };
}
// The opening balance of the first asset class, then "&Aceptar".
void AceptaActivo(QDialog* d, const char* monto) {
    auto* a = static_cast<AnexoActivo*>(d);
    CajaImporte* c = a->Caja("TxtSaldoIni", 1);
    c->setFocus();
    QTest::keyClicks(c, QString::fromLatin1(monto));
    c->clearFocus();
    QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
}
Figura EnActivo() {
    return [](Cancelaciones&, QDialog* d, const char* monto) { AceptaActivo(d, monto); };
}
Prepara Si(std::vector<const char*> pares) {
    return [=](Cancelaciones&, FrmQVH& w) {
        for (const char* p : pares) Cancelaciones::Responde(w, p, 1);
    };
}

const std::vector<Devuelve>& Devoluciones() {
    static const std::vector<Devuelve> k = {
        {"Pagos128", 128, {}, "FrmAnexo128", EnCaja("TxtUtilSaldo(1)"), "CmdGrabar", "cmdCerrar"},
        {"Itan126", 126,
         [](Cancelaciones&, FrmQVH& w) {
             Cancelaciones::Responde(w, "OptItan", 1);
             Cancelaciones::Responde(w, "OptItanAnexo", 1);
             Cancelaciones::Tilda(w, "chkItanPagos(1)");
         },
         "FrmAnexo126", EnCaja("TxtUtilSaldo(1)"), "CmdGrabar", "cmdCerrar"},
        {"Percepciones130", 130, {}, "FrmAnexo130", EnCaja("TxtUtilSaldo(1)"), "CmdGrabar", "cmdCerrar"},
        {"Itan131", 131,
         [](Cancelaciones&, FrmQVH& w) {
             Cancelaciones::Responde(w, "OptItan", 1);
             Cancelaciones::Responde(w, "OptItanAnexo", 0);
         },
         "FrmAnexo131", EnCaja("TxtUtilSaldo(4)"), "CmdGrabar", "cmdCerrar"},
        {"SaldoAnterior127",
         127,
         {},
         "frmSaldoFavorEjercAnt",
         EnCaja("txtValor(202)", "cmdAccion(0)"),
         "cmdAccion(0)",
         "cmdAccion(1)"},
        {"FuenteExterna123",
         123,
         {},
         "frmLstDetFuenteExt",
         EnFila("frmDetalleFuenteExt", [](const char* m) { return FuenteExterna("AB12", m); }),
         "cmdAccion(3)",
         "",
         {"1500", nullptr}},
        {"Reinversion136",
         136,
         {},
         "frmLstDetalleCredReinvers",
         EnFila("frmDetalleCredReinversIng", [](const char* m) { return Credito("27", m); }),
         "cmdAccion(3)",
         "",
         {"1500", nullptr}},
        {"Donaciones227",
         227,
         Si({"OptDonaciones"}),
         "frmListDetDonaciones",
         EnFila("frmDetalleDonaciones", [](const char* m) { return Donacion("20600000013", "15062019", m); }),
         "cmdAccion(3)",
         "",
         {"1500"}},
        {"Reorganizacion278",
         278,
         [](Cancelaciones&, FrmQVH& w) {
             Cancelaciones::Responde(w, "OptReorganizacion", 1);
             QComboBox* tipo = w.cboTipoReorganizacion;
             for (int i = 0; i < tipo->count(); ++i)
                 if (tipo->itemText(i).right(10).trimmed() == QLatin1String("1")) {
                     tipo->setCurrentIndex(i);
                     emit tipo->activated(i);
                 }
             Cancelaciones::AlFrente(w.mkeFechaReorganiza);
             Caja(&w, "mkeFechaReorganiza", QStringLiteral("15/06/2019"));
             w.mkeFechaReorganiza->clearFocus();
         },
         "frmListaDetEmpReorg",
         EnFila("frmDetEmpresasReorg",
                [](const char*) -> Llena {
                    return [](QDialog* d) {
                        Caja(d, "txtNumDoc", kTercero);
                        Caja(d, "TxtRazon", QStringLiteral("EMPRESA ABSORBIDA SA"));
                    };
                }),
         "cmdAccion(3)",
         "",
         {"1"}},
        {"Deducciones105",
         105,
         {},
         "FrmAnexo105",
         [](Cancelaciones& t, QDialog* a, const char* monto) {
             t.AlMostrar(QStringLiteral("frmLstDetalleCredReinvers"), [&t, monto](QDialog* lista) {
                 t.UnaFila(lista, "frmDetalleCredReinversIng", Deduccion("27", monto));
                 Pulsa(lista, QStringLiteral("cmdAccion(3)"));
             });
             auto* otros = Hijo<QLineEdit>(a, QStringLiteral("TxtMonto(7)"));
             ASSERT_NE(otros, nullptr);
             otros->setFocus();
             QTest::keyClick(otros, Qt::Key_Return);
             Pulsa(a, QStringLiteral("CmdGrabar"));
         },
         "CmdGrabar",
         "cmdCancelar",
         {"1500", nullptr}},
        {"Adiciones103",
         103,
         {},
         "FrmAnexo103",
         [](Cancelaciones& t, QDialog* a, const char* monto) {
             t.AlMostrar(QStringLiteral("frmAdicDeduc"), [monto](QDialog* d) {
                 Pulsa(d, QStringLiteral("ChkElegir(1)"));
                 Llenados::Monto("TxtMonto(1)", monto)(d);
                 Pulsa(d, QStringLiteral("CmdGrabar"));
             });
             auto* fila = Hijo<CajaImporte>(a, QStringLiteral("TxtMonto(16)"));
             ASSERT_NE(fila, nullptr);
             fila->setFocus();
             QTest::keyClick(fila, Qt::Key_Return);
             Pulsa(a, QStringLiteral("CmdGrabar"));
         },
         "CmdGrabar",
         "cmdCancelar",
         {"1500", nullptr}},
        {"Perdidas108",
         108,
         {},
         "FrmAnexo108",
         [](Cancelaciones&, QDialog* a, const char* monto) {
             Pulsa(a, QStringLiteral("optsisAnt(1)"));
             Llenados::Monto("TxtMonto(32)", monto)(a);
             Pulsa(a, QStringLiteral("CmdGrabar"));
         },
         "CmdGrabar",
         "cmdCancelar"},
        {"Activo317", 317, {}, "FrmAnexo317A", EnActivo(), "CmdGrabar", "cmdCerrar", {"1500", "0", nullptr}},
        {"Activo380", 380, {}, "FrmAnexo317A", EnActivo(), "CmdGrabar", "cmdCerrar", {"1500", "0", nullptr}},
        {"Depreciacion328",
         328,
         {},
         "FrmAnexo328B",
         EnActivo(),
         "CmdGrabar",
         "cmdCerrar",
         {"1500", "0", nullptr}},
        {"Depreciacion383",
         383,
         {},
         "FrmAnexo328B",
         EnActivo(),
         "CmdGrabar",
         "cmdCerrar",
         {"1500", "0", nullptr}},
        {"Clientes361",
         361,
         {},
         "frmAsisCasillasEF",
         EnFila("frmAsisCasillasEFIng",
                [](const char* m) -> Llena {
                    return [m](QDialog* d) {
                        Lista(d, "cboDocumento", QStringLiteral("06"));
                        Caja(d, "TxtNumDoc", kTercero);
                        Caja(d, "TxtRazon", QStringLiteral("CLIENTE SAC"));
                        Caja(d, "txtSaldo", QString::fromLatin1(m));
                    };
                }),
         "cmdAccion(3)",
         "",
         {"15000", nullptr}},
        {"Cobranza367",
         367,
         {},
         "frmAsisCasillasEF",
         EnFila("frmAsisCasillasEFIng",
                [](const char* m) -> Llena {
                    return [m](QDialog* d) {
                        Lista(d, "cboDocumento", QStringLiteral("06"));
                        Caja(d, "TxtNumDoc", kTercero);
                        Caja(d, "TxtRazon", QStringLiteral("DEUDOR SAC"));
                        Caja(d, "txtSaldo", QString::fromLatin1(m));
                    };
                }),
         "cmdAccion(3)",
         "",
         {"15000", nullptr}},
        {"Perdidas486",
         486,
         {},
         "frmPerGan",
         EnCaja("TxtMonto(4)"),
         "CmdGrabar",
         "cmdCancelar",
         {"1500", "0", nullptr}},
        {"Enajenacion477", 477, {}, "frmPerGan", EnCaja("TxtMonto(0)"), "CmdGrabar", "cmdCancelar"},
        {"Ventas461", 461, {}, "frmPerGan2015", EnCaja("TxtMonto(0)"), "CmdGrabar", "cmdCancelar"},
        {"Financieros473", 473, {}, "frmPerGan2015", EnCaja("TxtMonto(0)"), "CmdGrabar", "cmdCancelar"},
        {"Otros476", 476, {}, "frmPerGan2015", EnCaja("TxtMonto(0)"), "CmdGrabar", "cmdCancelar"},
        {"Costos464",
         464,
         {},
         "frmcostos",
         EnCaja("txtmonto(755)", "cmdGrabar"),
         "cmdGrabar",
         "cmdCancelar",
         {"1500", "0", nullptr}},
        // The net income of the vehicles' limit, from the annual income window.
        {"Vehiculos876",
         876,
         Si({"optAutos"}),
         "frmVehIngresosNetos",
         [](Cancelaciones& t, QDialog* d, const char*) {
             auto* f = Hijo<CajaFecha>(d, QStringLiteral("mkeFecIni"));
             ASSERT_NE(f, nullptr);
             f->setFocus();
             f->setCursorPosition(0);
             QTest::keyClicks(f, QStringLiteral("15062010"));
             t.IngresoAnual705(d);
         },
         "cmdGrabar",
         "cmdCancelar",
         {"70000000", nullptr}},
    };
    return k;
}

std::vector<Caso> Casos() {
    std::vector<Caso> c;
    for (const Devuelve& d : Devoluciones())
        for (const char* m : d.montos) c.push_back({d, m});
    return c;
}

// The figure stored through the window and saved; reopened, the window
// opened and left by each road in turn, "Grabar" after each.
TEST_P(Cancelaciones, SalirSinAceptarNoCambiaLaCifra) {
    const Caso& c = GetParam();
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        if (c.d.prepara) c.d.prepara(*this, w);
        ASSERT_FALSE(HasFatalFailure());
        if (c.monto) {
            AlMostrar(QString::fromLatin1(c.d.clase), [&](QDialog* d) { c.d.teclea(*this, d, c.monto); });
            Abre(w, c.d.casilla);
        }
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const QStringList guardado = Guardado(kRuc);
    Modifica([&](FrmQVH& w) {
        const QString texto = w.txtValor(c.d.casilla)->text();
        for (Salida s : kSalidas) {
            AlMostrar(QString::fromLatin1(c.d.clase),
                      [&](QDialog* d) { Sale(d, s, *c.d.salir ? c.d.salir : c.d.aceptar, c.d.aceptar); });
            Abre(w, c.d.casilla);
            EXPECT_EQ(w.txtValor(c.d.casilla)->text(), texto) << Nombre(s);
            Graba(w);
            const QStringList ahora = Guardado(kRuc);
            EXPECT_TRUE(ahora == guardado) << Nombre(s) << ", stored rows:\n" << Diferencias(guardado, ahora);
        }
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// An asset annex edited and left without accepting: what was typed is
// stored nowhere, so the casilla keeps the total of the stored rows, and the
// return stores the casilla its annex rows give.
class AnexoEditado : public Cancelaciones {};

TEST_P(AnexoEditado, LoTecleadoYCanceladoNoLlegaALaCasilla) {
    const Caso& c = GetParam();
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        AlMostrar(QString::fromLatin1(c.d.clase), [&](QDialog* d) { c.d.teclea(*this, d, c.monto); });
        Abre(w, c.d.casilla);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const QStringList guardado = Guardado(kRuc);
    Modifica([&](FrmQVH& w) {
        const QString texto = w.txtValor(c.d.casilla)->text();
        for (Salida s : {Salida::Cancelar, Salida::Escape}) {
            AlMostrar(QString::fromLatin1(c.d.clase), [&](QDialog* d) {
                CajaImporte* caja = static_cast<AnexoActivo*>(d)->Caja("TxtSaldoIni", 1);
                caja->setFocus();
                caja->selectAll();
                QTest::keyClicks(caja, QStringLiteral("9000"));
                caja->clearFocus();
                Sale(d, s, c.d.salir, c.d.aceptar);
            });
            Abre(w, c.d.casilla);
            EXPECT_EQ(w.txtValor(c.d.casilla)->text(), texto) << Nombre(s);
            Graba(w);
            const QStringList ahora = Guardado(kRuc);
            EXPECT_TRUE(ahora == guardado) << Nombre(s) << ", stored rows:\n" << Diferencias(guardado, ahora);
        }
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

std::vector<Caso> Anexos() {
    std::vector<Caso> c;
    for (const Devuelve& d : Devoluciones())
        if (QByteArray(d.clase).startsWith("FrmAnexo3")) c.push_back({d, "1500"});
    return c;
}

// An asset annex opened from its casilla and left by "&Cancelar" or Escape
// with nothing typed changes nothing of the return: the casilla keeps its
// figure and "&Salir" has nothing to ask, over a blank casilla and over one
// its stored rows give.
struct AnexoVisto {
    int casilla;
    const char* clase;
    bool conFigura;  // rows stored through the annex first
};
void PrintTo(const AnexoVisto& a, std::ostream* os) {
    *os << a.casilla << (a.conFigura ? " stored" : " blank");
}

class AnexoSinCambio : public Recorrido, public ::testing::WithParamInterface<AnexoVisto> {};

TEST_P(AnexoSinCambio, SalirNoPreguntaNada) {
    const AnexoVisto& a = GetParam();
    const QString clase = QString::fromLatin1(a.clase);
    DeclaracionGuardada();
    if (a.conFigura)
        Modifica([&](FrmQVH& w) {
            AlMostrar(clase, [](QDialog* d) { AceptaActivo(d, "1500"); });
            Cancelaciones::Abre(w, a.casilla);
            Graba(w);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
    Modifica([&](FrmQVH& w) {
        const QString texto = w.txtValor(a.casilla)->text();
        ASSERT_EQ(texto.isEmpty(), !a.conFigura);
        ASSERT_FALSE(w.AlgunCambio());
        for (Salida s : {Salida::Cancelar, Salida::Escape}) {
            AlMostrar(clase, [s](QDialog* d) {
                auto* anexo = static_cast<AnexoActivo*>(d);
                if (s == Salida::Cancelar) {
                    QTest::mouseClick(anexo->cmdCerrar, Qt::LeftButton);
                } else {
                    QWidget* f = QApplication::focusWidget();
                    QTest::keyClick(f && d->isAncestorOf(f) ? f : d, Qt::Key_Escape);
                }
                EXPECT_FALSE(d->isVisible()) << Nombre(s) << " left the annex open";
                if (d->isVisible()) QTest::mouseClick(anexo->cmdCerrar, Qt::LeftButton);
            });
            Cancelaciones::Abre(w, a.casilla);
            EXPECT_EQ(w.txtValor(a.casilla)->text(), texto) << Nombre(s);
            EXPECT_FALSE(w.AlgunCambio()) << Nombre(s);
        }
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        EXPECT_EQ(mensajes_->Textos(), QString());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Activos, AnexoSinCambio,
    ::testing::Values(AnexoVisto{317, "FrmAnexo317A", true}, AnexoVisto{380, "FrmAnexo317A", true},
                      AnexoVisto{381, "FrmAnexo317A", true}, AnexoVisto{382, "FrmAnexo317A", true},
                      AnexoVisto{328, "FrmAnexo328B", true}, AnexoVisto{383, "FrmAnexo328B", true},
                      AnexoVisto{380, "FrmAnexo317A", false}, AnexoVisto{383, "FrmAnexo328B", false}),
    [](const auto& i) {
        return std::to_string(i.param.casilla) + (i.param.conFigura ? "_Guardada" : "_Vacia");
    });

INSTANTIATE_TEST_SUITE_P(Activos, AnexoEditado, ::testing::ValuesIn(Anexos()),
                         [](const auto& i) { return std::string(i.param.d.nombre); });

INSTANTIATE_TEST_SUITE_P(Casillas, Cancelaciones, ::testing::ValuesIn(Casos()), [](const auto& i) {
    return std::string(i.param.d.nombre) + (!i.param.monto                     ? "_Vacia"
                                            : QByteArray(i.param.monto) == "0" ? "_Cero"
                                                                               : "_Cifra");
});

}  // namespace
