#pragma once
#include <QDate>
#include <QString>

// Checks on texts the user types; no database access, no messages.

// Whether a "dd/mm/yyyy" date is today or earlier (parts that are not numbers
// read as 0). Today is given by the caller's clock.
bool ValidaFechaNoFutura(const QString& fecha, const QDate& hoy = QDate::currentDate());

// Whether the parts of an address fit together: "" when they do, else the
// message to show. Fields in the order of the address columns.
QString ValidaDireccion(const QString& numero, const QString& kilometro, const QString& manzana,
                        const QString& interior, const QString& departamento, const QString& lote,
                        const QString& referencia);

// Whether an e-mail address is acceptable (judged trimmed and in lower case).
bool ValidaCorreo(QString correo);

// Whether a "dd/mm/yyyy" date is a real date of the exercise year (the
// shipping dates of exports, typed or imported).
bool FechaEnEjercicio(const QString& fecha, const QString& ejercicio);
