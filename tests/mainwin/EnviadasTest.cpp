#include <QSqlQuery>

#include "ArranqueMorvel.h"
#include "Base.h"
#include "Datos.h"
#include "Entorno.h"
#include "FrmContAbrirEnv.h"
#include "FrmRecuperar.h"
#include "Globales.h"
#include "ListasDeclaracion.h"

namespace {

const QString kA = QStringLiteral("20100047218");
const QString kB = QStringLiteral("20131312955");
const QStringList kEnvio = {"CAB", "DET", "FQVGDETVAR"};

// Two taxpayers; ALFA sent twice (correl 001 in March, 002 in May), BETA once.
class Enviadas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        RegistraMainwinVentanas();
        Datos::Usuario(QStringLiteral("ADMIN"), QStringLiteral("0"));
        sSysUser = QStringLiteral("ADMIN");
        Datos::Contribuyente(kA, QStringLiteral("ALFA S.A.C."), QStringLiteral("ANA"));
        Datos::Contribuyente(kB, QStringLiteral("BETA S.A."), QStringLiteral("LUIS"));
        Datos::Declaracion(kA, "0", {"FQVGDETVAR"});
        Datos::Declaracion(kB, "0", {"FQVGDETVAR"});
        Datos::Envia(kA, "001", "2020-03-10", kEnvio, "11111");
        Datos::Envia(kA, "002", "2020-05-20", kEnvio, "22222");
        Datos::Envia(kB, "001", "2020-04-01", kEnvio);
    }
    // The tables of a return, in place of the installed list.
    void Lista(const QStringList& tablas) {
        dbBase.Ejecuta(QStringLiteral("DELETE FROM envio_t WHERE formulario=?"), {sCodFormulario});
        for (const QString& t : tablas)
            Datos::Inserta(QStringLiteral("envio_t"), {{"formulario", sCodFormulario}, {"tabla_o", t}});
    }
    std::unique_ptr<FrmContAbrirEnv> Abre(short modo, bool recuperar = false) {
        iOpcionMenu = modo;
        bRecuperar = recuperar;
        auto f = std::make_unique<FrmContAbrirEnv>();
        f->Carga();
        return f;
    }
    void TearDown() override {
        bRecuperar = false;
        PruebaConBase::TearDown();
    }
};

TEST_F(Enviadas, ListaPorRucYEnvioMasRecientePrimero) {
    auto f = Abre(1);
    ASSERT_EQ(f->Filas(), 3);
    struct Fila {
        int fila;
        const char* ruc;
        const char* orden;
        const char* fecha;
        const char* correl;
    } filas[] = {{0, "20100047218", "22222", "20/05/2020", "002"},
                 {1, "20100047218", "11111", "10/03/2020", "001"},
                 {2, "20131312955", "0", "01/04/2020", "001"}};
    for (const Fila& e : filas) {
        f->grdContrib->setCurrentIndex(f->grdContrib->model()->index(e.fila, 0));
        EXPECT_EQ(f->Valor(0), e.ruc);
        EXPECT_EQ(f->Valor(4), e.orden);
        EXPECT_EQ(f->Valor(5), e.fecha);
        EXPECT_EQ(f->Valor(7), e.correl);
    }
    EXPECT_TRUE(f->grdContrib->isColumnHidden(7));
    EXPECT_FALSE(f->CmdOpciones[2]->isVisibleTo(f.get()));
    EXPECT_EQ(f->windowTitle(), "Registrar número de orden");
}

TEST_F(Enviadas, UsuarioRestringidoVeSoloSusCopias) {
    sSysUser = QStringLiteral("LUIS");
    auto f = Abre(3);
    ASSERT_EQ(f->Filas(), 1);
    EXPECT_EQ(f->Valor(0), kB);
    EXPECT_EQ(f->windowTitle(), "Eliminar Declaraciones Enviadas");
}

TEST_F(Enviadas, RegistrarYVisualizarPasanLaCopiaALaDeclaracion) {
    QVariantMap recibidos;
    Ventanas::Registra("FrmQVH", [] { return new Ventana; });
    bool habilitada = true;
    FrmContAbrirEnv* lista = nullptr;
    Ventanas::FijaMostrador([&](QDialog* d) {
        for (const char* p : {"sRuc", "sRazon", "bHistorico", "sCorrel", "sNumControl"})
            recibidos.insert(p, d->property(p));
        habilitada = lista->isEnabled();
    });
    for (bool recuperar : {false, true}) {
        auto f = Abre(1, recuperar);
        lista = f.get();
        f->grdContrib->setCurrentIndex(f->grdContrib->model()->index(1, 0));
        f->CmdOpciones_Click(recuperar ? 2 : 0);
        EXPECT_EQ(recibidos.value("sRuc").toString(), kA);
        EXPECT_TRUE(recibidos.value("bHistorico").toBool());
        EXPECT_EQ(recibidos.value("sCorrel").toString(), "001");
        EXPECT_EQ(recibidos.value("sNumControl").toString(), "CTL001");
        EXPECT_EQ(habilitada, recuperar) << "register disables the list, view does not";
        EXPECT_TRUE(f->isEnabled());
    }
    Ventanas::FijaMostrador([](QDialog*) {});
    Ventanas::Quita("FrmQVH");
}

TEST_F(Enviadas, EliminarUnaCopiaDejaLasOtrasCompletas) {
    auto f = Abre(3);
    f->grdContrib->setCurrentIndex(f->grdContrib->model()->index(1, 0));  // ALFA 001
    mensajes_->Responde(Msg::RNo);
    f->CmdOpciones_Click(0);
    EXPECT_EQ(mensajes_->mensajes.at(0).texto, "¿Confirma que va a eliminar la declaración seleccionada?");
    EXPECT_EQ(f->Filas(), 3);
    mensajes_->Responde(Msg::RSi);
    f->CmdOpciones_Click(0);
    EXPECT_EQ(f->Filas(), 2);
    for (const QString& t : kEnvio) {
        const QString h = QStringLiteral("H") + t;
        EXPECT_EQ(Datos::Cuenta(h, kA, "001"), 0) << h.toStdString();
        EXPECT_EQ(Datos::Cuenta(h, kA, "002"), 1) << h.toStdString();
        EXPECT_EQ(Datos::Cuenta(h, kB, "001"), 1) << h.toStdString();
        EXPECT_EQ(Datos::Cuenta(t, kA), 1) << "the working return stays";
    }
}

TEST_F(Enviadas, ErrorAlEliminarUnaCopiaNoBorraNada) {
    dbBase.Ejecuta(QStringLiteral(
        "CREATE TRIGGER falla BEFORE DELETE ON HFQVGDETVAR BEGIN SELECT RAISE(ABORT,'x'); END"));
    EXPECT_TRUE(ListasDeclaracion::EliminaCopiaEnviada(kA, "001").Hay());
    for (const QString& t : kEnvio) EXPECT_EQ(Datos::Cuenta(QStringLiteral("H") + t, kA, "001"), 1);
}

TEST_F(Enviadas, RecuperarTraeLaCopiaConEstado9) {
    Lista({"CAB", "DET", "control"});
    Datos::AseguraTabla("FQVGDETVAR");
    dbBase.Ejecuta(QStringLiteral("DELETE FROM CAB WHERE doc_id_d=?"), {kA});
    dbBase.Ejecuta(QStringLiteral("DELETE FROM DET WHERE doc_id_d=?"), {kA});
    dbBase.Ejecuta(QStringLiteral("UPDATE HDET SET i_valor='777' WHERE doc_id_d=? AND correl='002'"), {kA});
    const auto r = ListasDeclaracion::RecuperaDeclaracion(sCodFormulario, kA, sEjercicio, "002");
    EXPECT_EQ(r, ListasDeclaracion::Recuperacion::Hecha);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << "no working return, no question";
    EXPECT_EQ(dbBase.Valor("SELECT estado FROM CAB WHERE doc_id_d=?", {kA}).toInt(), 9);
    EXPECT_EQ(dbBase.Valor("SELECT cNumero FROM CAB WHERE doc_id_d=?", {kA}).toString(), "123456");
    EXPECT_EQ(dbBase.Valor("SELECT i_valor FROM DET WHERE doc_id_d=?", {kA}).toString(), "777");
    EXPECT_EQ(Datos::Cuenta("FQVGDETVAR", kA), 1) << "a table envio_t does not list is left alone";
    EXPECT_EQ(Datos::Cuenta("CAB", kB), 1);
}

