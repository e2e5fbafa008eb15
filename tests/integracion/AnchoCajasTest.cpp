// The amount boxes keep the width and the place their window gave them while
// the user works: counts typed, assistants writing their totals, amounts
// entered and left, a save and a reopen. The boxes of one column share one
// width, and that width shows the widest amount the column's casillas hold.
// Every amount box of every window shows the widest figure it may hold.
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <span>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "IngresosNetosVeh.h"
#include "Medidas.h"
#include "Pantalla.h"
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

// The widest text an amount box shows: the system's largest amount, fifteen
// digits (or the fewer a box of rates declares), positive and negative, in
// its display and focus pictures; where the window applies the pictures
// itself, grouped by threes with a minus or in parentheses, as a casilla
// shows it.
QString MasAncha(const CajaImporte* c) {
    const QString nueves(c->Cifras(), u'9');
    const QString negativo = QStringLiteral("-") + nueves;
    QStringList textos;
    if (c->FormatoSinFoco().isEmpty())
        textos << Vb::Formato(nueves, QStringLiteral("(###,###,###,##0)"))
               << Vb::Formato(negativo, QStringLiteral("###,###,###,##0"));
    for (const QString& picture : {c->FormatoSinFoco(), c->FormatoEnFoco()})
        if (!picture.isEmpty()) textos << Vb::Formato(nueves, picture) << Vb::Formato(negativo, picture);
    const QFontMetricsF fm(c->font());
    QString r;
    for (const QString& t : textos)
        if (fm.horizontalAdvance(t) > fm.horizontalAdvance(r)) r = t;
    return r;
}

bool EnDisposicion(const QLayout* l, const QWidget* w) {
    if (!l) return false;
    for (int i = 0; i < l->count(); ++i)
        if (l->itemAt(i)->widget() == w || EnDisposicion(l->itemAt(i)->layout(), w)) return true;
    return false;
}

