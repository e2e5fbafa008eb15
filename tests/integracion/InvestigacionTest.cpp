// Research projects: one without the benefit, one with it carried out through
// a research centre (the second grid), entered through the real entry
// dialog, saved with the return and back when it is reopened.
#include "Envio.h"
#include "MDIFrm.h"
#include "Recorrido.h"
#include "Utilitarios.h"

namespace {

const QString kCentro = oUtilidad.DigitoVerificador(QStringLiteral("2055555555"));

class Investigacion : public Recorrido {
protected:
    static void Montos(QDialog* d, const char* total, const char* deducible, const char* noDeducible) {
        Caja(d, "txtMonto(0)", QString::fromLatin1(total));
        Caja(d, "txtMonto(1)", QString::fromLatin1(deducible));
        Caja(d, "txtMonto(2)", QString::fromLatin1(noDeducible));
    }
    static Guion ProyectoPropio() {
        return Acepta(
            [](QDialog* d) {
                Pulsa(d, QStringLiteral("optVinculo(1)"));
                Caja(d, "txtDesProyecto", QStringLiteral("robot"));
                Montos(d, "1000", "900", "100");
            },
            "CmdGrabar");
    }
    static Guion ProyectoConBeneficio() {
        return Acepta(
            [](QDialog* d) {
                // A new project with the benefit opens once its way is chosen.
                auto* datos = Hijo<QWidget>(d, QStringLiteral("fraDirecto"));
                ASSERT_NE(datos, nullptr);
                EXPECT_FALSE(datos->isEnabled());
                Pulsa(d, QStringLiteral("optRealizo(2)"));
                EXPECT_TRUE(datos->isEnabled());
                Pulsa(d, QStringLiteral("optParte(0)"));
                Caja(d, "txtNumDoc", kCentro);
                Caja(d, "txtDesNomRazon(0)", QStringLiteral("centro andino"));
                Caja(d, "txtDesNomRazon(1)", QStringLiteral("C-2019-77"));
                Pulsa(d, QStringLiteral("optVinculo(2)"));
                Caja(d, "txtDesProyecto", QStringLiteral("sensor"));
                Caja(d, "mkeFecCalificacion", QStringLiteral("15/02/2019"));
                Caja(d, "mkeFecAutorizacion", QStringLiteral("20/03/2019"));
                Montos(d, "5000", "4000", "1000");
                Lista(d, "cboBeneficio", QStringLiteral("75"));
                Caja(d, "txtMonto(3)", QStringLiteral("3000"));
            },
            "CmdGrabar");
    }
    // "Si" to the research question, then a project on each grid through its "&Nuevo".
    void AgregaProyectos(FrmQVH& w) {
        Responde(w, "Opttecno", 1);
        AlMostrar(QStringLiteral("frmDetalleDirecto"), ProyectoPropio());
        AlFrente(w.findChild<Grilla*>(QStringLiteral("grdDirecto")));
        Pulsa(&w, QStringLiteral("cmdDirecto(0)"));
        AlMostrar(QStringLiteral("frmDetalleDirecto"), ProyectoConBeneficio());
        AlFrente(w.findChild<Grilla*>(QStringLiteral("grdIndirecto")));
        Pulsa(&w, QStringLiteral("cmdIndirecto(0)"));
    }
};

TEST_F(Investigacion, ElProyectoConBeneficioSeGuardaYVuelve) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        AgregaProyectos(w);
        auto* grd = w.findChild<Grilla*>(QStringLiteral("grdIndirecto"));
        ASSERT_EQ(grd->Filas(), 1) << mensajes_->Textos().toStdString();
        EXPECT_EQ(grd->Texto(0, QStringLiteral("num_ruc")).trimmed(), kCentro);
        EXPECT_EQ(w.findChild<Grilla*>(QStringLiteral("grdDirecto"))->Filas(), 1);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    // One numbering over both grids.
    EXPECT_EQ(Filas(QStringLiteral("SELECT correl_proyecto, ind_beneficio, tip_proyecto, ind_parte, num_ruc, des_razon, num_concytec, "
                                   "ind_vinculo, des_proyecto, fec_calificacion, fec_autorizacion, mto_total, mto_deducible, "
                                   "mto_no_deducible, mto_por_beneficio, mto_beneficio FROM FQVWGASINV WHERE doc_id_d = ? "
                                   "ORDER BY correl_proyecto"),
                    {kRuc}),
              (QStringList{QStringLiteral("1|1|0|||||1|ROBOT|||1000|900|100|0|0"),
                           QStringLiteral("2|2|2|0|") + kCentro +
                               QStringLiteral("|CENTRO ANDINO|C-2019-77|2|SENSOR|2019-02-15|2019-03-20|5000|4000|1000|75|3000")}));
    Modifica([&](FrmQVH& w) {
        auto* grd = w.findChild<Grilla*>(QStringLiteral("grdIndirecto"));
        ASSERT_EQ(grd->Filas(), 1);
        EXPECT_EQ(w.findChild<Grilla*>(QStringLiteral("grdDirecto"))->Filas(), 1);
        EXPECT_FALSE(w.AlgunCambio());
        AlFrente(grd);
        EligeFila(grd, QStringLiteral("correl_proyecto"), QStringLiteral("2"));
        AlMostrar(QStringLiteral("frmDetalleDirecto"), [](QDialog* d) {
            EXPECT_TRUE(Hijo<QRadioButton>(d, QStringLiteral("optRealizo(2)"))->isChecked());
            EXPECT_EQ(Hijo<QLineEdit>(d, QStringLiteral("txtNumDoc"))->text(), kCentro);
            EXPECT_EQ(Hijo<QLineEdit>(d, QStringLiteral("txtDesNomRazon(1)"))->text(), QStringLiteral("C-2019-77"));
            EXPECT_EQ(Hijo<QComboBox>(d, QStringLiteral("cboBeneficio"))->currentText(), QStringLiteral("75"));
            EXPECT_EQ(Hijo<QLineEdit>(d, QStringLiteral("txtMonto(3)"))->text().remove(u','), QStringLiteral("3000"));
            Pulsa(d, QStringLiteral("CmdCancelar"));
        });
        Pulsa(&w, QStringLiteral("cmdIndirecto(1)"));
        EXPECT_FALSE(w.AlgunCambio());
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const Verificacion::Resultado r = Verifica();
    EXPECT_TRUE(r.fallos.isEmpty()) << r.fallos.join(u'\n').toStdString();
    for (const QString& h : r.hallazgos) EXPECT_FALSE(h.contains(QStringLiteral("Investigación"))) << h.toStdString();
}

}  // namespace

namespace {

// A project with the benefit changed through "Modificar" and one without it
// deleted: the change is kept, the other project untouched, and a new one
// takes the next number of the shared numbering.
TEST_F(Investigacion, CambiarYBorrarProyectosRespetaLaNumeracionComun) {
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        AgregaProyectos(w);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Modifica([&](FrmQVH& w) {
        auto* indirecto = w.findChild<Grilla*>(QStringLiteral("grdIndirecto"));
        AlFrente(indirecto);
        EligeFila(indirecto, QStringLiteral("correl_proyecto"), QStringLiteral("2"));
        AlMostrar(QStringLiteral("frmDetalleDirecto"), Acepta([](QDialog* d) { Caja(d, "txtMonto(3)", QStringLiteral("2500")); }, "CmdGrabar"));
        Pulsa(&w, QStringLiteral("cmdIndirecto(1)"));
        auto* directo = w.findChild<Grilla*>(QStringLiteral("grdDirecto"));
        AlFrente(directo);
        EligeFila(directo, QStringLiteral("correl_proyecto"), QStringLiteral("1"));
        mensajes_->Responde(Msg::RSi);
        Pulsa(&w, QStringLiteral("cmdDirecto(2)"));
        EXPECT_EQ(directo->Filas(), 0);
        AlFrente(indirecto);
        EXPECT_EQ(indirecto->Filas(), 1);
        AlMostrar(QStringLiteral("frmDetalleDirecto"), ProyectoPropio());
        AlFrente(directo);
        Pulsa(&w, QStringLiteral("cmdDirecto(0)"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT correl_proyecto, ind_beneficio, des_proyecto, mto_beneficio FROM FQVWGASINV "
                                   "WHERE doc_id_d = ? ORDER BY correl_proyecto"),
                    {kRuc}),
              (QStringList{"2|2|SENSOR|2500", "3|1|ROBOT|0"}));
}

}  // namespace

namespace {

// The projects go with the sent return: its copy shows both grids as they
// were, and takes no new project.
TEST_F(Investigacion, LosProyectosVanConLaCopiaEnviada) {
    DeclaracionNueva([this](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        RespondeIdentificacion(w);
        AgregaProyectos(w);
        Completa(w);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_EQ(Filas(QStringLiteral("SELECT estado FROM CAB WHERE doc_id_d = ?"), {kRuc}), QStringList{"0"});
    Anfitrion::ResultadoEnvio envio;
    QString error;
    ASSERT_TRUE(Anfitrion::EnviaDeclaracion(dbBase, kRuc, QDateTime(QDate(2020, 3, 2), QTime(9, 15)), &envio, &error))
        << error.toStdString();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM HFQVWGASINV WHERE correl = '001'")), 2);
    MDIFrm principal;
    AlMostrar(QStringLiteral("FrmContAbrirEnv"), [&](QDialog* lista) {
        AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), [&](FrmQVH& w) {
            auto* indirecto = w.findChild<Grilla*>(QStringLiteral("grdIndirecto"));
            AlFrente(indirecto);
            ASSERT_EQ(indirecto->Filas(), 1);
            EXPECT_EQ(indirecto->Texto(0, QStringLiteral("num_ruc")).trimmed(), kCentro);
            EXPECT_EQ(w.findChild<Grilla*>(QStringLiteral("grdDirecto"))->Filas(), 1);
            const qsizetype abiertas = mostradas.size();
            Pulsa(&w, QStringLiteral("cmdIndirecto(0)"));
            EXPECT_EQ(mostradas.size(), abiertas) << mostradas.join(u',').toStdString();
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
        auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
        EligeFila(grd, grd->Columnas().value(0), kRuc);
        Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
        Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
    });
    principal.Ejecuta(QStringLiteral("mnuRegistrar"));
}

}  // namespace
