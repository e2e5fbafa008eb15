// The register listings of section 7: a title, a boxed two-line heading and
// one line per row, a fixed number of rows a sheet; then the detail-table
// listings that close the section.
#include <QSqlQuery>
#include <functional>

#include "AjusteColumna.h"
#include "Conteos.h"
#include "DetalleTabla.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Parametros.h"
#include "Rejilla.h"
#include "Ubigeo.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

enum class V { Texto, Fecha, FechaNula, TipoDoc, SiNo, Plazo, ClaseActivo, Juzgado, TipoSocio, TipoBien, Pais, Monto, Omitible };
enum class Al { Izq, Der, Llena, Nada };
struct Col {
    int x;
    const char* columna;
    V valor;
    Al al;
    int ancho;
    const char* picture = nullptr;
    int primeros = 0;  // only the first n characters, 0: all
};
struct Enc {
    const char* l1;
    int x1;
    const char* l2;
    int x2;
};
using Especial = std::function<void(const QSqlQuery&, int hoja, int y)>;
// What it lists and how its rows fill the sheets come from the listing of
// its flag in the pre-pass's table (Conteos::DeLista).
struct Registro {
    bool FlagsListados::*flag;
    bool apaisada;
    const char* titulo;
    std::vector<std::pair<int, int>> cajas;
    std::vector<Enc> encabezados;
    std::vector<Col> columnas;
    std::vector<const char*> leyenda;  // title and the two codes' texts
    bool etiquetaEnCabecera = false;   // every sheet carries the landscape tag
    Especial especial = nullptr;
};

QString C(const QSqlQuery& q, const char* c) { return Reporte::Campo(q, c); }

// Nested boxes that all start at x 200.
std::vector<std::pair<int, int>> Anidadas(std::initializer_list<int> x2) {
    std::vector<std::pair<int, int>> v;
    for (int x : x2) v.emplace_back(200, x);
    return v;
}

QString SiNo(const QString& v) {
    if (v == QLatin1String("1")) return QStringLiteral("SI");
    if (v == QLatin1String("0")) return QStringLiteral("NO");
    return QStringLiteral("  ");
}

QString TipoSocio(const QString& v) {
    static const char* kTipos[] = {"PN Dom.", "PJ Dom.", "PN No Dom.", "PJ No Dom."};
    for (int i = 0; i < 4; ++i)
        if (v == QStringLiteral("0%1").arg(i + 1)) return QString::fromLatin1(kTipos[i]);
    return QString();
}

// The rules around x under the heading boxes: the last one at or before it
// and the first one after it (a value written a few twips before a rule
// belongs to the cell that rule opens); 0 where there is none.
constexpr int kRoceRegla = 10;
int ReglaAntes(const Registro& r, int x) {
    int regla = 0;
    for (const auto& [x1, x2] : r.cajas)
        for (int e : {x1, x2})
            if (e <= x + kRoceRegla) regla = qMax(regla, e);
    return regla;
}
int ReglaDespues(const Registro& r, int x) {
    int regla = 0;
    for (const auto& [x1, x2] : r.cajas)
        for (int e : {x1, x2})
            if (e > x + kRoceRegla && (regla == 0 || e < regla)) regla = e;
    return regla;
}

// A right-aligned value's cell: the rules around its last character.
std::pair<int, int> CeldaDerecha(const Registro& r, const Col& c) {
    const int punto = c.x + static_cast<int>(c.ancho * 96) - 1;
    int izquierda = 0, derecha = 0;
    for (const auto& [x1, x2] : r.cajas)
        for (int e : {x1, x2}) {
            if (e <= punto) izquierda = qMax(izquierda, e);
            else if (derecha == 0 || e < derecha) derecha = e;
        }
    return {izquierda, derecha};
}

