// The account-row editor driven with the keyboard and its buttons: what an
// account's type lets the user type, the derived pairs following at once,
// "&Aceptar" storing the row and moving on.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "ApoyoBalance.h"
#include "frmDetalleBalance.h"

namespace {

class DetalleBalance : public PruebaBalance {
protected:
    void SetUp() override {
        PruebaBalance::SetUp();
        Cuentas();
    }
    // The editor as the tab opens it, on the account of sCuentaBalance.
    std::unique_ptr<frmDetalleBalance> Abre(const QString& cuenta) {
        sCuentaBalance = cuenta;
        auto w = std::make_unique<frmDetalleBalance>();
        w->Form_Load();
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    static QStringList Cajas(const frmDetalleBalance& w) {
        QStringList t;
        for (auto* par : {w.txtSaldoIni, w.txtMovEjer, w.txtSumaMayor, w.txtSaldo, w.txtTransferCancela, w.txtniif,
                          w.txtCuentasBalance, w.txtResultados})
            t << par[0]->text() + "/" + par[1]->text();
        return t;
    }
    static QStringList Habilitadas(const frmDetalleBalance& w) {
        QStringList t;
        for (auto* par : {w.txtSaldoIni, w.txtMovEjer, w.txtSumaMayor, w.txtSaldo, w.txtTransferCancela, w.txtniif,
                          w.txtCuentasBalance, w.txtResultados})
            t << QString::number(par[0]->isEnabled()) + QString::number(par[1]->isEnabled());
        return t;
    }
    static void Teclea(QLineEdit* caja, const char* texto) {
        caja->setFocus();
        caja->selectAll();
        QTest::keyClicks(caja, texto);
    }
};

TEST_F(DetalleBalance, UnaCuentaDeBalanceSigueSusParesDerivados) {
    auto w = Abre("101");
    EXPECT_EQ(w->cboCuentas->currentText().left(7), "101    ");
    EXPECT_EQ(w->Label1[3]->text(), "Saldos al 31/12/2019");
    // Initial balances, movements, transfers and NIIF typed; the results pair empty and locked.
    EXPECT_EQ(Habilitadas(*w), QStringList({"11", "11", "00", "00", "11", "11", "00", "00"}));
    Teclea(w->txtSaldoIni[0], "1000");
    EXPECT_EQ(Cajas(*w), QStringList({"1000/", "/", "1000/0", "1000/0", "/", "/", "1000/0", "/"}));
    Teclea(w->txtniif[1], "1500");
    EXPECT_EQ(Cajas(*w).mid(6), QStringList({"0/500", "/"}));
    QTest::mouseClick(w->CmdGrabar, Qt::LeftButton);
    EXPECT_EQ(Fila("101"), "1000||||1000|0|1000|0|||0|500||||1500");
    // The next account in code order is shown. Its boxes are filled as if typed: the
    // adjustment emptied last leaves the zeros of an empty row's arithmetic.
    EXPECT_EQ(w->cboCuentas->currentText().left(7), "102    ");
    EXPECT_EQ(Cajas(*w), QStringList({"/", "/", "/", "0/0", "/", "/", "0/0", "/"}));
    // The stored account shows its amounts again.
    w->cboCuentas->setCurrentIndex(w->cboCuentas->currentIndex() - 1);
    w->cboCuentas_Click();
    EXPECT_EQ(Cajas(*w), QStringList({"1000/", "/", "1000/0", "1000/0", "/", "/1500", "0/500", "/"}));
}

TEST_F(DetalleBalance, UnaCuentaDeResultadosNoTomaSaldosIniciales) {
    Montos("6211", {"700", "", "", "", "", "", "", "", "", "", "5", "5"});
    auto w = Abre("6211");
    // Initial balances and balance-sheet pair emptied and locked.
    EXPECT_EQ(Habilitadas(*w), QStringList({"00", "11", "00", "00", "11", "11", "00", "00"}));
    EXPECT_EQ(Cajas(*w), QStringList({"/", "/", "0/0", "0/0", "/", "/", "/", "0/0"}));
    Teclea(w->txtMovEjer[0], "300");
    Teclea(w->txtMovEjer[1], "100");
    EXPECT_EQ(Cajas(*w), QStringList({"/", "300/100", "300/100", "200/0", "/", "/", "/", "200/0"}));
    QTest::mouseClick(w->CmdGrabar, Qt::LeftButton);
    EXPECT_EQ(Fila("6211"), "||300|100|300|100|200|0|||||200|0||");
}

TEST_F(DetalleBalance, SoloCifrasEnterAvanzaYNadaSePega) {
    auto w = Abre("101");
    Teclea(w->txtSaldoIni[0], "0045-.a,");
    EXPECT_EQ(w->txtSaldoIni[0]->text(), "0045");
    QApplication::clipboard()->setText("999");
    QTest::keyClick(w->txtSaldoIni[0], Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w->txtSaldoIni[0], Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w->txtSaldoIni[0]->text(), "0045");
    EXPECT_EQ(QApplication::clipboard()->text(), "");
    QTest::keyClick(w->txtSaldoIni[0], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->txtSaldoIni[1]);
    EXPECT_EQ(w->txtSaldoIni[0]->text(), "45");
}

TEST_F(DetalleBalance, AceptarEnLaUltimaCuentaDeBalancePasaALasDeResultados) {
    auto w = Abre("5922");
    Teclea(w->txtSaldoIni[1], "80");
    QTest::mouseClick(w->CmdGrabar, Qt::LeftButton);
    // 6011 is a result account: its initial balance is locked, so the focus stays.
    EXPECT_EQ(w->cboCuentas->currentText().left(7), "6011   ");
    EXPECT_EQ(QApplication::focusWidget(), w->CmdGrabar);
    EXPECT_EQ(Fila("5922"), "|80|||0|80|0|80|||0|80||||");
    // A result account stored gives the focus to its debit movements on the next one.
    Teclea(w->txtMovEjer[0], "9");
    QTest::mouseClick(w->CmdGrabar, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w->txtMovEjer[0]);
}

TEST_F(DetalleBalance, LaUltimaCuentaSeQuedaYOtraCuentaPierdeLoTecleado) {
    auto w = Abre("101");
    Teclea(w->txtSaldoIni[0], "77");
    w->cboCuentas->setCurrentIndex(w->cboCuentas->currentIndex() + 1);
    w->cboCuentas_Click();
    EXPECT_EQ(w->txtSaldoIni[0]->text(), "");
    EXPECT_EQ(Fila("101").left(4), "<nul");
    const int ultima = w->cboCuentas->count() - 1;
    w->cboCuentas->setCurrentIndex(ultima);
    w->cboCuentas_Click();
    QTest::mouseClick(w->CmdGrabar, Qt::LeftButton);
    EXPECT_EQ(w->cboCuentas->currentIndex(), ultima);
    EXPECT_EQ(w->Cuentas(), 1284);
}

TEST_F(DetalleBalance, ElResultadoDelEjercicioSoloTomaSuAjusteNiif) {
    // After an import the work table holds account 89, which has no type.
    Transaccion t;
    Balance::LlenaCuentas("2", true);
    t.Confirma();
    Montos("89", {"5", "", "", "", "", "", "", "", "", "", "", "", "", "", "3"});
    auto w = Abre("89");
    EXPECT_EQ(Habilitadas(*w), QStringList({"00", "00", "00", "00", "00", "11", "00", "00"}));
    EXPECT_EQ(Cajas(*w), QStringList({"/", "/", "/", "/", "/", "3/", "/", "/"}));
    Teclea(w->txtniif[1], "4");
    EXPECT_EQ(Cajas(*w).at(3), "/");
    QTest::mouseClick(w->CmdGrabar, Qt::LeftButton);
    EXPECT_EQ(Fila("89"), "||||||||||||||3|4");
}

TEST_F(DetalleBalance, ElElementoDeLaListaGuardaLaFilaEntera) {
    const QString descripcion(80, u'D');
    const QString item = frmDetalleBalance::Item("0128", descripcion, {"1", "", "30"}, "1");
    EXPECT_EQ(item.left(88), "0128   " + descripcion + " ");
    EXPECT_EQ(item.mid(88, 20), QString(19, u' ') + "1");
    EXPECT_EQ(item.mid(128, 20), QString(18, u' ') + "30");
    // The list is sorted by its text: 0128 before 013 before 0211.
    auto w = Abre("013");
    EXPECT_EQ(w->cboCuentas->itemText(w->cboCuentas->currentIndex() - 1).left(7), "0128   ");
    EXPECT_EQ(w->cboCuentas->itemText(w->cboCuentas->currentIndex() + 1).left(7), "0211   ");
    EXPECT_EQ(w->cboCuentas->currentText().size(), 418);
}

}  // namespace
