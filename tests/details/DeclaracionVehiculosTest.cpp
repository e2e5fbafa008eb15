// The vehicles annex entered from the declaration window's casillas 876 and
// 877, as a user enters it: every window opened by its key.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ApoyoAnexos.h"
#include "CajaFecha.h"
#include "CasillasIngresosVeh.h"
#include "DialogoVehiculo.h"
#include "FrmQVH.h"
#include "IngresosNetosVeh.h"
#include "ListaVehiculos.h"
#include "DeclaracionGuardada.h"

namespace {
const QString kRazon = QStringLiteral("COMERCIAL ANDINA S.A.C.");
}

class PruebaDeclaracionVehiculos : public PruebaAnexos {
protected:
    std::unique_ptr<FrmQVH> AbreDeclaracion() {
        EXPECT_FALSE(
            dbBase
                .Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) "
                         "VALUES (6, ?, '2019', '0QVZ', 0, '1')",
                         {kRuc})
                .Hay());
        return AbreGuardada(kRuc, kRazon);
    }
    void Vehiculo(int categoria, const QString& placa, const QString& costo, int deduce) {
        AlAbrir<DialogoVehiculo>("frmDetVehiculos", [=](DialogoVehiculo* d) {
            d->hoy = QDate(2020, 3, 1);
            Activa(d);
            Pulsa(d, QStringLiteral("optCategVeh(%1)").arg(categoria));
            Teclea(d, "txtPlaca", placa);
            auto* f = d->findChild<CajaFecha*>("mkeFecIng");
            f->setFocus();
            f->setCursorPosition(0);
            QTest::keyClicks(f, "01022017");
            Teclea(d, "txtcosto", costo);
            d->findChild<QComboBox*>("cboCondicion")->setCurrentIndex(0);
            d->findChild<QComboBox*>("cboActividad")->setCurrentIndex(1);
            for (int i : {1, 2, 4, 5})
                Teclea(d, QStringLiteral("txtMonto(%1)").arg(i), QString::number(i * 1000));
            Pulsa(d, QStringLiteral("OptGastos(%1)").arg(deduce));
            if (deduce) Pulsa(d, "optSustituido(0)");
            Pulsa(d, "cmdAccion(0)");
        });
    }
};

TEST_F(PruebaDeclaracionVehiculos, IngresosYVehiculosDesdeLasCasillas876y877) {
    auto w = AbreDeclaracion();
    // Without the answer on vehicle expenses 876 opens nothing.
    QTest::keyClick(w->txtValor(876), Qt::Key_Return);
    EXPECT_TRUE(mensajes_->Contiene(
        "Indique si está deduciendo gastos de vehículos a que se refiere el inciso w) del Art. "
        "37° de la Ley."));
    QTest::keyClick(w->txtValor(877), Qt::Key_Return);
    EXPECT_TRUE(mensajes_->Contiene("Primero debe determinar sus ingresos netos anuales"));
    w->findChild<QRadioButton*>("optAutos(1)")->click();

    // 876: the start of activities and the previous year's income (70,000,000 = 16,867 UIT of 2018: three
    // vehicles).
    AlAbrir<frmVehIngresosNetos>("frmVehIngresosNetos", [&](frmVehIngresosNetos* n) {
        Activa(n);
        n->mkeFecIni->setFocus();
        n->mkeFecIni->setCursorPosition(0);
        QTest::keyClicks(n->mkeFecIni, "15062010");
        n->cmdCancelar->setFocus();
        AlAbrir<frmvehcas705>("frmvehcas705", [&](frmvehcas705* d) {
            Activa(d);
            Teclea(d, "txtValor(707)", "70500000");
            Teclea(d, "txtValor(708)", "500000");
            Teclea(d, "txtValor(709)", "0");
            Pulsa(d, "cmdGrabar");
        });
        QTest::keyClick(n->txtValor705, Qt::Key_Return);
        Pulsa(n, "cmdGrabar");
    });
    QTest::keyClick(w->txtValor(876), Qt::Key_Return);
    EXPECT_EQ(w->txtValor(876)->text(), "70,000,000");

    // 877: the counts and the register, two vehicles identified.
    AlAbrir<frmVehiculos>("frmVehiculos", [&](frmVehiculos* l) {
        Activa(l);
        Teclea(l, "txtValor(710)", "4");
        Teclea(l, "txtValor(711)", "3");
        Vehiculo(0, "AAA-111", "40000", 1);
        Pulsa(l, "cmdVehiculos(0)");
        Vehiculo(2, "BBB-222", "60000", 1);
        Pulsa(l, "cmdVehiculos(0)");
        Vehiculo(3, "CCC-333", "20000", 0);
        Pulsa(l, "cmdVehiculos(0)");
        Pulsa(l, "CmdGrabar");
    });
    QTest::keyClick(w->txtValor(877), Qt::Key_Return);
    EXPECT_EQ(mensajes_->mensajes.size(), 2u) << mensajes_->Textos().toStdString();

    for (auto [c, v] : {std::pair{"713", "15/06/2010"},
                        {"707", "70500000"},
                        {"708", "-500000"},
                        {"709", "0"},
                        {"705", "70000000"},
                        {"710", "4"},
                        {"711", "3"}})
        EXPECT_EQ(Det(c), v) << c;
    // The declaration's vehicle casillas follow: 2 identified of 4, their
    // expenses without depreciation capped by that share, the rest added.
    EXPECT_EQ(w->txtValor(701)->text(), "2");
    EXPECT_EQ(w->txtValor(702)->text(), "50.00");
    EXPECT_EQ(w->txtValor(877)->text(), "3");
    EXPECT_EQ(Det("701"), "2");
    EXPECT_EQ(Det("702"), "50.00");
    // Each vehicle: 1,000 + 2,000 (depreciation) + 4,000 + 5,000 = 12,000.
    EXPECT_EQ(Det("703"), "10000");  // 50 % of the two identified without depreciation (20,000)
    EXPECT_EQ(Det("704"), "22000");  // the unidentified 12,000 and the other 10,000
}
