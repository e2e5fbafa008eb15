// The vehicles annex as the user fills it from casillas 876 and 877: the
// annual income, the counts and three vehicles; "Grabar", reopened: the
// vehicles and the casillas they decide come back, and the checker agrees.
#include <QComboBox>
#include <QPushButton>

#include "CajaFecha.h"
#include "CasillasIngresosVeh.h"
#include "DialogoVehiculo.h"
#include "IngresosNetosVeh.h"
#include "ListaVehiculos.h"
#include "Recorrido.h"

namespace {

class Vehiculos : public Recorrido {
protected:
    static void Fecha(CajaFecha* f, const char* digitos) {
        f->setFocus();
        f->setCursorPosition(0);
        QTest::keyClicks(f, QString::fromLatin1(digitos));
    }
    void Vehiculo(int categoria, const char* placa, const char* costo, int deduce) {
        AlMostrar(QStringLiteral("frmDetVehiculos"), [=](QDialog* d) {
            Pulsa(d, QStringLiteral("optCategVeh(%1)").arg(categoria));
            Caja(d, "txtPlaca", QString::fromLatin1(placa));
            Fecha(Hijo<CajaFecha>(d, QStringLiteral("mkeFecIng")), "01022017");
            Caja(d, "txtcosto", QString::fromLatin1(costo));
            Hijo<QComboBox>(d, QStringLiteral("cboCondicion"))->setCurrentIndex(0);
            Hijo<QComboBox>(d, QStringLiteral("cboActividad"))->setCurrentIndex(1);
            for (int i : {1, 2, 4, 5})
                Caja(d, QStringLiteral("txtMonto(%1)").arg(i).toLatin1().constData(), QString::number(i * 1000));
            Pulsa(d, QStringLiteral("OptGastos(%1)").arg(deduce));
            if (deduce) Pulsa(d, QStringLiteral("optSustituido(0)"));
            Pulsa(d, QStringLiteral("cmdAccion(0)"));
        });
    }
};

TEST_F(Vehiculos, LosVehiculosYSusCasillasVuelven) {
    DeclaracionGuardada();
    QMap<int, QString> casillas;
    Modifica([&](FrmQVH& w) {
        Responde(w, "optAutos", 1);
        AlMostrar(QStringLiteral("frmVehIngresosNetos"), [this](QDialog* d) {
            auto* n = qobject_cast<frmVehIngresosNetos*>(d);
            ASSERT_NE(n, nullptr);
            Fecha(n->mkeFecIni, "15062010");
            n->cmdCancelar->setFocus();
            AlMostrar(QStringLiteral("frmvehcas705"), [](QDialog* c) {
                Caja(c, "txtValor(707)", QStringLiteral("70500000"));
                Caja(c, "txtValor(708)", QStringLiteral("500000"));
                Caja(c, "txtValor(709)", QStringLiteral("0"));
                Pulsa(c, QStringLiteral("cmdGrabar"));
            });
            QTest::keyClick(n->txtValor705, Qt::Key_Return);
            Pulsa(d, QStringLiteral("cmdGrabar"));
        });
        Enter(w, 876);
        EXPECT_EQ(w.txtValor(876)->text(), QStringLiteral("70,000,000"));
        AlMostrar(QStringLiteral("frmVehiculos"), [this](QDialog* l) {
            Caja(l, "txtValor(710)", QStringLiteral("4"));
            Caja(l, "txtValor(711)", QStringLiteral("3"));
            Vehiculo(0, "AAA-111", "40000", 1);
            Pulsa(l, QStringLiteral("cmdVehiculos(0)"));
            Vehiculo(2, "BBB-222", "60000", 1);
            Pulsa(l, QStringLiteral("cmdVehiculos(0)"));
            Vehiculo(3, "CCC-333", "20000", 0);
            Pulsa(l, QStringLiteral("cmdVehiculos(0)"));
            Pulsa(l, QStringLiteral("CmdGrabar"));
        });
        Enter(w, 877);
        for (int n : {701, 702, 703, 704, 876, 877}) casillas.insert(n, w.txtValor(n)->text());
        EXPECT_EQ(casillas.value(701), QStringLiteral("2"));
        // The window's own vehicles grid shows them at once.
        EXPECT_EQ(w.findChild<Grilla*>(QStringLiteral("grdVehiculos"))->Filas(), 3);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT des_placa FROM FQVWvehic ORDER BY des_placa")),
              (QStringList{"AAA-111", "BBB-222", "CCC-333"}));
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.Opcion(QStringLiteral("optAutos"))->Seleccion(), 1);
        EXPECT_EQ(w.findChild<Grilla*>(QStringLiteral("grdVehiculos"))->Filas(), 3);
        for (auto it = casillas.begin(); it != casillas.end(); ++it) EXPECT_EQ(w.txtValor(it.key())->text(), it.value()) << it.key();
        EXPECT_FALSE(w.AlgunCambio());
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    VerificadorSinHallazgos();
    // A vehicle added through the page's own grid counts as one added
    // through 877's window: the casillas it decides follow at once, and the
    // window opened afterwards finds nothing to work out again.
    Modifica([&](FrmQVH& w) {
        Vehiculo(1, "DDD-444", "30000", 1);
        Pulsa(&w, QStringLiteral("cmdVehiculos(0)"));
        QMap<int, QString> porLaPagina;
        for (int n : {701, 702, 703, 704}) porLaPagina.insert(n, w.txtValor(n)->text());
        EXPECT_EQ(porLaPagina.value(701), QStringLiteral("3"));
        EXPECT_NE(porLaPagina.value(704), casillas.value(704));
        AlMostrar(QStringLiteral("frmVehiculos"), [](QDialog* l) { Pulsa(l, QStringLiteral("CmdGrabar")); });
        Enter(w, 877);
        for (auto it = porLaPagina.begin(); it != porLaPagina.end(); ++it)
            EXPECT_EQ(w.txtValor(it.key())->text(), it.value()) << it.key();
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    VerificadorSinHallazgos();
}

// A company that began in the exercise, its months of 2019 entered through
// casilla 706's window and that window left by "Cancelar" (the months stay,
// no 706 row is written), the start date left again so that box 706 shows
// them, and the income accepted into 876. Reopened, the window shows 706 from
// the months as the typed date showed it, and a keyboard user who leaves it
// hands back what it shows: 876 and the vehicle limits stay as stored.
struct Salida {
    const char* nombre;
    const char* boton;  // reached with Tab from the date box and pressed with Space; nullptr: Escape
};
void PrintTo(const Salida& s, std::ostream* os) { *os << s.nombre; }

class MesesDelEjercicio : public Vehiculos, public ::testing::WithParamInterface<Salida> {};

TEST_P(MesesDelEjercicio, ReabiertaYDejadaDevuelveLoQueMuestra) {
    DeclaracionGuardada();
    QMap<int, QString> casillas;
    Modifica([&](FrmQVH& w) {
        Responde(w, "optAutos", 1);
        AlMostrar(QStringLiteral("frmVehIngresosNetos"), [this](QDialog* d) {
            auto* n = qobject_cast<frmVehIngresosNetos*>(d);
            ASSERT_NE(n, nullptr);
            Fecha(n->mkeFecIni, "15062019");
            n->cmdCancelar->setFocus();
            AlMostrar(QStringLiteral("frmvehcas706"), [this](QDialog* c) {
                AlMostrar(QStringLiteral("frmExesoRem"), [](QDialog* m) {
                    for (int mes = 1; mes <= 12; ++mes)
                        Caja(m, QStringLiteral("TxtMontoBase(%1)").arg(mes).toLatin1().constData(),
                             QStringLiteral("2000"));
                    Pulsa(m, QStringLiteral("CmdGrabar"));
                });
                auto* c716 = Hijo<QLineEdit>(c, QStringLiteral("txtValor(716)"));
                c716->setFocus();
                QTest::keyClick(c716, Qt::Key_Return);
                EXPECT_EQ(c716->text(), QStringLiteral("24,000"));
                Pulsa(c, QStringLiteral("cmdCancelar"));
            });
            QTest::keyClick(n->txtValor706, Qt::Key_Return);
            // The date left once more: 706 shows the months.
            n->mkeFecIni->setFocus();
            n->cmdCancelar->setFocus();
            EXPECT_EQ(n->txtValor706->text(), QStringLiteral("24,000"));
            Pulsa(d, QStringLiteral("cmdGrabar"));
        });
        Enter(w, 876);
        for (int c : {701, 702, 703, 704, 876}) casillas.insert(c, w.txtValor(c)->text());
        EXPECT_EQ(casillas.value(876), QStringLiteral("24,000"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const QString det = QStringLiteral(
        "SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? AND casilla IN ('705', '706', '713', '876') "
        "ORDER BY casilla");
    const QString sqlMeses = QStringLiteral(
        "SELECT cas_det, mes_base, mto_base_mes FROM FQVTDETBAS WHERE doc_id_d = ? "
        "ORDER BY cas_det, 0 + mes_base");
    ASSERT_EQ(Filas(det, {kRuc}), (QStringList{"713|15/06/2019", "876|24000"}));
    const QStringList meses = Filas(sqlMeses, {kRuc});
    ASSERT_FALSE(meses.isEmpty());

    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("frmVehIngresosNetos"), [this](QDialog* d) {
            auto* n = qobject_cast<frmVehIngresosNetos*>(d);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(QApplication::focusWidget(), n->mkeFecIni);
            EXPECT_EQ(n->txtValor706->text(), QStringLiteral("24,000")) << "opened";
            if (const char* boton = GetParam().boton) {
                for (int i = 0; i < 6 && QApplication::focusWidget()->objectName() != QLatin1String(boton);
                     ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(boton));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
            EXPECT_FALSE(d->isVisible()) << "still open";
        });
        QLineEdit* c = w.txtValor(876);
        AlFrente(c);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        for (auto it = casillas.begin(); it != casillas.end(); ++it)
            EXPECT_EQ(w.txtValor(it.key())->text(), it.value()) << it.key();
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(det, {kRuc}), (QStringList{"713|15/06/2019", "876|24000"}));
    EXPECT_EQ(Filas(sqlMeses, {kRuc}), meses);
}

INSTANTIATE_TEST_SUITE_P(
    Teclado, MesesDelEjercicio,
    ::testing::Values(Salida{"Escape", nullptr}, Salida{"TabHastaCancelar", "cmdCancelar"},
                      Salida{"TabHastaAceptar", "cmdGrabar"}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
