// The detail list driven through its buttons against the royalties work table.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Entorno.h"
#include "Globales.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "VentanaLista.h"
#include "VentanasPrueba.h"
#include "Vb.h"

namespace {

const QString kRuc = QStringLiteral("20102345674");

// A window holding one list: its members as the declaration window has them.
class VentanaPrueba : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
public:
    QString sRuc = kRuc, sCorrel;
    bool bHistorico = false;
    Grilla* grilla;
    QPushButton* botones[3];
    QLabel* total;
    VentanaPrueba() {
        setWindowTitle(QStringLiteral("Declaración de prueba"));
        auto* v = new QVBoxLayout(this);
        grilla = new Grilla(this);
        v->addWidget(grilla);
        for (int i = 0; i < 3; ++i) {
            botones[i] = new QPushButton(QStringLiteral("b%1").arg(i), this);
            v->addWidget(botones[i]);
        }
        total = new QLabel(this);
        v->addWidget(total);
    }
};

DefListaDetalle Regalias() {
    DefListaDetalle d;
    d.tabla = QStringLiteral("TMPFQVGREGALIAS");
    d.origen = QStringLiteral("SELECT * FROM TMPFQVGREGALIAS");
    d.orden = QStringLiteral("num_documento, fec_contrato");
    d.columnas = {{"fec_contrato", "Fecha de Contrato", "dd/mm/yyyy"},
                  {"tip_documento", "Tipo Doc."},
                  {"num_documento", "Número Documento"},
                  {"mto_regalia", "Monto Devengado (S/ )", "###,###,###,###"}};
    d.listas = {{QStringLiteral("tip_documento"), [] { return ListaValores{{"6", "RUC"}, {"1", "DNI"}}; }}};
    d.columnaSeleccion = QStringLiteral("tip_doc_d");
    d.dialogo = QStringLiteral("frmDetalleRegalias");
    d.columnasDatos = {"tip_documento", "num_documento", "fec_contrato"};
    d.pregunta = QStringLiteral("Desea eliminar los datos de la regalía ?");
    d.borrados = {Borrado::Por(d.tabla, {"tip_documento", "num_documento", "fec_contrato"})};
    d.columnaTotal = QStringLiteral("mto_regalia");
    return d;
}

class PruebaLista : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        Ventanas::Registra(QStringLiteral("frmDetalleRegalias"), [] { return new VentanaRegistro; });
        VentanaRegistro::abiertas.clear();
        VentanaRegistro::alMostrar = nullptr;
        Ventanas::FijaMostrador([](QDialog* d) {
            if (auto* v = qobject_cast<VentanaRegistro*>(d)) v->Muestra();
        });
    }
    void TearDown() override {
        w_.reset();
        Ventanas::Quita(QStringLiteral("frmDetalleRegalias"));
        Ventanas::FijaMostrador([](QDialog*) {});
        PruebaConBase::TearDown();
    }
    static void Regalia(const QString& ruc, const QString& doc, const QString& fecha, const QString& monto) {
        Ejecuta(QStringLiteral("INSERT INTO TMPFQVGREGALIAS (tip_doc_d, doc_id_d, periodo, formulario, tip_documento, "
                               "num_documento, des_ape_nom, fec_contrato, mto_regalia, cnumero) "
                               "VALUES (6, ?, '2019', '0QVZ', 6, ?, 'BENEFICIARIO', ?, ?, '000000')"),
                {ruc, doc, fecha, monto});
    }
    static int Cuenta() {
        return dbBase.Valor(QStringLiteral("SELECT count(*) FROM TMPFQVGREGALIAS")).toInt();
    }
    ListaDetalle& Lista(DefListaDetalle d = Regalias()) {
        w_ = std::make_unique<VentanaPrueba>();
        // The grid owns its list.
        lista_ = new ListaDetalle(std::move(d), w_.get(), w_->grilla, {w_->botones[0], w_->botones[1], w_->botones[2]});
        lista_->FijaCajaTotal(w_->total);
        lista_->Enlaza();
        return *lista_;
    }
    std::unique_ptr<VentanaPrueba> w_;
    ListaDetalle* lista_ = nullptr;
};

