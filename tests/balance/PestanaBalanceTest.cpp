// The trial-balance tab of the declaration window, driven through its
// buttons and the windows they open: the rows a return opens with, the
// account-row editor, the file import, the reset, the text file, and what a
// save keeps for the next opening.
#include <QApplication>
#include <QTest>

#include "ApoyoBalance.h"
#include "CausasArchivo.h"
#include "FrmQVH.h"
#include "Grilla.h"
#include "PestanaBalanceFQVH.h"
#include "PieGrilla.h"
#include "frmDetalleBalance.h"
#include "frmTransferencia.h"
#include "DeclaracionGuardada.h"

namespace {

class PestanaBalance : public PruebaBalance {
protected:
    void SetUp() override {
        PruebaBalance::SetUp();
        Ventanas::FijaMostrador([this](QDialog* d) {
            d->show();
            if (auto* e = qobject_cast<frmDetalleBalance*>(d); e && enEditor) enEditor(e);
            if (auto* t = qobject_cast<frmTransferencia*>(d); t && enImportacion) enImportacion(t);
            abiertas << d->metaObject()->className();
        });
    }

    // A stored return that answered "Si" to the trial-balance question, with the PCGE.
    void Guardada(const QString& tabla = "DET", const QString& correl = QString()) {
        if (correl.isEmpty())
            Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, '2019', '0QVZ', 0, '1')",
                    {kRuc});
        for (const auto& [cas, val] : {std::pair{"821", "1"}, std::pair{"870", "2"}}) {
            if (correl.isEmpty())
                Ejecuta("INSERT INTO " + tabla + " (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, idcasilla, estado, "
                        "cnumero) VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, '01', 0, '000000')",
                        {kRuc, cas, val});
            else
                Ejecuta("INSERT INTO " + tabla + " (tip_doc_d, doc_id_d, periodo, formulario, correl, semana, casilla, i_valor, idcasilla, "
                        "estado, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, 0, ?, ?, '01', 0, '000000')",
                        {kRuc, correl, cas, val});
        }
    }
    // A stored account row: code and the amounts from the first column on.
    void Almacenada(const QString& codigo, const QStringList& montos, const QString& correl = QString()) {
        QStringList cols = {"tip_doc_d", "doc_id_d", "periodo", "formulario", "codigo"};
        QVariantList v = {6, kRuc, "2019", "0QVZ", codigo};
        if (!correl.isEmpty()) {
            cols << "correl";
            v << correl;
        }
        for (int i = 0; i < montos.size(); ++i) {
            cols << Balance::Montos()[i];
            v << montos[i];
        }
        QStringList marcas;
        for (int i = 0; i < v.size(); ++i) marcas << "?";
        Ejecuta(QString("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(correl.isEmpty() ? "FQVUBALANCE" : "HFQVUBALANCE", cols.join(u','), marcas.join(u',')),
                v);
    }
    std::unique_ptr<FrmQVH> Abre(bool historico = false, const QString& correl = QString()) {
        return AbreGuardadaVisible(kRuc, kRazon, historico, correl);
    }
    static PestanaBalanceFQVH* Tab(FrmQVH& w) { return w.PestanaBalance(); }
    static QStringList Pies(FrmQVH& w) {
        QStringList t;
        for (const QString& c : Balance::Montos()) t << Tab(w)->Pie->Texto(c);
        return t;
    }
    static QStringList Resultado(FrmQVH& w) {
        return {w.txtValor(240)->text(), w.txtValor(241)->text(), w.txtValor(242)->text(), w.txtValor(243)->text()};
    }
    static void EligeCuenta(FrmQVH& w, const QString& codigo) {
        Grilla* g = Tab(w)->grdBalanceAPP;
        for (int i = 0; i < g->Filas(); ++i)
            if (g->Valor(i, "codigo").toString() == codigo) g->FijaFilaActual(i);
    }

    std::function<void(frmDetalleBalance*)> enEditor;
    std::function<void(frmTransferencia*)> enImportacion;
    QStringList abiertas;
};

