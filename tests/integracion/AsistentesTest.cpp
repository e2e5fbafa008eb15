// The casilla assistants as the user reaches them from the declaration
// window: Enter, a digit or a double click on the casilla, the assistant
// worked and accepted, its total in the casilla and the cascade after it;
// "Grabar", reopened: the assistant shows what was typed; "Validar" and the
// checker say nothing of them, and both speak once a detail disagrees.
#include <QPlainTextEdit>
#include <QRadioButton>

#include "CajaImporte.h"
#include "Llenados.h"
#include "Verificacion.h"

namespace {

enum class Abre { Enter, Digito, DobleClic };

QString Texto(QDialog* d, const char* caja) {
    auto* c = Hijo<QLineEdit>(d, QString::fromLatin1(caja));
    return c ? c->text() : QStringLiteral("<no box>");
}

struct Asistente {
    int casilla;
    Abre como;
    const char* clase;
    std::function<void(QDialog*)> trabaja;  // typed, then accepted
    std::function<void(QDialog*)> revisa;   // reopened: what it shows, then left
    const char* total;                      // the casilla's text afterwards
    // The row dialog the assistant opens while it is worked, and what it does.
    const char* claseFila = nullptr;
    std::function<void(QDialog*)> fila = {};
};

class Asistentes : public Recorrido {
protected:
    static void AbreCasilla(FrmQVH& w, int n, Abre como) {
        QLineEdit* c = w.txtValor(n);
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << "casilla " << n << " is closed";
        c->setFocus();
        switch (como) {
        case Abre::Enter: QTest::keyClick(c, Qt::Key_Return); break;
        case Abre::Digito: QTest::keyClick(c, Qt::Key_5); break;
        case Abre::DobleClic: QTest::mouseDClick(c, Qt::LeftButton); break;
        }
        // The user goes on to another box: this one shows its amount formatted.
        c->clearFocus();
    }
    // "Validar" and the list of inconsistencies it shows, accepted.
    QString Valida(FrmQVH& w) {
        QString lista;
        AlMostrar(QStringLiteral("FrmConsist"), [&lista](QDialog* d) {
            lista = Hijo<QPlainTextEdit>(d, QStringLiteral("TxtPreliminar"))->toPlainText();
            Pulsa(d, QStringLiteral("CmdGrabar"));
        });
        Pulsa(&w, QStringLiteral("CmdValidar"));
        return lista;
    }
    static QStringList Hablan(const QStringList& lineas, const QStringList& casillas) {
        QStringList r;
        for (const QString& l : lineas)
            for (const QString& c : casillas)
                if (l.contains(QStringLiteral("casilla ") + c, Qt::CaseInsensitive) || l.contains(QStringLiteral("[") + c + QStringLiteral("]")))
                    r << l;
        return r;
    }
};

const Asistente kAsistentes[] = {
    {128, Abre::Enter, "FrmAnexo128",
     [](QDialog* a) {
         Teclea(a, "TxtUtilSaldo(1)", "1000");
         Teclea(a, "TxtPagos(2)", "2000");
         Pulsa(a, QStringLiteral("CmdGrabar"));
     },
     [](QDialog* a) {
         EXPECT_EQ(Texto(a, "TxtUtilSaldo(1)"), QStringLiteral("1000"));
         EXPECT_EQ(Texto(a, "TxtPagos(2)"), QStringLiteral("2,000"));
         Pulsa(a, QStringLiteral("cmdCerrar"));
     },
     "(3,000)"},
    {464, Abre::Enter, "frmcostos",
     [](QDialog* a) {
         Teclea(a, "txtmonto(755)", "5000");
         Teclea(a, "txtmonto(756)", "2000");
         Pulsa(a, QStringLiteral("cmdGrabar"));
     },
     [](QDialog* a) {
         EXPECT_EQ(Texto(a, "txtmonto(756)"), QStringLiteral("2,000"));
         Pulsa(a, QStringLiteral("cmdCancelar"));
     },
     "(7,000)"},
    {461, Abre::Digito, "frmPerGan2015",
     [](QDialog* a) {
         Teclea(a, "TxtMonto(0)", "30000");
         Teclea(a, "TxtMonto(1)", "500");
         Pulsa(a, QStringLiteral("CmdGrabar"));
     },
     [](QDialog* a) {
         EXPECT_EQ(Texto(a, "TxtTotal(0)"), QStringLiteral("30,500"));
         Pulsa(a, QStringLiteral("cmdCancelar"));
     },
     "30,500"},
    {108, Abre::DobleClic, "FrmAnexo108",
     [](QDialog* a) {
         Pulsa(a, QStringLiteral("optsisAnt(1)"));
         Teclea(a, "TxtMonto(32)", "9000");
         Teclea(a, "TxtMonto(33)", "4000");
         Pulsa(a, QStringLiteral("CmdGrabar"));
     },
     [](QDialog* a) {
         EXPECT_TRUE(Hijo<QRadioButton>(a, QStringLiteral("optsisAnt(1)"))->isChecked());
         EXPECT_EQ(Texto(a, "TxtMonto(33)"), QStringLiteral("4,000"));
         Pulsa(a, QStringLiteral("cmdCancelar"));
     },
     "(4,000)"},
    {130, Abre::Digito, "FrmAnexo130",
     [](QDialog* a) {
         Teclea(a, "TxtUtilSaldo(1)", "25");
         Teclea(a, "TxtUtilSaldo(14)", "50");
         Pulsa(a, QStringLiteral("CmdGrabar"));
     },
     [](QDialog* a) {
         EXPECT_EQ(Texto(a, "TxtTotal"), QStringLiteral("75"));
         Pulsa(a, QStringLiteral("cmdCerrar"));
     },
     "(75)"},
    {131, Abre::DobleClic, "FrmAnexo131",
     [](QDialog* a) {
         Teclea(a, "TxtUtilSaldo(4)", "40");
         Pulsa(a, QStringLiteral("CmdGrabar"));
     },
     [](QDialog* a) {
         EXPECT_EQ(Texto(a, "TxtTotal"), QStringLiteral("40"));
         Pulsa(a, QStringLiteral("cmdCerrar"));
     },
     "(40)"},
    {127, Abre::Enter, "frmSaldoFavorEjercAnt",
     [](QDialog* a) {
         Teclea(a, "txtValor(202)", "1500");
         Pulsa(a, QStringLiteral("cmdAccion(0)"));
     },
     [](QDialog* a) {
         EXPECT_EQ(Texto(a, "txtValor(202)"), QStringLiteral("1500"));
         Pulsa(a, QStringLiteral("cmdAccion(1)"));
     },
     "(1,500)"},
    {486, Abre::Enter, "frmPerGan",
     [](QDialog* a) {
         Teclea(a, "TxtMonto(0)", "100");
         Teclea(a, "TxtMonto(4)", "2000");
         Pulsa(a, QStringLiteral("CmdGrabar"));
     },
     [](QDialog* a) {
         EXPECT_EQ(Texto(a, "TxtTotal"), QStringLiteral("2,100"));
         Pulsa(a, QStringLiteral("cmdCancelar"));
     },
     "(2,100)"},
    {103, Abre::Enter, "FrmAnexo103",
     [](QDialog* a) {
         auto* fila = Hijo<CajaImporte>(a, QStringLiteral("TxtMonto(16)"));
         ASSERT_NE(fila, nullptr);
         fila->setFocus();
         QTest::keyClick(fila, Qt::Key_Return);
         Pulsa(a, QStringLiteral("CmdGrabar"));
     },
     [](QDialog* a) {
         EXPECT_EQ(Texto(a, "TxtMonto(16)"), QStringLiteral("700"));
         Pulsa(a, QStringLiteral("cmdCancelar"));
     },
     "700", "frmAdicDeduc",
     [](QDialog* d) {
         Pulsa(d, QStringLiteral("ChkElegir(1)"));
         Teclea(d, "TxtMonto(1)", "700");
         Pulsa(d, QStringLiteral("CmdGrabar"));
     }},
};

TEST_F(Asistentes, CadaTotalVuelveConSuDetalleYNadieLoObjeta) {
    DeclaracionGuardada();
    QMap<int, QString> cascada;
    Modifica([&](FrmQVH& w) {
        // The ITAN was paid: its credit, casilla 131, opens.
        Responde(w, "OptItan", 1);
        Responde(w, "OptItanAnexo", 0);
        for (const Asistente& a : kAsistentes) {
            SCOPED_TRACE(a.casilla);
            AlMostrar(QString::fromLatin1(a.clase), a.trabaja);
            if (a.claseFila) AlMostrar(QString::fromLatin1(a.claseFila), a.fila);
            AbreCasilla(w, a.casilla, a.como);
            EXPECT_EQ(w.txtValor(a.casilla)->text(), QString::fromLatin1(a.total));
        }
        // The cascade: sales less cost of sales, and what follows it.
        EXPECT_EQ(w.txtValor(466)->text(), QStringLiteral("23,500"));
        for (int n : {100, 106, 110, 113, 466}) cascada.insert(n, w.txtValor(n)->text());
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Modifica([&](FrmQVH& w) {
        for (const Asistente& a : kAsistentes) EXPECT_EQ(w.txtValor(a.casilla)->text(), QString::fromLatin1(a.total)) << a.casilla;
        for (auto it = cascada.begin(); it != cascada.end(); ++it) EXPECT_EQ(w.txtValor(it.key())->text(), it.value()) << it.key();
        EXPECT_FALSE(w.AlgunCambio());
        for (const Asistente& a : kAsistentes) {
            SCOPED_TRACE(a.casilla);
            AlMostrar(QString::fromLatin1(a.clase), a.revisa);
            AbreCasilla(w, a.casilla, Abre::Enter);
            EXPECT_EQ(w.txtValor(a.casilla)->text(), QString::fromLatin1(a.total));
        }
        const QString lista = Valida(w);
        EXPECT_EQ(Hablan(lista.split(u'\n'), {"128", "464", "461", "108", "130", "131", "127", "486", "103"}), QStringList()) << lista.toStdString();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const Verificacion::Resultado r = Verifica();
    EXPECT_TRUE(r.fallos.isEmpty()) << r.fallos.join(u'\n').toStdString();
    EXPECT_EQ(Hablan(r.hallazgos, {"128", "464", "461", "108", "130", "131", "127", "486", "103"}), QStringList()) << r.hallazgos.join(u'\n').toStdString();
}

}  // namespace

namespace {

// Details that no longer add up to their stored casillas (a part of 461, a
// month of 128): the checker names both; the window recomputes 128 from its
// months on opening, and "Validar" names the 461 whose parts it holds.
TEST_F(Asistentes, UnDetalleQueNoCuadraLoDicenValidarYElVerificador) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptItan", 1);
        Responde(w, "OptItanAnexo", 0);
        for (const Asistente& a : kAsistentes) {
            AlMostrar(QString::fromLatin1(a.clase), a.trabaja);
            if (a.claseFila) AlMostrar(QString::fromLatin1(a.claseFila), a.fila);
            AbreCasilla(w, a.casilla, a.como);
        }
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_TRUE(Verifica().hallazgos.isEmpty());
    Ejecuta(QStringLiteral("UPDATE ACTA SET pago_r = '2500' WHERE per_pag = '201902' AND tipo_asist = '4'"));
    Ejecuta(QStringLiteral("UPDATE DET SET i_valor = '900' WHERE casilla = '671'"));
    const Verificacion::Resultado r = Verifica();
    EXPECT_EQ(r.hallazgos.size(), 2) << r.hallazgos.join(u'\n').toStdString();
    EXPECT_EQ(Hablan(r.hallazgos, {"128"}).size(), 1) << r.hallazgos.join(u'\n').toStdString();
    EXPECT_EQ(Hablan(r.hallazgos, {"461"}).size(), 1) << r.hallazgos.join(u'\n').toStdString();
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.txtValor(128)->text(), QStringLiteral("(3,500)"));
        EXPECT_EQ(w.txtValor(461)->text(), QStringLiteral("30,500"));
        const QString lista = Valida(w);
        EXPECT_TRUE(lista.contains(QStringLiteral("El valor de la casilla 461 no coincide con la suma de la casilla 670 y 671")))
            << lista.toStdString();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace

namespace {

// Casilla 105's assistant, its "Otros" line detailed in the credits list of
// casilla 554 and its entry dialog, three windows deep: the total comes back
// to 105 (as the deductions total writes it), the rows are saved, and the
// checker finds 105 equal to its detail.
TEST_F(Asistentes, LasDeduccionesConSuDetalleDeOtrosLlegan105YVuelven) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        AlMostrarDeducciones105({Llenados::Deduccion("27", "600"), Llenados::Deduccion("28", "400")},
                                [](QDialog* a) { EXPECT_EQ(Texto(a, "TxtTotal"), QStringLiteral("1,000")); });
        AbreCasilla(w, 105, Abre::Enter);
        EXPECT_EQ(w.txtValor(105)->text(), QStringLiteral("1,000"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, num_norma, mto_credito FROM FQVWCREDITOS ORDER BY num_norma")),
              (QStringList{"554|27|600", "554|28|400"}));
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.txtValor(105)->text(), QStringLiteral("1,000"));
        AlMostrar(QStringLiteral("FrmAnexo105"), [](QDialog* a) {
            EXPECT_EQ(Texto(a, "TxtTotal"), QStringLiteral("1,000"));
            Pulsa(a, QStringLiteral("cmdCancelar"));
        });
        AbreCasilla(w, 105, Abre::Enter);
        EXPECT_EQ(w.txtValor(105)->text(), QStringLiteral("1,000"));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const Verificacion::Resultado r = Verifica();
    EXPECT_TRUE(r.fallos.isEmpty()) << r.fallos.join(u'\n').toStdString();
    EXPECT_EQ(Hablan(r.hallazgos, {"105"}), QStringList()) << r.hallazgos.join(u'\n').toStdString();
}

}  // namespace

namespace {

// Leaving a stored return without saving ("No" to the question): what an
// assistant wrote while the window was open does not outlive the casilla it
// was accepted into, so the stored return still agrees with itself.
TEST_F(Asistentes, SalirSinGrabarDejaLaDeclaracionGuardadaComoEstaba) {
    DeclaracionGuardada();
    const Asistente* a103 = nullptr;
    const Asistente* a464 = nullptr;
    for (const Asistente& a : kAsistentes) {
        if (a.casilla == 103) a103 = &a;
        if (a.casilla == 464) a464 = &a;
    }
    Modifica([&](FrmQVH& w) {
        for (const Asistente* a : {a103, a464}) {
            AlMostrar(QString::fromLatin1(a->clase), a->trabaja);
            if (a->claseFila) AlMostrar(QString::fromLatin1(a->claseFila), a->fila);
            AbreCasilla(w, a->casilla, a->como);
        }
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const QStringList det = Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla"));
    const QStringList adiciones = Filas(QStringLiteral("SELECT anexo, casilla, mto_adic_deduc FROM FQVLADICDEDUC ORDER BY casilla"));
    // Both assistants changed and accepted, then the window left with "No".
    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmAnexo103"), [](QDialog* a) {
            auto* fila = Hijo<QLineEdit>(a, QStringLiteral("TxtMonto(16)"));
            fila->setFocus();
            QTest::keyClick(fila, Qt::Key_Return);
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
        AlMostrar(QStringLiteral("frmAdicDeduc"), [](QDialog* d) {
            auto* m = Hijo<QLineEdit>(d, QStringLiteral("TxtMonto(1)"));
            m->setFocus();
            m->selectAll();
            QTest::keyClicks(m, QStringLiteral("900"));
            Pulsa(d, QStringLiteral("CmdGrabar"));
        });
        AbreCasilla(w, 103, Abre::Enter);
        EXPECT_EQ(w.txtValor(103)->text(), QStringLiteral("900"));
        AlMostrar(QStringLiteral("frmcostos"), [](QDialog* a) {
            Teclea(a, "txtmonto(756)", "9");
            Pulsa(a, QStringLiteral("cmdGrabar"));
        });
        AbreCasilla(w, 464, Abre::Enter);
        mensajes_->Limpia();
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        EXPECT_TRUE(mensajes_->Contiene(QStringLiteral("¿La declaración ha sido modificada, desea guardar los cambios?")));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla")), det);
    EXPECT_EQ(Filas(QStringLiteral("SELECT anexo, casilla, mto_adic_deduc FROM FQVLADICDEDUC ORDER BY casilla")), adiciones);
    const Verificacion::Resultado r = Verifica();
    EXPECT_TRUE(r.hallazgos.isEmpty()) << r.hallazgos.join(u'\n').toStdString();
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.txtValor(103)->text(), QStringLiteral("700"));
        EXPECT_EQ(w.txtValor(464)->text(), QStringLiteral("(7,000)"));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace

namespace {

// Monthly amounts imported from a file through the assistant's "&Importar"
// and the real importer: the months reload in the assistant, its total
// reaches the casilla, and the save and the checker agree.
struct Importado {
    int casilla;
    const char* clase;
    QByteArray lineas;
    std::vector<std::pair<const char*, const char*>> cajas;  // what the assistant shows after the import
    const char* total;
    const char* consulta;  // the stored months
    QStringList guardadas;
};
void PrintTo(const Importado& i, std::ostream* os) { *os << i.casilla; }

class Importados : public Asistentes, public ::testing::WithParamInterface<Importado> {};

TEST_P(Importados, LosMesesImportadosLleganALaCasillaYVuelven) {
    const Importado& c = GetParam();
    DeclaracionGuardada();
    const QString archivo = QStringLiteral("0QVZ2019") + kRuc + QString::number(c.casilla) + QStringLiteral(".TXT");
    EscribeDatos(archivo, c.lineas);
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptItan", 1);
        Responde(w, "OptItanAnexo", 0);
        AlMostrar(QString::fromLatin1(c.clase), [&](QDialog* a) {
            AlMostrar(QStringLiteral("frmImportarGastoPresent"), [&](QDialog* d) { ImportaArchivo(d, archivo); });
            Pulsa(a, QStringLiteral("CmdImportar"));
            for (const auto& [caja, texto] : c.cajas) EXPECT_EQ(Texto(a, caja).remove(u','), QString::fromLatin1(texto)) << caja;
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
        AbreCasilla(w, c.casilla, Abre::Enter);
        EXPECT_EQ(w.txtValor(c.casilla)->text(), QString::fromLatin1(c.total)) << mensajes_->Textos().toStdString();
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QString::fromLatin1(c.consulta)), c.guardadas);
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.txtValor(c.casilla)->text(), QString::fromLatin1(c.total));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Hablan(Verifica().hallazgos, {QString::number(c.casilla)}), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Pagos, Importados,
    ::testing::Values(Importado{128, "FrmAnexo128", "201901|1000|||||\r\n201902|||||2000|\r\n",
                                {{"TxtUtilSaldo(1)", "1000"}, {"TxtPagos(2)", "2000"}}, "(3,000)",
                                "SELECT per_pag, saluti, pago_r FROM ACTA WHERE tipo_asist = '4' ORDER BY per_pag",
                                {"201901|1000| ", "201902| |2000"}},
                      Importado{131, "FrmAnexo131", "201904|40|\r\n201905|60|\r\n", {{"TxtTotal", "100"}}, "(100)",
                                "SELECT per_pag, saluti FROM ACTA WHERE tipo_asist = '9' ORDER BY per_pag",
                                {"201904|40", "201905|60"}}),
    [](const auto& i) { return "Casilla" + std::to_string(i.param.casilla); });

}  // namespace

namespace {

// A digit typed on an assistant casilla opens the assistant, and the digits
// typed while it opens follow the first into it: "1000" typed on casilla 461
// becomes 1000 in the assistant's first box, and its total in the casilla.
TEST_F(Asistentes, LoTecleadoMientrasAbreElAsistenteLlegaAEl) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        QLineEdit* c = w.txtValor(461);
        AlFrente(c);
        AlMostrar(QStringLiteral("frmPerGan2015"), [](QDialog* a) {
            // The window's own event loop takes over: what was typed reaches it.
            QCoreApplication::processEvents();
            EXPECT_EQ(FocoActual(), QStringLiteral("TxtMonto(0)"));
            EXPECT_EQ(Texto(a, "TxtMonto(0)"), QStringLiteral("1000"));
            Hijo<QLineEdit>(a, QStringLiteral("TxtMonto(0)"))->clearFocus();
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
        // What the user types on the casilla while the assistant opens.
        Eventos::FijaEntrada([c] {
            Eventos::FijaEntrada({});
            QTest::keyClicks(c, QStringLiteral("000"));
        });
        c->setFocus();
        QTest::keyClick(c, Qt::Key_1);
        Eventos::FijaEntrada({});
        c->clearFocus();
        EXPECT_EQ(w.txtValor(461)->text(), QStringLiteral("1,000"));
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

}  // namespace

namespace {

// The key that opens an assistant over a figure it already holds starts
// nothing there: the box the window's focus lands in keeps its figure (no
// "10003" from a "3" typed on January's 1,000), and leaving the window leaves
// the casilla as it was.
struct AperturaSobreCifra {
    int casilla;
    const char* ventana;
    const char* caja;
    const char* cerrar;
    const char* cifra;
};

class TeclaSobreCifra : public Asistentes, public ::testing::WithParamInterface<AperturaSobreCifra> {};

TEST_P(TeclaSobreCifra, NoCambiaLaCifraQueLaVentanaTiene) {
    const AperturaSobreCifra& c = GetParam();
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        QLineEdit* caja = w.txtValor(c.casilla);
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez == 0 ? "the figure typed" : "the key typed over it");
            AlFrente(caja);
            QString visto;
            AlMostrar(QString::fromLatin1(c.ventana), [&](QDialog* a) {
                QCoreApplication::processEvents();
                QLineEdit* primera = Hijo<QLineEdit>(a, QString::fromLatin1(c.caja));
                if (vez == 0) {
                    primera->clear();  // the opening "3" starts the figure typed next
                    primera->clearFocus();
                    return Teclea(a, c.caja, "1000"), Pulsa(a, QStringLiteral("CmdGrabar"));
                }
                for (QLineEdit* e : a->findChildren<QLineEdit*>()) visto += e->objectName() + u'=' + e->text() + u' ';
                EXPECT_EQ(primera->text().remove(u','), QStringLiteral("1000"));
                Pulsa(a, QString::fromLatin1(c.cerrar));
            });
            caja->setFocus();
            QTest::keyClick(caja, Qt::Key_3);
            caja->clearFocus();
            EXPECT_FALSE(visto.contains(QStringLiteral("10003"))) << visto.toStdString();
            EXPECT_EQ(caja->text(), QString::fromLatin1(c.cifra));
        }
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

INSTANTIATE_TEST_SUITE_P(Casillas, TeclaSobreCifra,
                         ::testing::Values(AperturaSobreCifra{130, "FrmAnexo130", "TxtUtilSaldo(1)", "cmdCerrar", "(1,000)"},
                                           AperturaSobreCifra{461, "frmPerGan2015", "TxtMonto(0)", "cmdCancelar", "1,000"}),
                         [](const auto& i) { return "Casilla" + std::to_string(i.param.casilla); });

}  // namespace
