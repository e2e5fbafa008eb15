// The nine kinds' line grammars of the detail importer. The first byte of
// the input picks the kind; the rest is the file.
#include "ImportacionFuzz.h"
#include "LineasDetalle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kTipos[] = {"3", "5", "6", "7", "8", "9", "10", "11", "12"};
    if (size < 1) return 0;
    const QString sTipo = QString::fromLatin1(kTipos[data[0] % 9]);
    ImportacionFuzz::Inicia();
    auto tipo = Importadores::CreaTipoDetalle(sTipo, QStringLiteral("20102345674"), QStringLiteral("128"));
    const int campos = Importadores::BuscaTipo(sTipo)->campos;
    ImportacionFuzz::Importa(data + 1, size - 1, *tipo, campos, false, 21);
    return 0;
}
