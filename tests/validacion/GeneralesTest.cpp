// General data, accountant's contact, collaboration contracts and exonerations.
#include "Retorno.h"

namespace {
const QString kInfo = U("Información complementaria - Información General : ");
const QString kExo = U("Identificación - Exoneraciones y convenios : ");
const QString kMype = U("Identificación - Datos generales : Sus ingresos superan las 1700 UIT, usted debe declarar en "
                        "el Régimen General.");
const QString kCorreo = kInfo + U("Información de correo incorrecta, corregir ");
QString Contrato(const char* cod) {
    return U("Identificación - Contrato de colaboración : Para el contrato ") + QString::fromLatin1(cod) +
           U(" el Porcentaje de participación debe ser 100% ");
}
}  // namespace

TEST_F(Retorno, DatosGeneralesYContacto) {
    // 1700 UIT of 2019 (4200) is 7,140,000.
    const auto mype = [this](const char* c463) {
        Elige("OpRegRenta", 2);
        Caja(463, c463);
        aDetCasillas.Fija(477, 432, QStringLiteral("(100)"));
        Caja(481, "-50");
    };
    Comprueba({
        {"MYPE en el límite", [&] { mype("7,139,850"); }, {}},
        {"MYPE sobre el límite", [&] { mype("7,139,851"); }, {kMype}},
        {"límite solo con el régimen MYPE",
         [&] {
             mype("9,000,000");
             Elige("OpRegRenta", 1);
         },
         {}},
        {"MYPE fuera del ámbito de renta",
         [&] {
             mype("9,000,000");
             Elige("OptRectifica", 1);
         },
         {kMype, U("Identificación-Rectificatoria : Indique el concepto que está rectificando. ")}},
        // A rectification of the ITF alone stores none of these figures.
        {"MYPE en una rectificación solo del ITF",
         [&] {
             mype("9,000,000");
             Elige("OptRectifica", 1);
             vista->marcas[QStringLiteral("ChkITF")] = 1;
         },
         {}},
        {"teléfonos en el límite",
         [&] {
             Texto("txtTelCon(0)", "123456");
             Texto("txtTelCon(1)", "123456789");
         },
         {}},
        {"teléfonos cortos",
         [&] {
             Texto("txtTelCon(0)", "    5");
             Texto("txtTelCon(1)", "12345678");
         },
         {kInfo + U("Ingrese correctamente el número de teléfono fijo del contador"),
          kInfo + U("Ingrese correctamente el número de celular del contador")}},
    });
}

TEST_F(Retorno, CorreosDelContador) {
    const struct {
        const char* correo;
        bool falla;
    } casos[] = {{"", false},        {"@conta.pe", true}, {"conta@", true},     {"conta@mail.", true},
                 {"conta.pe", true}, {"conta@mail.pe", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.correo);
        Limpio();
        Texto("txtcorreo(0)", c.correo);
        Texto("txtcorreo(1)", c.correo);
        EXPECT_TRUE(Valida("0"));
        EXPECT_EQ(LineasMens(), c.falla ? (QStringList{kCorreo, kCorreo}) : QStringList());
    }
}

TEST_F(Retorno, ModoDosMuestraElCuadroDelLimiteMype) {
    Elige("OpRegRenta", 2);
    Caja(463, "8,000,000");
    EXPECT_FALSE(Valida("2"));
    EXPECT_EQ(vista->calculos113, 1);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              U("Sus ingresos superan las 1700 UIT, usted debe declarar en el Régimen General."));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    mensajes_->Limpia();
    EXPECT_TRUE(Valida("0"));
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_EQ(LineasMens(), QStringList{kMype});
}

