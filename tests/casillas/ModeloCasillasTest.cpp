#include <gtest/gtest.h>

#include "casillas/ModeloCasillas.h"

namespace {

TEST(ModeloCasillas, EscrituraDelMismoTextoNoDisparaNada) {
    ModeloCasillas m;
    m.Agrega({100, 101});
    QList<int> vistos;
    m.FijaManejador([&](int n) { vistos << n; });
    m.FijaTexto(100, "5");
    m.FijaTexto(100, "5");
    m.FijaTexto(999, "1");  // a casilla without a box is not written
    EXPECT_EQ(vistos, QList<int>{100});
    EXPECT_EQ(m.Texto(999), "");
}

TEST(ModeloCasillas, ElManejadorCorreAnidadoConElTextoYaEscrito) {
    ModeloCasillas m;
    m.Agrega({1, 2, 3});
    QStringList traza;
    m.FijaManejador([&](int n) {
        traza << QString("%1=%2").arg(n).arg(m.Texto(n));
        if (n == 1) m.FijaTexto(2, m.Texto(1) + "b");
        if (n == 2) m.FijaTexto(3, m.Texto(2) + "c");
    });
    m.FijaTexto(1, "a");
    EXPECT_EQ(traza, (QStringList{"1=a", "2=ab", "3=abc"}));
}

TEST(ModeloCasillas, UnBucleEntreFilasTerminaEnElLimite) {
    ModeloCasillas m;
    m.Agrega({1, 2});
    int llamadas = 0;
    // Each row writes a new text into the other box: without the guard this never ends.
    m.FijaManejador([&](int n) {
        ++llamadas;
        m.FijaTexto(n == 1 ? 2 : 1, QString::number(llamadas));
    });
    m.FijaTexto(1, "x");
    EXPECT_EQ(llamadas, ModeloCasillas::kProfundidadMaxima);
    EXPECT_EQ(m.Cortes(), 1);
    EXPECT_EQ(m.Profundidad(), 0);
}

TEST(ModeloCasillas, LoQueEsperaCorreAlTerminarLaCascadaEnSuOrden) {
    ModeloCasillas m;
    m.Agrega({1, 2, 3});
    QStringList traza;
    m.FijaManejador([&](int n) {
        traza << QString::number(n);
        if (n == 1) {
            m.TrasCascada([&] {
                traza << "a";
                m.FijaTexto(3, "x");
            });
            m.FijaTexto(2, "x");
        }
        if (n == 2) m.TrasCascada([&] { traza << QString("b%1").arg(m.Profundidad()); });
        if (n == 3) m.TrasCascada([&] { traza << "c"; });
    });
    m.FijaTexto(1, "x");
    // b waits for the whole cascade of 1; c, raised by a's write, behind b.
    EXPECT_EQ(traza, (QStringList{"1", "2", "a", "3", "b0", "c"}));
    m.TrasCascada([&] { traza << "d"; });  // no cascade running: at once
    EXPECT_EQ(traza.last(), "d");
}

TEST(ModeloCasillas, UnErrorDeLoQueEsperaLlegaAlQueEscribe) {
    ModeloCasillas m;
    m.Agrega({1, 2});
    QStringList traza;
    m.FijaManejador([&](int n) {
        if (n != 1) return;
        m.TrasCascada([] { throw ErrorEjecucion{6, "Desbordamiento"}; });
        m.TrasCascada([&] { traza << "despues"; });
    });
    EXPECT_THROW(m.FijaTexto(1, "x"), ErrorEjecucion);
    EXPECT_FALSE(m.EnCascada());
    EXPECT_TRUE(traza.isEmpty());
    m.FijaTexto(2, "y");  // the next cascade runs what was left
    EXPECT_EQ(traza, QStringList{"despues"});
}

TEST(ModeloCasillas, DescasillaYHabcasilla) {
    ModeloCasillas m;
    m.Agrega(120);
    m.FijaTexto(120, "7");
    m.Descasilla(120);
    EXPECT_EQ(m.Texto(120), "");
    EXPECT_FALSE(m.Habilitada(120));
    EXPECT_TRUE(m.Bloqueada(120));
    EXPECT_FALSE(m.FondoBlanco(120));
    m.Habcasilla(120);
    EXPECT_TRUE(m.Habilitada(120));
    EXPECT_FALSE(m.Bloqueada(120));
    EXPECT_TRUE(m.FondoBlanco(120));
}

TEST(LecturaCasilla, ReglaDeLectura) {
    struct Caso {
        const char* texto;
        long long valor;
    } casos[] = {
        {"", 0},          {"   ", 0},        {"1,234", 1234},      {"(1,234)", -1234}, {"-1,234", -1234},
        {"1234567", 1234567}, {"12abc", 12}, {"abc", 0},           {"(0)", 0},         {"1234.5", 1235},
        {" 2,500 ", 2500}, {"-1234", -1234}, {"1,23", 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Casillas::Lee(c.texto).AEntero(), c.valor) << c.texto;
}

TEST(LecturaCasilla, ValorPlano) {
    struct Caso {
        const char* texto;
        const char* valor;
    } casos[] = {{"1,234", "1"}, {"(1,234)", "0"}, {"-1234", "-1234"}, {"  12.5x", "12.5"}, {"x1", "0"}};
    for (const auto& c : casos) EXPECT_EQ(Casillas::ValorPlano(c.texto).Texto(), c.valor) << c.texto;
}

}  // namespace
