// The casilla detail lists and their entry dialogs: opened from the casilla
// as the user opens them, rows added, changed and deleted, the total in the
// casilla; "Grabar", reopened: the rows and the casilla as left, and the
// checker finds nothing to say about them.
#include <QComboBox>
#include <QLineEdit>

#include "Llenados.h"
#include "Verificacion.h"

namespace {

using namespace Llenados;

struct ListaCasilla {
    const char* nombre;
    int casilla;
    const char* pregunta;  // answered "Si" first ("" for none)
    const char* lista;
    const char* entrada;
    Llena primera, segunda, cambio;
    const char* columna;  // a grid column telling the rows apart
    const char* segundaClave;
    const char* total;    // the casilla afterwards
    const char* reabierta;  // and once the return is opened again
    const char* consulta;  // the stored rows
    QStringList guardadas;
};
void PrintTo(const ListaCasilla& l, std::ostream* os) { *os << l.nombre; }

class ListasCasilla : public Recorrido, public ::testing::WithParamInterface<ListaCasilla> {
protected:
    // The list opened by Enter on the casilla runs `enLista`, then is accepted.
    void AbreLista(FrmQVH& w, const ListaCasilla& l, std::function<void(QDialog*, Grilla*)> enLista) {
        AlMostrar(QString::fromLatin1(l.lista), [enLista](QDialog* d) {
            Grilla* g = Hijo<Grilla>(d, QStringLiteral("grdDetalleCasilla"));
            ASSERT_NE(g, nullptr);
            enLista(d, g);
            Pulsa(d, QStringLiteral("cmdAccion(3)"));
        });
        QLineEdit* c = w.txtValor(l.casilla);
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << l.casilla;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        c->clearFocus();
    }
    static QStringList Vista(Grilla* g) {
        QStringList r;
        for (int i = 0; i < g->Filas(); ++i) {
            QStringList c;
            for (const QString& n : g->Columnas())
                if (n.compare(QLatin1String("cnumero"), Qt::CaseInsensitive) != 0) c << g->Texto(i, n);
            r << c.join(u'|');
        }
        return r;
    }
};

TEST_P(ListasCasilla, FilasYCasillaQuedanComoLasDejoElUsuario) {
    const ListaCasilla& l = GetParam();
    const QString entrada = QString::fromLatin1(l.entrada);
    QStringList vistas;
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        if (*l.pregunta) Responde(w, l.pregunta, 1);
        AbreLista(w, l, [&](QDialog* d, Grilla* g) {
            mensajes_->Limpia();  // what the first page said of its unanswered questions
            AlMostrar(entrada, [&](QDialog* e) {
                for (const Llena& fila : {l.primera, l.segunda}) {
                    fila(e);
                    Pulsa(e, QStringLiteral("cmdAccion(0)"));
                }
                EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
                Pulsa(e, QStringLiteral("cmdAccion(1)"));
            });
            Pulsa(d, QStringLiteral("cmdAccion(0)"));
            ASSERT_EQ(g->Filas(), 2);
            // The other row changed, the second deleted.
            EligeFila(g, QString::fromLatin1(l.columna), QString::fromLatin1(l.segundaClave));
            const int segunda = g->FilaActual();
            EligeFila(g, QString::fromLatin1(l.columna), g->Texto(1 - segunda, QString::fromLatin1(l.columna)).trimmed());
            AlMostrar(entrada, Acepta(l.cambio, "cmdAccion(0)"));
            Pulsa(d, QStringLiteral("cmdAccion(1)"));
            EligeFila(g, QString::fromLatin1(l.columna), QString::fromLatin1(l.segundaClave));
            mensajes_->Responde(Msg::RSi);
            Pulsa(d, QStringLiteral("cmdAccion(2)"));
            ASSERT_EQ(g->Filas(), 1) << mensajes_->Textos().toStdString();
            vistas = Vista(g);
        });
        EXPECT_EQ(w.txtValor(l.casilla)->text(), QString::fromLatin1(l.total));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QString::fromLatin1(l.consulta)), l.guardadas);
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.txtValor(l.casilla)->text(), QString::fromLatin1(l.reabierta));
        EXPECT_FALSE(w.AlgunCambio());
        AbreLista(w, l, [&](QDialog*, Grilla* g) { EXPECT_EQ(Vista(g), vistas); });
        EXPECT_EQ(w.txtValor(l.casilla)->text(), QString::fromLatin1(l.total));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    VerificadorSinHallazgos();
}

INSTANTIATE_TEST_SUITE_P(
    Listas, ListasCasilla,
    ::testing::Values(
        ListaCasilla{"Reinversion136", 136, "", "frmLstDetalleCredReinvers", "frmDetalleCredReinversIng", Credito("27", "150"),
                     Credito("28", "50"), Monto("TxtMtoRetenido", "175"), "num_norma", "28", "(175)", "(175)",
                     "SELECT casilla, num_norma, mto_credito FROM FQVWCREDITOS", {"136|27|175"}},
        ListaCasilla{"Donaciones227", 227, "OptDonaciones", "frmListDetDonaciones", "frmDetalleDonaciones",
                     Donacion("20600000013", "15062019", "1500"), Donacion("20600000013", "16062019", "700"),
                     Monto("txtMontoDonacion", "1600"), "fec_donacion", "16/06/2019", "(1,600)", "(1,600)",
                     "SELECT num_documento, fec_donacion, mto_donacion FROM FQVXDONAC", {"20600000013|2019-06-15|1600"}},
        ListaCasilla{"FuenteExterna123", 123, "", "frmLstDetFuenteExt", "frmDetalleFuenteExt", FuenteExterna("AB12", "150"),
                     FuenteExterna("CD34", "60"), Monto("TxtMtoImpuesto", "90"), "doc_id_ext", "CD34", "(90)", "(90)",
                     "SELECT doc_id_ext, mto_impuesto FROM FQVURTAFTEEXT", {"AB12|90"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
