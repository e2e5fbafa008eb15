#include "Marcado.h"

#include <QPalette>
#include <QStringView>

namespace {

// Step 1 of reading a line: characters are collected until the text ends with
// "|", "!>" or "aHoja", or the line ends.
QString Palabra(const QString& linea, int* fin) {
    // The drawing keywords hold no stop before their "|": read them at once.
    for (const char* k : {"pPos|", "pCuadro|", "pPosVerti|"}) {
        const QLatin1String clave(k);
        if (linea.startsWith(clave)) {
            *fin = static_cast<int>(clave.size());
            return QString(clave.chopped(1));
        }
    }
    int i = 0;
    const int n = static_cast<int>(linea.size());
    for (; i < n; ++i) {
        const QStringView hecho(linea.constData(), i + 1);
        if (hecho.endsWith(u'|') || hecho.endsWith(u"!>") || hecho.endsWith(u"aHoja")) {
            ++i;
            break;
        }
    }
    *fin = i;
    QString clave = linea.left(i);
    if (clave.endsWith(QLatin1Char('|'))) clave.chop(1);
    return clave.trimmed();
}

// The leading decimal number of a field (blanks inside skipped); false when
// the field holds none or it does not fit a 16-bit integer.
bool Numero(QStringView campo, int* valor) {
    long v = 0;
    int digitos = 0;
    bool negativo = false, signo = false;
    for (QChar c : campo) {
        if (c == u' ') continue;
        if (!signo && digitos == 0 && (c == u'-' || c == u'+')) {
            negativo = c == u'-';
            signo = true;
            continue;
        }
        if (c < u'0' || c > u'9') break;
        v = v * 10 + (c.unicode() - u'0');
        if (++digitos > 6) return false;
    }
    if (digitos == 0) return false;
    if (negativo) v = -v;
    if (v < -32768 || v > 32767) return false;
    *valor = static_cast<int>(v);
    return true;
}

bool Bandera(QStringView campo, bool* valor) {
    if (campo.compare(u"True", Qt::CaseInsensitive) == 0) {
        *valor = true;
        return true;
    }
    if (campo.compare(u"False", Qt::CaseInsensitive) == 0) {
        *valor = false;
        return true;
    }
    return false;
}

// The fields after the keyword, each up to the next "|"; a field without its
// closing "|" makes the line unreadable.
template <int N>
bool Campos(const QString& linea, int desde, QStringView (&campos)[N]) {
    int pos = desde;
    for (int k = 0; k < N; ++k) {
        const int barra = static_cast<int>(linea.indexOf(QLatin1Char('|'), pos));
        if (barra < 0) return false;
        campos[k] = QStringView(linea).mid(pos, barra - pos);
        pos = barra + 1;
    }
    return true;
}

bool LeeTexto(const QString& linea, int desde, LineaMarcado* l) {
    QStringView c[6];
    if (!Campos(linea, desde, c)) return false;
    l->texto = c[2].toString();
    return Numero(c[0], &l->x) && Numero(c[1], &l->y) && Bandera(c[3], &l->negrita) && Numero(c[4], &l->tamano) &&
           Numero(c[5], &l->hoja) && l->hoja >= 0;
}

bool LeeCuadro(const QString& linea, int desde, LineaMarcado* l) {
    QStringView c[5];
    if (!Campos(linea, desde, c)) return false;
    return Numero(c[0], &l->x) && Numero(c[1], &l->y) && Numero(c[2], &l->x2) && Numero(c[3], &l->y2) &&
           Numero(c[4], &l->hoja) && l->hoja >= 0;
}

struct Etiqueta {
    const char* clave;
    const char* cierre;
    LineaMarcado::Tipo tipo;
};
const Etiqueta kEtiquetas[] = {
    {"<!font!>", "<!/font!>", LineaMarcado::Fuente},
    {"<!nHojas!>", "<!/nHojas!>", LineaMarcado::NumHojas},
    {"<!Color!>", "<!/Color!>", LineaMarcado::Color},
    {"<!Orientacion!>", "<!/Orientacion!>", LineaMarcado::Orientacion},
};

}  // namespace

namespace Marcado {

LineaMarcado LeeLinea(const QString& linea) {
    LineaMarcado l;
    int fin = 0;
    const QString clave = Palabra(linea, &fin);
    bool ok = false;
    if (clave == QLatin1String("pPos")) {
        l.tipo = LineaMarcado::Texto;
        ok = LeeTexto(linea, fin, &l);
    } else if (clave == QLatin1String("pPosVerti")) {
        l.tipo = LineaMarcado::Vertical;
        ok = LeeTexto(linea, fin, &l);
    } else if (clave == QLatin1String("pCuadro")) {
        l.tipo = LineaMarcado::Cuadro;
        ok = LeeCuadro(linea, fin, &l);
    } else if (clave == QLatin1String("pNuevaHoja")) {
        l.tipo = LineaMarcado::NuevaHoja;
        ok = true;
    } else {
        for (const Etiqueta& e : kEtiquetas) {
            if (clave != QLatin1String(e.clave)) continue;
            const int cierre = static_cast<int>(linea.indexOf(QLatin1String(e.cierre), fin));
            if (cierre < 0) break;
            l.tipo = e.tipo;
            l.texto = linea.mid(fin, cierre - fin);
            ok = true;
            break;
        }
    }
    if (!ok) return LineaMarcado();
    return l;
}

quint32 ValorColor(const QString& valor) {
    QString s = valor;
    s.chop(1);
    s = s.trimmed();
    if (!s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) return s.toUInt();
    bool ok = false;
    const quint32 v = s.mid(2).toUInt(&ok, 16);
    return ok ? v : 0;
}

QColor LeeColor(const QString& valor) {
    const quint32 v = ValorColor(valor);
    if ((v & 0xFF000000u) == 0x80000000u) {
        // System display colours: 5 is the window background; others are
        // drawn as the palette's nearest role.
        const QPalette p;
        switch (v & 0xFF) {
        case 5: return p.color(QPalette::Base);
        case 15: return p.color(QPalette::Button);
        case 8: return p.color(QPalette::WindowText);
        default: return p.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace Marcado
