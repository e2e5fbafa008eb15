#include "Vb.h"

#include <cmath>

namespace Vb {

namespace {

// The digits of a number are 0 to 9 only, as the classic routines read them.
bool Cifra(QChar c) { return c >= u'0' && c <= u'9'; }

QString SinBlancos(const QString& t) {
    QString s;
    s.reserve(t.size());
    for (QChar c : t)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') s.append(c);
    return s;
}

// The longest leading piece of s that forms a number.
QString PrefijoNumerico(const QString& s) {
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == u'-' || s[i] == u'+')) ++i;
    const int inicioDig = i;
    int dig = 0;
    while (i < n && Cifra(s[i])) ++i, ++dig;
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && Cifra(s[i])) ++i, ++dig;
    }
    if (dig == 0) return QString();
    int fin = i;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        int j = i + 1;
        if (j < n && (s[j] == u'-' || s[j] == u'+')) ++j;
        const int ej = j;
        while (j < n && Cifra(s[j])) ++j;
        if (j > ej) fin = j;
    }
    Q_UNUSED(inicioDig);
    QString r = s.left(fin);
    r.replace(u'd', u'e');
    r.replace(u'D', u'e');
    return r;
}

// "&H" and "&O" numbers as the classic Val reads them: up to 16 bits an
// Integer, up to 32 bits a Long, both signed (so "&HFFFF" is -1); more is an
// overflow.
Decimal LeeBase(const QString& s, int base) {
    quint64 v = 0;
    for (QChar c : s) {
        const QChar m = c.toUpper();
        const int d = Cifra(c) ? c.unicode() - u'0' : (m >= u'A' && m <= u'F' ? m.unicode() - u'A' + 10 : 99);
        if (d >= base) break;
        v = v * base + d;
        if (v > 0xFFFFFFFFull) Desborda();
    }
    if (v <= 0xFFFFu) return Decimal(static_cast<int>(static_cast<qint16>(v)));
    return Decimal(static_cast<long long>(static_cast<qint32>(v)));
}

}  // namespace

Decimal ValDec(const QString& texto) {
    const QString s = SinBlancos(texto);
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) return LeeBase(s.mid(2), 16);
    if (s.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) return LeeBase(s.mid(2), 8);
    Decimal d;
    Decimal::Lee(PrefijoNumerico(s), &d);
    return d;
}

double Val(const QString& texto) {
    const QString s = SinBlancos(texto);
    if (s.startsWith(u'&')) return ValDec(texto).ADouble();
    const QString p = PrefijoNumerico(s);
    if (p.isEmpty()) return 0.0;
    // The C locale's point, whatever the program's locale; a value past a
    // double's range reads as infinite, too small a value as 0.
    const double d = p.toDouble();
    if (std::isinf(d)) Desborda();
    return d;
}

bool EsNumero(const QString& texto) {
    QString t = texto.trimmed();
    if (t.startsWith(u'(') && t.endsWith(u')')) t = t.mid(1, t.size() - 2).trimmed();
    if (t.isEmpty()) return false;
    int i = 0;
    const int n = t.size();
    if (t[i] == u'-' || t[i] == u'+') ++i;
    int dig = 0;
    while (i < n && (Cifra(t[i]) || (t[i] == u',' && dig > 0))) {
        if (Cifra(t[i])) ++dig;
        ++i;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && Cifra(t[i])) ++i, ++dig;
    }
    if (dig == 0) return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E' || t[i] == u'd' || t[i] == u'D')) {
        ++i;
        if (i < n && (t[i] == u'-' || t[i] == u'+')) ++i;
        int ed = 0;
        while (i < n && Cifra(t[i])) ++i, ++ed;
        if (ed == 0) return false;
    }
    return i == n;
}

Decimal ANumero(const QString& texto) {
    if (!EsNumero(texto)) return Decimal();
    QString t = texto.trimmed();
    bool parentesis = false;
    if (t.startsWith(u'(') && t.endsWith(u')')) {
        t = t.mid(1, t.size() - 2).trimmed();
        parentesis = true;
    }
    t.remove(u',');
    t.replace(u'd', u'e');
    t.replace(u'D', u'e');
    Decimal d;
    Decimal::Lee(t, &d);
    return parentesis ? -d : d;
}

