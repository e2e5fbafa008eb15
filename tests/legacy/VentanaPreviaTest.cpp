// The preview window, opened by its key as an opener would, paged, scrolled
// and printed through its toolbar with real clicks.
#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include "ApoyoPrevia.h"
#include "Base.h"
#include "CausasBase.h"
#include "EstadoImpresion.h"
#include "PaginasPdf.h"
#include "PreviaAnterior.h"
#include "Ventanas.h"
#include "frmVPrevia.h"

namespace {

class Ventana_ : public PruebaPrevia {
protected:
    void SetUp() override {
        PruebaPrevia::SetUp();
        RegistraPreviaVentanas();
    }
    void TearDown() override {
        Ventanas::FijaMostrador([](QDialog*) {});
        Ventanas::Quita(QStringLiteral("frmVPrevia"));
        PruebaPrevia::TearDown();
    }
    // Opens the preview of the working return by its key and runs `accion`
    // on the loaded window, shown as the user sees it.
    void Abre(bool anexos, short opcion, const std::function<void(frmVPrevia*)>& accion) {
        bool visto = false;
        Ventanas::FijaMostrador([&](QDialog* d) {
            auto* v = qobject_cast<frmVPrevia*>(d);
            ASSERT_NE(v, nullptr);
            v->show();
            QApplication::processEvents();
            accion(v);
            visto = true;
        });
        AbreDetalle(kRucPrevia, 0, QStringLiteral("frmVPrevia"), QString(), QString(), false, QString(),
                    {sEjercicio, sCodFormulario, kRazonPrevia, anexos, QString(), QString(), opcion,
                     QStringLiteral("RPJ105")});
        EXPECT_TRUE(visto);
    }
    static void Clic(frmVPrevia* v, int boton) {
        auto* barra = v->findChild<QToolBar*>(QStringLiteral("tlbPrevia"));
        QWidget* w =
            barra->widgetForAction(v->findChild<QAction*>(QStringLiteral("tlbPrevia(%1)").arg(boton)));
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    static QString Pagina(frmVPrevia* v) {
        return v->findChild<QLineEdit*>(QStringLiteral("txtPag"))->text();
    }
    // The picture on show, by its name.
    static QString Mostrada(frmVPrevia* v) {
        QString nombre;
        for (QWidget* w : v->findChild<QWidget*>(QStringLiteral("picFondo"))->findChildren<QWidget*>())
            if (w->isVisible()) nombre += w->objectName();
        return nombre;
    }
};

TEST_F(Ventana_, TheKeyOpensTheWindowWithItsMembersAndTheFirstSheet) {
    LlenaDeclaracion();
    Abre(false, 0, [&](frmVPrevia* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Vista Preliminar del Impuesto a la Renta"));
        EXPECT_EQ(v->sRuc, kRucPrevia);
        EXPECT_EQ(v->sRaSoc, kRazonPrevia);
        EXPECT_EQ(v->sCodReporte, QStringLiteral("RPJ105"));
        EXPECT_EQ(v->HelpContextID, 1022);
        EXPECT_EQ(v->iNumHojas, 6);  // 15 non-domiciled rows: one more sheet
        EXPECT_EQ(Pagina(v), QStringLiteral("1/6"));
        EXPECT_EQ(Mostrada(v), QStringLiteral("picPrevia(0)"));
        // Sheets 0 to 5 drawn, and the spare picture.
        EXPECT_EQ(v->picPrevia().size(), 7u);
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    });
}

TEST_F(Ventana_, TheToolbarPagesForwardAndBackWithinTheCount) {
    Abre(false, 0, [&](frmVPrevia* v) {
        Clic(v, 2);  // nothing before the first sheet
        EXPECT_EQ(Pagina(v), QStringLiteral("1/5"));
        EXPECT_EQ(Mostrada(v), QStringLiteral("picPrevia(0)"));
        for (int i = 1; i <= 4; ++i) {
            Clic(v, 3);
            EXPECT_EQ(Pagina(v), QStringLiteral("%1/5").arg(i + 1));
            EXPECT_EQ(Mostrada(v), QStringLiteral("picPrevia(%1)").arg(i));
        }
        Clic(v, 3);  // nor after the last
        EXPECT_EQ(Pagina(v), QStringLiteral("5/5"));
        EXPECT_EQ(v->iHojaMostrada, 5);
        Clic(v, 2);
        EXPECT_EQ(Pagina(v), QStringLiteral("4/5"));
    });
}

// With the annexes the count is the sheets the page run draws: paging
// reaches the assistant of casilla 128 as the last sheet. A sheet the count
// announces but a load that stopped did not draw shows empty.
TEST_F(Ventana_, TheCountIsTheSheetsDrawnAndAnUndrawnOneShowsEmpty) {
    Abre(true, 0, [&](frmVPrevia* v) {
        EXPECT_EQ(Pagina(v), QStringLiteral("1/11"));
        for (int i = 1; i < 13; ++i) Clic(v, 3);
        EXPECT_EQ(Pagina(v), QStringLiteral("11/11"));
        EXPECT_EQ(Mostrada(v), QStringLiteral("picPrevia(10)"));  // the assistant of casilla 128
    });
    // An amount past its type stops the load on the second sheet.
    Ejecuta(QStringLiteral("INSERT INTO DET VALUES (6,?,'2019','0QVZ',0,'461','1e99','01',0,'000000')"), {kRucPrevia});
    mensajes_->Limpia();
    Abre(true, 0, [&](frmVPrevia* v) {
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("Desbordamiento"));
        for (int i = 1; i < 11; ++i) Clic(v, 3);
        EXPECT_EQ(Pagina(v), QStringLiteral("11/11"));
        EXPECT_EQ(Mostrada(v), QStringLiteral("picVacia"));
    });
}

// The texts drawn on a sheet, without their blanks at the ends.
QStringList Textos(const MotorPrevia& m, int hoja) {
    QStringList t;
    for (const LineaMarcado& l : m.picPrevia().at(hoja).lineas)
        if (l.tipo == LineaMarcado::Texto) t << l.texto.trimmed();
    return t;
}

// After Annex II come the printed assistants of casillas 317, 328, 417 and
// 128, one sheet each in that order, with the figures of the return the
// window shows, while the report state holds another taxpayer's print job;
// that state is as it was afterwards, and a print gives the same sheets.
TEST_F(Ventana_, TheAssistantSheetsFollowWithTheFiguresOfTheReturnShown) {
    const QString otro = QStringLiteral("20999999999");
    FilasAsistentes(kRucPrevia, "1234567", "222333", "444555", "66777");
    FilasAsistentes(otro, "9876543", "987000", "986000", "985000");
    Casilla(QStringLiteral("202"), QStringLiteral("88999"));
    sRucActual = otro;
    aValorCasilla[202] = QStringLiteral("984000");
    const char* casillas[] = {"317", "328", "417", "128"};
    const QStringList propias[] = {{"1,234,567"}, {"222,333"}, {"444,555"}, {"66,777", "88,999"}};
    Abre(true, 0, [&](frmVPrevia* v) {
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        const int primera = v->iUltimaHoja + 3;  // Annexes I and II take the two sheets before
        ASSERT_EQ(static_cast<int>(v->picPrevia().size()), primera + 5);  // and the spare picture
        for (int i = 0; i < 4; ++i) {
            const QStringList t = Textos(*v, primera + i);
            const QString titulo =
                QStringLiteral("ASISTENTE DE LA CASILLA ") + QString::fromLatin1(casillas[i]);
            EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const QString& x) { return x.contains(titulo); }))
                << casillas[i];
            for (const QString& cifra : propias[i]) EXPECT_TRUE(t.contains(cifra)) << cifra.toStdString();
        }
        for (int h = 0; h < static_cast<int>(v->picPrevia().size()); ++h)
            for (const char* ajena : {"9,876,543", "987,000", "986,000", "985,000", "984,000"})
                EXPECT_FALSE(Textos(*v, h).contains(QString::fromLatin1(ajena))) << "sheet " << h;
        EXPECT_EQ(sRucActual, otro);
        EXPECT_EQ(aValorCasilla[202], QStringLiteral("984000"));

