// The frames and numbered captions of the identification pages: every one the
// handlers reach is on the window, holds the controls of its question, and
// the answers grey exactly the ones they name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "Entorno.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "ParOpciones.h"
#include "identificacion/IdentificacionFQVH.h"

namespace {

class MarcosIdent : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
        NuevaVentana();
    }
    // A new return's window, as its opener builds it.
    void NuevaVentana() {
        w_.reset();
        w_ = std::make_unique<FrmQVH>();
        w_->iAccion = 0;
        w_->Form_Load();
    }
    void TearDown() override {
        w_.reset();
        PruebaConBase::TearDown();
    }
    QWidget* Control(const QString& nombre) { return w_->findChild<QWidget*>(nombre); }
    void Responde(const char* par, int i) {
        ParOpciones* p = w_->Opcion(QString::fromLatin1(par));
        ASSERT_NE(p, nullptr) << par;
        p->Selecciona(i);
    }
    // The frames and numbered captions whose own enabled flag is off (a
    // control inside a disabled frame keeps its own flag, as the handlers expect).
    QSet<QString> Apagados() {
        QSet<QString> r;
        for (QWidget* c : w_->findChildren<QWidget*>()) {
            const QString n = c->objectName();
            if ((qobject_cast<QGroupBox*>(c) && n.startsWith(QLatin1String("Frame"))) ||
                n.startsWith(QLatin1String("Label1(")))
                if (c->testAttribute(Qt::WA_ForceDisabled)) r.insert(n);
        }
        return r;
    }
    std::unique_ptr<FrmQVH> w_;
};

TEST_F(MarcosIdent, LosManejadoresEncuentranTodosSusControles) {
    ASSERT_NE(w_->Identificacion(), nullptr);
    EXPECT_EQ(w_->Identificacion()->Faltantes(), QStringList());
}

// Each frame stands on its page, around the controls of its question, so
// disabling it greys them and enabling it gives back their own state.
TEST_F(MarcosIdent, CadaMarcoContieneSuPregunta) {
    const struct {
        const char* marco;
        int pagina;  // of SSTab2
        QStringList controles;
    } casos[] = {
        {"Frame4", 0, {"Label1(25)", "OptActEco(0)", "OptActEco(1)"}},
        {"Frame27", 0, {"Label1(27)", "OptITF(0)", "OptITF(1)"}},
        {"fraRegRenta", 0, {"OpRegRenta(1)", "OpRegRenta(2)"}},
        {"Frame12",
         2,
         {"Label1(7)", "OptTipoCont(0)", "Label1(28)", "cboBaseLegalExonera", "Label1(15)", "txtValor(216)"}},
        {"Frame15",
         2,
         {"Label1(6)", "OptBeneficiosTrib(1)", "Label1(9)", "cboBeneficiosTrib", "Label1(36)",
          "txtValor(201)"}},
        {"Frame14",
         2,
         {"Label1(4)", "OptConvEstab(1)", "Label1(47)", "Label1(50)", "Label1(46)", "txtValor(224)",
          "Frame16", "Frame32"}},
        {"Frame16", 2, {"Label1(30)", "OptContMonExt(0)", "OptContMonExt(1)"}},
        {"Frame32", 2, {"Label1(31)", "OptDecPagMonExt(1)", "OptDecPagMonExt(2)"}},
        {"Frame19", 4, {"Label1(12)", "OptLeyAmazonia(0)", "OptLeyAmazonia(1)"}},
        {"Frame21", 4, {"Label1(17)", "OptUbicAmazonia(0)", "OptUbicAmazonia(1)"}},
        {"Frame20", 4, {"Frame28", "Frame22", "Frame23"}},
        {"Frame28",
         4,
         {"Label1(13)", "OptDomFiscal(1)", "Label1(14)", "OptZona(0)", "TxtUbigeo", "CmdZona1"}},
        {"Frame22",
         4,
         {"Label1(20)", "TxtOfReg", "Label1(18)", "TxtFicha", "Label1(19)", "TxtFolio", "Label1(22)",
          "TxtAsiento"}},
        {"Frame23", 4, {"Label1(24)", "TxtActFijAmazonia", "Label1(23)"}},
        {"Frame40",
         5,
         {"OptReorganizacion(0)", "Label1(63)", "cboTipoReorganizacion", "Label1(64)", "mkeFechaReorganiza",
          "Label1(65)", "txtValor(278)"}},
    };
    for (const auto& c : casos) {
        auto* marco = w_->findChild<QGroupBox*>(QString::fromLatin1(c.marco));
        ASSERT_NE(marco, nullptr) << c.marco;
        EXPECT_TRUE(w_->SSTab2->widget(c.pagina)->isAncestorOf(marco)) << c.marco;
        for (const QString& n : c.controles) {
            QWidget* ctl = Control(n);
            ASSERT_NE(ctl, nullptr) << n.toStdString();
            EXPECT_TRUE(marco->isAncestorOf(ctl)) << c.marco << " / " << n.toStdString();
        }
        // A control switched off by itself stays off when its frame comes back.
        QWidget* primero = Control(c.controles.first());
        QWidget* ultimo = Control(c.controles.last());
        for (QWidget* a = marco; a && a != w_.get(); a = a->parentWidget()) a->setEnabled(true);
        primero->setEnabled(true);
        ultimo->setEnabled(false);
        marco->setEnabled(false);
        EXPECT_FALSE(primero->isEnabled()) << c.marco;
        marco->setEnabled(true);
        EXPECT_TRUE(primero->isEnabled()) << c.marco;
        EXPECT_FALSE(ultimo->isEnabled()) << c.marco;
        ultimo->setEnabled(true);
    }
}

