// The monthly payment files of the two payment importers (payments on
// account, ITAN payments). The first byte of the input picks the importer;
// the rest is the file, checked and loaded as its window does once the user
// accepts it, inside a unit of work that is always rolled back. Every amount
// it keeps is one the assistants read as written, in the one form the detail
// importers store; every month of casilla 128 is one its importer takes.
#include <QSqlQuery>

#include "ImportaPagos.h"
#include "ImportacionFuzz.h"
#include "Vb.h"
#include "importacion/PagosMensuales.h"

namespace {

void RevisaMeses(const QString& tipoAsist) {
    namespace PM = Importacion::PagosMensuales;
    const int tipo = PM::TipoDeAsistente(tipoAsist);
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral("SELECT per_pag, saluti, compen, pago_iean, pago_iean_r, otrcre, pago_r FROM TMPACTA "
                       "WHERE tipo_asist = ?"),
        {tipoAsist});
    while (q.next()) {
        // Casilla 128's months are those its importer takes (the ITAN window keeps any period).
        if (tipo == 8) FUZZ_CUMPLE(PM::PeriodoValido(tipo, Vb::Texto(q.value(0))));
        for (int c = 1; c < 7; ++c) {
            if (q.value(c).isNull()) continue;
            const QString importe = Vb::Texto(q.value(c));
            FUZZ_CUMPLE(PM::ImporteLeido(importe));
            FUZZ_CUMPLE(importe == PM::ImporteGuardado(importe, QString()));
        }
    }
}

}  // namespace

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
    if (ventana.TransfiereArchivo(ruta)) RevisaMeses(data[0] % 2 ? QStringLiteral("9") : QStringLiteral("4"));
    return 0;
}
