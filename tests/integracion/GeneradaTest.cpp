// Generated returns, each saved, reopened and saved again: every box and
// every page (what the pages the user cannot open hold, and the box with the
// focus, too) the same after "&Modificar" as just before the save, whichever
// page is clicked first; a "Grabar" with no edit stores the same rows;
// "Validar" says the same before the save, right after it and after the
// reopen; the header agrees with the casillas. Some seeds edit the reopened
// return and save it again, then the same holds; some send the saved
// return, and its sent copy shows what the working return shows.
//
// The suite runs a fixed set of seeds. SEMILLAS runs others: one seed
// ("17"), a range ("100-199") or a list ("3,5,9"); scripts/semillas.sh runs
// ranges of them. A seed that fails prints the steps of its road.
#include <cstdlib>
#include <iostream>

#include "Envio.h"
#include "Generador.h"
#include "MDIFrm.h"

namespace {

std::vector<unsigned> Semillas(std::vector<unsigned> fijas) {
    const QString s = qEnvironmentVariable("SEMILLAS");
    if (s.isEmpty()) return fijas;
    std::vector<unsigned> r;
    for (const QString& parte : s.split(u',', Qt::SkipEmptyParts)) {
        const QStringList l = parte.split(u'-');
        const unsigned desde = l.value(0).trimmed().toUInt();
        const unsigned hasta = l.size() > 1 ? l.value(1).trimmed().toUInt() : desde;
        for (unsigned i = desde; i <= hasta; ++i) r.push_back(i);
    }
    return r;
}

class Generada : public Generador, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        Generador::SetUp();
        // PASOS=n stops the road after n steps: the step that brings a fault shows.
        Inicia(GetParam(), qEnvironmentVariableIntValue("PASOS"), EnOrden());
    }
    virtual bool EnOrden() const { return false; }
    void Recorre();
    // What the user sees just before a "Grabar", and what "Validar" said then.
    struct Registro {
        QStringList valida, vista, cerradas;
        QString foco;
        QMap<int, QStringList> paginas;
    };
    // The pages looked through: what they show, the focus where the walk
    // leaves it, what the closed pages hold, each page on its own.
    Registro Registra(FrmQVH& w) {
        Registro r;
        RecorrePaginas(w);
        r.foco = Foco();
        r.vista = Visto(w);
        r.cerradas = Cerradas(w);
        for (int i = 1; i < w.SSTab1->count(); ++i) r.paginas[i] = Visto(w, w.SSTab1->widget(i));
        return r;
    }
    // The generated return saved in the window open: what the user sees
    // recorded just before the "Grabar" that stores it; "Validar" after the
    // save, with no edit, says what it said before; the save leaves the
    // window as it was.
    // False when the return could not be saved.
    bool GrabaYRegistra(FrmQVH& w, Registro& r, const char* cuando);
    // The saved return reopened: it shows what the window showed before the
    // save, it is left and saved with no edit without a change.
    void Comprueba(const Registro& r, const QStringList& guardado, const char* cuando);
    // "Enviar", and the sent copy opened: it shows what the working return,
    // reopened, shows of the same stored rows.
    void Envia();
    void TearDown() override {
        Generador::TearDown();
        if (!HasFailure()) return;
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        std::cout << "\nSeed " << GetParam() << " (" << Rumbo().toStdString()
                  << "): the road that fails, step by step\n"
                  << pasos_.join(u'\n').toStdString() << "\nAgain: SEMILLAS=" << GetParam()
                  << " build/bin/test_integracion --gtest_filter='" << prueba->test_suite_name() << ".*'\n";
    }
    // What the window shows once the user has left the box a page's visit
    // put the focus in: a box with the focus shows its typing picture.
    static QStringList Visto(FrmQVH& w, const QWidget* pagina = nullptr) {
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        return Estado(w, pagina);
    }
    // "Salir", a question on leaving answered "No": no answer is left over
    // for a question of the next window.
    void SaleSinGrabar(FrmQVH& w) {
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        mensajes_->respuestas.clear();
    }
    // Opened from "Modificar", `mira` looks at it, then it is left unsaved.
    void Mira(std::function<void(FrmQVH&)> mira) {
        Modifica([&](FrmQVH& w) {
            mira(w);
            SaleSinGrabar(w);
        });
    }
};

// The identification answered once, in the pages' order: the roads reach
// every other page with the answers a reopen gives in the same order.
class GeneradaEnOrden : public Generada {
protected:
    bool EnOrden() const override { return true; }
};

TEST_P(Generada, ReabiertaEsComoSeGuardo) { Recorre(); }
TEST_P(GeneradaEnOrden, ReabiertaEsComoSeGuardo) { Recorre(); }