class AnchoCajas : public Recorrido {
protected:
    void TearDown() override {
        Pantalla::FijaArea({});
        Recorrido::TearDown();
    }
    // Windows open on the smallest screen the program is used on.
    void PantallaChica() {
        QScreen* chica = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == QLatin1String("pantalla1024x768")) chica = s;
        ASSERT_NE(chica, nullptr);
        const QRect area = chica->geometry();
        Pantalla::FijaArea([area] { return area; });
    }
    // Each amount box of a window, brought into view as the user brings it
    // (its tab to the front, the window's scroll bars moved until it shows),
    // shows the widest figure it may hold whole. A box the window's state
    // hides now is measured at the narrowest width its layout may give it
    // once shown; one the window keeps without a place is never shown.
    // Returns how many boxes were measured.
    static int CadaCajaMuestraSuCifraMasAncha(QDialog* d) {
        int medidas = 0;
        for (CajaImporte* c : d->findChildren<CajaImporte*>()) {
            if (c->EsTexto()) continue;
            AlFrente(c);
            for (QScrollBar* b : d->findChildren<QScrollBar*>())
                for (int v = b->minimum(); v <= b->maximum() && !c->isVisibleTo(d);
                     v += qMax(1, b->singleStep()))
                    b->setValue(v);
            QApplication::processEvents();
            const QString texto = MasAncha(c);
            if (c->isVisibleTo(d)) {
                EXPECT_TRUE(CabeEnLaCaja(c, texto));
            } else if (EnDisposicion(c->parentWidget()->layout(), c)) {
                const int minimo = c->minimumWidth() > 0 ? c->minimumWidth() : c->minimumSizeHint().width();
                EXPECT_TRUE(CabeEnLaCaja(c, texto, qMin(minimo, c->maximumWidth()))) << "hidden now";
            } else if (c->testAttribute(Qt::WA_Resized)) {
                EXPECT_TRUE(CabeEnLaCaja(c, texto, c->width())) << "hidden now";
            } else {
                continue;
            }
            ++medidas;
        }
        return medidas;
    }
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

    // The annual income through its window and the casilla's own, in which
    // `trabaja` gives the amount: it reaches box 876 whole, and the boxes of
    // both windows stand where they stood.
    void Ingresa(FrmQVH& w, const char* fecha, int casilla, std::span<const Columna> detalle,
                 Medidas& medidas, const QString& monto, const Guion& trabaja) {
        Responde(w, "optAutos", 1);
        AlMostrar<frmVehIngresosNetos>(QStringLiteral("frmVehIngresosNetos"), [&](frmVehIngresosNetos& n) {
            ingresos_ = Mide(&n, kIngresosNetos, kIngresoMasAncho);
            Fecha(n.mkeFecIni, fecha);
            n.cmdCancelar->setFocus();
            AlMostrar(QStringLiteral("frmvehcas%1").arg(casilla), [&](QDialog* c) {
                medidas = Mide(c, detalle, kIngresoMasAncho);
                trabaja(c);
                EXPECT_TRUE(Iguales(Mide(c, detalle, kIngresoMasAncho), medidas)) << "after typing";
                Pulsa(c, QStringLiteral("cmdGrabar"));
            });
            QLineEdit* caja = casilla == 705 ? n.txtValor705 : n.txtValor706;
            caja->setFocus();
            QTest::keyClick(caja, Qt::Key_Return);
            EXPECT_EQ(caja->text(), monto);
            EXPECT_TRUE(Iguales(Mide(&n, kIngresosNetos, kIngresoMasAncho), ingresos_)) << "after its detail";
            Pulsa(&n, QStringLiteral("cmdGrabar"));
        });
        Enter(w, 876);
        EXPECT_EQ(w.txtValor(876)->text(), monto);
    }
    // The saved return opened again: every column where it stood, and the
    // annual income in box 876, in the income window and in the casilla's
    // own window, whose boxes stand where they stood too.
    void Reabre(int casilla, const QString& monto, std::span<const Columna> detalle, const Medidas& antes) {
        Modifica([&](FrmQVH& w) {
            EXPECT_TRUE(Iguales(MideDeclaracion(w), declaracion_)) << "after a reopen";
            AlMostrar<frmVehIngresosNetos>(
                QStringLiteral("frmVehIngresosNetos"), [&](frmVehIngresosNetos& n) {
                    QLineEdit* caja = casilla == 705 ? n.txtValor705 : n.txtValor706;
                    EXPECT_EQ(caja->text(), monto);
                    EXPECT_TRUE(Iguales(Mide(&n, kIngresosNetos, kIngresoMasAncho), ingresos_))
                        << "after a reopen";
                    AlMostrar(QStringLiteral("frmvehcas%1").arg(casilla), [&](QDialog* c) {
                        EXPECT_TRUE(Iguales(Mide(c, detalle, kIngresoMasAncho), antes)) << "after a reopen";
                        Pulsa(c, QStringLiteral("cmdCancelar"));
                    });
                    caja->setFocus();
                    QTest::keyClick(caja, Qt::Key_Return);
                    Pulsa(&n, QStringLiteral("cmdCancelar"));
                });
            Enter(w, 876);
            EXPECT_EQ(w.txtValor(876)->text(), monto);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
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
        Ingresa(w, "15062010", 705, kCasilla705, casilla705_, QStringLiteral("123,456,789,012,345"),
                [](QDialog* c) {
                    Caja(c, "txtValor(707)", QStringLiteral("123456789012345"));
                    Caja(c, "txtValor(708)", QStringLiteral("0"));
                    Caja(c, "txtValor(709)", QStringLiteral("0"));
                    Hijo<QWidget>(c, QStringLiteral("cmdCancelar"))->setFocus();
                    EXPECT_EQ(Hijo<QLineEdit>(c, QStringLiteral("txtValor(705)"))->text(),
                              QStringLiteral("123,456,789,012,345"));
                });
        EXPECT_TRUE(Iguales(MideDeclaracion(w), declaracion_)) << "after typing";
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Reabre(705, QStringLiteral("123,456,789,012,345"), kCasilla705, casilla705_);
}

// A company that began in the exercise: casilla 706 and its window, the
// monthly income written into it.
TEST_F(AnchoCajas, LasCajasDe706NoCambianConSuImporte) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        declaracion_ = MideDeclaracion(w);
        Ingresa(w, "01032019", 706, kCasilla706, casilla706_, QStringLiteral("119,999,999,999,988"),
                [this](QDialog* c) {
                    AlMostrar(QStringLiteral("frmExesoRem"), [](QDialog* m) {
                        for (int mes = 1; mes <= 12; ++mes)
                            Caja(m, QStringLiteral("TxtMontoBase(%1)").arg(mes).toLatin1().constData(),
                                 QStringLiteral("9999999999999"));
                        Pulsa(m, QStringLiteral("CmdGrabar"));
                    });
                    auto* caja = Hijo<QLineEdit>(c, QStringLiteral("txtValor(716)"));
                    caja->setFocus();
                    QTest::keyClick(caja, Qt::Key_Return);
                    EXPECT_EQ(caja->text(), QStringLiteral("119,999,999,999,988"));
                    Pulsa(c, QStringLiteral("chk2016"));
                });
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Reabre(706, QStringLiteral("119,999,999,999,988"), kCasilla706, casilla706_);
}

// Every window of the program with amount boxes, on a screen of 1024x768:
// the declaration window on each of its pages, reached as the user reaches
// it, and every other window as its key creates and loads it.
TEST_F(AnchoCajas, CadaCajaDeCadaVentanaMuestraEnteraSuCifraMasAncha) {
    PantallaChica();
    DeclaracionGuardada();
    int casillas = 0;
    Modifica([&](FrmQVH& w) {
        casillas = CadaCajaMuestraSuCifraMasAncha(&w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_GE(casillas, 200) << "the casilla boxes of the pages";
    QStringList clases = Ventanas::Registro().keys();
    clases.removeAll(QStringLiteral("FrmQVH"));
    clases.sort();
    for (const QString& clase : clases) {
        SCOPED_TRACE(clase.toStdString());
        Ventanas::Abierta abierta(clase);
        QDialog* d = abierta.ventana();
        ASSERT_NE(d, nullptr);
        if (auto* v = qobject_cast<Ventana*>(d)) v->Carga();
        Pantalla::Ajusta(d);
        d->show();
        QApplication::processEvents();
        const bool conImportes =
            std::ranges::any_of(d->findChildren<CajaImporte*>(), [](auto* c) { return !c->EsTexto(); });
        const int medidas = CadaCajaMuestraSuCifraMasAncha(d);
        if (conImportes) {
            EXPECT_GT(medidas, 0) << "no amount box of the window was measured";
        }
        d->hide();
    }
    mensajes_->Limpia();
}

}  // namespace
