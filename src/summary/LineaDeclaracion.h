#pragma once
#include <QString>
#include <QStringList>

// The declaration command line the host hands to Quirrin and Dastrel: one
// fixed-width record of 36 characters.
struct LineaDeclaracion {
    QString TipoDocumento;    // 1-2
    QString NumeroDocumento;  // 3-17, left-aligned, blank-filled
    QString Formulario;       // 18-21
    QString Periodo;          // 22-27, yyyymm ("00" month: annual)
    QString Indicador;        // 28
    QString NumeroOrden;      // 29-36

    static constexpr int kLargo = 36;

    // TipoDocumento as a number (its leading digits).
    int TipoNumero() const;
    QString NumeroRecortado() const { return NumeroDocumento.trimmed(); }
};

namespace Linea {

// The whole command line as one text: the arguments after the program name
// joined with single blanks (a shell may have split the record at its blanks).
QString UneArgumentos(const QStringList& argumentos);

// Cuts the record into its fields after checking every one of them, since
// the fields go into file names and database conditions. False with the
// reason in *error when the line is not a well-formed record.
bool Corta(const QString& linea, LineaDeclaracion* campos, QString* error);

// Title of the message that reports a malformed line.
QString TituloError();

}  // namespace Linea
