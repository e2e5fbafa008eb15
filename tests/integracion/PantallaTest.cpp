// Every window of morvel on the small screens users still have: each opens
// inside the screen's available area (a top bar and a bottom panel taken
// off), its command buttons in view and whole, out of any part that
// scrolls; the declaration window's last tabs are reached with the mouse.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

#include "Pantalla.h"
#include "Recorrido.h"

namespace {

struct Medida {
    const char* nombre;
    QSize pantalla;
};
void PrintTo(const Medida& m, std::ostream* os) { *os << m.nombre; }

class Pantallas : public Recorrido, public ::testing::WithParamInterface<Medida> {
protected:
    void SetUp() override {
        Recorrido::SetUp();
        const QSize s = GetParam().pantalla;
        area_ = QRect(0, kBarra, s.width(), s.height() - kBarra - kPanel);
        Pantalla::FijaArea([this] { return area_; });
    }
    void TearDown() override {
        Pantalla::FijaArea({});
        Recorrido::TearDown();
    }

    static constexpr int kBarra = 28;  // the top bar
    static constexpr int kPanel = 40;  // the task bar at the bottom
    QRect area_;

    static bool Dentro(const QWidget* w, const char* clase) {
        for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
            if (p->inherits(clase)) return true;
        return false;
    }
    // The window's command buttons: its push buttons that stand on no page
    // of tabs and in no part that scrolls.
    static QStringList Botones(QDialog* d) {
        QStringList r;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isVisibleTo(d) && !Dentro(b, "QTabWidget") && !Dentro(b, "QAbstractScrollArea"))
                r << b->objectName() + u'|' + b->text();
        r.sort();
        return r;
    }
    // The window lies inside the area, frame included, and each of the
    // buttons is whole and inside it.
    void Revisa(QDialog* d, const QStringList& botones) {
        SCOPED_TRACE(d->metaObject()->className());
        EXPECT_TRUE(area_.contains(d->frameGeometry()))
            << "frame " << d->frameGeometry().x() << "," << d->frameGeometry().y() << " "
            << d->frameGeometry().width() << "x" << d->frameGeometry().height();
        EXPECT_EQ(Botones(d), botones) << "a command button went into the scrolled part";
        for (const QString& b : botones) {
            auto* boton = Hijo<QPushButton>(d, b.section(u'|', 0, 0));
            ASSERT_NE(boton, nullptr) << b.toStdString();
            EXPECT_EQ(boton->visibleRegion().boundingRect(), boton->rect()) << b.toStdString() << " is cut";
            const QRect global(boton->mapToGlobal(QPoint(0, 0)), boton->size());
            EXPECT_TRUE(area_.contains(global)) << b.toStdString() << " is off the screen";
        }
    }
    // Opens a window of a class by itself and does `que` while it is shown.
    static void Abre(const QString& clase, std::function<void(QDialog*)> que) {
        Ventanas::FijaMostrador([&](QDialog* d) {
            d->show();
            if (QString::fromLatin1(d->metaObject()->className()) == clase) que(d);
            d->hide();
        });
        Ventanas::Abierta a(clase);
        ASSERT_NE(a.ventana(), nullptr);
        Ventanas::MuestraModal(a.ventana());
    }
    // Brings a tab into view as the user does: the tab bar's arrows until the
    // tab is whole in the bar, then a click on it.
    static void PulsaPestana(QTabWidget* t, int i) {
        QTabBar* barra = t->tabBar();
        QToolButton* flechas[2] = {nullptr, nullptr};
        for (QToolButton* b : barra->findChildren<QToolButton*>())
            flechas[b->arrowType() == Qt::RightArrow ? 1 : 0] = b;
        for (int vez = 0; vez < 2 * t->count() && !barra->rect().contains(barra->tabRect(i)); ++vez) {
            QToolButton* flecha = flechas[barra->tabRect(i).left() < 0 ? 0 : 1];
            ASSERT_TRUE(flecha && flecha->isVisible() && flecha->isEnabled())
                << "tab " << i << " of " << t->objectName().toStdString()
                << " is out of the bar and no arrow reaches it";
            QTest::mouseClick(flecha, Qt::LeftButton);
        }
        ASSERT_TRUE(barra->rect().contains(barra->tabRect(i)))
            << "tab " << i << " of " << t->objectName().toStdString() << " cannot be reached";
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
        EXPECT_EQ(t->currentIndex(), i) << t->objectName().toStdString();
    }
};

