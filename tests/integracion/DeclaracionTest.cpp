// A new return typed in the declaration window, saved, closed and reopened
// from the list of returns.
#include <QMap>

#include "FormaDePagoZOV.h"
#include "Recorrido.h"

namespace {

class NuevaDeclaracion : public Recorrido {};

TEST_F(NuevaDeclaracion, LoTecleadoVuelveAlReabrirlaSinCambios) {
    const QList<QPair<int, const char*>> tecleadas = {{464, "4000"}, {140, "25"}, {155, "40"}, {565, "7"}, {480, "6"}};
    QMap<int, QString> vistas;
    DeclaracionNueva([&](FrmQVH& w) {
        const int i = w.CmbRuc->findText(kRuc, Qt::MatchStartsWith);
        ASSERT_GE(i, 0);
        Escoge(w.CmbRuc, w.CmbRuc->itemText(i));
        ASSERT_EQ(w.sRuc, kRuc);
        EXPECT_EQ(w.TxtRazon->text(), kRazon);
        RespondeIdentificacion(w);
        Teclea(&w, QStringLiteral("txtmail"), QStringLiteral("conta@andina.pe"));
        Teclea(&w, QStringLiteral("txtTelCon(0)"), QStringLiteral("4411223"));
        for (const auto& [n, t] : tecleadas)
            if (*t) Casilla(w, n, QString::fromLatin1(t));
        w.txtValor(tecleadas.last().first)->clearFocus();
        for (const auto& [n, t] : tecleadas) vistas.insert(n, w.txtValor(n)->text());
        EXPECT_TRUE(w.AlgunCambio());
        Graba(w);
        EXPECT_FALSE(w.AlgunCambio());
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();  // nothing left to save
        EXPECT_FALSE(w.isVisible());
    });
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.TxtRazon->text(), kRazon);
        EXPECT_EQ(w.txtmail->text(), QStringLiteral("conta@andina.pe"));
        EXPECT_EQ(w.txtTelCon[0]->text(), QStringLiteral("4411223"));
        EXPECT_EQ(w.Opcion(QStringLiteral("OptITF"))->Seleccion(), 1);
        for (const auto& [n, t] : tecleadas) EXPECT_EQ(w.txtValor(n)->text(), vistas.value(n)) << "casilla " << n;
        EXPECT_FALSE(w.AlgunCambio());
        // A box entered shows its figure in its typing picture ("6" for the
        // "(6)" shown): with nothing typed, nothing has changed.
        for (const auto& [n, t] : tecleadas) {
            if (n == 464) continue;  // its assistant's box
            AlFrente(w.txtValor(n));
            w.txtValor(n)->setFocus();
            QCoreApplication::processEvents();
            EXPECT_FALSE(w.AlgunCambio()) << "casilla " << n << " entered, showing " << w.txtValor(n)->text().toStdString();
        }
        w.txtValor(480)->clearFocus();
        EXPECT_EQ(w.txtValor(480)->text(), vistas.value(480));
        EXPECT_FALSE(w.AlgunCambio());
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(mostradas, (QStringList{"FrmQVH", "FrmContAbrir", "FrmQVH"}));
    EXPECT_EQ(Filas(QStringLiteral("SELECT i_valor FROM DET WHERE casilla IN ('464', '140') ORDER BY casilla")),
              (QStringList{"25", "-4000"}));
}

}  // namespace

