// The entry dialog's life cycle on a small royalty dialog over the real work table.
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Base.h"
#include "CajaFecha.h"
#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "DialogoEntrada.h"
#include "Entorno.h"
#include "Globales.h"
#include "Vb.h"

namespace {

const QString kRuc = QStringLiteral("20102345674");

class DialogoPrueba : public DialogoEntrada {
    Q_OBJECT
    Q_PROPERTY(QString sTipDocumento MEMBER sTipDocumento)
    Q_PROPERTY(QString sNumDocumento MEMBER sNumDocumento)
    Q_PROPERTY(QString sFechaContrato MEMBER sFechaContrato)
public:
    QString sTipDocumento, sNumDocumento, sFechaContrato;
    CajaFecha* fecha;
    ComboCodigo* tipo;
    CajaImporte *numero, *nombre, *monto;
    QPushButton* grabar;
    bool cargandoAlCargar = false;

    DialogoPrueba() {
        setWindowTitle(QStringLiteral("Registro de prueba"));
        auto* v = new QVBoxLayout(this);
        fecha = new CajaFecha(this);
        fecha->setObjectName(QStringLiteral("mkeFecContrato"));
        tipo = new ComboCodigo(this);
        tipo->setObjectName(QStringLiteral("cboTipoDoc"));
        tipo->addItems({QStringLiteral("06  -  RUC"), QStringLiteral("01  -  DNI")});
        tipo->setCurrentIndex(-1);
        auto caja = [this, v](const char* n) {
            auto* c = new CajaImporte(this);
            c->setObjectName(QString::fromLatin1(n));
            c->FijaFormatos(QString(), QString());
            c->FijaFiltro([](int t) { return t; });
            v->addWidget(c);
            return c;
        };
        v->addWidget(fecha);
        v->addWidget(tipo);
        numero = caja("txtNumDoc");
        nombre = caja("txtNomBeneficiario");
        monto = caja("txtMontoDevengado");
        grabar = new QPushButton(QStringLiteral("&Grabar"), this);
        grabar->setObjectName(QStringLiteral("CmdGrabar"));
        connect(grabar, &QPushButton::clicked, this, [this] { Grabar(); });
        v->addWidget(grabar);
        config.claves = {QStringLiteral("mkeFecContrato"), QStringLiteral("cboTipoDoc"), QStringLiteral("txtNumDoc")};
        config.primerControl = QStringLiteral("mkeFecContrato");
        config.ayuda = 1077;
        reglas = {
            {[this] { return fecha->Texto().contains(u'_'); }, QStringLiteral("Registre correctamente la fecha ."),
             QStringLiteral("mkeFecContrato")},
            {[this] { return tipo->currentIndex() < 0; }, QStringLiteral("Debe seleccionar el tipo de documento."),
             QStringLiteral("cboTipoDoc")},
            {[this] { return numero->text().trimmed().isEmpty(); }, QStringLiteral("Registre el número de documento."),
             QStringLiteral("txtNumDoc")},
            {[this] { return nombre->text().trimmed().isEmpty(); }, QStringLiteral("Registre el nombre del beneficiario."),
             QStringLiteral("txtNomBeneficiario"), Msg::Exclamacion},
            Regla::Prueba([this] { return Vb::Val(monto->text()) == 0 ? QStringLiteral("El monto devengado debe ser mayor a 0.") : QString(); },
                          QStringLiteral("txtMontoDevengado")),
        };
        MarcaCambios({{"txtNomBeneficiario", Evento::Tecla}, {"txtMontoDevengado", Evento::Tecla},
                      {"mkeFecContrato", Evento::Texto}, {"cboTipoDoc", Evento::Eleccion, true}});
    }

