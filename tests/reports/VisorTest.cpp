// The viewer and the page-range dialog, built and driven directly.
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "Entorno.h"
#include "ImprimeQString.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Reportes.h"
#include "frmImpxPag.h"
#include <QTextEdit>
#include <QTextDocument>
#include <QTextCursor>
#include <QScrollBar>
#include "frmPreview.h"

namespace {

class Visor : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        sRutaRpt = Carpeta() + QStringLiteral("RPT");
        QDir().mkpath(sRutaRpt);
        RegistraReportesVentanas();
        bRangoPaginas = false;
        // Six sheets, the text of each naming its sheet.
        ASSERT_TRUE(Escritor::AbreReporte(sRutaRpt + QStringLiteral("/00000006.PRN")));
        iPaginaReporte = 1;
        AgregaLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
        for (int h = 0; h < 6; ++h) {
            if (h > 0) AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, h);
            AgregaPos(300, 350, QStringLiteral("Hoja %1").arg(h + 1), false, 8, h);
        }
        AgregaLinea(QStringLiteral("<!nHojas!>6<!/nHojas!>"));
        AgregaLinea(QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>"));
        ASSERT_TRUE(Escritor::CierraReporte());
    }
    void TearDown() override {
        bRangoPaginas = false;
        Ventanas::FijaMostrador([](QDialog*) {});
        PruebaSinBase::TearDown();
    }
    static QString Texto(frmPreview& v) {
        SuperficiePagina* s = v.SuperficieVisible();
        return s && !s->Hoja()->lineas.empty() ? s->Hoja()->lineas.front().texto : QString();
    }
};

TEST_F(Visor, ShowsPageNOfMAndPagesForwardAndBack) {
    frmPreview v;
    v.sRut = QStringLiteral("00000006.PRN");
    v.Carga();
    EXPECT_EQ(v.iHojasCargadas, 6);
    EXPECT_EQ(v.iNroHoja, 0);
    EXPECT_EQ(Texto(v), QStringLiteral("Hoja 1"));
    EXPECT_EQ(v.Documento().fondo, QColor(0xC0, 0xFF, 0xFF));
    v.tlbPrevia_ButtonClick(2);  // nothing before the first page
    EXPECT_EQ(v.iNroHoja, 0);
    for (int i = 0; i < 7; ++i) v.tlbPrevia_ButtonClick(3);  // nor after the last
    EXPECT_EQ(v.iNroHoja, 5);
    EXPECT_EQ(Texto(v), QStringLiteral("Hoja 6"));
    v.tlbPrevia_ButtonClick(2);
    EXPECT_EQ(Texto(v), QStringLiteral("Hoja 5"));
    EXPECT_TRUE(v.SuperficieVisible()->isVisibleTo(&v));
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

TEST_F(Visor, PageRangeThreeToFourOfSixShowsTwoPages) {
    bRangoPaginas = true;
    iPagDesde = 3;
    iPagHasta = 4;
    frmPreview v;
    v.sRut = QStringLiteral("00000006.PRN");
    v.Carga();
    EXPECT_EQ(v.iHojasCargadas, 2);
    EXPECT_EQ(Texto(v), QStringLiteral("Hoja 3"));
    v.tlbPrevia_ButtonClick(3);
    EXPECT_EQ(Texto(v), QStringLiteral("Hoja 4"));
}

TEST_F(Visor, OpensOnlyReportFilesOfTheReportFolder) {
    QFile::copy(sRutaRpt + QStringLiteral("/00000006.PRN"), Carpeta() + QStringLiteral("fuera.PRN"));
    for (const char* nombre : {"00000099.PRN", "../fuera.PRN", "/etc/passwd"}) {
        mensajes_->Limpia();
        frmPreview v;
        v.sRut = QString::fromLatin1(nombre);
        v.Carga();
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << nombre;
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("Archivo Físico del Reporte no Existe."));
        EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Error al Imprimir"));
        EXPECT_EQ(v.iHojasCargadas, 1);  // an empty first page
        EXPECT_TRUE(v.Documento().hojas[0].lineas.empty());
    }
}

