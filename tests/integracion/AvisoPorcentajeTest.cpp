// The percentage boxes of the entry dialogs, each reached as the user
// reaches it: an overlong figure, or one with too many decimals, typed key by
// key is warned of once for the entry, not at each keystroke; the box left
// and typed again is a new entry, warned of once more.
#include "Recorrido.h"

namespace {

struct CajaPorcentaje {
    const char* nombre;
    const char* dialogo;
    const char* caja;
    const char* aviso;
    const char* salir;  // the dialog's leaving button
    // From the stored return's declaration window to the dialog.
    std::function<void(class AvisoPorcentaje&, FrmQVH&)> llega;
    const char* tecleo;  // what the user types, key by key
};
void PrintTo(const CajaPorcentaje& c, std::ostream* os) { *os << c.nombre; }

class AvisoPorcentaje : public Recorrido, public ::testing::WithParamInterface<CajaPorcentaje> {
public:
    using Recorrido::AlFrente;
    using Recorrido::AlMostrar;
    using Recorrido::Enter;
    using Recorrido::Responde;

    int Avisos(const QString& texto) const {
        int n = 0;
        for (const MensajeGrabado& m : mensajes_->mensajes) n += m.texto == texto ? 1 : 0;
        return n;
    }
};

constexpr const char* kTreintaDigitos = "999999999999999999999999999999";
constexpr const char* kDecimales = "12.3456789";

// Keys typed one by one into the box that has the focus. Each message is a
// real modal box that takes the focus while it stands; once it closes the
// dialog is the active window again and the box has the focus back, as the
// desktop gives them back.
void TecleaUnoAUno(QDialog* d, QLineEdit* caja, const char* texto) {
    for (const char* k = texto; *k; ++k) {
        QTest::keyClick(caja, *k);
        if (QApplication::activeWindow() != d) QApplication::setActiveWindow(d);
        ASSERT_TRUE(caja->hasFocus());
    }
}

TEST_P(AvisoPorcentaje, UnaCifraDemasiadoLargaSeAvisaUnaVezPorEntrada) {
    const CajaPorcentaje& c = GetParam();
    const QString aviso = QString::fromUtf8(c.aviso);
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        AlMostrar(QString::fromLatin1(c.dialogo), [&](QDialog* d) {
            auto* caja = Hijo<QLineEdit>(d, QString::fromLatin1(c.caja));
            ASSERT_NE(caja, nullptr);
            mensajes_->Limpia();
            mensajes_->modal = true;
            caja->setFocus();
            TecleaUnoAUno(d, caja, c.tecleo);
            EXPECT_EQ(Avisos(aviso), 1) << mensajes_->Textos().toStdString();
            // Typed over in the same entry: nothing more is said.
            caja->selectAll();
            TecleaUnoAUno(d, caja, c.tecleo);
            EXPECT_EQ(Avisos(aviso), 1) << mensajes_->Textos().toStdString();
            // Left for another box, then typed again: a new entry.
            caja->clearFocus();
            caja->setFocus();
            caja->selectAll();
            TecleaUnoAUno(d, caja, c.tecleo);
            EXPECT_EQ(Avisos(aviso), 2) << mensajes_->Textos().toStdString();
            mensajes_->modal = false;
            caja->clear();
            mensajes_->Responde(Msg::RNo);
            Pulsa(d, QString::fromLatin1(c.salir));
            mensajes_->respuestas.clear();
        });
        c.llega(*this, w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

void AlSocio(AvisoPorcentaje&, FrmQVH& w) {
    AvisoPorcentaje::AlFrente(w.findChild<Grilla*>(QStringLiteral("grdPricipalesSocios")));
    Pulsa(&w, QStringLiteral("cmdSocios(0)"));
}
void AlCreditoExterno(AvisoPorcentaje& t, FrmQVH& w) {
    t.AlMostrar(QStringLiteral("frmLstDetFuenteExt"), [](QDialog* l) {
        Pulsa(l, QStringLiteral("cmdAccion(0)"));
        Pulsa(l, QStringLiteral("cmdAccion(3)"));
    });
    AvisoPorcentaje::Enter(w, 123);
}
void AlContrato(AvisoPorcentaje& t, FrmQVH& w) {
    AvisoPorcentaje::Responde(w, "OptColab", 1);
    AvisoPorcentaje::AlFrente(w.findChild<Grilla*>(QStringLiteral("grdColabEmpresarial")));
    t.AlMostrar(QStringLiteral("frmcabEmpresarial"), [](QDialog* cab) {
        Caja(cab, "txtDescripcion", QStringLiteral("consorcio norte"));
        Pulsa(cab, QStringLiteral("cmdColabEmp(0)"));
        Pulsa(cab, QStringLiteral("cmdColabEmp(4)"));
    });
    Pulsa(&w, QStringLiteral("cmdColabEmp(0)"));
}

// The collaboration box empties itself on a third decimal, so its entry
// never holds more than one such keystroke: it has no decimals row.
INSTANTIATE_TEST_SUITE_P(
    Porcentajes, AvisoPorcentaje,
    ::testing::Values(
        CajaPorcentaje{"Socios", "frmDetalleSocios", "TxtValor(265)",
                       "La cantidad ingresada supera el máximo permitido.", "cmdAccion(1)", AlSocio, kTreintaDigitos},
        CajaPorcentaje{"SociosDecimales", "frmDetalleSocios", "TxtValor(265)",
                       "El Porcentaje debe ser máximo con 2 decimales.", "cmdAccion(1)", AlSocio, kDecimales},
        CajaPorcentaje{"FuenteExterna", "frmDetalleFuenteExt", "txtmtoAlicuota",
                       "La cantidad ingresada supera el máximo permitido.", "cmdAccion(1)", AlCreditoExterno,
                       kTreintaDigitos},
        CajaPorcentaje{"FuenteExternaDecimales", "frmDetalleFuenteExt", "txtmtoAlicuota",
                       "El Porcentaje de la alicuota debe ser máximo con 2 decimales.", "cmdAccion(1)",
                       AlCreditoExterno, kDecimales},
        CajaPorcentaje{"Colaboracion", "frmColabEmpresarial", "txtPorcentaje",
                       "La cantidad ingresada supera el máximo permitido", "CmdCancelar", AlContrato,
                       kTreintaDigitos}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
