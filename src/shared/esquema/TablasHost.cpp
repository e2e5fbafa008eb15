#include "Esquema.h"

// The host's tables as the module relies on them. The host owns and creates
// them; column order matters where control numbers or positional copies read
// columns by position (DET exactly, the first columns of CAB, HDET and ACTA).
namespace Esquema {

namespace {
using T = TipoJet;
Columna Tx(const char* n, int tam) { return {QString::fromLatin1(n), T::Text, tam}; }
Columna By(const char* n) { return {QString::fromLatin1(n), T::Byte}; }
Columna Lg(const char* n) { return {QString::fromLatin1(n), T::Long}; }
Columna Db(const char* n) { return {QString::fromLatin1(n), T::Double}; }
Columna Dt(const char* n) { return {QString::fromLatin1(n), T::Date}; }

std::vector<Columna> Clave4() { return {By("tip_doc_d"), Tx("doc_id_d", 15), Tx("periodo", 6), Tx("formulario", 4)}; }
const QStringList kClave4 = {"tip_doc_d", "doc_id_d", "periodo", "formulario"};

std::vector<Columna> Une(std::vector<Columna> a, const std::vector<Columna>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Tabla> Define() {
    const std::vector<Columna> cabCuerpo = {Tx("fec_pro", 10), Tx("bcolibrad", 3),  Tx("nrocheque", 20),
                                            Tx("cheque", 15),  Tx("Efectivo", 15),  By("estado"),
                                            Tx("rectifica", 1)};
    const std::vector<Columna> detCuerpo = {Tx("casilla", 3), Tx("i_valor", 15), Tx("idcasilla", 2), By("estado"),
                                            Tx("cnumero", 6)};
    const std::vector<Columna> actaCuerpo = {Tx("per_pag", 6), Tx("saluti", 15),    Tx("compen", 15),
                                             Tx("otrcre", 15), Tx("pago_r", 15),    Tx("pago_iean", 15),
                                             Tx("pago_iean_r", 15), Tx("tipo_asist", 1), Db("factor"),
                                             Tx("cNumero", 6)};
    std::vector<Tabla> t;
    t.push_back({"CAB", Une(Une(Clave4(), cabCuerpo), {Tx("cNumero", 6)}), kClave4});
    t.push_back({"DET", Une(Une(Clave4(), {By("semana")}), detCuerpo), kClave4 + QStringList{"casilla"}});
    t.push_back({"ACTA", Une(Clave4(), actaCuerpo), kClave4 + QStringList{"per_pag", "tipo_asist"}});
    t.push_back({"HCAB",
                 Une(Une(Une(Clave4(), {Tx("correl", 3)}), cabCuerpo),
                     {Lg("norden"), Dt("fec_env"), Tx("control", 20), Tx("cNumero", 6)}),
                 kClave4 + QStringList{"correl"}});
    t.push_back({"HDET", Une(Une(Clave4(), {Tx("correl", 3), By("semana")}), detCuerpo),
                 kClave4 + QStringList{"correl", "casilla"}});
    t.push_back({"HACTA", Une(Une(Clave4(), {Tx("correl", 3)}), actaCuerpo),
                 kClave4 + QStringList{"correl", "per_pag", "tipo_asist"}});
    t.push_back({"CONT",
                 {By("TIP_DOC_D"), Tx("DOC_ID_D", 15), Tx("NOMBRE", 100), Tx("USUARIO", 20), Lg("Tipo_Ingreso")},
                 {"TIP_DOC_D", "DOC_ID_D"}});
    t.push_back({"CLAVES", {Tx("Usuario", 20), Tx("Nombre", 60), Tx("tipo", 1)}, {"Usuario"}});
    t.push_back({"PARAM", {Tx("Numero", 3), Tx("Argumento", 20), Tx("Funcion", 255), Tx("Correl_param", 10)},
                 {"Numero", "Argumento"}});
    t.push_back({"SPOOL",
                 {Tx("CodRep", 6), Tx("Secuencia", 6), Tx("Archivo", 12), Dt("Fecha"), Tx("usuario", 20),
                  By("TIP_DOC_D"), Tx("Doc_id_d", 15)},
                 {"CodRep", "Secuencia"}});
    t.push_back({"ERROR", {Tx("CodError", 4), Tx("DescError", 255)}, {"CodError"}});
    t.push_back({"Reportes", {Tx("CodRep", 6), Tx("DescRep", 100), Lg("Activo")}, {"CodRep"}});
    t.push_back({"envio_t",
                 {Tx("formulario", 4), Tx("tabla_o", 30), Tx("tabla_d", 30), Tx("tabla_ext", 30), Lg("indice"),
                  Lg("obliga"), Lg("c_tip_doc_d"), Lg("c_doc_id_d"), Lg("c_Formulario"), Lg("c_periodo"),
                  Lg("c_estado"), Lg("c_envio"), Lg("c_semana")},
                 {"formulario", "tabla_o"}});
    return t;
}
}  // namespace

const std::vector<Tabla>& TablasHost() {
    static const std::vector<Tabla> kTablas = Define();
    return kTablas;
}

}  // namespace Esquema
