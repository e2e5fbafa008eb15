// Mining, hydrocarbons, reorganisation, ITAN and casilla 279; domicile and Amazonía.
#include "Retorno.h"

namespace {
const QString kMina = U("Identificación - Minería e Hidrocarburos : ");
const QString kReorg = U("Identificación - Reorganización de Sociedades / ITAN : ");
const QString kAmaz = U("Identificación-Régimen de la Amazonía y Frontera : ");
}  // namespace

TEST_F(Retorno, MineriaEHidrocarburos) {
    const auto mineria = [this](const char* c228, const char* c238) {
        Elige("OptConvEstab", 1);
        Caja(224, "12345678");
        Elige("OptMineria", 1);
        Elige("OptHidrocarburos", 0);
        Caja(228, c228);
        Caja(238, c238);
    };
    const auto concesion = [this](int anexo, const char* nro) {
        Fila("TMPFQVRMINERIA", {"nro_anexo", "nro_concesion"}, {anexo, nro});
    };
    const auto hidro = [this](const char* a, const char* b, const char* c) {
        Elige("OptConvEstab", 1);
        Caja(224, "12345678");
        Elige("OptMineria", 0);
        Elige("OptHidrocarburos", 1);
        Caja(275, a);
        Caja(276, b);
        Caja(277, c);
    };
    Comprueba({
        {"sin convenio no se mira la minería",
         [&] {
             Elige("OptMineria", 1);
             Caja(228, "");
         },
         {}},
        {"ninguna respuesta",
         [&] {
             Elige("OptConvEstab", 1);
             Caja(224, "12345678");
         },
         {kMina + U("Indique si tiene concesiones mineras o hidrocarburos.")}},
        {"solo hidrocarburos No",
         [&] {
             Elige("OptConvEstab", 1);
             Caja(224, "12345678");
             Elige("OptHidrocarburos", 0);
         },
         {kMina + U("Indique si tiene concesiones mineras. ")}},
        {"casillas vacías", [&] { mineria("", ""); },
         {kMina + U("Registre información en la casilla 228 ."), kMina + U("Registre información en la casilla 238 .")}},
        {"228 sin concesiones y 238 distinto",
         [&] {
             mineria("3", "2");
             concesion(1, "A");
         },
         {kMina + U("Debe registrar las concesiones sin convenio  3"),
          kMina + U("Debe registrar el mismo número de concesiones con convenio señaladas en la casilla 238 : 2")}},
        {"228 en cero con concesiones",
         [&] {
             mineria("0", "0");
             concesion(0, "A");
             concesion(0, "B");
         },
         {kMina + U("La casilla 228 es cero y tiene registradas concesiones de mineria sin convenio.  ")}},
        {"228 en cero sin concesiones", [&] { mineria("0", "0"); }, {}},
        {"hidrocarburos sin contratos", [&] { hidro("1", "", "0"); },
         {kMina + U("Registre información en las casillas 275, 276 y 277.")}},
        {"hidrocarburos en cero", [&] { hidro("0", "0", "0"); },
         {kMina + U("El valor de la suma de las casillas 275, 276 y 277  debe ser mayor a 0.")}},
        {"hidrocarburos contra los lotes", [&] { hidro("1", "0", "0"); },
         {kMina + U("Debe registrar el mismo número de contratos señalados en las casillas 275, 276 y 277 :  1")}},
        {"hidrocarburos con sus lotes",
         [&] {
             hidro("1", "0", "0");
             Fila("TMPFQVJHIDROCAR", {"nro_anexo", "nro_lote"}, {0, "L1"});
         },
         {}},
    });
}

