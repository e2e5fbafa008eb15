// Page changes: the taxpayer gate, the identification checks, the plan lock
// and the help topics.
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <memory>

#include "Entorno.h"
#include "FrmQVH.h"
#include "Mensajes.h"
#include "ParOpciones.h"
#include "identificacion/IdentificacionFQVH.h"
#include "VentanaIdent.h"

namespace {

class PruebaPestanas : public PruebaVentanaIdent {};

TEST_F(PruebaPestanas, SinContribuyenteNoSeSaleDeLaPrimeraPagina) {
    w_->CmbRuc->setCurrentIndex(-1);
    w_->SSTab2->setCurrentIndex(2);
    EXPECT_EQ(w_->SSTab2->currentIndex(), 0);
    EXPECT_EQ(w_->SSTab1->currentIndex(), 0);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("Debe seleccionar un Contribuyente."));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
}

TEST_F(PruebaPestanas, AyudaPorPaginaYBloqueoDelPlan) {
    ASSERT_GT(w_->CmbRuc->count(), 0);
    w_->CmbRuc->setCurrentIndex(0);
    w_->Opcion(QStringLiteral("OptPlan"))->Selecciona(2);
    const struct {
        int pagina, ayuda;
    } casos[] = {{2, 1066}, {4, 1064}, {5, 1068}, {0, 1065}};
    for (const auto& c : casos) {
        w_->SSTab2->setCurrentIndex(c.pagina);
        EXPECT_EQ(h_->HelpContextID, c.ayuda) << c.pagina;
    }
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_FALSE(w_->FraPlan->isEnabled());
    EXPECT_FALSE(w_->Opcion(QStringLiteral("OptPlan"))->Boton(1)->isEnabled());
}

TEST_F(PruebaPestanas, FallaDeLaIdentificacionVuelveALaPrimeraPagina) {
    int llamadas = 0;
    h_->validaContForm1 = [&] {
        ++llamadas;
        Mensajes::Error(QStringLiteral("falta una respuesta"));
        return false;
    };
    w_->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(w_->SSTab1->currentIndex(), 0);
    EXPECT_EQ(llamadas, 1);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);

    // The financial-statements notice comes every time, before the checks.
    h_->validaContForm1 = [] { return true; };
    const QString aviso = QStringLiteral("La información del Resumen de los EEFF deben ser formulados de acuerdo a las "
                                         "Normas y Principios contables los ajustes para determinar la base tributaria "
                                         "deben ser consignados en las Casilla de Adiciones y Deducciones");
    for (int vez = 0; vez < 2; ++vez) {
        mensajes_->Limpia();
        w_->SSTab1->setCurrentIndex(1);
        EXPECT_EQ(w_->SSTab1->currentIndex(), 1);
        EXPECT_TRUE(mensajes_->Contiene(aviso));
        EXPECT_EQ(h_->HelpContextID, 1054);
        w_->SSTab1->setCurrentIndex(0);
    }
}
}  // namespace

namespace {
// With the window's real checks, an unanswered new return stays on page 0.
TEST_F(PruebaPestanas, LasComprobacionesRealesRetienenUnaDeclaracionSinResponder) {
    w_->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(w_->SSTab1->currentIndex(), 0);
    EXPECT_FALSE(mensajes_->mensajes.empty());
}
}  // namespace

namespace {
// Attached before the load, the handlers follow the answers the load selects.
TEST_F(PruebaPestanas, ConectadoAntesDeCargarSigueLasRespuestasDeLaCarga) {
    FrmQVH w;
    auto* h = IdentificacionFQVH::Conecta(&w);
    w.iAccion = 0;
    w.Form_Load();
    EXPECT_EQ(h->sLeyAmazonia, QStringLiteral("0"));
    EXPECT_EQ(h->sUbicAmazonia, QStringLiteral("0"));
}
}  // namespace
