// The detail grid sections of the declaration window, driven through their
// buttons with the real entry dialogs: rows added, changed and deleted, the
// switches, a save and a reopening, a sent copy, the two combos.
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include "FormaDePagoZOV.h"
#include "ParOpciones.h"
#include "PruebaSecciones.h"
#include "TextoWin.h"
#include "Utilitarios.h"
#include "identificacion/IdentificacionFQVH.h"

namespace {

const QString kTercero = oUtilidad.DigitoVerificador(QStringLiteral("2010000000"));

void Merma(QDialog* d, const QString& informe, const QString& monto) {
    Secciones::Elige(d, "cboInformeElabPor", QStringLiteral("2"), true);
    Secciones::Escribe(d, "txtNumInforme", informe);
    Secciones::Escribe(d, "mkeFecInfTecnico", QStringLiteral("01/02/2019"));
    Secciones::Elige(d, "cboTipoDoc", QStringLiteral("06"));
    Secciones::Escribe(d, "txtNumDoc", kTercero);
    Secciones::Escribe(d, "txtDesNomRazon", QStringLiteral("PERITOS SAC"));
    Secciones::Escribe(d, "txtMontoMerma", monto);
}

void Regalia(QDialog* d) {
    Secciones::Escribe(d, "mkeFecContrato", QStringLiteral("15/03/2019"));
    Secciones::Elige(d, "cboTipoDoc", QStringLiteral("06"));
    Secciones::Escribe(d, "txtNumDoc", kTercero);
    Secciones::Escribe(d, "txtNomBeneficiario", QStringLiteral("AUTOR SAC"));
    Secciones::Escribe(d, "txtMontoDevengado", QStringLiteral("300"));
}

TEST_F(Secciones, AShrinkageRowIsAddedChangedAndDeletedFromItsTab) {
    auto w = Abre();
    w->Opcion(QStringLiteral("OptMermas"))->Selecciona(1);
    Guion([](QDialog* d) {
        Merma(d, QStringLiteral("INF-1"), QStringLiteral("1500"));
        Pulsa(d, "CmdGrabar");
        Pulsa(d, "CmdCancelar");
    });
    Pulsa(w.get(), "cmdMermas(0)");
    Grilla* g = Rejilla(*w, "grdMermas");
    ASSERT_EQ(g->Filas(), 1) << mensajes_->Textos().toStdString();
    EXPECT_EQ(g->Texto(QStringLiteral("num_documento")), kTercero);
    EXPECT_EQ(g->Texto(QStringLiteral("mto_merma")), QStringLiteral("1,500"));
    EXPECT_EQ(g->Texto(QStringLiteral("fec_inf_tecnico")), QStringLiteral("01/02/2019"));
    Guion([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtDesNomRazon"))->text(), QStringLiteral("PERITOS SAC"));
        EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("txtNumDoc"))->isEnabled());
        Escribe(d, "txtMontoMerma", QStringLiteral("2000"));
        Pulsa(d, "CmdGrabar");
    });
    Pulsa(w.get(), "cmdMermas(1)");
    EXPECT_EQ(g->Texto(QStringLiteral("mto_merma")), QStringLiteral("2,000"));
    mensajes_->Responde(Msg::RNo);
    Pulsa(w.get(), "cmdMermas(2)");
    EXPECT_EQ(g->Filas(), 1);
    mensajes_->Responde(Msg::RSi);
    Pulsa(w.get(), "cmdMermas(2)");
    EXPECT_EQ(g->Filas(), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVGMERMAS")), 0);
}

