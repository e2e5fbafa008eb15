#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QSqlDriver>
#include <QSqlQuery>
#include <sqlite3.h>
#include <QTest>

#include "AyudaPrueba.h"
#include "ComboCodigo.h"
#include "Entorno.h"
#include "FormaDePagoZOV.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "casillas/DetCasillas.h"

namespace {

TEST_F(Declaracion, NuevaDeclaracionCalculaLaRentaAlTeclear) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    const int i = w.CmbRuc->findText(kRuc, Qt::MatchStartsWith);
    ASSERT_GE(i, 0);
    w.CmbRuc->setCurrentIndex(i);
    w.CmbRuc_Click();
    EXPECT_EQ(w.sRuc, kRuc);
    EXPECT_EQ(w.TxtRazon->text(), kRazon);
    // 461 is computed in its assistant: Enter opens it and its total comes back.
    AsistentePrueba::total = "10000";
    QTest::keyClick(w.txtValor(461), Qt::Key_Return);
    EXPECT_EQ(AsistentePrueba::abiertas, 1);
    // 464 opens its assistant on Enter only: digits are typed.
    QTest::keyClicks(w.txtValor(464), "4000");
    EXPECT_EQ(AsistentePrueba::abiertas, 1);
    // The assistant's total shows as the box shows an amount it holds.
    const std::pair<int, const char*> esperado[] = {{461, "10,000"}, {464, "4000"},  {463, "10,000"},
                                                    {466, "6,000"},  {100, "6,000"}, {106, "6,000"},
                                                    {110, "6,000"},  {113, "1,770"}};
    for (const auto& [n, t] : esperado) EXPECT_EQ(Caja(w, n), t) << "casilla " << n;
    EXPECT_EQ(w.Calculo().sTasaRenta, "29.5");
    EXPECT_TRUE(w.AlgunCambio());
    EXPECT_EQ(w.FormaDePagoZOV1->importe(), "");
}

TEST_F(Declaracion, DeclaracionExistenteNoSePuedeRegistrarComoNueva) {
    ASSERT_FALSE(dbBase
                     .Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, "
                              "'2019', '0QVZ', 0, '0')",
                              {kRuc})
                     .Hay());
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    // A first taxpayer without a stored return, and an amount typed for it.
    int otro = 0;
    while (otro < w.CmbRuc->count() && w.CmbRuc->itemText(otro).startsWith(kRuc)) ++otro;
    ASSERT_LT(otro, w.CmbRuc->count());
    w.CmbRuc->setCurrentIndex(otro);
    w.CmbRuc_Click();
    ASSERT_FALSE(w.sRuc.isEmpty());
    w.Modelo().FijaTexto(464, "4000");
    w.CmbRuc->setCurrentIndex(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith));
    w.CmbRuc_Click();
    EXPECT_TRUE(mensajes_->Contiene("La declaración que desea registrar ya existe, elija la opción modificar "
                                    "declaración o elija otro contribuyente."));
    EXPECT_EQ(w.sRuc, "");
    EXPECT_EQ(w.sDeclaracionNueva, "N");
    // The window shows the return a save would take: no taxpayer, nothing of the first one's.
    EXPECT_EQ(w.TxtRazon->text(), "");
    EXPECT_EQ(Caja(w, 464), "");
    EXPECT_EQ(Caja(w, 466), "");
}

