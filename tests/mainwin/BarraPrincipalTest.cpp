#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QSet>
#include <QStyleOption>
#include <QToolBar>

#include "BarraPrincipal.h"

namespace {

QImage Imagen(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

int Colores(const QImage& im) {
    QSet<QRgb> c;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) c.insert(im.pixel(x, y));
    return int(c.size());
}

const QStyle::StandardPixmap kPinturas[] = {
    QStyle::SP_FileIcon,         QStyle::SP_FileDialogDetailedView, QStyle::SP_TrashIcon,
    QStyle::SP_DialogSaveButton, QStyle::SP_DialogCloseButton,      QStyle::SP_FileDialogContentsView,
    QStyle::SP_DialogHelpButton,
};

// The toolbar's icons draw exactly as the style's own icons in every mode
// a button shows, and are made of the small picture alone.
TEST(BarraPrincipal, IconoComoElDelEstiloHechoDeSuPinturaChica) {
    QWidget w;
    for (QStyle::StandardPixmap sp : kPinturas) {
        const QIcon nuestro = BarraPrincipal::Icono(&w, sp, 16);
        const QIcon delEstilo = w.style()->standardIcon(sp, nullptr, &w);
        EXPECT_EQ(nuestro.availableSizes(), QList<QSize>{QSize(16, 16)}) << sp;
        for (QIcon::Mode m : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            const QImage a = Imagen(nuestro.pixmap(QSize(16, 16), 1.0, m));
            EXPECT_EQ(a, Imagen(delEstilo.pixmap(QSize(16, 16), 1.0, m))) << sp << " mode " << m;
            EXPECT_GT(Colores(a), 1) << sp;
        }
        // Another size has no small picture of its own: the style's icon.
        EXPECT_EQ(Imagen(BarraPrincipal::Icono(&w, sp, 32).pixmap(32)), Imagen(delEstilo.pixmap(32))) << sp;
    }
}

// The background of a main window's toolbar drawn by `estilo` at `r`.
QImage Fondo(const QStyle* estilo, QToolBar* barra, Qt::ToolBarArea zona, const QRect& r) {
    QStyleOptionToolBar o;
    o.initFrom(barra);
    o.rect = r;
    o.toolBarArea = zona;
    o.positionOfLine = QStyleOptionToolBar::OnlyOne;
    o.positionWithinLine = QStyleOptionToolBar::OnlyOne;
    if (zona == Qt::TopToolBarArea || zona == Qt::BottomToolBarArea)
        o.state |= QStyle::State_Horizontal;
    else
        o.state &= ~QStyle::State_Horizontal;
    QImage im(r.size(), QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::white);
    QPainter p(&im);
    estilo->drawControl(QStyle::CE_ToolBar, &o, &p, barra);
    return im;
}

// Drawn in strips, the background of a toolbar looks exactly as drawn whole,
// whatever its length against the strip's, lying or standing.
TEST(BarraPrincipal, FondoEnFranjasIgualQueEntero) {
    QMainWindow v;
    auto* barra = new QToolBar(&v);
    v.addToolBar(Qt::TopToolBarArea, barra);
    const BarraPrincipal::EstiloBarra franjas(QApplication::style()->name());
    for (int largo : {63, 64, 65, 130, 900, 901}) {
        for (Qt::ToolBarArea zona : {Qt::TopToolBarArea, Qt::LeftToolBarArea}) {
            const QRect r = zona == Qt::TopToolBarArea ? QRect(0, 0, largo, 31) : QRect(0, 0, 31, largo);
            const QImage entero = Fondo(QApplication::style(), barra, zona, r);
            EXPECT_GT(Colores(entero), 2) << largo;
            EXPECT_EQ(Fondo(&franjas, barra, zona, r), entero) << largo << " zona " << zona;
        }
    }
}

// The main window's toolbar, buttons and all, as the application's style
// draws it.
TEST(BarraPrincipal, BarraDeLaVentanaIgualQueConElEstiloDeLaAplicacion) {
    QImage imagenes[2];
    for (int i = 0; i < 2; ++i) {
        QMainWindow v;
        auto* barra = new QToolBar(&v);
        if (i == 1) BarraPrincipal::DibujaEnFranjas(barra);
        v.addToolBar(Qt::TopToolBarArea, barra);
        barra->setIconSize(QSize(16, 16));
        barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        barra->addAction(BarraPrincipal::Icono(&v, QStyle::SP_FileIcon, 16), QStringLiteral("Nueva"));
        barra->addSeparator();
        barra->addAction(BarraPrincipal::Icono(&v, QStyle::SP_DialogHelpButton, 16), QStringLiteral("Ayuda"));
        v.resize(900, 540);
        v.show();
        imagenes[i] = v.grab().toImage();
    }
    EXPECT_GT(Colores(imagenes[0]), 2);
    EXPECT_EQ(imagenes[0], imagenes[1]);
}

}  // namespace
