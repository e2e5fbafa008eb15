#pragma once
#include <QColor>
#include <QString>

// One line of a report file in the positioned dialect, as every reader of the
// system takes it. Lines that fit no rule come back as Nada and are passed over.
struct LineaMarcado {
    enum Tipo { Nada, Texto, Cuadro, Vertical, NuevaHoja, Fuente, NumHojas, Color, Orientacion };
    Tipo tipo = Nada;
    int x = 0, y = 0, x2 = 0, y2 = 0;  // twips; x2/y2 only for boxes
    QString texto;                      // text of a drawing line, value of a tag
    bool negrita = false;
    int tamano = 8;
    int hoja = 0;
    bool EsDibujo() const { return tipo == Texto || tipo == Cuadro || tipo == Vertical; }
};

namespace Marcado {

LineaMarcado LeeLinea(const QString& linea);

// A colour literal "&H00BBGGRR&" (closing "&" included) as the viewer reads
// it: the last character dropped, the rest a hexadecimal number; 800000nn is
// the system's display colour nn.
QColor LeeColor(const QString& valor);
quint32 ValorColor(const QString& valor);

}  // namespace Marcado
