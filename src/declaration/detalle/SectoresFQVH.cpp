// The mining, hydrocarbon, vehicle and non-domiciled sections: their grids,
// the annex numbering, the recomputation of the annexes' totals, casilla 504,
// the loss-carry choices and casilla 142, and the international-income report.
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>

#include "Base.h"
#include "Ejecucion.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "Llenado.h"
#include "Mensajes.h"
#include "ParOpciones.h"
#include "SeccionesFQVH.h"
#include "TextoWin.h"
#include "Vb.h"

namespace {

const QStringList kTres = {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")};
const char* kF1 = "###,###,###,###;(###,###,###,###)";
const char* kF2 = "###,###,###,##0;(###,###,###,##0)";
const char* kMonto = "###,###,###,###";
const QString kClave = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");

// The columns both annex grids share after their first six.
std::vector<ColumnaGrilla> Balance() {
    return {{"mto_tot_activo", "Total Activo", kF1},           {"mto_tot_pasivo", "Total Pasivo", kF1},
            {"mto_tot_patrim", "Total Patrimonio", kF1},        {"mto_vtas_netas", "Ventas Netas", kF1},
            {"mto_cost_vntas", "Costo de Ventas", kF1},         {"mto_otros_ingr", "Otros Ingresos", kF1},
            {"mto_rei_positi", "REI Positivo", kF1},            {"mto_rei_negati", "REI Negativo", kF1},
            {"mto_otros_gast", "Otros Gastos", kF1},            {"mto_dis_le_rta", "Distribución Legal de la Renta", kF1},
            {"mto_res_utilid", "Resultado antes de Impto (Utilidad)", kF2},
            {"mto_res_perdid", "Resultado antes de Impto (Pérdida)", kF2}};
}

// Detail rows of an annex (additions, deductions, others) that belong to no
// annex of the other sector with the same code and number.
Borrado DetalleDe(const char* tabla, const char* columnaFila, const char* otroSector, const char* codigoOtro) {
    const QString t = QString::fromLatin1(tabla);
    return Borrado{t,
                   {{QStringLiteral("num_conc_lote"), QString::fromLatin1(columnaFila)}},
                   QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 o WHERE o.%2 = %3.num_conc_lote AND o.nro_anexo = %3.nro_anexo)")
                       .arg(QString::fromLatin1(otroSector), QString::fromLatin1(codigoOtro), t)};
}

}  // namespace

QString SeccionesFQVH::Ruc() const { return w_->RucDeclaracion(); }
QString SeccionesFQVH::Titulo() const { return w_->windowTitle(); }

