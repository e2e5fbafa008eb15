#include "LimiteVehiculos.h"

namespace Casillas {

int MaximoVehiculos(const Decimal& ingreso, const Decimal& uit) {
    static const struct {
        int uits;
        int vehiculos;
    } kTramos[] = {{3200, 1}, {16100, 2}, {24200, 3}, {32300, 4}};
    for (const auto& t : kTramos)
        if (ingreso <= Decimal(t.uits) * uit) return t.vehiculos;
    return 5;
}

}  // namespace Casillas
