// The trial-balance tab and the fixed-asset annexes of casillas 317 and 328
// as the user works them: the balance imported and one account edited, the
// annexes typed; "Grabar", reopened: the tab's totals, the annexes and their
// casillas as left.
#include <QDir>
#include <QFile>

#include "AnexoActivo.h"
#include "PestanaBalanceFQVH.h"
#include "PieGrilla.h"
#include "Recorrido.h"
#include "balance/BalanceComprobacion.h"
#include "frmDetalleBalance.h"
#include "frmTransferencia.h"
#include "importacion/VentanaImportacion.h"

namespace {

class BalanceActivos : public Recorrido {
protected:
    void EscribeBalance(const QByteArray& texto) { EscribeDatos(QStringLiteral("0QVZ") + kRuc + QStringLiteral("2019.TXT"), texto); }
    static QStringList Pies(FrmQVH& w) {
        QStringList t;
        for (const QString& c : Balance::Montos()) t << w.PestanaBalance()->Pie->Texto(c);
        return t;
    }
    static void Escribe(CajaImporte* c, const char* texto) {
        ASSERT_NE(c, nullptr);
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, QString::fromLatin1(texto));
        c->clearFocus();
    }
};

TEST_F(BalanceActivos, ElBalanceYLosAnexosVuelvenComoSeDejaron) {
    DeclaracionGuardada();
    EscribeBalance("101|5000||1000||||||\r\n70111||||6000|||||\r\n");
    QStringList pies, resultado;
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptActEco", 1);
        PestanaBalanceFQVH* b = w.PestanaBalance();
        AlFrente(b->grdBalanceAPP);
        ASSERT_TRUE(b->grdBalanceAPP->isVisible());
        AlMostrar(QStringLiteral("frmTransferencia"), [](QDialog* d) {
            auto* t = qobject_cast<frmTransferencia*>(d);
            ASSERT_NE(t, nullptr);
            QTest::mouseClick(t->cmdTransferir, Qt::LeftButton);
            EXPECT_EQ(t->lblRechazados->text(), QStringLiteral("0 Rechazados"));
            QTest::mouseClick(t->cmCancelar, Qt::LeftButton);
        });
        QTest::mouseClick(b->CmdImportar, Qt::LeftButton);
        // The first account's opening balance changed in its editor.
        EligeFila(b->grdBalanceAPP, QStringLiteral("codigo"), QStringLiteral("101"));
        AlMostrar(QStringLiteral("frmDetalleBalance"), [](QDialog* d) {
            auto* e = qobject_cast<frmDetalleBalance*>(d);
            ASSERT_NE(e, nullptr);
            Escribe(e->txtSaldoIni[0], "7000");
            QTest::mouseClick(e->CmdGrabar, Qt::LeftButton);
            QTest::mouseClick(e->cmdCerrar, Qt::LeftButton);
        });
        QTest::mouseClick(b->cmdDetalleBalance, Qt::LeftButton);
        pies = Pies(w);
        EXPECT_EQ(pies.value(0), QStringLiteral("7000"));
        for (int n : {240, 241, 242, 243}) resultado << w.txtValor(n)->text();
        // 101 holds its opening 7000 and the 1000 of its movements.
        EXPECT_EQ(resultado, (QStringList{"0", "8000", "6000", "0"}));
        // The movements annex of 317 and the depreciation annex of 328.
        AlMostrar(QStringLiteral("FrmAnexo317A"), [](QDialog* d) {
            auto* a = static_cast<AnexoActivo*>(d);
            Escribe(a->Caja("TxtSaldoIni", 1), "100000");
            Escribe(a->Caja("TxtAdiCompMej", 1), "5000");
            QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
        });
        Enter(w, 317);
        EXPECT_EQ(w.txtValor(317)->text(), QStringLiteral("105,000"));
        AlMostrar(QStringLiteral("FrmAnexo328B"), [](QDialog* d) {
            auto* a = static_cast<AnexoActivo*>(d);
            Escribe(a->Caja("TxtSaldoIni", 1), "1000");
            Escribe(a->Caja("TxtDeprec", 1), "5");
            Escribe(a->Caja("TxtCarDPOtras", 1), "20");
            QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
        });
        Enter(w, 328);
        EXPECT_EQ(w.txtValor(328)->text(), QStringLiteral("(1,020)"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.Opcion(QStringLiteral("OptActEco"))->Seleccion(), 1);
        EXPECT_EQ(Pies(w), pies);
        QStringList r;
        for (int n : {240, 241, 242, 243}) r << w.txtValor(n)->text();
        EXPECT_EQ(r, resultado);
        EXPECT_EQ(w.txtValor(317)->text(), QStringLiteral("105,000"));
        EXPECT_EQ(w.txtValor(328)->text(), QStringLiteral("(1,020)"));
        EXPECT_FALSE(w.AlgunCambio());
        AlMostrar(QStringLiteral("FrmAnexo317A"), [](QDialog* d) {
            auto* a = static_cast<AnexoActivo*>(d);
            EXPECT_EQ(a->Caja("TxtTotal", 1)->text(), QStringLiteral("105,000"));
            EXPECT_EQ(a->Caja("TxtAdiCompMej", 1)->text(), QStringLiteral("5,000"));
            QTest::mouseClick(a->cmdCerrar, Qt::LeftButton);
        });
        Enter(w, 317);
        EXPECT_EQ(w.txtValor(317)->text(), QStringLiteral("105,000"));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT codigo, cuenta_bal_a FROM FQVUBALANCE WHERE codigo = '101'")), QStringList{"101|8000"});
    // The balance emptied with "Eliminar" and saved stays empty.
    Modifica([&](FrmQVH& w) {
        PestanaBalanceFQVH* b = w.PestanaBalance();
        AlFrente(b->grdBalanceAPP);
        mensajes_->Responde(Msg::RSi);
        QTest::mouseClick(b->CmdEliminar, Qt::LeftButton);
        EXPECT_EQ(Pies(w), QStringList(16, QStringLiteral("0")));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM FQVUBALANCE WHERE ifnull(cuenta_bal_a, '') NOT IN ('', '0')")), 0);
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(Pies(w), QStringList(16, QStringLiteral("0")));
        QStringList r;
        for (int n : {240, 241, 242, 243}) r << w.txtValor(n)->text();
        EXPECT_EQ(r, (QStringList{"0", "0", "0", "0"}));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace
