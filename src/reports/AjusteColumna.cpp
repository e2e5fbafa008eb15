#include "AjusteColumna.h"

namespace AjusteColumna {

namespace {
constexpr int kTamMinimo = 5;
// Twips of one character of Courier New at `tam` points: 1229/2048 of the em.
double Caracter(int tam) { return tam * 20.0 * 1229.0 / 2048.0; }
int Usados(const QString& texto) {
    int n = static_cast<int>(texto.size());
    while (n > 0 && texto[n - 1] == u' ') --n;
    return n;
}
}  // namespace

int Ancho(const QString& texto, int tam) { return static_cast<int>(Usados(texto) * Caracter(tam) + 0.5); }

Texto Ajusta(const QString& texto, int tam, int ancho) {
    Texto r{texto, tam};
    if (Ancho(r.texto, r.tam) <= ancho) return r;
    // A right-aligned figure keeps as many of its leading blanks as still fit.
    int delante = 0;
    while (delante < r.texto.size() && r.texto[delante] == u' ') ++delante;
    const int caben = static_cast<int>(ancho / Caracter(tam));
    const int sobran = Usados(r.texto) - caben;
    r.texto.remove(0, qMin(delante, qMax(sobran, 0)));
    while (Ancho(r.texto, r.tam) > ancho && r.tam > kTamMinimo) --r.tam;
    if (Ancho(r.texto, r.tam) > ancho) r.texto = r.texto.left(qMax(0, static_cast<int>(ancho / Caracter(r.tam))));
    return r;
}

int Espacio(int x, int siguiente, int tam) { return siguiente - x - static_cast<int>(Caracter(tam) / 2); }

}  // namespace AjusteColumna
