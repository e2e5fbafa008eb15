#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "AyudaPrueba.h"
#include "CausasBase.h"
#include "FormaDePagoZOV.h"
#include "TextoWin.h"
#include "identificacion/IdentificacionFQVH.h"

namespace {

const QString kSinInconsistencias = "La información de la declaración no presenta inconsistencias.";
const QString kPregunta = "¿La declaración ha sido modificada, desea guardar los cambios?";

// The consistency list as the program has it: it shows the message file and
// is accepted with "&Aceptar".
class ListaPrueba : public Ventana {
public:
    static inline QString texto;
    static inline int abiertas = 0;
    void Form_Load() override {
        ++abiertas;
        QStringList l;
        TextoWin::LeeLineas(sArchivoSalida, &l);
        texto = l.join('\n');
        sRespuesta = "A";
    }
};

class Comandos : public Declaracion {
protected:
    void SetUp() override {
        Declaracion::SetUp();
        Ventanas::Registra("FrmConsist", [] { return new ListaPrueba; });
        ListaPrueba::abiertas = 0;
        ListaPrueba::texto.clear();
        ASSERT_FALSE(dbBase
                         .Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) "
                                  "VALUES (6, ?, '2019', '0QVZ', 0, '1')",
                                  {kRuc})
                         .Hay());
        FilaDet("DET", kRuc, "461", "10000");
    }
    void TearDown() override {
        Ventanas::Quita("FrmConsist");
        Declaracion::TearDown();
    }
    void Pulsa(FrmQVH& w, const char* boton) { w.findChild<QPushButton*>(boton)->click(); }
    QString Guardada(int casilla) {
        return dbBase.Valor("SELECT i_valor FROM DET WHERE doc_id_d = ? AND casilla = ?", {kRuc, QString::number(casilla)})
            .toString();
    }
};

TEST_F(Comandos, ValidarMuestraLaListaConLosMensajes) {
    auto w = Abre();
    Pulsa(*w, "CmdValidar");
    EXPECT_EQ(ListaPrueba::abiertas, 1);
    EXPECT_TRUE(ListaPrueba::texto.contains("Determinación de la Deuda : Indique la forma de pago."))
        << ListaPrueba::texto.toStdString();
    EXPECT_FALSE(mensajes_->Contiene(kSinInconsistencias));
}

TEST_F(Comandos, GrabarGuardaLoQueMuestraLaVentanaYReabre) {
    {
        auto w = Abre();
        w->Modelo().FijaTexto(464, "4000");
        w->FormaDePagoZOV1->setFormapago("E");
        w->Opcion("OptITF")->Selecciona(0);
        w->Opcion("OptItan")->Selecciona(1);
        w->findChild<QCheckBox*>("chkItanPagos(1)")->setChecked(true);
        ASSERT_TRUE(w->AlgunCambio());
        mensajes_->Limpia();
        Pulsa(*w, "CmdGrabar");
        EXPECT_FALSE(w->AlgunCambio()) << mensajes_->Textos().toStdString();
        EXPECT_TRUE(mensajes_->Textos().contains("fue grabada")) << mensajes_->Textos().toStdString();
        EXPECT_EQ(Guardada(464), "4000");
        EXPECT_EQ(Guardada(113), "1770");
        // An untouched reorganisation date stores nothing.
        EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM DET WHERE casilla = '239'"));
    }
    auto w = Abre();
    const std::pair<int, const char*> esperado[] = {{461, "10,000"}, {464, "(4,000)"}, {466, "6,000"}, {113, "1,770"}};
    for (const auto& [n, t] : esperado) EXPECT_EQ(Caja(*w, n), t) << n;
    EXPECT_EQ(w->Opcion("OptItan")->Seleccion(), 1);
    EXPECT_TRUE(w->findChild<QCheckBox*>("chkItanPagos(1)")->isChecked());
}

// Every table that the save copies by position keeps its stored rows through
// a "Grabar" from the window: the load brings them into the work table and
// the window's own copy takes them back.
class GrabarAnexas : public Comandos, public ::testing::WithParamInterface<const char*> {};

TEST_P(GrabarAnexas, ConservaLasFilasGuardadas) {
    const QString tabla = QString::fromLatin1(GetParam());
    InsertaRellenando(tabla, {{"tip_doc_d", 6}, {"doc_id_d", kRuc}, {"periodo", "2019"}, {"formulario", "0QVZ"}});
    auto filas = [&tabla] { return dbBase.Valor("SELECT count(*) FROM " + tabla + " WHERE doc_id_d = ?", {kRuc}).toInt(); };
    ASSERT_EQ(filas(), 1);
    auto w = Abre();
    w->FormaDePagoZOV1->setFormapago("E");
    w->Opcion("OptITF")->Selecciona(0);
    mensajes_->Limpia();
    Pulsa(*w, "CmdGrabar");
    ASSERT_TRUE(mensajes_->Textos().contains("fue grabada")) << mensajes_->Textos().toStdString();
    EXPECT_EQ(filas(), 1);
}

