// The amount boxes keep the width and the place their window gave them while
// the user works: counts typed, assistants writing their totals, amounts
// entered and left, a save and a reopen. The boxes of one column share one
// width, and that width shows the widest amount the column's casillas hold.
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QStackedWidget>
#include <span>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "CasillasIngresosVeh.h"
#include "IngresosNetosVeh.h"
#include "Medidas.h"
#include "Recorrido.h"

namespace {

// The widest figure a casilla shows: fifteen digits, in parentheses.
const QString kCasillaMasAncha = QStringLiteral("(999,999,999,999,999)");
// The widest of the vehicle-income windows, which show no parentheses there.
const QString kIngresoMasAncho = QStringLiteral("999,999,999,999,999");

// A column of boxes: those of a frame of the window, or named ones.
struct Columna {
    const char* nombre;
    const char* marco;               // every amount box of this frame
    std::vector<const char*> cajas;  // or these boxes
};

// Every column of amount boxes of the declaration window under the general plan.
const Columna kDeclaracion[] = {
    {"Activo", "frame1(9)", {}},
    {"Pasivo y Patrimonio", "frame1(5)", {}},
    {"Estado de Resultado", "frame1(7)", {}},
    {"Impuesto a la Renta", "frame1(2)", {}},
    {"Créditos", "frame1(3)", {}},
    {"Deuda de la renta", "frame1(4)", {}},
    {"Deuda del ITF", "FrameDeudaITF", {}},
    {"ITF", "Frame30", {}},
    {"Vehículos", "FraVehiculos", {}},
    {"Minería", nullptr, {"txtValor(228)", "txtValor(238)", "txtTotalImpuestoRenta"}},
    {"Hidrocarburos", nullptr, {"txtValor(275)", "txtValor(276)", "txtValor(277)", "txtTotalHidrocar"}},
    {"Reorganización", nullptr, {"txtValor(278)"}},
};
const Columna kIngresosNetos[] = {{"frmVehIngresosNetos", nullptr, {"txtValor(705)", "txtValor(706)"}}};
const Columna kCasilla705[] = {
    {"frmvehcas705", nullptr, {"txtValor(707)", "txtValor(708)", "txtValor(709)", "txtValor(705)"}}};
const Columna kCasilla706[] = {{"frmvehcas706", nullptr, {"txtValor(715)", "txtValor(716)"}}};

// Where each box stands across the page that holds it, and how wide it is.
using Medidas = QMap<QString, QPair<int, int>>;

// The boxes measured again stand where they stood, as wide as they were.
::testing::AssertionResult Iguales(const Medidas& ahora, const Medidas& antes) {
    QStringList cambios;
    for (auto it = antes.begin(); it != antes.end(); ++it) {
        const QPair<int, int> m = ahora.value(it.key(), {-1, -1});
        if (m != it.value())
            cambios << QStringLiteral("%1 at x %2 width %3, before at x %4 width %5")
                           .arg(it.key())
                           .arg(m.first)
                           .arg(m.second)
                           .arg(it.value().first)
                           .arg(it.value().second);
    }
    if (antes.isEmpty() || !cambios.isEmpty())
        return ::testing::AssertionFailure()
               << (antes.isEmpty() ? "nothing measured" : cambios.join(u'\n').toStdString());
    return ::testing::AssertionSuccess();
}

class AnchoCajas : public Recorrido {
protected:
    // The page a box is laid out on: the contents of its scroll area or its tab.
    static QWidget* Pagina(QWidget* c) {
        QWidget* p = c;
        while (p->parentWidget() && !p->parentWidget()->isWindow() &&
               !qobject_cast<QStackedWidget*>(p->parentWidget()) &&
               !(p->parentWidget()->parentWidget() &&
                 qobject_cast<QAbstractScrollArea*>(p->parentWidget()->parentWidget())))
            p = p->parentWidget();
        return p;
    }
    static QList<QLineEdit*> Cajas(QWidget* w, const Columna& col) {
        QList<QLineEdit*> r;
        if (col.marco) {
            auto* m = w->findChild<QGroupBox*>(QString::fromLatin1(col.marco));
            if (m)
                for (CajaImporte* c : m->findChildren<CajaImporte*>()) r << c;
        }
        for (const char* n : col.cajas)
            if (auto* c = w->findChild<QLineEdit*>(QString::fromLatin1(n))) r << c;
        return r;
    }
    // Each column brought to the front as the user brings it; its boxes share
    // one width, which shows the widest figure whole.
    static Medidas Mide(QWidget* w, std::span<const Columna> columnas, const QString& masAncha) {
        Medidas m;
        for (const Columna& col : columnas) {
            SCOPED_TRACE(col.nombre);
            const QList<QLineEdit*> cajas = Cajas(w, col);
            EXPECT_GE(cajas.size(), col.marco ? 2 : qsizetype(col.cajas.size()));
            if (cajas.isEmpty()) continue;
            AlFrente(cajas.front());
            QApplication::processEvents();
            for (QLineEdit* c : cajas) {
                EXPECT_EQ(c->width(), cajas.front()->width())
                    << c->objectName().toStdString() << " / " << cajas.front()->objectName().toStdString();
                EXPECT_TRUE(CabeEnLaCaja(c, masAncha));
                m.insert(c->objectName(), {c->mapTo(Pagina(c), QPoint()).x(), c->width()});
            }
        }
        return m;
    }
    static Medidas MideDeclaracion(FrmQVH& w) {
        Medidas m = Mide(&w, kDeclaracion, kCasillaMasAncha);
        w.SSTab1->setCurrentIndex(0);
        return m;
    }
    static void Fecha(CajaFecha* f, const char* digitos) {
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        f->setCursorPosition(0);
        QTest::keyClicks(f, QString::fromLatin1(digitos));
    }

