// The calculation routines of the declaration that read the return's rows.
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "Base.h"
#include "CalculoDeclaracion.h"
#include "Globales.h"
#include "Vb.h"

using namespace Casillas;

namespace {

// Casilla sets as SQL conditions on val(casilla); built from constants only.
QString CondicionCasillas(const QList<QPair<int, int>>& rangos) {
    QStringList partes;
    for (const auto& r : rangos)
        partes << (r.first == r.second ? QStringLiteral("val(casilla) = %1").arg(r.first)
                                       : QStringLiteral("val(casilla) BETWEEN %1 AND %2").arg(r.first).arg(r.second));
    return QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

const QString kClave = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");

}  // namespace

void CalculoDeclaracion::Calcular103105(const QString& cas) {
    QList<QPair<int, int>> rangos;
    if (cas == QLatin1String("103")) {
        rangos = {{520, 546}, {590, 590}, {294, 294}, {727, 742}};
        rangos += bHistorico ? QList<QPair<int, int>>{{747, 749}} : QList<QPair<int, int>>{{744, 749}};
    } else {
        rangos = {{547, 554}, {600, 600}, {743, 743}, {750, 752}};
    }
    QString sql = QStringLiteral("SELECT i_valor FROM ") + (bHistorico ? QStringLiteral("HDET") : QStringLiteral("DET")) +
                  kClave + QStringLiteral(" AND ") + CondicionCasillas(rangos);
    QVariantList v = {sRuc.trimmed(), sEjercicio, sCodFormulario};
    if (bHistorico) {
        sql += QStringLiteral(" AND correl = ?");
        v << sCorrel;
    }
    ErrorSQL e;
    const QList<QVariantList> filas = dbBase.Repetida(sql, v, &e);
    if (e.Hay()) return;
    Decimal total;
    for (const QVariantList& f : filas) total += Vb::ValDec(Vb::Texto(f[0]));
    m.FijaTexto(cas.toInt(), !filas.isEmpty() ? Formato(total, kMonto) : QString());
}

void CalculoDeclaracion::Calcular108(const QString& cas) {
    if (bCargando) return;
    // The compensation casillas of the 17 years of origin, 2002 to 2018.
    static const QList<int> compensadas = {885, 886, 887, 888, 890, 892, 894, 897, 899,
                                           862, 864, 866, 868, 834, 836, 838, 842};
    const QVariantList clave = {sRuc.trimmed(), sEjercicio, sCodFormulario};
    ErrorSQL e;
    const QList<QVariantList> filas = dbBase.Repetida(
        QStringLiteral("SELECT casilla, i_valor FROM TMPFQVWDET") + kClave + QStringLiteral(" AND ") +
            CondicionCasillas({{833, 842}, {861, 868}, {881, 894}, {896, 899}}),
        clave, &e);
    QHash<int, Decimal> valores;
    for (const QVariantList& f : filas) valores[Vb::Val(Vb::Texto(f[0]))] += Vb::ValDec(Vb::Texto(f[1]));
    Decimal saldo;
    for (int c : PerdidasAnteriores()) {
        const Decimal v = valores.value(c);
        bPerdidaAnterior[c] = !v.EsCero();
        saldo += v.Abs();
    }
    TxtCasilla884 = valores.contains(884) ? Formato(valores.value(884), kMonto) : QString();
    TxtTotalSaldo = Formato(saldo, kMonto);
    if (!m.Valor(107).EsCero()) {
        // A year closing with a loss compensates nothing.
        m.FijaTexto(cas.toInt(), Formato(Decimal(0), kParentesis));
        QStringList marcas;
        QVariantList v = clave;
        for (int c : compensadas) {
            marcas << QStringLiteral("?");
            v << QString::number(c);
        }
        dbBase.Repetida(QStringLiteral("UPDATE TMPFQVWDET SET i_valor = '0'") + kClave + QStringLiteral(" AND casilla IN (") +
                            marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                        v);
    }
    Refresca();
}

// 126, 128, 130 and 131: the monthly assistant rows of the exercise and the
// first four months of the next year; for 131 from April, the months its
// assistant shows and totals.
void CalculoDeclaracion::CalcularMensual(int casilla) {
    const QString tipo = casilla == 126 ? QStringLiteral("7")
                         : casilla == 128 ? QStringLiteral("4")
                         : casilla == 130 ? QStringLiteral("8")
                                          : QStringLiteral("9");
    const QString suma = casilla == 128 ? QStringLiteral("saluti, compen, otrcre, pago_r, pago_iean, pago_iean_r")
                                        : QStringLiteral("saluti");
    QStringList marcas;
    QVariantList v = {tipo};
    const int anio = sEjercicio.toInt();
    for (int i = casilla == 131 ? 3 : 0; i < 16; ++i) {
        marcas << QStringLiteral("?");
        v << QStringLiteral("%1%2").arg(anio + i / 12).arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
    }
    ErrorSQL e;
    const QList<QVariantList> filas =
        dbBase.Repetida(QStringLiteral("SELECT ") + suma + QStringLiteral(" FROM TMPACTA WHERE tipo_asist = ? AND per_pag IN (") +
                            marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                        v, &e);
    if (e.Hay()) return;
    Decimal total;
    for (const QVariantList& f : filas)
        for (const QVariant& x : f) total += Vb::ValDec(Vb::Texto(x));
    if (total < Decimal(0)) total = Decimal(0);
    m.FijaTexto(casilla, !filas.isEmpty() ? Formato(total, kParentesis) : QString());
}

static void SaldoActivos(CalculoDeclaracion& c, const QString& tabla, const QString& cas, const char* patron) {
    QString sql = QStringLiteral("SELECT claseact, saldofin FROM ") + (c.bHistorico ? QStringLiteral("H") : QString()) +
                  tabla + kClave + QStringLiteral(" AND casilla = ?");
    QVariantList v = {c.sRuc.trimmed(), sEjercicio, sCodFormulario, cas};
    if (c.bHistorico) {
        sql += QStringLiteral(" AND correl = ?");
        v << c.sCorrel;
    }
    ErrorSQL e;
    QSqlQuery q = dbBase.Consulta(sql, v, &e);
    if (e.Hay()) return;
    QHash<int, Decimal> clases;
    bool hay = false;
    while (q.next()) {
        hay = true;
        const int clase = static_cast<int>(Vb::Val(Vb::Texto(q.value(0))));
        if (clase >= 1 && clase <= 10) clases[clase] = Vb::ValDec(Vb::Texto(q.value(1)));
    }
    Decimal total;
    for (const Decimal& d : clases) total += d;
    c.m.FijaTexto(cas.toInt(), hay ? Formato(total, patron) : QString());
}

void CalculoDeclaracion::Calcular317417(const QString& cas) {
    SaldoActivos(*this, QStringLiteral("FQVGMOV_IME"), cas, "######,###,###,##0");
}

void CalculoDeclaracion::Calcular328428(const QString& cas) {
    SaldoActivos(*this, QStringLiteral("FQVGMOVDA_IME"), cas, kParentesis);
}

// The value of a yearly parameter in force for a year: the row of the latest
// year not after it; "" when none is early enough.
static QString ParametroAnual(const QString& numero, const QString& anio) {
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT substr(Argumento, 1, 4) AS PER, trim(Funcion) FROM PARAM WHERE "
                                                 "Numero = ? AND substr(Argumento, 1, 4) <= ? ORDER BY substr(Argumento, 1, 4)"),
                                  {numero, anio});
    QString r;
    while (q.next()) r = Vb::ValDec(Vb::Texto(q.value(1)).trimmed()).Texto();
    return r;
}

void CalculoDeclaracion::CargaUIT(const QString& anio) { sUIT = ParametroAnual(QStringLiteral("404"), anio); }
void CalculoDeclaracion::CargaUIT2() { sUITEjercicio = ParametroAnual(QStringLiteral("404"), sEjercicio); }
void CalculoDeclaracion::CargaRMV() { sRMV = ParametroAnual(QStringLiteral("982"), sEjercicio); }