INSTANTIATE_TEST_SUITE_P(Familias, GrabarAnexas,
                         ::testing::Values("FQVUCOLCAB", "FQVUCOLDET", "FQVUALQUILER", "FQVUEXPORTA", "FQVWGASINV",
                                           "FQVUNODOMIC", "FQVURTAFTEEXT", "FQVXIDERTA", "FQVWvehic"));

// A save the database refuses says why, with the system's number and text for
// the cause; nothing of it is stored and the window keeps what was typed, so
// that "Grabar" stores it all once the cause is gone.
class GrabarFalla : public Comandos, public CausaBase, public ::testing::WithParamInterface<CausaFallo> {
protected:
    int Alquileres() {
        return dbBase.Valor("SELECT count(*) FROM FQVUALQUILER WHERE doc_id_d = ?", {kRuc}).toInt();
    }
};

TEST_P(GrabarFalla, DiceLaCausaYNoGuardaNada) {
    const int numero = GetParam().numero;
    auto w = Abre();
    w->Modelo().FijaTexto(464, "4000");
    w->FormaDePagoZOV1->setFormapago("E");
    w->Opcion("OptITF")->Selecciona(0);
    // Rentals the save takes into their stored table, as an import leaves them.
    for (int i = 1; i <= 300; ++i)
        InsertaRellenando("TMPFQVUALQUILER",
                          {{"tip_doc_d", 6},
                           {"doc_id_d", kRuc},
                           {"periodo", "2019"},
                           {"formulario", "0QVZ"},
                           {"correl_pred", i},
                           {"des_identificacion", QString("PREDIO %1").arg(i).leftJustified(50, '.')}});
    ASSERT_TRUE(w->AlgunCambio());
    Provoca(numero, RutaBase());
    mensajes_->Limpia();
    Pulsa(*w, "CmdGrabar");
    Quita();
    EXPECT_TRUE(
        mensajes_->Contiene(QStringLiteral("Error Número : %1\n").arg(numero) + DescripcionJet(numero)))
        << mensajes_->Textos().toStdString();
    EXPECT_FALSE(mensajes_->Textos().contains("fue grabada"));
    EXPECT_TRUE(w->AlgunCambio());
    EXPECT_EQ(Guardada(464), "");
    EXPECT_EQ(Alquileres(), 0);

    mensajes_->Limpia();
    Pulsa(*w, "CmdGrabar");
    EXPECT_TRUE(mensajes_->Textos().contains("fue grabada")) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Guardada(464), "4000");
    EXPECT_EQ(Alquileres(), 300);
}

INSTANTIATE_TEST_SUITE_P(Causas, GrabarFalla, ::testing::ValuesIn(kCausasFallo),
                         [](const auto& i) { return std::string(i.param.nombre); });

// What a save does to the window shows on it: the tab of a failed check, and
// the Amazonía answers it clears while their tab is hidden.
TEST_F(Comandos, GrabarDejaSuHuellaEnLaVentana) {
    auto w = Abre();
    w->Opcion("OptRectifica")->Selecciona(0);
    w->Opcion("OptITF")->Selecciona(0);
    // The first page's own checks would bring the user back to it.
    w->Identificacion()->validaContForm1 = [] { return true; };
    w->Modelo().FijaTexto(208, "12345678901");
    w->SSTab1->setCurrentIndex(2);
    mensajes_->Limpia();
    Pulsa(*w, "CmdGrabar");
    EXPECT_TRUE(mensajes_->Contiene("El RUC del contador no es Válido.")) << mensajes_->Textos().toStdString();
    EXPECT_EQ(w->SSTab1->currentIndex(), 5);
    EXPECT_EQ(w->SSTab4->currentIndex(), 0);

    w->Modelo().FijaTexto(208, "");
    w->mkeFechaReorganiza->setText("15032019");
    w->SSTab2->setTabVisible(4, false);
    w->Opcion("OptZona")->Selecciona(1);
    w->TxtOfReg->setText("LIMA");
    mensajes_->Limpia();
    Pulsa(*w, "CmdGrabar");
    EXPECT_TRUE(mensajes_->Textos().contains("fue grabada")) << mensajes_->Textos().toStdString();
    EXPECT_EQ(w->Opcion("OptZona")->Seleccion(), -1);
    EXPECT_EQ(w->TxtOfReg->text(), "");
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM DET WHERE casilla IN ('811', '280')"));
    EXPECT_EQ(Guardada(239), "20190315");
}

