// Checks on leaving the identification tab.
#include "Retorno.h"

TEST_F(Retorno, ValidaContForm1) {
    const QString salir = QStringLiteral("CmdCancelar");
    const auto amazonia = [this] {
        vista->ocultas.remove(QStringLiteral("SSTab2(4)"));
        Elige("OptLeyAmazonia", 1);
        Elige("OptUbicAmazonia", 0);
        Elige("OptDomFiscal", 1);
        Elige("OptZona", 0);
        Texto("TxtUbigeo", "  ");  // blanks are not empty here
        for (const char* c : {"TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento"}) Texto(c, "X");
    };
    const struct {
        const char* nombre;
        std::function<void()> prepara;
        const char* mensaje;  // nullptr: passes
        int subtab;
        QString foco;
    } casos[] = {
        {"identificación completa", [] {}, nullptr, -1, {}},
        {"nueva sin contribuyente",
         [&] {
             vista->accion = 0;
             Texto("CmbEjercicio", "2019");
         },
         "Debe seleccionar un Contribuyente.", -1, QStringLiteral("CmbRuc")},
        {"guardada con combos vacíos", [&] { vista->declaracionNueva = QStringLiteral("N"); }, nullptr, -1, {}},
        {"ITF sin responder", [&] { Sin("OptITF"); },
         "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o "
         "Medios de Pago.",
         -1, {}},
        {"teléfono de 5", [&] { Texto("txtTelefono", "12345"); },
         "Ingrese su número de teléfono o un número de referencia.", -1, QStringLiteral("txtTelefono")},
        {"teléfono de 6", [&] { Texto("txtTelefono", "123456"); }, nullptr, -1, {}},
        {"plan sin elegir", [&] { Sin("OptPlan"); }, "Seleccione el Plan Contable utilizado.", -1, salir},
        {"nueva ya existente",
         [&] {
             vista->accion = 0;
             Texto("CmbRuc", kRuc);
             Texto("CmbEjercicio", "2019");
             vista->declaracionNueva = QStringLiteral("N");
         },
         "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
         "contribuyente.",
         -1, QStringLiteral("CmbRuc")},
        {"rectifica solo el ITF",
         [&] {
             Elige("OptRectifica", 1);
             for (const char* o : {"OptPlan", "OptActEco", "OptDomiciliado", "OptMineria"}) Sin(o);
         },
         nullptr, -1, {}},
        {"balance sin responder", [&] { Sin("OptActEco"); },
         "Indique si ha obtenido ingresos al 31 de diciembre del 2019 iguales o superiores a S/  1'155,000 (300 UIT) y "
         "se encuentra obligado a declarar el Balance de Comprobación según la Resolución de Superintendencia que "
         "aprueba el presente formulario.",
         -1, salir},
        {"domicilio en la pestaña 2", [&] { Sin("OptDomiciliado"); }, "Indique la condición de domicilio.", 2, salir},
        {"número de orden de 11",
         [&] {
             Elige("OptConvEstab", 1);
             Caja(224, "12345678901");
         },
         "Registre correctamente el número de orden del formulario con el que comunicó el Convenio de Estabilidad.", 2,
         QStringLiteral("txtValor(224)")},
        {"rubro 9 sin casilla 201",
         [&] {
             Elige("OptBeneficiosTrib", 1);
             Texto("cboBeneficiosTrib", "OTROS BENEFICIOS            9");
         },
         "Especifique Otros rubros del beneficio.", 2, QStringLiteral("txtValor(201)")},
        {"minería oculta", [&] { Sin("OptMineria"); vista->ocultas.insert(QStringLiteral("SSTab2(3)")); }, nullptr,
         -1, {}},
        {"minería sin responder", [&] { Sin("OptMineria"); Sin("OptHidrocarburos"); },
         "Indique si tiene concesiones mineras o hidrocarburos.", 3, salir},
        {"hidrocarburos sin 276",
         [&] {
             Elige("OptHidrocarburos", 1);
             Caja(275, "1");
             Caja(277, "0");
         },
         "Registre información en las casillas 275, 276 y 277.", 3, QStringLiteral("txtValor(275)")},
        {"inafecto sin reorganización",
         [&] {
             Elige("OptInafectacion", 1);
             Texto("cboBaseLegalInafecta", "LEY");
             Caja(222, "X");
             Sin("OptReorganizacion");
             Sin("OptItan");
         },
         nullptr, -1, {}},
        {"fecha del año anterior",
         [&] {
             Elige("OptReorganizacion", 1);
             Texto("cboTipoReorganizacion", "FUSION");
             Texto("mkeFechaReorganiza", "31/12/2018");
         },
         "Registre la fecha de reorganización correctamente.", 5, QStringLiteral("mkeFechaReorganiza")},
        {"fecha mala en caja deshabilitada",
         [&] {
             Elige("OptReorganizacion", 1);
             Texto("cboTipoReorganizacion", "FUSION");
             Texto("mkeFechaReorganiza", "31/02/2019");
             vista->deshabilitados.insert(QStringLiteral("mkeFechaReorganiza"));
         },
         "Registre la fecha de reorganización correctamente.", 5, {}},
        {"No a ambas de la Amazonía",
         [&] {
             amazonia();
             Elige("OptLeyAmazonia", 0);
             Sin("OptDomFiscal");
         },
         nullptr, -1, {}},
        {"ley de la Amazonía sin responder",
         [&] {
             amazonia();
             Sin("OptLeyAmazonia");
         },
         "Señale si tiene acogimiento a la ley de amazonía.", 4, salir},
        {"ubigeo en blanco pasa, activos vacíos no", [&] { amazonia(); },
         "Monto de activos fijos al 31/12/2019 ubicados en la Amazonia.", 4, QStringLiteral("TxtActFijAmazonia")},
        {"ubigeo vacío",
         [&] {
             amazonia();
             Texto("TxtUbigeo", "");
         },
         "Señale el ubigeo al que corresponde su zona.", 4, QStringLiteral("CmdZona1")},
        {"domicilio fiscal No", [&] {
             amazonia();
             Elige("OptDomFiscal", 0);
             Texto("TxtOfReg", "");
         },
         nullptr, -1, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Limpio();
        Elige("OptMineria", 0);
        Elige("OptHidrocarburos", 0);
        c.prepara();
        mensajes_->Limpia();
        EXPECT_EQ(ValidacionDeclaracion(*vista).ValidaContForm1(), c.mensaje == nullptr);
        if (!c.mensaje) {
            EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
            continue;
        }
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].texto, U(c.mensaje));
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
        EXPECT_EQ(mensajes_->mensajes[0].titulo, vista->caption);
        QStringList pestanas{QStringLiteral("SSTab1(0)")};
        if (c.subtab >= 0) pestanas << QStringLiteral("SSTab2(%1)").arg(c.subtab);
        EXPECT_EQ(vista->pestanasMostradas, pestanas);
        EXPECT_EQ(vista->focos, c.foco.isEmpty() ? QStringList() : QStringList{c.foco});
    }
}
