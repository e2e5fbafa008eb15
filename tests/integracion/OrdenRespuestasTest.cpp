// The same answers leave the same window, whatever order they were given in:
// for each set of answers, a new window answered in many orders (an answer
// the window does not let the user give yet is given when it does, and one a
// later answer undid is given again) shows on every page what a new window
// shows with the same answers given once in the pages' order.
#include <QCheckBox>
#include <algorithm>
#include <random>
#include <set>

#include "Consiente.h"
#include "PuntoFijo.h"

namespace {

// One answer: an option of a pair, an item of a list (by its code at the far
// right) or a tick.
struct Paso {
    const char* control;
    int boton = -1;
    const char* codigo = nullptr;
    bool marca = false;
    bool paso = false;  // given to reach another answer, which then clears it
};
Paso Op(const char* par, int boton) { return {par, boton, nullptr, false, false}; }
Paso Item(const char* combo, const char* codigo) { return {combo, -1, codigo, false, false}; }
Paso Tick(const char* caja) { return {caja, -1, nullptr, true, false}; }
Paso Via(const char* par, int boton) { return {par, boton, nullptr, false, true}; }

struct Juego {
    const char* nombre;
    std::vector<Paso> pasos;  // in the pages' order
};

const std::vector<Juego>& Juegos() {
    static const std::vector<Juego> j = {
        {"DomiciliadoAmazonia",
         {Op("OptRectifica", 0), Op("OptDomiciliado", 1), Op("OpRegRenta", 2), Op("OptITF", 1), Op("OptColab", 1),
          Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0), Op("OptBeneficiosTrib", 0),
          Op("OptDonaciones", 1), Op("OptLeyAmazonia", 1), Op("OptDomFiscal", 1), Op("OptZona", 0),
          Op("OptReorganizacion", 1), Op("OptItan", 1), Op("OptItanAnexo", 1), Tick("chkItanPagos(1)")}},
        {"Exonerado",
         {Op("OptDomiciliado", 1), Op("OptITF", 0), Op("OptTipoCont", 1), Item("cboBaseLegalExonera", "5"),
          Op("OptReorganizacion", 0), Op("OptItan", 0)}},
        {"Inafecto",
         {Op("OptDomiciliado", 1), Op("OpRegRenta", 1), Op("OptInafectacion", 1), Item("cboBaseLegalInafecta", "6"),
          Op("OptColab", 0)}},
        {"NoDomiciliado", {Op("OptDomiciliado", 0), Op("OptITF", 1), Op("OptDonaciones", 0), Op("OptItan", 1)}},
        {"ConvenioMineria",
         {Op("OptDomiciliado", 1), Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 1),
          Op("OptContMonExt", 1), Op("OptDecPagMonExt", 2), Op("OptDonaciones", 0), Via("OptHidrocarburos", 0),
          Op("OptMineria", 1), Op("OptReorganizacion", 0)}},
        {"BeneficioFrontera",
         {Op("OptDomiciliado", 1), Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
          Op("OptBeneficiosTrib", 1), Item("cboBeneficiosTrib", "3"), Op("OptLeyAmazonia", 1),
          Op("OptDomFiscal", 1), Op("OptZona", 0), Op("OptDonaciones", 0)}},
        {"RectificaAmbos",
         {Op("OptRectifica", 1), Tick("ChkRenta"), Tick("ChkITF"), Op("OptDomiciliado", 1), Op("OptITF", 1),
          Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0), Op("OptItan", 0)}},
        {"RectificaSoloITF", {Op("OptRectifica", 1), Tick("ChkITF"), Op("OptITF", 1)}},
    };
    return j;
}