namespace {

struct Seccion {
    QString prefijo, sufijo;
    int minEnteros = 0;  // '0' placeholders before the point
    bool agrupa = false;
    bool punto = false;
    int decimales = 0;     // placeholders after the point
    int minDecimales = 0;  // up to the last '0' after the point
    bool porcentaje = false;
};

QStringList Secciones(const QString& pic) {
    QStringList r;
    QString actual;
    bool comillas = false;
    for (int i = 0; i < pic.size(); ++i) {
        const QChar c = pic[i];
        if (c == u'"') comillas = !comillas;
        if (c == u'\\' && i + 1 < pic.size()) {
            actual += c;
            actual += pic[++i];
            continue;
        }
        if (c == u';' && !comillas) {
            r << actual;
            actual.clear();
        } else {
            actual += c;
        }
    }
    r << actual;
    return r;
}

Seccion Analiza(const QString& s) {
    Seccion sec;
    int primero = -1, ultimo = -1;
    for (int i = 0; i < s.size(); ++i)
        if (s[i] == u'0' || s[i] == u'#') {
            if (primero < 0) primero = i;
            ultimo = i;
        }
    auto literal = [](const QString& t) {
        QString r;
        for (int i = 0; i < t.size(); ++i) {
            if (t[i] == u'"') continue;
            if (t[i] == u'\\' && i + 1 < t.size()) {
                r += t[++i];
                continue;
            }
            r += t[i];
        }
        return r;
    };
    if (primero < 0) {
        sec.prefijo = literal(s);
        return sec;
    }
    const int posPunto = s.indexOf(u'.', primero);
    int finEnt = ultimo;
    if (posPunto >= 0 && posPunto <= ultimo + 1) {
        sec.punto = true;
        finEnt = posPunto - 1;
        for (int i = posPunto + 1; i <= ultimo; ++i)
            if (s[i] == u'0' || s[i] == u'#') {
                ++sec.decimales;
                if (s[i] == u'0') sec.minDecimales = sec.decimales;
            }
    }
    for (int i = primero; i <= finEnt; ++i) {
        if (s[i] == u'0') ++sec.minEnteros;
        if (s[i] == u',') sec.agrupa = true;
    }
    // Leading '#' before the first '0' do not force digits; '0' after a '#' does.
    sec.minEnteros = 0;
    bool cero = false;
    for (int i = primero; i <= finEnt; ++i) {
        if (s[i] == u'0') cero = true;
        if (cero && (s[i] == u'0' || s[i] == u'#')) ++sec.minEnteros;
    }
    const int finNum = sec.punto ? std::max(ultimo, posPunto) : ultimo;
    sec.prefijo = literal(s.left(primero));
    sec.sufijo = literal(s.mid(finNum + 1));
    sec.porcentaje = s.contains(u'%');
    return sec;
}

QString Aplica(const Seccion& sec, Decimal v) {
    if (sec.porcentaje) v = v * Decimal(100);
    const Decimal r = v.Abs().RedondeaLejos(sec.decimales);
    const QString plano = r.Texto();
    const int p = plano.indexOf(u'.');
    QString ent = p < 0 ? plano : plano.left(p);
    QString dec = p < 0 ? QString() : plano.mid(p + 1);
    if (ent == QLatin1String("0")) ent.clear();
    while (ent.size() < sec.minEnteros) ent.prepend(u'0');
    if (sec.agrupa && ent.size() > 3) {
        QString g;
        int c = 0;
        for (int i = ent.size() - 1; i >= 0; --i) {
            g.prepend(ent[i]);
            if (++c % 3 == 0 && i > 0) g.prepend(u',');
        }
        ent = g;
    }
    while (dec.size() < sec.minDecimales) dec.append(u'0');
    QString num = ent;
    if (sec.punto) num += u'.' + dec;
    return sec.prefijo + num + sec.sufijo;
}

}  // namespace

QString Formato(const Decimal& valor, const QString& picture) {
    if (picture.isEmpty()) return valor.Texto();
    const QStringList secs = Secciones(picture);
    if (valor.EsCero() && secs.size() >= 3 && !secs[2].isEmpty()) return Aplica(Analiza(secs[2]), valor);
    if (valor.EsNegativo() && secs.size() >= 2 && !secs[1].isEmpty()) return Aplica(Analiza(secs[1]), valor);
    const QString r = Aplica(Analiza(secs[0]), valor);
    return valor.EsNegativo() ? QStringLiteral("-") + r : r;
}

QString Formato(double valor, const QString& picture) { return Formato(Decimal::DesdeDouble(valor), picture); }

QString Formato(const QString& valor, const QString& picture) {
    if (!EsNumero(valor)) return valor;
    return Formato(ANumero(valor), picture);
}

long long CLng(const Decimal& v) { return v.RedondeaPar(0).AEntero(); }
Decimal Round(const Decimal& v, int decimales) { return v.RedondeaPar(decimales); }
Decimal Int(const Decimal& v) { return v.Piso(); }
Decimal Fix(const Decimal& v) { return v.Trunca(0); }

QString FechaDMA(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QDate LeeFechaDMA(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/') return QDate();
    bool a, b, c;
    const int d = t.left(2).toInt(&a), m = t.mid(3, 2).toInt(&b), y = t.mid(6, 4).toInt(&c);
    if (!a || !b || !c) return QDate();
    return QDate(y, m, d);
}

QString DmaAIso(const QString& dma) {
    const QDate d = LeeFechaDMA(dma);
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString IsoADma(const QString& iso) {
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return FechaDMA(d);
}

QString Mid(const QString& s, int inicio, int largo) {
    if (inicio < 1) inicio = 1;
    if (inicio > s.size()) return QString();
    return largo < 0 ? s.mid(inicio - 1) : s.mid(inicio - 1, largo);
}
QString Left(const QString& s, int n) { return s.left(std::max(0, n)); }
QString Right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }
QString Space(int n) { return QString(std::max(0, n), u' '); }
QString Rellena(const QString& s, int n) { return s.left(n).leftJustified(n, u' '); }

QString Texto(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

}  // namespace Vb
