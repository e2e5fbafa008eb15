#pragma once
// The seeded choices of a generated road through the windows. The engine's
// sequence is fixed by the language for a given seed, and every choice is
// taken from its raw output (no library distribution, whose mapping differs
// between libraries): a seed gives the same road on every machine.
#include <QList>
#include <QString>
#include <random>

class Azar {
public:
    explicit Azar(unsigned semilla) : g_(semilla) {}

    // A number from 0 to n - 1.
    int Hasta(int n) { return n <= 1 ? 0 : static_cast<int>(g_() % static_cast<unsigned>(n)); }
    // One chance in n.
    bool Uno(int n) { return Hasta(n) == 0; }
    template <class T>
    const T& De(const QList<T>& l) {
        return l[Hasta(static_cast<int>(l.size()))];
    }
    template <class T>
    void Baraja(QList<T>& l) {
        for (qsizetype i = l.size() - 1; i > 0; --i) l.swapItemsAt(i, Hasta(static_cast<int>(i + 1)));
    }
    // n digits, the first not a zero.
    QString Digitos(int n) {
        QString s(QChar(u'1' + Hasta(9)));
        while (s.size() < n) s += QChar(u'0' + Hasta(10));
        return s;
    }
    // A figure as a user types one: a zero, a small or an ordinary amount, a
    // negative one (where the box takes the sign), or as many digits as an
    // amount holds.
    QString Cifra() {
        switch (Hasta(10)) {
            case 0:
            case 1:
                return QStringLiteral("0");
            case 2:
                return Digitos(1 + Hasta(2));
            case 3:
                return QStringLiteral("-") + Digitos(1 + Hasta(6));
            case 4:
                return Digitos(15);
            case 5:
                return Digitos(10 + Hasta(3));
            default:
                return Digitos(3 + Hasta(5));
        }
    }

private:
    std::mt19937 g_;
};
