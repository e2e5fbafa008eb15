#include "SustitutosVeh.h"

#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Vb.h"

namespace {
// The sum, Null when no vehicle is substituted or the register cannot be read.
QVariant Suma(const QString& doc_id_d) {
    try {
        return ValorOFalla(
            QStringLiteral(
                "SELECT sum(val(mto_gasto_sus)) FROM TMPFQVWvehic WHERE tip_doc_d = 6 AND doc_id_d = ? "
                "AND periodo = ? AND formulario = ? AND ind_sustitucion = '1'"),
            {doc_id_d, sEjercicio, sCodFormulario});
    } catch (const FalloSQL&) {
        return QVariant();
    }
}
}  // namespace

Decimal SumaGastoSustituidos(const QString& doc_id_d) {
    const QVariant s = Suma(doc_id_d);
    return s.isNull() ? Decimal(0) : Vb::ValDec(Vb::Texto(s));
}

QString TextoGastoSustituidos(const QString& doc_id_d) {
    const QVariant s = Suma(doc_id_d);
    return s.isNull() ? QString() : Vb::ValDec(Vb::Texto(s)).Texto();
}
