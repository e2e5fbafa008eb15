// A return answered the way a company answers it, its details filled through
// their own windows, saved and opened again from "Modificar": every control
// of every page comes back as the save left it, opening and leaving changes
// no stored row, a second "Grabar" with no edit stores what the first stored,
// and "Validar" says the same before the save and after the reopen. The
// load restores what was stored: it never replays what a changed answer does
// to the data (emptying boxes, deleting rows).
#include "AnexoActivo.h"
#include "CajaFecha.h"
#include "Consiente.h"
#include "Envio.h"
#include "MDIFrm.h"
#include "OpcionSiNo.h"
#include "PestanaBalanceFQVH.h"
#include "PuntoFijo.h"
#include "TextoWin.h"
#include "VentanaAnexo.h"
#include "frmDetalleBalance.h"
#include "frmTransferencia.h"

namespace {

class PuntoFijo;
using Paso = std::function<void(PuntoFijo&, FrmQVH&)>;

struct Perfil {
    const char* nombre;
    std::vector<Paso> pasos;  // in the order the user gives them
    // An answer changed on the saved return, and what its data step removes:
    // queries that count those rows.
    std::vector<Paso> cambio = {};
    std::vector<const char*> quitadas = {};
};
void PrintTo(const Perfil& p, std::ostream* os) { *os << p.nombre; }

class PuntoFijo : public VentanaPuntoFijo, public ::testing::WithParamInterface<Perfil> {
protected:
    void SetUp() override {
        VentanaPuntoFijo::SetUp();
        ConsienteBorrados(*mensajes_);
    }
};

// ---- Answers, as the user gives them ----

Paso Op(const char* par, int boton) {
    return [=](PuntoFijo&, FrmQVH& w) { PuntoFijo::Responde(w, par, boton); };
}
Paso Item(const char* combo, const char* codigo) {
    return [=](PuntoFijo&, FrmQVH& w) { PuntoFijo::Item(w, combo, codigo); };
}
Paso Tecla(int casilla, const char* texto) {
    return [=](PuntoFijo&, FrmQVH& w) {
        PuntoFijo::Casilla(w, casilla, QString::fromLatin1(texto));
        w.txtValor(casilla)->clearFocus();
    };
}
Paso Texto(const char* caja, const char* texto) {
    return [=](PuntoFijo&, FrmQVH& w) { PuntoFijo::Texto(w, caja, QString::fromUtf8(texto)); };
}
// A list or check box a later answer has greyed: it holds no choice.
Paso Vacio(const char* control) {
    return [=](PuntoFijo&, FrmQVH& w) {
        QWidget* c = w.findChild<QWidget*>(QString::fromLatin1(control));
        ASSERT_NE(c, nullptr) << control;
        EXPECT_FALSE(c->isEnabled()) << control;
        if (auto* cb = qobject_cast<QComboBox*>(c)) {
            EXPECT_LE(cb->currentIndex(), 0) << control;
        }
        if (auto* ch = qobject_cast<QCheckBox*>(c)) {
            EXPECT_FALSE(ch->isChecked()) << control;
        }
    };
}
Paso Tilda(const char* caja) {
    return [=](PuntoFijo&, FrmQVH& w) { PuntoFijo::Marca(w, caja); };
}
Paso Asistente(int casilla, const char* clase, const char* caja, const char* monto) {
    return [=](PuntoFijo& t, FrmQVH& w) { t.Asistente(w, casilla, clase, caja, monto); };
}
Paso Contrato() {
    return [](PuntoFijo& t, FrmQVH& w) { t.Contrato(w); };
}
Paso Ubigeo(const char* codigo) {
    return [=](PuntoFijo& t, FrmQVH& w) { t.Ubigeo(w, codigo); };
}
Paso Donacion() {
    return [](PuntoFijo& t, FrmQVH& w) {
        t.ListaCasilla(w, 227, "frmListDetDonaciones", "frmDetalleDonaciones",
                       Llenados::Donacion("20600000013", "15062019", "1500"));
    };
}
Paso Empresa() {
    return [](PuntoFijo& t, FrmQVH& w) {
        t.ListaCasilla(w, 278, "frmListaDetEmpReorg", "frmDetEmpresasReorg", [](QDialog* d) {
            Caja(d, "txtNumDoc", Llenados::kTercero);
            Caja(d, "TxtRazon", QStringLiteral("EMPRESA ABSORBIDA SA"));
        });
    };
}
Paso Vende(const char* monto) {
    return [=](PuntoFijo& t, FrmQVH& w) { t.Ventas(w, QString::fromLatin1(monto)); };
}

std::vector<Paso> operator+(std::vector<Paso> a, const std::vector<Paso>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The general page, in the order of its questions.
std::vector<Paso> Generales(int domicilio, int regimen, int itf, int balance) {
    return {Op("OptRectifica", 0), Op("OptDomiciliado", domicilio), Op("OpRegRenta", regimen),
            Op("OptITF", itf), Op("OptActEco", balance)};
}
// A domiciled company of the general regime under no special rule.
const std::vector<Paso> kRegimenComun = {Op("OptTipoCont", 0), Op("OptInafectacion", 0),
                                         Op("OptConvEstab", 0), Op("OptBeneficiosTrib", 0),
                                         Op("OptDonaciones", 0)};
const std::vector<Paso> kSinReorganizacion = {Op("OptReorganizacion", 0), Op("OptItan", 0)};
const std::vector<Paso> kSinAmazonia = {Op("OptLeyAmazonia", 0), Op("OptUbicAmazonia", 0)};
const std::vector<Paso> kComun = Generales(1, 1, 1, 0) + kRegimenComun;
// The ITAN paid and its annex presented: the two uses of its payments.
const std::vector<Paso> kItanConAnexo = {Op("OptReorganizacion", 0), Op("OptItan", 1), Op("OptItanAnexo", 1)};
Paso Credito126() { return Asistente(126, "FrmAnexo126", "TxtUtilSaldo(1)", "300"); }

const std::vector<Perfil>& Perfiles() {
    static const std::vector<Perfil> p = {
        {"ColaboracionConContratos", kComun + kSinReorganizacion + kSinAmazonia +
                                         std::vector<Paso>{Op("OptColab", 1), Contrato(), Vende("30000")}},
        {"ColaboracionSinContratos",
         kComun + kSinReorganizacion + kSinAmazonia + std::vector<Paso>{Op("OptColab", 0), Vende("30000")}},
        {"Donaciones",
         Generales(1, 1, 1, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                               Op("OptBeneficiosTrib", 0), Op("OptDonaciones", 1), Donacion()} +
             kSinReorganizacion + kSinAmazonia + std::vector<Paso>{Vende("30000")}},
        {"ReorganizacionConEmpresas",
         kComun + kSinAmazonia +
             std::vector<Paso>{Op("OptReorganizacion", 1), Item("cboTipoReorganizacion", "1"),
                               Texto("mkeFechaReorganiza", "15/06/2019"), Empresa(), Op("OptItan", 0),
                               Vende("30000")}},
        {"ItanSinAnexo",
         kComun + kSinAmazonia +
             std::vector<Paso>{Op("OptReorganizacion", 0), Op("OptItan", 1), Op("OptItanAnexo", 0),
                               Asistente(131, "FrmAnexo131", "TxtUtilSaldo(4)", "40"), Tecla(279, "0"),
                               Vende("30000")}},
        {"ItanCreditoLuegoGasto", kComun + kSinAmazonia + kItanConAnexo +
                                      std::vector<Paso>{Tilda("chkItanPagos(1)"), Credito126(),
                                                        Tilda("chkItanPagos(0)"), Vende("30000")}},
        {"ItanGastoLuegoCredito", kComun + kSinAmazonia + kItanConAnexo +
                                      std::vector<Paso>{Tilda("chkItanPagos(0)"), Tilda("chkItanPagos(1)"),
                                                        Credito126(), Vende("30000")}},
        {"ItanSoloGasto",
         kComun + kSinAmazonia + kItanConAnexo + std::vector<Paso>{Tilda("chkItanPagos(0)"), Vende("30000")}},
        {"ReorganizacionEItanCredito",
         kComun + kSinAmazonia +
             std::vector<Paso>{Op("OptReorganizacion", 1), Item("cboTipoReorganizacion", "2"),
                               Texto("mkeFechaReorganiza", "01/03/2019"), Empresa(), Op("OptItan", 1),
                               Op("OptItanAnexo", 1), Tilda("chkItanPagos(1)"), Credito126()}},
        {"AmazoniaLeyZona2",
         kComun + kSinReorganizacion +
             std::vector<Paso>{Op("OptLeyAmazonia", 1), Op("OptDomFiscal", 1), Op("OptZona", 1),
                               Ubigeo("160101"), Texto("TxtOfReg", "IQUITOS"), Texto("TxtFicha", "12"),
                               Texto("TxtFolio", "3"), Texto("TxtAsiento", "A1"),
                               Texto("TxtActFijAmazonia", "150000"), Vende("30000")}},
        {"AmazoniaUbicacionSinDomicilio",
         kComun + kSinReorganizacion +
             std::vector<Paso>{Op("OptLeyAmazonia", 0), Op("OptUbicAmazonia", 1), Op("OptDomFiscal", 0),
                               Vende("30000")}},
        {"AmazoniaUbicacionZona1",
         kComun + kSinReorganizacion +
             std::vector<Paso>{Op("OptLeyAmazonia", 0), Op("OptUbicAmazonia", 1), Op("OptDomFiscal", 1),
                               Op("OptZona", 0), Ubigeo("250101"), Texto("TxtOfReg", "PUCALLPA"),
                               Texto("TxtFicha", "7"), Texto("TxtFolio", "8"), Texto("TxtAsiento", "B2"),
                               Texto("TxtActFijAmazonia", "90000"), Vende("30000")}},
        {"BeneficioFrontera",
         Generales(1, 1, 1, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                               Op("OptBeneficiosTrib", 1), Item("cboBeneficiosTrib", "3"),
                               Op("OptDonaciones", 0)} +
             kSinReorganizacion +
             std::vector<Paso>{Op("OptLeyAmazonia", 1), Op("OptDomFiscal", 1), Op("OptZona", 0),
                               Ubigeo("250101"), Texto("TxtOfReg", "PUCALLPA"), Texto("TxtFicha", "7"),
                               Texto("TxtFolio", "8"), Texto("TxtAsiento", "B2"),
                               Texto("TxtActFijAmazonia", "90000"), Vende("30000")}},
        {"BeneficioOtros",
         Generales(1, 1, 1, 1) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                               Op("OptBeneficiosTrib", 1), Item("cboBeneficiosTrib", "9"),
                               Tecla(201, "REGIMEN ESPECIAL"), Op("OptDonaciones", 0)} +
             kSinReorganizacion + kSinAmazonia + std::vector<Paso>{Vende("30000")}},
        {"Exonerado", Generales(1, 1, 1, 0) +
                          std::vector<Paso>{Op("OptTipoCont", 1), Item("cboBaseLegalExonera", "5"),
                                            Tecla(216, "LEY 99999")} +
                          kSinReorganizacion + std::vector<Paso>{Vende("30000")}},
        {"Inafecto", Generales(1, 1, 1, 0) + std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 1),
                                                               Item("cboBaseLegalInafecta", "6"),
                                                               Tecla(222, "OTRA NORMA"), Vende("30000")}},
        {"NoDomiciliado",
         Generales(0, 1, 1, 0) + std::vector<Paso>{Op("OptDonaciones", 0), Op("OptItan", 0), Vende("30000")}},
        {"ConvenioMineria",
         Generales(1, 1, 1, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 1),
                               Tecla(224, "12345678"), Op("OptContMonExt", 1), Op("OptDecPagMonExt", 2),
                               Op("OptDonaciones", 0), Op("OptHidrocarburos", 0), Op("OptMineria", 1),
                               Tecla(228, "2"), Tecla(238, "1")} +
             kSinReorganizacion + std::vector<Paso>{Vende("30000")}},
        {"ConvenioHidrocarburos",
         Generales(1, 1, 0, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 1),
                               Tecla(224, "87654321"), Op("OptContMonExt", 0), Op("OptDonaciones", 0),
                               Op("OptHidrocarburos", 1), Tecla(275, "1"), Tecla(276, "2"), Tecla(277, "3")} +
             kSinReorganizacion + std::vector<Paso>{Vende("30000")}},
        {"RectificaRenta", std::vector<Paso>{Op("OptITF", 1), Op("OptRectifica", 1), Tilda("ChkRenta"),
                                             Op("OptDomiciliado", 1), Op("OpRegRenta", 1)} +
                               kRegimenComun + kSinReorganizacion + kSinAmazonia +
                               std::vector<Paso>{Vende("30000")}},
        // The ITF answered "No" before the rectification greyed it: its boxes stay closed.
        {"RectificaRentaItfNo", std::vector<Paso>{Op("OptITF", 0), Op("OptRectifica", 1), Tilda("ChkRenta"),
                                                  Op("OptDomiciliado", 1), Op("OpRegRenta", 2)} +
                                    kRegimenComun + kSinReorganizacion + kSinAmazonia +
                                    std::vector<Paso>{Vende("30000")}},
        {"RectificaItf", std::vector<Paso>{Op("OptRectifica", 1), Tilda("ChkITF"), Op("OpRegRenta", 1),
                                           Op("OptITF", 1), Tecla(155, "40"), Tecla(156, "10")}},
        {"RectificaAmbos", std::vector<Paso>{Op("OptRectifica", 1), Tilda("ChkRenta"), Tilda("ChkITF"),
                                             Op("OptDomiciliado", 1), Op("OpRegRenta", 2), Op("OptITF", 1)} +
                               kRegimenComun + kSinReorganizacion + kSinAmazonia +
                               std::vector<Paso>{Vende("30000")}},
        {"EstadoDeResultadosVacio", kComun + kSinReorganizacion + kSinAmazonia},
        // A list or an ITAN use chosen, then a later answer greys it: the
        // answer's handler empties it as it greys it, so nothing of it is
        // stored and the reopen shows it greyed and empty.
        {"BeneficioLuegoExonerado",
         Generales(1, 1, 1, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                               Op("OptBeneficiosTrib", 1), Item("cboBeneficiosTrib", "9"),
                               Tecla(201, "REGIMEN ESPECIAL"), Op("OptTipoCont", 1), Vacio("cboBeneficiosTrib"),
                               Item("cboBaseLegalExonera", "1")} +
             kSinReorganizacion + std::vector<Paso>{Vende("30000")}},
        {"ReorganizacionEItanLuegoInafecto",
         kComun + kSinAmazonia +
             std::vector<Paso>{Op("OptReorganizacion", 1), Item("cboTipoReorganizacion", "1"),
                               Texto("mkeFechaReorganiza", "15/06/2019"), Op("OptItan", 1), Op("OptItanAnexo", 1),
                               Tilda("chkItanPagos(0)"), Tilda("chkItanPagos(1)"), Op("OptInafectacion", 1),
                               Vacio("cboTipoReorganizacion"), Vacio("chkItanPagos(0)"), Vacio("chkItanPagos(1)"),
                               Item("cboBaseLegalInafecta", "1"), Vende("30000")}},
        // An answer the rectification greys makes the load give the answers
        // twice; the second time starts, like the first, from the answers
        // the window is designed with.
        {"NoDomiciliadoEnRectificacion",
         std::vector<Paso>{Op("OptITF", 1), Op("OptRectifica", 1), Tilda("ChkRenta"), Op("OptDomiciliado", 0),
                           Op("OpRegRenta", 1), Op("OptDonaciones", 0), Op("OptItan", 0), Vende("30000")}},
        // The Amazonía answered, then its page hidden by the inafectation:
        // the save leaves its answers out and the page as a reopen shows it.
        {"AmazoniaLuegoInafecto",
         kComun + std::vector<Paso>{Op("OptUbicAmazonia", 1), Op("OptInafectacion", 1),
                                    Item("cboBaseLegalInafecta", "6"), Tecla(222, "OTRA NORMA"), Vende("30000")}},
        // A loss shows the loss-carry frame; the exoneration answered "Si"
        // hides it and taking the answer back shows it again, as a reopen
        // shows it: the save stores the choice and the next save the same.
        {"PerdidaConExoneracionRetirada",
         kComun + kSinReorganizacion + kSinAmazonia +
             std::vector<Paso>{[](PuntoFijo& t, FrmQVH& w) {
                                   t.AlMostrarDeducciones105({Llenados::Deduccion("27", "600")});
                                   PuntoFijo::Enter(w, 105);
                               },
                               Op("OptTipoCont", 1), Op("OptTipoCont", 0), Op("OptInafectacion", 0),
                               Op("OptConvEstab", 0), Op("OptBeneficiosTrib", 0), Op("OptDonaciones", 0)}},
        {"ItanTildadoLuegoSinItan",
         kComun + kSinAmazonia + kItanConAnexo +
             std::vector<Paso>{Tilda("chkItanPagos(0)"), Op("OptItan", 0), Vacio("chkItanPagos(0)"), Vende("30000")}},
    };
    return p;
}

