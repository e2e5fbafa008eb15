// Thousands of generated lines through every kind's checks and saver, as
// the fuzz harnesses run them: no failure but a database refusal, and a
// line is refused exactly when it gave a report line other than the notice
// of an existing row.
#include <random>

#include "ApoyoImportacion.h"
#include "Ejecucion.h"
#include "LineasDetalle.h"
#include "LineasSocios.h"

namespace {

// Field texts that matter to the grammars: valid values, their edges, and
// what users and broken files bring.
const char* const kPiezas[] = {"",
                               " ",
                               "0",
                               "1",
                               "2",
                               "3",
                               "4",
                               "5",
                               "6",
                               "7",
                               "9",
                               "10",
                               "11",
                               "99",
                               "101",
                               "A",
                               "F",
                               "-3",
                               "+7",
                               "2.5",
                               "12.5",
                               "33.333",
                               "100",
                               "100.5",
                               "1,500",
                               "1e3",
                               "1e400",
                               "abc",
                               "6abc",
                               "001",
                               "201901",
                               "201904",
                               "202004",
                               "202005",
                               "2019011",
                               "abcd01",
                               "20191a",
                               "15/03/2019",
                               "31/02/2019",
                               "01/01/1980",
                               "9589",
                               "0000",
                               "12345678",
                               "20456789014",
                               "20102345674",
                               "123456789012345678",
                               "99999999999999999999999999999999999",
                               "PEÑA",
                               "Juan Perez",
                               "x@y",
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ",
                               "\t",
                               "١٢"};

// A valid line of each grammar: half the lines are one of these with one
// field replaced, so that the savers run as often as the checks.
QStringList Valida(const QString& sTipo) {
    static const QHash<QString, const char*> v = {
        {"3", "20456789014|Empresa Uno|1500|"},
        {"5", "15/03/2019|123456789012345678|1000|123|1000|"},
        {"6", "1|100|200|0|0|0|0|0|1500|0|"},
        {"7", "1|100|12.5|0|0|0|0|0|1500|0|"},
        {"8", "201901|100|0|0|0|500|"},
        {"9", "201904|100|"},
        {"10", "201904|100|"},
        {"11", "6|20456789014|1500|1|1|ABC123|"},
        {"12", "1|Consorcio|6|20456789014|Socio Uno|50|0|"},
        {"S", "1|1|12345678|Juan Perez|01/01/1980|_|5|01/01/2000|"},
    };
    return QString::fromLatin1(v.value(sTipo)).split(u'|', Qt::SkipEmptyParts);
}

QString Linea(std::mt19937& g, const QString& sTipo, int campos) {
    std::uniform_int_distribution<int> pieza(0, std::size(kPiezas) - 1);
    std::uniform_int_distribution<int> extra(-1, 1);
    QStringList f = Valida(sTipo);
    for (qsizetype k = 0; k < f.size(); ++k)
        if (f[k] == QLatin1String("_")) f[k].clear();
    if (g() % 2 == 0) {
        f[g() % f.size()] = QString::fromUtf8(kPiezas[pieza(g)]);
    } else {
        const int n = campos + (g() % 8 == 0 ? extra(g) : 0);
        f.clear();
        for (int k = 0; k < n; ++k) f << QString::fromUtf8(kPiezas[pieza(g)]);
    }
    return f.join(u'|') + u'|';
}

struct Contador : Importacion::Informe {
    int problemas = 0;
    int avisos = 0;
    void InsertaLineaRep(const QString& t) override {
        if (t.contains(QStringLiteral("Se está actualizando el existente")))
            ++avisos;
        else
            ++problemas;
    }
};

void Recorre(Importacion::TipoLinea& tipo, const QString& sTipo, int campos, int tamano, unsigned semilla,
             int lineas) {
    std::mt19937 g(semilla);
    Transaccion deshecha;  // every kind meets the same tables
    int aceptadas = 0;
    for (int i = 0; i < lineas; ++i) {
        Importacion::Campos c;
        const QString l = Linea(g, sTipo, campos);
        Importacion::SeparaCampos(l, campos, c, tamano);
        Contador inf;
        bool bNuevo = true;
        int modificados = 0;
        bool valida = false;
        try {
            valida = tipo.ValidaLinea(c, bNuevo, modificados, inf);
            ASSERT_EQ(valida, inf.problemas == 0) << l.toStdString();
        } catch (const ErrorEjecucion& e) {
            // A number past an amount's range: the import refuses the line
            // with the overflow error as its problem.
            ASSERT_EQ(e.numero, 6) << l.toStdString();
            continue;
        }
        ASSERT_EQ(inf.avisos, bNuevo ? 0 : 1) << l.toStdString();
        ASSERT_EQ(c.size(), tamano);
        if (!valida) continue;
        ++aceptadas;
        try {
            tipo.GrabaLinea(c);
        } catch (const FalloSQL&) {
            // A value its column cannot hold: the import ends on its error path.
        } catch (const ErrorEjecucion&) {
            // The same for a number past the range.
        }
    }
    EXPECT_GT(aceptadas, 0);
}

class Generadas : public PruebaImportacion, public ::testing::WithParamInterface<const char*> {};

TEST_P(Generadas, HoldTheirContract) {
    const QString sTipo = QString::fromLatin1(GetParam());
    auto tipo = Importadores::CreaTipoDetalle(sTipo, kRuc, QStringLiteral("128"));
    Recorre(*tipo, sTipo, Importadores::BuscaTipo(sTipo)->campos, 21, 19u + sTipo.toUInt(), 3000);
}

INSTANTIATE_TEST_SUITE_P(Tipos, Generadas, ::testing::Values("3", "5", "6", "7", "8", "9", "10", "11", "12"));

TEST_F(PruebaImportacion, GeneratedPartnerLinesHoldTheirContract) {
    QString regActuales = QStringLiteral("0");
    auto tipo = Importadores::CreaSocios(kRuc, regActuales, QString());
    Recorre(*tipo, QStringLiteral("S"), Importadores::kCamposSocios, 10, 7u, 3000);
}

}  // namespace
