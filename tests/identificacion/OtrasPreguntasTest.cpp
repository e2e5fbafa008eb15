// Questions whose "No" deletes work-table rows, the Amazonía block and the
// rectification, on the real declaration window.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <algorithm>
#include <memory>

#include "Base.h"
#include "Entorno.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "ParOpciones.h"
#include "identificacion/IdentificacionFQVH.h"
#include "VentanaIdent.h"

namespace {

class PruebaOtras : public PruebaVentanaIdent {
protected:
    bool Abierta(int n) { return w_->Modelo().Habilitada(n); }
};

// Assistant rows of casilla 126 are type 7, of casilla 131 type 9.
TEST_F(PruebaOtras, ItanBorraSoloLasFilasDeSuRespuesta) {
    // Plain functions, not pointers to members: GCC 12's undefined-behaviour
    // check reports a call through a member pointer held in a table as a
    // misaligned access (a compiler fault; clang does not).
    using Clic = void (*)(IdentificacionFQVH&, int);
    const Clic itan = [](IdentificacionFQVH& h, int i) { h.OptItan_Click(i); };
    const Clic anexo = [](IdentificacionFQVH& h, int i) { h.OptItanAnexo_Click(i); };
    struct Caso {
        const char* nombre;
        Clic f;
        int indice;
        int quedan7, quedan9;
        bool abre131;
    } casos[] = {
        {"ItanNo", itan, 0, 0, 0, false},
        {"AnexoSi", anexo, 1, 1, 0, false},
        {"AnexoNo", anexo, 0, 0, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dbBase.Ejecuta(QStringLiteral("DELETE FROM TMPACTA"));
        for (const char* t : {"7", "9", "1"}) Inserta(QStringLiteral("TMPACTA"), {{QStringLiteral("TIPO_ASIST"), QString::fromLatin1(t)}});
        for (int n : {126, 131, 279}) w_->Modelo().FijaTexto(n, QStringLiteral("50"));
        c.f(*h_, c.indice);
        EXPECT_EQ(Filas(QStringLiteral("TMPACTA"), QStringLiteral("TIPO_ASIST='7'")), c.quedan7);
        EXPECT_EQ(Filas(QStringLiteral("TMPACTA"), QStringLiteral("TIPO_ASIST='9'")), c.quedan9);
        EXPECT_EQ(Filas(QStringLiteral("TMPACTA"), QStringLiteral("TIPO_ASIST='1'")), 1);
        if (c.quedan7 == 0) {
            EXPECT_EQ(Cas(126), QString());
        }
        EXPECT_EQ(Abierta(131), c.abre131);
    }
}

TEST_F(PruebaOtras, ReorganizacionNoBorraSoloLaCasilla278) {
    Inserta(QStringLiteral("TMPFQVGDETVAR"), {{QStringLiteral("casilla"), QStringLiteral("278")}});
    Inserta(QStringLiteral("TMPFQVGDETVAR"), {{QStringLiteral("casilla"), QStringLiteral("300")}});
    Responde("OptReorganizacion", 1);
    EXPECT_TRUE(Abierta(278));
    EXPECT_TRUE(w_->mkeFechaReorganiza->isEnabled());
    w_->mkeFechaReorganiza->setText(QStringLiteral("01012019"));
    w_->FijaAlgunCambio(false);
    Responde("OptReorganizacion", 0);
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGDETVAR"), QStringLiteral("casilla='278'")), 0);
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVGDETVAR"), QStringLiteral("casilla='300'")), 1);
    EXPECT_EQ(w_->mkeFechaReorganiza->displayText(), QStringLiteral("__/__/____"));
    EXPECT_FALSE(w_->mkeFechaReorganiza->isEnabled());
    EXPECT_FALSE(Abierta(278));
    EXPECT_TRUE(w_->AlgunCambio());
}

TEST_F(PruebaOtras, ColaboracionPreguntaAntesDeBorrar) {
    const QList<QPair<QString, QVariant>> fila = {{QStringLiteral("TIP_DOC_D"), 6},
                                                  {QStringLiteral("DOC_ID_D"), QStringLiteral("20100000001")},
                                                  {QStringLiteral("PERIODO"), sEjercicio},
                                                  {QStringLiteral("FORMULARIO"), sCodFormulario}};
    Inserta(QStringLiteral("TMPFQVUCOLCAB"), fila);
    Inserta(QStringLiteral("TMPFQVUCOLDET"), fila);
    w_->sRuc = QStringLiteral("20100000001");
    const QString pregunta = QStringLiteral("Usted tiene registrado contratos de colaboración. Si selecciona NO se "
                                            "eliminarán los registros. ¿Desea continuar?");
    mensajes_->Responde(Msg::RNo);
    h_->OptColab_Click(0);
    EXPECT_TRUE(mensajes_->Contiene(pregunta));
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVUCOLCAB")), 1);
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVUCOLDET")), 1);

    mensajes_->Limpia();
    mensajes_->Responde(Msg::RSi);
    h_->OptColab_Click(0);
    EXPECT_TRUE(mensajes_->Contiene(pregunta));
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVUCOLCAB")), 0);
    EXPECT_EQ(Filas(QStringLiteral("TMPFQVUCOLDET")), 0);

    // Nothing left: no question.
    mensajes_->Limpia();
    h_->OptColab_Click(0);
    EXPECT_TRUE(mensajes_->mensajes.empty());

    // The contracts grid and its buttons follow the answer.
    QWidget* grilla = w_->findChild<QWidget*>(QStringLiteral("grdColabEmpresarial"));
    ASSERT_NE(grilla, nullptr);
    EXPECT_FALSE(grilla->isEnabled());
    h_->OptColab_Click(1);
    EXPECT_TRUE(grilla->isEnabled());
    EXPECT_TRUE(w_->findChild<QWidget*>(QStringLiteral("cmdColabEmp(0)"))->isEnabled());
}

TEST_F(PruebaOtras, MineriaEHidrocarburosSeExcluyenYVacian142) {
    struct Caso {
        const char* par;
        const char* otro;
        int pagina, otraPagina;
        bool cargando;
    } casos[] = {{"OptMineria", "OptHidrocarburos", 4, 5, false},
                 {"OptHidrocarburos", "OptMineria", 5, 4, false},
                 {"OptMineria", "OptHidrocarburos", 4, 5, true}};
    // Only a company with a stability agreement is asked about them; its
    // mining question opens with the hydrocarbons "No".
    Responde("OptConvEstab", 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.par) + (c.cargando ? " cargando" : ""));
        if (QLatin1String(c.par) == QLatin1String("OptMineria")) Responde("OptHidrocarburos", 0);
        ASSERT_TRUE(Op(c.par)->Boton(1)->isEnabled());
        w_->Modelo().FijaHabilitada(142, true);
        w_->Modelo().FijaTexto(142, QStringLiteral("10"));
        w_->Modelo().FijaTexto(201, QStringLiteral("5"));
        w_->Calculo().bCargando = c.cargando;
        Responde(c.par, 1);
        w_->Calculo().bCargando = false;
        EXPECT_EQ(Op(c.otro)->Seleccion(), -1);
        EXPECT_FALSE(Op(c.otro)->Boton(1)->isEnabled());
        EXPECT_TRUE(w_->SSTab3->isTabVisible(c.pagina));
        EXPECT_FALSE(w_->SSTab3->isTabVisible(c.otraPagina));
        EXPECT_FALSE(w_->SSTab1->isTabEnabled(2));
        EXPECT_EQ(Cas(142).isEmpty(), !c.cargando);
        // A stored return keeps what its boxes hold while the load closes them.
        EXPECT_EQ(Cas(201).isEmpty(), !c.cargando);
        EXPECT_EQ(w_->cboBeneficiosTrib->currentIndex(), -1);
        Responde(c.par, 0);
        EXPECT_TRUE(Op(c.otro)->Boton(1)->isEnabled());
        EXPECT_TRUE(w_->SSTab1->isTabEnabled(2));
    }
}

TEST_F(PruebaOtras, ItfSiSoloEnDeclaracionQueLoIncluye) {
    struct Caso {
        int rectifica;
        bool renta, itf, abre;
    } casos[] = {{0, false, false, true}, {1, true, false, false}, {1, false, true, true}};
    // 157 to 160 are as a new window has them, whatever the answer.
    QList<bool> propias;
    for (int n : {157, 158, 159, 160}) propias << Abierta(n);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rectifica * 10 + c.renta * 2 + c.itf);
        // The ordinary return's answer first, then the rectification and its
        // concepts; "Si" where the window lets the user give it.
        Responde("OptRectifica", 0);
        Responde("OptITF", 0);
        Responde("OptRectifica", c.rectifica);
        w_->ChkRenta->setChecked(c.renta);
        w_->ChkITF->setChecked(c.itf);
        EXPECT_EQ(Op("OptITF")->Boton(1)->isEnabled(), c.abre);
        if (Op("OptITF")->Boton(1)->isEnabled()) Responde("OptITF", 1);
        // The debt page's ITF boxes; the ITF page's own are reached only through the page.
        for (int n : {163, 164, 143, 181}) EXPECT_EQ(Abierta(n), c.abre) << n;
        EXPECT_EQ(w_->SSTab1->isTabEnabled(6), c.abre);
        if (!c.abre) continue;
        for (int n : {155, 156}) EXPECT_TRUE(Abierta(n)) << n;
        QList<bool> ahora;
        for (int n : {157, 158, 159, 160}) ahora << Abierta(n);
        EXPECT_EQ(ahora, propias);
    }
}

// --- Rectification -----------------------------------------------------------

TEST_F(PruebaOtras, RectificaSiAvisaSalvoAlCargar) {
    const QString aviso = QStringLiteral("Recuerde que debe consignar información en todas las casillas, inclusive "
                                         "aquellas que no está rectificando.\nEn caso se determine un mayor porcentaje "
                                         "o coeficiente para los pagos a cuenta mensuales, de ser el caso deberá "
                                         "regularizar el pago.");
    w_->Calculo().bCargando = true;
    Responde("OptRectifica", 1);
    w_->Calculo().bCargando = false;
    EXPECT_TRUE(mensajes_->mensajes.empty());
    Responde("OptRectifica", 0);
    Responde("OptRectifica", 1);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, aviso);
    EXPECT_TRUE(w_->ChkRenta->isEnabled());
    EXPECT_FALSE(w_->SSTab1->isTabEnabled(6));
    EXPECT_EQ(h_->sRectifica, QStringLiteral("1"));
}

TEST_F(PruebaOtras, RectificarSoloItfVaciaLaDeudaDeRenta) {
    Responde("OptRectifica", 1);
    w_->ChkRenta->setChecked(true);
    w_->ChkITF->setChecked(true);
    const QList<int> deuda = {137, 138, 139, 142, 505, 146, 141, 144, 145, 180};
    // As a stored return holds them: typed, the boxes the balance closes
    // would be emptied at once.
    w_->Calculo().bCargando = true;
    for (int n : deuda) w_->Modelo().FijaTexto(n, QStringLiteral("7"));
    w_->Modelo().FijaTexto(137, QStringLiteral("1"));
    w_->Calculo().bCargando = false;
    ASSERT_EQ(Cas(137), QStringLiteral("1"));
    // Every box is emptied; totals emptied by the cascade first may be filled again.
    QList<int> vaciadas;
    QObject::connect(&w_->Modelo(), &ModeloCasillas::textoCambiado, [&](int n, const QString& t) {
        if (t.isEmpty() && deuda.contains(n) && !vaciadas.contains(n)) vaciadas << n;
    });
    // The income tax left out: the user agrees to leave its figures.
    mensajes_->Responde(Msg::RSi);
    w_->ChkRenta->setChecked(false);
    std::sort(vaciadas.begin(), vaciadas.end());
    QList<int> todas = deuda;
    std::sort(todas.begin(), todas.end());
    EXPECT_EQ(vaciadas, todas);
    for (int n : {137, 141, 144, 145, 180}) EXPECT_EQ(Cas(n), QString()) << n;
    for (int p : {1, 2, 3, 5}) EXPECT_FALSE(w_->SSTab1->isTabEnabled(p)) << p;
    Responde("OptRectifica", 0);
    EXPECT_FALSE(w_->ChkRenta->isEnabled());
    EXPECT_FALSE(w_->ChkITF->isChecked());
    for (int p : {1, 2, 3, 5}) EXPECT_TRUE(w_->SSTab1->isTabEnabled(p)) << p;
}

// Each concept box opens or closes the payment casillas of its tax; the
// closed boxes of 180 and 181 hold "0" until something empties them.
TEST_F(PruebaOtras, ConceptosRectificadosAbrenYCierranSusPagos) {
    // 141 and 145 then follow the debt page's own rule (the balance and the
    // mining and hydrocarbon answers), which closes them on this return.
    const QList<int> pagoRenta = {144, 180}, pagoItf = {163, 181, 143, 164};
    auto abiertas = [this](const QList<int>& l, int si) {  // -1: not looked at
        if (si < 0) return;
        for (int n : l) EXPECT_EQ(Abierta(n), si == 1) << n;
    };
    Responde("OptITF", 1);
    Responde("OptRectifica", 1);
    struct Paso {
        const char* nombre;
        QCheckBox* caja;
        bool marca;
        int renta, itf;  // payment boxes open afterwards (1) or closed (0)
        const char* cas180;
        const char* cas181;
    } pasos[] = {
        // The ITF boxes keep what the ordinary return's answer opened.
        // An untick that leaves no concept ticked empties and closes
        // nothing: the boxes stay as the last tick left them.
        {"RentaSi", w_->ChkRenta, true, 1, 0, nullptr, nullptr},
        {"RentaNo", w_->ChkRenta, false, 1, -1, nullptr, nullptr},
        {"ItfSi", w_->ChkITF, true, 0, 1, nullptr, nullptr},
        {"ItfNo", w_->ChkITF, false, -1, 1, nullptr, nullptr},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.caja->setChecked(p.marca);
        abiertas(pagoRenta, p.renta);
        abiertas(pagoItf, p.itf);
        if (p.cas180) {
            EXPECT_EQ(Cas(180), QString::fromLatin1(p.cas180));
        }
        if (p.cas181) {
            EXPECT_EQ(Cas(181), QString::fromLatin1(p.cas181));
        }
        // The ITF alone: the income tax's debt boxes are closed.
        if (p.caja == w_->ChkITF && p.marca) {
            for (int n : {137, 138, 139}) EXPECT_FALSE(Abierta(n)) << n;
        }
    }
    // An ordinary return again: both taxes can be paid.
    Responde("OptRectifica", 0);
    abiertas(pagoRenta, true);
    abiertas(pagoItf, true);
}

// A grayed concept box is neither ticked nor clear: nothing follows it.
// A greyed concept runs nothing of its own and counts as not ticked: with
// the ITF ticked the income tax stays left out.
TEST_F(PruebaOtras, ConceptoEnGrisCuentaComoSinMarcar) {
    Responde("OptRectifica", 1);
    w_->ChkITF->setChecked(true);
    ASSERT_FALSE(w_->SSTab1->isTabEnabled(1));
    w_->ChkRenta->setTristate(true);
    w_->ChkRenta->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(w_->ChkRenta->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(w_->SSTab1->isTabEnabled(1));
    EXPECT_FALSE(w_->SSTab2->isTabEnabled(2));
    EXPECT_FALSE(Abierta(144));
    EXPECT_TRUE(w_->Opcion(QStringLiteral("OptITF"))->Boton(1)->isEnabled());
}

// Casillas fed by an assistant open in cyan and close with the button face.
TEST_F(PruebaOtras, CasillasDeAsistenteAbrenEnCian) {
    struct Caso {
        const char* par;
        QList<int> casillas;
    } casos[] = {{"OptDonaciones", {227}}, {"OptReorganizacion", {278}}, {"OptItan", {126, 131}}};
    auto fondo = [this](int n) { return w_->txtValor(n)->palette().color(QPalette::Base); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.par);
        Responde(c.par, 1);
        for (int n : c.casillas) {
            EXPECT_TRUE(Abierta(n)) << n;
            EXPECT_EQ(fondo(n), QColor(Qt::cyan)) << n;
        }
        Responde(c.par, 0);
        for (int n : c.casillas) EXPECT_NE(fondo(n), QColor(Qt::cyan)) << n;
    }
}

// --- Amazonía and zone -------------------------------------------------------

TEST_F(PruebaOtras, CambiarDeZonaVaciaElUbigeo) {
    Responde("OptLeyAmazonia", 1);
    Responde("OptDomFiscal", 1);
    Responde("OptZona", 0);
    w_->TxtUbigeo->setText(QStringLiteral("160101"));
    EXPECT_EQ(sUbigeoZona, QStringLiteral("160101"));
    Responde("OptZona", 1);
    EXPECT_EQ(w_->TxtUbigeo->text(), QString());
    w_->TxtUbigeo->setText(QStringLiteral("250101"));
    h_->OptZona_Click(1);  // the same zone again keeps it
    EXPECT_EQ(w_->TxtUbigeo->text(), QStringLiteral("250101"));
    EXPECT_EQ(h_->sZona, QStringLiteral("1"));
}

TEST_F(PruebaOtras, LeyAmazoniaNoVaciaElBloqueDelRegimen) {
    Responde("OptLeyAmazonia", 1);
    EXPECT_EQ(Op("OptUbicAmazonia")->Seleccion(), -1);
    EXPECT_FALSE(Op("OptUbicAmazonia")->Boton(1)->isEnabled());
    Responde("OptDomFiscal", 1);
    for (QLineEdit* c : {w_->TxtOfReg, w_->TxtFicha, w_->TxtFolio, w_->TxtAsiento, w_->TxtActFijAmazonia}) {
        EXPECT_TRUE(c->isEnabled());
        c->setText(QStringLiteral("X1"));
    }
    w_->TxtUbigeo->setText(QStringLiteral("160101"));
    Responde("OptLeyAmazonia", 0);
    for (QLineEdit* c : {w_->TxtOfReg, w_->TxtFicha, w_->TxtFolio, w_->TxtAsiento, w_->TxtActFijAmazonia}) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_EQ(c->text(), QString());
    }
    EXPECT_EQ(w_->TxtUbigeo->text(), QString());
    EXPECT_EQ(sUbigeoZona, QString());
    EXPECT_EQ(Op("OptDomFiscal")->Seleccion(), -1);
    EXPECT_TRUE(Op("OptUbicAmazonia")->Boton(1)->isEnabled());
}
}  // namespace
