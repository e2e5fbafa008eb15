#pragma once
#include <QString>
#include <QUrl>
#include <functional>

// What the main window does at load and at "Salir" without a widget: the
// version of the module, the two identity-document rows of parameter 044,
// the help file and the version page.
namespace InicioMorvel {

// " QVZ Declaración Pago Anual Impuesto a la Renta 2019 3ra. Categoría e ITF - v 1.0"
QString TituloPrincipal();

// Function texts of the rows 101 and 102 of parameter 044 (130 characters).
QString FuncionCarnet();
QString FuncionPermiso();

bool ExisteParametro(const QString& sNumero, const QString& sArgumento);
// Updates the row when it exists, inserts it otherwise.
void GrabaParametro(const QString& sNumero, const QString& sArgumento, const QString& sFuncion,
                    const QString& sCorrel);
// Writes rows 101 and 102 of parameter 044 (the load of the main window).
void GrabaDocumentos044();
// Deletes them again ("Salir").
void BorraDocumentos044();

// sVersion and sFechaVersion from the parameter 856 row of the form code,
// "1.0" and "01/01/" + year when there is none.
void IniciaVersion();

// The help file: SysPath + form code + "/Kv" + form number + ".hlp".
QString RutaAyuda();
// The version page with its query (p, v, f) and fragment.
QUrl UrlVersion();

// How a URL or file is handed to the desktop; tests replace it. Returns
// whether the desktop accepted it.
using Abridor = std::function<bool(const QUrl&)>;
void FijaAbridor(Abridor a);  // an empty function restores QDesktopServices
bool Abre(const QUrl& url);

// Opens the help file; a message names the file when it is missing or
// cannot be opened.
void MostrarHelp();
// Opens the version page; the outcome is not checked.
void AbreVersion();

}  // namespace InicioMorvel
