#pragma once
// The annex printers written for fixture returns: rows inserted straight into
// the stored tables (and the history tables for a sent copy).
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "ImprimeQString.h"
#include "PruebaReporte.h"

using Valores = std::vector<std::pair<const char*, QVariant>>;

inline Valores Une(Valores a, const Valores& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ConAnexos : public PruebaReporte {
protected:
    // A row of the return in `tabla` (its history copy when correl is given).
    static void Fila(const char* tabla, const Valores& valores, const char* correl = "") {
        QStringList columnas = {"tip_doc_d", "doc_id_d", "periodo", "formulario"};
        QVariantList v = {6, QString::fromLatin1(kRucReporte), QStringLiteral("2019"), QStringLiteral("0QVZ")};
        QString nombre = QString::fromLatin1(tabla);
        if (*correl) {
            nombre.prepend(u'H');
            columnas << QStringLiteral("correl");
            v << QString::fromLatin1(correl);
        }
        for (const auto& [c, valor] : valores) {
            columnas << QString::fromLatin1(c);
            v << valor;
        }
        QStringList marcas;
        for (int i = 0; i < v.size(); ++i) marcas << QStringLiteral("?");
        Ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(nombre, columnas.join(','), marcas.join(',')),
                v);
    }
    static void Casilla(int casilla, const char* valor, const char* correl = "") {
        Fila("DET",
             {{"semana", 0}, {"casilla", QString::number(casilla)}, {"i_valor", QString::fromUtf8(valor)}},
             correl);
    }
    // The taxpayer named `nombre`, its working return and its sent copy 001,
    // as the print dialog lists them.
    static void SiembraDeclaracion(const char* nombre) {
        Ejecuta("INSERT INTO CONT (TIP_DOC_D, DOC_ID_D, NOMBRE, USUARIO) VALUES (6, ?, ?, 'ADMIN')",
                {kRucReporte, QString::fromUtf8(nombre)});
        Ejecuta(
            "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) "
            "VALUES (6, ?, '2019', '0QVZ', 0, '000000')",
            {kRucReporte});
        Ejecuta(
            "INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, estado, norden, fec_env, "
            "control) VALUES (6, ?, '2019', '0QVZ', '001', 0, 7654321, '2020-03-30', 'CTL99')",
            {kRucReporte});
    }
    // A return with a row in every annex table; for a sent copy, its history rows.
    static void LlenaAnexos(const char* correl, const char* plan) {
        const std::pair<int, const char*> casillas[] = {
            {870, plan},    {536, "1500"},  {744, "1000"},  {546, "50"},    {743, "80"},    {551, "2000"},
            {688, "-1000"}, {692, "10000"}, {108, "-2500"}, {881, "10000"}, {885, "3000"},  {670, "150000"},
            {671, "-2000"}, {591, "-400"},  {438, "4444"},  {202, "1000"},  {203, "-1500"}, {332, "1"}};
        for (const auto& [c, v] : casillas) Casilla(c, v, correl);
        Fila("ACTA", {{"per_pag", "201901"}, {"tipo_asist", "4"}, {"saluti", "100"}, {"pago_r", "900"}},
             correl);
        Fila("ACTA", {{"per_pag", "201902"}, {"tipo_asist", "8"}, {"saluti", "300"}}, correl);
        Fila("ACTA", {{"per_pag", "201905"}, {"tipo_asist", "7"}, {"saluti", "450"}}, correl);
        Fila("ACTA", {{"per_pag", "201906"}, {"tipo_asist", "9"}, {"saluti", "700"}}, correl);
        Fila("FQVTDETBAS",
             {{"semana", 0},
              {"cas_adi", "103"},
              {"cas_det", "539"},
              {"mes_base", 1},
              {"mto_base_mes", "1234.56"}},
             correl);
        for (const char* c : {"317", "380", "381", "382"})
            Fila("FQVGMOV_IME",
                 {{"semana", 0},
                  {"casilla", c},
                  {"claseact", "10"},
                  {"RetVentas", "-1500"},
                  {"SaldoFin", "2500"}},
                 correl);
        for (const char* c : {"328", "383"})
            Fila("FQVGMOVDA_IME",
                 {{"semana", 0}, {"casilla", c}, {"claseact", "1"}, {"Deprec", "10"}, {"SaldoFin", "800"}},
                 correl);
        for (const char* c : {"301", "361", "404"})
            Fila("FQVGCASEF",
                 {{"semana", 0},
                  {"Casilla", c},
                  {"tipo_doc", 6},
                  {"nro_doc", "20123456789"},
                  {"tipo_des", "2"},
                  {"des_razon", "PROVEEDORA SAC"},
                  {"saldo", "777"}},
                 correl);
        for (const char* c : {"546", "554", "136", "125"})
            Fila("FQVWCREDITOS",
                 {{"casilla", c},
                  {"correl_norma", "1"},
                  {"tip_norma", 1},
                  {"num_norma", "30296"},
                  {"mto_credito", "50"}},
                 correl);
        Fila("FQVURTAFTEEXT",
             {{"casilla", 123},
              {"tip_doc_ext", 1},
              {"doc_id_ext", "TIN-1"},
              {"cod_pais", "9249"},
              {"mto_impuesto", "4500"},
              {"mto_alicuota", "10"}},
             correl);
        Fila("FQVJHIDROCAR",
             {{"nro_anexo", 1},
              {"nro_lote", "LOTE 88"},
              {"fec_firma_conv", "2000-12-09"},
              {"mto_imp_renta", "3000"}},
             correl);
        Fila("FQVRMINERIA", {{"nro_anexo", 0}, {"nro_concesion", "UEA-01"}, {"mto_imp_renta", "-10"}},
             correl);
        Fila("FQVRADMINH", {{"nro_anexo", 1}, {"num_conc_lote", "UEA-01"}, {"mto_adicion_17", "5"}}, correl);
        for (const char* c : {"UEA-01", "LOTE 88", "UEA-02"})
            Fila("FQVRDEMINH", {{"nro_anexo", 1}, {"num_conc_lote", c}, {"mto_deduc_1", "9"}}, correl);
        for (const char* c : {"UEA-01", "UEA-02", "UEA-03", "UEA-04", "LOTE 88"})
            Fila("FQVJDISLEG", {{"nro_anexo", 1}, {"num_conc_lote", c}, {"mto_tra", "100"}}, correl);
        Fila("FQVKOTRAS",
             {{"nro_anexo", 1},
              {"num_conc_lote", "UEA-01"},
              {"tip_adi_ded", 1},
              {"tip_norma", 1},
              {"num_norma", "1"},
              {"mto_credito", "60"}},
             correl);
    }
    // The values CargaValores would load.
    static void Valor(int casilla, const char* valor) { aValorCasilla[casilla] = QString::fromUtf8(valor); }

    void ImprimeEnviada(const char* correl) {
        bHistoricoImpresion = bHistoricoReporte = true;
        sCorrelActual = QString::fromLatin1(correl);
    }
};

// Sheet indexes of the lines written (the last field of pPos and pCuadro).
inline QList<int> Hojas(const QStringList& lineas) {
    QList<int> h;
    for (const QString& l : lineas)
        if (l.startsWith(QLatin1String("pPos|")) || l.startsWith(QLatin1String("pCuadro|")))
            h << l.section(u'|', -2, -2).toInt();
    return h;
}
inline int CuentaLineas(const QStringList& lineas, const QString& inicio) {
    int n = 0;
    for (const QString& l : lineas)
        if (l.startsWith(inicio)) ++n;
    return n;
}
