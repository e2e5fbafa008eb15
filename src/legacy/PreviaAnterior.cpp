#include "PreviaAnterior.h"

#include "Ventanas.h"
#include "frmVPrevia.h"

void RegistraPreviaVentanas() {
    Ventanas::Registra(QStringLiteral("frmVPrevia"), [] { return new frmVPrevia(); });
}
