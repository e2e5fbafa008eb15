#include "DefModulo.h"

namespace Esquema::Def {

namespace {
#define ORV_MONTOS_BAL                                                                                       \
    "saldos_ini_d:T20 saldos_ini_h:T20 mov_ejerci_d:T20 mov_ejerci_h:T20 suma_mayor_d:T20 suma_mayor_h:T20 " \
    "saldo_deudor:T20 saldo_acreed:T20 tran_cance_d:T20 tran_cance_h:T20 cuenta_bal_a:T20 cuenta_bal_p:T20 " \
    "result_nat_p:T20 result_nat_g:T20 impli_niif_d:T20 impli_niif_h:T20 "
}  // namespace

// Trial balance, chart of accounts, fixed-asset movements, financial-statement
// detail and the monthly work table of the assistants.
void TablasBalance(std::vector<Tabla>& v) {
    const Tabla balance = Crea("FQVUBALANCE",
                               "tip_doc_d:B doc_id_d:T15 Periodo:T6 formulario:T4 codigo:T6 " ORV_MONTOS_BAL
                               "indica:T1 cnumero:T6",
                               "tip_doc_d doc_id_d Periodo formulario codigo");
    v.push_back(balance);
    v.push_back(Historia(balance, "formulario"));
    // The work copy holds the open return only: no declaration key, no key at all.
    v.push_back(Crea("TMPFQVUBALANCE", "codigo:T6 descrip:T100 " ORV_MONTOS_BAL "indica:T1 cnumero:T6", ""));

    v.push_back(Crea("FQVLBALCUEN", "formulario:T4 plan:T1 codigo:T6 descrip:T100 indica:T1",
                     "formulario plan codigo"));

    const Tabla mov = Crea("FQVGMOV_IME",
                           ORV_DK
                           "semana:B casilla:T3 claseact:T2 saldoini:T15 AdiCompMej:T15 AdiAportes:T15 "
                           "AdiCosto:T15 AdiIncMayorVal:T15 AdiIncRevVol:T15 AdiOtras:T15 RetVentas:T15 "
                           "RetOtros:T15 SaldoFin:T15 cnumero:T6",
                           ORV_K4 "semana casilla claseact");
    v.push_back(mov);
    v.push_back(Historia(mov, "semana"));
    const Tabla movda = Crea("FQVGMOVDA_IME",
                             ORV_DK
                             "semana:B casilla:T3 claseact:T2 saldoini:T15 Deprec:T15 CarDPSaldoIni:T15 "
                             "CarDPCompMej:T15 CarDPCosto:T15 CarDPIncMayorVal:T15 CarDPIncRevVol:T15 "
                             "CarDPOtras:T15 CarDPTotCarPer:T15 RetVentas:T15 SaldoFin:T15 cnumero:T6",
                             ORV_K4 "semana casilla claseact");
    v.push_back(movda);
    v.push_back(Historia(movda, "semana"));

    const char* claveCasef = ORV_K4 "semana Casilla tipo_doc nro_doc";
    const Tabla casef = Crea("FQVGCASEF",
                             ORV_DK
                             "semana:B Casilla:T3 tipo_doc:B nro_doc:T15 tipo_des:T1 des_apellido_p:T20 "
                             "des_apellido_m:T20 des_nombres:T20 des_razon:T40 saldo:T15 cnumero:T6",
                             claveCasef);
    v.push_back(casef);
    // The work copy carries the name the lists show.
    v.push_back(
        Crea("TMPFQVGCASEF",
             ORV_DK
             "semana:B Casilla:T3 tipo_doc:B nro_doc:T15 tipo_des:T1 des_nom_razon:T60 "
             "des_apellido_p:T20 des_apellido_m:T20 des_nombres:T20 des_razon:T40 saldo:T15 cnumero:T6",
             claveCasef));
    v.push_back(Historia(casef, "semana"));

    v.push_back(Crea("TMPACTA",
                     "per_pag:T6 saluti:T15 compen:T15 otrcre:T15 pago_r:T15 pago_iean:T15 pago_iean_r:T15 "
                     "tipo_asist:T1 factor:D",
                     "per_pag tipo_asist"));
}

}  // namespace Esquema::Def
