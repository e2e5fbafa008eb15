// A document code typed in its casilla box (687 for the accountant, 225 for
// the legal representative) and its list are one choice: leaving the box
// chooses the list's item as the load chooses it from the stored code, so
// the live window, the save, the reopen and a save with no edit agree.
#include <QComboBox>

#include "PuntoFijo.h"

namespace {

struct CodigoTecleado {
    const char* nombre;
    int numero;             // the document number's casilla, typed first
    const char* tecleado;   // what it holds
    int caja;               // the code's casilla
    const char* codigo;     // typed there
    const char* lista;      // the list that follows the box
    Msg::Respuesta respuesta;  // to a question on what the choice empties
    const char* eleccion;   // the list's item afterwards (its start; "" none)
    bool numeroQueda;       // the number stays in its box
    const char* alGrabar;   // what "Grabar" says, live and after the reopen
    const char* previo = nullptr;  // an item chosen in the list first
    bool conTab = false;           // the code's box left with Tab, to the next box
};
void PrintTo(const CodigoTecleado& c, std::ostream* os) { *os << c.nombre; }

class CodigoDocumento : public VentanaPuntoFijo, public ::testing::WithParamInterface<CodigoTecleado> {
protected:
    // The return saved as it stands; what "Grabar" said.
    QString GrabaYDice(FrmQVH& w) {
        mensajes_->Limpia();
        w.hoy = hoy_;
        ClicEnPestana(w.SSTab1, 0);
        Pulsa(&w, QStringLiteral("CmdGrabar"));
        return mensajes_->Textos();
    }
};

TEST_P(CodigoDocumento, LaCajaEligeSuListaComoLaCarga) {
    const CodigoTecleado& c = GetParam();
    DeclaracionGuardada();
    QStringList visto;
    Modifica([&](FrmQVH& w) {
        auto* lista = w.findChild<QComboBox*>(QString::fromLatin1(c.lista));
        ASSERT_NE(lista, nullptr);
        if (c.previo) {
            Escoge(lista, QString::fromLatin1(c.previo));
            lista->clearFocus();
        }
        const QString antes = lista->currentText();
        Casilla(w, c.numero, QString::fromLatin1(c.tecleado));
        Casilla(w, c.caja, QString::fromLatin1(c.codigo));
        mensajes_->Limpia();
        mensajes_->Responde(c.respuesta);
        if (c.conTab)
            QTest::keyClick(w.txtValor(c.caja), Qt::Key_Tab);
        else
            w.txtValor(c.caja)->clearFocus();
        mensajes_->respuestas.clear();
        if (c.respuesta == Msg::RNo) {
            // "No": the box, the list and the number as they were.
            EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("casilla %1").arg(c.numero))) << mensajes_->Textos().toStdString();
            EXPECT_EQ(lista->currentText(), antes);
            EXPECT_EQ(w.txtValor(c.caja)->text().trimmed(), QString());
        } else if (*c.eleccion) {
            EXPECT_TRUE(lista->currentText().startsWith(QLatin1String(c.eleccion))) << lista->currentText().toStdString();
        } else {
            EXPECT_EQ(lista->currentIndex(), -1) << lista->currentText().toStdString();
            EXPECT_EQ(w.txtValor(c.caja)->text().trimmed(), QLatin1String(c.codigo));
        }
        EXPECT_EQ(!w.txtValor(c.numero)->text().isEmpty(), c.numeroQueda) << w.txtValor(c.numero)->text().toStdString();
        const QString dicho = GrabaYDice(w);
        EXPECT_TRUE(dicho.contains(QString::fromUtf8(c.alGrabar))) << dicho.toStdString();
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        visto = Estado(w);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        mensajes_->respuestas.clear();
    });
    if (!QString::fromUtf8(c.alGrabar).contains(QLatin1String("grabada"))) return;
    // Reopened: as it was left; saved with no edit: the same rows, the same verdict.
    const QStringList guardado = Guardado();
    Modifica([&](FrmQVH& w) {
        // The user goes through the number's box.
        AlFrente(w.txtValor(c.numero));
        w.txtValor(c.numero)->setFocus();
        w.txtValor(c.numero)->clearFocus();
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        const QStringList e = Estado(w);
        EXPECT_TRUE(e == visto) << Diferencias(visto, e);
        EXPECT_FALSE(w.AlgunCambio()) << "the reopen changed the return";
        const QString dicho = GrabaYDice(w);
        EXPECT_TRUE(dicho.contains(QString::fromUtf8(c.alGrabar))) << dicho.toStdString();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_TRUE(Guardado() == guardado) << Diferencias(guardado, Guardado());
}

INSTANTIATE_TEST_SUITE_P(
    Casillas, CodigoDocumento,
    ::testing::Values(
        // A RUC code for the accountant empties the DNI typed in 207, once agreed.
        CodigoTecleado{"ContadorRucSi", 207, "12345678", 687, "06", "cboContador", Msg::RSi, "06", false, "fue grabada"},
        CodigoTecleado{"ContadorRucNo", 207, "12345678", 687, "06", "cboContador", Msg::RNo, "", true, "fue grabada"},
        CodigoTecleado{"ContadorRucNoConTab", 207, "12345678", 687, "06", "cboContador", Msg::RNo, "", true,
                       "fue grabada", nullptr, true},
        // A code of no item stays in its box, the list without a choice.
        CodigoTecleado{"ContadorSinItem", 207, "12345678", 687, "1", "cboContador", Msg::RSi, "", true, "fue grabada"},
        CodigoTecleado{"RepresentanteSinItem", 226, "12345678", 225, "6", "cboTipDocRepLegal", Msg::RSi, "", true,
                       "grabada"},
        CodigoTecleado{"RepresentanteSinItemTrasUnaEleccion", 226, "12345678", 225, "6", "cboTipDocRepLegal", Msg::RSi,
                       "", true, "grabada", "04"},
        // A carnet's twelve characters stay whole once its type is gone.
        CodigoTecleado{"RepresentanteCarnetSinItem", 226, "123456789012", 225, "6", "cboTipDocRepLegal", Msg::RSi,
                       "", true, "grabada", "04"},
        CodigoTecleado{"ContadorDni", 207, "12345678", 687, "01", "cboContador", Msg::RSi, "01", true, "fue grabada"},
        // A type chosen for the representative voids the number typed before
        // it, once agreed, as the list's own choice does.
        CodigoTecleado{"RepresentanteRuc", 226, "12345678", 225, "06", "cboTipDocRepLegal", Msg::RSi, "06",
                       false, "grabada con inconsistencias"},
        CodigoTecleado{"RepresentanteDni", 226, "12345678", 225, "01", "cboTipDocRepLegal", Msg::RSi, "01",
                       false, "El DNI o LE debe ser de 8 dígitos."}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
