#include "CreaTablas.h"

#include <vector>

#include "Base.h"
#include "Esquema.h"
#include "Reconstruye.h"
#include "Sentencias.h"

namespace Instalador {

namespace {

const Tabla& Definicion(const QString& nombre) {
    for (const Tabla& t : Esquema::TablasModulo())
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return t;
    for (const Tabla& t : Esquema::TablasHost())
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return t;
    throw std::logic_error("unknown table");
}

// One creation step: the tables of a family, in their order of creation.
// Every copy is tested by itself, so a copy removed by hand comes back.
using Paso = std::vector<const char*>;

void CreaPasos(BaseDatos& base, const std::vector<Paso>& pasos) {
    Transaccion tx(base);
    for (const Paso& p : pasos)
        for (const char* t : p) CreaSiFalta(base, QString::fromLatin1(t));
    tx.Confirma();
}

}  // namespace

void CreaSiFalta(BaseDatos& base, const QString& tabla) {
    if (!ExisteTabla(base, tabla)) EjecutaSentencia(base, Esquema::CreaTabla(Definicion(tabla)));
}

void CreaTablasDonaciones(BaseDatos& base) {
    if (ExisteTabla(base, QStringLiteral("FQVXDONAC"))) {
        ConvierteTipoDonacion(base, QStringLiteral("FQVXDONAC"));
        AjustaClave(base, Definicion(QStringLiteral("FQVXDONAC")));
    }
    CreaPasos(base,
              {{"FQVXDONAC", "TMPFQVXDONAC", "HFQVXDONAC"}, {"FQVXIDERTA", "TMPFQVXIDERTA", "HFQVXIDERTA"}});
}

void CreaTablasCreditos(BaseDatos& base) {
    CreaPasos(base, {{"FQVWCREDITOS", "TMPFQVWCREDITOS", "HFQVWCREDITOS"},
                     {"TMPFQVWDET"},
                     {"FQVWvehic", "TMPFQVWvehic", "HFQVWvehic"},
                     {"FQVWGASINV", "TMPFQVWGASINV", "HFQVWGASINV"}});
}

void CreaTablasBalance(BaseDatos& base) {
    CreaPasos(base, {{"FQVUBALANCE", "HFQVUBALANCE", "TMPFQVUBALANCE"},
                     {"FQVUNODOMIC", "TMPFQVUNODOMIC", "HFQVUNODOMIC"},
                     {"FQVURTAFTEEXT", "TMPFQVURTAFTEEXT", "HFQVURTAFTEEXT"},
                     {"FQVUGASINV", "TMPFQVUGASINV", "HFQVUGASINV"},
                     {"FQVUEXPORTA", "TMPFQVUEXPORTA", "HFQVUEXPORTA"},
                     {"FQVUALQUILER", "TMPFQVUALQUILER", "HFQVUALQUILER"},
                     {"FQVUVEHIC", "TMPFQVUVEHIC", "HFQVUVEHIC"},
                     {"FQVUOTRGAS"},
                     {"TMPFQVUOTRGAS"},
                     {"HFQVUOTRGAS"},
                     {"FQVUCOLDET", "TMPFQVUCOLDET", "HFQVUCOLDET"},
                     {"FQVUCOLCAB", "TMPFQVUCOLCAB", "HFQVUCOLCAB"}});
}

void CreaTablasActivos(BaseDatos& base) {
    CreaPasos(base, {{"FQVGMOV_IME"},
                     {"FQVGMOVDA_IME"},
                     {"HFQVGMOV_IME"},
                     {"HFQVGMOVDA_IME"},
                     {"FQVGCASEF", "TMPFQVGCASEF", "HFQVGCASEF"},
                     {"FQVGGNDOMRRTA", "TMPFQVGGNDOMRRTA", "HFQVGGNDOMRRTA"},
                     {"FQVLADICDEDUC", "HFQVLADICDEDUC", "TMPFQVLADICDEDUC"},
                     {"FQVLBALCUEN"},
                     {"FQVTGASREP", "TMPFQVTGASREP", "HFQVTGASREP"},
                     {"FQVTDETBAS", "TMPFQVTDETBAS", "HFQVTDETBAS"},
                     {"FQVGDETVAR", "TMPFQVGDETVAR", "HFQVGDETVAR"},
                     {"FQVRMINERIA", "TMPFQVRMINERIA", "HFQVRMINERIA"},
                     {"FQVJHIDROCAR", "TMPFQVJHIDROCAR", "HFQVJHIDROCAR"},
                     {"FQVRADMINH", "TMPFQVRADMINH", "HFQVRADMINH"},
                     {"FQVRDEMINH", "TMPFQVRDEMINH", "HFQVRDEMINH"},
                     {"FQVNCREDITOS", "TMPFQVNCREDITOS", "HFQVNCREDITOS"},
                     {"FQVGSOCIOS", "TMPFQVGSOCIOS", "HFQVGSOCIOS"},
                     {"FQVGMERMAS", "TMPFQVGMERMAS", "HFQVGMERMAS"},
                     {"FQVGDESMEDROS", "TMPFQVGDESMEDROS", "HFQVGDESMEDROS"},
                     {"FQVGREGALIAS", "TMPFQVGREGALIAS", "HFQVGREGALIAS"},
                     {"FQVGPEREXTRA", "TMPFQVGPEREXTRA", "HFQVGPEREXTRA"},
                     {"FQVKOPERFIN", "TMPFQVKOPERFIN", "HFQVKOPERFIN"},
                     {"FQVNDONAC", "TMPFQVNDONAC", "HFQVNDONAC"},
                     {"FQVGINVEXT", "TMPFQVGINVEXT", "HFQVGINVEXT"},
                     {"FQVGFIDEICO", "TMPFQVGFIDEICO", "HFQVGFIDEICO"}});
    {
        // The monthly work table starts every run empty; the host's monthly
        // tables get the module's key.
        Transaccion tx(base);
        EjecutaSentencia(base, QStringLiteral("DROP TABLE IF EXISTS TMPACTA"));
        CreaSiFalta(base, QStringLiteral("TMPACTA"));
        tx.Confirma();
    }
    AjustaClave(base, Definicion(QStringLiteral("ACTA")));
    AjustaClave(base, Definicion(QStringLiteral("HACTA")));
    CreaPasos(base, {{"FQVJDISLEG"},
                     {"HFQVJDISLEG"},
                     {"TMPFQVJDISLEG"},
                     {"EFCONTROLNS"},
                     {"FQVKOTRAS", "TMPFQVKOTRAS", "HFQVKOTRAS"},
                     {"FQVKDESUSO", "TMPFQVKDESUSO", "HFQVKDESUSO"},
                     {"FQVKREOEMP"},
                     {"TMPFQVKREOEMP"},
                     {"HFQVKREOEMP"}});
}

}  // namespace Instalador
