#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "importacion/Importacion.h"

// The checks of an import line as data: an ordered table of rules, each a
// condition on the line, its message, the layout of the key columns that
// precede the message in the report, and whether the line's checks end at
// it. Every rule whose condition holds writes one report line; all rules run
// (a line may give several report lines) unless one that holds ends them.
//
// L is the kind's view of one line: its fields and what the kind derives
// from them before the rules run (codes read as numbers, look-ups made
// once). A condition that depends on another check repeats that check's
// test, so every rule reads on its own.
namespace Importacion {

template <class L>
struct Regla {
    std::function<bool(const L&)> falla;
    std::function<QString(const L&)> mensaje;
    int formato = 0;     // which layout of key columns (the kind's own numbering)
    bool corta = false;  // the line's checks end here when it holds

    Regla(std::function<bool(const L&)> f, const char* texto, int fmt = 0, bool c = false)
        : falla(std::move(f)), formato(fmt), corta(c) {
        const QString t = QString::fromUtf8(texto);
        mensaje = [t](const L&) { return t; };
    }
    Regla(std::function<bool(const L&)> f, std::function<QString(const L&)> m, int fmt = 0, bool c = false)
        : falla(std::move(f)), mensaje(std::move(m)), formato(fmt), corta(c) {}
};

// Runs the rules in order; true when none held. `columnas` gives the key
// columns of a report line for a layout.
template <class L>
bool AplicaReglas(const std::vector<Regla<L>>& reglas, const L& linea,
                  const std::function<QString(const L&, int)>& columnas, Informe& informe) {
    bool valida = true;
    for (const Regla<L>& r : reglas) {
        if (!r.falla(linea)) continue;
        valida = false;
        informe.InsertaLineaRep(columnas(linea, r.formato) + r.mensaje(linea));
        if (r.corta) break;
    }
    return valida;
}

}  // namespace Importacion
