// The casilla lists opened by their keys: rows, totals and their pictures,
// refusals, deletion, what each hands its entry dialog, and the result the
// opener writes into its box.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AyudaDetalles.h"
#include "Grilla.h"
#include "Mensajes.h"
#include "Vb.h"
#include "VentanaLista.h"
#include "detalles/frmListDetInverAmazonia.h"

namespace {

class ListasCasilla : public PruebaDetalles {
protected:
    static void Credito(const QString& casilla, const QString& correl, int norma, const QString& numero,
                        const QString& monto, const QString& detalle = {}) {
        Inserta(QStringLiteral("TMPFQVWCREDITOS"), {{"casilla", casilla},
                                                    {"correl_norma", correl},
                                                    {"tip_norma", norma},
                                                    {"num_norma", numero},
                                                    {"mto_credito", monto},
                                                    {"det_credito", detalle},
                                                    {"cnumero", "000000"}});
    }
    static void Otra(int anexo, const QString& lote, int tipo, int norma, const QString& numero,
                     const QString& monto) {
        Inserta(QStringLiteral("TMPFQVKOTRAS"), {{"nro_anexo", anexo},
                                                 {"num_conc_lote", lote},
                                                 {"tip_adi_ded", tipo},
                                                 {"tip_norma", norma},
                                                 {"num_norma", numero},
                                                 {"mto_credito", monto}});
    }
    static void Donacion(const QString& tipo, int modalidad, const QString& numero, const QString& fecha,
                         const QString& monto) {
        Inserta(QStringLiteral("TMPFQVXDONAC"), {{"tip_donacion", tipo},
                                                 {"tip_modalidad", modalidad},
                                                 {"tip_documento", 6},
                                                 {"num_documento", numero},
                                                 {"des_nom_razon", "ENTIDAD"},
                                                 {"fec_donacion", fecha},
                                                 {"mto_donacion", monto},
                                                 {"cnumero", "000000"}});
    }
    static QString TotalDe(QDialog* d) {
        if (auto* l = d->findChild<QLabel*>(QStringLiteral("lblTotal")); l && l->isVisibleTo(d))
            return l->text();
        for (const char* n : {"txtTotalDonaciones", "TxtTotalEmpresas"})
            if (auto* e = d->findChild<QLineEdit*>(QString::fromLatin1(n))) return e->text();
        return QStringLiteral("?");
    }
    static bool Activos(QDialog* d) {
        bool activo = false;
        for (int i = 0; i < 3; ++i)
            activo |= d->findChild<QPushButton*>(QStringLiteral("cmdAccion(%1)").arg(i))->isEnabled();
        return activo;
    }
};

struct CasoCreditos {
    const char* nombre;
    const char* casilla;
    std::vector<const char*> montos;
    const char* caption;
    const char* columnaMonto;
    const char* total;
    const char* resultado;
};

class TotalesCreditos : public ListasCasilla, public ::testing::WithParamInterface<CasoCreditos> {};

TEST_P(TotalesCreditos, ShowTheirTotalAndHandItBackInTheOpenersPicture) {
    const CasoCreditos& c = GetParam();
    int correl = 1;
    for (const char* m : c.montos)
        Credito(QString::fromLatin1(c.casilla), QString::number(correl++), 1, QStringLiteral("N"),
                QString::fromLatin1(m));
    Credito(QStringLiteral("999"), QStringLiteral("1"), 1, QStringLiteral("OTRA"),
            QStringLiteral("5"));  // another casilla's row
    QString total, caption, columna;
    AlMostrar(QStringLiteral("frmLstDetalleCredReinvers"), [&](QDialog* d) {
        total = TotalDe(d);
        caption = d->windowTitle();
        auto* g = Hijo<Grilla>(d, QStringLiteral("grdDetalleCasilla"));
        columna =
            g->model()->headerData(g->Columna(QStringLiteral("mto_credito")), Qt::Horizontal).toString();
        Pulsa(d, QStringLiteral("cmdAccion(3)"));
    });
    EXPECT_EQ(Abre(QStringLiteral("frmAnexo136"), 1, QStringLiteral("texto de la casilla"),
                   QString::fromLatin1(c.casilla)),
              QString::fromUtf8(c.resultado));
    EXPECT_EQ(total, QString::fromUtf8(c.total));
    EXPECT_EQ(caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(columna, QString::fromUtf8(c.columnaMonto));
}

INSTANTIATE_TEST_SUITE_P(
    Listas, TotalesCreditos,
    ::testing::Values(CasoCreditos{"Casilla136",
                                   "136",
                                   {"1000000", "234567"},
                                   "Detalle de la casilla 136 - Crédito por Reinversiones",
                                   "Monto",
                                   "1,234,567",
                                   "(1,234,567)"},
                      CasoCreditos{"Casilla129Cero",
                                   "129",
                                   {"0"},
                                   "Detalle de la casilla 129 - Otros créditos con derecho a devolución",
                                   "Monto",
                                   "0",
                                   "(0)"},
                      CasoCreditos{"Casilla125Vacia",
                                   "125",
                                   {},
                                   "Detalle de la casilla 125 - Otros créditos sin derecho a devolución",
                                   "Monto",
                                   "",
                                   ""},
                      CasoCreditos{"Adiciones546",
                                   "546",
                                   {"1000000", "234567"},
                                   "Asistente de la casilla Otras Adiciones",
                                   "Monto Adición",
                                   "1,234,567",
                                   "1,234,567"},
                      CasoCreditos{"Deducciones554Cero",
                                   "554",
                                   {"0"},
                                   "Asistente de la casilla Otras Deducciones",
                                   "Monto Deducción",
                                   "0",
                                   "0"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ListasCasilla, AConcessionsListShowsAndDeletesOnlyItsOwnRowsWhateverTheAnnex) {
    Otra(1, QStringLiteral("L1"), 1, 3, QStringLiteral("N1"), QStringLiteral("100"));
    Otra(2, QStringLiteral("L1"), 1, 1, QStringLiteral("N2"), QStringLiteral("50"));
    Otra(1, QStringLiteral("L1"), 2, 3, QStringLiteral("N1"), QStringLiteral("7"));  // a deduction
    Otra(1, QStringLiteral("L2"), 1, 3, QStringLiteral("N1"), QStringLiteral("9"));  // another concession
    QStringList vistos;
    AlMostrar(QStringLiteral("frmLstDetalleCredReinvers"), [&](QDialog* d) {
        auto* g = Hijo<Grilla>(d, QStringLiteral("grdDetalleCasilla"));
        vistos << QString::number(g->Filas()) << TotalDe(d) << d->windowTitle()
               << g->Texto(0, QStringLiteral("tip_norma"));
        mensajes_->Responde(Msg::RSi);
        Pulsa(d, QStringLiteral("cmdAccion(2)"));
        vistos << TotalDe(d);
        Pulsa(d, QStringLiteral("cmdAccion(3)"));
    });
    EXPECT_EQ(Abre(QStringLiteral("frmAnexo136"), 1, {}, QStringLiteral("1"), false, {}, {"1", "L1", "H"}),
              QStringLiteral("50"));
    EXPECT_EQ(vistos, (QStringList{"2", "150", "Otras Adiciones", "Decreto Supremo", "50"}));
    EXPECT_EQ(
        Filas(QStringLiteral(
            "SELECT nro_anexo, num_conc_lote, tip_adi_ded, num_norma FROM TMPFQVKOTRAS ORDER BY 1, 2, 3")),
        (QStringList{"1|L1|2|N1", "1|L2|1|N1", "2|L1|1|N2"}));
}

TEST_F(ListasCasilla, TheRefusalsOfAnEmptyListAndTheDeletionQuestion) {
    AlMostrar(QStringLiteral("frmLstDetalleCredReinvers"), [&](QDialog* d) {
        Pulsa(d, QStringLiteral("cmdAccion(1)"));
        Pulsa(d, QStringLiteral("cmdAccion(2)"));
        Credito(QStringLiteral("136"), QStringLiteral("1"), 1, QStringLiteral("N"), QStringLiteral("10"));
        qobject_cast<VentanaLista*>(d)->Lista()->Refresca();
        mensajes_->Responde(Msg::RNo);
        Pulsa(d, QStringLiteral("cmdAccion(2)"));
        Pulsa(d, QStringLiteral("cmdAccion(3)"));
    });
    EXPECT_EQ(Abre(QStringLiteral("frmAnexo136"), 1, {}, QStringLiteral("136")), QStringLiteral("(10)"));
    ASSERT_EQ(mensajes_->mensajes.size(), 3u) << Mensajes().join(u'\n').toStdString();
    EXPECT_EQ(Mensajes(),
              (QStringList{"Error|No existen datos para modificar.", "Error|No existen datos para eliminar.",
                           "Detalle de la casilla 136 - Crédito por Reinversiones|¿ Esta seguro de eliminar "
                           "el registro ? "}));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_EQ(mensajes_->mensajes[2].Icono(), Msg::Pregunta);
    EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM TMPFQVWCREDITOS")), QStringList{"1"});
}

TEST_F(ListasCasilla, NewAndModifyHandTheEntryItsMembersAndModifyComesBackToItsRow) {
    Credito(QStringLiteral("136"), QStringLiteral("1"), 1, QStringLiteral("A1"), QStringLiteral("10"));
    Credito(QStringLiteral("136"), QStringLiteral("2"), 3, QStringLiteral("B2"), QStringLiteral("20"),
            QStringLiteral("DET"));
    Credito(QStringLiteral("136"), QStringLiteral("3"), 4, QStringLiteral("C3"), QStringLiteral("30"));
    QList<QStringList> miembros;
    AlMostrar(QStringLiteral("frmDetalleCredReinversIng"), [&](QDialog* d) {
        QStringList m;
        for (const char* p : {"iAccion", "sCasilla", "sTipoNorma", "sNumNorma", "sDetNorma", "sArticNorma",
                              "sNumAnexo", "sNumLote_Con"})
            m << d->property(p).toString();
        miembros << m;
    });
    int filaTrasModificar = -1, filaTrasNuevo = -1;
    AlMostrar(QStringLiteral("frmLstDetalleCredReinvers"), [&](QDialog* d) {
        auto* g = Hijo<Grilla>(d, QStringLiteral("grdDetalleCasilla"));
        g->FijaFilaActual(1);
        const QString numero = g->Texto(QStringLiteral("num_norma"));
        miembros << QStringList{numero};
        Pulsa(d, QStringLiteral("cmdAccion(1)"));
        filaTrasModificar = g->FilaActual();
        Pulsa(d, QStringLiteral("cmdAccion(0)"));
        filaTrasNuevo = g->FilaActual();
        Pulsa(d, QStringLiteral("cmdAccion(3)"));
    });
    Abre(QStringLiteral("frmAnexo136"), 1, {}, QStringLiteral("136"));
    ASSERT_EQ(miembros.size(), 3);
    const QString n = miembros[0][0];
    const QString tipo = n == QLatin1String("A1") ? "1" : n == QLatin1String("B2") ? "3" : "4";
    const QString correl = n == QLatin1String("A1") ? "1" : n == QLatin1String("B2") ? "2" : "3";
    EXPECT_EQ(miembros[1],
              (QStringList{"2", "136", tipo, n, n == QLatin1String("B2") ? "DET" : "", correl, "", ""}));
    EXPECT_EQ(miembros[2], (QStringList{"1", "136", "", "", "", "", "", ""}));
    EXPECT_EQ(filaTrasModificar, 1);
    EXPECT_EQ(filaTrasNuevo, 0);
}

TEST_F(ListasCasilla, ASectorListHandsItsAnnexAndConcessionToTheEntry) {
    Otra(4, QStringLiteral("L9"), 2, 5, QStringLiteral("D1"), QStringLiteral("40"));
    QStringList m;
    AlMostrar(QStringLiteral("frmDetalleCredReinversIng"), [&](QDialog* d) {
        for (const char* p :
             {"sCasilla", "sTipoNorma", "sNumNorma", "sArticNorma", "sNumAnexo", "sNumLote_Con", "sTipo"})
            m << d->property(p).toString();
    });
    AlMostrar(QStringLiteral("frmLstDetalleCredReinvers"), [&](QDialog* d) {
        Pulsa(d, QStringLiteral("cmdAccion(1)"));
        Pulsa(d, QStringLiteral("cmdAccion(3)"));
    });
    EXPECT_EQ(Abre(QStringLiteral("frmAnexo136"), 1, {}, QStringLiteral("2"), false, {}, {"4", "L9", "H"}),
              QStringLiteral("40"));
    EXPECT_EQ(m, (QStringList{"2", "5", "D1", "", "4", "L9", "H"}));
}

TEST_F(ListasCasilla, ASentCopyCannotBeEditedButHandsItsTotalAlsoOnEscape) {
    Credito(QStringLiteral("125"), QStringLiteral("1"), 1, QStringLiteral("N"), QStringLiteral("1500"));
    bool activos = true;
    AlMostrar(QStringLiteral("frmLstDetalleCredReinvers"), [&](QDialog* d) {
        activos = Activos(d);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(Abre(QStringLiteral("frmAnexo136"), 1, {}, QStringLiteral("125"), true),
              QStringLiteral("(1,500)"));
    EXPECT_FALSE(activos);
}

TEST_F(ListasCasilla, DonationsRemindTheLimitOfEachTypeOnceAndHandBackTheTotal) {
    Donacion(QStringLiteral("1"), 1, QStringLiteral("12345678"), QStringLiteral("2019-03-01"),
             QStringLiteral("1000000"));
    Donacion(QStringLiteral("1"), 2, QStringLiteral("12345678"), QStringLiteral("2019-03-02"),
             QStringLiteral("200000"));
    Donacion(QStringLiteral("6"), 2, QStringLiteral("20100070970"), QStringLiteral("2019-04-01"),
             QStringLiteral("34567"));
    QString total;
    QStringList columnas;
    AlMostrar(QStringLiteral("frmListDetDonaciones"), [&](QDialog* d) {
        total = TotalDe(d);
        auto* g = Hijo<Grilla>(d, QStringLiteral("grdDetalleCasilla"));
        for (int i = 0; i < 3; ++i) columnas << g->Columnas().value(g->horizontalHeader()->logicalIndex(i));
        columnas << g->Texto(0, QStringLiteral("tip_modalidad"))
                 << g->Texto(0, QStringLiteral("fec_donacion"));
        Pulsa(d, QStringLiteral("cmdAccion(3)"));
    });
    EXPECT_EQ(Abre(QStringLiteral("frmAnexo227")), QStringLiteral("1,234,567"));
    EXPECT_EQ(total, QStringLiteral("1,234,567"));
    EXPECT_EQ(columnas,
              (QStringList{"tip_donacion", "tip_modalidad", "tip_documento", "En Dinero", "01/03/2019"}));
    const QString titulo = QStringLiteral("Detalle Casilla 227 - Detalle de Donaciones");
    EXPECT_EQ(Mensajes(), (QStringList{titulo + "|Sr. Contribuyente, recuerde que la deducción no podrá "
                                                "exceder el 10% de la Renta Neta del ejercicio",
                                       titulo + "|Sr. Contribuyente, recuerde que la deducción de Bienes y "
                                                "Servicios no podrá exceder el 10% de "
                                                "la Renta Neta del ejercicio luego de efectuada la "
                                                "compensación de pérdidas a que se refiere el Art.50"}));
    for (const MensajeGrabado& m : mensajes_->mensajes) EXPECT_EQ(m.Icono(), Msg::Informacion);
}

TEST_F(ListasCasilla, DonationsOfTypesTwoAndThreeRemindTheSameTextTwiceAndASentCopyNone) {
    Donacion(QStringLiteral("2"), 1, QStringLiteral("20100070970"), QStringLiteral("2019-03-01"),
             QStringLiteral("10"));
    Donacion(QStringLiteral("3"), 1, QStringLiteral("20100070970"), QStringLiteral("2019-03-01"),
             QStringLiteral("10"));
    AlMostrar(QStringLiteral("frmListDetDonaciones"),
              [&](QDialog* d) { Pulsa(d, QStringLiteral("cmdAccion(3)")); });
    Abre(QStringLiteral("frmAnexo227"));
    ASSERT_EQ(mensajes_->mensajes.size(), 2u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, mensajes_->mensajes[1].texto);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.contains(QStringLiteral("ejercicio   luego")));
    mensajes_->Limpia();
    bool activos = true;
    AlMostrar(QStringLiteral("frmListDetDonaciones"), [&](QDialog* d) {
        activos = Activos(d);
        emit Hijo<Grilla>(d, QStringLiteral("grdDetalleCasilla"))->DobleClick();
        Pulsa(d, QStringLiteral("cmdAccion(3)"));
    });
    mostradas.clear();
    EXPECT_EQ(Abre(QStringLiteral("frmAnexo227"), 1, {}, {}, true), QStringLiteral("20"));
    EXPECT_FALSE(activos);
    EXPECT_EQ(mostradas, QStringList{"frmListDetDonaciones"});  // the double-click opened nothing
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

TEST_F(ListasCasilla, ADonationIsModifiedByItsKeyAndDeletedByItsWholeKey) {
    Donacion(QStringLiteral("1"), 1, QStringLiteral("12345678"), QStringLiteral("2019-03-01"),
             QStringLiteral("10"));
    Donacion(QStringLiteral("1"), 1, QStringLiteral("12345678"), QStringLiteral("2019-03-02"),
             QStringLiteral("20"));
    QStringList m;
    AlMostrar(QStringLiteral("frmDetalleDonaciones"), [&](QDialog* d) {
        for (const char* p :
             {"sRucDonante", "sFecDonacion", "sTipoDonacion", "sTipoDocumento", "sModalidadDonacion"})
            m << d->property(p).toString();
    });
    QString fechaBorrada;
    AlMostrar(QStringLiteral("frmListDetDonaciones"), [&](QDialog* d) {
        auto* g = Hijo<Grilla>(d, QStringLiteral("grdDetalleCasilla"));
        g->FijaFilaActual(1);
        emit g->DobleClick();
        g->FijaFilaActual(1);
        fechaBorrada = g->Texto(QStringLiteral("fec_donacion"));
        mensajes_->Responde(Msg::RSi);
        Pulsa(d, QStringLiteral("cmdAccion(2)"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    Abre(QStringLiteral("frmAnexo227"));
    ASSERT_EQ(m.size(), 5);
    EXPECT_EQ(m[0], QStringLiteral("12345678"));
    EXPECT_TRUE(m[1] == QLatin1String("01/03/2019") || m[1] == QLatin1String("02/03/2019"))
        << m[1].toStdString();
    EXPECT_EQ(m.mid(2), (QStringList{"1", "6", "1"}));
    const QString queda = fechaBorrada == QLatin1String("01/03/2019") ? "2019-03-02" : "2019-03-01";
    EXPECT_EQ(Filas(QStringLiteral("SELECT fec_donacion FROM TMPFQVXDONAC")), QStringList{queda});
}

TEST_F(ListasCasilla, ForeignSourceCreditsTotalAndASentCopyStillShowsTheRowReadOnly) {
    const auto fila = [](int tipo, const char* numero, const char* pais, const char* monto) {
        Inserta(QStringLiteral("TMPFQVURTAFTEEXT"), {{"casilla", 123},
                                                     {"tip_doc_ext", tipo},
                                                     {"doc_id_ext", numero},
                                                     {"cod_pais", pais},
                                                     {"mto_impuesto", monto},
                                                     {"mto_alicuota", "10"},
                                                     {"cnumero", "000000"}});
    };
    fila(7, "P123", "9249", "1000000");
    fila(1, "T9", "9249", "234567");
    QString tipo, total;
    bool activos = true, soloLectura = false;
    AlMostrar(QStringLiteral("frmDetalleFuenteExt"), [&](QDialog* d) {
        soloLectura = !Hijo<QWidget>(d, QStringLiteral("fraDetalle"))->isEnabled() &&
                      !Hijo<QPushButton>(d, QStringLiteral("cmdAccion(0)"))->isVisible();
    });
    AlMostrar(QStringLiteral("frmLstDetFuenteExt"), [&](QDialog* d) {
        auto* g = Hijo<Grilla>(d, QStringLiteral("grdDetalleCasilla"));
        for (int i = 0; i < g->Filas(); ++i)
            if (g->Valor(i, QStringLiteral("doc_id_ext")).toString() == QLatin1String("P123"))
                tipo = g->Texto(i, QStringLiteral("tip_doc_ext"));
        total = TotalDe(d);
        activos = Activos(d);
        emit g->DobleClick();
        Pulsa(d, QStringLiteral("cmdAccion(3)"));
    });
    EXPECT_EQ(Abre(QStringLiteral("frmAnexo123"), 1, {}, {}, true), QStringLiteral("(1,234,567)"));
    EXPECT_EQ(tipo, QStringLiteral("PASAPORTE"));
    EXPECT_EQ(total, QStringLiteral("1,234,567"));
    EXPECT_FALSE(activos);
    EXPECT_TRUE(soloLectura);
}

TEST_F(ListasCasilla, ReorganisedCompaniesAreCountedIntoTheirCasilla) {
    QStringList vistos;
    AlMostrar(QStringLiteral("frmListaDetEmpReorg"), [&](QDialog* d) {
        vistos << TotalDe(d);
        for (const auto& [ruc, razon, pat, mat, nom] :
             {std::tuple{"20100070971", "EMPRESA SA", "", "", ""},
              std::tuple{"10123456789", "", "PEREZ", "GOMEZ", "JUAN"},
              std::tuple{"20100070972", "OTRA SAC", "", "", ""}})
            Inserta(QStringLiteral("TMPFQVKREOEMP"), {{"casilla", "278"},
                                                      {"nro_ruc", ruc},
                                                      {"des_razon", razon},
                                                      {"des_ape_pat", pat},
                                                      {"des_ape_mat", mat},
                                                      {"des_nombres", nom}});
        Pulsa(d, QStringLiteral("cmdAccion(0)"));  // the entry closes at once
        vistos << TotalDe(d);
        auto* g = Hijo<Grilla>(d, QStringLiteral("grdDetalleCasilla"));
        for (int i = 0; i < g->Filas(); ++i)
            if (g->Valor(i, QStringLiteral("nro_ruc")).toString().startsWith(u'1'))
                vistos << g->Texto(i, QStringLiteral("describe"));
        mensajes_->Responde(Msg::RNo);
        Pulsa(d, QStringLiteral("cmdAccion(2)"));
        vistos << TotalDe(d);
        mensajes_->Responde(Msg::RSi);
        Pulsa(d, QStringLiteral("cmdAccion(2)"));
        vistos << TotalDe(d);
        Pulsa(d, QStringLiteral("cmdAccion(3)"));
    });
    EXPECT_EQ(Abre(QStringLiteral("frmAnexo278")), QStringLiteral("2"));
    EXPECT_EQ(vistos, (QStringList{"0", "3", "PEREZ GOMEZ JUAN", "3", "2"}));
    EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM TMPFQVKREOEMP")), QStringList{"2"});
}

TEST_F(ListasCasilla, TheAmazoniaListTotalsItsInvestmentsInParentheses) {
    for (const auto& [ruc, monto] : {std::pair{"20100070971", "1000"}, std::pair{"20100070972", "234"}})
        Inserta(QStringLiteral("TMPFQVGDETVAR"),
                {{"casilla", "150"}, {"nro_ruc", ruc}, {"des_razon", "X"}, {"monto", monto}});
    frmListDetInverAmazonia w;
    w.sRuc = kRuc;
    w.Carga();
    EXPECT_EQ(TotalDe(&w), QStringLiteral("1,234"));
    Pulsa(&w, QStringLiteral("cmdAccion(3)"));
    EXPECT_EQ(w.sTotal, QStringLiteral("(1,234)"));
}

}  // namespace
