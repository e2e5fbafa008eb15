#include "Bancos.h"

#include <QSqlQuery>

#include "Base.h"
#include "Vb.h"

QString DescBanco(const QString& codigo) {
    const QVariant f = dbBase.Valor(
        QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero='004' AND Argumento=?"), {codigo});
    return Vb::Mid(Vb::Texto(f), 38, 12).trimmed();
}

QList<QPair<QString, QString>> ListaBancos() {
    QList<QPair<QString, QString>> bancos;
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero='004' ORDER BY Argumento"));
    while (q.next()) {
        const QString codigo = Vb::Texto(q.value(0)).trimmed();
        if (codigo.isEmpty() || codigo == QLatin1String("00")) continue;
        bancos.append({codigo, Vb::Mid(Vb::Texto(q.value(1)), 1, 36).trimmed()});
    }
    return bancos;
}
