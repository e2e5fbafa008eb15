#pragma once
#include <QString>

#include "Decimal.h"

// Casilla 712: the expense totals of the substitute vehicles over the
// substituted vehicles of the open return (ind_sustitucion "1"). 0 when there
// is none, or when the register cannot be read.
Decimal SumaGastoSustituidos(const QString& doc_id_d);
// The same sum as the vehicle form shows it: an empty text while no vehicle
// of the return is substituted, as the box was before anyone entered one.
QString TextoGastoSustituidos(const QString& doc_id_d);