namespace {

// A return never saved before: rows of a grid and an assistant's details
// entered in the new window reach the stored return with its first save.
TEST_F(NuevaDeclaracion, LoRegistradoAntesDeLaPrimeraGrabacionSeGuarda) {
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        RespondeIdentificacion(w);
        Responde(w, "OptRegalias", 1);
        AlMostrar(QStringLiteral("frmDetalleRegalias"), [](QDialog* d) {
            Caja(d, "mkeFecContrato", QStringLiteral("15/03/2019"));
            Lista(d, "cboTipoDoc", QStringLiteral("06"));
            Caja(d, "txtNumDoc", QStringLiteral("20600000013"));
            Caja(d, "txtNomBeneficiario", QStringLiteral("AUTOR SAC"));
            Caja(d, "txtMontoDevengado", QStringLiteral("300"));
            Pulsa(d, QStringLiteral("CmdGrabar"));
            Pulsa(d, QStringLiteral("CmdCancelar"));
        });
        AlFrente(w.findChild<Grilla*>(QStringLiteral("grdRegalias")));
        Pulsa(&w, QStringLiteral("cmdRegalias(0)"));
        AlMostrar(QStringLiteral("frmcostos"), [](QDialog* a) {
            auto* c = Hijo<QLineEdit>(a, QStringLiteral("txtmonto(755)"));
            c->setFocus();
            QTest::keyClicks(c, QStringLiteral("5000"));
            c->clearFocus();
            Pulsa(a, QStringLiteral("cmdGrabar"));
        });
        Enter(w, 464);
        EXPECT_EQ(w.txtValor(464)->text(), QStringLiteral("(5,000)"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT num_documento, mto_regalia FROM FQVGREGALIAS")), QStringList{"20600000013|300"});
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET WHERE casilla IN ('464', '755', '758') ORDER BY casilla")),
              (QStringList{"464|-5000", "755|5000", "758|5000"}));
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.findChild<Grilla*>(QStringLiteral("grdRegalias"))->Filas(), 1);
        EXPECT_EQ(w.txtValor(464)->text(), QStringLiteral("(5,000)"));
        AlMostrar(QStringLiteral("frmcostos"), [](QDialog* a) {
            EXPECT_EQ(Hijo<QLineEdit>(a, QStringLiteral("txtmonto(755)"))->text().remove(u','), QStringLiteral("5000"));
            Pulsa(a, QStringLiteral("cmdCancelar"));
        });
        Enter(w, 464);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace

namespace {

// A box entered and left with nothing typed only shows its figure in its
// typing picture ("6" for "(6)"; an empty box stays empty): nothing is
// worked out from it, no figure elsewhere changes (279, typed over what
// its sources give, for one), no question is asked and the return is not
// marked changed.
TEST_F(NuevaDeclaracion, UnaCajaVisitadaNoCambiaNada) {
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        RespondeIdentificacion(w);
        Responde(w, "OptItan", 1);
        Responde(w, "OptItanAnexo", 0);
        Casilla(w, 480, QStringLiteral("6"));
        Casilla(w, 279, QStringLiteral("3811944"));
        w.txtValor(279)->clearFocus();
        QCoreApplication::processEvents();
        ASSERT_FALSE(w.Modelo().Vacia(279));
        Graba(w);
        ASSERT_FALSE(w.AlgunCambio());
        mensajes_->Limpia();
        const auto figuras = [&w] {
            QMap<int, QString> r;
            for (int n : w.Modelo().Casillas()) r.insert(n, w.Modelo().Texto(n));
            return r;
        };
        for (int n : {130, 101, 127, 480, 478, 138}) {
            SCOPED_TRACE(testing::Message() << "casilla " << n);
            const QMap<int, QString> antes = figuras();
            AlFrente(w.txtValor(n));
            mensajes_->Limpia();  // the page's own notice
            const QString vista = w.txtValor(n)->text();
            w.txtValor(n)->setFocus();
            QCoreApplication::processEvents();
            QMap<int, QString> dentro = figuras();
            dentro.remove(n);
            QMap<int, QString> fuera = antes;
            fuera.remove(n);
            EXPECT_EQ(dentro, fuera);
            EXPECT_FALSE(w.AlgunCambio());
            w.txtValor(n)->clearFocus();
            QCoreApplication::processEvents();
            // The box itself shows its figure as it shows one once left (an
            // empty box of parentheses "(0)").
            QMap<int, QString> luego = figuras();
            EXPECT_EQ(Casillas::Lee(luego.take(n)), Casillas::Lee(vista));
            EXPECT_EQ(luego, fuera);
            EXPECT_FALSE(w.AlgunCambio());
            EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        }
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace
