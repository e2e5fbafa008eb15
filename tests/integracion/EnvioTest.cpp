// A return typed in the module, sent by the host, opened as a sent copy to
// register its order number, and recovered over the working return changed
// since: the checker and the summary read the sent return back.
#include <QDir>
#include <QFile>
#include <QTableView>

#include "CorreProceso.h"
#include "Envio.h"
#include "Impresion.h"
#include "TextoWin.h"
#include "MDIFrm.h"
#include "Programas.h"
#include "Recorrido.h"

namespace {

class EnvioRecuperacion : public Recorrido {
protected:
    // Casillas typed before sending; the working return changes two of them afterwards.
    static inline const QList<QPair<int, QString>> kTecleadas = {{464, "4000"}, {140, "25"}, {155, "40"}};

    // A new return typed and saved with nothing left to answer.
    void DeclaracionEnviable() {
        DeclaracionNueva([this](FrmQVH& w) {
            Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
            RespondeIdentificacion(w);
            for (const auto& [n, t] : kTecleadas) Casilla(w, n, t);
            Completa(w);
            Graba(w);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
    }
    // The stored return sent by the host at a moment of March 2020.
    static Anfitrion::ResultadoEnvio Envia(int dia, int hora) {
        Anfitrion::ResultadoEnvio r;
        QString error;
        EXPECT_TRUE(Anfitrion::EnviaDeclaracion(dbBase, kRuc, QDateTime(QDate(2020, 3, dia), QTime(hora, 0)), &r, &error))
            << error.toStdString();
        return r;
    }
    // The sent copy's row picked in the list of sent returns, then its action.
    static void EligeEnviada(QDialog* lista) {
        auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
        ASSERT_NE(grd, nullptr);
        EligeFila(grd, grd->Columnas().value(0), kRuc);
        Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
    }
    // "Recuperar Declaración" of the main menu on the copy of this control
    // value, the overwrite question answered; what the user was told.
    QString Recupera(MDIFrm& principal, const QString& control, int respuesta, const QString& orden = QString()) {
        QString dichos;
        AlMostrar(QStringLiteral("FrmContAbrirEnv"), [&](QDialog* lista) {
            AlMostrar(QStringLiteral("FrmRecuperar"), [&](QDialog* r) {
                EXPECT_EQ(Hijo<QLineEdit>(r, QStringLiteral("TxtRuc"))->text(), kRuc);
                EXPECT_EQ(Hijo<QLineEdit>(r, QStringLiteral("TxtNOrden"))->text(), orden);
                mensajes_->Limpia();
                mensajes_->Responde(respuesta);
                Pulsa(r, QStringLiteral("CmdGrabar"));
                dichos = mensajes_->Textos();
                mensajes_->respuestas.clear();
                Pulsa(r, QStringLiteral("CmdCancelar"));
            });
            auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
            ASSERT_NE(grd, nullptr);
            EligeFila(grd, grd->Columnas().value(6), control);
            Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
            Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
        });
        principal.Ejecuta(QStringLiteral("Recuperar"));
        return dichos;
    }
    // The order number typed over what its box holds.
    static void Orden(FrmQVH& w, const QString& numero) {
        w.TxtNumOrdenE[0]->setFocus();
        w.TxtNumOrdenE[0]->selectAll();
        QTest::keyClicks(w.TxtNumOrdenE[0], numero);
    }
    // A casilla's amount as typed: no separators, no brackets.
    static QString Cifras(QString s) { return s.remove(u',').remove(u'(').remove(u')'); }
    static QString CasillaGuardada(const QString& tabla, int n) {
        return dbBase.Valor(QStringLiteral("SELECT i_valor FROM ") + tabla + QStringLiteral(" WHERE doc_id_d = ? AND casilla = ?"),
                            {kRuc, QString::number(n)})
            .toString();
    }
};

TEST_F(EnvioRecuperacion, LaCopiaEnviadaSeVeSinCambiosRegistraSuOrdenYSeRecupera) {
    MDIFrm principal;
    DeclaracionEnviable();
    ASSERT_EQ(dbBase.Valor(QStringLiteral("SELECT estado FROM CAB WHERE doc_id_d = ?"), {kRuc}).toInt(), 0)
        << "the return was stored with inconsistencies";
    VerificadorSinHallazgos();
    const QStringList enviadas = Filas(QStringLiteral("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? ORDER BY casilla"), {kRuc});

    const Anfitrion::ResultadoEnvio envio = Envia(2, 9);
    ASSERT_FALSE(envio.correl.isEmpty());
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM HDET WHERE doc_id_d = ? AND correl = ? ORDER BY casilla"),
                    {kRuc, envio.correl}),
              enviadas);

    // "Registrar número de orden": the sent copy shows what was typed, and
    // takes nothing but its order number.
    AlMostrar(QStringLiteral("FrmContAbrirEnv"), [&](QDialog* lista) {
        AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), [&](FrmQVH& w) {
            EXPECT_TRUE(w.bHistorico);
            EXPECT_EQ(w.TxtRazon->text(), kRazon);
            for (const auto& [n, t] : kTecleadas) {
                QLineEdit* c = w.txtValor(n);
                EXPECT_EQ(Cifras(c->text()), t) << "casilla " << n;
                AlFrente(c);
                c->setFocus();
                QTest::keyClicks(c, QStringLiteral("7"));
                EXPECT_EQ(Cifras(c->text()), t) << "casilla " << n << " took a key";
            }
            EXPECT_FALSE(w.Opcion(QStringLiteral("OptITF"))->isEnabled());
            // Its partners show, and none can be added or removed.
            auto* grd = w.findChild<Grilla*>(QStringLiteral("grdPricipalesSocios"));
            AlFrente(grd);
            EXPECT_EQ(grd->Filas(), 2);
            const qsizetype abiertas = mostradas.size();
            for (const char* boton : {"cmdSocios(0)", "cmdSocios(2)", "cmdSocios(3)"}) {
                mensajes_->Responde(Msg::RSi);
                Pulsa(&w, QString::fromLatin1(boton));
            }
            mensajes_->respuestas.clear();
            EXPECT_EQ(grd->Filas(), 2);
            EXPECT_EQ(mostradas.size(), abiertas) << mostradas.join(u',').toStdString();
            // Its assistants show their details and keep nothing typed in them.
            const QString ventas = w.txtValor(461)->text();
            AlMostrar(QStringLiteral("frmPerGan2015"), [](QDialog* a) {
                auto* c = Hijo<QLineEdit>(a, QStringLiteral("TxtMonto(0)"));
                EXPECT_EQ(c->text().remove(u','), QStringLiteral("30000"));
                c->setFocus();
                c->selectAll();
                QTest::keyClicks(c, QStringLiteral("99999"));
                c->clearFocus();
                Pulsa(a, QStringLiteral("CmdGrabar"));
                if (a->isVisible()) Pulsa(a, QStringLiteral("cmdCancelar"));
            });
            Enter(w, 461);
            EXPECT_EQ(w.txtValor(461)->text(), ventas);
            AlFrente(w.TxtNumOrdenE[0]);
            EXPECT_TRUE(w.TxtNumOrdenE[0]->isVisible());
            EXPECT_TRUE(w.TxtNumOrdenE[0]->text().isEmpty());
            // A wrong number is refused and nothing is registered.
            Orden(w, QStringLiteral("12345678"));
            mensajes_->Limpia();
            Pulsa(&w, QStringLiteral("CmdGrabar"));
            EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("No corresponde"))) << mensajes_->Textos().toStdString();
            EXPECT_TRUE(w.isVisible());
            Orden(w, envio.numeroOrden);
            mensajes_->Limpia();
            Pulsa(&w, QStringLiteral("CmdGrabar"));
            EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("fue registrado satisfactoriamente"))) << mensajes_->Textos().toStdString();
            if (w.isVisible()) Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
        EligeEnviada(lista);
        auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
        EXPECT_EQ(grd->Texto(grd->FilaActual(), grd->Columnas().value(4)).trimmed(), envio.numeroOrden);
        Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
    });
    principal.Ejecuta(QStringLiteral("mnuRegistrar"));
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM HDET WHERE doc_id_d = ? AND correl = ? ORDER BY casilla"),
                    {kRuc, envio.correl}),
              enviadas)
        << "the sent copy changed";
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? ORDER BY casilla"), {kRuc}), enviadas)
        << "the working return changed";
    EXPECT_EQ(dbBase.Valor(QStringLiteral("SELECT norden FROM HCAB WHERE doc_id_d = ?"), {kRuc}).toString(), envio.numeroOrden);

    // The working return changes after the send.
    const QString socios = QStringLiteral("SELECT nro_doc_socio, porcentaje FROM FQVGSOCIOS WHERE doc_id_d = ? ORDER BY 1");
    const QStringList sociosEnviados = Filas(socios, {kRuc});
    const QString mensuales = QStringLiteral("SELECT per_pag, tipo_asist, saluti, pago_r FROM ACTA WHERE doc_id_d = ? ORDER BY 1, 2");
    const QStringList mensualesEnviados = Filas(mensuales, {kRuc});
    Modifica([this](FrmQVH& w) {
        Casilla(w, 140, QStringLiteral("99"));
        Casilla(w, 155, QStringLiteral("1"));
        // A partner leaves and a research project is added.
        auto* grd = w.findChild<Grilla*>(QStringLiteral("grdPricipalesSocios"));
        AlFrente(grd);
        EligeFila(grd, QStringLiteral("nro_doc_socio"), QStringLiteral("22222222"));
        mensajes_->Responde(Msg::RSi);
        Pulsa(&w, QStringLiteral("cmdSocios(2)"));
        EXPECT_EQ(grd->Filas(), 1);
        Responde(w, "Opttecno", 1);
        AlMostrar(QStringLiteral("frmDetalleDirecto"), Acepta(
                                                            [](QDialog* d) {
                                                                Pulsa(d, QStringLiteral("optVinculo(1)"));
                                                                Caja(d, "txtDesProyecto", QStringLiteral("robot"));
                                                                Caja(d, "txtMonto(0)", QStringLiteral("1000"));
                                                                Caja(d, "txtMonto(1)", QStringLiteral("900"));
                                                                Caja(d, "txtMonto(2)", QStringLiteral("100"));
                                                            },
                                                            "CmdGrabar"));
        AlFrente(w.findChild<Grilla*>(QStringLiteral("grdDirecto")));
        Pulsa(&w, QStringLiteral("cmdDirecto(0)"));
        // And a monthly payment on account.
        AlMostrarAsistente(QStringLiteral("FrmAnexo128"), "TxtPagos(2)", QStringLiteral("2000"));
        Enter(w, 128);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_NE(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? ORDER BY casilla"), {kRuc}), enviadas);
    ASSERT_NE(Filas(socios, {kRuc}), sociosEnviados);
    ASSERT_NE(Filas(mensuales, {kRuc}), mensualesEnviados);
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM FQVWGASINV")), 1);

    // "Recuperar Declaración" over it.
    const QString dichos = Recupera(principal, envio.control, Msg::RSi, envio.numeroOrden);
    EXPECT_TRUE(dichos.contains(QStringLiteral("ya tiene una declaración activa"))) << dichos.toStdString();
    EXPECT_TRUE(dichos.contains(QStringLiteral("satisfactoriamente"))) << dichos.toStdString();
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? ORDER BY casilla"), {kRuc}), enviadas);
    EXPECT_EQ(Filas(socios, {kRuc}), sociosEnviados);
    EXPECT_EQ(Filas(mensuales, {kRuc}), mensualesEnviados);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM FQVWGASINV")), 0) << "a project added after the send survived";
    Modifica([](FrmQVH& w) {
        for (const auto& [n, t] : kTecleadas)
            EXPECT_EQ(Cifras(w.txtValor(n)->text()), t) << "casilla " << n;
        EXPECT_FALSE(w.AlgunCambio());
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });

    // The checker and the summary read the recovered return as it was sent.
    VerificadorSinHallazgos();
    QString linea, error;
    ASSERT_TRUE(Anfitrion::LineaDeDeclaracion(dbBase, kRuc, envio.correl, &linea, &error)) << error.toStdString();
    EXPECT_TRUE(linea.endsWith(envio.numeroOrden)) << linea.toStdString();
    const QString runtime = CarpetaRuntime(Carpeta());
    const CorridaPrograma d = CorrePrograma(QStringLiteral("dastrel"), {linea}, runtime);
    EXPECT_EQ(d.codigo, 0) << d.errores.toStdString();
    EXPECT_TRUE(d.errores.isEmpty()) << d.errores.toStdString();  // nothing inconsistent to report
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("TMP/06") + kRuc + QStringLiteral("0QVZ2019001.TXT")));
    const CorridaPrograma c = CorrePrograma(QStringLiteral("quirrin"), {linea}, runtime);
    ASSERT_EQ(c.codigo, 0) << c.errores.toStdString();
    EXPECT_TRUE(c.errores.isEmpty()) << c.errores.toStdString();
    QFile resumen(Carpeta() + QStringLiteral("RPT/0QVZ2019001") + envio.numeroOrden + QStringLiteral(".PRN"));
    ASSERT_TRUE(resumen.open(QIODevice::ReadOnly)) << resumen.fileName().toStdString();
    const QString texto = QString::fromLatin1(resumen.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("NC ") + envio.numeroOrden)) << texto.toStdString();
    const QString renta = QLocale(QLocale::English).toString(CasillaGuardada(QStringLiteral("HDET"), 146).toLongLong());
    EXPECT_TRUE(texto.contains(QStringLiteral("Renta ") + renta)) << texto.toStdString();
}

