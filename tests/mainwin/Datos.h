#pragma once
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Small fixtures of returns for the list tests: taxpayers, users, working
// returns and their sent copies, written straight into the test's database.
namespace Datos {

// Creates a stored table with the declaration key and its history copy
// (with correl) when the installation does not have them.
void AseguraTabla(const QString& tabla);
// Inserts a row; columns not given that refuse nulls get a filler value.
void Inserta(const QString& tabla, const QVariantMap& valores, bool reemplaza = false);
int Cuenta(const QString& tabla, const QString& ruc, const QString& correl = QString());

void Contribuyente(const QString& ruc, const QString& nombre, const QString& usuario);
void Usuario(const QString& usuario, const QString& tipo);
// A working return: CAB (estado) and one DET row, plus a row in each extra table.
void Declaracion(const QString& ruc, const QString& estado = QStringLiteral("0"),
                 const QStringList& otras = {});
// A sent copy: the working return's rows of each table copied to its history
// table under correl, HCAB with order number, ISO send date and control.
void Envia(const QString& ruc, const QString& correl, const QString& fechaIso, const QStringList& tablas,
           const QString& norden = QStringLiteral("0"));

}  // namespace Datos