TEST_F(Declaracion, CargaLasCasillasGuardadasConSusFormatos) {
    struct Caso {
        const char* casilla;
        const char* guardado;
        int caja;
        const char* texto;
    } casos[] = {
        {"107", "-500", 107, "(500)"},    {"330", "-500", 330, "(500)"},      {"342", "500", 342, "500"},
{"301", "700", 301, "700"},         {"207", "012345678", 207, "012345678"},
        {"702", "12.5", 702, "12.50"},    {"358", "-75", 358, "(75)"},      {"610", "0.0150", 610, "0.0150"},
    };
    for (const auto& c : casos) FilaDet("DET", kRuc, c.casilla, c.guardado);
    for (const auto& [cas, val] : std::vector<std::pair<const char*, const char*>>{
             {"871", "10"}, {"239", "20190315"}, {"580", "abc"}, {"581", "def"}, {"806", "77"},
             {"250", "4445555"}, {"252", "ana@"}, {"253", "x.pe"}, {"670", "900"}, {"803", "0"}})
        FilaDet("DET", kRuc, cas, val);
    ASSERT_FALSE(dbBase
                     .Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, bcolibrad, nrocheque, estado, "
                              "cNumero) VALUES (6, ?, '2019', '0QVZ', NULL, ' 123 ', 0, '1')",
                              {kRuc})
                     .Hay());
    auto w = Abre();
    for (const auto& c : casos) EXPECT_EQ(Caja(*w, c.caja), c.texto) << "casilla " << c.casilla;
    EXPECT_EQ(w->Opcion("OptRectifica")->Seleccion(), 1);
    EXPECT_TRUE(w->ChkRenta->isChecked());
    EXPECT_FALSE(w->ChkITF->isChecked());
    EXPECT_EQ(w->mkeFechaReorganiza->text(), "15/03/2019");
    EXPECT_EQ(w->txtmail->text(), "abcdef");
    EXPECT_EQ(w->TxtNumOrdenE[1]->text(), "");  // 806 of a working return shows nothing
    EXPECT_EQ(w->txtTelCon[0]->text(), "4445555");
    EXPECT_EQ(w->txtcorreo[0]->text(), "ana@x.pe");
    EXPECT_EQ(aDetCasillas2(461, 670), "900");
    EXPECT_EQ(w->Opcion("OptTipoCont")->Seleccion(), 0);
    EXPECT_EQ(w->FormaDePagoZOV1->numcheque(), "123");
    EXPECT_FALSE(w->AlgunCambio());
    EXPECT_TRUE(w->TxtNumRuc->isVisible() || !w->TxtNumRuc->isHidden());
    EXPECT_EQ(w->TxtNumRuc->text(), kRuc);
    // The work table holds the return's casilla rows.
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM TMPFQVWDET WHERE doc_id_d = ?", {kRuc}).toInt(), 18);
    // 146 shows its absolute amount (the load's own recalculation rewrites it).
    w->MuestraCasilla("146", "-40");
    EXPECT_EQ(Caja(*w, 146), "40");
}

TEST_F(Declaracion, CopiaEnviadaDesdeLaHistoriaYSoloLectura) {
    FilaDet("DET", kRuc, "146", "999");
    FilaDet("DET", kRuc, "841", "1");
    FilaDet("HDET", kRuc, "146", "300", "002");
    FilaDet("HDET", kRuc, "806", "45", "002");
    FilaDet("HDET", kRuc, "862", "40", "002");
    FilaDet("HDET", kRuc, "146", "111", "001");
    auto w = Abre(true, "002");
    EXPECT_EQ(Caja(*w, 146), "300");
    EXPECT_EQ(w->TxtNumOrdenE[1]->text(), "45");
    EXPECT_TRUE(w->fraNOrden->isVisibleTo(w.get()));
    for (int n : Casillas::ListaCasillas()) EXPECT_TRUE(w->txtValor(n)->isReadOnly()) << n;
    EXPECT_FALSE(w->Opcion("OptRectifica")->isEnabled());
    EXPECT_FALSE(w->FormaDePagoZOV1->isEnabled());
    // The assistant rows of the copy itself, not those of the working return.
    QSqlQuery q = dbBase.Consulta("SELECT casilla FROM TMPFQVWDET ORDER BY casilla");
    QStringList casillas;
    while (q.next()) casillas << q.value(0).toString();
    EXPECT_EQ(casillas, (QStringList{"146", "806", "862"}));
}

TEST_F(Declaracion, FamiliaPosicionalDesdeLaHistoriaSaltaCorrel) {
    ASSERT_FALSE(dbBase
                     .Ejecuta("INSERT INTO HFQVWvehic (tip_doc_d, doc_id_d, periodo, formulario, correl, semana, "
                              "cod_categ, des_placa, mto_gasto, cnumero) VALUES (6, ?, '2019', '0QVZ', '002', 0, 'A2', "
                              "'ABC123', '5000', '123456')",
                              {kRuc})
                     .Hay());
    ASSERT_FALSE(dbBase
                     .Ejecuta("INSERT INTO HFQVWvehic (tip_doc_d, doc_id_d, periodo, formulario, correl, semana, "
                              "cod_categ, des_placa, mto_gasto, cnumero) VALUES (6, ?, '2019', '0QVZ', '001', 0, 'A2', "
                              "'ZZZ999', '1', '000000')",
                              {kRuc})
                     .Hay());
    auto w = Abre(true, "002");
    QSqlQuery q = dbBase.Consulta("SELECT des_placa, mto_gasto, cnumero, semana FROM TMPFQVWvehic");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "ABC123");
    EXPECT_EQ(q.value(1).toString(), "5000");
    EXPECT_EQ(q.value(2).toString(), "123456");
    EXPECT_EQ(q.value(3).toInt(), 0);
    EXPECT_FALSE(q.next());
}

