#include "balance/BalanceComprobacion.h"

#include <QSqlQuery>

#include "Ejecucion.h"
#include "Globales.h"
#include "TextoWin.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace Balance {

const QStringList& Montos() {
    static const QStringList k = {"saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h",
                                  "suma_mayor_d", "suma_mayor_h", "saldo_deudor", "saldo_acreed",
                                  "tran_cance_d", "tran_cance_h", "cuenta_bal_a", "cuenta_bal_p",
                                  "result_nat_p", "result_nat_g", "impli_niif_d", "impli_niif_h"};
    return k;
}

const QStringList& Entrados() {
    static const QStringList k = {"saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h",
                                  "tran_cance_d", "tran_cance_h", "impli_niif_d", "impli_niif_h"};
    return k;
}

QString CuentaResultado(const QString& plan) {
    return plan == QLatin1String("1") ? QStringLiteral("891") : QStringLiteral("89");
}

QString PlanCatalogo(const QString& plan) {
    const QVariant hay = dbBase.Valor(QStringLiteral("SELECT 1 FROM FQVLBALCUEN WHERE formulario = ? AND plan = ?"),
                                      {sCodFormulario, plan});
    return hay.isValid() ? plan : QStringLiteral("2");
}

void LlenaCuentas(const QString& plan, bool conResultado) {
    const QString catalogo = PlanCatalogo(plan);
    EjecutaOFalla(QStringLiteral("DELETE FROM TMPFQVUBALANCE"));
    QString sql = QStringLiteral(
        "INSERT INTO TMPFQVUBALANCE (codigo, descrip) SELECT codigo, substr(trim(descrip), 1, 80) FROM FQVLBALCUEN "
        "WHERE formulario = ? AND plan = ?");
    QVariantList v = {sCodFormulario, catalogo};
    if (!conResultado) {
        // The plan's result account, and the chart's own when it stands in for another plan.
        sql += QStringLiteral(" AND codigo <> ? AND codigo <> ?");
        v << CuentaResultado(plan) << CuentaResultado(catalogo);
    }
    EjecutaOFalla(sql + QStringLiteral(" ORDER BY codigo"), v);
}

QHash<QString, QString> TiposCuenta(const QString& plan) {
    QHash<QString, QString> tipos;
    QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT codigo, indica FROM FQVLBALCUEN WHERE formulario = ? AND plan = ?"),
                                 {sCodFormulario, PlanCatalogo(plan)});
    while (q.next()) tipos.insert(Vb::Texto(q.value(0)).toUpper(), Vb::Texto(q.value(1)));
    return tipos;
}

QString TipoCuenta(const QString& codigo, const QString& plan) {
    return Vb::Texto(ValorOFalla(QStringLiteral("SELECT indica FROM FQVLBALCUEN WHERE codigo = ? AND formulario = ? AND plan = ?"),
                                 {codigo, sCodFormulario, PlanCatalogo(plan)}));
}

Totales TotalesBalance() {
    Totales t{};
    QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT ") + Montos().join(QStringLiteral(", ")) +
                                 QStringLiteral(" FROM TMPFQVUBALANCE"));
    while (q.next())
        for (int i = 0; i < 16; ++i) t[static_cast<size_t>(i)] += Vb::ValDec(Vb::Texto(q.value(i))).RedondeaPar(4);
    return t;
}

bool ExisteBalance() {
    QStringList alguno;
    for (const QString& c : Entrados()) alguno << c + QStringLiteral(" <> ''");
    return ValorOFalla(QStringLiteral("SELECT 1 FROM TMPFQVUBALANCE WHERE ") + alguno.join(QStringLiteral(" OR ")))
        .isValid();
}

