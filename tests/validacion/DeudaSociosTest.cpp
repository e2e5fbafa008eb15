// Debt, complementary information, partners, vehicles, ITF, the accountant
// and the closing check of the legal representative.
#include "Retorno.h"

namespace {
const QString kSocios = U("Información Complementaria - 100 Principales Socios,asociados y otros : ");
const QString kSociosCien = kSocios + U("El Porcentaje de participación sobre el capital debe ser 100% en información de "
                                        "los principales socios, asociados, participacionistas y otros.");
const QString kSociosOchenta = kSocios + U("Sr. Contribuyente, debe registrar de manera obligatoria a los 100 principales "
                                           "socios o a quienes representen el 80% de la participación.");
const QString kVeh = U("Información Complementaria - Identificación de Vehículos");
}  // namespace

TEST_F(Retorno, DeudaYPreguntasComplementarias) {
    const QString mermas1 = U("Información complementaria - Mermas : Indicar si ha deducido gastos por mermas en el "
                              "ejercicio gravable 2019.");
    const QString mermas2 = U("Información complementaria - Mermas : Sí ha deducido gastos por mermas en el ejercicio "
                              "gravable 2019 debe registrarlos.");
    const QString oper1 = U("Información complementaria - Operaciones Financieras :  Indique si durante el 2019 le han "
                            "administrado sus operaciones financieras.");
    const QString desuso2 = U("Información complementaria - desuso u obsolescencia  : Si ha realizado deducciones por "
                              "desuso u obsolescencia durante el ejercicio gravable 2019 debe registrarlas.");
    const QString tecno = U("Información complementaria - Gastos de Investigación: Si indica que ha realizado gastos en "
                            "proyectos de investigación científica, tecnológica e innovación tecnológica debe "
                            "registrarlas ");
    Comprueba({
        {"forma de pago sin elegir y deuda incompleta",
         [&] {
             vista->formaPago = QStringLiteral("X");
             Caja(180, "");
             Caja(181, " ");
             Caja(225, "");
             Caja(138, "(5)");
             Caja(478, " ");
         },
         {U("Determinación de la Deuda : Indique la forma de pago."),
          U("Determinación de la Deuda : Ingrese el importe a pagar (casilla 180)"),
          U("Determinación de la Deuda : Ingrese el importe a pagar (casilla 181)"),
          U("Información Complementaria : Ingrese los datos del Representante Legal"),
          U("Determinación de la Deuda : Tiene saldo a favor, indique la opción en la casilla 137"),
          U("Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla 478 debe "
            "ingresar también la casilla 477.")}},
        {"inafecto: sin forma de pago ni 180; 181 deshabilitada",
         [&] {
             Elige("OptInafectacion", 1);
             Texto("cboBaseLegalInafecta", "LEY");
             Caja(222, "OTRA");
             vista->formaPago = QStringLiteral("X");
             Caja(180, "");
             Caja(181, "");
             modelo.FijaHabilitada(181, false);
         },
         {}},
        {"preguntas por pestaña, en orden de la tabla",
         [&] {
             Sin("OptMermas");
             Elige("optDesuso", 1);
             Sin("OptOperFinAdmin");
             Elige("Opttecno", 1);
         },
         {mermas1, desuso2, oper1, tecno}},
        {"Si con su registro",
         [&] {
             Elige("OptMermas", 1);
             Fila("TMPFQVGMERMAS", {"ind_inf_tecnico", "num_inf_tecnico", "tip_documento", "num_documento"},
                  {1, "I1", 6, "1"});
             Elige("Opttecno", 1);
             Fila("TMPFQVWGASINV", {"correl_proyecto", "ind_beneficio", "tip_proyecto"}, {1, 2, 1});
         },
         {}},
        {"Si sin registro", [&] { Elige("OptMermas", 1); }, {mermas2}},
        {"pestaña de la pregunta deshabilitada",
         [&] {
             Sin("OptMermas");
             vista->pestanasDeshabilitadas = {QStringLiteral("SSTab4(7)")};
         },
         {}},
        {"pestaña complementaria deshabilitada",
         [&] {
             Sin("OptMermas");
             Sin("optAutos");  // its own check does not depend on SSTab1
             vista->pestanasDeshabilitadas = {QStringLiteral("SSTab1(5)")};
         },
         {kVeh + U(" : Indique si está deduciendo gastos de vehículos a que se refiere el inciso w) del Art. 37° de "
                   "la Ley.")}},
        {"derivados sin sistema de arrastre", [&] { Elige("optIns", 1); },
         {U("Información complementaria - Información General : Si ha  marcado que ha obtenido Pérdida del ejercicio por "
            "instrumentos financieros derivados con fines distintos a los de cobertura debe seleccionar el arrastre de "
            "pérdidas del ejercicio 2019.")}},
    });
}

