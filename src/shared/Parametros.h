#pragma once
#include <QHash>
#include <QString>
#include <QVariant>

// Answers to single questions from the parameter rows (PARAM: Numero,
// Argumento, Funcion at fixed positions counted from 1).

// Funcion positions inicio .. inicio+largo-1 of row (numero, argumento), as
// stored; "" without a row. For list "044" a name "OTROS" gives "".
QString DescParam(const QString& numero, const QString& argumento, int largo, int inicio);
// Whether row (numero, trimmed argumento) exists.
bool ExisteArgumento(const QString& numero, const QString& argumento);

// Identity-document types (parameter 044).
// Long name (Funcion 1-30) for tipo 1, short name (32-42) otherwise; "".
QString DescTipoDoc(const QString& codigo, int tipo);
// Whether a type may be offered where usage flag `posicion` is "1" (0: any
// existing type). Types 2 and 3 never are.
bool ValidaUsoTipoDoc(const QString& codigo, int posicion);
// Whether a number is valid for a type ("06", "6" or a whole list item):
// length exact or maximum (Funcion 46-47, 130), digits or alphanumeric (128).
bool ValidaNumDoc(const QString& tipo, const QString& numero);

// The same three answers on parameter 044 read once per type, for a loop
// over many lines (an import): the rows do not change while it runs.
class TiposDocumento {
public:
    QString Corto(const QString& codigo);                             // DescTipoDoc(codigo, 2)
    bool Usable(const QString& codigo, int posicion);                 // ValidaUsoTipoDoc
    bool NumeroValido(const QString& tipo, const QString& numero);    // ValidaNumDoc

    // What a type's row says of its numbers: the length, whether it is the
    // exact length or the most, and whether a number is digits only.
    struct ReglaNumero {
        bool existe = false;
        int largo = 0;
        bool exacto = false;
        bool numerico = false;
    };

private:
    const QString& Funcion(const QString& argumento);
    QHash<QString, QString> funcion_;
    QHash<QString, ReglaNumero> reglas_;  // by the type as asked
};

// UIT in force for a year ("4200"); "" when no row is early enough.
QString ObtieneUIT(const QString& anio);
QString ObtieneUITPeriodo(const QString& anio);

// Sum of the partners' percentages of the open return: the number 0 without
// partner rows, otherwise the text with two decimals ("100.00").
QVariant TotalPorcentajeSocios();

// Position (from 1) of the last occurrence of a character; 0 when none.
int PosicionUltima(const QString& texto, const QString& caracter);