void SeccionesFQVH::DefineSectores() {
    // The REI boxes of an annex open only without accounts in foreign currency.
    const auto rei = [this] {
        ParOpciones* p = w_->Opcion(QStringLiteral("OptContMonExt"));
        return p && p->Seleccion() == 0 ? QStringLiteral("1") : QStringLiteral("0");
    };
    // The highest annex number: a new annex takes the next one, which no row holds.
    const auto ultimoAnexo = [this](const char* tabla) {
        const QVariant m = dbBase.Valor(QStringLiteral("SELECT max(nro_anexo) FROM ") + QString::fromLatin1(tabla) + kClave,
                                        {Ruc(), sEjercicio, sCodFormulario});
        return QString::number(m.isNull() ? 0 : m.toInt());
    };

    DefListaDetalle m;
    m.tabla = QStringLiteral("TMPFQVRMINERIA");
    m.origen = QStringLiteral("SELECT * FROM TMPFQVRMINERIA");
    m.orden = QStringLiteral("nro_anexo");
    m.columnas = {{"nro_anexo", "Nro. de Anexo", nullptr, 900},
                  {"nro_concesion", "Nro. Código de Concesión o U.E.A."},
                  {"des_activ_rel", "Nombre de la Concesión o U.E.A.", nullptr, 3000},
                  {"fec_firma_conv", "Fecha de Firma del Convenio", "dd/mm/yyyy"},
                  {"fec_vigen_conv", "Fecha de Vigencia del Convenio", "dd/mm/yyyy"},
                  {"num_plazo_dura", "Plazo de Duración"}};
    for (const ColumnaGrilla& c : Balance()) m.columnas.push_back(c);
    m.columnas.insert(m.columnas.end(),
                      {{"mto_adiciones", "Adiciones", kF1},
                       {"mto_deduccione", "Deducciones", kF1},
                       {"mto_tot_renta", "Total Renta Imponible ó Pérdida", kF2},
                       {"mto_per_ejer_a", "Pérdida de Ejercicios Anteriores", kF1},
                       {"mto_inv_amazon", "Inversiones en la Amazonía", kF1},
                       {"tasa_imp_renta", "Tasa del Impto a la Renta Aplicada (%)"},
                       {"mto_imp_min_renta", "Impuesto Mínimo a la Renta (de corresponder)", kF2},
                       {"mto_imp_renta", "Impuesto a la Renta", kF2},
                       {"mto_crd_sd_dev", "Otros Créditos s/der.Devolución", kF1},
                       {"mto_sld_ej_ant", "Saldo a favor del ejercicio anterior", kF1},
                       {"mto_pag_cuenta", "Pagos a Cuenta", kF1},
                       {"mto_crd_cd_dev", "Otros Créditos c/der.Devolución", kF1},
                       {"mto_sub_total", "Sub-Total", kF1},
                       {"mto_pagos_itan", "Pagos ITAN contra Imp. de Regularización", kF1},
                       {"mto_sld_itan_na", "Saldo de ITAN no aplicado", kF1},
                       {"mto_sld_fa_fis", "Saldo a Favor del Fisco", kF2},
                       {"mto_sld_fa_con", "Saldo a favor del Contribuyente", kF2}});
    m.columnaSeleccion = QStringLiteral("nro_anexo");
    m.dialogo = QStringLiteral("frmDetalleMineras");
    m.sinFilasModificar = {QStringLiteral("No existen concesiones para modificar.")};
    m.sinFilasEliminar = {QStringLiteral("No existen concesiones para eliminar.")};
    m.pregunta = QStringLiteral("Desea eliminar los datos de la concesión ?");
    m.datos = [this, rei, ultimoAnexo](bool nuevo) {
        ListaDetalle* l = Seccion(QStringLiteral("dtaMineria"));
        if (!nuevo) {
            const QString anexo = l->Texto(QStringLiteral("nro_anexo"));
            return QVariantList{anexo, l->Texto(QStringLiteral("nro_concesion")), rei(), Vb::Val(anexo) == 0};
        }
        // Concessions not linked to stabilised investments gather in annex 0.
        const bool anexoCero = dbBase.HayFila(QStringLiteral("SELECT 1 FROM TMPFQVRMINERIA WHERE nro_anexo = 0"));
        if (ValorCasilla(228) > 0 && !anexoCero) return QVariantList{QStringLiteral("0"), QString(), rei(), true};
        return QVariantList{ultimoAnexo("TMPFQVRMINERIA"), QString(), rei(), false};
    };
    m.borrados = {Borrado::Por(m.tabla, {"nro_concesion"}),
                  DetalleDe("TMPFQVRADMINH", "nro_concesion", "TMPFQVJHIDROCAR", "nro_lote"),
                  DetalleDe("TMPFQVRDEMINH", "nro_concesion", "TMPFQVJHIDROCAR", "nro_lote"),
                  DetalleDe("TMPFQVKOTRAS", "nro_concesion", "TMPFQVJHIDROCAR", "nro_lote"),
                  DetalleDe("TMPFQVUOTRGAS", "nro_concesion", "TMPFQVJHIDROCAR", "nro_lote")};
    m.dobleClicModifica = true;
    ListaDetalle* mineria = Nueva(QStringLiteral("dtaMineria"), m, Pagina(w_->SSTab3, 4), QStringLiteral("grdMineria"),
                                  QStringLiteral("cmdMineria"), kTres);

    DefListaDetalle h;
    h.tabla = QStringLiteral("TMPFQVJHIDROCAR");
    h.origen = QStringLiteral("SELECT * FROM TMPFQVJHIDROCAR");
    h.orden = QStringLiteral("nro_anexo");
    h.columnas = {{"nro_anexo", "Nro. de Anexo", nullptr, 900},
                  {"nro_lote", "N°de Lote en Exploración y Explotación"},
                  {"des_activ_rel", "Descripción de la Actividad Relacionada", nullptr, 3000},
                  {"fec_firma_conv", "Fecha Firma Convenio", "dd/mm/yyyy"},
                  {"fec_vigen_conv", "Fecha Vigencia Convenio", "dd/mm/yyyy"},
                  {"num_plazo_dura", "Plazo de Duración"}};
    for (const ColumnaGrilla& c : Balance()) h.columnas.push_back(c);
    h.columnas.insert(h.columnas.end(), {{"mto_per_ot_cnt", "Pérdida de otros contratos o actividades", kF1},
                                         {"mto_adiciones", "Adiciones", kF1},
                                         {"mto_deduccione", "Deducciones", kF1},
                                         {"mto_tot_renta", "Total Renta Imponible", kF1},
                                         {"mto_tot_perdida", "Total Pérdida", kF1},
                                         {"mto_per_ejer_a", "Pérdida de Ejercicios Anteriores", kF1},
                                         {"mto_inv_amazon", "Inversiones en la Amazonía", kF1},
                                         {"tasa_imp_renta", "Tasa del Impto a la Renta Aplicada (%)"},
                                         {"mto_imp_min_renta", "Impuesto Mínimo a la Renta", kF2},
                                         {"mto_imp_renta", "Impuesto a la Renta", kF2}});
    h.columnaSeleccion = QStringLiteral("nro_anexo");
    h.dialogo = QStringLiteral("frmDetalleHidrocarburos");
    h.sinFilasModificar = {QStringLiteral("No existen lotes para modificar.")};
    h.sinFilasEliminar = {QStringLiteral("No existen lotes para eliminar.")};
    h.pregunta = QStringLiteral("Desea eliminar los datos del lote ?");
    h.datos = [this, rei, ultimoAnexo](bool nuevo) {
        const QString otros = ValorCasilla(275) > 0 || ValorCasilla(276) > 0 ? QStringLiteral("1") : QStringLiteral("0");
        ListaDetalle* l = Seccion(QStringLiteral("dtaHidrocarburos"));
        if (nuevo) return QVariantList{ultimoAnexo("TMPFQVJHIDROCAR"), QString(), rei(), otros};
        return QVariantList{l->Texto(QStringLiteral("nro_anexo")), l->Texto(QStringLiteral("nro_lote")), rei(), otros};
    };
    h.borrados = {Borrado::Por(h.tabla, {"nro_lote"}), DetalleDe("TMPFQVRADMINH", "nro_lote", "TMPFQVRMINERIA", "nro_concesion"),
                  DetalleDe("TMPFQVRDEMINH", "nro_lote", "TMPFQVRMINERIA", "nro_concesion"),
                  DetalleDe("TMPFQVKOTRAS", "nro_lote", "TMPFQVRMINERIA", "nro_concesion")};
    h.dobleClicModifica = true;
    ListaDetalle* hidro = Nueva(QStringLiteral("dtaHidrocarburos"), h, Pagina(w_->SSTab3, 5), QStringLiteral("grdHidrocarburos"),
                                QStringLiteral("cmdHidrocarburos"), kTres);

    // Both annex sections recompute after every click that is not refused.
    for (const auto& par : {std::pair{mineria, true}, std::pair{hidro, false}}) {
        ListaDetalle* seccion = par.first;
        const bool mineriaSi = par.second;
        auto habia = std::make_shared<bool>(false);
        seccion->antes = [seccion, habia](ListaDetalle::Accion) {
            *habia = seccion->Filas() > 0;
            return true;
        };
        seccion->despues = [this, habia, mineriaSi](ListaDetalle::Accion) {
            if (mineriaSi) RecalculaMineria(*habia);
            else RecalculaHidrocarburos(*habia);
        };
    }

    DefListaDetalle v;
    v.tabla = QStringLiteral("TMPFQVWvehic");
    v.origen = QStringLiteral("SELECT *, cod_categ AS cod_categ_cc FROM TMPFQVWvehic");
    v.columnas = {{"cod_categ", "Categoría de Vehículo"},
                  {"cod_categ_cc", "Centímetros Cúbicos (cc)", nullptr, 1800},
                  {"des_placa", "Placa"},
                  {"fec_ing", "Fecha de Ingreso al patrimonio", "dd/mm/yyyy"},
                  {"mto_adq", "Costo de Aqduisición", kMonto},
                  {"cod_condicion", "Condición"},
                  {"cod_actividad", "Actividad", nullptr, 1800},
                  {"mto_alquiler", "Gastos de  Alquiler", kMonto},
                  {"mto_dep", "Gastos de Depreciación", "###,###,###,##0"},
                  {"mto_com", "Gastos de Combustible", "###,###,###,##0"},
                  {"mto_otros", "Otros Gastos de Funcionamiento", "###,###,###,##0"},
                  {"mto_gasto", "Gastos Contabilizados", "###,###,###,##0"},
                  {"ind_ded_gasto", "¿Identifica a este vehículo a efectos de deducción de Gastos?"},
                  {"ind_sustitucion", "¿El vehículo identificado ha sido sustituido?"}};
    const auto siNo = [] { return ListaValores{{"1", "SI"}, {"0", "NO"}}; };
    v.listas = {{QStringLiteral("cod_categ_cc"),
                 [] { return ListaValores{{"A2", "De 1,051 a 1,500 cc."}, {"A3", "De 1,501 a 2,000 cc."}, {"A4", "Mas de 2,000 cc."}}; }},
                {QStringLiteral("cod_condicion"), [] { return CargaListaParam(QStringLiteral("600"), 1, 19, true); }},
                {QStringLiteral("cod_actividad"), [] { return ListaValores{{"1", "DIRECCION"}, {"2", "ADMINISTRACION"}, {"3", "REPRESENTACION"}}; }},
                {QStringLiteral("ind_ded_gasto"), siNo},
                {QStringLiteral("ind_sustitucion"), siNo}};
    v.columnaSeleccion = QStringLiteral("cod_categ");
    v.dialogo = QStringLiteral("frmDetVehiculos");
    v.sinFilasModificar = {QStringLiteral("No existen datos para modificar.")};
    v.seleccionModificar = {QStringLiteral("Tiene que seleccionar el registro a modificar.")};
    v.sinFilasEliminar = {QStringLiteral("No existen datos para eliminar.")};
    v.pregunta = QStringLiteral("¿ Esta seguro de eliminar el registro ? ");
    v.siPorDefecto = true;
    v.primeraTrasNo = true;
    v.columnasDatos = {"cod_categ", "des_placa"};
    v.borrados = {Borrado::Por(v.tabla, {"cod_categ", "des_placa"})};
    v.recuerdaPosicion = true;
    v.dobleClicModifica = true;
    ListaDetalle* vehiculos = Nueva(QStringLiteral("dtaVehiculos"), v, Pagina(w_->SSTab4, 4), QStringLiteral("grdVehiculos"),
                                    QStringLiteral("cmdVehiculos"), kTres);
    vehiculos->alCambiarFila = [this] { w_->FijaAlgunCambio(true); };
    // The vehicles entered here are those of casilla 877's window: the
    // figures worked out from them follow them as they do through 877.
    vehiculos->despues = [this](ListaDetalle::Accion) {
        if (!w_->Modelo().Texto(876).trimmed().isEmpty()) w_->CalculaCasVeh();
    };

    DefListaDetalle n;
    n.tabla = QStringLiteral("TMPFQVUNODOMIC");
    n.origen = QStringLiteral("SELECT * FROM TMPFQVUNODOMIC");
    n.columnas = {{"tipo_doc", "Tipo de Documento", nullptr, 1800},
                  {"nro_doc", "Número de documento"},
                  {"tip_renta", "Tipo de Renta"},
                  {"cod_pais", "País", nullptr, 1800},
                  {"cod_ubigeo", "Ubigeo"},
                  {"tip_zona", "Zona"},
                  {"des_zona", "Nombre de la Zona"},
                  {"tip_via", "Tipo de Vía"},
                  {"des_via", "Nombre de la Vía"},
                  {"numero", "Número", nullptr, 800},
                  {"departamento", "Departamento", nullptr, 800},
                  {"interior", "Interior", nullptr, 800},
                  {"kilometro", "kilometro", nullptr, 800},
                  {"manzana", "manzana", nullptr, 800},
                  {"lote", "lote", nullptr, 800},
                  {"referencia", "Nombre o Razón Social", nullptr, 3500},
                  {"mto_tasa", "Tasa de Impuesto"},
                  {"mto_no_retencion", "Gastos realizados con NO domiciliados (sólo mayores a 3 UIT)", kMonto, 3500}};
    n.listas = {{QStringLiteral("tipo_doc"),
                 [] {
                     // A code in both lists shows the name of the identity documents.
                     ListaValores l = CargaListaTipoDoc();
                     l.append(CargaListaParam(QStringLiteral("605"), 1, 19, true));
                     return l;
                 }},
                {QStringLiteral("tip_via"), [] { return CargaListaParam(QStringLiteral("058"), 1, 19, false); }},
                {QStringLiteral("tip_zona"), [] { return CargaListaParam(QStringLiteral("059"), 1, 19, false); }},
                {QStringLiteral("cod_pais"), [] { return CargaListaParam(QStringLiteral("976"), 1, 19, true); }}};
    n.columnaSeleccion = QStringLiteral("tipo_doc");
    n.dialogo = QStringLiteral("frmNoDomic");
    n.accionNuevo = 0;
    n.accionModificar = 1;
    n.datos = [](bool) { return QVariantList{QString(), QString()}; };
    n.seleccionEliminar = {};
    n.pregunta = QStringLiteral("Si Elimina los datos de No domiciliados eliminará también el detalle de Gastos. ¿Confirma que va a eliminar?");
    n.borrados = {Borrado::Por(n.tabla, {"tipo_doc", "nro_doc", "tip_renta"}, QStringLiteral("semana = 0"))};
    n.dobleClicModifica = true;
    n.columnaTotal = QStringLiteral("mto_no_retencion");
    ListaDetalle* nd = Nueva(QStringLiteral("dtaNoDomiciliados"), n, Pagina(w_->SSTab4, 3), QStringLiteral("grdGastos"),
                             QStringLiteral("cmdNoDomic"), kTres);
    // The dialog reads its keys from the shared variables.
    nd->antes = [this, nd](ListaDetalle::Accion a) {
        sRucNoDomic = Ruc();
        if (a == ListaDetalle::Accion::Modificar && nd->Filas() > 0) {
            sTipoDocNoDomic = nd->Texto(QStringLiteral("tipo_doc"));
            sNroDocNoDomic = nd->Texto(QStringLiteral("nro_doc"));
            sPaisNoDomic = nd->Texto(QStringLiteral("cod_pais"));
            sTipRentaNoDomic = nd->Texto(QStringLiteral("tip_renta"));
        }
        return true;
    };
    nd->alCambiarFila = [this, nd] {
        nd->CalculaTotal();
        w_->FijaAlgunCambio(true);
    };
}

