#include <QProcess>

#include "ArranqueMorvel.h"
#include "Base.h"
#include "Datos.h"
#include "Entorno.h"
#include "FrmContAbrirEnv.h"
#include "Globales.h"
#include "ListasDeclaracion.h"

namespace {

const QString kRuc = QStringLiteral("20102345674");

// A return sent by the host program itself, as a user would send it.
class EnvioAnfitrion : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        RegistraMainwinVentanas();
        sSysUser = QStringLiteral("ADMIN");
        Datos::Usuario(sSysUser, QStringLiteral("0"));
        Datos::Contribuyente(kRuc, QStringLiteral("COMERCIAL ANDINA S.A.C."), sSysUser);
        Datos::Declaracion(kRuc, "0", {"FQVGDETVAR"});
    }
    QString Envia() {
        QProcess p;
        p.start(QStringLiteral(ORV_BIN_DIR "/anfitrion"), {QStringLiteral("enviar"), kRuc});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return dbBase.Valor("SELECT max(correl) FROM HCAB WHERE doc_id_d=?", {kRuc}).toString();
    }
};

TEST_F(EnvioAnfitrion, EnviarEliminarLaCopiaYRecuperarOtra) {
    const QString primera = Envia();
    const QString segunda = Envia();
    ASSERT_EQ(primera, "001");
    ASSERT_EQ(segunda, "002");
    EXPECT_EQ(Datos::Cuenta("HFQVGDETVAR", kRuc, "002"), 1) << "the host copies the detail tables too";

    // Delete the second copy from the list.
    iOpcionMenu = 3;
    {
        FrmContAbrirEnv lista;
        lista.Carga();
        ASSERT_EQ(lista.Filas(), 2);
        for (int f = 0; f < lista.Filas() && lista.Valor(7) != segunda; ++f)
            lista.grdContrib->FijaFilaActual(f);
        ASSERT_EQ(lista.Valor(7), segunda);
        mensajes_->Responde(Msg::RSi);
        lista.CmdOpciones_Click(0);
        EXPECT_EQ(lista.Filas(), 1);
    }
    for (const char* t : {"HCAB", "HDET", "HFQVGDETVAR"}) {
        EXPECT_EQ(Datos::Cuenta(t, kRuc, "002"), 0) << t;
        EXPECT_EQ(Datos::Cuenta(t, kRuc, "001"), 1) << t;
    }

    // The working return is changed, then the first copy brought back over it.
    dbBase.Ejecuta("UPDATE DET SET i_valor='1' WHERE doc_id_d=?", {kRuc});
    dbBase.Ejecuta("DELETE FROM FQVGDETVAR WHERE doc_id_d=?", {kRuc});
    mensajes_->Responde(Msg::RSi);
    EXPECT_EQ(ListasDeclaracion::RecuperaDeclaracion(sCodFormulario, kRuc, sEjercicio, primera),
              ListasDeclaracion::Recuperacion::Hecha);
    EXPECT_EQ(dbBase.Valor("SELECT estado FROM CAB WHERE doc_id_d=?", {kRuc}).toInt(), 9);
    EXPECT_EQ(dbBase.Valor("SELECT i_valor FROM DET WHERE doc_id_d=?", {kRuc}).toString(), "5000");
    EXPECT_EQ(Datos::Cuenta("FQVGDETVAR", kRuc), 1);
}

}  // namespace
