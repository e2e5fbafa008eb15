#include "DetalleAsistentes.h"

#include "Base.h"
#include "DetCasillas.h"
#include "EntradaCasillas.h"
#include "Globales.h"
#include "importacion/PagosMensuales.h"

namespace Casillas {

namespace {
const QString kClave = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");

// A fixed-asset annex's class rows, as its window keeps them.
RangosCasilla RangosActivos(int n) {
    switch (n) {
    case 317: return {{318, 319}, {321, 324}, {395, 398}};
    case 380: return {{601, 609}, {300, 300}};
    case 381: return {{611, 619}, {310, 310}};
    case 382: return {{621, 629}, {320, 320}};
    case 328: return {{555, 559}, {594, 598}};
    case 383: return {{631, 639}, {330, 330}};
    default: return {};
    }
}
}  // namespace

RangosCasilla RangosDetalle(int n, TablaCasillas* tabla) {
    TablaCasillas t = TablaCasillas::DET;
    RangosCasilla r;
    switch (n) {
    case 103: r = {{520, 546}, {590, 590}, {294, 294}, {727, 742}, {744, 749}}; break;
    case 105: r = {{547, 554}, {600, 600}, {743, 743}, {750, 752}}; break;
    case 127: r = {{202, 204}}; break;
    case 108:
        t = TablaCasillas::TMPFQVWDET;
        r = {{881, 894}, {896, 899}, {861, 868}, {833, 838}, {841, 842}};
        break;
    case 464:
        t = TablaCasillas::TMPFQVWDET;
        r = {{755, 778}, {591, 597}, {511, 516}, {791, 797}};
        break;
    case 876:
        // The vehicles' net income: its data, its limits and its months.
        t = TablaCasillas::TMPFQVWDET;
        r = {{701, 709}, {713, 713}, {715, 716}};
        break;
    default: r = RangosActivos(n); break;
    }
    if (tabla) *tabla = t;
    return r;
}

void BorraDetalleAsistente(const QString& ruc, int n) {
    if (!EsAsistente(n)) return;
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario};
    const QString casilla = QString::number(n);
    if (const QString tipo = Importacion::PagosMensuales::TipoDeCasilla(n); !tipo.isEmpty()) {
        EjecutaSQL(QStringLiteral("DELETE FROM TMPACTA WHERE TIPO_ASIST = ?"), {tipo});
        return;
    }
    switch (n) {
    case 123:
        // The foreign-source table keeps its casilla as a number.
        EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVURTAFTEEXT") + kClave + QStringLiteral(" AND casilla = ?"),
                   clave + QVariantList{n});
        return;
    case 125:
    case 129:
    case 136:
        EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVWCREDITOS") + kClave + QStringLiteral(" AND casilla = ?"),
                   clave + QVariantList{casilla});
        return;
    case 227: EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVXDONAC"), {}); return;
    case 278:
        EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVKREOEMP") + kClave + QStringLiteral(" AND casilla = ?"),
                   clave + QVariantList{casilla});
        return;
    case 301:
    case 303:
    case 304:
    case 335:
    case 337:
    case 361:
    case 362:
    case 364:
    case 365:
    case 367:
    case 404:
    case 405:
    case 407:
    case 408:
        // The balance-sheet accounts' counterparts.
        EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVGCASEF") + kClave + QStringLiteral(" AND casilla = ?"),
                   clave + QVariantList{casilla});
        return;
    case 105:
        // The deductions' own lists: the Amazonía investment and the credits of 105.
        EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVGDETVAR") + kClave + QStringLiteral(" AND casilla = '150'"), clave);
        EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVWCREDITOS") + kClave + QStringLiteral(" AND casilla = '105'"), clave);
        break;
    default: break;
    }
    TablaCasillas tabla = TablaCasillas::DET;
    const RangosCasilla rangos = RangosDetalle(n, &tabla);
    if (rangos.isEmpty()) return;
    const QString nombre = tabla == TablaCasillas::DET ? QStringLiteral("DET") : QStringLiteral("TMPFQVWDET");
    for (const auto& [desde, hasta] : rangos)
        EjecutaSQL(QStringLiteral("DELETE FROM ") + nombre + kClave + QStringLiteral(" AND val(casilla) BETWEEN ? AND ?"),
                   clave + QVariantList{desde, hasta});
    if (n == 876)
        EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVTDETBAS") + kClave + QStringLiteral(" AND cas_adi = '706' AND tipo = 'V'"),
                   clave);
    // The monthly bases of the additions and deductions go with their rows.
    if (n == 103 || n == 105)
        for (const auto& [desde, hasta] : rangos)
            EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVTDETBAS") + kClave + QStringLiteral(" AND val(cas_adi) BETWEEN ? AND ?"),
                       clave + QVariantList{desde, hasta});
}

}  // namespace Casillas