TEST_F(Comandos, SalirConCambios) {
    struct Caso {
        int respuesta;
        bool itf;  // answered, so that a save passes its checks
        bool cierra;
        const char* guardado;
    } casos[] = {
        {Msg::RNo, false, true, "10000"},   // leaves without saving
        {Msg::RSi, false, false, "10000"},  // the save stops at a check: the window and its changes stay
        {Msg::RSi, true, true, "12000"},    // saves, then leaves
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta * 10 + c.itf);
        auto w = Abre();
        w->show();
        w->Modelo().FijaTexto(461, "12000");
        if (c.itf) w->Opcion("OptITF")->Selecciona(0);
        mensajes_->Limpia();
        mensajes_->Responde(c.respuesta);
        auto* salir = w->findChild<QPushButton*>("CmdCancelar");
        ASSERT_NE(salir, nullptr);
        EXPECT_EQ(salir->text(), "&Salir");
        salir->click();
        EXPECT_TRUE(mensajes_->Contiene(kPregunta));
        EXPECT_EQ(w->isVisible(), !c.cierra);
        EXPECT_EQ(Guardada(461), c.guardado);
        if (!c.cierra) {
            EXPECT_TRUE(mensajes_->Contiene("Debe indicar si tiene saldo por regularizar del ITF"));
            EXPECT_EQ(Caja(*w, 461), "12000");
        }
    }
}

// A stored mining, hydrocarbon or unaffected return keeps no casilla 113 (its
// save blanks the income tax): opened and left unchanged, it stays as stored.
TEST_F(Comandos, SalirDeUnaDeclaracionSinRentaOrdinariaNoLaMarcaInconsistente) {
    for (const char* respuesta : {"822", "820", "217"}) {
        SCOPED_TRACE(respuesta);
        Ejecuta("DELETE FROM DET");
        Ejecuta("UPDATE CAB SET estado = 0, cNumero = '1'");
        FilaDet("DET", kRuc, respuesta, "1");
        FilaDet("DET", kRuc, "803", "0");
        // Mining and hydrocarbons are asked under a stability agreement.
        if (QLatin1String(respuesta) != QLatin1String("217")) FilaDet("DET", kRuc, "804", "1");
        FilaDet("DET", kRuc, "469", "1000");
        iOpcionMenu = 1;
        auto w = Abre();
        w->show();
        mensajes_->Limpia();
        Pulsa(*w, "CmdCancelar");
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(mensajes_->Contiene(kPregunta));
        EXPECT_EQ(dbBase.Valor("SELECT estado || '|' || cNumero FROM CAB").toString(), "0|1") << Caja(*w, 113).toStdString();
    }
}

TEST_F(Comandos, SalirSinCambiosNoPregunta) {
    auto w = Abre();
    w->show();
    mensajes_->Limpia();
    w->close();  // the close box
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(mensajes_->Contiene(kPregunta));
}

// The tax the save stores is the tax the reopened return computes: once the
// Amazonía page is hidden its answers no longer give the rate, as the save
// does not keep them.
TEST_F(Comandos, LaTasaNoLeeLaPaginaAmazoniaOculta) {
    int agrario = -1;
    {
        auto w = Abre();
        w->FormaDePagoZOV1->setFormapago("E");
        w->Opcion("OptITF")->Selecciona(0);
        w->Opcion("OptDomiciliado")->Selecciona(1);
        for (const char* p : {"OptTipoCont", "OptInafectacion", "OptConvEstab", "OptBeneficiosTrib"}) w->Opcion(p)->Selecciona(0);
        ASSERT_TRUE(w->SSTab2->isTabVisible(4));
        for (const char* p : {"OptLeyAmazonia", "OptDomFiscal", "OptZona"}) w->Opcion(p)->Selecciona(1);
        w->Modelo().FijaTexto(461, "20000");
        ASSERT_EQ(Caja(*w, 113), "1,000");  // zone 2: 5 %
        w->Opcion("OptBeneficiosTrib")->Selecciona(1);
        for (int k = 0; k < w->cboBeneficiosTrib->count(); ++k)
            if (w->cboBeneficiosTrib->itemText(k).right(10).trimmed() == "1") agrario = k;
        ASSERT_GE(agrario, 0);
        w->cboBeneficiosTrib->setCurrentIndex(agrario);
        ASSERT_FALSE(w->SSTab2->isTabVisible(4));
        EXPECT_EQ(Caja(*w, 113), "3,000");  // the agrarian rate, 15 %
        mensajes_->Limpia();
        Pulsa(*w, "CmdGrabar");
        ASSERT_TRUE(mensajes_->Textos().contains("fue grabada")) << mensajes_->Textos().toStdString();
        EXPECT_EQ(Guardada(113), "3000");
    }
    auto w = Abre();
    EXPECT_EQ(w->cboBeneficiosTrib->currentIndex(), agrario);
    EXPECT_EQ(Caja(*w, 113), "3,000");
}

