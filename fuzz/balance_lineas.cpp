// The trial balance's and the counterpart balances' line grammars. The
// first byte of the input picks the grammar (even: trial balance, odd:
// counterpart balances of casilla 301); the rest is the file.
#include "ImportacionFuzz.h"
#include "LineasBalance.h"
#include "LineasSaldosEF.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    ImportacionFuzz::Inicia();
    if (data[0] % 2 == 0) {
        sPlan = QStringLiteral("2");
        Balance::LineasBalance lineas(sPlan);
        ImportacionFuzz::Importa(data + 1, size - 1, lineas, Balance::kCamposBalance, false, Balance::kCamposBalance);
    } else {
        auto lineas = SaldosEF::CreaLineas(QStringLiteral("20102345674"), QStringLiteral("301"), QStringLiteral("4200"));
        ImportacionFuzz::Importa(data + 1, size - 1, *lineas, SaldosEF::kCampos, false, SaldosEF::kCampos + 1);
    }
    return 0;
}