TEST_F(Declaracion, SaldosDeContraparteConElNombreDeLaLista) {
    const char* sql =
        "INSERT INTO FQVGCASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, Casilla, tipo_doc, nro_doc, tipo_des, "
        "des_apellido_p, des_apellido_m, des_nombres, des_razon, saldo, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, "
        "'301', 6, ?, ?, ?, ?, ?, ?, '100', '123456')";
    ASSERT_FALSE(dbBase.Ejecuta(sql, {kRuc, "20000000001", "0", "", "", "", "ACME S.A."}).Hay());
    ASSERT_FALSE(dbBase.Ejecuta(sql, {kRuc, "10000000002", "1", "QUISPE", "ROJAS", "ANA", ""}).Hay());
    auto w = Abre();
    QSqlQuery q = dbBase.Consulta("SELECT des_nom_razon, cnumero FROM TMPFQVGCASEF ORDER BY nro_doc");
    QStringList filas;
    while (q.next()) filas << q.value(0).toString() + "|" + q.value(1).toString();
    EXPECT_EQ(filas, (QStringList{"QUISPE ROJAS, ANA|000000", "ACME S.A.|000000"}));
}

TEST_F(Declaracion, BalanceDeComprobacionConLosMontosGuardados) {
    QSqlQuery c = dbBase.Consulta("SELECT codigo FROM FQVLBALCUEN WHERE plan = '2' AND codigo <> '89' ORDER BY codigo LIMIT 2");
    QStringList codigos;
    while (c.next()) codigos << c.value(0).toString();
    ASSERT_EQ(codigos.size(), 2);
    const char* sql = "INSERT INTO FQVUBALANCE (tip_doc_d, doc_id_d, periodo, formulario, codigo, cuenta_bal_a, "
                      "cuenta_bal_p, result_nat_p, result_nat_g, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, ?, ?, ?, ?, '0')";
    ASSERT_FALSE(dbBase.Ejecuta(sql, {kRuc, codigos[0], "1000", QVariant(), "50", QVariant()}).Hay());
    ASSERT_FALSE(dbBase.Ejecuta(sql, {kRuc, codigos[1], QVariant(), "400", QVariant(), "80"}).Hay());
    auto w = Abre();
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM TMPFQVUBALANCE").toInt(),
              dbBase.Valor("SELECT count(*) FROM FQVLBALCUEN WHERE plan = '2' AND codigo <> '89'").toInt());
    EXPECT_EQ(dbBase.Valor("SELECT cuenta_bal_a FROM TMPFQVUBALANCE WHERE codigo = ?", {codigos[0]}).toString(), "1000");
    const std::pair<int, const char*> esperado[] = {{240, "0"}, {241, "600"}, {242, "30"}, {243, "0"}};
    for (const auto& [n, t] : esperado) EXPECT_EQ(Caja(*w, n), t) << n;
    // Answered "No", the trial balance is not declared: its hidden page and
    // its results hold nothing, as the save stores nothing of them.
    w->findChild<QRadioButton*>("OptActEco(1)")->click();
    EXPECT_TRUE(w->SSTab3->isTabVisible(3));
    w->findChild<QRadioButton*>("OptActEco(0)")->click();
    EXPECT_FALSE(w->SSTab3->isTabVisible(3));
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM TMPFQVUBALANCE WHERE cuenta_bal_a IS NOT NULL OR cuenta_bal_p IS NOT "
                           "NULL OR result_nat_p IS NOT NULL OR result_nat_g IS NOT NULL")
                  .toInt(),
              0);
    for (const auto& [n, t] : esperado) EXPECT_EQ(Caja(*w, n), "") << n;
    EXPECT_TRUE(w->AlgunCambio());
    // "Si" again shows the page, and it stays shown through the refreshes of
    // answers given afterwards ("Validar" checks the balance of a shown page).
    w->findChild<QRadioButton*>("OptActEco(1)")->click();
    for (const char* r : {"OpRegRenta(2)", "OpRegRenta(1)"}) {
        w->findChild<QRadioButton*>(r)->click();
        EXPECT_TRUE(w->SSTab3->isTabVisible(3)) << r;
    }
}