        Clic(v, 4);
        const QStringList spool = LeeSpool(v->ArchivoSpool());
        EXPECT_TRUE(std::any_of(spool.begin(), spool.end(), [&](const QString& l) {
            return l.startsWith(QStringLiteral("pPos|350|890|XII.-  ASISTENTE DE LA CASILLA 128")) &&
                   l.endsWith(QStringLiteral("|%1|").arg(primera + 3));
        }));
        EXPECT_EQ(static_cast<int>(PaginasPdf(pdf_).size()), primera + 4);
    });
    sRucActual.clear();
    aValorCasilla[202].clear();
}

TEST_F(Ventana_, TheScrollBarsMoveTheSheetAndPagingPutsThemBack) {
    Abre(false, 0, [&](frmVPrevia* v) {
        auto* vsb = v->findChild<QScrollBar*>(QStringLiteral("vsbPic"));
        auto* hsb = v->findChild<QScrollBar*>(QStringLiteral("hsbPrevia"));
        // The sheet can go 1000 twips beyond its bottom edge.
        EXPECT_EQ(vsb->maximum(), 15900 - (vsb->height() * 15 - 1000));
        EXPECT_EQ(hsb->maximum(), 2000);
        QWidget* hoja = v->PictureMostrada();
        QTest::mouseClick(vsb, Qt::LeftButton, Qt::NoModifier, QPoint(vsb->width() / 2, vsb->height() - 25));
        EXPECT_EQ(vsb->value(), 500);
        EXPECT_EQ(hoja->y(), -500 / 15);
        hsb->setValue(1500);
        EXPECT_EQ(hoja->x(), -100);
        Clic(v, 3);
        EXPECT_EQ(vsb->value(), 0);
        EXPECT_EQ(v->PictureMostrada()->pos(), QPoint(0, 0));
    });
}