    // Whether the row of the key members is there, looked up as the load looks it up.
    bool Encontrada() {
        bCargando = true;
        const bool hay = !LeeRegistro(DefRegistro()).isEmpty();
        bCargando = false;
        return hay;
    }

protected:
    bool DebeCargar() const override { return !sNumDocumento.isEmpty(); }
    Registro DefRegistro() override {
        Registro r;
        r.tabla = QStringLiteral("TMPFQVGREGALIAS");
        const bool carga = bCargando;
        r.claves = {{QStringLiteral("tip_documento"), [this, carga] { return carga ? sTipDocumento : tipo->CodigoInicial(2); }},
                    {QStringLiteral("num_documento"), [this, carga] { return carga ? sNumDocumento : numero->text().trimmed(); }},
                    {QStringLiteral("fec_contrato"),
                     [this, carga] { return carga ? QVariant(Vb::DmaAIso(sFechaContrato)) : FechaIso(fecha); }}};
        r.datos = {{QStringLiteral("des_ape_nom"), [this] { return nombre->text().trimmed(); }},
                   {QStringLiteral("mto_regalia"), [this] { return QString::number(Vb::Val(monto->text()), 'f', 0); }}};
        return r;
    }
    void CargaRegistro() override {
        cargandoAlCargar = bCargando;
        const QSqlRecord r = LeeRegistro(DefRegistro());
        if (r.isEmpty()) return;
        fecha->FijaTexto(sFechaContrato);
        tipo->setCurrentIndex(sTipDocumento == QLatin1String("6") ? 0 : 1);
        numero->setText(sNumDocumento);
        nombre->setText(Vb::Texto(r.value(QStringLiteral("des_ape_nom"))));
        monto->setText(Vb::Texto(r.value(QStringLiteral("mto_regalia"))));
    }
};

class PruebaDialogo : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
    }
    std::unique_ptr<DialogoPrueba> Abre(int accion, const QString& tipo = {}, const QString& num = {},
                                        const QString& fecha = {}) {
        auto d = std::make_unique<DialogoPrueba>();
        d->sRuc = kRuc;
        d->iAccion = accion;
        d->sTipDocumento = tipo;
        d->sNumDocumento = num;
        d->sFechaContrato = fecha;
        d->Form_Load();
        d->show();
        QApplication::setActiveWindow(d.get());
        return d;
    }
    static void Llena(DialogoPrueba& d, const QString& fecha, int tipo, const QString& num, const QString& nombre,
                      const QString& monto) {
        d.fecha->FijaTexto(fecha);
        d.tipo->setCurrentIndex(tipo);
        d.numero->setText(num);
        d.nombre->setText(nombre);
        d.monto->setText(monto);
    }
    static void Fila(const QString& num, const QString& nombre, const QString& monto) {
        Ejecuta(QStringLiteral("INSERT INTO TMPFQVGREGALIAS (tip_doc_d, doc_id_d, periodo, formulario, tip_documento, "
                               "num_documento, des_ape_nom, fec_contrato, mto_regalia, cnumero) "
                               "VALUES (6, ?, '2019', '0QVZ', 6, ?, ?, '2019-03-15', ?, '123456')"),
                {kRuc, num, nombre, monto});
    }
    static QStringList Filas() {
        QStringList l;
        QSqlQuery q = dbBase.Consulta(QStringLiteral(
            "SELECT tip_doc_d, doc_id_d, periodo, formulario, tip_documento, num_documento, fec_contrato, des_ape_nom, "
            "mto_regalia, cnumero FROM TMPFQVGREGALIAS ORDER BY num_documento, fec_contrato"));
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < 10; ++i) c << Vb::Texto(q.value(i));
            l << c.join(u'|');
        }
        return l;
    }
    QString Mensajes() const { return mensajes_->Textos(); }
};

TEST_F(PruebaDialogo, LoadsTheRowUnderTheLoadingFlagAndLocksItsKey) {
    Fila(QStringLiteral("20100000001"), QStringLiteral("ANA"), QStringLiteral("150"));
    auto d = Abre(2, QStringLiteral("6"), QStringLiteral("20100000001"), QStringLiteral("15/03/2019"));
    EXPECT_TRUE(d->cargandoAlCargar);
    EXPECT_FALSE(d->bCargando);
    // The type's choice counts also while loading: its row of the table says "siempre".
    EXPECT_TRUE(d->bCambio);
    EXPECT_EQ(d->nombre->text(), QStringLiteral("ANA"));
    EXPECT_EQ(d->monto->text(), QStringLiteral("150"));
    for (QWidget* k : {static_cast<QWidget*>(d->fecha), static_cast<QWidget*>(d->tipo), static_cast<QWidget*>(d->numero)})
        EXPECT_FALSE(k->isEnabled());
    EXPECT_TRUE(d->nombre->isEnabled());
    EXPECT_EQ(d->property("HelpContextID").toInt(), 1077);
    // A row that is gone still locks the key; a new row locks nothing.
    auto ida = Abre(2, QStringLiteral("6"), QStringLiteral("20199999999"), QStringLiteral("15/03/2019"));
    EXPECT_FALSE(ida->numero->isEnabled());
    EXPECT_TRUE(ida->nombre->text().isEmpty());
    auto nuevo = Abre(1);
    EXPECT_FALSE(nuevo->cargandoAlCargar);
    EXPECT_TRUE(nuevo->numero->isEnabled());
    EXPECT_FALSE(nuevo->bCambio);
}

