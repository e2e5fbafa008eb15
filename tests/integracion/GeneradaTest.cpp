// The generated returns and the roads they take after the save: see
// Generada.h.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "Envio.h"
#include "Generada.h"
#include "Rutinas.h"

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

}  // namespace

TEST_P(Generada, ReabiertaEsComoSeGuardo) { Recorre(); }
TEST_P(GeneradaEnOrden, ReabiertaEsComoSeGuardo) { Recorre(); }

void Generada::SetUp() {
    Generador::SetUp();
    // PASOS=n stops the road after n steps: the step that brings a fault shows.
    Inicia(GetParam(), qEnvironmentVariableIntValue("PASOS"), EnOrden());
    Azar rumbos(GetParam() ^ 0x5bd1e995u);
    rumbos_.salir = rumbos.Uno(3);
    rumbos_.reinicia = rumbos.Uno(2);
    rumbos_.identificacion = rumbos.Uno(2);
    rumbos_.ventanas = rumbos.Uno(2);
    rumbos_.rectifica = rumbos.Uno(2);
    rumbos_.otro = rumbos.Uno(3);
    rumbos_.despues = rumbos.Hasta(3);
}

void Generada::TearDown() {
    // The main window a restart left open goes before the installation does.
    if (principal_) {
        principal_->hide();
        principal_.reset();
        FijaVentanaPrincipal(nullptr);
    }
    MDIFrm::FijaFin({});
    Generador::TearDown();
    if (!HasFailure()) {
        // What the run covered, for scripts/semillas.sh to count.
        std::cout << "[roads] " << ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()
                  << " seed " << GetParam() << ": " << alcanzados_.join(QStringLiteral(", ")).toStdString()
                  << "\n";
        return;
    }
    const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    std::cout << "\nSeed " << GetParam() << " (" << Rumbo().toStdString()
              << "): the road that fails, step by step\n"
              << pasos_.join(u'\n').toStdString() << "\nAgain: SEMILLAS=" << GetParam()
              << " build/bin/test_integracion --gtest_filter='" << prueba->test_suite_name() << ".*'\n";
}

QString Generada::Rumbo() const {
    QStringList r = {Generador::Rumbo()};
    if (rumbos_.salir) r << QStringLiteral("saved through \"Salir\"");
    if (rumbos_.reinicia) r << QStringLiteral("the module started again before the reopen");
    if (rumbos_.identificacion) r << QStringLiteral("the identification page clicked first");
    if (rumbos_.ventanas) r << QStringLiteral("the casillas' windows compared");
    if (rumbos_.rectifica && caminos_.envia) r << QStringLiteral("the sent return rectified and sent again");
    if (rumbos_.otro) r << QStringLiteral("a second taxpayer's return");
    if (rumbos_.despues == 1) r << QStringLiteral("more work after the save, left with \"No\"");
    if (rumbos_.despues == 2) r << QStringLiteral("more work after the save, left with \"Sí\"");
    return r.join(QStringLiteral(", "));
}

void Generada::Nota(const QString& s) {
    pasos_ << QStringLiteral("%1. %2").arg(pasos_.size() + 1).arg(s);
    if (qEnvironmentVariableIsSet("DEPURA")) fprintf(stderr, "PASO %s\n", qPrintable(pasos_.last()));
}

void Generada::Recorre() {
    Registro r;
    bool grabada = false;
    QStringList guardado;
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        Genera(w);
        if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        grabada = GrabaYRegistra(w, r, "the first save", rumbos_.salir);
        guardado = Guardado();
        if (grabada && w.isVisible() && rumbos_.despues) {
            DespuesDeGrabar(w, r, guardado);
            grabada = !HasFatalFailure();
        }
        // With nothing changed since the save, leaving keeps it as it is.
        SaleSinGrabar(w);
        EXPECT_TRUE(Guardado() == guardado) << "\"Salir\" after the save changed the stored return:\n"
                                            << Diferencias(guardado, Guardado());
    });
    // The comparisons go on after a difference in the live window: each
    // says something of its own.
    ASSERT_TRUE(grabada);
    Alcanza(QStringLiteral("saved"));
    if (rumbos_.reinicia) {
        Reinicia();
        EXPECT_TRUE(Guardado() == guardado) << "the module started again changed the stored return:\n"
                                            << Diferencias(guardado, Guardado());
    }
    Comprueba(r, guardado, "the first save");
    Alcanza(QStringLiteral("reopened"));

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
        Alcanza(QStringLiteral("edited and saved again"));
    }
    if (caminos_.envia && Envia("the send") && rumbos_.rectifica) Rectifica();
    if (rumbos_.otro && !HasFatalFailure()) OtroContribuyente();
}

// After the save, more work of every kind, then "Salir": "No" keeps the
// save whole, exactly as it was stored; "Sí" stores the return as left,
// what the user sees then recorded for the reopen.
void Generada::DespuesDeGrabar(FrmQVH& w, Registro& r, QStringList& guardado) {
    Nota(QStringLiteral("more work after the save"));
    MasTrabajo(w);
    if (HasFatalFailure()) return;
    if (rumbos_.despues == 1) {
        mensajes_->Limpia();
        mensajes_->respuestas.clear();
        mensajes_->Responde(Msg::RNo);
        Nota(QStringLiteral("\"Salir\", asked whether to keep the changes, answered \"No\""));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        mensajes_->respuestas.clear();
        EXPECT_FALSE(w.isVisible()) << "\"Salir\" answered \"No\" left the window open";
        EXPECT_TRUE(Guardado() == guardado) << "\"Salir\" answered \"No\" after more work left the stored return "
                                               "other than the save stored it:\n"
                                            << Diferencias(guardado, Guardado());
        SinGuardar();
        Alcanza(QStringLiteral("more work dropped with \"No\""));
        return;
    }
    const int antes = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    if (!GrabaYRegistra(w, r, "\"Salir\" answered \"Sí\" after more work", true)) {
        EXPECT_EQ(::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(), antes);
        return;
    }
    guardado = Guardado();
    Alcanza(QStringLiteral("more work kept with \"Sí\""));
}

Generada::Registro Generada::Registra(FrmQVH& w) {
    Registro r;
    RecorrePaginas(w);
    r.foco = Foco();
    r.vista = Visto(w);
    r.cerradas = Cerradas(w);
    // On some roads the identification page, too, is a page clicked first.
    for (int i = rumbos_.identificacion ? 0 : 1; i < w.SSTab1->count(); ++i)
        r.paginas[i] = Visto(w, w.SSTab1->widget(i));
    return r;
}

QStringList Generada::SinCompensacion(QStringList l, const Registro& r) {
    if (r.sistemaPorGrabar)
        l.removeIf([](const QString& x) { return x.contains(QStringLiteral("Compensación de Pérdida")); });
    return l;
}