TEST_F(Ventana_, PrintingRegistersTheSpoolAndClosesWhenAskedTo) {
    LlenaDeclaracion();
    for (short opcion : {0, 2}) {
        mensajes_->Limpia();
        Abre(false, opcion, [&](frmVPrevia* v) {
            const QString antes = Pagina(v);
            Clic(v, 4);
            EXPECT_EQ(Pagina(v), antes);
            EXPECT_EQ(v->isVisible(), opcion != 2);
            EXPECT_EQ(PaginasPdf(pdf_).size(), 6u);
            EXPECT_TRUE(mensajes_->Contiene(QStringLiteral("La impresión del Reporte ha sido finalizada.")));
            // The screen keeps what it drew at the load.
            EXPECT_EQ(v->picPrevia().size(), 7u);
        });
    }
    EXPECT_EQ(dbBase
                  .Valor(QStringLiteral("SELECT count(*) FROM SPOOL WHERE CodRep='RPJ105' AND Doc_id_d=?"),
                         {kRucPrevia})
                  .toInt(),
              2);
}

// An amount past every number type stops the print run: it is reported, the
// printer's document is closed with what it holds, the spool file, not whole,
// goes with its row, and the next print, once the amount is mended, gives the
// whole report again.
TEST_F(Ventana_, AnAmountPastItsTypeStopsThePrintAndTheNextPrintIsWhole) {
    LlenaDeclaracion();
    Ejecuta(QStringLiteral("UPDATE DET SET i_valor='1e99' WHERE casilla='461'"));
    const QStringList oro = LeeSpool(QStringLiteral(ORV_FIXTURES_DIR "/legacy/previa_llena.PRN"));
    Abre(true, 0, [&](frmVPrevia* v) {
        mensajes_->Limpia();
        Clic(v, 4);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("Desbordamiento"));
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), static_cast<int>(Msg::Critico));
        EXPECT_TRUE(v->isVisible());
        EXPECT_FALSE(QFile::exists(v->ArchivoSpool()));
        EXPECT_EQ(dbBase.Valor(QStringLiteral("SELECT count(*) FROM SPOOL WHERE CodRep='RPJ105'")).toInt(), 0);
        // The run stops at the row of 461 on the second sheet, whose amount is
        // formatted before the row draws anything: the first sheet and what
        // the second got.
        EXPECT_EQ(PaginasPdf(pdf_).size(), 2u);

        Ejecuta(QStringLiteral("UPDATE DET SET i_valor='4800000' WHERE casilla='461'"));
        mensajes_->Limpia();
        Clic(v, 4);
        EXPECT_TRUE(mensajes_->Contiene(QStringLiteral("La impresión del Reporte ha sido finalizada.")))
            << mensajes_->Textos().toStdString();
        const QStringList segundo = LeeSpool(v->ArchivoSpool());
        EXPECT_EQ(segundo.size(), oro.size());
        EXPECT_EQ(segundo.mid(3), oro.mid(3));
        EXPECT_EQ(PaginasPdf(pdf_).size(), 12u);
    });
    EXPECT_EQ(dbBase.Valor(QStringLiteral("SELECT count(*) FROM SPOOL WHERE CodRep='RPJ105'")).toInt(), 1);
}