TEST_F(PestanaBalance, UnaDeclaracionNuevaTrabajaConElPlanGeneral) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    EXPECT_EQ(sPlan, "2");
    EXPECT_FALSE(w.FraPlan->isEnabled());
    EXPECT_EQ(Tab(w)->grdBalanceAPP->Filas(), 1284);
    EXPECT_EQ(Tab(w)->grdBalanceAPP->Valor(0, "codigo").toString(), "0111");
    EXPECT_EQ(Tab(w)->Label26_2->text(), "Balance de Comprobación Histórico al 31/12/2019");
    EXPECT_EQ(Pies(w), QStringList(16, "0"));
    EXPECT_EQ(Tab(w)->Pie->Texto("descrip"), "Sub Total Cuentas de Balance");
    EXPECT_EQ(Resultado(w), QStringList({"0", "0", "0", "0"}));
    EXPECT_FALSE(w.SSTab3->isTabVisible(3));
    w.Opcion("OptActEco")->Boton(1)->click();
    EXPECT_TRUE(w.SSTab3->isTabVisible(3));
    EXPECT_FALSE(w.AlgunCambio());
    // Without a taxpayer there is no name for the text file.
    QTest::mouseClick(Tab(w)->cmdArchivo, Qt::LeftButton);
    EXPECT_EQ(mensajes_->Textos(), "Debe seleccionar un Contribuyente.");
    EXPECT_TRUE(QDir(sRutaTmp).entryList({"ZOV*"}).isEmpty());
}

TEST_F(PestanaBalance, UnaDeclaracionGuardadaTraeSusMontosYSuResultado) {
    Guardada();
    Almacenada("101", {"", "", "", "", "", "", "", "", "", "", "1000", ""});
    Almacenada("5011", {"", "", "", "", "", "", "", "", "", "", "", "400"});
    Almacenada("6211", {"", "", "", "", "", "", "", "", "", "", "", "", "300", ""});
    Almacenada("70111", {"", "", "", "", "", "", "", "", "", "", "", "", "", "500"});
    // The result account's row and an account the chart lacks are not shown.
    Almacenada("89", {"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9"});
    Almacenada("999999", {"7"});
    auto w = Abre();
    EXPECT_TRUE(w->SSTab3->isTabVisible(3));
    EXPECT_EQ(Tab(*w)->grdBalanceAPP->Filas(), 1284);
    EXPECT_EQ(Fila("999999"), "<sin fila>");
    EXPECT_EQ(Pies(*w).mid(10, 4), QStringList({"1000", "400", "300", "500"}));
    EXPECT_EQ(Resultado(*w), QStringList({"0", "600", "200", "0"}));
    EXPECT_TRUE(w->txtValor(240)->isReadOnly());
    EXPECT_FALSE(w->AlgunCambio());
}

