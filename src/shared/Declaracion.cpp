#include "Declaracion.h"

#include "Base.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Nombres.h"
#include "Vb.h"

QString IdCasilla(const QString& casilla) {
    const QString c = casilla.trimmed();
    return c == QLatin1String("180") || c == QLatin1String("181") ? QStringLiteral("05")
                                                                  : QStringLiteral("01");
}

QString TipoUsuario() {
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT tipo FROM CLAVES WHERE Usuario=?"), {sSysUser});
    if (!q.next()) return QStringLiteral("1");
    return Vb::Texto(q.value(0));
}

QString MensajeError(short codigo) {
    const QVariant v = dbBase.Valor(QStringLiteral("SELECT DescError FROM ERROR WHERE CodError=?"),
                                    {QStringLiteral("%1").arg(codigo, 4, 10, QLatin1Char('0'))});
    return Vb::Texto(v);
}

void BorraTablaDeclaracion(const QString& tabla, const QString& ruc, const QString& periodo,
                           const QString& formulario) {
    if (!Nombres::EsTablaConocida(tabla)) {
        // Shown as the statement error the engine would have given.
        const ErrorSQL e = Nombres::ErrorTabla(tabla);
        Mensajes::Muestra(QStringLiteral("Error Número : %1").arg(e.numero) + u'\n' + e.texto, Msg::Critico,
                          QStringLiteral("Error al Ejecutar Sentencia SQL"));
        return;
    }
    if (tabla.left(3).toUpper() == QLatin1String("TMP")) {
        EjecutaSQL(QStringLiteral("DELETE FROM ") + tabla);
        return;
    }
    EjecutaSQL(
        QStringLiteral("DELETE FROM %1 WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?")
            .arg(tabla),
        {ruc, periodo, formulario});
}
