// A saved return turned into a rectifying one for both concepts: its ITAN
// payments credited through casilla 126's assistant and its ITF page typed,
// saved, closed and reopened from the list of returns.
#include <QCheckBox>

#include "Recorrido.h"

namespace {

class Rectificatoria : public Recorrido {
protected:
    static void Marca(FrmQVH& w, const char* nombre) {
        auto* c = w.findChild<QCheckBox*>(QString::fromLatin1(nombre));
        ASSERT_NE(c, nullptr) << nombre;
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << nombre;
        Pulsa(&w, QString::fromLatin1(nombre));
        ASSERT_TRUE(c->isChecked()) << nombre;
    }
    static bool Marcada(FrmQVH& w, const char* nombre) {
        auto* c = w.findChild<QCheckBox*>(QString::fromLatin1(nombre));
        return c && c->isChecked();
    }
    static void EscribeMes(QDialog* a, int periodo, const char* monto) {
        auto* c = Hijo<QLineEdit>(a, QStringLiteral("TxtUtilSaldo(%1)").arg(periodo));
        ASSERT_NE(c, nullptr) << periodo;
        c->setFocus();
        QTest::keyClicks(c, QString::fromLatin1(monto));
        c->clearFocus();
    }
};

TEST_F(Rectificatoria, El126ElItfYLaRectificacionVuelvenAlReabrirla) {
    DeclaracionGuardada();
    const QList<int> itf = {155, 156, 157, 158, 159, 160};
    QMap<int, QString> vistas;
    Modifica([&](FrmQVH& w) {
        mensajes_->Limpia();
        Responde(w, "OptRectifica", 1);
        EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("Recuerde que debe consignar información en todas las casillas")))
            << mensajes_->Textos().toStdString();
        Marca(w, "ChkRenta");
        Marca(w, "ChkITF");
        // The ITAN paid and credited against the income tax: casilla 126 opens.
        Responde(w, "OptItan", 1);
        Responde(w, "OptItanAnexo", 1);
        Marca(w, "chkItanPagos(1)");
        AlMostrar(QStringLiteral("FrmAnexo126"), [](QDialog* a) {
            EscribeMes(a, 1, "300");
            EscribeMes(a, 4, "200");
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
        Enter(w, 126);
        EXPECT_EQ(w.txtValor(126)->text(), QStringLiteral("(500)"));
        // The ITF page: payments and those made through the banking system.
        Casilla(w, 155, QStringLiteral("200000"));
        Casilla(w, 156, QStringLiteral("150000"));
        w.txtValor(156)->clearFocus();
        // 15% of 200,000 is 30,000; the other 50,000 exceed it by 20,000,
        // taxed at 0.005% twice.
        EXPECT_EQ(w.txtValor(158)->text().remove(u','), QStringLiteral("30000"));
        EXPECT_EQ(w.txtValor(160)->text(), QStringLiteral("2"));
        for (int n : itf) vistas.insert(n, w.txtValor(n)->text());
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT rectifica FROM CAB WHERE doc_id_d = ?"), {kRuc}), QStringList{"1"});
    EXPECT_EQ(Filas(QStringLiteral("SELECT per_pag, saluti FROM ACTA WHERE doc_id_d = ? AND tipo_asist = '7' ORDER BY per_pag"), {kRuc}),
              (QStringList{"201901|300", "201904|200"}));
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? AND casilla IN ('126', '155', '156', '160') "
                                   "ORDER BY casilla"),
                    {kRuc}),
              (QStringList{"126|-500", "155|200000", "156|150000", "160|2"}));
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.Opcion(QStringLiteral("OptRectifica"))->Seleccion(), 1);
        EXPECT_TRUE(Marcada(w, "ChkRenta"));
        EXPECT_TRUE(Marcada(w, "ChkITF"));
        EXPECT_EQ(w.Opcion(QStringLiteral("OptItanAnexo"))->Seleccion(), 1);
        EXPECT_TRUE(Marcada(w, "chkItanPagos(1)"));
        EXPECT_EQ(w.txtValor(126)->text(), QStringLiteral("(500)"));
        for (int n : itf) EXPECT_EQ(w.txtValor(n)->text(), vistas.value(n)) << "casilla " << n;
        EXPECT_FALSE(w.AlgunCambio());
        AlMostrar(QStringLiteral("FrmAnexo126"), [](QDialog* a) {
            EXPECT_EQ(Hijo<QLineEdit>(a, QStringLiteral("TxtUtilSaldo(1)"))->text(), QStringLiteral("300"));
            EXPECT_EQ(Hijo<QLineEdit>(a, QStringLiteral("TxtUtilSaldo(4)"))->text(), QStringLiteral("200"));
            Pulsa(a, QStringLiteral("cmdCerrar"));
        });
        Enter(w, 126);
        EXPECT_EQ(w.txtValor(126)->text(), QStringLiteral("(500)"));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const Verificacion::Resultado r = Verifica();
    EXPECT_TRUE(r.fallos.isEmpty()) << r.fallos.join(u'\n').toStdString();
    for (const QString& h : r.hallazgos)
        EXPECT_FALSE(h.contains(QStringLiteral("126")) || h.contains(QStringLiteral("ITF"))) << h.toStdString();
}

}  // namespace

