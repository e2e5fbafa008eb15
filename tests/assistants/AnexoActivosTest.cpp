// The fixed-asset movements and depreciation annexes, opened from their
// casilla boxes of the declaration window and typed into with the keyboard:
// the totals as the user types, what "&Aceptar" stores (annex rows, class
// casilla rows, the marker of a return never saved) and what the casilla
// shows afterwards.
#include "ApoyoActivos.h"
#include "Control.h"
#include "FrmAnexo317A.h"
#include "FrmAnexo328B.h"

namespace {

using Activos::kRuc;

class AnexoActivos : public PruebaActivos {
protected:
    static CajaImporte* C(QDialog* d, const char* arreglo, int k) {
        return static_cast<AnexoActivo*>(d)->Caja(arreglo, k);
    }
    // The annex opened by its key for a casilla, as the declaration window opens it.
    QString Abre(const QString& casilla, const QString& clave, int iAccion = 1, bool historico = false,
                 const QString& correl = QString()) {
        sCasillaAnexo = casilla;
        return AbreDetalle(kRuc, static_cast<short>(iAccion), clave, casilla, casilla, historico, correl).toString();
    }
    static QStringList Mov(const QString& tabla, const QString& casilla) {
        return Filas("SELECT claseact, saldoini, " +
                         QString(tabla == "FQVGMOV_IME" ? "AdiCompMej, RetVentas, RetOtros" : "Deprec, CarDPTotCarPer, RetVentas") +
                         ", SaldoFin FROM " + tabla + " WHERE casilla = ? ORDER BY val(claseact)",
                     {casilla});
    }
};

TEST_F(AnexoActivos, MovimientosDesdeLaCasilla317HastaSusFilas) {
    auto w = Declaracion("1");
    QString visto;
    actua["FrmAnexo317A"] = [&](QDialog* d) {
        auto* a = static_cast<FrmAnexo317A*>(d);
        EXPECT_EQ(a->Label2->text(), "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y EQUIPO");
        EXPECT_EQ(a->Label1[0]->text(), "Total casilla 317");
        Teclea(C(d, "TxtSaldoIni", 1), "100000");
        Teclea(C(d, "TxtAdiCompMej", 1), "5000");
        Teclea(C(d, "TxtRetVentas", 1), "1234");
        Teclea(C(d, "TxtRetOtros", 2), "50");
        Teclea(C(d, "TxtSaldoIni", 10), "2000");
        // Leaving a withdrawal box shows it between parentheses.
        EXPECT_EQ(C(d, "TxtRetVentas", 1)->text(), "(1,234)");
        EXPECT_EQ(C(d, "TxtSaldoIni", 1)->text(), "100,000");
        visto = QStringList{C(d, "TxtTotal", 1)->text(), C(d, "TxtTotal", 2)->text(), C(d, "TxtTotal", 10)->text(),
                            C(d, "TxtSaldoIni", 0)->text(), C(d, "TxtRetVentas", 0)->text(), C(d, "TxtTotal", 0)->text(),
                            a->TxtTotalCas->text(), a->sTotal}
                    .join(' ');
        QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
    };
    QTest::keyClick(w->txtValor(317), Qt::Key_Return);
    // Withdrawals larger than the balance leave 0; the totals row sums each column.
    // Until "&Aceptar" the window hands back the total of the stored rows (none yet).
    EXPECT_EQ(visto, "103,766 0 2,000 102,000 (1,234) 105,716 105,766 ");
    EXPECT_EQ(w->txtValor(317)->text(), "105,766");
    EXPECT_EQ(Filas("SELECT casilla, i_valor FROM DET WHERE casilla IN ('318','319','321','398') ORDER BY casilla"),
              QStringList({"318|103766", "319|0", "398|2000"}));
    const QStringList filas = Mov("FQVGMOV_IME", "317");
    ASSERT_EQ(filas.size(), 10);
    EXPECT_EQ(filas[0], "1|100000|5000|-1234||103766");
    EXPECT_EQ(filas[1], "2||||-50|0");
    EXPECT_EQ(filas[2], "3|||||");
    // Every row carries its control number over seven key columns.
    QSqlQuery q = dbBase.Consulta("SELECT * FROM FQVGMOV_IME");
    while (q.next()) EXPECT_EQ(q.value("cnumero").toString(), CalculaControl(q.record(), 7, "FQVGMOV_IME"));
    // The casilla's result travels back to its box and into the return.
    EXPECT_TRUE(w->AlgunCambio());
}

// Amounts of ten digits: a stored class-1 balance loaded whole, typed
// amounts kept whole as the focus walks back through their boxes, and the
// casilla's total handed back whole by "&Aceptar" and by "&Cancelar".
TEST_F(AnexoActivos, ImportesDeDiezCifrasSeCarganTecleanYDevuelvenEnteros) {
    Ejecuta("INSERT INTO FQVGMOV_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact, saldoini, "
            "SaldoFin, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '317', '1', '2500000000', '2500000000', '000000')",
            {kRuc});
    auto w = Declaracion("1");
    auto textos = [](QDialog* d) {
        QStringList t;
        for (const char* caja : {"TxtSaldoIni", "TxtAdiCompMej", "TxtAdiAportes", "TxtTotal"}) t << C(d, caja, 1)->text();
        return (t << static_cast<AnexoActivo*>(d)->TxtTotalCas->text()).join(u' ');
    };
    QStringList vistos;
    // The annex opens with the focus in the first balance: plain digits there.
    actua["FrmAnexo317A"] = [&](QDialog* d) {
        CajaImporte* saldo = C(d, "TxtSaldoIni", 1);
        EXPECT_TRUE(saldo->hasFocus());
        vistos << textos(d);
        saldo->selectAll();
        QTest::keyClicks(saldo, "1234567890");
        Teclea(C(d, "TxtAdiCompMej", 1), "123456789");
        Teclea(C(d, "TxtAdiAportes", 1), "12345678");
        for (const char* caja : {"TxtAdiCompMej", "TxtSaldoIni", "TxtAdiAportes"}) C(d, caja, 1)->setFocus();
        C(d, "TxtSaldoIni", 2)->setFocus();
        vistos << textos(d);
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->CmdGrabar, Qt::LeftButton);
    };
    QTest::keyClick(w->txtValor(317), Qt::Key_Return);
    EXPECT_EQ(vistos, QStringList({"2500000000   2,500,000,000 2,500,000,000",
                                   "1,234,567,890 123,456,789 12,345,678 1,370,370,357 1,370,370,357"}));
    EXPECT_EQ(w->txtValor(317)->text(), "1,370,370,357");
    EXPECT_EQ(Det("318"), "1370370357");
    EXPECT_EQ(Mov("FQVGMOV_IME", "317").value(0), "1|1234567890|123456789|||1370370357");
    // Opened again, every box entered and left, then "&Cancelar".
    vistos.clear();
    actua["FrmAnexo317A"] = [&](QDialog* d) {
        vistos << textos(d);
        for (const char* caja : {"TxtAdiAportes", "TxtAdiCompMej", "TxtSaldoIni", "TxtTotal"}) C(d, caja, 1)->setFocus();
        C(d, "TxtSaldoIni", 2)->setFocus();
        vistos << textos(d);
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->cmdCerrar, Qt::LeftButton);
    };
    QTest::keyClick(w->txtValor(317), Qt::Key_Return);
    EXPECT_EQ(vistos, QStringList({"1234567890 123,456,789 12,345,678 1,370,370,357 1,370,370,357",
                                   "1,234,567,890 123,456,789 12,345,678 1,370,370,357 1,370,370,357"}));
    EXPECT_EQ(w->txtValor(317)->text(), "1,370,370,357");
    EXPECT_EQ(Det("318"), "1370370357");
}

struct CasoClase {
    const char* casilla;
    const char* clave;
    const char* primera;  // the casilla row of class 1
    const char* decima;   // of class 10
};

class CasillasDeClase : public AnexoActivos, public testing::WithParamInterface<CasoClase> {};

TEST_P(CasillasDeClase, CadaClaseEnSuCasillaYLaClaseDiezSeBorraAlVaciarse) {
    const CasoClase& c = GetParam();
    actua["FrmAnexo317A"] = actua["FrmAnexo328B"] = [](QDialog* d) {
        Teclea(C(d, "TxtSaldoIni", 1), "700");
        Teclea(C(d, "TxtSaldoIni", 10), "300");
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->CmdGrabar, Qt::LeftButton);
    };
    EXPECT_EQ(Abre(c.casilla, c.clave), "1000");
    EXPECT_EQ(Det(c.primera), "700");
    EXPECT_EQ(Det(c.decima), "300");
    // Class 10 emptied: its casilla row goes with the others.
    actua["FrmAnexo317A"] = actua["FrmAnexo328B"] = [](QDialog* d) {
        EXPECT_EQ(C(d, "TxtSaldoIni", 10)->text(), "300");
        C(d, "TxtSaldoIni", 10)->clear();
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->CmdGrabar, Qt::LeftButton);
    };
    EXPECT_EQ(Abre(c.casilla, c.clave), "700");
    EXPECT_EQ(Det(c.primera), "700");
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM DET WHERE casilla = ?", {c.decima}));
}