class OrdenRespuestas : public VentanaPuntoFijo, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        VentanaPuntoFijo::SetUp();
        ConsienteBorrados(*mensajes_);
    }
    int capturas_ = 0;
    const Juego& J() const { return Juegos().at(static_cast<size_t>(GetParam())); }

    static QWidget* Control(FrmQVH& w, const Paso& p) {
        if (p.boton >= 0) {
            ParOpciones* par = w.Opcion(QString::fromLatin1(p.control));
            return par ? par->Boton(p.boton) : nullptr;
        }
        return w.findChild<QWidget*>(QString::fromLatin1(p.control));
    }
    // The answer holds in the window now.
    static bool Vale(FrmQVH& w, const Paso& p) {
        if (p.boton >= 0) return w.Opcion(QString::fromLatin1(p.control))->Seleccion() == p.boton;
        if (p.marca) return w.findChild<QCheckBox*>(QString::fromLatin1(p.control))->isChecked();
        auto* c = w.findChild<QComboBox*>(QString::fromLatin1(p.control));
        return c->currentText().right(10).trimmed() == QLatin1String(p.codigo);
    }
    // The user can give it now: the control is open on a page that opens.
    static bool Alcanza(FrmQVH& w, const Paso& p) {
        QWidget* c = Control(w, p);
        return c && c->isEnabled() && !PaginaCerrada(c);
    }
    static void Da(FrmQVH& w, const Paso& p) {
        QWidget* c = Control(w, p);
        AlFrente(c);
        if (p.boton >= 0) return Responde(w, p.control, p.boton);
        if (p.marca) return VentanaPuntoFijo::Marca(w, p.control);
        Item(w, p.control, p.codigo);
    }
    // The answers given in `orden`, again and again while some does not hold:
    // returns the order in which they were given.
    QStringList Contesta(FrmQVH& w, const std::vector<Paso>& orden) {
        QStringList dados;
        std::set<const char*> dadosVia;
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (int pasada = 0; pasada < 6; ++pasada) {
            bool todos = true;
            for (const Paso& p : orden) {
                if (Vale(w, p) || (p.paso && dadosVia.count(p.control))) continue;
                todos = false;
                if (!Alcanza(w, p)) continue;
                if (p.paso) dadosVia.insert(p.control);
                // Making the return a rectification of the ITF alone is agreed to.
                mensajes_->Responde(Msg::RSi);
                Da(w, p);
                mensajes_->respuestas.clear();
                dados << QStringLiteral("%1%2").arg(QString::fromLatin1(p.control),
                                                    p.boton >= 0 ? QStringLiteral("(%1)").arg(p.boton)
                                                    : p.codigo   ? QStringLiteral(" «%1»").arg(QLatin1String(p.codigo))
                                                                 : QString());
            }
            if (todos) break;
        }
        for (const Paso& p : orden) {
            if (!p.paso) {
                EXPECT_TRUE(Vale(w, p)) << p.control << " cannot be given after " << dados.join(QStringLiteral(", ")).toStdString();
            }
        }
        ClicEnPestana(w.SSTab1, 0);
        ClicEnPestana(w.SSTab2, 0);
        return dados;
    }
    QStringList Ventana(const std::vector<Paso>& orden, QStringList* dados = nullptr) {
        QStringList e;
        DeclaracionNueva([&](FrmQVH& w) {
            const QStringList d = Contesta(w, orden);
            if (dados) *dados = d;
            // ORDEN_CAPTURAS=folder keeps a picture of each window's first page, to look at.
            if (const QString carpeta = qEnvironmentVariable("ORDEN_CAPTURAS"); !carpeta.isEmpty())
                w.grab().save(QStringLiteral("%1/%2-%3.png").arg(carpeta, QLatin1String(J().nombre)).arg(capturas_++));
            if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
            // The form of payment is the user's data, which the payment rule
            // sets to cash when a closed payment box is given its "0" (a
            // rectification's concept unticked on the way).
            for (const QString& l : Estado(w))
                if (!l.startsWith(QLatin1String("optFormaPago"))) e << l;
            mensajes_->Responde(Msg::RNo);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
        mensajes_->Limpia();
        return e;
    }
};

TEST_P(OrdenRespuestas, CualquierOrdenDejaLaMismaVentana) {
    const QStringList referencia = Ventana(J().pasos);
    ASSERT_FALSE(HasFailure());
    std::mt19937 azar(static_cast<unsigned>(1000 + GetParam()));
    for (int vez = 0; vez < 8; ++vez) {
        std::vector<Paso> orden = J().pasos;
        std::shuffle(orden.begin(), orden.end(), azar);
        QStringList dados;
        const QStringList e = Ventana(orden, &dados);
        EXPECT_TRUE(e == referencia) << "given as " << dados.join(QStringLiteral(", ")).toStdString() << ":\n"
                                     << Diferencias(referencia, e);
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Respuestas, OrdenRespuestas, ::testing::Range(0, static_cast<int>(Juegos().size())),
                         [](const auto& i) { return std::string(Juegos().at(static_cast<size_t>(i.param)).nombre); });

}  // namespace

namespace {

// A new rectification of the income tax alone, its rectification answered
// before the ITF question: the question is greyed, and nothing asks for it.
// The user leaves the first page, "Validar" and "Grabar" do not demand it,
// and the reopen shows the same.
class RectificaSinITF : public VentanaPuntoFijo {};

TEST_F(RectificaSinITF, LaPreguntaGrisNoSeExige) {
    const QString itf = QStringLiteral("Debe contestar si ha efectuado el pago de mas del 15%");
    QStringList visto;
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        Responde(w, "OptRectifica", 1);
        Marca(w, "ChkRenta");
        ASSERT_FALSE(w.Opcion(QStringLiteral("OptITF"))->Boton(1)->isEnabled());
        const std::pair<const char*, int> respuestas[] = {
            {"OptDomiciliado", 1}, {"OpRegRenta", 1},    {"OptActEco", 0},         {"OptTipoCont", 0},
            {"OptInafectacion", 0}, {"OptDonaciones", 0}, {"OptConvEstab", 0},      {"OptBeneficiosTrib", 0},
            {"OptReorganizacion", 0}, {"OptItan", 0},     {"OptLeyAmazonia", 0}};
        for (const auto& [par, boton] : respuestas) {
            ParOpciones* p = w.Opcion(QString::fromLatin1(par));
            ASSERT_NE(p, nullptr) << par;
            if (QAbstractButton* b = p->Boton(boton); b && b->isEnabled() && !b->isChecked()) Responde(w, par, boton);
        }
        int otra = 1;
        while (otra < w.SSTab1->count() && !w.SSTab1->isTabEnabled(otra)) ++otra;
        ClicEnPestana(w.SSTab1, otra);
        EXPECT_EQ(w.SSTab1->currentIndex(), otra) << "the identification page keeps the user: " << mensajes_->Textos().toStdString();
        EXPECT_FALSE(mensajes_->Textos().contains(itf)) << mensajes_->Textos().toStdString();
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdValidar"));
        EXPECT_FALSE(mensajes_->Textos().contains(itf)) << mensajes_->Textos().toStdString();
        ClicEnPestana(w.SSTab1, 0);
        Graba(w);
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        visto = Estado(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    mensajes_->Limpia();
    Modifica([&](FrmQVH& w) {
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        const QStringList e = Estado(w);
        EXPECT_TRUE(e == visto) << Diferencias(visto, e);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace
