#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QSqlDriver>
#include <QThread>
#include <QUrlQuery>
#include <cstring>

#include "ArranqueMorvel.h"
#include "FrmContAbrir.h"
#include "FrmContAbrirEnv.h"
#include "FrmQVH.h"
#include "Base.h"
#include "Entorno.h"
#include "Globales.h"
#include "InicioMorvel.h"
#include "MDIFrm.h"
#include "Pantalla.h"
#include "Reportes.h"
#include "Ventanas.h"
#include "cWindows.h"

namespace {

// ---------------------------------------------------------------- start-up refusals

struct CasoArranque {
    const char* nombre;
    std::vector<VentanaSuperior> ventanas;
    bool unico;
    const char* texto;  // nullptr: the main window opens
    const char* titulo;
    int icono;
};

const char* const kSinHost = "Debe ejecutar este módulo desde el Orvanto";
const char* const kTituloHost = "Error al ejecutar el módulo";

class Arranque_ : public PruebaSinBase, public ::testing::WithParamInterface<CasoArranque> {
protected:
    void TearDown() override {
        cWindows::FijaFuente({});
        Arranque::FijaCandado({});
        PruebaSinBase::TearDown();
    }
};

TEST_P(Arranque_, RehusaConElMensajeDelSistema) {
    const CasoArranque& c = GetParam();
    bool pidioCandado = false;
    cWindows::FijaFuente([&] { return std::optional<std::vector<VentanaSuperior>>(c.ventanas); });
    Arranque::FijaCandado([&] {
        pidioCandado = true;
        return c.unico;
    });
    EXPECT_EQ(Arranque::Main(), nullptr);
    EXPECT_EQ(pidioCandado, QString::fromUtf8(c.texto) != QString::fromUtf8(kSinHost))
        << "the host check comes first";
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), c.icono);
    EXPECT_FALSE(dbBase.EstaAbierta());
}

const VentanaSuperior kZov{1, "ZOV", true};

INSTANTIATE_TEST_SUITE_P(
    Casos, Arranque_,
    ::testing::Values(
        CasoArranque{"SinVentanas", {}, true, kSinHost, kTituloHost, Msg::Critico},
        CasoArranque{"Oculta", {{1, "ZOV", false}}, true, kSinHost, kTituloHost, Msg::Critico},
        CasoArranque{
            "OtraMayuscula", {{1, "Zov", true}, {2, "", true}}, true, kSinHost, kTituloHost, Msg::Critico},
        CasoArranque{"BlancoFinal", {{1, "ZOV ", true}}, true, kSinHost, kTituloHost, Msg::Critico},
        CasoArranque{"SinHostYaCorriendo", {}, false, kSinHost, kTituloHost, Msg::Critico},
        CasoArranque{"SegundaCopia",
                     {{3, "Otra", true}, kZov},
                     false,
                     "La Aplicación ya se encuentra en ejecución",
                     "Declaración Pago Anual Impuesto a la Renta",
                     Msg::Informacion}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------- the main window

class Principal : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        RegistraMainwinVentanas();
        dbBase.Cierra();  // the main window opens it itself
        MDIFrm::FijaFin([this] { ++fines_; });
        InicioMorvel::FijaAbridor([this](const QUrl& u) {
            abiertas_ << u;
            return true;
        });
    }
    void TearDown() override {
        MDIFrm::FijaFin({});
        InicioMorvel::FijaAbridor({});
        cWindows::FijaFuente({});
        Arranque::FijaCandado({});
        PruebaConBase::TearDown();
    }
    std::unique_ptr<MDIFrm> Arranca() {
        cWindows::FijaFuente([] { return std::optional<std::vector<VentanaSuperior>>({{7, "ZOV", true}}); });
        Arranque::FijaCandado([] { return true; });
        return std::unique_ptr<MDIFrm>(Arranque::Main());
    }
    int Filas044() {
        BaseDatos b;
        b.Abre(RutaBase());
        return b.Valor("SELECT count(*) FROM PARAM WHERE Numero='044' AND Argumento IN ('101','102')")
            .toInt();
    }
    int fines_ = 0;
    QList<QUrl> abiertas_;
};

TEST_F(Principal, CargaConTituloMenusYBarra) {
    auto w = Arranca();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(),
              " QVZ Declaración Pago Anual Impuesto a la Renta 2019 3ra. Categoría e ITF - v 1.0");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    QStringList menus;
    for (QAction* a : w->menuBar()->actions()) {
        QString linea = a->text();
        if (a->menu())
            for (QAction* i : a->menu()->actions())
                linea += u'|' + (i->isSeparator() ? QStringLiteral("-") : i->text());
        menus << linea;
    }
    EXPECT_EQ(menus, (QStringList{
                         "&Declaraciones|&Nueva|&Modificar|&Eliminar|-|&Imprimir|-|&Salir",
                         "Declaraciones &Enviadas|&Registrar número de orden|&Eliminar|-|&Recuperar "
                         "Declaración|-|&Imprimir",
                         "&Consultas|&Bancos|&Paises|&UIT",
                         "&Ayuda|&Contenido|-|Acerca &de ZOV",
                         "&Verificar Versión",
                     }));
    QStringList botones;
    for (QAction* a : w->tlbMenu->actions()) botones << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(botones, (QStringList{"Nueva", "Modificar", "Eliminar", "Imprimir", "Salir", "-", "Num. Orden",
                                    "-", "-", "Ayuda"}));
    EXPECT_EQ(w->BarradeEstadoZOV1->periodo_ejercicio(), "2019");
    EXPECT_EQ(w->BarradeEstadoZOV1->formulario(), "0QVZ");
    EXPECT_EQ(w->BarradeEstadoZOV1->numdoc(), "");
    EXPECT_EQ(w->BarradeEstadoZOV1->esruc(), 1);
    EXPECT_TRUE(dbBase.EstaAbierta());
    EXPECT_FALSE(bRecuperar);
    w->close();
}

// The start opens the database once, ahead of the load, and the load works
// on that connection; the window's close box releases it.
TEST_F(Principal, ArrancaConUnaSolaConexionQueLaCargaUsa) {
    const qsizetype antes = QSqlDatabase::connectionNames().size();
    auto w = Arranca();
    ASSERT_TRUE(w);
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), antes + 1);
    EXPECT_EQ(dbBase.Ruta(), RutaBase());
    EXPECT_EQ(dbBase.Conexion().driver()->thread(), QThread::currentThread());
    EXPECT_EQ(Filas044(), 2);
    w->close();
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), antes);
}

TEST_F(Principal, FilasDel044HastaSalir) {
    auto w = Arranca();
    EXPECT_EQ(dbBase.Valor("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento='101'").toString(),
              "CARNET DE IDENTIDAD            CARNET IDE. 5 12 111111 07 "
              "111111111111111111111111111111111111111111011                      1 0 0");
    EXPECT_EQ(dbBase.Valor("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento='102'").toString(),
              "PERMISO TEMPORAL TRAB          PTP         5 12 111111 07 "
              "111111111111111111111111111111111111111111011                      1 0 0");
    EXPECT_EQ(
        dbBase.Valor("SELECT Correl_param FROM PARAM WHERE Numero='044' AND Argumento='102'").toString(),
        "000");
    w->close();  // the close box keeps them
    EXPECT_EQ(fines_, 1);
    EXPECT_FALSE(dbBase.EstaAbierta());
    EXPECT_EQ(Filas044(), 2);

    // The next start finds them and updates them.
    {
        BaseDatos b;
        b.Abre(RutaBase());
        b.Ejecuta("UPDATE PARAM SET Funcion='VIEJO' WHERE Numero='044' AND Argumento='101'");
    }
    auto w2 = Arranca();
    EXPECT_TRUE(dbBase.Valor("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento='101'")
                    .toString()
                    .startsWith("CARNET DE IDENTIDAD"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    w2->Ejecuta("mnuSalir");  // "Salir" deletes them
    EXPECT_EQ(fines_, 2);
    EXPECT_EQ(Filas044(), 0);
}

// The busy pointer of a command lasts until its window has loaded: each
// window shows the normal pointer, however it was reached.
TEST_F(Principal, CadaVentanaCargadaMuestraElPunteroNormal) {
    auto w = Arranca();
    RegistraDeclaracionVentanas();
    const QString ruc = "20102345674";
    dbBase.Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, '2019', "
                   "'0QVZ', 0, '1')", {ruc});
    dbBase.Ejecuta("INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, estado, norden, fec_env, control) "
                   "VALUES (6, ?, '2019', '0QVZ', '001', 0, 12345678, '2020-04-01', '1')", {ruc});
    QStringList vistas;
    Ventanas::FijaMostrador([&](QDialog* d) {
        const QString nombre = d->objectName();
        vistas << nombre + (QApplication::overrideCursor() ? QStringLiteral(":ocupado") : QString());
        if (auto* lista = qobject_cast<FrmContAbrir*>(d)) lista->CmdOpciones_Click(0);
        if (auto* enviadas = qobject_cast<FrmContAbrirEnv*>(d)) enviadas->CmdOpciones_Click(bRecuperar ? 2 : 0);
    });
    for (const char* orden : {"mnuNueva", "mnuModificar", "mnuRegistrar", "Recuperar", "mnuAcercade"}) {
        vistas.clear();
        w->Ejecuta(QString::fromLatin1(orden));
        EXPECT_FALSE(QApplication::overrideCursor()) << orden;
        for (const QString& v : vistas) EXPECT_FALSE(v.endsWith(":ocupado")) << orden << " " << v.toStdString();
        EXPECT_TRUE(vistas.contains(QString::fromLatin1(std::strcmp(orden, "mnuAcercade") ? "FrmQVH" : "frmAcercade")))
            << orden << " " << vistas.join(' ').toStdString();
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    Ventanas::FijaMostrador([](QDialog*) {});
    w->close();
}

// The windows laid out by their contents centre themselves over the main
// window as the others do, by the size they are shown with.
TEST_F(Principal, AcercaDeRecuperarEImprimirSeCentranSobreLaPrincipal) {
    auto w = Arranca();
    w->setGeometry(200, 150, 900, 700);
    dbBase.Ejecuta("INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, estado, norden, fec_env, control) "
                   "VALUES (6, '20102345674', '2019', '0QVZ', '001', 0, 12345678, '2020-04-01', '1')");
    QMap<QString, QPoint> vistas;  // where each window stands, against where centring puts it
    Ventanas::FijaMostrador([&](QDialog* d) {
        d->show();
        // Half the difference, rounded down: a window wider than the main one sticks out as much on each side.
        const auto mitad = [](int d) { return d >= 0 ? d / 2 : -((1 - d) / 2); };
        vistas[d->objectName()] = d->pos() - QPoint(w->x() + mitad(w->width() - d->width()),
                                                     w->y() + mitad(w->height() - d->height()));
        if (auto* enviadas = qobject_cast<FrmContAbrirEnv*>(d)) enviadas->CmdOpciones_Click(0);
        d->hide();
    });
    RegistraReportesVentanas();
    w->Ejecuta("mnuAcercade");
    w->Ejecuta("Recuperar");
    w->Ejecuta("mnuImprimir");
    for (const char* nombre : {"frmAcercade", "FrmRecuperar", "FrmContAbrirEnv", "FrmTipPrnR"}) {
        ASSERT_TRUE(vistas.contains(nombre)) << nombre;
        EXPECT_EQ(vistas[nombre], QPoint(0, 0)) << nombre;
    }
    Ventanas::FijaMostrador([](QDialog*) {});
    w->close();
}

// The list of working returns shows every column, each with its heading,
// inside the main window.
TEST_F(Principal, LaListaDeTrabajoCabeEnLaPrincipalConSusColumnas) {
    auto w = Arranca();
    dbBase.Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, '20102345674', "
                   "'2019', '0QVZ', 0, '1')");
    bool vista = false;
    Ventanas::FijaMostrador([&](QDialog* d) {
        auto* lista = qobject_cast<FrmContAbrir*>(d);
        if (!lista) return;
        vista = true;
        d->show();
        EXPECT_LE(d->width(), w->width());
        EXPECT_LE(d->height(), w->height());
        QHeaderView* h = lista->grdContrib->horizontalHeader();
        EXPECT_LE(h->length(), lista->grdContrib->viewport()->width());
        for (int c = 0; c < lista->grdContrib->model()->columnCount(); ++c)
            EXPECT_FALSE(lista->grdContrib->model()->headerData(c, Qt::Horizontal).toString().isEmpty()) << c;
        d->hide();
    });
    w->Ejecuta("mnuModificar");
    EXPECT_TRUE(vista);
    Ventanas::FijaMostrador([](QDialog*) {});
    w->close();
}

// On a small screen (800 x 600 less a top bar and a panel) the main window
// opens inside the available area, frame included, its menu and toolbar in
// view.
TEST_F(Principal, LaPrincipalAbreDentroDelAreaDeUnaPantallaPequena) {
    const QRect area(0, 28, 800, 600 - 28 - 40);
    Pantalla::FijaArea([area] { return area; });
    auto w = Arranca();
    ASSERT_TRUE(w);
    EXPECT_TRUE(area.contains(w->frameGeometry()));
    EXPECT_TRUE(w->menuBar()->isVisible());
    Pantalla::FijaArea({});
    w->close();
}

// Both print lists, of registered and of sent returns, open wide enough to
// show every column whole, its heading included, with no scrolling sideways.
TEST_F(Principal, LasListasDeDeclaracionesMuestranSusColumnasEnteras) {
    auto w = Arranca();
    dbBase.Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, '20102345674', "
                   "'2019', '0QVZ', 0, '1')");
    dbBase.Ejecuta("INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, estado, norden, fec_env, control) "
                   "VALUES (6, '20102345674', '2019', '0QVZ', '001', 0, 12345678, '2020-04-01', '1')");
    QStringList vistas;
    Ventanas::FijaMostrador([&](QDialog* d) {
        auto* g = d->findChild<QTableView*>(QStringLiteral("grdContrib"));
        ASSERT_NE(g, nullptr);
        d->show();
        vistas << d->windowTitle();
        SCOPED_TRACE(d->windowTitle().toStdString());
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        QHeaderView* h = g->horizontalHeader();
        EXPECT_GE(h->count(), 4);
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c)) continue;
            SCOPED_TRACE(g->model()->headerData(c, Qt::Horizontal).toString().toStdString());
            EXPECT_GE(h->sectionViewportPosition(c), 0);
            EXPECT_LE(h->sectionViewportPosition(c) + h->sectionSize(c), g->viewport()->width());
            EXPECT_LE(h->sectionSizeHint(c), h->sectionSize(c)) << "its heading is cut";
        }
        d->hide();
    });
    RegistraReportesVentanas();
    w->Ejecuta("mnuImprimir");
    w->Ejecuta("mnuImprimir1");
    w->Ejecuta("mnuRegistrar");  // the list of sent returns, eight columns
    EXPECT_EQ(vistas, (QStringList{"Imprimir Declaraciones", "Imprimir Declaraciones Enviadas", "Registrar número de orden"}));
    Ventanas::FijaMostrador([](QDialog*) {});
    w->close();
}