INSTANTIATE_TEST_SUITE_P(Casos, CasillasDeClase,
                         testing::Values(CasoClase{"317", "frmanexo317A", "318", "398"},
                                         CasoClase{"380", "frmanexo317A", "601", "300"},
                                         CasoClase{"381", "frmanexo317A", "611", "310"},
                                         CasoClase{"382", "frmanexo317A", "621", "320"},
                                         CasoClase{"328", "frmanexo328B", "555", "598"},
                                         CasoClase{"383", "frmanexo328B", "631", "330"}),
                         [](const testing::TestParamInfo<CasoClase>& i) { return std::string(i.param.casilla); });

TEST_F(AnexoActivos, RetirosGuardadosNegativosSeMuestranEntreParentesis) {
    // A stored retirement may be negative (as the annex stores it) or positive.
    for (const auto& [clase, retiro] : {std::pair{"1", "-1234"}, std::pair{"2", "1234"}})
        Ejecuta("INSERT INTO FQVGMOV_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact, saldoini, "
                "RetVentas, SaldoFin, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '317', ?, '5000', ?, '3766', '000000')",
                {kRuc, clase, retiro});
    actua["FrmAnexo317A"] = [](QDialog* d) {
        EXPECT_EQ(C(d, "TxtRetVentas", 1)->text(), "(1,234)");
        EXPECT_EQ(C(d, "TxtRetVentas", 2)->text(), "(1,234)");
        // The focus shows plain positive digits, leaving brings the parentheses back.
        C(d, "TxtRetVentas", 1)->setFocus();
        EXPECT_EQ(C(d, "TxtRetVentas", 1)->text(), "1234");
        C(d, "TxtSaldoIni", 3)->setFocus();
        EXPECT_EQ(C(d, "TxtRetVentas", 1)->text(), "(1,234)");
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->cmdCerrar, Qt::LeftButton);
    };
    // "&Cancelar" hands back the casilla total as shown.
    EXPECT_EQ(Abre("317", "frmanexo317A"), "7,532");
    actua["FrmAnexo317A"] = [](QDialog* d) {
        Teclea(C(d, "TxtAdiOtras", 1), "8");
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->CmdGrabar, Qt::LeftButton);
    };
    EXPECT_EQ(Abre("317", "frmanexo317A"), "7540");
    EXPECT_EQ(Mov("FQVGMOV_IME", "317").mid(0, 2), QStringList({"1|5000||-1234||3774", "2|5000||-1234||3766"}));
}