TEST_P(Pantallas, CadaVentanaCabeConSusBotonesALaVista) {
    QStringList clases = Ventanas::Registro().keys();
    clases.sort();
    for (const QString& clase : clases) {
        SCOPED_TRACE(clase.toStdString());
        // The buttons the window shows on a screen that has room for it.
        QStringList botones;
        const QRect pequena = area_;
        area_ = QRect(0, 0, 4000, 3000);
        Abre(clase, [&](QDialog* d) { botones = Botones(d); });
        area_ = pequena;
        Abre(clase, [&](QDialog* d) { Revisa(d, botones); });
        mensajes_->Limpia();
    }
}

TEST_P(Pantallas, LaDeclaracionMuestraSusBotonesYSeRecorreHastaSuUltimaPestana) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Revisa(&w, {"CmdCancelar|&Salir", "CmdGrabar|&Grabar", "CmdValidar|&Validar"});
        // Every page the answers open, of every row of tabs, the last ones included.
        for (QTabWidget* t : {w.SSTab1, w.findChild<QTabWidget*>(QStringLiteral("SSTab2"))}) {
            ASSERT_NE(t, nullptr);
            AlFrente(t);
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i) || !t->isTabEnabled(i)) continue;
                SCOPED_TRACE(t->tabText(i).toStdString());
                PulsaPestana(t, i);
                EXPECT_TRUE(t->currentWidget()->isVisible());
            }
            PulsaPestana(t, 0);
        }
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// The main row of tabs shows every tab whole, with no arrows to reach the
// last ones; the debt page, reached by its tab, shows its two columns side
// by side with no sideways scroll: every box in view and every label whole.
TEST_P(Pantallas, LasPestanasYLaDeudaCabenSinDesplazarse) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        QTabBar* barra = w.SSTab1->tabBar();
        for (int i = 0; i < w.SSTab1->count(); ++i)
            EXPECT_TRUE(barra->rect().contains(barra->tabRect(i))) << w.SSTab1->tabText(i).toStdString();
        for (QToolButton* flecha : barra->findChildren<QToolButton*>())
            EXPECT_FALSE(flecha->isVisible()) << "the tabs need their arrows";
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(4).center());
        ASSERT_EQ(w.SSTab1->currentIndex(), 4);
        auto* pagina = qobject_cast<QScrollArea*>(w.SSTab1->currentWidget());
        ASSERT_NE(pagina, nullptr);
        EXPECT_FALSE(pagina->horizontalScrollBar()->isVisible());
        const QRect vista(pagina->viewport()->mapToGlobal(QPoint(0, 0)), pagina->viewport()->size());
        for (const char* nombre : {"frame1(4)", "FrameDeudaITF"}) {
            auto* marco = Hijo<QGroupBox>(&w, QString::fromLatin1(nombre));
            ASSERT_NE(marco, nullptr) << nombre;
            for (QLineEdit* e : marco->findChildren<QLineEdit*>())
                EXPECT_TRUE(vista.contains(QRect(e->mapToGlobal(QPoint(0, 0)), e->size())))
                    << e->objectName().toStdString() << " is out of view";
            for (QLabel* l : marco->findChildren<QLabel*>()) {
                EXPECT_TRUE(vista.contains(QRect(l->mapToGlobal(QPoint(0, 0)), l->size())))
                    << l->text().toStdString();
                EXPECT_LE(l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height(), l->height())
                    << l->text().toStdString() << " is cut";
                EXPECT_GE(l->width(), l->wordWrap() ? l->minimumSizeHint().width() : l->sizeHint().width())
                    << l->text().toStdString() << " is cut";
            }
        }
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

INSTANTIATE_TEST_SUITE_P(Pantalla, Pantallas,
                         ::testing::Values(Medida{"De1024x768", QSize(1024, 768)},
                                           Medida{"De1366x768", QSize(1366, 768)}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
