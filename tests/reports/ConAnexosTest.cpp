// "Con Anexos" through the print dialog as the user runs it: a return with
// every annex filled prints them all in one run of sheets, numbered without
// gap, and the pre-pass estimate is the number of sheets printed.
#include <QCheckBox>
#include <QDir>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QTableView>

#include "ApoyoDialogo.h"
#include "Conteos.h"
#include "DatosAnexos.h"
#include "FrmTipPrnR.h"
#include "Impresion.h"
#include "Reportes.h"
#include "TextoWin.h"

namespace {

class ImpresionConAnexos : public ConAnexos {
protected:
    void SetUp() override {
        ConAnexos::SetUp();
        RegistraReportesVentanas();
        QDir().mkpath(sRutaRpt);
        SiembraDeclaracion("MINERA ANDINA SAC");
        sSysUser = QStringLiteral("ADMIN");
        Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("anexos.pdf"));
        bRangoPaginas = false;
    }
    void TearDown() override {
        Impresion::FijaArchivoPdf(QString());
        bRangoPaginas = false;
        ConAnexos::TearDown();
    }

    static QStringList Imprime(bool historico) { return ImprimeConDialogo(historico, 1, true); }

    // Every sheet begins with "pNuevaHoja" and the lines after it carry the
    // next index; the count tag holds the number of sheets written.
    static void SinHuecos(const QStringList& l, int hojas) {
        int actual = 0, nuevas = 0;
        bool enNueva = false;
        for (const QString& s : l) {
            if (s == QLatin1String("pNuevaHoja")) {
                ++nuevas;
                enNueva = true;
                continue;
            }
            if (!s.startsWith(QLatin1String("pPos|")) && !s.startsWith(QLatin1String("pCuadro|"))) continue;
            const int h = s.section(u'|', -2, -2).toInt();
            if (enNueva) {
                ASSERT_EQ(h, actual + 1) << s.toStdString();
                actual = h;
                enNueva = false;
            }
            ASSERT_EQ(h, actual) << s.toStdString();
        }
        EXPECT_EQ(nuevas + 1, hojas);
        EXPECT_EQ(actual + 1, hojas);
        EXPECT_TRUE(l.contains(QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(hojas)));
    }
    // The annexes: from the sheet break before the assistant of 103 to the tags at the end.
    static QStringList Anexos(const QStringList& l) {
        const qsizetype i =
            l.indexOf(QRegularExpression(QStringLiteral("pPos\\|300\\|350\\|I\\.-  ASISTENTE.*")));
        const qsizetype fin = l.indexOf(QRegularExpression(QStringLiteral("<!nHojas!>.*")));
        EXPECT_GT(i, 2);
        return l.mid(i - 2, fin - i + 2);
    }
};