TEST_F(Retorno, ReorganizacionItanYCasilla279) {
    const auto reorg = [this](const char* fecha) {
        Elige("OptReorganizacion", 1);
        Texto("cboTipoReorganizacion", "FUSION");
        Texto("mkeFechaReorganiza", fecha);
        Caja(278, "2");
    };
    const QString fechaMal = kReorg + U("Registre la fecha de reorganización correctamente.");
    const auto c279 = [this](const char* c506, const char* c131, const char* c279) {
        Caja(506, c506);
        Caja(131, c131);
        Caja(279, c279);
    };
    Comprueba({
        {"fecha válida", [&] { reorg("15/03/2019"); }, {}},
        {"31 de febrero", [&] { reorg("31/02/2019"); }, {fechaMal}},
        {"otro año", [&] { reorg("15/03/2018"); }, {fechaMal}},
        {"máscara vacía", [&] { reorg("__/__/____"); }, {fechaMal}},
        {"reorganización sin datos",
         [&] {
             Elige("OptReorganizacion", 1);
             Texto("mkeFechaReorganiza", "1_/03/2019");
         },
         {kReorg + U("Debe seleccionar el tipo de Reorganización."), fechaMal,
          kReorg + U("Registre las empresas participantes en la reorganización.")}},
        {"preguntas sin responder",
         [&] {
             Sin("OptReorganizacion");
             Sin("OptItan");
             Sin("OptItanAnexo");
         },
         {kReorg + U("Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio "
                     "2019"),
          kReorg + U("Indicar si presentado el Formulario Virtual - ZOV QVD del Impuesto Temporal a los Activos Netos "
                     "- ITAN."),
          kReorg + U("Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN "
                     "( D.S.N° 025-2005 EF).")}},
        {"inafecto no responde nada de esto",
         [&] {
             Elige("OptInafectacion", 1);
             Texto("cboBaseLegalInafecta", "LEY");
             Caja(222, "OTRA");
             Sin("OptReorganizacion");
             c279("0", "500", "");
         },
         {}},
        {"anexo No con 279 vacía", [&] { Caja(279, ""); },
         {U("Créditos contra el Imp. a la Renta - Casilla 279 : Registre el Saldo de Itan NO aplicado como "
            "Crédito.")}},
        {"sin impuesto: 279 es la 131", [&] { c279("0", "500", "400"); },
         {U("El valor de la casilla 279 debe ser igual a la casilla 131.")}},
        {"506 negativa como cero", [&] { c279("(10)", "500", "500"); }, {}},
        {"131 supera a 506", [&] { c279("300", "500", "100"); },
         {U("El valor de la casilla 279 debe ser igual a la casilla 506 - 131 :  200")}},
        {"131 supera a 506, 279 correcta", [&] { c279("300", "(500)", "200"); }, {}},
        {"131 no supera a 506", [&] { c279("800", "500", "1"); }, {U("El valor de la casilla 279 debe ser 0 .")}},
        {"con minería no se mira la 279",
         [&] {
             c279("800", "500", "1");
             Elige("OptMineria", 1);
         },
         {}},
        {"anexo Si sin uso de los pagos", [&] { Elige("OptItanAnexo", 1); },
         {kReorg + U("Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - "
                     "ITAN.")}},
    });
}

TEST_F(Retorno, DomicilioYAmazonia) {
    const auto amazonia = [this] {
        vista->ocultas.remove(QStringLiteral("SSTab2(4)"));
        Elige("OptLeyAmazonia", 1);
        Elige("OptUbicAmazonia", 0);
    };
    const QStringList registro = {kAmaz + U("Ingrese la oficina registral de registros publicos"),
                                  kAmaz + U("Ingrese el tomo o ficha de registros publicos"),
                                  kAmaz + U("Ingrese el folio de registros publicos"),
                                  kAmaz + U("Ingrese el asiento de registros publicos"),
                                  kAmaz + U("Ingrese el monto de activos fijos ubicados en la amazonía")};
    Comprueba({
        {"pestaña oculta: solo el domicilio",
         [&] {
             Sin("OptDomiciliado");
             Elige("OptLeyAmazonia", 1);
         },
         {U("Identificación- Datos generales : Indique la condición de domicilio.")}},
        {"No a ambas preguntas",
         [&] {
             amazonia();
             Elige("OptLeyAmazonia", 0);
         },
         {}},
        {"ubicación No y ley sin responder",
         [&] {
             amazonia();
             Sin("OptLeyAmazonia");
         },
         {kAmaz + U("Señale si esta ubicado en la amazonia")}},
        {"ubicación sin responder",
         [&] {
             amazonia();
             Sin("OptUbicAmazonia");
         },
         QStringList{kAmaz + U("Señale si esta ubicado en la amazonía"),
                     kAmaz + U("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el "
                               "lugar donde tiene su administración y contabilidad.")} +
             registro},
        {"domicilio fiscal Si con zona y sin ubigeo",
         [&] {
             amazonia();
             Elige("OptDomFiscal", 1);
             Elige("OptZona", 1);
             Texto("TxtUbigeo", "   ");
             for (const char* c : {"TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento", "TxtActFijAmazonia"})
                 Texto(c, "X");
         },
         {kAmaz + U("Registre el Ubigeo")}},
        {"domicilio fiscal Si sin zona",
         [&] {
             amazonia();
             Elige("OptDomFiscal", 1);
         },
         QStringList{kAmaz + U("Indique la zona a la que corresponde la ubicación de su domicilio.")} + registro},
        {"domicilio fiscal No", [&] {
             amazonia();
             Elige("OptDomFiscal", 0);
         },
         {}},
    });
}
