#pragma once
// The journal of the work tables kept by BaseDatos (private to the database layer).
#include <QHash>
#include <QList>
#include <QStringList>

#include "Base.h"

struct BaseDatos::DiarioTrabajo {
    QList<Escritura> escrituras;
    QList<int> marcas;         // where each open transaction level began
    qint64 confirmadosAntes = 0;  // the rows counted as changes when it began
    QHash<QString, QStringList> columnas;
};
