#include "DefModulo.h"

namespace Esquema::Def {

namespace {

// The annex columns of a mining concession or a hydrocarbon lot; only the
// concession/lot column and the loss of other concessions/contracts differ.
QByteArray ColumnasAnexo(const char* lote, const char* perdidaOtros) {
    return QByteArray(ORV_DK "nro_anexo:B ") + lote +
           ":T15 des_activ_rel:T40 fec_firma_conv:F fec_vigen_conv:F num_plazo_dura:T3 mto_tot_activo:T15 "
           "mto_tot_pasivo:T15 mto_tot_patrim:T15 mto_vtas_netas:T15 mto_cost_vntas:T15 mto_otros_ingr:T15 "
           "mto_rei_positi:T15 mto_rei_negati:T15 mto_otros_gast:T15 mto_dis_le_rta:T15 mto_res_utilid:T15 "
           "mto_res_perdid:T15 " +
           perdidaOtros +
           ":T15 mto_adiciones:T15 mto_deduccione:T15 mto_tot_renta:T15 mto_tot_perdida:T15 "
           "mto_per_ejer_a:T15 "
           "mto_inv_amazon:T15 mto_rta_neta_im:T15 tasa_imp_renta:T15 mto_imp_min_renta:T15 "
           "mto_imp_renta:T15 "
           "ind_sistema:T1 cnumero:T6";
}

QByteArray Montos(const char* prefijo, int n) {
    QByteArray r;
    for (int i = 1; i <= n; ++i) r += prefijo + QByteArray::number(i) + ":T15 ";
    return r;
}

void Familia3(std::vector<Tabla>& v, const Tabla& t) {
    v.push_back(t);
    v.push_back(Trabajo(t));
    v.push_back(Historia(t, "formulario"));
}

}  // namespace

void TablasMineria(std::vector<Tabla>& v) {
    Familia3(v, Crea("FQVRMINERIA", ColumnasAnexo("nro_concesion", "mto_perdid_con").constData(),
                     ORV_K4 "nro_anexo nro_concesion"));
    Familia3(v, Crea("FQVJHIDROCAR", ColumnasAnexo("nro_lote", "mto_per_ot_cnt").constData(),
                     ORV_K4 "nro_anexo nro_lote"));

    const char* claveLote = ORV_K4 "nro_anexo num_conc_lote";
    const QByteArray adic = ORV_DK "nro_anexo:B num_conc_lote:T15 " + Montos("mto_adicion_", 44) +
                            "mto_adicion_tot:T15 cnumero:T6";
    Familia3(v, Crea("FQVRADMINH", adic.constData(), claveLote));
    const QByteArray deduc =
        ORV_DK "nro_anexo:B num_conc_lote:T15 " + Montos("mto_deduc_", 10) + "mto_deduc_tot:T15 cnumero:T6";
    Familia3(v, Crea("FQVRDEMINH", deduc.constData(), claveLote));

    // Three families whose work copy carries no control number.
    const Tabla disleg = Crea("FQVJDISLEG",
                              ORV_DK
                              "nro_anexo:B num_conc_lote:T15 mto_tra:T15 mto_com:T15 mto_pat:T15 mto_inv:T15 "
                              "mto_dis:T15 mto_tot:T15 cnumero:T6",
                              claveLote);
    v.push_back(disleg);
    v.push_back(Historia(disleg, "formulario"));
    v.push_back(SinColumna(Trabajo(disleg), "cnumero"));

    const Tabla otras = Crea("FQVKOTRAS",
                             ORV_DK
                             "nro_anexo:B num_conc_lote:T15 tip_adi_ded:B tip_norma:B num_norma:T15 "
                             "mto_credito:T15 cnumero:T6",
                             ORV_K4 "nro_anexo num_conc_lote tip_adi_ded tip_norma num_norma");
    v.push_back(otras);
    v.push_back(SinColumna(Trabajo(otras), "cnumero"));
    v.push_back(Historia(otras, "formulario"));

    const Tabla otrgas =
        Crea("FQVUOTRGAS",
             "tip_doc_d:B doc_id_d:V15 periodo:V6 formulario:V4 nro_anexo:B num_conc_lote:V15 "
             "mto_ventas:V15 mto_gas_dir:V15 mto_gas_ind:V15 mto_tot:V15 cnumero:V6",
             claveLote);
    v.push_back(otrgas);
    v.push_back(SinColumna(Trabajo(otrgas), "cnumero"));
    v.push_back(Historia(otrgas, "formulario", ""));  // correl last in its key
}

}  // namespace Esquema::Def
