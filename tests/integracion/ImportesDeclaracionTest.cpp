// Amounts of a large company in the declaration window: sales of
// 1,500,000,000 through casilla 461's assistant, a cost of sales that turns
// the result into a loss of 100,000,000, a credit of twelve digits. Every box
// shows the whole figure the casillas hold, parentheses included, before and
// after the return is saved and opened again.
#include <QRegularExpression>

#include "Medidas.h"
#include "Recorrido.h"

namespace {

const QString kMil5 = QStringLiteral("1,500,000,000");
const QString kPerdida = QStringLiteral("(100,000,000)");

class ImportesDeclaracion : public Recorrido {
protected:
    // Each box shows what its casilla holds, and that is a whole amount:
    // grouped by threes, its parentheses closed.
    static void CadaCajaMuestraSuCasilla(FrmQVH& w) {
        static const QRegularExpression monto(QStringLiteral(R"(^(\(\d{1,3}(,\d{3})*\)|-?\d{1,3}(,\d{3})*|-?\d+)$)"));
        for (int n : w.Modelo().Casillas()) {
            // The box holds its typing limit itself: a limit of the line edit would cut what is written.
            EXPECT_EQ(static_cast<QLineEdit*>(w.txtValor(n))->maxLength(), 32767) << "casilla " << n;
            const QString t = w.txtValor(n)->text();
            EXPECT_EQ(t, w.Modelo().Texto(n)) << "casilla " << n;
            if (t.contains(u',') || t.contains(u'(') || t.contains(u')')) {
                EXPECT_TRUE(monto.match(t).hasMatch()) << "casilla " << n << ": " << t.toStdString();
            }
            // Within its box, where the page that holds it is in front.
            if (w.txtValor(n)->isVisible()) {
                EXPECT_TRUE(CabeEnLaCaja(w.txtValor(n), t));
            }
        }
    }
    static void Muestra(FrmQVH& w, std::initializer_list<int> casillas, const QString& texto) {
        for (int n : casillas) EXPECT_EQ(w.txtValor(n)->text(), texto) << "casilla " << n;
    }
    static void Deja(FrmQVH& w, int n, const QString& texto) {
        Casilla(w, n, texto);
        w.txtValor(n)->clearFocus();
    }
};

TEST_F(ImportesDeclaracion, LosTotalesGrandesSeVenEnterosConSusParentesis) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Ventas(w, QStringLiteral("1500000000"));
        Muestra(w, {461, 463, 466, 470, 484, 487, 492, 100, 106, 110}, kMil5);
        CadaCajaMuestraSuCasilla(w);
        // A cost of sales above the sales, through its assistant: the loss
        // goes down the other column.
        AlMostrar(QStringLiteral("frmcostos"), [](QDialog* a) {
            auto* c = Hijo<QLineEdit>(a, QStringLiteral("txtmonto(755)"));
            ASSERT_NE(c, nullptr);
            c->setFocus();
            QTest::keyClicks(c, QStringLiteral("1600000000"));
            c->clearFocus();
            Pulsa(a, QStringLiteral("cmdGrabar"));
        });
        Enter(w, 464);
        Muestra(w, {464}, QStringLiteral("(1,600,000,000)"));
        Muestra(w, {467, 471, 485, 489, 493, 101, 107}, kPerdida);
        // A credit of twelve digits, the longest a casilla takes.
        Deja(w, 124, QStringLiteral("123456789012"));
        Muestra(w, {124, 506}, QStringLiteral("(123,456,789,012)"));
        CadaCajaMuestraSuCasilla(w);
        // Entering and leaving a computed box or a typed one changes nothing.
        for (int n : {464, 124, 467, 101}) {
            const QString antes = w.txtValor(n)->text();
            w.txtValor(n)->setFocus();
            w.txtValor(n)->clearFocus();
            EXPECT_EQ(w.txtValor(n)->text(), antes) << "casilla " << n;
        }
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET WHERE casilla IN ('461', '464', '124') ORDER BY casilla")),
              (QStringList{"124|-123456789012", "461|1500000000", "464|-1600000000"}));
    Modifica([&](FrmQVH& w) {
        Muestra(w, {461}, kMil5);
        Muestra(w, {467, 471, 485, 489, 493, 101, 107}, kPerdida);
        Muestra(w, {124, 506}, QStringLiteral("(123,456,789,012)"));
        CadaCajaMuestraSuCasilla(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace
