#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "Archivos.h"

// Text files exchanged by the system are Windows-1252 with CR LF line ends.
// Files typed or produced by users may also come as UTF-8 (with or without BOM).
namespace TextoWin {

QByteArray Codifica(const QString& texto);    // to Windows-1252; unmappable characters become "?"
QString DecodificaCp1252(const QByteArray& bytes);
// UTF-8 when the bytes carry a BOM or are valid UTF-8 with non-ASCII text; Windows-1252 otherwise.
QString Decodifica(const QByteArray& bytes);
// Code of a character in Windows-1252 (0-255), '?' (63) when it has none.
int CodigoAnsi(QChar c);

// Reads a user's text file as lines without their line ends; false when it cannot be read.
bool LeeLineas(const QString& ruta, QStringList* lineas);

// A text file written line by line in Windows-1252 with CR LF.
class ArchivoTexto {
public:
    ArchivoTexto() = default;
    ~ArchivoTexto();
    // Creates (or, with agregar, appends to) the file; false when it cannot be opened.
    bool Abre(const QString& ruta, bool agregar = false);
    void EscribeLinea(const QString& linea = QString());  // adds CR LF
    void Escribe(const QString& texto);                    // no line end
    // False when something of the file could not be written.
    bool Cierra();
    bool EstaAbierto() const { return archivo_ != nullptr; }
    // Why the file could not be opened or written: the first failure since Abre.
    const FalloArchivo& Fallo() const { return fallo_; }

private:
    void* archivo_ = nullptr;
    FalloArchivo fallo_;
};

// Writes a whole file of lines at once (each ended by CR LF); *fallo tells why it could not.
bool EscribeArchivo(const QString& ruta, const QStringList& lineas, FalloArchivo* fallo = nullptr);

}  // namespace TextoWin