// The cell of a column under its heading boxes. A left-aligned value's
// runs from the rule before it (its own x when another column shares that
// rule's cell before it) to where the next column's value starts, a
// right-aligned value starting no sooner than its own cell (the table's
// right edge for the last); a right-aligned one's is the rules around its
// last character, ending where a left-aligned column after it starts. 0
// where nothing bounds it.
std::pair<int, int> Celda(const Registro& r, const Col& c) {
    if (c.al == Al::Der) {
        // A figure ends a blank before the next column's value starts,
        // where no rule stands between them.
        std::pair<int, int> celda = CeldaDerecha(r, c);
        const int medio = AjusteColumna::Ancho(QStringLiteral("0"), 8) / 2;
        for (const Col& o : r.columnas)
            if (o.x > c.x && o.al != Al::Der && (celda.second == 0 || o.x - medio < celda.second))
                celda.second = o.x - medio;
        return celda;
    }
    int izquierda = ReglaAntes(r, c.x), derecha = 0;
    for (const auto& [x1, x2] : r.cajas) derecha = qMax(derecha, qMax(x1, x2));
    for (const Col& o : r.columnas) {
        if (&o == &c) continue;
        const std::pair<int, int> suya = o.al == Al::Der ? CeldaDerecha(r, o) : std::pair{o.x, 0};
        if (o.x > c.x) {
            derecha = qMin(derecha, suya.first > c.x ? suya.first : o.x);
        } else if (o.al == Al::Der ? suya.second > izquierda : ReglaAntes(r, o.x) == izquierda) {
            izquierda = c.x;
        }
    }
    return {izquierda ? izquierda : c.x, derecha > c.x ? derecha : 0};
}

void EscribeColumna(const QSqlQuery& q, const Registro& r, const Col& c, int hoja, int y) {
    const QVariant crudo = q.value(QString::fromLatin1(c.columna));
    QString t = Vb::Texto(crudo);
    switch (c.valor) {
    case V::Texto: break;
    case V::Fecha:
    case V::FechaNula:
        if (crudo.isNull() && c.valor == V::FechaNula) return;
        t = Vb::IsoADma(t);
        break;
    case V::TipoDoc: t = DescTipoDoc044(t); break;
    case V::SiNo: t = SiNo(t); break;
    case V::Plazo: t = !t.trimmed().isEmpty() && Vb::Val(t) == 1 ? QStringLiteral("SI") : QStringLiteral("NO"); break;
    case V::ClaseActivo: t = DescClaseActivo(t); break;
    case V::Juzgado: t = DescParam(QStringLiteral("836"), t, 15, 1); break;
    case V::TipoSocio: t = TipoSocio(t); break;
    case V::TipoBien:
        // A property's place names its kind: drawn twice, the name would
        // print darker than the rest of its row.
        if (t.trimmed() == QLatin1String("2")) return;
        t = DescTipoBien(t);
        break;
    case V::Pais: t = crudo.isNull() ? QString() : DescParam(QStringLiteral("976"), t, 35, 1); break;
    case V::Monto: t = Vb::Formato(t, QString::fromLatin1(c.picture)); break;
    case V::Omitible:
        if (crudo.isNull()) return;
        if (c.picture) t = Vb::Formato(t, QString::fromLatin1(c.picture));
        break;
    }
    if (c.primeros > 0) t = t.left(c.primeros);
    switch (c.al) {
    case Al::Izq: t = oUtilidad.AlineaIzquierda(t, c.ancho); break;
    case Al::Der: t = oUtilidad.AlineaDerecha(t, c.ancho); break;
    case Al::Llena: t = oUtilidad.CompletaDerecha(t, c.ancho, QStringLiteral(" ")); break;
    case Al::Nada: break;
    }
    // A value too wide for its column stays in its cell, smaller or on two lines.
    const auto [izquierda, derecha] = Celda(r, c);
    if (derecha == 0)
        AgregaPos(c.x, y, t, false, 8, hoja);
    else
        AgregaEnCelda(c.x, y, t, false, 8, hoja, izquierda, derecha, y - 50, y + 220);
}

// Rentals: a property shows its place, which names its kind, and its
// address; any other good its class and identification.
void DescribeAlquiler(const QSqlQuery& q, int hoja, int y) {
    const QString tipo = C(q, "tip_bien").trimmed();
    if (tipo != QLatin1String("2")) {
        AgregaPos(7500, y, oUtilidad.CompletaDerecha(DescBienAlquilado(C(q, "des_bien"), C(q, "tip_bien")), 25, " "),
                  false, 8, hoja);
        // The identification ends inside the table.
        AgregaEnCelda(10000, y, oUtilidad.CompletaDerecha(C(q, "des_identificacion"), 10, " "), false, 8, hoja, 10000,
                      13700, y - 50, y + 220);
        return;
    }
    AgregaPos(5200, y,
              DescTipoBien(C(q, "tip_bien")) + QStringLiteral(" ") + DesUbigeo(C(q, "cod_ubigeo").trimmed()).left(26),
              false, 8, hoja);
    QString d;
    if (!C(q, "tip_via").trimmed().isEmpty()) d += C(q, "des_via") + QStringLiteral(" ");
    if (!C(q, "tip_zona").trimmed().isEmpty()) d += C(q, "des_zona") + QStringLiteral(" ");
    for (const char* c : {"numero", "kilometro", "manzana", "interior", "departamento", "lote"}) {
        if (C(q, c).trimmed().isEmpty()) continue;
        d += QString::fromLatin1(c).left(3).toUpper() + QStringLiteral(". ") + C(q, c) + QStringLiteral(" ");
    }
    // The address ends inside the table, on two lines of its row when it is long.
    AgregaEnCelda(9200, y, d.trimmed(), false, 8, hoja, 9200, 13700, y - 50, y + 220);
}

void NombreReorganizada(const QSqlQuery& q, int hoja, int y) {
    const QString razon = C(q, "des_razon");
    const QString t = razon.trimmed().isEmpty()
                          ? oUtilidad.AlineaIzquierda(C(q, "des_ape_pat").trimmed() + QStringLiteral(" ") +
                                                          C(q, "des_ape_mat").trimmed() + QStringLiteral(", ") +
                                                          C(q, "des_nombres").trimmed(),
                                                      15)
                          : oUtilidad.AlineaIzquierda(razon, 45);
    AgregaPos(2000, y, t, false, 8, hoja);
}