// Two copies sent: the one picked is the one recovered; refusing to
// overwrite keeps the working return, and a deleted working return is
// recovered without asking.
TEST_F(EnvioRecuperacion, SeRecuperaLaCopiaElegidaYSoloSiElUsuarioLoConfirma) {
    MDIFrm principal;
    DeclaracionEnviable();
    const QString casilla140 = QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND casilla = '140'");
    const Anfitrion::ResultadoEnvio primero = Envia(2, 9);
    Modifica([this](FrmQVH& w) {
        Casilla(w, 140, QStringLiteral("99"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const Anfitrion::ResultadoEnvio segundo = Envia(3, 11);
    ASSERT_FALSE(segundo.correl.isEmpty());
    ASSERT_EQ(Filas(casilla140, {kRuc}), QStringList{"99"});

    QString dichos = Recupera(principal, primero.control, Msg::RNo);
    EXPECT_TRUE(dichos.contains(QStringLiteral("No se recupero la información."))) << dichos.toStdString();
    EXPECT_EQ(Filas(casilla140, {kRuc}), QStringList{"99"});

    dichos = Recupera(principal, primero.control, Msg::RSi);
    EXPECT_TRUE(dichos.contains(QStringLiteral("satisfactoriamente"))) << dichos.toStdString();
    EXPECT_EQ(Filas(casilla140, {kRuc}), QStringList{"25"});
    // A recovered return is marked as not yet checked: the host sends it
    // only once it has been saved again.
    EXPECT_EQ(Filas(QStringLiteral("SELECT estado FROM CAB WHERE doc_id_d = ?"), {kRuc}), QStringList{"9"});
    QString error;
    EXPECT_FALSE(Anfitrion::EnviaDeclaracion(dbBase, kRuc, QDateTime(QDate(2020, 3, 4), QTime(9, 0)), nullptr, &error));
    EXPECT_EQ(error, Anfitrion::TextoInconsistente(kRuc));
    // Saved again, still consistent.
    Modifica([this](FrmQVH& w) {
        Casilla(w, 140, QStringLiteral("26"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT estado FROM CAB WHERE doc_id_d = ?"), {kRuc}), QStringList{"0"});
    EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM FQVGSOCIOS WHERE doc_id_d = ?"), {kRuc}), QStringList{"2"});
    EXPECT_EQ(Envia(4, 10).correl, QStringLiteral("003"));

    // "Eliminar" of the working return, then the second copy recovered.
    AlMostrar(QStringLiteral("FrmContAbrir"), [this](QDialog* lista) {
        auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
        EligeFila(grd, grd->Columnas().value(0), kRuc);
        mensajes_->Responde(Msg::RSi);
        Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
        mensajes_->respuestas.clear();
        Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
    });
    principal.Ejecuta(QStringLiteral("mnuEliminar"));
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM CAB")), 0);
    dichos = Recupera(principal, segundo.control, Msg::RNo);
    EXPECT_FALSE(dichos.contains(QStringLiteral("ya tiene una declaración activa"))) << dichos.toStdString();
    EXPECT_TRUE(dichos.contains(QStringLiteral("satisfactoriamente"))) << dichos.toStdString();
    EXPECT_EQ(Filas(casilla140, {kRuc}), QStringList{"99"});
    VerificadorSinHallazgos();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM HCAB")), 3);
}

// A sent return rectified for both concepts stays consistent, is sent
// again, and its summary says it rectifies.
TEST_F(EnvioRecuperacion, LaRectificatoriaSeEnviaYElResumenLoDice) {
    DeclaracionEnviable();
    Envia(2, 9);
    Modifica([this](FrmQVH& w) {
        Responde(w, "OptRectifica", 1);
        for (const char* concepto : {"ChkRenta", "ChkITF"}) {
            AlFrente(w.findChild<QWidget*>(QString::fromLatin1(concepto)));
            Pulsa(&w, QString::fromLatin1(concepto));
        }
        Casilla(w, 140, QStringLiteral("30"));
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdValidar"));
        EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("no presenta inconsistencias"))) << mensajes_->Textos().toStdString();
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_EQ(Filas(QStringLiteral("SELECT estado, rectifica FROM CAB WHERE doc_id_d = ?"), {kRuc}), QStringList{"0|1"});
    const Anfitrion::ResultadoEnvio rectificatoria = Envia(9, 8);
    EXPECT_EQ(rectificatoria.correl, QStringLiteral("002"));
    EXPECT_EQ(Filas(QStringLiteral("SELECT correl, rectifica FROM HCAB WHERE doc_id_d = ? ORDER BY correl"), {kRuc}),
              (QStringList{"001|0", "002|1"}));
    QString linea, error;
    ASSERT_TRUE(Anfitrion::LineaDeDeclaracion(dbBase, kRuc, rectificatoria.correl, &linea, &error)) << error.toStdString();
    const CorridaPrograma c = CorrePrograma(QStringLiteral("quirrin"), {linea}, CarpetaRuntime(Carpeta()));
    ASSERT_EQ(c.codigo, 0) << c.errores.toStdString();
    QFile resumen(Carpeta() + QStringLiteral("RPT/0QVZ201900100000000.PRN"));
    ASSERT_TRUE(resumen.open(QIODevice::ReadOnly)) << resumen.fileName().toStdString();
    EXPECT_TRUE(QString::fromLatin1(resumen.readAll()).contains(QStringLiteral("RECTIFICATORIA : SI")));
}

// The ITAN credited through casilla 126 is sent with the return: the sent
// copy shows it, ticked and closed, and its assistant shows the months sent.
TEST_F(EnvioRecuperacion, LaCopiaEnviadaMuestraElCreditoDelItan) {
    DeclaracionEnviable();
    Modifica([this](FrmQVH& w) {
        Responde(w, "OptItan", 1);
        // The annex takes the ITAN typed in 279: the user agrees.
        mensajes_->Limpia();
        mensajes_->Responde(Msg::RSi);
        Responde(w, "OptItanAnexo", 1);
        EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("la casilla 279"))) << mensajes_->Textos().toStdString();
        auto* credito = w.findChild<QAbstractButton*>(QStringLiteral("chkItanPagos(1)"));
        AlFrente(credito);
        Pulsa(&w, QStringLiteral("chkItanPagos(1)"));
        AlMostrarAsistente(QStringLiteral("FrmAnexo126"), "TxtUtilSaldo(1)", QStringLiteral("300"));
        Enter(w, 126);
        ASSERT_EQ(w.txtValor(126)->text(), QStringLiteral("(300)"));
        // What is owed is less by the credit: all of it paid.
        Casilla(w, 180, w.txtValor(146)->text());
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_EQ(Filas(QStringLiteral("SELECT estado FROM CAB WHERE doc_id_d = ?"), {kRuc}), QStringList{"0"});
    const Anfitrion::ResultadoEnvio envio = Envia(2, 9);
    ASSERT_FALSE(envio.correl.isEmpty());
    MDIFrm principal;
    AlMostrar(QStringLiteral("FrmContAbrirEnv"), [&](QDialog* lista) {
        AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), [&](FrmQVH& w) {
            EXPECT_EQ(w.txtValor(126)->text(), QStringLiteral("(300)"));
            auto* credito = w.findChild<QAbstractButton*>(QStringLiteral("chkItanPagos(1)"));
            EXPECT_TRUE(credito->isChecked());
            EXPECT_FALSE(credito->isEnabled());
            AlMostrar(QStringLiteral("FrmAnexo126"), [](QDialog* a) {
                EXPECT_EQ(Hijo<QLineEdit>(a, QStringLiteral("TxtUtilSaldo(1)"))->text(), QStringLiteral("300"));
                Pulsa(a, QStringLiteral("cmdCerrar"));
            });
            Enter(w, 126);
            // A key in a casilla counts as a change, even on a sent copy: leaving
            // asks, and "No" leaves without registering an order number.
            mensajes_->Responde(Msg::RNo);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
        EligeEnviada(lista);
        Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
    });
    principal.Ejecuta(QStringLiteral("mnuRegistrar"));
    EXPECT_EQ(Filas(QStringLiteral("SELECT per_pag, saluti FROM HACTA WHERE doc_id_d = ? AND tipo_asist = '7'"), {kRuc}),
              QStringList{"201901|300"});
}

}  // namespace

namespace {

// The order number registered with casilla 806 shows again when the copy is
// reopened; registered once more without it, casilla 806 leaves the copy.
TEST_F(EnvioRecuperacion, ElNumeroDeOrdenYLaCasilla806SeVuelvenARegistrar) {
    DeclaracionEnviable();
    const Anfitrion::ResultadoEnvio envio = Envia(2, 9);
    ASSERT_FALSE(envio.correl.isEmpty());
    MDIFrm principal;
    const QString c806 = QStringLiteral("SELECT i_valor FROM HDET WHERE doc_id_d = ? AND casilla = '806'");
    const auto registra = [&](const QString& ordenVisto, const QString& c806Visto, const QString& c806Nuevo) {
        AlMostrar(QStringLiteral("FrmContAbrirEnv"), [&](QDialog* lista) {
            AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), [&](FrmQVH& w) {
                EXPECT_EQ(w.TxtNumOrdenE[0]->text(), ordenVisto);
                EXPECT_EQ(w.TxtNumOrdenE[1]->text(), c806Visto);
                Orden(w, envio.numeroOrden);
                w.TxtNumOrdenE[1]->setFocus();
                w.TxtNumOrdenE[1]->selectAll();
                if (c806Nuevo.isEmpty()) QTest::keyClick(w.TxtNumOrdenE[1], Qt::Key_Delete);
                else QTest::keyClicks(w.TxtNumOrdenE[1], c806Nuevo);
                mensajes_->Limpia();
                Pulsa(&w, QStringLiteral("CmdGrabar"));
                EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("fue registrado satisfactoriamente"))) << mensajes_->Textos().toStdString();
                if (w.isVisible()) Pulsa(&w, QStringLiteral("CmdCancelar"));
            });
            EligeEnviada(lista);
            Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
        });
        principal.Ejecuta(QStringLiteral("mnuRegistrar"));
    };
    registra(QString(), QString(), QStringLiteral("12"));
    EXPECT_EQ(Filas(c806, {kRuc}), QStringList{"12"});
    registra(envio.numeroOrden, QStringLiteral("12"), QString());
    EXPECT_EQ(Filas(c806, {kRuc}), QStringList());
    EXPECT_EQ(Filas(QStringLiteral("SELECT norden FROM HCAB WHERE doc_id_d = ?"), {kRuc}), QStringList{envio.numeroOrden});
}

}  // namespace

namespace {

// A return rectifying the ITF only, with its payments typed on the ITF page
// and the tax paid, has nothing left to answer and can be sent.
TEST_F(EnvioRecuperacion, LaRectificatoriaDelItfSoloEsConsistente) {
    DeclaracionEnviable();
    Envia(2, 9);
    Modifica([this](FrmQVH& w) {
        Responde(w, "OptRectifica", 1);
        AlFrente(w.ChkITF);
        Pulsa(&w, QStringLiteral("ChkITF"));
        Casilla(w, 155, QStringLiteral("200000"));
        Casilla(w, 156, QStringLiteral("150000"));
        w.txtValor(156)->clearFocus();
        EXPECT_EQ(w.txtValor(165)->text(), QStringLiteral("2"));
        Casilla(w, 181, w.txtValor(165)->text());
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdValidar"));
        EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("no presenta inconsistencias"))) << mensajes_->Textos().toStdString();
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT estado, rectifica FROM CAB WHERE doc_id_d = ?"), {kRuc}), QStringList{"0|1"});
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? AND casilla IN ('160', '165', '181') ORDER BY 1"), {kRuc}),
              (QStringList{"160|2", "165|2", "181|2"}));
    VerificadorSinHallazgos();
    EXPECT_EQ(Envia(9, 8).correl, QStringLiteral("002"));
}

}  // namespace

namespace {

// "Eliminar" of a sent copy takes that copy out of every history table and
// leaves the other copy and the working return as they were.
TEST_F(EnvioRecuperacion, EliminarUnaCopiaEnviadaDejaLaOtra) {
    DeclaracionEnviable();
    const Anfitrion::ResultadoEnvio primero = Envia(2, 9);
    const Anfitrion::ResultadoEnvio segundo = Envia(3, 11);
    ASSERT_EQ(segundo.correl, QStringLiteral("002"));
    const QStringList trabajo = Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla"));
    const int filasCopia = Cuenta(QStringLiteral("SELECT count(*) FROM HDET WHERE correl = '002'"));
    MDIFrm principal;
    AlMostrar(QStringLiteral("FrmContAbrirEnv"), [&](QDialog* lista) {
        auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
        ASSERT_EQ(grd->Filas(), 2);
        EligeFila(grd, grd->Columnas().value(6), primero.control);
        mensajes_->Responde(Msg::RSi);
        Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
        EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("¿Confirma que va a eliminar"))) << mensajes_->Textos().toStdString();
        EXPECT_EQ(grd->Filas(), 1);
        Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
    });
    principal.Ejecuta(QStringLiteral("mnuEliminar1"));
    EXPECT_EQ(Filas(QStringLiteral("SELECT correl FROM HCAB")), QStringList{"002"});
    for (const char* tabla : {"HDET", "HACTA", "HFQVGSOCIOS"})
        EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE correl = '001'").arg(QLatin1String(tabla))), 0) << tabla;
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM HDET WHERE correl = '002'")), filasCopia);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM HFQVGSOCIOS WHERE correl = '002'")), 2);
    EXPECT_EQ(Filas(QStringLiteral("SELECT casilla, i_valor FROM DET ORDER BY casilla")), trabajo);
}

}  // namespace