// Opening a return rebuilds the trial-balance work table from the chart of
// accounts in one unit of work: a commit per row made every opening wait
// for thousands of writes to the disk.
TEST_F(Declaracion, AbrirLaDeclaracionEscribeElBalanceDeUnaVez) {
    const int cuentas = dbBase.Valor("SELECT count(*) FROM FQVLBALCUEN WHERE plan = '2' AND codigo <> '89'").toInt();
    ASSERT_GT(cuentas, 500);
    ASSERT_FALSE(dbBase
                     .Ejecuta("INSERT INTO FQVUBALANCE (tip_doc_d, doc_id_d, periodo, formulario, codigo, cuenta_bal_a, cnumero) "
                              "SELECT 6, ?, '2019', '0QVZ', codigo, '7', '0' FROM FQVLBALCUEN WHERE plan = '2' AND codigo <> '89'",
                              {kRuc})
                     .Hay());
    sqlite3* nativa = *static_cast<sqlite3* const*>(dbBase.Conexion().driver()->handle().data());
    int commits = 0;
    sqlite3_commit_hook(nativa, [](void* n) { return ++*static_cast<int*>(n), 0; }, &commits);
    RegistraDeclaracionVentanas();
    AbreDeclaracion(1, {kRuc, kRazon, false});
    sqlite3_commit_hook(nativa, nullptr, nullptr);
    Ventanas::Quita("FrmQVH");
    EXPECT_LT(commits, 50);
    // Committed: another connection sees the rows and their stored amounts.
    BaseDatos otra;
    ASSERT_TRUE(otra.Abre(RutaBase()));
    EXPECT_EQ(otra.Valor("SELECT count(*) FROM TMPFQVUBALANCE WHERE cuenta_bal_a = '7'").toInt(), cuentas);
}

TEST_F(Declaracion, TeclasDeLasCasillas) {
    auto w = Abre();
    // 201 opens with the benefit "Otros - Especifique"; the filter is what is tested here.
    w->Modelo().FijaHabilitada(201, true);
    QTest::keyClicks(w->txtValor(201), "a-1 b");
    EXPECT_EQ(Caja(*w, 201), "A1 B");
    QTest::keyClicks(w->txtValor(137), "31");
    EXPECT_EQ(Caja(*w, 137), "1");
    // Enter on 113 inserts nothing and opens nothing, but marks the return.
    w->FijaAlgunCambio(false);
    const QString antes = Caja(*w, 113);
    QTest::keyClick(w->txtValor(113), Qt::Key_Return);
    EXPECT_EQ(Caja(*w, 113), antes);
    EXPECT_TRUE(w->AlgunCambio());
    QTest::keyClicks(w->txtValor(300), "12x3");
    EXPECT_EQ(Caja(*w, 300), "123");
    // A digit opens the casilla-128 assistant, as Enter does.
    QTest::keyClick(w->txtValor(128), Qt::Key_5);
    EXPECT_EQ(AsistentePrueba::abiertas, 1);
    // The cost-of-sales total comes back in parentheses.
    AsistentePrueba::total = "2000";
    QTest::keyClick(w->txtValor(464), Qt::Key_Return);
    EXPECT_EQ(AsistentePrueba::abiertas, 2);
    EXPECT_EQ(Caja(*w, 464), "(2,000)");
    EXPECT_EQ(Caja(*w, 467), "(2,000)");
    // 877 needs the net income of 876 first.
    QTest::keyClick(w->txtValor(877), Qt::Key_Return);
    EXPECT_TRUE(mensajes_->Contiene("Primero debe determinar sus ingresos netos anuales"));
    QTest::keyClick(w->txtValor(876), Qt::Key_Return);
    EXPECT_TRUE(mensajes_->Contiene("Indique si está deduciendo gastos de vehículos a que se refiere el inciso w) del "
                                    "Art. 37° de la Ley."));
    EXPECT_TRUE(w->AlgunCambio());
}

// Going through a box shows its figure in the typing picture and back: no
// edit, so leaving the window asks nothing. A key typed in it is an edit,
// even when the box ends on the text it had.
TEST_F(Declaracion, PasarPorUnaCasillaSinTeclearNoEsUnCambio) {
    FilaDet("DET", kRuc, "330", "-500");
    auto w = Abre();
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_FALSE(w->AlgunCambio());
    for (bool teclea : {false, true}) {
        SCOPED_TRACE(teclea);
        w->txtValor(330)->setFocus();
        QCoreApplication::processEvents();
        if (teclea) {
            QTest::keyClick(w->txtValor(330), Qt::Key_End);
            QTest::keyClick(w->txtValor(330), Qt::Key_1);
            QTest::keyClick(w->txtValor(330), Qt::Key_Backspace);
        }
        w->txtValor(342)->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(Caja(*w, 330), "(500)");
        EXPECT_EQ(w->AlgunCambio(), teclea);
    }
}

