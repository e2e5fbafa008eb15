#pragma once
#include <QString>
#include <functional>

// The address of a row that keeps it in the entry dialogs' columns (tip_via,
// des_via, tip_zona, des_zona, numero, kilometro, manzana, interior,
// departamento, lote), as the printed lists show it: the way and the zone
// with the abbreviations of their types (parameters 058 and 059), then each
// filled number part as "NUM. 123 ". `campo` gives a column's text ("" for Null).
QString ComponeDireccion(const std::function<QString(const char*)>& campo);