int SeccionesFQVH::ValorCasilla(int n) const { return static_cast<int>(Vb::CLng(w_->Modelo().Valor(n))); }

namespace {
// The exact sum of a column's amounts over the open return's rows, formatted.
QString SumaAnexos(const QString& tabla, const QString& ruc) {
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT mto_imp_renta FROM ") + tabla + kClave, {ruc, sEjercicio, sCodFormulario});
    Decimal suma;
    while (q.next()) suma = suma + Vb::ValDec(Vb::Texto(q.value(0)));
    return Vb::Formato(suma, QStringLiteral("###,###,###,##0"));
}
int Cuenta(const QString& tabla, const QString& condicion, const QString& ruc) {
    return dbBase.Valor(QStringLiteral("SELECT count(*) FROM ") + tabla + kClave + QStringLiteral(" AND ") + condicion,
                        {ruc, sEjercicio, sCodFormulario})
        .toInt();
}
// The loss-carry choice of a sector is offered when its annexes owe no tax,
// one of them has a total loss and none a loss of earlier years.
struct Arrastre {
    bool anexos;  // the sector has annexes
    bool ofrece;
};
Arrastre LeeArrastre(const QString& tabla, bool sinImpuesto, const QString& ruc) {
    const int noEsCero = Cuenta(
        tabla, QStringLiteral("val(ifnull(mto_per_ejer_a, '')) <> 0 AND mto_per_ejer_a IS NOT NULL"), ruc);
    const int mayorCero = Cuenta(tabla, QStringLiteral("abs(val(ifnull(mto_tot_perdida, ''))) > 0"), ruc);
    return {Cuenta(tabla, QStringLiteral("1 = 1"), ruc) > 0, sinImpuesto && noEsCero == 0 && mayorCero >= 1};
}
// The choice shows while the sector has annexes, open only when offered;
// without annexes it is as the window starts it, hidden.
void MuestraArrastre(QWidget* marco, const Arrastre& a) {
    marco->setVisible(a.anexos);
    marco->setEnabled(!a.anexos || a.ofrece);
}
}  // namespace

