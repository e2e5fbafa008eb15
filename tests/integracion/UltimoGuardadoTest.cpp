// A return "Grabar" stored stays stored: whatever the user does in the window
// afterwards (an asset annex or an assistant accepted, changed or not, a
// figure typed, a cheque's bank and number), "Salir" then "No" leaves the stored return exactly as the
// last save left it, still in the list of returns to modify; "Sí" stores the
// return as the user left it. A new window and a stored one opened with
// "Modificar" alike.
#include "AnexoActivo.h"
#include "PuntoFijo.h"

namespace {

class UltimoGuardado;
using Trabajo = void (UltimoGuardado::*)(FrmQVH&);

struct Despues {
    const char* nombre;
    Trabajo trabajo;  // what the user does after the save
};

struct CasoGuardado {
    Despues d;
    bool modifica;  // the stored return opened with "Modificar"; else the new window that saved it
};

void PrintTo(const CasoGuardado& c, std::ostream* os) { *os << c.d.nombre << (c.modifica ? " Modificar" : " Nueva"); }

class UltimoGuardado : public VentanaPuntoFijo, public ::testing::WithParamInterface<CasoGuardado> {
public:
    // An asset annex opened with Enter on its casilla and accepted, with a
    // figure typed in its first row or with nothing typed.
    void Anexo(FrmQVH& w, int casilla, const char* clase, const char* monto) {
        AlMostrar(QString::fromLatin1(clase), [monto](QDialog* d) {
            auto* a = static_cast<AnexoActivo*>(d);
            if (monto) {
                CajaImporte* c = a->Caja("TxtSaldoIni", 1);
                c->setFocus();
                c->selectAll();
                QTest::keyClicks(c, QString::fromLatin1(monto));
                c->clearFocus();
            }
            QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
        });
        Enter(w, casilla);
    }
    void Anexo380TalCual(FrmQVH& w) { Anexo(w, 380, "FrmAnexo317A", nullptr); }
    void Anexo383TalCual(FrmQVH& w) { Anexo(w, 383, "FrmAnexo328B", nullptr); }
    void Anexo380Cambiado(FrmQVH& w) { Anexo(w, 380, "FrmAnexo317A", "7000"); }
    void Asistente128TalCual(FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmAnexo128"), [](QDialog* a) { Pulsa(a, QStringLiteral("CmdGrabar")); });
        Enter(w, 128);
    }
    void Asistente128Cambiado(FrmQVH& w) { Asistente(w, 128, "FrmAnexo128", "TxtPagos(3)", "900"); }
    void CifraTecleada(FrmQVH& w) {
        Casilla(w, 134, QStringLiteral("777"));
        w.txtValor(134)->clearFocus();
    }
    // The cheque chosen before the save: another bank and its number.
    void BancoYCheque(FrmQVH& w) {
        auto* banco = w.FormaDePagoZOV1->findChild<QComboBox*>(QStringLiteral("cboBanco"));
        auto* cheque = w.FormaDePagoZOV1->findChild<QLineEdit*>(QStringLiteral("txtNumCheque"));
        ASSERT_TRUE(banco && cheque);
        ASSERT_TRUE(banco->isEnabled() && banco->count() > 1) << "the cheque's bank cannot be chosen";
        Escoge(banco, banco->itemText(banco->currentIndex() == 1 ? 0 : 1));
        cheque->setFocus();
        cheque->selectAll();
        QTest::keyClicks(cheque, QStringLiteral("987654"));
        cheque->clearFocus();
    }

    // The return as the user builds it before the first save: a figure, an
    // annex row and a month of payments, so that every table the later
    // work writes already holds the save's rows.
    void Prepara(FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        RespondeIdentificacion(w);
        Ventas(w, QStringLiteral("50000"));
        Anexo(w, 380, "FrmAnexo317A", "3000");
        Anexo(w, 383, "FrmAnexo328B", "1000");
        Asistente(w, 128, "FrmAnexo128", "TxtPagos(1)", "400");
        AlFrente(w.FormaDePagoZOV1);
        Pulsa(&w, QStringLiteral("optFormaPago(0)"));
    }
    static QStringList Cabecera() {
        return FilasConsulta(QStringLiteral("SELECT cNumero <> '0' FROM CAB WHERE doc_id_d = ?"), {kRuc});
    }
};

TEST_P(UltimoGuardado, SalirNoDejaLoGrabado) {
    const CasoGuardado& c = GetParam();
    QStringList guardado;
    // After the work, "Salir" asks and is answered `respuesta`.
    const auto trabajaYSale = [&](FrmQVH& w, int respuesta) {
        (this->*c.d.trabajo)(w);
        if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        EXPECT_TRUE(w.AlgunCambio()) << "what the step wrote leaves nothing to ask";
        mensajes_->Limpia();
        mensajes_->Responde(respuesta);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("desea guardar los cambios"))) << mensajes_->Textos().toStdString();
    };
    DeclaracionNueva([&](FrmQVH& w) {
        Prepara(w);
        if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        Graba(w);
        guardado = Guardado();
        ASSERT_EQ(Cabecera(), QStringList{QStringLiteral("1")});
        if (c.modifica) {
            mensajes_->Limpia();
            Pulsa(&w, QStringLiteral("CmdCancelar"));
            return;
        }
        trabajaYSale(w, Msg::RNo);
    });
    if (c.modifica) Modifica([&](FrmQVH& w) { trabajaYSale(w, Msg::RNo); });
    const QStringList ahora = Guardado();
    EXPECT_TRUE(ahora == guardado) << "stored rows after \"No\":\n" << Diferencias(guardado, ahora);
    // Still a stored return: listed to modify, and reopened as saved.
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.txtValor(380)->text(), QStringLiteral("3,000"));
        EXPECT_FALSE(w.AlgunCambio());
        // "Sí" stores the return as the user leaves it.
        trabajaYSale(w, Msg::RSi);
    });
    EXPECT_EQ(Cabecera(), QStringList{QStringLiteral("1")}) << "the header lost its save's number";
    Modifica([&](FrmQVH& w) { Sale(w); });
}

const Despues kDespues[] = {
    {"Anexo380TalCual", &UltimoGuardado::Anexo380TalCual},
    {"Anexo383TalCual", &UltimoGuardado::Anexo383TalCual},
    {"Anexo380Cambiado", &UltimoGuardado::Anexo380Cambiado},
    {"Asistente128TalCual", &UltimoGuardado::Asistente128TalCual},
    {"Asistente128Cambiado", &UltimoGuardado::Asistente128Cambiado},
    {"CifraTecleada", &UltimoGuardado::CifraTecleada},
    {"BancoYCheque", &UltimoGuardado::BancoYCheque},
};

std::vector<CasoGuardado> Casos() {
    std::vector<CasoGuardado> r;
    for (bool modifica : {false, true})
        for (const Despues& d : kDespues) r.push_back({d, modifica});
    return r;
}

INSTANTIATE_TEST_SUITE_P(Caminos, UltimoGuardado, ::testing::ValuesIn(Casos()), [](const auto& i) {
    return std::string(i.param.d.nombre) + (i.param.modifica ? "_Modificar" : "_Nueva");
});

}  // namespace
