#include "SustitutosVeh.h"

#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Vb.h"

Decimal SumaGastoSustituidos(const QString& doc_id_d) {
    try {
        const QVariant s = ValorOFalla(
            QStringLiteral(
                "SELECT sum(val(mto_gasto_sus)) FROM TMPFQVWvehic WHERE tip_doc_d = 6 AND doc_id_d = ? "
                "AND periodo = ? AND formulario = ? AND ind_sustitucion = '1'"),
            {doc_id_d, sEjercicio, sCodFormulario});
        return s.isNull() ? Decimal(0) : Vb::ValDec(Vb::Texto(s));
    } catch (const FalloSQL&) {
        return Decimal(0);
    }
}
