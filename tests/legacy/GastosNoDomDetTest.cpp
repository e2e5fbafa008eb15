// The entry of a service expense with a non-domiciled person, opened by its
// key and typed into as a user does: the rules of each kind of service, the
// checks, new rows, the change of a stored row, the Salir question.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "ApoyoSinMenu.h"
#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "frmGastosNoDomDet.h"

namespace {

const QString kClave = QStringLiteral("frmGastosNoDomDet");
const QString kColumnas =
    QStringLiteral("tipo_doc, nro_doc, cod_denom, mto_tasa, mto_base, mto_gasto_costo, mto_retenc, cnumero, semana");
const QString kPais = QStringLiteral("9249");

class GastosNoDom : public PruebaSinMenu {
protected:
    // vDatos of the opener: document type, number, service, country.
    static QVariantList Datos(const QString& servicio = QString(), const QString& pais = kPais,
                              const QString& numero = QStringLiteral("P0012345")) {
        return {QStringLiteral("7"), numero, servicio, pais};
    }
    QVariant Abre(short accion, const QVariantList& datos, const std::function<void(frmGastosNoDomDet*)>& f) {
        return PruebaSinMenu::Abre<frmGastosNoDomDet>(kClave, accion, datos, f);
    }
    static void Fila(const char* servicio, const char* tasa, const char* base, const char* gasto, const char* retenc) {
        Ejecuta(QStringLiteral("INSERT INTO TMPFQVGGNDOMRRTA VALUES (6, ?, '2019', '0QVZ', 0, '7', 'P0012345', ?, ?, ?, ?, ?, "
                               "'123456')"),
                {kRucSinMenu, servicio, tasa, base, gasto, retenc});
    }
    static QStringList Filas() { return PruebaSinMenu::Filas(QStringLiteral("TMPFQVGGNDOMRRTA"), kColumnas); }
    // Steps a user takes: "s" picks the service, "g", "t", "b" type the
    // expense, the percentage or the base and leave the box.
    static void Pasos(frmGastosNoDomDet* v, const QString& servicio, const QStringList& pasos) {
        for (const QString& p : pasos) {
            if (p == QLatin1String("s")) {
                Elige(v->cboGastos, servicio);
                continue;
            }
            CajaImporte* caja = p[0] == u'g' ? v->txtGastoCosto : (p[0] == u't' ? v->txtTasa : v->txtBaseImp);
            Teclea(caja, p.mid(1));
            v->cmdAccion[1]->setFocus();
        }
    }
};

struct CasoServicio {
    const char* nombre;
    const char* pais;
    const char* servicio;
    std::vector<const char*> pasos;
    const char *gasto, *tasa, *base, *tributo;
    bool tasaAbierta, baseAbierta, tributoAbierto;
};

class Servicios : public GastosNoDom, public ::testing::WithParamInterface<CasoServicio> {};

TEST_P(Servicios, EachKindOfServiceComputesWhatTheUserDoesNotType) {
    const CasoServicio& c = GetParam();
    Abre(0, Datos({}, QString::fromLatin1(c.pais)), [&](frmGastosNoDomDet* v) {
        QStringList pasos;
        for (const char* p : c.pasos) pasos << QString::fromLatin1(p);
        Pasos(v, QString::fromLatin1(c.servicio), pasos);
        EXPECT_EQ(v->txtGastoCosto->text(), QString::fromLatin1(c.gasto));
        EXPECT_EQ(v->txtTasa->text(), QString::fromLatin1(c.tasa));
        EXPECT_EQ(v->txtBaseImp->text(), QString::fromLatin1(c.base));
        EXPECT_EQ(v->txtTributo->text(), QString::fromLatin1(c.tributo));
        EXPECT_EQ(v->txtTasa->isEnabled(), c.tasaAbierta);
        EXPECT_EQ(v->txtBaseImp->isEnabled(), c.baseAbierta);
        EXPECT_EQ(v->txtTributo->isEnabled(), c.tributoAbierto);
        v->Salir();
    });
}

INSTANTIATE_TEST_SUITE_P(
    GastosNoDom, Servicios,
    ::testing::Values(
        // P 7 %, R 30 %: the expense alone.
        CasoServicio{"Seguros", "9249", "01", {"s", "g1000"}, "1,000.00", "7", "70.00", "21.00", false, false, false},
        // The expense rounded to cents when it changes, to a whole number when the service comes after it.
        CasoServicio{"ServicioAntes", "9249", "01", {"s", "g100.60"}, "100.60", "7", "7.04", "2.11", false, false, false},
        CasoServicio{"GastoAntes", "9249", "01", {"g100.60", "s"}, "100.60", "7", "7.07", "2.12", false, false, false},
        // No P, no R: the percentage and the tax are typed; 150 becomes 100.
        CasoServicio{"OtrosSinPorcentaje", "9249", "99", {"s", "g1000"}, "1,000.00", "", "", "", true, false, true},
        CasoServicio{"OtrosConPorcentaje", "9249", "99", {"s", "g1000", "t5"}, "1,000.00", "5", "50.00", "", true, false, true},
        CasoServicio{"OtrosTope", "9249", "99", {"s", "g1000", "t150"}, "1,000.00", "100", "1,000.00", "", true, false, true},
        // P 999.99: the base is typed and the expense leaves it alone.
        CasoServicio{"Recupero", "9249", "34", {"s", "b500", "g2000"}, "2,000.00", "", "500", "150.00", false, true, false},
        // The three countries never compute a tax.
        CasoServicio{"ChileSeguros", "9211", "01", {"s", "g1000", "t10"}, "1,000.00", "10", "100.00", "", true, false, true},
        CasoServicio{"ChileRecupero", "9211", "34", {"s", "b500", "g2000"}, "2,000.00", "", "", "", false, true, true}),
    [](const auto& i) { return std::string(i.param.nombre); });

struct CasoCheque {
    const char* nombre;
    const char* servicio;  // "" none
    const char* gasto;
    const char* tasa;
    const char* mensaje;
    const char* foco;
};

class ChequeosGasto : public GastosNoDom, public ::testing::WithParamInterface<CasoCheque> {};

TEST_P(ChequeosGasto, TheFirstFailingCheckIsToldAndNothingIsWritten) {
    const CasoCheque& c = GetParam();
    Abre(0, Datos(), [&](frmGastosNoDomDet* v) {
        QStringList pasos;
        if (*c.servicio) pasos << QStringLiteral("s");
        if (*c.gasto) pasos << QStringLiteral("g") + QString::fromLatin1(c.gasto);
        if (*c.tasa) pasos << QStringLiteral("t") + QString::fromLatin1(c.tasa);
        Pasos(v, QString::fromLatin1(c.servicio), pasos);
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(mensajes_->mensajes[0].titulo, v->windowTitle());
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
        EXPECT_EQ(Foco(), QString::fromLatin1(c.foco));
        EXPECT_TRUE(v->isVisible());
        mensajes_->Responde(Msg::RNo);
        v->Salir();
    });
    EXPECT_TRUE(Filas().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    GastosNoDom, ChequeosGasto,
    ::testing::Values(CasoCheque{"SinServicio", "", "", "", "Debe seleccionar el servicio.", "cboGastos"},
                      CasoCheque{"SinGasto", "01", "", "", "Debe ingresar el Monto de Gasto-Costo.", "txtGastoCosto"},
                      CasoCheque{"GastoRedondeaACero", "01", "0.40", "", "El Monto Gasto-Costo debe ser mayor a 0.",
                                 "txtGastoCosto"},
                      CasoCheque{"SinPorcentaje", "99", "0.60", "", "Debe ingresar el Porcentaje.", "txtTasa"},
                      CasoCheque{"PorcentajeCero", "99", "100", "0", "El porcentaje debe ser de 1 a 100.", "txtTasa"},
                      CasoCheque{"SinTributo", "99", "100", "5", "Debe ingresar el Tributo correctamente.", "txtTributo"},
                      // A shut tax box does not take the focus: it stays on the button.
                      CasoCheque{"TributoCerrado", "34", "100", "", "Debe ingresar el Tributo correctamente.",
                                 "cmdAccion(0)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(GastosNoDom, NewRowsAreAddedOneAfterAnotherAndARepeatedServiceIsRefused) {
    Abre(0, Datos(), [&](frmGastosNoDomDet* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Gastos incurridos con No domiciliados deducibles de 3ra. Categoría"));
        EXPECT_EQ(v->property("HelpContextID").toInt(), 1042);
        EXPECT_EQ(v->cboGastos->currentIndex(), -1);
        EXPECT_EQ(v->cboGastos->count(), 24);
        Pasos(v, QStringLiteral("01"), {"s", "g1000"});
        EXPECT_EQ(v->lblGastos->text().trimmed(), QStringLiteral("ACTIVIDADES DE SEGUROS"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        // Emptied for the next row: nothing chosen, the boxes empty, the focus on the list.
        EXPECT_TRUE(v->isVisible());
        EXPECT_EQ(v->cboGastos->currentIndex(), -1);
        EXPECT_TRUE(v->lblGastos->text().isEmpty());
        for (CajaImporte* c : {v->txtGastoCosto, v->txtTasa, v->txtBaseImp, v->txtTributo}) EXPECT_TRUE(c->text().isEmpty());
        EXPECT_EQ(Foco(), QStringLiteral("cboGastos"));
        EXPECT_FALSE(v->bCambio);
        Pasos(v, QStringLiteral("99"), {"s", "g250.5", "t40"});
        Teclea(v->txtTributo, QStringLiteral("30"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        // The same service again is refused and the entries stay.
        Pasos(v, QStringLiteral("01"), {"s", "g5"});
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("El servicio ya se encuentra registrado "));
        EXPECT_EQ(v->txtGastoCosto->text(), QStringLiteral("5.00"));
        mensajes_->Responde(Msg::RNo);
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
    });
    EXPECT_EQ(Filas(), (QStringList{"7|P0012345|01|7|70.00|1000.00|21.00|000000|0",
                                    "7|P0012345|99|40|100.40|250.50|30.00|000000|0"}));
}

TEST_F(GastosNoDom, AStoredRowIsChangedInPlaceAndTheWindowCloses) {
    Fila("01", "7", "70.00", "1000.00", "21.00");
    Fila("02", "60", "600.00", "1000.00", "60.00");
    Abre(1, Datos(QStringLiteral("01")), [&](frmGastosNoDomDet* v) {
        EXPECT_EQ(v->cboGastos->currentText().left(2), QStringLiteral("01"));
        EXPECT_FALSE(v->cboGastos->isEnabled());
        EXPECT_EQ(v->txtGastoCosto->text(), QStringLiteral("1000.00"));
        EXPECT_EQ(v->txtTributo->text(), QStringLiteral("21.00"));
        EXPECT_FALSE(v->bCambio);
        Reemplaza(v->txtGastoCosto, QStringLiteral("2000"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas(), (QStringList{"7|P0012345|01|7|140.00|2000.00|42.00|000000|0",
                                    "7|P0012345|02|60|600.00|1000.00|60.00|123456|0"}));
}

// A service the list no longer has is shown as stored, and the change is
// written to that row, never to the service last in the list.
TEST_F(GastosNoDom, AStoredServiceMissingFromTheListKeepsItsRow) {
    Fila("77", "50", "500.00", "1000.00", "150.00");
    Abre(1, Datos(QStringLiteral("77")), [&](frmGastosNoDomDet* v) {
        EXPECT_EQ(v->cboGastos->currentText().trimmed(), QStringLiteral("77"));
        EXPECT_EQ(v->txtTasa->text(), QStringLiteral("50"));
        EXPECT_EQ(v->txtBaseImp->text(), QStringLiteral("500.00"));
        Reemplaza(v->txtTributo, QStringLiteral("100"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
    });
    EXPECT_EQ(Filas(), QStringList{"7|P0012345|77|50|500.00|1000.00|100.00|000000|0"});
}

TEST_F(GastosNoDom, SalirAsksOnlyAfterAnEditAndEachAnswerDoesWhatItSays) {
    Fila("01", "7", "70.00", "1000.00", "21.00");
    // Nothing typed: it closes without a question.
    Abre(0, Datos(), [&](frmGastosNoDomDet* v) {
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_TRUE(mensajes_->mensajes.empty());
    Abre(1, Datos(QStringLiteral("01")), [&](frmGastosNoDomDet* v) {
        Reemplaza(v->txtGastoCosto, QStringLiteral("3000"));
        mensajes_->Responde(Msg::RCancelar);
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        EXPECT_TRUE(v->isVisible());
        EXPECT_EQ(mensajes_->mensajes.back().texto, QStringLiteral("¿El formulario ha sido modificado, desea guardar los cambios?"));
        EXPECT_EQ(mensajes_->mensajes.back().Botones(), Msg::SiNoCancelar);
        mensajes_->Responde(Msg::RNo);
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_EQ(Filas(), QStringList{"7|P0012345|01|7|70.00|1000.00|21.00|123456|0"});
    Abre(1, Datos(QStringLiteral("01")), [&](frmGastosNoDomDet* v) {
        Reemplaza(v->txtGastoCosto, QStringLiteral("3000"));
        mensajes_->Responde(Msg::RSi);
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_EQ(Filas(), QStringList{"7|P0012345|01|7|210.00|3000.00|63.00|000000|0"});
}

TEST_F(GastosNoDom, KeysOfTheAmountBoxes) {
    Abre(0, Datos(), [&](frmGastosNoDomDet* v) {
        Elige(v->cboGastos, QStringLiteral("99"));
        v->bCambio = false;
        // A second point is dropped and is no edit.
        Teclea(v->txtGastoCosto, QStringLiteral("12.5"));
        v->bCambio = false;
        QTest::keyClicks(v->txtGastoCosto, QStringLiteral("."));
        EXPECT_EQ(v->txtGastoCosto->text(), QStringLiteral("12.5"));
        EXPECT_FALSE(v->bCambio);
        QTest::keyClicks(v->txtGastoCosto, QStringLiteral("x"));
        EXPECT_TRUE(v->bCambio);
        // The tax: ten digits before a point, thirteen characters with one.
        Teclea(v->txtTributo, QStringLiteral("123456789012"));
        EXPECT_EQ(v->txtTributo->text(), QStringLiteral("1234567890"));
        QTest::keyClicks(v->txtTributo, QStringLiteral(".1234"));
        EXPECT_EQ(v->txtTributo->text(), QStringLiteral("1234567890.12"));
        // No point in the percentage, three characters at most.
        Teclea(v->txtTasa, QStringLiteral("1.2345"));
        EXPECT_EQ(v->txtTasa->text(), QStringLiteral("100"));
        // A right click keeps the clipboard in the tax box and empties it elsewhere.
        QGuiApplication::clipboard()->setText(QStringLiteral("999"));
        QTest::mouseClick(v->txtTributo, Qt::RightButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("999"));
        QTest::mouseClick(v->txtGastoCosto, Qt::RightButton);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
        // Enter moves on.
        v->txtGastoCosto->setFocus();
        QTest::keyClick(v->txtGastoCosto, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Foco(), QStringLiteral("txtTasa"));
        mensajes_->Responde(Msg::RNo);
        v->Salir();
    });
}

// The person's document number comes from the opener: one longer than its
// column is refused with a message instead of failing in the database.
TEST_F(GastosNoDom, AValueLongerThanItsColumnIsToldAndNothingWritten) {
    Abre(0, Datos({}, kPais, QStringLiteral("1234567890123456")), [&](frmGastosNoDomDet* v) {
        Pasos(v, QStringLiteral("01"), {"s", "g1000"});
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("El valor de nro_doc excede los 15 caracteres permitidos."));
        EXPECT_EQ(v->txtGastoCosto->text(), QStringLiteral("1,000.00"));
        mensajes_->Responde(Msg::RNo);
        v->Salir();
    });
    EXPECT_TRUE(Filas().isEmpty());
}

}  // namespace
