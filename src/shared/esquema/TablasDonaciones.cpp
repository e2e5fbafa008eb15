#include "DefModulo.h"

namespace Esquema::Def {

// Donations, international income, credits, the assistant casilla work table,
// vehicles and research projects: the newest detail tables.
void TablasDonaciones(std::vector<Tabla>& v) {
    const Tabla donac = Crea("FQVXDONAC",
                             ORV_DK
                             "tip_donacion:V3 tip_modalidad:B tip_documento:B num_documento:T15 "
                             "des_nom_razon:T40 fec_donacion:F mto_donacion:T15 des_donacion:T30 cnumero:T6",
                             ORV_K4 "tip_donacion tip_modalidad tip_documento num_documento fec_donacion");
    v.push_back(donac);
    Tabla tmpDonac = Trabajo(donac);
    // The work copy keys the document type before the modality.
    tmpDonac.clave = Nombres(ORV_K4 "tip_donacion tip_documento tip_modalidad num_documento fec_donacion");
    v.push_back(tmpDonac);
    v.push_back(Historia(donac, "formulario"));

    const Tabla iderta = Crea("FQVXIDERTA",
                              ORV_DK
                              "semana:B correl_rta:I cod_renta:T3 des_renta:T50 cod_pais:T3 des_pais:T50 "
                              "ind_convenio:T1 mto_renta:T15 cnumero:T6",
                              ORV_K4 "semana correl_rta");
    v.push_back(iderta);
    v.push_back(Trabajo(iderta));
    v.push_back(Historia(iderta, "semana"));

    const Tabla creditos =
        Crea("FQVWCREDITOS",
             ORV_DK
             "casilla:T3 correl_norma:T5 tip_norma:B num_norma:T15 tipo:T1 "
             "mto_base_cont:T15 mto_base_trib:T15 mto_credito:T15 det_credito:T100 cnumero:T6",
             ORV_K4 "casilla correl_norma tip_norma num_norma");
    v.push_back(creditos);
    v.push_back(Trabajo(creditos));
    v.push_back(Historia(creditos, "formulario"));

    v.push_back(Crea("TMPFQVWDET", ORV_DK "semana:B casilla:T3 i_valor:T15 idcasilla:T2 estado:B cnumero:T6",
                     "casilla"));

    const Tabla vehic = Crea("FQVWvehic",
                             ORV_DK
                             "semana:B cod_categ:T5 des_placa:T20 fec_ing:F mto_adq:T15 cod_condicion:T2 "
                             "cod_actividad:T2 mto_alquiler:T15 mto_dep:T15 mto_com:T15 mto_otros:T15 "
                             "mto_gasto:T15 ind_ded_gasto:T1 ind_sustitucion:T1 cod_motivo:T2 "
                             "cod_categ_sus:T5 des_placa_sus:T20 fec_ing_sus:F mto_adq_sus:T15 "
                             "cod_condicion_sus:T2 cod_actividad_sus:T2 mto_alquiler_sus:T15 mto_dep_sus:T15 "
                             "mto_com_sus:T15 mto_otros_sus:T15 mto_gasto_sus:T15 cnumero:T6",
                             ORV_K4 "semana cod_categ des_placa");
    v.push_back(vehic);
    v.push_back(Trabajo(vehic));
    v.push_back(Historia(vehic, "semana"));

    const Tabla gasinv = Crea("FQVWGASINV",
                              ORV_DK
                              "correl_proyecto:I ind_beneficio:B tip_proyecto:B ind_vinculo:B ind_parte:B "
                              "num_ruc:T11 des_razon:T40 num_concytec:T20 des_centro:T50 des_proyecto:T50 "
                              "fec_calificacion:F fec_autorizacion:F mto_total:T15 mto_deducible:T15 "
                              "mto_no_deducible:T15 mto_por_beneficio:T6 mto_beneficio:T15 cnumero:T6",
                              ORV_K4 "correl_proyecto ind_beneficio tip_proyecto");
    v.push_back(gasinv);
    v.push_back(Trabajo(gasinv));
    v.push_back(Historia(gasinv, "formulario"));
}

}  // namespace Esquema::Def
