// The partners importer's line grammar: eight fields and more.
#include "ImportacionFuzz.h"
#include "LineasSocios.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImportacionFuzz::Inicia();
    QString regActuales = QStringLiteral("0");
    auto tipo =
        Importadores::CreaSocios(QStringLiteral("20102345674"), regActuales, QStringLiteral("Socios"));
    ImportacionFuzz::Importa(data, size, *tipo, Importadores::kCamposSocios, true, 10);
    return 0;
}
