#include "AjusteColumna.h"

#include <QRegularExpression>

namespace AjusteColumna {

namespace {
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

// Courier New's ascent and descent: 1705 and 615 of its 2048 units.
int AltoLinea(int tam) { return static_cast<int>(tam * 20.0 * 2320.0 / 2048.0 + 0.5); }

namespace {
// Where a word that starts at `inicio` and is longer than a line of `n`
// characters breaks: after the last group separator of a grouped figure
// that still fits the line (the separator ends the line); otherwise at the
// line's end.
qsizetype CorteDePalabra(const QString& resto, qsizetype inicio, int n) {
    static const QRegularExpression cifra(QStringLiteral(R"(^\(?[-+]?\d{1,3}(,\d{3})+(\.\d+)?\)?%?$)"));
    qsizetype fin = resto.indexOf(u' ', inicio);
    if (fin < 0) fin = resto.size();
    if (cifra.match(resto.mid(inicio, fin - inicio)).hasMatch()) {
        const qsizetype coma = resto.lastIndexOf(u',', n - 1);
        if (coma > inicio) return coma + 1;
    }
    return n;
}
}  // namespace

QStringList Parte(const QString& texto, int caracteres) {
    const int n = qMax(1, caracteres);
    QString resto = texto;
    while (resto.endsWith(u' ')) resto.chop(1);
    QStringList lineas;
    while (resto.size() > n) {
        // The blanks a line starts with align it: a break is looked for after them.
        qsizetype inicio = 0;
        while (inicio < resto.size() && resto[inicio] == u' ') ++inicio;
        qsizetype corte = resto.lastIndexOf(u' ', n);
        if (corte <= inicio) corte = CorteDePalabra(resto, inicio, n);
        QString linea = resto.left(corte);
        while (linea.endsWith(u' ')) linea.chop(1);
        lineas << linea;
        resto = resto.mid(corte).trimmed();
    }
    if (!resto.isEmpty() || lineas.isEmpty()) lineas << resto;
    return lineas;
}

Bloque EnCaja(const QString& texto, int tam, int y, int ancho, int arriba, int abajo) {
    if (Ancho(texto, tam) <= ancho) return {{{texto, y}}, tam};
    constexpr int kMargen = 10;
    const int alto = abajo - arriba - 2 * kMargen;
    QStringList lineas;
    int t = tam + 1;
    do {
        --t;
        lineas = Parte(texto, static_cast<int>(ancho / Caracter(t)));
    } while (t > 1 && static_cast<int>(lineas.size()) * AltoLinea(t) > alto);
    Bloque b{{}, t};
    const int total = static_cast<int>(lineas.size()) * AltoLinea(t);
    int y0 = arriba + kMargen + qMax(0, (alto - total) / 2);
    for (const QString& l : lineas) {
        b.renglones.push_back({l, y0});
        y0 += AltoLinea(t);
    }
    return b;
}

}  // namespace AjusteColumna