// New, answered, saved; opened and left; opened and looked through; opened
// and saved again with no edit.
TEST_P(PuntoFijo, ReabiertaYGrabadaSinCambiosQuedaComoSeGuardo) {
    QStringList validaAntes, vista, guardado;
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (size_t i = 0; i < GetParam().pasos.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i);
            GetParam().pasos[i](*this, w);
            if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        }
        ClicEnPestana(w.SSTab1, 0);
        validaAntes = Valida(w);
        Graba(w);
        CabeceraYDetalleAcuerdan();
        guardado = Guardado();
        RecorrePaginas(w);
        vista = Estado(w);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Guardado(), guardado) << "looking through the pages after the save stored something";

    Modifica([&](FrmQVH& w) {
        EXPECT_FALSE(w.AlgunCambio());
        const QStringList validaDespues = Valida(w);
        EXPECT_EQ(validaDespues, validaAntes) << Diferencias(validaAntes, validaDespues);
        Sale(w);
    });
    EXPECT_EQ(Guardado(), guardado) << "opened and left:\n" << Diferencias(guardado, Guardado());

    Modifica([&](FrmQVH& w) {
        RecorrePaginas(w);
        EXPECT_EQ(Estado(w), vista) << "reopened:\n" << Diferencias(vista, Estado(w));
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });

    Modifica([&](FrmQVH& w) {
        Graba(w);
        Sale(w);
    });
    EXPECT_EQ(Guardado(), guardado) << "saved again:\n" << Diferencias(guardado, Guardado());
    CabeceraYDetalleAcuerdan();
}

