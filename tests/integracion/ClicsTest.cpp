// The user's clicks land where the user points. The clicks here are given to
// the window at a point, as the pointer gives them, so that the window finds
// the control under the point itself: a page changed under the user shows.
#include "PuntoFijo.h"

namespace {

struct Respuesta {
    const char* par;
    int boton;
};

class Clics : public VentanaPuntoFijo {
protected:
    // A button's point in the window, where the user points at it.
    static QPoint Punto(FrmQVH& w, QWidget* c) { return c->mapTo(&w, QPoint(6, c->height() / 2)); }
    static QPoint Punto(FrmQVH& w, const Respuesta& r) {
        return Punto(w, w.Opcion(QString::fromLatin1(r.par))->Boton(r.boton));
    }
    // A click at a point of the window in front.
    static void ClicEn(FrmQVH& w, QPoint p) {
        QApplication::setActiveWindow(&w);
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    static bool Elegida(FrmQVH& w, const Respuesta& r) {
        return w.Opcion(QString::fromLatin1(r.par))->Seleccion() == r.boton;
    }
    void Contribuyente(FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        mensajes_->Limpia();
    }
};

// ---- An answer leaves the user on the page where it was given ----

struct Pagina {
    const char* nombre;
    std::vector<Respuesta> antes;  // what opens the page, given as the user gives it
    int pagina;                    // of the identification tabs
    std::vector<Respuesta> clics;  // clicked one after another on that page
};
void PrintTo(const Pagina& p, std::ostream* os) { *os << p.nombre; }

const std::vector<Respuesta> kSinRegimenes = {{"OptDomiciliado", 1},
                                              {"OptTipoCont", 0},
                                              {"OptInafectacion", 0},
                                              {"OptConvEstab", 0},
                                              {"OptBeneficiosTrib", 0}};
const std::vector<Respuesta> kConvenio = {{"OptDomiciliado", 1},
                                          {"OptTipoCont", 0},
                                          {"OptInafectacion", 0},
                                          {"OptConvEstab", 1},
                                          {"OptContMonExt", 0}};

const Pagina kPaginas[] = {
    {"LeyAmazoniaSi", kSinRegimenes, 4, {{"OptLeyAmazonia", 1}, {"OptDomFiscal", 1}, {"OptZona", 0}}},
    {"LeyAmazoniaNo",
     kSinRegimenes,
     4,
     {{"OptLeyAmazonia", 1}, {"OptLeyAmazonia", 0}, {"OptUbicAmazonia", 1}}},
    {"HidrocarburosNoConConvenio", kConvenio, 3, {{"OptHidrocarburos", 0}, {"OptMineria", 1}}},
};

class RespuestaEnSuPagina : public Clics, public ::testing::WithParamInterface<Pagina> {};

TEST_P(RespuestaEnSuPagina, LosClicsSiguenEnLaPagina) {
    const Pagina& c = GetParam();
    DeclaracionNueva([&](FrmQVH& w) {
        Contribuyente(w);
        for (const Respuesta& r : c.antes)
            if (!Elegida(w, r)) Responde(w, r.par, r.boton);
        ClicEnPestana(w.SSTab1, 0);
        ClicEnPestana(w.SSTab2, c.pagina);
        ASSERT_EQ(w.SSTab2->currentIndex(), c.pagina);
        QWidget* pagina = w.SSTab2->widget(c.pagina);
        for (const Respuesta& r : c.clics) {
            SCOPED_TRACE(std::string(r.par) + "(" + std::to_string(r.boton) + ")");
            QRadioButton* b = w.Opcion(QString::fromLatin1(r.par))->Boton(r.boton);
            ASSERT_TRUE(b->isVisible() && b->isEnabled());
            ClicEn(w, Punto(w, r));
            EXPECT_TRUE(Elegida(w, r)) << "the click landed on another control";
            EXPECT_EQ(w.SSTab2->currentIndex(), c.pagina) << "the answer moved the user to another page";
            QWidget* foco = QApplication::focusWidget();
            EXPECT_TRUE(foco && pagina->isAncestorOf(foco))
                << "the focus left the page for " << (foco ? foco->objectName().toStdString() : "nothing");
            if (HasFailure()) break;
        }
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

INSTANTIATE_TEST_SUITE_P(Paginas, RespuestaEnSuPagina, ::testing::ValuesIn(kPaginas),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---- A check of leaving the first page runs when it is left, not on a later click ----

// Each click on the first page, once the user came back to it from a page the
// check let them leave: the click takes, and no check of leaving speaks.
struct Vuelta {
    const char* nombre;
    bool conDomicilio;  // "Domiciliado" clicked first, then the regime
};
void PrintTo(const Vuelta& v, std::ostream* os) { *os << v.nombre; }

class ClicTrasVolver : public Clics, public ::testing::WithParamInterface<Vuelta> {};

TEST_P(ClicTrasVolver, ElClicTomaYNadaSeQueja) {
    const Vuelta& v = GetParam();
    DeclaracionNueva([&](FrmQVH& w) {
        Contribuyente(w);
        // A rectification with no concept ticked yet: its pages are open.
        ClicEn(w, Punto(w, Respuesta{"OptRectifica", 1}));
        ASSERT_TRUE(Elegida(w, Respuesta{"OptRectifica", 1}));
        mensajes_->Limpia();
        ClicEnPestana(w.SSTab1, 1);
        ClicEnPestana(w.SSTab1, 0);
        ClicEnPestana(w.SSTab2, 0);
        ASSERT_EQ(w.SSTab1->currentIndex(), 0);
        mensajes_->Limpia();
        const auto sinQueja = [&](const char* que) {
            EXPECT_FALSE(mensajes_->Textos().contains(QStringLiteral("Debe elegir el régimen de renta")))
                << "a check of leaving the page spoke on the click on " << que << ": "
                << mensajes_->Textos().toStdString();
            mensajes_->Limpia();
        };
        if (!v.conDomicilio) {
            ClicEn(w, Punto(w, w.ChkRenta));
            EXPECT_TRUE(w.ChkRenta->isChecked()) << "the click on the concept did not tick it";
            sinQueja("the concept");
        } else {
            ClicEn(w, Punto(w, Respuesta{"OptDomiciliado", 1}));
            EXPECT_TRUE(Elegida(w, Respuesta{"OptDomiciliado", 1})) << "the click on the domicile did not take";
            sinQueja("the domicile");
            ClicEn(w, Punto(w, Respuesta{"OpRegRenta", 1}));
            EXPECT_TRUE(Elegida(w, Respuesta{"OpRegRenta", 1})) << "the click on the regime did not take";
            sinQueja("the regime");
        }
        EXPECT_EQ(w.SSTab1->currentIndex(), 0);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

const Vuelta kVueltas[] = {{"ConceptoRenta", false}, {"DomicilioYRegimen", true}};
INSTANTIATE_TEST_SUITE_P(PrimeraPagina, ClicTrasVolver, ::testing::ValuesIn(kVueltas),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
