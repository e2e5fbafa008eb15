// The windows an assistant opens from one of its own boxes (a row of the
// additions or deductions, a detail of the vehicles' income): what they hand
// back is the box's own display and value whether or not the assistant gets
// the focus back as they close, and leaving them without accepting
// ("&Cancelar" or "&Salir", Escape, the close box) or accepting them with no
// edit leaves the box, the casilla and the stored rows as they were.
#include <QCheckBox>

#include "CajaFecha.h"
#include "Llenados.h"
#include "Salidas.h"

namespace {

using namespace Llenados;
using namespace Salidas;

class EntregasFila;
using Prepara = std::function<void(EntregasFila&, FrmQVH&)>;
// What the user types into the window for a figure, before it is accepted.
using Figura = std::function<void(EntregasFila&, QDialog*, const char* monto)>;

// A window of the way to the one tried: what is done in it first, the box
// whose Enter opens the next, and its accepting button.
struct Paso {
    const char* clase;
    Llena antes;
    const char* caja;
    const char* aceptar;
    bool doble = false;  // the box opens the next window on a double click, not on Enter
    Llena despues = {};  // what is done in it once the next window has closed
};

struct Fila {
    const char* nombre;
    int casilla;              // Enter on it opens the first window of the way
    Prepara prepara;          // the answers that open the casilla
    std::vector<Paso> pasos;  // the way to the window tried
    const char* clase;        // the window tried, opened from the last box of the way
    Figura teclea;            // the figure typed in it and accepted
    const char* aceptar;      // its accepting button
    const char* salir;        // its button that leaves without accepting ("" none: a list's "&Salir")
    const char* texto;        // what the box shows of the figure
};

void PrintTo(const Fila& f, std::ostream* os) { *os << f.nombre; }

class EntregasFila : public Recorrido, public ::testing::WithParamInterface<std::tuple<Fila, bool>> {
public:
    using Recorrido::AlMostrar;
    using Recorrido::Responde;

