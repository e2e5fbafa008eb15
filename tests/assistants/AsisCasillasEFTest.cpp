// The financial-statement casilla assistant and its entry dialog: opened
// from the casilla box, rows added, changed and deleted through their
// buttons, the checks of a row, and the total the casilla receives.
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>

#include "ApoyoActivos.h"
#include "ComboCodigo.h"
#include "Grilla.h"
#include "Utilitarios.h"
#include "frmAsisCasillasEF.h"
#include "frmAsisCasillasEFIng.h"
#include "DeclaracionGuardada.h"

namespace {

using Activos::kRuc;

const QString kCliente = oUtilidad.DigitoVerificador(QStringLiteral("2045678901"));

class AsisCasillasEF : public PruebaActivos {
protected:
    static void EligeTipo(frmAsisCasillasEFIng* e, const QString& codigo) {
        const int i = e->cboDocumento->findText(codigo + "  -  ", Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << codigo.toStdString();
        e->cboDocumento->setCurrentIndex(i);
    }
    static frmAsisCasillasEFIng* Ing(QDialog* d) { return static_cast<frmAsisCasillasEFIng*>(d); }
    static frmAsisCasillasEF* Lista(QDialog* d) { return static_cast<frmAsisCasillasEF*>(d); }
    // A counterpart row of the work table.
    void Fila(const QString& casilla, int tipo, const QString& numero, const QString& saldo, const QString& razon = "EMPRESA") {
        Ejecuta("INSERT INTO TMPFQVGCASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc, tipo_des, "
                "des_nom_razon, des_razon, saldo, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, ?, '0', ?, ?, ?, '000000')",
                {kRuc, casilla, tipo, numero, razon, razon, saldo});
    }
    // The list window opened for a casilla as the declaration window opens it.
    QString AbreLista(const QString& casilla, bool historico = false) {
        return AbreDetalle(kRuc, 1, "frasiscasillasef", QString(), QString(), historico, historico ? "001" : QString(),
                           {casilla, "Ingrese el Detalle de Clientes : "})
            .toString();
    }
    // The entry dialog alone, its members set as the list sets them.
    std::unique_ptr<frmAsisCasillasEFIng> Dialogo(int accion, const QString& casilla = "301", const QString& tipo = QString(),
                                                  const QString& numero = QString()) {
        auto e = std::make_unique<frmAsisCasillasEFIng>();
        e->sRuc = kRuc;
        e->iAccion = accion;
        e->sCasilla = casilla;
        e->sTipoDoc = tipo;
        e->sNumDoc = numero;
        e->Form_Load();
        e->show();
        QApplication::setActiveWindow(e.get());
        return e;
    }
};

TEST_F(AsisCasillasEF, DesdeLaCasilla301SeAgreganSaldosYLaCasillaTomaSuTotal) {
    auto w = Declaracion("1");
    QStringList lista;
    actua["frmAsisCasillasEFIng"] = [&](QDialog* d) {
        auto* e = Ing(d);
        EXPECT_EQ(e->windowTitle(), "Detalle de Asistente Casilla 301");
        EXPECT_EQ(e->fraSaldo->title(), "Saldo al 31/12/2019");
        EXPECT_EQ(e->cboDocumento->currentIndex(), -1);
        EligeTipo(e, "06");
        EXPECT_TRUE(e->optDesc[0]->isChecked());
        Teclea(e->TxtNumDoc, kCliente);
        Teclea(e->TxtRazon, "empresa uno");
        Teclea(e->txtSaldo, "20000");
        QTest::mouseClick(e->cmdAccion[0], Qt::LeftButton);
        // The dialog stays for the next row, cleared.
        EXPECT_EQ(e->TxtNumDoc->text(), "");
        EXPECT_EQ(e->cboDocumento->currentIndex(), -1);
        EligeTipo(e, "99");
        EXPECT_EQ(e->TxtNumDoc->text(), "000000000000");
        EXPECT_FALSE(e->TxtNumDoc->isEnabled());
        EXPECT_EQ(e->TxtRazon->text(), "CONSOLIDADO SALDOS MENORES A 3 UIT");
        EXPECT_FALSE(e->TxtRazon->isEnabled());
        Teclea(e->txtSaldo, "700");
        QTest::mouseClick(e->cmdAccion[0], Qt::LeftButton);
        QTest::mouseClick(e->cmdAccion[1], Qt::LeftButton);
    };
    actua["frmAsisCasillasEF"] = [&](QDialog* d) {
        auto* l = Lista(d);
        EXPECT_EQ(l->windowTitle(), "Asistente de la Casilla 301");
        EXPECT_EQ(l->lblTitulo->text(), "Ingrese el Detalle de Clientes : ");
        EXPECT_EQ(l->lblDesTot->text(), "Total Casilla 301 : ");
        EXPECT_EQ(l->TxtTotalImp->text(), "");
        QTest::mouseClick(l->cmdAccion[0], Qt::LeftButton);
        for (int i = 0; i < l->grdDetalleCasilla->Filas(); ++i)
            lista << l->grdDetalleCasilla->Texto(i, "tipo_doc") + "|" + l->grdDetalleCasilla->Texto(i, "nro_doc") + "|" +
                         l->grdDetalleCasilla->Texto(i, "des_nom_razon") + "|" + l->grdDetalleCasilla->Texto(i, "saldo");
        QTest::mouseClick(l->cmdAccion[3], Qt::LeftButton);
    };
    QTest::keyClick(w->txtValor(301), Qt::Key_Return);
    EXPECT_EQ(lista, QStringList({"RUC       |" + kCliente + "|EMPRESA UNO|20,000",
                                  "CONSOLIDAD|000000000000|CONSOLIDADO SALDOS MENORES A 3 UIT|700"}));
    EXPECT_EQ(w->txtValor(301)->text(), "20,700");
    EXPECT_EQ(Filas("SELECT tipo_doc, nro_doc, tipo_des, des_razon, saldo, cnumero FROM TMPFQVGCASEF ORDER BY tipo_doc"),
              QStringList({"6|" + kCliente + "|0|EMPRESA UNO|20000|000000",
                           "99|000000000000|0|CONSOLIDADO SALDOS MENORES A 3 UIT|700|000000"}));
    // Saved with the return, and back in the work table when it opens again.
    w->Opcion("OptITF")->Selecciona(0);
    w->CmdGrabar_Click();
    EXPECT_EQ(Filas("SELECT count(*) FROM FQVGCASEF WHERE cnumero <> '000000'"), QStringList({"2"}));
    w.reset();
    Ejecuta("DELETE FROM TMPFQVGCASEF");
    auto otra = AbreGuardada(kRuc);
    EXPECT_EQ(Filas("SELECT des_nom_razon, saldo FROM TMPFQVGCASEF ORDER BY tipo_doc"),
              QStringList({"EMPRESA UNO|20000", "CONSOLIDADO SALDOS MENORES A 3 UIT|700"}));
}

struct CasoRegla {
    const char* nombre;
    const char* casilla;
    const char* tipo;  // "" : no type chosen
    const char* numero;
    int opcion;  // 0 company name, 1 names, -1 as the type leaves it
    const char* razon;
    const char* paterno;
    const char* nombres;
    const char* saldo;
    const char* mensaje;  // "" : the row is written
    const char* foco;
};

class ReglasFila : public AsisCasillasEF, public testing::WithParamInterface<CasoRegla> {};

TEST_P(ReglasFila, ElPrimerChequeoQueFallaDiceSuMensajeYLlevaElFoco) {
    const CasoRegla& c = GetParam();
    Ejecuta("INSERT INTO TMPFQVGCASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc, tipo_des, "
            "saldo, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '301', 1, '87654321', '1', '50000', '000000')",
            {kRuc});
    auto e = Dialogo(1, c.casilla);
    if (*c.tipo) EligeTipo(e.get(), c.tipo);
    if (c.opcion >= 0) {
        e->optDesc[c.opcion]->setChecked(true);
        e->optDesc_Click(c.opcion);
    }
    const QString n = QString::fromLatin1(c.numero);
    const QString numero = n == "CLIENTE" ? kCliente
                           : n == "PROPIO" ? kRuc
                           : n == "MALO"   ? kCliente.left(10) + QString::number((kCliente.right(1).toInt() + 1) % 10)
                                           : n;
    // What the type locks stays as the type left it.
    if (e->TxtNumDoc->isEnabled()) e->TxtNumDoc->setText(numero);
    if (e->TxtRazon->isEnabled()) e->TxtRazon->setText(c.razon);
    e->TxtApePat->setText(c.paterno);
    e->txtNombre1->setText(c.nombres);
    e->txtSaldo->setText(c.saldo);
    QTest::mouseClick(e->cmdAccion[0], Qt::LeftButton);
    if (!*c.mensaje) {
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        EXPECT_EQ(Filas("SELECT count(*) FROM TMPFQVGCASEF"), QStringList({"2"}));
        return;
    }
    EXPECT_EQ(mensajes_->Textos(), QString::fromUtf8(c.mensaje));
    EXPECT_EQ(mensajes_->mensajes.at(0).Icono(), Msg::Critico);
    EXPECT_EQ(mensajes_->mensajes.at(0).titulo, "Detalle de Asistente Casilla " + QString(c.casilla));
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), c.foco);
    EXPECT_EQ(Filas("SELECT count(*) FROM TMPFQVGCASEF"), QStringList({"1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReglasFila,
    testing::Values(
        CasoRegla{"SinNumero", "301", "06", "", -1, "X", "", "", "20000", "Número de Documento Inválido", "TxtNumDoc"},
        CasoRegla{"SinTipo", "301", "", "123", -1, "X", "", "", "20000", "Tipo de Documento Inválido", "cboDocumento"},
        CasoRegla{"LargoDelTipo", "301", "01", "1234", -1, "", "PEREZ", "ANA", "20000", "Número de Documento Inválido",
                  "TxtNumDoc"},
        CasoRegla{"RucMal", "301", "06", "MALO", -1, "X", "", "", "20000", "Número de RUC es Invalido", "TxtNumDoc"},
        CasoRegla{"RucPropioEn303", "303", "06", "PROPIO", -1, "X", "", "", "20000",
                  "El número de RUC no puede ser igual al del declarante.", "TxtNumDoc"},
        CasoRegla{"RucPropioEn301", "301", "06", "PROPIO", -1, "X", "", "", "20000", "", ""},
        CasoRegla{"SinRazon", "301", "06", "CLIENTE", -1, " ", "", "", "20000", "Ingrese Razón Social", "TxtRazon"},
        CasoRegla{"SinNombres", "301", "01", "12345678", -1, "", "PEREZ", "", "20000", "Ingrese Apellidos y Nombres",
                  "TxtApePat"},
        CasoRegla{"RucPorNombres", "301", "06", "CLIENTE", 1, "", "", "ANA", "20000", "Ingrese Apellidos y Nombres",
                  "TxtApePat"},
        CasoRegla{"SinSaldo", "301", "06", "CLIENTE", -1, "X", "", "", " ", "Debe ingresar el Saldo al 31/12/2019",
                  "txtSaldo"},
        CasoRegla{"TresUit", "301", "06", "CLIENTE", -1, "X", "", "", "12600", "El Saldo debe ser Mayor a 3 UIT", "txtSaldo"},
        CasoRegla{"MasDeTresUit", "301", "06", "CLIENTE", -1, "X", "", "", "12601", "", ""},
        CasoRegla{"ConsolidadoPequeno", "301", "99", "", -1, "", "", "", "1", "", ""},
        CasoRegla{"Repetido", "301", "01", "87654321", -1, "", "PEREZ", "ANA", "20000", "Ya se registró el dato.", "cmdAccion(0)"}),
    [](const testing::TestParamInfo<CasoRegla>& i) { return std::string(i.param.nombre); });

TEST_F(AsisCasillasEF, ModificarCargaLaFilaConSuClaveBloqueada) {
    Ejecuta("INSERT INTO TMPFQVGCASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc, tipo_des, "
            "des_nom_razon, des_apellido_p, des_apellido_m, des_nombres, saldo, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '301', 6, ?, "
            "'1', 'PEREZ , ANA', 'PEREZ', '', 'ANA', '30000', '000000')",
            {kRuc, kCliente});
    QString resultado;
    actua["frmAsisCasillasEFIng"] = [&](QDialog* d) {
        auto* e = Ing(d);
        EXPECT_EQ(e->cboDocumento->currentText().left(2), "06");
        EXPECT_FALSE(e->cboDocumento->isEnabled());
        EXPECT_FALSE(e->TxtNumDoc->isEnabled());
        EXPECT_EQ(e->TxtNumDoc->text(), kCliente);
        EXPECT_TRUE(e->optDesc[1]->isChecked());
        EXPECT_EQ(e->TxtApePat->text(), "PEREZ");
        EXPECT_EQ(e->txtSaldo->text(), "30000");
        // A RUC may switch from names to a company name.
        QTest::mouseClick(e->optDesc[0], Qt::LeftButton, {}, QPoint(6, e->optDesc[0]->height() / 2));
        Teclea(e->TxtRazon, "nueva sac");
        Teclea(e->txtSaldo, "1");  // 300001
        QTest::mouseClick(e->cmdAccion[0], Qt::LeftButton);
    };
    actua["frmAsisCasillasEF"] = [&](QDialog* d) {
        QTest::mouseClick(Lista(d)->cmdAccion[1], Qt::LeftButton);
        QTest::mouseClick(Lista(d)->cmdAccion[3], Qt::LeftButton);
    };
    EXPECT_EQ(AbreLista("301"), "300,001");
    // The surnames stay; tipo_des says which form counts.
    EXPECT_EQ(Filas("SELECT tipo_des, des_nom_razon, des_razon, des_apellido_p, saldo FROM TMPFQVGCASEF"),
              QStringList({"0|NUEVA SAC|NUEVA SAC|PEREZ|300001"}));
    // The dialog's result is what its balance box shows when it loads anew.
    actua["frmAsisCasillasEFIng"] = [](QDialog* d) { QTest::mouseClick(Ing(d)->cmdAccion[1], Qt::LeftButton); };
    resultado = AbreDetalle(kRuc, 2, "frasiscasillasefing", QString(), QString(), false, QString(), {"301", "6", kCliente})
                    .toString();
    EXPECT_EQ(resultado, "300001");
    EXPECT_EQ(AbreDetalle(kRuc, 1, "frasiscasillasefing", QString(), QString(), false, QString(), {"301", "", ""}).toString(), "");
}

TEST_F(AsisCasillasEF, ListaVaciaEliminarYCopiaEnviada) {
    actua["frmAsisCasillasEF"] = [&](QDialog* d) {
        QTest::mouseClick(Lista(d)->cmdAccion[1], Qt::LeftButton);
        QTest::mouseClick(Lista(d)->cmdAccion[2], Qt::LeftButton);
        QTest::mouseClick(Lista(d)->cmdAccion[3], Qt::LeftButton);
    };
    EXPECT_EQ(AbreLista("335"), "");
    EXPECT_EQ(mensajes_->Textos(), "No existen datos para modificar.\nNo existen datos para eliminar.");
    EXPECT_EQ(mensajes_->mensajes.at(0).titulo, "Error");

    Fila("335", 6, kCliente, "900");
    Fila("335", 0, "ABC", "800");
    Fila("404", 0, "ABC", "5");
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RNo);
    mensajes_->Responde(Msg::RSi);
    int ayuda = 0;
    actua["frmAsisCasillasEF"] = [&](QDialog* d) {
        ayuda = Lista(d)->HelpContextID;
        EXPECT_EQ(Lista(d)->TxtTotalImp->text(), "1,700");
        QTest::mouseClick(Lista(d)->cmdAccion[2], Qt::LeftButton);  // answered No
        Lista(d)->grdDetalleCasilla->FijaFilaActual(1);
        QTest::mouseClick(Lista(d)->cmdAccion[2], Qt::LeftButton);  // Yes
        QTest::mouseClick(Lista(d)->cmdAccion[3], Qt::LeftButton);
    };
    EXPECT_EQ(AbreLista("335"), "800");
    EXPECT_EQ(ayuda, 1040);
    EXPECT_EQ(mensajes_->mensajes.at(0).texto, "¿ Esta seguro de eliminar el registro ? ");
    EXPECT_EQ(mensajes_->mensajes.at(0).titulo, "Asistente de la Casilla 335");
    EXPECT_EQ(Filas("SELECT casilla, nro_doc FROM TMPFQVGCASEF ORDER BY casilla"), QStringList({"335|ABC", "404|ABC"}));

    // A sent copy: only "&Salir" acts, and a double-click opens nothing.
    actua["frmAsisCasillasEF"] = [&](QDialog* d) {
        for (int i : {0, 1, 2, 4}) EXPECT_FALSE(Lista(d)->cmdAccion[i]->isEnabled()) << i;
        emit Lista(d)->grdDetalleCasilla->DobleClick();
        QTest::mouseClick(Lista(d)->cmdAccion[3], Qt::LeftButton);
    };
    abiertas.clear();
    EXPECT_EQ(AbreLista("404", true), "5");
    EXPECT_EQ(abiertas, QStringList({"frmAsisCasillasEF"}));
}

TEST_F(AsisCasillasEF, LasCajasSoloTomanLoQueSuTipoAdmite) {
    auto e = Dialogo(1);
    QTest::keyClicks(e->TxtNumDoc, "1");
    EXPECT_EQ(mensajes_->Textos(), "Tipo de Documento Inválido");
    EXPECT_EQ(QApplication::focusWidget(), e->cboDocumento);
    EligeTipo(e.get(), "01");
    EXPECT_TRUE(e->optDesc[1]->isChecked());
    EXPECT_FALSE(e->optDesc[0]->isEnabled());
    EXPECT_EQ(e->TxtNumDoc->maxLength(), 8);
    Teclea(e->TxtNumDoc, "12ab34");
    EXPECT_EQ(e->TxtNumDoc->text(), "1234");
    Teclea(e->TxtApePat, "perez ");
    Teclea(e->txtSaldo, "00012");
    EXPECT_EQ(e->TxtApePat->text(), "PEREZ");  // upper case, trimmed on leaving
    e->txtApeMat->setFocus();
    EXPECT_EQ(e->txtSaldo->text(), "12");
    e->txtSaldo->clear();
    Teclea(e->txtSaldo, "0");
    e->TxtApePat->setFocus();
    EXPECT_EQ(e->txtSaldo->text(), "");
    // Leaving with changes asks; Cancel keeps what was typed.
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RCancelar);
    QTest::mouseClick(e->cmdAccion[1], Qt::LeftButton);
    EXPECT_EQ(mensajes_->Textos(), "¿El formulario ha sido modificado, desea guardar los cambios?");
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->TxtApePat->text(), "PEREZ");
}