TEST_F(AnexoActivos, AceptarEnBlancoBorraTodoYDevuelveVacio) {
    actua["FrmAnexo317A"] = [](QDialog* d) {
        Teclea(C(d, "TxtSaldoIni", 1), "10");
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->CmdGrabar, Qt::LeftButton);
    };
    ASSERT_EQ(Abre("317", "frmanexo317A"), "10");
    actua["FrmAnexo317A"] = [](QDialog* d) {
        C(d, "TxtSaldoIni", 1)->clear();
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->CmdGrabar, Qt::LeftButton);
    };
    EXPECT_EQ(Abre("317", "frmanexo317A"), "");
    EXPECT_EQ(Mov("FQVGMOV_IME", "317"), QStringList());
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM DET WHERE casilla = '318'"));
    // Without rows "&Cancelar" gives the empty text too; the depreciation annex always does.
    actua["FrmAnexo317A"] = actua["FrmAnexo328B"] = [](QDialog* d) {
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->cmdCerrar, Qt::LeftButton);
    };
    EXPECT_EQ(Abre("317", "frmanexo317A"), "");
    actua["FrmAnexo328B"] = [](QDialog* d) {
        Teclea(C(d, "TxtSaldoIni", 1), "10");
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->cmdCerrar, Qt::LeftButton);
    };
    EXPECT_EQ(Abre("328", "frmanexo328B"), "");
}

TEST_F(AnexoActivos, EnterPasaDePaginaYDeClaseEnSuOrden) {
    actua["FrmAnexo317A"] = [](QDialog* d) {
        auto* a = static_cast<FrmAnexo317A*>(d);
        QTest::keyClick(C(d, "TxtAdiIncMayorVal", 2), Qt::Key_Return);
        EXPECT_EQ(a->HScroll1->value(), 45);
        EXPECT_EQ(QApplication::focusWidget(), C(d, "TxtAdiIncRevVol", 2));
        EXPECT_TRUE(a->Label1[0]->isVisible());
        // From class 2 to class 3, past class 10 that stands between them.
        QTest::keyClick(C(d, "TxtRetOtros", 2), Qt::Key_Return);
        EXPECT_EQ(a->HScroll1->value(), 0);
        EXPECT_EQ(QApplication::focusWidget(), C(d, "TxtSaldoIni", 3));
        EXPECT_FALSE(a->Label1[0]->isVisible());
        // Classes 9 and 10 move on by Tab.
        C(d, "TxtRetOtros", 9)->setFocus();
        QTest::keyClick(C(d, "TxtRetOtros", 9), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), a->CmdGrabar);
        // Only digits reach a box; nothing can be pasted.
        Teclea(C(d, "TxtSaldoIni", 4), "1a-2.,3");
        EXPECT_EQ(C(d, "TxtSaldoIni", 4)->text(), "123");
        QTest::mouseClick(a->cmdCerrar, Qt::LeftButton);
    };
    Abre("317", "frmanexo317A");
    EXPECT_EQ(abiertas, QStringList({"FrmAnexo317A"}));
}

// The columns, as wide as their widest amounts, still show whole, each on
// one of the two pages, right of the class names and inside the window.
TEST_F(AnexoActivos, CadaColumnaSeVeEnteraEnUnaDeSusDosPaginas) {
    const std::pair<const char*, const char*> anexos[] = {{"317", "frmanexo317A"}, {"328", "frmanexo328B"}};
    for (const auto& [casilla, clave] : anexos) {
        SCOPED_TRACE(clave);
        bool visto = false;
        const auto revisa = [&](QDialog* d) {
            visto = true;
            auto* a = static_cast<AnexoActivo*>(d);
            QSet<int> enteras;
            for (int pagina : {0, 45}) {
                a->HScroll1->setValue(pagina);
                for (int c = 0; c < a->Columnas(); ++c) {
                    const CajaImporte* e = a->Caja(c, 1);
                    const QRect r(e->mapTo(a, QPoint(0, 0)), e->size());
                    if (r.left() >= a->Frame1->width() && r.right() < a->width()) enteras << c;
                }
            }
            EXPECT_EQ(enteras.size(), a->Columnas());
            QTest::mouseClick(a->cmdCerrar, Qt::LeftButton);
        };
        actua["FrmAnexo317A"] = revisa;
        actua["FrmAnexo328B"] = revisa;
        Abre(casilla, clave);
        EXPECT_TRUE(visto);
    }
}

TEST_F(AnexoActivos, ImportarLlenaLasClasesDelArchivoYNadaSeGuardaAntes) {
    aImportaActivos[10][1] = QStringLiteral("999");  // left by an earlier import of the run
    EscribeArchivo("0QVZ2019" + kRuc + "317.TXT", "1|1000|100|0|0|0|0|0|50|0|\r\n3|7|||||||||\r\n");
    actua["frmImportarGastoPresent"] = [&](QDialog* d) { Importa(d, "0QVZ2019" + kRuc + "317.TXT"); };
    QStringList visto;
    actua["FrmAnexo317A"] = [&](QDialog* d) {
        Teclea(C(d, "TxtSaldoIni", 2), "77");
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->cmdImportar, Qt::LeftButton);
        EXPECT_EQ(Mov("FQVGMOV_IME", "317"), QStringList());
        for (const char* c : {"TxtSaldoIni", "TxtAdiCompMej", "TxtRetVentas", "TxtTotal"})
            for (int k : {1, 2, 3, 10}) visto << C(d, c, k)->text();
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->CmdGrabar, Qt::LeftButton);
    };
    EXPECT_EQ(Abre("317", "frmanexo317A"), "1057");
    EXPECT_EQ(visto, QStringList({"1000", "", "7", "", "100", "", "", "", "(50)", "", "", "", "1,050", "", "7", ""}));
    EXPECT_EQ(abiertas, QStringList({"FrmAnexo317A", "frmImportarGastoPresent"}));
}

// An import that refused one of its lines: the classes it kept reach the
// boxes all the same, so "&Aceptar" stores them, not the boxes as they were
// before the import; the class whose line was refused, and one the file
// leaves out, keep what the user typed, and "&Aceptar" stores that.
TEST_F(AnexoActivos, ImportarConUnaLineaRechazadaLlevaLasClasesGuardadasYAceptarLasGuarda) {
    const QString archivo = "0QVZ2019" + kRuc + "317.TXT";
    EscribeArchivo(archivo, "1|1000|100|0|0|0|0|0|50||\r\n2|12.5|||||||||\r\n3|7|||||||||\r\n");
    actua["frmImportarGastoPresent"] = [&](QDialog* d) { Importa(d, archivo); };
    QStringList visto;
    actua["FrmAnexo317A"] = [&](QDialog* d) {
        Teclea(C(d, "TxtSaldoIni", 2), "55");
        Teclea(C(d, "TxtAdiCompMej", 2), "5");
        Teclea(C(d, "TxtSaldoIni", 4), "77");
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->cmdImportar, Qt::LeftButton);
        for (int k : {1, 2, 3, 4}) visto << C(d, "TxtSaldoIni", k)->text();
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->CmdGrabar, Qt::LeftButton);
    };
    EXPECT_EQ(Abre("317", "frmanexo317A"), "1194");
    EXPECT_EQ(visto, QStringList({"1000", "55", "7", "77"}));
    EXPECT_EQ(vistos.size(), 1);  // the report of the refused line was shown
    const QStringList filas = Mov("FQVGMOV_IME", "317");
    ASSERT_EQ(filas.size(), 10);
    EXPECT_EQ(filas[0], "1|1000|100|-50||1050");
    EXPECT_EQ(filas[1], "2|55|5|||60");
    EXPECT_EQ(filas[2], "3|7||||7");
    EXPECT_EQ(filas[3], "4|77||||77");
}

