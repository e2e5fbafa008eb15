#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "Base.h"
#include "Entorno.h"
#include "Envio.h"
#include "Perfil.h"
#include "VentanaZov.h"

namespace {

class VentanaZovTest : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(bin_.isValid());
        // Stand-in programs beside the host, so that it finds them.
        for (const char* p : {"morvel", "quirrin", "dastrel"}) {
            QFile f(bin_.filePath(p));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            f.close();
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
    }
    std::unique_ptr<VentanaZov> Abre(const QString& usuario) {
        Perfil::EscribeValor("SysUser", usuario);
        auto w = std::make_unique<VentanaZov>(bin_.path());
        w->FijaLanzador([this](const QString& p, const QStringList& a, QString*) {
            lanzados_.push_back({p, a});
            return true;
        });
        w->FijaReloj([] { return QDateTime(QDate(2020, 4, 1), QTime(9, 0)); });
        EXPECT_TRUE(w->Carga());
        return w;
    }
    static QStringList Rucs(VentanaZov& w) {
        auto* g = w.findChild<QTableWidget*>("grdContribuyentes");
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i) r << g->item(i, 0)->text();
        r.sort();
        return r;
    }
    static void Selecciona(VentanaZov& w, const QString& ruc) {
        auto* g = w.findChild<QTableWidget*>("grdContribuyentes");
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, 0)->text() == ruc) g->selectRow(i);
    }
    static void Pulsa(VentanaZov& w, const char* boton) { w.findChild<QPushButton*>(boton)->click(); }

    QTemporaryDir bin_;
    std::vector<std::pair<QString, QStringList>> lanzados_;
};

TEST_F(VentanaZovTest, TituloYContribuyentesSegunElTipoDeUsuario) {
    auto w = Abre("ADMIN");
    EXPECT_EQ(w->windowTitle(), "ZOV");
    EXPECT_EQ(Rucs(*w).size(), 4);
    EXPECT_EQ(Rucs(*Abre("JPEREZ")), QStringList({"20501234568", "20603456786"}));
    EXPECT_TRUE(Rucs(*Abre("NADIE")).isEmpty());  // no CLAVES row: restricted
}

TEST_F(VentanaZovTest, EnviaYArrancaLosProgramasConLaLineaDeLaDeclaracion) {
    const QString ruc = "20603456786";
    ASSERT_FALSE(
        dbBase
            .Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, fec_pro, cNumero) "
                     "VALUES (6,?,'2019','0QVZ',0,'31/03/2020','1')",
                     {ruc})
            .Hay());
    auto w = Abre("JPEREZ");
    Selecciona(*w, ruc);
    auto* decl = w->findChild<QTableWidget*>("grdDeclaraciones");
    ASSERT_EQ(decl->rowCount(), 1);
    EXPECT_EQ(decl->item(0, 0)->text(), "Grabada");

    Pulsa(*w, "cmdVerificar");
    ASSERT_EQ(lanzados_.size(), 1u);
    EXPECT_EQ(lanzados_[0].first, bin_.filePath("dastrel"));
    EXPECT_EQ(lanzados_[0].second, QStringList({"06" + ruc + "    0QVZ201900100000000"}));

    Pulsa(*w, "cmdEnviar");
    EXPECT_TRUE(mensajes_->Textos().contains("correlativo 001")) << mensajes_->Textos().toStdString();
    ASSERT_EQ(decl->rowCount(), 2);
    decl->selectRow(1);
    EXPECT_EQ(w->CorrelActual(), "001");
    EXPECT_FALSE(w->findChild<QPushButton*>("cmdEnviar")->isEnabled());
    Pulsa(*w, "cmdResumen");
    ASSERT_EQ(lanzados_.size(), 2u);
    EXPECT_EQ(lanzados_[1].first, bin_.filePath("quirrin"));

    Pulsa(*w, "cmdModulo");
    ASSERT_EQ(lanzados_.size(), 3u);
    EXPECT_EQ(lanzados_[2].first, bin_.filePath("morvel"));
    EXPECT_TRUE(lanzados_[2].second.isEmpty());
}

TEST_F(VentanaZovTest, NoEnviaUnaDeclaracionConInconsistencias) {
    const QString ruc = "20603456786";
    ASSERT_FALSE(dbBase
                     .Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, fec_pro, cNumero) "
                              "VALUES (6,?,'2019','0QVZ',9,'31/03/2020','1')",
                              {ruc})
                     .Hay());
    auto w = Abre("JPEREZ");
    Selecciona(*w, ruc);
    Pulsa(*w, "cmdEnviar");
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, Anfitrion::TextoInconsistente(ruc));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_FALSE(dbBase.HayFila("SELECT 1 FROM HCAB"));
    EXPECT_EQ(w->findChild<QTableWidget*>("grdDeclaraciones")->rowCount(), 1);
}

TEST_F(VentanaZovTest, ProgramaAusenteSeAvisa) {
    QFile::remove(bin_.filePath("morvel"));
    auto w = Abre("ADMIN");
    Pulsa(*w, "cmdModulo");
    EXPECT_TRUE(lanzados_.empty());
    EXPECT_TRUE(mensajes_->Textos().contains("morvel"));
}

}  // namespace
