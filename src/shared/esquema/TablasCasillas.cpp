#include "DefModulo.h"

namespace Esquema::Def {

namespace {
void Familia3(std::vector<Tabla>& v, const Tabla& t, const char* tras, const char* trasClave = nullptr) {
    v.push_back(t);
    v.push_back(Trabajo(t));
    v.push_back(trasClave ? Historia(t, tras, trasClave) : Historia(t, tras));
}
}  // namespace

// The casilla detail lists, and the tables that no window of this edition edits.
void TablasCasillas(std::vector<Tabla>& v) {
    Familia3(
        v,
        Crea("FQVURTAFTEEXT",
             ORV_DK "casilla:I tip_doc_ext:B doc_id_ext:T20 cod_pais:T4 mto_impuesto:T15 mto_alicuota:T6 "
                    "cnumero:T6",
             ORV_K4 "casilla tip_doc_ext doc_id_ext cod_pais"),
        "formulario");
    Familia3(
        v,
        Crea(
            "FQVLADICDEDUC",
            "tip_doc_d:B doc_id_d:T15 Periodo:T6 formulario:T4 anexo:T3 casilla:T3 tipo:T1 mto_base_cont:T15 "
            "mto_base_trib:T15 mto_adic_deduc:T15 cnumero:T6",
            "tip_doc_d doc_id_d Periodo formulario anexo casilla"),
        "formulario");
    Familia3(v,
             Crea("FQVTDETBAS",
                  "tip_doc_d:B doc_id_d:T15 Periodo:T6 formulario:T4 semana:B cas_adi:T3 cas_det:T3 tipo:T1 "
                  "mes_base:B mto_base_mes:T15 cnumero:T6",
                  "tip_doc_d doc_id_d Periodo formulario semana cas_adi cas_det mes_base"),
             "semana");
    Familia3(v,
             Crea("FQVGDETVAR", ORV_DK "Casilla:T3 nro_ruc:T11 des_razon:T40 monto:T15 cnumero:T6",
                  ORV_K4 "Casilla nro_ruc"),
             "formulario");
    Familia3(
        v,
        Crea("FQVKREOEMP",
             ORV_DK "casilla:T3 nro_ruc:T11 des_razon:T40 des_ape_pat:T20 des_ape_mat:T20 des_nombres:T20 "
                    "mto_total:T15 cnumero:T6",
             ORV_K4 "casilla nro_ruc"),
        "formulario");

    Familia3(v,
             Crea("FQVGGNDOMRRTA",
                  ORV_DK "semana:B tipo_doc:T15 nro_doc:T15 cod_denom:T2 mto_tasa:T10 mto_base:T15 "
                         "mto_gasto_costo:T15 mto_retenc:T15 cnumero:T6",
                  ORV_K4 "semana tipo_doc nro_doc cod_denom"),
             "semana");
    Familia3(
        v,
        Crea("FQVUGASINV",
             ORV_DK "correl_proyecto:I tip_proyecto:B ind_vinculo:B ind_parte:B num_ruc:T11 des_razon:T40 "
                    "num_concytec:T20 des_centro:T50 des_proyecto:T50 fec_calificacion:F fec_autorizacion:F "
                    "mto_total:T15 mto_deducible:T15 mto_no_deducible:T15 cnumero:T6",
             ORV_K4 "correl_proyecto tip_proyecto"),
        "formulario");
    Familia3(v,
             Crea("FQVUVEHIC",
                  ORV_DK "semana:B cod_categ:T5 des_placa:T20 fec_ing:F mto_adq:T15 cod_condicion:T2 "
                         "cod_actividad:T2 mto_alquiler:T15 mto_dep:T15 mto_man:T15 mto_rep:T15 mto_com:T15 "
                         "mto_gasto:T15 cnumero:T6",
                  ORV_K4 "semana cod_categ des_placa"),
             "semana");
    Familia3(v,
             Crea("FQVNCREDITOS",
                  ORV_DK
                  "casilla:T3 tip_norma:B num_norma:T15 anho_norma:T4 art_norma:T5 tipo:T1 mto_base_cont:T15 "
                  "mto_base_trib:T15 mto_credito:T15 cnumero:T6",
                  ORV_K4 "casilla tip_norma num_norma anho_norma art_norma"),
             "formulario");
    Familia3(v,
             Crea("FQVNDONAC",
                  ORV_DK "tip_donacion:B tip_documento:B num_documento:T15 des_nom_razon:T40 fec_donacion:F "
                         "mto_donacion:T15 des_donacion:T30 cnumero:T6",
                  ORV_K4 "tip_donacion tip_documento num_documento fec_donacion"),
             "formulario");
    // Investments abroad and in trusts: only their entry windows write the
    // work copies; the report lists the stored and the sent copies.
    Familia3(v,
             Crea("FQVGINVEXT",
                  ORV_DK "semana:B des_emp_ext:T40 cod_pais:T4 cod_vinc:T2 tipo_oper:T2 mto_porc:T6 mto_saldo:T15 "
                         "cnumero:T6",
                  ORV_K4 "des_emp_ext cod_pais cod_vinc tipo_oper"),
             "semana", "formulario");
    Familia3(v,
             Crea("FQVGFIDEICO",
                  ORV_DK "semana:B tipo_doc_fide:B nro_doc_fide:T15 tip_emp_fidu:T2 des_razon_fidu:T40 tipo_doc_ben:B "
                         "nro_doc_ben:T15 cod_pat_fide:T2 tipo_des_fide:B des_nom_razon_fide:T60 des_razon_fide:T40 "
                         "des_apellido_p_fide:T20 des_apellido_m_fide:T20 des_nombres_fide:T20 tipo_des_ben:B "
                         "des_nom_razon_ben:T60 des_razon_ben:T40 des_apellido_p_ben:T20 des_apellido_m_ben:T20 "
                         "des_nombres_ben:T20 mto_saldo:T12 cnumero:T6",
                  ORV_K4 "tipo_doc_fide nro_doc_fide tip_emp_fidu des_razon_fidu tipo_doc_ben nro_doc_ben cod_pat_fide"),
             "semana", "formulario");
    v.push_back(Crea("EFCONTROLNS",
                     ORV_DK "semana:I nomarc:T50 rutarc:T255 tamarc:L tab_d:T50 marca:T255 cnum:T20 indice:B "
                            "num_tuplas:T15 cnumero:T6",
                     ORV_K4 "semana nomarc"));
}

}  // namespace Esquema::Def