// A key column that holds an empty text: the opener hands the empty text over
// as the member's value, and the row is found like any other.
TEST_F(PruebaDialogo, ARowWhoseKeyHoldsAnEmptyTextIsFound) {
    Ejecuta(QStringLiteral(
                "INSERT INTO TMPFQVGREGALIAS (tip_doc_d, doc_id_d, periodo, formulario, tip_documento, "
                "num_documento, des_ape_nom, fec_contrato, mto_regalia, cnumero) "
                "VALUES (6, ?, '2019', '0QVZ', 0, '', 'SIN DOCUMENTO', '2019-03-15', '150', '000000')"),
            {kRuc});
    DialogoPrueba d;
    d.sRuc = kRuc;
    for (const auto& [miembro, valor] : {std::pair{"sTipDocumento", "0"}, std::pair{"sNumDocumento", ""},
                                         std::pair{"sFechaContrato", "15/03/2019"}})
        d.setProperty(miembro, QString::fromLatin1(valor));
    EXPECT_TRUE(d.Encontrada());
    d.setProperty("sFechaContrato", QStringLiteral("16/03/2019"));
    EXPECT_FALSE(d.Encontrada());
}

struct CasoRegla {
    const char* nombre;
    const char* fecha;
    int tipo;
    const char* numero;
    const char* nombreBenef;
    const char* monto;
    const char* mensaje;
    int icono;
    const char* foco;
};

class Reglas : public PruebaDialogo, public ::testing::WithParamInterface<CasoRegla> {};

TEST_P(Reglas, TheFirstFailingRuleIsShownAndTakesTheFocus) {
    const CasoRegla& c = GetParam();
    auto d = Abre(1);
    d->grabar->setFocus();
    Llena(*d, QString::fromLatin1(c.fecha), c.tipo, QString::fromLatin1(c.numero), QString::fromLatin1(c.nombreBenef),
          QString::fromLatin1(c.monto));
    mensajes_->Limpia();
    d->Grabar();
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << Mensajes().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Registro de prueba"));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), c.icono);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.foco));
    EXPECT_TRUE(Filas().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    DialogoEntrada, Reglas,
    ::testing::Values(
        CasoRegla{"FechaIncompleta", "15/03/", 0, "20100000001", "ANA", "10", "Registre correctamente la fecha .", Msg::Critico,
                  "mkeFecContrato"},
        CasoRegla{"SinTipo", "15/03/2019", -1, "20100000001", "ANA", "10", "Debe seleccionar el tipo de documento.",
                  Msg::Critico, "cboTipoDoc"},
        CasoRegla{"SinNumero", "15/03/2019", 0, "  ", "ANA", "10", "Registre el número de documento.", Msg::Critico,
                  "txtNumDoc"},
        CasoRegla{"SinNombre", "15/03/2019", 0, "20100000001", "", "10", "Registre el nombre del beneficiario.",
                  Msg::Exclamacion, "txtNomBeneficiario"},
        CasoRegla{"MontoCero", "15/03/2019", 0, "20100000001", "ANA", "000", "El monto devengado debe ser mayor a 0.",
                  Msg::Critico, "txtMontoDevengado"},
        // Two failures: only the first is shown.
        CasoRegla{"PrimeraGana", "__/__/____", -1, "", "", "", "Registre correctamente la fecha .", Msg::Critico,
                  "mkeFecContrato"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PruebaDialogo, ANewRowIsAddedWithItsKeyAndTheDialogClearsForTheNext) {
    auto d = Abre(1);
    Llena(*d, QStringLiteral("15/03/2019"), 0, QStringLiteral("20100000001"), QStringLiteral("  ANA  "), QStringLiteral("00150"));
    QTest::keyClick(d->nombre, Qt::Key_End);
    QTest::keyClicks(d->nombre, QStringLiteral("X"));
    ASSERT_TRUE(d->bCambio);
    QTest::mouseClick(d->grabar, Qt::LeftButton);
    EXPECT_EQ(Filas(), QStringList{QStringLiteral("6|20102345674|2019|0QVZ|6|20100000001|2019-03-15|ANA  X|150|000000")});
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().toStdString();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->numero->text().isEmpty());
    EXPECT_EQ(d->fecha->Texto(), CajaFecha::TextoVacio());
    EXPECT_EQ(d->tipo->currentIndex(), -1);
    EXPECT_FALSE(d->bCambio);
    EXPECT_EQ(QApplication::focusWidget(), d->fecha);
}

TEST_F(PruebaDialogo, ADuplicateNewRowIsRefusedOnGrabarAndOnSalirYes) {
    Fila(QStringLiteral("20100000001"), QStringLiteral("ANA"), QStringLiteral("150"));
    const QStringList antes = Filas();
    auto d = Abre(1);
    Llena(*d, QStringLiteral("15/03/2019"), 0, QStringLiteral("20100000001"), QStringLiteral("OTRO"), QStringLiteral("999"));
    d->Grabar();
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("Ya se registró el dato."));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_EQ(d->nombre->text(), QStringLiteral("OTRO"));  // the entry stays for correction
    // Leaving with the changes and Yes runs the same check: the stored row is never overwritten.
    d->bCambio = true;
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RSi);
    d->Salir();
    ASSERT_EQ(mensajes_->mensajes.size(), 2u) << Mensajes().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].estilo, Msg::SiNoCancelar | Msg::Pregunta);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("¿El formulario ha sido modificado, desea guardar los cambios?"));
    EXPECT_EQ(mensajes_->mensajes[1].texto, QStringLiteral("Ya se registró el dato."));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Filas(), antes);
}

