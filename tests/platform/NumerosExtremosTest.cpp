// Number reading and arithmetic at the edges of their range: a value the type
// cannot hold is the overflow error (6), never a wrong number, and Val and
// ValDec read every text alike.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <cmath>

#include "Aplicacion.h"
#include "Entorno.h"
#include "Vb.h"

namespace {

// The run-time error a call raises, 0 when it raises none.
template <class F>
int ErrorDe(F f) {
    try {
        f();
    } catch (const ErrorEjecucion& e) {
        return e.numero;
    }
    return 0;
}

const char* kMaximo = "17014118346046923173168730371.5884105727";  // (2^127 - 1) / 10^10

struct CasoLectura {
    const char* texto;
    const char* valDec;  // nullptr: overflow
    double val;          // NAN: overflow
    bool diezDecimales = true;  // no digit past ValDec's tenth decimal
};

void PrintTo(const CasoLectura& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class Lectura : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(Lectura, ValYValDecLeenLoMismo) {
    const CasoLectura& c = GetParam();
    const QString t = QString::fromUtf8(c.texto);
    Decimal d;
    const int errDec = ErrorDe([&] { d = Vb::ValDec(t); });
    if (c.valDec) {
        ASSERT_EQ(errDec, 0);
        EXPECT_EQ(d.Texto(), c.valDec);
    } else {
        EXPECT_EQ(errDec, 6);
    }
    double v = 0;
    const int errVal = ErrorDe([&] { v = Vb::Val(t); });
    if (std::isnan(c.val)) {
        EXPECT_EQ(errVal, 6);
    } else {
        ASSERT_EQ(errVal, 0);
        EXPECT_EQ(v, c.val);
        // Wherever both read the text, they give the same number.
        if (c.valDec && c.diezDecimales) {
            EXPECT_EQ(v, d.ADouble());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extremos, Lectura,
    ::testing::Values(
        CasoLectura{"1E19", "10000000000000000000", 1e19},
        CasoLectura{"-1e19", "-10000000000000000000", -1e19},
        CasoLectura{kMaximo, kMaximo, 17014118346046923173168730371.5884105727},
        CasoLectura{"-17014118346046923173168730371.5884105727", "-17014118346046923173168730371.5884105727",
                    -17014118346046923173168730371.5884105727},
        CasoLectura{"17014118346046923173168730371.5884105728", nullptr, 17014118346046923173168730371.5884105728},
        CasoLectura{"99999999999999999999999999999", nullptr, 1e29},
        CasoLectura{"1E4294967296", nullptr, NAN},
        CasoLectura{"1E400", nullptr, NAN},
        CasoLectura{"1E-4294967296", "0", 0},
        CasoLectura{"&HFFFFFFFFFFFFFFFF", nullptr, NAN},
        CasoLectura{"&H100000000", nullptr, NAN},
        CasoLectura{"&HFFFFFFFF", "-1", -1},
        CasoLectura{"&H10000", "65536", 65536},
        CasoLectura{"&HFFFF", "-1", -1},
        CasoLectura{"&H7FFF", "32767", 32767},
        CasoLectura{"&O177777", "-1", -1},
        CasoLectura{"&O40000000000", nullptr, NAN},
        // A long mantissa brought into range by its exponent.
        CasoLectura{"1234567890123456789012345678901234567890E-20", "12345678901234567890.123456789",
                    12345678901234567890.123456789},
        CasoLectura{"0.000000000000000000000000000000000000000001E42", "1", 1},
        // The tenth decimal rounds half away from zero, however long the text.
        CasoLectura{"12345678.12345678905", "12345678.1234567891", 12345678.12345678905, false},
        CasoLectura{"0.00000000005", "0.0000000001", 0.00000000005, false},
        CasoLectura{"-0.00000000005", "-0.0000000001", -0.00000000005, false},
        CasoLectura{"0.000000000049999999999999999", "0", 0.000000000049999999999999999, false},
        // Only the digits 0 to 9 are digits.
        CasoLectura{"١٢٣", "0", 0},
        CasoLectura{"12٣", "12", 12},
        CasoLectura{"１２", "0", 0},
        CasoLectura{" 1 2 . 5 e 1x", "125", 125},
        CasoLectura{"1D3", "1000", 1000},
        CasoLectura{"-.5", "-0.5", -0.5},
        CasoLectura{"1e+", "1", 1},
        CasoLectura{"", "0", 0}));

TEST(Decimal, FueraDeRangoEsDesbordamiento) {
    const Decimal max = Vb::ValDec(QString::fromLatin1(kMaximo));
    const Decimal diezMil = Decimal(10000), minimo = Vb::ValDec("0.0000000001");
    const struct {
        const char* que;
        std::function<Decimal()> f;
    } casos[] = {
        {"max + minimo", [&] { return max + minimo; }},
        {"-max - minimo", [&] { return -max - minimo; }},
        {"max * 2", [&] { return max * Decimal(2); }},
        {"max * -max", [&] { return max * -max; }},
        {"max / 0.5", [&] { return max / Vb::ValDec("0.5"); }},
        {"max / minimo", [&] { return max / minimo; }},
        {"10000 ^ 8", [&] { return diezMil * diezMil * diezMil * diezMil * diezMil * diezMil * diezMil * diezMil; }},
        {"max rounded up", [&] { return max.RedondeaLejos(0); }},
        {"max to even", [&] { return max.RedondeaPar(2); }},
        {"floor of -max", [&] { return (-max).Piso(); }},
        {"1e300", [] { return Decimal::DesdeDouble(1e300); }},
        {"29 digits", [] { return Vb::ANumero("99,999,999,999,999,999,999,999,999,999"); }},
    };
    for (const auto& c : casos) EXPECT_EQ(ErrorDe(c.f), 6) << c.que;
    // At the edge, still exact.
    EXPECT_EQ((max - minimo + minimo).Texto(), kMaximo);
    EXPECT_EQ(max.Abs().Texto(), kMaximo);
    EXPECT_EQ((-max).Texto(), QStringLiteral("-") + kMaximo);
    EXPECT_EQ(max.Trunca(0).Texto(), "17014118346046923173168730371");
    EXPECT_EQ(max.Piso().Texto(), "17014118346046923173168730371");
    EXPECT_EQ((-Vb::ValDec("17014118346046923173168730370.5")).Piso().Texto(), "-17014118346046923173168730371");
    EXPECT_EQ((max / max).Texto(), "1");
    EXPECT_EQ((max * Vb::ValDec("0.5")).Texto(), "8507059173023461586584365185.7942052864");
    // Whole numbers past a 64-bit integer do not convert to one.
    EXPECT_EQ(ErrorDe([] { return Vb::CLng(Vb::ValDec("1E19")); }), 6);
    EXPECT_EQ(Vb::CLng(Vb::ValDec("9223372036854775807")), 9223372036854775807LL);
}

TEST(Formato, NumeroFueraDeRangoNoSeImprimeConOtroSigno) {
    EXPECT_EQ(ErrorDe([] { return Vb::Formato(QStringLiteral("99999999999999999999999999999"), "###,###,###,##0"); }), 6);
    EXPECT_EQ(Vb::Formato(QStringLiteral("9999999999999999999999999999"), "###,###,###,##0"),
              "9,999,999,999,999,999,999,999,999,999");
    EXPECT_EQ(ErrorDe([] { return Vb::Formato(1e300, "0"); }), 6);
    EXPECT_FALSE(Vb::EsNumero(QStringLiteral("١٢٣")));
}

// An overflow in a handler that does not take it reaches the application's
// net through the window system's own dispatch: it is shown, and the program
// goes on with the next event. (A plain object's own event keeps the test to
// the net itself: the widgets' mouse handling leaves its own temporaries
// behind when an error unwinds through it.)
class RedDeErrores : public PruebaSinBase {};

class ObjetoQueDesborda : public QObject {
public:
    static inline const QEvent::Type kTipo = static_cast<QEvent::Type>(QEvent::registerEventType());
    int eventos = 0;
    bool event(QEvent* e) override {
        if (e->type() != kTipo) return QObject::event(e);
        if (++eventos == 1) (void)(Vb::ValDec("1E29") + Decimal(1));
        return true;
    }
};

TEST_F(RedDeErrores, UnDesbordamientoEnUnEventoSeMuestraYSeSigue) {
    ObjetoQueDesborda o;
    auto envia = [&] {
        QEvent e(ObjetoQueDesborda::kTipo);
        QCoreApplication::sendEvent(&o, &e);
        return true;
    };
    EXPECT_FALSE(Aplicacion::Protegido(envia));
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, "Se ha producido el error '6' en tiempo de ejecución:\n\nDesbordamiento");
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_TRUE(Aplicacion::Protegido(envia));
    EXPECT_EQ(o.eventos, 2);
}

}  // namespace
