// The declaration report written for a small fixture return, stored and sent,
// through the print dialog as the user runs it.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QSqlQueryModel>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QRegularExpression>

#include "CausasArchivo.h"
#include "ApoyoDialogo.h"
#include "BarradeEstadoZOV.h"
#include "Base.h"
#include "Conteos.h"
#include "Entorno.h"
#include "ImprimeQString.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "FrmTipPrnR.h"
#include "Globales.h"
#include "Impresion.h"
#include "ReporteDeclaracion.h"
#include "Reportes.h"
#include "TextoWin.h"
#include "TrabajoImpresion.h"
#include "frmImpxPag.h"

namespace {

const char* kRuc = "20100100100";

class Declaracion : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        RegistraReportesVentanas();
        QDir().mkpath(sRutaRpt);
        Ejecuta("INSERT INTO CONT (TIP_DOC_D, DOC_ID_D, NOMBRE, USUARIO) VALUES (6, ?, 'EMPRESA DEMO SAC', 'ADMIN')",
                {kRuc});
        Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, bcolibrad, nrocheque, estado, cNumero) "
                "VALUES (6, ?, '2019', '0QVZ', '002', '12345678', 0, '000000')",
                {kRuc});
        Ejecuta("INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, bcolibrad, nrocheque, estado, "
                "norden, fec_env, control) VALUES (6, ?, '2019', '0QVZ', '001', ' ', ' ', 0, 7654321, '2020-03-30', "
                "'CTL99')",
                {kRuc});
        Ejecuta("INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, estado, norden, fec_env, control) "
                "VALUES (6, ?, '2019', '0QVZ', '002', 0, 1, '2020-04-01', 'OTRO')",
                {kRuc});
        // Stored return: PCGE plan, a negative amount; a sent copy on the revised plan.
        Casilla("DET", "", "870", "2");
        Casilla("DET", "", "359", "1500");
        Casilla("DET", "", "360", "-1500");
        Casilla("DET", "", "390", "1234567");
        Casilla("DET", "", "493", "-20");
        Casilla("DET", "", "900", "99");
        Casilla("HDET", "001", "300", "777");
        Casilla("HDET", "002", "870", "1");
        Casilla("HDET", "002", "300", "555");
        sSysUser = QStringLiteral("ADMIN");
        Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("declaracion.pdf"));
        bRangoPaginas = false;
    }
    void TearDown() override {
        Impresion::FijaArchivoPdf(QString());
        Ventanas::FijaMostrador([](QDialog*) {});
        bHistoricoImpresion = false;
        bRangoPaginas = false;
        PruebaConBase::TearDown();
    }
    static void Casilla(const char* tabla, const char* correl, const char* casilla, const char* valor) {
        if (QLatin1String(tabla) == QLatin1String("DET"))
            Ejecuta("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor) "
                    "VALUES (6, ?, '2019', '0QVZ', 0, ?, ?)",
                    {kRuc, casilla, valor});
        else
            Ejecuta("INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, semana, casilla, i_valor) "
                    "VALUES (6, ?, '2019', '0QVZ', ?, 0, ?, ?)",
                    {kRuc, correl, casilla, valor});
    }
    QStringList Imprime(bool historico, int boton, bool anexos = false) {
        return ImprimeConDialogo(historico, boton, anexos);
    }
    static QStringList Lineas(const QString& nombre) { return LineasReporte(nombre); }
    static QStringList Codigos() {
        QStringList c;
        QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT CodRep FROM SPOOL ORDER BY Archivo"));
        while (q.next()) c << q.value(0).toString();
        return c;
    }
};