TEST_F(PruebaDialogo, AChangedRowUpdatesOnlyItsDataAndCloses) {
    Fila(QStringLiteral("20100000001"), QStringLiteral("ANA"), QStringLiteral("150"));
    Fila(QStringLiteral("20100000002"), QStringLiteral("LUIS"), QStringLiteral("7"));
    auto d = Abre(2, QStringLiteral("6"), QStringLiteral("20100000001"), QStringLiteral("15/03/2019"));
    d->nombre->setText(QStringLiteral("ANA MARIA"));
    d->monto->setText(QStringLiteral("0200"));
    d->Grabar();
    EXPECT_EQ(Filas(), (QStringList{QStringLiteral("6|20102345674|2019|0QVZ|6|20100000001|2019-03-15|ANA MARIA|200|000000"),
                                    QStringLiteral("6|20102345674|2019|0QVZ|6|20100000002|2019-03-15|LUIS|7|123456")}));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(PruebaDialogo, SalirAsksOnlyAfterAChangeAndFollowsTheAnswer) {
    auto sinCambio = Abre(1);
    sinCambio->Salir();
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_FALSE(sinCambio->isVisible());

    auto d = Abre(1);
    Llena(*d, QStringLiteral("15/03/2019"), 0, QStringLiteral("20100000001"), QString(), QStringLiteral("10"));
    ASSERT_TRUE(d->bCambio);
    mensajes_->Responde(Msg::RCancelar);
    d->Salir();
    EXPECT_TRUE(d->isVisible());
    // Yes with a failing rule: its message, and the dialog stays.
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RSi);
    d->Salir();
    ASSERT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_EQ(mensajes_->mensajes[1].texto, QStringLiteral("Registre el nombre del beneficiario."));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(Filas().isEmpty());
    // No: closes, nothing written.
    mensajes_->Responde(Msg::RNo);
    d->Salir();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(Filas().isEmpty());
    // Yes with a valid entry: written, closed.
    auto e = Abre(1);
    Llena(*e, QStringLiteral("15/03/2019"), 0, QStringLiteral("20100000001"), QStringLiteral("ANA"), QStringLiteral("10"));
    mensajes_->Responde(Msg::RSi);
    e->Salir();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(Filas().size(), 1);
}

TEST_F(PruebaDialogo, TheChangedFlagFollowsItsTable) {
    auto d = Abre(1);
    QTest::keyClicks(d->numero, QStringLiteral("201"));  // not in the table
    EXPECT_FALSE(d->bCambio);
    QTest::keyClick(d->monto, Qt::Key_Tab);  // a key that types nothing
    EXPECT_FALSE(d->bCambio);
    QTest::keyClicks(d->monto, QStringLiteral("5"));
    EXPECT_TRUE(d->bCambio);
    d->bCambio = false;
    d->fecha->FijaTexto(QStringLiteral("01/01/2019"));
    EXPECT_TRUE(d->bCambio);
    // While loading only the rows marked "siempre" count.
    d->bCambio = false;
    d->bCargando = true;
    QTest::keyClicks(d->nombre, QStringLiteral("A"));
    d->fecha->FijaTexto(QStringLiteral("02/01/2019"));
    EXPECT_FALSE(d->bCambio);
    d->tipo->setCurrentIndex(1);
    EXPECT_TRUE(d->bCambio);
}

TEST_F(PruebaDialogo, AFailedWriteIsReportedAndKeepsTheEntry) {
    Ejecuta(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON TMPFQVGREGALIAS BEGIN SELECT RAISE(ABORT, 'llena'); END"));
    auto d = Abre(1);
    Llena(*d, QStringLiteral("15/03/2019"), 0, QStringLiteral("20100000001"), QStringLiteral("ANA"), QStringLiteral("10"));
    d->Grabar();
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    EXPECT_EQ(d->nombre->text(), QStringLiteral("ANA"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(Filas().isEmpty());
}

}  // namespace

#include "DialogoEntradaTest.moc"