TEST_F(ImpresionConAnexos, EveryAnnexPrintsInOneRunOfSheetsAndTheEstimateIsThePrintedCount) {
    LlenaAnexos("", "2");
    const QStringList l = Imprime(false);
    EXPECT_EQ(sCodRepActual, QStringLiteral("RPJ107"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    // The body's five sheets, then 10 of the assistants of 103 to 486, four
    // asset sheets, three payment sheets, the casilla annexes (361, 404),
    // the credits (123, 136, 125), a block, a mining row, three sheets of
    // additions, two of deductions, two of the distribution and one of others.
    const int hojas = 5 + 10 + 4 + 3 + 2 + 3 + 1 + 1 + 3 + 2 + 2 + 1;
    EXPECT_EQ(iNumHojas, hojas);
    EXPECT_EQ(iTotalHojas, hojas);
    SinHuecos(l, hojas);
    const QStringList anexos = Anexos(l);
    EXPECT_EQ(anexos.mid(0, 2), (QStringList{"pNuevaHoja", "<!Orientacion!>V<!/Orientacion!>"}));
    ComparaConReferencia(anexos, QStringLiteral("anexos-declaracion.PRN"));
    // The order of the pass: 361 before 404, the credits 123, 136, 125,
    // the hydrocarbons before the mining, the others last.
    auto primera = [&](const char* texto) {
        return anexos.indexOf(QRegularExpression(QStringLiteral(".*%1.*").arg(QString::fromUtf8(texto))));
    };
    EXPECT_LT(primera("Anexo Casilla 361"), primera("Anexo Casilla 404"));
    EXPECT_LT(primera("Anexo Casilla 404"), primera("Anexo Casilla 123"));
    EXPECT_LT(primera("Anexo Casilla 123"), primera("Anexo Casilla 136"));
    EXPECT_LT(primera("Anexo Casilla 136"), primera("Anexo Casilla 125"));
    EXPECT_LT(primera("Anexo Casilla 125"), primera("Anexo de Hidrocarburos"));
    EXPECT_LT(primera("Anexo de Hidrocarburos"), primera("Anexo de Minería"));
    EXPECT_LT(primera("Anexo de Minería"), primera("ADICIONES CONCESION"));
    EXPECT_LT(primera("ADICIONES CONCESION"), primera("DEDUCCIONES CONCESION"));
    EXPECT_LT(primera("DEDUCCIONES CONCESION"), primera("DISTRIBUCIÓN LEGAL"));
    EXPECT_LT(primera("DISTRIBUCIÓN LEGAL"), primera("OTRAS ADICIONES"));
    EXPECT_EQ(primera("ASISTENTE DE LA CASILLA 317"), -1);  // the PCGE plan prints 380 to 383
}

TEST_F(ImpresionConAnexos, ASentCopyOnTheRevisedPlanPrintsItsOwnAnnexes) {
    LlenaAnexos("001", "1");
    const QStringList l = Imprime(true);
    // The revised plan: 317 and 328, and the casilla annex of 301 alone.
    const int hojas = 5 + 10 + 2 + 3 + 1 + 3 + 1 + 1 + 3 + 2 + 2 + 1;
    EXPECT_EQ(iNumHojas, hojas);
    EXPECT_EQ(iTotalHojas, hojas);
    SinHuecos(l, hojas);
    EXPECT_TRUE(l.join('\n').contains(QStringLiteral("ASISTENTE DE LA CASILLA 317")));
    EXPECT_TRUE(l.join('\n').contains(QStringLiteral("Anexo Casilla 301")));
    EXPECT_FALSE(l.join('\n').contains(QStringLiteral("Anexo Casilla 361")));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
}

TEST_F(ImpresionConAnexos, AnEmptyReturnPrintsTheAnnexesItAlwaysHas) {
    const QStringList l = Imprime(false);
    const int hojas = 5 + 10 + 4 + 3;
    EXPECT_EQ(iNumHojas, hojas);
    EXPECT_EQ(iTotalHojas, hojas);
    SinHuecos(l, hojas);
}

TEST_F(ImpresionConAnexos, AnErrorInAnAnnexEndsTheReportAfterTheSheetsWritten) {
    LlenaAnexos("", "2");
    Ejecuta("DROP TABLE FQVGMOV_IME");
    // The failure is told once the job's unit of work has ended: the
    // database is free while the user reads it.
    bool libre = false;
    mensajes_->alMostrar = [&libre](const MensajeGrabado&) {
        BaseDatos otra;
        libre = otra.Abre(dbBase.Ruta()) && !otra.Ejecuta(QStringLiteral("BEGIN IMMEDIATE")).Hay();
        otra.Ejecuta(QStringLiteral("ROLLBACK"));
    };
    const QStringList l = Imprime(false);
    mensajes_->alMostrar = nullptr;
    EXPECT_TRUE(libre);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.contains(QStringLiteral("FQVGMOV_IME")))
        << mensajes_->mensajes[0].texto.toStdString();
    const QString texto = l.join('\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("ASISTENTE DE LA CASILLA 486")));
    EXPECT_FALSE(texto.contains(QStringLiteral("ASISTENTE DE LA CASILLA 126")));
    // The sheet the failing assistant had started stays, empty, as the last one.
    EXPECT_EQ(iNumHojas, 5 + 10 + 1);
    EXPECT_EQ(CuentaLineas(l, "pNuevaHoja"), 5 + 10);
    EXPECT_EQ(Hojas(l).last(), 5 + 10 - 1);
}

}  // namespace