namespace {

// Rectifying the ITF only: the income-tax pages close, and stay closed when
// the return is reopened, while the ITF page keeps what was typed.
TEST_F(Rectificatoria, SoloElItfDejaCerradasLasPaginasDeRentaAlReabrirla) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptRectifica", 1);
        mensajes_->Responde(Msg::RSi);  // the ITF alone, the income tax's answers let go
        Marca(w, "ChkITF");
        EXPECT_FALSE(w.SSTab1->isTabEnabled(1));
        Casilla(w, 155, QStringLiteral("200000"));
        Casilla(w, 156, QStringLiteral("150000"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.Opcion(QStringLiteral("OptRectifica"))->Seleccion(), 1);
        EXPECT_FALSE(Marcada(w, "ChkRenta"));
        EXPECT_TRUE(Marcada(w, "ChkITF"));
        EXPECT_FALSE(w.SSTab1->isTabEnabled(1));
        EXPECT_TRUE(w.SSTab1->isTabEnabled(6));
        EXPECT_EQ(w.txtValor(155)->text(), QStringLiteral("200,000"));
        EXPECT_EQ(w.txtValor(160)->text(), QStringLiteral("2"));
        EXPECT_FALSE(w.AlgunCambio());
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT rectifica FROM CAB WHERE doc_id_d = ?"), {kRuc}), QStringList{"1"});
}

// Whichever concept the user ticks first in a return that holds figures of
// both, a "No" to rectifying that one alone rectifies both: nothing typed
// goes, and the pages of both stay open.
TEST_F(Rectificatoria, ElPrimerConceptoConUnNoRectificaAmbosSinBorrarNada) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Casilla(w, 155, QStringLiteral("200000"));
        Casilla(w, 480, QStringLiteral("30000"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    for (const char* primero : {"ChkRenta", "ChkITF"}) {
        SCOPED_TRACE(primero);
        Modifica([&](FrmQVH& w) {
            Responde(w, "OptRectifica", 1);
            mensajes_->Limpia();
            mensajes_->Responde(Msg::RNo);
            Marca(w, primero);
            EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("Si responde No, se rectificarán el Impuesto a la Renta y el ITF.")))
                << mensajes_->Textos().toStdString();
            EXPECT_TRUE(Marcada(w, "ChkRenta"));
            EXPECT_TRUE(Marcada(w, "ChkITF"));
            EXPECT_EQ(w.txtValor(155)->text(), QStringLiteral("200,000"));
            EXPECT_EQ(w.txtValor(480)->text(), QStringLiteral("(30,000)"));
            EXPECT_TRUE(w.SSTab1->isTabEnabled(1));
            EXPECT_TRUE(w.SSTab1->isTabEnabled(6));
            mensajes_->Responde(Msg::RNo);  // leaving: the changes not saved
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
    }
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? AND casilla IN ('155', '480') ORDER BY casilla"),
                    {kRuc}),
              (QStringList{"155|200000", "480|-30000"}));
}

}  // namespace

namespace {

// The credit withdrawn: unticking "Crédito" asks before it empties casilla
// 126 with its months; agreed to, the save drops them with it.
TEST_F(Rectificatoria, QuitarElCreditoDelItanBorraEl126YSusMeses) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptItan", 1);
        Responde(w, "OptItanAnexo", 1);
        Marca(w, "chkItanPagos(1)");
        AlMostrarAsistente(QStringLiteral("FrmAnexo126"), "TxtUtilSaldo(2)", QStringLiteral("450"));
        Enter(w, 126);
        EXPECT_EQ(w.txtValor(126)->text(), QStringLiteral("(450)"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_EQ(Filas(QStringLiteral("SELECT per_pag, saluti FROM ACTA WHERE doc_id_d = ? AND tipo_asist = '7'"), {kRuc}),
              QStringList{"201902|450"});
    Modifica([&](FrmQVH& w) {
        AlFrente(w.findChild<QCheckBox*>(QStringLiteral("chkItanPagos(1)")));
        mensajes_->Limpia();
        mensajes_->Responde(Msg::RSi);
        Pulsa(&w, QStringLiteral("chkItanPagos(1)"));
        EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("la casilla 126 con su detalle"))) << mensajes_->Textos().toStdString();
        EXPECT_FALSE(Marcada(w, "chkItanPagos(1)"));
        EXPECT_TRUE(w.txtValor(126)->text().isEmpty());
        EXPECT_FALSE(w.txtValor(126)->isEnabled());
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM ACTA WHERE tipo_asist = '7'")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM DET WHERE casilla = '126' AND i_valor <> ''")), 0);
    Modifica([&](FrmQVH& w) {
        EXPECT_FALSE(Marcada(w, "chkItanPagos(1)"));
        EXPECT_TRUE(w.txtValor(126)->text().isEmpty());
        EXPECT_FALSE(w.AlgunCambio());
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace
