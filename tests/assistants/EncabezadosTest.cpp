// The monthly assistants' headings with the fonts a desktop has by default,
// at its usual size and a larger one, on the small screens users still
// have: each window opens on such a screen, inside its available area, and
// every caption it shows is whole: its label holds each of its lines (one
// line spacing a line, the widest line's advance), inside what holds the
// label, and no caption lies over another caption or a box.
#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTextLayout>

#include "ApoyoAsistentes.h"
#include "Pantalla.h"

namespace {

struct Mensual {
    const char* clave;
    const char* clase;
    const char* casilla;
};
struct Fuente {
    const char* nombre;
    const char* familia;
    qreal puntos;  // 0: the desktop's usual size
};
struct Medida {
    const char* nombre;
    const char* pantalla;  // the test screen's name
};

void PrintTo(const Mensual& v, std::ostream* os) { *os << v.clase; }
void PrintTo(const Fuente& f, std::ostream* os) { *os << f.nombre; }
void PrintTo(const Medida& m, std::ostream* os) { *os << m.nombre; }

const Mensual kVentanas[] = {{"frmanexo128", "FrmAnexo128", ""},
                             {"frmAnexo130", "FrmAnexo130", "130"},
                             {"frmAnexo126", "FrmAnexo126", "126"},
                             {"frmAnexo131", "FrmAnexo131", "131"}};
const Fuente kFuentes[] = {{"DejaVu", "DejaVu Sans", 0},
                           {"DejaVu14", "DejaVu Sans", 14},
                           {"Liberation", "Liberation Sans", 0},
                           {"Liberation14", "Liberation Sans", 14}};
const Medida kPantallas[] = {{"De1024x768", "pantalla1024x768"}, {"De1366x768", "pantalla1366x768"}};

// The lines a label shows: its own lines, each wrapped at the label's width
// when the label wraps.
struct Lineas {
    int cuantas = 0;
    int ancho = 0;  // the widest
};
Lineas LineasDe(const QLabel* l, int ancho) {
    Lineas r;
    const QFontMetrics fm = l->fontMetrics();
    for (const QString& parrafo : l->text().split(u'\n')) {
        if (!l->wordWrap()) {
            ++r.cuantas;
            r.ancho = qMax(r.ancho, fm.horizontalAdvance(parrafo));
            continue;
        }
        QTextLayout capa(parrafo, l->font());
        QTextOption o;
        o.setWrapMode(QTextOption::WordWrap);
        capa.setTextOption(o);
        capa.beginLayout();
        for (QTextLine linea = capa.createLine(); linea.isValid(); linea = capa.createLine()) {
            linea.setLineWidth(ancho);
            ++r.cuantas;
            r.ancho = qMax(r.ancho, qCeil(linea.naturalTextWidth()));
        }
        capa.endLayout();
    }
    return r;
}

QRect EnVentana(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

std::string Nombre(const QWidget* w) {
    const QLabel* l = qobject_cast<const QLabel*>(w);
    return (w->objectName() + u'"' + (l ? l->text().replace(u'\n', u'/') : QString()) + u'"').toStdString();
}

class Encabezados : public PruebaAsistentes,
                    public ::testing::WithParamInterface<std::tuple<Mensual, Fuente, Medida>> {
protected:
    void SetUp() override {
        PruebaAsistentes::SetUp();
        fuenteAntes_ = QApplication::font();
        const Fuente& f = std::get<1>(GetParam());
        QFont fuente(QString::fromLatin1(f.familia));
        fuente.setPointSizeF(f.puntos > 0 ? f.puntos : fuenteAntes_.pointSizeF());
        QApplication::setFont(fuente);
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == QLatin1String(std::get<2>(GetParam()).pantalla)) pantalla_ = s;
        ASSERT_NE(pantalla_, nullptr) << "no test screen " << std::get<2>(GetParam()).pantalla;
        area_ = pantalla_->geometry().adjusted(0, kBarra, 0, -kPanel);
        Pantalla::FijaArea([this] { return area_; });
    }
    void TearDown() override {
        Pantalla::FijaArea({});
        QApplication::setFont(fuenteAntes_);
        PruebaAsistentes::TearDown();
    }

    // Every caption the window shows is whole and stands apart.
    void Revisa(QDialog* d) {
        EXPECT_TRUE(area_.contains(d->frameGeometry()))
            << "the window " << d->frameGeometry().width() << "x" << d->frameGeometry().height()
            << " is not inside the available area";
        QList<QWidget*> ocupan;
        for (QLabel* l : d->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(d) || l->text().isEmpty()) continue;
            SCOPED_TRACE(Nombre(l));
            ocupan << l;
            EXPECT_EQ(QFontInfo(l->font()).family(), QString::fromLatin1(std::get<1>(GetParam()).familia));
            const int m = l->margin();
            const QRect dentro = l->contentsRect().adjusted(m, m, -m, -m);
            const Lineas lineas = LineasDe(l, dentro.width());
            EXPECT_GE(dentro.height(), lineas.cuantas * l->fontMetrics().lineSpacing())
                << lineas.cuantas << " lines in " << dentro.height() << " px";
            EXPECT_GE(dentro.width(), lineas.ancho)
                << "a line of " << lineas.ancho << " px in " << dentro.width();
            // Nothing that holds it cuts it (a part that scrolls shows it whole when scrolled to).
            for (QWidget* w = l; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
                QWidget* padre = w->parentWidget();
                if (auto* a = qobject_cast<QAbstractScrollArea*>(padre->parentWidget());
                    a && a->viewport() == padre)
                    break;
                EXPECT_TRUE(padre->rect().contains(w->geometry()))
                    << Nombre(w) << " sticks out of " << Nombre(padre);
            }
        }
        for (QLineEdit* c : d->findChildren<QLineEdit*>())
            if (c->isVisibleTo(d)) ocupan << c;
        for (int i = 0; i < ocupan.size(); ++i)
            for (int j = i + 1; j < ocupan.size(); ++j) {
                if (!qobject_cast<QLabel*>(ocupan[i]) && !qobject_cast<QLabel*>(ocupan[j])) continue;
                EXPECT_FALSE(EnVentana(ocupan[i]).intersects(EnVentana(ocupan[j])))
                    << Nombre(ocupan[i]) << " lies over " << Nombre(ocupan[j]);
            }
    }

    static constexpr int kBarra = 28;  // the top bar
    static constexpr int kPanel = 40;  // the task bar at the bottom
    QScreen* pantalla_ = nullptr;
    QRect area_;
    QFont fuenteAntes_;
};

TEST_P(Encabezados, CadaTituloSeVeEntero) {
    const Mensual& v = std::get<0>(GetParam());
    for (const char* familia : {"DejaVu Sans", "Liberation Sans"})
        ASSERT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(familia)))
            << familia << " is not installed";
    bool vista = false;
    guion[QString::fromLatin1(v.clase)] = [&](QDialog* d) {
        vista = true;
        Revisa(d);
        Pulsa(d, QStringLiteral("cmdCerrar"));
    };
    // Opened as its key opens it, on the small screen.
    ASSERT_EQ(Ventanas::ClaseDeClave(QString::fromLatin1(v.clave)), QString::fromLatin1(v.clase));
    Ventanas::Abierta a(QString::fromLatin1(v.clase));
    ASSERT_NE(a.ventana(), nullptr);
    a.ventana()->setProperty("sRuc", kRuc);
    a.ventana()->setProperty("iAccion", 1);
    if (*v.casilla) a.ventana()->setProperty("sCasilla", QString::fromLatin1(v.casilla));
    a.ventana()->move(area_.topLeft());
    Ventanas::MuestraModal(a.ventana());
    EXPECT_TRUE(vista);
}

INSTANTIATE_TEST_SUITE_P(Asistentes, Encabezados,
                         ::testing::Combine(::testing::ValuesIn(kVentanas), ::testing::ValuesIn(kFuentes),
                                            ::testing::ValuesIn(kPantallas)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).clase) + std::get<1>(i.param).nombre +
                                    std::get<2>(i.param).nombre;
                         });

}  // namespace
