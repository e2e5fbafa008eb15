#include "ActivosVentanas.h"

#include "FrmAnexo317A.h"
#include "FrmAnexo328B.h"
#include "Ventanas.h"
#include "frmAsisCasillasEF.h"
#include "frmAsisCasillasEFIng.h"
#include "frmImportarCasEF.h"

void RegistraActivosVentanas() {
    Ventanas::Registra(QStringLiteral("FrmAnexo317A"), [] { return new FrmAnexo317A; });
    Ventanas::Registra(QStringLiteral("FrmAnexo328B"), [] { return new FrmAnexo328B; });
    Ventanas::Registra(QStringLiteral("frmAsisCasillasEF"), [] { return new frmAsisCasillasEF; });
    Ventanas::Registra(QStringLiteral("frmAsisCasillasEFIng"), [] { return new frmAsisCasillasEFIng; });
    Ventanas::Registra(QStringLiteral("frmImportarCasEF"), [] { return new frmImportarCasEF; });
}
