#pragma once
#include <QString>

// Private-profile access to KV000.INI, section "Options", as the programs of
// this system read and write it. Values are trimmed and cut at 254 characters;
// a missing file, section or key reads as "".
namespace Perfil {

// Folder where a bare "KV000.INI" is found: $XDG_CONFIG_HOME/orvanto
// (default ~/.config/orvanto).
QString CarpetaConfiguracion();
// Full path of KV000.INI in that folder.
QString RutaIni();

QString LeeValor(const QString& clave, const QString& seccion = QStringLiteral("Options"),
                 const QString& archivo = RutaIni());
// Writes or replaces one key; creates the file and its section when needed.
// A key whose line already reads "clave=valor" leaves the file untouched.
bool EscribeValor(const QString& clave, const QString& valor,
                  const QString& seccion = QStringLiteral("Options"), const QString& archivo = RutaIni());

}  // namespace Perfil
