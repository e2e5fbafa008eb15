// Nothing the user entered goes without a question: an answer, a tick or a
// list's choice that would empty a figure, an assistant's rows, a register,
// a choice or a text asks first, naming what goes; "No" leaves the window
// and its work tables exactly as they were; "Sí" takes a figure with its
// detail rows. An answer that empties nothing asks nothing. Each road as a
// user takes it, through the real windows.
#include <QCheckBox>
#include <QSqlQuery>

#include "BarradeEstadoZOV.h"
#include "PestanaBalanceFQVH.h"
#include "PuntoFijo.h"
#include "frmTransferencia.h"

namespace {

class PreguntaAntes;
using Paso = void (PreguntaAntes::*)(FrmQVH&);

struct Camino {
    const char* nombre;
    Paso prepara;
    Paso cambia;  // the user's change under test
    // What the question names; none: the change asks nothing of the kind.
    std::vector<const char*> nombra;
    Paso despues;  // the change made ("Sí" where asked)
    // What it must not name: what the user never entered, or named twice.
    std::vector<const char*> noNombra = {};
    // How the question ends: what "No" does.
    const char* cierre = "¿Desea continuar?";
};

class PreguntaAntes : public VentanaPuntoFijo, public ::testing::WithParamInterface<Camino> {
public:
    // Everything the user could have entered: what every page shows and
    // holds, every work row and the return's casilla rows.
    struct Todo {
        QStringList vista, cerradas, filas;
        bool cambio = false;
    };
    static QStringList FilasTrabajo() {
        QStringList r;
        QSqlQuery t = dbBase.Consulta(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'TMP%' ORDER BY name"));
        QStringList tablas;
        while (t.next()) tablas << t.value(0).toString();
        for (const QString& tabla : std::as_const(tablas))
            for (const QString& f : FilasConsulta(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" ORDER BY rowid")))
                r << tabla + u' ' + f;
        for (const QString& f : FilasConsulta(QStringLiteral("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ? ORDER BY casilla"), {kRuc}))
            r << QStringLiteral("DET ") + f;
        return r;
    }
    // The taxpayer too, as the list and the main window's status bar show it.
    static Todo Foto(FrmQVH& w) {
        QStringList vista = Estado(w);
        vista << QStringLiteral("CmbRuc [%1]").arg(w.CmbRuc->currentText());
        if (const BarradeEstadoZOV* b = BarradeEstadoZOV::Principal())
            vista << QStringLiteral("barra %1 %2").arg(b->numdoc(), b->razonsocial());
        return {vista, Cerradas(w), FilasTrabajo(), w.AlgunCambio()};
    }
    static void Igual(const Todo& a, const Todo& b, const char* cuando) {
        EXPECT_TRUE(a.vista == b.vista) << cuando << ", what the pages show:\n" << Diferencias(a.vista, b.vista);
        EXPECT_TRUE(a.cerradas == b.cerradas) << cuando << ", what the closed pages hold:\n" << Diferencias(a.cerradas, b.cerradas);
        EXPECT_TRUE(a.filas == b.filas) << cuando << ", the work rows:\n" << Diferencias(a.filas, b.filas);
        EXPECT_EQ(a.cambio, b.cambio) << cuando << ", the return's change flag";
    }
    // The yes/no questions asked since the last Limpia.
    QStringList Preguntas() const {
        QStringList r;
        for (const MensajeGrabado& m : mensajes_->mensajes)
            if (m.Botones() == Msg::SiNo) r << m.texto;
        return r;
    }
    static void Clic(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        AlFrente(b);
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static void Boton(FrmQVH& w, const char* nombre) { Clic(w.findChild<QAbstractButton*>(QString::fromLatin1(nombre))); }
    static int FilasActa(const char* tipo) {
        return Cuenta(QStringLiteral("SELECT count(*) FROM TMPACTA WHERE tipo_asist = ?"), {QString::fromLatin1(tipo)});
    }

    // ---- Inafectation "Si": the credits, the debt and 130's monthly rows ----
    void ConCreditosYRetenciones(FrmQVH& w) {
        Casilla(w, 134, QStringLiteral("500"));
        Casilla(w, 144, QStringLiteral("300"));
        AlMostrar(QStringLiteral("FrmAnexo130"), [](QDialog* a) {
            ::Caja(a, "TxtUtilSaldo(1)", QStringLiteral("5000"));
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
        Enter(w, 130);
        ASSERT_EQ(w.txtValor(130)->text(), QStringLiteral("(5,000)"));
        ASSERT_EQ(FilasActa("8"), 1);
    }
    void Inafecto(FrmQVH& w) { Boton(w, "OptInafectacion(1)"); }
    void SinCreditosNiRetenciones(FrmQVH& w) {
        for (int n : {130, 134, 144}) EXPECT_EQ(w.txtValor(n)->text(), QString()) << n;
        // The figure and its rows went together.
        EXPECT_EQ(FilasActa("8"), 0);
        // Taken back at once: nothing comes back, nothing is left half.
        mensajes_->Limpia();
        Responde(w, "OptInafectacion", 0);
        EXPECT_TRUE(Preguntas().isEmpty()) << Preguntas().join(u'\n').toStdString();
        for (int n : {130, 134, 144}) EXPECT_EQ(w.txtValor(n)->text(), QString()) << n;
        Graba(w);
        for (const QString& h : Verifica().hallazgos) EXPECT_FALSE(h.contains(QStringLiteral("casilla 130"))) << h.toStdString();
    }

    // ---- Trial balance "No": its amounts ----
    void ConBalance(FrmQVH& w) {
        EscribeDatos(QStringLiteral("0QVZ") + kRuc + QStringLiteral("2019.TXT"), "101|5000||1000||||||\r\n70111||||6000|||||\r\n");
        Responde(w, "OptActEco", 1);
        PestanaBalanceFQVH* b = w.PestanaBalance();
        AlFrente(b->grdBalanceAPP);
        AlMostrar(QStringLiteral("frmTransferencia"), [](QDialog* d) {
            auto* t = qobject_cast<frmTransferencia*>(d);
            ASSERT_NE(t, nullptr);
            QTest::mouseClick(t->cmdTransferir, Qt::LeftButton);
            QTest::mouseClick(t->cmCancelar, Qt::LeftButton);
        });
        QTest::mouseClick(b->CmdImportar, Qt::LeftButton);
        ASSERT_GT(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVUBALANCE WHERE cuenta_bal_a IS NOT NULL")), 0);
    }
    void SinBalance(FrmQVH& w) { Boton(w, "OptActEco(0)"); }
    void BalanceSinMontos(FrmQVH& w) {
        EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVUBALANCE WHERE cuenta_bal_a IS NOT NULL")), 0);
        // "Si" again asks nothing: nothing of the user's is left to go.
        mensajes_->Limpia();
        Responde(w, "OptActEco", 1);
        EXPECT_TRUE(Preguntas().isEmpty()) << Preguntas().join(u'\n').toStdString();
    }

    // ---- A benefit that closes the Amazonía page ----
    void ConAmazonia(FrmQVH& w) {
        Responde(w, "OptBeneficiosTrib", 1);
        Responde(w, "OptLeyAmazonia", 1);
        Responde(w, "OptDomFiscal", 1);
        Responde(w, "OptZona", 0);
        Ubigeo(w, "250101");
        Texto(w, "TxtOfReg", QStringLiteral("PUCALLPA"));
        Texto(w, "TxtFicha", QStringLiteral("7"));
        Texto(w, "TxtFolio", QStringLiteral("8"));
        Texto(w, "TxtAsiento", QStringLiteral("B2"));
        Texto(w, "TxtActFijAmazonia", QStringLiteral("90000"));
        ASSERT_TRUE(w.SSTab2->isTabVisible(4));
    }
    void BeneficioAgrario(FrmQVH& w) { Item(w, "cboBeneficiosTrib", "1"); }
    void AmazoniaCerrada(FrmQVH& w) {
        EXPECT_FALSE(w.SSTab2->isTabVisible(4));
        for (QLineEdit* t : {w.TxtOfReg, w.TxtFicha, w.TxtFolio, w.TxtAsiento, w.TxtUbigeo}) EXPECT_EQ(t->text(), QString()) << t->objectName().toStdString();
        // Item "3" brings the page back as a new window has it.
        mensajes_->Limpia();
        Item(w, "cboBeneficiosTrib", "3");
        EXPECT_TRUE(w.SSTab2->isTabVisible(4));
        EXPECT_TRUE(Preguntas().isEmpty()) << Preguntas().join(u'\n').toStdString();
    }

    // ---- The loss-carry choice through an exoneration taken back ----
    void ConPerdidaYSistemaB(FrmQVH& w) {
        Ventas(w, QStringLiteral("1000"));
        Casilla(w, 469, QStringLiteral("9000"));
        w.txtValor(469)->clearFocus();
        ASSERT_FALSE(w.FrameArrastre2005->isHidden()) << w.txtValor(107)->text().toStdString() << mensajes_->Textos().toStdString();
        Boton(w, "OptArrastre2005(1)");
        ASSERT_EQ(w.Opcion(QStringLiteral("OptArrastre2005"))->Seleccion(), 1);
    }
    void ExoneradoYNo(FrmQVH& w) {
        Responde(w, "OptTipoCont", 1);
        EXPECT_TRUE(w.FrameArrastre2005->isHidden());
        Responde(w, "OptTipoCont", 0);
    }
    void SistemaBSigue(FrmQVH& w) {
        EXPECT_FALSE(w.FrameArrastre2005->isHidden());
        EXPECT_EQ(w.Opcion(QStringLiteral("OptArrastre2005"))->Seleccion(), 1);
        for (const MensajeGrabado& m : mensajes_->mensajes)
            EXPECT_FALSE(m.texto.endsWith(QStringLiteral("sistema de arrastre A"))) << m.texto.toStdString();
        Graba(w);
        EXPECT_EQ(dbBase.Valor(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND casilla = '880'"), {kRuc}).toString(),
                  QStringLiteral("1"));
    }

    // ---- The income tax unticked with no other concept ticked ----
    void RectificaLaRentaConPago(FrmQVH& w) {
        Responde(w, "OptRectifica", 1);
        Marca(w, "ChkRenta");
        Casilla(w, 144, QStringLiteral("300"));
        Casilla(w, 180, QStringLiteral("700"));
        AlFrente(w.FormaDePagoZOV1);
        Pulsa(&w, QStringLiteral("optFormaPago(0)"));
        auto* cheque = w.FormaDePagoZOV1->findChild<QLineEdit*>(QStringLiteral("txtNumCheque"));
        ASSERT_NE(cheque, nullptr);
        cheque->setFocus();
        QTest::keyClicks(cheque, QStringLiteral("123456"));
        cheque->clearFocus();
    }
    void DesmarcaRenta(FrmQVH& w) {
        AlFrente(w.ChkRenta);
        QTest::mouseClick(w.ChkRenta, Qt::LeftButton, {}, QPoint(6, w.ChkRenta->height() / 2));
    }
    void NadaVaciado(FrmQVH& w) {
        EXPECT_TRUE(Preguntas().isEmpty()) << Preguntas().join(u'\n').toStdString();
        EXPECT_EQ(w.txtValor(144)->text(), QStringLiteral("(300)"));
        EXPECT_EQ(w.txtValor(180)->text(), QStringLiteral("700"));
        EXPECT_EQ(w.FormaDePagoZOV1->formapago(), QStringLiteral("C"));
        EXPECT_EQ(w.FormaDePagoZOV1->numcheque(), QStringLiteral("123456"));
        // The pages are those a rectification whose concepts are not chosen shows.
        EXPECT_TRUE(w.SSTab1->isTabEnabled(2));
        EXPECT_TRUE(w.txtValor(144)->isEnabled());
    }

    // ---- Hydrocarbons "Si" closes the tax page: 108's figure, the
    // calculation's, and the annex of earlier losses the user entered ----
    static int FilasAnexo108() {
        return Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVWDET WHERE doc_id_d = ? AND (val(casilla) BETWEEN 833 AND 842 "
                                     "OR val(casilla) BETWEEN 861 AND 868 OR val(casilla) BETWEEN 881 AND 899)"),
                      {kRuc});
    }
    void ConPerdidasAnteriores(FrmQVH& w) {
        Ventas(w, QStringLiteral("1000"));
        AlMostrar(QStringLiteral("FrmAnexo108"), [](QDialog* a) {
            ::Caja(a, "TxtMonto(1)", QStringLiteral("700"));
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
        Enter(w, 108);
        ASSERT_GT(FilasAnexo108(), 0) << mensajes_->Textos().toStdString();
        ASSERT_FALSE(w.txtValor(108)->text().isEmpty());
        // A year that closes with a loss works 108 out again: its figure is
        // the calculation's.
        Casilla(w, 469, QStringLiteral("9000"));
        w.txtValor(469)->clearFocus();
        // A stability agreement lets the concessions be answered.
        Responde(w, "OptConvEstab", 1);
        Casilla(w, 224, QStringLiteral("12345678"));
        Responde(w, "OptContMonExt", 0);
        ASSERT_FALSE(w.txtValor(108)->text().isEmpty());
    }
    void Hidrocarburos(FrmQVH& w) { Boton(w, "OptHidrocarburos(1)"); }
    void SinAnexo108(FrmQVH& w) {
        EXPECT_EQ(w.txtValor(108)->text(), QString());
        EXPECT_EQ(FilasAnexo108(), 0);
    }

    // ---- A figure the user typed, replaced by the one an answer works out ----
    void NoDomiciliadoConTributo(FrmQVH& w) {
        Ventas(w, QStringLiteral("1000000"));
        Responde(w, "OptDomiciliado", 0);
        Casilla(w, 113, QStringLiteral("5000"));
        w.txtValor(113)->clearFocus();
        ASSERT_EQ(w.txtValor(113)->text(), QStringLiteral("5,000"));
    }
    void Domiciliado(FrmQVH& w) { Boton(w, "OptDomiciliado(1)"); }
    void TributoCalculado(FrmQVH& w) {
        EXPECT_NE(w.txtValor(113)->text(), QStringLiteral("5,000"));
        EXPECT_FALSE(w.txtValor(113)->text().isEmpty());
    }
    void ConvenioConTributo(FrmQVH& w) {
        Ventas(w, QStringLiteral("1000000"));
        RespondeConvenio(w, 0);
        Responde(w, "OptMineria", 0);
        Casilla(w, 113, QStringLiteral("200000"));
        w.txtValor(113)->clearFocus();
        ASSERT_EQ(w.txtValor(113)->text(), QStringLiteral("200,000"));
    }
    void SinConvenio(FrmQVH& w) { Boton(w, "OptConvEstab(0)"); }
    void TributoDelRegimen(FrmQVH& w) {
        EXPECT_NE(w.txtValor(113)->text(), QStringLiteral("200,000"));
        EXPECT_EQ(w.txtValor(224)->text(), QString());
    }

    // ---- Another taxpayer chosen in a new return ----
    void ConCifras(FrmQVH& w) {
        // The main window's status bar names the taxpayer chosen.
        barra_ = std::make_unique<BarradeEstadoZOV>();
        barra_->HazPrincipal();
        barra_->setNumdoc(kRuc);
        Ventas(w, QStringLiteral("1000"));
        Casilla(w, 134, QStringLiteral("500"));
        w.txtValor(134)->clearFocus();
    }
    static QString OtroContribuyente(FrmQVH& w) {
        for (int i = 0; i < w.CmbRuc->count(); ++i)
            if (!w.CmbRuc->itemText(i).startsWith(kRuc)) return w.CmbRuc->itemText(i);
        return QString();
    }
    void OtroRuc(FrmQVH& w) {
        const QString otro = OtroContribuyente(w);
        ASSERT_FALSE(otro.isEmpty());
        Escoge(w.CmbRuc, otro);
    }
    void DelOtroRuc(FrmQVH& w) {
        EXPECT_FALSE(w.CmbRuc->currentText().startsWith(kRuc));
        EXPECT_EQ(w.txtValor(134)->text(), QString());
        EXPECT_EQ(barra_->numdoc(), w.CmbRuc->currentText().left(11).trimmed());
    }
    std::unique_ptr<BarradeEstadoZOV> barra_;

    // ---- The accountant's data emptied by "99 - SIN DATOS" ----
    void ConContador(FrmQVH& w) {
        Escoge(w.cboContador, QStringLiteral("01"));
        Texto(w, "TxtNombreA", QStringLiteral("QUISPE"));
        Texto(w, "TxtNombreN", QStringLiteral("ANA"));
        Casilla(w, 207, QStringLiteral("12345678"));
        w.txtValor(207)->clearFocus();
        Casilla(w, 211, QStringLiteral("12345"));
        w.txtValor(211)->clearFocus();
    }
    void SinDatosDelContador(FrmQVH& w) { Escoge(w.cboContador, QStringLiteral("99")); }
    void ContadorVacio(FrmQVH& w) {
        for (const char* t : {"TxtNombreA", "TxtNombreN"})
            EXPECT_EQ(w.findChild<QLineEdit*>(QString::fromLatin1(t))->text(), QString()) << t;
        EXPECT_EQ(w.txtValor(207)->text(), QString());
        EXPECT_TRUE(w.cboContador->currentText().startsWith(QStringLiteral("99")));
    }

    // ---- The ITF rectified alone by unticking the income tax ----
    void RectificaAmbosConBalance(FrmQVH& w) {
        Responde(w, "OptRectifica", 1);
        Marca(w, "ChkRenta");
        Marca(w, "ChkITF");
        ConBalance(w);
        Casilla(w, 134, QStringLiteral("500"));
        w.txtValor(134)->clearFocus();
        AlMostrar(QStringLiteral("FrmAnexo130"), [](QDialog* a) {
            ::Caja(a, "TxtUtilSaldo(1)", QStringLiteral("5000"));
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
        Enter(w, 130);
        ASSERT_EQ(FilasActa("8"), 1);
    }
    void SoloITFDesmarcando(FrmQVH& w) { DesmarcaRenta(w); }
    void SoloElITF(FrmQVH& w) {
        EXPECT_FALSE(w.ChkRenta->isChecked());
        EXPECT_TRUE(w.ChkITF->isChecked());
        for (int n : {130, 134}) EXPECT_EQ(w.txtValor(n)->text(), QString()) << n;
        EXPECT_EQ(FilasActa("8"), 0);
    }

    // ---- Three monthly assistants' figures named once each, with their months ----
    void ConTresAsistentes(FrmQVH& w) {
        Responde(w, "OptItan", 1);
        Responde(w, "OptItanAnexo", 0);
        for (const auto& [casilla, clase, caja] :
             {std::tuple{128, "FrmAnexo128", "TxtPagos(1)"}, std::tuple{130, "FrmAnexo130", "TxtUtilSaldo(1)"},
              std::tuple{131, "FrmAnexo131", "TxtUtilSaldo(5)"}}) {
            AlMostrar(QString::fromLatin1(clase), [caja](QDialog* a) {
                ::Caja(a, caja, QStringLiteral("700"));
                Pulsa(a, QStringLiteral("CmdGrabar"));
            });
            Enter(w, casilla);
            ASSERT_FALSE(w.txtValor(casilla)->text().isEmpty()) << casilla;
        }
    }
    void SinAsistentes(FrmQVH& w) {
        for (int n : {128, 130, 131}) EXPECT_EQ(w.txtValor(n)->text(), QString()) << n;
        EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPACTA")), 0);
    }

    // ---- Not domiciled after inafecto: the closed question keeps no answer ----
    void Inafecta(FrmQVH& w) {
        ContestaSi();
        Responde(w, "OptInafectacion", 1);
        mensajes_->respuestas.clear();
    }
    void NoDomiciliado(FrmQVH& w) { Boton(w, "OptDomiciliado(0)"); }
    void SinInafectacion(FrmQVH& w) {
        EXPECT_EQ(w.Opcion(QStringLiteral("OptInafectacion"))->Seleccion(), -1);
        // The pages it opens take figures, as the save keeps them: nothing
        // counts the closed question's answer any longer.
        EXPECT_TRUE(w.SSTab1->isTabEnabled(3));
        EXPECT_TRUE(w.Modelo().Habilitada(144));
    }

    // ---- A rectification of the ITF alone: its contracts page ----
    void Rectifica(FrmQVH& w) { Responde(w, "OptRectifica", 1); }
    void SoloITF(FrmQVH& w) {
        ContestaSi();
        Marca(w, "ChkITF");
    }
    void SinContratos(FrmQVH& w) {
        ASSERT_TRUE(w.ChkITF->isChecked());
        // The save of such a return keeps no contract: the page takes none.
        EXPECT_FALSE(w.SSTab2->isTabEnabled(1));
        // Back to both concepts, the page opens again.
        Marca(w, "ChkRenta");
        EXPECT_TRUE(w.SSTab2->isTabEnabled(1));
    }
};

const Camino kCaminos[] = {
    {"InafectacionCreditosDeudaYRetenciones", &PreguntaAntes::ConCreditosYRetenciones, &PreguntaAntes::Inafecto,
     {"134", "144", "130 con su detalle"}, &PreguntaAntes::SinCreditosNiRetenciones},
    {"BalanceDeComprobacionNo", &PreguntaAntes::ConBalance, &PreguntaAntes::SinBalance,
     {"Balance de Comprobación"}, &PreguntaAntes::BalanceSinMontos},
    {"BeneficioQueCierraAmazonia", &PreguntaAntes::ConAmazonia, &PreguntaAntes::BeneficioAgrario,
     {"Oficina Registral", "Folio", "Asiento", "«Si»"}, &PreguntaAntes::AmazoniaCerrada},
    {"SistemaDeArrastreOcultoYVuelto", &PreguntaAntes::ConPerdidaYSistemaB, &PreguntaAntes::ExoneradoYNo, {},
     &PreguntaAntes::SistemaBSigue},
    {"RentaDesmarcadaSinOtroConcepto", &PreguntaAntes::RectificaLaRentaConPago, &PreguntaAntes::DesmarcaRenta, {},
     &PreguntaAntes::NadaVaciado},
    {"HidrocarburosYPerdidasAnteriores", &PreguntaAntes::ConPerdidasAnteriores, &PreguntaAntes::Hidrocarburos,
     {"108 con su detalle"}, &PreguntaAntes::SinAnexo108},
    {"SoloITFCierraLosContratos", &PreguntaAntes::Rectifica, &PreguntaAntes::SoloITF, {}, &PreguntaAntes::SinContratos},
    {"TributoTecleadoAlDomiciliarse", &PreguntaAntes::NoDomiciliadoConTributo, &PreguntaAntes::Domiciliado, {"113"},
     &PreguntaAntes::TributoCalculado},
    {"TributoTecleadoSinConvenio", &PreguntaAntes::ConvenioConTributo, &PreguntaAntes::SinConvenio, {"113", "224"},
     &PreguntaAntes::TributoDelRegimen},
    {"OtroContribuyente", &PreguntaAntes::ConCifras, &PreguntaAntes::OtroRuc, {"134"}, &PreguntaAntes::DelOtroRuc},
    {"ContadorSinDatos", &PreguntaAntes::ConContador, &PreguntaAntes::SinDatosDelContador,
     {"Sr. Contribuyente NO ha registrado Datos del Contador.", "lo que ha ingresado en", "«", "207", "211"},
     &PreguntaAntes::ContadorVacio},
    {"SoloITFAlDesmarcarLaRenta", &PreguntaAntes::RectificaAmbosConBalance, &PreguntaAntes::SoloITFDesmarcando,
     {"lo que ha ingresado en", "134", "130 con su detalle", "Balance de Comprobación"}, &PreguntaAntes::SoloElITF, {},
     "Si responde No, se rectificarán el Impuesto a la Renta y el ITF."},
    {"NoDomiciliadoTrasInafecto", &PreguntaAntes::Inafecta, &PreguntaAntes::NoDomiciliado,
     {"la respuesta «Si» a «¿Está Inafecto"}, &PreguntaAntes::SinInafectacion},
    {"InafectacionNombraCadaCosaUnaVez", &PreguntaAntes::ConTresAsistentes, &PreguntaAntes::Inafecto,
     {"128, 130 y 131 con su detalle"}, &PreguntaAntes::SinAsistentes, {"279", "detalle mensual"}},
};

TEST_P(PreguntaAntes, NadaSeVaSinPregunta) {
    const Camino& c = GetParam();
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        RespondeIdentificacion(w);
        (this->*c.prepara)(w);
        if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        if (!c.nombra.empty()) {
            // "No": the change is taken back, nothing else moves.
            const Todo antes = Foto(w);
            mensajes_->Limpia();
            ContestaNo();
            (this->*c.cambia)(w);
            const QStringList preguntas = Preguntas();
            EXPECT_EQ(preguntas.size(), 1) << preguntas.join(u'\n').toStdString();
            for (const char* n : c.nombra)
                EXPECT_TRUE(preguntas.value(0).contains(QString::fromUtf8(n))) << n << " in: " << preguntas.value(0).toStdString();
            for (const char* n : c.noNombra)
                EXPECT_FALSE(preguntas.value(0).contains(QString::fromUtf8(n))) << n << " in: " << preguntas.value(0).toStdString();
            EXPECT_TRUE(preguntas.value(0).endsWith(QString::fromUtf8(c.cierre))) << preguntas.value(0).toStdString();
            Igual(antes, Foto(w), "answered No");
            ContestaSi();
        }
        mensajes_->Limpia();
        (this->*c.cambia)(w);
        (this->*c.despues)(w);
        mensajes_->respuestas.clear();
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// The tax a non-domiciled taxpayer typed, which the domicile's rate happens
// to work out as well: nothing to ask going there, and taking the answer back
// brings the typed tax back rather than an empty box.
TEST_F(PreguntaAntes, TributoTecleadoVuelveConLaRespuesta) {
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        RespondeIdentificacion(w);
        Ventas(w, QStringLiteral("1000000"));
        Responde(w, "OptDomiciliado", 0);
        Casilla(w, 113, QStringLiteral("295000"));
        w.txtValor(113)->clearFocus();
        ASSERT_EQ(w.txtValor(113)->text(), QStringLiteral("295,000"));
        mensajes_->Limpia();
        Boton(w, "OptDomiciliado(1)");
        ASSERT_EQ(w.txtValor(113)->text(), QStringLiteral("295,000"));
        Boton(w, "OptDomiciliado(0)");
        EXPECT_EQ(w.txtValor(113)->text(), QStringLiteral("295,000"));
        EXPECT_TRUE(Preguntas().isEmpty()) << Preguntas().join(u'\n').toStdString();
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

INSTANTIATE_TEST_SUITE_P(Caminos, PreguntaAntes, ::testing::ValuesIn(kCaminos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
