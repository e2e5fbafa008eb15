#include "Decimal.h"

#include <cmath>

namespace {
constexpr Decimal::Entero Pot10(int n) {
    Decimal::Entero r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}
constexpr Decimal::Entero kEscala = Pot10(Decimal::kDecimales);

// Divides rounding half away from zero.
Decimal::Entero DivLejos(Decimal::Entero a, Decimal::Entero b) {
    if (b == 0) return 0;
    const bool neg = (a < 0) != (b < 0);
    Decimal::Entero aa = a < 0 ? -a : a, bb = b < 0 ? -b : b;
    Decimal::Entero q = aa / bb, r = aa % bb;
    if (r * 2 >= bb) ++q;
    return neg ? -q : q;
}
}  // namespace

Decimal::Entero Decimal::Escala() { return kEscala; }

Decimal::Decimal(int v) : v_(static_cast<Entero>(v) * kEscala) {}
Decimal::Decimal(long v) : v_(static_cast<Entero>(v) * kEscala) {}
Decimal::Decimal(long long v) : v_(static_cast<Entero>(v) * kEscala) {}

Decimal Decimal::DesdeDouble(double v) {
    // Through the shortest round-trip text, so 0.1 is 0.1 and not its binary neighbour.
    Decimal d;
    Lee(QString::number(v, 'g', 15), &d);
    return d;
}

bool Decimal::Lee(const QString& texto, Decimal* out) {
    *out = Decimal();
    const QString t = texto.trimmed();
    int i = 0;
    const int n = t.size();
    bool neg = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) neg = t[i++] == u'-';
    Entero mant = 0;
    int decs = 0, digitos = 0;
    bool punto = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c.isDigit()) {
            if (mant < Pot10(30)) {
                mant = mant * 10 + c.digitValue();
                if (punto) ++decs;
            } else if (!punto) {
                return false;  // too large
            }
            ++digitos;
        } else if (c == u'.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (digitos == 0) return false;
    int exp = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E' || t[i] == u'd' || t[i] == u'D')) {
        ++i;
        bool eneg = false;
        if (i < n && (t[i] == u'-' || t[i] == u'+')) eneg = t[i++] == u'-';
        int ed = 0;
        // Past a few digits an exponent only says "far too large" or "zero".
        for (; i < n && t[i].isDigit(); ++i, ++ed)
            if (exp < 100000) exp = exp * 10 + t[i].digitValue();
        if (ed == 0) return false;
        if (eneg) exp = -exp;
    }
    if (i != n) return false;
    int escala = kDecimales - decs + exp;
    if (escala > 28) return false;
    Entero v = mant;
    if (escala >= 0) {
        constexpr Entero kMaximo = static_cast<Entero>((static_cast<unsigned __int128>(1) << 127) - 1);
        if (v > kMaximo / Pot10(escala)) return false;  // too large
        v *= Pot10(escala);
    } else {
        v = DivLejos(v, Pot10(std::min(-escala, 36)));
    }
    out->v_ = neg ? -v : v;
    return true;
}

double Decimal::ADouble() const {
    return std::strtod(Texto().toLatin1().constData(), nullptr);
}

Decimal Decimal::RedondeaLejos(int d) const {
    if (d >= kDecimales) return *this;
    const Entero paso = Pot10(kDecimales - d);
    return DesdeRaw(DivLejos(v_, paso) * paso);
}

Decimal Decimal::RedondeaPar(int d) const {
    if (d >= kDecimales) return *this;
    const Entero paso = Pot10(kDecimales - d);
    const bool neg = v_ < 0;
    Entero a = neg ? -v_ : v_;
    Entero q = a / paso, r = a % paso;
    if (r * 2 > paso || (r * 2 == paso && (q % 2) == 1)) ++q;
    return DesdeRaw((neg ? -q : q) * paso);
}

Decimal Decimal::Trunca(int d) const {
    if (d >= kDecimales) return *this;
    const Entero paso = Pot10(kDecimales - d);
    return DesdeRaw((v_ / paso) * paso);
}

Decimal Decimal::Piso() const {
    Entero q = v_ / kEscala;
    if (v_ < 0 && v_ % kEscala != 0) --q;
    return DesdeRaw(q * kEscala);
}

long long Decimal::AEntero() const { return static_cast<long long>(v_ / kEscala); }

QString Decimal::Texto() const {
    const bool neg = v_ < 0;
    Entero a = neg ? -v_ : v_;
    Entero ent = a / kEscala, frac = a % kEscala;
    QString e;
    if (ent == 0) e = QStringLiteral("0");
    while (ent > 0) {
        e.prepend(QChar(u'0' + static_cast<int>(ent % 10)));
        ent /= 10;
    }
    QString f;
    if (frac) {
        for (int i = 0; i < kDecimales; ++i) {
            f.prepend(QChar(u'0' + static_cast<int>(frac % 10)));
            frac /= 10;
        }
        while (f.endsWith(u'0')) f.chop(1);
    }
    QString r = (neg ? QStringLiteral("-") : QString()) + e;
    if (!f.isEmpty()) r += u'.' + f;
    return r;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal::Entero p;
    if (!__builtin_mul_overflow(a.v_, b.v_, &p)) return Decimal::DesdeRaw(DivLejos(p, kEscala));
    // Beyond 128 bits (two amounts of many digits): split one factor.
    const Decimal::Entero q = a.v_ / kEscala, r = a.v_ % kEscala;
    return Decimal::DesdeRaw(q * b.v_ + DivLejos(r * b.v_, kEscala));
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.v_ == 0) return Decimal();
    Decimal::Entero p;
    if (!__builtin_mul_overflow(a.v_, kEscala, &p)) return Decimal::DesdeRaw(DivLejos(p, b.v_));
    return Decimal::DesdeRaw(DivLejos(a.v_, b.v_) * kEscala);
}