TEST_F(Retorno, SociosYVehiculos) {
    const auto socios = [this](int n, const char* tipo, const char* porcentaje) {
        for (int i = 0; i < n; ++i)
            Fila("TMPFQVGSOCIOS", {"tipo_socio", "tipo_doc_socio", "nro_doc_socio", "porcentaje"},
                 {tipo, 1, QStringLiteral("%1%2").arg(QLatin1String(tipo)).arg(i), porcentaje});
    };
    const auto autos = [this] {
        Elige("optAutos", 1);
        Caja(876, "1,000");
        Caja(877, "3");
    };
    Comprueba({
        {"101 filas", [&] { socios(100, "01", "0.8"); socios(1, "05", "20"); }, {}},
        {"102 filas",
         [&] {
             socios(101, "01", "0.8");
             socios(1, "05", "19.2");
         },
         {U("Información complementaria - Socios :  Solo deben registrarse los 100 principales socios. Estan "
            "registrados  102")}},
        {"99.996 redondea a 100",
         [&] {
             socios(1, "01", "50");
             socios(1, "02", "49.996");
         },
         {}},
        {"99.99 no", [&] {
             socios(1, "01", "50");
             socios(1, "02", "49.99");
         },
         {kSociosCien}},
        {"consolidado de 20.5 con pocas filas",
         [&] {
             socios(1, "01", "79.5");
             socios(1, "05", "20.5");
         },
         {kSociosOchenta}},
        {"consolidado de 100",
         [&] { socios(1, "05", "100"); },
         {kSociosOchenta}},
        {"RUC 20 sin socios",
         [&] { vista->textos[QStringLiteral("TxtNumRuc")] = QStringLiteral("20123456789"); },
         {kSocios + U("Debe consignar información de los principales socios, asociados, participacionistas y otros.")}},
        {"vehículos Si sin datos",
         [&] { Elige("optAutos", 1); },
         {kVeh + U(" : Debe ingresar los Ingresos Netos Anuales del ejercicio anterior."),
          kVeh + U(": Debe ingresar la identificación de vehículos.")}},
        {"vehículos que no cuadran con la 711",
         [&] {
             autos();
             Fila("TMPFQVWDET", {"semana", "casilla", "i_valor"}, {0, "711", "3"});
             Fila("TMPFQVWvehic", {"semana", "cod_categ", "des_placa", "ind_sustitucion"}, {0, "A2", "P1", "0"});
         },
         {kVeh + U(": Debe ingresar   3 vehículos A2,A3 y A4 asignados a actividades de dirección, representación y "
                   "administración ")}},
        {"vehículos que cuadran, con un sustituto",
         [&] {
             autos();
             Fila("TMPFQVWDET", {"semana", "casilla", "i_valor"}, {0, "711", "3"});
             Fila("TMPFQVWvehic", {"semana", "cod_categ", "des_placa", "ind_sustitucion"}, {0, "A2", "P1", "1"});
             Fila("TMPFQVWvehic", {"semana", "cod_categ", "des_placa", "ind_sustitucion"}, {0, "A2", "P2", "0"});
         },
         {}},
        {"aviso de vehículos del asistente",
         [&] { vista->mensajeVehiculos = QStringLiteral("Aviso de la casilla 103"); },
         {QStringLiteral("Aviso de la casilla 103")}},
        {"pestaña de vehículos deshabilitada",
         [&] {
             Sin("optAutos");
             vista->mensajeVehiculos = QStringLiteral("Aviso de la casilla 103");
             vista->pestanasDeshabilitadas = {QStringLiteral("SSTab4(4)")};
         },
         {}},
    });
}