TEST_F(Principal, VersionDesdeElParametro856) {
    struct Caso {
        const char* funcion;  // nullptr: no row
        const char* version;
        const char* fecha;
        const char* f;
    } casos[] = {{nullptr, "1.0", "01/01/2019", "01012019"},
                 {"1.2 15/03/2020", "1.2", "15/03/2020", "15032020"}};
    for (const Caso& c : casos) {
        {
            BaseDatos b;
            b.Abre(RutaBase());
            b.Ejecuta("DELETE FROM PARAM WHERE Numero='856'");
            if (c.funcion)
                b.Ejecuta("INSERT INTO PARAM VALUES('856','0QVZ',?,'0')", {QString::fromLatin1(c.funcion)});
        }
        auto w = Arranca();
        EXPECT_EQ(sVersion, c.version);
        EXPECT_EQ(sFechaVersion, c.fecha);
        abiertas_.clear();
        w->Ejecuta("Verificar");
        ASSERT_EQ(abiertas_.size(), 1);
        const QUrl u = abiertas_[0];
        const QUrlQuery q(u);
        EXPECT_EQ(u.path(), "/zov/zovdown/independientes/independientes.htm");
        EXPECT_EQ(q.queryItemValue("p"), "0QVZ");
        EXPECT_EQ(q.queryItemValue("v"), c.version);
        EXPECT_EQ(q.queryItemValue("f"), c.f);
        EXPECT_EQ(u.fragment(), "pQVZ");
        w->close();
    }
}

