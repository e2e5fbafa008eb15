// The assistants behind the declaration window's casillas: Enter on the
// casilla, the assistant worked as a user works it, the total in the casilla,
// "Grabar", and the stored return as the checker reads it.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "ApoyoAsistentes.h"
#include "CajaImporte.h"
#include "FormaDePagoZOV.h"
#include "FrmQVH.h"
#include "TextoWin.h"
#include "VentanaAsistente.h"
#include "Verificacion.h"
#include "DeclaracionGuardada.h"

namespace {

// The consistency list, accepted as the user accepts it.
class ListaConsistencias : public Ventana {
public:
    void Form_Load() override { sRespuesta = "A"; }
};

class ConDeclaracion : public PruebaAsistentes {
protected:
    void SetUp() override {
        PruebaAsistentes::SetUp();
        Ventanas::Registra("FrmConsist", [] { return new ListaConsistencias; });
        ASSERT_FALSE(
            dbBase
                .Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) "
                         "VALUES (6, ?, '2019', '0QVZ', 0, '1')",
                         {kRuc})
                .Hay());
        Casilla("DET", "461", "10000");
    }
    void TearDown() override {
        Ventanas::Quita("FrmConsist");
        PruebaAsistentes::TearDown();
    }
    std::unique_ptr<FrmQVH> AbreDeclaracion() {
        return AbreGuardada(kRuc, QStringLiteral("COMERCIAL ANDINA S.A.C."));
    }
    // The window formats casilla 108 when its box loses the focus: its amount.
    static QString Monto108(FrmQVH& w) { return Asistentes::Monto(w.txtValor(108)->text()).Abs().Texto(); }
    static void Enter(FrmQVH& w, int casilla) { QTest::keyClick(w.txtValor(casilla), Qt::Key_Return); }
    void Graba(FrmQVH& w) {
        w.FormaDePagoZOV1->setFormapago("E");
        w.Opcion("OptITF")->Selecciona(0);
        mensajes_->Limpia();
        w.findChild<QPushButton*>("CmdGrabar")->click();
        ASSERT_TRUE(mensajes_->Textos().contains("fue grabada")) << mensajes_->Textos().toStdString();
    }
};

TEST_F(ConDeclaracion, PagosACuentaDeLaCasillaAlDetalleYAlVerificador) {
    {
        auto w = AbreDeclaracion();
        guion["FrmAnexo128"] = [](QDialog* a) {
            Escribe(a, "TxtUtilSaldo(1)", "1000");
            Escribe(a, "TxtPagos(2)", "2000");
            Pulsa(a, "CmdGrabar");
        };
        Enter(*w, 128);
        EXPECT_EQ(w->txtValor(128)->text(), "(3,000)");
        Graba(*w);
    }
    EXPECT_EQ(Filas("SELECT per_pag, saluti, pago_r FROM ACTA WHERE doc_id_d = ? AND tipo_asist = '4' ORDER "
                    "BY per_pag",
                    {kRuc}),
              (QStringList{"201901|1000| ", "201902| |2000"}));
    // Opened again, the assistant shows what was typed.
    auto w = AbreDeclaracion();
    EXPECT_EQ(w->txtValor(128)->text(), "(3,000)");
    guion["FrmAnexo128"] = [](QDialog* a) {
        EXPECT_EQ(Texto(a, "TxtUtilSaldo(1)"), "1000");  // it has the focus
        EXPECT_EQ(Texto(a, "TxtPagos(2)"), "2,000");
        Pulsa(a, "cmdCerrar");
    };
    Enter(*w, 128);
    EXPECT_EQ(abiertas.count("FrmAnexo128"), 2);
    const Verificacion::Resultado r = Verificacion::VerificaEnvio(
        {"06", kRuc, "2019", "0QVZ"}, Carpeta() + "TMP/v.ERR", QDateTime(QDate(2020, 3, 1), QTime(10, 0)));
    EXPECT_TRUE(r.fallos.isEmpty()) << r.fallos.join('\n').toStdString();
    for (const QString& h : r.hallazgos) EXPECT_FALSE(h.contains("casilla 128")) << h.toStdString();
}

TEST_F(ConDeclaracion, PerdidasAdicionesYCostosHastaGrabar) {
    {
        auto w = AbreDeclaracion();
        w->Modelo().FijaTexto(100, "50,000");
        guion["FrmAnexo108"] = [](QDialog* a) {
            Pulsa(a, "optsisAnt(1)");
            Escribe(a, "TxtMonto(32)", "9000");
            Escribe(a, "TxtMonto(33)", "4000");
            Pulsa(a, "CmdGrabar");
        };
        Enter(*w, 108);
        EXPECT_EQ(Monto108(*w), "4000");
        guion["frmAdicDeduc"] = [](QDialog* d) {
            Pulsa(d, "ChkElegir(1)");
            Escribe(d, "TxtMonto(1)", "700");
            Pulsa(d, "CmdGrabar");
        };
        guion["FrmAnexo103"] = [](QDialog* a) {
            auto* fila = Hijo<CajaImporte>(a, "TxtMonto(16)");
            fila->setFocus();
            QTest::keyClick(fila, Qt::Key_Return);
            Pulsa(a, "CmdGrabar");
        };
        Enter(*w, 103);
        EXPECT_EQ(w->txtValor(103)->text(), "700");
        guion["frmcostos"] = [](QDialog* a) {
            Escribe(a, "txtmonto(755)", "300");
            Pulsa(a, "cmdGrabar");
        };
        Enter(*w, 464);
        EXPECT_EQ(w->txtValor(464)->text(), "(300)");
        Graba(*w);
    }
    EXPECT_EQ(Filas("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? AND casilla IN ('536', '755', "
                    "'758', '781', '841', "
                    "'842') ORDER BY casilla",
                    {kRuc}),
              (QStringList{"536|700", "755|300", "758|300", "781|1", "841|9000", "842|4000"}));
    EXPECT_EQ(
        Filas("SELECT anexo, casilla, tipo, mto_adic_deduc FROM FQVLADICDEDUC WHERE doc_id_d = ?", {kRuc}),
        QStringList{"103|536|P|700"});
    auto w = AbreDeclaracion();
    guion["FrmAnexo108"] = [](QDialog* a) {
        EXPECT_TRUE(Hijo<QRadioButton>(a, "optsisAnt(1)")->isChecked());
        EXPECT_EQ(Texto(a, "TxtMonto(33)"), "4,000");
        Pulsa(a, "cmdCancelar");
    };
    Enter(*w, 108);
    EXPECT_EQ(Monto108(*w), "4000");
}

// In a shown, active window the casilla box gets its focus back when the
// assistant closes, before the total is written into it.
TEST_F(ConDeclaracion, CostoDeVentasEnLaVentanaActiva) {
    auto w = AbreDeclaracion();
    w->show();
    QApplication::setActiveWindow(w.get());
    QLineEdit* caja = w->txtValor(464);
    for (QWidget* p = caja; p && p->parentWidget(); p = p->parentWidget())
        if (auto* pila = qobject_cast<QStackedWidget*>(p->parentWidget())) pila->setCurrentWidget(p);
    caja->setFocus();
    ASSERT_TRUE(caja->hasFocus());
    guion["frmcostos"] = [](QDialog* a) {
        Escribe(a, "txtmonto(755)", "300");
        Pulsa(a, "cmdGrabar");
    };
    QTest::keyClick(caja, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(caja->hasFocus());
    EXPECT_EQ(caja->text(), "(300)");
    EXPECT_EQ(w->txtValor(466)->text(), "9,700");
}

}  // namespace