TEST_F(AsisCasillasEF, ElegirTipoYFormaDelNombreNoMueveElDialogo) {
    auto e = Dialogo(1, "361");
    e->layout()->activate();
    const QSize tam = e->size();
    const QRect saldo = e->fraSaldo->geometry();
    const struct {
        const char* tipo;
        int forma;  // -1: the one the type chooses
    } pasos[] = {{"06", -1}, {"01", -1}, {"99", -1}, {"00", 0}, {"00", 1}};
    for (const auto& p : pasos) {
        EligeTipo(e.get(), p.tipo);
        if (p.forma >= 0) e->optDesc[p.forma]->click();
        e->layout()->activate();
        EXPECT_EQ(e->size(), tam) << p.tipo << " " << p.forma;
        EXPECT_EQ(e->fraSaldo->geometry(), saldo) << p.tipo << " " << p.forma;
    }
    // The combo shows the type's code and name, not the columns behind them.
    EligeTipo(e.get(), "06");
    EXPECT_EQ(ComboCodigo::TextoMostrado(e->cboDocumento, e->cboDocumento->currentIndex()),
              "06  -  REG. UNICO DE CONTRIBUYENTES");
}

TEST_F(AsisCasillasEF, LaListaMuestraCadaColumnaConSuTituloEntero) {
    Fila("361", 6, kCliente, "20000", "EMPRESA CON NOMBRE BASTANTE LARGO S.A.C.");
    actua["frmAsisCasillasEF"] = [&](QDialog* d) {
        d->show();
        d->layout()->activate();
        Grilla* g = Lista(d)->grdDetalleCasilla;
        const int c = g->Columna("saldo");
        EXPECT_EQ(g->Modelo()->headerData(c, Qt::Horizontal).toString(), "Saldo al 31/12/2019");
        EXPECT_GE(g->columnWidth(c), g->horizontalHeader()->sectionSizeHint(c));
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
        QTest::mouseClick(Lista(d)->cmdAccion[3], Qt::LeftButton);
    };
    EXPECT_EQ(AbreLista("361"), "20,000");
}

}  // namespace