TEST_F(Principal, AyudaAbreElArchivoONombraElQueFalta) {
    auto w = Arranca();
    const QString ruta = Carpeta() + "0QVZ/KvQVZ.hlp";
    w->tlbMenu_ButtonClick(10);
    EXPECT_TRUE(abiertas_.isEmpty());
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.contains(ruta)) << mensajes_->Textos().toStdString();

    QDir().mkpath(Carpeta() + "0QVZ");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    w->Ejecuta("mnuContenido");
    ASSERT_EQ(abiertas_.size(), 1);
    EXPECT_EQ(abiertas_[0], QUrl::fromLocalFile(ruta));

    InicioMorvel::FijaAbridor([](const QUrl&) { return false; });
    w->Ejecuta("mnuContenido");
    EXPECT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_TRUE(mensajes_->mensajes[1].texto.contains(ruta));
    w->close();
}

TEST_F(Principal, VerificarVersionSinNavegadorLoDice) {
    auto w = Arranca();
    InicioMorvel::FijaAbridor([](const QUrl&) { return false; });
    w->Ejecuta("Verificar");
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Verificar Versión");
    EXPECT_TRUE(mensajes_->mensajes[0].texto.contains("/zov/zovdown/independientes/independientes.htm?p=0QVZ"))
        << mensajes_->Textos().toStdString();
    w->close();
}

TEST_F(Principal, MenusAbrenSusVentanasConSuModo) {
    auto w = Arranca();
    QStringList abiertas;
    Ventanas::FijaMostrador([&](QDialog* d) { abiertas << d->objectName() + u':' + d->windowTitle(); });
    struct Caso {
        const char* item;
        QStringList ventanas;
    } casos[] = {
        {"mnuNueva",
         {"Dialog_Inicial:" + w->windowTitle()}},  // then the declaration window, not in this build
        {"mnuModificar", {"Dialog_Inicial:" + w->windowTitle(), "FrmContAbrir:Modificar Declaraciones"}},
        {"mnuEliminar", {"FrmContAbrir:Eliminar Declaraciones"}},
        {"mnuRegistrar", {"FrmContAbrirEnv:Registrar número de orden"}},
        {"mnuEliminar1", {"FrmContAbrirEnv:Eliminar Declaraciones Enviadas"}},
        {"Recuperar", {"FrmContAbrirEnv:Recuperar Declaraciones Enviadas"}},
        {"mnuDocIdent", {"FrmConsultas:Bancos"}},
        {"mnupais", {"FrmConsultas:Paises"}},
        {"mnuUIT", {"FrmConsultas:UIT"}},
        {"mnuAcercade", {"frmAcercade:Acerca de ZOV "}},
    };
    for (const Caso& c : casos) {
        abiertas.clear();
        w->Ejecuta(QString::fromLatin1(c.item));
        EXPECT_EQ(abiertas, c.ventanas) << c.item;
        EXPECT_FALSE(bRecuperar);
    }
    Ventanas::FijaMostrador([](QDialog*) {});
    w->close();
}

TEST_F(Principal, VentanasAunNoConstruidasAvisanYSeparadoresNoHacenNada) {
    auto w = Arranca();
    w->Ejecuta("mnuNueva");      // the declaration window
    w->Ejecuta("mnuImprimir1");  // the print dialog
    EXPECT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_TRUE(bHistoricoImpresion);
    mensajes_->Limpia();
    w->BarradeEstadoZOV1->setRazonsocial("ALFA");
    for (int i : {6, 8, 9}) w->tlbMenu_ButtonClick(i);
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_EQ(w->BarradeEstadoZOV1->razonsocial(), "ALFA");
    w->close();
}

TEST_F(Principal, ElPunteroSobreElFondoBorraElNombre) {
    auto w = Arranca();
    const auto mueve = [&](QWidget* sobre) {
        w->BarradeEstadoZOV1->setRazonsocial("ALFA");
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(sobre, &e);
        return w->BarradeEstadoZOV1->razonsocial();
    };
    const auto boton = [&](int i) {
        return w->tlbMenu->widgetForAction(
            w->tlbMenu->findChild<QAction*>(QStringLiteral("tlbMenu(%1)").arg(i)));
    };
    EXPECT_EQ(mueve(w->findChild<QWidget*>("Picture2")), "");
    EXPECT_EQ(mueve(w->findChild<QWidget*>("imgFondo")), "");
    EXPECT_EQ(mueve(w->tlbMenu), "");
    EXPECT_EQ(mueve(boton(1)), "ALFA");
    EXPECT_EQ(mueve(boton(4)), "ALFA");
    EXPECT_EQ(mueve(boton(5)), "");
    EXPECT_EQ(mueve(boton(10)), "");
    w->close();
}

}  // namespace
