#pragma once
#include <QString>

// Short name of a bank (parameter 004, Funcion 38-49, trimmed); "" when the
// parameters hold no such bank. Used by the declaration report and the summary.
QString DescBanco(const QString& codigo);
