// The register questions answered "Si": rows added, changed and deleted
// through the grids' buttons and the real entry dialogs, saved, the return
// closed and reopened from the list of returns.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "Llenados.h"

namespace {

using namespace Llenados;

// A family of rows: its question, its grid and buttons, its dialog, two rows
// added, a change to the first, the stored table and what it holds after the
// first of them is changed and the second deleted.
struct Familia {
    const char* nombre;
    const char* pregunta;  // "" when the grid has no question
    const char* botones;
    const char* grilla;
    const char* dialogo;
    const char* aceptar;  // the dialog's saving button
    Llena primera, segunda, cambio;
    const char* columnaClave;  // a grid column that tells the rows apart
    QString claveSegunda;      // its value for the second row
    const char* consulta;       // the stored rows after the road
    QStringList guardadas;
    // Columns the save writes itself besides the control number (a notary's
    // impairment row stores "1" as its court).
    QStringList deLaGrabacion = {};
    int nuevo = 0;  // the index of "&Nuevo" in the button array; "&Modificar" and "&Eliminar" follow it
    bool aceptarCierra = false;  // saving a new row closes the dialog (else it stays for the next row)
};

void PrintTo(const Familia& f, std::ostream* os) { *os << f.nombre; }

class Registros : public Recorrido, public ::testing::WithParamInterface<Familia> {
protected:
    // What the user sees of a row is compared but for what the save itself writes.
    static bool DeLaGrabacion(const Familia& f, const QString& columna) {
        return columna.compare(QLatin1String("cnumero"), Qt::CaseInsensitive) == 0 ||
               f.deLaGrabacion.contains(columna, Qt::CaseInsensitive);
    }
    static QString Boton(const Familia& f, int i) { return QStringLiteral("%1(%2)").arg(QString::fromLatin1(f.botones)).arg(i); }
};

TEST_P(Registros, LasFilasQuedanComoLasDejoElUsuario) {
    const Familia& f = GetParam();
    const QString clase = QString::fromLatin1(f.dialogo);
    QStringList antes;
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        if (*f.pregunta) Responde(w, f.pregunta, 1);
        Grilla* g = w.findChild<Grilla*>(QString::fromLatin1(f.grilla));
        ASSERT_NE(g, nullptr);
        AlFrente(g);
        for (const Llena& fila : {f.primera, f.segunda}) {
            // A dialog that closes on saving is not closed by the test: the road fails if it stays.
            AlMostrar(clase, f.aceptarCierra ? Guion([fila, &f](QDialog* d) {
                fila(d);
                Pulsa(d, QString::fromLatin1(f.aceptar));
            })
                                             : Acepta(fila, f.aceptar));
            Pulsa(&w, Boton(f, f.nuevo));
        }
        ASSERT_EQ(g->Filas(), 2) << mensajes_->Textos().toStdString();
        // The first row (not the second) changed, the second deleted.
        EligeFila(g, QString::fromLatin1(f.columnaClave), f.claveSegunda);
        const int segunda = g->FilaActual();
        EligeFila(g, QString::fromLatin1(f.columnaClave), g->Texto(1 - segunda, QString::fromLatin1(f.columnaClave)).trimmed());
        AlMostrar(clase, Acepta(f.cambio, f.aceptar));
        Pulsa(&w, Boton(f, f.nuevo + 1));
        EligeFila(g, QString::fromLatin1(f.columnaClave), f.claveSegunda);
        // "No" to the delete question leaves the grid as it was.
        const int elegida = g->FilaActual();
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, Boton(f, f.nuevo + 2));
        ASSERT_EQ(g->Filas(), 2);
        EXPECT_EQ(g->FilaActual(), elegida);
        mensajes_->Responde(Msg::RSi);
        Pulsa(&w, Boton(f, f.nuevo + 2));
        ASSERT_EQ(g->Filas(), 1) << mensajes_->Textos().toStdString();
        for (const QString& c : g->Columnas())
            if (!DeLaGrabacion(f, c)) antes << g->Texto(0, c);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QString::fromLatin1(f.consulta)), f.guardadas);
    Modifica([&](FrmQVH& w) {
        if (*f.pregunta) {
            EXPECT_EQ(w.Opcion(QString::fromLatin1(f.pregunta))->Seleccion(), 1);
        }
        Grilla* g = w.findChild<Grilla*>(QString::fromLatin1(f.grilla));
        ASSERT_EQ(g->Filas(), 1);
        QStringList despues;
        for (const QString& c : g->Columnas())
            if (!DeLaGrabacion(f, c)) despues << g->Texto(0, c);
        EXPECT_EQ(despues, antes);
        EXPECT_FALSE(w.AlgunCambio());
        // The last row deleted too: the saved return keeps none.
        AlFrente(g);
        EligeFila(g, QString::fromLatin1(f.columnaClave), g->Texto(0, QString::fromLatin1(f.columnaClave)).trimmed());
        mensajes_->Responde(Msg::RSi);
        Pulsa(&w, Boton(f, f.nuevo + 2));
        ASSERT_EQ(g->Filas(), 0);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QString::fromLatin1(f.consulta)), QStringList());
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.findChild<Grilla*>(QString::fromLatin1(f.grilla))->Filas(), 0);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// Escape and the window's close box leave an entry dialog as its "Salir"
// does: with a typed row they ask the same question, and Cancel keeps the
// dialog and the row; "No" leaves without a row.
TEST_P(Registros, EscapeYElCierreDeLaVentanaPreguntanComoSalir) {
    const Familia& f = GetParam();
    const QString clase = QString::fromLatin1(f.dialogo);
    enum Salida { PorBoton, PorEscape, PorCierre };
    QStringList preguntas[3];
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        if (*f.pregunta) Responde(w, f.pregunta, 1);
        Grilla* g = w.findChild<Grilla*>(QString::fromLatin1(f.grilla));
        ASSERT_NE(g, nullptr);
        AlFrente(g);
        for (Salida salida : {PorBoton, PorEscape, PorCierre}) {
            AlMostrar(clase, [&, salida](QDialog* d) {
                f.primera(d);
                const auto sale = [&] {
                    if (salida == PorEscape) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Escape);
                    else if (salida == PorCierre) d->close();
                    else
                        for (const char* b : {"CmdCancelar", "cmdCancelar", "cmdAccion(1)"})
                            if (auto* s = Hijo<QAbstractButton>(d, QString::fromLatin1(b)); s && s->isVisible()) {
                                Pulsa(d, QString::fromLatin1(b));
                                break;
                            }
                };
                mensajes_->Limpia();
                mensajes_->Responde(Msg::RCancelar);
                sale();
                for (const MensajeGrabado& m : mensajes_->mensajes) preguntas[salida] << m.texto;
                // A question answered Cancel keeps the dialog; without one it has closed.
                EXPECT_EQ(d->isVisible(), !preguntas[salida].isEmpty()) << salida;
                if (!d->isVisible()) return;
                mensajes_->Responde(Msg::RNo);
                sale();
                EXPECT_FALSE(d->isVisible()) << salida;
            });
            Pulsa(&w, Boton(f, f.nuevo));
        }
        EXPECT_EQ(g->Filas(), 0);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(preguntas[PorEscape], preguntas[PorBoton]);
    EXPECT_EQ(preguntas[PorCierre], preguntas[PorBoton]);
    // Only the exports and projects dialogs leave without a question, whatever was typed.
    const bool sinPregunta = QStringList{"Exportaciones", "ProyectosDirectos"}.contains(QLatin1String(f.nombre));
    EXPECT_EQ(preguntas[PorBoton].isEmpty(), sinPregunta) << preguntas[PorBoton].join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Familias, Registros,
    ::testing::Values(
        Familia{"Mermas", "OptMermas", "cmdMermas", "grdMermas", "frmDetalleMermas", "CmdGrabar", Merma("INF-1", "1500"),
                Merma("INF-2", "700"), Monto("txtMontoMerma", "2000"), "num_inf_tecnico", "INF-2",
                "SELECT num_inf_tecnico, mto_merma FROM FQVGMERMAS", {"INF-1|2000"}},
        Familia{"Desmedros", "OptDesmedros", "cmdDesmedros", "grdDesmedros", "frmDetalleDesmedros", "CmdGrabar",
                Desmedro(kTercero, "10"), Desmedro(kOtro, "20"), Monto("txtImporteDesmedro", "35"), "num_documento",
                kOtro, "SELECT num_documento, id_juzg_paz, mto_desmedro FROM FQVGDESMEDROS", {kTercero + "|1|35"}, {"id_juzg_paz"}},
        Familia{"Regalias", "OptRegalias", "cmdRegalias", "grdRegalias", "frmDetalleRegalias", "CmdGrabar",
                Regalia("15/03/2019", "300"), Regalia("16/03/2019", "400"), Monto("txtMontoDevengado", "350"), "fec_contrato",
                "16/03/2019", "SELECT fec_contrato, mto_regalia FROM FQVGREGALIAS", {"2019-03-15|350"}},
        Familia{"Alquileres", "OptAlquileres", "cmdAlquileres", "grdAlquileres", "frmDetalleAlquileres", "CmdGrabar",
                Alquiler(kTercero, "1200"), Alquiler(kOtro, "900"), Monto("txtMontoAnual", "1300"), "nro_doc",
                kOtro, "SELECT nro_doc, mto_alquiler FROM FQVUALQUILER", {kTercero + "|1300"}},
        Familia{"Socios", "", "cmdSocios", "grdPricipalesSocios", "frmDetalleSocios", "cmdAccion(0)", Socio("12345678", "10"),
                Socio("87654321", "20"), Monto("TxtValor(265)", "15"), "nro_doc_socio", "87654321",
                "SELECT nro_doc_socio, porcentaje FROM FQVGSOCIOS", {"12345678|15.00"}},
        Familia{"NoDomiciliados", "", "cmdNoDomic", "grdGastos", "frmNoDomic", "cmdAccion(0)", NoDomiciliado("A1", "15000"),
                NoDomiciliado("A2", "20000"), Monto("txtSinRetencion", "16000"), "nro_doc", "A2",
                "SELECT nro_doc, mto_no_retencion FROM FQVUNODOMIC", {"A1|16000"}, {}, 0, true},
        Familia{"Exportaciones", "", "cmdExportaciones", "grdExportaciones", "frmDetalleExportaciones", "CmdGrabar",
                Exportacion("123", "1500"), Exportacion("124", "700"), Monto("txtMontoMerma(1)", "2000"), "num_factura",
                "00000124", "SELECT num_factura, mto_dam, mto_factura FROM FQVUEXPORTA", {"00000123|1500|2000"}},
        Familia{"RentasInternacionales", "optRentasInternacionales", "cmdInternacional", "grdInternacional",
                "frmRentaInternacional", "CmdGrabar", Renta("003", "5000"), Renta("005", "700"), Monto("txtDes(0)", "5500"),
                "correl_rta", "2", "SELECT correl_rta, cod_renta, mto_renta FROM FQVXIDERTA", {"1|003|5500"}},
        Familia{"GastosRepresentacion", "", "cmdgastopresent", "grdgastosPresent", "frmDetalleGastoPresentacion", "CmdGrabar",
                GastoRepresentacion(kTercero, "150"), GastoRepresentacion(kOtro, "90"), Monto("txtgasto", "175"), "nro_doc",
                kOtro, "SELECT nro_doc, mto_anual FROM FQVTGASREP", {kTercero + "|175"}, {}, 1},
        Familia{"Desuso", "optDesuso", "cmdDistribucion", "grdDesuso", "frmDetalleDesuso", "CmdGrabar", Desuso("a-15", "150"),
                Desuso("a-16", "90"), Monto("txtBien", "175"), "num_inf_tecnico", "A-16",
                "SELECT num_inf_tecnico, mto_bien FROM FQVKDESUSO", {"A-15|175"}},
        Familia{"OperacionesFinancieras", "OptOperFinAdmin", "cmdOperAdminis", "grdOperAdministradas", "frmOperacFinancieras",
                "CmdGrabar", Operacion(kTercero, "01/01/2019"), Operacion(kOtro, "01/02/2019"),
                Monto("txtDesNomRazon", "BANCO NORTE"), "num_documento", kOtro,
                "SELECT ind_tipo_oper, num_documento, des_nom_razon FROM FQVKOPERFIN", {"1|" + kTercero + "|BANCO NORTE"}},
        Familia{"ProyectosDirectos", "Opttecno", "cmdDirecto", "grdDirecto", "frmDetalleDirecto", "CmdGrabar",
                Proyecto("robot", "1000"), Proyecto("dron", "50"), Monto("txtMonto(1)", "900"), "des_proyecto", "DRON",
                "SELECT des_proyecto, mto_total, mto_deducible FROM FQVWGASINV", {"ROBOT|1000|900"}},
        Familia{"PerdidasExtraordinarias", "OptPerdidaExtraord", "cmdPerdidasExtraord", "grdPerdidasExtraord",
                "frmPerdidasExtraord", "CmdGrabar", PerdidaExtraordinaria("10/05/2019", "45"),
                PerdidaExtraordinaria("11/05/2019", "60"), Monto("txtValor(1)", "50"), "num_corr_perd", "2",
                "SELECT num_corr_perd, fec_perd_extra, mto_del_comet FROM FQVGPEREXTRA", {"1|2019-05-10|50"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
