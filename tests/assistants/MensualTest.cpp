// The monthly assistants of casillas 128, 130, 126 and 131, opened by key and
// worked as a user works them.
#include <QPushButton>

#include "ApoyoAsistentes.h"
#include "Mensajes.h"

namespace {

void Acta(const QString& per, const QString& tipo, const QString& columna, const QVariant& valor) {
    const ErrorSQL e = dbBase.Ejecuta(QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist, factor, ") +
                                          columna + QStringLiteral(") VALUES (?, ?, 1, ?)"),
                                      {per, tipo, valor});
    ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
}

QStringList FilasActa(const QString& tipo) {
    return PruebaAsistentes::Filas(
        "SELECT per_pag, saluti, compen, otrcre, pago_r, pago_iean, pago_iean_r, factor FROM TMPACTA WHERE "
        "tipo_asist = ? "
        "ORDER BY per_pag",
        {tipo});
}

// An importer as the importers' module registers it: it writes its rows into
// TMPACTA while it runs and says whether the file went in.
class ImportadorPrueba : public Ventana {
public:
    static inline QVariantMap recibido;
    void Form_Load() override {
        for (const char* m : {"sRuc", "sCasilla", "sCorrel", "sTipo"}) recibido.insert(m, property(m));
        dbBase.Ejecuta("DELETE FROM TMPACTA WHERE tipo_asist = '9' AND per_pag = '202003'");
        dbBase.Ejecuta(
            "INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES ('202003', '700', '9', 1)");
        setProperty("bEstado", true);
    }
};

using Mensual = PruebaAsistentes;

TEST_F(Mensual, PagosACuentaDosMesesTecleadosYLaColumnaOculta) {
    Acta("201902", "4", "saluti", "100");
    ASSERT_FALSE(dbBase.Ejecuta("UPDATE TMPACTA SET pago_iean_r = '500' WHERE per_pag = '201902'").Hay());
    Acta("201902", "8", "saluti", "77");  // another assistant's row
    guion["FrmAnexo128"] = [](QDialog* w) {
        EXPECT_EQ(w->windowTitle(), "Asistente de Cálculo de Casilla 128");
        EXPECT_TRUE(Hijo(w, "TxtUtilSaldo(1)")->hasFocus());
        EXPECT_EQ(Hijo<QWidget>(w, "lblA131(12)")->property("text").toString(), "01 - 2020");
        EXPECT_FALSE(Hijo(w, "TxtCompenLey(2)")->isVisible());
        // The hidden column loads and counts in the period's total.
        EXPECT_EQ(Texto(w, "TxtUtilSaldo(2)"), "100");
        EXPECT_EQ(Texto(w, "TxtTotal(2)"), "600");
        Escribe(w, "TxtOtrosCred(4)", "1234");
        EXPECT_EQ(Texto(w, "TxtOtrosCred(4)"), "1,234");
        Escribe(w, "TxtPagos(13)", "1000x");
        EXPECT_EQ(Texto(w, "TxtPagos(13)"), "1,000");
        EXPECT_EQ(Texto(w, "TxtTotalImp"), "2,834");
        Pulsa(w, "CmdGrabar");
    };
    const QVariant r = Abre("frmanexo128", {}, {}, {}, 0);
    EXPECT_EQ(r.toString(), "(2,834)");
    EXPECT_EQ(FilasActa("4"), (QStringList{"201902|100| | | | |500|1", "201904| | |1234| | | |1",
                                           "202001| | | |1000| | |1"}));
    EXPECT_EQ(FilasActa("8"), QStringList{"201902|77|~|~|~|~|~|1"});
    // A new return's header is marked as never completely saved.
    EXPECT_EQ(Cab(), "0");
}

// What each window hands back when accepted unchanged and when cancelled
// after the user typed over its loaded total of 1,234.
struct CasoResultado {
    const char* clave;
    const char* casilla;
    const char* tipo;
    const char* caja;  // the loaded month's box
    QVariant acepta;
    QVariant cancela;
};

class ResultadoMensual : public PruebaAsistentes, public ::testing::WithParamInterface<CasoResultado> {};

TEST_P(ResultadoMensual, AceptarYCancelar) {
    const CasoResultado c = GetParam();
    Acta("201905", c.tipo, "saluti", "1234");
    for (bool acepta : {true, false}) {
        guion[QString(c.clave).startsWith("frmanexo") ? QStringLiteral("FrmAnexo128")
                                                      : QStringLiteral("FrmAnexo") + c.casilla] =
            [&](QDialog* w) {
                EXPECT_EQ(Texto(w, c.caja), "1,234");
                if (acepta) {
                    Pulsa(w, "CmdGrabar");
                    return;
                }
                Escribe(w, c.caja, "9");
                Pulsa(w, "cmdCerrar");
            };
        const QVariant r = Abre(c.clave, {}, c.casilla);
        EXPECT_EQ(r, acepta ? c.acepta : c.cancela) << c.clave << (acepta ? " Aceptar" : " Cancelar");
        // Cancelling writes nothing: the loaded row is still there.
        EXPECT_EQ(Filas("SELECT saluti FROM TMPACTA WHERE tipo_asist = ?", {c.tipo}), QStringList{"1234"})
            << c.clave;
    }
    EXPECT_EQ(Cab(), "");  // a stored return's header is left alone
}

INSTANTIATE_TEST_SUITE_P(
    Cuatro, ResultadoMensual,
    ::testing::Values(
        CasoResultado{"frmanexo128", "", "4", "TxtUtilSaldo(5)", QString("(1,234)"), QString("")},
        CasoResultado{"frmAnexo130", "130", "8", "TxtUtilSaldo(5)", QString("(1,234)"), QString("1234")},
        CasoResultado{"frmAnexo126", "126", "7", "TxtUtilSaldo(5)", 1234.0, 1234.0},
        CasoResultado{"frmAnexo131", "131", "9", "TxtUtilSaldo(5)", 1234.0, 1234.0}));

TEST_F(Mensual, RetencionesGrabanSoloElMontoDeCadaMes) {
    guion["FrmAnexo130"] = [](QDialog* w) {
        EXPECT_EQ(w->windowTitle(), "Asistente de Cálculo de Casilla 130");
        EXPECT_EQ(Texto(w, "TxtTotal"), "");
        Escribe(w, "TxtUtilSaldo(14)", "50");
        Escribe(w, "TxtUtilSaldo(1)", "25");
        EXPECT_EQ(Texto(w, "TxtTotal"), "75");
        // Enter on the focused button presses it.
        auto* aceptar = Hijo<QPushButton>(w, "CmdGrabar");
        aceptar->setFocus();
        QTest::keyClick(aceptar, Qt::Key_Return);
    };
    EXPECT_EQ(Abre("frmAnexo130", {}, "130").toString(), "(75)");
    EXPECT_EQ(FilasActa("8"), (QStringList{"201901|25|~|~|~|~|~|1", "202002|50|~|~|~|~|~|1"}));
    EXPECT_EQ(sRucActual, kRuc);
    // Opened again with no row at all, cancelling gives "0".
    dbBase.Ejecuta("DELETE FROM TMPACTA");
    guion["FrmAnexo130"] = [](QDialog* w) { Pulsa(w, "cmdCerrar"); };
    EXPECT_EQ(Abre("frmAnexo130", {}, "130").toString(), "0");
}

// Casilla 131 shows its months from April: January to March, hidden, are
// neither loaded, counted nor kept; the total is that of the months shown.
TEST_F(Mensual, ItanDe131SoloCuentaYGuardaLosMesesQueMuestra) {
    for (const char* p : {"201901", "201902", "201903"}) Acta(p, "9", "saluti", "10");
    Acta("201905", "9", "saluti", "40");
    for (bool acepta : {false, true}) {
        guion["FrmAnexo131"] = [acepta](QDialog* w) {
            EXPECT_TRUE(Hijo(w, "TxtUtilSaldo(4)")->hasFocus());
            EXPECT_FALSE(Hijo(w, "TxtUtilSaldo(3)")->isVisible());
            EXPECT_EQ(Texto(w, "TxtUtilSaldo(3)"), "");
            EXPECT_EQ(Texto(w, "TxtUtilSaldo(1)"), "");
            EXPECT_EQ(Texto(w, "TxtUtilSaldo(5)"), "40");
            EXPECT_EQ(Texto(w, "TxtTotal"), "40");
            Escribe(w, "TxtUtilSaldo(4)", "5");
            EXPECT_EQ(Texto(w, "TxtTotal"), "45");
            Pulsa(w, acepta ? "CmdGrabar" : "cmdCerrar");
        };
        EXPECT_EQ(Abre("frmAnexo131", {}, "131").toDouble(), acepta ? 45.0 : 40.0);
    }
    EXPECT_EQ(Filas("SELECT per_pag, saluti FROM TMPACTA WHERE tipo_asist = '9' ORDER BY per_pag"),
              (QStringList{"201904|5", "201905|40"}));
}

TEST_F(Mensual, TodoVacioBorraLasFilasYNegativoDevuelveCero) {
    Acta("201903", "4", "saluti", "-5000");
    Acta("201904", "4", "pago_r", "1000");
    guion["FrmAnexo128"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "TxtTotal(3)"), "-5,000");  // a period's total is not clamped
        EXPECT_EQ(Texto(w, "TxtTotalImp"), "0");
        for (const char* c : {"TxtUtilSaldo(3)", "TxtPagos(4)"}) Hijo(w, c)->clear();
        EXPECT_EQ(Texto(w, "TxtTotalImp"), "");
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmanexo128").toString(), "");
    EXPECT_TRUE(FilasActa("4").isEmpty());
    // A written period keeps its empty columns as a single blank, which
    // reopens as a blank box counting 0: the total then shows 0.
    Acta("201903", "4", "saluti", "-5000");
    guion["FrmAnexo128"] = [](QDialog* w) { Pulsa(w, "CmdGrabar"); };
    EXPECT_EQ(Abre("frmanexo128").toString(), "(0)");
    EXPECT_EQ(FilasActa("4"), QStringList{"201903|-5000| | | | | |1"});
    guion["FrmAnexo128"] = [](QDialog* w) {
        EXPECT_EQ(Texto(w, "TxtCompen(3)"), " ");
        Hijo(w, "TxtUtilSaldo(3)")->clear();
        EXPECT_EQ(Texto(w, "TxtTotal(3)"), "0");
        Pulsa(w, "CmdGrabar");
    };
    EXPECT_EQ(Abre("frmanexo128").toString(), "(0)");
    EXPECT_TRUE(FilasActa("4").isEmpty());
}

TEST_F(Mensual, CopiaEnviadaSoloSeMira) {
    Acta("201901", "7", "saluti", "300");
    guion["FrmAnexo126"] = [](QDialog* w) {
        EXPECT_TRUE(Hijo(w, "TxtUtilSaldo(1)")->isReadOnly());
        EXPECT_FALSE(Hijo<QPushButton>(w, "CmdGrabar")->isVisible());
        EXPECT_FALSE(Hijo<QPushButton>(w, "CmdImportar")->isVisible());
        QTest::keyClicks(Hijo(w, "TxtUtilSaldo(1)"), "9");
        EXPECT_EQ(Texto(w, "TxtUtilSaldo(1)"), "300");
        Pulsa(w, "cmdCerrar");
    };
    EXPECT_EQ(Abre("frmAnexo126", {}, "126", {}, 1, true, "001").toDouble(), 300.0);
    EXPECT_EQ(FilasActa("7"), QStringList{"201901|300|~|~|~|~|~|1"});
}

TEST_F(Mensual, UnaFallaAlAceptarDejaLasFilasComoEstabanYLaVentanaAbierta) {
    Acta("201901", "4", "saluti", "10");
    FallaAlInsertar("TMPACTA", "NEW.per_pag = '201904'");
    bool abierta = false;
    guion["FrmAnexo128"] = [&](QDialog* w) {
        Escribe(w, "TxtPagos(3)", "20");
        Escribe(w, "TxtPagos(4)", "30");
        Pulsa(w, "CmdGrabar");
        abierta = w->isVisible();
        Pulsa(w, "cmdCerrar");
    };
    EXPECT_EQ(Abre("frmanexo128", {}, {}, {}, 0).toString(), "");
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(mensajes_->Textos().contains("falla de prueba")) << mensajes_->Textos().toStdString();
    EXPECT_EQ(FilasActa("4"), QStringList{"201901|10|~|~|~|~|~|1"});
    EXPECT_EQ(Cab(), "");  // the header mark went back too
}