// A database that cannot register the report (another program holds it, it
// may only be read): the print stops there and says so with the cause's
// number, as a spool file it cannot write is told; no row, no file.
TEST_F(Ventana_, ADatabaseThatRefusesTheSpoolRowIsToldWithItsNumber) {
    LlenaDeclaracion();
    for (const CausaFallo& c : {kCausasFallo[1], kCausasFallo[2]}) {
        Abre(false, 0, [&](frmVPrevia* v) {
            CausaBase causa;
            causa.Provoca(c.numero, RutaBase());
            mensajes_->Limpia();
            Clic(v, 4);
            causa.Quita();
            ASSERT_EQ(mensajes_->mensajes.size(), 1u) << c.nombre << ": " << mensajes_->Textos().toStdString();
            EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("Error Número %1 - ").arg(c.numero) + DescripcionJet(c.numero));
            EXPECT_EQ(mensajes_->mensajes[0].Icono(), static_cast<int>(Msg::Critico));
            EXPECT_TRUE(v->isVisible());
        });
        EXPECT_EQ(dbBase.Valor(QStringLiteral("SELECT count(*) FROM SPOOL")).toInt(), 0) << c.nombre;
        EXPECT_TRUE(QDir(sRutaRpt).entryList(QDir::Files).isEmpty()) << c.nombre;
    }
}

// Dark pixels inside a rectangle given in twips.
int Tinta(const QImage& img, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int x = x1 / 15; x < x2 / 15; ++x)
        for (int y = y1 / 15; y < y2 / 15; ++y) n += qGray(img.pixel(x, y)) < 96;
    return n;
}

TEST_F(Ventana_, TheSheetsOfAFilledReturnRenderAsImages) {
    LlenaDeclaracion();
    Abre(true, 0, [&](frmVPrevia* v) {
        const QImage h0 = v->Imagen(0);
        EXPECT_GT(Tinta(h0, 300, 350, 1500, 650), 50);   // "TAVRO", bold 16
        EXPECT_GT(Tinta(h0, 140, 300, 165, 1640), 80);   // the form box's left edge
        EXPECT_EQ(Tinta(h0, 200, 2000, 2700, 2200), 0);  // the empty band of a working return
        // The cheque's mark on sheet three, and no mark in the cash cell.
        const QImage h2 = v->Imagen(2);
        EXPECT_GT(Tinta(h2, 8550, 10340, 8890, 10560), 0);
        EXPECT_EQ(Tinta(h2, 6030, 10320, 6390, 10560), 0);
        // Whoever wants to look sets ORV_PREVIA_PNG to a folder.
        const QString carpeta = qEnvironmentVariable("ORV_PREVIA_PNG");
        if (carpeta.isEmpty()) return;
        for (int h = 0; h + 1 < static_cast<int>(v->picPrevia().size()); ++h)
            v->Imagen(h).save(QDir(carpeta).filePath(QStringLiteral("hoja%1.png").arg(h + 1)));
        v->grab().save(QDir(carpeta).filePath(QStringLiteral("ventana.png")));
    });
}

TEST_F(Ventana_, SalirClosesTheWindow) {
    Abre(false, 0, [&](frmVPrevia* v) {
        Clic(v, 5);
        EXPECT_FALSE(v->isVisible());
    });
}

}  // namespace