TEST_F(Retorno, ItfImportesYContador) {
    const auto itf = [this](const char* c155, const char* c156) {
        Elige("OptITF", 1);
        Caja(155, c155);
        Caja(156, c156);
    };
    const auto contador = [this](const char* tipo, int casilla, const char* numero) {
        Texto("cboContador", tipo);
        Texto("TxtNombreA", "PEREZ");
        Texto("TxtNombreN", "ANA");
        Caja(casilla, numero);
    };
    Comprueba({
        {"155 vacía: solo ella", [&] { itf("", ""); },
         {U("ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).")}},
        {"156 vacía", [&] { itf("10", ""); },
         {U("ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en efectivo o "
            "Medios de Pago (Cas 156).")}},
        {"iguales con signos distintos", [&] { itf("(10)", "10"); }, {}},
        {"156 mayor", [&] { itf("10", "(11)"); },
         {U("ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155.")}},
        {"importes a pagar",
         [&] {
             Caja(146, "100");
             Caja(180, "101");
             Caja(165, "5");
             Caja(181, "5");
         },
         {U("Determinación de la deuda: El  importe a pagar (casilla 180) , no puede ser mayor al saldo de la deuda "
            "tributaria (casilla 146).")}},
        {"contador RUC vacío", [&] { contador("06 RUC", 208, ""); },
         {U("Información Complementaria : Debe ingresar el RUC del contador.")}},
        {"contador RUC inválido", [&] { contador("06 RUC", 208, "20123456788"); },
         {U("Información General : El RUC del Contador no es Válido.")}},
        {"contador DNI de 7", [&] { contador("01 DNI", 207, "1234567"); },
         {U("Información Complementaria - El DNI del contador debe ser de 8 dígitos.")}},
        {"contador DNI vacío y sin nombre",
         [&] {
             contador("01 DNI", 207, "");
             Texto("TxtNombreN", " ");
         },
         {U("Información Complementaria - Debe ingresar el DNI del contador."),
          U("Información Complementaria - Debe ingresar el nombre y el apellido del contador")}},
        {"contador sin tipo", [&] { Texto("cboContador", ""); },
         {U("Información Complementaria - Debe ingresar el tipo de documento del contador")}},
    });
}

TEST_F(Retorno, BloqueFinalDelRepresentanteLegal) {
    const struct {
        const char* nombre;
        const char* tipo;
        const char* numero;
        bool habilitada;
        const char* mensaje;  // nullptr: passes
        bool foco;
    } casos[] = {
        {"DNI de 8", "01 DNI", "12345678", true, nullptr, false},
        {"DNI vacío", "01 DNI", "", true, "El DNI o LE del representante legal debe ser de 8 dígitos.", true},
        {"DNI corto en caja deshabilitada", "01 DNI", "1234", false,
         "El DNI o LE del representante legal debe ser de 8 dígitos.", false},
        {"RUC vacío pasa aquí", "06 RUC", "", true, nullptr, false},
        {"RUC inválido", "06 RUC", "20123456788", true, "El RUC no es Válido.", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Limpio();
        Texto("cboTipDocRepLegal", c.tipo);
        Caja(226, c.numero);
        modelo.FijaHabilitada(226, c.habilitada);
        mensajes_->Limpia();
        EXPECT_EQ(Valida("0"), c.mensaje == nullptr);
        if (c.mensaje) {
            ASSERT_EQ(mensajes_->mensajes.size(), 1u);
            EXPECT_EQ(mensajes_->mensajes[0].texto, U(c.mensaje));
            EXPECT_EQ(mensajes_->mensajes[0].titulo, vista->caption);
            EXPECT_EQ(vista->pestanasMostradas, (QStringList{QStringLiteral("SSTab1(5)"), QStringLiteral("SSTab4(0)")}));
            EXPECT_EQ(vista->focos, c.foco ? QStringList{QStringLiteral("txtValor(226)")} : QStringList());
        }
        mensajes_->Limpia();
        Valida("2");  // the save never shows these boxes
        EXPECT_TRUE(mensajes_->mensajes.empty());
    }
}
