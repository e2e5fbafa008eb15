// The register sections of the declaration window as data: royalties,
// shrinkage, impairment, extraordinary losses, the two kinds of financial
// operations, principal partners and assets in disuse.
#include <QTabWidget>

#include "FrmQVH.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "Llenado.h"
#include "Mensajes.h"
#include "Parametros.h"
#include "SeccionesFQVH.h"
#include "Vb.h"

namespace {

const QStringList kTres = {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")};
const char* kMonto = "###,###,###,###";
const char* kFecha = "dd/mm/yyyy";
// The caption of a row's own correlative, the number the dialog gave it.
const char* kNumero = "N°";

ListaValores SiNo() { return {{QStringLiteral("1"), QStringLiteral("SI")}, {QStringLiteral("0"), QStringLiteral("NO")}}; }

DefListaDetalle Registro(const char* tabla, const char* dialogo, QStringList datos, const char* pregunta,
                         std::vector<ColumnaGrilla> columnas) {
    DefListaDetalle d;
    d.tabla = QString::fromLatin1(tabla);
    d.origen = QStringLiteral("SELECT * FROM ") + d.tabla;
    d.dialogo = QString::fromLatin1(dialogo);
    d.columnasDatos = datos;
    d.columnaSeleccion = QStringLiteral("tip_doc_d");
    d.pregunta = QString::fromUtf8(pregunta);
    d.borrados = {Borrado::Por(d.tabla, datos)};
    // The declaration key stays readable by name, not shown: it is the open return's.
    d.columnas = std::move(columnas);
    return d;
}

}  // namespace

void SeccionesFQVH::DefineRegistros() {
    QTabWidget* t4 = w_->SSTab4;
    auto* t6 = t4->findChild<QTabWidget*>(QStringLiteral("SSTab6"));
    auto* t7 = t4->findChild<QTabWidget*>(QStringLiteral("SSTab7"));
    const auto tipoDoc = [] { return CargaListaTipoDoc(); };

    DefListaDetalle r = Registro("TMPFQVGREGALIAS", "frmDetalleRegalias", {"tip_documento", "num_documento", "fec_contrato"},
                                 "Desea eliminar los datos de la regalía ?",
                                 {{"fec_contrato", "Fecha de Contrato", kFecha},
                                  {"tip_documento", "Tipo Doc."},
                                  {"num_documento", "Número Documento"},
                                  {"des_ape_nom", "Nombre del Beneficiario Domiciliado", nullptr, 3500},
                                  {"mto_regalia", "Monto Devengado (S/ )", kMonto}});
    r.listas = {{QStringLiteral("tip_documento"), tipoDoc}};
    Nueva(QStringLiteral("dtaRegalias"), r, Pagina(t4, 9), QStringLiteral("grdRegalias"), QStringLiteral("cmdRegalias"), kTres);

    DefListaDetalle m = Registro("TMPFQVGMERMAS", "frmDetalleMermas",
                                 {"ind_inf_tecnico", "num_inf_tecnico", "tip_documento", "num_documento"},
                                 "Desea eliminar los datos de la merma ?",
                                 {{"ind_inf_tecnico", "Informe Técnico Elaborado por ", nullptr, 2500},
                                  {"num_inf_tecnico", "Número de Informe Técnico"},
                                  {"fec_inf_tecnico", "Fecha de Informe Técnico", kFecha},
                                  {"tip_documento", "Tipo de Documento"},
                                  {"num_documento", "Número de Documento"},
                                  {"des_nom_razon", "Apellidos y Nombres o Razón Social", nullptr, 3500},
                                  {"num_colegiatura", "N° Coleg. Profesional"},
                                  {"mto_merma", "Importe de la Merma en S/ ", kMonto}});
    m.listas = {{QStringLiteral("tip_documento"), tipoDoc},
                {QStringLiteral("ind_inf_tecnico"), [] { return CargaListaParam(QStringLiteral("838"), 1, 45, true); }}};
    Nueva(QStringLiteral("dtaMermas"), m, Pagina(t6, 0), QStringLiteral("grdMermas"), QStringLiteral("cmdMermas"), kTres);

    DefListaDetalle d = Registro("TMPFQVGDESMEDROS", "frmDetalleDesmedros",
                                 {"ind_destruccion", "tip_documento", "num_documento", "id_juzg_paz", "num_corr_desm"},
                                 "Desea eliminar los datos del desmedro ?",
                                 {{"num_corr_desm", kNumero, nullptr, 600},
                                  {"ind_destruccion", "Destrucción efectuada ante"},
                                  {"tip_documento", "Tipo Documento"},
                                  {"num_documento", "Número Documento"},
                                  {"des_ape_nom", "Apellidos y nombres", nullptr, 3000},
                                  {"id_juzg_paz", "Identificación Juzgado de Paz", nullptr, 2200},
                                  {"fec_com_tavro", "Fecha de comunicación previa a TAVRO ", kFecha},
                                  {"fec_destruccion", "Fecha de destrucción", kFecha},
                                  {"mto_desmedro", "Importe del Desmedro en S/ ", kMonto}});
    // A court's row stores a number of zeros in place of the document it has not: nobody typed it.
    d.listas = {{QStringLiteral("tip_documento"), tipoDoc},
                {QStringLiteral("num_documento"),
                 [] {
                     return ListaValores{{QStringLiteral("000000000000000"), QString()}};
                 }},
                {QStringLiteral("ind_destruccion"),
                 [] { return CargaListaParam(QStringLiteral("839"), 1, 20, true); }}};
    Nueva(QStringLiteral("dtaDesmedros"), d, Pagina(t6, 1), QStringLiteral("grdDesmedros"), QStringLiteral("cmdDesmedros"), kTres);

    DefListaDetalle p = Registro("TMPFQVGPEREXTRA", "frmPerdidasExtraord", {"num_corr_perd"},
                                 "Desea eliminar los datos de la pérdida extraordinaria ?",
                                 {{"num_corr_perd", kNumero, nullptr, 600},
                                  {"fec_perd_extra", "Fecha de la Pérdida Extraordinaria", kFecha},
                                  {"ind_perd_cub", "¿La Pérdida está cubierta por indemnizaciones o seguros?"},
                                  {"ind_hech_inut", "¿Es inútil ejercitar acción judicial por el hecho delictuoso?"},
                                  {"ind_hech_delic", "¿El hecho delictuoso ha sido probado judicialmente?"},
                                  {"fec_res_judic", "Fecha de Resolución Judicial", kFecha},
                                  {"ind_ident_juz", "Identificación del Juzgado"},
                                  {"mto_caso_fort", "Monto Pérdida por Caso Fortuito o Fuerza Mayor", kMonto},
                                  {"mto_del_comet", "Monto por Delitos Cometidos por Dependientes o Terceros", kMonto}});
    p.listas = {{QStringLiteral("ind_perd_cub"), SiNo},
                {QStringLiteral("ind_hech_inut"), SiNo},
                {QStringLiteral("ind_hech_delic"), SiNo},
                {QStringLiteral("ind_ident_juz"), [] { return CargaListaParam(QStringLiteral("836"), 1, 20, true); }}};
    Nueva(QStringLiteral("dtaPerdidasExtraord"), p, Pagina(t4, 2), QStringLiteral("grdPerdidasExtraord"),
          QStringLiteral("cmdPerdidasExtraord"), kTres);

    // The two kinds of financial operations share their table and their dialog.
    for (const int tipo : {2, 1}) {
        const bool terceros = tipo == 2;
        const QString t = QString::number(tipo);
        DefListaDetalle o = Registro(
            "TMPFQVKOPERFIN", "frmOperacFinancieras", {"correl_cont", "tip_documento", "num_documento"},
            "Desea eliminar los datos de la operacion ?",
            // The kind of operation is the page's own (its tab names it): it is not shown.
            {{"correl_cont", kNumero, nullptr, 600},
             {"tip_documento", terceros ? "Tipo de Documento del Administrado" : "Tipo de Documento del Administrador"},
             {"num_documento", terceros ? "Número de Documento del Administrado" : "Número de Documento del Administrador"},
             {"des_nom_razon",
              terceros ? "Apellidos y Nombres o Razón Social  del Administrado" : "Apellidos y Nombres o Razón Social del Administrador",
              nullptr, 3500},
             {"fec_ini_contrato", "Fecha de Inicio del Contrato", kFecha},
             {"ind_plazo", terceros ? "Plazo de Duracion Indefinido" : "Plazo de Duración Indefinido"},
             {"fec_fin_contrato", "Fecha de Fin del Contrato", kFecha}});
        o.condicion = QStringLiteral("ind_tipo_oper = ") + t;
        o.fijos = {t};
        o.borrados = {Borrado::Por(o.tabla, {"correl_cont", "tip_documento", "num_documento"}, o.condicion)};
        if (terceros) o.seleccionEliminar.texto = QStringLiteral("Tiene que seleccionar el registro a eliminar.");
        o.listas = {{QStringLiteral("tip_documento"), tipoDoc}, {QStringLiteral("ind_plazo"), SiNo}};
        Nueva(terceros ? QStringLiteral("dtaAdministradorOper") : QStringLiteral("dtaOperAdministradas"), o,
              Pagina(t7, terceros ? 1 : 0), terceros ? QStringLiteral("grdAdmistOperaciones") : QStringLiteral("grdOperAdministradas"),
              terceros ? QStringLiteral("cmdAdministradorOper") : QStringLiteral("cmdOperAdminis"), kTres);
    }

    DefListaDetalle s = Registro("TMPFQVGSOCIOS", "frmDetalleSocios", {"tipo_socio", "tipo_doc_socio", "nro_doc_socio"},
                                 "Desea eliminar los datos del socio ?", {});
    s.columnas = {{"tipo_socio", "Tipo de socio, asociado, participacionista, otros", nullptr, 2800},
                  {"des_nom_razon", "Apellidos y Nombres, Denominación o Razón Social  ", nullptr, 3500},
                  {"tipo_doc_socio", "Tipo de Documento"},
                  {"nro_doc_socio", "Número de Documento"},
                  {"fec_nac_socio", "Fecha de Nacimiento", kFecha},
                  {"cod_pais", "País de Residencia"},
                  {"porcentaje", "% de Participación sobre el capital"},
                  {"fec_cosnt_socio", "Fecha en que se constituye como socio", kFecha}};
    s.columnaSeleccion = QStringLiteral("tipo_socio");
    s.sinFilasModificar = {QStringLiteral(" No existen registros para modificar"), QString()};
    s.iImportar = 3;
    s.importador = QStringLiteral("frmImportarSocios");
    // The importer counts on from the rows the grid holds.
    s.datosImportar = [this] { return QVariantList{Seccion(QStringLiteral("dtaSocios"))->Filas()}; };
    s.listas = {{QStringLiteral("tipo_doc_socio"), tipoDoc},
                {QStringLiteral("tipo_socio"), [] { return CargaListaParam(QStringLiteral("841"), 1, 30, false); }},
                {QStringLiteral("cod_pais"), [] { return CargaListaParam(QStringLiteral("976"), 1, 45, false); }}};
    ListaDetalle* socios = Nueva(QStringLiteral("dtaSocios"), s, Pagina(t4, 5), QStringLiteral("grdPricipalesSocios"),
                                 QStringLiteral("cmdSocios"), kTres + QStringList{QStringLiteral("&Importar")});
    // Beyond 100 partners a new one may be added only while the percentages sum to less than 100.
    socios->antes = [this, socios](ListaDetalle::Accion a) {
        if (a != ListaDetalle::Accion::Nuevo || socios->Filas() < 100) return true;
        if (Vb::ValDec(Vb::Texto(TotalPorcentajeSocios())) < Decimal(100)) return true;
        Mensajes::Muestra(QStringLiteral(" Solo deben registrarse los 100 principales socios. Estan registrados ") +
                              QString::number(socios->Filas()),
                          Msg::Critico, Titulo());
        socios->Refresca(0);
        return false;
    };

    DefListaDetalle u = Registro("TMPFQVKDESUSO", "frmDetalleDesuso", {"cod_activo", "num_inf_tecnico", "tip_documento", "num_documento"},
                                 "¿Esta seguro de eliminar el registro?",
                                 {{"cod_activo", "Tipo de Activo", nullptr, 2500},
                                  {"num_inf_tecnico", "Número de Informe Técnico"},
                                  {"fec_inf_tecnico", "Fecha de Informe Técnico", kFecha},
                                  {"tip_documento", "Tipo de Documento"},
                                  {"num_documento", "Número de Documento"},
                                  {"des_nom_razon", "Apellidos y Nombres o Razón Social", nullptr, 3500},
                                  {"mto_bien", "Valor del Bien a la fecha de retiro", kMonto},
                                  {"fec_desuso", "Fecha de desuso", kFecha},
                                  {"num_colegiatura", "Nro. de Colegiatura"}});
    u.sinFilasModificar = {QStringLiteral("No existen datos para modificar.")};
    u.seleccionModificar = {QStringLiteral("Tiene que seleccionar el registro a modificar.")};
    u.sinFilasEliminar = {QStringLiteral("No existen datos para eliminar.")};
    u.iconoPregunta = Msg::Informacion;
    u.siPorDefecto = true;
    u.recuerdaPosicion = true;
    u.listas = {{QStringLiteral("tip_documento"), tipoDoc},
                {QStringLiteral("cod_activo"), [] { return CargaListaParam(QStringLiteral("848"), 1, 45, true); }}};
    Nueva(QStringLiteral("dtaDesuso"), u, Pagina(t4, 1), QStringLiteral("grdDesuso"), QStringLiteral("cmdDistribucion"), kTres);
}