TEST_F(Mensual, ImportarSinImportadorNoCambiaNada) {
    Ventanas::Quita("frmImportarGastoPresent");  // as in a build without the importers
    Acta("201905", "9", "saluti", "40");
    guion["FrmAnexo131"] = [](QDialog* w) {
        Escribe(w, "TxtUtilSaldo(6)", "8");
        Pulsa(w, "CmdImportar");
        EXPECT_EQ(Texto(w, "TxtUtilSaldo(6)"), "8");
        EXPECT_EQ(Texto(w, "TxtUtilSaldo(5)"), "40");
        Pulsa(w, "cmdCerrar");
    };
    EXPECT_EQ(Abre("frmAnexo131", {}, "131").toDouble(), 40.0);
    EXPECT_TRUE(mensajes_->Contiene(Ventanas::TextoNoDisponible("frmImportarGastoPresent")));
    EXPECT_FALSE(bImportado);
    EXPECT_EQ(Filas("SELECT per_pag, saluti FROM TMPACTA"), QStringList{"201905|40"});
}

// The import reloads the months it brought and keeps the others the user
// typed. "Aceptar" keeps them all; leaving without accepting ("Cancelar",
// Escape) keeps nothing of the import: the rows are back as the window found
// them, and the figure handed back is theirs.
TEST_F(Mensual, ImportarReleeLosMesesImportadosYConservaLosDemas) {
    Ventanas::Registra("frmImportarGastoPresent", [] { return new ImportadorPrueba; });
    Acta("201905", "9", "saluti", "40");
    struct Salida {
        const char* como;
        double devuelto;
        QStringList filas;
    };
    for (const Salida& s : {Salida{"CmdGrabar", 748.0, {"201905|40", "201906|8", "202003|700"}},
                            Salida{"cmdCerrar", 40.0, {"201905|40"}}, Salida{"Escape", 40.0, {"201905|40"}}}) {
        guion["FrmAnexo131"] = [&s](QDialog* w) {
            Escribe(w, "TxtUtilSaldo(6)", "8");
            Pulsa(w, "CmdImportar");
            EXPECT_EQ(Texto(w, "TxtUtilSaldo(15)"), "700");
            EXPECT_EQ(Texto(w, "TxtUtilSaldo(6)"), "8");  // a month the file did not bring
            EXPECT_EQ(Texto(w, "TxtTotal"), "748");
            if (QLatin1String(s.como) == QLatin1String("Escape"))
                QTest::keyClick(w, Qt::Key_Escape);
            else
                Pulsa(w, s.como);
        };
        EXPECT_EQ(Abre("frmAnexo131", {}, "131").toDouble(), s.devuelto) << s.como;
        EXPECT_EQ(Filas("SELECT per_pag, saluti FROM TMPACTA WHERE tipo_asist = '9' ORDER BY per_pag"), s.filas)
            << s.como;
        dbBase.Ejecuta("DELETE FROM TMPACTA WHERE per_pag <> '201905'");
    }
    Ventanas::Quita("frmImportarGastoPresent");
    EXPECT_TRUE(bImportado);
    EXPECT_EQ(ImportadorPrueba::recibido.value("sCasilla").toString(), "131");
    EXPECT_EQ(ImportadorPrueba::recibido.value("sTipo").toString(), "9");
    EXPECT_EQ(ImportadorPrueba::recibido.value("sRuc").toString().trimmed(), kRuc);
}

}  // namespace