INSTANTIATE_TEST_SUITE_P(Respuestas, PuntoFijo, ::testing::ValuesIn(Perfiles()),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Answers another answer has undone, and figures a save leaves out: what
// the window computes or checks from them is what a reopen computes or
// checks, so "Validar" says the same and an idle save stores the same rows.
class MismasFilas : public PuntoFijo {};

TEST_P(MismasFilas, ReabiertaYGrabadaSinCambiosGuardaLasMismasFilas) {
    QStringList validaAntes, guardado;
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (size_t i = 0; i < GetParam().pasos.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i);
            GetParam().pasos[i](*this, w);
            if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        }
        ClicEnPestana(w.SSTab1, 0);
        validaAntes = Valida(w);
        Graba(w);
        guardado = Guardado();
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_FALSE(HasFatalFailure());
    Modifica([&](FrmQVH& w) {
        const QStringList validaDespues = Valida(w);
        EXPECT_EQ(validaDespues, validaAntes) << Diferencias(validaAntes, validaDespues);
        Graba(w);
        Sale(w);
    });
    EXPECT_EQ(Guardado(), guardado) << "saved again:\n" << Diferencias(guardado, Guardado());
}

const std::vector<Perfil>& Deshechas() {
    static const std::vector<Perfil> p = {
        // The exoneration "Si" given before the domicile, which opens the
        // inafectation; its "Si" clears the exoneration, and answered "No"
        // again leaves it unanswered: the payment-on-account rate (610) is
        // not an exonerated one, also after the MYPE check has recomputed it.
        {"ExoneracionQuitadaPorInafectacion",
         std::vector<Paso>{Op("OptRectifica", 0), Op("OpRegRenta", 2), Op("OptITF", 1), Op("OptActEco", 0),
                           Op("OptTipoCont", 1), Op("OptDomiciliado", 1), Op("OptTipoCont", 0),
                           Op("OptInafectacion", 1), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                           Op("OptBeneficiosTrib", 0),
                           Op("OptDonaciones", 0)} +
             kSinReorganizacion + kSinAmazonia},
        // A rectification of the ITF alone stores none of the income tax's
        // figures and answers; the checks on them cannot decide the header's
        // state. MYPE with sales above 1700 UIT, typed before the
        // rectification left the income tax out:
        {"IngresosMypeSobreElLimite", Generales(1, 2, 1, 0) + kRegimenComun + kSinReorganizacion + kSinAmazonia +
                                          std::vector<Paso>{Vende("9000000"), Op("OptRectifica", 1), Tilda("ChkITF"),
                                                            Tecla(155, "40"), Tecla(156, "10")}},
        // The derivative loss answered "Si" with no loss-carry system chosen.
        {"PerdidaDerivadosSinSistema", kComun + kSinReorganizacion + kSinAmazonia +
                                           std::vector<Paso>{Vende("30000"), Op("optIns", 1), Op("OptRectifica", 1),
                                                             Tilda("ChkITF"), Tecla(155, "40"), Tecla(156, "10")}},
    };
    return p;
}
INSTANTIATE_TEST_SUITE_P(Deshechas, MismasFilas, ::testing::ValuesIn(Deshechas()),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The rectification answered "Si" then "No" under an inafectation opens
// nothing the inafectation closed; the inafectation taken back opens the
// reorganisation page again, and a list chosen there comes back stored: a
// "Grabar" with no edit stores the same rows and "Validar" says the same.
class FilasFijas : public PuntoFijo {};

const std::vector<Perfil>& ListasCerradas() {
    static const std::vector<Perfil> p = {
        {"ReorganizacionTrasRectificarInafecto",
         Generales(1, 1, 1, 0) + std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 1),
                                                   Item("cboBaseLegalInafecta", "1"), Op("OptRectifica", 1),
                                                   Op("OptRectifica", 0), Op("OptInafectacion", 0),
                                                   Op("OptTipoCont", 0), Op("OptConvEstab", 0), Op("OptBeneficiosTrib", 0),
                                                   Op("OptDonaciones", 0), Op("OptReorganizacion", 1),
                                                   Item("cboTipoReorganizacion", "1"),
                                                   Texto("mkeFechaReorganiza", "15/06/2019"), Empresa(),
                                                   Op("OptItan", 0)} +
             kSinAmazonia + std::vector<Paso>{Vende("30000")}},
        {"ItanTrasRectificarInafecto",
         Generales(1, 1, 1, 0) + std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 1),
                                                   Item("cboBaseLegalInafecta", "1"), Op("OptRectifica", 1),
                                                   Op("OptRectifica", 0), Op("OptInafectacion", 0),
                                                   Op("OptTipoCont", 0), Op("OptConvEstab", 0), Op("OptBeneficiosTrib", 0),
                                                   Op("OptDonaciones", 0), Op("OptReorganizacion", 0),
                                                   Op("OptItan", 1), Op("OptItanAnexo", 1),
                                                   Tilda("chkItanPagos(0)")} +
             kSinAmazonia + std::vector<Paso>{Vende("30000")}},
    };
    return p;
}

TEST_P(FilasFijas, ReabiertaYGrabadaSinCambiosGuardaLasMismasFilas) {
    QStringList validaAntes, guardado;
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (size_t i = 0; i < GetParam().pasos.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i);
            GetParam().pasos[i](*this, w);
            if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        }
        ClicEnPestana(w.SSTab1, 0);
        validaAntes = Valida(w);
        Graba(w);
        guardado = Guardado();
        Sale(w);
    });
    ASSERT_FALSE(HasFatalFailure());
    Modifica([&](FrmQVH& w) {
        const QStringList validaDespues = Valida(w);
        EXPECT_EQ(validaDespues, validaAntes) << Diferencias(validaAntes, validaDespues);
        Graba(w);
        Sale(w);
    });
    EXPECT_EQ(Guardado(), guardado) << "saved again:\n" << Diferencias(guardado, Guardado());
    CabeceraYDetalleAcuerdan();
}

