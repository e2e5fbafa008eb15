#include "Decimal.h"

#include <cmath>
#include <string>

namespace {
using Entero = Decimal::Entero;
using Natural = unsigned __int128;

constexpr Entero Pot10(int n) {
    Entero r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}
constexpr Entero kEscala = Pot10(Decimal::kDecimales);
// The largest raw value. Its opposite is the smallest: the type leaves out
// the one value without an opposite, so a change of sign never overflows.
constexpr Entero kMaximo = static_cast<Entero>(~Natural(0) >> 1);

Natural Magnitud(Entero v) { return v < 0 ? Natural(0) - static_cast<Natural>(v) : static_cast<Natural>(v); }

Entero ConSigno(Natural q, bool negativo) {
    if (q > static_cast<Natural>(kMaximo)) Desborda();
    const Entero e = static_cast<Entero>(q);
    return negativo ? -e : e;
}

Entero Comprueba(Entero v) {
    if (v < -kMaximo) Desborda();
    return v;
}

// Rounds q (with remainder r of a division by d) half away from zero.
Natural Redondea(Natural q, Natural r, Natural d) {
    if (r >= d - r) {
        if (q >= static_cast<Natural>(kMaximo)) Desborda();
        ++q;
    }
    return q;
}

// Divides rounding half away from zero (b != 0).
Entero DivLejos(Entero a, Entero b) {
    const Natural aa = Magnitud(a), bb = Magnitud(b);
    return ConSigno(Redondea(aa / bb, aa % bb, bb), (a < 0) != (b < 0));
}

// a * b / c rounded half away from zero, through a 256-bit product, for the
// products that do not fit in 128 bits (c != 0).
Entero MultiplicaDivide(Entero a, Entero b, Entero c) {
    const Natural x = Magnitud(a), y = Magnitud(b), d = Magnitud(c);
    const Natural m = ~std::uint64_t(0);
    const Natural p00 = (x & m) * (y & m), p01 = (x & m) * (y >> 64), p10 = (x >> 64) * (y & m),
                  p11 = (x >> 64) * (y >> 64);
    const Natural medio = (p00 >> 64) + (p01 & m) + (p10 & m);
    const Natural bajo = (p00 & m) | (medio << 64);
    Natural r = p11 + (p01 >> 64) + (p10 >> 64) + (medio >> 64);
    if (r >= d) Desborda();  // the quotient would not fit in 128 bits
    Natural q = 0;
    for (int i = 127; i >= 0; --i) {
        const bool lleno = (r >> 127) != 0;  // the shifted remainder takes a 129th bit
        r = (r << 1) | ((bajo >> i) & 1);
        q <<= 1;
        if (lleno || r >= d) {
            r -= d;
            q |= 1;
        }
    }
    return ConSigno(Redondea(q, r, d), ((a < 0) != (b < 0)) != (c < 0));
}

Entero Producto(Entero a, Entero b) {
    Entero p;
    if (__builtin_mul_overflow(a, b, &p)) Desborda();
    return Comprueba(p);
}

bool Cifra(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

void Desborda() { throw ErrorEjecucion{6, QStringLiteral("Desbordamiento")}; }

Decimal::Entero Decimal::Escala() { return kEscala; }

Decimal::Decimal(int v) : v_(static_cast<Entero>(v) * kEscala) {}
Decimal::Decimal(long v) : v_(static_cast<Entero>(v) * kEscala) {}
Decimal::Decimal(long long v) : v_(static_cast<Entero>(v) * kEscala) {}

Decimal Decimal::DesdeRaw(Entero raw) {
    Decimal d;
    d.v_ = Comprueba(raw);
    return d;
}

Decimal Decimal::DesdeDouble(double v) {
    if (std::isnan(v)) return Decimal();
    if (std::isinf(v)) Desborda();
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
    // The value is cifras x 10^exp10. Beyond 45 significant digits a value
    // that is not past the range has no digit left at the tenth decimal, so
    // the rest only count as powers of ten.
    constexpr int kCifras = 45;
    std::string cifras;
    long long exp10 = 0;
    int digitos = 0;
    bool punto = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (Cifra(c)) {
            ++digitos;
            if (cifras.empty() && c == u'0') {
                if (punto) --exp10;
            } else if (static_cast<int>(cifras.size()) < kCifras) {
                cifras += static_cast<char>(c.unicode());
                if (punto) --exp10;
            } else if (!punto) {
                ++exp10;
            }
        } else if (c == u'.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (digitos == 0) return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E' || t[i] == u'd' || t[i] == u'D')) {
        ++i;
        bool eneg = false;
        if (i < n && (t[i] == u'-' || t[i] == u'+')) eneg = t[i++] == u'-';
        long long e = 0;
        int ed = 0;
        for (; i < n && Cifra(t[i]); ++i, ++ed)
            if (e < 1000000000LL) e = e * 10 + (t[i].unicode() - u'0');  // saturates far past any range
        if (ed == 0) return false;
        exp10 += eneg ? -e : e;
    }
    if (i != n) return false;
    if (cifras.empty()) return true;
    // Raw units are 10^-10: the digits shift by exp10 + 10 places.
    const long long k = exp10 + kDecimales;
    const long long largo = static_cast<long long>(cifras.size());
    const long long enteras = largo + k;  // digits at or above the raw unit
    if (enteras > 39) Desborda();
    Natural raw = 0;
    const Natural tope = static_cast<Natural>(kMaximo);
    for (long long j = 0; j < enteras; ++j) {
        const int d = j < largo ? cifras[j] - '0' : 0;
        if (raw > (tope - d) / 10) Desborda();
        raw = raw * 10 + d;
    }
    // The first digit below the raw unit rounds half away from zero.
    const long long siguiente = std::max(enteras, 0LL);
    if (enteras >= 0 && siguiente < largo && cifras[siguiente] >= '5') {
        if (raw >= tope) Desborda();
        ++raw;
    }
    out->v_ = ConSigno(raw, neg);
    return true;
}

double Decimal::ADouble() const {
    // QString reads with the C locale's point, whatever the program's locale is.
    return Texto().toDouble();
}

Decimal Decimal::RedondeaLejos(int d) const {
    if (d >= kDecimales) return *this;
    const Entero paso = Pot10(kDecimales - d);
    return DesdeRaw(Producto(DivLejos(v_, paso), paso));
}

Decimal Decimal::RedondeaPar(int d) const {
    if (d >= kDecimales) return *this;
    const Entero paso = Pot10(kDecimales - d);
    const bool neg = v_ < 0;
    Entero a = neg ? -v_ : v_;
    Entero q = a / paso, r = a % paso;
    if (r > paso - r || (r == paso - r && (q % 2) == 1)) ++q;
    return DesdeRaw(Producto(neg ? -q : q, paso));
}

Decimal Decimal::Trunca(int d) const {
    if (d >= kDecimales) return *this;
    const Entero paso = Pot10(kDecimales - d);
    return DesdeRaw((v_ / paso) * paso);
}

Decimal Decimal::Piso() const {
    Entero q = v_ / kEscala;
    if (v_ < 0 && v_ % kEscala != 0) --q;
    return DesdeRaw(Producto(q, kEscala));
}

long long Decimal::AEntero() const {
    const Entero q = v_ / kEscala;
    if (q > Entero(INT64_MAX) || q < Entero(INT64_MIN)) Desborda();
    return static_cast<long long>(q);
}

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

Decimal& Decimal::operator+=(const Decimal& o) {
    Entero r;
    if (__builtin_add_overflow(v_, o.v_, &r)) Desborda();
    v_ = Comprueba(r);
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& o) {
    Entero r;
    if (__builtin_sub_overflow(v_, o.v_, &r)) Desborda();
    v_ = Comprueba(r);
    return *this;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal::Entero p;
    if (!__builtin_mul_overflow(a.v_, b.v_, &p)) return Decimal::DesdeRaw(DivLejos(p, kEscala));
    // Beyond 128 bits (two amounts of many digits).
    return Decimal::DesdeRaw(MultiplicaDivide(a.v_, b.v_, kEscala));
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.v_ == 0) return Decimal();
    Decimal::Entero p;
    if (!__builtin_mul_overflow(a.v_, kEscala, &p)) return Decimal::DesdeRaw(DivLejos(p, b.v_));
    return Decimal::DesdeRaw(MultiplicaDivide(a.v_, kEscala, b.v_));
}
