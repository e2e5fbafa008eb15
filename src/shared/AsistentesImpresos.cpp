#include "AsistentesImpresos.h"

namespace {
ImpresorAsistente g_impresor;
}

void FijaImpresorAsistente(ImpresorAsistente f) { g_impresor = std::move(f); }

bool ImprimeAsistenteDe(const DeclaracionAnexos& declaracion, const QString& casilla) {
    if (!g_impresor) return false;
    g_impresor(declaracion, casilla);
    return true;
}