// A stored return's sectors: the loss-carry choice of each as the last click
// on its annexes left it. The choice itself and casilla 504 are as stored; a
// sector without annexes keeps what the stored choice shows.
void SeccionesFQVH::EstadoArrastres() {
    const auto estado = [this](QWidget* marco, const char* tabla, bool sinImpuesto) {
        const Arrastre a = LeeArrastre(QString::fromLatin1(tabla), sinImpuesto, Ruc());
        if (a.anexos) MuestraArrastre(marco, a);
    };
    if (w_->Opcion(QStringLiteral("OptMineria"))->Seleccion() == 1)
        estado(w_->FraArrastreMineria, "TMPFQVRMINERIA", w_->Modelo().Valor(504).EsCero());
    if (w_->Opcion(QStringLiteral("OptHidrocarburos"))->Seleccion() == 1)
        estado(w_->fraArrastreHidrocarburos, "TMPFQVJHIDROCAR",
               Vb::ANumero(w_->txtTotalHidrocar->text()).EsCero());
}

void SeccionesFQVH::TotalMineria() { w_->txtTotalImpuestoRenta->setText(SumaAnexos(QStringLiteral("TMPFQVRMINERIA"), Ruc())); }

void SeccionesFQVH::TotalHidrocarburos() { w_->txtTotalHidrocar->setText(SumaAnexos(QStringLiteral("TMPFQVJHIDROCAR"), Ruc())); }

