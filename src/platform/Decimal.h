#pragma once
#include <QString>
#include <compare>
#include <cstdint>

// A run-time error of the system's number routines, with the number and the
// description it is reported by (6 "Desbordamiento": a value past the range
// of the type that must hold it). Raised instead of giving a wrong number.
struct ErrorEjecucion {
    int numero = 0;
    QString descripcion;
};
[[noreturn]] void Desborda();

// Exact decimal number for amounts, rates and coefficients: a 128-bit integer
// scaled by 10^10 (about 1.7 x 10^28 either way). Sums and products of the
// system's values (amounts of up to fifteen digits, percentages, coefficients)
// are exact; division rounds at the tenth decimal, half away from zero. A
// result past the range raises the overflow error (Desborda).
class Decimal {
public:
    static constexpr int kDecimales = 10;
    using Entero = __int128;

    constexpr Decimal() = default;
    Decimal(int v);           // NOLINT: amounts are built from integers everywhere
    Decimal(long v);          // NOLINT
    Decimal(long long v);     // NOLINT
    static Decimal DesdeDouble(double v);
    static Decimal DesdeRaw(Entero raw);
    // Parses "-1234.5", "1e3", ".5" (digits 0 to 9 only), rounding at the tenth
    // decimal; false (and zero) when the text is not a plain number, the
    // overflow error when it is past the range.
    static bool Lee(const QString& texto, Decimal* out);

    Entero Raw() const { return v_; }
    double ADouble() const;
    bool EsCero() const { return v_ == 0; }
    bool EsNegativo() const { return v_ < 0; }
    Decimal Abs() const { return v_ < 0 ? DesdeRaw(-v_) : *this; }

    // Rounding to a number of decimals.
    Decimal RedondeaLejos(int decimales) const;  // half away from zero (Format)
    Decimal RedondeaPar(int decimales) const;    // half to even (CInt, CLng, Round)
    Decimal Trunca(int decimales) const;         // toward zero (Fix)
    Decimal Piso() const;                        // toward minus infinity (Int)
    long long AEntero() const;                   // whole part, toward zero (overflow past 64 bits)

    // Plain text: minus sign, digits, "." and the needed decimals ("1500.5", "-3", "0.25").
    QString Texto() const;

    Decimal operator-() const { return DesdeRaw(-v_); }
    Decimal& operator+=(const Decimal& o);
    Decimal& operator-=(const Decimal& o);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);  // b == 0 gives 0
    friend bool operator==(const Decimal& a, const Decimal& b) { return a.v_ == b.v_; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return a.v_ < b.v_ ? std::strong_ordering::less
                           : (a.v_ > b.v_ ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

    static Entero Escala();

private:
    Entero v_ = 0;
};
