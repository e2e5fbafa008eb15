// The investment-abroad entry, opened by its key and typed into as a user
// does: its lists, the link that calls for a percentage, the checks, new
// rows, a stored row changed under its own key, and the keys of its boxes.
#include <QLabel>
#include <QPushButton>

#include "ApoyoSinMenu.h"
#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "frmInverExtranjero.h"

namespace {

const QString kClave = QStringLiteral("frmInverExtranjero");
const QString kColumnas =
    QStringLiteral("des_emp_ext, cod_pais, cod_vinc, tipo_oper, ifnull(mto_porc, 'NULL'), mto_saldo, cnumero, semana");

class InverExtranjero : public PruebaSinMenu {
protected:
    QVariant Abre(short accion, const QVariantList& datos, const std::function<void(frmInverExtranjero*)>& f) {
        return PruebaSinMenu::Abre<frmInverExtranjero>(kClave, accion, datos, f);
    }
    static void Fila(const char* empresa, const char* pais, const char* vinculo, const char* operacion,
                     const QVariant& porcentaje, const char* saldo) {
        Ejecuta(QStringLiteral("INSERT INTO TMPFQVGINVEXT VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, ?, ?, ?, ?, '123456')"),
                {kRucSinMenu, empresa, pais, vinculo, operacion, porcentaje, saldo});
    }
    static QStringList Filas() { return PruebaSinMenu::Filas(QStringLiteral("TMPFQVGINVEXT"), kColumnas); }
    // A whole entry as the user makes it; "" leaves a field alone.
    static void Llena(frmInverExtranjero* v, const QString& empresa, const QString& pais, const QString& vinculo,
                      const QString& porcentaje, const QString& operacion, const QString& saldo) {
        if (!empresa.isEmpty()) Teclea(v->TxtBeneficiario, empresa);
        if (!pais.isEmpty()) Elige(v->cboPais, pais);
        if (!vinculo.isEmpty()) Elige(v->cboVinculacion, vinculo);
        if (!porcentaje.isEmpty()) Teclea(v->txtPorcentaje, porcentaje);
        if (!operacion.isEmpty()) Elige(v->cboTipoOper, operacion);
        if (!saldo.isEmpty()) Teclea(v->txtSaldo, saldo);
    }
    static QVariantList Clave(const char* empresa, const char* pais, const char* vinculo, const char* operacion) {
        return {empresa, pais, vinculo, operacion};
    }
};

TEST_F(InverExtranjero, TheListsHoldWhatTheirParametersOffer) {
    Abre(0, Clave("", "", "", ""), [&](frmInverExtranjero* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Inversiones en el Extranjero"));
        EXPECT_EQ(v->property("HelpContextID").toInt(), 1001);
        // Countries by name, never Peru.
        EXPECT_EQ(Item(v->cboPais, QStringLiteral("9589")), -1);
        EXPECT_EQ(v->cboPais->itemText(0), QStringLiteral("9023").leftJustified(17, u' ') + QStringLiteral("ALEMANIA"));
        EXPECT_EQ(v->cboVinculacion->count(), 8);
        EXPECT_EQ(v->cboTipoOper->count(), 8);
        for (QComboBox* c : {static_cast<QComboBox*>(v->cboPais), static_cast<QComboBox*>(v->cboVinculacion),
                             static_cast<QComboBox*>(v->cboTipoOper)})
            EXPECT_EQ(c->currentIndex(), -1);
        v->Salir();
    });
}

TEST_F(InverExtranjero, NewInvestmentsAreAddedAndTheWindowEmptiesForTheNext) {
    Abre(0, Clave("", "", "", ""), [&](frmInverExtranjero* v) {
        Llena(v, QStringLiteral("andes holding"), QStringLiteral("9249"), QStringLiteral("02"), QStringLiteral("45.5"),
              QStringLiteral("05"), QStringLiteral("150000"));
        EXPECT_EQ(v->lblPais->text(), QStringLiteral("ESTADOS UNIDOS"));
        EXPECT_EQ(v->txtDescVinc->text().trimmed(), QStringLiteral("PARTICIPACION EN LA EMPRESA DEL EXTERIOR - ACCIONES"));
        EXPECT_EQ(v->txtDesTipoOper->text().trimmed(), QStringLiteral("COMPRA DE ACCIONES"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        EXPECT_TRUE(v->isVisible());
        for (QLineEdit* e : {static_cast<QLineEdit*>(v->TxtBeneficiario), v->txtDescVinc, v->txtDesTipoOper,
                             static_cast<QLineEdit*>(v->txtPorcentaje), static_cast<QLineEdit*>(v->txtSaldo)})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        EXPECT_TRUE(v->lblPais->text().isEmpty());
        EXPECT_EQ(v->cboPais->currentIndex(), -1);
        EXPECT_EQ(Foco(), QStringLiteral("TxtBeneficiario"));
        EXPECT_FALSE(v->bCambio);
        // A link without a percentage greys the box and stores none.
        Llena(v, QStringLiteral("ANDES HOLDING"), QStringLiteral("9249"), QStringLiteral("02"), QStringLiteral("10"),
              QStringLiteral("01"), {});
        Elige(v->cboVinculacion, QStringLiteral("07"));
        EXPECT_FALSE(v->txtPorcentaje->isEnabled());
        EXPECT_TRUE(v->txtPorcentaje->text().isEmpty());
        Teclea(v->txtSaldo, QStringLiteral("1234"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        // The same company, country, link and operation again is refused.
        Llena(v, QStringLiteral("ANDES HOLDING"), QStringLiteral("9249"), QStringLiteral("07"), {}, QStringLiteral("01"),
              QStringLiteral("5"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("Ya se registró esta información"));
        EXPECT_EQ(v->txtSaldo->text(), QStringLiteral("5"));
        mensajes_->Responde(Msg::RNo);
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    // Amounts without separators.
    EXPECT_EQ(Filas(), (QStringList{"ANDES HOLDING|9249|02|05|45.50|150000|000000|0",
                                    "ANDES HOLDING|9249|07|01|NULL|1234|000000|0"}));
}

struct CasoCheque {
    const char* nombre;
    const char *empresa, *pais, *vinculo, *porcentaje, *operacion, *saldo;
    const char* mensaje;
    const char* foco;
};

class ChequeosInversion : public InverExtranjero, public ::testing::WithParamInterface<CasoCheque> {};

TEST_P(ChequeosInversion, TheFirstFailingCheckIsToldAndNothingIsWritten) {
    const CasoCheque& c = GetParam();
    Abre(0, Clave("", "", "", ""), [&](frmInverExtranjero* v) {
        Llena(v, QString::fromLatin1(c.empresa), QString::fromLatin1(c.pais), QString::fromLatin1(c.vinculo),
              QString::fromLatin1(c.porcentaje), QString::fromLatin1(c.operacion), QString::fromLatin1(c.saldo));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Inversiones en el Extranjero"));
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
        EXPECT_EQ(Foco(), QString::fromLatin1(c.foco));
        mensajes_->Responde(Msg::RNo);
        v->Salir();
    });
    EXPECT_TRUE(Filas().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    InverExtranjero, ChequeosInversion,
    ::testing::Values(
        CasoCheque{"SinEmpresa", "", "9249", "02", "10", "05", "100", "Ingrese el beneficiario.", "TxtBeneficiario"},
        CasoCheque{"SinPais", "ACME", "", "02", "10", "05", "100", "Seleccione el País.", "cboPais"},
        CasoCheque{"SinVinculo", "ACME", "9249", "", "", "05", "100", "Seleccione la vinculación.", "cboVinculacion"},
        CasoCheque{"SinPorcentaje", "ACME", "9249", "02", "", "05", "100", "Ingrese el porcentaje.", "txtPorcentaje"},
        CasoCheque{"SinOperacion", "ACME", "9249", "02", "10", "", "100", "Seleccione el tipo de operación.", "cboTipoOper"},
        CasoCheque{"SinSaldo", "ACME", "9249", "02", "10", "05", "", "Debe registrar el Saldo .", "txtSaldo"},
        CasoCheque{"SaldoCero", "ACME", "9249", "02", "10", "05", "000", "El Saldo debe ser mayor a 0.", "txtSaldo"},
        CasoCheque{"PorcentajeCero", "ACME", "9249", "02", "0", "05", "100",
                   "El porcentaje debe ser mayor que 0 y menor o igual a 100%.", "txtPorcentaje"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A stored row opens with its key locked and is written under that key; its
// balance goes back without separators and a percentage its link does not
// call for is not kept.
TEST_F(InverExtranjero, AStoredRowIsChangedUnderItsOwnKey) {
    Fila("ACME", "9249", "07", "05", QStringLiteral("33.00"), "1,500");
    Fila("ACME", "9249", "02", "05", QStringLiteral("10.00"), "700");
    Abre(1, Clave("ACME", "9249", "07", "05"), [&](frmInverExtranjero* v) {
        EXPECT_EQ(v->TxtBeneficiario->text(), QStringLiteral("ACME"));
        EXPECT_EQ(v->cboVinculacion->currentText().left(2), QStringLiteral("07"));
        for (QWidget* w : {static_cast<QWidget*>(v->TxtBeneficiario), static_cast<QWidget*>(v->cboPais),
                           static_cast<QWidget*>(v->cboVinculacion), static_cast<QWidget*>(v->cboTipoOper)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(v->txtPorcentaje->isEnabled());
        EXPECT_FALSE(v->bCambio);
        Reemplaza(v->txtSaldo, QStringLiteral("2500"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_EQ(Filas(), (QStringList{"ACME|9249|02|05|10.00|700|123456|0", "ACME|9249|07|05|NULL|2500|000000|0"}));
}

// Peru is no choice of the list, but a row stored with it shows it.
TEST_F(InverExtranjero, AStoredCountryMissingFromTheListIsShownAndKept) {
    Fila("ACME", "9589", "02", "05", QStringLiteral("10.00"), "700");
    Abre(1, Clave("ACME", "9589", "02", "05"), [&](frmInverExtranjero* v) {
        EXPECT_EQ(v->cboPais->currentText().left(4), QStringLiteral("9589"));
        EXPECT_EQ(v->lblPais->text(), QStringLiteral("PERU"));
        Reemplaza(v->txtPorcentaje, QStringLiteral("20"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
    });
    EXPECT_EQ(Filas(), QStringList{"ACME|9589|02|05|20.00|700|000000|0"});
}

TEST_F(InverExtranjero, KeysFormatsAndTheSalirQuestion) {
    Abre(0, Clave("", "", "", ""), [&](frmInverExtranjero* v) {
        // The name: capitals, digits and blanks; Ñ, accents and signs dropped.
        Teclea(v->TxtBeneficiario, QStringLiteral("  año ñu é-1.A  "));
        v->cboPais->setFocus();
        EXPECT_EQ(v->TxtBeneficiario->text(), QStringLiteral("AO U 1A"));
        Elige(v->cboPais, QStringLiteral("9249"));
        Elige(v->cboVinculacion, QStringLiteral("02"));
        EXPECT_FALSE(v->bCambio);  // the name and the lists are no edit
        // The percentage: 150 becomes 100.00; a second point is no edit.
        Teclea(v->txtPorcentaje, QStringLiteral("150"));
        EXPECT_EQ(v->txtPorcentaje->text(), QStringLiteral("100.00"));
        Reemplaza(v->txtPorcentaje, QStringLiteral("7.5"));
        v->bCambio = false;
        QTest::keyClicks(v->txtPorcentaje, QStringLiteral("."));
        EXPECT_EQ(v->txtPorcentaje->text(), QStringLiteral("7.5"));
        EXPECT_FALSE(v->bCambio);
        v->txtSaldo->setFocus();
        EXPECT_EQ(v->txtPorcentaje->text(), QStringLiteral("7.50"));
        // The balance: 12 digits until the box is left once, 15 afterwards.
        Teclea(v->txtSaldo, QStringLiteral("12345678901234"));
        EXPECT_EQ(v->txtSaldo->text(), QStringLiteral("123456789012"));
        EXPECT_TRUE(v->bCambio);
        v->txtPorcentaje->setFocus();
        EXPECT_EQ(v->txtSaldo->text(), QStringLiteral("123,456,789,012"));
        Teclea(v->txtSaldo, QStringLiteral("345"));
        EXPECT_EQ(v->txtSaldo->text(), QStringLiteral("123456789012345"));
        mensajes_->Responde(Msg::RCancelar);
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        EXPECT_TRUE(v->isVisible());
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("¿El formulario ha sido modificado, desea guardar los cambios?"));
        mensajes_->Responde(Msg::RNo);
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_TRUE(Filas().isEmpty());
}

}  // namespace
