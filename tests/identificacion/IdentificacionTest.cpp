// The identification handlers driven on the real declaration window, offscreen.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "BarradeEstadoZOV.h"
#include "Base.h"
#include "Entorno.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "ParOpciones.h"
#include "Parametros.h"
#include "identificacion/IdentificacionFQVH.h"
#include "VentanaIdent.h"

namespace {

const QString kRuc = QStringLiteral("20100000001");

class PruebaIdent : public PruebaVentanaIdent {
protected:
    void SetUp() override {
        PruebaVentanaIdent::SetUp();
        QObject::connect(&w_->Modelo(), &ModeloCasillas::textoCambiado, [this](int n, const QString& t) {
            if (t.isEmpty()) vaciadas_ << n;
        });
    }
    bool Activo(const char* par, int i) { return Op(par)->Boton(i)->isEnabled(); }
    void Llena(std::initializer_list<int> casillas, const QString& texto = QStringLiteral("1,000")) {
        for (int n : casillas) w_->Modelo().FijaTexto(n, texto);
        vaciadas_.clear();
    }
    void FijaCargando(bool si) { w_->Calculo().bCargando = si; }

    QList<int> vaciadas_;
};

// --- Domicile, exoneration, inafectation, benefits, agreement -------------

TEST_F(PruebaIdent, InafectacionSiVaciaEnOrdenYCierraPaginas) {
    Responde("OptDomiciliado", 1);
    // As a stored return holds them: typed, 137 would be closed by the
    // balance to pay and emptied.
    FijaCargando(true);
    Llena({137, 138, 139, 505, 146, 180});
    FijaCargando(false);
    Responde("OptITF", 1);
    Responde("OptInafectacion", 1);

    const QList<int> esperado = {137, 138, 139, 505, 146, 180};
    QList<int> orden;
    for (int n : vaciadas_)
        if (esperado.contains(n) && !orden.contains(n)) orden << n;
    EXPECT_EQ(orden, esperado);
    for (int n : esperado) EXPECT_EQ(Cas(n), QString()) << n;
    for (int p : {2, 3, 4}) EXPECT_FALSE(w_->SSTab1->isTabEnabled(p)) << p;
    for (int p : {1, 2, 3, 4, 7, 8, 9}) EXPECT_FALSE(w_->SSTab4->isTabEnabled(p)) << p;
    EXPECT_FALSE(w_->SSTab2->isTabEnabled(4));
    EXPECT_FALSE(w_->SSTab2->isTabEnabled(5));
    EXPECT_FALSE(w_->SSTab2->isTabVisible(4));
    // Only enabled was named for the main pages: they stay visible.
    for (int p : {2, 3, 4}) EXPECT_TRUE(w_->SSTab1->isTabVisible(p)) << p;
    EXPECT_EQ(Op("OptITF")->Seleccion(), 0);
    EXPECT_FALSE(Activo("OptITF", 1));
    EXPECT_EQ(Op("OptTipoCont")->Seleccion(), -1);
    EXPECT_FALSE(Activo("OptTipoCont", 0));
    EXPECT_EQ(h_->sInafecto, QStringLiteral("1"));

    // "No" opens the pages again but gives back no emptied amount.
    Responde("OptInafectacion", 0);
    for (int p : {2, 3, 4}) EXPECT_TRUE(w_->SSTab1->isTabEnabled(p)) << p;
    for (int p : {1, 2, 3, 4, 7, 8, 9}) EXPECT_TRUE(w_->SSTab4->isTabEnabled(p)) << p;
    EXPECT_TRUE(w_->SSTab2->isTabEnabled(5));
    EXPECT_EQ(Cas(137), QString());
    EXPECT_TRUE(Activo("OptTipoCont", 1));
}

struct CasoRegimen {
    const char* nombre;
    std::vector<std::pair<const char*, int>> respuestas;
    bool pagina4;
};

class Regimenes : public PruebaIdent, public ::testing::WithParamInterface<CasoRegimen> {};

TEST_P(Regimenes, LaPaginaAmazoniaSigueALasOtrasRespuestas) {
    for (const auto& [par, i] : GetParam().respuestas) Responde(par, i);
    // The user can open the page: shown and enabled (a hidden page's own
    // enabled state is nothing the user meets).
    EXPECT_EQ(w_->SSTab2->isTabVisible(4), GetParam().pagina4);
    EXPECT_EQ(w_->SSTab2->isTabVisible(4) && w_->SSTab2->isTabEnabled(4), GetParam().pagina4);
}

INSTANTIATE_TEST_SUITE_P(
    Identificacion, Regimenes,
    ::testing::Values(
        CasoRegimen{"NoDomiciliado", {{"OptDomiciliado", 0}}, false},
        CasoRegimen{"DomiciliadoSinRespuestas", {{"OptDomiciliado", 0}, {"OptDomiciliado", 1}}, false},
        CasoRegimen{"TodoNo",
                    {{"OptDomiciliado", 1}, {"OptInafectacion", 0}, {"OptTipoCont", 0}, {"OptBeneficiosTrib", 0}},
                    true},
        CasoRegimen{"Exonerado",
                    {{"OptDomiciliado", 1}, {"OptInafectacion", 0}, {"OptBeneficiosTrib", 0}, {"OptTipoCont", 1}},
                    false},
        CasoRegimen{"ConvenioSi", {{"OptDomiciliado", 1}, {"OptTipoCont", 0}, {"OptConvEstab", 1}}, false},
        CasoRegimen{"ConvenioNoAbreSiempre", {{"OptDomiciliado", 1}, {"OptConvEstab", 0}}, true},
        CasoRegimen{"BeneficioSiSinRubro", {{"OptDomiciliado", 0}, {"OptDomiciliado", 1}, {"OptBeneficiosTrib", 1}},
                    true}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PruebaIdent, NoDomiciliadoDejaPreguntasSinResponderYVacia113SalvoAlCargar) {
    for (bool cargando : {false, true}) {
        SCOPED_TRACE(cargando);
        Responde("OptDomiciliado", 1);
        Responde("OptTipoCont", 0);
        w_->Modelo().FijaTexto(113, QStringLiteral("500"));
        FijaCargando(cargando);
        Responde("OptDomiciliado", 0);
        FijaCargando(false);
        for (const char* p : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib", "OptReorganizacion"}) {
            EXPECT_EQ(Op(p)->Seleccion(), -1) << p;
            EXPECT_FALSE(Activo(p, 0)) << p;
            EXPECT_FALSE(Activo(p, 1)) << p;
        }
        EXPECT_FALSE(Activo("OptInafectacion", 1));
        EXPECT_EQ(h_->sDomiciliado, QStringLiteral("0"));
        // Loading keeps the stored tax; the rate itself may recompute it.
        if (!cargando) {
            EXPECT_NE(Cas(113), QStringLiteral("500"));
        }
    }
}

TEST_F(PruebaIdent, ExoneracionSiBorraDonacionesYFijaCoeficiente) {
    Inserta(QStringLiteral("TMPFQVXDONAC"), {});
    Responde("OptDomiciliado", 1);
    Responde("OptDonaciones", 1);
    Llena({227}, QStringLiteral("300"));
    Responde("OptTipoCont", 1);
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVXDONAC")), 0);
    EXPECT_EQ(Cas(227), QString());
    EXPECT_FALSE(w_->Modelo().Habilitada(227));
    EXPECT_EQ(Cas(610), QStringLiteral("0"));
    EXPECT_EQ(Cas(113), QStringLiteral("0"));  // an exonerated taxpayer pays no income tax
    for (const char* p : {"OptInafectacion", "OptConvEstab", "OptBeneficiosTrib", "OptDonaciones"}) {
        EXPECT_EQ(Op(p)->Seleccion(), -1) << p;
        EXPECT_FALSE(Activo(p, 1)) << p;
    }
    Responde("OptTipoCont", 0);
    for (const char* p : {"OptInafectacion", "OptConvEstab", "OptBeneficiosTrib", "OptDonaciones"}) {
        EXPECT_EQ(Op(p)->Seleccion(), -1) << p;
        EXPECT_TRUE(Activo(p, 1)) << p;
    }
    EXPECT_TRUE(w_->AlgunCambio());
}

TEST_F(PruebaIdent, CombosAbrenSuCasillaOtros) {
    // Each list is chosen from once the answer that opens it is given.
    struct Caso {
        QComboBox* combo;
        QString codigo;
        int casilla;
        std::vector<std::pair<const char*, int>> abre;
    } casos[] = {{w_->cboBaseLegalExonera, QStringLiteral("5"), 216, {{"OptTipoCont", 1}}},
                 {w_->cboBaseLegalInafecta, QStringLiteral("6"), 222, {{"OptTipoCont", 0}, {"OptInafectacion", 1}}},
                 {w_->cboBeneficiosTrib,
                  QStringLiteral("9"),
                  201,
                  {{"OptInafectacion", 0}, {"OptDomiciliado", 1}, {"OptConvEstab", 0}, {"OptBeneficiosTrib", 1}}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.casilla);
        for (const auto& [par, i] : c.abre) Responde(par, i);
        ASSERT_TRUE(c.combo->isEnabled());
        const bool sinElegir = w_->Modelo().Habilitada(c.casilla);
        int otros = -1, otro = -1, blanco = -1;
        for (int k = 0; k < c.combo->count(); ++k) {
            const QString codigo = c.combo->itemText(k).right(10).trimmed();
            if (codigo == c.codigo) otros = k;
            else if (codigo.isEmpty()) blanco = k;
            else if (otro < 0) otro = k;
        }
        ASSERT_GE(otros, 0);
        ASSERT_GE(otro, 0);
        ASSERT_GE(blanco, 0);
        c.combo->setCurrentIndex(otros);
        EXPECT_TRUE(w_->Modelo().Habilitada(c.casilla));
        w_->Modelo().FijaTexto(c.casilla, QStringLiteral("texto"));
        c.combo->setCurrentIndex(otro);
        EXPECT_FALSE(w_->Modelo().Habilitada(c.casilla));
        EXPECT_EQ(Cas(c.casilla), QString());
        // The blank item takes the text away too, and leaves the box as the
        // list did before anything was chosen from it (a stored return
        // cannot tell the two apart).
        c.combo->setCurrentIndex(otros);
        w_->Modelo().FijaTexto(c.casilla, QStringLiteral("texto"));
        c.combo->setCurrentIndex(blanco);
        EXPECT_EQ(w_->Modelo().Habilitada(c.casilla), sinElegir);
        EXPECT_EQ(Cas(c.casilla), QString());
    }
}

// With no income in 100, 101, 103 and 105 these answers blank 106 and 107,
// except while a stored return loads.
TEST_F(PruebaIdent, RespuestasQueRefrescanLosTotalesDeIngresos) {
    struct Caso {
        const char* nombre;
        std::function<void()> responde;
        bool cargando, conIngreso, blanquea;
    } casos[] = {
        {"BeneficiosNo", [this] { h_->OptBeneficiosTrib_Click(0); }, false, false, true},
        {"BeneficiosSi", [this] { h_->OptBeneficiosTrib_Click(1); }, false, false, true},
        {"BeneficiosCargando", [this] { h_->OptBeneficiosTrib_Click(0); }, true, false, false},
        {"BeneficiosConIngreso", [this] { h_->OptBeneficiosTrib_Click(0); }, false, true, false},
        {"Rubro", [this] { h_->cboBeneficiosTrib_Click(); }, false, false, true},
        {"Zona", [this] { h_->OptZona_Click(0); }, false, false, true},
        {"ZonaCargando", [this] { h_->OptZona_Click(1); }, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int n : {100, 101, 103, 105}) w_->Modelo().FijaTexto(n, QString());
        if (c.conIngreso) w_->Modelo().FijaTexto(101, QStringLiteral("10"));
        for (int n : {106, 107}) w_->Modelo().FijaTexto(n, QStringLiteral("7"));
        ASSERT_EQ(Cas(106), QStringLiteral("7"));
        FijaCargando(c.cargando);
        c.responde();
        FijaCargando(false);
        for (int n : {106, 107}) EXPECT_EQ(Cas(n).isEmpty(), c.blanquea) << n;
    }
}

// --- The taxpayer of a new return --------------------------------------------

TEST_F(PruebaIdent, ElegirContribuyenteMarcaElCambioYBlanqueaMenosEl359Al390) {
    EXPECT_FALSE(w_->TxtRazon->isEnabled());  // typing in it would reload the return
    int i = 0;
    for (; i < w_->CmbRuc->count(); ++i)
        if (!dbBase.HayFila(QStringLiteral("SELECT 1 FROM CAB WHERE doc_id_d = ?"), {w_->CmbRuc->itemText(i).left(11).trimmed()}))
            break;
    ASSERT_LT(i, w_->CmbRuc->count());
    for (int n : {100, 201, 358, 359, 375, 390, 391}) w_->Modelo().FijaTexto(n, QStringLiteral("5"));
    w_->FijaAlgunCambio(false);
    BarradeEstadoZOV barra;  // other windows read the current taxpayer from it
    barra.HazPrincipal();
    w_->CmbRuc->setCurrentIndex(i);
    w_->CmbRuc_Click();
    const QString item = w_->CmbRuc->itemText(i);
    EXPECT_EQ(w_->sRuc, item.left(11).trimmed());
    EXPECT_EQ(w_->TxtRazon->text(), item.mid(18));
    EXPECT_FALSE(w_->TxtRazon->text().startsWith(QLatin1Char(' ')));
    EXPECT_EQ(w_->sDeclaracionNueva, QStringLiteral("S"));
    EXPECT_TRUE(w_->AlgunCambio());
    EXPECT_EQ(barra.numdoc(), w_->sRuc);
    EXPECT_EQ(barra.razonsocial(), w_->TxtRazon->text().trimmed());
    for (int n : {100, 201, 358, 391}) EXPECT_EQ(Cas(n), QString()) << n;
    for (int n : {359, 375, 390}) EXPECT_EQ(Cas(n), QStringLiteral("5")) << n;
}

// --- The tax follows the regime; the MYPE limit ----------------------------

TEST_F(PruebaIdent, ImpuestoSigueAlRegimenDeRenta) {
    Responde("OptDomiciliado", 1);
    for (const char* p : {"OptInafectacion", "OptTipoCont", "OptConvEstab", "OptBeneficiosTrib"}) Responde(p, 0);
    w_->Modelo().FijaTexto(110, QStringLiteral("1,000,000"));
    Responde("OpRegRenta", 1);
    const QString general = Cas(113);
    Responde("OpRegRenta", 2);
    const QString mype = Cas(113);
    EXPECT_FALSE(general.isEmpty());
    EXPECT_NE(general, mype);
    Responde("OpRegRenta", 1);
    EXPECT_EQ(Cas(113), general);
}

TEST_F(PruebaIdent, LimiteMypeDe1700UIT) {
    const QString uit = ObtieneUIT(sEjercicio);
    ASSERT_FALSE(uit.isEmpty());
    const Decimal limite = Decimal(1700) * Casillas::Lee(uit);
    const QString aviso = QStringLiteral("Sus ingresos superan las 1700 UIT, usted debe declarar en el Régimen General.");
    struct Caso {
        Decimal monto;
        bool avisa;
    } casos[] = {{limite, false}, {limite + Decimal(1), true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.avisa);
        Responde("OpRegRenta", 1);
        // Split over two casillas: the check adds their absolute values.
        w_->Modelo().FijaTexto(473, (c.monto - Decimal(1000)).Texto());
        w_->Modelo().FijaTexto(481, QStringLiteral("-1000"));
        mensajes_->Limpia();
        Responde("OpRegRenta", 2);
        EXPECT_EQ(mensajes_->Contiene(aviso), c.avisa);
        EXPECT_EQ(Op("OpRegRenta")->Seleccion(), 2);
    }
    // Nothing is checked while a stored return loads.
    Responde("OpRegRenta", 1);
    mensajes_->Limpia();
    FijaCargando(true);
    Responde("OpRegRenta", 2);
    FijaCargando(false);
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

TEST_F(PruebaIdent, SinUITDelEjercicioLoDiceEnVezDeFallar) {
    dbBase.Ejecuta(QStringLiteral("DELETE FROM PARAM WHERE Numero = '404'"));
    Responde("OpRegRenta", 2);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.contains(QStringLiteral("UIT")));
    EXPECT_FALSE(mensajes_->Contiene(QStringLiteral("Sus ingresos superan")));
}
}  // namespace
