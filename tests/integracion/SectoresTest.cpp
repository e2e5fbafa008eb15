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
    // A new annex from its grid's "&Nuevo": its identification and dates, the
    // boxes `llena` types, "Grabar" (which must say nothing) and "Salir".
    void NuevoAnexo(FrmQVH& w, const char* grilla, const char* boton, const char* clase, const char* codigo, const char* nombre,
                    const char* fecha, std::function<void(VentanaAnexo*)> llena) {
        Grilla* g = w.findChild<Grilla*>(QString::fromLatin1(grilla));
        ASSERT_NE(g, nullptr);
        AlFrente(g);
        AlMostrar(QString::fromLatin1(clase), [=, this](QDialog* d) {
            auto* a = qobject_cast<VentanaAnexo*>(d);
            ASSERT_NE(a, nullptr);
            Escribe(d, {{0, codigo}, {1, nombre}});
            a->mkeFecFirma->FijaTexto(QString::fromLatin1(fecha));
            a->mkeFecVigencia->FijaTexto(QString::fromLatin1(fecha));
            llena(a);
            a->CmdCancelar->setFocus();
            mensajes_->Limpia();
            QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
            EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
            QTest::mouseClick(a->CmdCancelar, Qt::LeftButton);
        });
        Pulsa(&w, QString::fromLatin1(boton));
        ASSERT_EQ(g->Filas(), 1) << mensajes_->Textos().toStdString();
    }
};

TEST_F(Sectores, UnaConcesionMineraVuelveConSuImpuesto) {
    DeclaracionGuardada();
    QStringList fila;
    Modifica([&](FrmQVH& w) {
        RespondeConvenio(w, 0);
        Responde(w, "OptMineria", 1);
        Casilla(w, 238, QStringLiteral("1"));  // one concession linked to stabilised investments
        Casilla(w, 228, QStringLiteral("0"));
        QString impuestoAnexo;
        NuevoAnexo(w, "grdMineria", "cmdMineria(0)", "frmDetalleMineras", "c55", "mina sur", "15/03/2019", [&](VentanaAnexo* a) {
            Escribe(a, {{4, "10"}, {5, "1000"}, {6, "400"}, {7, "600"}});
            Escribe(a, {{8, "100000"}, {9, "60000"}, {10, "5000"}, {13, "10000"}, {22, "6000"}, {24, "29.5"}});
            a->CmdCancelar->setFocus();
            impuestoAnexo = a->txtValor(26)->text();
        });
        // (35,000 of results less 6,000 invested in the Amazon) at 29.5 %
        EXPECT_EQ(impuestoAnexo, QStringLiteral("8,555"));
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdMineria"));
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
    VerificadorSinHallazgos();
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
        RespondeConvenio(w, 1);
        Casilla(w, 275, QStringLiteral("1"));
        Casilla(w, 276, QStringLiteral("0"));
        Casilla(w, 277, QStringLiteral("0"));
        NuevoAnexo(w, "grdHidrocarburos", "cmdHidrocarburos(0)", "frmDetalleHidrocarburos", "l88", "lote norte", "01/06/2000",
                   [](VentanaAnexo* a) {
                       Escribe(a, {{4, "19"}, {5, "1000"}, {6, "1100"}, {7, "-100"}, {8, "100000"}, {9, "60000"},
                                   {10, "5000"}, {13, "10000"}, {25, "29.5"}});
                   });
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
    VerificadorSinHallazgos();
}

}  // namespace