using F = FlagsListados;
const std::vector<Registro>& Registros() {
    static const std::vector<Registro> r = {
        {&F::bHayDesuso, true, "DESUSO U OBSOLESCENCIA",
         Anidadas({12200, 3450, 4800, 6350, 7500, 9200, 13500, 14600, 15700}),
         {{"Tipo", 1600, "Activo", 1550}, {"Nro. Informe", 3500, "Técnico", 3800},
          {"Fecha Informe", 4900, "Técnico", 5000}, {"Tipo", 6400, "Documento", 6400},
          {"Número", 8000, "Documento", 8000}, {"Apellidos y Nombres ", 9500, " o Razón Social ", 9500},
          {"Número de", 12300, "Colegiatura", 12300}, {"Valor del", 13600, " Bien", 13600},
          {"Fecha de", 14700, "Desuso", 14700}},
         {{190, "cod_activo", V::ClaseActivo, Al::Izq, 12},
          {3500, "num_inf_tecnico", V::Texto, Al::Izq, 15},
          {4900, "fec_inf_tecnico", V::Fecha, Al::Izq, 11},
          {6350, "tip_documento", V::TipoDoc, Al::Izq, 12},
          {7600, "num_documento", V::Texto, Al::Izq, 15},
          {9300, "des_nom_razon", V::Texto, Al::Izq, 18, nullptr, 23},
          {12300, "num_colegiatura", V::Texto, Al::Izq, 15},
          {13000, "mto_bien", V::Monto, Al::Der, 15, "###,###,###,###"},
          {14700, "fec_desuso", V::Fecha, Al::Izq, 11}},
         {}},
        {&F::bHayPerExtra, false, "DETALLE DE PERDIDAS EXTRAORDINARIAS",
         {{200, 11200}, {200, 1250}, {1250, 2200}, {2200, 3200}, {3200, 4300}, {4300, 5700}, {5700, 7400}, {7400, 9600}},
         {{"Fecha", 500, "Perd. Ext.", 250}, {"Perd.", 1350, "Indem.S.", 1350}, {"H. Inut.", 2300, "Acción J.", 2300},
          {"Hecho", 3400, "Prob. J.", 3400}, {"Fecha", 4400, "Res. Jud.", 4400}, {"Identif.", 5800, "Juzgado", 5800},
          {"Perdida Caso", 7600, "Fortuito, Fuerza", 7600}, {"Perdida delitos", 9700, "Depend. o Terc.", 9700}},
         {{190, "fec_perd_extra", V::Fecha, Al::Izq, 12},
          {1400, "ind_perd_cub", V::SiNo, Al::Izq, 8},
          {2300, "ind_hech_inut", V::SiNo, Al::Izq, 8},
          {3300, "ind_hech_delic", V::SiNo, Al::Izq, 8},
          {4400, "fec_res_judic", V::Fecha, Al::Izq, 23},
          {5700, "ind_ident_juz", V::Juzgado, Al::Izq, 15},
          {7500, "mto_caso_fort", V::Omitible, Al::Der, 18, "###,###,###,###.#0"},
          {9200, "mto_del_comet", V::Omitible, Al::Der, 18, "###,###,###,###.#0"}},
         {}},
        {&F::bHaySocios, false, "REGISTRO DE PRINCIPALES SOCIOS",
         Anidadas({11200, 1250, 2500, 4150, 6700, 7800, 9550, 10100}),
         {{"Tipo de", 250, "Socio", 250}, {"Tipo", 1350, "Documento", 1350}, {"Nro. Documento", 2600, nullptr, 0},
          {"Nombre o Razon Social", 4200, nullptr, 0}, {"Fecha Nac.", 6800, nullptr, 0},
          {"Pais Resid.", 7900, nullptr, 0}, {"Porc.", 9650, "Part.", 9650}, {"Fecha", 10200, "Socio", 10200}},
         {{190, "tipo_socio", V::TipoSocio, Al::Izq, 12},
          {1400, "tipo_doc_socio", V::TipoDoc, Al::Izq, 12},
          {2700, "nro_doc_socio", V::Texto, Al::Izq, 15},
          {4200, "des_nom_razon", V::Texto, Al::Izq, 25, nullptr, 25},
          {6700, "fec_nac_socio", V::Fecha, Al::Izq, 11},
          {8000, "cod_pais", V::Pais, Al::Izq, 17, nullptr, 17},
          {9500, "Porcentaje", V::Texto, Al::Der, 5},
          {10050, "fec_cosnt_socio", V::Fecha, Al::Der, 11}},
         {}},
        {&F::bHayMermas, false, "DETALLE DE MERMAS",
         Anidadas({11200, 800, 2000, 3000, 4250, 5750, 8000, 9600}),
         {{"Inf.", 250, "Elab.", 250}, {"Nro. Inf.", 900, nullptr, 0}, {"Fecha", 2100, "Informe", 2100},
          {"Tipo", 3100, "Documento", 3100}, {"Número de ", 4350, "Documento", 4350},
          {"Nombre o ", 5850, "Razón Social", 5850}, {"Número de", 8100, "Colegiatura", 8100},
          {"Monto Merma", 9700, nullptr, 0}},
         {{190, "ind_inf_tecnico", V::Texto, Al::Izq, 5},
          {500, "num_inf_tecnico", V::Omitible, Al::Izq, 15},
          {2000, "fec_inf_tecnico", V::Fecha, Al::Izq, 11},
          {3100, "tip_documento", V::TipoDoc, Al::Izq, 12},
          {4350, "num_documento", V::Omitible, Al::Izq, 15},
          {5850, "des_nom_razon", V::Texto, Al::Izq, 23, nullptr, 20},
          {8100, "num_colegiatura", V::Texto, Al::Izq, 15},
          {9400, "mto_merma", V::Monto, Al::Der, 18, "############"}},
         {"Informe Técnico Elaborado por :", "Profesional Independiente competente y colegiado",
          "Organismo Técnico Competente"}},
        {&F::bHayDesmedros, false, "DETALLE DE DESMEDROS",
         // The name's cell holds its 23 characters at the row's size; the
         // court's code, 15 characters, still ends before its date.
         Anidadas({11200, 800, 2000, 3500, 5850, 7350, 8500, 9600}),
         {{"Dest.", 250, "Ante", 250}, {"Tipo", 900, "Documento", 900}, {"Nro.Documento", 2050, nullptr, 0},
          {"Nombre o", 3600, "Razón social", 3600}, {"Juzgado Paz", 5900, nullptr, 0}, {"Fecha", 7450, "TAVRO", 7450},
          {"Fecha", 8600, "Destruc.", 8600}, {"Imp.Desmedro", 9700, nullptr, 0}},
         {{190, "ind_destruccion", V::Texto, Al::Izq, 5},
          {900, "tip_documento", V::TipoDoc, Al::Izq, 12},
          {2050, "num_documento", V::Texto, Al::Izq, 15},
          {3600, "des_ape_nom", V::Texto, Al::Izq, 23},
          {5900, "id_juzg_paz", V::Texto, Al::Izq, 15, nullptr, 15},
          {7450, "fec_com_tavro", V::Fecha, Al::Izq, 11},
          {8600, "fec_destruccion", V::Fecha, Al::Izq, 11},
          {9300, "mto_desmedro", V::Monto, Al::Der, 18, "######,###,###"}},
         {"Destrucción efectuada ante :", "Notario Publico", "Juez de Paz"}},
        {&F::bHayRegalias, false, "REGALIAS A BENEFICIARIOS DOMICILIADOS",
         Anidadas({11200, 1800, 3200, 5700, 9000}),
         {{"Fecha", 250, "Contrato", 250}, {"Tipo", 1900, "Documento", 1900}, {"Nro.Documento", 3300, nullptr, 0},
          {"Nombre Beneficiario", 5800, "Domiciliado", 5800}, {"Monto Devengado", 9100, nullptr, 0}},
         {{190, "fec_contrato", V::Fecha, Al::Izq, 11},
          {1900, "tip_documento", V::TipoDoc, Al::Izq, 12},
          {3300, "num_documento", V::Texto, Al::Izq, 15},
          {5800, "des_ape_nom", V::Texto, Al::Izq, 30, nullptr, 30},
          {9300, "mto_regalia", V::Monto, Al::Der, 18, "###,###,###,###.#0"}},
         {}},
    };
    return r;
}

