// A return opened for editing while its work tables cannot take the copy
// (another program holds the database, the database may only be read, a work
// table refuses a row halfway): the load stops at its first failure, says it
// once with its number, opens no window, and leaves the work tables as they
// were. Every road that opens the declaration window is walked.
#include <QSqlDriver>
#include <sqlite3.h>

#include "CausasBase.h"
#include "Envio.h"
#include "MDIFrm.h"
#include "Recorrido.h"

namespace {

enum class Camino { Modificar, Nueva, Enviada };
struct CasoCarga {
    const char* nombre;
    Camino camino;
    CausaFallo causa;
};
void PrintTo(const CasoCarga& c, std::ostream* os) { *os << c.nombre; }

class CargaFallida : public Recorrido {
protected:
    static sqlite3* Nativa() { return *static_cast<sqlite3* const*>(dbBase.Conexion().driver()->handle().data()); }
    // Every row of every work table, so that a copy begun and not undone shows.
    static QStringList TablasTrabajo() {
        QStringList todo;
        for (const QString& t : Filas(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'TMP%' ORDER BY 1"))) {
            QStringList filas = Filas(QStringLiteral("SELECT * FROM ") + t);
            filas.sort();
            for (const QString& f : filas) todo << t + u':' + f;
        }
        return todo;
    }
    // The saved return's work tables as the user leaves them after typing
    // without saving: the load would put the stored rows in their place.
    void DeclaracionConCambiosSinGrabar() {
        DeclaracionGuardada();
        Ejecuta(QStringLiteral("INSERT INTO TMPFQVWDET SELECT * FROM DET WHERE doc_id_d = ? AND casilla = '461'"), {kRuc});
        Ejecuta(QStringLiteral("UPDATE TMPFQVWDET SET i_valor = '7'"));
        ASSERT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVWDET")), 1);
    }
    // The stored return sent, so that the list of sent returns holds its copy.
    static void Envia() {
        // Sent as a return without pending checks would be.
        Ejecuta(QStringLiteral("UPDATE CAB SET estado = 0 WHERE doc_id_d = ?"), {kRuc});
        Anfitrion::ResultadoEnvio r;
        QString error;
        ASSERT_TRUE(Anfitrion::EnviaDeclaracion(dbBase, kRuc, QDateTime(QDate(2020, 3, 2), QTime(9, 0)), &r, &error))
            << error.toStdString();
    }
    // The road to the declaration window, taken as the user takes it.
    void Abre(Camino c, MDIFrm& principal) {
        switch (c) {
        case Camino::Modificar:
            AlMostrar(QStringLiteral("FrmContAbrir"), [](QDialog* lista) {
                auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
                ASSERT_NE(grd, nullptr);
                EligeFila(grd, grd->Columnas().value(0), kRuc);
                Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
                Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
            });
            AbreVentana(QStringLiteral("FrmContAbrir"), {{"iOpcion", 1}});
            break;
        case Camino::Nueva:
            AbreDeclaracion(0);
            break;
        case Camino::Enviada:
            AlMostrar(QStringLiteral("FrmContAbrirEnv"), [](QDialog* lista) {
                auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
                ASSERT_NE(grd, nullptr);
                EligeFila(grd, grd->Columnas().value(0), kRuc);
                Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
                Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
            });
            principal.Ejecuta(QStringLiteral("mnuRegistrar"));
            break;
        }
    }
    // What the user was told, and that the load opened nothing.
    void SoloElMensaje(const QString& texto) {
        EXPECT_FALSE(mostradas.contains(QStringLiteral("FrmQVH"))) << mostradas.join(u',').toStdString();
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, texto);
        EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Error al Ejecutar Sentencia SQL"));
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), static_cast<int>(Msg::Critico));
    }
};

class CargaSinCopia : public CargaFallida, public ::testing::WithParamInterface<CasoCarga> {};

TEST_P(CargaSinCopia, UnMensajeConSuNumeroNingunaVentanaYLasTablasComoEstaban) {
    const CasoCarga& c = GetParam();
    MDIFrm principal;
    DeclaracionConCambiosSinGrabar();
    if (c.camino == Camino::Enviada) Envia();
    const QStringList antes = TablasTrabajo();
    mensajes_->Limpia();
    mostradas.clear();
    CausaBase causa;
    causa.Provoca(c.causa.numero, RutaBase());
    // Each statement that meets the lock would wait the busy timeout: here
    // the wait is counted, and given up at once.
    int esperas = 0;
    sqlite3_busy_handler(Nativa(), [](void* n, int) { return ++*static_cast<int*>(n), 0; }, &esperas);
    Abre(c.camino, principal);
    causa.Quita();
    SoloElMensaje(QStringLiteral("Error Número : %1\n").arg(c.causa.numero) + DescripcionJet(c.causa.numero));
    EXPECT_EQ(TablasTrabajo(), antes);
    EXPECT_EQ(esperas, c.causa.numero == 3218 ? 1 : 0) << "one failure, one wait";
    // Once the cause is gone, the same road opens the return.
    bool abierta = false;
    AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), [&](FrmQVH& w) {
        abierta = true;
        if (c.camino != Camino::Nueva) {
            EXPECT_EQ(w.TxtNumRuc->text(), kRuc);
        }
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    Abre(c.camino, principal);
    EXPECT_TRUE(abierta);
}

const CasoCarga kCasos[] = {
    {"ModificarBloqueada", Camino::Modificar, kCausasFallo[2]},
    {"NuevaBloqueada", Camino::Nueva, kCausasFallo[2]},
    {"EnviadaBloqueada", Camino::Enviada, kCausasFallo[2]},
    {"ModificarSoloLectura", Camino::Modificar, kCausasFallo[1]},
    {"NuevaSoloLectura", Camino::Nueva, kCausasFallo[1]},
    {"EnviadaSoloLectura", Camino::Enviada, kCausasFallo[1]},
};
INSTANTIATE_TEST_SUITE_P(Caminos, CargaSinCopia, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// A work table that refuses a row halfway through the copy: what was already
// copied is undone with it, and the return does not open half loaded.
TEST_F(CargaFallida, UnaFilaRechazadaAMitadDeshaceTodaLaCopia) {
    MDIFrm principal;
    DeclaracionConCambiosSinGrabar();
    const int filas = Cuenta(QStringLiteral("SELECT count(*) FROM DET WHERE doc_id_d = ?"), {kRuc});
    ASSERT_GT(filas, 10);
    const QString mitad =
        Filas(QStringLiteral("SELECT casilla FROM DET WHERE doc_id_d = ? ORDER BY rowid LIMIT 1 OFFSET ?"), {kRuc, filas / 2}).value(0);
    Ejecuta(QStringLiteral("CREATE TRIGGER rechaza BEFORE INSERT ON TMPFQVWDET WHEN NEW.casilla = '") + mitad +
            QStringLiteral("' BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END"));
    const QStringList antes = TablasTrabajo();
    mensajes_->Limpia();
    mostradas.clear();
    Abre(Camino::Modificar, principal);
    SoloElMensaje(QStringLiteral("Error Número : 3022\nfila rechazada"));
    EXPECT_EQ(TablasTrabajo(), antes);
}

}  // namespace