Resultado ResultadoEjercicio(const Totales& t) {
    const Decimal& activo = t[10];
    const Decimal& pasivo = t[11];
    const Decimal& perdidas = t[12];
    const Decimal& ganancias = t[13];
    const QString cero = QStringLiteral("0");
    const QString balance = (activo - pasivo).Abs().Texto();
    const QString naturaleza = (perdidas - ganancias).Abs().Texto();
    Resultado r;
    r.c240 = activo > pasivo ? cero : balance;
    r.c241 = activo > pasivo ? balance : cero;
    r.c242 = perdidas > ganancias ? cero : naturaleza;
    r.c243 = perdidas > ganancias ? naturaleza : cero;
    return r;
}

QString NombreArchivo(const QString& ruc) {
    return QStringLiteral("ZOV") + sCodFormulario + QStringLiteral("_") + ruc + QStringLiteral(".txt");
}

namespace {
QString B(int n) { return QString(n, u' '); }
}  // namespace

void ArchivoCabQVG(TextoWin::ArchivoTexto& archivo, const QString& ruc) {
    archivo.EscribeLinea(B(4) + QStringLiteral("TAVRO"));
    archivo.EscribeLinea(B(5) + sCodFormulario + B(90) + QStringLiteral("BALANCE DE COMPROBACION HISTORICO"));
    archivo.EscribeLinea(B(5) + QStringLiteral("RUC : ") + ruc);
    archivo.EscribeLinea();
    archivo.EscribeLinea(B(10) + B(8) + QStringLiteral("Saldos Iniciales") + B(6) + B(3) +
                         QStringLiteral("Movimiento del Ejercicio") + B(3) + B(8) + QStringLiteral("Sumas del Mayor") +
                         B(7) + B(6) + QStringLiteral("Saldos al 31/12/") + sEjercicio + B(4) +
                         QStringLiteral("Transferencias y Cancelaciones") + B(1) +
                         QStringLiteral("Ajuste por adecuación o Implicancia NIIF") + B(2) +
                         QStringLiteral("Cuentas de Balance") + B(7) + B(4) + QStringLiteral("Resultados por Naturaleza") +
                         B(1));
    const QString debeHaber1 = B(5) + QStringLiteral("Debe") + B(11) + QStringLiteral("Haber") + B(5);
    const QString debeHaber2 = B(4) + QStringLiteral("Debe") + B(10) + QStringLiteral("Haber") + B(7);
    archivo.EscribeLinea(B(3) + QStringLiteral("Cuenta ") + debeHaber1 + debeHaber2 + debeHaber1 + B(5) +
                         QStringLiteral("Deudor") + B(9) + QStringLiteral("Acreedor") + B(2) + debeHaber2 + B(10) +
                         QStringLiteral("Debe") + B(10) + QStringLiteral("Haber") + B(13) + B(1) +
                         QStringLiteral("Activo") + B(8) + QStringLiteral("Pasivo") + B(6) + B(4) +
                         QStringLiteral("Pérdidas") + B(7) + QStringLiteral("Ganancias") + B(2));
}

void ArchivoDetQVG(TextoWin::ArchivoTexto& archivo) {
    // The file's columns: the NIIF pair stands after the transfers, the
    // balance-sheet and result pairs last.
    static const QStringList kOrden = {"saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h",
                                       "suma_mayor_d", "suma_mayor_h", "saldo_deudor", "saldo_acreed",
                                       "tran_cance_d", "tran_cance_h", "impli_niif_d", "impli_niif_h",
                                       "cuenta_bal_a", "cuenta_bal_p", "result_nat_p", "result_nat_g"};
    QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT codigo, ") + kOrden.join(QStringLiteral(", ")) +
                                 QStringLiteral(" FROM TMPFQVUBALANCE ORDER BY codigo"));
    while (q.next()) {
        QString montos;
        for (int i = 0; i < 16; ++i) {
            montos += oUtilidad.AlineaDerecha(Vb::Texto(q.value(i + 1)), 15);
            if (i == 11) montos += B(6);
        }
        if (montos.trimmed().isEmpty()) continue;
        archivo.EscribeLinea(B(3) + oUtilidad.AlineaIzquierda(Vb::Texto(q.value(0)), 7) + montos);
    }
}

}  // namespace Balance