std::vector<Registro> OperacionesFinancieras() {
    const std::vector<Enc> enc = {{"Tipo", 500, "Documento", 250},
                                  {"Nro. Documento", 1350, nullptr, 0},
                                  {"Nombre o Razon Social", 3100, nullptr, 0},
                                  {"     ¿Plazo de ", 6050, "    duración indefinido ?", 6050},
                                  {" Fecha Inicial del", 9050, "  Contrato", 9200},
                                  {" Fecha Final del ", 11650, "     Contrato", 11450}};
    const std::vector<Col> cols = {{190, "tip_documento", V::TipoDoc, Al::Izq, 12},
                                   {1400, "num_documento", V::Texto, Al::Izq, 15},
                                   {3000, "des_nom_razon", V::Texto, Al::Izq, 23, nullptr, 23},
                                   {7400, "ind_plazo", V::Plazo, Al::Nada, 0},
                                   {9300, "fec_ini_contrato", V::Fecha, Al::Der, 11},
                                   {11950, "fec_fin_contrato", V::FechaNula, Al::Der, 11}};
    const auto cajas = Anidadas({1250, 3000, 6050, 9050, 11500, 14500});
    return {{&F::bHayOperFinTipo1, true, "OPERACIONES FINANCIERAS QUE LE HAN ADMINISTRADO", cajas, enc, cols,
             {}},
            {&F::bHayOperFinTipo2, true, "OPERACIONES FINANCIERAS ADMINISTRADAS A TERCEROS", cajas, enc, cols,
             {}}};
}