// The key that opens an assistant is not typed into the box after the total
// the assistant gave back: a digit or a backspace would change that amount.
TEST_F(Declaracion, LaTeclaQueAbreElAsistenteNoSeEscribeTrasSuTotal) {
    auto w = Abre();
    w->show();
    AsistentePrueba::total = "10000";
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_5, Qt::Key_Backspace}) {
        SCOPED_TRACE(static_cast<int>(tecla));
        w->Modelo().FijaTexto(461, QString());
        w->txtValor(461)->setFocus();
        QTest::keyClick(w->txtValor(461), tecla);
        EXPECT_EQ(w->Modelo().Texto(461), QStringLiteral("10,000"));
        EXPECT_EQ(Caja(*w, 100), QStringLiteral("10,000"));
    }
    EXPECT_EQ(AsistentePrueba::abiertas, 3);
}

// An assistant whose window is not in this build opens nothing: the box keeps
// the stored amount (no stray digit) and nothing is recalculated; the
// keystroke and the double-click still mark the return changed.
TEST_F(Declaracion, AsistenteSinVentanaDejaLaCasillaComoEstaba) {
    FilaDet("DET", kRuc, "108", "500");
    auto w = Abre();
    w->show();
    w->Modelo().FijaTexto(461, "10000");
    ASSERT_EQ(Caja(*w, 108), "(500)");
    const QString c110 = Caja(*w, 110), c113 = Caja(*w, 113);
    ASSERT_EQ(c113, "2,803");
    const QString aviso = Ventanas::TextoNoDisponible("FrmAnexo108");
    int avisos = 0;
    auto tras = [&](const char* como) {
        SCOPED_TRACE(como);
        EXPECT_EQ(Caja(*w, 108), "(500)");
        EXPECT_EQ(Caja(*w, 110), c110);
        EXPECT_EQ(Caja(*w, 113), c113);
        EXPECT_EQ(static_cast<int>(mensajes_->Textos().count(aviso)), ++avisos);
        EXPECT_TRUE(w->AlgunCambio());
        w->FijaAlgunCambio(false);
    };
    w->FijaAlgunCambio(false);
    QTest::keyClick(w->txtValor(108), Qt::Key_Return);
    tras("Enter");
    QTest::keyClick(w->txtValor(108), Qt::Key_7);
    tras("digit");
    QTest::mouseDClick(w->txtValor(108), Qt::LeftButton);
    tras("double-click");
    // A double-click whose assistant gives back what the box held still marks the return.
    AsistentePrueba::total = "";
    ASSERT_EQ(Caja(*w, 128), "");
    QTest::mouseDClick(w->txtValor(128), Qt::LeftButton);
    EXPECT_EQ(AsistentePrueba::abiertas, 1);
    EXPECT_TRUE(w->AlgunCambio());
}

// The additions (530) and the balance in favour (202) write DET at once;
// leaving the return without saving puts those rows back.
TEST_F(Declaracion, CerrarSinGrabarDeshaceLosAsistentesDe103) {
    struct Caso {
        const char* casilla;
        const char* mineria;
        const char* esperado;
    } casos[] = {{"530", "0", "100"}, {"530", "1", "999"}, {"202", "0", "100"}};
    for (const auto& c : casos) {
        dbBase.Ejecuta("DELETE FROM DET");
        FilaDet("DET", kRuc, c.casilla, "100");
        FilaDet("DET", kRuc, "822", c.mineria);
        FilaDet("DET", kRuc, "804", "1");  // mining is asked under a stability agreement
        auto w = Abre();
        ASSERT_FALSE(dbBase.Ejecuta("UPDATE DET SET i_valor = '999' WHERE casilla = ?", {c.casilla}).Hay());
        FilaDet("DET", kRuc, "203", "5");  // a row the assistant added
        w->done(0);
        EXPECT_EQ(dbBase.Valor("SELECT i_valor FROM DET WHERE casilla = ?", {c.casilla}).toString(), c.esperado)
            << c.casilla << " " << c.mineria;
        EXPECT_EQ(dbBase.HayFila("SELECT 1 FROM DET WHERE casilla = '203'"), QString(c.esperado) == "999") << c.casilla;
    }
}

