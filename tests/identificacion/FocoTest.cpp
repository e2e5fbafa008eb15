// A tab control of the declaration window receives the focus: the opening
// recalculation, the page steps, the tax-debt rules, the inflation notice,
// the busy pointer and the sent copy's non-domiciled expenses.
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "Globales.h"
#include "Grilla.h"
#include "VentanaIdent.h"

namespace {

const QString kInflacion = QStringLiteral("Debe ingresar la información ajustada por inflación");

// The window shown and active offscreen, so that focus moves are real.
class PruebaFoco : public PruebaVentanaIdent {
protected:
    void SetUp() override {
        PruebaVentanaIdent::SetUp();
        w_->show();
        QApplication::setActiveWindow(w_.get());
        h_->validaContForm1 = [this] {
            ++validaciones_;
            return true;
        };
        mensajes_->Limpia();
    }
    // The tab control takes the focus as Tab gives it.
    void Entra(QTabWidget* t) {
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        t->setFocus(Qt::TabFocusReason);
    }
    void EnviaFoco(QTabWidget* t, QEvent::Type tipo, Qt::FocusReason razon) {
        QFocusEvent e(tipo, razon);
        QApplication::sendEvent(t->tabBar(), &e);
    }
    QWidget* Foco() const { return QApplication::focusWidget(); }
    QWidget* Caja(int n) const { return w_->txtValor(n); }
    QWidget* Marco(const char* n) const { return w_->findChild<QWidget*>(QString::fromLatin1(n)); }
    int Avisos(const QString& texto) const {
        int n = 0;
        for (const auto& m : mensajes_->mensajes) n += m.texto == texto;
        return n;
    }

    int validaciones_ = 0;
};

// The window's first focus, when it is shown, is the first after its load.
TEST_F(PruebaFoco, LaPrimeraEntradaTrasLaCargaNoRecalcula) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    EXPECT_TRUE(w.bRecienCargado);
    Inserta(QStringLiteral("TMPACTA"), {{QStringLiteral("per_pag"), QStringLiteral("201903")},
                                        {QStringLiteral("tipo_asist"), QStringLiteral("7")},
                                        {QStringLiteral("saluti"), QStringLiteral("500")}});
    w.Modelo().FijaTexto(139, QStringLiteral("999"));
    auto* h = w.Identificacion();
    h->validaContForm1 = [] { return true; };
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(QApplication::focusWidget(), w.SSTab1->tabBar());
    EXPECT_FALSE(w.bRecienCargado);
    EXPECT_EQ(w.Modelo().Texto(126), QString());
    EXPECT_EQ(w.Modelo().Texto(139), QStringLiteral("999"));
    EXPECT_EQ(h->HelpContextID, 1063);

    // From the second entry on, 126 and the tax debt follow their sources.
    w.txtmail->setFocus();
    w.SSTab1->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Modelo().Texto(126), QStringLiteral("(500)"));
    EXPECT_EQ(w.Modelo().Texto(139), QStringLiteral("0"));
    EXPECT_EQ(w.Modelo().Texto(138), QStringLiteral("(0)"));
}

TEST_F(PruebaFoco, PaginaCeroMuestraLosMarcosDelPlan) {
    for (int plan : {1, 2}) {
        SCOPED_TRACE(plan);
        Responde("OptPlan", plan);
        for (const char* m : {"frame1(1)", "frame1(9)", "frame1(2)", "frame1(4)"}) Marco(m)->setVisible(plan == 1);
        Entra(w_->SSTab1);
        EXPECT_EQ(!Marco("frame1(1)")->isHidden(), plan == 1);
        EXPECT_EQ(!Marco("frame1(9)")->isHidden(), plan != 1);
        EXPECT_FALSE(Marco("frame1(2)")->isHidden());
        EXPECT_FALSE(Marco("frame1(4)")->isHidden());
    }
}

// Each page: the help topic and the box that ends with the focus.
TEST_F(PruebaFoco, CadaPaginaDaSuAyudaYSuFoco) {
    w_->bRecienCargado = false;
    const struct {
        int pagina, ayuda;
        QWidget* foco;
    } casos[] = {
        // Page 1 ends in the financial statements, whose own focus gives 1001.
        {1, 1001, Caja(359)}, {2, 1069, Caja(103)},       {3, 1051, Caja(123)},
        {5, 1073, w_->TxtNombreA}, {6, 0, nullptr},
    };
    w_->TxtNombreA->setEnabled(true);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pagina);
        w_->SSTab1->setCurrentIndex(c.pagina);
        ASSERT_EQ(w_->SSTab1->currentIndex(), c.pagina);
        h_->HelpContextID = 0;
        Entra(w_->SSTab1);
        EXPECT_EQ(h_->HelpContextID, c.ayuda);
        if (c.foco) EXPECT_EQ(Foco(), c.foco);
        else EXPECT_EQ(Foco(), w_->SSTab1->tabBar());
    }
    EXPECT_EQ(sSql, QStringLiteral("SELECT * FROM TMPFQVUBALANCE ORDER BY codigo"));
}