TEST_F(PruebaLista, ShowsTheReturnsRowsWithCaptionsFormatsAndTheirExactTotal) {
    Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-03-15"), QStringLiteral("1000000"));
    Regalia(kRuc, QStringLiteral("20100000002"), QStringLiteral("2019-04-01"), QStringLiteral("234567"));
    Regalia(QStringLiteral("20999999999"), QStringLiteral("20100000003"), QStringLiteral("2019-04-01"), QStringLiteral("5"));
    ListaDetalle& l = Lista();
    EXPECT_EQ(l.Filas(), 2);
    EXPECT_EQ(l.FilaActual(), 0);
    EXPECT_EQ(l.Total(), QStringLiteral("1234567"));
    EXPECT_EQ(w_->total->text(), QStringLiteral("1,234,567"));
    Grilla* g = w_->grilla;
    EXPECT_EQ(g->Texto(0, QStringLiteral("fec_contrato")), QStringLiteral("15/03/2019"));
    EXPECT_EQ(g->Texto(0, QStringLiteral("tip_documento")), QStringLiteral("RUC"));
    EXPECT_EQ(g->Texto(0, QStringLiteral("mto_regalia")), QStringLiteral("1,000,000"));
    EXPECT_EQ(g->model()->headerData(g->Columna(QStringLiteral("num_documento")), Qt::Horizontal).toString(),
              QStringLiteral("Número Documento"));
    // Only the configured columns are shown, in their order; the key stays readable.
    EXPECT_TRUE(g->isColumnHidden(g->Columna(QStringLiteral("doc_id_d"))));
    EXPECT_EQ(g->horizontalHeader()->logicalIndex(0), g->Columna(QStringLiteral("fec_contrato")));
    EXPECT_EQ(g->horizontalHeader()->logicalIndex(3), g->Columna(QStringLiteral("mto_regalia")));
    EXPECT_EQ(l.Texto(QStringLiteral("doc_id_d")), kRuc);
}

TEST_F(PruebaLista, AnEmptyListShowsNoTotal) {
    Lista();
    EXPECT_EQ(lista_->Total(), QString());
    EXPECT_EQ(w_->total->text(), QString());
}

// The refusals: which notice, under which title, and whether a dialog opens.
struct CasoRechazo {
    const char* nombre;
    int boton;
    bool conFilas;
    std::function<void(DefListaDetalle&)> ajusta;
    const char* mensaje;  // "" none
    const char* titulo;
};

