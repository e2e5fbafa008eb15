// The monthly payment files of the two payment importers (payments on
// account, ITAN payments). The first byte of the input picks the importer;
// the rest is the file, checked and loaded as its window does once the user
// accepts it, inside a unit of work that is always rolled back.
#include "ImportaPagos.h"
#include "ImportacionFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    ImportacionFuzz::Inicia();
    static FrmImportar* aCuenta = nullptr;
    static frmImportAnticipo* itan = nullptr;
    if (!aCuenta) {
        aCuenta = new FrmImportar;
        itan = new frmImportAnticipo;
        sRucActual = QStringLiteral("20102345674");
        // The windows go before the application object does.
        if (OrvFuzzAlTerminar) OrvFuzzAlTerminar([] {
            delete aCuenta;
            delete itan;
        });
    }
    ImportadorPagos& ventana = data[0] % 2 ? static_cast<ImportadorPagos&>(*itan) : *aCuenta;
    const QString ruta = ImportacionFuzz::Escribe(data + 1, size - 1);
    Transaccion siempreDeshecha;
    ventana.TransfiereArchivo(ruta);
    return 0;
}