TEST_F(PestanaBalance, LosMontosVanALaDerechaYSusSumasConMiles) {
    Guardada();
    Almacenada("101", {"1234567", "", "250000"});
    Almacenada("102", {"-2000000"});
    auto w = Abre();
    PieGrilla* pie = Tab(*w)->Pie;
    EXPECT_EQ(pie->Texto("saldos_ini_d"), "-765433");  // the sum as the tab keeps it
    EXPECT_EQ(pie->TextoMostrado("saldos_ini_d"), "-765,433");
    EXPECT_EQ(pie->TextoMostrado("mov_ejerci_d"), "250,000");
    EXPECT_EQ(pie->TextoMostrado("saldos_ini_h"), "0");
    EXPECT_EQ(pie->TextoMostrado("descrip"), "Sub Total Cuentas de Balance");
    Grilla* g = Tab(*w)->grdBalanceAPP;
    for (const QString& c : Balance::Montos()) EXPECT_EQ(g->Alineacion(c), Qt::AlignRight | Qt::AlignVCenter) << c.toStdString();
    EXPECT_EQ(g->Alineacion("descrip"), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST_F(PestanaBalance, DetalleEditaLaCuentaElegidaYLaPestanaVuelveASumar) {
    Guardada();
    auto w = Abre();
    EligeCuenta(*w, "101");
    const int fila = Tab(*w)->grdBalanceAPP->FilaActual();
    enEditor = [](frmDetalleBalance* e) {
        EXPECT_EQ(e->cboCuentas->currentText().left(7), "101    ");
        e->txtSaldoIni[0]->setFocus();
        QTest::keyClicks(e->txtSaldoIni[0], "1000");
        QTest::mouseClick(e->CmdGrabar, Qt::LeftButton);
        e->txtMovEjer[1]->setFocus();  // 102 is shown now
        QTest::keyClicks(e->txtMovEjer[1], "1000");
        QTest::mouseClick(e->CmdGrabar, Qt::LeftButton);
        QTest::mouseClick(e->cmdCerrar, Qt::LeftButton);
    };
    QTest::mouseClick(Tab(*w)->cmdDetalleBalance, Qt::LeftButton);
    EXPECT_EQ(abiertas, QStringList({"frmDetalleBalance"}));
    EXPECT_EQ(sCuentaBalance, "101");
    EXPECT_EQ(Pies(*w), QStringList({"1000", "0", "0", "1000", "1000", "1000", "1000", "1000", "0", "0", "1000", "1000",
                                     "0", "0", "0", "0"}));
    EXPECT_EQ(Resultado(*w), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(Tab(*w)->grdBalanceAPP->FilaActual(), fila);
    // The edited balance is stored with the return: leaving asks first.
    EXPECT_TRUE(w->AlgunCambio());
}

TEST_F(PestanaBalance, ImportarTraeElArchivoYLaSegundaVezPregunta) {
    Guardada();
    auto w = Abre();
    EscribeArchivo("101|5000||||||||\r\n101|5000||1000||||||\r\n70111||||6000|||||\r\n");
    QStringList etiquetas;
    enImportacion = [&](frmTransferencia* t) {
        EXPECT_EQ(t->windowTitle(), "Importar");
        EXPECT_EQ(t->flFiles->count(), 1);
        QTest::mouseClick(t->cmdTransferir, Qt::LeftButton);
        etiquetas = QStringList{t->lblTransferidos->text(), t->lblRechazados->text()};
        QTest::mouseClick(t->cmCancelar, Qt::LeftButton);
    };
    // The first line lacks movements: the list says why, and the other two are written.
    const QStringList pies = {"5000", "0", "1000", "6000", "6000", "6000", "6000", "6000", "0", "0", "6000", "0",
                              "0", "6000", "0", "0"};
    QTest::mouseClick(Tab(*w)->CmdImportar, Qt::LeftButton);
    EXPECT_EQ(etiquetas, QStringList({"2 Transferidos", "1 Rechazados"}));
    EXPECT_EQ(Lineas(RutaErrores()).mid(8), QStringList({"101      Solo considere las cuentas con información"}));
    EXPECT_EQ(Pies(*w), pies);
    // An import window that was opened makes the next import ask first.
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RNo);
    QTest::mouseClick(Tab(*w)->CmdImportar, Qt::LeftButton);
    EXPECT_EQ(mensajes_->Textos(), "La información del balance de comprobación se modificará. ¿Desea procesar el archivo?");
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Confirmar");
    EXPECT_EQ(abiertas.size(), 1);

    EscribeArchivo("101|5000||1000||||||\r\n70111||||6000|||||\r\n");
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RSi);
    QTest::mouseClick(Tab(*w)->CmdImportar, Qt::LeftButton);
    EXPECT_EQ(etiquetas, QStringList({"2 Transferidos", "0 Rechazados"}));
    EXPECT_TRUE(mensajes_->Contiene("La importación fue satisfactoria."));
    EXPECT_EQ(Tab(*w)->grdBalanceAPP->Filas(), 1285);
    EXPECT_EQ(Pies(*w), pies);
    EXPECT_EQ(Resultado(*w), QStringList({"0", "6000", "6000", "0"}));
    EXPECT_TRUE(w->AlgunCambio());
}

TEST_F(PestanaBalance, EliminarVaciaLosMontosTrasConfirmar) {
    Guardada();
    Almacenada("101", {"5", "", "", "", "5", "0", "5", "0", "", "", "5", "0"});
    auto w = Abre();
    mensajes_->Responde(Msg::RNo);
    QTest::mouseClick(Tab(*w)->CmdEliminar, Qt::LeftButton);
    EXPECT_EQ(Pies(*w).at(0), "5");
    mensajes_->Responde(Msg::RSi);
    QTest::mouseClick(Tab(*w)->CmdEliminar, Qt::LeftButton);
    ASSERT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              "¿Confirma que va a eliminar la información ingresada en el balance?\r\n\r\n");
    EXPECT_EQ(mensajes_->mensajes[0].estilo, Msg::SiNo | Msg::Pregunta | Msg::Defecto2);
    EXPECT_FALSE(Balance::ExisteBalance());
    EXPECT_EQ(Tab(*w)->grdBalanceAPP->Filas(), 1284);
    EXPECT_EQ(Pies(*w), QStringList(16, "0"));
    EXPECT_EQ(Resultado(*w), QStringList({"0", "0", "0", "0"}));
    // The stored rows stay until the return is saved.
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM FQVUBALANCE").toInt(), 1);
}