const Registro& Alquileres() {
    static const Registro r{&F::bHayAlquiler, true, "ALQUILERES PAGADOS",
                            {{200, 13700}},
                            {{"Tipo de", 250, "Documento", 250}, {"Número de", 1500, "Documento", 1500},
                             {" Monto anual de", 3300, " alquiler(S/ )", 3300},
                             {"Dirección del Predio ó descripción e identificación del bien ", 5250, nullptr, 0}},
                            {{250, "tipo_doc", V::TipoDoc, Al::Llena, 10},
                             {1500, "nro_doc", V::Texto, Al::Llena, 5},
                             {3350, "mto_alquiler", V::Monto, Al::Der, 15, "############,###"},
                             {5200, "tip_bien", V::TipoBien, Al::Llena, 20}},
                            {}, true, DescribeAlquiler};
    return r;
}

const Registro& Reorganizadas() {
    static const Registro r{&F::bHayReoEmp, false, "REORGANIZACIÓN DE SOCIEDADES",
                            {{200, 10500}, {200, 1600}, {1600, 10500}},
                            {{"Número de RUC", 250, nullptr, 0}, {"Apellidos y Nombres / Razón social", 5350, nullptr, 0}},
                            {{190, "nro_ruc", V::Texto, Al::Izq, 15}},
                            {}, false, NombreReorganizada};
    return r;
}

const Registro& Exportaciones() {
    static const Registro r{&F::bHayExporta, false, "DETALLE DE LAS EXPORTACIONES EMBARCADAS",
                            {{200, 11500}},
                            {{"Fecha de embarque", 300, nullptr, 0}, {"Número de DAM", 2500, nullptr, 0},
                             {"Importe de la DAM", 4500, nullptr, 0}, {"Número de factura", 6500, nullptr, 0},
                             {"Importe de la factura", 9100, nullptr, 0}},
                            {{300, "fec_embarque", V::Fecha, Al::Izq, 11},
                             {2500, "num_dam", V::Texto, Al::Izq, 18},
                             {4500, "mto_dam", V::Monto, Al::Der, 18, "###,###,###,###"},
                             {6500, "num_factura", V::Texto, Al::Izq, 15},
                             {9500, "mto_factura", V::Monto, Al::Der, 18, "###,###,###,###"}},
                            {}};
    return r;
}

// A heading inside its cell, the one where its first character stands
// (AgregaEncabezado); a heading with no rule after it as written.
void Encabezado(const Registro& r, int x, int y, const QString& texto, int hoja) {
    qsizetype blancos = 0;
    while (blancos < texto.size() && texto[blancos] == u' ') ++blancos;
    const int inicio = x + static_cast<int>(blancos) * AjusteColumna::Ancho(QStringLiteral("0"), 8);
    const int derecha = ReglaDespues(r, inicio);
    if (derecha == 0)
        AgregaPos(x, y, texto, false, 8, hoja);
    else
        AgregaEncabezado(x, y, texto, false, 8, hoja, ReglaAntes(r, inicio), derecha);
}