// Away from its first page, the focus on the identification tabs locks the plan.
TEST_F(PruebaFoco, LaIdentificacionTomaElFocoYBloqueaElPlan) {
    ASSERT_GT(w_->CmbRuc->count(), 0);
    w_->CmbRuc->setCurrentIndex(0);
    for (int pagina : {0, 2}) {
        SCOPED_TRACE(pagina);
        w_->SSTab2->setCurrentIndex(pagina);
        w_->FraPlan->setEnabled(true);
        h_->HelpContextID = 0;
        Entra(w_->SSTab2);
        EXPECT_EQ(h_->HelpContextID, 1065);
        EXPECT_EQ(w_->FraPlan->isEnabled(), pagina == 0);
    }
}

TEST_F(PruebaFoco, ElBalanceDeComprobacionMuestraLaTablaDeTrabajo) {
    auto* grilla = Marco("Frame31")->findChild<Grilla*>(QStringLiteral("grdBalanceAPP"));
    ASSERT_TRUE(grilla);
    // The grid shows the rows the table holds now, not those it read at the load.
    Ejecuta("DELETE FROM TMPFQVUBALANCE WHERE codigo >= '5'");
    const int filas = Filas(QStringLiteral("TMPFQVUBALANCE"));
    ASSERT_GT(filas, 0);
    ASSERT_NE(grilla->Filas(), filas);
    w_->SSTab1->setCurrentIndex(1);
    Entra(w_->SSTab1);
    EXPECT_EQ(grilla->Filas(), filas);
}

struct CasoDeuda {
    const char* nombre;
    int mineria, hidrocarburos, rectifica, renta;
    const char *c127, *c506;
    bool abre137, abre141, abre145;
    int foco;        // 0: the focus stays on the tabs
    bool vaciaTodo;  // the ten tax-debt boxes end empty
};

class Deuda : public PruebaFoco, public testing::WithParamInterface<CasoDeuda> {};