INSTANTIATE_TEST_SUITE_P(ListasCerradas, FilasFijas, ::testing::ValuesIn(ListasCerradas()),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---- Beyond the identification answers: the registers, the casilla
// assistants and lists, the trial balance, the annexes, the complementary
// page and the payment, each as the user fills them ----

// A window opened from a casilla with Enter, worked by its script.
Paso Dialogo(int casilla, const char* clase, PuntoFijo::Guion g) {
    return [=](PuntoFijo& t, FrmQVH& w) {
        t.AlMostrar(QString::fromLatin1(clase), g);
        PuntoFijo::Enter(w, casilla);
    };
}
// A casilla's assistant opened with Enter, its boxes typed, accepted with its button.
Paso Montos(int casilla, const char* clase, std::vector<std::pair<const char*, const char*>> cajas,
            const char* aceptar = "CmdGrabar") {
    return Dialogo(casilla, clase, [=](QDialog* a) {
        for (const auto& [caja, monto] : cajas) Teclea(a, caja, monto);
        Pulsa(a, QString::fromLatin1(aceptar));
    });
}
// A register's question (when it has one) answered "Si" and one row added
// with the grid's "&Nuevo" through its entry dialog.
Paso Registro(const char* pregunta, const char* grilla, const char* nuevo, const char* dialogo,
              const char* aceptar, Llena fila) {
    return [=](PuntoFijo& t, FrmQVH& w) {
        if (pregunta) PuntoFijo::Responde(w, pregunta, 1);
        auto* g = w.findChild<Grilla*>(QString::fromLatin1(grilla));
        ASSERT_NE(g, nullptr) << grilla;
        PuntoFijo::AlFrente(g);
        t.AlMostrar(QString::fromLatin1(dialogo), PuntoFijo::Acepta(fila, aceptar));
        Pulsa(&w, QString::fromLatin1(nuevo));
        ASSERT_EQ(g->Filas(), 1) << grilla;
    };
}
// A credit of 125 or 129 carries its description.
Llena ConDescripcion(Llena credito, const char* descripcion) {
    return [=](QDialog* d) {
        credito(d);
        Caja(d, "txtDetCre", QString::fromLatin1(descripcion));
    };
}
// A casilla's credits list with one row.
Paso Creditos(int casilla, const char* lista, const char* entrada, Llena fila) {
    return [=](PuntoFijo& t, FrmQVH& w) { t.ListaCasilla(w, casilla, lista, entrada, fila); };
}
Paso Boton(const char* boton) {
    return [=](PuntoFijo&, FrmQVH& w) {
        PuntoFijo::AlFrente(w.findChild<QWidget*>(QString::fromLatin1(boton)));
        Pulsa(&w, QString::fromLatin1(boton));
    };
}
Paso Elige(const char* combo, const char* inicio) {
    return [=](PuntoFijo&, FrmQVH& w) {
        PuntoFijo::Escoge(w.findChild<QComboBox*>(QString::fromLatin1(combo)), QString::fromLatin1(inicio));
    };
}
// What is owed paid in full, income tax and ITF.
Paso PagaTodo() {
    return [](PuntoFijo&, FrmQVH& w) {
        for (const auto& [pago, deuda] : {std::pair{180, 146}, {181, 165}})
            if (w.txtValor(pago)->isEnabled()) {
                PuntoFijo::Casilla(w, pago, w.txtValor(deuda)->text());
                w.txtValor(pago)->clearFocus();
            }
    };
}

// The vehicles annex from casillas 876 and 877: the annual income and one vehicle.
Paso Vehiculo() {
    return [](PuntoFijo& t, FrmQVH& w) {
        PuntoFijo::Responde(w, "optAutos", 1);
        t.AlMostrar(QStringLiteral("frmVehIngresosNetos"), [&t](QDialog* d) {
            auto* f = Hijo<CajaFecha>(d, QStringLiteral("mkeFecIni"));
            ASSERT_NE(f, nullptr);
            f->setFocus();
            f->setCursorPosition(0);
            QTest::keyClicks(f, QStringLiteral("15062010"));
            t.IngresoAnual705(d);
        });
        PuntoFijo::Enter(w, 876);
        t.AlMostrar(QStringLiteral("frmVehiculos"), [&t](QDialog* l) {
            Caja(l, "txtValor(710)", QStringLiteral("2"));
            Caja(l, "txtValor(711)", QStringLiteral("1"));
            t.AlMostrar(QStringLiteral("frmDetVehiculos"), [](QDialog* d) {
                Pulsa(d, QStringLiteral("optCategVeh(0)"));
                Caja(d, "txtPlaca", QStringLiteral("AAA-111"));
                auto* f = Hijo<CajaFecha>(d, QStringLiteral("mkeFecIng"));
                f->setFocus();
                f->setCursorPosition(0);
                QTest::keyClicks(f, QStringLiteral("01022017"));
                Caja(d, "txtcosto", QStringLiteral("40000"));
                Hijo<QComboBox>(d, QStringLiteral("cboCondicion"))->setCurrentIndex(0);
                Hijo<QComboBox>(d, QStringLiteral("cboActividad"))->setCurrentIndex(1);
                for (int i : {1, 2, 4, 5})
                    Caja(d, QStringLiteral("txtMonto(%1)").arg(i).toLatin1().constData(),
                         QString::number(i * 1000));
                Pulsa(d, QStringLiteral("OptGastos(1)"));
                Pulsa(d, QStringLiteral("optSustituido(0)"));
                Pulsa(d, QStringLiteral("cmdAccion(0)"));
            });
            Pulsa(l, QStringLiteral("cmdVehiculos(0)"));
            Pulsa(l, QStringLiteral("CmdGrabar"));
        });
        PuntoFijo::Enter(w, 877);
    };
}

// An account of the trial balance typed in the tab's "&Detalle".
Paso CuentaBalance(const char* codigo, const char* saldoInicial) {
    return [=](PuntoFijo& t, FrmQVH& w) {
        PestanaBalanceFQVH* b = w.PestanaBalance();
        PuntoFijo::AlFrente(b->grdBalanceAPP);
        PuntoFijo::EligeFila(b->grdBalanceAPP, QStringLiteral("codigo"), QString::fromLatin1(codigo));
        t.AlMostrar(QStringLiteral("frmDetalleBalance"), [=](QDialog* d) {
            auto* e = qobject_cast<frmDetalleBalance*>(d);
            ASSERT_NE(e, nullptr);
            e->txtSaldoIni[0]->setFocus();
            e->txtSaldoIni[0]->selectAll();
            QTest::keyClicks(e->txtSaldoIni[0], QString::fromLatin1(saldoInicial));
            e->txtSaldoIni[0]->clearFocus();
            QTest::mouseClick(e->CmdGrabar, Qt::LeftButton);
            QTest::mouseClick(e->cmdCerrar, Qt::LeftButton);
        });
        QTest::mouseClick(b->cmdDetalleBalance, Qt::LeftButton);
    };
}
// An asset annex of casilla 317 or 328: amounts typed in its first row, accepted.
Paso AnexoActivo(int casilla, const char* clase, std::vector<std::pair<const char*, const char*>> cajas) {
    return Dialogo(casilla, clase, [=](QDialog* d) {
        auto* a = static_cast<::AnexoActivo*>(d);
        for (const auto& [caja, monto] : cajas) {
            CajaImporte* c = a->Caja(caja, 1);
            ASSERT_NE(c, nullptr) << caja;
            c->setFocus();
            QTest::keyClicks(c, QString::fromLatin1(monto));
            c->clearFocus();
        }
        QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
    });
}
// The trial balance imported from its file through the tab's "Importar".
Paso Balance(const char* lineas) {
    return [=](PuntoFijo& t, FrmQVH& w) {
        t.EscribeDatos(QStringLiteral("0QVZ") + PuntoFijo::kRuc + QStringLiteral("2019.TXT"),
                       QByteArray(lineas));
        PestanaBalanceFQVH* b = w.PestanaBalance();
        PuntoFijo::AlFrente(b->grdBalanceAPP);
        t.AlMostrar(QStringLiteral("frmTransferencia"), [](QDialog* d) {
            auto* f = qobject_cast<frmTransferencia*>(d);
            ASSERT_NE(f, nullptr);
            QTest::mouseClick(f->cmdTransferir, Qt::LeftButton);
            QTest::mouseClick(f->cmCancelar, Qt::LeftButton);
        });
        QTest::mouseClick(b->CmdImportar, Qt::LeftButton);
    };
}

// A mining concession or hydrocarbon block from its grid's "&Nuevo".
Paso Anexo(const char* grilla, const char* boton, const char* clase, const char* codigo, const char* nombre,
           std::vector<std::pair<int, const char*>> cajas) {
    return [=](PuntoFijo& t, FrmQVH& w) {
        Grilla* g = w.findChild<Grilla*>(QString::fromLatin1(grilla));
        ASSERT_NE(g, nullptr);
        PuntoFijo::AlFrente(g);
        t.AlMostrar(QString::fromLatin1(clase), [=](QDialog* d) {
            auto* a = qobject_cast<VentanaAnexo*>(d);
            ASSERT_NE(a, nullptr);
            Caja(d, "txtValor(0)", QString::fromLatin1(codigo));
            Caja(d, "txtValor(1)", QString::fromLatin1(nombre));
            a->mkeFecFirma->FijaTexto(QStringLiteral("15/03/2019"));
            a->mkeFecVigencia->FijaTexto(QStringLiteral("15/03/2019"));
            for (const auto& [n, texto] : cajas)
                Caja(d, QStringLiteral("txtValor(%1)").arg(n).toLatin1().constData(),
                     QString::fromLatin1(texto));
            a->CmdCancelar->setFocus();
            QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
            QTest::mouseClick(a->CmdCancelar, Qt::LeftButton);
        });
        Pulsa(&w, QString::fromLatin1(boton));
        ASSERT_EQ(g->Filas(), 1) << grilla;
    };
}

std::vector<Paso> operator+(std::vector<Paso> a, const Paso& b) {
    a.push_back(b);
    return a;
}
// A domiciled company of the general regime under no special rule, with its sales.
const std::vector<Paso> kBase = kComun + kSinReorganizacion + kSinAmazonia + Vende("30000");

// The accountant by each document type and the legal representative.
std::vector<Paso> Contador(const char* tipo) {
    std::vector<Paso> p = {Elige("cboContador", tipo)};
    if (QLatin1String(tipo) == QLatin1String("06")) p = p + Tecla(208, "20100000009");
    if (QLatin1String(tipo) == QLatin1String("01")) p = p + Tecla(207, "10203040");
    if (QLatin1String(tipo) != QLatin1String("99"))
        p = p + std::vector<Paso>{
                    Texto("TxtNombreA", "QUISPE ROJAS"),
                    Texto("TxtNombreN", "ANA MARIA"),
                    Tecla(211, "12345"),
                    Texto("txtcorreo(0)", "ana.quispe@contadores.com.pe"),
                    Texto("txtcorreo(1)", "estudio.contable.quispe.y.asociados@correo-empresarial.com.pe"),
                    Texto("txtTelCon(0)", "014445555"),
                    Texto("txtTelCon(1)", "987654321")};
    return p;
}
// The taxpayer's e-mail goes with it; the taxpayer's phone does not: no
// casilla stores it, so a stored return opens with that box blank.
std::vector<Paso> Representante(const char* tipo, const char* numero) {
    return {Elige("cboTipDocRepLegal", tipo), Tecla(226, numero), Texto("txtApellidoRL", "TORRES VEGA"),
            Texto("txtNombreRL", "LUIS"), Texto("txtmail", "gerencia@comercialandina.com.pe")};
}

// A company under a stability agreement with one mining concession tied to it.
const std::vector<Paso> kConMineria =
    Generales(1, 1, 1, 0) +
    std::vector<Paso>{
        Op("OptTipoCont", 0),   Op("OptInafectacion", 0), Op("OptConvEstab", 1),  Tecla(224, "12345678"),
        Op("OptContMonExt", 1), Op("OptDecPagMonExt", 2), Op("OptDonaciones", 0), Op("OptHidrocarburos", 0),
        Op("OptMineria", 1),    Tecla(238, "1"),          Tecla(228, "0")} +
    kSinReorganizacion;

const std::vector<Perfil>& Detalles() {
    using namespace Llenados;
    static const std::vector<Perfil> p = {
        {"ComplementariosNo",
         kBase + std::vector<Paso>{Op("OptMermas", 0), Op("OptDesmedros", 0), Op("OptRegalias", 0),
                                   Op("optDesuso", 0), Op("OptPerdidaExtraord", 0), Op("OptAlquileres", 0),
                                   Op("optRentasInternacionales", 0), Op("OptOperAdminFin", 0),
                                   Op("OptOperFinAdmin", 0), Op("optAutos", 0), Op("Opttecno", 0),
                                   Op("optIns", 0), Op("Optmetodo", 0)}},
        {"MermasDesmedrosRegalias",
         kBase +
             std::vector<Paso>{Registro("OptMermas", "grdMermas", "cmdMermas(0)", "frmDetalleMermas",
                                        "CmdGrabar", Merma("INF-1", "1500")),
                               Registro("OptDesmedros", "grdDesmedros", "cmdDesmedros(0)",
                                        "frmDetalleDesmedros", "CmdGrabar", Desmedro(kTercero, "10")),
                               Registro("OptRegalias", "grdRegalias", "cmdRegalias(0)", "frmDetalleRegalias",
                                        "CmdGrabar", Regalia("15/03/2019", "300"))}},
        {"DesusoPerdidasAlquileres",
         kBase +
             std::vector<Paso>{
                 Registro("optDesuso", "grdDesuso", "cmdDistribucion(0)", "frmDetalleDesuso", "CmdGrabar",
                          Desuso("a-15", "150")),
                 Registro("OptPerdidaExtraord", "grdPerdidasExtraord", "cmdPerdidasExtraord(0)",
                          "frmPerdidasExtraord", "CmdGrabar", PerdidaExtraordinaria("10/05/2019", "45")),
                 Registro("OptAlquileres", "grdAlquileres", "cmdAlquileres(0)", "frmDetalleAlquileres",
                          "CmdGrabar", Alquiler(kTercero, "1200"))}},
        {"RentasOperacionesProyectos",
         kBase +
             std::vector<Paso>{
                 Registro("optRentasInternacionales", "grdInternacional", "cmdInternacional(0)",
                          "frmRentaInternacional", "CmdGrabar", Renta("003", "5000")),
                 Registro("OptOperFinAdmin", "grdOperAdministradas", "cmdOperAdminis(0)",
                          "frmOperacFinancieras", "CmdGrabar", Operacion(kTercero, "01/01/2019")),
                 Registro("OptOperAdminFin", "grdAdmistOperaciones", "cmdAdministradorOper(0)",
                          "frmOperacFinancieras", "CmdGrabar", Operacion(kOtro, "01/02/2019")),
                 Registro("Opttecno", "grdDirecto", "cmdDirecto(0)", "frmDetalleDirecto", "CmdGrabar",
                          Proyecto("robot", "1000"))}},
        {"ComplementariosSiSinFilas",
         kBase + std::vector<Paso>{Op("OptMermas", 1), Op("OptDesmedros", 1), Op("OptRegalias", 1),
                                   Op("optDesuso", 1), Op("OptPerdidaExtraord", 1), Op("OptAlquileres", 1),
                                   Op("optRentasInternacionales", 1), Op("OptOperAdminFin", 1),
                                   Op("OptOperFinAdmin", 1), Op("optAutos", 1), Op("Opttecno", 1),
                                   Op("optIns", 1)}},
        {"RegistrosSinPregunta",
         kBase +
             std::vector<Paso>{
                 Registro(nullptr, "grdPricipalesSocios", "cmdSocios(0)", "frmDetalleSocios", "cmdAccion(0)",
                          Socio("12345678", "10")),
                 Registro(nullptr, "grdGastos", "cmdNoDomic(0)", "frmNoDomic", "cmdAccion(0)",
                          NoDomiciliado("A1", "15000")),
                 Registro(nullptr, "grdExportaciones", "cmdExportaciones(0)", "frmDetalleExportaciones",
                          "CmdGrabar", Exportacion("123", "1500")),
                 Registro(nullptr, "grdgastosPresent", "cmdgastopresent(1)", "frmDetalleGastoPresentacion",
                          "CmdGrabar", GastoRepresentacion(kTercero, "150"))}},
        {"InstrumentosYMetodoB",
         kBase + std::vector<Paso>{Op("optIns", 1), Op("optSistema", 1), Op("Optmetodo", 1)}},
        {"Vehiculos", kBase + Vehiculo()},
        {"AsistentesDeResultados",
         kBase +
             std::vector<Paso>{Montos(464, "frmcostos",
                                      {{"txtmonto(755)", "5000"}, {"txtmonto(756)", "2000"}}, "cmdGrabar"),
                               Montos(486, "frmPerGan", {{"TxtMonto(0)", "100"}, {"TxtMonto(4)", "2000"}}),
                               Dialogo(108, "FrmAnexo108",
                                       [](QDialog* a) {
                                           Pulsa(a, QStringLiteral("optsisAnt(1)"));
                                           Teclea(a, "TxtMonto(32)", "9000");
                                           Teclea(a, "TxtMonto(33)", "4000");
                                           Pulsa(a, QStringLiteral("CmdGrabar"));
                                       }),
                               [](PuntoFijo& t, FrmQVH& w) {
                                   t.AlMostrar(QStringLiteral("FrmAnexo103"), [&t](QDialog* a) {
                                       t.AlMostrar(QStringLiteral("frmAdicDeduc"), [](QDialog* d) {
                                           Pulsa(d, QStringLiteral("ChkElegir(1)"));
                                           Teclea(d, "TxtMonto(1)", "700");
                                           Pulsa(d, QStringLiteral("CmdGrabar"));
                                       });
                                       auto* fila = Hijo<QLineEdit>(a, QStringLiteral("TxtMonto(16)"));
                                       ASSERT_NE(fila, nullptr);
                                       fila->setFocus();
                                       QTest::keyClick(fila, Qt::Key_Return);
                                       Pulsa(a, QStringLiteral("CmdGrabar"));
                                   });
                                   PuntoFijo::Enter(w, 103);
                               },
                               [](PuntoFijo& t, FrmQVH& w) {
                                   t.AlMostrarDeducciones105({Deduccion("27", "600")});
                                   PuntoFijo::Enter(w, 105);
                               },
                               PagaTodo()}},
        {"AsistentesDeCreditos",
         kComun + kSinAmazonia +
             std::vector<Paso>{
                 Op("OptReorganizacion", 0), Op("OptItan", 1), Op("OptItanAnexo", 0), Vende("30000"),
                 Montos(128, "FrmAnexo128", {{"TxtUtilSaldo(1)", "1000"}, {"TxtPagos(2)", "2000"}}),
                 Montos(130, "FrmAnexo130", {{"TxtUtilSaldo(1)", "25"}, {"TxtUtilSaldo(14)", "50"}}),
                 Asistente(131, "FrmAnexo131", "TxtUtilSaldo(4)", "40"),
                 Montos(127, "frmSaldoFavorEjercAnt", {{"txtValor(202)", "1500"}}, "cmdAccion(0)"),
                 Creditos(123, "frmLstDetFuenteExt", "frmDetalleFuenteExt", FuenteExterna("AB12", "150")),
                 Creditos(136, "frmLstDetalleCredReinvers", "frmDetalleCredReinversIng",
                          Credito("27", "150")),
                 Creditos(125, "frmLstDetalleCredReinvers", "frmDetalleCredReinversIng",
                          ConDescripcion(Credito("28", "60"), "DONACION DE EQUIPOS")),
                 Creditos(129, "frmLstDetalleCredReinvers", "frmDetalleCredReinversIng",
                          ConDescripcion(Credito("29", "70"), "RETENCIONES NO APLICADAS"))}},
        {"BalanceImportado",
         Generales(1, 1, 1, 1) + kRegimenComun + kSinReorganizacion + kSinAmazonia +
             std::vector<Paso>{Balance("101|5000||1000||||||\r\n70111||||6000|||||\r\n"), Vende("30000")}},
        {"BalanceConPerdida",
         Generales(1, 1, 1, 1) + kRegimenComun + kSinReorganizacion + kSinAmazonia +
             std::vector<Paso>{Balance("101|5000||1000||||||\r\n6011||||||7000|||\r\n"), Vende("30000")}},
        {"BalanceTecleado", Generales(1, 1, 1, 1) + kRegimenComun + kSinReorganizacion + kSinAmazonia +
                                std::vector<Paso>{CuentaBalance("101", "7000"), Vende("30000")}},
        {"AnexosDeActivoYCostos",
         kBase +
             std::vector<Paso>{
                 AnexoActivo(317, "FrmAnexo317A", {{"TxtSaldoIni", "100000"}, {"TxtAdiCompMej", "5000"}}),
                 AnexoActivo(328, "FrmAnexo328B",
                             {{"TxtSaldoIni", "1000"}, {"TxtDeprec", "5"}, {"TxtCarDPOtras", "20"}}),
                 Asistente(473, "frmPerGan2015", "TxtMonto(0)", "8000")}},
        // A zero entered through each assistant of the income statement
        // comes back as entered, its detail with it.
        {"CerosDeLosAsistentes",
         kComun + kSinReorganizacion + kSinAmazonia +
             std::vector<Paso>{Asistente(461, "frmPerGan2015", "TxtMonto(0)", "0"),
                               Asistente(473, "frmPerGan2015", "TxtMonto(0)", "0"),
                               Asistente(475, "frmPerGan2015", "TxtMonto(0)", "0"),
                               Asistente(476, "frmPerGan2015", "TxtMonto(0)", "0")}},
        {"MineriaConConcesion", kConMineria + std::vector<Paso>{Anexo("grdMineria", "cmdMineria(0)",
                                                                      "frmDetalleMineras", "c55", "mina sur",
                                                                      {{4, "10"},
                                                                       {5, "1000"},
                                                                       {6, "400"},
                                                                       {7, "600"},
                                                                       {8, "100000"},
                                                                       {9, "60000"},
                                                                       {10, "5000"},
                                                                       {13, "10000"},
                                                                       {22, "6000"},
                                                                       {24, "29.5"}})}},
        {"MineriaConPerdidaYArrastreB",
         kConMineria +
             std::vector<Paso>{Anexo("grdMineria", "cmdMineria(0)", "frmDetalleMineras", "c56", "mina norte",
                                     {{4, "10"},
                                      {5, "1000"},
                                      {6, "400"},
                                      {7, "600"},
                                      {8, "10000"},
                                      {9, "60000"},
                                      {10, "5000"},
                                      {13, "10000"},
                                      {24, "29.5"}}),
                               Op("optArrastreMin", 1)}},
        {"HidrocarburosConLote",
         Generales(1, 1, 1, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 1),
                               Tecla(224, "87654321"), Op("OptContMonExt", 0), Op("OptDonaciones", 0),
                               Op("OptHidrocarburos", 1), Tecla(275, "1"), Tecla(276, "0"), Tecla(277, "0")} +
             kSinReorganizacion +
             std::vector<Paso>{Anexo("grdHidrocarburos", "cmdHidrocarburos(0)", "frmDetalleHidrocarburos",
                                     "l88", "lote norte",
                                     {{4, "19"},
                                      {5, "1000"},
                                      {6, "1100"},
                                      {7, "-100"},
                                      {8, "100000"},
                                      {9, "60000"},
                                      {10, "5000"},
                                      {13, "10000"},
                                      {25, "29.5"}})}},
        {"ContadorRuc", kBase + Contador("06") + Representante("01", "12345678")},
        {"ContadorDni", kBase + Contador("01") + Representante("06", "20100000017")},
        {"ContadorSinDatos", kBase + Contador("99") + Representante("04", "CE1234")},
        {"PagoEnEfectivo", kBase + std::vector<Paso>{Boton("optFormaPago(1)"), PagaTodo()}},
        {"PagoConCheque", kBase + std::vector<Paso>{Boton("optFormaPago(0)"), Elige("cboBanco", ""),
                                                    Texto("txtNumCheque", "123456"), PagaTodo()}},
        // A cheque begun, then cash: the greyed bank and number are not kept.
        {"ChequeLuegoEfectivo", kBase + std::vector<Paso>{Boton("optFormaPago(0)"), Elige("cboBanco", ""),
                                                          Texto("txtNumCheque", "123456"), Boton("optFormaPago(1)"),
                                                          PagaTodo()}},
    };
    return p;
}

