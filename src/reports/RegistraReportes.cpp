#include "Anexos.h"
#include "AsistentesImpresos.h"
#include "FrmTipPrnR.h"
#include "frmImpxPag.h"
#include "frmPreview.h"

void RegistraReportesVentanas() {
    Ventanas::Registra(QStringLiteral("FrmTipPrnR"), [] { return new FrmTipPrnR; });
    Ventanas::Registra(QStringLiteral("frmImpxPag"), [] { return new frmImpxPag; });
    Ventanas::Registra(QStringLiteral("frmPreview"), [] { return new frmPreview; });
    FijaImpresorDirecto([](QDialog* visor, const QString& archivo, const QString& tipo) {
        if (auto* v = qobject_cast<frmPreview*>(visor)) v->pDesencripta(archivo, tipo);
    });
    FijaImpresorAsistente(ImprimeAsistenteDeclaracion);
}
