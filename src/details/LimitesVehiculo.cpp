// The limits on the vehicles identified for the deduction of their expenses.
#include "CajaFecha.h"
#include "DialogoVehiculo.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Parametros.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "casillas/EscritorCasillas.h"
#include "casillas/LimiteVehiculos.h"

bool DialogoVehiculo::ValidaDedGastos() {
    const QString fecha = mkeFecIng->Texto();
    if (!oUtilidad.FechaEnRango(fecha, QStringLiteral("01/01/1992"), Vb::FechaDMA(Hoy()))) return true;
    return !ValidaMontoMaximo(Vb::Right(fecha, 4), Costo());
}

bool DialogoVehiculo::ValidaMontoMaximo(const QString& sAnho, const Decimal& dMonto) {
    Decimal uit = Vb::ValDec(ObtieneUITPeriodo(sAnho));
    if (sAnho == QLatin1String("1993") && Vb::Val(Vb::Mid(mkeFecIng->Texto(), 4, 2)) < 7) uit = Decimal(1350);
    return dMonto > Decimal(30) * uit;
}

int DialogoVehiculo::CntMaxVeh(const Decimal& dTotalIng) {
    const QString u = ObtieneUIT(QString::number(sEjercicio.toInt() - 1));
    return Casillas::MaximoVehiculos(dTotalIng, u.trimmed().isEmpty() ? Decimal(3950) : Vb::ValDec(u));
}

bool DialogoVehiculo::CalculaMaxVehPer() {
    const long long n =
        ValorOFalla(QStringLiteral("SELECT count(*) FROM TMPFQVWvehic WHERE tip_doc_d = 6 AND doc_id_d = ? "
                                   "AND periodo = ? AND formulario = ? AND ind_ded_gasto = '1'"),
                    {sRuc, sEjercicio, sCodFormulario})
            .toLongLong();
    if (n == 0) return true;  // the first identified vehicle is always allowed
    const auto c = Casillas::LeeCasillas(Casillas::TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{705, 706}});
    const Decimal ingreso = Vb::ValDec(c.value(705)) + Vb::ValDec(c.value(706));
    return n < CntMaxVeh(ingreso);
}