TEST_P(Deuda, ReglasDeLaDeudaTributaria) {
    const CasoDeuda& c = GetParam();
    if (c.mineria >= 0) Responde("OptMineria", c.mineria);
    if (c.hidrocarburos >= 0) Responde("OptHidrocarburos", c.hidrocarburos);
    Responde("OptRectifica", c.rectifica);
    if (c.renta) w_->ChkRenta->setChecked(true);
    // Without the income tax, the ITF alone: a rectification of no concept keeps both.
    else if (c.rectifica == 1) {
        mensajes_->Responde(Msg::RSi);
        w_->ChkITF->setChecked(true);
    }
    ModeloCasillas& m = w_->Modelo();
    // Each box starts in the state the rule must change.
    const std::pair<int, bool> abiertas[] = {{137, c.abre137}, {141, c.abre141}, {145, c.abre145}};
    for (const auto& [n, abierta] : abiertas) {
        m.FijaHabilitada(n, !abierta);
        m.FijaFondoBlanco(n, !abierta);
    }
    m.FijaTexto(137, QStringLiteral("1"));
    m.FijaTexto(141, QStringLiteral("50"));
    m.FijaTexto(145, QStringLiteral("20"));
    m.FijaTexto(127, QString::fromLatin1(c.c127));
    if (*c.c506) m.FijaTexto(506, QString::fromLatin1(c.c506));
    w_->bRecienCargado = true;  // page 4 computes the balances all the same
    w_->SSTab1->setCurrentIndex(4);
    ASSERT_EQ(w_->SSTab1->currentIndex(), 4);
    validaciones_ = 0;
    mensajes_->Limpia();
    Entra(w_->SSTab1);

    EXPECT_EQ(validaciones_, c.rectifica == 1 && !c.renta ? 0 : 1);
    EXPECT_EQ(m.Habilitada(137), c.abre137);
    EXPECT_EQ(m.FondoBlanco(137), c.abre137);
    EXPECT_EQ(m.Habilitada(141), c.abre141);
    EXPECT_EQ(m.Habilitada(145), c.abre145);
    EXPECT_EQ(m.FondoBlanco(145), c.abre145);
    // A box the rule closes is emptied.
    const std::pair<int, bool> vacias[] = {{137, c.abre137}, {141, c.abre141}, {145, c.abre145}};
    for (const auto& [n, abierta] : vacias) {
        if (!abierta) {
            EXPECT_EQ(Cas(n), QString()) << n;
        }
    }
    EXPECT_EQ(Foco(), c.foco ? Caja(c.foco) : w_->SSTab1->tabBar());
    EXPECT_EQ(h_->HelpContextID, 1053);
    if (c.vaciaTodo)
        for (int n : {137, 138, 139, 142, 505, 146, 141, 144, 145, 180}) EXPECT_EQ(Cas(n), QString()) << n;
    else
        EXPECT_FALSE(Cas(505).isEmpty());
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

// 506 "1,000" leaves 139 to pay; 127 or 506 at 300 leaves 138 "(300)" in favour.
INSTANTIATE_TEST_SUITE_P(
    Identificacion, Deuda,
    testing::Values(CasoDeuda{"SaldoAPagar", -1, -1, 0, 0, "", "1,000", false, true, true, 141, false},
                    CasoDeuda{"SaldoAFavor", -1, -1, 0, 0, "", "(300)", true, false, false, 137, false},
                    CasoDeuda{"HidrocarburosAFavor", -1, 1, 0, 0, "300", "", true, true, false, 137, false},
                    CasoDeuda{"MineriaAFavor", 1, -1, 0, 0, "300", "", true, true, false, 137, false},
                    CasoDeuda{"MineriaSinSaldo", 1, -1, 0, 0, "", "", false, true, false, 141, false},
                    CasoDeuda{"RectificaRentaMineria", 1, -1, 1, 1, "300", "", true, true, false, 137, false},
                    CasoDeuda{"RectificaSoloITF", -1, -1, 1, 0, "", "(300)", false, false, false, 0, true}),
    [](const testing::TestParamInfo<CasoDeuda>& i) { return std::string(i.param.nombre); });

TEST_F(PruebaFoco, LosEstadosFinancierosAvisanDelAjustePorInflacion) {
    w_->SSTab1->setCurrentIndex(1);
    for (int p = 3; p <= 5; ++p) w_->SSTab3->setTabVisible(p, true);
    const struct {
        int convenio, monExt;
        bool historico;
        int avisos;
    } casos[] = {{1, 0, false, 2}, {1, 1, false, 0}, {0, 0, false, 0}, {1, 0, true, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.convenio << c.monExt << c.historico);
        Responde("OptConvEstab", c.convenio);
        Responde("OptContMonExt", c.monExt);
        w_->bHistorico = c.historico;
        w_->SSTab3->setCurrentIndex(3);
        mensajes_->Limpia();
        Entra(w_->SSTab3);
        Entra(w_->SSTab3);
        EXPECT_EQ(Avisos(kInflacion), c.avisos);
        if (c.avisos) {
            EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Exclamacion);
        }
    }
}

TEST_F(PruebaFoco, LosEstadosFinancierosEnfocanLaPrimeraCajaDeCadaPagina) {
    w_->SSTab1->setCurrentIndex(1);
    for (int p = 3; p <= 5; ++p) w_->SSTab3->setTabVisible(p, true);
    const struct {
        int plan, pagina, ayuda, casilla;
    } casos[] = {{2, 0, 1001, 359}, {2, 1, 1047, 401}, {1, 0, 1035, 300}, {1, 1, 1040, 331},
                 {2, 2, 1056, 461}, {2, 3, 1055, 0},   {2, 4, 1039, 0},   {2, 5, 1039, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.plan << " " << c.pagina);
        // The click on the answer takes the focus from the box the last page gave it.
        if (QWidget* f = Foco()) f->clearFocus();
        Responde("OptPlan", c.plan);
        w_->SSTab3->setCurrentIndex(c.pagina);
        h_->HelpContextID = 0;
        Entra(w_->SSTab3);
        EXPECT_EQ(h_->HelpContextID, c.ayuda);
        EXPECT_EQ(Foco(), c.casilla ? Caja(c.casilla) : w_->SSTab3->tabBar());
    }
}