TEST_F(AnexoActivos, UnaCopiaEnviadaSoloSeMira) {
    Ejecuta("INSERT INTO HFQVGMOV_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, correl, casilla, claseact, saldoini, "
            "SaldoFin, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '002', '382', '4', '900', '900', '000000')",
            {kRuc});
    actua["FrmAnexo317A"] = [](QDialog* d) {
        auto* a = static_cast<AnexoActivo*>(d);
        EXPECT_EQ(C(d, "TxtSaldoIni", 4)->text(), "900");
        EXPECT_TRUE(C(d, "TxtSaldoIni", 4)->isReadOnly());
        EXPECT_TRUE(a->CmdGrabar->isHidden());
        EXPECT_FALSE(a->cmdImportar->isEnabled());
        QTest::keyClicks(C(d, "TxtSaldoIni", 4), "5");
        EXPECT_EQ(C(d, "TxtSaldoIni", 4)->text(), "900");
        QTest::mouseClick(a->cmdCerrar, Qt::LeftButton);
    };
    EXPECT_EQ(Abre("382", "frmanexo317A", 1, true, "002"), "900");
    EXPECT_EQ(Filas("SELECT count(*) FROM FQVGMOV_IME"), QStringList({"0"}));
}

// "&Aceptar" refused, by imported amounts past what a stored amount holds or
// by the database: nothing is stored, and the annex left by "&Cancelar" or by
// Escape hands back the total of the stored rows, not what it showed.
struct CasoRechazo {
    const char* nombre;
    bool porLaBase;  // else by the amounts
    bool escape;     // else "&Cancelar"
};
void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }

class AceptarRechazado : public AnexoActivos, public testing::WithParamInterface<CasoRechazo> {};

