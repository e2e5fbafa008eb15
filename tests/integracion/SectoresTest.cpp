// A mining concession as the user records it: the sector question answered,
// the concession counts typed, the annex opened from the grid and typed in,
// accepted; casilla 504 takes the annexes' tax; "Grabar", reopened: the
// annex row, the casillas, and the checker content with the counts.
#include <QPushButton>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "Recorrido.h"
#include "VentanaAnexo.h"
#include "Verificacion.h"

namespace {

class Sectores : public Recorrido {
protected:
    static void Escribe(QDialog* d, std::initializer_list<std::pair<int, const char*>> cajas) {
        for (const auto& [n, t] : cajas) Caja(d, QStringLiteral("txtValor(%1)").arg(n).toLatin1().constData(), QString::fromLatin1(t));
    }
};

TEST_F(Sectores, UnaConcesionMineraVuelveConSuImpuesto) {
    DeclaracionGuardada();
    QStringList fila;
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptMineria", 1);
        Casilla(w, 238, QStringLiteral("1"));  // one concession linked to stabilised investments
        Casilla(w, 228, QStringLiteral("0"));
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdMineria"));
        ASSERT_NE(g, nullptr);
        AlFrente(g);
        AlMostrar(QStringLiteral("frmDetalleMineras"), [this](QDialog* d) {
            auto* a = qobject_cast<VentanaAnexo*>(d);
            ASSERT_NE(a, nullptr);
            Escribe(d, {{0, "c55"}, {1, "mina sur"}});
            a->mkeFecFirma->FijaTexto(QStringLiteral("15/03/2019"));
            a->mkeFecVigencia->FijaTexto(QStringLiteral("15/03/2019"));
            Escribe(d, {{4, "10"}, {5, "1000"}, {6, "400"}, {7, "600"}});
            Escribe(d, {{8, "100000"}, {9, "60000"}, {10, "5000"}, {13, "10000"}, {22, "6000"}, {24, "29.5"}});
            a->CmdCancelar->setFocus();
            // (35,000 of results less 6,000 invested in the Amazon) at 29.5 %
            EXPECT_EQ(a->txtValor(26)->text(), QStringLiteral("8,555"));
            mensajes_->Limpia();
            QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
            EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
            QTest::mouseClick(a->CmdCancelar, Qt::LeftButton);
        });
        Pulsa(&w, QStringLiteral("cmdMineria(0)"));
        ASSERT_EQ(g->Filas(), 1) << mensajes_->Textos().toStdString();
        EXPECT_EQ(w.txtTotalImpuestoRenta->text(), QStringLiteral("8,555"));
        EXPECT_EQ(w.txtValor(504)->text(), QStringLiteral("8,555"));
        for (const QString& c : g->Columnas())
            if (c.compare(QLatin1String("cnumero"), Qt::CaseInsensitive) != 0) fila << g->Texto(0, c);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT nro_concesion, des_activ_rel, mto_imp_renta FROM FQVRMINERIA")),
              QStringList{"C55|MINA SUR|8555"});
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.Opcion(QStringLiteral("OptMineria"))->Seleccion(), 1);
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdMineria"));
        ASSERT_EQ(g->Filas(), 1);
        QStringList visto;
        for (const QString& c : g->Columnas())
            if (c.compare(QLatin1String("cnumero"), Qt::CaseInsensitive) != 0) visto << g->Texto(0, c);
        EXPECT_EQ(visto, fila);
        EXPECT_EQ(w.txtValor(504)->text(), QStringLiteral("8,555"));
        EXPECT_EQ(w.txtValor(238)->text(), QStringLiteral("1"));
        EXPECT_FALSE(w.AlgunCambio());
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const Verificacion::Resultado r = Verificacion::VerificaEnvio(
        {QStringLiteral("06"), kRuc, QStringLiteral("2019"), QStringLiteral("0QVZ")}, Carpeta() + QStringLiteral("TMP/v.ERR"),
        QDateTime(QDate(2020, 3, 1), QTime(10, 0)));
    EXPECT_TRUE(r.fallos.isEmpty()) << r.fallos.join(u'\n').toStdString();
    EXPECT_TRUE(r.hallazgos.isEmpty()) << r.hallazgos.join(u'\n').toStdString();
}

}  // namespace

namespace {

// A hydrocarbon block the same way: the contract counts typed, the block's
// annex typed and accepted; 504 takes its tax; saved, reopened and passed by
// the checker, which counts the blocks against the casillas.
TEST_F(Sectores, UnLoteDeHidrocarburosVuelveConSuImpuesto) {
    DeclaracionGuardada();
    QString impuesto;
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptHidrocarburos", 1);
        Casilla(w, 275, QStringLiteral("1"));
        Casilla(w, 276, QStringLiteral("0"));
        Casilla(w, 277, QStringLiteral("0"));
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdHidrocarburos"));
        ASSERT_NE(g, nullptr);
        AlFrente(g);
        AlMostrar(QStringLiteral("frmDetalleHidrocarburos"), [this](QDialog* d) {
            auto* a = qobject_cast<VentanaAnexo*>(d);
            ASSERT_NE(a, nullptr);
            Escribe(d, {{0, "l88"}, {1, "lote norte"}});
            a->mkeFecFirma->FijaTexto(QStringLiteral("01/06/2000"));
            a->mkeFecVigencia->FijaTexto(QStringLiteral("01/06/2000"));
            Escribe(d, {{4, "19"}, {5, "1000"}, {6, "1100"}, {7, "-100"}, {8, "100000"}, {9, "60000"}, {10, "5000"},
                        {13, "10000"}, {25, "29.5"}});
            a->CmdCancelar->setFocus();
            mensajes_->Limpia();
            QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
            EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
            QTest::mouseClick(a->CmdCancelar, Qt::LeftButton);
        });
        Pulsa(&w, QStringLiteral("cmdHidrocarburos(0)"));
        ASSERT_EQ(g->Filas(), 1) << mensajes_->Textos().toStdString();
        impuesto = w.txtTotalHidrocar->text();
        EXPECT_NE(impuesto, QStringLiteral("0"));
        EXPECT_EQ(w.txtValor(504)->text(), impuesto);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const QStringList guardado = Filas(QStringLiteral("SELECT nro_lote, mto_imp_renta FROM FQVJHIDROCAR"));
    ASSERT_EQ(guardado.size(), 1);
    EXPECT_EQ(guardado[0], QStringLiteral("L88|") + QString(impuesto).remove(u','));
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.findChild<Grilla*>(QStringLiteral("grdHidrocarburos"))->Filas(), 1);
        EXPECT_EQ(w.txtTotalHidrocar->text(), impuesto);
        EXPECT_EQ(w.txtValor(504)->text(), impuesto);
        EXPECT_FALSE(w.AlgunCambio());
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const Verificacion::Resultado r = Verificacion::VerificaEnvio(
        {QStringLiteral("06"), kRuc, QStringLiteral("2019"), QStringLiteral("0QVZ")}, Carpeta() + QStringLiteral("TMP/v.ERR"),
        QDateTime(QDate(2020, 3, 1), QTime(10, 0)));
    EXPECT_TRUE(r.fallos.isEmpty()) << r.fallos.join(u'\n').toStdString();
    EXPECT_TRUE(r.hallazgos.isEmpty()) << r.hallazgos.join(u'\n').toStdString();
}

}  // namespace