// A click gives the focus before the page changes: the handler sees the new page.
TEST_F(PruebaFoco, UnClicEnLaPestanaVeLaPaginaElegida) {
    w_->bRecienCargado = false;
    w_->Modelo().FijaTexto(506, QStringLiteral("1,000"));
    w_->txtmail->setFocus();
    QTabBar* barra = w_->SSTab1->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(4).center());
    EXPECT_EQ(w_->SSTab1->currentIndex(), 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(h_->HelpContextID, 1053);
    EXPECT_EQ(Foco(), Caja(141));
}

TEST_F(PruebaFoco, VolverALaVentanaNoEsUnaNuevaEntrada) {
    Responde("OptConvEstab", 1);
    Responde("OptContMonExt", 0);
    w_->SSTab1->setCurrentIndex(1);
    w_->SSTab3->setTabVisible(3, true);
    w_->SSTab3->setCurrentIndex(3);
    mensajes_->Limpia();
    Entra(w_->SSTab3);
    ASSERT_EQ(Avisos(kInflacion), 1);
    // The notice's box took the window away and gave it back.
    EnviaFoco(w_->SSTab3, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    EnviaFoco(w_->SSTab3, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(Avisos(kInflacion), 1);
    EnviaFoco(w_->SSTab3, QEvent::FocusOut, Qt::TabFocusReason);
    EnviaFoco(w_->SSTab3, QEvent::FocusIn, Qt::BacktabFocusReason);
    EXPECT_EQ(Avisos(kInflacion), 2);
}

TEST_F(PruebaFoco, ElPunteroOcupadoNoQuedaNiAlFallarLaIdentificacion) {
    w_->SSTab1->setCurrentIndex(2);
    Qt::CursorShape durante = Qt::ArrowCursor;
    h_->validaContForm1 = [&] {
        if (const QCursor* c = QApplication::overrideCursor()) durante = c->shape();
        return false;
    };
    Entra(w_->SSTab1);
    EXPECT_EQ(durante, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(h_->HelpContextID, 1069) << "the page steps do not run after a failed check";
}

TEST_F(PruebaFoco, PaginasComplementariasYSusSubpestanas) {
    auto* nuevo = w_->findChild<QPushButton*>(QStringLiteral("cmdNoDomic(0)"));
    ASSERT_NE(nuevo, nullptr);
    w_->SSTab1->setCurrentIndex(5);
    w_->SSTab4->setCurrentIndex(1);
    const int ayudas[] = {1073, 1052, 1076, 1060, 1062, 1072, 1050, 1074, 1075, 1077, 3000, 3001, 3004, 3003};
    for (int p = 0; p < 14; ++p) {
        // The pages hold their sections' controls: the tab bar keeps the focus, as after a click on a tab.
        w_->SSTab4->tabBar()->setFocus(Qt::MouseFocusReason);
        w_->SSTab4->setCurrentIndex(p);
        EXPECT_EQ(h_->HelpContextID, ayudas[p]) << p;
        EXPECT_EQ(nuevo->isDefault(), p == 3) << p;
    }
    // Page 14 keeps the topic it had.
    w_->SSTab4->tabBar()->setFocus(Qt::MouseFocusReason);
    w_->SSTab4->setCurrentIndex(14);
    EXPECT_EQ(h_->HelpContextID, 3003);
    // Entering the main tabs takes the default away from "&Nuevo"; on page 5
    // the complementary tabs take the focus and give it back.
    w_->SSTab4->setCurrentIndex(3);
    Entra(w_->SSTab1);
    EXPECT_TRUE(nuevo->isDefault());
    w_->SSTab1->setCurrentIndex(0);
    Entra(w_->SSTab1);
    EXPECT_FALSE(nuevo->isDefault());

    const struct {
        const char* tab;
        int pagina, ayuda;
    } sub[] = {{"SSTab6", 1, 1074}, {"SSTab6", 0, 1074}, {"SSTab7", 1, 1075}, {"SSTab7", 0, 1075}};
    for (const auto& s : sub) {
        auto* t = w_->findChild<QTabWidget*>(QString::fromLatin1(s.tab));
        ASSERT_NE(t, nullptr) << s.tab;
        h_->HelpContextID = 0;
        t->setCurrentIndex(s.pagina);
        EXPECT_EQ(h_->HelpContextID, s.ayuda) << s.tab << s.pagina;
    }
    EXPECT_EQ(w_->findChild<QTabWidget*>(QStringLiteral("SSTab6"))->tabText(1), QStringLiteral("Desmedros"));
}

TEST_F(PruebaFoco, UnaCopiaEnviadaListaSusNoDomiciliados) {
    auto* grilla = w_->findChild<Grilla*>(QStringLiteral("grdGastos"));
    ASSERT_NE(grilla, nullptr);
    const QString ruc = QStringLiteral("20100000001");
    dbBase.Ejecuta(QStringLiteral("DELETE FROM PARAM WHERE Numero = '976' AND Argumento IN ('US', 'CL')"));
    Inserta(QStringLiteral("PARAM"), {{QStringLiteral("Numero"), QStringLiteral("976")},
                                      {QStringLiteral("Argumento"), QStringLiteral("US")},
                                      {QStringLiteral("Funcion"), QStringLiteral("ESTADOS UNIDOS DE NORTEAMERICA Y MAS")}});
    Inserta(QStringLiteral("PARAM"), {{QStringLiteral("Numero"), QStringLiteral("976")},
                                      {QStringLiteral("Argumento"), QStringLiteral("CL")},
                                      {QStringLiteral("Funcion"), QStringLiteral("CHILE")}});
    const struct {
        const char *correl, *ruc, *doc, *pais;
    } filas[] = {{"002", "20100000001", "A1", "US"}, {"002", "20100000001", "A2", "CL"},
                 {"001", "20100000001", "A3", "US"}, {"002", "20999999999", "A4", "US"}};
    for (const auto& f : filas)
        Inserta(QStringLiteral("HFQVUNODOMIC"),
                {{QStringLiteral("tip_doc_d"), 6}, {QStringLiteral("doc_id_d"), QString::fromLatin1(f.ruc)},
                 {QStringLiteral("Periodo"), sEjercicio}, {QStringLiteral("formulario"), sCodFormulario},
                 {QStringLiteral("Semana"), 0}, {QStringLiteral("correl"), QString::fromLatin1(f.correl)},
                 {QStringLiteral("tipo_doc"), QStringLiteral("06")}, {QStringLiteral("nro_doc"), QString::fromLatin1(f.doc)},
                 {QStringLiteral("tip_renta"), QStringLiteral("01")}, {QStringLiteral("cod_pais"), QString::fromLatin1(f.pais)}});
    w_->SSTab1->setCurrentIndex(5);

    // A working return keeps its own grid and topic.
    w_->SSTab4->setCurrentIndex(3);
    EXPECT_EQ(h_->HelpContextID, 1060);
    EXPECT_EQ(grilla->Filas(), 0);

    w_->SSTab4->setCurrentIndex(0);
    w_->bHistorico = true;
    w_->sCorrel = QStringLiteral("002");
    w_->TxtNumRuc->setText(ruc);
    w_->SSTab4->setCurrentIndex(3);
    EXPECT_EQ(h_->HelpContextID, 1055);
    ASSERT_EQ(grilla->Filas(), 2);
    QStringList paises;
    for (int i = 0; i < 2; ++i) paises << grilla->Valor(i, QStringLiteral("PAIS")).toString();
    paises.sort();
    EXPECT_EQ(paises, (QStringList{QStringLiteral("CHILE"), QStringLiteral("ESTADOS UNIDOS DE NORTEAMERICA")}));

    w_->SSTab4->setCurrentIndex(0);
    EXPECT_EQ(h_->HelpContextID, 1038);
}

TEST_F(PruebaFoco, ElNumeroDeOrdenSoloAceptaDigitos) {
    w_->fraNOrden->show();
    const struct {
        Qt::Key tecla;
        const char* texto;
        bool cambia;
    } teclas[] = {{Qt::Key_7, "7", true}, {Qt::Key_A, "7", false}, {Qt::Key_Period, "7", false},
                  {Qt::Key_3, "73", true}, {Qt::Key_Backspace, "7", true}, {Qt::Key_Minus, "7", false}};
    for (QLineEdit* orden : w_->TxtNumOrdenE) {
        orden->setFocus();
        for (const auto& t : teclas) {
            SCOPED_TRACE(testing::Message() << orden->objectName().toStdString() << " " << t.texto);
            w_->FijaAlgunCambio(false);
            QTest::keyClick(orden, t.tecla);
            EXPECT_EQ(orden->text(), QString::fromLatin1(t.texto));
            EXPECT_EQ(w_->AlgunCambio(), t.cambia);
        }
    }
    // Enter moves on as Tab does and types nothing.
    w_->TxtNumOrdenE[0]->setFocus();
    QTest::keyClick(w_->TxtNumOrdenE[0], Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(w_->TxtNumOrdenE[0]->text(), QStringLiteral("7"));
    EXPECT_EQ(Foco(), w_->TxtNumOrdenE[1]);
}

}  // namespace
