// An importer as the user reaches it: the "&Importar" button of a grid of
// the declaration window, the file picked in the importer's list, "&Aceptar";
// the rows in the grid, saved with the return and back when it is reopened.
// A file with a refused line keeps its accepted lines and shows the report.
#include <QAction>
#include <QDir>
#include <QFile>

#include "Recorrido.h"
#include "frmPreview.h"
#include "importacion/VentanaImportacion.h"

namespace {

const QString kR1 = QStringLiteral("20456789014");
const QString kR2 = QStringLiteral("10123456781");

class Importacion : public Recorrido {
protected:
    static QString Archivo(const char* tipo = "GASTOSREP") {
        return QStringLiteral("0QVZ2019") + kRuc + QString::fromLatin1(tipo) + QStringLiteral(".TXT");
    }
    void Escribe(const QByteArray& texto, const char* tipo = "GASTOSREP") { EscribeDatos(Archivo(tipo), texto); }
    // A grid's "&Importar": the file clicked in the importer's list, then "&Aceptar" (and "&Salir" when it stays open).
    void Importa(FrmQVH& w, const char* importador = "frmImportarGastoPresent", const char* tipo = "GASTOSREP",
                 const char* boton = "cmdgastopresent(0)", const char* grilla = "grdgastosPresent") {
        const QString archivo = Archivo(tipo);
        AlMostrar(QString::fromLatin1(importador), [archivo](QDialog* d) { ImportaArchivo(d, archivo); });
        AlFrente(w.findChild<Grilla*>(QString::fromLatin1(grilla)));
        Pulsa(&w, QString::fromLatin1(boton));
    }
    static QStringList Vista(Grilla* g) {
        QStringList r;
        for (int i = 0; i < g->Filas(); ++i) r << g->Texto(i, QStringLiteral("nro_doc")) + u'|' + g->Texto(i, QStringLiteral("mto_anual"));
        r.sort();
        return r;
    }
};

TEST_F(Importacion, LosSociosImportadosSeGrabanYVuelven) {
    DeclaracionGuardada();
    Escribe("1|1|11111111|Socio Uno|01/01/1980||60|01/01/2000|\r\n1|1|22222222|Socio Dos|01/01/1981||40|01/01/2000|\r\n",
            "SOCIOS");
    Modifica([&](FrmQVH& w) {
        Importa(w, "frmImportarSocios", "SOCIOS", "cmdSocios(3)", "grdPricipalesSocios");
        EXPECT_TRUE(mensajes_->Contiene(QStringLiteral("Carga satisfactoria "))) << mensajes_->Textos().toStdString();
        EXPECT_EQ(w.findChild<Grilla*>(QStringLiteral("grdPricipalesSocios"))->Filas(), 2);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT nro_doc_socio, des_nom_razon, porcentaje FROM FQVGSOCIOS ORDER BY 1")),
              (QStringList{"11111111|SOCIO UNO|60.00", "22222222|SOCIO DOS|40.00"}));
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.findChild<Grilla*>(QStringLiteral("grdPricipalesSocios"))->Filas(), 2);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

TEST_F(Importacion, LosAlquileresImportadosSeGrabanYVuelven) {
    DeclaracionGuardada();
    Escribe(("6|" + kR1 + "|1500|1|1|ABC123|\r\n1|12345678|900|2|||\r\n").toUtf8(), "ALQUILERES");
    QStringList vistas;
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptAlquileres", 1);
        Importa(w, "frmImportarGastoPresent", "ALQUILERES", "cmdAlquileres(3)", "grdAlquileres");
        EXPECT_TRUE(mensajes_->Contiene(QStringLiteral("Carga satisfactoria"))) << mensajes_->Textos().toStdString();
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdAlquileres"));
        ASSERT_EQ(g->Filas(), 2);
        for (int i = 0; i < g->Filas(); ++i) vistas << g->Texto(i, QStringLiteral("nro_doc")) + u'|' + g->Texto(i, QStringLiteral("mto_alquiler"));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT tipo_doc, nro_doc, mto_alquiler, tip_bien FROM FQVUALQUILER ORDER BY nro_doc")),
              (QStringList{"1|12345678|900|2", "6|" + kR1 + "|1500|1"}));
    Modifica([&](FrmQVH& w) {
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdAlquileres"));
        QStringList r;
        for (int i = 0; i < g->Filas(); ++i) r << g->Texto(i, QStringLiteral("nro_doc")) + u'|' + g->Texto(i, QStringLiteral("mto_alquiler"));
        EXPECT_EQ(r, vistas);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// Whatever changes a grid's work table (an import, a delete) changes the
// return: "Salir" asks, and the answer decides what the reopened return
// holds. A rented good's class is stored in two digits and named in the grid
// for every row, one stored in one digit too.
TEST_F(Importacion, UnaImportacionOUnBorradoHacenPreguntarAlSalir) {
    const QString pregunta = QStringLiteral("¿La declaración ha sido modificada, desea guardar los cambios?");
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptAlquileres", 1);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    // A rental stored before in one digit.
    InsertaRellenando("FQVUALQUILER", {{"tip_doc_d", 6}, {"doc_id_d", kRuc}, {"periodo", "2019"}, {"formulario", "0QVZ"},
                                       {"correl_pred", 1}, {"tipo_doc", 6}, {"nro_doc", kR2}, {"mto_alquiler", "300"},
                                       {"tip_bien", 3}, {"des_bien", "1"}, {"cnumero", "000000"}});
    Escribe(("6|" + kR1 + "|1500|1|1|ABC123|\r\n1|12345678|900|2|||\r\n").toUtf8(), "ALQUILERES");
    const auto clases = [](FrmQVH& w) {
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdAlquileres"));
        QStringList r;
        for (int i = 0; i < g->Filas(); ++i) r << g->Texto(i, QStringLiteral("nro_doc")) + u'|' + g->Texto(i, QStringLiteral("sTip")).trimmed();
        r.sort();
        return r;
    };
    const QStringList tres = {kR2 + "|Concesión Minera", "12345678|", kR1 + "|Vehículos"};
    Modifica([&](FrmQVH& w) {
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        EXPECT_FALSE(mensajes_->Contiene(pregunta)) << "nothing changed yet";
    });
    Modifica([&](FrmQVH& w) {
        Importa(w, "frmImportarGastoPresent", "ALQUILERES", "cmdAlquileres(3)", "grdAlquileres");
        EXPECT_EQ(clases(w), tres);
        mensajes_->Limpia();
        mensajes_->Responde(Msg::RSi);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        EXPECT_TRUE(mensajes_->Contiene(pregunta)) << mensajes_->Textos().toStdString();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT nro_doc, tip_bien, ifnull(des_bien, '') FROM FQVUALQUILER ORDER BY nro_doc")),
              (QStringList{kR2 + "|3|1", "12345678|2|", kR1 + "|1|01"}));
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(clases(w), tres);
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdAlquileres"));
        AlFrente(g);
        EligeFila(g, QStringLiteral("nro_doc"), kR1);
        mensajes_->Responde(Msg::RSi);
        Pulsa(&w, QStringLiteral("cmdAlquileres(2)"));
        ASSERT_EQ(g->Filas(), 2);
        mensajes_->Limpia();
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        EXPECT_TRUE(mensajes_->Contiene(pregunta)) << mensajes_->Textos().toStdString();
    });
    // Leaving unsaved keeps the stored rental.
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(clases(w), tres);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

TEST_F(Importacion, LoImportadoSeGrabaYVuelveYUnaLineaMalaDejaLasBuenas) {
    DeclaracionGuardada();
    Escribe((kR1 + "|Empresa Uno|1500|\r\n" + kR2 + "|JUAN PEÑA|200|\r\n").toUtf8());
    const QStringList importadas = {kR2 + "|200", kR1 + "|1,500"};
    Modifica([&](FrmQVH& w) {
        Importa(w);
        EXPECT_TRUE(mensajes_->Contiene(QStringLiteral("Carga satisfactoria"))) << mensajes_->Textos().toStdString();
        EXPECT_EQ(Vista(w.findChild<Grilla*>(QStringLiteral("grdgastosPresent"))), importadas);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT nro_doc, des_razon, mto_anual FROM FQVTGASREP ORDER BY nro_doc")),
              (QStringList{kR2 + "|JUAN PEÑA|200", kR1 + "|EMPRESA UNO|1500"}));
    // A file with one refused line: the update of the other is kept, the report is shown.
    Escribe((kR1 + "|Nueva|10|\r\n" + kR2 + "|Otra|0|\r\n").toUtf8());
    Modifica([&](FrmQVH& w) {
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdgastosPresent"));
        EXPECT_EQ(Vista(g), importadas);
        mostradas.clear();
        Importa(w);
        EXPECT_TRUE(mostradas.contains(QStringLiteral("frmPreview"))) << mostradas.join(u',').toStdString();
        EXPECT_FALSE(mensajes_->Contiene(QStringLiteral("Carga satisfactoria")));
        EXPECT_EQ(Vista(g), (QStringList{kR2 + "|200", kR1 + "|10"}));
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT nro_doc, des_razon, mto_anual FROM FQVTGASREP ORDER BY nro_doc")),
              (QStringList{kR2 + "|JUAN PEÑA|200", kR1 + "|NUEVA|10"}));
}

// A refused amount written with the minus sign a spreadsheet program writes
// (U+2212), in casilla 128's file imported from its assistant: the viewer
// shows the report's line with the value as the file had it, its minus as
// the dash the report holds ("–1 500"), never "?1 500".
TEST_F(Importacion, ElMenosDeUnImporteRechazadoSeVeEnElVisor) {
    DeclaracionGuardada();
    Escribe(
        "201901|\xE2\x88\x92"
        "1 500|||||\r\n201902|||||700|\r\n",
        "128");
    QStringList vistas;
    AlMostrar(QStringLiteral("frmPreview"), [&](QDialog* d) {
        auto* visor = qobject_cast<frmPreview*>(d);
        ASSERT_NE(visor, nullptr);
        for (const HojaPantalla& h : visor->Documento().hojas)
            for (const LineaMarcado& l : h.lineas)
                if (l.tipo == LineaMarcado::Texto && l.texto.contains(QLatin1String("1 500")))
                    vistas << l.texto.trimmed();
        d->findChild<QAction*>(QStringLiteral("tlbPrevia(5)"))->trigger();  // "Salir"
    });
    Modifica([&](FrmQVH& w) {
        AlMostrar(QStringLiteral("FrmAnexo128"), [&](QDialog* a) {
            AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                      [](QDialog* d) { ImportaArchivo(d, Archivo("128")); });
            Pulsa(a, QStringLiteral("CmdImportar"));
            Pulsa(a, QStringLiteral("cmdCerrar"));
        });
        Enter(w, 128);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(vistas, QStringList{QStringLiteral(
                          "201901        \u20131 500              El importe \u20131 500 no es "
                          "valido (campo 2, Utilización del saldo a favor).")});
}

}  // namespace
