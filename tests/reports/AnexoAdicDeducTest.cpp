// The first annexes: the assistants of 103 and 105 with the legal-basis texts,
// the excess details, the credits of their lines "Otros", 108 and the
// income-statement assistants, numbered in one run of sheets.
#include <QRegularExpression>
#include <algorithm>

#include "ApoyoListado.h"
#include "DatosAnexos.h"
#include "ReporteDeclaracion.h"
#include "TextoWin.h"

namespace {

QString Der(const QString& t, int n) { return t.rightJustified(n, ' '); }

TEST(TextoBaseLegal, TextsKeepTheirExactLengthsAndBlanks) {
    for (auto& f : aTextoAdicion) f = {};
    aTextoAdicion[8][1] = QStringLiteral("clave");
    TextoBaseLegal();
    const int largos[50] = {237, 254, 0,   274, 423, 249, 236, 246, 174, 230, 236, 311, 294,
                            173, 258, 314, 312, 296, 311, 260, 242, 269, 315, 239, 234, 323,
                            360, 0,   0,   312, 252, 239, 311, 0,   0,   0,   239, 248, 248,
                            334, 249, 250, 287, 230, 48,  212, 238, 31,  57,  5};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(aTextoAdicion[static_cast<size_t>(i)][0].size(), largos[i]) << "row " << i;
    EXPECT_TRUE(aTextoAdicion[8][0].contains(QStringLiteral("ejercicio.  Base Legal")));
    EXPECT_EQ(aTextoAdicion[39][0].indexOf(QStringLiteral("Base")) + 1, 257);
    EXPECT_EQ(aTextoAdicion[4][0].mid(100, 7), QStringLiteral("similar"));  // second piece at character 101
    EXPECT_EQ(aTextoAdicion[12][0].mid(101, 5), QStringLiteral("/2do."));   // and at 102
    EXPECT_EQ(aTextoAdicion[44][0], QStringLiteral("Adiciones por depreciación acelerada – Ley 30264"));
    EXPECT_EQ(TextoWin::Codifica(aTextoAdicion[44][0]).at(37), '\x96');  // the en dash of Windows-1252
    EXPECT_EQ(aTextoAdicion[8][1], QStringLiteral("clave"));             // the key column is the caller's
    const auto antes = aTextoAdicion;
    TextoBaseLegal();
    EXPECT_EQ(aTextoAdicion, antes);
}

class AdicDeduc : public ConAnexos {
protected:
    static void Base(int mes, const char* casillaDetalle, const char* monto, const char* correl = "") {
        Fila("FQVTDETBAS",
             {{"semana", 0},
              {"cas_adi", "103"},
              {"cas_det", casillaDetalle},
              {"mes_base", mes},
              {"mto_base_mes", monto}},
             correl);
    }
    // The run as the annex pass makes it, from the sheet it opened.
    QStringList Corrida(short hoja = 6) {
        return Escribe([hoja] {
            CargaValores();
            iHojaReporte = hoja;
            ImprimeAsistentesAdicDeduc();
        });
    }
    static void Declaracion() {
        const std::pair<int, const char*> casillas[] = {
            {536, "1500"},  {727, "200"},   {294, "-300"},    {744, "1000"},  {546, "50"},    {532, "7"},
            {743, "80"},    {547, "10"},    {551, "2000"},    {554, "5"},     {600, "-90"},   {751, "999999"},
            {688, "-1000"}, {689, "60000"}, {692, "1000000"}, {699, "12"},    {108, "-2500"}, {881, "10000"},
            {885, "3000"},  {833, "-500"},  {670, "150000"},  {671, "-2000"}, {591, "-400"},  {792, "300"},
            {593, "-1"},    {796, "0"},     {596, "-7"},      {438, "4444"}};
        for (const auto& [c, v] : casillas) Casilla(c, v);
        Base(1, "539", "1234.56");
        Base(2, "539", "100.44");
        Base(3, "731", "-50");
        Fila("FQVWCREDITOS", {{"casilla", "546"},
                              {"correl_norma", "1"},
                              {"tip_norma", 1},
                              {"num_norma", "30296"},
                              {"mto_credito", "50"}});
    }
};

TEST_F(AdicDeduc, OneRunOfSheetsFromTheAdditionsToTheDistribution) {
    Declaracion();
    const QStringList l = Corrida();
    ComparaConReferencia(l, QStringLiteral("anexo-adicdeduc.PRN"));
    // 103 on 6-8, excess details on 9 and 10, 105 on 11, credits on 12 and
    // 13, 108 and 461 on 14, the rest of 464 on 15.
    EXPECT_EQ(iHojaReporte, 15);
    EXPECT_EQ(CuentaLineas(l, "pNuevaHoja"), 9);
    const QList<int> hojas = Hojas(l);
    EXPECT_EQ(hojas.first(), 6);
    EXPECT_EQ(hojas.last(), 15);
    for (int i = 1; i < hojas.size(); ++i) EXPECT_LE(hojas[i] - hojas[i - 1], 1) << i;
    EXPECT_TRUE(std::is_sorted(hojas.begin(), hojas.end()));

    // 103: amounts as stored, a negative one with its sign; row 22 opens the second sheet.
    EXPECT_TRUE(l.contains(Pos(9800, 890, Der("1,500", 16), 6)));
    EXPECT_TRUE(l.contains(Pos(300, 890,
                               "La parte de los intereses que no excede el monto de los ingresos por "
                               "intereses exonerados",
                               6)));
    EXPECT_TRUE(l.contains(Pos(300, 2510,
                               "Regalías y retribuciones por servic, asistencia técnica, cesión en uso u "
                               "otros de naturaleza",
                               6)));
    EXPECT_TRUE(l.contains(Pos(9800, 2510, Der("-300", 16), 6)));
    EXPECT_TRUE(l.contains(Pos(300, 350,
                               "Multas, recargos, intereses moratorios previstos en el Código Tributario y "
                               "sanciones",
                               7)));
    const int i744 = static_cast<int>(l.indexOf(Pos(300, 7910,
                                                    "Toda suma o entrega en especie que resulte renta "
                                                    "gravable de la tercera categoría, en tant",
                                                    7)));
    ASSERT_GT(i744, 0);
    EXPECT_EQ(l[i744 + 1], Pos(300, 8180,
                               "o signifique una disposición indirecta de dicha renta no susceptible de "
                               "posterior control",
                               7));
    EXPECT_EQ(l[i744 + 4], "pCuadro|150|7860|11700|8940|7|");  // four lines high
    EXPECT_TRUE(l.contains(Pos(300, 890, "Adiciones por depreciación acelerada – Ley 30264", 8)));
    // 532 has no line but counts; 743 belongs to the deductions.
    EXPECT_TRUE(l.contains(Pos(300, 3050, "TOTAL ADICIONES", 8)));
    EXPECT_TRUE(l.contains(Pos(10100, 3050, Der("2,457", 16), 8)));
    EXPECT_TRUE(l.contains("pCuadro|150|3000|11700|3540|8|"));

    // Excess details: months with their cents summed, printed whole, each
    // text 50 twips below its box's top rule.
    EXPECT_TRUE(l.contains(Pos(1300, 1670, Der("1,235", 14), 9)));
    EXPECT_TRUE(l.contains(Pos(1300, 4910, Der("1,335", 14), 9, true)));
    EXPECT_TRUE(l.contains(Pos(9000, 5720, Der("(1,000)", 17), 9)));
    EXPECT_TRUE(l.contains(Pos(1300, 2210, Der("-50", 14), 10)));
    EXPECT_TRUE(l.contains(Pos(1300, 4910, Der("0", 14), 10, true)));
    EXPECT_TRUE(l.contains(Pos(9000, 8690, Der("12", 16), 10)));

    // 105: 743 third, 751 neither printed nor counted.
    EXPECT_TRUE(l.contains(Pos(9000, 2240, Der("80", 16), 11)));
    EXPECT_TRUE(l.contains(Pos(300, 2240,
                               "Deducción por intereses de deuda en la parte que exceda el monto de "
                               "intereses",
                               11)));
    EXPECT_TRUE(l.contains(Pos(300, 8180, "TOTAL DEDUCCIONES", 11)));
    EXPECT_TRUE(l.contains(Pos(9000, 8180, Der("2,005", 16), 11)));
    // The credits of 103 on 12, the heading of 105's on 13.
    EXPECT_TRUE(l.contains(Pos(2500, 1160, QStringLiteral("30296").leftJustified(15), 12)));
    EXPECT_TRUE(l.contains(Pos(8000, 620, "Monto Adición", 13)));

    // 108: the balances' absolute sum, and casilla 108 as the compensation total.
    EXPECT_TRUE(l.contains(Pos(5150, 890, Der("10,000", 16), 14)));
    EXPECT_TRUE(l.contains(Pos(5150, 4400, Der("-500", 16), 14)));
    EXPECT_TRUE(l.contains(Pos(5150, 5480, Der("9,500", 16), 14)));
    EXPECT_TRUE(l.contains(Pos(8100, 5480, Der("2,500", 16), 14)));
    // 461 and 464 on the same sheet; "Otros Conceptos" from its negative casilla.
    EXPECT_TRUE(l.contains(Pos(6500, 6560, Der("(2,000)", 17), 14)));
    EXPECT_TRUE(l.contains(Pos(6050, 7640, " ", 14)));
    EXPECT_TRUE(l.contains(Pos(6500, 7640, Der("(400)", 17), 14)));
    EXPECT_TRUE(l.contains(Pos(300, 350, "Inventario Inicial de Materias Primas", 15)));
    EXPECT_TRUE(l.contains("pCuadro|150|300|6000|570|15|"));
    EXPECT_TRUE(l.contains(Pos(6050, 890, "", 15)));
    EXPECT_TRUE(l.contains(Pos(6500, 890, Der("300", 16), 15)));
    EXPECT_TRUE(l.contains(Pos(6500, 2240, Der("(1)", 17), 15)));  // 793 empty: 593
    EXPECT_TRUE(l.contains(Pos(6500, 5750, Der("0", 16), 15)));    // 796 holds 0: not 596
    EXPECT_TRUE(l.contains(Pos(300, 5210, "Inventario Inicial de Materiales y Suministros ", 15)));
    EXPECT_TRUE(l.contains(Pos(6500, 14390, Der("4,444", 16), 15)));
}

TEST_F(AdicDeduc, AReturnWithoutAnyOfTheseCasillas) {
    const QStringList l = Corrida(0);
    EXPECT_EQ(iHojaReporte, 9);
    EXPECT_TRUE(l.contains(Pos(10100, 3050, Der("0", 16), 2)));
    EXPECT_TRUE(l.contains(Pos(9000, 8180, Der("0", 16), 5)));
    EXPECT_TRUE(l.contains(Pos(1300, 4910, Der("0", 14), 3, true)));
    EXPECT_TRUE(l.contains(Pos(5150, 5480, Der("0", 16), 8)));
    EXPECT_TRUE(l.contains(Pos(8100, 5480, Der("0", 16), 8)));
    // Every line of 103 and 105 prints with a blank amount.
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^pPos\\|9800\\|\\d+\\| {16}\\|"))).size(), 42);
    EXPECT_EQ(
        l.filter(QRegularExpression(QStringLiteral("^pPos\\|9000\\|\\d+\\| {16}\\|False\\|8\\|5\\|"))).size(),
        11);
}

TEST_F(AdicDeduc, ASentCopyPrintsItsOwnRows) {
    Casilla(536, "1", "001");
    Casilla(536, "2", "002");
    Casilla(536, "3");
    Base(1, "539", "70", "002");
    Base(1, "539", "90");
    Casilla(108, "abc", "002");
    ImprimeEnviada("002");
    const QStringList l = Corrida(0);
    EXPECT_TRUE(l.contains(Pos(9800, 890, Der("2", 16), 0)));
    EXPECT_TRUE(l.contains(Pos(10100, 3050, Der("2", 16), 2)));
    EXPECT_TRUE(l.contains(Pos(1300, 1670, Der("70", 14), 3)));
    // A compensation casilla that is no number leaves its total out.
    EXPECT_FALSE(l.join('\n').contains(QStringLiteral("pPos|8100|5480|")));
}

// The title of the loss-compensation assistant is read whole inside its box.
TEST_F(AdicDeduc, TheLossCompensationTitleEndsInsideItsBox) {
    const QStringList l = Corrida();
    const QString titulo =
        QStringLiteral("V.-  ASISTENTE DE LA CASILLA 108 (Pérdida Tributaria compensable de ejercicios anteriores)");
    const auto textos = TextosImpresos(l);
    const auto t = std::find_if(textos.begin(), textos.end(), [&](const TextoImpreso& x) { return x.texto == titulo; });
    ASSERT_NE(t, textos.end());
    EXPECT_EQ(t->x, 300);
    EXPECT_EQ(t->y, 350);
    EXPECT_TRUE(l.contains(QStringLiteral("pCuadro|150|300|10000|570|%1|").arg(t->hoja)));
    EXPECT_LT(t->Fin(), 10000);
}

}  // namespace

namespace {

// An addition at the limit of its casilla (15 digits, 19 characters printed)
// and the total of them all: each stands inside the amount column's box
// (10000 to 11700), smaller, instead of crossing its rule.
TEST_F(AdicDeduc, TheWidestAmountsStayInsideTheirColumn) {
    Casilla(536, "999999999999999");
    Casilla(744, "999999999999999");
    const auto textos = TextosImpresos(Corrida());
    int vistos = 0;
    for (const TextoImpreso& t : textos) {
        const QString s = t.texto.trimmed();
        if (s != QLatin1String("999,999,999,999,999") && s != QLatin1String("1,999,999,999,999,998")) continue;
        ++vistos;
        EXPECT_GE(t.x + (t.texto.size() - s.size()) * t.tam * 20.0 * 1229.0 / 2048.0, 10000) << s.toStdString();
        EXPECT_LE(t.Fin(), 11700) << s.toStdString();
    }
    EXPECT_EQ(vistos, 3);  // the two lines and the total
}

}  // namespace
