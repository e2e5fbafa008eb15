// Sheet five of the preview: the loss carry-forward table and the list of
// expenses with non-domiciled persons, which runs on over up to four sheets.
#include "Decimal.h"
#include "Direcciones.h"
#include "Globales.h"
#include "HojasPrevia.h"
#include "Parametros.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

// Entries of the list: 13 on the first sheet, 24 on each continuation
// sheet, 109 at the most; a sheet starts before these entries.
constexpr int kNuevaHoja[] = {14, 38, 62, 86};
constexpr int kMaximo = 109;

QString Importe(const QString& valor) {
    return oUtilidad.AlineaDerecha(Vb::Formato(valor, QStringLiteral("###,###,###,###")), 15);
}

}  // namespace

void HojasPrevia::pHoja5() {
    int h = 4;
    iUltimaHoja = 4;
    int y = 350, t = 300;
    Salto();
    Texto(300, y, QStringLiteral("PERDIDA TRIBUTARIA COMPENSABLE DE EJERCICIOS ANTERIORES"), true,
          iTamanoLetra, h);
    Caja(150, t, 11000, t + 270, h);
    y += 270;
    t += 270;
    // The two cells hold their two heading lines and end where the next
    // title's box begins, so that no rule of theirs crosses that title.
    Texto(200, y, QStringLiteral("   Año"), h);
    Caja(150, t, 1350, t + 540, h);
    Texto(1700, y, QStringLiteral("Importe consignado"), h);
    Texto(1700, y + 270, QStringLiteral("en la DDJJ anual"), h);
    Caja(1350, t, 3800, t + 540, h);
    y += 540;
    t += 540;

    Texto(300, y, QStringLiteral("GASTOS REALIZADOS CON NO DOMICILIADOS "), true, iTamanoLetra, h);
    Caja(150, t, 11000, t + 270, h);
    y += 270;
    t += 270;
    Texto(700, y, QStringLiteral("Beneficiario"), h);
    Caja(150, t, 3350, t + 540, h);
    Texto(6500, y, QStringLiteral("Domicilio"), h);
    Caja(3350, t, 11000, t + 540, h);
    Caja(3350, t + 270, 11000, t + 540, h);
    Caja(3350, t + 270, 6500, t + 540, h);
    Texto(4400, y + 270, QStringLiteral("Pais"), h);
    Texto(8100, y + 270, QStringLiteral("Dirección"), h);
    y += 540;
    t += 540;
    Caja(1500, t, 9300, t + 540, h);
    Texto(1900, y, QStringLiteral("Identificación Tributaria"), h);
    Caja(1500, t, 5000, t + 540, h);
    Texto(5500, y, QStringLiteral("Gastos y/o costo Anual (solo"), h);
    Texto(6200, y + 270, QStringLiteral("mayores a 3 UIT)"), h);
    Texto(9450, y + 270, QStringLiteral("Monto Retenido"), h);
    Caja(1500, t + 540, 9300, t + 1080, h);
    Caja(1500, t + 540, 3000, t + 1080, h);
    Texto(2000, y + 540, QStringLiteral("Tipo"), h);
    Texto(1750, y + 810, QStringLiteral("Documento"), h);
    Texto(3350, y + 540, QStringLiteral("Nro. Documento"), h);
    Caja(1500, t + 540, 5000, t + 1080, h);
    Caja(1500, t + 540, 7200, t + 1080, h);
    Texto(5450, y + 540, QStringLiteral("No Sujeto a"), h);
    Texto(5450, y + 810, QStringLiteral("Retención S/ "), h);
    Texto(7700, y + 540, QStringLiteral("Sujeto a"), h);
    Texto(7700, y + 810, QStringLiteral("Retención"), h);
    Caja(9300, t, 11000, t + 1080, h);
    y += 810;
    t += 810;

    // The table keeps the beneficiary's name in `referencia` and the address
    // in the address columns of the entry dialog. It records only expenses
    // not subject to withholding: the amount subject to withholding and the
    // amount withheld have no column, so they print blank and add nothing.
    QVariantList v;
    const QString tabla = bHistorico ? QStringLiteral("HFQVUNODOMIC") : QStringLiteral("FQVUNODOMIC");
    sSql = QStringLiteral("SELECT * FROM ") + tabla + Filtro(sRuc, sEjercicio, sCodFormulario, &v) +
           QStringLiteral(" ORDER BY referencia");
    QSqlQuery q = Consulta(sSql, v);
    int n = 0;
    Decimal noSujeto;
    while (q.next()) {
        if (n == 32767) LanzaErrorPrevia(6);
        ++n;
        for (int umbral : kNuevaHoja) {
            if (n != umbral) continue;
            Salto();
            iUltimaHoja = static_cast<short>(++h);
            y = 350;
            t = 300;
        }
        if (n > kMaximo) continue;
        y += 270;
        t += 270;
        const QString pais = DescParam(QStringLiteral("976"), Campo(q, "cod_pais"), 27, 1);
        const QString direccion = ComponeDireccion([&](const char* c) { return Campo(q, c); });
        Texto(250, y, oUtilidad.AlineaIzquierda(Campo(q, "referencia"), 25), h);
        Texto(3400, y, oUtilidad.AlineaIzquierda(pais, 25), h);
        Texto(6700, y, oUtilidad.AlineaIzquierda(direccion, 30), h);
        y += 270;
        t += 270;
        const QString monto = Campo(q, "mto_no_retencion");
        Texto(1500, y, oUtilidad.AlineaIzquierda(Campo(q, "tipo_doc"), 15), h);
        Texto(3200, y, oUtilidad.AlineaIzquierda(Campo(q, "nro_doc"), 15), h);
        Texto(5300, y, Importe(monto), h);
        Texto(7300, y, Importe(QString()), h);
        Texto(9100, y, Importe(QString()), h);
        noSujeto += Vb::ValDec(Vb::Formato(monto, QStringLiteral("##############0")));
    }
    // Past 110 rows the list has no totals line (the 110th is read, not drawn).
    if (n > kMaximo + 1) return;
    y += 540;
    t += 540;
    const QString picture = QStringLiteral("###,###,###,##0");
    Texto(300, y, QStringLiteral("TOTALES:"), h);
    Texto(5300, y, oUtilidad.AlineaDerecha(Vb::Formato(noSujeto, picture), 15), h);
    const QString cero = oUtilidad.AlineaDerecha(Vb::Formato(Decimal(), picture), 15);
    Texto(7300, y, cero, h);
    Texto(9100, y, cero, h);
}
