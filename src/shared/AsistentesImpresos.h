#pragma once
#include <QString>
#include <array>
#include <functional>

// The printed assistant of a casilla (the fixed-asset movements of 317, their
// depreciation 328, the final balances 417, the monthly payments 128, ...)
// belongs to the report annexes. A module that cannot reach them asks
// through here, naming the return it prints: the print job's own return and
// state are neither used nor changed. The reports module registers the
// printer when its windows are registered.
struct DeclaracionAnexos {
    QString ruc;
    bool historico = false;            // a sent copy, read from the history tables
    QString correl;                    // its CORREL
    std::array<QString, 900> valores;  // the return's casilla values by number, 1..899
};

using ImpresorAsistente = std::function<void(const DeclaracionAnexos& declaracion, const QString& casilla)>;
void FijaImpresorAsistente(ImpresorAsistente f);

// Writes the casilla's assistant through the report writer, a new sheet
// after iHojaReporte; a code it does not serve writes nothing. Its errors
// reach the caller. False when no printer is registered.
bool ImprimeAsistenteDe(const DeclaracionAnexos& declaracion, const QString& casilla);
