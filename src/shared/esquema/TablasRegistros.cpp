#include "DefModulo.h"

namespace Esquema::Def {

namespace {

// Stored, work and history copies of one layout; correl of the history copy
// after `trasColumna` among the columns and after `trasClave` in the key.
void Familia3(std::vector<Tabla>& v, const Tabla& t, const char* trasColumna,
              const char* trasClave = nullptr) {
    v.push_back(t);
    v.push_back(Trabajo(t));
    v.push_back(Historia(t, trasColumna, trasClave ? trasClave : trasColumna));
}

#define ORV_DIRECCION                                                                                  \
    "cod_ubigeo:T6 tip_via:T2 des_via:T25 tip_zona:T2 des_zona:T25 numero:T4 kilometro:T4 manzana:T4 " \
    "interior:T4 departamento:T4 lote:T4 referencia:T40 "

}  // namespace

// The registers of the declaration grids and of the detail entry dialogs.
void TablasRegistros(std::vector<Tabla>& v) {
    Familia3(
        v,
        Crea(
            "FQVUNODOMIC",
            "tip_doc_d:B doc_id_d:T15 Periodo:T6 formulario:T4 Semana:B tipo_doc:T2 nro_doc:T20 tip_renta:T2 "
            "cod_pais:T4 " ORV_DIRECCION "mto_tasa:T6 mto_no_retencion:T15 cnumero:T6",
            "tip_doc_d doc_id_d Periodo formulario Semana tipo_doc nro_doc tip_renta"),
        "formulario");
    Familia3(v,
             Crea("FQVUALQUILER",
                  ORV_DK "correl_pred:I tipo_doc:B nro_doc:T15 mto_alquiler:T15 tip_bien:B des_bien:T2 "
                         "des_identificacion:T50 " ORV_DIRECCION "num_mes:B cnumero:T6",
                  ORV_K4 "correl_pred"),
             "correl_pred", "formulario");
    Familia3(v,
             Crea("FQVGSOCIOS",
                  ORV_DK "tipo_socio:T2 tipo_doc_socio:B nro_doc_socio:T15 des_nom_razon:T40 fec_nac_socio:F "
                         "cod_pais:T4 porcentaje:T6 fec_cosnt_socio:F cnumero:T6",
                  ORV_K4 "tipo_socio tipo_doc_socio nro_doc_socio"),
             "formulario");
    Familia3(v,
             Crea("FQVGMERMAS",
                  ORV_DK
                  "ind_inf_tecnico:B num_inf_tecnico:T15 fec_inf_tecnico:F tip_documento:B num_documento:T15 "
                  "des_nom_razon:T40 num_colegiatura:T15 mto_merma:T15 cnumero:T6",
                  ORV_K4 "ind_inf_tecnico num_inf_tecnico tip_documento num_documento"),
             "formulario");
    Familia3(
        v,
        Crea("FQVGDESMEDROS",
             ORV_DK "num_corr_desm:I ind_destruccion:B tip_documento:B num_documento:T15 des_ape_nom:T40 "
                    "id_juzg_paz:T20 fec_com_tavro:F fec_destruccion:F mto_desmedro:T15 cnumero:T6",
             ORV_K4 "num_corr_desm ind_destruccion tip_documento num_documento id_juzg_paz"),
        "formulario");
    Familia3(
        v,
        Crea("FQVGREGALIAS",
             ORV_DK
             "tip_documento:B num_documento:T15 des_ape_nom:T40 fec_contrato:F mto_regalia:T15 cnumero:T6",
             ORV_K4 "tip_documento num_documento fec_contrato"),
        "formulario");
    Familia3(v,
             Crea("FQVGPEREXTRA",
                  ORV_DK "num_corr_perd:I fec_perd_extra:F ind_perd_cub:T1 ind_hech_delic:T1 fec_res_judic:F "
                         "ind_ident_juz:T1 ind_hech_inut:T1 mto_caso_fort:T15 mto_del_comet:T15 cnumero:T6",
                  ORV_K4 "num_corr_perd"),
             "formulario");
    Familia3(v,
             Crea("FQVKOPERFIN",
                  ORV_DK "ind_tipo_oper:B correl_cont:I ind_plazo:T1 tip_documento:B num_documento:T15 "
                         "des_nom_razon:T40 fec_ini_contrato:F fec_fin_contrato:F cnumero:T6",
                  ORV_K4 "ind_tipo_oper correl_cont"),
             "formulario");

    Familia3(v,
             Crea("FQVUEXPORTA",
                  ORV_DK "num_dam:T18 num_factura:T8 fec_embarque:F mto_dam:T15 mto_factura:T15 cnumero:T6",
                  ORV_K4 "num_dam num_factura"),
             "formulario");
    Familia3(
        v,
        Crea("FQVTGASREP", ORV_DK "semana:B tipo_doc:B nro_doc:T15 des_razon:T100 mto_anual:T15 cnumero:T6",
             ORV_K4 "semana tipo_doc nro_doc"),
        "semana");
    Familia3(
        v,
        Crea("FQVKDESUSO",
             ORV_DK "cod_activo:T2 num_inf_tecnico:T15 fec_inf_tecnico:F tip_documento:B num_documento:T15 "
                    "des_nom_razon:T40 num_colegiatura:T15 fec_desuso:F mto_bien:T15 cnumero:T6",
             ORV_K4 "cod_activo num_inf_tecnico tip_documento num_documento"),
        "formulario", "doc_id_d");
    Familia3(v,
             Crea("FQVUCOLCAB", ORV_DK "semana:B cod_contrato:T10 des_contrato:T100 cnumero:T6",
                  ORV_K4 "semana cod_contrato"),
             "semana", "");
    Familia3(v,
             Crea("FQVUCOLDET",
                  ORV_DK "semana:B cod_contrato:T10 tipo_doc:B nro_doc:T15 tipo:T2 des_razon:T100 "
                         "por_participacion:T6 cnumero:T6",
                  ORV_K4 "semana cod_contrato tipo_doc nro_doc tipo"),
             "semana", "formulario");
}

}  // namespace Esquema::Def
