#include "AsistentesVentanas.h"

#include "AsistenteAdicDeduc.h"
#include "AsistenteMensual.h"
#include "FrmAnexo108.h"
#include "frmAdicDeduc.h"
#include "frmAdicDeducOtros.h"
#include "frmExesoRem.h"
#include "frmMinOtros.h"
#include "frmPerGan.h"
#include "frmPerGan2015.h"
#include "frmSaldoFavorEjercAnt.h"
#include "frmcostos.h"

void RegistraAsistentesVentanas() {
    Ventanas::Registra(QStringLiteral("FrmAnexo128"), [] { return new FrmAnexo128; });
    Ventanas::Registra(QStringLiteral("FrmAnexo130"), [] { return new FrmAnexo130; });
    Ventanas::Registra(QStringLiteral("FrmAnexo126"), [] { return new FrmAnexo126; });
    Ventanas::Registra(QStringLiteral("FrmAnexo131"), [] { return new FrmAnexo131; });
    Ventanas::Registra(QStringLiteral("frmSaldoFavorEjercAnt"), [] { return new frmSaldoFavorEjercAnt; });
    Ventanas::Registra(QStringLiteral("FrmAnexo108"), [] { return new FrmAnexo108; });
    Ventanas::Registra(QStringLiteral("FrmAnexo103"), [] { return new FrmAnexo103; });
    Ventanas::Registra(QStringLiteral("FrmAnexo105"), [] { return new FrmAnexo105; });
    Ventanas::Registra(QStringLiteral("frmAdicDeduc"), [] { return new frmAdicDeduc; });
    Ventanas::Registra(QStringLiteral("frmAdicDeducOtros"), [] { return new frmAdicDeducOtros; });
    Ventanas::Registra(QStringLiteral("frmExesoRem"), [] { return new frmExesoRem; });
    Ventanas::Registra(QStringLiteral("frmMinOtros"), [] { return new frmMinOtros; });
    Ventanas::Registra(QStringLiteral("frmcostos"), [] { return new frmcostos; });
    Ventanas::Registra(QStringLiteral("frmPerGan2015"), [] { return new frmPerGan2015; });
    Ventanas::Registra(QStringLiteral("frmPerGan"), [] { return new frmPerGan; });
}
