#pragma once
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

#include "Base.h"

// A statement that failed inside a unit of work. Thrown by the runners below
// so that a user action with several statements stops at its first failure,
// rolls its transaction back (the Transaccion guard) and reports once.
struct FalloSQL {
    ErrorSQL error;
};

// Runs one action statement on dbBase; *filas gets the rows it changed.
void EjecutaOFalla(const QString& sql, const QVariantList& valores = {}, int* filas = nullptr);
// Runs a query on dbBase, positioned before its first row.
QSqlQuery ConsultaOFalla(const QString& sql, const QVariantList& valores = {});
// First column of the first row; an invalid QVariant when there is no row.
QVariant ValorOFalla(const QString& sql, const QVariantList& valores = {});

// Runs the statements of one user action as one transaction: a failure is
// rolled back and shown (MuestraFallo), and the result is false.
bool EjecutaEnTransaccion(const std::function<void()>& escribe);

// Shows a failure as EjecutaSQL shows a statement error ("Error Número : " n
// LF text under "Error al Ejecutar Sentencia SQL").
void MuestraFallo(const FalloSQL& f);

// The same under the busy pointer.
bool EnTransaccion(const std::function<void()>& trabajo);