INSTANTIATE_TEST_SUITE_P(Detalles, PuntoFijo, ::testing::ValuesIn(Detalles()),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Figures a generated road showed one way in the live window and another
// after the reopen, each on the shortest road found.
const std::vector<Perfil>& Cifras() {
    static const std::vector<Perfil> p = {
        // The vehicle limits are worked out from the register: typed over, they are not stored.
        {"LimitesDeVehiculosNoSeTeclean", kBase + Tecla(701, "875")},
        // A loss opens 120; typed, it shows grouped as every amount does.
        {"Compensacion120", kBase + Tecla(472, "50000") + Tecla(120, "1526")},
        // The tax of a non-domiciled company is typed; it shows grouped.
        {"Impuesto113Tecleado",
         Generales(0, 1, 1, 0) + std::vector<Paso>{Op("OptDonaciones", 0), Op("OptItan", 0), Vende("30000"),
                                                   Tecla(113, "809559")}},
        // 142 opens with 481 and stays open when 481 goes back to 0.
        {"Casilla142AbiertaPor481", kBase + Tecla(481, "5000") + Tecla(142, "3377") + Tecla(481, "0")},
        // A negative total of the PCGE's equity shows in parentheses.
        {"PatrimonioNegativo", kBase + Tecla(422, "749994")},
        // The cost of sales worked out negative by its assistant.
        {"CostoDeVentasNegativo",
         kBase + Montos(464, "frmcostos", {{"txtmonto(514)", "234"}, {"txtmonto(515)", "2704761"}}, "cmdGrabar")},
        // An assistant of the income statement accepted with nothing typed.
        {"AsistenteVacio476", kBase + Dialogo(476, "frmPerGan2015", [](QDialog* a) { Pulsa(a, QStringLiteral("CmdGrabar")); })},

        // The coefficients and the ITF debt are worked out again at every opening: typed over, they changed.
        {"CalculadasNoSeTeclean", kBase + Tecla(610, "3054739") + Tecla(686, "616") + Tecla(165, "14")},
        // The tax of a taxpayer the rate gives none (exonerated) is worked
        // out, not typed: a figure typed over it was stored and the reopen
        // showed the rate's 0, which the next save stored.
        {"Impuesto113DeUnExonerado",
         Generales(1, 1, 1, 0) +
             std::vector<Paso>{Op("OptTipoCont", 1), Item("cboBaseLegalExonera", "5"),
                               Tecla(216, "LEY 99999")} +
             kSinReorganizacion + std::vector<Paso>{Vende("30000"), Tecla(113, "8")}},
        // 481 typed once mining is answered "Si": 142 stays closed, and so
        // the reopen shows it, whose load gives 481 before the answers.
        {"Casilla142TrasLaMineria", kConMineria + Tecla(481, "5000")},
        // A figure shows in its box's one picture, the reopen's: typed on
        // after the question of an exclusive pair took the focus away (its
        // "No" empties the box), and a negative total the focus went through.
        {"CifrasEnElDibujoDeSuCasilla",
         kBase + std::vector<Paso>{Tecla(416, "63"), [](PuntoFijo& t, FrmQVH&) { t.ContestaNo(); },
                                   Tecla(417, "70"), Tecla(422, "749994"), Tecla(426, "")}},
        // A loss and the exoneration answered "No", then "Si": the
        // loss-carry frame goes with the "Si" and stays hidden when the
        // window next shows its figures (the ITF's here), its choice let go.
        {"PerdidaYLuegoExonerado",
         kComun + kSinReorganizacion + kSinAmazonia +
             std::vector<Paso>{[](PuntoFijo& t, FrmQVH& w) {
                                   t.AlMostrarDeducciones105({Llenados::Deduccion("27", "600")});
                                   PuntoFijo::Enter(w, 105);
                               },
                               Op("OptTipoCont", 1), Item("cboBaseLegalExonera", "5"),
                               Tecla(216, "LEY 99999"), Tecla(155, "40")}},
        // A rectification of the ITF alone paid by cheque: opening it runs the
        // concepts' clicks, which leave 180 at "0"; the cheque stays.
        {"ChequeDeUnaRectificacionDelItf",
         std::vector<Paso>{Op("OptRectifica", 1), Tilda("ChkITF"), Op("OpRegRenta", 1), Op("OptITF", 1),
                           Tecla(155, "40"), Tecla(156, "10"), Boton("optFormaPago(0)"), Elige("cboBanco", ""),
                           Texto("txtNumCheque", "123456")}},
        // The same with the ITF owed (161 = 9,496) and nothing paid (181 =
        // 0), which puts the payment to cash: the cheque chosen after it,
        // with its bank and number, is the one a reopen shows and stores.
        {"ChequeSinNadaQuePagarEnUnaRectificacionDelItf",
         std::vector<Paso>{Op("OptRectifica", 1), Tilda("ChkITF"), Op("OpRegRenta", 1), Op("OptITF", 1),
                           Tecla(155, "120000000"), Tecla(156, "7040000"), Tecla(181, "0"),
                           [](PuntoFijo&, FrmQVH& w) {
                               EXPECT_EQ(w.txtValor(161)->text(), "9,496");
                               EXPECT_EQ(w.FormaDePagoZOV1->formapago(), "E");
                           },
                           Boton("optFormaPago(0)"), Elige("cboBanco", "38"),
                           Texto("txtNumCheque", "777888")}},
    };
    return p;
}

INSTANTIATE_TEST_SUITE_P(Cifras, PuntoFijo, ::testing::ValuesIn(Cifras()),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---- An answer changed on the saved return ----

// The question the change raises ("¿Desea continuar?") answered "Si".
Paso Si() {
    return [](PuntoFijo& t, FrmQVH&) { t.ContestaSi(); };
}
// The DET rows of some casillas of the return.
const char* kDetITF = "SELECT count(*) FROM DET WHERE doc_id_d = ? AND casilla IN ('155', '156', '181')";
const std::vector<Paso> kConItf = kBase + std::vector<Paso>{Tecla(155, "40"), Tecla(156, "10"), PagaTodo()};
const std::vector<Paso> kItanSinAnexo =
    kComun + kSinAmazonia +
    std::vector<Paso>{Op("OptReorganizacion", 0), Op("OptItan", 1), Op("OptItanAnexo", 0),
                      Asistente(131, "FrmAnexo131", "TxtUtilSaldo(4)", "40"), Tecla(279, "0"), Vende("30000")};

const std::vector<Perfil>& Cambios() {
    using namespace Llenados;
    static const std::vector<Perfil> p = {
        {"ColaboracionSiANo",
         kComun + kSinReorganizacion + kSinAmazonia + std::vector<Paso>{Op("OptColab", 1), Contrato(), Vende("30000")},
         {Si(), Op("OptColab", 0)},
         {"SELECT count(*) FROM FQVUCOLCAB WHERE doc_id_d = ?", "SELECT count(*) FROM FQVUCOLDET WHERE doc_id_d = ?"}},
        {"MermasSiANo",
         kBase + Registro("OptMermas", "grdMermas", "cmdMermas(0)", "frmDetalleMermas", "CmdGrabar",
                          Merma("INF-1", "1500")),
         {Si(), Op("OptMermas", 0)},
         {"SELECT count(*) FROM FQVGMERMAS WHERE doc_id_d = ?"}},
        {"VehiculosSiANo",
         kBase + Vehiculo(),
         {Si(), Op("optAutos", 0)},
         {"SELECT count(*) FROM FQVWvehic WHERE doc_id_d = ?",
          "SELECT count(*) FROM DET WHERE doc_id_d = ? AND (casilla IN ('876', '877') OR casilla BETWEEN '701' AND "
          "'716')"}},
        {"ItfSiANo", kConItf, {Op("OptITF", 0)}, {kDetITF}},
        // The ITF's figures go once the user agrees to rectify the income
        // tax alone: the header counts none of them.
        {"RectificaSoloLaRenta", kConItf,
         {Op("OptRectifica", 1), [](PuntoFijo& t, FrmQVH&) { t.ContestaSi(); }, Tilda("ChkRenta")},
         {kDetITF}},
        {"DonacionesAlExonerarse",
         Generales(1, 1, 1, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                               Op("OptBeneficiosTrib", 0), Op("OptDonaciones", 1), Donacion()} +
             kSinReorganizacion + kSinAmazonia + std::vector<Paso>{Vende("30000")},
         {Op("OptTipoCont", 1)},
         {"SELECT count(*) FROM FQVXDONAC WHERE doc_id_d = ?",
          "SELECT count(*) FROM DET WHERE doc_id_d = ? AND casilla = '227'"}},
        {"ItanAlPresentarSuAnexo",
         kItanSinAnexo,
         {Op("OptItanAnexo", 1)},
         {"SELECT count(*) FROM ACTA WHERE doc_id_d = ? AND tipo_asist = '9'",
          "SELECT count(*) FROM DET WHERE doc_id_d = ? AND casilla = '131'"}},
        {"ItanAlDeclararseInafecto",
         kItanSinAnexo,
         {Op("OptInafectacion", 1)},
         {"SELECT count(*) FROM ACTA WHERE doc_id_d = ? AND tipo_asist = '9'",
          "SELECT count(*) FROM DET WHERE doc_id_d = ? AND casilla = '131'"}},
        // Not an answer: the sales put back to zero through their assistant.
        {"VentasPuestasEnCero",
         kBase,
         {Dialogo(461, "frmPerGan2015",
                  [](QDialog* a) {
                      Caja(a, "TxtMonto(0)", QStringLiteral("0"));
                      Pulsa(a, QStringLiteral("CmdGrabar"));
                  })},
         {"SELECT count(*) FROM DET WHERE doc_id_d = ? AND casilla = '670' AND i_valor <> '0'"}},
        {"ReorganizacionSiANo",
         kComun + kSinAmazonia +
             std::vector<Paso>{Op("OptReorganizacion", 1), Item("cboTipoReorganizacion", "1"),
                               Texto("mkeFechaReorganiza", "15/06/2019"), Empresa(), Op("OptItan", 0),
                               Vende("30000")},
         {Op("OptReorganizacion", 0)},
         {"SELECT count(*) FROM FQVKREOEMP WHERE doc_id_d = ?",
          "SELECT count(*) FROM DET WHERE doc_id_d = ? AND casilla IN ('233', '239', '278')"}},
    };
    return p;
}

class CambioGuardado : public PuntoFijo {};

// Saved, opened with "&Modificar", one answer changed, "Grabar": the rows
// and boxes its data step removes are gone from the store, the header says
// what the rows say, and the changed return is a fixed point.
TEST_P(CambioGuardado, ElCambioQuitaLoQueSuRespuestaCierra) {
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (size_t i = 0; i < GetParam().pasos.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i);
            GetParam().pasos[i](*this, w);
            if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        }
        Graba(w);
        Sale(w);
    });
    ASSERT_FALSE(HasFatalFailure());
    CabeceraYDetalleAcuerdan();
    for (const char* q : GetParam().quitadas)
        ASSERT_GT(Cuenta(QString::fromLatin1(q), {kRuc}), 0) << "nothing to remove: " << q;
    Modifica([&](FrmQVH& w) {
        for (size_t i = 0; i < GetParam().cambio.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "change " << i);
            GetParam().cambio[i](*this, w);
            if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        }
        Graba(w);
        Sale(w);
    });
    ASSERT_FALSE(HasFatalFailure());
    for (const char* q : GetParam().quitadas) EXPECT_EQ(Cuenta(QString::fromLatin1(q), {kRuc}), 0) << q;
    CabeceraYDetalleAcuerdan();
    const QStringList guardado = Guardado();
    Modifica([&](FrmQVH& w) {
        Graba(w);
        Sale(w);
    });
    EXPECT_EQ(Guardado(), guardado) << "saved again:\n" << Diferencias(guardado, Guardado());
}