TEST_F(Enviadas, RecuperarSobreUnaDeclaracionActivaPregunta) {
    Lista({"CAB", "DET"});
    mensajes_->Responde(Msg::RNo);
    EXPECT_EQ(ListasDeclaracion::RecuperaDeclaracion(sCodFormulario, kA, sEjercicio, "001"),
              ListasDeclaracion::Recuperacion::Rehusada);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              "Periodo destino ya tiene una declaración activa. ¿Desea sobreescribirla?");
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Recuperar");
    EXPECT_EQ(dbBase.Valor("SELECT estado FROM CAB WHERE doc_id_d=?", {kA}).toInt(), 0);
    // Twice with Yes: the same working return, no duplicates.
    for (int vez = 0; vez < 2; ++vez) {
        mensajes_->Responde(Msg::RSi);
        EXPECT_EQ(ListasDeclaracion::RecuperaDeclaracion(sCodFormulario, kA, sEjercicio, "001"),
                  ListasDeclaracion::Recuperacion::Hecha);
        EXPECT_EQ(Datos::Cuenta("CAB", kA), 1);
        EXPECT_EQ(Datos::Cuenta("DET", kA), 1);
    }
}

TEST_F(Enviadas, RecuperarRechazaUnaTablaDesconocidaSinTocarNada) {
    Lista({"CAB", "DET", "CAB; DROP TABLE CONT"});
    dbBase.Ejecuta(QStringLiteral("DELETE FROM CAB WHERE doc_id_d=?"), {kA});
    ErrorSQL e;
    EXPECT_EQ(ListasDeclaracion::RecuperaDeclaracion(sCodFormulario, kA, sEjercicio, "001", &e),
              ListasDeclaracion::Recuperacion::Fallida);
    EXPECT_TRUE(e.Hay());
    EXPECT_EQ(Datos::Cuenta("CAB", kA), 0);
    EXPECT_EQ(Datos::Cuenta("DET", kA), 1);
    EXPECT_TRUE(dbBase.HayFila("SELECT 1 FROM CONT"));
}

TEST_F(Enviadas, RecuperarDeshaceTodoAnteUnError) {
    Lista({"CAB", "DET"});
    dbBase.Ejecuta(
        QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON DET BEGIN SELECT RAISE(ABORT,'x'); END"));
    mensajes_->Responde(Msg::RSi);
    EXPECT_EQ(ListasDeclaracion::RecuperaDeclaracion(sCodFormulario, kA, sEjercicio, "002"),
              ListasDeclaracion::Recuperacion::Fallida);
    EXPECT_EQ(dbBase.Valor("SELECT estado FROM CAB WHERE doc_id_d=?", {kA}).toInt(), 0);
    EXPECT_EQ(Datos::Cuenta("DET", kA), 1);
}

TEST_F(Enviadas, VentanaDeRecuperacionLeeLaFilaElegida) {
    Lista({"CAB", "DET"});
    iOpcionMenu = 1;
    bRecuperar = true;
    Ventanas::Abierta lista(QStringLiteral("FrmContAbrirEnv"));
    auto* f = static_cast<FrmContAbrirEnv*>(lista.ventana());
    f->Carga();
    EXPECT_EQ(f->windowTitle(), "Recuperar Declaraciones Enviadas");
    EXPECT_EQ(f->CmdOpciones[0]->text(), "&Recuperar");
    f->grdContrib->setCurrentIndex(f->grdContrib->model()->index(1, 0));  // ALFA 001
    FrmRecuperar r;
    r.Carga();
    EXPECT_EQ(r.TxtRuc->text(), kA);
    EXPECT_EQ(r.TxtRazon->text(), "ALFA S.A.C.");
    EXPECT_EQ(r.TxtNOrden->text(), "11111");
    EXPECT_EQ(r.TxtFechaE->text(), "10/03/2020");
    EXPECT_FALSE(r.TxtRuc->isEnabled());
    mensajes_->Responde(Msg::RSi);
    r.CmdGrabar_Click();
    ASSERT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_EQ(mensajes_->mensajes[1].texto, "Se termino de recuperar la información satisfactoriamente.");
    EXPECT_EQ(mensajes_->mensajes[1].titulo, "Recuperar Declaración");
    EXPECT_EQ(dbBase.Valor("SELECT estado FROM CAB WHERE doc_id_d=?", {kA}).toInt(), 9);
    mensajes_->Responde(Msg::RNo);
    r.CmdGrabar_Click();
    EXPECT_EQ(mensajes_->mensajes.back().texto, "No se recupero la información.");
}

}  // namespace
