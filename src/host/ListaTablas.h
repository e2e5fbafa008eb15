#pragma once
#include <QString>

namespace Anfitrion {

// Puts the list of tables of a return that ships with the installation
// (envQVZ.txt) in the installation's TMP folder, where the installer reads it.
// A list already there is left as it is.
bool CopiaListaTablas(const QString& carpetaTmp, QString* error = nullptr);

}  // namespace Anfitrion