class Rechazos : public PruebaLista, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(Rechazos, ShowExactlyTheirNoticeAndOpenNothing) {
    const CasoRechazo& c = GetParam();
    if (c.conFilas) Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-03-15"), QStringLiteral("10"));
    DefListaDetalle d = Regalias();
    c.ajusta(d);
    Lista(std::move(d));
    lista_->Click(c.boton);
    EXPECT_TRUE(VentanaRegistro::abiertas.empty());
    if (*c.mensaje == 0) {
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        return;
    }
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_EQ(Cuenta(), c.conFilas ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    ListaDetalle, Rechazos,
    ::testing::Values(
        CasoRechazo{"ModificarSinFilasCalla", 1, false, [](DefListaDetalle&) {}, "", ""},
        CasoRechazo{"ModificarSinFilasAvisa", 1, false,
                    [](DefListaDetalle& d) { d.sinFilasModificar = {QStringLiteral("No existen datos para modificar.")}; },
                    "No existen datos para modificar.", "Error"},
        CasoRechazo{"ModificarSinFilasTituloVentana", 1, false,
                    [](DefListaDetalle& d) {
                        d.sinFilasModificar = {QStringLiteral(" No existen registros para modificar"), QString()};
                    },
                    " No existen registros para modificar", "Declaración de prueba"},
        CasoRechazo{"ModificarSinSeleccion", 1, true,
                    [](DefListaDetalle& d) {
                        d.columnaSeleccion = QStringLiteral("des_ape_nom");
                        d.seleccionModificar = {QStringLiteral("Tiene que seleccionar el registro a modificar.")};
                        dbBase.Ejecuta(QStringLiteral("UPDATE TMPFQVGREGALIAS SET des_ape_nom = ''"));
                    },
                    "Tiene que seleccionar el registro a modificar.", "Error"},
        CasoRechazo{"EliminarSinFilasPideSeleccion", 2, false, [](DefListaDetalle&) {},
                    "Tiene que seleccionar registro a eliminar.", "Error"},
        CasoRechazo{"EliminarSinFilasAvisa", 2, false,
                    [](DefListaDetalle& d) { d.sinFilasEliminar = {QStringLiteral("No existen datos para eliminar.")}; },
                    "No existen datos para eliminar.", "Error"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PruebaLista, DeleteAsksAndNoKeepsTheRowsAndTheCurrentRow) {
    Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-03-15"), QStringLiteral("10"));
    Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-05-20"), QStringLiteral("20"));
    ListaDetalle& l = Lista();
    w_->grilla->FijaFilaActual(1);
    mensajes_->Responde(Msg::RNo);
    QTest::mouseClick(w_->botones[2], Qt::LeftButton);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    const MensajeGrabado& m = mensajes_->mensajes[0];
    EXPECT_EQ(m.texto, QStringLiteral("Desea eliminar los datos de la regalía ?"));
    EXPECT_EQ(m.titulo, QStringLiteral("Declaración de prueba"));
    EXPECT_EQ(m.estilo, Msg::SiNo | Msg::Pregunta | Msg::Defecto2);
    EXPECT_EQ(Cuenta(), 2);
    EXPECT_EQ(l.FilaActual(), 1);
}

TEST_F(PruebaLista, DeleteYesRemovesOnlyTheCurrentRowAndRecomputesTheTotal) {
    // Two royalties of one beneficiary that differ by the contract date go one at a time.
    Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-03-15"), QStringLiteral("10"));
    Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-05-20"), QStringLiteral("20"));
    ListaDetalle& l = Lista();
    w_->grilla->FijaFilaActual(1);
    mensajes_->Responde(Msg::RSi);
    l.Click(2);
    EXPECT_EQ(Cuenta(), 1);
    EXPECT_EQ(Vb::Texto(dbBase.Valor(QStringLiteral("SELECT fec_contrato FROM TMPFQVGREGALIAS"))), QStringLiteral("2019-03-15"));
    EXPECT_EQ(l.Filas(), 1);
    EXPECT_EQ(l.Total(), QStringLiteral("10"));
}

TEST_F(PruebaLista, TheQuestionTakesItsIconAndDefaultFromTheConfiguration) {
    Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-03-15"), QStringLiteral("10"));
    DefListaDetalle d = Regalias();
    d.iconoPregunta = Msg::Informacion;
    d.siPorDefecto = true;
    Lista(std::move(d));
    lista_->Click(2);  // no scripted answer: the default, Yes
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].estilo, Msg::SiNo | Msg::Informacion);
    EXPECT_EQ(Cuenta(), 0);
}

TEST_F(PruebaLista, AFailedDeleteIsReportedAndDeletesNothing) {
    Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-03-15"), QStringLiteral("10"));
    Ejecuta(QStringLiteral("INSERT INTO TMPFQVGMERMAS (tip_doc_d, doc_id_d, periodo, formulario, ind_inf_tecnico, num_inf_tecnico, "
                           "tip_documento, num_documento, cnumero) VALUES (6, ?, '2019', '0QVZ', 1, 'A', 6, '20100000001', '0')"),
            {kRuc});
    Ejecuta(QStringLiteral("CREATE TRIGGER falla BEFORE DELETE ON TMPFQVGMERMAS BEGIN SELECT RAISE(ABORT, 'bloqueada'); END"));
    DefListaDetalle d = Regalias();
    // Two statements: the first succeeds, the second fails; neither stays.
    d.borrados.push_back(Borrado{QStringLiteral("TMPFQVGMERMAS"), {{"num_documento", "num_documento"}}, QString()});
    Lista(std::move(d));
    mensajes_->Responde(Msg::RSi);
    lista_->Click(2);
    ASSERT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_EQ(mensajes_->mensajes[1].titulo, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    EXPECT_TRUE(mensajes_->mensajes[1].texto.startsWith(QStringLiteral("Error Número : "))) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Cuenta(), 1);
    EXPECT_EQ(lista_->Filas(), 1);
}

TEST_F(PruebaLista, NewOpensTheDialogWithEmptyKeysAndShowsItsRowFirst) {
    Regalia(kRuc, QStringLiteral("20100000009"), QStringLiteral("2019-03-15"), QStringLiteral("10"));
    DefListaDetalle d = Regalias();
    d.fijos = {QStringLiteral("2")};
    ListaDetalle& l = Lista(std::move(d));
    VentanaRegistro::alMostrar = [](VentanaRegistro*) {
        Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-01-02"), QStringLiteral("5"));
    };
    w_->grilla->FijaFilaActual(0);
    QTest::mouseClick(w_->botones[0], Qt::LeftButton);
    ASSERT_EQ(VentanaRegistro::abiertas.size(), 1u);
    const auto& a = VentanaRegistro::abiertas[0];
    EXPECT_EQ(a.value(QStringLiteral("iAccion")).toInt(), 1);
    EXPECT_EQ(a.value(QStringLiteral("sRuc")).toString(), kRuc);
    // frmDetalleRegalias takes elements 0-2: the fixed "2" comes first.
    EXPECT_EQ(a.value(QStringLiteral("sTipDocumento")).toString(), QStringLiteral("2"));
    EXPECT_EQ(a.value(QStringLiteral("sNumDocumento")).toString(), QString());
    EXPECT_EQ(l.Filas(), 2);
    EXPECT_EQ(l.FilaActual(), 0);
    EXPECT_EQ(l.Texto(QStringLiteral("num_documento")), QStringLiteral("20100000001"));
    EXPECT_EQ(l.Total(), QStringLiteral("15"));
}

TEST_F(PruebaLista, ModifyHandsTheRowsKeysAndReturnsToItsRowWhenAsked) {
    for (int i = 1; i <= 4; ++i)
        Regalia(kRuc, QStringLiteral("2010000000%1").arg(i), QStringLiteral("2019-0%1-1%1").arg(i), QStringLiteral("1"));
    for (const bool recuerda : {true, false}) {
        DefListaDetalle d = Regalias();
        d.recuerdaPosicion = recuerda;
        ListaDetalle& l = Lista(std::move(d));
        VentanaRegistro::abiertas.clear();
        w_->grilla->FijaFilaActual(2);
        l.Click(1);
        ASSERT_EQ(VentanaRegistro::abiertas.size(), 1u);
        const auto& a = VentanaRegistro::abiertas[0];
        EXPECT_EQ(a.value(QStringLiteral("iAccion")).toInt(), 2);
        EXPECT_EQ(a.value(QStringLiteral("sTipDocumento")).toString(), QStringLiteral("6"));
        EXPECT_EQ(a.value(QStringLiteral("sNumDocumento")).toString(), QStringLiteral("20100000003"));
        EXPECT_EQ(a.value(QStringLiteral("sFechaContrato")).toString(), QStringLiteral("13/03/2019"));
        EXPECT_EQ(l.FilaActual(), recuerda ? 2 : 0);
    }
}

TEST_F(PruebaLista, ASentCopyDisablesTheButtonsAndIgnoresTheDoubleClick) {
    Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-03-15"), QStringLiteral("10"));
    DefListaDetalle d = Regalias();
    d.dobleClicModifica = true;
    ListaDetalle& l = Lista(std::move(d));
    emit w_->grilla->DobleClick();
    EXPECT_EQ(VentanaRegistro::abiertas.size(), 1u);  // an editable list opens the row
    l.SoloLectura();
    for (QPushButton* b : w_->botones) EXPECT_FALSE(b->isEnabled());
    emit w_->grilla->DobleClick();
    EXPECT_EQ(VentanaRegistro::abiertas.size(), 1u);
    // The window's own flag is enough.
    Lista();
    w_->bHistorico = true;
    emit w_->grilla->DobleClick();
    EXPECT_EQ(VentanaRegistro::abiertas.size(), 1u);
}

TEST_F(PruebaLista, HooksRunBeforeAndAfterActionsButNotAfterARefusal) {
    Regalia(kRuc, QStringLiteral("20100000001"), QStringLiteral("2019-03-15"), QStringLiteral("10"));
    ListaDetalle& l = Lista();
    std::vector<ListaDetalle::Accion> hechas;
    l.despues = [&](ListaDetalle::Accion a) { hechas.push_back(a); };
    l.antes = [](ListaDetalle::Accion a) { return a != ListaDetalle::Accion::Nuevo; };
    l.Click(0);
    EXPECT_TRUE(VentanaRegistro::abiertas.empty());
    mensajes_->Responde(Msg::RNo);
    l.Click(2);
    l.Click(1);
    ASSERT_EQ(hechas.size(), 1u);
    EXPECT_EQ(hechas[0], ListaDetalle::Accion::Modificar);
}

// A list window on the credits of one casilla.
class ListaCreditos : public VentanaLista {
    Q_OBJECT
protected:
    DefListaDetalle Definicion() override {
        DefListaDetalle d;
        d.tabla = QStringLiteral("TMPFQVWCREDITOS");
        d.origen = QStringLiteral("SELECT * FROM TMPFQVWCREDITOS");
        d.condicion = QStringLiteral("casilla = ?");
        d.valores = [this] { return QVariantList{sCasilla}; };
        d.columnaSeleccion = QStringLiteral("tip_norma");
        d.dialogo = QStringLiteral("frmDetalleCredReinversIng");
        d.columnaTotal = QStringLiteral("mto_credito");
        d.formatoTotal = QStringLiteral("##,###,###,###,##0");
        return d;
    }
    void Prepara() override { formatoResultado = QStringLiteral("(###,###,###,##0)"); }
};

TEST_F(PruebaLista, AListWindowHandsItsTotalBackOnLeavingAlsoForASentCopy) {
    auto credito = [](const char* casilla, const char* correl, const char* monto) {
        Ejecuta(QStringLiteral("INSERT INTO TMPFQVWCREDITOS (tip_doc_d, doc_id_d, periodo, formulario, casilla, correl_norma, "
                               "tip_norma, num_norma, mto_credito, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, ?, 1, 'N1', ?, '000000')"),
                {kRuc, QString::fromLatin1(casilla), QString::fromLatin1(correl), QString::fromLatin1(monto)});
    };
    credito("136", "1", "1000000");
    credito("136", "2", "234567");
    credito("125", "1", "99");
    for (const bool historico : {false, true}) {
        ListaCreditos w;
        w.sRuc = kRuc;
        w.sCasilla = QStringLiteral("136");
        w.bHistorico = historico;
        w.Form_Load();
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblTotal"))->text(), QStringLiteral("1,234,567"));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("cmdAccion(%1)").arg(i))->isEnabled(), !historico);
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdAccion(3)")), Qt::LeftButton);
        EXPECT_EQ(w.sTotal, QStringLiteral("(1,234,567)"));
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
}

}  // namespace

#include "ListaDetalleTest.moc"