// The twelve switches and the rows go to the stored return and come back.
TEST_F(Secciones, AfterASaveTheReopenedReturnHasItsRowsAndSwitches) {
    const std::pair<const char*, int> primero[] = {
        {"OptMermas", 1}, {"OptDesmedros", 0},       {"OptRegalias", 1}, {"OptOperFinAdmin", 0}, {"OptOperAdminFin", 1},
        {"OptPerdidaExtraord", 0}, {"optDesuso", 1}, {"OptAlquileres", 0}, {"Opttecno", 1},      {"optIns", 1},
        {"optSistema", 1}, {"Optmetodo", 0}};
    {
        auto w = Abre();
        w->FormaDePagoZOV1->setFormapago(QStringLiteral("E"));
        w->Opcion(QStringLiteral("OptITF"))->Selecciona(0);
        for (const auto& [par, i] : primero) w->Opcion(QString::fromLatin1(par))->Selecciona(i);
        Guion([](QDialog* d) {
            Merma(d, QStringLiteral("INF-1"), QStringLiteral("1500"));
            Pulsa(d, "CmdGrabar");
            Pulsa(d, "CmdCancelar");
        });
        Pulsa(w.get(), "cmdMermas(0)");
        Guion([](QDialog* d) {
            Regalia(d);
            Pulsa(d, "CmdGrabar");
            Pulsa(d, "CmdCancelar");
        });
        Pulsa(w.get(), "cmdRegalias(0)");
        mensajes_->Limpia();
        Pulsa(w.get(), "CmdGrabar");
        ASSERT_TRUE(mensajes_->Textos().contains(QStringLiteral("fue grabada"))) << mensajes_->Textos().toStdString();
    }
    {
        auto w = Abre();
        for (const auto& [par, i] : primero) EXPECT_EQ(w->Opcion(QString::fromLatin1(par))->Seleccion(), i) << par;
        EXPECT_EQ(Rejilla(*w, "grdMermas")->Filas(), 1);
        EXPECT_EQ(Rejilla(*w, "grdRegalias")->Texto(QStringLiteral("mto_regalia")), QStringLiteral("300"));
        EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("cmdMermas(0)"))->isEnabled());
        EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("cmdDesmedros(0)"))->isEnabled());
        EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("fraArrPer"))->isEnabled());
        EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("lblmetodoA"))->text().isEmpty());
        EXPECT_FALSE(w->AlgunCambio());
        // Every answer the other way round; the rows go with their "No".
        for (const auto& [par, i] : primero) {
            mensajes_->Responde(Msg::RSi);
            w->Opcion(QString::fromLatin1(par))->Selecciona(1 - i);
        }
        mensajes_->Limpia();
        Pulsa(w.get(), "CmdGrabar");
        ASSERT_TRUE(mensajes_->Textos().contains(QStringLiteral("fue grabada"))) << mensajes_->Textos().toStdString();
    }
    auto w = Abre();
    for (const auto& [par, i] : primero) EXPECT_EQ(w->Opcion(QString::fromLatin1(par))->Seleccion(), 1 - i) << par;
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM FQVGMERMAS")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM FQVGREGALIAS")), 0);
}

TEST_F(Secciones, ASwitchAsksBeforeDeletingAndARefusalKeepsEverything) {
    const auto fila = [](int tipo, int correl) {
        Ejecuta(QStringLiteral("INSERT INTO FQVKOPERFIN (tip_doc_d, doc_id_d, periodo, formulario, ind_tipo_oper, correl_cont, tip_documento, "
                               "num_documento, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, ?, 6, 'X', '000000')"),
                {kRuc, tipo, correl});
    };
    fila(1, 1);
    fila(2, 1);
    auto w = Abre();
    ParOpciones* p = w->Opcion(QStringLiteral("OptOperFinAdmin"));
    p->Selecciona(1);
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RNo);
    p->Boton(0)->click();
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              QStringLiteral("Usted tiene registrado detalle de operaciones. Si selecciona NO se eliminarán los registros. ¿Desea continuar?"));
    EXPECT_EQ(mensajes_->mensajes[0].estilo, Msg::SiNo | Msg::Pregunta);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, w->windowTitle());
    EXPECT_EQ(p->Seleccion(), 1);
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("cmdOperAdminis(0)"))->isEnabled());
    mensajes_->Responde(Msg::RSi);
    p->Boton(0)->click();
    // Only this kind's rows go; its buttons and grid close.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVKOPERFIN WHERE ind_tipo_oper = 1")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVKOPERFIN WHERE ind_tipo_oper = 2")), 1);
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("cmdOperAdminis(0)"))->isEnabled());
    EXPECT_FALSE(Rejilla(*w, "grdOperAdministradas")->isEnabled());
}

TEST_F(Secciones, TheResearchSwitchCountsTheProjectsOfBothKinds) {
    Ejecuta(QStringLiteral("INSERT INTO FQVWGASINV (tip_doc_d, doc_id_d, periodo, formulario, correl_proyecto, ind_beneficio, tip_proyecto, "
                           "cnumero) VALUES (6, ?, '2019', '0QVZ', 1, 2, 1, '000000')"),
            {kRuc});
    auto w = Abre();
    ParOpciones* p = w->Opcion(QStringLiteral("Opttecno"));
    p->Selecciona(1);
    EXPECT_EQ(Rejilla(*w, "grdIndirecto")->Filas(), 1);
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RSi);
    p->Selecciona(0);
    EXPECT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVWGASINV")), 0);
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("sTabInvestigacion"))->isEnabled());
}

