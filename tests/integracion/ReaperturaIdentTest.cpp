// A return answered on the identification pages as a company answers them,
// saved, closed and opened again from "Modificar": every identification
// control and every tab is where the answers' handlers leave it, before the
// save and after the reopen; the user can move through every tab; "Validar"
// says the same before and after.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "Consiente.h"
#include "Recorrido.h"
#include "TextoWin.h"

namespace {

// One answer: an option of a pair, an item of a list (by its code at the far
// right) or a text typed in a casilla box.
struct Paso {
    const char* control;
    int boton = -1;
    const char* texto = nullptr;
    int casilla = 0;
};
Paso Op(const char* par, int boton) { return {par, boton, nullptr, 0}; }
Paso Item(const char* combo, const char* codigo) { return {combo, -1, codigo, 0}; }
Paso Tecla(int casilla, const char* texto) { return {nullptr, -1, texto, casilla}; }

struct Perfil {
    const char* nombre;
    std::vector<Paso> pasos;  // in the order the questions depend on one another
    // The first page lets the user on to the others (a list left with no
    // choice keeps the user there).
    bool completo = true;
};

// The answers every profile gives on the general page first.
std::vector<Paso> Generales(int domicilio, int regimen, int itf, int balance) {
    return {Op("OptRectifica", 0), Op("OptDomiciliado", domicilio), Op("OpRegRenta", regimen), Op("OptITF", itf),
            Op("OptActEco", balance)};
}
std::vector<Paso> operator+(std::vector<Paso> a, const std::vector<Paso>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The reorganisation and ITAN questions of a domiciled company without them.
const std::vector<Paso> kSinReorganizacion = {Op("OptReorganizacion", 0), Op("OptItan", 0)};
const std::vector<Paso> kSinAmazonia = {Op("OptLeyAmazonia", 0), Op("OptUbicAmazonia", 0)};

const std::vector<Perfil>& Perfiles() {
    static const std::vector<Perfil> p = {
        {"GeneralTodoNo", Generales(1, 1, 1, 1) +
                              std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                                                Op("OptBeneficiosTrib", 0), Op("OptDonaciones", 0)} +
                              kSinReorganizacion + kSinAmazonia},
        {"MypeSinBalanceNiItf", Generales(1, 2, 0, 0) +
                                    std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                                                      Op("OptBeneficiosTrib", 0), Op("OptDonaciones", 0)} +
                                    kSinReorganizacion + kSinAmazonia},
        {"NoDomiciliado", Generales(0, 1, 1, 0) + std::vector<Paso>{Op("OptDonaciones", 0), Op("OptItan", 0)}},
        {"Exonerado", Generales(1, 1, 1, 0) +
                          std::vector<Paso>{Op("OptTipoCont", 1), Item("cboBaseLegalExonera", "5"),
                                            Tecla(216, "LEY 99999")} +
                          kSinReorganizacion},
        {"Inafecto", Generales(1, 1, 1, 0) +
                         std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 1), Item("cboBaseLegalInafecta", "2")}},
        {"ConvenioMineria", Generales(1, 1, 1, 0) +
                                std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 1),
                                                  Tecla(224, "12345678"), Op("OptContMonExt", 1),
                                                  Op("OptDecPagMonExt", 1), Op("OptDonaciones", 0),
                                                  Op("OptHidrocarburos", 0), Op("OptMineria", 1),
                                                  Tecla(228, "2")} +
                                kSinReorganizacion},
        {"ConvenioHidrocarburos", Generales(1, 1, 0, 0) +
                                      std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0),
                                                        Op("OptConvEstab", 1), Tecla(224, "87654321"),
                                                        Op("OptContMonExt", 0), Op("OptDonaciones", 0),
                                                        Op("OptHidrocarburos", 1), Tecla(275, "1"),
                                                        Tecla(276, "2"), Tecla(277, "3")} +
                                      kSinReorganizacion},
        {"BeneficioOtros", Generales(1, 1, 1, 1) +
                               std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                                                 Op("OptBeneficiosTrib", 1), Item("cboBeneficiosTrib", "9"),
                                                 Tecla(201, "REGIMEN ESPECIAL"), Op("OptDonaciones", 0)} +
                               kSinReorganizacion + kSinAmazonia},
        // A list taken back to its blank item is as a list never chosen.
        {"BeneficioSinRubro", Generales(1, 1, 1, 0) +
                                  std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                                                    Op("OptBeneficiosTrib", 1), Item("cboBeneficiosTrib", "9"),
                                                    Tecla(201, "REGIMEN ESPECIAL"), Item("cboBeneficiosTrib", ""),
                                                    Op("OptDonaciones", 0)} +
                                  kSinReorganizacion,
         false},
        {"ExoneradoSinBase", Generales(1, 1, 1, 0) +
                                 std::vector<Paso>{Op("OptTipoCont", 1), Item("cboBaseLegalExonera", "5"),
                                                   Tecla(216, "LEY 99999"), Item("cboBaseLegalExonera", "")} +
                                 kSinReorganizacion,
         false},
        {"BeneficioAgrario", Generales(1, 1, 1, 0) +
                                 std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                                                   Op("OptBeneficiosTrib", 1), Item("cboBeneficiosTrib", "1"),
                                                   Op("OptDonaciones", 0)} +
                                 kSinReorganizacion},
    };
    return p;
}

