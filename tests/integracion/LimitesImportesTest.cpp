// Amounts of fifteen digits, which the importers take, added up past what a
// stored amount holds (fifteen characters): the window that adds them up
// says which total or casilla, in the system's words, before anything is
// written, and the engine's own error is never shown.
#include "AnexoActivo.h"
#include "ImportaPagos.h"
#include "Recorrido.h"
#include "frmPreview.h"

namespace {

const QString kExcede = QStringLiteral(
    " supera el máximo permitido: un importe se graba con hasta 15 dígitos (14 si es negativo). Corrija los "
    "importes que lo forman; no se grabó nada.");

class LimitesImportes : public Recorrido {
protected:
    static QString Archivo(const char* fin) { return QStringLiteral("0QVZ2019") + kRuc + QLatin1String(fin); }
};

// Months of casilla 128 imported up to what the casilla holds, as it stores
// the assistant's figure: negative, in fifteen characters with its minus; a
// figure typed then brings the total past it. The assistant's "Aceptar"
// applies the rule "Grabar" applies, tells the total as the casilla shows
// it, stores nothing and puts back what the import wrote; the window stays
// open, and leaving it ("Cancelar" or Escape) keeps the casilla and the
// months as they were. "Grabar" then stores the months it stored before,
// and says nothing of them.
struct CasoTotal {
    const char* nombre;
    const char* lineas;  // casilla 128's file, whose months the casilla holds
    const char* caja;    // the box typed after the import
    const char* monto;
    const char* dicho;  // the total as the message quotes it
    const char* sale;   // the key or button that leaves the assistant
};
void PrintTo(const CasoTotal& c, std::ostream* os) { *os << c.nombre; }

class TotalExcedido : public LimitesImportes, public ::testing::WithParamInterface<CasoTotal> {};

TEST_P(TotalExcedido, SeDiceAlAceptarYNoQuedaNadaDeLoImportado) {
    const CasoTotal& c = GetParam();
    DeclaracionGuardada();
    // A month stored before, typed in the assistant.
    Modifica([&](FrmQVH& w) {
        AlMostrarAsistente(QStringLiteral("FrmAnexo128"), "TxtPagos(5)", QStringLiteral("700"));
        Enter(w, 128);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const QString meses = QStringLiteral("SELECT per_pag, saluti, pago_r FROM %1 ORDER BY per_pag");
    const QStringList acta = Filas(meses.arg(QLatin1String("ACTA")));
    ASSERT_EQ(acta, QStringList{"201905| |700"});
    EscribeDatos(Archivo("128.TXT"), c.lineas);
    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmAnexo128"), [&](QDialog* a) {
            AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                      [](QDialog* d) { ImportaArchivo(d, Archivo("128.TXT")); });
            Pulsa(a, QStringLiteral("CmdImportar"));
            EXPECT_NE(Filas(meses.arg(QLatin1String("TMPACTA"))), acta);  // the import wrote its months
            auto* caja = Hijo<QLineEdit>(a, QString::fromLatin1(c.caja));
            ASSERT_NE(caja, nullptr) << c.caja;
            caja->setFocus();
            QTest::keyClicks(caja, QString::fromLatin1(c.monto));
            caja->clearFocus();
            mensajes_->Limpia();
            Pulsa(a, QStringLiteral("CmdGrabar"));
            EXPECT_TRUE(a->isVisible());
            EXPECT_EQ(mensajes_->Textos(),
                      QStringLiteral("El total de la casilla 128 ") + QLatin1String(c.dicho) + kExcede);
            EXPECT_EQ(Filas(meses.arg(QLatin1String("TMPACTA"))), acta);
            if (QLatin1String(c.sale) == QLatin1String("Escape"))
                QTest::keyClick(a, Qt::Key_Escape);
            else
                Pulsa(a, QLatin1String(c.sale));
        });
        Enter(w, 128);
        EXPECT_EQ(w.txtValor(128)->text(), QStringLiteral("(700)"));
        EXPECT_EQ(Filas(meses.arg(QLatin1String("TMPACTA"))), acta);
        Graba(w);
        EXPECT_FALSE(mensajes_->Textos().contains(QLatin1String("casilla 128"))) << mensajes_->Textos().toStdString();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(meses.arg(QLatin1String("ACTA"))), acta);
}

