#pragma once
#include <QList>
#include <QPair>
#include <QString>

// Short name of a bank (parameter 004, Funcion 38-49, trimmed); "" when the
// parameters hold no such bank. Used by the declaration report and the summary.
QString DescBanco(const QString& codigo);

// The banks a payment by cheque can name: (code, long name) of each bank of
// parameter 004 in code order, the code "00" left out as the look-up leaves it.
QList<QPair<QString, QString>> ListaBancos();