    // A casilla's list: one row added through its entry dialog, then "&Salir".
    void UnaFila(QDialog* lista, const char* entrada, Llena fila) {
        AlMostrar(QString::fromLatin1(entrada), Acepta(fila, "cmdAccion(0)"));
        Pulsa(lista, QStringLiteral("cmdAccion(0)"));
        Pulsa(lista, QStringLiteral("cmdAccion(3)"));
    }

protected:
    // The way walked: Enter on the casilla, then on each window's box; the
    // window tried runs `ventana`, `vuelta` sees the box it handed its
    // result to, and each window of the way is accepted going back.
    void Recorre(FrmQVH& w, const Fila& f, Llena ventana, std::function<void(QDialog*, QLineEdit*)> vuelta) {
        std::function<Llena(size_t)> guion = [&](size_t i) -> Llena {
            return [&, i](QDialog* d) {
                const Paso& p = f.pasos[i];
                if (p.antes) p.antes(d);
                const bool ultimo = i + 1 == f.pasos.size();
                AlMostrar(QString::fromLatin1(ultimo ? f.clase : f.pasos[i + 1].clase),
                          ultimo ? ventana : guion(i + 1));
                auto* caja = Hijo<QLineEdit>(d, QString::fromLatin1(p.caja));
                ASSERT_NE(caja, nullptr) << p.caja;
                QApplication::setActiveWindow(d);
                caja->setFocus();
                if (p.doble)
                    QTest::mouseDClick(caja, Qt::LeftButton);
                else
                    QTest::keyClick(caja, Qt::Key_Return);
                if (ultimo) vuelta(d, caja);
                QApplication::setActiveWindow(d);
                if (p.despues) p.despues(d);
                Pulsa(d, QString::fromLatin1(p.aceptar));
            };
        };
        AlMostrar(QString::fromLatin1(f.pasos[0].clase), guion(0));
        QLineEdit* c = w.txtValor(f.casilla);
        AlFrente(c);
        QApplication::setActiveWindow(&w);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
    }
};

// The start of activities typed into the vehicles' income window.
Llena Inicio(const char* fecha) {
    return [=](QDialog* d) {
        auto* f = Hijo<CajaFecha>(d, QStringLiteral("mkeFecIni"));
        ASSERT_NE(f, nullptr);
        f->setFocus();
        f->setCursorPosition(0);
        QTest::keyClicks(f, QString::fromLatin1(fecha));
    };
}

// The row's kind "Permanente", ticked unless the stored row has it.
void Permanente(QDialog* d) {
    auto* b = Hijo<QCheckBox>(d, QStringLiteral("ChkElegir(1)"));
    ASSERT_NE(b, nullptr);
    if (!b->isChecked()) Pulsa(d, QStringLiteral("ChkElegir(1)"));
}

// The figure in each month of the monthly detail.
Figura Meses() {
    return [](EntregasFila&, QDialog* m, const char* monto) {
        for (int mes = 1; mes <= 12; ++mes)
            Caja(m, QStringLiteral("TxtMontoBase(%1)").arg(mes).toLatin1().constData(),
                 QString::fromLatin1(monto));
        Pulsa(m, QStringLiteral("CmdGrabar"));
    };
}
Prepara Autos() {
    return [](EntregasFila&, FrmQVH& w) { EntregasFila::Responde(w, "optAutos", 1); };
}

const std::vector<Fila>& Casos() {
    static const std::vector<Fila> k = {
        {"Adicion103",
         103,
         {},
         {{"FrmAnexo103", {}, "TxtMonto(16)", "CmdGrabar"}},
         "frmAdicDeduc",
         [](EntregasFila&, QDialog* d, const char* monto) {
             Pulsa(d, QStringLiteral("ChkElegir(1)"));
             Llenados::Monto("TxtMonto(1)", monto)(d);
             Pulsa(d, QStringLiteral("CmdGrabar"));
         },
         "CmdGrabar",
         "cmdCancelar",
         "1,500"},
        // The excess of the directors' pay: its base from the monthly detail.
        {"Mensual539",
         103,
         {},
         {{"FrmAnexo103", {}, "TxtMonto(19)", "CmdGrabar"},
          {"frmAdicDeduc", Permanente, "TxtMonto(0)", "CmdGrabar", true,
           Llenados::Monto("TxtMonto(1)", "1")}},
         "frmExesoRem",
         Meses(),
         "CmdGrabar",
         "cmdCerrar",
         "18,000"},
        {"Otros105",
         105,
         {},
         {{"FrmAnexo105", {}, "TxtMonto(7)", "CmdGrabar"}},
         "frmLstDetalleCredReinvers",
         [](EntregasFila& t, QDialog* lista, const char* monto) {
             t.UnaFila(lista, "frmDetalleCredReinversIng", Deduccion("27", monto));
         },
         "cmdAccion(3)",
         "",
         "1,500"},
        {"Ingreso705",
         876,
         Autos(),
         {{"frmVehIngresosNetos", Inicio("15062010"), "txtValor(705)", "cmdGrabar"}},
         "frmvehcas705",
         [](EntregasFila&, QDialog* c, const char* monto) {
             Caja(c, "txtValor(707)", QString::fromLatin1(monto));
             Caja(c, "txtValor(708)", QStringLiteral("0"));
             Caja(c, "txtValor(709)", QStringLiteral("0"));
             Pulsa(c, QStringLiteral("cmdGrabar"));
         },
         "cmdGrabar",
         "cmdCancelar",
         "1,500"},
        {"Meses716",
         876,
         Autos(),
         {{"frmVehIngresosNetos", Inicio("15062019"), "txtValor(706)", "cmdGrabar"},
          {"frmvehcas706", {}, "txtValor(716)", "cmdGrabar"}},
         "frmExesoRem",
         Meses(),
         "CmdGrabar",
         "cmdCerrar",
         "18,000"},
    };
    return k;
}

// The figure handed back with the assistant in front or behind another
// window, the return saved; reopened, the window tried opened and left by
// each road in turn, the return saved after each.
TEST_P(EntregasFila, LaFilaMuestraYGuardaLoMismo) {
    const auto& [f, sinFoco] = GetParam();
    QWidget otra;  // another program's window
    otra.setWindowTitle(QStringLiteral("otro programa"));
    otra.show();
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        if (f.prepara) f.prepara(*this, w);
        ASSERT_FALSE(HasFatalFailure());
        Recorre(
            w, f,
            [&](QDialog* d) {
                // Where the window under it does not get the focus back as it closes.
                debajoSinFoco = Ventanas::Actual(QString::fromLatin1(f.pasos.back().clase));
                frenteAlCerrar = sinFoco ? &otra : nullptr;
                f.teclea(*this, d, "1500");
            },
            [&](QDialog* d, QLineEdit* caja) {
                frenteAlCerrar = debajoSinFoco = nullptr;
                EXPECT_EQ(QApplication::activeWindow(), sinFoco ? &otra : static_cast<QWidget*>(d));
                EXPECT_EQ(caja->text(), QString::fromLatin1(f.texto)) << "handed back";
            });
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const QStringList guardado = Guardado(kRuc);
    Modifica([&](FrmQVH& w) {
        for (Salida s : kSalidas) {
            Recorre(
                w, f, [&](QDialog* d) { Sale(d, s, *f.salir ? f.salir : f.aceptar, f.aceptar); },
                [&](QDialog*, QLineEdit* caja) {
                    EXPECT_EQ(caja->text(), QString::fromLatin1(f.texto)) << Nombre(s);
                });
            Graba(w);
            const QStringList ahora = Guardado(kRuc);
            EXPECT_TRUE(ahora == guardado) << Nombre(s) << ", stored rows:\n" << Diferencias(guardado, ahora);
        }
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

INSTANTIATE_TEST_SUITE_P(Filas, EntregasFila,
                         ::testing::Combine(::testing::ValuesIn(Casos()), ::testing::Bool()),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).nombre) +
                                    (std::get<1>(i.param) ? "_SinFoco" : "_ConFoco");
                         });

}  // namespace
