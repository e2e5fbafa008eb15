#pragma once
#include <span>

// The rows of the balance sheet, label and casilla, in the order of the
// printed return. The window lays its boxes out from them and the report
// prints them, so both always show the same rows.
namespace Casillas {

// Constant tables: safe to read from any other table's initialiser.
struct FilaBalance {
    const char* etiqueta;  // UTF-8
    int casilla;
};

// Plan "revisado" (OptPlan(1)) or the general plan of accounts (OptPlan(2)).
enum class Plan { Revisado, General };

std::span<const FilaBalance> FilasActivo(Plan plan);
std::span<const FilaBalance> FilasPasivo(Plan plan);
std::span<const FilaBalance> FilasPatrimonio(Plan plan);

}  // namespace Casillas