INSTANTIATE_TEST_SUITE_P(Cambios, CambioGuardado, ::testing::ValuesIn(Cambios()),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace

namespace {

class PuntoFijoGuardada : public PuntoFijo {
protected:
    // A return begun as a domiciled company under no special rule answers it,
    // its sales typed unless told otherwise, saved and closed.
    void Nueva(const std::vector<Paso>& pasos) {
        DeclaracionNueva([&](FrmQVH& w) {
            Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
            for (const Paso& p : pasos) {
                p(*this, w);
                if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
            }
            Graba(w);
            Sale(w);
        });
    }
    static QString Det(const char* casilla) {
        return dbBase
            .Valor(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND casilla = ?"),
                   {kRuc, QString::fromLatin1(casilla)})
            .toString();
    }
};

// The loss-carry system chosen in one return's casilla 108 assistant is that
// return's: another taxpayer's new return, begun after it, stores none.
TEST_F(PuntoFijoGuardada, ElSistemaDeArrastreEsDeSuDeclaracion) {
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        RespondeIdentificacion(w);
        Ventas(w, QStringLiteral("1000"));
        AlMostrar(QStringLiteral("FrmAnexo108"), [](QDialog* a) {
            Pulsa(a, QStringLiteral("optsisAnt(1)"));
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
        Enter(w, 108);
        Graba(w);
        Sale(w);
    });
    ASSERT_EQ(Det("781"), QStringLiteral("1"));
    QString otro;
    DeclaracionNueva([&](FrmQVH& w) {
        for (int i = 0; i < w.CmbRuc->count() && otro.isEmpty(); ++i)
            if (const QString t = w.CmbRuc->itemText(i).trimmed(); t.size() > 11 && !t.startsWith(kRuc)) {
                otro = t.left(11);
                Escoge(w.CmbRuc, w.CmbRuc->itemText(i));
            }
        if (otro.isEmpty()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        RespondeIdentificacion(w);
        Ventas(w, QStringLiteral("1000"));
        Graba(w);
        Sale(w);
    });
    ASSERT_FALSE(otro.isEmpty()) << "the installation lists no other taxpayer";
    ASSERT_GT(Cuenta(QStringLiteral("SELECT count(*) FROM CAB WHERE doc_id_d = ?"), {otro}), 0);
    EXPECT_EQ(dbBase.Valor(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND casilla = '781'"), {otro})
                  .toString()
                  .trimmed(),
              QString());
}

// A return saved while the window still asked the agreement's currency
// questions and the benefit's item under their "No" carries those answers.
// Opened, every stored answer comes back, greyed where its question is
// closed, and opens nothing; a save with no edit stores them again.
TEST_F(PuntoFijoGuardada, LasRespuestasQueSuPreguntaCierraVuelvenEnGris) {
    Nueva(kComun + kSinReorganizacion + kSinAmazonia + std::vector<Paso>{Vende("30000")});
    ASSERT_EQ(Det("804"), QStringLiteral("0"));
    ASSERT_EQ(Det("802"), QStringLiteral("0"));
    for (const auto& [casilla, valor] : {std::pair{"813", "1"}, {"816", "2"}, {"199", "9"}})
        Ejecuta(QStringLiteral(
                    "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, "
                    "idcasilla, estado, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, '01', 0, '000000')"),
                {kRuc, QString::fromLatin1(casilla), QString::fromLatin1(valor)});
    Modifica([&](FrmQVH& w) {
        for (const auto& [par, valor] : {std::pair{"OptContMonExt", 1}, {"OptDecPagMonExt", 2}}) {
            ParOpciones* p = w.Opcion(QString::fromLatin1(par));
            EXPECT_EQ(p->Seleccion(), valor) << par;
            const int primero = QLatin1String(par) == QLatin1String("OptDecPagMonExt") ? 1 : 0;
            EXPECT_FALSE(p->Boton(primero)->isEnabled()) << par;
            EXPECT_FALSE(p->Boton(primero + 1)->isEnabled()) << par;
        }
        EXPECT_FALSE(w.cboBeneficiosTrib->isEnabled());
        EXPECT_FALSE(w.txtValor(201)->isEnabled());
        EXPECT_FALSE(w.AlgunCambio());
        Graba(w);
        Sale(w);
    });
    for (const auto& [c, valor] : {std::pair{"813", "1"}, {"816", "2"}, {"199", "9"}})
        EXPECT_EQ(Det(c), QString::fromLatin1(valor)) << c;
    const QStringList guardado = Guardado();
    Modifica([&](FrmQVH& w) {
        Graba(w);
        Sale(w);
    });
    EXPECT_EQ(Guardado(), guardado) << Diferencias(guardado, Guardado());
}

// An income statement left empty is told by "Validar" before the save and
// after the reopen alike, although the save stores "0" for 461, 473, 475 and
// 476; a zero typed into one of them is no figure either. The checker reads
// those zeros as nothing declared: it finds nothing to compare them with.
TEST_F(PuntoFijoGuardada, UnEstadoDeResultadosVacioSeDiceAntesYDespues) {
    const QString vacio =
        QStringLiteral("Estados Financieros - Debe ingresar algún valor en Estado de Ganancias y Pérdidas");
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (const Paso& p : kComun + kSinReorganizacion + kSinAmazonia) p(*this, w);
        EXPECT_TRUE(Valida(w).contains(vacio));
        Graba(w);
        Sale(w);
    });
    for (const char* c : {"461", "473", "475", "476"}) EXPECT_EQ(Det(c), QStringLiteral("0")) << c;
    Modifica([&](FrmQVH& w) {
        for (int n : {461, 473, 475, 476}) EXPECT_EQ(w.txtValor(n)->text(), QString()) << n;
        EXPECT_TRUE(Valida(w).contains(vacio));
        Casilla(w, 473, QStringLiteral("0"));
        w.txtValor(473)->clearFocus();
        EXPECT_TRUE(Valida(w).contains(vacio));
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const Verificacion::Resultado r = Verifica();
    EXPECT_TRUE(r.hallazgos.isEmpty()) << r.hallazgos.join(u'\n').toStdString();
}

// A zero entered through the assistants of 461, 473, 475 and 476 is no
// figure either, before the save and after the reopen, where the boxes show
// it as entered; the checker agrees.
TEST_F(PuntoFijoGuardada, UnCeroDeLosAsistentesTampocoEsCifra) {
    const QString vacio =
        QStringLiteral("Estados Financieros - Debe ingresar algún valor en Estado de Ganancias y Pérdidas");
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (const Paso& p : kComun + kSinReorganizacion + kSinAmazonia) p(*this, w);
        for (int n : {461, 473, 475, 476}) {
            AlMostrarAsistente(QStringLiteral("frmPerGan2015"), "TxtMonto(0)", QStringLiteral("0"));
            Enter(w, n);
            EXPECT_EQ(w.txtValor(n)->text(), QStringLiteral("0")) << n;
        }
        EXPECT_TRUE(Valida(w).contains(vacio));
        Graba(w);
        Sale(w);
    });
    for (const char* c : {"461", "473", "475", "476", "670", "650", "652", "672", "674"})
        EXPECT_EQ(Det(c), QStringLiteral("0")) << c;
    Modifica([&](FrmQVH& w) {
        for (int n : {461, 473, 475, 476}) EXPECT_EQ(w.txtValor(n)->text(), QStringLiteral("0")) << n;
        EXPECT_TRUE(Valida(w).contains(vacio));
        Sale(w);
    });
    const Verificacion::Resultado r = Verifica();
    EXPECT_TRUE(r.hallazgos.isEmpty()) << r.hallazgos.join(u'\n').toStdString();
}

}  // namespace

namespace {

// A sent copy opened from the list of sent returns, the way a user registers
// its order number: it shows what was sent, and the order number registered
// changes nothing of it, nor of the working return.
class PuntoFijoEnviada : public PuntoFijoGuardada {
protected:
    // What a copy shows, but for the greying and locking of a window that
    // takes only its order number, and that number's frame, which only a
    // sent copy has.
    static QStringList Lectura(const QStringList& estado) {
        QStringList r;
        for (QString s : estado)
            if (!s.startsWith(QLatin1String("fraNOrden")) && !s.startsWith(QLatin1String("TxtNumOrdenE")))
                r << s.remove(QStringLiteral(" gris")).remove(QStringLiteral(" bloqueado"));
        return r;
    }
    // "Registrar número de orden" on the copy: looked through, then its number typed and saved.
    void Registra(MDIFrm& principal, const QString& orden, std::function<void(FrmQVH&)> mira) {
        AlMostrar(QStringLiteral("FrmContAbrirEnv"), [&](QDialog* lista) {
            AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), [&](FrmQVH& w) {
                ASSERT_TRUE(w.bHistorico);
                RecorrePaginas(w);
                mira(w);
                w.TxtNumOrdenE[0]->setFocus();
                w.TxtNumOrdenE[0]->selectAll();
                QTest::keyClicks(w.TxtNumOrdenE[0], orden);
                mensajes_->Limpia();
                Pulsa(&w, QStringLiteral("CmdGrabar"));
                EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("fue registrado satisfactoriamente")))
                    << mensajes_->Textos().toStdString();
                if (w.isVisible()) Pulsa(&w, QStringLiteral("CmdCancelar"));
            });
            auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
            ASSERT_NE(grd, nullptr);
            EligeFila(grd, grd->Columnas().value(0), kRuc);
            Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
            Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
        });
        principal.Ejecuta(QStringLiteral("mnuRegistrar"));
    }
    static QStringList Enviado(const QString& correl) {
        QStringList r;
        for (const QString& t :
             {QStringLiteral("HDET"), QStringLiteral("HFQVGSOCIOS"), QStringLiteral("HFQVGMERMAS")})
            for (const QString& f : FilasConsulta(
                     QStringLiteral("SELECT * FROM ") + t +
                         QStringLiteral(" WHERE doc_id_d = ? AND correl = ? ORDER BY 1, 2, 3, 4, 5, 6, 7"),
                     {kRuc, correl}))
                r << t + u':' + f;
        return r;
    }
};