TEST_F(Retorno, ContratosYExoneraciones) {
    const QString colab = U("Identificación - Contratos de colaboración : Si ha seleccionado Si a la pregunta ¿Forma "
                            "parte de un contrato de colaboración empresarial sin contabilidad independiente?, debe "
                            "registrar los contratos de colaboración empresarial.");
    const auto contrato = [this](const char* cod, std::initializer_list<const char*> partes) {
        Fila("TMPFQVUCOLCAB", {"semana", "cod_contrato"}, {0, cod});
        int i = 0;
        for (const char* p : partes)
            Fila("TMPFQVUCOLDET", {"semana", "cod_contrato", "tipo_doc", "nro_doc", "tipo", "por_participacion"},
                 {0, cod, 6, QString::number(++i), "01", p});
    };
    Comprueba({
        {"461 contra 670 y 671",
         [&] {
             aDetCasillas2.Fija(461, 671, QStringLiteral("1"));
             aDetCasillas2.Fija(475, 672, QStringLiteral("5"));  // 475 empty: not compared
         },
         {U("Estados Financieros: El valor de la casilla 461 no coincide con la suma de la casilla 670 y 671")}},
        {"461 en cero no se compara",
         [&] {
             Caja(461, "0");
             Caja(469, "1,000");  // the income statement holds something besides that zero
         },
         {}},
        {"colaboración sin contratos", [&] { Elige("OptColab", 1); }, {colab}},
        {"porcentajes por contrato, aun con la respuesta No",
         [&] {
             contrato("C1", {"60", "40"});
             contrato("C2", {"60", "39.99"});
             contrato("C3", {});
             contrato("C4", {"33.333", "33.333", "33.333"});  // 99.999 is 100.00
         },
         {Contrato("C2"), Contrato("C3")}},
        {"beneficios sin responder: dos líneas",
         [&] { Sin("OptBeneficiosTrib"); },
         {U("Identificación-Exoneración, Convenios, Otros : Indique si esta acogido o no a Beneficios Tributarios "),
          kExo + U("Indique si esta acogido o no a Beneficios Tributarios.")}},
        {"preguntas deshabilitadas sin responder",
         [&] {
             for (const char* o : {"OptBeneficiosTrib", "OptTipoCont", "OptInafectacion", "OptDonaciones",
                                   "OptConvEstab", "OptContMonExt", "OptDecPagMonExt"})
                 Sin(o);
             vista->deshabilitados = {"OptBeneficiosTrib(0)", "OptTipoCont(1)", "OptInafectacion(1)",
                                      "OptDonaciones(0)", "OptConvEstab(0)", "OptContMonExt(0)", "OptDecPagMonExt(2)"};
         },
         {}},
        {"exonerado, inafecto y con donaciones sin datos",
         [&] {
             Elige("OptTipoCont", 1);
             Elige("OptInafectacion", 1);
             Elige("OptDonaciones", 1);
             Caja(216, "  ");
         },
         {kExo + U("Seleccione la base legal de la Exoneración."), kExo + U("Especifique Otros tipos de base legal."),
          kExo + U("Seleccione la base legal de inafectación."),
          kExo + U("Especifique Otros tipos de base legal de inafectación."),
          kExo + U("Registre información de detalle de Donaciones.")}},
        // Its box left once shows "(0)": still no detail.
        {"donaciones con el (0) de la casilla dejada vacía",
         [&] {
             Elige("OptDonaciones", 1);
             Caja(227, "(0)");
         },
         {kExo + U("Registre información de detalle de Donaciones.")}},
        {"casillas deshabilitadas no se piden",
         [&] {
             Elige("OptTipoCont", 1);
             Texto("cboBaseLegalExonera", "LEY 1");
             modelo.FijaHabilitada(216, false);
         },
         {}},
        {"sin respuestas de moneda",
         [&] {
             Sin("OptContMonExt");
             Sin("OptDecPagMonExt");
         },
         {kExo + U("Indique si está autorizado a llevar Contabilidad en Moneda Extranjera."),
          kExo + U("Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera.")}},
        {"beneficio Si sin rubro", [&] { Elige("OptBeneficiosTrib", 1); },
         {kExo + U("Selecciones el rubro del beneficio.")}},
        {"rubro 9 sin especificar",
         [&] {
             Elige("OptBeneficiosTrib", 1);
             Texto("cboBeneficiosTrib", "OTROS                       9 ");
         },
         {kExo + U("Especifique Otros rubros del beneficio.")}},
    });
}

TEST_F(Retorno, LargoDelNumeroDeOrdenDelConvenio) {
    const struct {
        const char* orden;
        bool falla;
    } casos[] = {{"1234567", true}, {"12345678", false}, {"12 45 78 0", false}, {"12345678901", true}, {"", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        Limpio();
        Elige("OptConvEstab", 1);
        Elige("OptMineria", 0);
        Elige("OptHidrocarburos", 0);
        Caja(224, c.orden);
        EXPECT_TRUE(Valida("0"));
        EXPECT_EQ(LineasMens().size(), c.falla ? 1 : 0);
    }
}