// With no plan chosen "Eliminar" empties the work table with one statement
// and writes nothing back: that is still a change of the return, so "Salir"
// asks, and the save it leads to keeps the balance deleted.
TEST_F(PestanaBalance, EliminarSinPlanEsUnCambioQueSalirGuarda) {
    Guardada();
    Almacenada("101", {"5", "", "", "", "5", "0", "5", "0", "", "", "5", "0"});
    {
        auto w = Abre();
        ASSERT_EQ(Pies(*w).at(0), "5");
        w->Opcion("OptITF")->Selecciona(0);  // the save asks for it
        w->Opcion("OptPlan")->Limpia();
        ASSERT_FALSE(w->AlgunCambio());
        mensajes_->Responde(Msg::RSi);
        QTest::mouseClick(Tab(*w)->CmdEliminar, Qt::LeftButton);
        EXPECT_EQ(Tab(*w)->grdBalanceAPP->Filas(), 0);
        EXPECT_TRUE(w->AlgunCambio());
        mensajes_->Limpia();
        mensajes_->Responde(Msg::RSi);
        QTest::mouseClick(w->findChild<QPushButton*>("CmdCancelar"), Qt::LeftButton);
        ASSERT_FALSE(mensajes_->mensajes.empty());
        EXPECT_EQ(mensajes_->mensajes[0].texto, "¿La declaración ha sido modificada, desea guardar los cambios?");
        EXPECT_TRUE(mensajes_->Textos().contains("fue grabada")) << mensajes_->Textos().toStdString();
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM FQVUBALANCE WHERE codigo = '101'"));
    auto w = Abre();
    EXPECT_EQ(Pies(*w), QStringList(16, "0"));
    EXPECT_FALSE(w->AlgunCambio());
}

TEST_F(PestanaBalance, GenerarArchivoEscribeLasCuentasConMontos) {
    Guardada();
    Almacenada("101", {"15000", "", "3000", "2000", "18000", "2000", "16000", "0", "", "", "16000", "0"});
    Almacenada("102", {"0"});
    auto w = Abre();
    EligeCuenta(*w, "6211");
    QTest::mouseClick(Tab(*w)->cmdArchivo, Qt::LeftButton);
    const QString nombre = "ZOV0QVZ_" + kRuc + ".txt";
    EXPECT_EQ(mensajes_->Textos(), "La declaración se encuentra en el directorio " + sRutaTmp + " con el nombre: " + nombre);
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Informacion);
    QFile f(sRutaTmp + nombre);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> l = f.readAll().split('\n');
    ASSERT_EQ(l.size(), 9);  // six header lines, two accounts, nothing after the last CR LF
    QList<int> largos;
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(l[i].endsWith('\r')) << i;
        largos << l[i].size() - 1;
    }
    EXPECT_EQ(largos, QList<int>({9, 132, 22, 0, 258, 259, 256, 256}));
    EXPECT_EQ(l[2], "     RUC : " + kRuc.toLatin1() + "\r");
    EXPECT_TRUE(l[4].contains(" Ajuste por adecuaci\xf3n o Implicancia NIIF"));  // one byte per letter
    EXPECT_TRUE(l[5].contains("P\xe9rdidas"));
    const QByteArray cuenta = "   101    " + QByteArray(10, ' ') + "15000" + QByteArray(15, ' ') + QByteArray(11, ' ') + "3000";
    EXPECT_TRUE(l[6].startsWith(cuenta)) << l[6].constData();
    EXPECT_EQ(l[6].mid(190, 6), QByteArray(6, ' '));
    EXPECT_EQ(l[6].mid(196, 15), QByteArray(10, ' ') + "16000");
    EXPECT_EQ(l[7].left(25), "   102    " + QByteArray(14, ' ') + "0");
    EXPECT_EQ(Tab(*w)->grdBalanceAPP->Valor("codigo").toString(), "6211");
}

// The text file on a full disk (a real device that takes no byte) or on a
// read-only file system: the message names the file and the cause.
class PestanaBalanceArchivo : public PestanaBalance, public ::testing::WithParamInterface<CausaArchivo> {};

TEST_P(PestanaBalanceArchivo, GenerarArchivoDiceLaCausa) {
    const CausaArchivo c = GetParam();
    Guardada();
    Almacenada("101", {"15000"});
    auto w = Abre();
    const QString ruta = QDir(sRutaTmp).filePath("ZOV0QVZ_" + kRuc + ".txt");
    if (c.escritura == ENOSPC) {
        ASSERT_TRUE(EnlazaDiscoLleno(ruta));
    }
    {
        SistemaArchivosFalla falla(sRutaTmp, c.apertura, 0);
        QTest::mouseClick(Tab(*w)->cmdArchivo, Qt::LeftButton);
    }
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              (c.apertura ? "No se puede crear el archivo " : "No se puede escribir el archivo ") + ruta + "\n" + c.Mensaje());
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
}