// Beyond what every sendable return holds: a register's row, the e-mail, a
// monthly payment on account, and all of what is owed paid.
std::vector<Paso> DetallesEnviados() {
    return {Registro("OptMermas", "grdMermas", "cmdMermas(0)", "frmDetalleMermas", "CmdGrabar",
                     Llenados::Merma("INF-1", "1500")),
            Texto("txtmail", "gerencia@comercialandina.com.pe"),
            Asistente(128, "FrmAnexo128", "TxtPagos(2)", "2000"), PagaTodo()};
}

TEST_F(PuntoFijoEnviada, LaCopiaEnviadaMuestraLoQueSeEnvioYSoloTomaSuNumeroDeOrden) {
    QStringList vista;
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        RespondeIdentificacion(w);
        Completa(w);
        for (const Paso& p : DetallesEnviados()) p(*this, w);
        Graba(w);
        RecorrePaginas(w);
        vista = Estado(w);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Det("599"), QStringLiteral("E"));
    const QStringList guardado = Guardado();
    Anfitrion::ResultadoEnvio envio;
    QString error;
    ASSERT_TRUE(
        Anfitrion::EnviaDeclaracion(dbBase, kRuc, QDateTime(QDate(2020, 3, 2), QTime(9, 0)), &envio, &error))
        << error.toStdString();
    const QStringList enviado = Enviado(envio.correl);
    MDIFrm principal;
    Registra(principal, envio.numeroOrden, [&](FrmQVH& w) {
        EXPECT_EQ(Lectura(Estado(w)), Lectura(vista)) << Diferencias(Lectura(vista), Lectura(Estado(w)));
        EXPECT_TRUE(w.TxtNumOrdenE[0]->text().isEmpty());
    });
    Registra(principal, envio.numeroOrden, [&](FrmQVH& w) {
        EXPECT_EQ(Lectura(Estado(w)), Lectura(vista)) << Diferencias(Lectura(vista), Lectura(Estado(w)));
        EXPECT_EQ(w.TxtNumOrdenE[0]->text(), envio.numeroOrden);
    });
    EXPECT_EQ(Enviado(envio.correl), enviado) << Diferencias(enviado, Enviado(envio.correl));
    EXPECT_EQ(Guardado(), guardado) << Diferencias(guardado, Guardado());
}

}  // namespace