bool Generada::GrabaYRegistra(FrmQVH& w, Registro& r, const char* cuando, bool porSalir) {
    ClicEnPestana(w.SSTab1, 0);
    const auto partes = [] {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int antes = partes();
    const auto registra = [&] {
        ClicEnPestana(w.SSTab1, 0);
        pasos_ << QStringLiteral("%1. \"Validar\"").arg(pasos_.size() + 1);
        // "Validar" and the walk through the pages are the program's steps:
        // they change nothing the user entered.
        QStringList valida;
        Vigila(w, {}, false, [&] { valida = Valida(w); });
        Vigila(w, {}, false, [&] { r = Registra(w); });
        r.valida = valida;
        // "Validar" checks the loss compensation against the system the
        // return stored last, not one chosen in 108's assistant since: the
        // save changes what it says there.
        const auto sistema = [](const char* tabla) {
            return dbBase
                .Valor(QStringLiteral("SELECT i_valor FROM %1 WHERE doc_id_d = ? AND casilla = '781'")
                           .arg(QString::fromLatin1(tabla)),
                       {kRuc})
                .toString();
        };
        r.sistemaPorGrabar = sistema("TMPFQVWDET") != sistema("DET");
        if (rumbos_.ventanas) {
            r.ventanas = VentanasDeCasillas(w);
            // The windows left the user where the walk through the pages left the focus.
            RecorrePaginas(w);
        }
    };
    if (porSalir && GrabaAlSalir(w, registra)) {
        // The window is gone with the save: the stored rows are what there is to compare.
        mensajes_->alMostrar = {};
        if (partes() > antes) return false;
        Guardo();
        Alcanza(QStringLiteral("saved through \"Salir\""));
        CabeceraYDetalleAcuerdan();
        return true;
    }
    GrabaGenerada(w, registra);
    if (partes() > antes) {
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
    const QStringList valida = SinCompensacion(Valida(w), r);
    mensajes_->alMostrar = {};
    EXPECT_TRUE(valida == SinCompensacion(r.valida, r))
        << "[" << cuando << "] \"Validar\" after the save, with no edit:\n"
        << Diferencias(r.valida, valida);
    CabeceraYDetalleAcuerdan();
    return true;
}

void Generada::Comprueba(const Registro& r, const QStringList& guardado, const char* cuando) {
    Modifica([&](FrmQVH& w) {
        EXPECT_FALSE(w.AlgunCambio()) << "[" << cuando << "] reopened, the return says it has changes";
        const QStringList valida = SinCompensacion(Valida(w), r);
        EXPECT_TRUE(valida == SinCompensacion(r.valida, r))
            << "[" << cuando << "] \"Validar\" after the reopen:\n"
            << Diferencias(SinCompensacion(r.valida, r), valida);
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
        if (!rumbos_.ventanas) return;
        const QMap<int, QStringList> ventanas = VentanasDeCasillas(w);
        QList<int> casillas = r.ventanas.keys() + ventanas.keys();
        std::sort(casillas.begin(), casillas.end());
        casillas.erase(std::unique(casillas.begin(), casillas.end()), casillas.end());
        for (int n : casillas)
            EXPECT_TRUE(ventanas.value(n) == r.ventanas.value(n))
                << "[" << cuando << "] reopened, the window of casilla " << n << ":\n"
                << Diferencias(r.ventanas.value(n), ventanas.value(n));
        Alcanza(QStringLiteral("casilla windows compared"));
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

namespace {

// The suite runs the first seeds of each road by number, 1 to 24 of each,
// and the seeds past them that once found a fault (a figure too long for
// the save, a "No" a round trip closed, the locked balances after a concept
// taken back, a box a "No" put back, a grid a "Sí" named, cash with nothing
// to pay, the loss-carry choice of a hidden frame after a reopen, a typed
// tax the rate worked out again, a bank list greyed with the cash);
// scripts/semillas.sh runs any range of seeds and counts those
// that pass.
std::vector<unsigned> Primeras(unsigned n) {
    std::vector<unsigned> r;
    for (unsigned i = 1; i <= n; ++i) r.push_back(i);
    for (unsigned i : {40u, 74u, 76u, 135u, 140u, 143u, 155u, 329u, 514u, 737u, 1055u, 1142u}) r.push_back(i);
    return r;
}
INSTANTIATE_TEST_SUITE_P(Generadas, Generada, ::testing::ValuesIn(Semillas(Primeras(24))),
                         [](const auto& i) { return "Semilla" + std::to_string(i.param); });
INSTANTIATE_TEST_SUITE_P(Generadas, GeneradaEnOrden, ::testing::ValuesIn(Semillas(Primeras(24))),
                         [](const auto& i) { return "Semilla" + std::to_string(i.param); });

}  // namespace