INSTANTIATE_TEST_SUITE_P(Causas, PestanaBalanceArchivo, ::testing::ValuesIn(kCausasArchivo),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PestanaBalance, UnaCopiaEnviadaSoloSeMira) {
    Guardada("HDET", "001");
    Almacenada("101", {"5", "", "", "", "5", "0", "5", "0", "", "", "5", "0"}, "001");
    auto w = Abre(true, "001");
    EXPECT_EQ(Pies(*w).at(0), "5");
    for (QPushButton* b : {Tab(*w)->cmdDetalleBalance, Tab(*w)->CmdEliminar, Tab(*w)->CmdImportar})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(Tab(*w)->cmdArchivo->isEnabled());
    emit Tab(*w)->grdBalanceAPP->DobleClick();
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(Pies(*w).at(0), "5");
}

TEST_F(PestanaBalance, SinFilasDetalleLoDice) {
    Guardada();
    auto w = Abre();
    Ejecuta("DELETE FROM TMPFQVUBALANCE");
    Tab(*w)->Enlaza();
    QTest::mouseClick(Tab(*w)->cmdDetalleBalance, Qt::LeftButton);
    EXPECT_EQ(mensajes_->Textos(), "Tiene que seleccionar el registro a modificar.");
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error");
    // Reset and text file do nothing without rows.
    QTest::mouseClick(Tab(*w)->CmdEliminar, Qt::LeftButton);
    QTest::mouseClick(Tab(*w)->cmdArchivo, Qt::LeftButton);
    EXPECT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(abiertas.isEmpty());
}

}  // namespace

namespace {

TEST_F(PestanaBalance, GrabarYVolverAAbrirConservaElBalanceYValidarLoRevisa) {
    Guardada();
    {
        auto w = Abre();
        EscribeArchivo("101|1000||500|200|||||\r\n5011||1000|0||||||\r\n70111||||500|||||\r\n6211|||200||||||\r\n");
        enImportacion = [](frmTransferencia* t) {
            QTest::mouseClick(t->cmdTransferir, Qt::LeftButton);
            QTest::mouseClick(t->cmCancelar, Qt::LeftButton);
        };
        QTest::mouseClick(Tab(*w)->CmdImportar, Qt::LeftButton);
        EXPECT_EQ(Resultado(*w), QStringList({"0", "300", "300", "0"}));
        mensajes_->Limpia();
        w->Opcion("OptITF")->Selecciona(0);
        w->CmdGrabar_Click();
        EXPECT_TRUE(mensajes_->Contiene("La infomación de la declaración fue grabada con inconsistencias. En estas "
                                        "condiciones no podrá ser enviada a TAVRO."));
    }
    // Every account the work table held, and the result in the result account's row.
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM FQVUBALANCE").toInt(), 1285);
    auto w = Abre();
    EXPECT_EQ(Pies(*w), QStringList({"1000", "1000", "700", "700", "1700", "1700", "1500", "1500", "0", "0", "1300",
                                     "1000", "200", "500", "0", "0"}));
    EXPECT_EQ(Resultado(*w), QStringList({"0", "300", "300", "0"}));
    EXPECT_EQ(dbBase.Valor("SELECT cuenta_bal_p || '/' || result_nat_p FROM FQVUBALANCE WHERE codigo = '89'").toString(), "300/300");
    mensajes_->Limpia();
    EXPECT_TRUE(w->ValidaDeclaracion("0"));
    QStringList lineas;
    TextoWin::LeeLineas(sSysPath + "Mens.txt", &lineas);
    // The totals agree pair by pair; the result disagrees only with the empty income statement.
    EXPECT_EQ(lineas.filter("Balance de "), QStringList({"Balance de Comprobación - Resultados del ejercicio : Cuentas de "
                                                         "Balance-Pasivo debe ser igual a la Casilla 492 (Resultado del "
                                                         "ejercicio utilidad del Estado de Ganancias y de Pérdidas.)"}));
    // An amount typed off balance is what Validar reports.
    enEditor = [](frmDetalleBalance* e) {
        e->txtSaldoIni[0]->setFocus();
        QTest::keyClicks(e->txtSaldoIni[0], "5");
        QTest::mouseClick(e->CmdGrabar, Qt::LeftButton);
        QTest::mouseClick(e->cmdCerrar, Qt::LeftButton);
    };
    EligeCuenta(*w, "102");
    QTest::mouseClick(Tab(*w)->cmdDetalleBalance, Qt::LeftButton);
    EXPECT_TRUE(w->ValidaDeclaracion("0"));
    TextoWin::LeeLineas(sSysPath + "Mens.txt", &lineas);
    EXPECT_TRUE(lineas.contains("Balance de comprobación: El total saldos iniciales no son iguales. Debe = 1005 y Haber = 1000"))
        << lineas.join('\n').toStdString();
}

}  // namespace
