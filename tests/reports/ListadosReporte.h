#pragma once
// The listings of the report body, each filled with rows of one shape: the
// table, the key column that tells its rows apart, the values of every row,
// and the sheets the listing takes as its rows grow.
#include <ostream>
#include <vector>

#include "DatosAnexos.h"

struct Tamano {
    int filas;
    int hojas;  // sheets the listing prints with that many rows
};

struct CasoListado {
    const char* nombre;
    const char* tabla;
    const char* numera;  // the key column that tells the rows apart
    Valores valores;
    std::vector<Tamano> tamanos;  // growing
    bool donaciones = false;      // printed when casilla 819 answers "1"
};

inline void PrintTo(const CasoListado& c, std::ostream* os) { *os << c.nombre; }

inline const std::vector<CasoListado>& Casos() {
    const QString fecha = QStringLiteral("2019-06-30");
    // Whole sheets of k rows: k - 1, k, k + 1, 2k and 2k + 1 rows.
    auto porHoja = [](int k) {
        return std::vector<Tamano>{{k - 1, 1}, {k, 1}, {k + 1, 2}, {2 * k, 2}, {2 * k + 1, 3}};
    };
    static const std::vector<CasoListado> c = {
        // 23 records under the headings of the first sheet, 24 on each further one.
        {"NoDomiciliados",
         "FQVUNODOMIC",
         "nro_doc",
         {{"Semana", 0},
          {"tipo_doc", "06"},
          {"tip_renta", "01"},
          {"mto_tasa", "30"},
          {"mto_no_retencion", "900"}},
         {{22, 1}, {23, 1}, {24, 2}, {47, 2}, {48, 3}, {49, 3}}},
        {"Desuso",
         "FQVKDESUSO",
         "num_inf_tecnico",
         {{"cod_activo", "01"},
          {"tip_documento", 6},
          {"num_documento", "1"},
          {"fec_inf_tecnico", fecha},
          {"fec_desuso", fecha},
          {"mto_bien", "10"}},
         porHoja(38)},
        {"PerdidasExtraordinarias",
         "FQVGPEREXTRA",
         "num_corr_perd",
         {{"fec_perd_extra", fecha}, {"ind_perd_cub", "1"}, {"mto_caso_fort", "5"}},
         porHoja(50)},
        {"Socios",
         "FQVGSOCIOS",
         "nro_doc_socio",
         {{"tipo_socio", "01"}, {"tipo_doc_socio", 6}, {"fec_nac_socio", fecha}, {"fec_cosnt_socio", fecha}},
         porHoja(50)},
        {"Mermas",
         "FQVGMERMAS",
         "num_inf_tecnico",
         {{"ind_inf_tecnico", 1},
          {"tip_documento", 6},
          {"num_documento", "1"},
          {"fec_inf_tecnico", fecha},
          {"mto_merma", "7"}},
         porHoja(50)},
        {"Desmedros",
         "FQVGDESMEDROS",
         "num_corr_desm",
         {{"ind_destruccion", 1},
          {"tip_documento", 6},
          {"num_documento", "1"},
          {"id_juzg_paz", "J"},
          {"fec_com_tavro", fecha},
          {"fec_destruccion", fecha},
          {"mto_desmedro", "8"}},
         porHoja(50)},
        {"Regalias",
         "FQVGREGALIAS",
         "num_documento",
         {{"tip_documento", 6}, {"fec_contrato", fecha}, {"mto_regalia", "9"}},
         porHoja(50)},
        {"OperacionesAdministradas",
         "FQVKOPERFIN",
         "correl_cont",
         {{"ind_tipo_oper", 1}, {"ind_plazo", "1"}, {"tip_documento", 6}, {"fec_ini_contrato", fecha}},
         porHoja(30)},
        {"OperacionesATerceros",
         "FQVKOPERFIN",
         "correl_cont",
         {{"ind_tipo_oper", 2}, {"ind_plazo", "0"}, {"tip_documento", 6}, {"fec_ini_contrato", fecha}},
         porHoja(30)},
        {"Alquileres",
         "FQVUALQUILER",
         "correl_pred",
         {{"tipo_doc", 6}, {"nro_doc", "1"}, {"mto_alquiler", "1200"}, {"tip_bien", 1}, {"des_bien", "1"}},
         porHoja(38)},
        {"Reorganizadas",
         "FQVKREOEMP",
         "nro_ruc",
         {{"casilla", "278"}, {"des_razon", "FUSIONADA SA"}},
         porHoja(50)},
        {"Colaboracion",
         "FQVUCOLDET",
         "nro_doc",
         {{"semana", 0}, {"cod_contrato", "1"}, {"tipo_doc", 6}, {"tipo", "1"}, {"por_participacion", "50"}},
         porHoja(23)},
        {"GastosRepresentacion",
         "FQVTGASREP",
         "nro_doc",
         {{"semana", 0}, {"tipo_doc", 6}, {"des_razon", "CLIENTE"}, {"mto_anual", "100"}},
         porHoja(23)},
        {"Exportaciones",
         "FQVUEXPORTA",
         "num_dam",
         {{"num_factura", "F1"}, {"fec_embarque", fecha}, {"mto_dam", "10"}, {"mto_factura", "10"}},
         porHoja(40)},
        {"Vehiculos",
         "FQVWvehic",
         "des_placa",
         {{"semana", 0}, {"cod_categ", "A2"}, {"fec_ing", fecha}},
         porHoja(23)},
        {"Investigacion",
         "FQVWGASINV",
         "correl_proyecto",
         {{"ind_beneficio", 1}, {"tip_proyecto", 1}, {"des_proyecto", "PROYECTO"}},
         porHoja(23)},
        {"RentaInternacional",
         "FQVXIDERTA",
         "correl_rta",
         {{"semana", 0}, {"cod_renta", "1"}, {"cod_pais", "999"}, {"des_pais", "X"}, {"mto_renta", "5"}},
         porHoja(23)},
        // The donations sheet prints, headings alone, even without rows.
        {"Donaciones",
         "FQVXDONAC",
         "num_documento",
         {{"tip_donacion", "A"},
          {"tip_modalidad", 1},
          {"tip_documento", 6},
          {"fec_donacion", fecha},
          {"mto_donacion", "10"}},
         {{0, 1}, {35, 1}, {36, 1}, {37, 2}, {72, 2}, {73, 3}},
         true},
    };
    return c;
}