void Generada::Recorre() {
    Registro r;
    bool grabada = false;
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        Genera(w);
        if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        grabada = GrabaYRegistra(w, r, "the first save");
        SaleSinGrabar(w);
    });
    // The comparisons go on after a difference in the live window: each
    // says something of its own.
    ASSERT_TRUE(grabada);
    QStringList guardado = Guardado();
    Comprueba(r, guardado, "the first save");

    if (caminos_.reabre) {
        grabada = false;
        Modifica([&](FrmQVH& w) {
            Edita(w);
            if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
            grabada = GrabaYRegistra(w, r, "the save of the edited reopen");
            SaleSinGrabar(w);
        });
        ASSERT_TRUE(grabada);
        guardado = Guardado();
        Comprueba(r, guardado, "the save of the edited reopen");
    }
    if (caminos_.envia) Envia();
}

bool Generada::GrabaYRegistra(FrmQVH& w, Registro& r, const char* cuando) {
    ClicEnPestana(w.SSTab1, 0);
    const int antes = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    GrabaGenerada(w, [&] {
        ClicEnPestana(w.SSTab1, 0);
        pasos_ << QStringLiteral("%1. \"Validar\"").arg(pasos_.size() + 1);
        const QStringList valida = Valida(w);
        r = Registra(w);
        r.valida = valida;
    });
    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > antes) {
        mensajes_->alMostrar = {};
        return false;
    }
    // The window just after the save, then "Validar" again.
    const QStringList guardado = Guardado();
    const Registro despues = Registra(w);
    EXPECT_TRUE(despues.vista == r.vista) << "[" << cuando << "] the save changed what the window shows:\n"
                                          << Diferencias(r.vista, despues.vista);
    EXPECT_TRUE(Guardado() == guardado)
        << "[" << cuando << "] looking through the pages after the save stored something:\n"
        << Diferencias(guardado, Guardado());
    ClicEnPestana(w.SSTab1, 0);
    pasos_ << QStringLiteral("%1. \"Validar\", with no edit since the save").arg(pasos_.size() + 1);
    const QStringList valida = Valida(w);
    mensajes_->alMostrar = {};
    EXPECT_TRUE(valida == r.valida) << "[" << cuando << "] \"Validar\" after the save, with no edit:\n"
                                    << Diferencias(r.valida, valida);
    CabeceraYDetalleAcuerdan();
    return true;
}

void Generada::Comprueba(const Registro& r, const QStringList& guardado, const char* cuando) {
    Modifica([&](FrmQVH& w) {
        EXPECT_FALSE(w.AlgunCambio()) << "[" << cuando << "] reopened, the return says it has changes";
        const QStringList valida = Valida(w);
        EXPECT_TRUE(valida == r.valida) << "[" << cuando << "] \"Validar\" after the reopen:\n"
                                        << Diferencias(r.valida, valida);
        Sale(w);
    });
    EXPECT_TRUE(Guardado() == guardado) << "[" << cuando << "] opened and left:\n"
                                        << Diferencias(guardado, Guardado());

    Mira([&](FrmQVH& w) {
        const Registro e = Registra(w);
        EXPECT_TRUE(e.vista == r.vista) << "[" << cuando << "] reopened, the pages visited in order:\n"
                                        << Diferencias(r.vista, e.vista);
        EXPECT_EQ(e.foco, r.foco) << "[" << cuando << "] reopened, the pages visited in order, the focus";
        EXPECT_TRUE(e.cerradas == r.cerradas) << "[" << cuando << "] reopened, what the closed pages hold:\n"
                                              << Diferencias(r.cerradas, e.cerradas);
    });
    // Each page the first one clicked after the reopen.
    for (const auto& [i, pagina] : r.paginas.asKeyValueRange())
        Mira([&, i = i, pagina = pagina](FrmQVH& w) {
            if (!w.SSTab1->isTabEnabled(i) || !w.SSTab1->isTabVisible(i)) return;
            QApplication::setActiveWindow(&w);
            ClicEnPestana(w.SSTab1, i);
            // Its inner pages in a random order.
            for (QTabWidget* t : w.SSTab1->widget(i)->findChildren<QTabWidget*>()) {
                QList<int> orden;
                for (int j = 0; j < t->count(); ++j) orden << j;
                azar_->Baraja(orden);
                for (int j : orden)
                    if (t->isTabVisible(j) && t->isTabEnabled(j) && t->isVisible()) ClicEnPestana(t, j);
            }
            const QStringList e = Visto(w, w.SSTab1->widget(i));
            EXPECT_TRUE(e == pagina) << "[" << cuando << "] reopened, page "
                                     << w.SSTab1->tabText(i).toStdString() << " clicked first:\n"
                                     << Diferencias(pagina, e);
        });

    Modifica([&](FrmQVH& w) {
        Graba(w);
        Sale(w);
    });
    EXPECT_TRUE(Guardado() == guardado) << "[" << cuando << "] saved again with no edit:\n"
                                        << Diferencias(guardado, Guardado());
    CabeceraYDetalleAcuerdan();
}

