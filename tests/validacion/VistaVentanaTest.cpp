// The view over a live window reads controls by their system names.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "Retorno.h"
#include "validacion/VistaVentana.h"

namespace {
template <class T>
T* Crea(QWidget* padre, const char* nombre) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}
}  // namespace

TEST_F(Retorno, VistaSobreLaVentanaLeeLosControlesPorNombre) {
    QDialog ventana;
    ventana.setWindowTitle(QStringLiteral("Formulario 0QVZ"));
    ventana.setProperty("iAccion", 1);
    ventana.setProperty("sRuc", QString::fromLatin1(kRuc));
    auto* tab1 = Crea<QTabWidget>(&ventana, "SSTab1");
    for (int i = 0; i < 7; ++i) tab1->addTab(new QWidget, QString::number(i));
    tab1->setCurrentIndex(3);
    tab1->setTabVisible(4, false);
    tab1->setTabEnabled(5, false);
    auto* si = Crea<QRadioButton>(&ventana, "OptITF(1)");
    Crea<QRadioButton>(&ventana, "OptITF(0)")->setEnabled(false);
    auto* renta = Crea<QCheckBox>(&ventana, "ChkRenta");
    renta->setTristate(true);
    renta->setCheckState(Qt::PartiallyChecked);
    auto* fecha = Crea<QLineEdit>(&ventana, "mkeFechaReorganiza");
    fecha->setInputMask(QStringLiteral("99/99/9999;_"));
    Crea<QComboBox>(&ventana, "cboContador")->addItem(QStringLiteral("06 RUC"));
    auto* c113 = Crea<QLineEdit>(&ventana, "txtValor(113)");
    c113->setText(QStringLiteral("1,500"));
    c113->setReadOnly(true);

    VistaVentana v(&ventana);
    EXPECT_FALSE(v.Seleccionado(QStringLiteral("OptITF(1)")));
    si->setChecked(true);
    EXPECT_TRUE(v.Seleccionado(QStringLiteral("OptITF(1)")));
    EXPECT_FALSE(v.Habilitado(QStringLiteral("OptITF(0)")));
    EXPECT_FALSE(v.Habilitado(QStringLiteral("NoExiste")));
    EXPECT_EQ(v.Marca(QStringLiteral("ChkRenta")), 2);
    EXPECT_EQ(v.Texto(QStringLiteral("mkeFechaReorganiza")), QStringLiteral("__/__/____"));
    EXPECT_EQ(v.Texto(QStringLiteral("cboContador")), QStringLiteral("06 RUC"));
    EXPECT_EQ(v.Casilla(113), QStringLiteral("1,500"));
    EXPECT_TRUE(v.CasillaBloqueada(113));
    EXPECT_FALSE(v.PestanaVisible(QStringLiteral("SSTab1"), 4));
    EXPECT_FALSE(v.PestanaHabilitada(QStringLiteral("SSTab1"), 5));
    EXPECT_TRUE(v.PestanaHabilitada(QStringLiteral("SSTab1"), 4));
    EXPECT_EQ(v.iAccion(), 1);
    EXPECT_EQ(v.sRuc(), QString::fromLatin1(kRuc));
    EXPECT_EQ(v.FormaPago(), QStringLiteral("X"));

    // A leave check on it selects the tab and titles its box with the caption.
    si->setAutoExclusive(false);
    si->setChecked(false);
    EXPECT_FALSE(ValidacionDeclaracion(v).ValidaContForm1());
    EXPECT_EQ(tab1->currentIndex(), 0);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Formulario 0QVZ"));
}
