#include "ModeloCasillas.h"

namespace Casillas {

// The casillas that have a box, in the order the window lists them.
const QList<int>& ListaCasillas() {
    static const QList<int> k = [] {
        const QList<QPair<int, int>> tramos = {
            {100, 101}, {103, 103}, {105, 108}, {110, 111}, {113, 113}, {123, 131}, {134, 134}, {136, 142},
            {144, 146}, {155, 161}, {163, 165}, {180, 181}, {201, 201}, {208, 208}, {207, 207}, {216, 216},
            {222, 222}, {224, 227}, {687, 687}, {228, 228}, {240, 243}, {275, 279}, {300, 308}, {310, 311},
            {313, 317}, {325, 333}, {335, 342}, {344, 350}, {352, 356}, {358, 358}, {461, 464}, {466, 473},
            {475, 478}, {480, 480}, {484, 487}, {489, 490}, {492, 493}, {504, 506}, {565, 565}, {876, 877},
            {610, 610}, {481, 481}, {483, 483}, {120, 120}, {143, 143}, {238, 238}, {359, 390}, {401, 412},
            {414, 426}, {686, 686}, {250, 263}, {211, 211}};
        QList<int> l;
        for (const auto& t : tramos)
            for (int n = t.first; n <= t.second; ++n) l.append(n);
        return l;
    }();
    return k;
}

// Boxes of the window that the list leaves out: the vehicle casillas.
const QList<int>& CasillasVehiculo() {
    static const QList<int> k = {701, 702, 703, 704};
    return k;
}

}  // namespace Casillas