TEST_F(Secciones, AStoredNoDeletesNothingAndTheRentalsSwitchLeavesItsGrid) {
    // Rows under a stored "No": the load sets the answer before the section is bound.
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("829"), QStringLiteral("0"));
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("292"), QStringLiteral("0"));
    Ejecuta(QStringLiteral("INSERT INTO FQVUCOLCAB (tip_doc_d, doc_id_d, periodo, formulario, semana, cod_contrato, des_contrato, cnumero) "
                           "VALUES (6, ?, '2019', '0QVZ', 0, '1', 'CONSORCIO', '000000')"),
            {kRuc});
    Ejecuta(QStringLiteral("INSERT INTO FQVUALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, tipo_doc, nro_doc, cnumero) "
                           "VALUES (6, ?, '2019', '0QVZ', 1, 6, ?, '000000')"),
            {kRuc, kTercero});
    auto w = Abre();
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Rejilla(*w, "grdAlquileres")->Filas(), 1);
    EXPECT_EQ(Rejilla(*w, "grdColabEmpresarial")->Filas(), 1);
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("cmdAlquileres(3)"))->isEnabled());
    EXPECT_TRUE(Rejilla(*w, "grdAlquileres")->isEnabled());
    EXPECT_EQ(Rejilla(*w, "grdAlquileres")->Alineacion("mto_alquiler"), Qt::AlignRight | Qt::AlignVCenter);
    w->Opcion(QStringLiteral("OptAlquileres"))->Selecciona(1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("cmdAlquileres(%1)").arg(i))->isEnabled()) << i;
    EXPECT_TRUE(w->AlgunCambio());
}

// A sent copy: every switch, button array, both combos and the three frames are off.
TEST_F(Secciones, ASentCopyCanBeSeenButNotChanged) {
    auto w = Abre(true, QStringLiteral("001"));
    const char* pares[] = {"OptMermas", "OptDesmedros", "OptAlquileres", "Opttecno", "Optmetodo", "OptRegalias",
                           "OptPerdidaExtraord", "OptOperFinAdmin", "OptOperAdminFin", "optDesuso",
                           "optRentasInternacionales", "optAutos"};
    for (const char* p : pares)
        for (int i = 0; i < 2; ++i) EXPECT_FALSE(w->Opcion(QString::fromLatin1(p))->Boton(i)->isEnabled()) << p << i;
    const std::pair<const char*, int> arreglos[] = {
        {"cmdRegalias", 3},     {"cmdMermas", 3},    {"cmdDesmedros", 3},  {"cmdPerdidasExtraord", 3}, {"cmdAdministradorOper", 3},
        {"cmdOperAdminis", 3},  {"cmdSocios", 4},    {"cmdDistribucion", 3}, {"cmdAlquileres", 4},     {"cmdColabEmp", 4},
        {"cmdDirecto", 3},      {"cmdIndirecto", 3}, {"cmdgastopresent", 4}, {"cmdInternacional", 4},  {"cmdMineria", 3},
        {"cmdHidrocarburos", 3}, {"cmdVehiculos", 3}, {"cmdNoDomic", 3},     {"cmdExportaciones", 4}};
    for (const auto& [a, n] : arreglos)
        for (int i = 0; i < n; ++i) {
            auto* b = w->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(QString::fromLatin1(a)).arg(i));
            ASSERT_NE(b, nullptr) << a << i;
            EXPECT_FALSE(b->isEnabled()) << a << i;
        }
    for (const char* c : {"cboContador", "cboTipDocRepLegal", "FraContador", "FraRepLegal", "FraInstrumentos"})
        EXPECT_FALSE(w->findChild<QWidget*>(QString::fromLatin1(c))->isEnabled()) << c;
    // The rows can still be double-clicked: nothing opens.
    emit Rejilla(*w, "grdVehiculos")->DobleClick();
    EXPECT_EQ(abiertos_, 0);
}