TEST_F(Declaracion, StoredReturnFrameAndBalanceSheetLines) {
    const QStringList l = Imprime(false, 1);
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(Codigos(), QStringList{"RPJ105"});
    EXPECT_EQ(sArchivoSalida, QStringLiteral("00000001.PRN"));
    EXPECT_EQ(l.first(), QStringLiteral("<!font!>Courier New<!/font!>"));
    EXPECT_EQ(l[l.size() - 2], QStringLiteral("<!nHojas!>5<!/nHojas!>"));
    EXPECT_EQ(l.last(), QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>"));
    const QStringList titulo = {
        "pPos|300|350|TAVRO|True|16|0|",
        "pPos|300|750|DECLARACIÓN|False|8|0|",
        "pPos|550|1100|PAGO|False|8|0|",
        "pPos|550|1330|QVZ|True|12|0|",
        "pCuadro|150|300|1700|1640|0|",
        "pCuadro|150|300|1700|1640|0|",
        "pPos|3000|400|DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA|True|9|0|",
        "pPos|4100|600|TERCERA CATEGORIA|True|11|0|",
        "pPos|4300|850|Ejercicio gravable 2019|False|7|0|",
        "pCuadro|1700|300|8500|1100|0|",
        "pPos|1750|1170|RUC|False|8|0|",
        "pPos|3500|1170|20100100100|True|8|0|",
    };
    EXPECT_EQ(l.mid(1, titulo.size()), titulo);
    // A working return has no control block; PCGE rows from 2810 to 11180.
    EXPECT_FALSE(l.join('\n').contains(QStringLiteral("Nro.Control:")));
    const QStringList filas = {"pPos|300|2810|Caja y Bancos|False|8|0|",
                               "pCuadro|150|2760|6000|3030|0|",
                               "pPos|6050|2810|359|False|8|0|",
                               "pCuadro|6000|2760|6400|3030|0|",
                               "pPos|6500|2810|           1,500|False|8|0|",
                               "pCuadro|6400|2760|8500|3030|0|",
                               "pPos|300|3080|Inv. valor razonab. y disp. P venta|False|8|0|"};
    const int i = static_cast<int>(l.indexOf(filas[0]));
    ASSERT_GT(i, 0);
    EXPECT_EQ(l.mid(i, filas.size()), filas);
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|6500|3080|          (1,500)|False|8|0|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|300|11180|TOTAL ACTIVO NETO|False|8|0|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|6500|11180|       1,234,567|False|8|0|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|6100|11450|V.Histórico 31 Dic 2019|False|8|0|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|300|14690|TOTAL PASIVO|False|8|0|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|6500|14690|                |False|8|0|")));
    // Sheet 1: equity and income statement in the same places for both plans.
    EXPECT_TRUE(l.contains(QStringLiteral("pNuevaHoja")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|300|4130|TOTAL PASIVO Y PATRIMONIO|False|8|1|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|300|4670|II.-Estado de Resultado-Valores Históricos|False|8|1|")));
    EXPECT_TRUE(l.contains(
        QStringLiteral("pPos|300|5480|Ventas Netas o ingresos por servicios|False|8|1|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|300|12500|") + QString(37, ' ') + QStringLiteral("Pérdida|False|8|1|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|6500|12500|             (20)|False|8|1|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|300|6560|Resultado Bruto                      Utilidad|False|8|1|")));
    // The printer got the whole report.
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
}

// A printer's queue tells the jobs apart by their names: "Imprimir" hands
// the printer a document named after the return printed (form, year and
// RUC); a PDF keeps that name as its title, in UTF-16 as Qt writes a title.
TEST_F(Declaracion, ThePrintJobIsNamedAfterTheReturn) {
    for (bool historico : {false, true}) {
        SCOPED_TRACE(historico);
        QFile::remove(Carpeta() + QStringLiteral("declaracion.pdf"));
        Imprime(historico, 1);
        QFile pdf(Carpeta() + QStringLiteral("declaracion.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        QByteArray titulo("(\xfe\xff", 3);
        for (QChar c : QStringLiteral("0QVZ 2019 20100100100")) titulo.append('\0').append(c.toLatin1());
        EXPECT_TRUE(pdf.readAll().contains("/Title " + titulo + ')'));
    }
}

// An amount past the range of the amounts is the overflow error, reported by
// the print job, never printed as another number.
TEST_F(Declaracion, AnAmountPastTheRangeIsReportedAsOverflow) {
    Ejecuta("UPDATE DET SET i_valor = '1E29' WHERE casilla = '390'");
    Imprime(false, 1);
    EXPECT_TRUE(mensajes_->Contiene("Desbordamiento")) << mensajes_->Textos().toStdString();
}

TEST_F(Declaracion, SentCopyReadsItsOwnRowsAndPrintsItsControlBlock) {
    const QStringList l = Imprime(true, 1);
    EXPECT_EQ(sCorrelActual, QStringLiteral("002"));  // latest sending first
    EXPECT_EQ(sNumControlActual, QStringLiteral("OTRO"));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|6500|2810|             555|False|8|0|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|9900|2270|         1|False|8|0|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|9900|2000|      OTRO|False|8|0|")));
    // Revised plan of that copy: the earlier layout, 22 asset rows.
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|300|8480|TOTAL ACTIVO NETO|False|8|0|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|300|11990|TOTAL PASIVO|False|8|0|")));
}

TEST_F(Declaracion, PreviewOpensTheRangeDialogAndClearsTheRangeAfterwards) {
    QString titulo, total, tag;
    bool rangoDurante = false;
    Ventanas::FijaMostrador([&](QDialog* d) {
        if (auto* r = qobject_cast<frmImpxPag*>(d)) {
            titulo = r->windowTitle();
            total = r->txtTotPaginas->text();
            tag = r->Tag;
            rangoDurante = bRangoPaginas;
        }
    });
    Imprime(false, 0);
    EXPECT_EQ(titulo, QStringLiteral("Impresión de 5 páginas"));
    EXPECT_EQ(total, QStringLiteral("5"));
    EXPECT_EQ(tag, QStringLiteral("00000001.PRN"));
    EXPECT_TRUE(rangoDurante);
    EXPECT_FALSE(bRangoPaginas);
    // So a later "Imprimir" prints every sheet, and with consecutive file names.
    iPagDesde = iPagHasta = 2;
    Imprime(false, 1);
    EXPECT_EQ(sArchivoSalida, QStringLiteral("00000002.PRN"));
    QFile pdf(Carpeta() + QStringLiteral("declaracion.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type /Page\\b(?!s)"))), 5);
}

// A job that fails leaves nothing behind: no page count of an earlier job, no
// range to choose from a report that is not whole, neither its file nor its row.
TEST_F(Declaracion, AFailedJobLeavesNoStalePageCountNorItsReport) {
    Imprime(false, 1);
    EXPECT_EQ(iNumHojas, 5);
    Ejecuta("DROP TABLE FQVKDESUSO");
    bool rango = false;
    Ventanas::FijaMostrador([&](QDialog* d) { rango = rango || qobject_cast<frmImpxPag*>(d); });
    Imprime(false, 0);
    EXPECT_FALSE(rango);
    EXPECT_EQ(iNumHojas, 0);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith(QStringLiteral("Error Técnico : ( ")));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Impresión"));
    EXPECT_EQ(Codigos(), QStringList{"RPJ105"});
    EXPECT_EQ(QDir(sRutaRpt).entryList(QDir::Files), QStringList{"00000001.PRN"});
}

// A report file the disk has no room for: the job names the cause and the
// file, as the summary program names a file it cannot write.
TEST_F(Declaracion, AFullDiskNamesItsCause) {
    {
        SistemaArchivosFalla falla(sRutaRpt, 0, ENOSPC);
        Imprime(false, 0);
    }
    ASSERT_FALSE(mensajes_->mensajes.empty());
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              QStringLiteral("Error Técnico : ( 61) Disco lleno\nNo se pudo escribir ") +
                  QDir(sRutaRpt).filePath(QStringLiteral("00000001.PRN")));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Impresión"));
}

TEST_F(Declaracion, CargaValoresSkipsCasillasOutsideTheReportRange) {
    sRucActual = QString::fromLatin1(kRuc);
    Casilla("DET", "", "0", "5");
    aValorCasilla[300] = QStringLiteral("resto");
    bHistoricoImpresion = false;
    CargaValores();
    EXPECT_EQ(aValorCasilla[359], QStringLiteral("1500"));
    EXPECT_EQ(aValorCasilla[300], QString());
    EXPECT_EQ(aValorCasilla[870], QStringLiteral("2"));
    bHistoricoImpresion = true;
    sCorrelActual = QStringLiteral("001");
    CargaValores();
    EXPECT_EQ(aValorCasilla[300], QStringLiteral("777"));
    EXPECT_EQ(sNumOrdenReporte, QStringLiteral("7654321"));
    EXPECT_EQ(aValorCasilla[359], QString());
}

}  // namespace

namespace {

class PrePasada : public Declaracion {
protected:
    void NoDomiciliados(const char* tabla, const char* correl, int filas) {
        const bool h = *correl != 0;
        for (int i = 0; i < filas; ++i) {
            const QString sql =
                QStringLiteral("INSERT INTO %1 (tip_doc_d, doc_id_d, Periodo, formulario, %2 Semana, tipo_doc, nro_doc, "
                               "tip_renta) VALUES (6, ?, '2019', '0QVZ', %3 0, '06', ?, '01')")
                    .arg(QString::fromLatin1(tabla), h ? QStringLiteral("correl,") : QString(),
                         h ? QStringLiteral("'%1',").arg(QString::fromLatin1(correl)) : QString());
            Ejecuta(sql, {kRuc, QString::number(1000 + i)});
        }
    }
    short Estimado(bool anexos, bool historico = false, const char* correl = "") {
        sRucActual = QString::fromLatin1(kRuc);
        sEjercicio = QStringLiteral("2019");
        sCodFormulario = QStringLiteral("0QVZ");
        bHistoricoImpresion = historico;
        sCorrelActual = QString::fromLatin1(correl);
        bConAnexos = anexos;
        CuentaPaginas();
        return iTotalHojas;
    }
};

TEST_F(PrePasada, EstimateOfAReturnWithoutDetailRows) {
    EXPECT_EQ(Estimado(false), 5);
    EXPECT_FALSE(gFlags.bHayNoDomic);
    // With annexes, the sheets they always take: 103 (three), the two excess
    // details, 105, the credits of 103 and 105, 108, the second sheet of 464,
    // the payments (three) and the asset assistants (four for the PCGE plan).
    EXPECT_EQ(Estimado(true), 5 + 13 + 4);
    EXPECT_EQ(Estimado(true, true, "002"), 5 + 13 + 2);  // that copy follows the revised plan
    EXPECT_EQ(sModoImpresion, QStringLiteral("Picprevia"));
}

TEST_F(PrePasada, NonDomiciledRowsCountPerSheetAndOnlyThoseOfTheChosenCopy) {
    NoDomiciliados("FQVUNODOMIC", "", 23);
    EXPECT_EQ(Estimado(false), 6);
    EXPECT_TRUE(gFlags.bHayNoDomic);
    NoDomiciliados("HFQVUNODOMIC", "001", 24);
    NoDomiciliados("HFQVUNODOMIC", "002", 1);
    EXPECT_EQ(Estimado(false, true, "001"), 7);
    EXPECT_EQ(Estimado(false, true, "002"), 6);
}

}  // namespace

namespace {

TEST_F(Declaracion, ListShowsTheReturnsTheUserMaySee) {
    Ejecuta("INSERT INTO CONT (TIP_DOC_D, DOC_ID_D, NOMBRE, USUARIO) VALUES (6, '20999999999', 'AJENA SA', 'OTRO')");
    Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado) VALUES (6, '20999999999', '2019', "
            "'0QVZ', 0)");
    struct {
        const char* usuario;
        const char* tipo;  // "" : no CLAVES row
        int filas;
    } casos[] = {{"ADMIN", "0", 2}, {"ADMIN", "1", 1}, {"ADMIN", "", 1}, {"NADIE", "", 0}};
    for (const auto& c : casos) {
        Ejecuta("DELETE FROM CLAVES");
        if (*c.tipo)
            Ejecuta("INSERT INTO CLAVES (Usuario, Nombre, tipo) VALUES (?, 'X', ?)",
                    {QString::fromLatin1(c.usuario), QString::fromLatin1(c.tipo)});
        sSysUser = QString::fromLatin1(c.usuario);
        FrmTipPrnR dlg;
        dlg.Carga();
        EXPECT_EQ(dlg.Dta1->rowCount(), c.filas) << c.usuario << " " << c.tipo;
        EXPECT_EQ(dlg.grdContrib->isEnabled(), c.filas > 0);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Imprimir Declaraciones"));
        if (c.filas == 0) {
            dlg.CmdImprimir_Click(0);  // an empty list prints nothing
            EXPECT_TRUE(Codigos().isEmpty());
        }
    }
}

// The main window's status bar shows the taxpayer of the highlighted row, and
// no taxpayer once the dialog is left with "Salir".
TEST_F(Declaracion, StatusBarFollowsTheRowAndIsClearedOnLeaving) {
    Ejecuta("INSERT INTO CONT (TIP_DOC_D, DOC_ID_D, NOMBRE, USUARIO) VALUES (6, '20999999999', 'OTRA SAC', 'ADMIN')");
    Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado) VALUES (6, '20999999999', '2019', "
            "'0QVZ', 0)");
    BarradeEstadoZOV barra;
    barra.HazPrincipal();
    FrmTipPrnR dlg;
    dlg.Carga();
    dlg.show();
    ASSERT_EQ(dlg.Dta1->rowCount(), 2);
    QTest::keyClick(dlg.grdContrib, Qt::Key_Down);
    EXPECT_EQ(barra.numdoc(), "20999999999");
    EXPECT_EQ(barra.razonsocial(), "OTRA SAC");
    QTest::keyClick(dlg.grdContrib, Qt::Key_Up);
    EXPECT_EQ(barra.numdoc(), kRuc);
    EXPECT_EQ(barra.razonsocial(), "EMPRESA DEMO SAC");
    dlg.findChild<QPushButton*>("CmdImprimir(2)")->click();
    EXPECT_EQ(barra.numdoc(), "");
    EXPECT_EQ(barra.razonsocial(), "");
    EXPECT_EQ(barra.periodo_ejercicio(), "2019");
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(Declaracion, SentListIsOrderedByRucAndLatestSendingFirst) {
    FrmTipPrnR dlg;
    dlg.bHistorico = true;
    dlg.Carga();
    ASSERT_EQ(dlg.Dta1->rowCount(), 2);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Imprimir Declaraciones Enviadas"));
    EXPECT_EQ(dlg.Dta1->index(0, 7).data().toString(), QStringLiteral("002"));
    EXPECT_EQ(dlg.Dta1->index(0, 5).data().toString(), QStringLiteral("01/04/2020"));
    EXPECT_EQ(dlg.Dta1->headerData(4, Qt::Horizontal).toString(), QStringLiteral("N.Orden"));
}

}  // namespace