    Medidas declaracion_, ingresos_, casilla705_, casilla706_;
};

TEST_F(AnchoCajas, LasCajasNoCambianDeAnchoNiDeLugarMientrasSeTrabaja) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        declaracion_ = MideDeclaracion(w);
        // Hydrocarbons "Si" and its three counts.
        RespondeConvenio(w, 1);
        Casilla(w, 275, QStringLiteral("2"));
        Casilla(w, 276, QStringLiteral("1"));
        Casilla(w, 277, QStringLiteral("3"));
        w.txtValor(277)->clearFocus();
        // Sales written by casilla 461's assistant, an asset typed.
        Ventas(w, QStringLiteral("30000"));
        Casilla(w, 359, QStringLiteral("10000"));
        w.txtValor(359)->clearFocus();
        // The annual income of fifteen digits through its two windows, into 876.
        Responde(w, "optAutos", 1);
        AlMostrar<frmVehIngresosNetos>(QStringLiteral("frmVehIngresosNetos"), [this](frmVehIngresosNetos& n) {
            ingresos_ = Mide(&n, kIngresosNetos, kIngresoMasAncho);
            Fecha(n.mkeFecIni, "15062010");
            n.cmdCancelar->setFocus();
            AlMostrar<frmvehcas705>(QStringLiteral("frmvehcas705"), [this](frmvehcas705& c) {
                casilla705_ = Mide(&c, kCasilla705, kIngresoMasAncho);
                Caja(&c, "txtValor(707)", QStringLiteral("123456789012345"));
                Caja(&c, "txtValor(708)", QStringLiteral("0"));
                Caja(&c, "txtValor(709)", QStringLiteral("0"));
                c.cmdCancelar->setFocus();
                EXPECT_EQ(c.Caja(705)->text(), QStringLiteral("123,456,789,012,345"));
                EXPECT_TRUE(Iguales(Mide(&c, kCasilla705, kIngresoMasAncho), casilla705_)) << "after typing";
                Pulsa(&c, QStringLiteral("cmdGrabar"));
            });
            n.txtValor705->setFocus();
            QTest::keyClick(n.txtValor705, Qt::Key_Return);
            EXPECT_EQ(n.txtValor705->text(), QStringLiteral("123,456,789,012,345"));
            EXPECT_TRUE(Iguales(Mide(&n, kIngresosNetos, kIngresoMasAncho), ingresos_)) << "after its detail";
            Pulsa(&n, QStringLiteral("cmdGrabar"));
        });
        Enter(w, 876);
        EXPECT_EQ(w.txtValor(876)->text(), QStringLiteral("123,456,789,012,345"));
        EXPECT_TRUE(Iguales(MideDeclaracion(w), declaracion_)) << "after typing";
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Modifica([&](FrmQVH& w) {
        EXPECT_TRUE(Iguales(MideDeclaracion(w), declaracion_)) << "after a reopen";
        AlMostrar<frmVehIngresosNetos>(QStringLiteral("frmVehIngresosNetos"), [this](frmVehIngresosNetos& n) {
            EXPECT_EQ(n.txtValor705->text(), QStringLiteral("123,456,789,012,345"));
            EXPECT_TRUE(Iguales(Mide(&n, kIngresosNetos, kIngresoMasAncho), ingresos_)) << "after a reopen";
            AlMostrar<frmvehcas705>(QStringLiteral("frmvehcas705"), [this](frmvehcas705& c) {
                EXPECT_TRUE(Iguales(Mide(&c, kCasilla705, kIngresoMasAncho), casilla705_))
                    << "after a reopen";
                Pulsa(&c, QStringLiteral("cmdCancelar"));
            });
            n.txtValor705->setFocus();
            QTest::keyClick(n.txtValor705, Qt::Key_Return);
            Pulsa(&n, QStringLiteral("cmdCancelar"));
        });
        Enter(w, 876);
        EXPECT_EQ(w.txtValor(876)->text(), QStringLiteral("123,456,789,012,345"));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// A company that began in the exercise: casilla 706 and its window, the
// monthly income written into it.
TEST_F(AnchoCajas, LasCajasDe706NoCambianConSuImporte) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Responde(w, "optAutos", 1);
        AlMostrar<frmVehIngresosNetos>(QStringLiteral("frmVehIngresosNetos"), [this](frmVehIngresosNetos& n) {
            ingresos_ = Mide(&n, kIngresosNetos, kIngresoMasAncho);
            Fecha(n.mkeFecIni, "01032019");
            n.cmdCancelar->setFocus();
            AlMostrar<frmvehcas706>(QStringLiteral("frmvehcas706"), [this](frmvehcas706& c) {
                casilla706_ = Mide(&c, kCasilla706, kIngresoMasAncho);
                AlMostrar(QStringLiteral("frmExesoRem"), [](QDialog* m) {
                    for (int mes = 1; mes <= 12; ++mes)
                        Caja(m, QStringLiteral("TxtMontoBase(%1)").arg(mes).toLatin1().constData(),
                             QStringLiteral("9999999999999"));
                    Pulsa(m, QStringLiteral("CmdGrabar"));
                });
                c.txtValor716->setFocus();
                QTest::keyClick(c.txtValor716, Qt::Key_Return);
                EXPECT_EQ(c.txtValor716->text(), QStringLiteral("119,999,999,999,988"));
                Pulsa(&c, QStringLiteral("chk2016"));
                EXPECT_TRUE(Iguales(Mide(&c, kCasilla706, kIngresoMasAncho), casilla706_))
                    << "after its months";
                Pulsa(&c, QStringLiteral("cmdGrabar"));
            });
            n.txtValor706->setFocus();
            QTest::keyClick(n.txtValor706, Qt::Key_Return);
            EXPECT_EQ(n.txtValor706->text(), QStringLiteral("119,999,999,999,988"));
            EXPECT_TRUE(Iguales(Mide(&n, kIngresosNetos, kIngresoMasAncho), ingresos_)) << "after its detail";
            Pulsa(&n, QStringLiteral("cmdGrabar"));
        });
        Enter(w, 876);
        EXPECT_EQ(w.txtValor(876)->text(), QStringLiteral("119,999,999,999,988"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Modifica([&](FrmQVH& w) {
        AlMostrar<frmVehIngresosNetos>(QStringLiteral("frmVehIngresosNetos"), [this](frmVehIngresosNetos& n) {
            EXPECT_EQ(n.txtValor706->text(), QStringLiteral("119,999,999,999,988"));
            EXPECT_TRUE(Iguales(Mide(&n, kIngresosNetos, kIngresoMasAncho), ingresos_)) << "after a reopen";
            AlMostrar<frmvehcas706>(QStringLiteral("frmvehcas706"), [this](frmvehcas706& c) {
                EXPECT_TRUE(Iguales(Mide(&c, kCasilla706, kIngresoMasAncho), casilla706_))
                    << "after a reopen";
                Pulsa(&c, QStringLiteral("cmdCancelar"));
            });
            n.txtValor706->setFocus();
            QTest::keyClick(n.txtValor706, Qt::Key_Return);
            Pulsa(&n, QStringLiteral("cmdCancelar"));
        });
        Enter(w, 876);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace
