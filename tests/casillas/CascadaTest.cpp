#include <gtest/gtest.h>

#include "Base.h"
#include "casillas/CalculoDeclaracion.h"
#include "casillas/DetCasillas.h"
#include "Entorno.h"
#include "Globales.h"
#include "TextoPrueba.h"

namespace {

const char* kRuc = "20100066603";

using Escrituras = std::vector<std::pair<int, QString>>;

class Cascada : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
        modelo.Agrega(Casillas::ListaCasillas());
        modelo.Agrega(Casillas::CasillasVehiculo());
        calc.sRuc = kRuc;
        calc.sCaption = "Declaración";
        modelo.FijaManejador([this](int n) { calc.Cambio(n); });
        calc.vista.Foco = [this](int n) { focos << n; };
        aDetCasillas.Limpia();
    }
    void Escribe(const Escrituras& e) {
        for (const auto& [n, t] : e) modelo.FijaTexto(n, t);
    }
    void InsertaActa(const char* tipo, const char* periodo, const char* saluti) {
        ASSERT_FALSE(dbBase
                         .Ejecuta("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist) VALUES (?, ?, ?)",
                                  {periodo, saluti, tipo})
                         .Hay());
    }
    ModeloCasillas modelo;
    CalculoDeclaracion calc{modelo};
    QList<int> focos;
};

TEST_F(Cascada, ListaDeCasillasConSuOrden) {
    const auto& l = Casillas::ListaCasillas();
    EXPECT_EQ(l.size(), 218);
    EXPECT_EQ(l.first(), 100);
    EXPECT_EQ(l.last(), 211);
    EXPECT_EQ(l.indexOf(687), l.indexOf(227) + 1);
    EXPECT_EQ(QSet<int>(l.begin(), l.end()).size(), 218);
}

// Writes into the boxes and the texts every box must hold afterwards.
struct CasoCascada {
    const char* nombre;
    int plan;
    bool cargando;
    Escrituras escrituras;
    Escrituras esperado;
};

class CascadaTabla : public Cascada, public ::testing::WithParamInterface<CasoCascada> {};

TEST_P(CascadaTabla, TextosDeLasCasillas) {
    const CasoCascada& c = GetParam();
    calc.id.OptPlan = c.plan;
    calc.bCargando = c.cargando;
    Escribe(c.escrituras);
    for (const auto& [n, t] : c.esperado) EXPECT_EQ(modelo.Texto(n), t) << "casilla " << n;
    EXPECT_EQ(calc.AlgunCambio, !c.cargando);
}

INSTANTIATE_TEST_SUITE_P(
    Filas, CascadaTabla,
    ::testing::Values(
        CasoCascada{"Utilidad",
                    2,
                    false,
                    {{461, "10000"}, {464, "4000"}},
                    {{463, "10,000"}, {466, "6,000"}, {467, "(0)"}, {470, "6,000"}, {471, "(0)"},
                     {484, "6,000"}, {485, "(0)"}, {487, "6,000"}, {489, "(0)"}, {492, "6,000"},
                     {100, "6,000"}, {101, "(0)"}, {106, "6,000"}, {107, "(0)"}, {110, "6,000"},
                     {113, "1,770"}, {504, "1,770"}, {506, "1,770"}, {139, "1,770"}, {138, "(0)"},
                     {505, "1,770"}, {146, "1,770"}, {686, "0.1770"}, {610, "0.1770"}, {103, ""}, {105, ""}}},
        CasoCascada{"Perdida",
                    2,
                    false,
                    {{461, "1000"}, {464, "4000"}},
                    {{463, "1,000"}, {466, "0"}, {467, "(3,000)"}, {471, "(3,000)"}, {485, "(3,000)"},
                     {489, "(3,000)"}, {493, "(3,000)"}, {100, "0"}, {101, "(3,000)"}, {106, "0"},
                     {107, "(3,000)"}, {110, "0"}, {113, "0"}, {108, "(0)"}, {111, "(3,000)"}}},
        CasoCascada{"CargandoNoCalculaLaRenta",
                    2,
                    true,
                    {{461, "10000"}, {464, "4000"}},
                    {{100, "6,000"}, {106, "6,000"}, {110, ""}, {113, ""}}},
        CasoCascada{"CreditosCargando",
                    2,
                    true,
                    {{113, "1,000"}, {123, "300"}, {124, "200"}},
                    {{504, "700"}, {506, "500"}, {505, ""}, {146, ""}}},
        CasoCascada{"CreditosSinCargar",
                    2,
                    false,
                    {{113, "1,000"}, {123, "300"}, {124, "200"}},
                    {{504, "700"}, {506, "500"}, {139, "500"}, {505, "500"}, {146, "500"}}},
        CasoCascada{"Parentesis303PlanRevisado", 1, false, {{303, "1234"}}, {{303, "(1,234)"}, {330, "(1,234)"}}},
        CasoCascada{"Parentesis303Cero", 1, false, {{303, "0"}}, {{303, "0"}, {330, "0"}}},
        CasoCascada{"Casilla303BajoPCGE", 2, false, {{303, "1234"}}, {{303, "1234"}, {330, ""}}},
        CasoCascada{"Casilla359BajoPlanRevisado", 1, false, {{359, "500"}}, {{390, ""}}},
        CasoCascada{"ActivosPCGE", 2, false, {{359, "1000"}, {367, "200"}}, {{367, "(200)"}, {390, "800"}}},
        CasoCascada{"PasivosPlanRevisado",
                    1,
                    false,
                    {{331, "100"}, {332, "250"}},
                    {{342, "350"}, {356, "0"}, {358, "350"}}},
        CasoCascada{"PasivoNegativoYPatrimonio",
                    1,
                    false,
                    {{331, "-500"}, {353, "(2,000)"}},
                    {{342, "-500"}, {356, "(2,000)"}, {358, "(2,500)"}}},
        CasoCascada{"PasivoVaciado", 1, false, {{331, "100"}, {331, ""}}, {{342, ""}, {358, "0"}}},
        CasoCascada{"TotalesPCGE",
                    2,
                    false,
                    {{401, "300"}, {402, "200"}, {414, "1000"}, {417, "400"}},
                    {{412, "500"}, {425, "600"}, {426, "1,100"}}},
        CasoCascada{"ITF", 2, false, {{155, "1000"}, {156, "100"}}, {{157, "900"}, {158, "150"}, {159, "750"}}},
        CasoCascada{"Deuda165",
                    2,
                    false,
                    {{565, "1000"}, {163, "300"}, {164, "50"}},
                    {{165, "750"}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Cascada, CambioCargandoNoMarcaYDespuesSiaunSinFila) {
    calc.bCargando = true;
    modelo.FijaTexto(201, "ABC");
    EXPECT_FALSE(calc.AlgunCambio);
    calc.bCargando = false;
    modelo.FijaTexto(201, "ABD");
    EXPECT_TRUE(calc.AlgunCambio);
}

TEST_F(Cascada, ParesExcluyentesPreguntanYVacianUno) {
    struct Caso {
        int plan, primero, segundo;
        int respuesta;
        int vacia, foco;
    } casos[] = {
        {1, 352, 353, Msg::RSi, 352, 353},  // writing 353 last: Yes keeps 353
        {1, 352, 353, Msg::RNo, 353, 352},
        {2, 416, 417, Msg::RSi, 416, 417},
        {2, 481, 483, Msg::RNo, 483, 481},
    };
    for (const auto& c : casos) {
        modelo.LimpiaSinEventos();
        focos.clear();
        mensajes_->Limpia();
        calc.id.OptPlan = c.plan;
        modelo.FijaTexto(c.primero, "200");
        mensajes_->Responde(c.respuesta);
        modelo.FijaTexto(c.segundo, "100");
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << c.segundo;
        EXPECT_EQ(mensajes_->mensajes[0].texto,
                  QString("Las casillas %1 y %2 son excluyentes.\n¿Desea registrar información en la casilla %1?.")
                      .arg(c.segundo)
                      .arg(c.primero));
        EXPECT_EQ(mensajes_->mensajes[0].Botones(), Msg::SiNo);
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Pregunta);
        EXPECT_EQ(modelo.Texto(c.vacia), "") << c.segundo;
        EXPECT_EQ(focos.value(0), c.foco);
    }
}

TEST_F(Cascada, Itan279) {
    InsertaActa("9", "201904", "300");
    InsertaActa("9", "202004", "200");
    InsertaActa("9", "202005", "999");  // outside the sixteen periods
    // January to March: hidden in casilla 131's assistant, which counts them not.
    InsertaActa("9", "201901", "999");
    InsertaActa("9", "201903", "999");
    calc.bCargando = false;
    modelo.FijaTexto(131, "1");  // the assistant's rows give the value
    EXPECT_EQ(modelo.Texto(131), "(500)");
    EXPECT_EQ(modelo.Texto(279), "(500)");
    // Box 279 shows every figure as it shows a typed or a loaded one.
    modelo.FijaTexto(506, "300");
    EXPECT_EQ(modelo.Texto(279), "(200)");
    modelo.FijaTexto(506, "600");
    EXPECT_EQ(modelo.Texto(279), "(0)");
    modelo.FijaTexto(279, "x");
    modelo.FijaTexto(506, "(500)");  // 506 not above 0: 279 takes 131's text
    EXPECT_EQ(modelo.Texto(279), "(500)");
}

TEST_F(Cascada, Pagos180y181) {
    calc.pago.formapago = "C";
    modelo.FijaTexto(180, "100");
    EXPECT_EQ(calc.pago.importe, "100");
    EXPECT_EQ(calc.pago.formapago, "C");
    modelo.FijaTexto(180, "");
    EXPECT_EQ(calc.pago.importe, "");
    EXPECT_EQ(calc.pago.formapago, "C");
    modelo.FijaTexto(180, "0");
    modelo.FijaTexto(181, "0");
    EXPECT_EQ(calc.pago.formapago, "E");
    EXPECT_EQ(calc.pago.importe, "0");
    // A cheque chosen with nothing to pay stays while the amount stays 0,
    // as when the debt page clears 180 of a rectification of the ITF alone.
    calc.pago.formapago = "C";
    modelo.FijaTexto(180, "");
    EXPECT_EQ(calc.pago.importe, "0");
    EXPECT_EQ(calc.pago.formapago, "C");
    // Something to pay, then nothing again: cash.
    modelo.FijaTexto(181, "25");
    EXPECT_EQ(calc.pago.formapago, "C");
    modelo.FijaTexto(181, "0");
    EXPECT_EQ(calc.pago.formapago, "E");
}

TEST_F(Cascada, MarcoDeArrastreDePerdidas) {
    modelo.FijaTexto(107, "(5,000)");
    EXPECT_TRUE(calc.FrameArrastre2005Visible);
    EXPECT_EQ(calc.OptArrastre2005, 0);
    EXPECT_EQ(calc.sCas880, "0");
    EXPECT_TRUE(mensajes_->Contiene("Usted está optando por el sistema de arrastre A"));
    // Hidden, the frame keeps the user's choice (the save ignores a hidden
    // frame); shown again, it shows that choice, never a silent "A".
    calc.OptArrastre2005 = 1;
    calc.sCas880 = "1";
    modelo.FijaTexto(107, "(0)");
    EXPECT_FALSE(calc.FrameArrastre2005Visible);
    EXPECT_EQ(calc.OptArrastre2005, 1);
    EXPECT_EQ(calc.sCas880, "1");
    modelo.FijaTexto(107, "(6,000)");
    EXPECT_TRUE(calc.FrameArrastre2005Visible);
    EXPECT_EQ(calc.OptArrastre2005, 1);
    calc.id.OptTipoCont = 1;
    modelo.FijaTexto(107, "(7,000)");
    EXPECT_FALSE(calc.FrameArrastre2005Visible);
    EXPECT_EQ(calc.OptArrastre2005, 1);
    // The exoneration answered: the same rule, without a figure changing.
    calc.id.OptTipoCont = 0;
    calc.EstadoMarcoArrastre();
    EXPECT_TRUE(calc.FrameArrastre2005Visible);
    calc.id.OptTipoCont = 1;
    calc.EstadoMarcoArrastre();
    EXPECT_FALSE(calc.FrameArrastre2005Visible);
}

// A notice or a question raised inside a cascade comes once the cascade is
// done: nothing is left half-way, and the boxes already hold what they keep.
TEST_F(Cascada, AvisosYPreguntasEsperanAQueTermineLaCascada) {
    struct Caso {
        const char* nombre;
        int plan;
        Escrituras antes, escritura;
        const char* mensaje;
    } casos[] = {
        {"arrastre", 2, {{461, "10000"}, {464, "4000"}}, {{462, "10000"}}, "Usted está optando por el sistema de arrastre A"},
        {"excluyentes", 1, {{352, "200"}}, {{353, "100"}},
         "Las casillas 353 y 352 son excluyentes.\n¿Desea registrar información en la casilla 353?."},
        {"RUC", 2, {}, {{208, "12345678901"}}, "El RUC no es Válido."},
    };
    calc.vista.ValidaRuc = [](const QString&) { return false; };
    auto estado = [this] {
        QStringList l;
        for (int n : modelo.Casillas()) l << QString("%1=%2%3").arg(n).arg(modelo.Texto(n)).arg(modelo.Habilitada(n) ? "" : " cerrada");
        return l;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        modelo.LimpiaSinEventos();
        calc.OptArrastre2005 = -1;
        calc.id.OptPlan = c.plan;
        Escribe(c.antes);
        mensajes_->Limpia();
        // What the window has in front of it when the notice comes, or when
        // the answer to the question gives the focus.
        QList<int> profundidades;
        QStringList visto;
        auto mira = [&] {
            profundidades << modelo.Profundidad();
            visto = estado();
        };
        calc.vista.Aviso = [&](const QString& t) {
            mira();
            Mensajes::Muestra(t, Msg::Informacion, calc.sCaption);
        };
        calc.vista.Foco = [&](int) { mira(); };
        Escribe(c.escritura);
        EXPECT_EQ(mensajes_->Textos(), QString::fromUtf8(c.mensaje));
        EXPECT_EQ(profundidades, QList<int>{0});
        EXPECT_EQ(visto, estado());
    }
}

TEST_F(Cascada, MarcoOcultoConPerdidaAnteriorUsada) {
    // Casilla 841's line used in the casilla-108 assistant.
    ASSERT_FALSE(
        dbBase
            .Ejecuta("INSERT INTO TMPFQVWDET (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, "
                     "i_valor, idcasilla, estado, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '841', '900', "
                     "'01', 0, '000000'), (6, ?, '2019', '0QVZ', 0, '862', '50', '01', 0, '000000'), "
                     "(6, ?, '2019', '0QVZ', 0, '842', '200', '01', 0, '000000')",
                     {kRuc, kRuc, kRuc})
            .Hay());
    modelo.FijaTexto(107, "(5,000)");
    EXPECT_FALSE(calc.FrameArrastre2005Visible);
    EXPECT_TRUE(calc.bPerdidaAnterior.value(841));
    EXPECT_FALSE(calc.bPerdidaAnterior.value(881));
    // A loss year compensates nothing: 108 and the compensated lines go to 0.
    EXPECT_EQ(modelo.Texto(108), "(0)");
    EXPECT_EQ(dbBase.Valor("SELECT i_valor FROM TMPFQVWDET WHERE casilla = '862'").toString(), "0");
    // The last year of origin, 2018, as every other; its balance stays.
    EXPECT_EQ(dbBase.Valor("SELECT i_valor FROM TMPFQVWDET WHERE casilla = '842'").toString(), "0");
    EXPECT_EQ(dbBase.Valor("SELECT i_valor FROM TMPFQVWDET WHERE casilla = '841'").toString(), "900");
    // The opening follows the same rule: a reopen shows what was left.
    calc.verificaarrastre();
    EXPECT_FALSE(calc.FrameArrastre2005Visible);
}

// 142 by its figures and answers, whatever order they came in.
TEST_F(Cascada, Casilla142PorSusCifrasYRespuestas) {
    modelo.Descasilla(142);
    modelo.FijaTexto(481, "100");
    EXPECT_TRUE(modelo.Habilitada(142));
    EXPECT_FALSE(modelo.Bloqueada(142));
    modelo.FijaTexto(481, "");
    EXPECT_FALSE(modelo.Habilitada(142));
    // Holding a figure it stays open, so that the figure can be taken back.
    modelo.FijaTexto(483, "(30)");
    modelo.FijaTexto(142, "50");
    modelo.FijaTexto(483, "");
    EXPECT_TRUE(modelo.Habilitada(142));
    EXPECT_EQ(modelo.Texto(142), "50");
    modelo.FijaTexto(142, "");
    EXPECT_FALSE(modelo.Habilitada(142));
    // Under mining or hydrocarbons 481 and 483 open nothing; a block's
    // adjustment does.
    for (int* sector : {&calc.id.OptMineria, &calc.id.OptHidrocarburos}) {
        *sector = 1;
        modelo.FijaTexto(481, "200");
        EXPECT_FALSE(modelo.Habilitada(142));
        calc.bCasilla142Habilitada = true;
        calc.Estado142();
        EXPECT_TRUE(modelo.Habilitada(142));
        calc.bCasilla142Habilitada = false;
        modelo.FijaTexto(481, "");
        *sector = 0;
    }
}

// The debt page's boxes by the balances and the answers: the one rule that
// a change, a visit of the page and the load apply.
TEST_F(Cascada, CasillasDeLaDeuda) {
    struct Caso {
        const char* nombre;
        QString t138, t139;
        int mineria, hidrocarburos, rectifica;
        bool renta;
        const char* abiertas;  // of 137, 138, 139, 141, 144 and 145
    } casos[] = {
        {"a pagar", "(0)", "1,200", 0, 0, 0, false, "138 139 141 144 145"},
        {"saldo a favor", "(800)", "0", 0, 0, 0, false, "137 138 139 144"},
        {"sin saldo", "0", "0", 0, 0, 0, false, "138 139 144"},
        {"hidrocarburos sin deuda", "(800)", "0", 0, 1, 0, false, "137 138 139 141 144"},
        {"mineria con saldo", "(800)", "0", 1, 0, 0, false, "137 138 139 141 144"},
        {"mineria sin saldo", "(0)", "0", 1, 0, 0, false, "138 139 141 144"},
        {"rectifica la renta", "(0)", "1,200", 0, 0, 1, true, "138 139 141 144 145"},
        {"rectifica solo el ITF", "(800)", "1,200", 0, 0, 1, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        calc.id.OptMineria = c.mineria;
        calc.id.OptHidrocarburos = c.hidrocarburos;
        calc.id.OptRectifica = c.rectifica;
        calc.id.ChkRenta = c.renta;
        calc.id.ChkITF = c.rectifica == 1 && !c.renta;  // a rectification of the other concept
        calc.bCargando = true;  // the figures as stored
        modelo.FijaTexto(138, c.t138);
        modelo.FijaTexto(139, c.t139);
        calc.bCargando = false;
        calc.EstadoDeuda();
        QStringList abiertas;
        for (int n : {137, 138, 139, 141, 144, 145})
            if (modelo.Habilitada(n)) abiertas << QString::number(n);
        EXPECT_EQ(abiertas.join(' '), QString::fromLatin1(c.abiertas));
    }
}

TEST_F(Cascada, RucDeCasilla208) {
    calc.vista.ValidaRuc = [](const QString&) { return false; };
    QList<int> pestanas;
    calc.vista.Pestana = [&](const QString&, int t) { pestanas << t; };
    modelo.FijaTexto(208, "1234567890");  // ten characters: not checked
    EXPECT_TRUE(mensajes_->mensajes.empty());
    modelo.FijaTexto(208, "12345678901");
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, "El RUC no es Válido.");
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Declaración");
    EXPECT_EQ(pestanas, QList<int>{5});
    EXPECT_EQ(focos, QList<int>{208});
    // 226 only while the representative's document type is "06".
    calc.vista.TipoDocRepLegal = [] { return QString("01 DNI"); };
    modelo.FijaTexto(226, "12345678901");
    EXPECT_EQ(mensajes_->mensajes.size(), 1u);
}

TEST_F(Cascada, MensualesSumanLosDieciseisPeriodos) {
    InsertaActa("7", "201912", "100");
    InsertaActa("7", "202001", "50");
    InsertaActa("4", "201903", "70");
    calc.CalcularMensual(126);
    EXPECT_EQ(modelo.Texto(126), "(150)");
    calc.CalcularMensual(130);
    EXPECT_EQ(modelo.Texto(130), "");
    calc.CalcularMensual(128);
    EXPECT_EQ(modelo.Texto(128), "(70)");
}

TEST_F(Cascada, Casilla103DesdeLasFilasDelAsistente) {
    ASSERT_FALSE(dbBase
                     .Ejecuta("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, "
                              "idcasilla, estado, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '520', '1000', '01', 0, "
                              "'0'), (6, ?, '2019', '0QVZ', 0, '294', '234', '01', 0, '0'), "
                              "(6, ?, '2019', '0QVZ', 0, '547', '100', '01', 0, '0')",
                              {kRuc, kRuc, kRuc})
                     .Hay());
    modelo.FijaTexto(100, "5000");
    EXPECT_EQ(modelo.Texto(103), "1,234");
    EXPECT_EQ(modelo.Texto(105), "100");
    EXPECT_EQ(modelo.Texto(106), "6,134");
}

}  // namespace

// A box shown in its other picture (entering or leaving it, an assistant
// giving back the figure it held) holds the same figure: the totals that read
// it are not worked out again over one the user typed in their place.
struct CasoDibujo {
    const char* nombre;
    int plan;
    Escrituras antes;  // the figures, then the total typed over
    int casilla;
    const char* otro;  // the box's text in its other picture, or another figure
    int total;
    const char* queda;  // what the total holds afterwards
};

class OtroDibujo : public Cascada, public ::testing::WithParamInterface<CasoDibujo> {};

TEST_P(OtroDibujo, SoloOtraFiguraRecalcula) {
    const CasoDibujo& c = GetParam();
    calc.id.OptPlan = c.plan;
    Escribe(c.antes);
    // The box here shows a positive figure between parentheses.
    modelo.Reformatea(c.casilla, QString::fromUtf8(c.otro), true);
    EXPECT_EQ(modelo.Texto(c.casilla), QString::fromUtf8(c.otro));
    EXPECT_EQ(modelo.Texto(c.total), QString::fromUtf8(c.queda));
}

INSTANTIATE_TEST_SUITE_P(
    Filas, OtroDibujo,
    ::testing::Values(
        CasoDibujo{"Separadores", 2, {{401, "1234"}, {402, "200"}, {412, "0"}}, 401, "1,234", 412, "0"},
        CasoDibujo{
            "EntreParentesisSinSigno", 2, {{359, "1000"}, {367, "200"}, {390, "0"}}, 367, "200", 390, "0"},
        CasoDibujo{
            "NegativoEnParentesis", 1, {{331, "100"}, {353, "-2000"}, {358, "0"}}, 353, "(2,000)", 358, "0"},
        CasoDibujo{"OtraFigura", 2, {{401, "1234"}, {402, "200"}, {412, "0"}}, 401, "1,235", 412, "1,435"},
        CasoDibujo{"OtraFiguraEntreParentesis",
                   2,
                   {{359, "1000"}, {367, "200"}, {390, "0"}},
                   367,
                   "(300)",
                   390,
                   "700"},
        CasoDibujo{"SignoCambiado", 1, {{331, "-500"}, {332, "100"}, {358, "0"}}, 331, "500", 358, "600"}),
    [](const auto& info) { return std::string(info.param.nombre); });