TEST_F(Secciones, TheCombosWriteTheirCasillasAndKeepTheRepresentativesNumber) {
    auto w = Abre();
    ModeloCasillas& m = w->Modelo();
    Elige(w.get(), "cboTipDocRepLegal", QStringLiteral("01"));
    EXPECT_EQ(m.Texto(225), QStringLiteral("01"));
    EXPECT_EQ(w->txtValor(226)->maxLength(), 8);
    m.FijaTexto(226, QStringLiteral("12345678"));
    Elige(w.get(), "cboTipDocRepLegal", QStringLiteral("01"));
    EXPECT_EQ(m.Texto(226), QStringLiteral("12345678"));
    Elige(w.get(), "cboTipDocRepLegal", QStringLiteral("06"));
    EXPECT_EQ(m.Texto(226), QString());
    EXPECT_EQ(w->txtValor(226)->maxLength(), 11);
    // "Sin datos" refused: no type chosen, casilla 687 empty.
    auto* c = w->cboContador;
    c->setCurrentIndex(2);
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RNo);
    w->cboContador_Click();
    EXPECT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(m.Texto(687), QString());
    c->setCurrentIndex(0);
    w->cboContador_Click();
    EXPECT_EQ(m.Texto(687), QStringLiteral("06"));
    EXPECT_EQ(w->txtValor(208)->maxLength(), 11);
}

// The checks count the rows of the new grids.
class ListaConsistencias : public Ventana {
public:
    static inline QString texto;
    void Form_Load() override {
        QStringList l;
        TextoWin::LeeLineas(sArchivoSalida, &l);
        texto = l.join('\n');
        sRespuesta = QStringLiteral("A");
    }
};

TEST_F(Secciones, ASiWithoutRowsIsReportedByTheChecks) {
    Ventanas::Registra(QStringLiteral("FrmConsist"), [] { return new ListaConsistencias; });
    auto w = Abre();
    w->Opcion(QStringLiteral("OptMermas"))->Selecciona(1);
    const QString kSinFilas =
        QStringLiteral("Información complementaria - Mermas : Sí ha deducido gastos por mermas en el ejercicio gravable 2019 debe registrarlos.");
    Pulsa(w.get(), "CmdValidar");
    EXPECT_TRUE(ListaConsistencias::texto.contains(kSinFilas)) << ListaConsistencias::texto.toStdString();
    Guion([](QDialog* d) {
        Merma(d, QStringLiteral("INF-1"), QStringLiteral("10"));
        Pulsa(d, "CmdGrabar");
        Pulsa(d, "CmdCancelar");
    });
    Pulsa(w.get(), "cmdMermas(0)");
    Pulsa(w.get(), "CmdValidar");
    EXPECT_FALSE(ListaConsistencias::texto.contains(kSinFilas));
    Ventanas::Quita(QStringLiteral("FrmConsist"));
}

// Every grid of the window heads its columns with captions, never with a
// column's own name: the correlative a dialog gives a row shows as its
// number, the hydrocarbon annex's number as the mining grid titles it, and
// the kind of operation, which the page itself names, is not shown.
TEST_F(Secciones, LasGrillasTitulanSusColumnas) {
    auto w = Abre();
    const struct {
        const char* grilla;
        const char* campo;
        const char* titulo;  // nullptr: not shown
    } casos[] = {
        {"grdPerdidasExtraord", "num_corr_perd", "N°"},
        {"grdDesmedros", "num_corr_desm", "N°"},
        {"grdAdmistOperaciones", "correl_cont", "N°"},
        {"grdOperAdministradas", "correl_cont", "N°"},
        {"grdAdmistOperaciones", "ind_tipo_oper", nullptr},
        {"grdOperAdministradas", "ind_tipo_oper", nullptr},
        {"grdHidrocarburos", "nro_anexo", "Nro. de Anexo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.grilla) + " " + c.campo);
        Grilla* g = Rejilla(*w, c.grilla);
        ASSERT_NE(g, nullptr);
        const int col = g->Columna(QString::fromLatin1(c.campo));
        ASSERT_GE(col, 0);
        EXPECT_EQ(g->isColumnHidden(col), c.titulo == nullptr);
        if (c.titulo) {
            EXPECT_EQ(g->model()->headerData(col, Qt::Horizontal).toString(), QString::fromUtf8(c.titulo));
        }
    }
    int grillas = 0;
    for (Grilla* g : w->findChildren<Grilla*>()) {
        if (g->Columnas().isEmpty()) continue;
        ++grillas;
        for (int col = 0; col < g->Columnas().size(); ++col) {
            // A column's own name, as the tables spell them; no caption has an underscore.
            const QString titulo = g->model()->headerData(col, Qt::Horizontal).toString();
            if (!g->isColumnHidden(col)) {
                EXPECT_FALSE(titulo.contains(u'_'))
                    << g->objectName().toStdString() << ": " << titulo.toStdString();
            }
        }
    }
    EXPECT_GE(grillas, 15);
}

}  // namespace