// After a click of the mining section: the total tax into casilla 504 and
// whether the loss-carry choice is offered.
void SeccionesFQVH::RecalculaMineria(bool habiaFilas) {
    TotalMineria();
    w_->Modelo().FijaTexto(504, w_->txtTotalImpuestoRenta->text());
    const Arrastre a = LeeArrastre(QStringLiteral("TMPFQVRMINERIA"), w_->Modelo().Valor(504).EsCero(), Ruc());
    MuestraArrastre(w_->FraArrastreMineria, a);
    if (!a.ofrece || !habiaFilas) w_->Opcion(QStringLiteral("optArrastreMin"))->Limpia();
}

// After a click of the hydrocarbon section: the total tax and casilla 504,
// casilla 142 while a block holds a REI amount, and the loss-carry choice.
void SeccionesFQVH::RecalculaHidrocarburos(bool habiaFilas) {
    TotalHidrocarburos();
    ModeloCasillas& m = w_->Modelo();
    CalculoDeclaracion& c = w_->Calculo();
    // Casilla 504 is the blocks' tax less the credits: it follows every
    // change of the blocks, so the debt is never left at an old total.
    c.txtTotalHidrocar = w_->txtTotalHidrocar->text();
    c.Calcular504();
    c.bCasilla142Habilitada = false;
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT mto_rei_positi, mto_rei_negati FROM TMPFQVJHIDROCAR") + kClave,
                                  {Ruc(), sEjercicio, sCodFormulario});
    while (q.next())
        if (!Vb::Texto(q.value(0)).isEmpty() || !Vb::Texto(q.value(1)).isEmpty()) {
            c.bCasilla142Habilitada = true;
            m.Habcasilla(142);
        }
    const Arrastre a = LeeArrastre(QStringLiteral("TMPFQVJHIDROCAR"),
                                   Vb::ANumero(w_->txtTotalHidrocar->text()).EsCero(), Ruc());
    MuestraArrastre(w_->fraArrastreHidrocarburos, a);
    if (!a.ofrece || !habiaFilas) w_->Opcion(QStringLiteral("optArrastreHid"))->Limpia();
    // Without a block's adjustment 142 takes none: emptied, it follows its rule.
    if (!c.bCasilla142Habilitada) m.FijaTexto(142, QString());
    c.Estado142();
}