TEST_P(AceptarRechazado, SalirDevuelveLoGuardado) {
    const CasoRechazo& c = GetParam();
    Ejecuta(
        "INSERT INTO FQVGMOV_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact, "
        "saldoini, SaldoFin, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '382', '1', '1000', '1000', '000000')",
        {kRuc});
    const QStringList guardadas = Mov("FQVGMOV_IME", "382");
    const QString archivo = "0QVZ2019" + kRuc + "382.TXT";
    if (c.porLaBase)
        Ejecuta(
            "CREATE TRIGGER falla BEFORE INSERT ON FQVGMOV_IME "
            "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    else
        EscribeArchivo(archivo,
                       "1|999999999999999|0|0|0|0|0|0|0|0|\r\n2|999999999999999|0|0|0|0|0|0|0|0|\r\n");
    actua["frmImportarGastoPresent"] = [&](QDialog* d) { Importa(d, archivo); };
    bool cerrada = false;
    actua["FrmAnexo317A"] = [&](QDialog* d) {
        auto* a = static_cast<AnexoActivo*>(d);
        if (c.porLaBase)
            Teclea(C(d, "TxtSaldoIni", 2), "5000");
        else
            QTest::mouseClick(a->cmdImportar, Qt::LeftButton);
        mensajes_->Limpia();
        QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
        ASSERT_TRUE(a->isVisible());
        EXPECT_NE(mensajes_->Textos(), QString());
        if (c.escape) {
            QWidget* f = QApplication::focusWidget();
            QTest::keyClick(f && a->isAncestorOf(f) ? f : a, Qt::Key_Escape);
        } else {
            QTest::mouseClick(a->cmdCerrar, Qt::LeftButton);
        }
        cerrada = !a->isVisible();
        if (!cerrada) QTest::mouseClick(a->cmdCerrar, Qt::LeftButton);
    };
    EXPECT_EQ(Abre("382", "frmanexo317A"), "1,000");
    EXPECT_TRUE(cerrada);
    EXPECT_EQ(Mov("FQVGMOV_IME", "382"), guardadas);
    EXPECT_EQ(Filas("SELECT count(*) FROM DET"), QStringList({"0"}));
}

INSTANTIATE_TEST_SUITE_P(Casos, AceptarRechazado,
                         testing::Values(CasoRechazo{"ImportesExcedidosYEscape", false, true},
                                         CasoRechazo{"BaseQueFallaYEscape", true, true},
                                         CasoRechazo{"BaseQueFallaYCancelar", true, false}),
                         [](const testing::TestParamInfo<CasoRechazo>& i) {
                             return std::string(i.param.nombre);
                         });

// Each annex is named in its title bar by the title it shows, as every
// other assistant is named in its own.
struct CasoTitulo {
    const char* casilla;
    const char* clave;
    const char* titulo;
};
void PrintTo(const CasoTitulo& c, std::ostream* os) { *os << c.casilla; }

class TituloDelAnexo : public AnexoActivos, public testing::WithParamInterface<CasoTitulo> {};

TEST_P(TituloDelAnexo, EnSuBarraDeTitulo) {
    const CasoTitulo& c = GetParam();
    QString visto;
    actua["FrmAnexo317A"] = actua["FrmAnexo328B"] = [&](QDialog* d) {
        visto = d->windowTitle();
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->cmdCerrar, Qt::LeftButton);
    };
    Abre(c.casilla, c.clave);
    EXPECT_EQ(visto, QString::fromUtf8(c.titulo));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TituloDelAnexo,
    testing::Values(
        CasoTitulo{"317", "frmanexo317A", "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y EQUIPO"},
        CasoTitulo{"380", "frmanexo317A", "RESUMEN DEL MOVIMIENTO DE INVERSIONES INMOBILIARIAS"},
        CasoTitulo{"381", "frmanexo317A",
                   "RESUMEN DEL MOVIMIENTO DE ACTIVOS ADQUIRIDOS EN ARRENDAMIENTO FINANCIERO"},
        CasoTitulo{"382", "frmanexo317A", "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y EQUIPO"},
        CasoTitulo{"328", "frmanexo328B",
                   "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION ACUMULADA DE INMUEBLES, MAQUINARIA Y EQUIPO"},
        CasoTitulo{"383", "frmanexo328B",
                   "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION DE INVER INMOBILIARIAS, ACTIVOS ADQUIRIDOS EN "
                   "ARRENDAMIENTO FINANCIERO E IME ACUMULADOS"}),
    [](const testing::TestParamInfo<CasoTitulo>& i) { return std::string(i.param.casilla); });

TEST_F(AnexoActivos, DepreciacionDesdeLaCasilla328ConSuTasaYSusCargos) {
    auto w = Declaracion("1");
    QStringList visto;
    actua["FrmAnexo328B"] = [&](QDialog* d) {
        auto* a = static_cast<FrmAnexo328B*>(d);
        EXPECT_EQ(a->Label2->text(), "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION ACUMULADA DE INMUEBLES, MAQUINARIA Y EQUIPO");
        EXPECT_EQ(a->Label4->text(), "");
        Teclea(C(d, "TxtSaldoIni", 1), "1000");
        // The rate: a second point is refused, three digits before it, 100.00 at most.
        Teclea(C(d, "TxtDeprec", 1), "5.5.5");
        EXPECT_EQ(C(d, "TxtDeprec", 1)->text(), "5.55");
        C(d, "TxtDeprec", 1)->clear();
        Teclea(C(d, "TxtDeprec", 1), "1234");
        EXPECT_EQ(C(d, "TxtDeprec", 1)->text(), "100.00");
        C(d, "TxtDeprec", 1)->clear();
        Teclea(C(d, "TxtDeprec", 1), "5");
        Teclea(C(d, "TxtCarDPSaldoIni", 1), "100");
        Teclea(C(d, "TxtCarDPOtras", 1), "20");
        Teclea(C(d, "TxtRetVentas", 1), "50");
        Teclea(C(d, "TxtSaldoIni", 10), "10");
        visto << C(d, "TxtDeprec", 1)->text() << C(d, "TxtCarDPTotCarPer", 1)->text() << C(d, "TxtRetVentas", 1)->text()
              << C(d, "TxtTotal", 1)->text() << a->TxtTotalCas->text() << a->sTotal;
        QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
    };
    QTest::keyClick(w->txtValor(328), Qt::Key_Return);
    EXPECT_EQ(visto, QStringList({"5.00", "120", "(50)", "1,070", "1,080", ""}));
    EXPECT_EQ(w->txtValor(328)->text(), "(1,080)");
    EXPECT_EQ(Filas("SELECT casilla, i_valor FROM DET WHERE casilla IN ('555','598') ORDER BY casilla"),
              QStringList({"555|1070", "598|10"}));
    const QStringList filas = Mov("FQVGMOVDA_IME", "328");
    ASSERT_EQ(filas.size(), 10);
    EXPECT_EQ(filas[0], "1|1000|5.00|120|-50|1070");
    EXPECT_EQ(filas[9], "10|10||||10");
    QSqlQuery q = dbBase.Consulta("SELECT * FROM FQVGMOVDA_IME");
    while (q.next()) EXPECT_EQ(q.value("cnumero").toString(), CalculaControl(q.record(), 7, "FQVGMOVDA_IME"));
}

