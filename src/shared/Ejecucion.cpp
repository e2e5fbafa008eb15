#include "Ejecucion.h"

#include "CursorOcupado.h"
#include "Mensajes.h"

void EjecutaOFalla(const QString& sql, const QVariantList& valores, int* filas) {
    const ErrorSQL e = dbBase.Ejecuta(sql, valores, filas);
    if (e.Hay()) throw FalloSQL{e};
}

QSqlQuery ConsultaOFalla(const QString& sql, const QVariantList& valores) {
    ErrorSQL e;
    QSqlQuery q = dbBase.Consulta(sql, valores, &e);
    if (e.Hay()) throw FalloSQL{e};
    return q;
}

QVariant ValorOFalla(const QString& sql, const QVariantList& valores) {
    ErrorSQL e;
    QVariant v = dbBase.Valor(sql, valores, &e);
    if (e.Hay()) throw FalloSQL{e};
    return v;
}

bool EjecutaEnTransaccion(const std::function<void()>& escribe) {
    try {
        Transaccion t;
        // Without its transaction each statement would stand on its own.
        if (!t.Activa()) throw FalloSQL{t.Error()};
        escribe();
        if (!t.Confirma()) throw FalloSQL{t.Error()};
        return true;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return false;
    }
}

void MuestraFallo(const FalloSQL& f) {
    Mensajes::Muestra(QStringLiteral("Error Número : %1").arg(f.error.numero) + u'\n' + f.error.texto, Msg::Critico,
                      QStringLiteral("Error al Ejecutar Sentencia SQL"));
}

bool EnTransaccion(const std::function<void()>& trabajo) {
    CursorOcupado ocupado;
    return EjecutaEnTransaccion(trabajo);
}