void Titulos(const Registro& r, int hoja, int y, int t) {
    if (r.etiquetaEnCabecera) AgregaLinea(QStringLiteral("<!Orientacion!>H<!/Orientacion!>"));
    AgregaPos(250, y - 270, QString::fromUtf8(r.titulo), true, 8, hoja);
    for (const auto& [x1, x2] : r.cajas) AgregaCuadro(x1, t, x2, t + 540, hoja);
    for (const Enc& e : r.encabezados) {
        Encabezado(r, e.x1, y, QString::fromUtf8(e.l1), hoja);
        if (e.l2) Encabezado(r, e.x2, y + 270, QString::fromUtf8(e.l2), hoja);
    }
}

void Lista(const Registro& r, Rejilla& g) {
    if (!(gFlags.*r.flag)) return;
    const Conteos::Lista& lista = Conteos::DeLista(r.flag);
    g.hoja += 1;
    g.Reinicia();
    AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, g.hoja);
    AgregaLinea(r.apaisada ? QStringLiteral("<!Orientacion!>H<!/Orientacion!>")
                           : QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));
    Titulos(r, g.hoja, g.y, g.t);
    g.Siguiente();
    QVariantList v;
    sSql = QStringLiteral("SELECT * FROM ") + Reporte::Tabla(QString::fromLatin1(lista.tabla)) +
           Reporte::Filtro(&v) + QString::fromLatin1(lista.extra);
    QSqlQuery q = Reporte::Consulta(sSql, v);
    int fila = 0;
    while (q.next()) {
        if (lista.paginado.AbreHoja(++fila)) {
            g.hoja += 1;
            g.Reinicia();
            AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, g.hoja);
            Titulos(r, g.hoja, g.y, g.t);
            g.Siguiente();
        }
        g.Siguiente();
        for (const Col& c : r.columnas) EscribeColumna(q, r, c, g.hoja, g.y);
        if (r.especial) r.especial(q, g.hoja, g.y);
    }
    if (r.leyenda.size() == 3) {
        g.y += 540;
        AgregaPos(190, g.y, QString::fromUtf8(r.leyenda[0]), false, 8, g.hoja);
        for (int i = 1; i <= 2; ++i) {
            g.y += 270;
            AgregaPos(190, g.y, oUtilidad.AlineaIzquierda(QString::number(i), 5) + QString::fromUtf8(r.leyenda[i]),
                      false, 8, g.hoja);
        }
    }
}

void Detalle(bool hay, const char* tabla, const char* titulo, Rejilla& g) {
    if (!hay) return;
    ImprimeDetalleTabla(QString::fromLatin1(tabla), QString::fromUtf8(titulo), g.hoja + 1);
    g.hoja = iHojaReporte;
}

}  // namespace

namespace Reporte {

void ImprimeRegistros(Rejilla& g) {
    for (const Registro& r : Registros()) Lista(r, g);
    for (const Registro& r : OperacionesFinancieras()) Lista(r, g);
    Lista(Alquileres(), g);
    Lista(Reorganizadas(), g);
    Detalle(gFlags.bHayColDet, "FQVUCOLDET", "DETALLE DE CONTRATOS DE COLABORACIÓN EMPRESARIAL", g);
    Detalle(gFlags.bHayGasRep, "FQVTGASREP", "DETALLE DE GASTOS DE REPRESENTACIÓN", g);
    Lista(Exportaciones(), g);
    Detalle(gFlags.bHayVehic, "FQVWvehic", "DECLARACIÓN DE IDENTIFICACIÓN DE VEHICULOS", g);
    Detalle(gFlags.bHayGasInv, "FQVWGASINV", "GASTOS DE INVESTIGACIÓN CIENTÍFICA Y TECNOLÓGICA", g);
    Detalle(gFlags.bHayIdeRta, "FQVXIDERTA", "RENTA INTERNACIONAL", g);
}

}  // namespace Reporte
