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
}

}  // namespace
