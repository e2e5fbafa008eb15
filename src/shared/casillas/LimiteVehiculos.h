#pragma once
#include "Decimal.h"

namespace Casillas {

// The number of vehicles (1 to 5) whose expenses may be identified for the
// deduction, by the company's income measured in UIT: up to 3,200 UIT one
// vehicle, up to 16,100 two, up to 24,200 three, up to 32,300 four, above
// that five. Each bound belongs to the lower band.
int MaximoVehiculos(const Decimal& ingreso, const Decimal& uit);

}  // namespace Casillas
