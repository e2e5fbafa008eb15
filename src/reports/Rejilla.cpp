#include "Rejilla.h"

#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Utilitarios.h"

void Rejilla::NuevaHoja(int indice, bool apaisada) {
    hoja = indice;
    AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, hoja);
    AgregaLinea(apaisada ? QStringLiteral("<!Orientacion!>H<!/Orientacion!>")
                         : QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));
    Reinicia();
}

void Rejilla::Titulo(const QString& etiqueta, int tam) {
    AgregaPos(300, y, etiqueta, true, tam, hoja);
    AgregaCuadro(150, t, 11000, t + 270, hoja);
    Siguiente();
}

void Rejilla::Respuesta(const QString& etiqueta, const QString& respuesta, bool conTexto) {
    AgregaPos(300, y, etiqueta, false, 8, hoja);
    AgregaCuadro(150, t, 11000, t + 270, hoja);
    if (conTexto) AgregaPos(9000, y, oUtilidad.AlineaDerecha(respuesta, 16), false, 8, hoja);
    AgregaCuadro(8900, t, 11000, t + 270, hoja);
    Siguiente();
}

void Rejilla::Casilla(const QString& etiqueta, int casilla) {
    CasillaTexto(etiqueta, casilla, aValorCasilla[casilla]);
}

void Rejilla::CasillaTexto(const QString& etiqueta, int casilla, const QString& valor, bool conTexto) {
    AgregaPos(300, y, etiqueta, false, 8, hoja);
    AgregaCuadro(150, t, 11000, t + 270, hoja);
    AgregaPos(8550, y, QString::number(casilla), false, 8, hoja);
    AgregaCuadro(8500, t, 8900, t + 270, hoja);
    if (conTexto) AgregaPos(9000, y, oUtilidad.AlineaDerecha(valor, 16), false, 8, hoja);
    AgregaCuadro(8900, t, 11000, t + 270, hoja);
    Siguiente();
}

void Rejilla::Descripcion(const QString& etiqueta, const QString& texto) {
    AgregaPos(300, y, etiqueta, false, 8, hoja);
    AgregaCuadro(150, t, 11000, t + 270, hoja);
    AgregaPos(6700, y, texto, false, 8, hoja);
    Siguiente();
}

namespace Respuestas {
QString SiNo(const QString& v) { return v == QLatin1String("1") ? QStringLiteral("SI") : QStringLiteral("NO"); }
QString SiNoBlanco(const QString& v) { return v.isEmpty() ? QStringLiteral(" ") : SiNo(v); }
QString Regimen(const QString& v) { return v == QLatin1String("1") ? QStringLiteral("General") : QStringLiteral("MYPE"); }
QString Moneda(const QString& v) {
    if (v == QLatin1String("1")) return QStringLiteral("MONEDA NACIONAL");
    if (v == QLatin1String("2")) return QStringLiteral("MONEDA EXTRANJERA");
    return QString();
}
QString Zona(const QString& v) {
    if (v.isEmpty()) return QStringLiteral(" ");
    return v == QLatin1String("0") ? QStringLiteral("ZONA 1") : QStringLiteral("ZONA 2");
}
QString Arrastre(const QString& v) { return v == QLatin1String("1") ? QStringLiteral("B") : QStringLiteral("A"); }
}  // namespace Respuestas
