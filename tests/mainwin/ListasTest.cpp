#include <QSqlQuery>
#include <QTableView>

#include "ArranqueMorvel.h"
#include "BarradeEstadoZOV.h"
#include "Base.h"
#include "Datos.h"
#include "Entorno.h"
#include "FrmContAbrir.h"
#include "FrmContAbrirEnv.h"
#include "Globales.h"
#include "ListasDeclaracion.h"

namespace {

const QString kA = QStringLiteral("20100047218");
const QString kB = QStringLiteral("20131312955");
const QString kC = QStringLiteral("10072345671");
// The six stored tables the delete once left behind, and one it always emptied.
const QStringList kExtra = {"FQVGDETVAR", "FQVJHIDROCAR", "FQVGMERMAS",   "FQVGDESMEDROS",
                            "FQVTGASREP", "FQVTDETBAS",   "FQVGGNDOMRRTA"};

class ListaTrabajo : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        RegistraMainwinVentanas();
        Datos::Contribuyente(kA, QStringLiteral("  ALFA S.A.C.  "), QStringLiteral("ANA"));
        Datos::Contribuyente(kB, QStringLiteral("BETA S.A."), QStringLiteral("LUIS"));
        Datos::Contribuyente(kC, QStringLiteral("GAMA EIRL"), QStringLiteral("ANA"));
        Datos::Declaracion(kB, "9", kExtra);
        Datos::Declaracion(kA, "0", kExtra);
        Datos::Declaracion(kC, "1", kExtra);
    }
    QStringList Rucs() {
        QStringList r;
        const auto c = ListasDeclaracion::ConsultaTrabajo();
        QSqlQuery q = dbBase.Consulta(c.sql, c.valores);
        while (q.next()) r << q.value(0).toString();
        return r;
    }
};

TEST_F(ListaTrabajo, CadaUsuarioVeSusContribuyentes) {
    Datos::Usuario(QStringLiteral("JEFE"), QStringLiteral("0"));
    Datos::Usuario(QStringLiteral("ANA"), QStringLiteral("1"));
    struct Caso {
        const char* usuario;
        QStringList rucs;
    } casos[] = {
        {"JEFE", {kC, kA, kB}},  // tipo 0: every taxpayer, by RUC
        {"ANA", {kC, kA}},       // tipo 1: only her own
        {"LUIS", {kB}},          // no CLAVES row: as tipo 1
        {"NADIE", {}},
    };
    for (const Caso& c : casos) {
        sSysUser = QString::fromLatin1(c.usuario);
        EXPECT_EQ(Rucs(), c.rucs) << c.usuario;
    }
}

TEST_F(ListaTrabajo, SoloLaEdicionYContribuyentesRegistrados) {
    Datos::Usuario(QStringLiteral("ADMIN"), QStringLiteral("0"));
    dbBase.Ejecuta(QStringLiteral("UPDATE CAB SET periodo='2018' WHERE doc_id_d=?"), {kB});
    Datos::Declaracion(QStringLiteral("20999999991"));  // no CONT row
    EXPECT_EQ(Rucs(), (QStringList{kC, kA}));
}

TEST_F(ListaTrabajo, EliminarBorraTodasLasTablasDeLaDeclaracion) {
    ASSERT_FALSE(ListasDeclaracion::EliminaDeclaracion(kA).Hay());
    for (const QString& t : kExtra + QStringList{"CAB", "DET"}) {
        EXPECT_EQ(Datos::Cuenta(t, kA), 0) << t.toStdString();
        EXPECT_EQ(Datos::Cuenta(t, kB), 1) << t.toStdString();
    }
}

TEST_F(ListaTrabajo, EliminarAlcanzaLasTablasQueSeEnvian) {
    // A table the host sends with the return, beyond those the window writes.
    Datos::Inserta(
        QStringLiteral("FQVNDONAC"),
        {{"tip_doc_d", 6}, {"doc_id_d", kA}, {"periodo", sEjercicio}, {"formulario", sCodFormulario}});
    ASSERT_TRUE(dbBase.HayFila("SELECT 1 FROM envio_t WHERE tabla_o='FQVNDONAC'"));
    ASSERT_FALSE(ListasDeclaracion::EliminaDeclaracion(kA).Hay());
    EXPECT_EQ(Datos::Cuenta("FQVNDONAC", kA), 0);
}