TEST_F(AnexoActivos, La383TieneSuTituloDeDosLineas) {
    actua["FrmAnexo328B"] = [](QDialog* d) {
        auto* a = static_cast<FrmAnexo328B*>(d);
        EXPECT_EQ(a->Label2->text(), "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION DE INVER INMOBILIARIAS, ACTIVOS ADQUIRIDOS");
        EXPECT_EQ(a->Label4->text(), "EN ARRENDAMIENTO FINANCIERO E IME ACUMULADOS");
        EXPECT_EQ(a->Label1[0]->text(), "Total casilla 383");
        EXPECT_EQ(a->HelpContextID, 1001);
        // The locked boxes of the annex take the focus; a key there only moves on.
        EXPECT_TRUE(C(d, "TxtTotal", 1)->isEnabled());
        EXPECT_TRUE(C(d, "TxtCarDPTotCarPer", 1)->isReadOnly());
        QTest::mouseClick(a->cmdCerrar, Qt::LeftButton);
    };
    sPlan = "2";
    Abre("383", "frmanexo328B");
    ASSERT_EQ(abiertas.size(), 1);
}

TEST_F(AnexoActivos, UnaDeclaracionNuevaAbandonadaPierdeSusAnexos) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    w.CmbRuc->setCurrentIndex(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith));
    w.CmbRuc_Click();
    actua["FrmAnexo317A"] = actua["FrmAnexo328B"] = [](QDialog* d) {
        Teclea(C(d, "TxtSaldoIni", 1), "10");
        QTest::mouseClick(static_cast<AnexoActivo*>(d)->CmdGrabar, Qt::LeftButton);
    };
    sCasillaAnexo = "380";
    AbreDetalle(kRuc, 0, "frmanexo317A");
    sCasillaAnexo = "383";
    AbreDetalle(kRuc, 0, "frmanexo328B");
    // The header marks a return never saved.
    EXPECT_EQ(Filas("SELECT cNumero FROM CAB WHERE doc_id_d = ?", {kRuc}), QStringList({"0"}));
    EXPECT_EQ(Filas("SELECT count(*) FROM FQVGMOVDA_IME"), QStringList({"10"}));
    w.FijaAlgunCambio(true);
    mensajes_->Responde(Msg::RNo);
    QTest::mouseClick(w.findChild<QPushButton*>("CmdCancelar"), Qt::LeftButton);
    for (const char* t : {"CAB", "DET", "FQVGMOV_IME", "FQVGMOVDA_IME"})
        EXPECT_EQ(Filas(QString("SELECT count(*) FROM %1 WHERE doc_id_d = ?").arg(t), {kRuc}), QStringList({"0"})) << t;
}

}  // namespace
