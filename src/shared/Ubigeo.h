#pragma once
#include <QString>

// Names of a six-digit ubigeo code: department (first two digits, parameter
// 030), province (first four, 031) and district (all six, 001).

QString DesDepartamento(const QString& codigo);  // Funcion 1-25, trimmed; "" without a row
QString DesProvincia(const QString& codigo);     // Funcion 1-30, trimmed
QString DesDistrito(const QString& codigo);      // Funcion 1-30, trimmed

// "DEPARTAMENTO-PROVINCIA-DISTRITO" (each name cut to 26, 26 and 31
// characters); "" for a blank code. A missing row gives "" for its part.
QString DesUbigeo(const QString& codigo);