TEST_F(Visor, PageRangeDialogChecksTheRangeBeforeOpeningTheViewer) {
    struct {
        const char *desde, *hasta, *mensaje;
        short iDesde, iHasta;
    } casos[] = {
        {"", "5", "Ingrese página de inicio.", 0, 0},
        {"0", "5", "Página inicial debe ser a partir de 1.", 0, 0},
        {"8", "9", "Página inicial no debe ser mayor a total de páginas del reporte.", 0, 0},
        {"3", " ", "Ingrese página de Fin.", 0, 0},
        {"5", "3", "Página final no debe ser menor a página inicial.", 0, 0},
        {"3", "20", "", 3, 20},
        {"1.5", "2.5", "", 2, 2},
        {"3", "1 2", "", 3, 12},
    };
    int vistas = 0;
    short hojasVistas = 0;
    Ventanas::FijaMostrador([&](QDialog* d) {
        if (auto* v = qobject_cast<frmPreview*>(d)) {
            ++vistas;
            hojasVistas = v->iHojasCargadas;
        }
    });
    bRangoPaginas = true;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desde);
        mensajes_->Limpia();
        iPagDesde = iPagHasta = 0;
        vistas = 0;
        frmImpxPag dlg;
        dlg.setWindowTitle(QStringLiteral("Impresión de 7 páginas"));
        dlg.txtTotPaginas->setText(QStringLiteral("7"));
        dlg.Tag = QStringLiteral("00000006.PRN");
        dlg.Carga();
        EXPECT_EQ(dlg.txtPagDesde->text(), QStringLiteral("1"));
        dlg.txtPagDesde->setText(QString::fromUtf8(c.desde));
        dlg.txtPagHasta->setText(QString::fromUtf8(c.hasta));
        dlg.cmdAccion_Click(0);
        if (*c.mensaje) {
            ASSERT_EQ(mensajes_->mensajes.size(), 1u);
            EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Impresión de 7 páginas"));
            EXPECT_EQ(vistas, 0);
        } else {
            EXPECT_TRUE(mensajes_->mensajes.empty());
            EXPECT_EQ(vistas, 1);
            EXPECT_EQ(iPagDesde, c.iDesde);
            EXPECT_EQ(iPagHasta, c.iHasta);
        }
    }
    // "3" to "20" of a six-sheet file shows sheets 3 to 6.
    frmImpxPag dlg;
    dlg.txtTotPaginas->setText(QStringLiteral("6"));
    dlg.Tag = QStringLiteral("00000006.PRN");
    dlg.Carga();
    dlg.txtPagDesde->setText(QStringLiteral("3"));
    dlg.txtPagHasta->setText(QStringLiteral("20"));
    dlg.cmdAccion_Click(0);
    EXPECT_EQ(hojasVistas, 4);
}

// The advice reads whole, without scrolling, and the count stands in the gap
// of its first line without covering a word of it.
TEST(DialogoRango, CountInTheGapAndAdviceReadsWhole) {
    frmImpxPag dlg;
    dlg.txtTotPaginas->setText(QStringLiteral("7"));
    dlg.show();
    auto* t = dlg.findChild<QTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(t, nullptr);
    const QSizeF doc = t->document()->size();
    EXPECT_LE(doc.width(), t->viewport()->width());
    EXPECT_LE(doc.height(), t->viewport()->height());
    EXPECT_EQ(t->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0);
    const QString texto = t->toPlainText();
    auto x = [&](int posicion) {
        QTextCursor c(t->document());
        c.setPosition(posicion);
        return t->viewport()->mapTo(&dlg, t->cursorRect(c).topLeft()).x();
    };
    const int finContiene = static_cast<int>(texto.indexOf(QStringLiteral("contiene")) + 8);
    const int inicioPaginas = static_cast<int>(texto.indexOf(QStringLiteral("páginas")));
    const QRect caja = dlg.txtTotPaginas->geometry();
    EXPECT_GE(caja.left(), x(finContiene));
    EXPECT_LE(caja.right(), x(inicioPaginas));
    // Everything lies inside the dialog.
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        if (w->parentWidget() == &dlg) {
            EXPECT_TRUE(dlg.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

TEST(TeclasPagina, OnlyDigitsPointBlankAndBackspacePass) {
    for (QChar c : QStringLiteral("0123456789. \b")) EXPECT_TRUE(frmImpxPag::TeclaPermitida(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("aZ-,+")) EXPECT_FALSE(frmImpxPag::TeclaPermitida(c)) << int(c.unicode());
}

}  // namespace
