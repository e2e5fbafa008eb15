// Checks made when the user leaves the identification tab: the first failure
// is shown in a box, the user is brought back to its question and its box.
#include "Globales.h"
#include "Mensajes.h"
#include "Validacion.h"
#include "Vb.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
const char* const kSalir = "CmdCancelar";

struct Paso {
    std::function<bool()> falla;  // a check; or, with `fin`, the condition that ends the run with true
    QString mensaje;
    int subtab = -1;               // SSTab2 tab to show, -1 keeps it
    const char* foco = nullptr;    // control to focus, nullptr none
    bool siHabilitado = false;     // focus only when the control is enabled
    bool fin = false;
};
Paso Fin(std::function<bool()> c) { return Paso{std::move(c), {}, -1, nullptr, false, true}; }
}  // namespace

bool ValidacionDeclaracion::ValidaContForm1() {
    const bool nueva = v.iAccion() == 0;
    const bool renta = AmbitoRenta();
    const bool inafecto = Sel(QStringLiteral("OptInafectacion(1)"));
    const bool minas = v.PestanaVisible(QStringLiteral("SSTab2"), 3);
    const auto blanco = [this](const char* c) { return v.Texto(QLatin1String(c)).trimmed().isEmpty(); };
    const auto vacio = [this](const char* c) { return v.Texto(QLatin1String(c)).isEmpty(); };
    const auto sinResp = [this](const char* o, int a = 0, int b = 1) { return SinRespuesta(QLatin1String(o), a, b); };
    const auto sinRespHab = [this](const char* o, int h, int a = 0, int b = 1) {
        return SinRespuesta(QLatin1String(o), a, b) && v.Habilitado(QStringLiteral("%1(%2)").arg(QLatin1String(o)).arg(h));
    };
    const auto vaciaHab = [this](int n) { return v.CasillaHabilitada(n) && Vacia(n); };
    const auto sel = [this](const char* c) { return Sel(QLatin1String(c)); };
    const QString fecha = v.Texto(QStringLiteral("mkeFechaReorganiza"));
    const QString benef = v.Texto(QStringLiteral("cboBeneficiosTrib"));
    const QString c224 = v.Casilla(224);
    const std::vector<Paso> pasos = {
        {[&] { return nueva && v.Texto(QStringLiteral("CmbRuc")).left(11).trimmed().isEmpty(); },
         S("Debe seleccionar un Contribuyente."), -1, "CmbRuc"},
        {[&] { return nueva && v.Texto(QStringLiteral("CmbEjercicio")).left(11).trimmed().isEmpty(); },
         S("Debe seleccionar el ejercicio."), -1, "CmbEjercicio"},
        // Greyed by a rectification that leaves the ITF alone: not asked.
        {[&] { return sinRespHab("OptITF", 1) && v.Habilitado(QStringLiteral("Frame27")); },
         S("Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo "
           "o Medios de Pago.")},
        {[&] { return sinResp("OpRegRenta", 1, 2); }, S("Debe elegir el régimen de renta.")},
        {[&] {
             const int n = v.Texto(QStringLiteral("txtTelefono")).size();
             return n >= 1 && n <= 5;
         },
         S("Ingrese su número de teléfono o un número de referencia."), -1, "txtTelefono"},
        {[&] { return renta && sinResp("OptPlan", 1, 2); }, S("Seleccione el Plan Contable utilizado."), -1, kSalir},
        {[&] { return nueva && v.sDeclaracionNueva() == QLatin1String("N"); },
         S("La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
           "contribuyente."),
         -1, "CmbRuc"},
        {[&] { return sinResp("OptRectifica"); }, S("Indique si la presente declaración rectifica o sustituye a otra."),
         -1, kSalir},
        {[&] { return renta && sinResp("OptActEco"); },
         S("Indique si ha obtenido ingresos al 31 de diciembre del ") + sEjercicio +
             S(" iguales o superiores a S/  1'155,000 (300 UIT) y se encuentra obligado a declarar el Balance de "
               "Comprobación según la Resolución de Superintendencia que aprueba el presente formulario."),
         -1, kSalir},
        Fin([&] { return !renta; }),
        {[&] { return sinResp("OptDomiciliado"); }, S("Indique la condición de domicilio."), 2, kSalir},
        {[&] { return sinRespHab("OptTipoCont", 1); },
         S("Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal."), 2, kSalir},
        {[&] { return sel("OptTipoCont(1)") && blanco("cboBaseLegalExonera"); }, S("Seleccione la base legal."), 2,
         "cboBaseLegalExonera"},
        {[&] { return sel("OptTipoCont(1)") && vaciaHab(216); }, S("Especifique Otros tipos de base legal."), 2,
         "txtValor(216)"},
        {[&] { return sinRespHab("OptInafectacion", 1); },
         S("Está Inafecto al Impuesto a la Renta por alguna norma legal."), 2, kSalir},
        {[&] { return inafecto && blanco("cboBaseLegalInafecta"); }, S("Seleccione la base legal."), 2,
         "cboBaseLegalInafecta"},
        {[&] { return inafecto && vaciaHab(222); }, S("Especifique Otros tipos de base legal."), 2, "txtValor(222)"},
        {[&] { return sinRespHab("OptDonaciones", 0); },
         S("Debe seleccionar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) "
           "del artículo 37° del TUO del Impuesto a la Renta."),
         2, kSalir},
        {[&] { return sel("OptDonaciones(1)") && SinDetalleDonaciones(); }, S("Registre información de detalle de Donaciones."),
         2, "txtValor(227)"},
        {[&] { return sinRespHab("OptConvEstab", 0); }, S("Indique si tiene o no convenio de estabilidad."), 2, kSalir},
        {[&] { return sel("OptConvEstab(1)") && (c224.trimmed().isEmpty() || c224.size() < 8 || c224.size() > 10); },
         S("Registre correctamente el número de orden del formulario con el que comunicó el Convenio de "
           "Estabilidad."),
         2, "txtValor(224)"},
        {[&] { return sinRespHab("OptContMonExt", 0); },
         S("Indique si está autorizado a llevar Contabilidad en Moneda Extranjera."), 2, kSalir},
        {[&] { return sinRespHab("OptDecPagMonExt", 2, 1, 2); },
         S("Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera."), 2, kSalir},
        {[&] { return sinRespHab("OptBeneficiosTrib", 0); }, S("Indique si esta acogido o no a Beneficios Tributarios"),
         2, kSalir},
        {[&] { return sel("OptBeneficiosTrib(1)") && benef.isEmpty(); }, S("Selecciones el rubro del beneficio."), 2,
         "cboBeneficiosTrib"},
        {[&] {
             return sel("OptBeneficiosTrib(1)") && !benef.isEmpty() &&
                    Vb::Right(benef, 10).trimmed() == QLatin1String("9") && vaciaHab(201);
         },
         S("Especifique Otros rubros del beneficio."), 2, "txtValor(201)"},
        {[&] { return minas && sinResp("OptHidrocarburos") && sinResp("OptMineria"); },
         S("Indique si tiene concesiones mineras o hidrocarburos."), 3, kSalir},
        {[&] {
             return minas && sel("OptHidrocarburos(1)") &&
                    (v.Casilla(275).isEmpty() || v.Casilla(276).isEmpty() || v.Casilla(277).isEmpty());
         },
         S("Registre información en las casillas 275, 276 y 277."), 3, "txtValor(275)"},
        {[&] { return minas && sel("OptMineria(1)") && v.Casilla(228).isEmpty(); },
         S("Registre información en la casillas 228."), 3, "txtValor(228)"},
        {[&] { return !inafecto && sinRespHab("OptReorganizacion", 0); },
         S("Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio ") +
             sEjercicio + S("."),
         5, kSalir},
        {[&] { return !inafecto && sel("OptReorganizacion(1)") && vacio("cboTipoReorganizacion"); },
         S("Debe seleccionar el tipo de Reorganización"), 5, "cboTipoReorganizacion", true},
        {[&] {
             return !inafecto && sel("OptReorganizacion(1)") &&
                    (fecha == QLatin1String("__/__/____") || !Vb::LeeFechaDMA(fecha).isValid() ||
                     !Validacion::ValidaPer_Ann(fecha, sEjercicio));
         },
         S("Registre la fecha de reorganización correctamente."), 5, "mkeFechaReorganiza", true},
        {[&] { return !inafecto && sel("OptReorganizacion(1)") && v.Casilla(278).isEmpty(); },
         S("Registre las empresas participantes en la reorganización."), 5, "txtValor(278)", true},
        {[&] { return !inafecto && sinRespHab("OptItan", 0); },
         S("Indicar si presentado el Formulario Virtual - ZOV QVD del Impuesto Temporal a los Activos Netos - ITAN."),
         5, kSalir},
        {[&] { return !inafecto && sinRespHab("OptItanAnexo", 0); },
         S("Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( "
           "D.S.N° 025-2005 EF)."),
         5, kSalir},
        {[&] {
             return !inafecto && sel("OptItanAnexo(1)") && v.Marca(QStringLiteral("chkItanPagos(0)")) != 1 &&
                    v.Marca(QStringLiteral("chkItanPagos(1)")) != 1;
         },
         S("Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN."), 5,
         kSalir},
        Fin([&] { return !v.PestanaVisible(QStringLiteral("SSTab2"), 4); }),
        {[&] { return v.Habilitado(QStringLiteral("Frame19")) && sinResp("OptLeyAmazonia"); },
         S("Señale si tiene acogimiento a la ley de amazonía."), 4, kSalir},
        {[&] { return v.Habilitado(QStringLiteral("Frame21")) && sinResp("OptUbicAmazonia"); },
         S("Señale si esta ubicado en la amazonía."), 4, kSalir},
        Fin([&] {
            return (sel("OptLeyAmazonia(0)") && sel("OptUbicAmazonia(0)")) ||
                   (!sel("OptLeyAmazonia(1)") && !sel("OptUbicAmazonia(1)"));
        }),
        {[&] { return sinResp("OptDomFiscal"); },
         S("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde tiene su "
           "administración y contabilidad."),
         4, kSalir},
        Fin([&] { return sel("OptDomFiscal(0)"); }),
        {[&] { return sinResp("OptZona"); }, S("Señale la zona a la que corresponde su domicilio."), 4, kSalir},
        {[&] { return vacio("TxtUbigeo"); }, S("Señale el ubigeo al que corresponde su zona."), 4, "CmdZona1"},
        {[&] { return vacio("TxtOfReg"); }, S("Ingrese la oficina registral."), 4, "TxtOfReg"},
        {[&] { return vacio("TxtFicha"); }, S("Ingrese el tomo o ficha."), 4, "TxtFicha"},
        {[&] { return vacio("TxtFolio"); }, S("Ingrese el folio."), 4, "TxtFolio"},
        {[&] { return vacio("TxtAsiento"); }, S("Ingrese el asiento."), 4, "TxtAsiento"},
        {[&] { return vacio("TxtActFijAmazonia"); },
         S("Monto de activos fijos al 31/12/") + sEjercicio + S(" ubicados en la Amazonia."), 4, "TxtActFijAmazonia"},
    };
    for (const Paso& p : pasos) {
        if (!p.falla()) continue;
        if (p.fin) return true;
        v.MuestraPestana(QStringLiteral("SSTab1"), 0);
        if (p.subtab >= 0) v.MuestraPestana(QStringLiteral("SSTab2"), p.subtab);
        Mensajes::Muestra(p.mensaje, Msg::Critico, v.Caption());
        if (p.foco && (!p.siHabilitado || v.Habilitado(QLatin1String(p.foco)))) v.Foco(QLatin1String(p.foco));
        return false;
    }
    return true;
}
