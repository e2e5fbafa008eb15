#pragma once
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "Decimal.h"

class ModeloCasillas;

// The calculation cascade of a sector annex (a mining concession or a
// hydrocarbon block), as data. The two annexes compute the same things from
// differently numbered boxes: the result before tax, the taxable income or
// loss, the net taxable income and the tax; rules open and close boxes by
// what others hold. A change of a box's text runs the steps listed for that
// box, in order; a computed box that changes runs its own steps in turn (the
// box model stops a write of the same text, so the chain always ends).
namespace Anexo {

// A signed term |box| of a sum.
struct Termino {
    int caja;
    int signo;  // +1 or -1
};

// A result split into a profit and a loss box: R = sum of the terms; when
// R >= 0 the profit box shows R and the loss box a zero in parentheses,
// otherwise the profit box "0" and the loss box |R| in parentheses.
struct Resultado {
    std::vector<Termino> terminos;
    int utilidad, perdida;
    const char* formatoUtilidad;
    const char* formatoCero;  // the zero of the loss box, "(0)"
    const char* formatoPerdida;
};

// A sum that cannot fall below zero ("0" then).
struct Neta {
    std::vector<Termino> terminos;
    int destino;
};

// The tax: |base| times the rate (in percent, two decimals) over 100; a
// minimum tax greater than that replaces it. An empty rate gives 0.
struct Impuesto {
    int base, tasa, minimo, destino;
};

// Opens a box (enabled, white) when every condition holds, closes it
// (emptied, disabled, button face) otherwise. With `bandera`, a box whose
// flag is off is left as it is instead of being opened.
struct Condicion {
    enum Op { Cero, NoNegativo, Positivo };
    int caja;
    Op op;
};
struct ReglaCaja {
    int caja;
    std::vector<Condicion> abre;
    bool conBandera = false;
};

enum class TipoPaso {
    Resultado,  // indice into resultados
    Neta,       // indice into netas
    Impuesto,   // indice into impuestos
    Regla,      // indice into reglas
    Rei,        // the two exclusive REI boxes: indice is the box that changed
    SubTotal,   // the mining credits group (hidden boxes 270, 28 to 36)
    SaldoItan,
    SaldoFavor,
    Sistema,  // the loss-carry indicator (hydrocarbons)
};
struct Paso {
    TipoPaso tipo;
    int indice = 0;
};

struct DefCascada {
    std::vector<Resultado> resultados;
    std::vector<Neta> netas;
    std::vector<Impuesto> impuestos;
    std::vector<ReglaCaja> reglas;
    int rei[2] = {11, 12};
    // Boxes and the steps their change runs.
    std::vector<std::pair<std::vector<int>, std::vector<Paso>>> pasos;
};

// The amount a box holds (separators, a minus sign or parentheses for a
// negative amount; blank reads 0), rounded to whole units.
Decimal Monto(const ModeloCasillas& m, int caja);
// The rate a box holds, kept to two decimals and taken without its sign.
Decimal Tasa(const ModeloCasillas& m, int caja);

class Cascada {
public:
    Cascada(const DefCascada& def, ModeloCasillas& m);

    // The change handler of box n.
    void Cambio(int n);

    // Whether the window is filling or clearing its boxes: no REI question then.
    std::function<bool()> cargando;
    bool bActivaPerdOtrCont = true;  // the flag of rules with `conBandera`
    // The REI question (changed box, other box), and the loss-carry rule.
    std::function<void(int, int)> confirmaExcluyentes;
    std::function<void()> sistemaPerdida;

    void Ejecuta(const Paso& p);
    void AplicaResultado(const Resultado& r);
    void AplicaNeta(const Neta& n);
    void AplicaImpuesto(const Impuesto& i);
    void AplicaRegla(const ReglaCaja& r);
    void CalcularSub_Total();
    void CalcularSaldo_ITAN();
    void CalcularSaldo_a_Favor();

    // Closes and opens a box as the rules do.
    void Cierra(int caja);
    void Abre(int caja);

private:
    const DefCascada& def_;
    ModeloCasillas& m_;
    QHash<int, std::vector<Paso>> porCaja_;
};

}  // namespace Anexo

namespace Anexo {
// The result before tax, alike in both annexes: sales less cost, other
// income, REI, other expenses and the legal distribution (8 to 14) into the
// profit (15) or the loss (16).
const Resultado& ResultadoAntesDeImpuesto();
// The two annexes' cascades (defined beside their windows).
const DefCascada& CascadaMineria();
const DefCascada& CascadaHidrocarburos();
}  // namespace Anexo
