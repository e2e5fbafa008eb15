// Number routines: Val, the numeric test, Format pictures and the exact
// decimal type, over any text.
//
// Input: two number texts, a picture and a byte of decimals. A decimal
// within the amounts the system handles reads back from its own text, and a
// text Format is given unchanged when it is not a number.
#include "EntradaFuzz.h"
#include "Decimal.h"
#include "Vb.h"

namespace {

QString Texto(const QByteArray& b) {
    // The bytes as a file or a box gives them: UTF-8 when they are, else Latin-1.
    const QString u = QString::fromUtf8(b);
    return u.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(b) : u;
}

// Far inside the 128-bit range: sums and products of two such values fit.
bool Acotado(const Decimal& d) {
    const Decimal::Entero limite = Decimal::Escala() * Decimal::Entero(1000000000000000LL);  // 10^15 units
    return d.Raw() < limite && d.Raw() > -limite;
}

}  // namespace

namespace {
int Prueba(const uint8_t* datos, size_t largo) {
    EntradaFuzz e(datos, largo);
    const QString a = Texto(e.Pieza());
    const QString b = Texto(e.Pieza());
    const QString picture = Texto(e.Pieza());
    const int decimales = e.Numero() % 11;

    for (const QString& t : {a, b}) {
        (void)Vb::Val(t);
        (void)Vb::ValDec(t);
        (void)Vb::ANumero(t);
        Decimal d;
        if (Decimal::Lee(t, &d) && Acotado(d)) {
            Decimal otra;
            FUZZ_CUMPLE(Decimal::Lee(d.Texto(), &otra));
            FUZZ_CUMPLE(otra == d);
        }
        const QString f = Vb::Formato(t, picture);
        if (!Vb::EsNumero(t)) FUZZ_CUMPLE(f == t);
    }

    Decimal x, y;
    if (!Decimal::Lee(a, &x) || !Acotado(x)) x = Decimal::DesdeDouble(Vb::Val(a));
    if (!Decimal::Lee(b, &y) || !Acotado(y)) y = Decimal::DesdeDouble(Vb::Val(b));
    if (!Acotado(x) || !Acotado(y)) return 0;
    (void)Vb::Formato(x, picture);
    (void)Vb::Formato(x.ADouble(), picture);
    (void)Vb::Formato(x * y, picture);
    (void)(x / y);
    const Decimal suma = x + y;
    FUZZ_CUMPLE(suma - y == x);
    (void)Vb::CLng(x);
    (void)Vb::Int(x);
    (void)Vb::Fix(x);
    const Decimal lejos = x.RedondeaLejos(decimales), par = Vb::Round(x, decimales);
    // Both roundings move a value by at most half a unit of the last decimal kept.
    Decimal::Entero unidad = Decimal::Escala();
    for (int i = 0; i < decimales; ++i) unidad /= 10;
    const Decimal medio = Decimal::DesdeRaw(unidad / 2);
    FUZZ_CUMPLE((lejos - x).Abs() <= medio);
    FUZZ_CUMPLE((par - x).Abs() <= medio);
    (void)x.Texto();
    return 0;
}
}  // namespace

// A value past the range raises the overflow error (6) instead of giving a
// wrong number; that is an answer, not a fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    try {
        return Prueba(datos, largo);
    } catch (const ErrorEjecucion& e) {
        FUZZ_CUMPLE(e.numero == 6);
    }
    return 0;
}
