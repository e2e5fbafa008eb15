#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The print draws every text in Courier New: each character, blank or not,
// takes 0.6 of the size. A text written at a column's x must end before the
// next column starts, or the two run into each other.
namespace AjusteColumna {

// Twips from a text's x to the end of its last character that is not a
// blank (the blanks that pad a text out to its width print nothing).
int Ancho(const QString& texto, int tam);

struct Texto {
    QString texto;
    int tam;
};

// The text and size that fit in `ancho` twips: the text as it is when it
// fits; otherwise first without the blanks that right-align it (its right
// edge then stands at the end of the room), then in a smaller size, down to
// 5 points, and only at that size cut to the room.
Texto Ajusta(const QString& texto, int tam, int ancho);

// The room of a text between its x and the next column's (or the edge of
// its box), less a little space so that they never touch.
int Espacio(int x, int siguiente, int tam);

// Twips from the top of a line of text to the bottom of its lowest
// character, at a size.
int AltoLinea(int tam);

// A text's lines when each may hold `caracteres` characters: broken after a
// blank where it can; a figure longer than a line after one of its group
// separators, so that its sign and first group stay together and no line
// reads as a figure of its own; any other word longer than a line inside
// it. Nothing is lost.
QStringList Parte(const QString& texto, int caracteres);

// The smallest size a fitted text takes while its box has the room for it.
constexpr int kTamMinimo = 5;

// What a user typed, put whole in its box: its lines, the size they take
// and the y of each. The text as it is when it fits on one line at its size
// (at the y given); otherwise the largest size at which its lines (Parte)
// fit the box's room (`ancho` twips) and height (from `arriba` to `abajo`),
// centred in that height. Never cut, and never on more lines than the box
// holds: the sheets lay their columns out so that every value they store
// fits at 5 points; one that does not would print smaller still, inside
// its box, rather than over the next row.
struct Renglon {
    QString texto;
    int y;
};
struct Bloque {
    std::vector<Renglon> renglones;
    int tam;
};
Bloque EnCaja(const QString& texto, int tam, int y, int ancho, int arriba, int abajo);

}  // namespace AjusteColumna
