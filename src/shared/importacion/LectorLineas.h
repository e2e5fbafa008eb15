#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include "Archivos.h"

class QTemporaryFile;

// Reads a user's text file one line at a time, whatever its size: only the
// current line is held. Lines end in LF, CR LF or a lone CR; an end after the
// last line adds no empty line, so a file of zero bytes has no line at all.
//
// Users bring files in Windows-1252 or in UTF-8, with or without BOM. The
// bytes of a line are read first (the shape of an import line is made of
// ASCII "|" and blanks, the same in both); the text is decoded with the
// encoding decided over the whole file once a pass has read it to its end:
// UTF-8 when the file starts with a BOM, or when every line is valid UTF-8
// and some line holds a non-ASCII byte; Windows-1252 otherwise.
//
// The file is read once: while the first pass reads the user's file, what it
// reads is kept in a private copy, and every later pass reads that copy. The
// passes of an import so see the same lines, whatever happens to the user's
// file meanwhile (it may grow, be cut or be replaced). A pass that stops
// early has the rest of the file copied when the next pass starts.
namespace Importacion {

enum class Codificacion { Desconocida, Utf8, Cp1252 };

class LectorLineas {
public:
    LectorLineas();
    ~LectorLineas();
    LectorLineas(const LectorLineas&) = delete;
    LectorLineas& operator=(const LectorLineas&) = delete;

    // Opens the file for reading; false when it cannot be opened (ErrorApertura() tells why).
    bool Abre(const QString& ruta);
    void Cierra();
    bool EstaAbierto() const { return abierto_; }
    QString ErrorApertura() const { return error_; }

    // Back to the first line (the decided encoding is kept). After the first
    // pass, the lines are those the first pass read.
    bool Reinicia();
    // A read (or the copy of what was read) failed: the pass ended early and
    // its lines are not the whole file. ErrorApertura() tells why.
    bool Fallo() const { return fallo_; }
    // Why the file could not be opened or read, or its private copy written,
    // by the system's number and text (a full disk is 61).
    FalloArchivo Causa() const { return causa_.Hay() ? causa_ : Archivos::Causa(0); }

    // Next line as bytes, without its end and without the BOM; false at the end.
    bool LeeBytes(QByteArray* linea);
    // Next line as text. Before a whole pass has decided the encoding, each
    // line is judged on its own.
    bool Lee(QString* linea);
    QString Decodifica(const QByteArray& bytes) const;

    // Set once a pass has read every line.
    Codificacion CodificacionArchivo() const { return codificacion_; }
    void FijaCodificacion(Codificacion c) { codificacion_ = c; }

    qint64 Tamano() const { return tamano_; }
    qint64 Leidos() const { return leidos_; }  // bytes consumed so far

private:
    bool Llena();
    bool Falla(const QString& texto);
    bool Falla(const QIODevice* f);
    bool GuardaEnCopia(const char* datos, qint64 n);
    // Copies what the first pass has not read yet; the copy is then whole.
    bool CompletaCopia();

    QFile archivo_;
    std::unique_ptr<QTemporaryFile> copia_;
    QIODevice* fuente_ = nullptr;  // the user's file in the first pass, then the copy
    bool copiaLista_ = false;
    bool abierto_ = false;
    bool fallo_ = false;
    QString error_;
    FalloArchivo causa_;
    QByteArray buf_;
    qsizetype pos_ = 0;
    bool fin_ = false;
    bool primera_ = true;
    qint64 tamano_ = 0;
    qint64 leidos_ = 0;
    // What this pass has seen, to decide the encoding at its end.
    bool bom_ = false;
    bool noAscii_ = false;
    bool utf8Valido_ = true;
    Codificacion codificacion_ = Codificacion::Desconocida;
};

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool EsUtf8Valido(const char* datos, qsizetype n);

}  // namespace Importacion