INSTANTIATE_TEST_SUITE_P(Pagos128, TotalExcedido,
                         ::testing::Values(
                             // Fifteen digits, with May's 700.
                             CasoTotal{"DosMeses", "201901|99999999999000|||||\r\n", "TxtPagos(2)", "1000",
                                       "(100,000,000,000,700)", "cmdCerrar"},
                             CasoTotal{"DosMesesEscape",
                                       "201901|50000000000000|||||\r\n201902|||||49999999999000|\r\n",
                                       "TxtUtilSaldo(3)", "300", "(100,000,000,000,000)", "Escape"},
                             // The months at the most the casilla holds, one more sol typed.
                             CasoTotal{"AlLimite", "201901|99999999999299|||||\r\n", "TxtPagos(3)", "1",
                                       "(100,000,000,000,000)", "cmdCerrar"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Casilla 128's importer, from its assistant: a month that would bring the
// total past what the casilla holds is refused under its period, in the
// words of the assistant's "Aceptar", and no success is told; the months
// before and after it reach the assistant, whose "Aceptar" gives the
// casilla their total, which "Grabar" stores.
TEST_F(LimitesImportes, ElMesQuePasaElTotalSeRechazaAlImportar) {
    DeclaracionGuardada();
    EscribeDatos(Archivo("128.TXT"),
                 "201901|60000000000000|||||\r\n201902|||||60000000000000|\r\n201903|5|||||\r\n");
    QStringList vistas;
    AlMostrar(QStringLiteral("frmPreview"), [&](QDialog* d) {
        auto* visor = qobject_cast<frmPreview*>(d);
        ASSERT_NE(visor, nullptr);
        for (const HojaPantalla& h : visor->Documento().hojas)
            for (const LineaMarcado& l : h.lineas)
                if (l.tipo == LineaMarcado::Texto && l.texto.startsWith(QLatin1String("     2019")))
                    vistas << l.texto.trimmed();
        d->findChild<QAction*>(QStringLiteral("tlbPrevia(5)"))->trigger();  // "Salir"
    });
    const QString meses = QStringLiteral("SELECT per_pag, saluti, pago_r FROM %1 ORDER BY per_pag");
    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmAnexo128"), [&](QDialog* a) {
            AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                      [](QDialog* d) { ImportaArchivo(d, Archivo("128.TXT")); });
            mensajes_->Limpia();
            Pulsa(a, QStringLiteral("CmdImportar"));
            EXPECT_FALSE(mensajes_->Contiene(QStringLiteral("Carga satisfactoria")))
                << mensajes_->Textos().toStdString();
            EXPECT_EQ(Filas(meses.arg(QLatin1String("TMPACTA"))),
                      (QStringList{"201901|60000000000000|", "201903|5|"}));
            EXPECT_EQ(Hijo<QLineEdit>(a, QStringLiteral("TxtTotalImp"))->text(),
                      QStringLiteral("60,000,000,000,005"));
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
        Enter(w, 128);
        EXPECT_EQ(w.txtValor(128)->text(), QStringLiteral("(60,000,000,000,005)"));
        mensajes_->Limpia();
        Graba(w);
        EXPECT_FALSE(mensajes_->Textos().contains(QLatin1String("casilla 128")))
            << mensajes_->Textos().toStdString();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(vistas,
              QStringList{QStringLiteral("201902                            El total de la casilla 128 "
                                         "(120,000,000,000,000) supera el máximo permitido: un")});
    EXPECT_EQ(Filas(meses.arg(QLatin1String("ACTA"))),
              (QStringList{"201901|60000000000000| ", "201903|5| "}));
}

// "Importar Pagos a Cuenta" refuses months whose total casilla 128 could
// not store, as the assistant's "Aceptar" refuses them: the same message,
// no success, the months as they were; "Grabar" then stores what it stored
// before and says nothing of them.
struct CasoCuenta {
    const char* nombre;
    const char* lineas;  // the payments file (seven fields)
    const char* dicho;   // the total as the message quotes it
};
void PrintTo(const CasoCuenta& c, std::ostream* os) { *os << c.nombre; }

class CuentaExcedida : public LimitesImportes, public ::testing::WithParamInterface<CasoCuenta> {};

TEST_P(CuentaExcedida, LaVentanaNoTomaLosMeses) {
    const CasoCuenta& c = GetParam();
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        AlMostrarAsistente(QStringLiteral("FrmAnexo128"), "TxtPagos(5)", QStringLiteral("700"));
        Enter(w, 128);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const QString meses = QStringLiteral("SELECT per_pag, saluti, pago_r FROM %1 ORDER BY per_pag");
    const QStringList acta = Filas(meses.arg(QLatin1String("ACTA")));
    ASSERT_EQ(acta, QStringList{"201905| |700"});
    ImportadorPagos::FijaCarpetaPrograma(Carpeta() + QStringLiteral("datos"));
    sRucActual = kRuc;
    EscribeDatos(Archivo("128.TXT"), c.lineas);
    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmImportar"), [](QDialog* d) {
            Pulsa(d, QStringLiteral("CmdGrabar"));
            Pulsa(d, QStringLiteral("CmdCancelar"));
        });
        mensajes_->Limpia();
        AbreDetalle(kRuc, 1, QStringLiteral("FrmImportar"));
        EXPECT_EQ(mensajes_->Textos(),
                  QStringLiteral("El total de la casilla 128 ") + QLatin1String(c.dicho) + kExcede);
        EXPECT_EQ(Filas(meses.arg(QLatin1String("TMPACTA"))), acta);
        mensajes_->Limpia();
        Graba(w);
        EXPECT_FALSE(mensajes_->Textos().contains(QLatin1String("casilla 128")))
            << mensajes_->Textos().toStdString();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ImportadorPagos::FijaCarpetaPrograma(QString());
    EXPECT_EQ(Filas(meses.arg(QLatin1String("ACTA"))), acta);
}

INSTANTIATE_TEST_SUITE_P(
    PagosACuenta, CuentaExcedida,
    ::testing::Values(
        // Fifteen digits, which the casilla stores negative.
        CasoCuenta{"UnMes", "201901|999999999999999||||||\r\n", "(999,999,999,999,999)"},
        CasoCuenta{"DosMeses", "201901|600000000000000||||||\r\n201902||||||500000000000000|\r\n",
                   "(1,100,000,000,000,000)"},
        // A month of the law's compensations with other amounts.
        CasoCuenta{"UnaLinea", "201903|1||||999999999999999|1|\r\n", "(1,000,000,000,000,001)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Monthly rows whose total their casilla could not store, however they came
// into the work table: "Grabar" names that total, as the assistant of the
// casilla does, and stores nothing.
struct CasoMeses {
    int casilla;
    const char* tipo;  // tipo_asist of the rows
    const char* dicho;
};
void PrintTo(const CasoMeses& c, std::ostream* os) { *os << c.casilla; }

class MesesExcedidos : public LimitesImportes, public ::testing::WithParamInterface<CasoMeses> {};

TEST_P(MesesExcedidos, GrabarNoGuardaNada) {
    const CasoMeses& c = GetParam();
    DeclaracionGuardada();
    const QString det = QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla");
    const QStringList antes = Filas(det);
    Modifica([&](FrmQVH& w) {
        for (const char* mes : {"201906", "201907"})
            Ejecuta(QStringLiteral(
                        "INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES (?, ?, ?, 1)"),
                    {QLatin1String(mes), QStringLiteral("600000000000000"), QLatin1String(c.tipo)});
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdGrabar"));
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("El total de la casilla %1 ").arg(c.casilla) +
                                           QLatin1String(c.dicho) + kExcede);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(det), antes);
    EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM ACTA")), QStringList{"0"});
}

INSTANTIATE_TEST_SUITE_P(Casillas, MesesExcedidos,
                         ::testing::Values(CasoMeses{128, "4", "(1,200,000,000,000,000)"},
                                           CasoMeses{126, "7", "(1,200,000,000,000,000)"},
                                           CasoMeses{130, "8", "(1,200,000,000,000,000)"},
                                           CasoMeses{131, "9", "(1,200,000,000,000,000)"}),
                         [](const auto& i) { return "C" + std::to_string(i.param.casilla); });

// What a month of fifteen digits stored before gives in casilla 128 when the
// return opens again: the casilla shows it in parentheses, and "Grabar"
// names it as shown (one pair of parentheses) and stores nothing, no engine
// error.
TEST_F(LimitesImportes, UnPagoACuentaNegativoDeQuinceCifrasSeDiceAlGrabar) {
    DeclaracionGuardada();
    Ejecuta(QStringLiteral(
                "INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, saluti, tipo_asist, "
                "factor, cNumero) VALUES (6, ?, '2019', '0QVZ', '201901', '999999999999999', '4', 1, "
                "'000000')"),
            {kRuc});
    ASSERT_EQ(Filas(QStringLiteral("SELECT per_pag, saluti FROM ACTA")), QStringList{"201901|999999999999999"});
    const QString det = QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla");
    const QStringList antes = Filas(det);
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.txtValor(128)->text(), QStringLiteral("(999,999,999,999,999)"));
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdGrabar"));
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La casilla 128 (999,999,999,999,999)") + kExcede);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(det), antes);
    EXPECT_EQ(Filas(QStringLiteral("SELECT per_pag, saluti FROM ACTA")), QStringList{"201901|999999999999999"});
}

// "Importar Pagos a Cuenta" takes two months of compensations under law
// 28843 at fifteen digits each, beside negative amounts (fourteen digits,
// the most a negative amount holds) that leave casilla 128 a total it
// holds; the save would store the compensations' sum as casilla 284:
// "Grabar" names it and stores nothing.
TEST_F(LimitesImportes, LaSumaDeLasCompensacionesDeLaLeySeDiceAlGrabar) {
    DeclaracionGuardada();
    ImportadorPagos::FijaCarpetaPrograma(Carpeta() + QStringLiteral("datos"));
    sRucActual = kRuc;
    const QByteArray n = "-99999999999999";
    EscribeDatos(Archivo("128.TXT"), "201901|" + n + "|" + n + "|" + n + "|999999999999999|" + n + "|" + n +
                                         "|\r\n201902|" + n + "|" + n + "|" + n + "|999999999999999|" + n +
                                         "|" + n + "|\r\n201903|" + n + "|" + n + "|" + n + "||" + n + "|" +
                                         n + "|\r\n201904|" + n + "|" + n + "|" + n + "||" + n + "|" + n +
                                         "|\r\n");
    const QStringList antes = Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla"));
    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmImportar"), [](QDialog* d) {
            Pulsa(d, QStringLiteral("CmdGrabar"));
            Pulsa(d, QStringLiteral("CmdCancelar"));
        });
        AbreDetalle(kRuc, 1, QStringLiteral("FrmImportar"));
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdGrabar"));
        EXPECT_EQ(mensajes_->Textos(),
                  QStringLiteral("La casilla 284 de las compensaciones Ley 28843 de la casilla 128 "
                                 "(1,999,999,999,999,998)") +
                      kExcede);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ImportadorPagos::FijaCarpetaPrograma(QString());
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla")), antes);
    EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM ACTA")), QStringList{"0"});
}

