// A window about to be shown and the screen's available area: kept as
// designed where it fits, made as large as the area where it does not, its
// content scrolling and its rows of buttons left outside the scrolled part.
#include <gtest/gtest.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Pantalla.h"

namespace {

class AjustePantalla : public ::testing::Test {
protected:
    void SetUp() override {
        Pantalla::FijaArea([this] { return area_; });
        // The program's main window is on screen when its windows open: the
        // window manager's frame is known from it.
        principal_.setGeometry(area_.marginsRemoved(QMargins(2, 2, 2, 2)));
        principal_.show();
    }
    void TearDown() override { Pantalla::FijaArea({}); }

    // A window of `filas` rows of 40 pixels over a row of two buttons.
    static std::unique_ptr<QDialog> Lista(int filas) {
        auto d = std::make_unique<QDialog>();
        auto* v = new QVBoxLayout(d.get());
        for (int i = 0; i < filas; ++i) {
            auto* l = new QLabel(QStringLiteral("fila %1").arg(i), d.get());
            l->setMinimumHeight(40);
            v->addWidget(l);
        }
        auto* botones = new QHBoxLayout;
        botones->addStretch();
        for (const char* nombre : {"Aceptar", "Cancelar"}) {
            auto* b = new QPushButton(QString::fromLatin1(nombre), d.get());
            b->setObjectName(QString::fromLatin1(nombre));
            botones->addWidget(b);
        }
        v->addLayout(botones);
        return d;
    }
    static bool EnDesplazamiento(const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QScrollArea*>(p)) return true;
        return false;
    }
    void Muestra(QDialog* d) {
        Pantalla::Ajusta(d);
        d->show();
        EXPECT_TRUE(area_.contains(d->frameGeometry()));
    }

    QRect area_{0, 30, 800, 500};
    QWidget principal_;
};

TEST_F(AjustePantalla, UnaVentanaQueCabeGuardaSuTamanoYSeCentra) {
    auto d = Lista(3);
    d->resize(400, 300);
    Muestra(d.get());
    EXPECT_EQ(d->size(), QSize(400, 300));
    const QPoint desvio = d->frameGeometry().center() - area_.center();  // a pixel of rounding each way
    EXPECT_LE(desvio.manhattanLength(), 2) << desvio.x() << "," << desvio.y();
    EXPECT_EQ(d->findChild<QScrollArea*>(), nullptr);
}

TEST_F(AjustePantalla, UnaVentanaColocadaFueraDelAreaVuelveAElla) {
    auto d = Lista(3);
    d->resize(400, 300);
    d->move(700, -20);
    Muestra(d.get());
    EXPECT_EQ(d->size(), QSize(400, 300));
}

TEST_F(AjustePantalla, UnaVentanaAltaDesplazaSuContenidoYNoSusBotones) {
    auto d = Lista(20);  // 800 pixels of rows
    Muestra(d.get());
    EXPECT_LE(d->height(), area_.height());
    auto* area = d->findChild<QScrollArea*>(QString::fromLatin1(Pantalla::kDesplazamiento));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(EnDesplazamiento(d->findChild<QLabel*>()));
    for (const char* nombre : {"Aceptar", "Cancelar"}) {
        auto* b = d->findChild<QPushButton*>(QString::fromLatin1(nombre));
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(EnDesplazamiento(b)) << nombre;
        EXPECT_TRUE(b->isVisible()) << nombre;
        EXPECT_EQ(b->visibleRegion().boundingRect(), b->rect()) << nombre;
    }
    // Once is enough: shown again, the window keeps its one scroll area.
    d->hide();
    Pantalla::Ajusta(d.get());
    EXPECT_EQ(d->findChildren<QScrollArea*>().size(), 1);
}

// A window placed by coordinates at a fixed size larger than the area: all
// it holds scrolls, at its designed places.
TEST_F(AjustePantalla, UnaVentanaDeTamanoFijoMayorQueElAreaSeDesplazaEntera) {
    QDialog d;
    d.setFixedSize(900, 700);
    auto* b = new QPushButton(QStringLiteral("Salir"), &d);
    b->setGeometry(800, 650, 90, 26);
    Muestra(&d);
    EXPECT_LE(d.width(), area_.width());
    EXPECT_LE(d.height(), area_.height());
    ASSERT_TRUE(EnDesplazamiento(b));
    EXPECT_EQ(b->geometry(), QRect(800, 650, 90, 26));
    auto* area = d.findChild<QScrollArea*>();
    area->ensureWidgetVisible(b);
    EXPECT_EQ(b->visibleRegion().boundingRect(), b->rect());
}

}  // namespace