namespace {

// "Imprimir" of the sent returns prints the copy as it was sent, not the
// working return changed since; "Imprimir" of the returns prints the latter.
class EnvioImpreso : public EnvioRecuperacion {
protected:
    void SetUp() override {
        EnvioRecuperacion::SetUp();
        QDir().mkpath(sRutaRpt);
        Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("declaracion.pdf"));
    }
    void TearDown() override {
        Impresion::FijaArchivoPdf(QString());
        bHistoricoImpresion = false;  // the menu leaves it set for the next print
        EnvioRecuperacion::TearDown();
    }
    // "Imprimir" of the main menu's returns or sent returns: the only row
    // picked and printed.
    QString Imprime(bool enviadas) {
        QString texto;
        AlMostrar(QStringLiteral("FrmTipPrnR"), [&texto](QDialog* d) {
            auto* g = Hijo<QTableView>(d, QStringLiteral("grdContrib"));
            ASSERT_NE(g, nullptr);
            ASSERT_EQ(g->model()->rowCount(), 1);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 0)).center());
            Pulsa(d, QStringLiteral("CmdImprimir(1)"));
            QStringList l;
            EXPECT_TRUE(TextoWin::LeeLineas(QDir(sRutaRpt).filePath(sArchivoSalida), &l)) << sArchivoSalida.toStdString();
            texto = l.join(u'\n');
            Pulsa(d, QStringLiteral("CmdImprimir(2)"));
        });
        MDIFrm principal;
        principal.Ejecuta(enviadas ? QStringLiteral("mnuImprimir1") : QStringLiteral("mnuImprimir"));
        return texto;
    }
};

TEST_F(EnvioImpreso, LaCopiaEnviadaSeImprimeComoSeEnvio) {
    DeclaracionEnviable();
    Envia(2, 9);
    // The working return's sales grow by another part after the send.
    Modifica([this](FrmQVH& w) {
        AlMostrarAsistente(QStringLiteral("frmPerGan2015"), "TxtMonto(1)", QStringLiteral("15678"));
        Enter(w, 461);
        ASSERT_EQ(w.txtValor(461)->text(), QStringLiteral("45,678"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const QString trabajo = Imprime(false);
    EXPECT_TRUE(trabajo.contains(QStringLiteral("45,678|"))) << trabajo.toStdString();
    const QString enviada = Imprime(true);
    EXPECT_TRUE(enviada.contains(kRazon));
    EXPECT_TRUE(enviada.contains(QStringLiteral("30,000|")));
    EXPECT_FALSE(enviada.contains(QStringLiteral("45,678"))) << "the sent copy prints the working return";
}

}  // namespace
