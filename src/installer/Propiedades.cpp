#include <QSqlQuery>
#include <map>
#include <set>

#include "Base.h"
#include "CreaTablas.h"
#include "Esquema.h"
#include "Reconstruye.h"
#include "Sentencias.h"

namespace Instalador {

namespace {

#define ORV_BAL                                                                                              \
    "summay_d summay_h saldos_d saldos_a trancan_d trancan_h cuebal_a cuebal_p resnat_p resnat_g adiciones " \
    "deducciones rei_d rei_h impli_niif_d"
#define ORV_ANEXO                                                                                \
    "mto_tot_activo mto_tot_pasivo mto_tot_patrim mto_vtas_netas mto_cost_vntas mto_otros_ingr " \
    "mto_otros_gast "                                                                            \
    "mto_dis_le_rta mto_res_utilid mto_res_perdid "

// Fields named one by one (the names a table lacks are passed over).
struct PorNombre {
    std::vector<const char*> tablas;
    const char* campos;
};
const PorNombre kPorNombre[] = {
    {{"FQVGCASEF", "HFQVGCASEF", "FQVHREDUIT", "HFQVHREDUIT"},
     "des_apellido_p des_apellido_m des_nombres des_razon"},
    {{"TMPFQVGCASEF", "TMPFQVHREDUIT"}, "des_apellido_p des_apellido_m des_nombres des_razon des_nom_razon"},
    {{"FQVUVEHIC", "TMPFQVUVEHIC", "HFQVUVEHIC"}, "anho_adquisic por_deprec mto_adq"},
    {{"FQVUBALANCE", "HFQVUBALANCE"}, ORV_BAL},
    {{"TMPFQVUBALANCE"}, ORV_BAL " descrip"},
    {{"FQVLADICDEDUC", "HFQVLADICDEDUC", "TMPFQVLADICDEDUC"}, "mto_base_cont mto_base_trib"},
    {{"FQVGDETVAR", "TMPFQVGDETVAR", "HFQVGDETVAR"}, "des_razon monto"},
    {{"FQVGSOCIOS", "TMPFQVGSOCIOS", "HFQVGSOCIOS"}, "tipo_doc_socio nro_doc_socio fec_nac_socio cod_pais"},
    {{"FQVRMINERIA", "TMPFQVRMINERIA", "HFQVRMINERIA"},
     ORV_ANEXO "mto_adiciones mto_deduccione mto_tot_renta mto_tot_perdida mto_per_ejer_a mto_inv_amazon "
               "mto_rta_neta_im tasa_imp_renta mto_imp_renta mto_crd_sd_dev mto_sld_ej_ant mto_pag_cuenta "
               "mto_crd_cd_dev mto_deuda_trib mto_sld_fa_exp mto_pag_c_totd mto_inte_morat mto_sld_deudat "
               "mto_rei_positi mto_rei_negati fec_firma_conv fec_vigen_conv num_plazo_dura mto_imp_min_renta "
               "mto_act_saldo mto_sub_total mto_pagos_itan mto_sld_itan_na ind_sistema"},
    {{"FQVJHIDROCAR", "TMPFQVJHIDROCAR", "HFQVJHIDROCAR"},
     ORV_ANEXO "mto_per_ot_cnt mto_adiciones mto_deduccione mto_tot_renta mto_tot_perdida mto_per_ejer_a "
               "mto_inv_amazon mto_rta_neta_im tasa_imp_renta mto_imp_renta mto_rei_positi mto_rei_negati "
               "fec_firma_conv fec_vigen_conv num_plazo_dura mto_imp_min_renta ind_sistema"},
    {{"FQVGMERMAS", "TMPFQVGMERMAS", "HFQVGMERMAS"}, "num_colegiatura"},
    {{"FQVGDESMEDROS", "HFQVGDESMEDROS"}, "des_ape_nom"},
    {{"TMPFQVGDESMEDROS"}, "des_ape_nom id_juzg_paz"},
    {{"FQVGPEREXTRA", "TMPFQVGPEREXTRA", "HFQVGPEREXTRA"},
     "ind_ident_juz ind_hech_inut mto_caso_fort mto_del_comet ind_hech_delic"},
    {{"FQVJDISLEG", "TMPFQVJDISLEG", "HFQVJDISLEG"}, "mto_tra mto_com mto_pat mto_inv mto_dis mto_tot"},
};

// Fields by position: from `desde` to the field count less `fin`, counted from 0.
struct PorPosicion {
    const char* tabla;
    int desde;
    int fin;
};
const PorPosicion kPorPosicion[] = {
    {"FQVRADMINH", 6, 2},     {"HFQVRADMINH", 7, 2},     {"TMPFQVRADMINH", 6, 1}, {"FQVRDEMINH", 6, 2},
    {"HFQVRDEMINH", 7, 2},    {"TMPFQVRDEMINH", 6, 1},   {"FQVKREOEMP", 6, 2},    {"HFQVKREOEMP", 7, 2},
    {"TMPFQVKREOEMP", 6, 1},  {"FQVKOPERFIN", 7, 2},     {"HFQVKOPERFIN", 8, 2},  {"TMPFQVKOPERFIN", 7, 1},
    {"FQVKDESUSO", 9, 3},     {"HFQVKDESUSO", 10, 3},    {"TMPFQVKDESUSO", 9, 2}, {"FQVUALQUILER", 4, 2},
    {"HFQVUALQUILER", 5, 2},  {"TMPFQVUALQUILER", 4, 2}, {"FQVUOTRGAS", 6, 2},    {"HFQVUOTRGAS", 7, 2},
    {"TMPFQVUOTRGAS", 6, 2},  {"FQVWVEHIC", 7, 2},       {"HFQVWVEHIC", 8, 2},    {"TMPFQVWVEHIC", 7, 2},
    {"FQVWGASINV", 7, 2},     {"HFQVWGASINV", 8, 2},     {"TMPFQVWGASINV", 7, 2}, {"FQVWCREDITOS", 8, 2},
    {"HFQVWCREDITOS", 9, 2},  {"TMPFQVWCREDITOS", 8, 2}, {"FQVXIDERTA", 8, 2},    {"HFQVXIDERTA", 9, 2},
    {"TMPFQVXIDERTA", 10, 2}, {"FQVXDONAC", 6, 2},       {"HFQVXDONAC", 7, 2},    {"TMPFQVXDONAC", 8, 2},
};

const Tabla* DefinicionModulo(const QString& nombre) {
    for (const Tabla& t : Esquema::TablasModulo())
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

}  // namespace

void AjustaPropiedades(BaseDatos& base) {
    Transaccion tx(base);
    for (const PorNombre& p : kPorNombre) {
        const QStringList campos = QString::fromLatin1(p.campos).split(u' ', Qt::SkipEmptyParts);
        for (const char* t : p.tablas) {
            // A table this installer does not define (FQVHREDUIT) is passed over.
            if (const Tabla* def = DefinicionModulo(QString::fromLatin1(t)))
                RelajaColumnas(base, *def, campos);
        }
    }
    for (const PorPosicion& p : kPorPosicion) {
        const Tabla* def = DefinicionModulo(QString::fromLatin1(p.tabla));
        const QStringList columnas = ColumnasDe(base, QString::fromLatin1(p.tabla));
        if (!def || columnas.isEmpty()) continue;
        const int hasta = int(columnas.size()) - p.fin;
        RelajaColumnas(base, *def, columnas.mid(p.desde, std::max(0, hasta - p.desde + 1)));
    }
    tx.Confirma();
}

namespace {

// Earlier donation codes and their current ones; B and E have none and are
// left alone, so no row is converted twice.
const std::map<QString, QString> kTipos = {{"D", "1"}, {"A", "2"}, {"B1", "4"}, {"B2", "5"}, {"C", "6"}};
const int kModalidad[] = {1, 4, 5, 6, 7, 8, 9, 2, 3};

struct Cambio {
    qint64 fila;
    QString tipo;
    QVariant modalidad;
};

}  // namespace

bool ConvierteTipoDonacion(BaseDatos& base, const QString& tabla) {
    const Tabla* def = DefinicionModulo(tabla);
    if (!def || !ExisteTabla(base, tabla)) return false;
    const int iTipo = int(def->clave.indexOf(QStringLiteral("tip_donacion")));
    const int iModal = int(def->clave.indexOf(QStringLiteral("tip_modalidad")));
    QSqlQuery q = base.Consulta(QStringLiteral("SELECT rowid, formulario, %1 FROM %2")
                                    .arg(def->clave.join(QStringLiteral(", ")), def->nombre));
    std::vector<Cambio> cambios;
    std::set<QString> claves;
    bool choque = false;
    while (q.next()) {
        QStringList clave;
        for (int i = 0; i < def->clave.size(); ++i) clave << q.value(2 + i).toString().toUpper();
        const auto it = kTipos.find(clave[iTipo].trimmed());
        if (q.value(1).toString().compare(QLatin1String("0QVZ"), Qt::CaseInsensitive) == 0 &&
            it != kTipos.end()) {
            Cambio c{q.value(0).toLongLong(), it->second, q.value(2 + iModal)};
            const int m = c.modalidad.toInt();
            if (!c.modalidad.isNull() && m >= 1 && m <= 9) c.modalidad = kModalidad[m - 1];
            clave[iTipo] = c.tipo;
            clave[iModal] = c.modalidad.toString();
            cambios.push_back(c);
        }
        choque = choque || !claves.insert(clave.join(u'\x1f')).second;
    }
    q.finish();
    if (cambios.empty()) return true;
    if (choque) {
        ReportaError({3022, DescripcionJet(3022) + QStringLiteral(" (") + def->nombre + u')'});
        return false;
    }
    Transaccion tx(base);
    for (const Cambio& c : cambios) {
        const ErrorSQL e =
            base.Ejecuta(QStringLiteral("UPDATE %1 SET tip_donacion = ?, tip_modalidad = ? WHERE rowid = ?")
                             .arg(def->nombre),
                         {c.tipo, c.modalidad, c.fila});
        if (e.Hay()) {
            ReportaError(e);
            return false;
        }
    }
    return tx.Confirma();
}

}  // namespace Instalador