namespace {

// A page clicked first once a return is opened again: the load leaves the
// focus on the tab control, so the click gives it no new focus, and the page
// shows what its rules give all the same. Every casilla box of the page as
// the live window showed it when the user, once the return was saved, came
// to that page from another: its figure, whether it takes the focus and
// typing, and its background.
class PrimeraPagina : public PuntoFijo {
protected:
    static QStringList Cajas(FrmQVH& w, int pagina) {
        QStringList r;
        for (CajaImporte* c : w.SSTab1->widget(pagina)->findChildren<CajaImporte*>()) {
            if (c->objectName().isEmpty()) continue;
            r << QStringLiteral("%1 '%2'%3%4 %5")
                     .arg(c->objectName(), c->text(), c->isEnabled() ? QString() : QStringLiteral(" gris"),
                          c->isReadOnly() ? QStringLiteral(" bloqueada") : QString(),
                          c->palette().color(QPalette::Active, QPalette::Base).name());
        }
        r.sort();
        return r;
    }
};

TEST_P(PrimeraPagina, LaPaginaPrimeroElegidaMuestraLoQueMostrabaLaVentanaViva) {
    QMap<int, QStringList> vivas;
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (const Paso& p : GetParam().pasos) {
            p(*this, w);
            if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        }
        ClicEnPestana(w.SSTab1, 0);
        Graba(w);
        QApplication::setActiveWindow(&w);
        for (int p = 1; p < w.SSTab1->count(); ++p) {
            if (!w.SSTab1->isTabVisible(p) || !w.SSTab1->isTabEnabled(p)) continue;
            ClicEnPestana(w.SSTab1, p);
            // The box the page gives the focus to shows its amount as the others do.
            if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
            if (w.SSTab1->currentIndex() == p) vivas.insert(p, Cajas(w, p));
        }
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(vivas.contains(4));
    for (auto it = vivas.cbegin(); it != vivas.cend(); ++it) {
        SCOPED_TRACE(testing::Message() << "page " << it.key() << " first");
        Modifica([&](FrmQVH& w) {
            QTabBar* barra = w.SSTab1->tabBar();
            ASSERT_EQ(QApplication::focusWidget(), barra) << "the load leaves the focus elsewhere";
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(it.key()).center());
            QApplication::processEvents();
            ASSERT_EQ(w.SSTab1->currentIndex(), it.key());
            EXPECT_EQ(Cajas(w, it.key()), it.value()) << Diferencias(it.value(), Cajas(w, it.key()));
            mensajes_->Responde(Msg::RNo);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
    }
}

std::vector<Perfil> PerfilesPrimeraPagina() {
    std::vector<Perfil> r;
    for (const Perfil& p : Perfiles())
        for (const char* n : {"RectificaRentaItfNo", "RectificaItf", "RectificaAmbos", "ConvenioHidrocarburos",
                              "ConvenioMineria", "ItanCreditoLuegoGasto", "Donaciones", "EstadoDeResultadosVacio"})
            if (QLatin1String(p.nombre) == QLatin1String(n)) r.push_back(p);
    // The income tax rectified with no tax to pay (139 = 0): the debt page closes 141 and 145.
    for (const Perfil& p : Perfiles())
        if (QLatin1String(p.nombre) == QLatin1String("RectificaRentaItfNo")) {
            Perfil sinVentas = p;
            sinVentas.nombre = "RectificaRentaItfNoSinImpuesto";
            sinVentas.pasos.pop_back();  // the sales
            r.push_back(sinVentas);
        }
    return r;
}

INSTANTIATE_TEST_SUITE_P(Perfiles, PrimeraPagina, ::testing::ValuesIn(PerfilesPrimeraPagina()),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
