#pragma once
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>

class QToolBar;

// What the main window's toolbar needs to be drawn cheaply the first time.
namespace BarraPrincipal {

// The icon of a standard picture for a button drawn at `lado` pixels. The
// style's full icon holds the picture at 16, 32 and 128 pixels and decodes
// all of them when it is made; on screens of ordinary density the button
// shows the small one only, so the icon is made of the style's small picture
// when that has the button's size. Otherwise (a high-density screen, or a
// small picture of another size) it is the style's full icon.
QIcon Icono(const QWidget* w, QStyle::StandardPixmap sp, int lado);

// Gives the toolbar a style that draws its background in narrow strips (see
// EstiloBarra). Nothing changes when the application's style cannot be made
// again by its name.
void DibujaEnFranjas(QToolBar* barra);

// The application's style, except that a toolbar's background is drawn in
// vertical strips. Qt's raster painter splits a batch of 96 or more spans
// among the threads of its global pool, and a line drawn with a translucent
// pen is one span per pixel: the lines that bevel a main window's toolbar
// cross its whole width, so the window's first paint would start the pool's
// threads, and wait for them, to draw two lines. A strip is narrower than
// such a batch, and clipping leaves every pixel as the whole drawing makes it.
class EstiloBarra : public QProxyStyle {
public:
    static constexpr int kFranja = 64;
    explicit EstiloBarra(const QString& estilo);
    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* p,
                     const QWidget* w = nullptr) const override;
};

}  // namespace BarraPrincipal
