// The sections that number their rows or import them: rentals, collaboration
// contracts, research projects (both tabs), exports, representation expenses
// and international income.
#include <QTabWidget>

#include "FrmQVH.h"
#include "Grilla.h"
#include "Lectores.h"
#include "ListaDetalle.h"
#include "Llenado.h"
#include "SeccionesFQVH.h"
#include "Vb.h"

namespace {

const QStringList kTres = {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")};
const QStringList kCuatro = kTres + QStringList{QStringLiteral("&Importar")};
const char* kMonto = "###,###,###,###";
const char* kFecha = "dd/mm/yyyy";
const AvisoLista kSinDatosModificar{QStringLiteral("No existen datos para modificar.")};
const AvisoLista kSeleccioneModificar{QStringLiteral("Tiene que seleccionar el registro a modificar.")};

DefListaDetalle Def(const char* tabla, const char* dialogo, const char* seleccion, const char* pregunta) {
    DefListaDetalle d;
    d.tabla = QString::fromLatin1(tabla);
    d.origen = QStringLiteral("SELECT * FROM ") + d.tabla;
    d.dialogo = QString::fromLatin1(dialogo);
    d.columnaSeleccion = QString::fromLatin1(seleccion);
    d.pregunta = QString::fromUtf8(pregunta);
    return d;
}

QVariantList Vacios(int n) {
    QVariantList v;
    for (int i = 0; i < n; ++i) v << QString();
    return v;
}

QString Correl(const char* tipo) { return QString::number(ObtieneCorrel(QString::fromLatin1(tipo))); }

}  // namespace

void SeccionesFQVH::DefineCorrelativos() {
    QTabWidget* t4 = w_->SSTab4;
    const auto tipoDoc = [] { return CargaListaTipoDoc(); };
    auto importa = [this](const char* dta, const char* tipo) {
        return [this, dta, tipo] { return QVariantList{Seccion(QString::fromLatin1(dta))->Filas(), QString::fromLatin1(tipo)}; };
    };

    // Rentals: numbered by correl_pred; a change comes back to its row.
    DefListaDetalle a = Def("TMPFQVUALQUILER", "frmDetalleAlquileres", "tip_doc_d", "¿Desea eliminar los datos del alquiler?");
    // The good's class in two digits, also for a row stored with one ("1"), so every row finds its name.
    a.origen = QStringLiteral(
        "SELECT *, ifnull(tip_bien, '') || CASE WHEN trim(ifnull(des_bien, '')) = '' THEN '' "
        "ELSE printf('%02d', val(des_bien)) END AS sTip FROM TMPFQVUALQUILER");
    a.columnas = {{"tipo_doc", "Tipo de Documento"},
                  {"nro_doc", "Número de Documento"},
                  {"mto_alquiler", "Monto  anual del alquiler (S/)", kMonto},
                  {"tip_bien", "Tipo de Bien", nullptr, 2600},
                  {"correl_pred", "Correlativo", nullptr, 900},
                  {"sTip", "Descripción del Bien", nullptr, 2000},
                  {"des_identificacion", "Matricula-Placa-Otros"},
                  {"cod_ubigeo", "Ubigeo", nullptr, 3500},
                  {"tip_zona", "Tipo de Zona"},
                  {"des_zona", "Zona"},
                  {"tip_via", "Tipo de vía"},
                  {"des_via", "Vía"},
                  {"numero", "Número", nullptr, 800},
                  {"kilometro", "Kilometro", nullptr, 800},
                  {"manzana", "Manzana", nullptr, 800},
                  {"interior", "Interior", nullptr, 800},
                  {"departamento", "Departamento", nullptr, 800},
                  {"lote", "lote", nullptr, 800},
                  {"referencia", "Referencia", nullptr, 2500}};
    a.listas = {{QStringLiteral("tipo_doc"), tipoDoc},
                {QStringLiteral("tip_bien"),
                 [] {
                     return ListaValores{{"1", "MUEBLE"}, {"2", "BIEN INMUEBLE (PREDIOS)"}, {"3", "BIEN INMUEBLE DISTINTO DE PREDIOS"}};
                 }},
                {QStringLiteral("sTip"),
                 [] {
                     // The importer also takes ships (2) and aircraft (3) as movable goods.
                     return ListaValores{{"301", "Concesión Minera"}, {"302", "Otros"}, {"101", "Vehículos"}, {"304", "Naves"},
                                         {"303", "Aeronaves"},        {"104", "Otros"}, {"102", "Naves"},   {"103", "Aeronaves"},
                                         {"2", " "}};
                 }},
                {QStringLiteral("cod_ubigeo"), [] { return CargaListaUbigeo(QStringLiteral("TMPFQVUALQUILER")); }},
                {QStringLiteral("tip_via"), [] { return CargaListaParam(QStringLiteral("058"), 1, 19, false); }},
                {QStringLiteral("tip_zona"), [] { return CargaListaParam(QStringLiteral("059"), 1, 19, false); }}};
    a.sinFilasModificar = kSinDatosModificar;
    a.seleccionModificar = kSeleccioneModificar;
    a.sinFilasEliminar = {QStringLiteral("No existen registros para eliminar.")};
    a.datos = [this](bool nuevo) {
        if (nuevo) return Vacios(4);
        ListaDetalle* l = Seccion(QStringLiteral("dtaAlquileres"));
        return QVariantList{l->Texto(QStringLiteral("tipo_doc")), l->Texto(QStringLiteral("nro_doc"))};
    };
    a.correl = [this](bool nuevo) {
        return nuevo ? Correl("3") : Seccion(QStringLiteral("dtaAlquileres"))->Texto(QStringLiteral("correl_pred"));
    };
    a.borrados = {Borrado::Por(a.tabla, {"tipo_doc", "nro_doc", "correl_pred"})};
    a.recuerdaPosicion = true;
    a.iImportar = 3;
    a.importador = QStringLiteral("frmImportarGastoPresent");
    a.datosImportar = importa("dtaAlquileres", "11");
    ListaDetalle* alquileres =
        Nueva(QStringLiteral("dtaAlquileres"), a, Pagina(t4, 6), QStringLiteral("grdAlquileres"), QStringLiteral("cmdAlquileres"), kCuatro);
    // The ubigeo names follow the codes the table holds after every action.
    alquileres->despues = [alquileres](ListaDetalle::Accion) {
        alquileres->Rejilla()->FijaListaValores(QStringLiteral("cod_ubigeo"), CargaListaUbigeo(QStringLiteral("TMPFQVUALQUILER")));
    };

    // Collaboration contracts: a contract goes with its participants.
    DefListaDetalle c = Def("TMPFQVUCOLCAB", "frmcabEmpresarial", "cod_contrato",
                                  "¿Desea eliminar los datos del contrato de colaboracion empresarial ?");
    c.orden = QStringLiteral("val(cod_contrato)");
    c.columnas = {{"cod_contrato", "Correlativo Contrato", nullptr, 1600}, {"des_contrato", "Descripción del contrato", nullptr, 6000}};
    c.sinFilasModificar = kSinDatosModificar;
    c.seleccionModificar = kSeleccioneModificar;
    c.iconoPregunta = Msg::Informacion;
    c.siPorDefecto = true;
    c.datos = [this](bool nuevo) {
        return nuevo ? Vacios(4) : QVariantList{Seccion(QStringLiteral("dtaColabEmpresarial"))->Texto(QStringLiteral("des_contrato"))};
    };
    c.correl = [this](bool nuevo) {
        return nuevo ? Correl("1") : Seccion(QStringLiteral("dtaColabEmpresarial"))->Texto(QStringLiteral("cod_contrato"));
    };
    c.borrados = {Borrado::Por(c.tabla, {"cod_contrato"}), Borrado::Por(QStringLiteral("TMPFQVUCOLDET"), {"cod_contrato"})};
    c.dobleClicModifica = true;
    c.iImportar = 3;
    c.importador = QStringLiteral("frmImportarGastoPresent");
    c.datosImportar = importa("dtaColabEmpresarial", "12");
    ListaDetalle* contratos = Nueva(QStringLiteral("dtaColabEmpresarial"), c, w_->findChild<QWidget*>(QStringLiteral("fraColabEmpresarial")),
                                    QStringLiteral("grdColabEmpresarial"), QStringLiteral("cmdColabEmp"), kCuatro);
    contratos->alCambiarFila = [this] { w_->FijaAlgunCambio(true); };

    // Research projects, without and with the Law 30309 benefit: one numbering, one table.
    for (const int beneficio : {1, 2}) {
        const bool con = beneficio == 2;
        const QString dta = con ? QStringLiteral("dtaIndirecto") : QStringLiteral("dtaDirecto");
        DefListaDetalle r = Def("TMPFQVWGASINV", "frmDetalleDirecto", "correl_proyecto",
                                      con ? "Desea eliminar los datos del proyecto ?" : "¿Desea eliminar los datos del proyecto ?");
        r.condicion = QStringLiteral("ind_beneficio = %1").arg(beneficio);
        r.columnas = {{"correl_proyecto", "Correlativo", nullptr, 900}};
        if (con)
            r.columnas.insert(r.columnas.end(), {{"num_ruc", "RUC"},
                                                 {"des_razon", "Razón Social", nullptr, 3000},
                                                 {"num_concytec", "Número de registro otorgado por el CONCYTEC"},
                                                 {"des_centro", "Nombre del Centro (I+D+I):", nullptr, 3000}});
        r.columnas.insert(r.columnas.end(), {{"ind_vinculo", "Alternativa"},
                                             {"des_proyecto", "Descripción del proyecto", nullptr, 3500},
                                             {"fec_calificacion", "Fecha de calificación", kFecha},
                                             {"fec_autorizacion", "Fecha de autorización", kFecha},
                                             {"mto_total", "Importe Total", kMonto},
                                             {"mto_deducible", "Monto Deducible", kMonto},
                                             {"mto_no_deducible", "Monto No deducible", kMonto},
                                             {"mto_por_beneficio", "Beneficio Ley 30309 % (Deducción Adicional): "},
                                             {"mto_beneficio", "Beneficio Ley 30309 Importe (Deducción Adicional):  ", kMonto},
                                             {"tip_proyecto", con ? "Realizo el Proyecto" : "Tipo de Proyecto"}});
        r.listas = {{QStringLiteral("ind_vinculo"), [] { return ListaValores{{"2", "No Vinculado"}, {"1", "Vinculado"}}; }}};
        if (con) r.listas.push_back({QStringLiteral("tip_proyecto"), [] { return ListaValores{{"1", "DIRECTAMENTE"}, {"2", "A TRAVES DE CDI"}}; }});
        const QString tipo = QString::number(beneficio);
        r.datos = [this, dta, tipo, con](bool nuevo) {
            if (nuevo) return QVariantList{tipo, QString(), con ? QString() : QStringLiteral("0")};
            ListaDetalle* l = Seccion(dta);
            return QVariantList{tipo, l->Texto(QStringLiteral("ind_vinculo")), l->Texto(QStringLiteral("tip_proyecto"))};
        };
        r.correl = [this, dta](bool nuevo) {
            return nuevo ? Correl("2") : QString::number(static_cast<long long>(Vb::Val(Seccion(dta)->Texto(QStringLiteral("correl_proyecto")))));
        };
        // The correlative alone names a project, on either tab.
        r.borrados = {Borrado::Por(r.tabla, {"correl_proyecto"})};
        Nueva(dta, r, Pagina(sTabInvestigacion, con ? 1 : 0), con ? QStringLiteral("grdIndirecto") : QStringLiteral("grdDirecto"),
                                con ? QStringLiteral("cmdIndirecto") : QStringLiteral("cmdDirecto"), kTres);
    }
    for (const char* par : {"dtaDirecto", "dtaIndirecto"}) {
        const QString otra = QString::fromLatin1(par) == QLatin1String("dtaDirecto") ? QStringLiteral("dtaIndirecto") : QStringLiteral("dtaDirecto");
        Seccion(QString::fromLatin1(par))->despues = [this, otra](ListaDetalle::Accion) { Seccion(otra)->Refresca(0); };
    }

    // Exports.
    DefListaDetalle e = Def("TMPFQVUEXPORTA", "frmDetalleExportaciones", "num_dam",
                                  "¿Desea eliminar los datos del detalle de exportaciones?");
    e.columnas = {{"fec_embarque", "Fecha de Embarque", kFecha},
                  {"num_dam", "Número de DAM", nullptr, 2200},
                  {"mto_dam", "Importe de la DAM", kMonto},
                  {"num_factura", "Número de la Factura"},
                  {"mto_factura", "Importe de la Factura ", kMonto}};
    e.datos = [this](bool nuevo) {
        if (nuevo) return Vacios(4);
        ListaDetalle* l = Seccion(QStringLiteral("dtaExportaciones"));
        return QVariantList{l->Texto(QStringLiteral("num_dam")), l->Texto(QStringLiteral("num_factura"))};
    };
    e.borrados = {Borrado::Por(e.tabla, {"num_dam", "num_factura"})};
    e.iImportar = 3;
    e.importador = QStringLiteral("frmImportarGastoPresent");
    e.datosImportar = importa("dtaExportaciones", "5");
    Nueva(QStringLiteral("dtaExportaciones"), e, Pagina(t4, 12), QStringLiteral("grdExportaciones"), QStringLiteral("cmdExportaciones"), kCuatro);

    // Representation expenses: the import button comes first.
    DefListaDetalle g = Def("TMPFQVTGASREP", "frmDetalleGastoPresentacion", "tipo_doc",
                                  "Desea eliminar los datos de los Gastos de Representación ?");
    g.columnas = {{"tipo_doc", "tipo doc"},
                  {"nro_doc", "Número de RUC"},
                  {"des_razon", "Razón social", nullptr, 4500},
                  {"mto_anual", "Monto Anual", kMonto}};
    g.listas = {{QStringLiteral("tipo_doc"), tipoDoc}};
    g.iImportar = 0;
    g.iNuevo = 1;
    g.iModificar = 2;
    g.iEliminar = 3;
    g.sinFilasModificar = kSinDatosModificar;
    g.seleccionModificar = kSeleccioneModificar;
    g.datos = [this](bool nuevo) {
        if (nuevo) return Vacios(4);
        ListaDetalle* l = Seccion(QStringLiteral("dtaGastoPresentacion"));
        return QVariantList{l->Texto(QStringLiteral("nro_doc")), l->Texto(QStringLiteral("tipo_doc"))};
    };
    g.borrados = {Borrado::Por(g.tabla, {"tipo_doc", "nro_doc"})};
    g.dobleClicModifica = true;
    g.importador = QStringLiteral("frmImportarGastoPresent");
    g.datosImportar = importa("dtaGastoPresentacion", "3");
    Nueva(QStringLiteral("dtaGastoPresentacion"), g, Pagina(t4, 10), QStringLiteral("grdgastosPresent"), QStringLiteral("cmdgastopresent"),
          {QStringLiteral("&Importar"), QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")});

    // International income, with its validation report.
    DefListaDetalle i = Def("TMPFQVXIDERTA", "frmrentaInternacional", "cod_renta",
                                  "¿Desea eliminar los datos de la Rentas de Fuente Extranjera (RFE) y Transparencia Fiscal "
                                  "Internacional (TFI)?");
    i.columnas = {{"cod_renta", "Tipo de Renta", nullptr, 3500},
                  {"cod_pais", "País de origen de la renta", nullptr, 2500},
                  {"ind_convenio", "¿Aplica Convenio?"},
                  {"mto_renta", "Monto en  S/  de la renta", kMonto},
                  {"correl_rta", "Correlativo", nullptr, 900}};
    i.listas = {{QStringLiteral("cod_pais"),
                 [] {
                     ListaValores l = CargaListaParam(QStringLiteral("450"), 1, 50, false);
                     l.append({QStringLiteral("999"), QStringLiteral("Otros")});
                     return l;
                 }},
                {QStringLiteral("cod_renta"), [] { return CargaListaParam(QStringLiteral("864"), 1, 50, false); }},
                {QStringLiteral("ind_convenio"), [] { return CargaListaParam(QStringLiteral("865"), 1, 50, true); }}};
    i.datos = [](bool nuevo) { return nuevo ? Vacios(4) : QVariantList{}; };
    i.correl = [this](bool nuevo) {
        return nuevo ? Correl("4") : Seccion(QStringLiteral("dtaInternacional"))->Texto(QStringLiteral("correl_rta"));
    };
    i.borrados = {Borrado::Por(i.tabla, {"correl_rta"})};
    ListaDetalle* internacional = Nueva(QStringLiteral("dtaInternacional"), i, Pagina(t4, 14), QStringLiteral("grdInternacional"),
                                        QStringLiteral("cmdInternacional"), kTres + QStringList{QStringLiteral("&Generar Reporte de Validación")});
    internacional->otraAccion = [this, internacional](int indice) {
        if (indice != 3) return;
        GeneraReporteInt();
        internacional->Refresca(0);
    };
}
