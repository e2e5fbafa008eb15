// A new return typed in the declaration window, saved, closed and reopened
// from the list of returns.
#include <QMap>

#include "FormaDePagoZOV.h"
#include "Recorrido.h"

namespace {

class NuevaDeclaracion : public Recorrido {};

TEST_F(NuevaDeclaracion, LoTecleadoVuelveAlReabrirlaSinCambios) {
    const QList<QPair<int, const char*>> tecleadas = {{464, "4000"}, {140, "25"}, {155, "40"}, {565, "7"}};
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
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(mostradas, (QStringList{"FrmQVH", "FrmContAbrir", "FrmQVH"}));
    EXPECT_EQ(Filas(QStringLiteral("SELECT i_valor FROM DET WHERE casilla IN ('464', '140') ORDER BY casilla")),
              (QStringList{"25", "-4000"}));
}

}  // namespace