void Generada::Envia() {
    // The stored return as it is now (a save with no edit may have changed
    // it, which its own comparison says), and as it shows reopened.
    const QStringList guardado = Guardado();
    Registro r;
    Mira([&](FrmQVH& w) { r = Registra(w); });
    const bool consistente =
        dbBase.Valor(QStringLiteral("SELECT estado FROM CAB WHERE doc_id_d = ?"), {kRuc}).toInt() == 0;
    pasos_ << QStringLiteral("%1. \"Enviar\" in the host, the return stored %2")
                  .arg(pasos_.size() + 1)
                  .arg(consistente ? QStringLiteral("consistent") : QStringLiteral("with inconsistencies"));
    Anfitrion::ResultadoEnvio envio;
    QString error;
    const bool enviada =
        Anfitrion::EnviaDeclaracion(dbBase, kRuc, QDateTime(QDate(2020, 3, 2), QTime(9, 0)), &envio, &error);
    if (!consistente) {
        pasos_.last() += QStringLiteral("\n      told «%1»").arg(error);
        EXPECT_FALSE(enviada) << "a return stored with inconsistencies was sent";
        return;
    }
    ASSERT_TRUE(enviada) << error.toStdString();
    EXPECT_TRUE(Guardado() == guardado) << "sending changed the working return:\n"
                                        << Diferencias(guardado, Guardado());
    const QString casillas =
        QStringLiteral("SELECT casilla, i_valor FROM %1 WHERE doc_id_d = ?%2 ORDER BY casilla");
    EXPECT_EQ(
        Filas(casillas.arg(QStringLiteral("HDET"), QStringLiteral(" AND correl = ?")), {kRuc, envio.correl}),
        Filas(casillas.arg(QStringLiteral("DET"), QString()), {kRuc}))
        << "the sent copy's casillas";
    // "Registrar número de orden" opens the sent copy, to be read only.
    pasos_ << QStringLiteral("%1. the sent copy %2 opened from \"Registrar número de orden\", and left")
                  .arg(pasos_.size() + 1)
                  .arg(envio.correl);
    MDIFrm principal;
    AlMostrar(QStringLiteral("FrmContAbrirEnv"), [&](QDialog* lista) {
        AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), [&](FrmQVH& w) {
            EXPECT_TRUE(w.bHistorico);
            // The sent copy shows the frame of its order number, which a
            // working return hides.
            const auto copia = [](const QStringList& vista) {
                QStringList l = LoEscrito(vista);
                l.removeIf([](const QString& s) { return s.startsWith(QLatin1String("fraNOrden")); });
                return l;
            };
            const Registro e = Registra(w);
            EXPECT_TRUE(copia(e.vista) == copia(r.vista)) << "the sent copy, the pages visited in order:\n"
                                                          << Diferencias(copia(r.vista), copia(e.vista));
            mensajes_->Responde(Msg::RNo);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
            mensajes_->respuestas.clear();
        });
        auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
        ASSERT_NE(grd, nullptr);
        EligeFila(grd, grd->Columnas().value(0), kRuc);
        Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
        if (lista->isVisible()) Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
    });
    principal.Ejecuta(QStringLiteral("mnuRegistrar"));
    EXPECT_TRUE(Guardado() == guardado) << "opening the sent copy changed the working return:\n"
                                        << Diferencias(guardado, Guardado());
}

// The suite runs the first seeds of each road by number, 1 to 24 of each.
// The first that still fails is seed 255 of the random order: after the
// edited reopen is saved, casilla 208 (the accountant's RUC) shows locked
// but enabled, where its reopen shows it disabled.
// scripts/semillas.sh runs any range of seeds and counts those that pass.
std::vector<unsigned> Primeras(unsigned n) {
    std::vector<unsigned> r;
    for (unsigned i = 1; i <= n; ++i) r.push_back(i);
    return r;
}
INSTANTIATE_TEST_SUITE_P(Generadas, Generada, ::testing::ValuesIn(Semillas(Primeras(24))),
                         [](const auto& i) { return "Semilla" + std::to_string(i.param); });
INSTANTIATE_TEST_SUITE_P(Generadas, GeneradaEnOrden, ::testing::ValuesIn(Semillas(Primeras(24))),
                         [](const auto& i) { return "Semilla" + std::to_string(i.param); });

}  // namespace