void SeccionesFQVH::GeneraReporteInt() {
    ListaDetalle* l = Seccion(QStringLiteral("dtaInternacional"));
    if (l->Filas() < 1) return;
    const QString ruc = Ruc().trimmed();
    // The file is named by the RUC: only a RUC of eleven digits names one.
    static const QRegularExpression once(QStringLiteral("^[0-9]{11}$"));
    if (!once.match(ruc).hasMatch()) {
        Mensajes::Muestra(QStringLiteral("El número de RUC de la declaración no es válido."), Msg::Critico, Titulo());
        return;
    }
    const QString nombre = QStringLiteral("ZOVRI") + sCodFormulario + QLatin1Char('_') + ruc + QStringLiteral(".txt");
    QStringList lineas;
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT correl_rta, cod_renta, cod_pais, ind_convenio, mto_renta FROM TMPFQVXIDERTA") +
                                      kClave + QStringLiteral(" ORDER BY correl_rta"),
                                  {ruc, sEjercicio, sCodFormulario});
    while (q.next()) {
        QString linea;
        for (int i = 0; i < 5; ++i) linea += Vb::Texto(q.value(i)).trimmed() + QLatin1Char('|');
        lineas << linea;
    }
    FalloArchivo fallo;
    if (!TextoWin::EscribeArchivo(QDir(sRutaTmp).filePath(nombre), lineas, &fallo)) {
        Mensajes::Muestra(QStringLiteral("No se pudo escribir el archivo ") + nombre + QStringLiteral(" en el directorio ") + sRutaTmp +
                              u'\n' + fallo.Mensaje(),
                          Msg::Critico, Titulo());
        return;
    }
    Mensajes::Muestra(QStringLiteral("La declaración se encuentra en el directorio ") + sRutaTmp + QStringLiteral(" con el nombre: ") + nombre,
                      Msg::Informacion, Titulo());
}