TEST_F(Declaracion, DatosDelContador) {
    auto w = Abre();
    w->TxtNombreA->setText("PEREZ");
    w->Modelo().FijaTexto(211, "12-345");
    w->cboContador->setCurrentIndex(2);  // "99  -  SIN DATOS"
    mensajes_->Responde(Msg::RSi);
    w->cboContador_Click();
    EXPECT_TRUE(mensajes_->Contiene("Sr. Contribuyente NO ha registrado Datos del Contador. ¿Desea continuar? "));
    EXPECT_EQ(w->TxtNombreA->text(), "");
    EXPECT_EQ(w->txtValor(211)->text(), "");
    EXPECT_FALSE(w->TxtNombreA->isEnabled());
    EXPECT_FALSE(w->txtcorreo[1]->isEnabled());
    w->cboContador->setCurrentIndex(0);  // "06  -  RUC": 207 closed, 208 open
    w->cboContador_Click();
    EXPECT_TRUE(w->TxtNombreA->isEnabled());
    EXPECT_FALSE(w->txtValor(207)->isEnabled());
    EXPECT_TRUE(w->txtValor(208)->isEnabled());
    // The same document chosen again leaves 207 as closed and grey as before.
    w->cboContador_Click();
    EXPECT_FALSE(w->txtValor(207)->isEnabled());
    EXPECT_NE(w->txtValor(207)->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(w->txtValor(208)->isEnabled());
    // No to the question clears the choice and leaves the fields.
    w->TxtNombreA->setText("PEREZ");
    w->cboContador->setCurrentIndex(2);
    mensajes_->Responde(Msg::RNo);
    w->cboContador_Click();
    EXPECT_EQ(w->cboContador->currentIndex(), -1);
    EXPECT_EQ(w->TxtNombreA->text(), "PEREZ");
    // With no document chosen both numbers take typing, as in a new return.
    for (int n : {207, 208}) {
        EXPECT_TRUE(w->txtValor(n)->isEnabled()) << n;
        EXPECT_FALSE(w->txtValor(n)->isReadOnly()) << n;
    }
}

// The identification combos show code and name, or the legal basis alone,
// never the columns that follow them.
TEST_F(Declaracion, LosCombosDeIdentificacionMuestranSoloLoQueSeLee) {
    auto w = Abre();
    EXPECT_EQ(ComboCodigo::TextoMostrado(w->cboContador, 0), "06  -  RUC");
    EXPECT_EQ(ComboCodigo::TextoMostrado(w->cboContador, 2), "99  -  SIN DATOS");
    for (QComboBox* c : {w->cboBaseLegalExonera, w->cboBaseLegalInafecta, w->cboBeneficiosTrib, w->cboTipoReorganizacion}) {
        ASSERT_GT(c->count(), 1) << c->objectName().toStdString();
        const QString item = c->itemText(1);
        EXPECT_EQ(ComboCodigo::TextoMostrado(c, 1), item.left(130).trimmed()) << c->objectName().toStdString();
    }
}

// A long caption of a section's buttons is read whole, clear of the frame.
TEST_F(Declaracion, ElBotonDelReporteDeValidacionMuestraSuTextoEntero) {
    auto w = Abre();
    auto* b = w->findChild<QPushButton*>("cmdInternacional(3)");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->text(), "&Generar Reporte de Validación");
    const int texto = b->fontMetrics().horizontalAdvance("Generar Reporte de Validación");
    EXPECT_GE(qMax(b->minimumWidth(), b->sizeHint().width()), texto + 20);
}

TEST_F(Declaracion, AbreDeclaracionAbreLaVentanaRegistrada) {
    RegistraDeclaracionVentanas();
    QString visto;
    Ventanas::FijaMostrador([&](QDialog* d) {
        auto* w = qobject_cast<FrmQVH*>(d);
        ASSERT_NE(w, nullptr);
        visto = QString("%1 %2 %3").arg(w->iAccion).arg(w->CmbRuc->isEnabled()).arg(w->TxtNumRuc->text());
    });
    AbreDeclaracion(0, {});
    EXPECT_EQ(visto, "0 1 ");
    AbreDeclaracion(1, {kRuc, kRazon, false});
    EXPECT_EQ(visto, "1 0 " + kRuc);
    Ventanas::Quita("FrmQVH");
}

}  // namespace
