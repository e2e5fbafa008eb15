#pragma once
#include <QString>

// The utility object the windows call for alignment, key filters and the
// document-number checks. One instance, oUtilidad, lives for the whole run.
//
// Key codes are character codes as a key press gives them (8 backspace,
// 13 Enter, Latin-1 for accented letters: 241 "ñ", 209 "Ñ"). A key filter
// returns the code to keep, or 0 to drop the keystroke. The integer options
// that callers always pass as 0 or 1 are accepted and ignored.
class Utilitarios {
public:
    // ---- alignment ----
    // Exactly `ancho` characters, blanks after; a longer text is cut, because
    // list items and report columns are read back by position.
    QString AlineaIzquierda(const QString& texto, int ancho) const;
    // Blanks before the text up to `ancho`. A longer text comes back whole:
    // cutting it would print a wrong amount.
    QString AlineaDerecha(const QString& texto, int ancho) const;
    // The fill character after (or before) the text up to the width; an empty
    // fill or a text already as long as the width leaves the text unchanged.
    QString CompletaDerecha(const QString& texto, int ancho, const QString& relleno) const;
    QString CompletaIzquierda(const QString& texto, int ancho, const QString& relleno) const;

    // ---- checks ----
    // "dd/mm/yyyy" texts; true when the date is a real date between the bounds,
    // both included. An empty bound is not applied; a bound that is not a date,
    // or a date text that is not complete ("__/__/____"), gives false.
    bool FechaEnRango(const QString& fecha, const QString& desde, const QString& hasta) const;
    // Eleven digits, a known prefix (10, 15, 16, 17, 20) and the modulus-11
    // check digit over the first ten (weights 5,4,3,2,7,6,5,4,3,2).
    bool ValidaRuc(const QString& texto) const;
    // The order number (first part) passes NumeroOrdenValido against the
    // control number of the sent copy; the second part (casilla 806) is
    // empty or digits only, at most 15.
    bool ValidaNumeroOrden(const QString& control, const QString& orden, const QString& parte2) const;
    bool EsNumerico(const QString& texto, int = 0, int = 0, int = 0) const;
    // Letters A-Z (either case) and digits only; empty is false.
    bool EsAlfanumerico(const QString& texto, int = 0, int = 0) const;
    // Every character may stand in a person's or company's name.
    bool TextoValido(const QString& texto, bool = true) const;
    bool ArchivoExiste(const QString& ruta) const;

    // ---- key filters ----
    // Digits and backspace; "." only with permitePunto; Enter and the rest 0.
    int TeclaNumerica(int tecla, bool permitePunto = false, int = 0, int = 0) const;
    // Letters A-Z, digits and backspace; a blank with permiteBlanco; letters
    // turned to upper case with mayusculas.
    int TeclaAlfanumerica(int tecla, bool permiteBlanco = false, bool mayusculas = false) const;
    // Characters of names (soloNombre true) or also of descriptions and
    // e-mail addresses (false): letters with accents and "ñ", digits, blank,
    // the name punctuation, and "@" "_" when not soloNombre.
    int TeclaLetra(int tecla, bool soloNombre = false) const;
    // Characters of a free description or of a plate or registry entry.
    int TeclaDescripcion(int tecla, int = 0, int = 0) const;
    // Letters in upper case ("ñ" gives "Ñ"); other keys unchanged.
    int TeclaMayuscula(int tecla) const;

    // A modal message with the error icon; returns the answer.
    int MuestraMensaje(const QString& mensaje, const QString& titulo, int = 1, int = 1, int = 1) const;
    // The text followed by its modulus-11 check digit.
    QString DigitoVerificador(const QString& texto) const;

    // ---- the order-number rule, shared with the host stand-in ----
    // An order number is 2 to 10 digits, not all zero; its last digit is the
    // modulus-11 digit (weights 2..7 from the right, 10 -> 0, 11 -> 1) over
    // the digits of the sent copy's control number followed by the order
    // number's other digits. So an order number typed for another copy, or
    // with a digit changed, is refused.
    static QString DigitoOrden(const QString& control, const QString& cuerpo);
    static bool NumeroOrdenValido(const QString& control, const QString& orden);
    // The order number with body `secuencia` that belongs to `control`.
    static QString GeneraNumeroOrden(const QString& control, quint64 secuencia);
    // The modulus-11 digit of a string of digits (weights 2..7 from the right).
    static int Modulo11(const QString& digitos);
};

// The program's one instance.
extern Utilitarios oUtilidad;
