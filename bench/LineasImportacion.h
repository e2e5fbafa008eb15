#pragma once
// Import files of any length for the benchmarks: line i of a rental file and
// of a trial balance over the installed chart.
#include <QByteArray>
#include <QFile>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>

#include "Base.h"
#include "importacion/Importacion.h"
#include "importacion/InformeImportacion.h"

namespace Bench {

// A RUC of the number i: ten digits and the check digit.
inline QString RucDe(int i) {
    const QString cuerpo = QStringLiteral("20%1").arg(i % 100000000, 8, 10, QLatin1Char('0'));
    static const int pesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    for (int k = 0; k < 10; ++k) suma += cuerpo[k].digitValue() * pesos[k];
    const int d = 11 - suma % 11;
    return cuerpo + QString::number(d == 10 ? 0 : d == 11 ? 1 : d);
}

// Rentals: vehicles, real estate and concessions, lessors by RUC and DNI.
inline QByteArray LineaAlquiler(int i) {
    switch (i % 3) {
        case 0:
            return (QStringLiteral("6|") + RucDe(i) + QStringLiteral("|%1|1|1|ABC%2|").arg(1000 + i % 5000).arg(i % 1000)).toLatin1();
        case 1:
            return QStringLiteral("1|%1|%2|2|||").arg(10000000 + i % 89999999).arg(i % 7000).toLatin1();
        default:
            return (QStringLiteral("6|") + RucDe(i) + QStringLiteral("|%1|3|2|CONCESION %2|").arg(i % 90000).arg(i)).toLatin1();
    }
}

// The balance-sheet and result accounts of the installed chart of plan "2",
// with their types ("1" balance sheet, "2" result).
struct PlanCuentas {
    QStringList codigos;
    QStringList tipos;
    static PlanCuentas Lee() {
        PlanCuentas p;
        QSqlQuery q = dbBase.Consulta(
            QStringLiteral("SELECT codigo, indica FROM FQVLBALCUEN WHERE plan = '2' AND indica IN ('1', '2') ORDER BY codigo"));
        while (q.next()) p.codigos << q.value(0).toString(), p.tipos << q.value(1).toString();
        return p;
    }
};

// Trial balance: the chart's accounts in turn, balance-sheet accounts with
// initial balances, result accounts without.
inline QByteArray LineaBalance(const PlanCuentas& plan, int i) {
    const int k = i % static_cast<int>(plan.codigos.size());
    const QByteArray inicial =
        plan.tipos[k] == QLatin1String("2") ? "|" : QByteArray::number(i % 9000) + "|" + QByteArray::number(i % 700);
    return plan.codigos[k].toLatin1() + "|" + inicial + "|" + QByteArray::number(i % 50000) + "|" +
           QByteArray::number(i % 40000) + "|" + QByteArray::number(i % 30) + "|" + QByteArray::number(i % 20) + "|1|2|";
}

// Writes lines 0 to `lineas` - 1 of `f`, each ended by CR LF.
inline bool EscribeLineas(const QString& ruta, int lineas, const std::function<QByteArray(int)>& f) {
    QFile out(ruta);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QByteArray bloque;
    for (int i = 0; i < lineas; ++i) {
        bloque += f(i);
        bloque += "\r\n";
        if (bloque.size() > (1 << 20)) out.write(bloque), bloque.clear();
    }
    out.write(bloque);
    return out.error() == QFileDevice::NoError;
}

// The import of a file of `campos` fields a line as the import windows run
// it, without the window: shape check, report registered in the same
// transaction as the lines of `tipo` (the accepted ones kept). True when they
// were kept; `adicionados` gets the lines added.
inline bool ImportaArchivo(const QString& archivo, int campos, Importacion::TipoLinea& tipo, const QString& ruc,
                           int* adicionados) {
    Importacion::LectorLineas lector;
    if (!lector.Abre(archivo)) return false;
    if (Importacion::RevisaForma(lector, {campos, false}).falla != Importacion::FallaForma::Ninguna) return false;
    Transaccion t;
    Importacion::InformeImportacion informe;
    if (!informe.Abre(QStringLiteral("RPJ113"), ruc, {QStringLiteral("T"), QString(), QString()})) return false;
    const auto r = Importacion::ImportaLineas(lector, campos, tipo, informe);
    if (!informe.Cierra() || r.estado != Importacion::Estado::Terminado || !t.Confirma()) {
        informe.Descarta();
        std::fprintf(stderr, "%s: not kept (%d refused, %s)\n", qPrintable(archivo), r.conteos.rechazados, qPrintable(r.error));
        return false;
    }
    *adicionados = r.conteos.adicionados;
    return true;
}

}  // namespace Bench