// The annex of casilla 382 takes a class of fifteen digits, which fits; a
// typed balance then carries casilla 390, the total of the assets, past
// fifteen digits: "Grabar" names casilla 390 and stores nothing of the return.
TEST_F(LimitesImportes, UnaCasillaQueLaCascadaLlevaDeMasSeDiceAlGrabar) {
    DeclaracionGuardada();
    EscribeDatos(Archivo("382.TXT"), "1|999999999999999|0|0|0|0|0|0|0|0|\r\n");
    const QStringList antes = Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla"));
    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmAnexo317A"), [this](QDialog* d) {
            AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                      [](QDialog* i) { ImportaArchivo(i, Archivo("382.TXT")); });
            Pulsa(d, QStringLiteral("cmdImportar"));
            Pulsa(d, QStringLiteral("CmdGrabar"));
        });
        Enter(w, 382);
        EXPECT_EQ(w.txtValor(382)->text(), QStringLiteral("999,999,999,999,999"));
        Casilla(w, 359, QStringLiteral("1"));
        w.txtValor(359)->clearFocus();
        const QString c390 = w.txtValor(390)->text();
        EXPECT_EQ(QString(c390).remove(u','), QStringLiteral("1000000000000000"));
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdGrabar"));
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La casilla 390 (") + c390 + u')' + kExcede);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    // The annex stored its class when it was accepted; the return, nothing more.
    QStringList despues = Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla"));
    despues.removeAll(QStringLiteral("621|999999999999999"));
    EXPECT_EQ(despues, antes);
}

// Sales of 1 and other income of twelve digits: the tax over the sales, the
// coefficient of the payments on account (casillas 686 and 610, worked out
// and kept as they show, separators and decimals), passes what a casilla
// holds. "Grabar" names it in the system's words and stores nothing; the
// engine's own error never shows.
TEST_F(LimitesImportes, UnCoeficienteQueNoCabeSeDiceAlGrabar) {
    DeclaracionGuardada();
    const QString det = QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla");
    const QStringList antes = Filas(det);
    Modifica([&](FrmQVH& w) {
        Ventas(w, QStringLiteral("1"));
        AlMostrarAsistente(QStringLiteral("frmPerGan2015"), "TxtMonto(0)", QStringLiteral("999999999999"));
        Enter(w, 476);
        const QString c610 = w.txtValor(610)->text();
        EXPECT_GT(c610.size(), 15) << c610.toStdString();
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdGrabar"));
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La casilla 610 (") + c610 + u')' + kExcede);
        EXPECT_FALSE(mensajes_->Textos().contains(QLatin1String("Error Número")));
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(det), antes);
}

}  // namespace
