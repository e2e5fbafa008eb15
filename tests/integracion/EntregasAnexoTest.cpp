// What an assistant hands to a box of a mining or hydrocarbon annex is the
// box's own: the box shows it in its display picture and the annex stores
// its value, sign included, whether or not the annex gets the focus back as
// the assistant closes; the annex reopened shows and stores the same. And
// leaving the assistant without accepting it ("&Cancelar", Escape, the close
// box) or accepting it with no edit leaves the box and the stored rows as
// they were.
#include "CajaImporte.h"
#include "Salidas.h"
#include "VentanaAnexo.h"

namespace {

using namespace Salidas;

// A box of an annex filled by an assistant.
struct CajaAsistida {
    const char* nombre;
    bool mineria;         // the mining annex, else the hydrocarbon one
    int caja;             // txtValor(caja)
    const char* clase;    // the assistant Enter on the box opens
    const char* monto;    // the amount box typed in the assistant
    const char* salir;    // the assistant's button that leaves without accepting
    const char* columna;  // the annex row's column of the box
    const char* texto;    // the box showing 1500
    const char* valor;    // the column storing it
    // The box reopened: a plain amount loads as stored, and shows its
    // separators once the focus leaves it; nullptr: as accepted.
    const char* reabierta = nullptr;
};

void PrintTo(const CajaAsistida& c, std::ostream* os) { *os << c.nombre; }

const std::vector<CajaAsistida>& Cajas() {
    static const std::vector<CajaAsistida> k = {
        {"MineriaAdiciones", true, 17, "DetAdicionesMH", "TxtMonto(0)", "CmdCancelar", "mto_adiciones",
         "1,500", "1500", "1500"},
        {"MineriaDeducciones", true, 18, "DetDeduccionesMH", "TxtMonto(0)", "CmdCancelar", "mto_deduccione",
         "(1,500)", "-1500"},
        {"MineriaDistribucion", true, 14, "frmPerGan", "TxtMonto(0)", "cmdCancelar", "mto_dis_le_rta",
         "(1,500)", "-1500"},
        {"MineriaOtrosGastos", true, 13, "frmMinOtros", "TxtMonto(1)", "cmdCancelar", "mto_otros_gast",
         "(1,500)", "-1500"},
        {"HidrocarburosAdiciones", false, 18, "DetAdicionesMH", "TxtMonto(0)", "CmdCancelar", "mto_adiciones",
         "1,500", "1500", "1500"},
        {"HidrocarburosDeducciones", false, 19, "DetDeduccionesMH", "TxtMonto(0)", "CmdCancelar",
         "mto_deduccione", "(1,500)", "-1500"},
        {"HidrocarburosDistribucion", false, 14, "frmPerGan", "TxtMonto(0)", "cmdCancelar", "mto_dis_le_rta",
         "(1,500)", "-1500"},
    };
    return k;
}

class AnexoAsistido : public Recorrido {
protected:
    static const char* GrillaDe(const CajaAsistida& c) {
        return c.mineria ? "grdMineria" : "grdHidrocarburos";
    }
    static QString Clase(const CajaAsistida& c) {
        return c.mineria ? QStringLiteral("frmDetalleMineras") : QStringLiteral("frmDetalleHidrocarburos");
    }
    static QString TablaAnexo(const CajaAsistida& c) {
        return c.mineria ? QStringLiteral("TMPFQVRMINERIA") : QStringLiteral("TMPFQVJHIDROCAR");
    }
    // The annex's box of the work row.
    static QString Columna(const CajaAsistida& c) {
        return dbBase
            .Valor(QStringLiteral("SELECT ") + QString::fromLatin1(c.columna) + QStringLiteral(" FROM ") +
                       TablaAnexo(c) + QStringLiteral(" WHERE doc_id_d = ?"),
                   {kRuc})
            .toString();
    }
    // The answers that open the sector and its grid.
    static void Sector(FrmQVH& w, const CajaAsistida& c) {
        RespondeConvenio(w, c.mineria ? 0 : 1);
        if (c.mineria) {
            Responde(w, "OptMineria", 1);
            Casilla(w, 238, QStringLiteral("1"));
            Casilla(w, 228, QStringLiteral("0"));
        } else {
            Casilla(w, 275, QStringLiteral("1"));
            Casilla(w, 276, QStringLiteral("0"));
            Casilla(w, 277, QStringLiteral("0"));
        }
    }
    static void Escribe(QDialog* d, std::initializer_list<std::pair<int, const char*>> cajas) {
        for (const auto& [n, t] : cajas)
            Caja(d, QStringLiteral("txtValor(%1)").arg(n).toLatin1().constData(), QString::fromLatin1(t));
    }
    // The annex opened from its grid: a new one, or the one stored.
    void Anexo(FrmQVH& w, const CajaAsistida& c, bool nuevo, std::function<void(VentanaAnexo*)> g) {
        Grilla* grilla = w.findChild<Grilla*>(QString::fromLatin1(GrillaDe(c)));
        ASSERT_NE(grilla, nullptr);
        AlFrente(grilla);
        if (!nuevo) {
            ASSERT_EQ(grilla->Filas(), 1);
            QTest::mouseClick(grilla->viewport(), Qt::LeftButton, {},
                              grilla->visualRect(grilla->Modelo()->index(0, 0)).center());
        }
        AlMostrar(Clase(c), [g](QDialog* d) {
            auto* a = qobject_cast<VentanaAnexo*>(d);
            ASSERT_NE(a, nullptr);
            g(a);
        });
        const QString boton =
            c.mineria ? QStringLiteral("cmdMineria(%1)") : QStringLiteral("cmdHidrocarburos(%1)");
        Pulsa(&w, boton.arg(nuevo ? 0 : 1));
    }
    // A new annex identified and typed in as far as its checks ask.
    static void Identifica(VentanaAnexo* a, const CajaAsistida& c) {
        Escribe(a, {{0, "c55"}, {1, "mina sur"}});
        a->mkeFecFirma->FijaTexto(QStringLiteral("15/03/2019"));
        a->mkeFecVigencia->FijaTexto(QStringLiteral("15/03/2019"));
        if (c.mineria)
            Escribe(
                a,
                {{4, "10"}, {5, "1000"}, {6, "400"}, {7, "600"}, {8, "100000"}, {9, "60000"}, {24, "29.5"}});
        else
            Escribe(a, {{4, "19"},
                        {5, "1000"},
                        {6, "1100"},
                        {7, "-100"},
                        {8, "100000"},
                        {9, "60000"},
                        {25, "29.5"}});
    }
    // Enter on the box, as the user opens its assistant.
    static void Enter(VentanaAnexo* a, int n) {
        CajaImporte* e = a->txtValor(n);
        ASSERT_NE(e, nullptr) << n;
        QApplication::setActiveWindow(a);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
    }
    // The assistant's amount typed and accepted.
    void Asiste(VentanaAnexo* a, const CajaAsistida& c, const char* monto) {
        AlMostrar(QString::fromLatin1(c.clase), [&c, monto](QDialog* d) {
            Teclea(d, c.monto, monto);
            Pulsa(d, QStringLiteral("CmdGrabar"));
        });
        Enter(a, c.caja);
    }
    // "&Grabar": says nothing, and a new annex is cleared for the next,
    // left by "&Salir"; a modified one closes.
    void GrabaAnexo(VentanaAnexo* a) {
        mensajes_->Limpia();
        QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        if (a->isVisible()) QTest::mouseClick(a->CmdCancelar, Qt::LeftButton);
        EXPECT_FALSE(a->isVisible());
    }
};

class EntregasAnexo : public AnexoAsistido,
                      public ::testing::WithParamInterface<std::tuple<CajaAsistida, bool>> {};

// The assistant accepted with the annex in front or behind another window;
// the annex stored, the return saved, reopened, and both saved again.
TEST_P(EntregasAnexo, LaCajaMuestraYGuardaLoMismoPorAmbosCaminos) {
    const auto& [c, sinFoco] = GetParam();
    QWidget otra;  // another program's window
    otra.setWindowTitle(QStringLiteral("otro programa"));
    otra.show();
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Sector(w, c);
        Anexo(w, c, true, [&](VentanaAnexo* a) {
            Identifica(a, c);
            frenteAlCerrar = sinFoco ? &otra : nullptr;
            debajoSinFoco = a;
            Asiste(a, c, "1500");
            frenteAlCerrar = debajoSinFoco = nullptr;
            EXPECT_EQ(QApplication::activeWindow(), sinFoco ? &otra : static_cast<QWidget*>(a));
            EXPECT_EQ(a->txtValor(c.caja)->text(), QString::fromLatin1(c.texto)) << "accepted";
            // The user comes back to the annex and stores it.
            QApplication::setActiveWindow(a);
            GrabaAnexo(a);
        });
        EXPECT_EQ(Columna(c), QString::fromLatin1(c.valor)) << "first save";
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Modifica([&](FrmQVH& w) {
        Anexo(w, c, false, [&](VentanaAnexo* a) {
            EXPECT_EQ(a->txtValor(c.caja)->text(), QString::fromLatin1(c.reabierta ? c.reabierta : c.texto))
                << "reopened";
            GrabaAnexo(a);
        });
        EXPECT_EQ(Columna(c), QString::fromLatin1(c.valor)) << "saved again";
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

INSTANTIATE_TEST_SUITE_P(Anexos, EntregasAnexo,
                         ::testing::Combine(::testing::ValuesIn(Cajas()), ::testing::Bool()),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).nombre) +
                                    (std::get<1>(i.param) ? "_SinFoco" : "_ConFoco");
                         });

class CancelacionesAnexo : public AnexoAsistido,
                           public ::testing::WithParamInterface<std::tuple<CajaAsistida, const char*>> {};

// The figure stored through the assistant, the annex and the return saved;
// reopened, the assistant opened from the annex and left by each road in
// turn, the annex and the return saved after each.
TEST_P(CancelacionesAnexo, SalirSinAceptarNoCambiaLaCaja) {
    const auto& [c, monto] = GetParam();
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Sector(w, c);
        Anexo(w, c, true, [&](VentanaAnexo* a) {
            Identifica(a, c);
            Asiste(a, c, monto);
            GrabaAnexo(a);
        });
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const QStringList guardado = Guardado(kRuc);
    Modifica([&](FrmQVH& w) {
        for (Salida s : kSalidas) {
            Anexo(w, c, false, [&](VentanaAnexo* a) {
                const QString texto = a->txtValor(c.caja)->text();
                AlMostrar(QString::fromLatin1(c.clase),
                          [&](QDialog* d) { Sale(d, s, c.salir, "CmdGrabar"); });
                Enter(a, c.caja);
                // The same amount: one loaded as stored may show its separators now.
                EXPECT_EQ(a->txtValor(c.caja)->text().remove(u','), QString(texto).remove(u',')) << Nombre(s);
                GrabaAnexo(a);
            });
            Graba(w);
            const QStringList ahora = Guardado(kRuc);
            EXPECT_TRUE(ahora == guardado) << Nombre(s) << ", stored rows:\n" << Diferencias(guardado, ahora);
        }
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

INSTANTIATE_TEST_SUITE_P(Anexos, CancelacionesAnexo,
                         ::testing::Combine(::testing::ValuesIn(Cajas()), ::testing::Values("1500", "0")),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).nombre) +
                                    (QByteArray(std::get<1>(i.param)) == "0" ? "_Cero" : "_Cifra");
                         });

}  // namespace