TEST_F(ListaTrabajo, UnErrorAlEliminarDejaTodoComoEstaba) {
    // The last table of the delete refuses: nothing may stay deleted.
    dbBase.Ejecuta(QStringLiteral(
        "CREATE TRIGGER falla BEFORE DELETE ON FQVTDETBAS BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    const ErrorSQL e = ListasDeclaracion::EliminaDeclaracion(kA);
    EXPECT_TRUE(e.Hay());
    for (const QString& t : kExtra + QStringList{"CAB", "DET"})
        EXPECT_EQ(Datos::Cuenta(t, kA), 1) << t.toStdString();
}

class VentanaTrabajo : public ListaTrabajo {
protected:
    void SetUp() override {
        ListaTrabajo::SetUp();
        Datos::Usuario(QStringLiteral("ADMIN"), QStringLiteral("0"));
        sSysUser = QStringLiteral("ADMIN");
    }
    std::unique_ptr<FrmContAbrir> Abre(int modo) {
        auto f = std::make_unique<FrmContAbrir>();
        f->iOpcion = modo;
        f->Carga();
        return f;
    }
};

TEST_F(VentanaTrabajo, TextosDeCadaModo) {
    auto m = Abre(1);
    EXPECT_EQ(m->windowTitle(), "Modificar Declaraciones");
    EXPECT_EQ(m->CmdOpciones[0]->text(), "&Modificar");
    EXPECT_EQ(m->Label1->text(), "Seleccione la Declaración que desea modificar :");
    auto e = Abre(3);
    EXPECT_EQ(e->windowTitle(), "Eliminar Declaraciones");
    EXPECT_EQ(e->CmdOpciones[0]->text(), "&Eliminar");
    EXPECT_EQ(e->Filas(), 3);
    EXPECT_EQ(e->grdContrib->model()->headerData(1, Qt::Horizontal).toString(), "Razón Social");
}

TEST_F(VentanaTrabajo, EliminarPreguntaYRespetaElNo) {
    auto f = Abre(3);
    f->grdContrib->setCurrentIndex(f->grdContrib->model()->index(1, 0));  // ALFA
    mensajes_->Responde(Msg::RNo);
    f->CmdOpciones_Click(0);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    const MensajeGrabado& m = mensajes_->mensajes[0];
    EXPECT_EQ(m.texto, "¿Confirma que va a eliminar la declaración de\r\n\r\nALFA S.A.C.?");
    EXPECT_EQ(m.titulo, "Eliminar Declaraciones");
    EXPECT_EQ(m.estilo, Msg::SiNo | Msg::Pregunta | Msg::Defecto2);
    EXPECT_EQ(f->Filas(), 3);
    EXPECT_EQ(Datos::Cuenta("CAB", kA), 1);

    mensajes_->Responde(Msg::RSi);
    f->CmdOpciones_Click(0);
    EXPECT_EQ(f->Filas(), 2);
    EXPECT_EQ(Datos::Cuenta("FQVGDETVAR", kA), 0);
    EXPECT_EQ(f->Valor(0), kC);  // the first row is current again
}

TEST_F(VentanaTrabajo, ErrorAlEliminarSeMuestraYNoBorraNada) {
    dbBase.Ejecuta(
        QStringLiteral("CREATE TRIGGER falla BEFORE DELETE ON CAB BEGIN SELECT RAISE(ABORT, 'x'); END"));
    auto f = Abre(3);
    mensajes_->Responde(Msg::RSi);
    f->CmdOpciones_Click(0);
    ASSERT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_EQ(mensajes_->mensajes[1].titulo, "Error");
    EXPECT_EQ(Datos::Cuenta("DET", kC), 1);
    EXPECT_EQ(f->Filas(), 3);
}

TEST_F(VentanaTrabajo, ModificarAbreLaDeclaracionConLaFilaElegida) {
    QVariantMap recibidos;
    Ventanas::Registra("FrmQVH", [] { return new Ventana; });
    Ventanas::FijaMostrador([&](QDialog* d) {
        for (const char* p : {"iAccion", "sRuc", "sRazon", "bHistorico"}) recibidos.insert(p, d->property(p));
    });
    auto f = Abre(1);
    f->grdContrib->setCurrentIndex(f->grdContrib->model()->index(1, 0));
    f->CmdOpciones_Click(0);
    Ventanas::FijaMostrador([](QDialog*) {});
    Ventanas::Quita("FrmQVH");
    EXPECT_EQ(recibidos.value("iAccion").toInt(), 1);
    EXPECT_EQ(recibidos.value("sRuc").toString(), kA);
    EXPECT_EQ(recibidos.value("sRazon").toString(), "ALFA S.A.C.");
    EXPECT_FALSE(recibidos.value("bHistorico").toBool());
    EXPECT_EQ(f->Valor(0), kA);  // the list comes back on the same row
}

}  // namespace

namespace {

// The lists show the taxpayer of the current row in the main window's bar;
// the list of sent returns leaves the bar's RUC flag as it was.
TEST_F(VentanaTrabajo, LaFilaActualSeMuestraEnLaBarra) {
    BarradeEstadoZOV barra;
    barra.HazPrincipal();
    barra.setEsruc(0);
    auto f = Abre(1);
    f->grdContrib->FijaFilaActual(1);
    EXPECT_EQ(barra.numdoc(), kA);
    EXPECT_EQ(barra.razonsocial(), "ALFA S.A.C.");
    EXPECT_EQ(barra.esruc(), 1);
    f->setEnabled(false);  // while the declaration window is open
    f->grdContrib->FijaFilaActual(2);
    EXPECT_EQ(barra.numdoc(), kA);
    f->setEnabled(true);
    f->CmdOpciones_Click(1);
    EXPECT_EQ(barra.numdoc(), "");
    EXPECT_EQ(barra.periodo_ejercicio(), "2019");

    barra.setEsruc(0);
    Datos::Envia(kB, "001", "2020-04-01", {"CAB"});
    iOpcionMenu = 1;
    FrmContAbrirEnv env;
    env.Carga();
    env.grdContrib->FijaFilaActual(0);
    EXPECT_EQ(env.Valor(0), kB);
    env.grdContrib->FijaFilaActual(-1);
    env.grdContrib->FijaFilaActual(0);
    EXPECT_EQ(barra.numdoc(), kB);
    EXPECT_EQ(barra.esruc(), 0);
}

}  // namespace