// From the answers given first, one answer turns off (and on) exactly these
// frames and captions.
TEST_F(MarcosIdent, LasRespuestasApaganSusMarcosYRotulos) {
    using Pasos = std::function<void()>;
    const struct {
        const char* caso;
        Pasos antes, respuesta;
        QSet<QString> apaga, enciende;
    } casos[] = {
        {"rectifica Si",
         [] {},
         [&] { Responde("OptRectifica", 1); },
         {"Frame27", "Label1(27)", "Frame4", "Label1(25)"},
         {}},
        {"rectifica Si y luego No",
         [&] { Responde("OptRectifica", 1); },
         [&] { Responde("OptRectifica", 0); },
         {},
         {"Frame27", "Label1(27)", "Frame4", "Label1(25)"}},
        // Stability "Si" opens the hydrocarbon question; its "No" opens mining.
        {"minería Si",
         [&] {
             Responde("OptConvEstab", 1);
             Responde("OptHidrocarburos", 0);
         },
         [&] { Responde("OptMineria", 1); },
         {"Label1(41)", "Label1(6)"},
         {"Label1(43)"}},
        {"hidrocarburos Si",
         [&] {
             Responde("OptConvEstab", 1);
             Responde("OptHidrocarburos", 0);
         },
         [&] { Responde("OptHidrocarburos", 1); },
         {"Label1(44)", "Label1(6)"},
         {"Label1(42)"}},
        {"donaciones No",
         [&] { Responde("OptDonaciones", 1); },
         [&] { Responde("OptDonaciones", 0); },
         {"Label1(37)"},
         {}},
        {"reorganización Si",
         [&] { Responde("OptReorganizacion", 0); },
         [&] { Responde("OptReorganizacion", 1); },
         {},
         {"Label1(63)", "Label1(64)", "Label1(65)"}},
        {"anexo ITAN Si",
         [&] {
             Responde("OptItan", 1);
             Responde("OptItanAnexo", 0);
         },
         [&] { Responde("OptItanAnexo", 1); },
         {},
         {"Label1(67)"}},
        {"ley de la Amazonía Si",
         [&] { Responde("OptLeyAmazonia", 0); },
         [&] { Responde("OptLeyAmazonia", 1); },
         {"Frame21", "Label1(17)"},
         {"Frame20", "Frame28", "Frame22", "Frame23", "Label1(13)", "Label1(14)", "Label1(20)", "Label1(18)",
          "Label1(19)", "Label1(22)", "Label1(24)", "Label1(23)"}},
        {"domicilio fiscal No",
         [&] {
             Responde("OptLeyAmazonia", 1);
             Responde("OptDomFiscal", 1);
         },
         [&] { Responde("OptDomFiscal", 0); },
         {"Frame22", "Frame23", "Label1(13)", "Label1(14)", "Label1(20)", "Label1(18)", "Label1(19)",
          "Label1(22)", "Label1(24)", "Label1(23)"},
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        NuevaVentana();
        c.antes();
        const QSet<QString> antes = Apagados();
        c.respuesta();
        const QSet<QString> despues = Apagados();
        EXPECT_EQ(despues - antes, c.apaga);
        EXPECT_EQ(antes - despues, c.enciende);
    }
}

// The regime answers that take whole frames away grey what the frames hold.
TEST_F(MarcosIdent, LosRegimenesApaganSusMarcos) {
    const struct {
        const char* caso;
        const char* par;
        int respuesta;
        QStringList apagados, grises;
    } casos[] = {
        {"inafecto",
         "OptInafectacion",
         1,
         {"Frame12", "Frame14", "Frame15", "Label1(39)"},
         {"cboBaseLegalExonera", "txtValor(224)", "cboBeneficiosTrib"}},
        {"exonerado",
         "OptTipoCont",
         1,
         {"Frame14", "Frame15", "Label1(39)"},
         {"Label1(4)", "Label1(46)", "Label1(9)"}},
        {"no domiciliado",
         "OptDomiciliado",
         0,
         {"Frame12", "Frame14", "Frame15", "Frame40", "Label1(4)", "Label1(6)", "Label1(7)", "Label1(47)",
          "Label1(50)"},
         {"OptReorganizacion(0)", "cboTipoReorganizacion", "Label1(28)", "Label1(30)"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        NuevaVentana();
        Responde(c.par, c.respuesta);
        const QSet<QString> apagados = Apagados();
        for (const QString& n : c.apagados) EXPECT_TRUE(apagados.contains(n)) << n.toStdString();
        for (const QString& n : c.grises) {
            QWidget* ctl = Control(n);
            ASSERT_NE(ctl, nullptr) << n.toStdString();
            EXPECT_FALSE(ctl->isEnabled()) << n.toStdString();
        }
    }
}

}  // namespace