// A non-domiciled taxpayer and one with a stability agreement have no rate:
// casilla 113 stays as the answer left it, the hint gives no formula, and a
// tax typed by the taxpayer is not overwritten when the base changes.
TEST_F(Comandos, SinTasaLaRentaSeTeclea) {
    struct Caso {
        const char* par;
        int opcion;
    } casos[] = {{"OptDomiciliado", 0}, {"OptConvEstab", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.par);
        auto w = Abre();
        w->Opcion("OptDomiciliado")->Selecciona(1);
        w->Opcion("OptTipoCont")->Selecciona(0);
        w->Modelo().FijaTexto(461, "20000");
        ASSERT_EQ(Caja(*w, 113), "5,900");
        w->Opcion(c.par)->Selecciona(c.opcion);
        EXPECT_EQ(Caja(*w, 113), "");
        w->MuestraAyuda(113);
        EXPECT_EQ(w->TxtAyuda->text(), "");
        w->Modelo().FijaTexto(113, "1234");
        w->Modelo().FijaTexto(461, "30000");
        EXPECT_EQ(Caja(*w, 110), "30,000");
        EXPECT_EQ(Caja(*w, 113), "1234");
        // Saved and opened again, the typed tax is the one the return keeps.
        w->FormaDePagoZOV1->setFormapago("E");
        w->Opcion("OptITF")->Selecciona(0);
        w->Identificacion()->validaContForm1 = [] { return true; };
        mensajes_->Limpia();
        Pulsa(*w, "CmdGrabar");
        ASSERT_TRUE(mensajes_->Textos().contains("fue grabada")) << mensajes_->Textos().toStdString();
        EXPECT_EQ(Guardada(113), "1234");
        w.reset();
        w = Abre();
        EXPECT_EQ(Caja(*w, 113), "1,234");
        EXPECT_EQ(Caja(*w, 110), "30,000");
    }
}

// The identification answers act on the boxes of the real window.
TEST_F(Comandos, RespuestasDeIdentificacionCambianLasCasillas) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    ASSERT_NE(w.Identificacion(), nullptr);
    EXPECT_EQ(IdentificacionFQVH::Conecta(&w), w.Identificacion());  // one set of handlers
    // Every answer control the handlers reach is on the window (frames and labels are only greyed).
    for (const QString& f : w.Identificacion()->Faltantes())
        EXPECT_TRUE(f.startsWith("Frame") || f.startsWith("Label1(")) << f.toStdString();
    // A taxpayer without a stored return.
    int i = 0;
    while (i < w.CmbRuc->count() && (w.CmbRuc->itemText(i).startsWith(kRuc) || w.CmbRuc->itemText(i).trimmed().isEmpty())) ++i;
    ASSERT_LT(i, w.CmbRuc->count());
    w.CmbRuc->setCurrentIndex(i);
    w.CmbRuc_Click();
    w.Opcion("OptDomiciliado")->Selecciona(1);
    w.Modelo().FijaTexto(461, "10000");
    w.Modelo().FijaTexto(464, "4000");
    ASSERT_EQ(Caja(w, 113), "1,770");
    // Exoneration takes the rate to 0 and back.
    w.Opcion("OptTipoCont")->Selecciona(1);
    EXPECT_EQ(Caja(w, 113), "0");
    w.Opcion("OptTipoCont")->Selecciona(0);
    EXPECT_EQ(Caja(w, 113), "1,770");
    // Inafectation empties the balance boxes and the tax.
    for (int n : {137, 138, 139, 505, 146, 180}) w.Modelo().FijaTexto(n, "1");
    w.Opcion("OptInafectacion")->Selecciona(1);
    for (int n : {137, 138, 139, 505, 146, 180}) EXPECT_EQ(Caja(w, n), "") << n;
    // Its tax page holds no figure, as its save stores none there.
    EXPECT_EQ(Caja(w, 113), "");
    EXPECT_FALSE(w.SSTab1->isTabEnabled(2));
}

}  // namespace
