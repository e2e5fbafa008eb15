#pragma once
#include <QString>

// The row grid of the question blocks: row k of a sheet has its text at
// 350 + 270 k and its boxes from 300 + 270 k. Each block goes on from the
// sheet and row the block before it left.
struct Rejilla {
    int hoja = 0;
    int y = 350;  // text y of the next row
    int t = 300;  // box top of the next row

    void Siguiente() {
        y += 270;
        t += 270;
    }
    void NuevaHoja(int indice, bool apaisada = false);  // "pNuevaHoja" + orientation tag, grid from the top
    void Reinicia() {
        y = 350;
        t = 300;
    }

    // The row kinds.
    void Titulo(const QString& etiqueta, int tam = 8);                   // H
    void Respuesta(const QString& etiqueta, const QString& respuesta, bool conTexto = true);  // A
    void Casilla(const QString& etiqueta, int casilla);                  // C
    void CasillaTexto(const QString& etiqueta, int casilla, const QString& valor, bool conTexto = true);
    void Descripcion(const QString& etiqueta, const QString& texto);     // D
};

namespace Respuestas {
QString SiNo(const QString& v);
QString SiNoBlanco(const QString& v);
QString Regimen(const QString& v);
QString Moneda(const QString& v);
QString Zona(const QString& v);
QString Arrastre(const QString& v);
}  // namespace Respuestas
