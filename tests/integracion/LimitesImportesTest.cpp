// Amounts of fifteen digits, which the importers take, added up past what a
// stored amount holds (fifteen characters): the window that adds them up
// says which total or casilla, in the system's words, before anything is
// written, and the engine's own error is never shown.
#include "AnexoActivo.h"
#include "ImportaPagos.h"
#include "Recorrido.h"

namespace {

const QString kExcede = QStringLiteral(
    " supera el máximo permitido: un importe se graba con hasta 15 dígitos (14 si es negativo). Corrija los "
    "importes que lo forman; no se grabó nada.");

class LimitesImportes : public Recorrido {
protected:
    static QString Archivo(const char* fin) { return QStringLiteral("0QVZ2019") + kRuc + QLatin1String(fin); }
};

// Two months of casilla 128 imported at fifteen digits: the assistant's
// total is told when it is accepted, the window stays open with it, and the
// casilla keeps what it held.
TEST_F(LimitesImportes, ElTotalDeLosPagosACuentaSeDiceAlAceptar) {
    DeclaracionGuardada();
    EscribeDatos(Archivo("128.TXT"), "201901|999999999999999|||||\r\n201902|||||999999999999999|\r\n");
    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmAnexo128"), [&](QDialog* a) {
            AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                      [](QDialog* d) { ImportaArchivo(d, Archivo("128.TXT")); });
            Pulsa(a, QStringLiteral("CmdImportar"));
            mensajes_->Limpia();
            Pulsa(a, QStringLiteral("CmdGrabar"));
            EXPECT_TRUE(a->isVisible());
            EXPECT_EQ(mensajes_->Textos(),
                      QStringLiteral("El total de la casilla 128 (1,999,999,999,999,998)") + kExcede);
            Pulsa(a, QStringLiteral("cmdCerrar"));
        });
        Enter(w, 128);
        EXPECT_EQ(w.txtValor(128)->text(), QString());
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// "Importar Pagos a Cuenta" takes two months of compensations under law
// 28843 at fifteen digits each; the save would store their sum as casilla
// 284: "Grabar" names it and stores nothing.
TEST_F(LimitesImportes, LaSumaDeLasCompensacionesDeLaLeySeDiceAlGrabar) {
    DeclaracionGuardada();
    ImportadorPagos::FijaCarpetaPrograma(Carpeta() + QStringLiteral("datos"));
    sRucActual = kRuc;
    EscribeDatos(Archivo("128.TXT"), "201901||||999999999999999|||\r\n201902||||999999999999999|||\r\n");
    const QStringList antes = Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla"));
    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmImportar"), [](QDialog* d) {
            Pulsa(d, QStringLiteral("CmdGrabar"));
            Pulsa(d, QStringLiteral("CmdCancelar"));
        });
        AbreDetalle(kRuc, 1, QStringLiteral("FrmImportar"));
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdGrabar"));
        EXPECT_EQ(mensajes_->Textos(),
                  QStringLiteral("La casilla 284 de las compensaciones Ley 28843 de la casilla 128 "
                                 "(1,999,999,999,999,998)") +
                      kExcede);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ImportadorPagos::FijaCarpetaPrograma(QString());
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla")), antes);
    EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM ACTA")), QStringList{"0"});
}

// The annex of casilla 382 takes a class of fifteen digits, which fits; a
// typed balance then carries casilla 390, the total of the assets, past
// fifteen digits: "Grabar" names casilla 390 and stores nothing of the return.
TEST_F(LimitesImportes, UnaCasillaQueLaCascadaLlevaDeMasSeDiceAlGrabar) {
    DeclaracionGuardada();
    EscribeDatos(Archivo("382.TXT"), "1|999999999999999|0|0|0|0|0|0|0|0|\r\n");
    const QStringList antes = Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla"));
    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmAnexo317A"), [this](QDialog* d) {
            AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                      [](QDialog* i) { ImportaArchivo(i, Archivo("382.TXT")); });
            Pulsa(d, QStringLiteral("cmdImportar"));
            Pulsa(d, QStringLiteral("CmdGrabar"));
        });
        Enter(w, 382);
        EXPECT_EQ(w.txtValor(382)->text(), QStringLiteral("999,999,999,999,999"));
        Casilla(w, 359, QStringLiteral("1"));
        w.txtValor(359)->clearFocus();
        const QString c390 = w.txtValor(390)->text();
        EXPECT_EQ(QString(c390).remove(u','), QStringLiteral("1000000000000000"));
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdGrabar"));
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La casilla 390 (") + c390 + u')' + kExcede);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    // The annex stored its class when it was accepted; the return, nothing more.
    QStringList despues = Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla"));
    despues.removeAll(QStringLiteral("621|999999999999999"));
    EXPECT_EQ(despues, antes);
}

}  // namespace
