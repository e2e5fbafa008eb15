#pragma once
#include <QFile>
#include <QString>

#include "Archivos.h"

// Report-line output of Quirrin and Dastrel: every report and summary line
// goes through EscribeLineaRep into the one open output file. Its own
// namespace keeps these module names apart from the interactive module's
// report writer, which is linked beside it in the test programs.
namespace LineaRep {

// Where lines go ("ARCHIVO": the open output file).
extern QString sDestino;
// A page break is pending before the next written line.
extern bool bNuevaPagina;

// Font state that the flow-text tags set; a text file does not show it.
struct EstadoFuente {
    QString nombre = QStringLiteral("Courier New");
    int tamano = 8;
    bool negrita = false, cursiva = false, subrayado = false;
};
extern EstadoFuente vFuente;

// The output file, written in Windows-1252 with CR LF line ends.
class CanalReporte {
public:
    // Creates the file, replacing one of that name; false when it cannot.
    bool Abre(const QString& ruta);
    bool EstaAbierto() const { return archivo_.isOpen(); }
    // Writes the text and a line end; false when the write failed.
    bool Escribe(const QString& linea);
    // False when the file was not open or something of it could not be written.
    bool Cierra();
    // Why the file could not be opened or written: the first failure since Abre.
    const FalloArchivo& Fallo() const { return fallo_; }

private:
    QFile archivo_;
    FalloArchivo fallo_;
};

// The output file that is open for writing.
extern CanalReporte iCanalReporte;

// Writes one line: a pending page break first becomes a line holding
// character 15; a line of blanks only (or none) is written as one blank.
// False when the write failed.
bool EscribeLineaRep(const QString& linea);

// The text filled with blanks at its right to the width (at most 80 added);
// a longer text is not cut.
QString RellenaDerecha(const QString& texto, int ancho);

// Renders a flow-text file of the report folder into a plain-text file
// beside it (same name before its first ".", extension ".txt").
enum class Renderizado {
    Hecho,       // the plain-text file was written
    SinEntrada,  // the input file does not exist (reported; an empty output stays)
    ConError,    // a failure was reported; the output holds what was written before it
};
Renderizado ProcesaReporte(const QString& nombre, const QString& modo = QStringLiteral("ARCHIVO"));

// Name of the plain-text file the renderer writes for an input name; empty
// when the name has no ".".
QString NombreTextoPlano(const QString& nombre);

}  // namespace LineaRep
