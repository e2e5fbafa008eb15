#pragma once
#include <QString>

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

}  // namespace AjusteColumna