// How the user gives the answers.
enum class Modo {
    Referencia,    // every answer runs its handler, as a click that is always heard
    ClicEnTodas,   // a mouse click on every answer, one already chosen too
    SinTocarElNo,  // an answer already chosen (the window's own "No") is left as it is
};

QString Marca(bool si, const char* texto) { return si ? QString::fromLatin1(texto) : QString(); }

// What the user sees of the identification page and of every tab.
QStringList Estado(FrmQVH& w) {
    QStringList e;
    for (QWidget* c : w.SSTab1->widget(0)->findChildren<QWidget*>()) {
        const QString n = c->objectName();
        // The taxpayer is picked from a list in a new window and shown in a box in a stored one.
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || n == QLatin1String("CmbRuc") ||
            n == QLatin1String("TxtNumRuc"))
            continue;
        QString s = n + Marca(!c->isEnabled(), " gris") + Marca(c->isHidden(), " oculto");
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable()) s += Marca(b->isChecked(), " elegido");
        else if (auto* cb = qobject_cast<QComboBox*>(c)) s += QStringLiteral(" [%1]").arg(cb->currentText().right(10).trimmed());
        else if (auto* le = qobject_cast<QLineEdit*>(c)) s += QStringLiteral(" '%1'").arg(le->text());
        e << s;
    }
    for (QTabWidget* t : w.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            e << QStringLiteral("%1[%2]%3%4").arg(t->objectName()).arg(i).arg(Marca(!t->isTabEnabled(i), " gris"),
                                                                             Marca(!t->isTabVisible(i), " oculta"));
    e.sort();
    return e;
}

class Reapertura : public Recorrido {
protected:
    void SetUp() override {
        Recorrido::SetUp();
        ConsienteBorrados(*mensajes_);
    }
    // Every tab the user can reach is reached, and nothing is said but the
    // notices some pages give whenever they are entered.
    void RecorrePestanas(FrmQVH& w, const char* cuando) {
        mensajes_->Limpia();
        for (QTabWidget* t : {w.SSTab2, w.SSTab1}) {
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i) || !t->isTabEnabled(i)) continue;
                t->setCurrentIndex(i);
                EXPECT_EQ(t->currentIndex(), i) << cuando << ": " << t->objectName().toStdString() << " keeps the user from tab " << i;
            }
            t->setCurrentIndex(0);
        }
        QStringList dichos;
        for (const MensajeGrabado& m : mensajes_->mensajes)
            if (!m.texto.startsWith(QStringLiteral("La información del Resumen de los EEFF")) &&
                m.texto != QStringLiteral("Debe ingresar la información ajustada por inflación"))
                dichos << m.texto;
        EXPECT_TRUE(dichos.isEmpty()) << cuando << ": " << dichos.join(u'\n').toStdString();
    }
};

class ReaperturaIdent : public Reapertura, public ::testing::WithParamInterface<std::tuple<int, Modo>> {
protected:
    const Perfil& P() const { return Perfiles().at(static_cast<size_t>(std::get<0>(GetParam()))); }

    static void Da(FrmQVH& w, const Paso& p, Modo modo) {
        if (p.casilla) {
            Casilla(w, p.casilla, QString::fromLatin1(p.texto));
            w.txtValor(p.casilla)->clearFocus();
            return;
        }
        if (p.boton == -1) {
            auto* c = w.findChild<QComboBox*>(QString::fromLatin1(p.control));
            ASSERT_NE(c, nullptr) << p.control;
            AlFrente(c);
            ASSERT_TRUE(c->isEnabled()) << p.control << " is closed";
            for (int i = 0; i < c->count(); ++i)
                if (c->itemText(i).right(10).trimmed() == QLatin1String(p.texto)) {
                    c->setCurrentIndex(i);
                    emit c->activated(i);
                    return;
                }
            FAIL() << "no item " << p.texto << " in " << p.control;
        }
        ParOpciones* par = w.Opcion(QString::fromLatin1(p.control));
        ASSERT_NE(par, nullptr) << p.control;
        QRadioButton* b = par->Boton(p.boton);
        ASSERT_NE(b, nullptr) << p.control << p.boton;
        switch (modo) {
            case Modo::Referencia:
                AlFrente(b);
                ASSERT_TRUE(b->isEnabled()) << p.control << p.boton << " is closed";
                if (b->isChecked()) par->alClic(p.boton);
                else Responde(w, p.control, p.boton);
                break;
            case Modo::ClicEnTodas:
                Responde(w, p.control, p.boton);
                break;
            case Modo::SinTocarElNo:
                if (!b->isChecked()) Responde(w, p.control, p.boton);
                break;
        }
    }
    void Contesta(FrmQVH& w, Modo modo) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (const Paso& p : P().pasos) {
            Da(w, p, modo);
            if (::testing::Test::HasFatalFailure()) return;
        }
        if (!P().completo) return;
        w.SSTab2->setCurrentIndex(0);
        Ventas(w, QStringLiteral("30000"));
        w.SSTab1->setCurrentIndex(0);
    }
};

