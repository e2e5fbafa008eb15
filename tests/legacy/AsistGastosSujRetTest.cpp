// The list of expenses subject to withholding of one non-domiciled person,
// opened by its key: its rows and totals, the entry dialog it opens for new
// and changed rows, deleting, its refusals, and the totals its opener reads.
#include <QLabel>
#include <QPushButton>

#include "ApoyoSinMenu.h"
#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "frmAsistGastosSujRet.h"
#include "frmGastosNoDomDet.h"

namespace {

const QString kClave = QStringLiteral("frmAsistGastosSujRet");

class AsistGastos : public PruebaSinMenu {
protected:
    static QVariantList Persona(const char* numero = "P0012345") {
        return {QStringLiteral("7"), QString::fromLatin1(numero), QStringLiteral("9249")};
    }
    QVariant Abre(const std::function<void(frmAsistGastosSujRet*)>& f, const char* numero = "P0012345") {
        return PruebaSinMenu::Abre<frmAsistGastosSujRet>(kClave, 0, Persona(numero), f);
    }
    static void Fila(const char* numero, const char* servicio, const char* gasto, const char* base, const char* retenc,
                     const char* tasa = "7") {
        Ejecuta(QStringLiteral("INSERT INTO TMPFQVGGNDOMRRTA VALUES (6, ?, '2019', '0QVZ', 0, '7', ?, ?, ?, ?, ?, ?, "
                               "'000000')"),
                {kRucSinMenu, numero, servicio, tasa, base, gasto, retenc});
    }
    static QStringList Servicios() {
        return PruebaSinMenu::Filas(QStringLiteral("TMPFQVGGNDOMRRTA"), QStringLiteral("nro_doc, cod_denom, mto_gasto_costo"));
    }
    static QString Totales(frmAsistGastosSujRet* v) {
        return v->lblTotalGastoCosto->text() + u'|' + v->lblTotBase->text() + u'|' + v->lblTotMtoRet->text();
    }
};

TEST_F(AsistGastos, RowsAndTotalsOfThePersonAndTheTwoTotalsTheOpenerReads) {
    Fila("P0012345", "01", "1234.60", "222.23", "66.67");
    Fila("OTRA", "02", "9999.00", "9999.00", "9999.00");  // another person
    const QVariant r = Abre([&](frmAsistGastosSujRet* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Asistente de Gastos Sujetos a Retención"));
        EXPECT_EQ(v->property("HelpContextID").toInt(), 1042);
        Grilla* g = v->grdPerdidaTributaria;
        ASSERT_EQ(g->Filas(), 1);
        EXPECT_EQ(g->Texto(QStringLiteral("cod_denom")).trimmed(), QStringLiteral("ACTIVIDADES DE SEGUROS"));
        EXPECT_EQ(g->Texto(QStringLiteral("mto_gasto_costo")), QStringLiteral("1,234.60"));
        EXPECT_EQ(g->Texto(QStringLiteral("mto_retenc")), QStringLiteral("66.67"));
        EXPECT_EQ(Totales(v), QStringLiteral("1,235|222|67"));
        QTest::mouseClick(v->cmdAccion[3], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_EQ(r.toString(), QStringLiteral("1,235").leftJustified(30, u' ') + QStringLiteral("67").leftJustified(30, u' '));
}

TEST_F(AsistGastos, WithoutRowsModifyAndDeleteRefuseAndTheOpenerReadsBlanks) {
    const QVariant r = Abre([&](frmAsistGastosSujRet* v) {
        EXPECT_EQ(Totales(v), QStringLiteral("||"));
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        QTest::mouseClick(v->cmdAccion[2], Qt::LeftButton);
        ASSERT_EQ(mensajes_->mensajes.size(), 2u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("No existen datos para modificar."));
        EXPECT_EQ(mensajes_->mensajes[1].texto, QStringLiteral("No existen datos para eliminar."));
        for (const auto& m : mensajes_->mensajes) {
            EXPECT_EQ(m.titulo, QStringLiteral("Error"));
            EXPECT_EQ(m.Icono(), Msg::Critico);
        }
        QTest::mouseClick(v->cmdAccion[3], Qt::LeftButton);
    });
    EXPECT_EQ(vistas_, QStringList{QStringLiteral("frmAsistGastosSujRet")});  // no dialog, no question
    EXPECT_EQ(r.toString(), QString(60, u' '));
}

// Nuevo and Modificar open the entry dialog by its key with the person and
// the current row's service; the list and its totals follow what it wrote.
TEST_F(AsistGastos, NewAndModifyGoThroughTheEntryDialog) {
    Fila("P0012345", "02", "1000.00", "600.00", "60.00", "60");
    QList<QVariantMap> abiertos;
    AlMostrar<frmGastosNoDomDet>([&](frmGastosNoDomDet* d) {
        abiertos << QVariantMap{{"iAccion", d->iAccion}, {"sTipoDoc", d->sTipoDoc}, {"sNumeroDoc", d->sNumeroDoc},
                                {"sCodServ", d->sCodServ}, {"sCodPais", d->sCodPais}, {"sRuc", d->sRuc}};
        if (d->iAccion == 0) {
            Elige(d->cboGastos, QStringLiteral("01"));
            Teclea(d->txtGastoCosto, QStringLiteral("1000"));
            QTest::mouseClick(d->cmdAccion[0], Qt::LeftButton);
            QTest::mouseClick(d->cmdAccion[1], Qt::LeftButton);
        } else {
            Reemplaza(d->txtGastoCosto, QStringLiteral("2000"));
            QTest::mouseClick(d->cmdAccion[0], Qt::LeftButton);
        }
    });
    Abre([&](frmAsistGastosSujRet* v) {
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        EXPECT_EQ(v->grdPerdidaTributaria->Filas(), 2);
        EXPECT_EQ(Totales(v), QStringLiteral("2,000|670|81"));
        // The row of service 02 is changed.
        for (int i = 0; i < v->grdPerdidaTributaria->Filas(); ++i)
            if (v->grdPerdidaTributaria->Valor(i, QStringLiteral("cod_denom")).toString() == QLatin1String("02"))
                v->grdPerdidaTributaria->FijaFilaActual(i);
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        EXPECT_EQ(Totales(v), QStringLiteral("3,000|1,270|141"));
        QTest::mouseClick(v->cmdAccion[3], Qt::LeftButton);
    });
    ASSERT_EQ(abiertos.size(), 2);
    EXPECT_EQ(abiertos[0], (QVariantMap{{"iAccion", 0}, {"sTipoDoc", "7"}, {"sNumeroDoc", "P0012345"}, {"sCodServ", ""},
                                        {"sCodPais", "9249"}, {"sRuc", kRucSinMenu}}));
    EXPECT_EQ(abiertos[1].value("iAccion"), 1);
    EXPECT_EQ(abiertos[1].value("sCodServ"), QStringLiteral("02"));
    EXPECT_EQ(Servicios(), (QStringList{"P0012345|01|1000.00", "P0012345|02|2000.00"}));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
}

TEST_F(AsistGastos, DeleteAsksAndRemovesOnlyTheCurrentService) {
    Fila("P0012345", "01", "100.00", "7.00", "2.10");
    Fila("P0012345", "02", "200.00", "120.00", "12.00");
    Fila("OTRA", "01", "300.00", "21.00", "6.30");
    Abre([&](frmAsistGastosSujRet* v) {
        v->grdPerdidaTributaria->FijaFilaActual(1);
        const QString servicio = v->grdPerdidaTributaria->Valor(QStringLiteral("cod_denom")).toString();
        mensajes_->Responde(Msg::RNo);
        QTest::mouseClick(v->cmdAccion[2], Qt::LeftButton);
        EXPECT_EQ(v->grdPerdidaTributaria->Filas(), 2);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("¿ Esta seguro de eliminar el registro ? "));
        EXPECT_EQ(mensajes_->mensajes[0].titulo, v->windowTitle());
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), 0);
        EXPECT_EQ(mensajes_->mensajes[0].Botones(), Msg::SiNo);
        v->grdPerdidaTributaria->FijaFilaActual(1);
        mensajes_->Responde(Msg::RSi);
        QTest::mouseClick(v->cmdAccion[2], Qt::LeftButton);
        EXPECT_EQ(v->grdPerdidaTributaria->Filas(), 1);
        EXPECT_EQ(Totales(v), servicio == QLatin1String("02") ? QStringLiteral("100|7|2") : QStringLiteral("200|120|12"));
        QTest::mouseClick(v->cmdAccion[3], Qt::LeftButton);
    });
    EXPECT_EQ(Servicios().size(), 2);
    EXPECT_TRUE(Servicios().contains(QStringLiteral("OTRA|01|300.00")));
}

}  // namespace