TEST_P(ReaperturaIdent, ReabreComoLoDejaronLasRespuestas) {
    const Modo modo = std::get<1>(GetParam());
    QStringList referencia;
    DeclaracionNueva([&](FrmQVH& w) {
        Contesta(w, Modo::Referencia);
        referencia = Estado(w);
        mensajes_->Responde(Msg::RNo);  // nothing of it is kept
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_FALSE(referencia.isEmpty());
    mensajes_->Limpia();

    // The save empties the answers of sections that do not apply; what it
    // leaves is what comes back.
    QStringList validaAntes, guardado;
    DeclaracionNueva([&](FrmQVH& w) {
        Contesta(w, modo);
        EXPECT_EQ(Estado(w), referencia) << "answered:\n" << Diferencias(referencia, Estado(w));
        if (P().completo) RecorrePestanas(w, "answered");
        validaAntes = Valida(w);
        Graba(w);
        guardado = Estado(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(Estado(w), guardado) << "reopened:\n" << Diferencias(guardado, Estado(w));
        if (P().completo) RecorrePestanas(w, "reopened");
        const QStringList validaDespues = Valida(w);
        EXPECT_EQ(validaDespues, validaAntes) << Diferencias(validaAntes, validaDespues);
        EXPECT_FALSE(w.AlgunCambio());
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// A return saved by a walk that left the window's own "No" answers alone,
// before those answers closed what they govern: it comes back with the
// agreement's questions, the legal bases and the sector page closed, and the
// identification page lets the user go on.
class ReaperturaGuardada : public Reapertura {};

TEST_F(ReaperturaGuardada, LasRespuestasNoCierranLoQueGobiernan) {
    Ejecuta(QStringLiteral("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, fec_pro, estado, rectifica, cNumero) "
                           "VALUES (6, ?, '2019', '0QVZ', '15/12/2026', 9, '0', '699105')"),
            {kRuc});
    const char* guardadas =
        "100=0 101=-4000 106=0 107=-4000 108=0 110=0 111=-4000 113=0 128=-4000 138=-4000 139=0 146=0 461=200000000 "
        "462=-200000000 463=0 464=-4000 504=0 505=0 506=-4000 610=0.0150 686=0 002=20102345674 805=0 871=0 005=0 "
        "007=2019 802=0 803=0 804=0 807=1 809=0 810=0 821=1 217=0 819=0 823=0 824=0 829=1 826=0 828=0 213=1 878=0 "
        "870=2 880=0 721=1.0 670=200000000";
    for (const QString& par : QString::fromLatin1(guardadas).split(u' '))
        Ejecuta(QStringLiteral("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, "
                               "idcasilla, estado, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, '01', 0, '000000')"),
                {kRuc, par.section(u'=', 0, 0), par.section(u'=', 1)});
    Modifica([&](FrmQVH& w) {
        for (const char* c : {"OptContMonExt(0)", "OptContMonExt(1)", "OptDecPagMonExt(1)", "OptDecPagMonExt(2)",
                              "txtValor(224)", "cboBaseLegalExonera", "cboBaseLegalInafecta", "cboBeneficiosTrib"})
            EXPECT_FALSE(w.findChild<QWidget*>(QString::fromLatin1(c))->isEnabled()) << c;
        EXPECT_FALSE(w.SSTab2->isTabVisible(3));
        EXPECT_EQ(w.Opcion(QStringLiteral("OptBeneficiosTrib"))->Seleccion(), 0);
        RecorrePestanas(w, "reopened");
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

std::string Nombre(const ::testing::TestParamInfo<std::tuple<int, Modo>>& i) {
    static const char* modos[] = {"Referencia", "ClicEnTodas", "SinTocarElNo"};
    return std::string(Perfiles().at(static_cast<size_t>(std::get<0>(i.param))).nombre) + "_" +
           modos[static_cast<int>(std::get<1>(i.param))];
}

INSTANTIATE_TEST_SUITE_P(Respuestas, ReaperturaIdent,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(Perfiles().size())),
                                            ::testing::Values(Modo::ClicEnTodas, Modo::SinTocarElNo)),
                         Nombre);

}  // namespace
